#include "engine/document/document_stamp.h"
#include "engine/document/read_all.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zenkora {

namespace {

long long uzgarganVaqti(const struct stat& st) {
    return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000ll + st.st_mtim.tv_nsec;
}

}  // namespace

std::uint64_t baytlarXeshi(std::string_view bytes) {
    // FNV-1a: a changed byte anywhere changes it, and a few megabytes take milliseconds.
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

HujjatIzi hujjatIzi(std::string_view bytes, long long vaqt) {
    return {true, static_cast<long long>(bytes.size()), vaqt, baytlarXeshi(bytes)};
}

HujjatIzi faylIzi(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat st {};
    std::string bytes;
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && hammasiniOqish(fd, bytes);
    ::close(fd);
    return ok ? hujjatIzi(bytes, uzgarganVaqti(st)) : HujjatIzi{};
}

bool boshqaUzgartirganmi(const HujjatIzi& oxirgi, const std::string& path) {
    if (!oxirgi.bor) return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // Another size needs no reading; the same size and time may still hide other bytes
    // (a copy that keeps the time of its source), so the contents decide.
    if (st.st_size != oxirgi.hajm) return true;
    const HujjatIzi hozir = faylIzi(path);
    // A file that cannot be read now has only its time to tell.
    if (!hozir.bor) return uzgarganVaqti(st) != oxirgi.vaqt;
    return hozir.hajm != oxirgi.hajm || hozir.xesh != oxirgi.xesh;
}

}  // namespace zenkora
