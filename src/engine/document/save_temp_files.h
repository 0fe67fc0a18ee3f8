#pragma once
// The temporary files of a safe save. A save that is killed half-way leaves its temporary
// file behind; each is named after the process that writes it, so a later save in the
// same folder can tell a leftover of a process that has ended from a file another
// running program is still writing, and removes only the leftovers.
//
// The name: ".zk-<computer>-<boot>-<pid>-<start>-XXXXXX", where the computer and the boot
// are short tags of the host name and of the system's boot, and the start is the moment
// the process started (in clock ticks since the boot), so that a process number given
// again to a later process is not taken for the one that wrote the file. While it writes,
// the process holds a lock on the file; a file still locked is never removed.
#include <string>

namespace zenkora {

// Whose temporary file it is.
struct VaqtinchaEgasi {
    std::string kompyuter;  // tag of the host name
    std::string yuklanish;  // tag of the system's boot
    long pid = 0;
    unsigned long long boshlangan = 0;  // 0: not known
};

// This process.
VaqtinchaEgasi shuJarayon();

// The start of a temporary file's name for `egasi`; six random characters follow it.
std::string vaqtinchaNomBoshi(const VaqtinchaEgasi& egasi);

// The start of the process `pid` in clock ticks since the boot; 0 when it is not known.
unsigned long long jarayonBoshlangan(long pid);

// Creates the temporary file of a save in `folder` (empty or ending in '/') and opens it
// for reading and writing, locked; its path goes into `path`. -1 with errno on failure.
int vaqtinchaFaylOchish(const std::string& folder, std::string& path);

// Removes from `folder` the temporary files of saves whose process no longer runs. Files
// of running processes, of other computers, files still locked and anything else stay.
// Temporary files of earlier versions of the program (".zk-" and six characters, with no
// owner in the name) go once they are a day old: no save takes that long.
void qolganVaqtinchaFayllarniTozalash(const std::string& folder);

}  // namespace zenkora
