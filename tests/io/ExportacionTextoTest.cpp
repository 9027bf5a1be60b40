/*
 * Exports a two-record study as text in several formats and compares what lands in the file with
 * exact strings. The fixture fills and selects the study, Con makes options for one separator, and
 * Exportar writes the file and reads it back. Most tests change the options or the study first and
 * then go the same way, while two call the line-building functions directly. The last test feeds
 * the exported file to the import.
 */
#include "io/ExportacionTexto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IoTestSupport.h"
#include "io/ImportacionTexto.h"

namespace {

// NOMBRE (text), EDAD (numeric), P5 (multiple with codes 1, 2, 3), an
// expression X and SEXO (categorical), shown as the current study.
class ExportacionTextoTest : public IoTest {
protected:
    // Variables are numbered from 0 in the order they are created, so EDAD is 1 and SEXO is 4. X
    // is expected in none of the exported headers.
    ExportacionTextoTest() {
        e_.CrearVariable("NOMBRE", 5);
        e_.CrearVariable("EDAD", 3);
        e_.Variable(1)->SetDecimales(1);
        const int p5 = e_.CrearVariable("P5", 2);
        for (const char* c : {"1", "2", "3"}) e_.Variable(p5)->AnadirCodigo(std::string("C") + c, c);
        e_.CrearVariable("X", 13);
        e_.CrearVariable("SEXO", 1);
        e_.AnadirRegistros(2);
        Fila(0, {"abc", "12", "1;3", "", "2"});
        Fila(1, {"Ana, B", "3,5", "", "", ""});
        e_.Seleccionar("", "");
    }
    // The place in the list is the variable number, so X needs an empty entry to keep SEXO at 4.
    void Fila(int r, const std::vector<std::string>& valores) {
        for (std::size_t v = 0; v < valores.size(); ++v) e_.EscribirValor(r, static_cast<int>(v), valores[v]);
    }
    // The options are a copy, so setting the file name here leaves the caller's unchanged.
    std::string Exportar(OpcionesExportacionTexto o) {
        o.fichero = Ruta("salida.txt");
        EXPECT_TRUE(ExportarTexto(e_, o));
        return Leer(o.fichero);
    }
    static OpcionesExportacionTexto Con(const std::string& separador) {
        OpcionesExportacionTexto o;
        o.separador = separador;
        return o;
    }

    TEstudi e_;
    // Declared after e_, which it refers to, so it is built later and destroyed earlier.
    EstudioMostrado mostrado_{e_};
};

// The answer 1;3 becomes the flags 1;0;1. The empty SEXO at the end of the second record leaves
// neither a field nor a separator.
TEST_F(ExportacionTextoTest, TextsAreQuotedNumbersNotAndMultiplesBecomeFlags) {
    EXPECT_EQ(Exportar(Con(";")),
              "\"NOMBRE\";\"EDAD\";\"P5_1\";\"P5_2\";\"P5_3\";\"SEXO\"\n"
              "\"abc\";12;1;0;1;2\n"
              "\"Ana, B\";3,5;0;0;0\n");
}

TEST_F(ExportacionTextoTest, AFieldHoldingTheSeparatorStaysOneField) {
    OpcionesExportacionTexto o = Con(",");
    o.nombres = false;
    // Quoting is off, yet 3,5 and Ana, B still get quotes because the comma would split them.
    o.comillas = 0;
    EXPECT_EQ(Exportar(o), "abc,12,1,0,1,2\n\"Ana, B\",\"3,5\",0,0,0\n");
}

TEST_F(ExportacionTextoTest, QuotesInsideAQuotedFieldAreDoubled) {
    std::string linea;
    AnadirCampoTexto(linea, "di \"hola\"", Comillas::Si, Con(";"));
    AnadirCampoTexto(linea, "o'k", Comillas::Si, [] {
        OpcionesExportacionTexto o = Con(";");
        o.comillas = '\'';
        return o;
    }());
    EXPECT_EQ(linea, "\"di \"\"hola\"\"\";'o''k';");
}

TEST_F(ExportacionTextoTest, FixedWidthCutsAndPadsEveryField) {
    OpcionesExportacionTexto o;
    o.tamanoFijo = true;
    // The quotes count towards the width: two quotes and abcd make 6. The three flags share one
    // field, 101 and three spaces.
    o.tamFijo = 6;
    o.nombres = false;
    e_.EscribirValor(0, 0, "abcdefgh");
    const std::string texto = Exportar(o);
    EXPECT_EQ(texto.substr(0, texto.find('\n')), "\"abcd\"12    101   2     ");
}

TEST_F(ExportacionTextoTest, NamesOfCodesThatClashTakeTheInfix) {
    // This name equals the one made for code 2 of P5, so the three P5 names change together.
    e_.CrearVariable("P5_2", 1);
    EXPECT_EQ(LineaNombresTexto(e_, Con("\t")),
              "\"NOMBRE\"\t\"EDAD\"\t\"P5_C_1\"\t\"P5_C_2\"\t\"P5_C_3\"\t\"SEXO\"\t\"P5_2\"");
}

TEST_F(ExportacionTextoTest, PunchPositionsInTheCalculationCentreMode) {
    CurrentWorkspace().ModoCentroCalculo = true;
    // P5 now gives ten columns, 1 to 9 and then 0, though it has three codes.
    e_.Variable(2)->TipoExportacion = 1;
    e_.Variable(4)->TipoExportacion = 2;
    OpcionesExportacionTexto o = Con(";");
    const std::string texto = Exportar(o);
    EXPECT_EQ(texto.substr(0, texto.find('\n')),
              "\"NOMBRE\";\"EDAD\";\"P5_1\";\"P5_2\";\"P5_3\";\"P5_4\";\"P5_5\";\"P5_6\";\"P5_7\";\"P5_8\";\"P5_9\";"
              "\"P5_0\";\"SEXO\"");
    EXPECT_NE(texto.find("\"abc\";12;1;0;1;0;0;0;0;0;0;0;2\n"), std::string::npos) << texto;
}

TEST_F(ExportacionTextoTest, OnlySelectedRecordsAreWritten) {
    e_.MarcarSeleccionado(0, false);
    OpcionesExportacionTexto o = Con(";");
    o.nombres = false;
    EXPECT_EQ(Exportar(o), "\"Ana, B\";3,5;0;0;0\n");
}

TEST_F(ExportacionTextoTest, AcceptRefusesWhatCannotBeWritten) {
    OpcionesExportacionTexto o;
    o.fichero = Ruta("no.txt");
    o.tamanoFijo = true;
    // Answering no refuses without an error, as the single message checked below comes from 8x.
    shell_.AgregarRespuesta(kRespuestaNo);
    EXPECT_FALSE(AceptarExportacionTexto(e_, o, "8"));
    shell_.AgregarRespuesta(kRespuestaSi);
    EXPECT_FALSE(AceptarExportacionTexto(e_, o, "8x"));
    EXPECT_EQ(Errores(), std::vector<std::string>{"El número de tamaño fijo no es correcto"});
    o.tamanoFijo = false;
    e_.DeseleccionarTodos();
    EXPECT_FALSE(AceptarExportacionTexto(e_, o, ""));
    EXPECT_EQ(Errores().back(), "No hay registros de datos activos");
    EXPECT_FALSE(std::filesystem::exists(o.fichero));
    e_.Seleccionar("", "");
    o.fichero = Ruta("falta/no.txt");
    EXPECT_FALSE(AceptarExportacionTexto(e_, o, ""));
    EXPECT_EQ(Errores().back(), "No se puede crear el fichero " + o.fichero);
}

// What the export writes, the import reads back value for value.
TEST_F(ExportacionTextoTest, ExportedValuesImportAgain) {
    for (const std::string sep : {",", ";", "\t"}) {
        OpcionesExportacionTexto o = Con(sep);
        o.fichero = Ruta("ida.txt");
        ASSERT_TRUE(ExportarTexto(e_, o));
        OpcionesTexto i = OpcionesTextoPorDefecto();
        i.fichero = o.fichero;
        i.separador = sep;
        i.lineaNombres = 1;
        i.primeraLinea = 2;
        TEstudi vuelta;
        ASSERT_TRUE(ImportarTexto(vuelta, i)) << sep;
        EXPECT_EQ(Columna(vuelta, 0), (std::vector<std::string>{"abc", "Ana, B"})) << sep;
        EXPECT_EQ(Columna(vuelta, 1), (std::vector<std::string>{"12", "3,5"})) << sep;
        // The multiple comes back as separate flag variables.
        EXPECT_EQ(Nombres(vuelta)[2], "P5_1");
    }
}

}  // namespace
