/*
 * Exercises the private temporary folder on real directories: creating it under a base, reusing or
 * tightening it, stepping aside to a unique name when the fixed one is taken, and emptying it.
 * Each fixture test works in a base folder of its own, so modes and links can be changed freely.
 * The tests rely on two forms of name, the fixed KCX6 and KCX6 with a dash and a suffix, and on an
 * empty string as the sign of failure.
 */
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "tempfolder-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        base_ = tmpl;
    }
    // One test takes write permission away from the base, and without it the entries inside could
    // not be removed.
    void TearDown() override {
        ::chmod(base_.c_str(), 0700);
        fs::remove_all(base_);
    }
    // Uses lstat so that a symbolic link reports itself and not the folder it points to.
    static unsigned Mode(const std::string& path) {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
    }
    static void Touch(const std::string& path) { std::ofstream(path) << "x"; }

    std::string base_;
};

TEST_F(TempFolderTest, MakesThePrivateFolderAndReusesIt) {
    const std::string carpeta = tempfolder::CreatePrivateFolder(base_);
    EXPECT_EQ(carpeta, base_ + "/KCX6/");
    EXPECT_EQ(Mode(base_ + "/KCX6"), 0700u);
    Touch(carpeta + "kept.txt");
    // A trailing slash on the base gives the same path, and the file put there before shows that
    // the folder was reused, not made anew.
    EXPECT_EQ(tempfolder::CreatePrivateFolder(base_ + "/"), carpeta);
    EXPECT_TRUE(fs::exists(carpeta + "kept.txt"));
}

TEST_F(TempFolderTest, TightensAnOwnFolderWithALooserMode) {
    // mkdir's mode is cut by the umask, so the chmod that follows sets the loose 0777 for certain.
    ASSERT_EQ(::mkdir((base_ + "/KCX6").c_str(), 0755), 0);
    ::chmod((base_ + "/KCX6").c_str(), 0777);
    EXPECT_EQ(tempfolder::CreatePrivateFolder(base_), base_ + "/KCX6/");
    EXPECT_EQ(Mode(base_ + "/KCX6"), 0700u);
}

// A name that is not our own plain folder is never used.
TEST_F(TempFolderTest, TakenNamesGiveAUniqueFolder) {
    const fs::path otro = fs::path(base_) / "elsewhere";
    fs::create_directory(otro);
    // Case 0 puts a plain file at the fixed name, case 1 a link to another folder.
    for (int caso = 0; caso < 2; ++caso) {
        const std::string fijo = base_ + "/KCX6";
        fs::remove_all(fijo);
        if (caso == 0) Touch(fijo);
        else fs::create_directory_symlink(otro, fijo);
        const std::string carpeta = tempfolder::CreatePrivateFolder(base_);
        SCOPED_TRACE(caso);
        ASSERT_FALSE(carpeta.empty());
        EXPECT_NE(carpeta, fijo + "/");
        // rfind with position 0 tests for a prefix.
        EXPECT_EQ(carpeta.rfind(fijo + "-", 0), 0u);
        EXPECT_EQ(Mode(carpeta.substr(0, carpeta.size() - 1)), 0700u);
        // Nothing may be created through the link.
        EXPECT_TRUE(fs::is_empty(otro));
    }
}

TEST(TempFolderRun, OnlyAUniqueFolderIsMadeForOneRun) {
    EXPECT_FALSE(tempfolder::MadeForOneRun("/tmp/KCX6/"));
    EXPECT_FALSE(tempfolder::MadeForOneRun("/tmp/KCX6"));
    EXPECT_TRUE(tempfolder::MadeForOneRun("/tmp/KCX6-a1B2c3/"));
    EXPECT_TRUE(tempfolder::MadeForOneRun("/tmp/KCX6-a1B2c3"));
    // Two characters after the dash are too few; the accepted names have six.
    EXPECT_FALSE(tempfolder::MadeForOneRun("/tmp/KCX6-a1/"));
    EXPECT_FALSE(tempfolder::MadeForOneRun("/tmp/otra/"));
    EXPECT_FALSE(tempfolder::MadeForOneRun(""));
}

TEST_F(TempFolderTest, NoFolderUnderAMissingOrClosedBase) {
    EXPECT_EQ(tempfolder::CreatePrivateFolder(base_ + "/missing"), "");
    EXPECT_EQ(tempfolder::CreatePrivateFolder(""), "");
    // Root is not held back by the missing write permission, so the check would fail for it.
    if (::geteuid() != 0) {
        ::chmod(base_.c_str(), 0500);
        EXPECT_EQ(tempfolder::CreatePrivateFolder(base_), "");
    }
}

TEST_F(TempFolderTest, DeleteFilesKeepsFoldersAndTheFolderItself) {
    const std::string carpeta = tempfolder::CreatePrivateFolder(base_);
    Touch(carpeta + "a.htm");
    Touch(carpeta + "~macro1974.txt");
    fs::create_directory(carpeta + "hist");
    Touch(carpeta + "hist/entry.txt");
    tempfolder::DeleteFiles(carpeta);
    EXPECT_FALSE(fs::exists(carpeta + "a.htm"));
    EXPECT_FALSE(fs::exists(carpeta + "~macro1974.txt"));
    EXPECT_TRUE(fs::exists(carpeta + "hist/entry.txt"));
    // A folder that does not exist must be tolerated without an exception.
    tempfolder::DeleteFiles(base_ + "/missing");
}

TEST_F(TempFolderTest, SystemTempPathFollowsTmpdirWhenItIsAFolder) {
    const char* antes = std::getenv("TMPDIR");
    const std::string guardado = antes ? antes : "";
    ::setenv("TMPDIR", (base_ + "//").c_str(), 1);
    // The trailing slashes are trimmed; an unset or missing folder gives /tmp.
    EXPECT_EQ(tempfolder::SystemTempPath(), base_);
    ::setenv("TMPDIR", (base_ + "/missing").c_str(), 1);
    EXPECT_EQ(tempfolder::SystemTempPath(), "/tmp");
    ::unsetenv("TMPDIR");
    EXPECT_EQ(tempfolder::SystemTempPath(), "/tmp");
    // TMPDIR is already unset here, so it needs restoring only if it was set before.
    if (antes) ::setenv("TMPDIR", guardado.c_str(), 1);
}

}  // namespace
