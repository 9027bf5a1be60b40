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
        o.fichero = Escribir("datos.txt", texto);
        return ImportarTexto(e_, o);
    }
    static OpcionesTexto Separadas(const std::string& separador) {
        OpcionesTexto o = OpcionesTextoPorDefecto();
        o.separador = separador;
        return o;
    }
    TEstudi e_;
};

TEST_F(ImportacionTextoTest, EachColumnTakesTheTypeItsValuesGuess) {
    struct Caso {
        const char* nombre;
        std::vector<std::string> valores;
        int tipo;
    };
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
    ASSERT_TRUE(Importar("a\tb\tc\nd\n"));
    ASSERT_EQ(e_.NumVariables(), 3);
    EXPECT_EQ(Columna(e_, 2), (std::vector<std::string>{"c", ""}));
}

TEST_F(ImportacionTextoTest, TheDialogsSeparatorsBecomeTheRegionalOnes) {
    OpcionesTexto o = OpcionesTextoPorDefecto();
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
    ASSERT_TRUE(Importar("añob  12xx\nccccdddd\n", o));
    ASSERT_EQ(e_.NumVariables(), 2);
    EXPECT_EQ(Columna(e_, 0), (std::vector<std::string>{"añob", "cccc"}));
    EXPECT_EQ(Columna(e_, 1), (std::vector<std::string>{"12", "dddd"}));
}

TEST_F(ImportacionTextoTest, TheDosCodePageIsDecoded) {
    OpcionesTexto o = OpcionesTextoPorDefecto();
    o.msdos = true;
    o.fichero = Escribir("dos.txt", cp850::Encode("Núñez\tÀ\n"));
    ASSERT_TRUE(ImportarTexto(e_, o));
    EXPECT_EQ(Columna(e_, 0), std::vector<std::string>{"Núñez"});
}

TEST_F(ImportacionTextoTest, RefusedOptionsAndFilesSayWhyAndBuildNothing) {
    struct Caso {
        const char* nombre;
        std::string texto;
        OpcionesTexto opciones;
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
    anchoMalo.tamFijo = 2049;
    OpcionesTexto iguales = OpcionesTextoPorDefecto();
    iguales.lista = iguales.decimal;
    OpcionesTexto lejos = OpcionesTextoPorDefecto();
    lejos.lineaNombres = 4;
    lejos.primeraLinea = 5;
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
        shell_.Limpiar();
        TEstudi e;
        OpcionesTexto o = c.opciones;
        o.fichero = Escribir("malo.txt", c.texto);
        EXPECT_FALSE(ImportarTexto(e, o)) << c.nombre;
        ASSERT_EQ(Errores().size(), 1u) << c.nombre;
        EXPECT_EQ(Errores()[0].substr(0, c.mensaje.size()), c.mensaje) << c.nombre;
        EXPECT_NE(Errores()[0].find(c.mensaje.back() == ' ' ? o.fichero : c.mensaje), std::string::npos) << c.nombre;
    }
}

TEST_F(ImportacionTextoTest, TheLineOfAProblemIsNamed) {
    OpcionesTexto o = OpcionesTextoPorDefecto();
    o.fichero = Escribir("largo.txt", "a\nb\n" + std::string(kMaxLongitudLinea + 1, 'x'));
    EXPECT_FALSE(ImportarTexto(e_, o));
    ASSERT_EQ(Errores().size(), 1u);
    EXPECT_NE(Errores()[0].find("línea 3"), std::string::npos) << Errores()[0];
    EXPECT_EQ(e_.NumVariables(), 0);
}

TEST_F(ImportacionTextoTest, AMissingFileIsNamed) {
    OpcionesTexto o = OpcionesTextoPorDefecto();
    o.fichero = Ruta("no-existe.txt");
    EXPECT_FALSE(ImportarTexto(e_, o));
    ASSERT_EQ(Errores().size(), 1u);
    EXPECT_NE(Errores()[0].find(o.fichero), std::string::npos);
}

// Truncated at every offset and with damaged bytes, a text imports or is
// refused with one message; it never crashes.
TEST_F(ImportacionTextoTest, DamagedTextsNeverBreakTheImport) {
    const std::string base = "NOMBRE;EDAD;FECHA;P5\n\"Ana; B\";30;01/02/2020;1;2\n'x';3,5;10:30;\xff\xfe\n";
    OpcionesTexto o = Separadas(";");
    o.lineaNombres = 1;
    o.primeraLinea = 2;
    for (std::size_t corte = 0; corte <= base.size(); ++corte) {
        for (const char dano : {'\0', '"', ';', '\n', '\x80'}) {
            std::string texto = base.substr(0, corte);
            if (corte < base.size()) texto += dano;
            TEstudi e;
            o.fichero = Escribir("fuzz.txt", texto);
            shell_.Limpiar();
            const bool hecho = ImportarTexto(e, o);
            EXPECT_EQ(Errores().empty(), hecho) << corte;
        }
    }
}

}  // namespace
