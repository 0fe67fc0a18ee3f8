#include "engine/document/save_temp_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/document/document_stamp.h"

namespace zenkora {

namespace {

const std::string nomBoshi = ".zk-";
constexpr int tasodifiyHarflar = 6;  // what mkstemp fills in
constexpr long long eskiNomMuddati = 24 * 60 * 60;  // seconds

std::string tag(std::string_view text) {
    if (text.empty()) return "0";
    char out[17];
    std::snprintf(out, sizeof out, "%08x", static_cast<unsigned>(baytlarXeshi(text) & 0xffffffffu));
    return out;
}

std::string faylMatni(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string kompyuterTegi() {
    char host[HOST_NAME_MAX + 1] = {};
    if (::gethostname(host, sizeof host - 1) != 0) return "0";
    return tag(host);
}

std::string yuklanishTegi() {
    std::string id = faylMatni("/proc/sys/kernel/random/boot_id");
    while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
    return tag(id);
}

// The fields of /proc/<pid>/stat after the command name, which may itself hold spaces
// and parentheses; empty when the process is not there.
std::vector<std::string> jarayonHolati(long pid) {
    const std::string stat = faylMatni(("/proc/" + std::to_string(pid) + "/stat").c_str());
    const std::size_t close = stat.rfind(')');
    std::vector<std::string> fields;
    if (close == std::string::npos) return fields;
    std::size_t i = close + 1;
    while (i < stat.size()) {
        while (i < stat.size() && stat[i] == ' ') ++i;
        const std::size_t end = std::min(stat.find(' ', i), stat.size());
        if (end > i) fields.push_back(stat.substr(i, end - i));
        i = end;
    }
    return fields;
}

template <class T>
bool sonmi(std::string_view text, T& value) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

bool tasodifiymi(std::string_view text) {
    if (text.size() != tasodifiyHarflar) return false;
    for (const char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// The owner named in a temporary file's name, when it is named as this program names them.
bool egasiniOqish(std::string_view name, VaqtinchaEgasi& e) {
    if (name.substr(0, nomBoshi.size()) != nomBoshi) return false;
    name.remove_prefix(nomBoshi.size());
    std::vector<std::string_view> parts;
    for (std::size_t dash; (dash = name.find('-')) != std::string_view::npos; name.remove_prefix(dash + 1))
        parts.push_back(name.substr(0, dash));
    parts.push_back(name);
    if (parts.size() != 5 || parts[0].empty() || parts[1].empty() || !tasodifiymi(parts[4])) return false;
    e.kompyuter = std::string(parts[0]);
    e.yuklanish = std::string(parts[1]);
    return sonmi(parts[2], e.pid) && e.pid > 0 && sonmi(parts[3], e.boshlangan);
}

// Whether the process that named the file may still be writing it.
bool ishlayaptimi(const VaqtinchaEgasi& e, const VaqtinchaEgasi& men) {
    // Another computer's processes cannot be seen from here.
    if (e.kompyuter != men.kompyuter) return true;
    // Every process of an earlier boot has ended.
    if (e.yuklanish != men.yuklanish) return e.yuklanish == "0" || men.yuklanish == "0";
    if (::kill(static_cast<pid_t>(e.pid), 0) != 0 && errno == ESRCH) return false;
    const std::vector<std::string> holat = jarayonHolati(e.pid);
    // Killed but not yet collected by its parent: it writes nothing more.
    if (!holat.empty() && (holat[0] == "Z" || holat[0] == "X")) return false;
    // The number was given to a later process.
    const unsigned long long boshlangan = jarayonBoshlangan(e.pid);
    if (boshlangan != 0 && e.boshlangan != 0 && boshlangan != e.boshlangan) return false;
    return true;
}

// An earlier version's name: ".zk-" and mkstemp's six characters.
bool eskiNommi(std::string_view name) {
    return name.size() == nomBoshi.size() + tasodifiyHarflar && name.substr(0, nomBoshi.size()) == nomBoshi &&
           tasodifiymi(name.substr(nomBoshi.size()));
}

// Removes the file unless it is not an ordinary file, a running save holds its lock, or
// (for an earlier version's name) it is younger than a day.
void uchirish(const std::string& path, bool eskiNom) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    bool remove = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (remove && eskiNom) remove = std::time(nullptr) - st.st_mtim.tv_sec > eskiNomMuddati;
    if (remove && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) remove = false;
    if (remove) ::unlink(path.c_str());
    ::close(fd);
}

}  // namespace

unsigned long long jarayonBoshlangan(long pid) {
    // The 22nd field of the process's stat, the 20th after the command name.
    const std::vector<std::string> holat = jarayonHolati(pid);
    unsigned long long start = 0;
    if (holat.size() < 20 || !sonmi(holat[19], start)) return 0;
    return start;
}

VaqtinchaEgasi shuJarayon() {
    // Not kept between calls: a forked child is another process.
    const long pid = ::getpid();
    return {kompyuterTegi(), yuklanishTegi(), pid, jarayonBoshlangan(pid)};
}

std::string vaqtinchaNomBoshi(const VaqtinchaEgasi& e) {
    return nomBoshi + e.kompyuter + "-" + e.yuklanish + "-" + std::to_string(e.pid) + "-" +
           std::to_string(e.boshlangan) + "-";
}

int vaqtinchaFaylOchish(const std::string& folder, std::string& path) {
    path = folder + vaqtinchaNomBoshi(shuJarayon()) + std::string(tasodifiyHarflar, 'X');
    const int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    // Without locks on this file system the name alone tells the leftovers.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
}

void qolganVaqtinchaFayllarniTozalash(const std::string& folder) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    const VaqtinchaEgasi men = shuJarayon();
    std::vector<std::pair<std::string, bool>> found;  // name, an earlier version's
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        VaqtinchaEgasi egasi;
        if (egasiniOqish(name, egasi)) {
            if (!ishlayaptimi(egasi, men)) found.emplace_back(name, false);
        } else if (eskiNommi(name)) {
            found.emplace_back(name, true);
        }
    }
    ::closedir(dir);
    for (const auto& [name, eski] : found) uchirish(folder + name, eski);
}

}  // namespace zenkora
