/*
 * Drives the settings store against real files in a temporary folder and checks what ends up on
 * disk as well as in memory. A test prepares a file as raw bytes or through Update, whose callback
 * edits a Content, and then looks at it through Data(), through a second store built on the same
 * path, or byte by byte. The second store matters because it sees what was written, not what the
 * first still holds in memory. The last tests cover the free functions that map a key path to a
 * file and section and that find the configuration folders.
 */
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
        // mkdtemp replaces the X's in place, so the template has to be a writable string;
        // afterwards it holds the real folder name.
        std::string tmpl = (std::filesystem::temp_directory_path() / "settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    // The ASSERT leaves this helper but not the calling test, which goes on after a failed write
    // with the failure recorded.
    void WriteRaw(const std::string& name, const std::string& bytes) const {
        ASSERT_TRUE(files::WriteFileAtomically(Path(name), bytes));
    }
    std::string ReadRaw(const std::string& name) const {
        std::string bytes;
        files::ReadWholeFile(Path(name), bytes);
        return bytes;
    }
    // A failed stat gives 0, so a missing file cannot pass for one with the expected 0600.
    static unsigned Mode(const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
    }
    // Sorted because directory iteration has no defined order and the result is compared with a
    // fixed list.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Holds no trailing slash; Path() puts in the separator.
    std::string dir_;
};

// Texts that look like INI syntax, like other kinds of value, or that need escapes. The entry with
// the NUL passes its length, 8, because a plain literal would end at "nul".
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
                // The empty text is left out as a value name; the index i still ties each
                // remaining name to its text.
                if (!kAwkwardTexts[i].empty()) c.Set("Names", kAwkwardTexts[i], Value::Integer(int(i)));
                // The suffix keeps the section name from being empty, since the empty name stands
                // for the values before any header.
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
        // The kind is checked as well as the text, because "12" must come back as a string and not
        // as the integer 12.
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

// Every class of code point, as a value, a name and a section, through a save
// and a load twice: the texts stay, and the file stays UTF-8 and unchanged.
TEST_F(SettingsStoreTest, EveryKindOfCharacterRoundTripsTwice) {
    // The literals are split before "bom" because a hex escape takes in as many hex digits as
    // follow, and the b would be read as one of them.
    const std::vector<std::string> textos = {
        "ascii",         "ctl\x01\x7F",  "\xC2\x80\xC2\x81\xC2\x9F",  // U+0080, U+0081, U+009F
        "é ñ ÿ",         "€ ‘’ ™",       "中文 ☃",                          "\xF0\x9F\x98\x80",  // U+1F600
        "\xEF\xBB\xBF" "bom", "mid\xEF\xBB\xBF" "bom", "end\r",           "cr\rlf\n",
    };
    // Sets the same names to the same values on each call, so a repeated save has nothing to
    // change and its bytes can be compared with the first.
    const auto guardar = [&](SettingsStore& store) {
        return store.Update([&](Content& c) {
            for (std::size_t i = 0; i < textos.size(); ++i) {
                c.Set("S", "k" + std::to_string(i), Value::String(textos[i]));
                c.Set("N", textos[i], Value::Integer(int(i)));
                c.Set(textos[i], "v", Value::Integer(int(i)));
            }
        });
    };
    // An ASSERT in here leaves the lambda and not the test, so the caller still saves and compares
    // the bytes after a mismatch.
    const auto comprobar = [&](const SettingsStore& store) {
        for (std::size_t i = 0; i < textos.size(); ++i) {
            SCOPED_TRACE(i);
            const Value* v = store.Data().Find("S", "k" + std::to_string(i));
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->text, textos[i]);
            ASSERT_NE(store.Data().Find("N", textos[i]), nullptr);
            EXPECT_EQ(store.Data().Find("N", textos[i])->integer, int(i));
            ASSERT_NE(store.Data().Find(textos[i], "v"), nullptr);
        }
    };
    {
        SettingsStore store(Path("u.ini"));
        ASSERT_TRUE(guardar(store));
    }
    // The bytes of the first save are the reference. Text that grew or changed its escapes on each
    // pass would differ from them in the first or second round.
    const std::string primera = ReadRaw("u.ini");
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        SCOPED_TRACE(vuelta);
        SettingsStore store(Path("u.ini"));
        EXPECT_FALSE(store.Damaged());
        comprobar(store);
        ASSERT_TRUE(guardar(store));
        EXPECT_EQ(ReadRaw("u.ini"), primera);
    }
}

// Found by fuzzing: each of these once changed a value or the whole file.
TEST_F(SettingsStoreTest, FuzzReproducersKeepTheFileUtf8AndTheTextsAsWritten) {
    // An escape of 0x80 or more is the code point U+00HH, and the file written
    // back is UTF-8, so "é" elsewhere stays "é".
    WriteRaw("x.ini", "[S]\nalto=\"\\x80\\xE9\"\nacento=\"é\"\n");
    {
        SettingsStore store(Path("x.ini"));
        // The file spells the escapes out as backslash, x and two digits. U+0080 becomes the two
        // bytes C2 80, and U+00E9 becomes the same "é" as one typed directly.
        EXPECT_EQ(store.Data().Find("S", "alto")->text, "\xC2\x80é");
        // Setting an unrelated value rewrites the whole file, which sends the two texts under test
        // through the writer as well.
        ASSERT_TRUE(store.Update([](Content& c) { c.Set("S", "otro", Value::Integer(1)); }));
    }
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        SettingsStore store(Path("x.ini"));
        EXPECT_EQ(store.Data().Find("S", "acento")->text, "é");
        EXPECT_EQ(store.Data().Find("S", "alto")->text, "\xC2\x80é");
        ASSERT_TRUE(store.Update([](Content& c) { c.Set("S", "otro", Value::Integer(2)); }));
    }
    // Bytes that are not UTF-8 in memory are written as their Windows-1252 characters.
    {
        SettingsStore store(Path("b.ini"));
        ASSERT_TRUE(store.Update([](Content& c) {
            // A lone E9 byte is not valid UTF-8 and comes back as "é". The value "u" already holds
            // a valid "é" and must not be converted a second time.
            c.Set("S", "v", Value::String("a\xE9"));
            c.Set("S", "n\xE9", Value::Integer(1));
            c.Set("S", "u", Value::String("é"));
        }));
    }
    SettingsStore leido(Path("b.ini"));
    EXPECT_EQ(leido.Data().Find("S", "v")->text, "aé");
    ASSERT_NE(leido.Data().Find("S", "né"), nullptr);
    EXPECT_EQ(leido.Data().Find("S", "u")->text, "é");

    // A value of another kind that ends in CR, and a name that starts with U+FEFF.
    WriteRaw("c.ini", "[S]\nraro=abc\r\r\n");
    {
        SettingsStore store(Path("c.ini"));
        // Of the two CRs, the last belongs to the CRLF line ending and the first is part of the
        // value.
        ASSERT_EQ(store.Data().Find("S", "raro")->text, "abc\r");
        // Values of the empty section are written first, so this name opens the file, exactly
        // where the bytes EF BB BF could be taken for a byte order mark and dropped.
        ASSERT_TRUE(store.Update([](Content& c) { c.Set("", "\xEF\xBB\xBF" "clave", Value::Integer(5)); }));
    }
    SettingsStore otra(Path("c.ini"));
    ASSERT_NE(otra.Data().Find("S", "raro"), nullptr);
    EXPECT_EQ(otra.Data().Find("S", "raro")->text, "abc\r");
    ASSERT_NE(otra.Data().Find("", "\xEF\xBB\xBF" "clave"), nullptr);
    EXPECT_EQ(otra.Data().Find("", "\xEF\xBB\xBF" "clave")->integer, 5);
}

TEST_F(SettingsStoreTest, KindsAreKeptAcrossAReread) {
    {
        SettingsStore store(Path("k.ini"));
        ASSERT_TRUE(store.Update([](Content& c) {
            c.Set("S", "int", Value::Integer(1));
            c.Set("S", "text", Value::String("1"));
            // The smallest 64-bit integer is spelled as a subtraction because its digits without
            // the sign do not fit in a long long.
            c.Set("S", "neg", Value::Integer(-9223372036854775807LL - 1));
            // The elements hold the characters that could break a list apart: an empty item, a
            // comma, and a closing bracket followed by a quote.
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
    // None of the first five is a plain integer or a quoted text: "+4" has a sign, the twenty
    // nines exceed 64 bits, and "none" has nothing after the equals sign. The blanks around "n = 7
    // " do not count, so that one is an integer.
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
    // The blanks around the equals sign go when the file is rewritten, but the value's own text
    // stays as typed.
    EXPECT_NE(written.find("raw=hex:00,ff\n"), std::string::npos);
    EXPECT_NE(written.find("real=3.5\n"), std::string::npos);
    EXPECT_NE(written.find("n=8\n"), std::string::npos);
}

TEST_F(SettingsStoreTest, NamesCompareWithoutCaseAndKeepTheirFirstSpelling) {
    SettingsStore store(Path("c.ini"));
    ASSERT_TRUE(store.Update([](Content& c) { c.Set("Generals", "IntGra", Value::String("&")); }));
    // Finds the existing entry despite the other spelling, so the value changes and no second name
    // appears.
    ASSERT_TRUE(store.Update([](Content& c) { c.Set("GENERALS", "intgra", Value::String("#")); }));
    ASSERT_NE(store.Data().Find("generals", "INTGRA"), nullptr);
    EXPECT_EQ(store.Data().Find("generals", "INTGRA")->text, "#");
    EXPECT_EQ(store.Data().Find("ÀRea", "x"), nullptr);
    ASSERT_TRUE(store.Update([](Content& c) { c.Set("Àrea", "x", Value::Integer(1)); }));
    // Case folding reaches beyond ASCII: "à" finds the section made as "À".
    EXPECT_NE(store.Data().Find("àREA", "X"), nullptr);
    // The exact bytes show that the first spelling of both section and name is kept and that a
    // blank line separates sections.
    EXPECT_EQ(ReadRaw("c.ini"), "[Generals]\nIntGra=\"#\"\n\n[Àrea]\nx=1\n");
}

TEST_F(SettingsStoreTest, DuplicatesInAHandWrittenFileMergeAndTheLastWins) {
    WriteRaw("d.ini", "[A]\nx=1\n[B]\ny=2\n[a]\nX=3\n");
    SettingsStore store(Path("d.ini"));
    // [A] and [a] are one section, which leaves A and B; X=3 then replaces x=1 within it.
    ASSERT_EQ(store.Data().Sections().size(), 2u);
    EXPECT_EQ(*store.Data().Find("A", "x"), Value::Integer(3));
}

TEST_F(SettingsStoreTest, ValuesBeforeAnySectionLieUnderTheProductKeyAndAreWrittenFirst) {
    SettingsStore store(Path("r.ini"));
    ASSERT_TRUE(store.Update([](Content& c) {
        // "S" goes in first on purpose, so that the order in the file cannot come from the order
        // of the calls.
        c.Set("S", "a", Value::Integer(1));
        c.Set("", "top", Value::String("t"));
    }));
    EXPECT_EQ(ReadRaw("r.ini"), "top=\"t\"\n\n[S]\na=1\n");
    SettingsStore reread(Path("r.ini"));
    // The nameless section counts as one of the two.
    EXPECT_EQ(reread.Data().Sections().size(), 2u);
    EXPECT_EQ(*reread.Data().Find("", "top"), Value::String("t"));
}

TEST_F(SettingsStoreTest, ReadsCrLfCommentsBomAndWindows1252) {
    // Packs a byte order mark, both comment signs, an empty line, blanks outside and inside the
    // brackets, and CRLF endings into one file.
    WriteRaw("w.ini", "\xEF\xBB\xBF; comment\r\n# another\r\n\r\n  [ Sec ]  \r\nname = \"caf\xC3\xA9\" \r\n");
    SettingsStore utf8(Path("w.ini"));
    EXPECT_FALSE(utf8.Damaged());
    EXPECT_EQ(utf8.Data().Find("Sec", "name")->text, "café");

    // Here E9 is followed by a quote, which is invalid as UTF-8, so the file is read as
    // Windows-1252, where E9 is "é".
    WriteRaw("l.ini", "[Sec]\r\nname=\"caf\xE9\"\r\n");
    SettingsStore latin(Path("l.ini"));
    EXPECT_EQ(latin.Data().Find("Sec", "name")->text, "café");
}

// The file mixes good lines with four bad ones: junk without an equals sign, an unclosed quote, an
// unclosed header and an unknown escape.
TEST_F(SettingsStoreTest, DamagedFileGivesWhatCouldBeReadAndIsKeptBesideBeforeTheNextWrite) {
    const std::string damaged =
        "[Internes]\nreg=1\nthis line is junk\nVersio=\"6.0\nlang=\"es\"\n[Broken\nDirInst=\"\\q\"\n";
    WriteRaw("s.ini", damaged);
    SettingsStore store(Path("s.ini"));
    EXPECT_TRUE(store.Damaged());
    EXPECT_EQ(*store.Data().Find("Internes", "reg"), Value::Integer(1));
    // "lang" comes after two bad lines, so reading has to go on past them.
    EXPECT_EQ(*store.Data().Find("Internes", "lang"), Value::String("es"));
    EXPECT_EQ(store.Data().Find("Internes", "Versio"), nullptr);
    EXPECT_EQ(store.Data().Find("Internes", "DirInst"), nullptr);
    // Loading alone leaves the folder as it is; the copy appears with the next write.
    EXPECT_FALSE(files::FileExists(Path("s.ini.bad")));

    ASSERT_TRUE(store.Update([](Content& c) { c.Set("Internes", "Versio", Value::String("6.0")); }));
    // The copy holds the original bytes, including the lines that could not be read and are
    // missing from the rewritten file.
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
    // After five writes the folder lists nothing but the target, so no temporary file is left
    // behind.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"a.ini"});
}

TEST_F(SettingsStoreTest, MissingFoldersAreCreated) {
    SettingsStore store(Path("x/y/z.ini"));
    // Ensure makes a section without values, which is written as its header alone.
    ASSERT_TRUE(store.Update([](Content& c) { c.Ensure("S"); }));
    EXPECT_EQ(ReadRaw("x/y/z.ini"), "[S]\n");
}

TEST_F(SettingsStoreTest, FailedWriteLeavesTheStoreAsItWas) {
    // A regular file sits where the path needs a folder, so creating the folders fails even for
    // root, which permission bits would not stop.
    WriteRaw("plain", "not a folder");
    SettingsStore store(Path("plain/sub/f.ini"));
    EXPECT_FALSE(store.Update([](Content& c) { c.Set("S", "k", Value::Integer(1)); }));
    // The callback did set a value, so an empty store means the change was taken back when the
    // write failed.
    EXPECT_TRUE(store.Data().Sections().empty());
}

TEST_F(SettingsStoreTest, PrivateFilesAreMode0600WhateverTheyWereBefore) {
    // A fixed umask of 022 would let an ordinary new file be 0644, so 0600 has to come from the
    // store. The checks below are EXPECT so that a failure still reaches the line that restores
    // the umask.
    mode_t old = ::umask(022);
    SettingsStore fresh(Path("p.secret"), SettingsStore::Access::Private);
    EXPECT_TRUE(fresh.Update([](Content& c) { c.Set("S", "P", Value::String("pw")); }));
    EXPECT_EQ(Mode(Path("p.secret")), 0600u);

    // The junk line marks the file as damaged, so the update also leaves a .bad copy. That copy
    // contains the old password and has to be as private as the file.
    WriteRaw("q.secret", "[S]\nP=\"old\"\njunk\n");
    ::chmod(Path("q.secret").c_str(), 0644);
    SettingsStore loose(Path("q.secret"), SettingsStore::Access::Private);
    EXPECT_TRUE(loose.Update([](Content& c) { c.Set("S", "P", Value::String("new")); }));
    EXPECT_EQ(Mode(Path("q.secret")), 0600u);
    EXPECT_EQ(Mode(Path("q.secret.bad")), 0600u);
    ::umask(old);
}

// file and section are compared only when ok is true.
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
        // The root ends in a slash, yet the expected paths contain no doubled one.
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
    // Copied because the pointer from getenv may no longer be valid after setenv; below, the
    // pointer serves only to tell unset from set.
    std::string keep = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", "/somewhere/cfg", 1);
    EXPECT_EQ(settings::UserConfigFolder(), "/somewhere/cfg");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    // A relative XDG_CONFIG_HOME is ignored, and the folder falls back to one ending in /.config.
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
