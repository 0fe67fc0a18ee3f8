// Saving replaces the document only when the new one is wholly on the disk.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "document_fixture.h"
#include "save_folder.h"
#include "engine/document/document_reader.h"
#include "engine/document/document_writer.h"

using namespace zenkora;
using namespace zenkora::doctest;
namespace fs = std::filesystem;

namespace {

// Gives each test a new temporary folder of its own and deletes it afterwards. Several tests take
// write permission away from the folder, so TearDown first adds the owner's permissions back;
// without them remove_all could not delete the entries inside.
class DocumentSave : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = newTempFolder("zenkora-save");
        // The test stops here if newTempFolder gave back no path, so no later step works on a
        // folder that was never made.
        ASSERT_FALSE(dir_.empty());
    }
    void TearDown() override {
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }

    // The tests compare this list of entry names before and after a save to show that no extra
    // file, such as a temporary one, is left in the folder.
    std::vector<std::string> names() const { return fileNames(dir_); }

    fs::path dir_;
};

}  // namespace

// A successful save returns no error and writes exactly the text that jadvalMatni gives for the
// school. The document is the only entry left in the folder, and reading it back gives a school
// with the same data.
TEST_F(DocumentSave, WritesTheDocumentAndLeavesNothingElse) {
    const School s = boyMaktab();
    const fs::path doc = dir_ / "maktab.kvt";
    EXPECT_FALSE(jadvalniYozish(s, doc.string(), {}));
    EXPECT_EQ(fileContents(doc), jadvalMatni(s, {}));
    EXPECT_EQ(names(), std::vector<std::string>{"maktab.kvt"});

    ReadResult r = jadvalFayliniOqish(doc.string(), Edition::uz, {});
    ASSERT_TRUE(r.school);
    EXPECT_TRUE(r.school->sameData(s));
}

// A save that replaces an existing file must keep that file's mode, so the 0640 set between the
// two saves must still be there after the second one.
TEST_F(DocumentSave, ReplacingKeepsTheFilesPermissions) {
    const fs::path doc = dir_ / "maktab.kvt";
    ASSERT_FALSE(jadvalniYozish(kichikMaktab(), doc.string(), {}));
    ::chmod(doc.c_str(), 0640);
    ASSERT_FALSE(jadvalniYozish(boyMaktab(), doc.string(), {}));
    EXPECT_EQ(fileContents(doc), jadvalMatni(boyMaktab(), {}));
    struct stat st {};
    ASSERT_EQ(::stat(doc.c_str(), &st), 0);
    // The mask keeps only the permission and special bits, so the file-type bits of st_mode take
    // no part in the comparison.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(DocumentSave, FailedWriteLeavesThePreviousDocumentAsItWas) {
    const fs::path doc = dir_ / "maktab.kvt";
    ASSERT_FALSE(jadvalniYozish(kichikMaktab(), doc.string(), {}));
    const std::string before = fileContents(doc);
    const std::string bigger = jadvalMatni(boyMaktab(), {});
    // The new text must be more than 100 bytes longer than the old one, so that a limit of the old
    // size plus 50 falls strictly inside it. For example, a 400-byte old document gives a limit of
    // 450, while the new text is over 500 bytes and must stop part-way.
    ASSERT_GT(bigger.size(), before.size() + 100);

    // A file-size limit makes the write fail part-way, as a full disk does.
    rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the test
    // process.
    auto oldSignal = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = before.size() + 50;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit and the signal handler are put back right after the call and before any assertion.
    // A failing ASSERT therefore cannot leave them in force for the tests that follow.
    const auto error = jadvalniYozish(boyMaktab(), doc.string(), {});
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldSignal);

    ASSERT_TRUE(error);
    // The error message must name the path of the document that could not be written.
    EXPECT_NE(error->message.find(doc.string()), std::string::npos) << error->message;
    EXPECT_EQ(fileContents(doc), before);
    EXPECT_EQ(names(), std::vector<std::string>{"maktab.kvt"}) << "the temporary file is removed";
}

TEST_F(DocumentSave, TargetThatCannotBeReplacedIsReportedAndKept) {
    // A folder with something in it stands where the document should go.
    const fs::path doc = dir_ / "maktab.kvt";
    fs::create_directory(doc);
    // The file inside makes the folder non-empty, and its contents are checked afterwards to show
    // the save did not disturb what stands in the document's place.
    std::ofstream(doc / "ichida.txt") << "saqlanadi";
    const auto error = jadvalniYozish(kichikMaktab(), doc.string(), {});
    ASSERT_TRUE(error);
    EXPECT_EQ(fileContents(doc / "ichida.txt"), "saqlanadi");
    EXPECT_EQ(names(), std::vector<std::string>{"maktab.kvt"});
}

TEST_F(DocumentSave, MissingFolderOrAFileAsFolderIsAClearError) {
    std::ofstream(dir_ / "fayl") << "x";
    // Neither parent can hold the document: the first path lies under a folder that does not
    // exist, the second under a regular file.
    for (const fs::path& doc : {dir_ / "yuq" / "maktab.kvt", dir_ / "fayl" / "maktab.kvt"}) {
        const auto error = jadvalniYozish(kichikMaktab(), doc.string(), {});
        ASSERT_TRUE(error) << doc;
        EXPECT_EQ(error->line, 0);
        // rfind with position 0 matches only at the start, so this checks that the message begins
        // with the quoted path followed by the fixed text, not that it merely contains them.
        EXPECT_EQ(error->message.rfind("\"" + doc.string() + "\" faylini yozib bo'lmadi: ", 0), 0u) << error->message;
    }
    // The regular file that stood where a folder was expected must not be changed.
    EXPECT_EQ(fileContents(dir_ / "fayl"), "x");
}

TEST_F(DocumentSave, ReadOnlyFolderRefusesAndKeepsTheDocument) {
    const fs::path doc = dir_ / "maktab.kvt";
    ASSERT_FALSE(jadvalniYozish(kichikMaktab(), doc.string(), {}));
    const std::string before = fileContents(doc);
    // Read and search permission stay for everyone but write is removed, so no new entry, such as
    // a temporary file, can be created in the folder.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const School boy = boyMaktab();
    if (::geteuid() == 0) {
        // The superuser writes into read-only folders, so the save is tried by an
        // ordinary user in a child process, as a user of the program would be.
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The group is changed first, because once setuid has dropped the superuser the
            // process could no longer change its group. Exit code 3 marks a child that could not
            // change user.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
            // The child reports its result only through its exit code. _exit leaves the forked
            // copy of the test framework without running its exit handling.
            const auto error = jadvalniYozish(boy, doc.string(), {});
            ::_exit(!error ? 1 : error->message.find(doc.string()) == std::string::npos ? 2 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child ended by a signal fails here, instead of having a meaningless exit status read.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save was reported as done; 2: the error does not name the file";
    } else {
        const auto error = jadvalniYozish(boy, doc.string(), {});
        ASSERT_TRUE(error);
        EXPECT_NE(error->message.find(doc.string()), std::string::npos) << error->message;
    }
    // Both branches must leave the old document byte for byte as it was.
    EXPECT_EQ(fileContents(doc), before);
    EXPECT_EQ(names(), std::vector<std::string>{"maktab.kvt"}) << "no temporary file is left behind";
}

TEST_F(DocumentSave, ReadingAFileThatIsNotThereOrIsAFolder) {
    // A missing file and a folder are both reported with an error whose line is 0, with no school.
    // In the ru edition the message starts with the fixed text and then the quoted path.
    for (const fs::path& p : {dir_ / "yuq.kvt", dir_}) {
        ReadResult r = jadvalFayliniOqish(p.string(), Edition::ru, {});
        ASSERT_TRUE(r.error) << p;
        EXPECT_FALSE(r.school);
        EXPECT_EQ(r.error->line, 0);
        EXPECT_EQ(r.error->message.rfind("Не удалось открыть файл \"" + p.string() + "\"", 0), 0u) << r.error->message;
    }
}

namespace {

// How a save ended in a child process: the code it exited with, or the signal that ended it.
struct ChildEnd {
    // When true, code holds the number of the signal that ended the child, not an exit status.
    bool signalled = false;
    int code = 0;
};

// Runs the save in a child process, as an ordinary user when `asUser` (the superuser writes
// into read-only folders and files) and under a file-size limit when `fileSizeLimit` > 0.
// Exit codes: 0 the save failed with a message naming the document, 1 it was reported as
// done, 2 its message does not name the document, 3 the child could not be set up.
ChildEnd saveInChild(const School& s, const fs::path& doc, bool asUser, rlim_t fileSizeLimit) {
    const pid_t child = ::fork();
    if (child == 0) {
        // The user is switched only when running as the superuser; any other user already stands
        // in for an ordinary user.
        if (asUser && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        if (fileSizeLimit > 0) {
            rlimit r {};
            ::getrlimit(RLIMIT_FSIZE, &r);
            r.rlim_cur = fileSizeLimit;
            if (::setrlimit(RLIMIT_FSIZE, &r) != 0) ::_exit(3);
        }
        const auto error = jadvalniYozish(s, doc.string(), {});
        ::_exit(!error ? 1 : error->message.find(doc.string()) == std::string::npos ? 2 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The two ways a child can end are kept apart, so a signal number is never mistaken for an
    // exit code.
    if (WIFSIGNALED(status)) return {true, WTERMSIG(status)};
    return {false, WEXITSTATUS(status)};
}

}  // namespace

TEST_F(DocumentSave, EveryFaultReturnsAnErrorKeepsTheOldDocumentAndLeavesNoTemporaryFile) {
    const School kichik = kichikMaktab(), boy = boyMaktab();
    const std::string bigger = jadvalMatni(boy);
    // The name is 250 bytes long: 246 letters plus the 4 of ".kvt". The case checks that a save
    // that fails on such a long name still cleans up after itself.
    const std::string longName = std::string(246, 'm') + ".kvt";  // 250 bytes
    struct Case {
        const char* what;
        std::string name;                       // the document saved
        std::function<void(const fs::path&)> setUp;  // given the folder, after the old document is written
        bool asUser = false;
        // The limit used is the old document's size plus 64 bytes; see where limit is computed in
        // the loop.
        bool fileSizeLimit = false;  // a limit a little above the old document's size
    };
    // Every write and execute bit is removed, leaving read permission for the owner and the group
    // only.
    const auto readOnly = [](const fs::path& p) { fs::permissions(p, fs::perms::owner_read | fs::perms::group_read); };
    const Case cases[] = {
        {"read-only folder", "maktab.kvt",
         [](const fs::path& d) {
             // The folder loses its write bits. asUser makes the save run as an ordinary user, for
             // whom the folder really refuses new entries.
             fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
         },
         true},
        {"read-only document", "maktab.kvt", [&](const fs::path& d) { readOnly(d / "maktab.kvt"); }},
        {"read-only document for an ordinary user", "maktab.kvt", [&](const fs::path& d) {
             readOnly(d / "maktab.kvt");
             // The folder is opened to everyone, so a new file could be created next to the
             // document and renamed over it. The save is still expected to refuse, because the
             // document itself is read-only.
             fs::permissions(d, fs::perms::all);
         }, true},
        {"link to a read-only document", "havola.kvt", [&](const fs::path& d) {
             // The first save wrote havola.kvt. It becomes the read-only file asl.kvt, and a
             // relative link named havola.kvt now points to it, so the save must follow the link
             // to a target it cannot write.
             fs::rename(d / "havola.kvt", d / "asl.kvt");
             readOnly(d / "asl.kvt");
             fs::create_symlink("asl.kvt", d / "havola.kvt");
         }},
        {"file-size limit", "maktab.kvt", nullptr, false, true},
        {"file-size limit on a 250-byte name", longName, nullptr, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty, writable folder, because an earlier case may have left
        // the folder read-only or full of other files.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        const fs::path doc = dir_ / c.name;
        // The old document is written before setUp runs, because setUp may make saving impossible.
        ASSERT_FALSE(jadvalniYozish(kichik, doc.string(), {}));
        if (c.setUp) c.setUp(dir_);
        // In the link case this reads through the link, so before holds the text of the read-only
        // target.
        const std::string before = fileContents(doc);
        const auto namesBefore = names();
        // Cases without a limit pass 0, which saveInChild reads as no limit. For example, a
        // 400-byte old document gives a limit of 464, and the check below then needs the new text
        // to be over 528 bytes.
        const rlim_t limit = c.fileSizeLimit ? before.size() + 64 : 0;
        ASSERT_GT(bigger.size(), limit + 64);
        // Running in a child keeps the change of user and the size limit out of the test process.
        const ChildEnd end = saveInChild(boy, doc, c.asUser, limit);
        // A child ended by a signal fails the case, just as a wrong exit code does.
        EXPECT_FALSE(end.signalled) << "ended by signal " << end.code;
        EXPECT_EQ(end.code, 0) << "1: reported as done; 2: the message does not name the document";
        EXPECT_EQ(fileContents(doc), before);
        EXPECT_EQ(names(), namesBefore) << "no temporary file is left behind";
    }
}

// The message must be exactly the "could not write" text for the path followed by the read-only
// reason, both taken from the ru texts.
TEST_F(DocumentSave, ReadOnlyDocumentIsRefusedWithThatReason) {
    const fs::path doc = dir_ / "maktab.kvt";
    ASSERT_FALSE(jadvalniYozish(kichikMaktab(), doc.string(), {}));
    fs::permissions(doc, fs::perms::owner_read);
    const auto error = jadvalniYozish(boyMaktab(Edition::ru), doc.string(), {});
    ASSERT_TRUE(error);
    const DocumentTexts& t = texts(Edition::ru).document;
    EXPECT_EQ(error->message, xabarTuzish(t.yozibBulmadi, doc.string(), t.faqatOqish));
    EXPECT_EQ(fileContents(doc), jadvalMatni(kichikMaktab()));
}

TEST_F(DocumentSave, FullFileSystemFailsTheSaveAndKeepsTheOldDocument) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs the superuser";
    const fs::path mnt = dir_ / "kichik-disk";
    fs::create_directory(mnt);
    // A 64 KiB tmpfs gives a file system small enough to fill. Errors from mount are silenced,
    // because a failed mount only skips the test.
    const std::string command = "mount -t tmpfs -o size=64k tmpfs '" + mnt.string() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "this system does not let a tmpfs be mounted";
    const fs::path doc = mnt / "maktab.kvt";
    // firstError is checked only after the unmount, so a failing ASSERT cannot leave the tmpfs
    // mounted inside dir_.
    const auto firstError = jadvalniYozish(kichikMaktab(), doc.string(), {});
    const std::string before = fileContents(doc);
    // Fill what is left, so the larger school cannot be written.
    {
        std::ofstream fill(mnt / "tuldiruvchi", std::ios::binary);
        const std::string block(1024, 'x');
        // Writes 1 KiB blocks until the stream fails, which is when the file system has no room
        // left.
        while (fill.write(block.data(), block.size())) {}
    }
    const auto error = jadvalniYozish(boyMaktab(), doc.string(), {});
    std::vector<std::string> left;
    // The names are collected before the unmount, because afterwards the folder shows only the
    // empty mount point.
    for (const auto& e : fs::directory_iterator(mnt)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    std::system(("umount '" + mnt.string() + "'").c_str());
    ASSERT_FALSE(firstError);
    ASSERT_TRUE(error);
    EXPECT_NE(error->message.find(doc.string()), std::string::npos) << error->message;
    EXPECT_EQ(before, jadvalMatni(kichikMaktab()));
    // Only the old document and the filler file may be left: no temporary file remains on the full
    // file system.
    EXPECT_EQ(left, (std::vector<std::string>{"maktab.kvt", "tuldiruvchi"})) << "no temporary file is left behind";
}

TEST_F(DocumentSave, FolderInPlaceOfTheDocumentIsNamedAsTheReason) {
    const fs::path doc = dir_ / "maktab.kvt";
    fs::create_directory(doc);
    const auto error = jadvalniYozish(kichikMaktab(), doc.string(), {});
    ASSERT_TRUE(error);
    const DocumentTexts& t = texts(Edition::uz).document;
    // When a folder stands where the document should go, the reason given in the message is the
    // folder, and the folder is kept.
    EXPECT_EQ(error->message, xabarTuzish(t.yozibBulmadi, doc.string(), t.papkaBor));
    EXPECT_TRUE(fs::is_directory(doc));
}

TEST_F(DocumentSave, LinkIsSavedAtItsTargetAndStaysALink) {
    fs::create_directory(dir_ / "asl");
    const fs::path target = dir_ / "asl" / "maktab.kvt";
    ASSERT_FALSE(jadvalniYozish(kichikMaktab(), target.string(), {}));
    const fs::path link = dir_ / "havola.kvt";
    // The link's relative target is resolved against the link's own folder, dir_, so it leads to
    // asl/maktab.kvt.
    fs::create_symlink(fs::path("asl") / "maktab.kvt", link);
    ASSERT_FALSE(jadvalniYozish(boyMaktab(), link.string(), {}));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fileContents(target), jadvalMatni(boyMaktab()));
    // Only asl and the link are in dir_. The link was not replaced by a regular file, and nothing
    // temporary was left next to it.
    EXPECT_EQ(names(), (std::vector<std::string>{"asl", "havola.kvt"}));
}

TEST_F(DocumentSave, NamesAsLongAsTheSystemAllowsAreSaved) {
    // A length of 255 is the longest single name on common Linux file systems. For example, 255
    // gives 251 letters 'n' plus ".kvt".
    for (std::size_t length : {249u, 250u, 255u}) {
        const fs::path doc = dir_ / (std::string(length - 4, 'n') + ".kvt");
        ASSERT_FALSE(jadvalniYozish(kichikMaktab(), doc.string(), {})) << length;
        ASSERT_FALSE(jadvalniYozish(boyMaktab(), doc.string(), {})) << length;
        EXPECT_EQ(fileContents(doc), jadvalMatni(boyMaktab())) << length;
        // Removing the file lets each length start from an empty folder, so the check on names
        // shows whether that length's save left anything behind.
        fs::remove(doc);
        EXPECT_TRUE(names().empty()) << length;
    }
}

TEST_F(DocumentSave, SchoolWhoseDocumentWouldNotReadBackIsNotSaved) {
    const fs::path doc = dir_ / "maktab.kvt";
    ASSERT_FALSE(jadvalniYozish(kichikMaktab(), doc.string(), {}));
    // One teacher placed in two classes at the same time: the grids of the school in memory
    // disagree, and the document would be refused at the second placement.
    School s = kichikMaktab();
    // The new class gets a lesson placed so that the school in memory holds a clash, as the
    // comment above says. The save must find it by reading back the text it is about to write.
    const int c2 = sinfQush(s, "6-B");
    const int d2 = darsQush(s, c2, 2, {{1, 1, {}}});
    joylash(s, d2, 1, 2, 3, juft, 0, 0);
    rebuildLessonLists(s);
    const auto error = jadvalniYozish(s, doc.string(), {});
    ASSERT_TRUE(error);
    const DocumentTexts& t = texts(Edition::uz).document;
    // Only the part of qaytaOqilmadi before its %1 placeholder is searched for, because the rest
    // depends on what fills the placeholder.
    EXPECT_NE(error->message.find(t.qaytaOqilmadi.substr(0, t.qaytaOqilmadi.find("%1"))), std::string::npos)
        << error->message;
    EXPECT_NE(error->message.find(t.ustmaUst), std::string::npos) << error->message;
    // The earlier document must be left untouched and alone in the folder.
    EXPECT_EQ(fileContents(doc), jadvalMatni(kichikMaktab()));
    EXPECT_EQ(names(), std::vector<std::string>{"maktab.kvt"});
}

TEST_F(DocumentSave, LargeFileIsRefusedBeforeItIsRead) {
    const fs::path big = dir_ / "katta.kvt";
    {
        std::ofstream out(big, std::ios::binary);
        // Seeking to engKattaHujjat and putting one byte makes a file of engKattaHujjat plus 1
        // bytes without writing the content in between. The reader must refuse it by size, before
        // reading it.
        out.seekp(engKattaHujjat);
        out.put('\n');
    }
    ReadResult r = jadvalFayliniOqish(big.string(), Edition::uz, {});
    ASSERT_TRUE(r.error);
    const DocumentTexts& t = texts(Edition::uz).document;
    EXPECT_EQ(r.error->message, xabarTuzish(t.ochibBulmadi, big.string(), t.judaKatta));
}
