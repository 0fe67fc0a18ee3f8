#pragma once
#include <string>

namespace zenkora {

// Appends what is left of the file behind `fd` to `out`, reading on through interrupted
// calls; false when a read fails (errno says why).
bool hammasiniOqish(int fd, std::string& out);

}  // namespace zenkora
