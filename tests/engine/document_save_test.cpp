// Saving replaces the document only when the new one is wholly on the disk.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "document_fixture.h"
#include "engine/document/document_reader.h"
#include "engine/document/document_writer.h"

using namespace zenkora;
using namespace zenkora::doctest;
namespace fs = std::filesystem;

namespace {

class DocumentSave : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "zenkora-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }

    static std::string contents(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir_;
};

}  // namespace

TEST_F(DocumentSave, WritesTheDocumentAndLeavesNothingElse) {
    const School s = boyMaktab();
    const fs::path doc = dir_ / "maktab.kvt";
    EXPECT_FALSE(jadvalniYozish(s, doc.string(), {}));
    EXPECT_EQ(contents(doc), jadvalMatni(s, {}));
    EXPECT_EQ(names(), std::vector<std::string>{"maktab.kvt"});

    ReadResult r = jadvalFayliniOqish(doc.string(), Edition::uz, {});
    ASSERT_TRUE(r.school);
    EXPECT_TRUE(r.school->sameData(s));
}

TEST_F(DocumentSave, ReplacingKeepsTheFilesPermissions) {
    const fs::path doc = dir_ / "maktab.kvt";
    ASSERT_FALSE(jadvalniYozish(kichikMaktab(), doc.string(), {}));
    ::chmod(doc.c_str(), 0640);
    ASSERT_FALSE(jadvalniYozish(boyMaktab(), doc.string(), {}));
    EXPECT_EQ(contents(doc), jadvalMatni(boyMaktab(), {}));
    struct stat st {};
    ASSERT_EQ(::stat(doc.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(DocumentSave, FailedWriteLeavesThePreviousDocumentAsItWas) {
    const fs::path doc = dir_ / "maktab.kvt";
    ASSERT_FALSE(jadvalniYozish(kichikMaktab(), doc.string(), {}));
    const std::string before = contents(doc);
    const std::string bigger = jadvalMatni(boyMaktab(), {});
    ASSERT_GT(bigger.size(), before.size() + 100);

    // A file-size limit makes the write fail part-way, as a full disk does.
    rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    auto oldSignal = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = before.size() + 50;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto error = jadvalniYozish(boyMaktab(), doc.string(), {});
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldSignal);

    ASSERT_TRUE(error);
    EXPECT_NE(error->message.find(doc.string()), std::string::npos) << error->message;
    EXPECT_EQ(contents(doc), before);
    EXPECT_EQ(names(), std::vector<std::string>{"maktab.kvt"}) << "the temporary file is removed";
}

TEST_F(DocumentSave, TargetThatCannotBeReplacedIsReportedAndKept) {
    // A folder with something in it stands where the document should go.
    const fs::path doc = dir_ / "maktab.kvt";
    fs::create_directory(doc);
    std::ofstream(doc / "ichida.txt") << "saqlanadi";
    const auto error = jadvalniYozish(kichikMaktab(), doc.string(), {});
    ASSERT_TRUE(error);
    EXPECT_EQ(contents(doc / "ichida.txt"), "saqlanadi");
    EXPECT_EQ(names(), std::vector<std::string>{"maktab.kvt"});
}

TEST_F(DocumentSave, MissingFolderOrAFileAsFolderIsAClearError) {
    std::ofstream(dir_ / "fayl") << "x";
    for (const fs::path& doc : {dir_ / "yuq" / "maktab.kvt", dir_ / "fayl" / "maktab.kvt"}) {
        const auto error = jadvalniYozish(kichikMaktab(), doc.string(), {});
        ASSERT_TRUE(error) << doc;
        EXPECT_EQ(error->line, 0);
        EXPECT_EQ(error->message.rfind("\"" + doc.string() + "\" faylini yozib bo'lmadi: ", 0), 0u) << error->message;
    }
    EXPECT_EQ(contents(dir_ / "fayl"), "x");
}

TEST_F(DocumentSave, ReadOnlyFolderRefusesAndKeepsTheDocument) {
    const fs::path doc = dir_ / "maktab.kvt";
    ASSERT_FALSE(jadvalniYozish(kichikMaktab(), doc.string(), {}));
    const std::string before = contents(doc);
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const School boy = boyMaktab();
    if (::geteuid() == 0) {
        // The superuser writes into read-only folders, so the save is tried by an
        // ordinary user in a child process, as a user of the program would be.
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
            const auto error = jadvalniYozish(boy, doc.string(), {});
            ::_exit(!error ? 1 : error->message.find(doc.string()) == std::string::npos ? 2 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save was reported as done; 2: the error does not name the file";
    } else {
        const auto error = jadvalniYozish(boy, doc.string(), {});
        ASSERT_TRUE(error);
        EXPECT_NE(error->message.find(doc.string()), std::string::npos) << error->message;
    }
    EXPECT_EQ(contents(doc), before);
    EXPECT_EQ(names(), std::vector<std::string>{"maktab.kvt"}) << "no temporary file is left behind";
}

TEST_F(DocumentSave, ReadingAFileThatIsNotThereOrIsAFolder) {
    for (const fs::path& p : {dir_ / "yuq.kvt", dir_}) {
        ReadResult r = jadvalFayliniOqish(p.string(), Edition::ru, {});
        ASSERT_TRUE(r.error) << p;
        EXPECT_FALSE(r.school);
        EXPECT_EQ(r.error->line, 0);
        EXPECT_EQ(r.error->message.rfind("Не удалось открыть файл \"" + p.string() + "\"", 0), 0u) << r.error->message;
    }
}
