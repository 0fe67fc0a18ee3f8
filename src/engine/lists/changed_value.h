#pragma once
// A value an editor gives back, as a change: an editor opened on several records writes to
// each only what the user edited, and leaves every record its own value of the rest.
#include <optional>

namespace zenkora {

// The value the editor holds at OK when the user edited the field in this opening, whatever
// value it ends with (the one it showed typed again, or changed and changed back); none when
// the user left it alone, so that each record keeps its own.
inline std::optional<int> kiritilganQiymat(bool tahrirlandi, int hozir) {
    return tahrirlandi ? std::optional<int>(hozir) : std::nullopt;
}

}  // namespace zenkora
