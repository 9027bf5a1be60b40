/*
 * Checks the base class of the study's variables through a minimal concrete subclass: creation
 * from the study options, names and labels, codes, ranges, bases, contrasts and the three byte
 * records. Expected records are built by hand with a small byte builder, so a change of layout
 * shows even if writer and reader change together. Functions that fill a variable are paired with
 * functions that build its expected bytes, and both halves must be changed together. Lookups of
 * other variables and of base names go through an environment that a guard installs for the length
 * of a scope.
 */
#include "model/Variable.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "formula/AnaLex.h"
#include "formula/TextosFormula.h"
#include "model/CodigoList.h"
#include "model/MotivoNombre.h"
#include "model/StringUtils.h"
#include "platform/ByteStream.h"
#include "platform/Cp1252.h"
#include "shell/Traduccion.h"
#include "study/Propietats.h"
#include "study/Workspace.h"

namespace {

// The smallest concrete variable: a numeric one without data.
class TVariablePrueba : public TVariable {
public:
    using TVariable::TVariable;
    std::string GetValorGuion() const override { return "-"; }
    // The setters drop their argument, so the special texts of this variable are the constants
    // answered by the getters.
    void SetValorGuion(const std::string&) override {}
    std::string GetValorVacio() const override { return {}; }
    void SetValorVacio(const std::string&) override {}
    std::string GetValorMas() const override { return "+"; }
    std::string GetValorAmp() const override { return "&"; }
    void SetValorMas(const std::string&) override {}
    void SetValorAmp(const std::string&) override {}
    // Answers 3 whatever type the constructor was given, also in the tests that build the variable
    // with 1.
    int TipoDato() const override { return 3; }
    int ClaseCodigos() const override { return 3; }
    bool Indicador16() const override { return true; }
    bool Indicador17() const override { return true; }
    bool TieneDatos() const override { return false; }
    bool EsGuion(int) const override { return false; }
    bool EsMas(int) const override { return false; }
    bool EsAmp(int) const override { return false; }
    bool EsVacio(int) const override { return false; }
    bool EsEspecial(int) const override { return false; }
    std::string TextosCodigos(int) const override { return {}; }
    std::unique_ptr<TIntegerList> CodigosDeRegistro(int) const override {
        return std::make_unique<TIntegerList>();
    }
};

class EntornoPrueba : public TEntornoVariables {
public:
    int NumVariables() const override { return static_cast<int>(variables.size()); }
    const TVariable* Variable(int i) const override {
        // Positions outside the list answer null; with two variables, 0 and 1 are found and 7 is
        // not.
        return i >= 0 && i < NumVariables() ? variables[static_cast<std::size_t>(i)] : nullptr;
    }
    int PosicionBase(const std::string& nombre) const override {
        for (std::size_t i = 0; i < bases.size(); ++i)
            if (bases[i] == nombre) return static_cast<int>(i);
        // A name that is not in the list answers -1, and with repeated names the first position
        // wins.
        return -1;
    }
    std::vector<const TVariable*> variables;
    std::vector<std::string> bases;
};

// Installs an environment and puts the previous one back when the scope ends, also when an ASSERT
// leaves the test early. Declare it after the environment it points to: locals are destroyed in
// reverse order, so the pointer is withdrawn before the object dies.
class EntornoInstalado {
public:
    explicit EntornoInstalado(const TEntornoVariables* e) : anterior_(FijarEntornoVariables(e)) {}
    ~EntornoInstalado() { FijarEntornoVariables(anterior_); }
    // Not copyable, because a copy would restore the previous environment a second time, possibly
    // after another one was installed.
    EntornoInstalado(const EntornoInstalado&) = delete;
    EntornoInstalado& operator=(const EntornoInstalado&) = delete;

private:
    const TEntornoVariables* anterior_;
};

// Bytes of a record written by hand, little-endian, ASCII texts.
class Receta {
public:
    // Keeps the low eight bits, so values up to 255 can be given as plain int. Like the other
    // methods it returns the builder, so that a record reads as one chain of calls.
    Receta& U8(int v) {
        b_.push_back(static_cast<char>(v));
        return *this;
    }
    Receta& I32(std::int32_t v) {
        // Goes through unsigned so that negative numbers shift as plain bits: -1 becomes four
        // bytes 0xFF.
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) b_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
        return *this;
    }
    Receta& F64(double v) {
        std::uint64_t u = 0;
        // Copies the bit pattern without converting the number. With IEEE 754 doubles, 18.0 gives
        // six zero bytes, then 0x32 and 0x40.
        std::memcpy(&u, &v, sizeof u);
        for (int i = 0; i < 8; ++i) b_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
        return *this;
    }
    // A four-byte length and then the characters, so "AL" takes six bytes.
    Receta& Texto(const std::string& s) {
        I32(static_cast<std::int32_t>(s.size()));
        b_ += s;
        return *this;
    }
    // A single length byte precedes the characters, so the text may have at most 255 of them.
    Receta& Corto(const std::string& s) {
        U8(static_cast<int>(s.size()));
        b_ += s;
        return *this;
    }
    Receta& Ceros(std::size_t n) {
        b_.append(n, '\0');
        return *this;
    }
    Receta& Bytes(const std::string& s) {
        b_ += s;
        return *this;
    }
    const std::string& Str() const { return b_; }

private:
    std::string b_;
};

class VariableTest : public ::testing::Test {
protected:
    VariableTest() {
        // The two numbers of decimals differ, so exchanging them in the constructor or in a record
        // is noticed.
        opciones_.DecEst = 1;
        opciones_.DecPer = 2;
    }
    // Members are built in the order of declaration, so the workspace is in place before the
    // options and before any variable of a test.
    ScopedWorkspace ws_;
    TPropietats opciones_;
};

using VariableDefaultsTest = VariableTest;

// Pairs an option with the field it sets through pointers to members, and tries both values so
// that a field that is merely constant fails for one of them.
TEST_F(VariableDefaultsTest, FlagsCopiedFromTheStudyOptions) {
    struct Caso {
        const char* opcion;
        bool TPropietats::*origen;
        bool TVariable::*destino;
        // Marks options that say the opposite of the field: EliNomVar = true must give MosNomVar =
        // false, which is what valor != inversa works out.
        bool inversa;
    };
    const std::vector<Caso> casos = {
        {"BCNsForaBas", &TPropietats::BCNsForaBas, &TVariable::NsFueraBase, false},
        {"BCNcForaBas", &TPropietats::BCNcForaBas, &TVariable::NcFueraBase, false},
        {"BCGuioForaBas", &TPropietats::BCGuioForaBas, &TVariable::GuionFueraBase, false},
        {"BCNoDefForaBas", &TPropietats::BCNoDefForaBas, &TVariable::NoDefFueraBase, false},
        {"MosColNs", &TPropietats::MosColNs, &TVariable::MosNsCol, false},
        {"MosFilNs", &TPropietats::MosFilNs, &TVariable::MosNsFil, false},
        {"MosColNc", &TPropietats::MosColNc, &TVariable::MosNcCol, false},
        {"MosFilNc", &TPropietats::MosFilNc, &TVariable::MosNcFil, false},
        {"MosColFilt", &TPropietats::MosColFilt, &TVariable::MosGuionCol, false},
        {"MosFilFilt", &TPropietats::MosFilFilt, &TVariable::MosGuionFil, false},
        {"MosColNoDef", &TPropietats::MosColNoDef, &TVariable::MosNoDefCol, false},
        {"MosFilNoDef", &TPropietats::MosFilNoDef, &TVariable::MosNoDefFil, false},
        {"EliNomVar", &TPropietats::EliNomVar, &TVariable::MosNomVar, true},
        {"EliTexExt", &TPropietats::EliTexExt, &TVariable::MosTexVar, true},
        {"EliColSenseInf", &TPropietats::EliColSenseInf, &TVariable::MosColSin, true},
        {"EliFilSenseInf", &TPropietats::EliFilSenseInf, &TVariable::MosFilSin, true},
        {"EliColSenseInfEsp", &TPropietats::EliColSenseInfEsp, &TVariable::MosColSinEsp, true},
        {"EliFilSenseInfEsp", &TPropietats::EliFilSenseInfEsp, &TVariable::MosFilSinEsp, true},
        {"AgrEsp", &TPropietats::AgrEsp, &TVariable::AgrEsp, false},
        {"GrpCod", &TPropietats::GrpCod, &TVariable::GrpCod, false},
        {"VarNoCodFre", &TPropietats::VarNoCodFre, &TVariable::CalFrecNoCod, false},
        {"VarNoCodEst", &TPropietats::VarNoCodEst, &TVariable::CalEstNoCod, false},
        {"VarNoCod", &TPropietats::VarNoCod, &TVariable::NoProcesarNoCod, true},
        {"BaseNP", &TPropietats::BaseNP, &TVariable::PorcBaseNoPonderada, false},
        {"CodBas", &TPropietats::CodBas, &TVariable::CalcularCodigosBases, false},
    };
    for (const Caso& c : casos) {
        for (bool valor : {false, true}) {
            // The options object is shared by all cases and keeps the true of the earlier ones, so
            // a field is checked with other options already switched on.
            opciones_.*c.origen = valor;
            TVariablePrueba v("V", 3, opciones_);
            EXPECT_EQ(v.*c.destino, valor != c.inversa) << c.opcion << " = " << valor;
        }
    }
}

TEST_F(VariableDefaultsTest, NumbersAndTextsCopiedFromTheStudyOptions) {
    opciones_.TipusGravNDD = 2;
    opciones_.TipusExp = 1;
    opciones_.TextMedia = "Promedio";
    opciones_.TextRat = "Razón";
    TVariablePrueba v("V", 3, opciones_);
    EXPECT_EQ(v.DecimalesEstadisticos, 1);
    EXPECT_EQ(v.DecimalesPorcentajes, 2);
    EXPECT_EQ(v.TipoGrabacion, 2);
    EXPECT_EQ(v.TipoExportacion, 1);
    // The labels are addressed by position, with the mean at 0 and the ratio at 13. Other tests
    // and the extension record rely on this order.
    const std::array<std::string, 14> esperados = {
        "Promedio", opciones_.TextDesTip, opciones_.TextCasos,   opciones_.TextCasosVal, opciones_.TextMax,
        opciones_.TextMin, opciones_.TextSum, opciones_.TextporSum, opciones_.TextVar, opciones_.TextCoefVar,
        opciones_.TextConfMed, opciones_.TextCofcorr, opciones_.TextStu, "Razón"};
    EXPECT_EQ(v.TextosTabulacion(), esperados);
}

// A new variable takes the statistic labels as the options hold them at its
// creation, whatever changed them since the variable before, and whichever
// options that one came from.
TEST_F(VariableDefaultsTest, EveryChangeOfTheOptionsLabelsReachesTheNextVariable) {
    const std::string media = opciones_.TextMedia;
    const std::string ratio = opciones_.TextRat;
    TPropietats otras = opciones_;
    otras.TextMedia = "Otra";
    TPropietats guardadas = opciones_;
    guardadas.TextRat = "Leída";
    ByteWriter ampliacion;
    // Stores the changed ratio label, so that one case below can replace the labels by reading a
    // record instead of by assignment.
    guardadas.GuardarAmpliacion(ampliacion);
    struct Caso {
        const char* cambio;
        std::function<void(TPropietats&)> cambiar;
        std::string media;
        std::string ratio;
    };
    // The cases run in order on the same options and build on one another: after the copy the mean
    // is "Otra", and the extension record brings back the original mean together with the ratio
    // "Leída".
    const std::vector<Caso> casos = {
        {"a label of the same length", [](TPropietats& o) { o.TextMedia = "Medio"; }, "Medio", ratio},
        {"options copied over", [&otras](TPropietats& o) { o = otras; }, "Otra", ratio},
        {"the extension record read",
         [&ampliacion](TPropietats& o) {
             // A fatal assertion returns from the function it stands in, here the lambda, which
             // may hold it because it returns nothing.
             ByteReader r(ampliacion.Bytes());
             ASSERT_TRUE(o.LeerAmpliacion(r));
         },
         media, "Leída"},
        {"the first labels set again", [&](TPropietats& o) { o.TextRat = ratio; }, media, ratio},
    };
    for (const Caso& c : casos) {
        c.cambiar(opciones_);
        TVariablePrueba v("V", 3, opciones_);
        EXPECT_EQ(v.TextosTabulacion()[0], c.media) << c.cambio;
        EXPECT_EQ(v.TextosTabulacion()[13], c.ratio) << c.cambio;
        // Creating a variable from other options in between, and then one more from the first,
        // shows that labels kept from the latest creation are not handed to a variable with
        // different options.
        TVariablePrueba otra("W", 3, otras);
        EXPECT_EQ(otra.TextosTabulacion()[0], "Otra") << c.cambio;
        EXPECT_EQ(TVariablePrueba("X", 3, opciones_).TextosTabulacion()[0], c.media) << c.cambio;
    }
}

TEST_F(VariableDefaultsTest, FixedCreationValues) {
    // The lower-case name breaks the naming rules. The object is still created, with an empty name
    // and its other creation values.
    TVariablePrueba v("edad_no_valida", 3, opciones_);
    EXPECT_EQ(v.Nombre(), "");
    EXPECT_EQ(v.Longitud, 8);
    EXPECT_EQ(v.Decimales(), 0);
    EXPECT_EQ(v.AnchoColumna, 32);
    EXPECT_EQ(v.Cuotas, -1);
    EXPECT_EQ(v.VarPon, -1);
    EXPECT_EQ(v.Reservado1, 1);
    EXPECT_EQ(v.Reservado2, 0);
    EXPECT_TRUE(v.MosBaseSin);
    EXPECT_TRUE(v.MosInfBas);
    EXPECT_TRUE(v.NombreCodigosBases);
    EXPECT_FALSE(v.EnGrupoCalculo);
    // A new variable counts as modified until it is saved, read or cleared, so tests about this
    // flag reset it first.
    EXPECT_TRUE(v.Modificado());
    EXPECT_EQ(v.TextoNoDef(), "No definidos");
    EXPECT_EQ(v.TextoNs(), "No sabe");
    EXPECT_EQ(v.TextoNc(), "No contesta");
    EXPECT_EQ(v.TextoGuion(), "Filtrados");
    EXPECT_EQ(v.TextoAgrEsp(), "Ns/Nc");
    EXPECT_EQ(v.TipoCodigo(), 3);
}

// A variable takes the special labels in the language of its creation and
// keeps them when the language changes afterwards.
TEST_F(VariableDefaultsTest, SpecialLabelsComeInTheLanguageOfCreation) {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char plantilla[] = "/tmp/variable-idioma-XXXXXX";
    ASSERT_NE(mkdtemp(plantilla), nullptr);
    const std::string carpeta = plantilla;
    std::filesystem::create_directories(carpeta + "/en");
    // The temporary stream is closed at the end of the statement, so the catalogue is fully on
    // disk before the language is loaded.
    std::ofstream(carpeta + "/en/" + kNombreCatalogo)
        << "msgid \"No definidos\"\nmsgstr \"Not defined\"\nmsgid \"No sabe\"\nmsgstr \"Don't know\"\n"
           "msgid \"No contesta\"\nmsgstr \"No answer\"\nmsgid \"Filtrados\"\nmsgstr \"Filtered\"\n"
           "msgid \"Ns/Nc\"\nmsgstr \"DK/NA\"\n";
    // Lists the labels in the order of the two expected vectors below, which must be kept in step
    // with it.
    const auto etiquetas = [](const TVariable& v) {
        return std::vector<std::string>{v.TextoNoDef(), v.TextoNs(), v.TextoNc(), v.TextoGuion(), v.TextoAgrEsp()};
    };
    const std::vector<std::string> espanol = {"No definidos", "No sabe", "No contesta", "Filtrados", "Ns/Nc"};
    const std::vector<std::string> ingles = {"Not defined", "Don't know", "No answer", "Filtered", "DK/NA"};
    TVariablePrueba antes("A", 3, opciones_);
    ASSERT_TRUE(CargarIdiomaInterfaz(carpeta, "en"));
    TVariablePrueba durante("B", 3, opciones_);
    // Back to Spanish before the last variable is made, and so that English does not stay on for
    // other tests. The folder holds a catalogue for "en" alone, and the result of this call is not
    // checked.
    CargarIdiomaInterfaz(carpeta, "es");
    TVariablePrueba despues("C", 3, opciones_);
    std::filesystem::remove_all(carpeta);
    EXPECT_EQ(etiquetas(antes), espanol);
    EXPECT_EQ(etiquetas(durante), ingles);
    EXPECT_EQ(etiquetas(despues), espanol);
}

TEST_F(VariableDefaultsTest, WithoutOptionsTheDefaultStudyOptionsApply) {
    // Made inside the fixture's workspace, as are the options that the constructor falls back on
    // when none are passed.
    const TPropietats porDefecto;
    TVariablePrueba v("V", 3);
    EXPECT_EQ(v.DecimalesEstadisticos, porDefecto.DecEst);
    EXPECT_EQ(v.MosNomVar, !porDefecto.EliNomVar);
    EXPECT_EQ(v.TextosTabulacion()[0], porDefecto.TextMedia);
    EXPECT_EQ(v.TextosTabulacion()[13], porDefecto.TextRat);
}

TEST_F(VariableDefaultsTest, RecordStateVariableGetsOnlyItsIdentity) {
    // Switched on to show that the name REG_ACT bypasses the options: the field stays false, and
    // the statistic decimals are 0 although the options say 1.
    opciones_.AgrEsp = true;
    TVariablePrueba v("REG_ACT", 3, opciones_);
    EXPECT_EQ(v.Nombre(), "REG_ACT");
    // Four decimals instead of the 0 of other new variables; length and column width are the same
    // for both.
    EXPECT_EQ(v.Decimales(), 4);
    EXPECT_EQ(v.Longitud, 8);
    EXPECT_EQ(v.AnchoColumna, 32);
    EXPECT_EQ(v.DecimalesEstadisticos, 0);
    EXPECT_FALSE(v.AgrEsp);
    EXPECT_FALSE(v.MosBaseSin);
    EXPECT_EQ(v.TextoNs(), "");
}

// New variables share the texts they take until one is given a text of its
// own; options changed afterwards reach only the variables made later.
TEST_F(VariableDefaultsTest, ATextSetOnOneVariableLeavesTheOthersAlone) {
    const std::string media = opciones_.TextMedia;
    TVariablePrueba a("A", 3, opciones_);
    TVariablePrueba b("B", 3, opciones_);
    // Must give this variable texts of its own before the change. The untouched labels of the same
    // set keep their values, and the other variable still reads the old text.
    a.SetTextoNs("NS");
    a.SetTextoTabulacion(0, "Promedio");
    EXPECT_EQ(a.TextoNs(), "NS");
    EXPECT_EQ(a.TextoNc(), "No contesta");
    EXPECT_EQ(a.TextosTabulacion()[1], opciones_.TextDesTip);
    EXPECT_EQ(b.TextoNs(), "No sabe");
    EXPECT_EQ(b.TextosTabulacion()[0], media);
    // Changed after b was made, so b keeps the old label while c, made next, takes the new one.
    opciones_.TextMedia = "Media aritmética";
    TVariablePrueba c("C", 3, opciones_);
    EXPECT_EQ(c.TextosTabulacion()[0], "Media aritmética");
    EXPECT_EQ(b.TextosTabulacion()[0], media);
    b.SetTextoAgrEsp("NS/NC");
    EXPECT_EQ(c.TextoAgrEsp(), "Ns/Nc");
    TVariablePrueba r("REG_ACT", 3, opciones_);
    // The empty labels of REG_ACT may be shared as well, so a change here must not reach the next
    // variable of that name.
    r.SetTextoNs("X");
    EXPECT_EQ(TVariablePrueba("REG_ACT", 3, opciones_).TextoNs(), "");
}

TEST_F(VariableTest, NameRules) {
    struct Caso {
        const char* texto;
        bool valido;
        // A refused name leaves the old one in place, hence "VIEJO" in the rows marked false.
        const char* guardado;
    };
    const std::vector<Caso> casos = {
        {"EDAD", true, "EDAD"},
        {"  P1_A  ", true, "P1_A"},
        {"$TOTAL", true, "$TOTAL"},
        {"AÑO", true, "AÑO"},
        {"ABCDEFGHIJKLMNOPQRST", true, "ABCDEFGHIJKLMNOPQRST"},
        {"ABCDEFGHIJKLMNOPQRSTU", false, "VIEJO"},
        {"  ABCDEFGHIJKLMNOPQRS", false, "VIEJO"},  // the blanks count before trimming
        {"edad", false, "VIEJO"},
        {"ABS", false, "VIEJO"},
        {"A-B", false, "VIEJO"},
        {"1EDAD", false, "VIEJO"},
        {"EDAD 2", false, "VIEJO"},
        {"", false, "VIEJO"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(TVariable::NombreValido(c.texto), c.valido) << c.texto;
        TVariablePrueba v("VIEJO", 3, opciones_);
        // Creation sets the flag, so it is cleared here; afterwards it tells whether SetNombre
        // accepted the name.
        v.SetModificado(false);
        v.SetNombre(c.texto);
        EXPECT_EQ(v.Nombre(), c.guardado) << c.texto;
        EXPECT_EQ(v.Modificado(), c.valido) << c.texto;
    }
}

// What the formula lexer reads as one whole variable name: 1 to 20
// characters before trimming, then only "$", digits, A to Z, "_", "Ç" and "Ñ",
// the first "$" or a letter, and the whole text one identifier token.
bool NombreQueLeeElLexico(const std::string& texto) {
    // Counted in characters and before trimming, so twenty "Ñ" are within the limit although they
    // take forty bytes in UTF-8.
    const std::size_t largo = cp1252::Length(texto);
    std::string t = texto;
    RecortarBlancos(t);
    if (largo < 1 || largo > 20 || t.empty()) return false;
    // One byte per character, so that Ç and Ñ can be compared as 199 and 209 and the size matches
    // the token positions, which count characters.
    const std::string bytes = cp1252::Encode(t);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        const bool letra = c >= 'A' && c <= 'Z';
        if (i == 0 ? !(letra || c == '$') : !(letra || c == '$' || c == '_' || (c >= '0' && c <= '9') || c == 199 || c == 209))
            return false;
    }
    // The character test alone would let formula words through. They fail here because the lexer
    // gives them another kind of token.
    const std::vector<TTokenLex> tokens = TokenizarFormula(t, kTablaInterna);
    // A single token must cover the text from 0 to its end, which is exclusive: a three-letter
    // name gives 0 and 3.
    return tokens.size() == 1 && tokens[0].tipo == kTokIdentificador && tokens[0].inicio == 0 &&
           tokens[0].fin == static_cast<int>(bytes.size());
}

// Compares two production checks with a slower rule built on the lexer, over chosen edge cases,
// formula words with their neighbours, and generated texts. A change to the lexer's words or to
// the name check that is not made in both places fails here.
TEST_F(VariableTest, NameCheckAcceptsWhatTheLexerReadsAsOneName) {
    std::vector<std::string> casos = {
        "$", "$$", "$1", "$_", "$Ñ", "A$", "A$B", "_A", "1A", "A1", "Ñ", "ÑA", "AÑ", "AÇ", "Ç", "AÉ", "Aé", "añ",
        "A#", "A%", "A&", "A-B", "A.B", "A B", " A", "A ", "\tA\t", "{A}", "A\"", "a", "", "  ",
        "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRSTU", " ABCDEFGHIJKLMNOPQRS", "ÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑ",
        "A\xff", "\xc3", "A\xc3", "REG_ACT", "RESULT"};
    // Every keyword of the formula language and its neighbours: a character
    // that goes on with a word after it, one that does not, a prefix, a letter before.
    std::vector<std::string> textos;
    RellenarTextosFormula("es", textos);
    // Takes the entries 19 to 93 of the formula texts, which hold the words of the language; the
    // second condition guards against a shorter table.
    for (std::size_t p = 19; p <= 93 && p < textos.size(); ++p) {
        const std::string& k = textos[p];
        for (const char* sufijo : {"", "1", "_", "A", "$", "$A", "Ñ", "Ç", "É", "#", "(", " "})
            casos.push_back(k + sufijo);
        casos.push_back("$" + k);
        casos.push_back("X" + k);
        if (k.size() > 1) casos.push_back(k.substr(0, k.size() - 1));
    }
    // Random texts over the characters that matter.
    const std::vector<std::string> alfabeto = {"A", "B", "N", "O", "Y", "S", "$", "_", "1", "Ñ", "Ç", "É", "ñ", "#", "&", " ", "-"};
    // A fixed start value makes the generated texts the same in each run, so a failure can be
    // repeated.
    std::uint32_t x = 2024;
    for (int i = 0; i < 3000; ++i) {
        // The product wraps round modulo 2^32, which is well defined for unsigned numbers. The
        // upper bits are used below because the low bits of such a generator repeat after short
        // periods.
        x = x * 1103515245u + 12345u;
        std::string t;
        // Lengths run from 0 to 22, which covers empty texts and texts over the limit of 20.
        for (std::uint32_t n = (x >> 16) % 23; n > 0; --n) {
            x = x * 1103515245u + 12345u;
            t += alfabeto[(x >> 16) % alfabeto.size()];
        }
        casos.push_back(t);
    }
    int validos = 0;
    for (const std::string& c : casos) {
        const bool esperado = NombreQueLeeElLexico(c);
        EXPECT_EQ(TVariable::NombreValido(c), esperado) << "\"" << c << "\"";
        // The function that explains a refusal must agree with the check: an empty reason means
        // that the name is accepted.
        EXPECT_EQ(MotivoNombreNoValido(c).empty(), esperado) << "\"" << c << "\"";
        validos += esperado ? 1 : 0;
    }
    // Both sides of the line are well represented.
    EXPECT_GT(validos, 300);
    EXPECT_GT(static_cast<int>(casos.size()) - validos, 300);
}

TEST_F(VariableTest, LabelShorterThan1025Characters) {
    TVariablePrueba v("V", 3, opciones_);
    std::string acentos;
    // Each "é" is one character but two bytes in UTF-8, so the accepted label has 1024 characters
    // in 2048 bytes. A limit counted in bytes would refuse it.
    for (int i = 0; i < 1024; ++i) acentos += "é";
    v.SetTexto(acentos);
    EXPECT_EQ(v.Texto(), acentos);
    // One character too many: the new label is refused whole and not cut, so the previous one
    // stays.
    v.SetTexto(std::string(1025, 'x'));
    EXPECT_EQ(v.Texto(), acentos);
    EXPECT_TRUE(TVariable::TextoValido(std::string(1024, 'x')));
    EXPECT_FALSE(TVariable::TextoValido(acentos + "é"));
}

TEST_F(VariableTest, AjustarAnchoColumnaOnlyWidens) {
    struct Caso {
        int anchoInicial;
        int caracteres;
        int anchoFinal;
    };
    // The width needed is seven per character: 5 gives 35 and replaces 32, while 4 gives 28 and
    // changes nothing. 146 characters give 1022 and are accepted, 147 would give 1029 and are
    // ignored. The largest int must leave the width alone too, although seven times it does not
    // fit in an int.
    const std::vector<Caso> casos = {
        {32, 4, 32}, {32, 5, 35}, {32, 146, 1022}, {32, 147, 32}, {100, 10, 100},
        {100, 15, 105}, {32, -3, 32}, {32, 2147483647, 32},
    };
    for (const Caso& c : casos) {
        TVariablePrueba v("V", 3, opciones_);
        v.AnchoColumna = c.anchoInicial;
        v.SetModificado(false);
        v.AjustarAnchoColumna(c.caracteres);
        EXPECT_EQ(v.AnchoColumna, c.anchoFinal) << c.caracteres;
        // The variable becomes modified when the width really changes, not merely because the
        // method was called.
        EXPECT_EQ(v.Modificado(), c.anchoFinal != c.anchoInicial) << c.caracteres;
    }
}

TEST_F(VariableTest, ShortTextsRefuseWhatTheirLengthByteCannotHold) {
    TVariablePrueba v("V", 3, opciones_);
    // The longest block text accepted has 127 characters, and a longer one is refused without
    // touching the stored text. The coded-variable text may use the full range of its length byte,
    // up to 255.
    EXPECT_TRUE(v.SetBloqueGrabacion(std::string(127, 'b')));
    EXPECT_FALSE(v.SetBloqueGrabacion(std::string(130, 'b')));
    EXPECT_EQ(v.BloqueGrabacion(), std::string(127, 'b'));
    EXPECT_TRUE(v.SetVariableCodificada(std::string(255, 'c')));
    EXPECT_FALSE(v.SetVariableCodificada(std::string(256, 'c')));
    EXPECT_EQ(v.VariableCodificada(), std::string(255, 'c'));
}

// A variable with a distinct value in every field of the definition record.
void LlenarDefinicion(TVariable& v) {
    v.SetTexto("Edad");
    v.Reservado1 = 1;
    v.Reservado2 = 0;
    v.CambioPagina = true;
    v.SenalSonora = false;
    v.AnchoColumna = 70;
    v.TamCampo = 3;
    v.TamCampoGrabacion = 4;
    v.SetTexto2("18");
    v.Alias = "AL";
    v.SetValoresValidos("1_99");
    v.SetTextoNoDef("ND");
    v.SetTextoNs("NS");
    v.SetTextoNc("NC");
    v.SetTextoGuion("FI");
    v.SetTextoAgrEsp("NSNC");
    v.OrdenCodigos = 2;
    // Two entries, so that the order and the count of the list are visible in the record.
    v.CodigosExceptoOrden.Anadir(5);
    v.CodigosExceptoOrden.Anadir(7);
    v.Ponderar = true;
    v.VarPon = -1;
    // The 22 flags stand here in the order in which the record stores them. Exchanging two lines
    // would set the pattern on the wrong fields.
    bool* banderas[] = {&v.MosNsCol,       &v.MosNsFil,     &v.MosNcCol,       &v.MosNcFil,
                        &v.MosGuionCol,    &v.MosGuionFil,  &v.MosNoDefCol,    &v.MosNoDefFil,
                        &v.NsFueraBase,    &v.NcFueraBase,  &v.GuionFueraBase, &v.NoDefFueraBase,
                        &v.CalFrecNoCod,   &v.CalEstNoCod,  &v.NoProcesarNoCod, &v.MosNomVar,
                        &v.MosTexVar,      &v.MosColSin,    &v.MosFilSin,      &v.MosInfBas,
                        &v.AgrEsp,         &v.GrpCod};
    // The same string appears in DefinicionEsperada and has to be changed there too. Its mixture
    // of ones and zeros makes many exchanges of flags visible.
    const char patron[] = "1010011001011100110101";
    for (std::size_t i = 0; i < std::size(banderas); ++i) *banderas[i] = patron[i] == '1';
    v.AnadirBase(-1);
    v.AnadirRango("Joven", "18_30");
    v.Longitud = 8;
    v.SetDecimales(2);
    v.DecimalesEstadisticos = 1;
    v.DecimalesPorcentajes = 2;
    v.ColumnaInicial = 10;
    v.ColumnaFinal = 12;
    v.SetBloqueGrabacion("B1");
    v.Constante = true;
    v.TipoGrabacion = 2;
    v.SetVariableCodificada("VC");
    v.TipoExportacion = 4;
    v.Val0 = '0';
    v.ValX = 'X';
    v.ValY = 'Y';
}

// Builds the record by hand for a variable filled by LlenarDefinicion under the name EDAD with
// type 3. A negative argument writes the block text "B1"; any other value writes a bare length
// byte with no characters after it.
std::string DefinicionEsperada(int tamBloque = -1) {
    Receta r;
    r.U8(3).Texto("EDAD").Texto("Edad");               // type, name, label
    r.U8(1).U8(0).U8(1).U8(0);                          // reserved 1, reserved 0, page change, beep
    r.I32(70).I32(3).I32(4);                            // width, field size, recording field size
    r.Texto("18").Texto("AL").Texto("1_99");            // default value, alias, valid values
    r.Texto("ND").Texto("NS").Texto("NC").Texto("FI").Texto("NSNC");
    r.U8(2).I32(2).I32(5).I32(7);                       // code order, excepted codes
    r.U8(1).I32(-1);                                    // weighting, weight variable
    for (char c : std::string("1010011001011100110101")) r.U8(c - '0');  // fields 23-44
    r.I32(1).I32(-1);                                   // bases
    // The text "18_30" is stored as its label and two doubles, not as the text that was given.
    r.I32(1).Texto("Joven").F64(18).F64(30);            // ranges
    r.I32(8).I32(2).I32(1).I32(2);                      // length, decimals, statistic and % decimals
    // Three zero counts, since LlenarDefinicion adds no codes; a test that adds some compares two
    // written records instead.
    r.I32(0).I32(0).I32(0);                             // codes, groups, parents
    r.I32(10).I32(12);                                  // first and last column
    if (tamBloque < 0)
        r.Corto("B1");
    else
        r.U8(tamBloque);                                // a length byte alone
    r.U8(1).U8(2).Corto("VC").U8(4);                    // constant, recording type, coded text, export
    r.U8('0').U8('X').U8('Y');
    return r.Str();
}

using VariableRecordTest = VariableTest;

TEST_F(VariableRecordTest, DefinitionRecordBytes) {
    TVariablePrueba v("EDAD", 3, opciones_);
    LlenarDefinicion(v);
    ByteWriter w;
    EXPECT_TRUE(v.GuardarEnStream(w, false));
    EXPECT_EQ(w.Bytes(), DefinicionEsperada());
    // Saving the definition clears the modified flag.
    EXPECT_FALSE(v.Modificado());
}

TEST_F(VariableRecordTest, DefinitionRecordReadsEveryField) {
    const std::string bytes = DefinicionEsperada();
    TVariablePrueba v("OTRA", 3, opciones_);
    // This field has no place in the record, yet reading must reset it, so it is set beforehand.
    v.EnGrupoCalculo = true;
    ByteReader r(bytes);
    ASSERT_TRUE(v.LeerDeStream(r, false));
    EXPECT_TRUE(r.AtEnd());
    TVariablePrueba esperada("EDAD", 3, opciones_);
    LlenarDefinicion(esperada);
    // Writing both variables again compares the recorded fields in one step. The separate checks
    // below look at a few values directly, since writer and reader might share an error.
    ByteWriter a, b;
    v.GuardarEnStream(a, false);
    esperada.GuardarEnStream(b, false);
    EXPECT_EQ(a.Bytes(), b.Bytes());
    EXPECT_EQ(v.Nombre(), "EDAD");
    EXPECT_EQ(v.Decimales(), 2);
    EXPECT_EQ(v.BloqueGrabacion(), "B1");
    EXPECT_EQ(v.Val0, '0');
    EXPECT_FALSE(v.EnGrupoCalculo);
    EXPECT_FALSE(v.Modificado());
}

TEST_F(VariableRecordTest, BlockLengthByteOutsideOneTo127CarriesNoCharacters) {
    // Zero and lengths above 127 mean an empty block text, and the length byte is the last byte
    // used for it. The fields after it must still be found, which "VC" and 'Y' confirm.
    for (int n : {0, 130, 255}) {
        const std::string bytes = DefinicionEsperada(n);
        TVariablePrueba v("V", 3, opciones_);
        ByteReader r(bytes);
        ASSERT_TRUE(v.LeerDeStream(r, false)) << n;
        EXPECT_EQ(v.BloqueGrabacion(), "") << n;
        EXPECT_EQ(v.VariableCodificada(), "VC") << n;
        EXPECT_EQ(v.ValY, 'Y') << n;
    }
}

TEST_F(VariableRecordTest, WeightNameComesFromTheStudy) {
    TVariablePrueba p0("P0", 3, opciones_), p1("PESO", 3, opciones_);
    EntornoPrueba entorno;
    entorno.variables = {&p0, &p1};
    EntornoInstalado instalado(&entorno);
    // One index that exists, one for no weight, and one beyond the two variables of the
    // environment.
    for (int indice : {1, -1, 7}) {
        TVariablePrueba v("EDAD", 3, opciones_);
        LlenarDefinicion(v);
        v.VarPon = indice;
        ByteWriter w;
        v.GuardarEnStream(w, false);
        TVariablePrueba leida("X", 3, opciones_);
        // An old name that must not survive: the record holds just the index, and reading takes
        // the name from the study or leaves it empty.
        leida.NombreVarPon = "ANTES";
        ByteReader r(w.Bytes());
        ASSERT_TRUE(leida.LeerDeStream(r, false));
        EXPECT_EQ(leida.VarPon, indice);
        EXPECT_EQ(leida.NombreVarPon, indice == 1 ? "PESO" : "") << indice;
    }
}

TEST_F(VariableRecordTest, DefinitionRoundTripWithCodes) {
    TVariablePrueba v("EDAD", 1, opciones_);
    LlenarDefinicion(v);
    ASSERT_EQ(v.AnadirCodigo("Joven", "1_3"), 1);
    ASSERT_EQ(v.AnadirCodigo("Mayor", "4;5"), 1);
    ByteWriter w;
    ASSERT_TRUE(v.GuardarEnStream(w, true));
    TVariablePrueba leida("X", 1, opciones_);
    ByteReader r(w.Bytes());
    ASSERT_TRUE(leida.LeerDeStream(r, true));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(leida.NumCodigos(), 2);
    EXPECT_EQ(leida.EtiquetaCodigo(1), "Mayor");
    EXPECT_EQ(leida.DefinicionCodigo(0), "1_3");
    ByteWriter otra;
    leida.GuardarEnStream(otra, true);
    // Equal bytes on the second writing show that no recorded part was lost or changed on the way,
    // including fields without a check of their own.
    EXPECT_EQ(otra.Bytes(), w.Bytes());
}

TEST_F(VariableRecordTest, TruncatedDefinitionRecordIsRefusedAtEveryOffset) {
    TVariablePrueba v("EDAD", 1, opciones_);
    LlenarDefinicion(v);
    v.AnadirCodigo("Joven", "1_3");
    ByteWriter w;
    v.GuardarEnStream(w, false);
    const std::string& bytes = w.Bytes();
    // The complete record is left out of the loop, so every prefix tried is short by at least one
    // byte and must be refused.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        TVariablePrueba leida("X", 1, opciones_);
        ByteReader r(std::string_view(bytes).substr(0, n));
        EXPECT_FALSE(leida.LeerDeStream(r, false)) << n;
    }
}

TEST_F(VariableRecordTest, DefinitionRecordRefusesHugeCounts) {
    Receta r;
    // Fills the fields in front of the excepted codes: type, name, label, four flags, three
    // numbers and eight empty texts. One item more or less would put the count below in another
    // field.
    r.U8(3).Texto("EDAD").Texto("").Ceros(4).I32(0).I32(0).I32(0);
    r.Texto("").Texto("").Texto("").Texto("").Texto("").Texto("").Texto("").Texto("");
    r.U8(0).I32(0x7FFFFFFF);  // excepted-codes count far beyond the record
    TVariablePrueba v("X", 3, opciones_);
    ByteReader lector(r.Str());
    // The announced codes would take over eight gigabytes, so the count must be refused and no
    // partial list left behind.
    EXPECT_FALSE(v.LeerDeStream(lector, false));
    EXPECT_EQ(v.CodigosExceptoOrden.Count(), 0);
}

// Builds one contrast record of fixed size: 1 + 40 bytes for the name, 1 + 255 for the formula, 1
// for the type, 8 zeros and 14 closing bytes, 320 in all. Name and formula must fit their fields,
// because the padding is an unsigned subtraction and would wrap round to a huge count.
std::string RegistroContraste(const std::string& nombre, const std::string& formula, int tipo,
                              const std::string& final14 = std::string(14, '\0')) {
    Receta r;
    r.Corto(nombre).Ceros(40 - nombre.size());
    r.Corto(formula).Ceros(255 - formula.size());
    r.U8(tipo).Ceros(8).Bytes(final14);
    return r.Str();
}

TEST_F(VariableRecordTest, DataRecordBytes) {
    TVariablePrueba v("V", 1, opciones_);
    v.AnadirCodigo("Uno", "1");
    v.PorcBaseNoPonderada = true;
    v.AnadirContraste("DIF", "C1-C2", 3);
    ByteWriter w;
    // This record holds neither the labels nor the definitions of the codes, just one entry for
    // the code, the flag and the contrasts.
    ASSERT_TRUE(v.GuardarDatosEnStream(w, false));
    Receta r;
    r.I32(4).I32(0);  // compiled-forms section: one code without extra data
    r.U8(1);          // percentages over the unweighted base
    r.I32(1).Bytes(RegistroContraste("DIF", "C1-C2", 3));
    EXPECT_EQ(w.Bytes(), r.Str());
    EXPECT_EQ(RegistroContraste("DIF", "C1-C2", 3).size(), 320u);
}

TEST_F(VariableRecordTest, DataRecordRebuildsContrastsAndIgnoresTheTail) {
    Receta r;
    r.I32(0).U8(1).I32(2);
    // The closing bytes are filled with 'z' to show that the reader passes over them and does not
    // need zeros there.
    r.Bytes(RegistroContraste("A", "c1+c2", 1, std::string(14, 'z')));
    r.Bytes(RegistroContraste("B", "I1/S2", 2));
    TVariablePrueba v("V", 1, opciones_);
    ByteReader lector(r.Str());
    ASSERT_TRUE(v.LeerDatosDeStream(lector, false));
    EXPECT_TRUE(lector.AtEnd());
    EXPECT_TRUE(v.PorcBaseNoPonderada);
    ASSERT_EQ(v.NumContrastes(), 2);
    EXPECT_EQ(v.NombreContraste(0), "A");
    EXPECT_EQ(v.ExpresionContraste(0), "c1+c2");
    EXPECT_EQ(v.TipoContraste(1), 2);
    TDoubleList valores;
    TIntegerList tipos, operadores;
    // The elements are rebuilt from the formula text: "c1+c2" gives the values 1 and 2, and the
    // first element gets a '+' that the text does not contain.
    v.ElementosContraste(0, valores, tipos, operadores);
    EXPECT_EQ(valores.Items(), (std::vector<double>{1, 2}));
    EXPECT_EQ(operadores.Items(), (std::vector<std::int32_t>{'+', '+'}));
    ByteWriter w;
    v.GuardarDatosEnStream(w, false);
    // The first record starts at byte 9, after a size (4), the flag (1) and the count (4). It
    // comes out with zeros at its end, so the 'z' bytes were not kept.
    EXPECT_EQ(w.Bytes().substr(9, 320), RegistroContraste("A", "c1+c2", 1));
}

TEST_F(VariableRecordTest, DataRecordRefusesAContrastNameLongerThanItsField) {
    std::string registro = RegistroContraste("A", "C1", 1);
    // The first byte is the length of the name, whose field has room for 40. A length of 41 would
    // run into the formula, so the record is refused and no contrast is added.
    registro[0] = 41;
    Receta r;
    r.I32(0).U8(0).I32(1).Bytes(registro);
    TVariablePrueba v("V", 1, opciones_);
    ByteReader lector(r.Str());
    EXPECT_FALSE(v.LeerDatosDeStream(lector, false));
    EXPECT_EQ(v.NumContrastes(), 0);
}

TEST_F(VariableRecordTest, DataRecordRoundTripAndTruncation) {
    TVariablePrueba v("V", 1, opciones_);
    v.AnadirCodigo("Uno", "1");
    v.AnadirCodigo("Dos", "2");
    v.AnadirContraste("D", "C1-C2", 1);
    v.AnadirContraste("E", "I1+3", 0);
    ByteWriter w;
    v.GuardarDatosEnStream(w, true);
    const std::string& bytes = w.Bytes();
    TVariablePrueba leida("V", 1, opciones_);
    // The codes are added before reading because the data record has entries for them but does not
    // create them.
    leida.AnadirCodigo("Uno", "1");
    leida.AnadirCodigo("Dos", "2");
    ByteReader r(bytes);
    ASSERT_TRUE(leida.LeerDatosDeStream(r, true));
    ByteWriter otra;
    leida.GuardarDatosEnStream(otra, true);
    EXPECT_EQ(otra.Bytes(), bytes);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        TVariablePrueba corta("V", 1, opciones_);
        corta.AnadirCodigo("Uno", "1");
        corta.AnadirCodigo("Dos", "2");
        ByteReader cr(std::string_view(bytes).substr(0, n));
        EXPECT_FALSE(corta.LeerDatosDeStream(cr, true)) << n;
    }
}

// Gives the fields of the extension block the values that AmpliacionEsperada writes. The row and
// column limits run from 5 to 9, so exchanging two of them is noticed.
void LlenarAmpliacion(TVariable& v) {
    v.AnadirBaseCodigo(0, 3, true);
    v.AnadirBaseCodigo(1, 4, false);
    v.CalcularCodigosBases = true;
    v.NombreCodigosBases = false;
    v.ReservadoBases = 0;
    v.MinRegCols = 5;
    v.MinRegFilas = 6;
    v.MosBaseSin = true;
    v.MinRegBases = 7;
    v.NombreVarPon = "PESO";
    v.Imprescindible = true;
    v.MosColSinEsp = false;
    v.MosFilSinEsp = true;
    v.MinRegColsEsp = 8;
    v.MinRegFilasEsp = 9;
    for (std::size_t i = 0; i < v.TextosTabulacion().size(); ++i) v.SetTextoTabulacion(i, "T" + std::to_string(i));
}

std::string AmpliacionEsperada(const std::string& nombrePeso) {
    Receta cuerpo;
    // A count of 2 and then code, base and weighting as four bytes each: code 0 with base 3
    // weighted, code 1 with base 4 unweighted.
    cuerpo.I32(2).I32(0).I32(3).I32(1).I32(1).I32(4).I32(0);  // code-base triples
    cuerpo.U8(1).U8(0).U8(0);                                 // codes with bases, their names, further flag
    cuerpo.I32(5).I32(6).U8(1).I32(7);                        // column, row counts, keep bases, base count
    cuerpo.Texto(nombrePeso).U8(1);                           // weight name, "Imprescindible"
    cuerpo.U8(0).U8(1).I32(8).I32(9);                         // special-code columns and rows
    for (int i = 0; i < 14; ++i) cuerpo.Texto("T" + std::to_string(i));
    Receta r;
    // The size in front counts the body alone and not its own four bytes, so the body has to be
    // finished first.
    r.I32(static_cast<std::int32_t>(cuerpo.Str().size())).Bytes(cuerpo.Str());
    return r.Str();
}

TEST_F(VariableRecordTest, ExtensionBlockBytes) {
    TVariablePrueba v("V", 3, opciones_);
    LlenarAmpliacion(v);
    ByteWriter w;
    ASSERT_TRUE(v.GuardarAmpliacion(w));
    EXPECT_EQ(w.Bytes(), AmpliacionEsperada("PESO"));
}

TEST_F(VariableRecordTest, ExtensionBlockDropsAWeightNameOver100Characters) {
    TVariablePrueba v("V", 3, opciones_);
    LlenarAmpliacion(v);
    // Exactly at the limit, the name is written whole. With one character more it is written as an
    // empty text and not shortened, while the rest of the block stays the same.
    v.NombreVarPon = std::string(100, 'P');
    ByteWriter w100;
    v.GuardarAmpliacion(w100);
    EXPECT_EQ(w100.Bytes(), AmpliacionEsperada(std::string(100, 'P')));
    v.NombreVarPon = std::string(101, 'P');
    ByteWriter w;
    v.GuardarAmpliacion(w);
    EXPECT_EQ(w.Bytes(), AmpliacionEsperada(""));
}

TEST_F(VariableRecordTest, ExtensionBlockReadsEveryField) {
    const std::string bytes = AmpliacionEsperada("PESO");
    TVariablePrueba v("V", 3, opciones_);
    ByteReader r(bytes);
    ASSERT_TRUE(v.LeerAmpliacion(r));
    EXPECT_TRUE(r.AtEnd());
    ASSERT_EQ(v.NumBasesCodigo(), 2);
    EXPECT_EQ(v.BaseDeBaseCodigo(1), 4);
    EXPECT_TRUE(v.BaseCodigoPonderada(0));
    EXPECT_FALSE(v.BaseCodigoPonderada(1));
    EXPECT_EQ(v.NombreVarPon, "PESO");
    EXPECT_EQ(v.MinRegFilasEsp, 9);
    EXPECT_EQ(v.TextosTabulacion()[13], "T13");
    ByteWriter w;
    v.GuardarAmpliacion(w);
    // Writing back what was read gives the same bytes, which covers the fields that have no check
    // above.
    EXPECT_EQ(w.Bytes(), bytes);
}

TEST_F(VariableRecordTest, ExtensionBlockSizeBelowOneCarriesNothing) {
    for (std::int32_t tam : {0, -5}) {
        Receta r;
        // The byte after the size is there to be left alone: the reader must stop at position 4,
        // answer true and keep the value set beforehand.
        r.I32(tam).U8(99);
        TVariablePrueba v("V", 3, opciones_);
        v.MinRegCols = 3;
        ByteReader lector(r.Str());
        EXPECT_TRUE(v.LeerAmpliacion(lector)) << tam;
        EXPECT_EQ(lector.Position(), 4u);
        EXPECT_EQ(v.MinRegCols, 3);
    }
}

TEST_F(VariableRecordTest, TruncatedExtensionBlockIsRefusedAtEveryOffset) {
    const std::string bytes = AmpliacionEsperada("PESO");
    // From 0 to 3 bytes even the size is incomplete; after that the size announces more than is
    // present.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        TVariablePrueba v("V", 3, opciones_);
        ByteReader r(std::string_view(bytes).substr(0, n));
        EXPECT_FALSE(v.LeerAmpliacion(r)) << n;
    }
    // A block whose own size is too small for its contents keeps the fields read before.
    std::string corto = bytes.substr(4, 30);
    Receta r;
    // Thirty bytes hold the count with two triples (28) and two flags, so the block ends in the
    // middle of its fields.
    r.I32(30).Bytes(corto);
    TVariablePrueba v("V", 3, opciones_);
    ByteReader lector(r.Str());
    EXPECT_FALSE(v.LeerAmpliacion(lector));
    // Although the contents are refused, the reader stands at the end of the announced block and
    // the fields read before the break are kept.
    EXPECT_TRUE(lector.AtEnd());
    EXPECT_EQ(v.NumBasesCodigo(), 2);
}

class VariableCodigosTest : public VariableTest {
protected:
    // The options belong to the base class and are therefore built before this variable takes
    // them.
    VariableCodigosTest() : v_("V", 1, opciones_) {
        v_.AnadirCodigo("Uno o dos", "1;2");
        v_.AnadirCodigo("Tres", "3");
    }
    TVariablePrueba v_;
};

TEST_F(VariableCodigosTest, LookupsAndOutOfRangeAnswers) {
    EXPECT_EQ(v_.NumCodigos(), 2);
    EXPECT_EQ(v_.PosicionCodigo("Tres"), 1);
    // Labels are looked up with upper and lower case kept apart.
    EXPECT_EQ(v_.PosicionCodigo("tres"), -1);
    EXPECT_EQ(v_.PosicionCodigoDefinido("Tres", "3"), 1);
    // Label and definition must both match; the label alone is not enough.
    EXPECT_EQ(v_.PosicionCodigoDefinido("Tres", "4"), -1);
    EXPECT_EQ(v_.EtiquetaDeDefinicion("1;2"), "Uno o dos");
    EXPECT_EQ(v_.Codigo(2), nullptr);
    EXPECT_EQ(v_.Codigo(-1), nullptr);
    EXPECT_EQ(v_.EtiquetaCodigo(5), "");
    EXPECT_EQ(v_.DefinicionCodigo(-1), "");
    // A position without a code counts as visible, and trying to hide it in the next line has no
    // effect on the others.
    EXPECT_TRUE(v_.CodigoVisible(9));
    v_.SetCodigoVisible(9, false);
    v_.SetCodigoVisible(1, false);
    EXPECT_FALSE(v_.CodigoVisible(1));
    EXPECT_FALSE(v_.TieneRangosEnCodigos());
    EXPECT_FALSE(v_.TieneValoresNumericos());
}

TEST_F(VariableCodigosTest, AnadirCodigoRefusesAnExactDuplicate) {
    // Answers 0 and adds nothing when label and definition are both already present together. The
    // same label with another definition is a new code.
    EXPECT_EQ(v_.AnadirCodigo("Tres", "3"), 0);
    EXPECT_EQ(v_.NumCodigos(), 2);
    EXPECT_EQ(v_.AnadirCodigo("Tres", "4"), 1);
    EXPECT_EQ(v_.NumCodigos(), 3);
    // PonerCodigo accepts the existing pair: it answers 1 without adding a second copy.
    EXPECT_EQ(v_.PonerCodigo("Tres", "3"), 1);
    EXPECT_EQ(v_.NumCodigos(), 3);
    v_.ModificarCodigo(0, "Bajo", "1_2");
    EXPECT_EQ(v_.EtiquetaCodigo(0), "Bajo");
    EXPECT_EQ(v_.DefinicionCodigo(0), "1_2");
    EXPECT_TRUE(v_.TieneRangosEnCodigos());
    // A position beyond the list is ignored and does not append, unlike ModificarContraste.
    v_.ModificarCodigo(7, "X", "9");
    EXPECT_EQ(v_.NumCodigos(), 3);
}

// In "1_9;20" the range stands before the separator, so "10" matches: as text it lies between "1"
// and "9". In "20;1_9" the range is last and compared as numbers, so 10 is outside and the answer
// is -1.
TEST_F(VariableCodigosTest, CodigoDeValorTexto) {
    struct Caso {
        const char* definicion;
        const char* valor;
        int codigo;
        // True when the value is found in a definition with several parts. The plain code "7" is
        // found at position 0 and still answers false.
        bool compuesto;
    };
    // Ranges before a separator compare as text, the last one as integers.
    const std::vector<Caso> casos = {
        {"1_9;20", "10", 0, true}, {"20;1_9", "10", -1, false}, {"20;1_9", "5", 0, true},
        {"20;1_9", "20", 0, true}, {"7", "7", 0, false},         {"7", "8", -1, false},
        {"1_9", "X", -1, false},
    };
    for (const Caso& c : casos) {
        TVariablePrueba v("V", 1, opciones_);
        ASSERT_EQ(v.AnadirCodigo("C", c.definicion), 1) << c.definicion;
        EXPECT_EQ(v.CodigoDeValorTexto(c.valor), c.codigo) << c.definicion << " " << c.valor;
        EXPECT_EQ(v.ValorEnCodigoCompuesto(c.valor), c.compuesto) << c.definicion << " " << c.valor;
    }
}

TEST_F(VariableCodigosTest, CopiarCodigosDeAppendsTheStudyVariablesCodes) {
    TVariablePrueba destino("D", 1, opciones_);
    destino.AnadirCodigo("Cero", "0");
    // Other variables are found through the installed environment, so without one the copy is
    // refused.
    EXPECT_FALSE(destino.CopiarCodigosDe(0));  // no study installed
    EntornoPrueba entorno;
    entorno.variables = {&v_};
    EntornoInstalado instalado(&entorno);
    EXPECT_FALSE(destino.CopiarCodigosDe(1));
    EXPECT_TRUE(destino.CopiarCodigosDe(0));
    // The copied codes follow the existing "Cero", so "1;2" is now at position 1 and "Tres" at 2.
    ASSERT_EQ(destino.NumCodigos(), 3);
    EXPECT_EQ(destino.EtiquetaCodigo(2), "Tres");
    EXPECT_EQ(destino.DefinicionCodigo(1), "1;2");
}

TEST_F(VariableTest, RangesAndBases) {
    TVariablePrueba v("V", 3, opciones_);
    EXPECT_TRUE(v.AnadirRango("Joven", "18_30"));
    // Range labels must differ in more than case, so this is refused although its limits are new.
    // The next line is refused because its limits are reversed.
    EXPECT_FALSE(v.AnadirRango("JOVEN", "40_50"));
    EXPECT_FALSE(v.AnadirRango("Mal", "9_3"));
    // A range may leave its upper limit open.
    EXPECT_TRUE(v.AnadirRango("Mayor", "65_"));
    EXPECT_EQ(v.NumRangos(), 2);
    double bajo = 1, alto = 2;
    v.LimitesRango(0, bajo, alto);
    EXPECT_EQ(bajo, 18);
    EXPECT_EQ(alto, 30);
    // For a position that does not exist the output arguments stay as they were, here 18 from the
    // call before.
    v.LimitesRango(5, bajo, alto);
    EXPECT_EQ(bajo, 18);
    EXPECT_EQ(v.EtiquetaRango(1), "Mayor");
    EXPECT_EQ(v.DefinicionRango(1), "65_");
    EXPECT_EQ(v.DefinicionRango(2), "");
    EXPECT_TRUE(v.BorrarRangos());
    EXPECT_EQ(v.NumRangos(), 0);

    EXPECT_TRUE(v.AnadirBase(2));
    // Adding a base again answers true but leaves a single entry, so three calls give two bases.
    EXPECT_TRUE(v.AnadirBase(2));
    EXPECT_TRUE(v.AnadirBase(-1));
    EXPECT_EQ(v.NumBases(), 2);
    EXPECT_TRUE(v.TieneBase(-1));
    // The name needs an environment to be looked up in. Once one is installed, HOMBRES is found at
    // position 1 and that number is stored.
    EXPECT_FALSE(v.AnadirBasePorNombre("HOMBRES"));
    EntornoPrueba entorno;
    entorno.bases = {"MUJERES", "HOMBRES"};
    EntornoInstalado instalado(&entorno);
    EXPECT_TRUE(v.AnadirBasePorNombre("HOMBRES"));
    EXPECT_FALSE(v.AnadirBasePorNombre("NIÑOS"));
    EXPECT_EQ(v.Bases().Items(), (std::vector<std::int32_t>{2, -1, 1}));
    EXPECT_TRUE(v.BorrarBases());
    EXPECT_EQ(v.NumBases(), 0);
}

TEST_F(VariableTest, CodeBaseAssignments) {
    TVariablePrueba v("V", 3, opciones_);
    v.AnadirBaseCodigo(0, 5, true);
    v.AnadirBaseCodigo(1, 6, false);
    v.AnadirBaseCodigo(0, 7, false);
    EXPECT_EQ(v.BasesDeCodigo(0)->Items(), (std::vector<std::int32_t>{5, 7}));
    EXPECT_EQ(v.BasesDeCodigo(3)->Count(), 0);
    // The position counts through the whole list of assignments, not within one code: code 0 with
    // base 7 was added third.
    EXPECT_EQ(v.PosicionBaseCodigo(0, 7), 2);
    EXPECT_EQ(v.PosicionBaseCodigo(1, 7), -1);
    v.ModificarBaseCodigo(1, 2, 8, true);
    // There are three assignments, so position 3 does not exist and nothing changes.
    v.ModificarBaseCodigo(3, 2, 8, true);
    EXPECT_TRUE(v.BaseCodigoPonderada(1));
    EXPECT_EQ(v.CodigoDeBaseCodigo(1), 2);
    // Removing the first assignment moves the others down, so the modified one with base 8 is now
    // at 0 and position 2 is empty.
    v.BorrarBaseCodigo(0);
    v.BorrarBaseCodigo(-1);
    EXPECT_EQ(v.NumBasesCodigo(), 2);
    EXPECT_EQ(v.BaseDeBaseCodigo(0), 8);
    EXPECT_FALSE(v.BaseCodigoPonderada(2));
}

// An element is stored as a value, a type and the operator in front of it, with '+' assumed for
// the first. "(c1+ca)/2,5" gives 1, -1 and 2.5 with "++/": brackets are dropped, small letters
// accepted and the comma read as a decimal sign. A blank ends the reading, so "C1 + C2" yields its
// first element alone.
TEST(ContrasteParseTest, AnalizarFormulaContraste) {
    ScopedWorkspace ws;
    struct Caso {
        const char* formula;
        std::vector<double> valores;
        std::vector<std::int32_t> tipos;
        std::string operadores;
    };
    const std::vector<Caso> casos = {
        {"C1+C3", {1, 3}, {1, 1}, "++"},
        {"-C1+C3", {1, 3}, {1, 1}, "-+"},
        {"C1C2", {1, 2}, {1, 1}, "+"},
        {"C12CAB", {12, -1}, {1, 1}, "+"},
        {"C1 + C2", {1}, {1}, ""},
        {"(c1+ca)/2,5", {1, -1, 2.5}, {1, 1, 0}, "++/"},
        {"S23/S1", {23, 1}, {2, 2}, "+/"},
        {"NDIF_1*I2", {-1, 2}, {3, 4}, "+*"},
        {"C#C2%C", {0, 2, 0}, {1, 1, 1}, "+#%"},
        {"", {}, {}, ""},
    };
    for (const Caso& c : casos) {
        TDoubleList valores;
        TIntegerList tipos, operadores;
        // A leftover that has to vanish: the parser empties its output lists first, whereas
        // ElementosContraste adds to them.
        valores.Anadir(99);
        AnalizarFormulaContraste(c.formula, valores, tipos, operadores);
        EXPECT_EQ(valores.Items(), c.valores) << c.formula;
        EXPECT_EQ(tipos.Items(), c.tipos) << c.formula;
        EXPECT_EQ(operadores.Items(), std::vector<std::int32_t>(c.operadores.begin(), c.operadores.end()))
            << c.formula;
    }
}

TEST_F(VariableCodigosTest, ContrasteValido) {
    TVariablePrueba otra("OTRA", 3, opciones_);
    // Gives the environment a contrast that a formula can name after an N; "ndif" finds "Dif"
    // without regard to case.
    otra.AnadirContraste("Dif", "C1-C2", 0);
    EntornoPrueba entorno;
    entorno.variables = {&otra};
    EntornoInstalado instalado(&entorno);
    struct Caso {
        const char* formula;
        bool valido;
    };
    const std::vector<Caso> casos = {
        {"C1+C3", true},  {"C4+C3", false}, {"C2", true},     {"I1-I2", true},   {"I0", false},
        {"I3", false},    {"S23/S1", true}, {"S24", false},   {"S", false},      {"C1+C2+3", true},
        {"-C1+C3", true}, {"C1C2", false},  {"C1 + C2", false}, {"ndif+C1", true}, {"NOTRO", false},
        {"CA*2", true},   {"c1+c3", true},  {"C1++", false},   {"C1+", true},    {"C1+-", false},
        {"(C1)", true},   {"X", false},
    };
    for (const Caso& c : casos) EXPECT_EQ(v_.ContrasteValido(c.formula), c.valido) << c.formula;
}

TEST_F(VariableTest, ContrastRecordOperations) {
    TVariablePrueba v("V", 3, opciones_);
    const std::string largo(50, 'N');
    // Too long a name or formula is cut to its field of 40 or 255 characters, and the contrast is
    // still added.
    EXPECT_EQ(v.AnadirContraste(largo, std::string(300, 'C'), 7), 1);
    EXPECT_EQ(v.NombreContraste(0), std::string(40, 'N'));
    EXPECT_EQ(v.ExpresionContraste(0), std::string(255, 'C'));
    EXPECT_EQ(v.TipoContraste(0), 7);
    EXPECT_EQ(v.ModificarContraste(0, "Ñu", "I1", 2), 1);
    EXPECT_EQ(v.NombreContraste(0), "Ñu");
    // A position beyond the end appends a new contrast and also answers 1, so the count rises to
    // 2.
    EXPECT_EQ(v.ModificarContraste(4, "B", "C2", 1), 1);
    ASSERT_EQ(v.NumContrastes(), 2);
    EXPECT_EQ(v.NombreContraste(1), "B");
    EXPECT_EQ(v.NombreContraste(2), "");
    EXPECT_EQ(v.ExpresionContraste(-1), "");
    EXPECT_EQ(v.TipoContraste(2), 0);

    TDoubleList valores;
    TIntegerList tipos, operadores;
    // Stays in front of the result: the elements of "I1" are added behind whatever the lists
    // already hold, so a caller who wants them alone passes empty lists.
    valores.Anadir(42);
    v.ElementosContraste(0, valores, tipos, operadores);
    EXPECT_EQ(valores.Items(), (std::vector<double>{42, 1}));
    EXPECT_EQ(tipos.Items(), (std::vector<std::int32_t>{4}));
    // A contrast that does not exist adds nothing to the lists.
    v.ElementosContraste(9, valores, tipos, operadores);
    EXPECT_EQ(valores.Count(), 2);

    TObjectList<TContraste> copia;
    // The copies are objects of their own, values included, so they remain complete after the
    // original is deleted below.
    v.CopiarContrastes(copia);
    v.BorrarContraste(0);
    // The position is already past the end, so this call removes nothing and one contrast is left.
    v.BorrarContraste(5);
    EXPECT_EQ(v.NumContrastes(), 1);
    ASSERT_EQ(copia.Count(), 2);
    EXPECT_EQ(copia.GetItem(0)->Nombre(), "Ñu");
    EXPECT_EQ(copia.GetItem(0)->Valores.Items(), (std::vector<double>{1}));
    EXPECT_EQ(copia.GetItem(1)->Formula(), "C2");
}

}  // namespace
