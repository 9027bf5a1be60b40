#include "study/ProgramSettings.h"

#include "platform/Files.h"
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <sys/stat.h>

namespace {

using settings::ValueKind;

const std::string kCelvane = "\\Software\\Vurn\\Quorva Celvane 6.0";
const std::string kTolmire = "\\Software\\Vurn\\Quorva Tolmire 6.0";

class ProgramSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "progset-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        scope_ = std::make_unique<ScopedSettingsFolder>(dir_ + "/user", dir_ + "/machine");
    }
    void TearDown() override {
        scope_.reset();
        std::filesystem::remove_all(dir_);
    }

    std::string UserFile(const std::string& product = "Quorva Celvane 6.0", const char* ext = ".ini") const {
        return dir_ + "/user/Vurn/" + product + ext;
    }
    std::string MachineFile(const char* ext = ".ini") const {
        return dir_ + "/machine/Vurn/Quorva Celvane 6.0" + ext;
    }
    static std::string Read(const std::string& path) {
        std::string bytes;
        files::ReadWholeFile(path, bytes);
        return bytes;
    }
    static void Write(const std::string& path, const std::string& bytes) {
        ASSERT_TRUE(files::MakeDirectories(std::filesystem::path(path).parent_path()));
        ASSERT_TRUE(files::WriteFileAtomically(path, bytes));
    }
    static settings::Content OnDisk(const std::string& path) { return settings::SettingsStore(path).Data(); }

    std::string dir_;
    std::unique_ptr<ScopedSettingsFolder> scope_;
};

TEST_F(ProgramSettingsTest, KindsAreKept) {
    EscribirIniBool("Generals", "GuardarAuto", true);
    EscribirIniCadena("Generals", "DecEst", "1");
    EXPECT_TRUE(LeerIniBool("Generals", "GuardarAuto"));
    EXPECT_EQ(LeerIniCadena("Generals", "DecEst"), "1");
    // A text is never a boolean, and a boolean never a text.
    EXPECT_FALSE(LeerIniBool("Generals", "DecEst"));
    EXPECT_EQ(LeerIniCadena("Generals", "GuardarAuto"), "");
    EscribirIniBool("Generals", "GuardarAuto", false);
    EXPECT_FALSE(LeerIniBool("Generals", "GuardarAuto"));
    EXPECT_EQ(OnDisk(UserFile()).Find("Generals", "GuardarAuto")->kind, ValueKind::Integer);
}

TEST_F(ProgramSettingsTest, SectionsAndKeysCompareWithoutCaseAndALeadingBackslashIsIgnored) {
    EscribirIniCadena("\\Generals", "IntGra", "#");
    EXPECT_EQ(LeerIniCadena("GENERALS", "intgra"), "#");
    EXPECT_EQ(LeerIniCadena("\\generals", "INTGRA"), "#");
    std::string out = "stale";
    LeerIniCadena("Generals", "Missing", out);
    EXPECT_EQ(out, "");
    LeerIniCadena("generals", "IntGra", out);
    EXPECT_EQ(out, "#");
    EXPECT_EQ(OnDisk(UserFile()).Sections().size(), 1u);
}

TEST_F(ProgramSettingsTest, ReadingAMissingSectionCreatesItEmpty) {
    EXPECT_FALSE(LeerIniBool("Nueva", "k"));
    EXPECT_EQ(LeerIniCadena("Otra", "k"), "");
    settings::Content c = OnDisk(UserFile());
    ASSERT_NE(c.FindSection("Nueva"), nullptr);
    ASSERT_NE(c.FindSection("Otra"), nullptr);
    EXPECT_TRUE(c.FindSection("Nueva")->entries.empty());
}

TEST_F(ProgramSettingsTest, TextsRoundTripThroughTheFile) {
    const std::string texts[] = {"línea 1\nlínea 2", "  blancos  ", "a=\"b\"", "C:\\Datos\\", "", "[x]", "tab\t"};
    for (std::size_t i = 0; i < std::size(texts); ++i) EscribirIniCadena("Textos", "t" + std::to_string(i), texts[i]);
    ScopedSettingsFolder reread(dir_ + "/user", dir_ + "/machine");
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(LeerIniCadena("Textos", "t" + std::to_string(i)), texts[i]) << i;
}

TEST_F(ProgramSettingsTest, EachWriteReachesTheFileWhole) {
    EscribirIniCadena("A", "x", "1");
    EscribirIniBool("B", "y", true);
    std::string bytes = Read(UserFile());
    EXPECT_EQ(bytes, "[A]\nx=\"1\"\n\n[B]\ny=1\n");
    EXPECT_EQ(settings::FormatIni(OnDisk(UserFile())), bytes);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_ + "/user/Vurn")) names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"Quorva Celvane 6.0.ini"});
}

struct DefaultCase {
    const char* section;
    const char* key;
    bool isText;
    const char* text;
    bool flag;
};

TEST_F(ProgramSettingsTest, DefaultsHoldTheDocumentedValues) {
    EscribirValoresPorDefecto(kCelvane);
    const DefaultCase cases[] = {
        {"Internes", "reg", false, "", true},          {"Internes", "Versio", true, "6.0", false},
        {"Internes", "Fitxer9", true, "", false},      {"Internes", "posApegadaBarra", true, "0", false},
        {"Internes", "lang", true, "es", false},       {"TabIAna", "NoIncCer", false, "", false},
        {"TabIAna", "EstBasMit", false, "", true},     {"TabIAna", "AliText", true, "0", false},
        {"TabIAna", "MosFilNc", false, "", true},      {"TabIAna", "sExpPon", true, "0", false},
        {"TabIAna", "IndStu9599", false, "", true},    {"TabIAna", "EstNom", false, "", true},
        {"Pagina", "PeuTex", true, "(#)", false},      {"Pagina", "PaperTam", true, "A4", false},
        {"Visualitzacio", "ColorFondoDades", true, "16777215", false},
        {"Visualitzacio", "LinHorMarg", false, "", true}, {"Office", "TableFormat", true, "35", false},
        {"VisFont", "FontNom", true, "Tahoma", false}, {"VisGrafics", "ColorSer10", true, "9145088", false},
        {"VisGrafics", "TitCol", true, "10900224", false}, {"VisGrafics", "LeyendY", false, "", true},
        {"Generals", "IntGra", true, "&", false},      {"Generals", "GuardarMin", true, "30", false},
        {"EstCel", "PosTOTy", true, "1", false},       {"EstCel", "UnaTab", false, "", false},
        {"EstTab", "TauB", false, "", false},          {"Version", "Ver", true, "6.0", false},
        {"Centre Calcul", "MosTamCapGrav", false, "", true}, {"PantallaPrinc", "DivColGrad", true, "16", false},
        {"Internet", "NewsSoloNovedades", false, "", true}, {"Internet", "ActuDias", true, "7", false},
        {"Internet", "L", true, "", false},
    };
    settings::Content disk = OnDisk(UserFile());
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        const settings::Value* v = disk.Find(c.section, c.key);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->kind, c.isText ? ValueKind::String : ValueKind::Integer);
        if (c.isText) {
            EXPECT_EQ(LeerIniCadena(c.section, c.key), c.text);
        } else {
            EXPECT_EQ(LeerIniBool(c.section, c.key), c.flag);
        }
    }
}

TEST_F(ProgramSettingsTest, DefaultsWriteTheSectionsInOrderWithFolderAndDates) {
    EscribirValoresPorDefecto(kCelvane);
    std::vector<std::string> names;
    settings::Content disk = OnDisk(UserFile());
    for (const auto& s : disk.Sections()) names.push_back(s.name);
    const std::vector<std::string> order = {"Internes", "TabIAna", "Pagina", "Visualitzacio", "Office",
                                            "VisFont", "VisGrafics", "Generals", "EstCel", "EstTab",
                                            "Version", "Centre Calcul", "PantallaPrinc", "Internet"};
    EXPECT_EQ(names, order);
    std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
    EXPECT_EQ(LeerIniCadena("Internes", "DirInst"), folder);
    EXPECT_EQ(LeerIniCadena("Internes", "UltimDir"), folder + "Datos");
    std::string date = LeerIniCadena("Internet", "ActuUltDia");
    ASSERT_EQ(date.size(), 10u);
    for (std::size_t i = 0; i < date.size(); ++i)
        EXPECT_TRUE(i == 2 || i == 5 ? date[i] == '/' : std::isdigit(static_cast<unsigned char>(date[i]))) << date;
    EXPECT_EQ(date.substr(6, 2), "20");
    EXPECT_EQ(LeerIniCadena("Internet", "NewsUltDia"), LeerIniCadena("Internet", "ActuUltDia"));
    EXPECT_EQ(OnDisk(UserFile()).Find("Internet", "P"), nullptr);
}

TEST_F(ProgramSettingsTest, SiblingKeyBecomesTheSettingsKeyUntilTheScopeEnds) {
    EXPECT_EQ(ClaveConfiguracion(), kCelvane);
    {
        ScopedSettingsFolder inner(dir_ + "/user", dir_ + "/machine");
        EscribirValoresPorDefecto(kTolmire);
        EXPECT_EQ(ClaveConfiguracion(), kTolmire);
        EXPECT_EQ(LeerIniCadena("Generals", "IntGra"), "&");
        EscribirIniCadena("Generals", "IntGra", "#");
        EXPECT_EQ(OnDisk(UserFile("Quorva Tolmire 6.0")).Find("Generals", "IntGra")->text, "#");
        EXPECT_FALSE(files::FileExists(UserFile()));
    }
    EXPECT_EQ(ClaveConfiguracion(), kCelvane);
}

TEST_F(ProgramSettingsTest, DefaultsThatCannotBeWrittenLeaveTheKeyAsItWas) {
    Write(dir_ + "/user/Vurn", "a file where the folder should be");
    EscribirValoresPorDefecto(kTolmire);
    EXPECT_EQ(ClaveConfiguracion(), kCelvane);
    EXPECT_FALSE(LeerIniBool("Internes", "reg"));
}

TEST_F(ProgramSettingsTest, MachineCopyTakesTextsAndIntegersOfTheSectionsOnly) {
    Write(MachineFile(),
          "top=1\n[Internes]\nreg=1\nVersio=\"6.1\"\nraw=hex:00ff\nlist=[\"a\"]\n"
          "[Generals]\nIntGra=\"#\"\n[Generals\\Sub]\nx=1\n[Internet]\nL=\"acct\"\nP=\"pw\"\n");
    EscribirIniCadena("Propia", "k", "mine");
    EXPECT_FALSE(CopiarConfiguracionMaquina(RaizRegistro::Maquina, kCelvane, RaizRegistro::Usuario, kCelvane));
    EXPECT_TRUE(LeerIniBool("Internes", "reg"));
    EXPECT_EQ(LeerIniCadena("Internes", "Versio"), "6.1");
    EXPECT_EQ(LeerIniCadena("Generals", "IntGra"), "#");
    EXPECT_EQ(LeerIniCadena("Propia", "k"), "mine");
    EXPECT_EQ(LeerIniCadena("Internet", "L"), "acct");
    EXPECT_EQ(LeerIniCadena("Internet", "P"), "pw");
    settings::Content user = OnDisk(UserFile());
    EXPECT_EQ(user.Find("Internes", "raw"), nullptr);
    EXPECT_EQ(user.Find("Internes", "list"), nullptr);
    EXPECT_EQ(user.Find("", "top"), nullptr);
    EXPECT_EQ(user.FindSection("Generals\\Sub"), nullptr);
    EXPECT_EQ(Read(UserFile()).find("pw"), std::string::npos);
}

TEST_F(ProgramSettingsTest, MachineCopyWithoutAMachineKeyWritesNothing) {
    EXPECT_FALSE(CopiarConfiguracionMaquina(RaizRegistro::Maquina, kCelvane, RaizRegistro::Usuario, kCelvane));
    EXPECT_FALSE(files::FileExists(UserFile()));
    EXPECT_FALSE(LeerIniBool("Internes", "reg"));
}

TEST_F(ProgramSettingsTest, PasswordGoesOnlyToAPrivateFile) {
    mode_t old = ::umask(022);
    EscribirIniCadena("Internet", "L", "usuario");
    EscribirIniCadena("\\INTERNET", "p", "s3cr3t");
    ::umask(old);
    EXPECT_EQ(LeerIniCadena("Internet", "P"), "s3cr3t");
    EXPECT_EQ(LeerIniCadena("Internet", "L"), "usuario");
    EXPECT_EQ(Read(UserFile()).find("s3cr3t"), std::string::npos);
    EXPECT_EQ(OnDisk(UserFile()).Find("Internet", "P"), nullptr);
    struct stat st {};
    ASSERT_EQ(::stat(UserFile("Quorva Celvane 6.0", ".secret").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    EscribirValoresPorDefecto(kCelvane);
    EXPECT_EQ(LeerIniCadena("Internet", "P"), "");
    EXPECT_EQ(LeerIniCadena("Internet", "L"), "");
    EXPECT_EQ(Read(UserFile("Quorva Celvane 6.0", ".secret")).find("s3cr3t"), std::string::npos);
}

TEST_F(ProgramSettingsTest, DamagedFileGivesDefaultsForWhatCouldNotBeReadAndIsKeptBeside) {
    const std::string damaged = "[Generals]\nIntGra=\"#\"\nDecEst=\"3\nnot a setting\n";
    Write(UserFile(), damaged);
    ScopedSettingsFolder reload(dir_ + "/user", dir_ + "/machine");
    EXPECT_EQ(LeerIniCadena("Generals", "IntGra"), "#");
    EXPECT_EQ(LeerIniCadena("Generals", "DecEst"), "");
    EscribirIniCadena("Generals", "DecEst", "2");
    EXPECT_EQ(Read(UserFile() + ".bad"), damaged);
    EXPECT_EQ(LeerIniCadena("Generals", "DecEst"), "2");
    EXPECT_FALSE(settings::SettingsStore(UserFile()).Damaged());
}

// Hand-edited values of another kind, a tab inside or a CR at the end, read
// the same before and after the file is saved for another reason.
TEST_F(ProgramSettingsTest, HandEditedValuesReadTheSameBeforeAndAfterASave) {
    Write(UserFile(), "[Generals]\nCarpeta=/datos/mis\tarchivos\nRaro=abc\r\r\nNombre=\"texto\"\n");
    ScopedSettingsFolder reload(dir_ + "/user", dir_ + "/machine");
    const std::string carpeta = LeerIniCadena("Generals", "Carpeta");
    const std::string raro = LeerIniCadena("Generals", "Raro");
    EXPECT_EQ(LeerIniCadena("Generals", "Nombre"), "texto");
    EscribirIniCadena("Generals", "Otra", "x");
    ScopedSettingsFolder otraVez(dir_ + "/user", dir_ + "/machine");
    EXPECT_EQ(LeerIniCadena("Generals", "Carpeta"), carpeta);
    EXPECT_EQ(LeerIniCadena("Generals", "Raro"), raro);
    const settings::Content c = OnDisk(UserFile());
    ASSERT_NE(c.Find("Generals", "Carpeta"), nullptr);
    EXPECT_EQ(c.Find("Generals", "Carpeta")->kind, ValueKind::Unknown);
    EXPECT_EQ(c.Find("Generals", "Carpeta")->text, "/datos/mis\tarchivos");
    ASSERT_NE(c.Find("Generals", "Raro"), nullptr);
    EXPECT_EQ(c.Find("Generals", "Raro")->kind, ValueKind::Unknown);
    EXPECT_EQ(c.Find("Generals", "Raro")->text, "abc\r");
}

TEST_F(ProgramSettingsTest, MultiStringsKeepTheirKind) {
    const std::string key = kCelvane + "\\Listas";
    std::vector<std::string> list = {"stale"};
    EXPECT_TRUE(LeerMultiSZ(RaizRegistro::Usuario, key, "Recientes", list));
    EXPECT_TRUE(list.empty());

    ASSERT_TRUE(EscribirMultiSZ(RaizRegistro::Usuario, key, "Recientes", "uno\ndos"));
    EXPECT_TRUE(LeerMultiSZ(RaizRegistro::Usuario, key, "recientes", list));
    EXPECT_EQ(list, std::vector<std::string>{"uno\ndos"});

    list = {"stale"};
    EXPECT_FALSE(LeerMultiSZ(RaizRegistro::Usuario, key, "Otro", list));
    EXPECT_TRUE(list.empty());
    EscribirIniCadena("Listas", "Texto", "t");
    list = {"stale"};
    EXPECT_FALSE(LeerMultiSZ(RaizRegistro::Usuario, key, "Texto", list));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(LeerIniCadena("Listas", "Recientes"), "");
    EXPECT_FALSE(EscribirMultiSZ(RaizRegistro::Usuario, "\\Software", "x", "t"));
}

}  // namespace
