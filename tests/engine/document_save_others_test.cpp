// A save among other programs: the temporary files that killed saves leave are cleared
// without touching a running save's, and a document another instance saved in the
// meantime is not replaced unasked.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "document_fixture.h"
#include "save_folder.h"
#include "engine/document/document_reader.h"
#include "engine/document/document_stamp.h"
#include "engine/document/document_writer.h"
#include "engine/document/save_temp_files.h"

using namespace zenkora;
using namespace zenkora::doctest;
namespace fs = std::filesystem;

namespace {

// Each test gets a fresh folder with maktab.kvt as its document; children_ lists forked savers
// still alive, which TearDown kills and reaps before the folder is removed so none writes into it
// afterwards.
class SaveAmongOthers : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = newTempFolder("zenkora-others");
        ASSERT_FALSE(dir_.empty());
        doc_ = dir_ / "maktab.kvt";
    }
    void TearDown() override {
        for (pid_t child : children_) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        fs::remove_all(dir_);
    }

    std::vector<std::string> names() const { return fileNames(dir_); }
    // Files in the folder not named in known, used to spot the temporary file a save creates.
    std::vector<std::string> namesBut(const std::vector<std::string>& known) const {
        std::vector<std::string> out;
        for (const std::string& n : names())
            if (std::find(known.begin(), known.end(), n) == known.end()) out.push_back(n);
        return out;
    }

    // A child process that starts saving `s` and stops half-way, its temporary file written
    // up to a file-size limit, and waits there until it is killed. Returns its pid once its
    // temporary file is as long as the limit lets it grow.
    pid_t saveStoppedHalfWay(const School& s, rlim_t limit) {
        const std::vector<std::string> before = names();
        const pid_t child = ::fork();
        // The SIGXFSZ handler never returns, so a write past the file-size limit parks the child
        // inside the save with its temporary file exactly limit bytes long; exit code 3 marks a
        // failed setrlimit and 4 a save that finished.
        if (child == 0) {
            struct sigaction sa {};
            sa.sa_handler = [](int) {
                for (;;) ::pause();
            };
            ::sigaction(SIGXFSZ, &sa, nullptr);
            rlimit r {};
            ::getrlimit(RLIMIT_FSIZE, &r);
            r.rlim_cur = limit;
            if (::setrlimit(RLIMIT_FSIZE, &r) != 0) ::_exit(3);
            (void)jadvalniYozish(s, doc_.string(), {});
            ::_exit(4);  // the save should never end
        }
        children_.push_back(child);
        // Polls up to 1000 times, 10 ms apart, for exactly one new file of the limit's size.
        for (int waited = 0; waited < 1000; ++waited) {
            const std::vector<std::string> added = namesBut(before);
            if (added.size() == 1 && fs::file_size(dir_ / added[0]) == limit) return child;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ADD_FAILURE() << "the child's save never reached its limit";
        return child;
    }

    fs::path dir_, doc_;
    std::vector<pid_t> children_;
};

}  // namespace

TEST_F(SaveAmongOthers, AKilledSavesTemporaryFileGoesARunningSavesStays) {
    const School kichik = kichikMaktab(), boy = boyMaktab();
    ASSERT_FALSE(jadvalniYozish(kichik, doc_.string(), {}));
    const std::string before = fileContents(doc_);
    // The limit lets the child write 64 bytes beyond the small document, and the rich document is
    // more than 64 bytes longer still, so each stopped save holds only part of it.
    const rlim_t limit = before.size() + 64;
    ASSERT_GT(jadvalMatni(boy).size(), limit + 64);

    const pid_t running = saveStoppedHalfWay(boy, limit);
    const std::vector<std::string> runningFile = namesBut({"maktab.kvt"});
    ASSERT_EQ(runningFile.size(), 1u);
    // The second stopped save must leave the first one's temporary file in place, because its
    // writer still runs.
    const pid_t killed = saveStoppedHalfWay(boy, limit);
    EXPECT_EQ(namesBut({"maktab.kvt"}).size(), 2u) << "the second save left the first one's file alone";
    ::kill(killed, SIGKILL);
    // Killed and reaped, this child has ended, so its temporary file is a leftover the next save
    // removes; it leaves children_ so TearDown does not signal a reaped pid.
    ASSERT_EQ(::waitpid(killed, nullptr, 0), killed);
    children_.erase(std::find(children_.begin(), children_.end(), killed));

    ASSERT_FALSE(jadvalniYozish(kichik, doc_.string(), {}));
    EXPECT_EQ(namesBut({"maktab.kvt"}), runningFile) << "the killed save's file goes, the running one's stays";
    EXPECT_EQ(fileContents(doc_), before);

    // Killed, and not yet collected by its parent: it will write nothing more.
    ::kill(running, SIGKILL);
    // A killed child not yet reaped lingers as a zombie, state Z in /proc/<pid>/stat; the loop
    // waits up to 5 s for that state or for jarayonBoshlangan to give 0, after which the save
    // counts the writer as ended.
    for (int waited = 0; waited < 500 && jarayonBoshlangan(running) != 0; ++waited) {
        std::ifstream stat("/proc/" + std::to_string(running) + "/stat");
        std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        if (all.find(") Z ") != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_FALSE(jadvalniYozish(kichik, doc_.string(), {}));
    EXPECT_EQ(names(), std::vector<std::string>{"maktab.kvt"});
}

// Leftover names carry the writer's computer, boot, pid and start time; in these rows a save
// removes those whose writer ended on this computer and boot, those of an earlier boot, and
// old-style .zk- files two days old, and keeps locked files, folders, links, another computer's
// files and names that do not parse.
TEST_F(SaveAmongOthers, TemporaryFilesAreJudgedByTheirWriter) {
    // A process that has ended, whose start was seen while it ran.
    int gate[2];
    // The child blocks reading the pipe until its write end closes, so its start time is taken
    // while it surely runs; it then exits and is reaped, leaving a pid whose start is known but
    // which has ended.
    ASSERT_EQ(::pipe(gate), 0);
    const pid_t ended = ::fork();
    if (ended == 0) {
        ::close(gate[1]);
        char c;
        (void)::read(gate[0], &c, 1);
        ::_exit(0);
    }
    const unsigned long long endedStart = jarayonBoshlangan(ended);
    ::close(gate[1]);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    ::close(gate[0]);
    ASSERT_NE(endedStart, 0u);

    const VaqtinchaEgasi me = shuJarayon();
    ASSERT_NE(me.boshlangan, 0u);
    // Builds a leftover-style name from an owner record, with a fixed tail after the prefix.
    auto named = [&](std::string computer, std::string boot, long pid, unsigned long long start) {
        return vaqtinchaNomBoshi({std::move(computer), std::move(boot), pid, start}) + "Ab12Cd";
    };
    const long parent = ::getppid();
    struct Row {
        const char* what;
        std::string name;
        bool removed;
        std::function<void(const fs::path&)> make = nullptr;  // an ordinary file when not given
    };
    std::vector<int> locks;
    // A different start time under this process's pid counts as another, ended writer, so a reused
    // pid does not keep a leftover.
    const Row rows[] = {
        {"this process", named(me.kompyuter, me.yuklanish, me.pid, me.boshlangan), false},
        {"a running process", named(me.kompyuter, me.yuklanish, parent, jarayonBoshlangan(parent)), false},
        {"a process that has ended", named(me.kompyuter, me.yuklanish, ended, endedStart), true},
        {"this process's number, given to it after the writer ended",
         named(me.kompyuter, me.yuklanish, me.pid, me.boshlangan + 1), true},
        {"an earlier boot of this computer", named(me.kompyuter, "0badb007", me.pid, me.boshlangan), true},
        {"another computer", named("c0ffee00", me.yuklanish, ended, endedStart), false},
        {"an ended writer's file still locked by a running save", named(me.kompyuter, me.yuklanish, ended, 1), false,
         [&](const fs::path& p) {
             std::ofstream(p) << "x";
             const int fd = ::open(p.c_str(), O_RDONLY);
             // The lock sits on a separate descriptor kept open until the test ends, so the save
             // finds the file locked although its named writer has ended.
             ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
             locks.push_back(fd);
         }},
        {"a folder with a leftover's name", named(me.kompyuter, me.yuklanish, ended, 2), false,
         [](const fs::path& p) { fs::create_directory(p); }},
        {"a link with a leftover's name", named(me.kompyuter, me.yuklanish, ended, 3), false,
         [this](const fs::path& p) {
             std::ofstream(dir_ / "boshqa.txt") << "kept";
             // The link points at boshqa.txt; that file's text is checked afterwards to show the
             // save did not follow the link.
             fs::create_symlink("boshqa.txt", p);
         }},
        {"an earlier version's file two days old", ".zk-Qw3rTy", true,
         [](const fs::path& p) {
             std::ofstream(p) << "x";
             fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(48));
         }},
        {"an earlier version's file a minute old", ".zk-Zx9cVb", false,
         [](const fs::path& p) {
             std::ofstream(p) << "x";
             fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::minutes(1));
         }},
        {"a file of the user's that merely starts alike", ".zk-eslatma.txt", false},
        {"a name with too many parts", named(me.kompyuter, me.yuklanish, ended, endedStart) + "-1", false},
    };
    // Rows without make get an ordinary file holding yarim.
    for (const Row& r : rows) {
        if (r.make)
            r.make(dir_ / r.name);
        else
            std::ofstream(dir_ / r.name) << "yarim";
    }
    ASSERT_FALSE(jadvalniYozish(kichikMaktab(), doc_.string(), {}));
    const std::vector<std::string> left = names();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const bool there = std::find(left.begin(), left.end(), r.name) != left.end();
        EXPECT_EQ(there, !r.removed) << r.name;
    }
    EXPECT_EQ(fileContents(dir_ / "boshqa.txt"), "kept");
    for (int fd : locks) ::close(fd);
}

// Opens a temporary file as a save would, beside the document: its name must begin with this
// process's prefix, and the writer's exclusive flock makes a non-blocking lock from a second
// descriptor fail.
TEST_F(SaveAmongOthers, TheTemporaryFileNamesItsWriter) {
    // Seen from inside a save: the file being written is this process's, and locked.
    ASSERT_FALSE(jadvalniYozish(kichikMaktab(), doc_.string(), {}));
    std::string path;
    const int fd = vaqtinchaFaylOchish(dir_.string() + "/", path);
    ASSERT_GE(fd, 0);
    const std::string name = fs::path(path).filename().string();
    EXPECT_EQ(name.rfind(vaqtinchaNomBoshi(shuJarayon()), 0), 0u) << name;
    const int other = ::open(path.c_str(), O_RDONLY);
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0) << "the writer holds the lock";
    ::close(other);
    ::close(fd);
    ::unlink(path.c_str());
}

// HujjatIzi records the document as it was read; a save with an outdated record is refused without
// error, boshqaYozgan set, the file untouched and no temporary file left, while an empty record
// saves unchecked.
TEST_F(SaveAmongOthers, AnInstanceThatReadBeforeAnotherSavedIsStopped) {
    const School first = kichikMaktab();
    ASSERT_FALSE(jadvalniYozish(first, doc_.string(), {}));
    ReadResult a = jadvalFayliniOqish(doc_.string(), Edition::uz, {});
    ReadResult b = jadvalFayliniOqish(doc_.string(), Edition::uz, {});
    ASSERT_TRUE(a.school && b.school);
    ASSERT_TRUE(a.izi.bor);
    EXPECT_EQ(a.izi, faylIzi(doc_.string()));

    School fromA = *a.school;
    sinfQush(fromA, "8-D");
    const SaqlashNatijasi savedA = jadvalniSaqlash(fromA, doc_.string(), {}, a.izi);
    ASSERT_FALSE(savedA.xato);
    EXPECT_FALSE(savedA.boshqaYozgan);
    EXPECT_EQ(savedA.izi, faylIzi(doc_.string())) << "what was written is what is recorded";
    const std::string workOfA = fileContents(doc_);

    School fromB = *b.school;
    sinfQush(fromB, "9-E");
    const SaqlashNatijasi refused = jadvalniSaqlash(fromB, doc_.string(), {}, b.izi);
    EXPECT_FALSE(refused.xato);
    EXPECT_TRUE(refused.boshqaYozgan);
    EXPECT_FALSE(refused.izi.bor);
    EXPECT_EQ(fileContents(doc_), workOfA);
    EXPECT_EQ(names(), std::vector<std::string>{"maktab.kvt"}) << "no temporary file is left behind";

    // Asked and told to replace: an empty record skips the check.
    const SaqlashNatijasi replaced = jadvalniSaqlash(fromB, doc_.string(), {}, HujjatIzi{});
    ASSERT_FALSE(replaced.xato);
    EXPECT_FALSE(replaced.boshqaYozgan);
    EXPECT_EQ(fileContents(doc_), jadvalMatni(fromB));

    // Now A is the one behind; B's own save does not stop B.
    EXPECT_TRUE(jadvalniSaqlash(fromA, doc_.string(), {}, savedA.izi).boshqaYozgan);
    // The record a save returns matches the file it wrote, so B can save again with it.
    EXPECT_FALSE(jadvalniSaqlash(fromB, doc_.string(), {}, replaced.izi).boshqaYozgan);
}

// Only other bytes count as a change: new times, or the same bytes written anew, do not, while one
// flipped byte with both times put back does, so the check is not by time alone. A removed file,
// or one replaced by a link to the same bytes, is not counted either, and the save proceeds.
TEST_F(SaveAmongOthers, OnlyOtherContentsCountAsAChange) {
    struct Row {
        const char* what;
        std::function<void(const fs::path&)> change;
        bool changed;
    };
    // Access and modification times, in the order utimensat takes them.
    const auto times = [](const fs::path& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return std::array<timespec, 2>{st.st_atim, st.st_mtim};
    };
    const Row rows[] = {
        {"nothing", [](const fs::path&) {}, false},
        {"only touched", [](const fs::path& p) {
             fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(5));
         }, false},
        {"saved again with the same bytes", [](const fs::path& p) {
             const std::string same = fileContents(p);
             fs::remove(p);
             std::ofstream(p, std::ios::binary) << same;
         }, false},
        {"one byte other, its time given back", [&](const fs::path& p) {
             const auto old = times(p);
             std::string bytes = fileContents(p);
             bytes[bytes.size() / 2] ^= 1;
             std::ofstream(p, std::ios::binary) << bytes;
             ::utimensat(AT_FDCWD, p.c_str(), old.data(), 0);
         }, true},
        {"longer", [](const fs::path& p) { std::ofstream(p, std::ios::app) << "\r\n"; }, true},
        {"removed", [](const fs::path& p) { fs::remove(p); }, false},
        {"a link now", [this](const fs::path& p) {
             fs::rename(p, dir_ / "asl.kvt");
             fs::create_symlink("asl.kvt", p);
         }, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Emptied before each row, since rows leave links, renamed files or no document behind.
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        ASSERT_FALSE(jadvalniYozish(kichikMaktab(), doc_.string(), {}));
        const HujjatIzi read = jadvalFayliniOqish(doc_.string(), Edition::uz, {}).izi;
        r.change(doc_);
        EXPECT_EQ(boshqaUzgartirganmi(read, doc_.string()), r.changed);
        const SaqlashNatijasi n = jadvalniSaqlash(boyMaktab(), doc_.string(), {}, read);
        EXPECT_FALSE(n.xato);
        EXPECT_EQ(n.boshqaYozgan, r.changed);
        // With no change seen, the rich school's bytes replace the file; otherwise the file keeps
        // what the change left.
        EXPECT_EQ(fileContents(doc_) == jadvalMatni(boyMaktab()), !r.changed);
    }
}
