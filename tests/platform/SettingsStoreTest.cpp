#include "platform/SettingsStore.h"

#include "platform/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace {

using settings::Content;
using settings::SettingsStore;
using settings::Value;
using settings::ValueKind;

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    void WriteRaw(const std::string& name, const std::string& bytes) const {
        ASSERT_TRUE(files::WriteFileAtomically(Path(name), bytes));
    }
    std::string ReadRaw(const std::string& name) const {
        std::string bytes;
        files::ReadWholeFile(Path(name), bytes);
        return bytes;
    }
    static unsigned Mode(const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
    }
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string dir_;
};

const std::vector<std::string> kAwkwardTexts = {
    "",           "plain",          "  blanks around  ", "line1\nline2",  "cr\r\nlf\n",
    "say \"hi\"", "back\\slash\\",  "a=b=c",             "[not a header]", "; not a comment",
    "tab\there",  "ctl\x01\x1f\x7f", "ñandú € ü",        "\"",             "\\",
    std::string("nul\0byte", 8), "# hash", "[\"x\", \"y\"]", "12", "hex:00ff",
};

TEST_F(SettingsStoreTest, TextsRoundTripAsValuesAndNames) {
    {
        SettingsStore store(Path("t.ini"));
        ASSERT_TRUE(store.Update([](Content& c) {
            for (std::size_t i = 0; i < kAwkwardTexts.size(); ++i) {
                c.Set("Texts", "k" + std::to_string(i), Value::String(kAwkwardTexts[i]));
                if (!kAwkwardTexts[i].empty()) c.Set("Names", kAwkwardTexts[i], Value::Integer(int(i)));
                c.Set(kAwkwardTexts[i] + "!", "v", Value::Integer(int(i)));
            }
        }));
    }
    SettingsStore reread(Path("t.ini"));
    EXPECT_FALSE(reread.Damaged());
    for (std::size_t i = 0; i < kAwkwardTexts.size(); ++i) {
        SCOPED_TRACE(i);
        const Value* text = reread.Data().Find("Texts", "k" + std::to_string(i));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->kind, ValueKind::String);
        EXPECT_EQ(text->text, kAwkwardTexts[i]);
        if (!kAwkwardTexts[i].empty()) {
            const Value* named = reread.Data().Find("Names", kAwkwardTexts[i]);
            ASSERT_NE(named, nullptr);
            EXPECT_EQ(named->integer, int(i));
        }
        const Value* inSection = reread.Data().Find(kAwkwardTexts[i] + "!", "v");
        ASSERT_NE(inSection, nullptr);
        EXPECT_EQ(inSection->integer, int(i));
    }
}

TEST_F(SettingsStoreTest, KindsAreKeptAcrossAReread) {
    {
        SettingsStore store(Path("k.ini"));
        ASSERT_TRUE(store.Update([](Content& c) {
            c.Set("S", "int", Value::Integer(1));
            c.Set("S", "text", Value::String("1"));
            c.Set("S", "neg", Value::Integer(-9223372036854775807LL - 1));
            c.Set("S", "multi", Value::MultiString({"a", "", "b, c", "]\"x"}));
            c.Set("S", "empty", Value::MultiString({}));
        }));
    }
    SettingsStore reread(Path("k.ini"));
    const Content& c = reread.Data();
    EXPECT_EQ(*c.Find("S", "int"), Value::Integer(1));
    EXPECT_EQ(*c.Find("S", "text"), Value::String("1"));
    EXPECT_EQ(*c.Find("S", "neg"), Value::Integer(-9223372036854775807LL - 1));
    EXPECT_EQ(*c.Find("S", "multi"), Value::MultiString({"a", "", "b, c", "]\"x"}));
    EXPECT_EQ(*c.Find("S", "empty"), Value::MultiString({}));
}

TEST_F(SettingsStoreTest, HandWrittenValuesOfOtherKindsAreKeptAsWritten) {
    WriteRaw("u.ini", "[S]\nraw = hex:00,ff\nreal=3.5\nplus=+4\nbig=99999999999999999999\nnone=\nn = 7 \n");
    SettingsStore store(Path("u.ini"));
    EXPECT_FALSE(store.Damaged());
    for (const char* name : {"raw", "real", "plus", "big", "none"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(store.Data().Find("S", name), nullptr);
        EXPECT_EQ(store.Data().Find("S", name)->kind, ValueKind::Unknown);
    }
    EXPECT_EQ(*store.Data().Find("S", "n"), Value::Integer(7));
    ASSERT_TRUE(store.Update([](Content& c) { c.Set("S", "n", Value::Integer(8)); }));
    std::string written = ReadRaw("u.ini");
    EXPECT_NE(written.find("raw=hex:00,ff\n"), std::string::npos);
    EXPECT_NE(written.find("real=3.5\n"), std::string::npos);
    EXPECT_NE(written.find("n=8\n"), std::string::npos);
}

TEST_F(SettingsStoreTest, NamesCompareWithoutCaseAndKeepTheirFirstSpelling) {
    SettingsStore store(Path("c.ini"));
    ASSERT_TRUE(store.Update([](Content& c) { c.Set("Generals", "IntGra", Value::String("&")); }));
    ASSERT_TRUE(store.Update([](Content& c) { c.Set("GENERALS", "intgra", Value::String("#")); }));
    ASSERT_NE(store.Data().Find("generals", "INTGRA"), nullptr);
    EXPECT_EQ(store.Data().Find("generals", "INTGRA")->text, "#");
    EXPECT_EQ(store.Data().Find("ÀRea", "x"), nullptr);
    ASSERT_TRUE(store.Update([](Content& c) { c.Set("Àrea", "x", Value::Integer(1)); }));
    EXPECT_NE(store.Data().Find("àREA", "X"), nullptr);
    EXPECT_EQ(ReadRaw("c.ini"), "[Generals]\nIntGra=\"#\"\n\n[Àrea]\nx=1\n");
}

TEST_F(SettingsStoreTest, DuplicatesInAHandWrittenFileMergeAndTheLastWins) {
    WriteRaw("d.ini", "[A]\nx=1\n[B]\ny=2\n[a]\nX=3\n");
    SettingsStore store(Path("d.ini"));
    ASSERT_EQ(store.Data().Sections().size(), 2u);
    EXPECT_EQ(*store.Data().Find("A", "x"), Value::Integer(3));
}

TEST_F(SettingsStoreTest, ValuesBeforeAnySectionLieUnderTheProductKeyAndAreWrittenFirst) {
    SettingsStore store(Path("r.ini"));
    ASSERT_TRUE(store.Update([](Content& c) {
        c.Set("S", "a", Value::Integer(1));
        c.Set("", "top", Value::String("t"));
    }));
    EXPECT_EQ(ReadRaw("r.ini"), "top=\"t\"\n\n[S]\na=1\n");
    SettingsStore reread(Path("r.ini"));
    EXPECT_EQ(reread.Data().Sections().size(), 2u);
    EXPECT_EQ(*reread.Data().Find("", "top"), Value::String("t"));
}

TEST_F(SettingsStoreTest, ReadsCrLfCommentsBomAndWindows1252) {
    WriteRaw("w.ini", "\xEF\xBB\xBF; comment\r\n# another\r\n\r\n  [ Sec ]  \r\nname = \"caf\xC3\xA9\" \r\n");
    SettingsStore utf8(Path("w.ini"));
    EXPECT_FALSE(utf8.Damaged());
    EXPECT_EQ(utf8.Data().Find("Sec", "name")->text, "café");

    WriteRaw("l.ini", "[Sec]\r\nname=\"caf\xE9\"\r\n");
    SettingsStore latin(Path("l.ini"));
    EXPECT_EQ(latin.Data().Find("Sec", "name")->text, "café");
}

TEST_F(SettingsStoreTest, DamagedFileGivesWhatCouldBeReadAndIsKeptBesideBeforeTheNextWrite) {
    const std::string damaged =
        "[Internes]\nreg=1\nthis line is junk\nVersio=\"6.0\nlang=\"es\"\n[Broken\nDirInst=\"\\q\"\n";
    WriteRaw("s.ini", damaged);
    SettingsStore store(Path("s.ini"));
    EXPECT_TRUE(store.Damaged());
    EXPECT_EQ(*store.Data().Find("Internes", "reg"), Value::Integer(1));
    EXPECT_EQ(*store.Data().Find("Internes", "lang"), Value::String("es"));
    EXPECT_EQ(store.Data().Find("Internes", "Versio"), nullptr);
    EXPECT_EQ(store.Data().Find("Internes", "DirInst"), nullptr);
    EXPECT_FALSE(files::FileExists(Path("s.ini.bad")));

    ASSERT_TRUE(store.Update([](Content& c) { c.Set("Internes", "Versio", Value::String("6.0")); }));
    EXPECT_EQ(ReadRaw("s.ini.bad"), damaged);
    EXPECT_FALSE(store.Damaged());
    SettingsStore reread(Path("s.ini"));
    EXPECT_FALSE(reread.Damaged());
    EXPECT_EQ(reread.Data(), store.Data());
}

TEST_F(SettingsStoreTest, WriteIsCompleteAndLeavesNoTemporaryFiles) {
    SettingsStore store(Path("a.ini"));
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(store.Update([i](Content& c) { c.Set("S", "k" + std::to_string(i), Value::Integer(i)); }));
    EXPECT_EQ(ReadRaw("a.ini"), settings::FormatIni(store.Data()));
    EXPECT_EQ(SettingsStore(Path("a.ini")).Data(), store.Data());
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"a.ini"});
}

TEST_F(SettingsStoreTest, MissingFoldersAreCreated) {
    SettingsStore store(Path("x/y/z.ini"));
    ASSERT_TRUE(store.Update([](Content& c) { c.Ensure("S"); }));
    EXPECT_EQ(ReadRaw("x/y/z.ini"), "[S]\n");
}

TEST_F(SettingsStoreTest, FailedWriteLeavesTheStoreAsItWas) {
    WriteRaw("plain", "not a folder");
    SettingsStore store(Path("plain/sub/f.ini"));
    EXPECT_FALSE(store.Update([](Content& c) { c.Set("S", "k", Value::Integer(1)); }));
    EXPECT_TRUE(store.Data().Sections().empty());
}

TEST_F(SettingsStoreTest, PrivateFilesAreMode0600WhateverTheyWereBefore) {
    mode_t old = ::umask(022);
    SettingsStore fresh(Path("p.secret"), SettingsStore::Access::Private);
    EXPECT_TRUE(fresh.Update([](Content& c) { c.Set("S", "P", Value::String("pw")); }));
    EXPECT_EQ(Mode(Path("p.secret")), 0600u);

    WriteRaw("q.secret", "[S]\nP=\"old\"\njunk\n");
    ::chmod(Path("q.secret").c_str(), 0644);
    SettingsStore loose(Path("q.secret"), SettingsStore::Access::Private);
    EXPECT_TRUE(loose.Update([](Content& c) { c.Set("S", "P", Value::String("new")); }));
    EXPECT_EQ(Mode(Path("q.secret")), 0600u);
    EXPECT_EQ(Mode(Path("q.secret.bad")), 0600u);
    ::umask(old);
}

struct LocateCase {
    const char* key;
    bool ok;
    const char* file;
    const char* section;
};

TEST_F(SettingsStoreTest, KeyPathsMapToAFileAndASection) {
    const LocateCase cases[] = {
        {"\\Software\\Vurn\\Quorva Celvane 6.0", true, "/c/Vurn/Quorva Celvane 6.0.ini", ""},
        {"\\Software\\Vurn\\Quorva Tolmire 6.0\\Internes", true, "/c/Vurn/Quorva Tolmire 6.0.ini", "Internes"},
        {"\\SOFTWARE\\Vurn\\P\\Centre Calcul\\Sub", true, "/c/Vurn/P.ini", "Centre Calcul\\Sub"},
        {"Vurn\\P\\\\S\\", true, "/c/Vurn/P.ini", "S"},
        {"\\Software\\Vurn", false, "", ""},
        {"", false, "", ""},
        {"\\Software\\..\\P", false, "", ""},
        {"\\Software\\Vurn\\a/b", false, "", ""},
        {"\\Software\\Vurn\\.", false, "", ""},
    };
    for (const LocateCase& c : cases) {
        SCOPED_TRACE(c.key);
        settings::KeyLocation loc;
        ASSERT_EQ(settings::LocateKey("/c/", c.key, loc), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(loc.file, c.file);
        EXPECT_EQ(loc.section, c.section);
    }
    settings::KeyLocation loc;
    EXPECT_FALSE(settings::LocateKey("", "\\Software\\Vurn\\P", loc));
}

TEST_F(SettingsStoreTest, UserFolderFollowsXdgConfigHome) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    std::string keep = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", "/somewhere/cfg", 1);
    EXPECT_EQ(settings::UserConfigFolder(), "/somewhere/cfg");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    std::string fallback = settings::UserConfigFolder();
    EXPECT_TRUE(fallback.ends_with("/.config")) << fallback;
    if (saved) {
        ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
    EXPECT_EQ(settings::MachineConfigFolder(), "/etc/xdg");
}

}  // namespace
