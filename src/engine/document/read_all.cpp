/*
 * Loops over read() with a 64 KiB stack buffer, appending each chunk until read returns 0 (true)
 * or fails with anything but EINTR (false).
 */
#include "engine/document/read_all.h"

#include <unistd.h>

#include <cerrno>

namespace zenkora {

bool hammasiniOqish(int fd, std::string& out) {
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            out.append(buf, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // Bytes appended before a failure stay in `out`.
        return n == 0;
    }
}

}  // namespace zenkora
