// The reason a failed open or save gives the user is in the edition's words.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "document_fixture.h"
#include "engine/document/document_format.h"
#include "engine/document/document_reader.h"
#include "engine/document/document_writer.h"
#include "engine/document/system_reason.h"

namespace zenkora {
namespace {

namespace fs = std::filesystem;
using namespace doctest;

// Each case pairs an errno value and whether the failure happened while writing with the expected
// words in both editions; EACCES appears twice because reading and writing give different texts,
// while EPERM on write shares EACCES's words.
TEST(SystemReason, EachKindOfFailureHasTheEditionsWords) {
    struct Case {
        int err;
        bool writing;
        const char* uz;
        const char* ru;
    };
    const Case cases[] = {
        {EACCES, true, "bu papkaga yozishga ruxsat yo'q", "нет прав на запись в эту папку"},
        {EPERM, true, "bu papkaga yozishga ruxsat yo'q", "нет прав на запись в эту папку"},
        {EACCES, false, "bu faylni o'qishga ruxsat yo'q", "нет прав на чтение этого файла"},
        {EROFS, true, "disk faqat o'qish uchun", "диск доступен только для чтения"},
        {ENOSPC, true, "diskda joy qolmadi", "на диске не осталось места"},
        {ENOENT, false, "fayl yoki papka topilmadi", "файл или папка не найдены"},
        {EISDIR, false, "bu nomda papka bor", "с этим именем есть папка"},
        {EFBIG, true, "fayl bu disk uchun juda katta", "файл слишком велик для этого диска"},
    };
    // Every case is checked in both editions, and the errno value is streamed on failure so the
    // failing row can be told apart.
    for (const Case& c : cases) {
        EXPECT_EQ(tizimSababi(c.err, c.writing, Edition::uz), c.uz) << c.err;
        EXPECT_EQ(tizimSababi(c.err, c.writing, Edition::ru), c.ru) << c.err;
    }
}

TEST(SystemReason, AnyOtherFailureKeepsTheSystemsTextAfterTheEditionsWords) {
    // The expected strings are built from strerror at run time, so they match whatever text the C
    // library gives for EIO.
    const std::string system = std::strerror(EIO);
    EXPECT_EQ(tizimSababi(EIO, true, Edition::uz), "tizim xatosi (" + system + ")");
    EXPECT_EQ(tizimSababi(EIO, false, Edition::ru), "системная ошибка (" + system + ")");
}

// Each test gets a fresh directory from mkdtemp, which replaces the X's with a unique suffix and
// returns null on failure.
class SystemReasonInMessages : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zk-reason-XXXXXX";
        ASSERT_TRUE(::mkdtemp(tmpl));
        dir_ = tmpl;
    }
    void TearDown() override {
        // Owner permissions are added back first because one test makes the directory read-only,
        // and remove_all must be able to delete entries inside it.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

// Both failures are ENOENT: reading a file that does not exist, and writing where the parent
// folder does not exist.
TEST_F(SystemReasonInMessages, OpeningAMissingFileAndSavingIntoAMissingFolder) {
    const fs::path missing = dir_ / "yuq.kvt";
    const ReadResult r = jadvalFayliniOqish(missing.string(), Edition::ru, {});
    ASSERT_TRUE(r.error);
    const DocumentTexts& ru = texts(Edition::ru).document;
    EXPECT_EQ(r.error->message, xabarTuzish(ru.ochibBulmadi, missing.string(), ru.topilmadi));

    const fs::path nowhere = dir_ / "yuq-papka" / "maktab.kvt";
    const auto error = jadvalniYozish(kichikMaktab(), nowhere.string(), {});
    ASSERT_TRUE(error);
    const DocumentTexts& uz = texts(Edition::uz).document;
    EXPECT_EQ(error->message, xabarTuzish(uz.yozibBulmadi, nowhere.string(), uz.topilmadi));
}

TEST_F(SystemReasonInMessages, SavingIntoAFolderWithoutWritePermission) {
    // Every write bit is cleared, leaving read and execute for owner, group and others.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec | fs::perms::group_read | fs::perms::group_exec);
    const fs::path doc = dir_ / "maktab.kvt";
    const DocumentTexts& ru = texts(Edition::ru).document;
    const std::string expected = xabarTuzish(ru.yozibBulmadi, doc.string(), ru.yozishgaRuxsatYoq);
    // The superuser writes into read-only folders: an ordinary user tries in a child process.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // A root child drops to id 65534, group first since after setuid it could no longer change
        // group; exit code 3 means dropping failed.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        // The child answers through its exit status: 0 for the expected message, 1 if the save
        // succeeded, 2 for another message.
        const auto error = jadvalniYozish(boyMaktab(Edition::ru), doc.string(), {});
        ::_exit(!error ? 1 : error->message == expected ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // This rules out a child killed by a signal before its exit code is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save was reported as done; 2: another message than " << expected;
}

}  // namespace
}  // namespace zenkora
