/*
 * Drives the text import end to end: each test writes a small text to a file in its own folder,
 * imports it into a study and reads back the variables' names, types and values. What the user
 * would be told is checked through the recording shell, where refusals arrive as errors and
 * irregularities of a finished import as information messages. Tests that import once mostly use
 * the fixture's study. Loops over cases build a new study per case, and those that look at
 * messages clear the shell first, so that a count belongs to one case alone.
 */
#include "io/ImportacionTexto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IoTestSupport.h"
#include "platform/Cp850.h"

namespace {

class ImportacionTextoTest : public IoTest {
protected:
    // Imports the text with the options into a fresh study.
    bool Importar(const std::string& texto, OpcionesTexto o = OpcionesTextoPorDefecto()) {
        // Overwrites any path the caller had set, so tests that need a missing file or a second
        // study call ImportarTexto themselves. The options come by value, which leaves the
        // caller's copy free for another import.
        o.fichero = Escribir("datos.txt", texto);
        return ImportarTexto(e_, o);
    }
    // Changes the separator alone; the other options keep their defaults. An empty separator is
    // accepted here and refused by the import, which the refusal cases rely on.
    static OpcionesTexto Separadas(const std::string& separador) {
        OpcionesTexto o = OpcionesTextoPorDefecto();
        o.separador = separador;
        return o;
    }
    // Starts empty for each test, so zero variables after a refusal shows that nothing was built.
    TEstudi e_;
};

TEST_F(ImportacionTextoTest, EachColumnTakesTheTypeItsValuesGuess) {
    struct Caso {
        const char* nombre;
        std::vector<std::string> valores;
        int tipo;
    };
    // The expected numbers are the visual types: 2 multiple, 3 numeric, 5 alphanumeric, 6 date and
    // 7 time. One value can decide the whole column: "1" and "2" alone are codes, "3;5" makes them
    // a list, and "abc" turns the column into text. The semicolon stays inside the field because
    // the default options split columns at tabs.
    const std::vector<Caso> casos = {
        {"codes and a list become multiple", {"1", "2", "3;5"}, 2},
        {"a text makes the column alphanumeric", {"1", "abc"}, 5},
        {"only marks stay numeric", {"&", "&"}, 3},
        {"numbers with the decimal comma", {"1,5", "-2", ""}, 3},
        {"a date column that meets a plus sign", {"01/02/2020", "+"}, 5},
        {"a date column keeps its dashes", {"01/02/2020", "-", "3/4/21"}, 6},
        {"a time column that meets a number", {"10:30", "9"}, 5},
        {"times only", {"10:30", "09:15:20"}, 7},
        {"a negative code in a list", {"1;-2"}, 5},
        {"empty fields", {"", "."}, 5},
    };
    for (const Caso& c : casos) {
        TEstudi e;
        std::string texto = "X\n";
        // An empty value becomes an empty line, which still has to count as a record: "1,5", "-2"
        // and "" give three.
        for (const std::string& v : c.valores) texto += v + "\n";
        OpcionesTexto o = OpcionesTextoPorDefecto();
        o.lineaNombres = 1;
        o.primeraLinea = 2;
        o.fichero = Escribir("columna.txt", texto);
        ASSERT_TRUE(ImportarTexto(e, o)) << c.nombre;
        EXPECT_EQ(Tipos(e), std::vector<int>{c.tipo}) << c.nombre;
        EXPECT_EQ(e.NumRegistros(), static_cast<int>(c.valores.size())) << c.nombre;
    }
}

TEST_F(ImportacionTextoTest, NamesComeFromTheNamesLineOrNumberTheColumns) {
    OpcionesTexto o = Separadas(";");
    o.lineaNombres = 1;
    o.primeraLinea = 3;
    ASSERT_TRUE(Importar("edad;;sexo\nignorada\n30;a;1\n", o));
    EXPECT_EQ(Nombres(e_), (std::vector<std::string>{"EDAD", "VAR2", "SEXO"}));
    EXPECT_EQ(e_.NumRegistros(), 1);
    EXPECT_EQ(e_.NumRegistrosSeleccionados(), 1);

    TEstudi sinNombres;
    o.lineaNombres = 0;
    o.primeraLinea = 1;
    o.fichero = Escribir("b.txt", "1;2\n");
    ASSERT_TRUE(ImportarTexto(sinNombres, o));
    EXPECT_EQ(Nombres(sinNombres), (std::vector<std::string>{"VAR1", "VAR2"}));
}

TEST_F(ImportacionTextoTest, QuotedSeparatorsStayInTheirFieldAndQuotesGo) {
    // The default quote is the double one: it protects the semicolon in "a;b" and is then removed,
    // while the single quotes around c are ordinary text and stay.
    ASSERT_TRUE(Importar("\"a;b\";2\n'c';\"x\"\"y\"\n", Separadas(";")));
    ASSERT_EQ(e_.NumVariables(), 2);
    EXPECT_EQ(Columna(e_, 0), (std::vector<std::string>{"a;b", "'c'"}));
}

TEST_F(ImportacionTextoTest, SingleQuotesGoOnlyWhenChosen) {
    OpcionesTexto o = Separadas(",");
    o.comillas = '\'';
    ASSERT_TRUE(Importar("'a,b',x\n", o));
    EXPECT_EQ(Columna(e_, 0), std::vector<std::string>{"a,b"});
}

TEST_F(ImportacionTextoTest, AShortLineLeavesTheLastVariablesEmpty) {
    // The second line has one field against three in the first; the record is kept and its missing
    // fields read as empty.
    ASSERT_TRUE(Importar("a\tb\tc\nd\n"));
    ASSERT_EQ(e_.NumVariables(), 3);
    EXPECT_EQ(Columna(e_, 2), (std::vector<std::string>{"c", ""}));
}

TEST_F(ImportacionTextoTest, TheDialogsSeparatorsBecomeTheRegionalOnes) {
    OpcionesTexto o = OpcionesTextoPorDefecto();
    // The chosen marks only tell how to read the file. The study holds a comma for decimals and a
    // semicolon for lists, so 3.5 is stored as "3,5" and the list 1,2 as "1;2".
    o.decimal = '.';
    o.lista = ',';
    ASSERT_TRUE(Importar("3.5\t1,2\n-1.25\t3\n", o));
    EXPECT_EQ(Tipos(e_), (std::vector<int>{3, 2}));
    EXPECT_EQ(Columna(e_, 0), (std::vector<std::string>{"3,5", "-1,25"}));
    EXPECT_EQ(Columna(e_, 1), (std::vector<std::string>{"1;2", "3"}));
}

TEST_F(ImportacionTextoTest, FixedWidthCutsCharacters) {
    OpcionesTexto o = OpcionesTextoPorDefecto();
    o.tamanoFijo = true;
    o.tamFijo = 4;
    // The width counts characters, not bytes: "añob" fills a field of 4 although ñ takes two bytes
    // in UTF-8. The next four characters, "  12", lose their padding, and the remaining "xx",
    // shorter than a field, makes no third column.
    ASSERT_TRUE(Importar("añob  12xx\nccccdddd\n", o));
    ASSERT_EQ(e_.NumVariables(), 2);
    EXPECT_EQ(Columna(e_, 0), (std::vector<std::string>{"añob", "cccc"}));
    EXPECT_EQ(Columna(e_, 1), (std::vector<std::string>{"12", "dddd"}));
}

TEST_F(ImportacionTextoTest, TheDosCodePageIsDecoded) {
    OpcionesTexto o = OpcionesTextoPorDefecto();
    o.msdos = true;
    // The file holds code page 850 bytes while the expected text is UTF-8, so the accents match
    // only if the msdos option picks the decoder.
    o.fichero = Escribir("dos.txt", cp850::Encode("Núñez\tÀ\n"));
    ASSERT_TRUE(ImportarTexto(e_, o));
    EXPECT_EQ(Columna(e_, 0), std::vector<std::string>{"Núñez"});
}

TEST_F(ImportacionTextoTest, RefusedOptionsAndFilesSayWhyAndBuildNothing) {
    struct Caso {
        const char* nombre;
        std::string texto;
        OpcionesTexto opciones;
        // The start of the expected error. An ending in a space means that the file's path must
        // follow it.
        std::string mensaje;
    };
    OpcionesTexto nombresTrasDatos = OpcionesTextoPorDefecto();
    nombresTrasDatos.lineaNombres = 3;
    nombresTrasDatos.primeraLinea = 2;
    OpcionesTexto sinLinea = OpcionesTextoPorDefecto();
    sinLinea.primeraLinea = 0;
    OpcionesTexto otroVacio = Separadas("");
    OpcionesTexto anchoMalo = OpcionesTextoPorDefecto();
    anchoMalo.tamanoFijo = true;
    // One past the upper limit of 2048.
    anchoMalo.tamFijo = 2049;
    OpcionesTexto iguales = OpcionesTextoPorDefecto();
    iguales.lista = iguales.decimal;
    OpcionesTexto lejos = OpcionesTextoPorDefecto();
    lejos.lineaNombres = 4;
    lejos.primeraLinea = 5;
    // The first five cases fail on the options alone, the others on what the file holds. In the
    // last one, kMaxColumnasTexto + 1 tabs separate kMaxColumnasTexto + 2 fields.
    const std::vector<Caso> casos = {
        {"names after data", "a\n", nombresTrasDatos,
         "La primera línea debe ser mayor que la línea de nombres de variables"},
        {"no first line", "a\n", sinLinea, "La primera línea debe estar entre 1 - 999"},
        {"other without a separator", "a\n", otroVacio, "Debe definir un separador de columnas"},
        {"fixed width too wide", "a\n", anchoMalo, "El tamaño fijo debe estar entre 1 - 2048"},
        {"equal separators", "a\n", iguales, "El separador de listas y el de decimales no pueden ser iguales."},
        {"an empty file", "", OpcionesTextoPorDefecto(), "No hay suficientes líneas en el fichero\rFichero: "},
        {"fewer lines than the names line", "a\nb\n", lejos, "No hay suficientes líneas en el fichero\rFichero: "},
        {"a line of ten megabytes", "a\n" + std::string(10 << 20, 'x') + "\n", OpcionesTextoPorDefecto(),
         "La línea es demasiado larga\rFichero: "},
        {"too many columns", std::string(kMaxColumnasTexto + 1, '\t') + "\n", OpcionesTextoPorDefecto(),
         "No se pueden crear todas las variables\rFichero: "},
    };
    for (const Caso& c : casos) {
        // Without this the errors of earlier cases would add up and the check for exactly one
        // would fail from the second case on.
        shell_.Limpiar();
        TEstudi e;
        OpcionesTexto o = c.opciones;
        o.fichero = Escribir("malo.txt", c.texto);
        EXPECT_FALSE(ImportarTexto(e, o)) << c.nombre;
        ASSERT_EQ(Errores().size(), 1u) << c.nombre;
        EXPECT_EQ(Errores()[0].substr(0, c.mensaje.size()), c.mensaje) << c.nombre;
        // For messages ending in "Fichero: " this looks for the path; for the rest it repeats the
        // search for the message itself.
        EXPECT_NE(Errores()[0].find(c.mensaje.back() == ' ' ? o.fichero : c.mensaje), std::string::npos) << c.nombre;
    }
}

TEST_F(ImportacionTextoTest, TheLineOfAProblemIsNamed) {
    OpcionesTexto o = OpcionesTextoPorDefecto();
    // The first two lines are fine and the third is one character over the limit, so the error
    // must count lines rather than name the first. Nothing of the good lines may reach the study.
    o.fichero = Escribir("largo.txt", "a\nb\n" + std::string(kMaxLongitudLinea + 1, 'x'));
    EXPECT_FALSE(ImportarTexto(e_, o));
    ASSERT_EQ(Errores().size(), 1u);
    EXPECT_NE(Errores()[0].find("línea 3"), std::string::npos) << Errores()[0];
    EXPECT_EQ(e_.NumVariables(), 0);
}

TEST_F(ImportacionTextoTest, AMissingFileIsNamed) {
    OpcionesTexto o = OpcionesTextoPorDefecto();
    // Only the path is built; no file is written there.
    o.fichero = Ruta("no-existe.txt");
    EXPECT_FALSE(ImportarTexto(e_, o));
    ASSERT_EQ(Errores().size(), 1u);
    EXPECT_NE(Errores()[0].find(o.fichero), std::string::npos);
}

TEST_F(ImportacionTextoTest, AQuotedLineBreakStaysInItsRecord) {
    OpcionesTexto o = Separadas(",");
    o.lineaNombres = 1;
    o.primeraLinea = 2;
    // Mixes CRLF and LF, both between records and inside quotes. A break within quotes must not
    // end the record, and it is stored as a space: "first\r\nsecond" becomes "first second", and
    // the two breaks before c leave a single space.
    ASSERT_TRUE(Importar("ID,NOTA,EDAD\r\n1,\"first\r\nsecond\",30\r\n2,\"a \"\"b\"\"\n\nc\",40\n3,plain,50\n", o));
    EXPECT_EQ(e_.NumRegistros(), 3);
    EXPECT_EQ(Columna(e_, 0), (std::vector<std::string>{"1", "2", "3"}));
    // The study keeps no double quote in a value.
    EXPECT_EQ(Columna(e_, 1), (std::vector<std::string>{"first second", "a b c", "plain"}));
    EXPECT_EQ(Columna(e_, 2), (std::vector<std::string>{"30", "40", "50"}));
    // All records have three fields once the quoted breaks are joined, so there is nothing
    // irregular to report.
    EXPECT_TRUE(Mensajes().empty());
}

TEST_F(ImportacionTextoTest, AStrayQuoteInsideAFieldEndsNoRecord) {
    // A quote opens a quoted field only at the field's start. If the one after 5 did, it would
    // swallow the separator and the line break, and the second record would be lost.
    ASSERT_TRUE(Importar("5\" screen;1\n7;2\n", Separadas(";")));
    ASSERT_EQ(e_.NumRegistros(), 2);
    EXPECT_EQ(e_.LeerValor(1, 0), "7");
    EXPECT_EQ(e_.LeerValor(1, 1), "2");
}

TEST_F(ImportacionTextoTest, ColumnsComeFromTheNamesLineAndTheLongestRecord) {
    struct Caso {
        const char* nombre;
        std::string texto;
        int lineaNombres;
        std::vector<std::string> nombres;
        std::vector<std::string> ultima;  // the last column's values
        std::string informe;
    };
    // The widest of the names line and the records sets the number of columns. The report compares
    // with the names line when there is one: in the third case "1;2" matches A;B and goes
    // unmentioned although VAR3 is empty for it, and "1;2;3" is listed.
    const std::vector<Caso> casos = {
        {"a short first line", "1\n2;b;x\n3;c\n", 0, {"VAR1", "VAR2", "VAR3"}, {"", "x", ""},
         "Registros con otro número de campos (2):\r  línea 1: 1 campos\r  línea 3: 2 campos"},
        {"a names line longer than the data", "A;B;C\n1;2\n", 1, {"A", "B", "C"}, {""},
         "Registros con otro número de campos (1):\r  línea 2: 2 campos"},
        {"a record longer than the names", "A;B\n1;2\n1;2;3\n", 1, {"A", "B", "VAR3"}, {"", "3"},
         "Registros con otro número de campos (1):\r  línea 3: 3 campos"},
    };
    for (const Caso& c : casos) {
        shell_.Limpiar();
        TEstudi e;
        OpcionesTexto o = Separadas(";");
        o.lineaNombres = c.lineaNombres;
        o.primeraLinea = c.lineaNombres + 1;
        o.fichero = Escribir("irregular.txt", c.texto);
        ASSERT_TRUE(ImportarTexto(e, o)) << c.nombre;
        EXPECT_EQ(Nombres(e), c.nombres) << c.nombre;
        EXPECT_EQ(Columna(e, e.NumVariables() - 1), c.ultima) << c.nombre;
        ASSERT_EQ(Mensajes().size(), 1u) << c.nombre;
        EXPECT_EQ(Mensajes()[0], c.informe) << c.nombre;
    }
}

TEST_F(ImportacionTextoTest, WhatTheStudyCannotHoldAsReadIsSaid) {
    struct Caso {
        const char* nombre;
        std::string bytes;
        Codificacion codificacion;
        std::string valor;
        std::string informe;
    };
    const std::vector<Caso> casos = {
        {"one byte that is not UTF-8", "Zo\xC3\xAB\nJos\xE9\n", Codificacion::Automatica, "ZoÃ«",
         "Leído como Windows-1252: no es UTF-8 válido desde la línea 2"},
        {"UTF-8 taken by force", "Zo\xC3\xAB\nJos\xE9\n", Codificacion::Utf8, "Zoë",
         "Leído como UTF-8; Bytes que no son UTF-8, leídos como Windows-1252: 1"},
        {"Windows-1252 taken by force", "Zo\xC3\xAB\n", Codificacion::Windows1252, "ZoÃ«", ""},
        {"a NUL byte in a text", std::string("Zo\0\xC3\xAB\n", 6), Codificacion::Automatica, "Zoë",
         "Leído como UTF-8; Bytes nulos quitados: 1"},
        {"a text over the limit", std::string(kMaxTextoCampo + 5, 'x') + "\n", Codificacion::Automatica,
         std::string(kMaxTextoCampo, 'x'), "Textos cortados a 32767 caracteres: 1"},
    };
    for (const Caso& c : casos) {
        shell_.Limpiar();
        TEstudi e;
        OpcionesTexto o = OpcionesTextoPorDefecto();
        o.codificacion = c.codificacion;
        o.fichero = Escribir("codificado.txt", c.bytes);
        ASSERT_TRUE(ImportarTexto(e, o)) << c.nombre;
        EXPECT_EQ(e.LeerValor(0, 0), c.valor) << c.nombre;
        // An empty report stands for no message at all, not for a message with empty text.
        EXPECT_EQ(Mensajes(), c.informe.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.informe})
            << c.nombre;
    }
}

TEST_F(ImportacionTextoTest, AQuoteNeverClosedIsRefusedWhereItOpened) {
    OpcionesTexto o = Separadas(";");
    EXPECT_FALSE(Importar("1;a\n2;\"b\n3;c\n", o));
    ASSERT_EQ(Errores().size(), 1u);
    EXPECT_EQ(Errores()[0].rfind("Las comillas abiertas no se cierran\rFichero: ", 0), 0u) << Errores()[0];
    EXPECT_NE(Errores()[0].find("línea 2, columna 3"), std::string::npos) << Errores()[0];
    EXPECT_EQ(e_.NumVariables(), 0);
}

// Truncated at every offset and with damaged bytes, a text imports or is
// refused with one message; it never crashes.
TEST_F(ImportacionTextoTest, DamagedTextsNeverBreakTheImport) {
    // Packs a quoted separator, a surplus field, a decimal comma, a date, a time and two bytes
    // that are not UTF-8 into a few lines, so that the cuts fall inside each of them.
    const std::string base = "NOMBRE;EDAD;FECHA;P5\n\"Ana; B\";30;01/02/2020;1;2\n'x';3,5;10:30;\xff\xfe\n";
    OpcionesTexto o = Separadas(";");
    o.lineaNombres = 1;
    o.primeraLinea = 2;
    for (std::size_t corte = 0; corte <= base.size(); ++corte) {
        for (const char dano : {'\0', '"', ';', '\n', '\x80'}) {
            std::string texto = base.substr(0, corte);
            // The damage byte takes the place of the first one cut off. At the full length nothing
            // is added, so the intact text is imported too.
            if (corte < base.size()) texto += dano;
            TEstudi e;
            o.fichero = Escribir("fuzz.txt", texto);
            shell_.Limpiar();
            const bool hecho = ImportarTexto(e, o);
            // Ties the result to the messages: a refusal must show an error and a success must
            // show none.
            EXPECT_EQ(Errores().empty(), hecho) << corte;
        }
    }
}

}  // namespace
namespace {

// Numbers wider than a new numeric variable's default width are kept whole.
TEST_F(ImportacionTextoTest, NumbersWiderThanTheDefaultWidthAreKept) {
    OpcionesTexto o = OpcionesTextoPorDefecto();
    o.lineaNombres = 1;
    o.primeraLinea = 2;
    ASSERT_TRUE(Importar("X\n29999999,9846\n9999999,6483\n30000000,0112\n", o));
    ASSERT_EQ(e_.NumRegistros(), 3);
    const double esperados[] = {29999999.9846, 9999999.6483, 30000000.0112};
    for (int r = 0; r < 3; ++r) {
        // The cell is checked apart from the number, so a value dropped for its width shows up as
        // an empty text.
        EXPECT_FALSE(e_.LeerValor(r, 0).empty()) << r;
        // The tolerance leaves room for rounding in the fourth decimal but not for a lost digit
        // before it.
        EXPECT_NEAR(e_.ValorNumerico(r, 0), esperados[r], 1e-3) << r;
    }
}

}  // namespace
