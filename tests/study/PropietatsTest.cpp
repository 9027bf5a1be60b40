/*
 * Checks how a TPropietats takes its options from stored settings, how it saves and reloads them
 * as two binary records, and how single options are looked up by key. The constructor reads the
 * settings, so each test writes them first and builds the object afterwards. The record tests
 * share one filled object, from Rellenar, and one expected byte string, from RegistroEsperado, so
 * the writer and the reader are each held against a layout spelled out by hand. Other tests cut,
 * shorten or patch those bytes to pin what a reader keeps or replaces when a record is incomplete
 * or holds odd values.
 */
#include "study/Propietats.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/TextosIdioma.h"
#include "study/OpcionesEstudio.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

const char* const kClave = "\\Software\\Vurn\\Quorva Celvane 6.0";

// A fresh workspace and an empty settings folder of its own for each test.
class PropietatsTest : public ::testing::Test {
protected:
    // The folder must exist before ScopedSettingsFolder gets it, and the Spanish texts are loaded
    // here because the default labels are compared with TextosIdioma(). A test that builds a
    // TPropietats can rely on both.
    void SetUp() override {
        // A writable array rather than a pointer to a literal, because mkdtemp replaces the six X
        // characters in place with the name it picked.
        char plantilla[] = "/tmp/propietats-XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        carpeta_ = plantilla;
        ajustes_ = std::make_unique<ScopedSettingsFolder>(carpeta_);
        CargarTextosIdioma("es");
    }
    // The settings folder object goes first, while its directory still exists; the directory is
    // deleted only after that.
    void TearDown() override {
        ajustes_.reset();
        std::filesystem::remove_all(carpeta_);
    }
    // Returns the main record of p as raw bytes. The check is an EXPECT because ASSERT needs a
    // function returning void, so after a failed save the test goes on with whatever bytes were
    // written.
    static std::string Guardar(const TPropietats& p) {
        ByteWriter w;
        EXPECT_TRUE(p.GuardarEnStream(w));
        return w.Take();
    }

    // Built before SetUp runs and destroyed after TearDown, so a workspace is in place for the
    // whole life of the settings folder and of the options built in a test body.
    ScopedWorkspace espacio_;
    std::string carpeta_;
    std::unique_ptr<ScopedSettingsFolder> ajustes_;
};

// One line of a table of expected values. The template constructor turns bools, small integers,
// 32-bit integers and floats into double, which holds them all exactly, so one comparison serves
// every field type. Text fields do not fit and are checked apart.
struct Campo {
    template <class T>
    Campo(const char* n, T v, double e) : nombre(n), valor(static_cast<double>(v)), esperado(e) {}
    const char* nombre;
    double valor;
    double esperado;
};

void ComprobarCampos(const std::vector<Campo>& campos) {
    for (const Campo& c : campos) EXPECT_DOUBLE_EQ(c.valor, c.esperado) << c.nombre;
}

// Writes the default settings and then constructs, so the values come from stored texts and not
// from the fallbacks in the constructor. The two sets differ: GuardarMin is 30 here and 10 with
// nothing stored, DecEst 3 against 2, PeuAli 2 against 0.
TEST_F(PropietatsTest, DefaultSettingsGiveTheirValues) {
    EscribirValoresPorDefecto(kClave);
    const TPropietats p;
    ComprobarCampos({
        {"GuardarAuto", p.GuardarAuto, 0},     {"GuardarMin", p.GuardarMin, 30},
        {"TipusGrav", p.TipusGrav, 0},         {"TipusGravNDD", p.TipusGravNDD, 0},
        {"DlgCodNoDef", p.DlgCodNoDef, 0},     {"MosTamCapGrav", p.MosTamCapGrav, 1},
        {"DecEst", p.DecEst, 3},               {"DecPer", p.DecPer, 1},
        {"Pon", p.Pon, 0},                     {"VarPon", p.VarPon, -1},
        {"GrpCod", p.GrpCod, 1},               {"AliText", p.AliText, 0},
        {"EstBasMit", p.EstBasMit, 1},         {"EstBasBas", p.EstBasBas, 0},
        {"VarNoCod", p.VarNoCod, 1},           {"VarNoCodFre", p.VarNoCodFre, 0},
        {"BCGuioForaBas", p.BCGuioForaBas, 1}, {"BCNsForaBas", p.BCNsForaBas, 0},
        {"MosFilNc", p.MosFilNc, 1},           {"MosFilNs", p.MosFilNs, 0},
        {"EstNom", p.EstNom, 1},               {"EliInfBasEsp", p.EliInfBasEsp, 1},
        {"ColsTrunc", p.ColsTrunc, 30},        {"ColorFondoCap", p.ColorFondoCap, 11790591},
        {"PerMinFil", p.PerMinFil, 100},       {"LinHor", p.LinHor, 1},
        {"LinVer", p.LinVer, 0},               {"LinHorMarg", p.LinHorMarg, 1},
        {"EliSimPercen", p.EliSimPercen, 1},   {"DesTaules", p.DesTaules, 1},
        {"ColorFon", p.ColorFon, 11790591},    {"ColorSer1", p.ColorSer[0], 11034399},
        {"ColorSer12", p.ColorSer[11], 0},     {"PaperOr", p.PaperOr, 0},
        {"FontTam", p.FontTam, 7},             {"ColorFont", p.ColorFont, 0},
        {"MarSup", p.MarSup, 1},               {"MarDre", p.MarDre, 1},
        {"CapAli", p.CapAli, 0},               {"PeuAli", p.PeuAli, 2},
        {"PriPag", p.PriPag, 1},               {"ContenidoExpOffice", p.ContenidoExpOffice, 7},
        {"ExpOffice", p.ExpOffice, 0},         {"ActCol", p.ActCol, 1},
        {"FormatoFichero", p.FormatoFichero, 2}, {"ReservadoFormato", p.ReservadoFormato, 1},
        {"ReservadoCabTab", p.ReservadoCabTab, 1}, {"BloqEstructura", p.BloqEstructura, 0},
    });
    EXPECT_EQ(p.IntGra, "&");
    EXPECT_EQ(p.SepDecimal, ',');
    EXPECT_EQ(p.PaperTam, "A4");
    EXPECT_EQ(p.FontNom, "Tahoma");
    EXPECT_EQ(p.PeuTex, "(#)");
    EXPECT_EQ(p.CapTex, "");
    EXPECT_TRUE(p.Logo.empty());
    // The labels come from the language table that SetUp loaded, so the comparison goes through
    // the same table instead of repeating the Spanish words.
    EXPECT_EQ(p.TextMedia, TextosIdioma().at(kTextoMedia));
    EXPECT_EQ(p.TextRat, TextosIdioma().at(kTextoRatio));
}

// Nothing is written to the settings folder here, so each value is the one the constructor falls
// back on for a missing key. A change to a fallback must be made here and not in the test of the
// default settings.
TEST_F(PropietatsTest, UnreadableSettingsGiveTheFallbacks) {
    const TPropietats p;
    ComprobarCampos({
        {"GuardarMin", p.GuardarMin, 10},      {"DecEst", p.DecEst, 2},
        {"DecPer", p.DecPer, 0},               {"ColsTrunc", p.ColsTrunc, 10},
        {"ColorFon", p.ColorFon, 16777215},    {"ColorSer1", p.ColorSer[0], 11034399},
        {"ColorSer7", p.ColorSer[6], 8002520}, {"ColorSer11", p.ColorSer[10], 7020299},
        {"ColorSer12", p.ColorSer[11], 0},     {"DesTaules", p.DesTaules, 1},
        {"FontTam", p.FontTam, 7},             {"MarInf", p.MarInf, 2.54F},
        {"PriPag", p.PriPag, 1},               {"ColorFondoCap", p.ColorFondoCap, 16777225},
        {"ColorFondoDades", p.ColorFondoDades, 16777215}, {"PerMinCol", p.PerMinCol, 100},
        {"DlgCodNoDef", p.DlgCodNoDef, 0},     {"PeuAli", p.PeuAli, 0},
        {"MosFilNc", p.MosFilNc, 0},           {"EstNom", p.EstNom, 0},
    });
    EXPECT_EQ(p.IntGra, "");
}

// One stored text and the number it must become. The campo function picks the member to look at,
// which lets one key be checked through two members: TipusGravNDD feeds both TipusGravNDD and
// TipusExp.
struct Ajuste {
    const char* seccion;
    const char* clave;
    const char* texto;
    std::function<double(const TPropietats&)> campo;
    double esperado;
};

// Out-of-range numbers and unreadable texts can end differently: DlgCodNoDef gives 2 for "5" and
// "-3" but 0 for "abc", and PeuAli gives 2 for "9" but 0 for an empty text. DesTaules is held one
// higher than its stored number, so "2" becomes 3, while "3" and "-1" give 1. AliText turns "1"
// into 2. Margins are read with a decimal comma: "1,5" is 1.5, whereas "1.5" falls back to 2.54.
TEST_F(PropietatsTest, SettingsAreClampedToTheirRanges) {
    const auto tipusGrav = [](const TPropietats& p) { return p.TipusGrav; };
    const auto ndd = [](const TPropietats& p) { return p.TipusGravNDD; };
    const auto exp = [](const TPropietats& p) { return p.TipusExp; };
    const auto dlg = [](const TPropietats& p) { return p.DlgCodNoDef; };
    const auto ali = [](const TPropietats& p) { return p.AliText; };
    const auto des = [](const TPropietats& p) { return p.DesTaules; };
    const auto cap = [](const TPropietats& p) { return p.CapAli; };
    const auto peu = [](const TPropietats& p) { return p.PeuAli; };
    const auto office = [](const TPropietats& p) { return p.ExpOffice; };
    const auto min = [](const TPropietats& p) { return p.GuardarMin; };
    const auto trunc = [](const TPropietats& p) { return p.ColsTrunc; };
    const auto mar = [](const TPropietats& p) { return p.MarSup; };
    const std::vector<Ajuste> casos = {
        {"Generals", "TipusGrav", "3", tipusGrav, 3},     {"Generals", "TipusGrav", "7", tipusGrav, 0},
        {"Generals", "TipusGrav", "-1", tipusGrav, 0},    {"Generals", "TipusGrav", "x", tipusGrav, 0},
        {"Generals", "TipusGravNDD", "2", ndd, 2},        {"Generals", "TipusGravNDD", "3", ndd, 0},
        {"Generals", "TipusGravNDD", "2", exp, 2},        {"Generals", "DlgCodNoDef", "1", dlg, 1},
        {"Generals", "DlgCodNoDef", "5", dlg, 2},         {"Generals", "DlgCodNoDef", "-3", dlg, 2},
        {"Generals", "DlgCodNoDef", "abc", dlg, 0},       {"TabIAna", "AliText", "1", ali, 2},
        {"TabIAna", "AliText", "2", ali, 2},              {"TabIAna", "AliText", "3", ali, 0},
        {"TabIAna", "AliText", "-1", ali, 0},             {"Visualitzacio", "DesTaules", "0", des, 1},
        {"Visualitzacio", "DesTaules", "1", des, 2},      {"Visualitzacio", "DesTaules", "2", des, 3},
        {"Visualitzacio", "DesTaules", "3", des, 1},      {"Visualitzacio", "DesTaules", "-1", des, 1},
        {"Pagina", "CapAli", "2", cap, 2},                {"Pagina", "CapAli", "3", cap, 0},
        {"Pagina", "PeuAli", "1", peu, 1},                {"Pagina", "PeuAli", "9", peu, 2},
        {"Pagina", "PeuAli", "", peu, 0},                 {"Generals", "ExpOffice", "3", office, 3},
        {"Generals", "ExpOffice", "4", office, 0},        {"Generals", "ExpOffice", "01", office, 0},
        {"Generals", "GuardarMin", "4.5", min, 10},
        {"Visualitzacio", "ColsTrunc", "99999999999", trunc, 10},
        {"Pagina", "MarSup", "1,5", mar, 1.5},            {"Pagina", "MarSup", "1.5", mar, 2.54F},
    };
    // The settings stay in the folder from one row to the next, so a row overwrites its own key
    // and inherits the others. The object is built inside the loop because the settings are read
    // during construction; one built before the loop would miss the write.
    for (const Ajuste& c : casos) {
        EscribirIniCadena(c.seccion, c.clave, c.texto);
        const TPropietats p;
        EXPECT_DOUBLE_EQ(c.campo(p), c.esperado) << c.clave << " = \"" << c.texto << "\"";
    }
}

// A stored label replaces the one from the language table for that label alone; TextDesTip has no
// stored text and keeps its built-in one.
TEST_F(PropietatsTest, LabelSettingsWinOverTheBuiltInTexts) {
    EscribirIniCadena("TabIAna", "TextMedia", "Promedio");
    const TPropietats p;
    EXPECT_EQ(p.TextMedia, "Promedio");
    EXPECT_EQ(p.TextDesTip, TextosIdioma().at(kTextoDesviacion));
}

// Every lock member gets a non-empty value first, so the checks after Vaciar cannot pass merely
// because the members started out empty.
TEST_F(PropietatsTest, VaciarClearsTheLocks) {
    TPropietats p;
    p.MosDadesOr = 1;
    p.BloqRegistros = {1, 4};
    p.BloqRegistrosCond = {2};
    p.CondBloq = "EDAD>3";
    p.SetEstructuraBloqueada(true);
    EXPECT_EQ(p.BloqEstructura, 1);
    p.Vaciar();
    EXPECT_EQ(p.MosDadesOr, 0);
    EXPECT_TRUE(p.BloqRegistros.empty());
    EXPECT_TRUE(p.BloqRegistrosCond.empty());
    EXPECT_EQ(p.CondBloq, "");
}

// The expected bytes of a record, written field by field from the layout.
class Receta {
public:
    // Each builder method returns the same object, so a record can be written as one chain in
    // field order.
    Receta& Byte(std::uint8_t b) {
        bytes_.push_back(static_cast<char>(b));
        return *this;
    }
    // Shares its name with the accessor below. Called with a braced list it appends; called with
    // no argument on the same chain it returns the finished string.
    Receta& Bytes(std::initializer_list<std::uint8_t> bs) {
        for (std::uint8_t b : bs) Byte(b);
        return *this;
    }
    // Writes the low byte first. The value goes through uint32_t so that shifting a negative
    // number is well defined: -2 becomes FE FF FF FF.
    Receta& Int32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        return Bytes({static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                      static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)});
    }
    // Windows-1252 bytes given as they are.
    Receta& Texto(const std::string& cp1252) {
        // The prefix counts encoded bytes, not characters of the UTF-8 text held in memory: "ñ"
        // has the length 1 here and is followed by F1. An empty text is just four zero bytes.
        Int32(static_cast<std::int32_t>(cp1252.size()));
        bytes_ += cp1252;
        return *this;
    }
    Receta& Ceros(std::size_t n) {
        bytes_.append(n, '\0');
        return *this;
    }
    // Returns a reference into the object. Tests that call it on a temporary Receta copy the
    // result into a std::string in the same statement, before the temporary is destroyed.
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Distinct values in every stored field, so a misplaced field shows; the flags
// not set here are false on empty settings (EliInfBasEsp true).
void Rellenar(TPropietats& p) {
    p.BloqEstructura = 1;  // never stored: the record holds 0
    p.GuardarAuto = true;
    // Four different bytes, so a swapped byte order or a shift by one shows up. In decimal this is
    // 16909060, the text expected when the option is looked up by key.
    p.GuardarMin = 0x01020304;
    p.TipusGrav = 2;
    p.IntGra = "ñ";
    p.DlgCodNoDef = 1;
    p.SepDecimal = '.';
    p.DecEst = 4;
    p.DecPer = -2;
    p.VarPon = 7;
    p.DesTaules = 2;
    p.FitxerDesTaules = "t.qtb";
    p.EliNomVar = true;
    p.GrpCod = false;
    p.AliText = 2;
    p.EliColSenseInf = true;
    p.MosFilNs = true;
    p.VarNoCod = true;
    p.BCGuioForaBas = true;
    p.BCNoDefForaBas = true;
    p.EstBasMit = true;
    p.EstBasDes = true;
    p.VarNoCodEst = true;
    p.Logo = std::string("BM\x01", 3);
    p.ColsTrunc = 12;
    p.ColorFon = 0x00AABBCC;
    // Gives 100 to 111. The record carries the first eleven; the twelfth, 111, can be seen only
    // through the option key ColorSer12.
    for (std::size_t i = 0; i < 12; ++i) p.ColorSer[i] = static_cast<std::int32_t>(100 + i);
    p.PaperTam = "A3";
    p.PaperOr = 1;
    p.FontNom = "Arial";
    p.FontTam = 9;
    p.ColorFont = 255;
    // The four margins are exact in binary, so their stored bytes can be written out by hand. For
    // example, 2.5 is 0x40200000, which is stored as 00 00 20 40.
    p.MarSup = 1.0F;
    p.MarInf = 2.0F;
    p.MarEsq = 0.5F;
    p.MarDre = 2.5F;
    p.CapTex = "C";
    p.CapAli = 1;
    p.PeuTex = "(#)";
    p.PeuAli = 2;
    p.PriPag = 3;
    p.CabTab = "T";
    p.AliCabTab = 2;
    p.PieTab = "";
    p.AliPieTab = 1;
    p.ColorFondoCap = 5;
    p.ColorFondoDades = 6;
    p.PerMinCol = 50;
    p.PerMinFil = 60;
    p.LinHor = true;
    p.LinVer = false;
    p.LinHorGrp = false;
    p.LinVerGrp = true;
    p.LinHorMarg = true;
    p.LinVerMarg = false;
    p.EliSimPercen = false;
    p.EliCelZero = true;
    p.NoColumnat = 1;
    p.MosTamCapGrav = false;
    p.TipusGravNDD = 2;
    // A non-empty list makes the locked-records byte 1. The record numbers themselves do not go
    // into this record, so a reader learns that locks exist but not which ones.
    p.BloqRegistros = {3};
    p.MosDadesOr = 1;
    p.TipusExp = 1;
    p.ContenidoExpOffice = 9;
    p.ActCol = false;
    p.ExpOffice = 3;
}

// The bytes that an object filled by Rellenar must produce, built without calling the writer. The
// same string feeds the reader test, so writer and reader cannot drift together unnoticed. A field
// changed in Rellenar has to be changed here at the same position.
std::string RegistroEsperado() {
    Receta r;
    r.Byte(0).Int32(1);                            // held structure, reserved
    r.Byte(1).Int32(0x01020304).Byte(2);           // GuardarAuto, GuardarMin, TipusGrav
    r.Texto("\xF1").Byte(1).Byte('.');             // IntGra, DlgCodNoDef, SepDecimal
    r.Int32(4).Int32(-2).Int32(7).Byte(2);         // DecEst, DecPer, VarPon, DesTaules
    r.Texto("t.qtb");                              // FitxerDesTaules
    r.Bytes({1, 0, 0, 0, 0});                      // EliNomVar, EliTexExt, Pon, AgrEsp, GrpCod
    r.Byte(2);                                     // AliText
    r.Bytes({1, 0, 0, 0, 0, 0, 1});                // EliColSenseInf .. EliInfBasEsp
    r.Bytes({0, 0, 1, 1});                         // BCNsForaBas .. BCNoDefForaBas
    r.Bytes({0, 1, 0, 0, 0, 0, 0, 0});             // MosColNs, MosFilNs .. MosFilNoDef
    r.Bytes({1, 1, 0, 0, 0, 0, 0, 1, 1});          // EstBasMit .. VarNoCod
    r.Byte(0);                                     // reserved
    r.Int32(3).Bytes({'B', 'M', 1});               // logo
    r.Int32(12).Int32(0x00AABBCC);                 // ColsTrunc, ColorFon
    // The same colour is stored twice in a row. Leaving out either copy would move every later
    // field by four bytes.
    r.Int32(0x00AABBCC);                           // ColorFon again
    for (int i = 0; i < 11; ++i) r.Int32(100 + i);  // ColorSer1 .. ColorSer11
    r.Texto("A3").Int32(1).Texto("Arial");         // PaperTam, PaperOr, FontNom
    r.Int32(9).Int32(255);                         // FontTam, ColorFont
    r.Bytes({0x00, 0x00, 0x80, 0x3F});             // MarSup 1.0
    r.Bytes({0x00, 0x00, 0x00, 0x40});             // MarInf 2.0
    r.Bytes({0x00, 0x00, 0x00, 0x3F});             // MarEsq 0.5
    r.Bytes({0x00, 0x00, 0x20, 0x40});             // MarDre 2.5
    r.Texto("C").Byte(1).Texto("(#)").Byte(2);     // CapTex, CapAli, PeuTex, PeuAli
    r.Int32(3);                                    // PriPag
    r.Texto("T").Byte(2).Int32(1);                 // CabTab, AliCabTab, reserved
    r.Texto("").Byte(1).Int32(1);                  // PieTab, AliPieTab, reserved
    r.Bytes({0, 0});                               // reserved
    r.Int32(5).Int32(6).Int32(50).Int32(60);       // cell colours, PerMinCol, PerMinFil
    r.Bytes({1, 0, 0, 1, 1, 0, 0, 1});             // LinHor .. EliCelZero
    r.Bytes({1, 0, 2});                            // NoColumnat, MosTamCapGrav, TipusGravNDD
    // This byte lies 29 bytes before the end: itself, two, three and the 23 zeros that close the
    // record. Tests that look for it or patch it count back by that sum, so fields added after
    // this point change their offsets too.
    r.Byte(1);                                     // has locked records
    r.Bytes({1, 1});                               // MosDadesOr, TipusExp
    r.Bytes({9, 0, 3});                            // ContenidoExpOffice, ActCol, ExpOffice
    r.Ceros(23);
    return r.Bytes();
}

TEST_F(PropietatsTest, RecordMatchesTheLayoutByteForByte) {
    TPropietats p;
    Rellenar(p);
    const std::string esperado = RegistroEsperado();
    const std::string escrito = Guardar(p);
    // A fatal check, because the loop below indexes both strings up to the expected size.
    ASSERT_EQ(escrito.size(), esperado.size());
    for (std::size_t i = 0; i < esperado.size(); ++i)
        ASSERT_EQ(escrito[i], esperado[i]) << "first difference at byte " << i;
}

// Reads bytes that the writer never touched. AtEnd shows that the reader also consumes the closing
// zeros, which matters when something else follows in the same stream.
TEST_F(PropietatsTest, HandBuiltRecordReadsIntoTheFields) {
    TPropietats p;
    // A value found nowhere in the record, so the later check can tell an untouched member from
    // one that was read or reset.
    p.ColorSer[11] = 4321;
    const std::string bytes = RegistroEsperado();
    ByteReader r(bytes);
    ASSERT_TRUE(p.LeerDeStream(r));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(p.BloqEstructura, 0);
    EXPECT_EQ(p.IntGra, "ñ");
    EXPECT_EQ(p.SepDecimal, '.');
    EXPECT_EQ(p.DecPer, -2);
    EXPECT_EQ(p.Logo, std::string("BM\x01", 3));
    EXPECT_EQ(p.ColorFon, 0x00AABBCC);
    EXPECT_EQ(p.ColorSer[0], 100);
    EXPECT_EQ(p.ColorSer[10], 110);
    EXPECT_EQ(p.ColorSer[11], 4321);  // not in the record
    EXPECT_FLOAT_EQ(p.MarDre, 2.5F);
    EXPECT_EQ(p.HayBloqueos, 1);
    EXPECT_TRUE(p.BloqRegistros.empty());  // the locks travel elsewhere
    EXPECT_EQ(p.ContenidoExpOffice, 9);
    EXPECT_EQ(p.ExpOffice, 3);
}

TEST_F(PropietatsTest, RecordRoundTrips) {
    TPropietats origen;
    Rellenar(origen);
    // Flipped away from the value a new object gets from the settings. If this record carried the
    // flag, the copy would come back with a different EstNom and the check against estNom would
    // fail.
    origen.EstNom = !origen.EstNom;
    const std::string bytes = Guardar(origen);
    TPropietats copia;
    const bool estNom = copia.EstNom;
    ByteReader r(bytes);
    ASSERT_TRUE(copia.LeerDeStream(r));
    // The copy comes back without a lock list and with BloqEstructura 0. The list is cleared on
    // this side too, since a non-empty one would write a 1 in the locked-records byte where the
    // copy writes 0.
    origen.BloqEstructura = 0;
    origen.BloqRegistros.clear();
    EXPECT_EQ(Guardar(copia), Guardar(origen));
    EXPECT_EQ(copia.HayBloqueos, 1);
    EXPECT_EQ(copia.EstNom, estNom);  // travels in the extension record only
    EXPECT_EQ(copia.ColorSer[11], TPropietats().ColorSer[11]);
}

TEST_F(PropietatsTest, EmptyLockListWritesZero) {
    TPropietats p;
    const std::string bytes = Guardar(p);
    // Steps back over the 23 closing zeros, the three export bytes and the two bytes before them,
    // and then one more to land on the locked-records byte.
    EXPECT_EQ(bytes[bytes.size() - 23 - 3 - 2 - 1], '\0');
    // Set to 1 before reading, so the 0 expected below must have come from the record.
    p.HayBloqueos = 1;
    ByteReader r(bytes);
    ASSERT_TRUE(p.LeerDeStream(r));
    EXPECT_EQ(p.HayBloqueos, 0);
}

// Patches the record of a new study and reads it back.
struct Parche {
    const char* caso;
    std::size_t desdeElFinal;  // offset counted back from the end of the record
    // Put over the same number of existing bytes, so the record keeps its size and the other
    // fields stay in place.
    std::string bytes;
    std::function<double(const TPropietats&)> campo;
    double esperado;
};

// A ContenidoExpOffice of 0 is read as 7, and a locked flag other than 0 becomes 1, as with the 5
// used here. Both cases start from the record of a new object, so a single field differs from a
// valid one.
TEST_F(PropietatsTest, ReaderMendsOutOfRangeValues) {
    TPropietats nuevo;
    const std::string base = Guardar(nuevo);
    const std::vector<Parche> casos = {
        {"ContenidoExpOffice 0 gives 7", 23 + 3, std::string(1, '\0'),
         [](const TPropietats& p) { return p.ContenidoExpOffice; }, 7},
        {"locked flag 5 gives 1", 23 + 3 + 2 + 1, std::string(1, '\x05'),
         [](const TPropietats& p) { return p.HayBloqueos; }, 1},
    };
    for (const Parche& c : casos) {
        std::string bytes = base;
        bytes.replace(bytes.size() - c.desdeElFinal, c.bytes.size(), c.bytes);
        TPropietats p;
        ByteReader r(bytes);
        ASSERT_TRUE(p.LeerDeStream(r)) << c.caso;
        EXPECT_DOUBLE_EQ(c.campo(p), c.esperado) << c.caso;
    }
}

// Sends 5, -1 and 2 through a save and a read, and each comes back as 0. PaperOr is set to 1 in
// between, so a reader that left the member alone would fail. The value 1 itself is covered by the
// record with known bytes.
TEST_F(PropietatsTest, PaperOrientationOtherThanLandscapeIsPortrait) {
    for (const std::int32_t valor : {5, -1, 2}) {
        TPropietats p;
        p.PaperOr = valor;
        const std::string bytes = Guardar(p);
        p.PaperOr = 1;
        ByteReader r(bytes);
        ASSERT_TRUE(p.LeerDeStream(r));
        EXPECT_EQ(p.PaperOr, 0) << valor;
    }
}

// The seven bytes of the picture, a length of 3 and its data, are replaced by the length -3 alone.
// The reader must take no data for it, or ColsTrunc, the next field, would not come out as 12. The
// old picture in leido shows that the member is cleared and not just skipped.
TEST_F(PropietatsTest, NegativeLogoSizeGivesAnEmptyPicture) {
    TPropietats p;
    Rellenar(p);
    std::string bytes = Guardar(p);
    const std::string logo = Receta().Int32(3).Bytes({'B', 'M', 1}).Bytes();
    const std::size_t en = bytes.find(logo);
    ASSERT_NE(en, std::string::npos);
    bytes.replace(en, logo.size(), Receta().Int32(-3).Bytes());
    TPropietats leido;
    leido.Logo = "old";
    ByteReader r(bytes);
    ASSERT_TRUE(leido.LeerDeStream(r));
    EXPECT_TRUE(leido.Logo.empty());
    EXPECT_EQ(leido.ColsTrunc, 12);
}

// Tries every proper prefix, from no bytes up to one byte short of the end. The last cuts fall
// inside the closing zeros, so a record that lacks only padding is refused as well.
TEST_F(PropietatsTest, TruncatedRecordFailsAtEveryLength) {
    TPropietats origen;
    Rellenar(origen);
    const std::string bytes = Guardar(origen);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        TPropietats p;
        ByteReader r(std::string_view(bytes).substr(0, n));
        EXPECT_FALSE(p.LeerDeStream(r)) << "length " << n;
    }
}

TEST_F(PropietatsTest, ShortRecordKeepsWhatItRead) {
    TPropietats origen;
    Rellenar(origen);
    const std::string bytes = Guardar(origen);
    TPropietats p;
    const std::uint8_t tipusGrav = p.TipusGrav;
    // The sum is 13 bytes: the five leading ones, GuardarAuto, the four of GuardarMin, TipusGrav,
    // and half of the length that precedes IntGra.
    ByteReader r(std::string_view(bytes).substr(0, 1 + 4 + 1 + 4 + 1 + 2));  // into IntGra
    // A failed read is not undone. Fields before the cut hold the new values, while the later ones
    // keep what the constructor gave them, so a caller cannot take the object for unchanged.
    EXPECT_FALSE(p.LeerDeStream(r));
    EXPECT_TRUE(p.GuardarAuto);
    EXPECT_EQ(p.GuardarMin, 0x01020304);
    EXPECT_EQ(p.TipusGrav, 2);
    EXPECT_NE(tipusGrav, 2);
    EXPECT_EQ(p.IntGra, "");
    EXPECT_EQ(p.DecEst, TPropietats().DecEst);
}

TEST_F(PropietatsTest, HugeTextLengthFailsWithoutReading) {
    // A valid start up to TipusGrav, then a text length of 2147483647 with nothing behind it. The
    // reader has to compare the length with the bytes left and fail, keeping the GuardarMin of 5
    // it had already read.
    std::string bytes = Receta().Byte(0).Int32(1).Byte(1).Int32(5).Byte(0).Int32(0x7FFFFFFF).Bytes();
    TPropietats p;
    ByteReader r(bytes);
    EXPECT_FALSE(p.LeerDeStream(r));
    EXPECT_EQ(p.GuardarMin, 5);
}

// Labels run from "La" to "Ln" in the order of this list, which makes a swapped pair visible.
// CodBas is the one false flag among the four, so moving it shows as well.
void RellenarEtiquetas(TPropietats& p) {
    int i = 0;
    for (TTextoOpcion* t : {&p.TextMedia, &p.TextDesTip, &p.TextCasos, &p.TextCasosVal, &p.TextMax,
                           &p.TextMin, &p.TextSum, &p.TextporSum, &p.TextVar, &p.TextCoefVar,
                           &p.TextConfMed, &p.TextCofcorr, &p.TextStu, &p.TextRat})
        *t = "L" + std::string(1, static_cast<char>('a' + i++));
    p.PriorPon = 1;
    p.BaseNP = true;
    p.CodBas = false;
    p.EstNom = true;
}

// The extension holds four labels, then four flag bytes, then the other ten labels, unlike the
// main record, which has no labels. The writer w stays alive while r reads from its bytes.
TEST_F(PropietatsTest, ExtensionMatchesTheLayoutAndRoundTrips) {
    TPropietats p;
    RellenarEtiquetas(p);
    ByteWriter w;
    p.GuardarAmpliacion(w);
    Receta esperado;
    esperado.Texto("La").Texto("Lb").Texto("Lc").Texto("Ld").Bytes({1, 1, 0, 1});
    for (char c = 'e'; c <= 'n'; ++c) esperado.Texto(std::string("L") + c);
    EXPECT_EQ(w.Bytes(), esperado.Bytes());

    TPropietats copia;
    ByteReader r(w.Bytes());
    ASSERT_TRUE(copia.LeerAmpliacion(r));
    EXPECT_EQ(copia.TextCasosVal, "Ld");
    EXPECT_EQ(copia.TextRat, "Ln");
    EXPECT_EQ(copia.PriorPon, 1);
    EXPECT_TRUE(copia.BaseNP);
    EXPECT_TRUE(copia.EstNom);
}

TEST_F(PropietatsTest, ShortExtensionKeepsTheLaterLabels) {
    TPropietats p;
    RellenarEtiquetas(p);
    ByteWriter w;
    p.GuardarAmpliacion(w);
    // Four labels of four length bytes and two characters each, plus the four flags: 28 bytes, the
    // point where the second group of labels starts.
    const std::size_t cuatroTextosYFlags = 4 * (4 + 2) + 4;
    // Every cut makes the read fail, yet at 28 bytes the first labels and the flags have been
    // taken over and the later labels still hold their built-in texts.
    for (std::size_t n = 0; n < w.Size(); ++n) {
        TPropietats copia;
        ByteReader r(std::string_view(w.Bytes()).substr(0, n));
        EXPECT_FALSE(copia.LeerAmpliacion(r)) << n;
        if (n == cuatroTextosYFlags) {
            EXPECT_EQ(copia.TextCasosVal, "Ld");
            EXPECT_TRUE(copia.EstNom);
            EXPECT_EQ(copia.TextMax, TPropietats().TextMax);
            EXPECT_EQ(copia.TextRat, TPropietats().TextRat);
        }
    }
}

// Pins the index of some keys, not just their presence, so inserting or moving a key shows up
// here. The twelve series colours take positions 57 to 68 in a row, and a new key also changes the
// total of 77.
TEST_F(PropietatsTest, OptionKeysAreInTheirFixedOrder) {
    const auto& claves = ClavesOpciones();
    ASSERT_EQ(claves.size(), 77U);
    const std::vector<std::pair<std::size_t, const char*>> posiciones = {
        {0, "ESTBASMIT"}, {5, "MULPERMEN"},  {13, "ALITEXT"},    {32, "NVARPON"},
        {38, "MARESQ"},   {55, "FONTCOLOR"}, {57, "COLORSER1"},  {68, "COLORSER12"},
        {69, "DECEST"},   {74, "INTGRA"},    {76, "AGRESP"},
    };
    for (const auto& [i, clave] : posiciones) {
        std::string mayus = clave;
        // toupper is undefined for a negative char, hence the step through unsigned char.
        for (char& c : mayus) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(claves[i], mayus) << i;
    }
}

// Keys match in either letter case, as "mosfilns" and "MOSCOLNS" show, and the values come back as
// text: flags as 0 or 1, and 2.54F as "2,54" without the extra digits of a float. A PeuAli of 7 is
// reported as "2".
TEST_F(PropietatsTest, OptionValuesByKey) {
    TPropietats p;
    Rellenar(p);
    p.PeuAli = 7;
    p.VarPon = -1;
    p.MarSup = 2.54F;
    p.GuardarAuto = false;
    const std::vector<std::pair<const char*, const char*>> casos = {
        {"mosfilns", "1"},       {"MOSCOLNS", "0"},      {"MulPerMen", "0"},  {"AliText", "2"},
        {"CapAli", "1"},         {"PeuAli", "2"},        {"nVarPon", "-1"},   {"MarSup", "2,54"},
        {"MarEsq", "0,5"},       {"PriPag", "3"},        {"FontColor", "255"}, {"ColorFon", "11189196"},
        {"ColorSer12", "111"},   {"TipusGrav", "2"},     {"DlgCodNoDef", "1"}, {"IntGra", "ñ"},
        {"GuardarAuto", "0"},    {"GuardarMin", "16909060"}, {"FontNom", "Arial"}, {"DecPer", "-2"},
    };
    for (const auto& [clave, esperado] : casos) {
        std::string texto = "sin tocar";
        EXPECT_TRUE(ValorOpcionEstudio(p, clave, texto)) << clave;
        EXPECT_EQ(texto, esperado) << clave;
    }
    // The margin follows the decimal mark of the workspace at the time of the call. It does not
    // follow SepDecimal, which Rellenar set to a point while the margins above still came out with
    // a comma.
    CurrentWorkspace().Regional.decimal = '.';
    std::string margen;
    ValorOpcionEstudio(p, "MarSup", margen);
    EXPECT_EQ(margen, "2.54");

    std::string texto = "sin tocar";
    // An unknown key returns false and leaves the output text as it was, so the caller has to look
    // at the result before using the text.
    EXPECT_FALSE(ValorOpcionEstudio(p, "NoIncCer", texto));
    EXPECT_EQ(texto, "sin tocar");
}

// Source 1 looks in the study options and source 0 in the stored settings. MosFilNs is true in one
// and false in the other, so the answer tells which was read. An AliText of 2 does not count as
// true, and NoIncCer is found only in the settings.
TEST_F(PropietatsTest, TableOptionFromEitherSource) {
    TPropietats p;
    p.MosFilNs = true;
    p.AliText = 2;
    EscribirIniBool("TabIAna", "NoIncCer", true);
    EscribirIniBool("TabIAna", "MosFilNs", false);
    EXPECT_TRUE(LeerOpcionTabla(p, "TabIAna", "MosFilNs", 1));
    EXPECT_FALSE(LeerOpcionTabla(p, "TabIAna", "MosFilNs", 0));
    EXPECT_FALSE(LeerOpcionTabla(p, "TabIAna", "AliText", 1));
    EXPECT_TRUE(LeerOpcionTabla(p, "TabIAna", "NoIncCer", 0));
    EXPECT_FALSE(LeerOpcionTabla(p, "TabIAna", "NoIncCer", 1));
    // With other source numbers the answer is false, although each of the two keys is true in one
    // of the places.
    for (const int origen : {2, -1})
        for (const char* clave : {"MosFilNs", "NoIncCer"})
            EXPECT_FALSE(LeerOpcionTabla(p, "TabIAna", clave, origen)) << clave << origen;
    p.MosFilNs = false;
    EXPECT_FALSE(LeerOpcionTabla(p, "TabIAna", "MosFilNs", 1));
}

}  // namespace
