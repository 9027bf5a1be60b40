/*
 * Checks the reading and writing of study files whose magic is QTV1.0, QTV1.5 or KCX1.0. A small
 * byte builder composes files field by field, so the reader is tested on bytes the writer had no
 * part in; the writing tests then save a filled study and read it back. Each test has its own
 * temporary folder, workspace and recording shell. The regional signs and the program mode in that
 * workspace affect the outcome, so a test sets them before it loads or saves. Results are judged
 * by the study that comes out and by the messages the shell has recorded.
 */
#include "study/FicheroAntiguo.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "formula/CompiladorCompartido.h"
#include "model/Bases.h"
#include "model/CodigoVir.h"
#include "model/Saltos.h"
#include "model/VariableFisica.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "shell/RecordingShell.h"
#include "shell/TextosIdioma.h"
#include "study/AbrirEstudio.h"
#include "study/Estudi.h"
#include "study/FicheroEstudio.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace fs = std::filesystem;

namespace {

// Version-1 bytes written field by field: short texts, pairs, int32, words.
class Receta {
public:
    // UTF-8 in, Windows-1252 bytes out.
    Receta& Texto(const std::string& t) {
        // The length byte counts encoded bytes, not UTF-8 ones: "é" takes two bytes in UTF-8 but
        // one here. One byte holds at most 255, so longer texts cannot be built with this.
        const std::string bytes = cp1252::Encode(t);
        bytes_ += static_cast<char>(bytes.size());
        bytes_ += bytes;
        return *this;
    }
    // A pair is one short text with a zero byte between its halves, and the length covers all of
    // it: ("B", "x") becomes 3, B, 0, x. The zero is built by count because a "\0" literal would
    // be taken as an empty C string.
    Receta& Par(const std::string& a, const std::string& b) { return Texto(a + std::string(1, '\0') + b); }
    Receta& Byte(std::uint8_t b) {
        bytes_ += static_cast<char>(b);
        return *this;
    }
    Receta& Entero(std::int32_t n) {
        // Lowest byte first: 258 is written as 2, 1, 0, 0. The unsigned conversion gives negative
        // numbers a fixed pattern, so -1 becomes four 0xFF bytes.
        for (int i = 0; i < 4; ++i) bytes_ += static_cast<char>((static_cast<std::uint32_t>(n) >> (8 * i)) & 0xFF);
        return *this;
    }
    // A data record: word L, then each value as a short text.
    Receta& Registro(const std::vector<std::string>& valores) {
        // The word comes before the values it measures, so they are built apart first. {"25,5",
        // "1"} takes 5 + 2 bytes, and its word is 7, 0.
        Receta r;
        for (const std::string& v : valores) r.Texto(v);
        bytes_ += static_cast<char>(r.bytes_.size() & 0xFF);
        bytes_ += static_cast<char>(r.bytes_.size() >> 8);
        bytes_ += r.bytes_;
        return *this;
    }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Fields a to k of a variable with no checks; LON1 8.
void Variable(Receta& r, const std::string& nombre, std::uint8_t tipo, const std::string& etiqueta,
              std::int32_t decimales, const std::vector<std::pair<std::string, std::string>>& saltos,
              const std::vector<std::pair<std::string, std::string>>& codigos) {
    // The bytes carry no field names, so order and width are all the reader has to go by. The two
    // single bytes, 0 and 1, come back as SenalSonora off and CambioPagina on.
    r.Texto(nombre).Byte(tipo).Texto(etiqueta).Entero(8).Entero(decimales).Texto("").Byte(0).Byte(1);
    r.Entero(static_cast<std::int32_t>(saltos.size()));
    for (const auto& [destino, condicion] : saltos) r.Par(destino, condicion);
    r.Entero(0);
    r.Entero(static_cast<std::int32_t>(codigos.size()));
    for (const auto& [etiquetaCodigo, definicion] : codigos) r.Par(etiquetaCodigo, definicion);
}

// "QTV1.0": EDAD (metric, one decimal, a jump to "?") and ZONA (categorical),
// one base, three records, "," decimals.
std::string Fixture10() {
    Receta r;
    // After the magic and the description come three counts: variables, records, bases. The bodies
    // follow in another order: variables, bases, then records.
    r.Texto("QTV1.0").Texto("Encuesta").Entero(2).Entero(3).Entero(1);
    Variable(r, "EDAD", 3, "Edad", 1, {{"?", "\"EDAD\" > 18"}}, {{"Joven", "0_29,5"}, {"Mayor", "30_99"}});
    Variable(r, "ZONA", 1, "Zona", 0, {}, {{"Norte", "1"}, {"Sur", "2"}});
    r.Par("MAYORES", "\"EDAD\" >= 30");
    r.Registro({"25,5", "1"}).Registro({"40", "2"}).Registro({"", "1"});
    return r.Bytes();
}

// The 1.5 layout under the given magic: EDAD as in the 1.0 fixture and
// MARCAS (multiple) with a filter, valid values and field sizes.
std::string Fixture15(const std::string& magic = "QTV1.5", const std::string& multiple = "1;3") {
    Receta r;
    r.Texto(magic).Texto("Encuesta").Entero(2).Entero(3).Entero(0);
    Variable(r, "EDAD", 3, "Edad", 1, {}, {{"Joven", "0_29,5"}});
    // The 1.5 layout adds three fields to each variable: the filters with their count, the valid
    // values and the field size. EDAD has neither of the first two and a size of 4.
    r.Entero(0).Texto("").Entero(4);
    Variable(r, "MARCAS", 2, "Marcas", 0, {}, {{"A", "1"}, {"B", "2"}, {"C", "3"}});
    r.Entero(1).Par("EDAD", "\"EDAD\" > 0").Texto("1_3").Entero(2);
    // The first MARCAS value is the caller's, so a test can vary the list separator found in the
    // file.
    r.Registro({"25,5", multiple}).Registro({"40", "2"}).Registro({"", ""});
    return r.Bytes();
}

// Formula texts may come back with other spacing than they were given, so this drops leading and
// trailing blanks and cuts each inner run to one: "  EDAD  >  18 " becomes "EDAD > 18".
std::string SinBlancosDobles(std::string s) {
    std::string r;
    for (char c : s)
        if (c != ' ' || (!r.empty() && r.back() != ' ')) r += c;
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

class FicheroAntiguoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this has to be a writable array.
        char plantilla[] = "/tmp/fichero-antiguo-XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        carpeta_ = plantilla;
        fs::create_directory(carpeta_ + "/config");
        ajustes_ = std::make_unique<ScopedSettingsFolder>(carpeta_ + "/config");
        CargarTextosIdioma("es");
        // The fixtures are written with these signs, so by default nothing needs converting; tests
        // that want a conversion change them afterwards.
        Ws().Regional.decimal = ',';
        Ws().Regional.list = ';';
        Ws().ModoPrograma = 0;
    }
    void TearDown() override {
        // The settings scope points into the temporary folder, so it ends before the folder is
        // removed.
        ajustes_.reset();
        fs::remove_all(carpeta_);
    }

    Workspace& Ws() { return espacio_.Get(); }
    std::string Ruta(const std::string& nombre) const { return carpeta_ + "/" + nombre; }
    std::string Escribir(const std::string& nombre, const std::string& bytes) {
        EXPECT_TRUE(files::WriteFileAtomically(Ruta(nombre), bytes));
        return Ruta(nombre);
    }
    static std::string Leer(const std::string& ruta) {
        std::string bytes;
        EXPECT_TRUE(files::ReadWholeFile(ruta, bytes)) << ruta;
        return bytes;
    }
    // Only notices of type Error are returned, joined as "title|text"; the notice about renamed
    // variables is not among them.
    std::vector<std::string> Errores() const {
        std::vector<std::string> r;
        for (const AvisoGrabado& a : shell_.Avisos())
            if (a.tipo == TipoAviso::Error) r.push_back(a.titulo + "|" + a.texto);
        return r;
    }
    static std::vector<std::string> Columna(const TEstudi& e, int variable) {
        std::vector<std::string> r;
        for (int i = 0; i < e.NumRegistros(); ++i) r.push_back(e.LeerValor(i, variable));
        return r;
    }

    ScopedWorkspace espacio_;
    RecordingShell shell_;
    // Declared after shell_, so that it is built on a live shell and destroyed before that shell
    // is.
    ScopedShell scoped_{shell_};
    std::string carpeta_;
    std::unique_ptr<ScopedSettingsFolder> ajustes_;
};

TEST_F(FicheroAntiguoTest, The10FixtureReadsInTheSiblingMode) {
    TEstudi e;
    ASSERT_TRUE(CargarFormatoAntiguo(e, Escribir("a.qtv", Fixture10()), true));
    EXPECT_EQ(e.Descripcion, "Encuesta");
    ASSERT_EQ(e.NumVariables(), 2);
    const TVariable& edad = *e.Variable(0);
    EXPECT_EQ(edad.Nombre(), "EDAD");
    EXPECT_EQ(edad.TipoVisual(), 3);
    EXPECT_EQ(edad.Texto(), "Edad");
    EXPECT_EQ(edad.Longitud, 8);
    EXPECT_EQ(edad.Decimales(), 1);
    EXPECT_TRUE(edad.CambioPagina);
    EXPECT_FALSE(edad.SenalSonora);
    ASSERT_EQ(edad.NumCodigos(), 2);
    EXPECT_EQ(edad.EtiquetaCodigo(0), "Joven");
    EXPECT_EQ(edad.DefinicionCodigo(0), "0_29,5");
    EXPECT_EQ(e.Variable(1)->TipoVisual(), 1);
    EXPECT_EQ(e.Variable(1)->EtiquetaCodigo(1), "Sur");

    ASSERT_EQ(e.NumSaltos(0), 1);
    EXPECT_EQ(e.VariableDestinoSalto(0, 0), "?");
    // The file puts variable names in quotes; the study gives the condition back without them.
    EXPECT_EQ(SinBlancosDobles(e.CondicionSalto(0, 0)), "EDAD > 18");
    ASSERT_EQ(e.NumBases(), 1);
    EXPECT_EQ(e.NombreBase(0), "MAYORES");
    EXPECT_EQ(SinBlancosDobles(e.DefinicionBase(0)), "EDAD >= 30");

    ASSERT_EQ(e.NumRegistros(), 3);
    EXPECT_EQ(e.ValorNumerico(0, 0), 25.5);
    EXPECT_EQ(e.ValorNumerico(1, 0), 40.0);
    // The third record's empty text is a missing value, not 0.
    EXPECT_TRUE(e.EsVacio(2, 0));
    EXPECT_EQ(Columna(e, 1), (std::vector<std::string>{"1", "2", "1"}));
    EXPECT_EQ(e.NumRegistrosSeleccionados(), 3);
    EXPECT_EQ(e.Opciones.FormatoFichero, kFormatoAntiguo10);
    EXPECT_FALSE(e.Modificado);
    EXPECT_EQ(e.NombreFichero, Ruta("a.qtv"));
    EXPECT_TRUE(Errores().empty());
}

TEST_F(FicheroAntiguoTest, The15FixtureCarriesFiltersValidValuesAndFieldSizes) {
    TEstudi e;
    ASSERT_TRUE(CargarFormatoAntiguo(e, Escribir("b.qtv", Fixture15()), false));
    ASSERT_EQ(e.NumVariables(), 2);
    EXPECT_EQ(e.Variable(0)->TamCampoGrabacion, 4);
    EXPECT_EQ(e.Variable(1)->TamCampoGrabacion, 2);
    EXPECT_EQ(e.Variable(1)->ValoresValidos(), "1_3");
    ASSERT_EQ(e.NumFiltros(1), 1);
    EXPECT_EQ(e.VariableFiltro(1, 0), "EDAD");
    EXPECT_EQ(SinBlancosDobles(e.CondicionFiltro(1, 0)), "EDAD > 0");
    EXPECT_EQ(Columna(e, 1), (std::vector<std::string>{"1;3", "2", ""}));
    EXPECT_EQ(e.ValorNumerico(0, 0), 25.5);
    EXPECT_EQ(e.Opciones.FormatoFichero, kFormatoAntiguo15);
}

// What this reader accepts saves as a current study that opens again the same.
TEST_F(FicheroAntiguoTest, EveryStudyReadSavesAndOpensAgain) {
    struct Caso {
        const char* nombre;
        int modo;
        std::string bytes;
    };
    Receta pesada;
    // One variable, one record, no bases. The accented name is changed on loading, so the
    // comparison below is with the loaded study, not with the bytes of the file.
    pesada.Texto("QTV1.0").Texto("").Entero(1).Entero(1).Entero(0);
    Variable(pesada, "PONDERACIÓN", 3, "", 2, {}, {});
    pesada.Registro({"1,5"});
    const std::vector<Caso> casos = {
        {"1.0", 0, Fixture10()},
        {"1.5", 0, Fixture15()},
        {"this product's", 1, Fixture15("KCX1.0")},
        {"a renamed weight", 0, pesada.Bytes()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Ws().ModoPrograma = c.modo;
        TEstudi e;
        ASSERT_TRUE(CargarFormatoAntiguo(e, Escribir("v.qtv", c.bytes), false));
        ASSERT_TRUE(GuardarEstudio(e, Ruta("v.kcx"), true));
        TEstudi otra;
        ASSERT_TRUE(CargarEstudio(otra, Ruta("v.kcx"), true, false));
        ASSERT_EQ(otra.NumVariables(), e.NumVariables());
        for (int v = 0; v < e.NumVariables(); ++v) {
            EXPECT_EQ(otra.NombreVariable(v), e.NombreVariable(v));
            EXPECT_EQ(Columna(otra, v), Columna(e, v));
        }
        EXPECT_EQ(otra.NumBases(), e.NumBases());
        // The weight is held as an index, so it has to survive both the rename and the save.
        EXPECT_EQ(otra.Opciones.VarPon, e.Opciones.VarPon);
    }
    EXPECT_TRUE(Errores().empty());
}

TEST_F(FicheroAntiguoTest, EachModeAcceptsOnlyItsMagics) {
    struct Caso {
        int modo;
        std::string bytes;
        bool aceptado;
    };
    const Caso casos[] = {
        {0, Fixture10(), true},
        {0, Fixture15("QTV1.5"), true},
        {0, Fixture15("KCX1.0"), false},
        {1, Fixture10(), false},
        {1, Fixture15("QTV1.5"), false},
        {1, Fixture15("KCX1.0"), true},
        {0, Receta().Texto("QTV2.0").Bytes(), false},
        {1, Receta().Texto("KCX1.1").Entero(0).Bytes(), false},
        {1, "", false},
    };
    for (const Caso& c : casos) {
        Ws().ModoPrograma = c.modo;
        TEstudi e;
        const std::string ruta = Escribir("m.qtv", c.bytes);
        EXPECT_EQ(CargarFormatoAntiguo(e, ruta, false), c.aceptado) << c.modo << " " << c.bytes.substr(1, 6);
        // Both fixtures define two variables; a refused file must leave the study without any.
        EXPECT_EQ(e.NumVariables(), c.aceptado ? 2 : 0);
    }
    // A refused magic leaves no message; only the file name changed.
    EXPECT_TRUE(Errores().empty());
    TEstudi e;
    const std::string nombre = e.NombreFichero;
    // There is no file to open, so here even the file name stays as it was.
    EXPECT_FALSE(CargarFormatoAntiguo(e, Ruta("no-existe.qtv"), false));
    EXPECT_EQ(e.NombreFichero, nombre);
}

TEST_F(FicheroAntiguoTest, TruncationAtEveryOffsetFailsTheLoadWithAMessage) {
    for (const std::string& completo : {Fixture10(), Fixture15()}) {
        // Every prefix is tried, from an empty file to all bytes but the last. The last record
        // ends the file, so even one missing byte must be noticed.
        for (std::size_t largo = 0; largo < completo.size(); ++largo) {
            shell_.Limpiar();
            TEstudi e;
            ASSERT_FALSE(CargarFormatoAntiguo(e, Escribir("corto.qtv", completo.substr(0, largo)), true)) << largo;
            EXPECT_EQ(e.NumVariables(), 0) << largo;
            EXPECT_EQ(e.NumBases(), 0) << largo;
            // Before the whole magic is there, the file is simply not of this kind.
            if (largo < 7) {
                EXPECT_TRUE(Errores().empty()) << largo;
                continue;
            }
            ASSERT_EQ(Errores().size(), 1U) << largo;
            const std::string prefijo = "Cargar estudio|No se puede cargar el estudio " + Ruta("corto.qtv") +
                                        "\rLa lectura se detuvo en el byte ";
            ASSERT_EQ(Errores()[0].substr(0, prefijo.size()), prefijo) << largo;
            // The offset is where the field that could not be read begins.
            const std::size_t offset = std::stoul(Errores()[0].substr(prefijo.size()));
            // The magic was read, so no failure can be placed before byte 7, and none beyond the
            // bytes kept: a file cut at 10 must report a byte from 7 to 10.
            EXPECT_LE(offset, largo);
            EXPECT_GE(offset, 7U);
        }
    }
}

// Found by fuzzing: a huge LON2 built a display format of that many characters.
TEST_F(FicheroAntiguoTest, DecimalsTheVariableDoesNotAllowAreDamageAtTheirByte) {
    // 21 and -1 are refused just like the huge numbers, so a guard against memory use alone would
    // not pass. The variable must not reach the study half built.
    for (std::int32_t decimales : {100000000, 0x7FFFFFFF, -1, 21}) {
        SCOPED_TRACE(decimales);
        Receta r;
        r.Texto("QTV1.0").Texto("").Entero(1).Entero(0).Entero(0);
        Variable(r, "EDAD", 3, "", decimales, {}, {});
        shell_.Limpiar();
        TEstudi e;
        EXPECT_FALSE(CargarFormatoAntiguo(e, Escribir("d.qtv", r.Bytes()), false));
        EXPECT_EQ(e.NumVariables(), 0);
        // Magic 7, description 1, three counts 12, name 5, type 1, label 1, LON1 4.
        EXPECT_EQ(Errores(), std::vector<std::string>{"Cargar estudio|No se puede cargar el estudio " +
                                                      Ruta("d.qtv") + "\rLa lectura se detuvo en el byte 31"});
    }
}

TEST_F(FicheroAntiguoTest, ARecordLongerThanItsWordIsRefused) {
    std::string bytes = Fixture10();
    // The last record's second value claims 9 bytes where 1 is left.
    bytes[bytes.size() - 2] = 9;
    TEstudi e;
    EXPECT_FALSE(CargarFormatoAntiguo(e, Escribir("d.qtv", bytes), false));
    ASSERT_EQ(Errores().size(), 1U);
    // The file ends with the record 3, 0, 0, 1, "1": the word, an empty value, then a length and
    // its text. That last length, at size - 2, was overwritten; the byte reported is the next one,
    // where the text begins.
    EXPECT_NE(Errores()[0].find("byte " + std::to_string(bytes.size() - 1)), std::string::npos) << Errores()[0];
}

TEST_F(FicheroAntiguoTest, RulesCompileOnceEveryVariableExists) {
    InstalarCompiladorCompartido();
    // EDAD's jump names ZONA, which the file defines after it.
    Receta r;
    r.Texto("QTV1.0").Texto("").Entero(2).Entero(1).Entero(1);
    Variable(r, "EDAD", 3, "", 0, {{"ZONA", "\"ZONA\" = 1"}}, {});
    Variable(r, "ZONA", 1, "", 0, {}, {{"N", "1"}});
    r.Par("B", "\"ZONA\" = 1");
    r.Registro({"3", "1"});
    TEstudi e;
    // The result is kept until the compiler is uninstalled: a failing ASSERT here would return at
    // once and leave it installed for later tests.
    const bool leido = CargarFormatoAntiguo(e, Escribir("k.qtv", r.Bytes()), false);
    InstalarCompiladorCondiciones({});
    ASSERT_TRUE(leido);
    ASSERT_EQ(e.NumSaltos(0), 1);
    // ZONA is variable 1 and the jump belongs to variable 0, so compiling while EDAD was being
    // read could not have found it. A size above 0 shows that code was produced.
    EXPECT_GT(e.Salto(0, 0)->Size(), 0U);
    EXPECT_TRUE(e.BasePorIndice(0).Compilado());
}

TEST_F(FicheroAntiguoTest, WithoutACompilerTheRuleTextsStay) {
    TEstudi e;
    ASSERT_TRUE(CargarFormatoAntiguo(e, Escribir("a.qtv", Fixture10()), false));
    // No compiler is installed. Size 0 means the jump has its text but no code, and the load
    // succeeds all the same.
    EXPECT_EQ(e.Salto(0, 0)->Size(), 0U);
    EXPECT_FALSE(e.BasePorIndice(0).Compilado());
    EXPECT_FALSE(e.CondicionSalto(0, 0).empty());
    EXPECT_FALSE(e.DefinicionBase(0).empty());
}

TEST_F(FicheroAntiguoTest, DecimalSignIsFoundInTheDataAndConverted) {
    struct Caso {
        char decimalEstudio;
        const char* primerCodigo;
        const char* definicionLeida;
        const char* valorLeido;
    };
    // When the study uses ".", the comma in the first code, "0_29,5", marks the file as written
    // with commas, so both that code and the value "25,5" are converted. When the study uses ",",
    // the same file is left as it is.
    const Caso casos[] = {
        {',', "0_29,5", "0_29,5", "25,5"},
        {'.', "0_29,5", "0_29.5", "25.5"},
        // The first sign found decides for the whole read: after "." the value
        // "25,5" is not converted, and a metric variable refuses it.
        {'.', "0_29.5", "0_29.5", ""},
        // No sign in the codes: the first value decides.
        {'.', "0_29", "0_29", "25.5"},
    };
    for (const Caso& c : casos) {
        Ws().Regional.decimal = c.decimalEstudio;
        Receta r;
        r.Texto("QTV1.0").Texto("").Entero(1).Entero(2).Entero(0);
        Variable(r, "EDAD", 3, "", 1, {}, {{"J", c.primerCodigo}});
        r.Registro({"25,5"}).Registro({"7"});
        TEstudi e;
        ASSERT_TRUE(CargarFormatoAntiguo(e, Escribir("s.qtv", r.Bytes()), false)) << c.primerCodigo;
        EXPECT_EQ(e.Variable(0)->DefinicionCodigo(0), c.definicionLeida) << c.primerCodigo;
        EXPECT_EQ(e.LeerValor(0, 0), c.valorLeido) << c.primerCodigo;
        // The study keeps the system's sign, not the one found in the file.
        EXPECT_EQ(e.Opciones.SepDecimal, c.decimalEstudio);
    }
}

TEST_F(FicheroAntiguoTest, ListSeparatorIsFoundInMultipleValues) {
    struct Caso {
        char listaSistema;
        const char* primerValor;
        std::vector<std::string> leidos;
    };
    // A conversion happens only when the two separators differ: "1;3" becomes "1,3" where the
    // system uses ",". "2" and the empty value hold no separator and pass unchanged.
    const Caso casos[] = {
        {';', "1;3", {"1;3", "2", ""}},
        {',', "1;3", {"1,3", "2", ""}},
        {',', "1,3", {"1,3", "2", ""}},
    };
    for (const Caso& c : casos) {
        Ws().Regional.list = c.listaSistema;
        TEstudi e;
        ASSERT_TRUE(CargarFormatoAntiguo(e, Escribir("l.qtv", Fixture15("QTV1.5", c.primerValor)), false));
        EXPECT_EQ(Columna(e, 1), c.leidos) << c.primerValor;
    }
}

TEST_F(FicheroAntiguoTest, SeparatorDetectionFollowsItsRules) {
    TSeparadoresLectura s;
    // Digits alone, be it one or two, do not reveal a separator, so detection stays open.
    DetectarSeparadorLista(s, "7");
    EXPECT_TRUE(s.listaPendiente);
    DetectarSeparadorLista(s, "13");
    EXPECT_TRUE(s.listaPendiente);
    // The first character that is not a digit, "/", becomes the file's separator. It differs from
    // the system's ";", so conversion is switched on.
    DetectarSeparadorLista(s, "13/4");
    EXPECT_FALSE(s.listaPendiente);
    EXPECT_EQ(s.listaFichero, '/');
    EXPECT_TRUE(s.convertirLista);

    std::string texto = "1/2/3";
    EXPECT_TRUE(ConvertirSeparadorLista(s, texto));
    EXPECT_EQ(texto, "1;2;3");
    texto = "12";
    EXPECT_FALSE(ConvertirSeparadorLista(s, texto));
    texto = "/";
    EXPECT_FALSE(ConvertirSeparadorLista(s, texto));

    // A first value holding the system separator ends detection, converting nothing.
    TSeparadoresLectura t;
    texto = "1;2";
    AjustarListaLeida(t, texto);
    EXPECT_FALSE(t.listaPendiente);
    EXPECT_FALSE(t.convertirLista);
    // Detection ended with the first value, so a "/" that turns up later stays as it is, although
    // s above would have converted it.
    texto = "1/2";
    AjustarListaLeida(t, texto);
    EXPECT_EQ(texto, "1/2");
}

TEST_F(FicheroAntiguoTest, ConditionsAndBasesFollowTheFoundSeparators) {
    Ws().Regional.decimal = '.';
    Receta r;
    r.Texto("QTV1.0").Texto("").Entero(1).Entero(1).Entero(1);
    // The variable has no codes, so the comma has to be found in a rule text or in the value
    // "3,5". Wherever it is found, both rules must come out with "." and the value must read as
    // 3.5.
    Variable(r, "EDAD", 3, "", 1, {{"", "\"EDAD\" > 1,5"}}, {});
    r.Par("B", "\"EDAD\" < 2,5");
    r.Registro({"3,5"});
    TEstudi e;
    ASSERT_TRUE(CargarFormatoAntiguo(e, Escribir("c.qtv", r.Bytes()), false));
    EXPECT_EQ(SinBlancosDobles(e.CondicionSalto(0, 0)), "EDAD > 1.5");
    EXPECT_EQ(SinBlancosDobles(e.DefinicionBase(0)), "EDAD < 2.5");
    EXPECT_EQ(e.ValorNumerico(0, 0), 3.5);
}

// The formula language cannot read "PONDERACIÓN": the variable is renamed, and
// the weight rule still takes it.
TEST_F(FicheroAntiguoTest, WeightVariableIsTheMetricPonderacion) {
    for (std::uint8_t tipo : {std::uint8_t{3}, std::uint8_t{4}}) {
        Receta r;
        r.Texto("QTV1.0").Texto("").Entero(2).Entero(0).Entero(0);
        Variable(r, "SEXO", 1, "", 0, {}, {});
        Variable(r, "PONDERACIÓN", tipo, "", 2, {}, {});
        TEstudi e;
        ASSERT_TRUE(CargarFormatoAntiguo(e, Escribir("p.qtv", r.Bytes()), false));
        // The name fits in both rounds, but only type 3 can be the weight; it sits at index 1,
        // after SEXO. Type 4 leaves Pon off and VarPon at -1, while the rename happens for both.
        EXPECT_EQ(e.Opciones.Pon, tipo == 3) << int(tipo);
        EXPECT_EQ(e.Opciones.VarPon, tipo == 3 ? 1 : -1) << int(tipo);
        EXPECT_EQ(e.NombreVariable(1), "PONDERACION") << int(tipo);
        ASSERT_FALSE(shell_.Avisos().empty());
        EXPECT_EQ(shell_.Avisos().back().texto,
                  "Estos nombres de variable no se pueden usar en fórmulas y se han cambiado:"
                  "\rPONDERACIÓN -> PONDERACION");
    }
}

TEST_F(FicheroAntiguoTest, ExtraValuesAndShortRecordsAreTolerated) {
    Receta r;
    r.Texto("QTV1.0").Texto("").Entero(2).Entero(2).Entero(0);
    Variable(r, "A", 1, "", 0, {}, {});
    Variable(r, "B", 1, "", 0, {}, {});
    // There are two variables. The first record's "3" and "4" are dropped, and the next record is
    // still found at its place. That one has no value for B, which stays empty.
    r.Registro({"1", "2", "3", "4"}).Registro({"5"});
    TEstudi e;
    ASSERT_TRUE(CargarFormatoAntiguo(e, Escribir("x.qtv", r.Bytes()), false));
    EXPECT_EQ(Columna(e, 0), (std::vector<std::string>{"1", "5"}));
    EXPECT_EQ(Columna(e, 1), (std::vector<std::string>{"2", ""}));
}

TEST_F(FicheroAntiguoTest, ATypeWithNoClassIsRefused) {
    Receta r;
    r.Texto("QTV1.0").Texto("").Entero(1).Entero(0).Entero(0);
    Variable(r, "F", 15, "", 0, {}, {});
    TEstudi e;
    EXPECT_FALSE(CargarFormatoAntiguo(e, Escribir("t.qtv", r.Bytes()), false));
    EXPECT_EQ(e.NumVariables(), 0);
    EXPECT_EQ(Errores().size(), 1U);
}

TEST_F(FicheroAntiguoTest, OpcionesPorDefectoTakesTheSettingsAndResetsTheRest) {
    EscribirIniCadena("Generals", "GuardarMin", "25");
    EscribirIniCadena("Visualitzacio", "ColsTrunc", "12");
    EscribirIniCadena("Pagina", "CapTex", "Cabecera");
    TEstudi e;
    // The fields to be reset start from values other than the expected ones, so that a field left
    // untouched shows up.
    e.Opciones.GuardarMin = 1;
    e.Opciones.TipusGrav = 2;
    e.Opciones.Pon = true;
    e.Opciones.VarPon = 4;
    e.Opciones.CabTab = "x";
    e.CondicionSeleccion = "A=1";
    e.GruposCalculoUni = true;
    e.Modificado = true;
    OpcionesPorDefecto(e);
    EXPECT_EQ(e.Opciones.GuardarMin, 25);
    EXPECT_EQ(e.Opciones.ColsTrunc, 12);
    EXPECT_EQ(e.Opciones.CapTex, "Cabecera");
    EXPECT_EQ(e.Opciones.TipusGrav, 2);  // not an option of these files: kept
    EXPECT_EQ(e.Opciones.DecEst, -1);    // unreadable
    EXPECT_EQ(e.Opciones.PerMinCol, 0);
    EXPECT_FALSE(e.Opciones.Pon);
    EXPECT_EQ(e.Opciones.VarPon, -1);
    EXPECT_TRUE(e.Opciones.CabTab.empty());
    EXPECT_EQ(e.Opciones.ReservadoCabTab, 1);
    EXPECT_TRUE(e.CondicionSeleccion.empty());
    EXPECT_FALSE(e.GruposCalculoUni);
    EXPECT_FALSE(e.Modificado);
}

// A study of a metric and a categorical variable over three records.
void Llenar(TEstudi& e) {
    e.Descripcion = "Estudio";
    // The indexes matter: the rules and values below refer to EDAD as 0 and ZONA as 1. A failed
    // ASSERT only leaves this function, not the test that called it.
    ASSERT_EQ(e.CrearVariable("EDAD", 3), 0);
    ASSERT_EQ(e.CrearVariable("ZONA", 1), 1);
    e.Variable(0)->SetTexto("Edad");
    e.Variable(0)->SetDecimales(1);
    e.Variable(1)->SetTexto("Zona");
    e.Variable(1)->AnadirCodigo("Norte", "1");
    e.Variable(1)->AnadirCodigo("Sur", "2");
    // Both jumps use "?", one on a variable with a successor and one on the last variable; the 1.0
    // writing test depends on that difference.
    ASSERT_TRUE(e.AnadirSalto(0, "?", "EDAD > 18", false, ""));
    ASSERT_TRUE(e.AnadirSalto(1, "?", "ZONA = 1", false, ""));
    ASSERT_TRUE(e.AnadirControl(1, "ZONA < 3", false, "", 0));
    ASSERT_TRUE(e.AnadirOCambiarBase("NORTE", "ZONA = 1", false));
    const char* valores[3][2] = {{"25,5", "1"}, {"40", "2"}, {"", "1"}};
    for (int r = 0; r < 3; ++r) {
        ASSERT_EQ(e.AnadirRegistro(true), r);
        for (int v = 0; v < 2; ++v) e.EscribirValor(r, v, valores[r][v]);
    }
}

class EscrituraAntiguaTest : public FicheroAntiguoTest {
protected:
    void SetUp() override {
        // The base part comes first because it sets the "," that the values in Llenar are written
        // with.
        FicheroAntiguoTest::SetUp();
        Llenar(e_);
    }

    TEstudi e_;
};

TEST_F(EscrituraAntiguaTest, A10FileRoundTripsWithQuestionTargetsNamed) {
    // The name has no extension, and ".qtv" is added on saving. In this mode the last argument
    // selects the layout: 0 for 1.0, 1 for 1.5.
    ASSERT_TRUE(GuardarFormatoAntiguo(e_, Ruta("w"), 0));
    EXPECT_EQ(Leer(Ruta("w.qtv")).substr(0, 7), std::string("\x06QTV1.0"));
    EXPECT_EQ(e_.Opciones.FormatoFichero, kFormatoAntiguo10);
    EXPECT_FALSE(e_.Modificado);

    TEstudi leido;
    ASSERT_TRUE(AbrirFichero(leido, Ruta("w.qtv"), true, true));
    ASSERT_EQ(leido.NumVariables(), 2);
    EXPECT_EQ(leido.Descripcion, "Estudio");
    EXPECT_EQ(leido.Variable(0)->Texto(), "Edad");
    EXPECT_EQ(leido.Variable(0)->Decimales(), 1);
    // In a 1.0 file the "?" of EDAD becomes the name of the variable that follows it, ZONA. ZONA
    // is the last one, so its own target comes back empty.
    EXPECT_EQ(leido.VariableDestinoSalto(0, 0), "ZONA");
    EXPECT_EQ(leido.VariableDestinoSalto(1, 0), "");
    EXPECT_EQ(SinBlancosDobles(leido.CondicionSalto(0, 0)), "EDAD > 18");
    EXPECT_EQ(SinBlancosDobles(leido.CondicionControl(1, 0)), "ZONA < 3");
    EXPECT_EQ(SinBlancosDobles(leido.DefinicionBase(0)), "ZONA = 1");
    EXPECT_EQ(leido.Variable(1)->DefinicionCodigo(1), "2");
    EXPECT_EQ(Columna(leido, 0), Columna(e_, 0));
    EXPECT_EQ(Columna(leido, 1), Columna(e_, 1));
    EXPECT_TRUE(Errores().empty());
}

TEST_F(EscrituraAntiguaTest, The15FieldsAndTargetsTravelInEachMode) {
    struct Caso {
        int modo;
        int version;
        const char* magic;
    };
    // In mode 1 the version asked for makes no difference: 0 and 1 both give KCX1.0 with the 1.5
    // fields.
    const Caso casos[] = {{0, 1, "QTV1.5"}, {1, 0, "KCX1.0"}, {1, 1, "KCX1.0"}};
    e_.Variable(1)->TamCampoGrabacion = 3;
    e_.Variable(1)->SetValoresValidos("1_2");
    ASSERT_TRUE(e_.AnadirFiltro(1, "EDAD", "EDAD > 0", false, ""));
    for (const Caso& c : casos) {
        Ws().ModoPrograma = c.modo;
        ASSERT_TRUE(GuardarFormatoAntiguo(e_, Ruta("v.qtv"), c.version));
        EXPECT_EQ(Leer(Ruta("v.qtv")).substr(1, 6), c.magic);
        EXPECT_EQ(e_.Opciones.FormatoFichero, kFormatoAntiguo15);
        TEstudi leido;
        ASSERT_TRUE(AbrirFichero(leido, Ruta("v.qtv"), true, false)) << c.magic;
        EXPECT_EQ(leido.VariableDestinoSalto(0, 0), "?");
        EXPECT_EQ(leido.Variable(1)->TamCampoGrabacion, 3);
        EXPECT_EQ(leido.Variable(1)->ValoresValidos(), "1_2");
        EXPECT_EQ(leido.VariableFiltro(1, 0), "EDAD");
    }
}

TEST_F(FicheroAntiguoTest, WhatTheFormatCannotHoldIsRefusedBeforeWriting) {
    auto alfa = [](TEstudi& e, const std::string& nombre) {
        const int i = e.CrearVariable(nombre, 5);
        EXPECT_GE(i, 0);
        return i;
    };
    struct Caso {
        std::function<void(TEstudi&)> preparar;
        std::string motivo;
    };
    const std::string largo(256, 'x');
    // A code's label and definition share one short text with a zero between them, so 255
    // characters and "3" make 257. In the last case, 270 values of 250 characters fit singly but
    // take 270 * 251 = 67770 bytes together. The messages count records from 1, so index 1 is
    // reported as record 2.
    const Caso casos[] = {
        {[&](TEstudi& e) { e.Variable(0)->SetTexto(largo); },
         "La variable EDAD: el campo TEXEXT tiene más de 255 caracteres"},
        {[&](TEstudi& e) { e.Variable(1)->AnadirCodigo(std::string(255, 'c'), "3"); },
         "La variable ZONA: el campo código 3 tiene más de 255 caracteres"},
        {[&](TEstudi& e) { e.Descripcion = largo; }, "El estudio: el campo DESCRI tiene más de 255 caracteres"},
        {[&](TEstudi& e) { e.EscribirValor(1, alfa(e, "TEXTO"), largo); },
         "La variable TEXTO: el valor del registro 2 tiene más de 255 caracteres"},
        {[&](TEstudi& e) {
             for (int i = 0; i < 270; ++i) e.EscribirValor(0, alfa(e, "T" + std::to_string(i)), std::string(250, 'y'));
         },
         "El registro 1 ocupa más de 65535 bytes"},
    };
    for (const Caso& c : casos) {
        TEstudi e;
        Llenar(e);
        c.preparar(e);
        shell_.Limpiar();
        EXPECT_FALSE(GuardarFormatoAntiguo(e, Ruta("r.qtv"), 1)) << c.motivo;
        // The sizes are checked before the file is created, so a refusal leaves nothing on disk.
        EXPECT_FALSE(files::FileExists(Ruta("r.qtv"))) << c.motivo;
        ASSERT_EQ(Errores().size(), 1U) << c.motivo;
        EXPECT_EQ(Errores()[0], "Guardar estudio|No se puede guardar el estudio " + Ruta("r.qtv") + "\r" + c.motivo);
    }
}

TEST_F(EscrituraAntiguaTest, TextsOfExactly255CharactersAreWritten) {
    // The limit applies to encoded bytes: this text is 256 bytes in UTF-8 but 255 in Windows-1252,
    // so it just fits.
    const std::string justo = std::string(254, 'e') + "é";
    e_.Variable(0)->SetTexto(justo);
    ASSERT_TRUE(GuardarFormatoAntiguo(e_, Ruta("j.qtv"), 1));
    TEstudi leido;
    ASSERT_TRUE(CargarFormatoAntiguo(leido, Ruta("j.qtv"), false));
    EXPECT_EQ(leido.Variable(0)->Texto(), justo);
}

TEST_F(EscrituraAntiguaTest, CharactersTheCodePageLacksAreNamedBySaving) {
    e_.Variable(1)->SetTexto("Zona ✓");
    const int texto = e_.CrearVariable("NOTA", 5);
    e_.EscribirValor(2, texto, "bien ✓");
    // A character outside the code page is no reason to refuse: it becomes "?", the save succeeds,
    // and a single notice names both the variable with the label and the column of data.
    ASSERT_TRUE(GuardarFormatoAntiguo(e_, Ruta("q.qtv"), 1));
    ASSERT_EQ(shell_.Avisos().size(), 1U);
    EXPECT_EQ(shell_.Avisos()[0].texto,
              "Algunos caracteres no admitidos se guardaron como \"?\" en:"
              "\rLa variable ZONA\rLos datos de la variable NOTA");
    TEstudi leido;
    ASSERT_TRUE(CargarFormatoAntiguo(leido, Ruta("q.qtv"), false));
    EXPECT_EQ(leido.Variable(1)->Texto(), "Zona ?");
    EXPECT_EQ(leido.LeerValor(2, 2), "bien ?");
}

TEST_F(EscrituraAntiguaTest, AFileThatCannotBeCreatedFailsSilently) {
    EXPECT_FALSE(GuardarFormatoAntiguo(e_, Ruta("no/existe/f.qtv"), 1));
    EXPECT_TRUE(shell_.Avisos().empty());
    // A failed save does not clear the flag, so the changes still count as unsaved.
    EXPECT_TRUE(e_.Modificado);
}

TEST_F(EscrituraAntiguaTest, OpeningDispatchesByTheFirstSixBytes) {
    // The extension does not decide: this file is in the current format under a .qtv name, and its
    // content selects the reader.
    ASSERT_TRUE(GuardarEstudio(e_, Ruta("actual.qtv"), true));
    TEstudi actual;
    EXPECT_TRUE(AbrirFichero(actual, Ruta("actual.qtv"), true, false));
    EXPECT_EQ(actual.Opciones.FormatoFichero, 2);
    TEstudi corto;
    // Three bytes are too few to hold the six that are compared, so opening fails.
    EXPECT_FALSE(AbrirFichero(corto, Escribir("corto", "QTV"), true, false));
    TEstudi ninguno;
    EXPECT_FALSE(AbrirFichero(ninguno, Ruta("falta.qtv"), true, false));
}

}  // namespace
