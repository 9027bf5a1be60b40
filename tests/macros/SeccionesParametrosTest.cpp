// The sections of the analysis dialogs' settings texts: names up to an
// empty line with the stray list titles passed over and unknown names
// reported, section titles, and index lines within their range.
#include "macros/SeccionesParametros.h"

#include <gtest/gtest.h>

#include "MacrosTestSupport.h"
#include "macros/FicheroParametrosDialogo.h"

namespace {

using SeccionesParametros = MacrosTest;

TEST_F(SeccionesParametros, NamesRunToTheEmptyLineSkippingStrayTitlesAndUnknownNames) {
    CrearVariable("P1", 1);
    CrearVariable("P2", 3);
    CrearVariable("P3", 3);
    LectorParametros l;
    // The two calls that follow consume "Correlaciones" and the columns title, so the section
    // itself starts at "P2  ". Its trailing spaces are dropped, "Variables de filas" is passed
    // over silently, P9 is reported and P1 is kept. The result is {1, 0}: zero-based variable
    // indexes in the order of the text, not of creation.
    l.AbrirTexto("Correlaciones\r\nVariables de columnas\r\nP2  \r\nVariables de filas\r\nP9\r\nP1\r\n\r\nP3\r\n");
    std::string linea;
    ASSERT_TRUE(l.LeerLineaNoVacia(linea));
    ASSERT_TRUE(LeerTituloSeccion(l, kTextoVariablesColumnas, "No se encuentran las variables de columnas", "C"));
    EXPECT_EQ(LeerSeccionVariables(l, kTextoSinVariableColumna, "Correlaciones"), (std::vector<int>{1, 0}));
    EXPECT_EQ(Avisos(TipoAviso::Informacion),
              std::vector<std::string>{"Correlaciones|No se ha encontrado la variable de columna P9"});
    // The section reader has already consumed the empty line, so the next read gives P3 and not a
    // blank.
    ASSERT_TRUE(l.LeerLinea(linea));
    EXPECT_EQ(linea, "P3") << "the empty line ends the section";
    EXPECT_TRUE(LeerSeccionVariables(l, kTextoSinVariableColumna, "C").empty()) << "the end of the text ends it too";
}

TEST_F(SeccionesParametros, TheIndependentsListSkipsItsOwnMisspeltTitle) {
    CrearVariable("X", 3);
    LectorParametros l;
    l.AbrirTexto("Variables indepedientes\nX\nVariables de filas\n");
    // The title list given here names only the misspelt title. "Variables de filas", skipped in
    // the test above, is therefore looked up as a variable and reported.
    const std::vector<int> v =
        LeerSeccionVariables(l, kTextoSinVariableIndependiente, "Regresión", {kTextoVariablesIndepedientes});
    EXPECT_EQ(v, std::vector<int>{0});
    EXPECT_EQ(Avisos(TipoAviso::Informacion),
              std::vector<std::string>{"Regresión|No se ha encontrado la variable independiente Variables de filas"});
}

TEST_F(SeccionesParametros, AMissingSectionTitleIsRefusedWithTheMessage) {
    LectorParametros l;
    // A title does follow, but it belongs to another section, so it does not satisfy the search
    // for the columns.
    l.AbrirTexto("\n\nVariables de filas\n");
    EXPECT_FALSE(LeerTituloSeccion(l, kTextoVariablesColumnas, "No se encuentran las variables de columnas", "Anidar"));
    EXPECT_EQ(Errores(), std::vector<std::string>{"Anidar|No se encuentran las variables de columnas"});
}

TEST_F(SeccionesParametros, IndexLinesAreWholeIntegersWithinTheirRange) {
    struct Caso {
        const char* linea;
        bool valido;
    };
    // Both ends of 0 to 3 are accepted, as are spaces around the number. "2,0" is refused although
    // its value is whole.
    for (const Caso& c : {Caso{"0", true}, Caso{"3", true}, Caso{" 2 ", true}, Caso{"4", false}, Caso{"-1", false},
                          Caso{"2,0", false}, Caso{"dos", false}, Caso{"", false}}) {
        LectorParametros l;
        l.AbrirTexto(std::string(c.linea) + "\n");
        // -9 lies outside the range, so finding it afterwards shows that a refused line leaves the
        // caller's variable untouched.
        int v = -9;
        EXPECT_EQ(LeerEnteroAcotado(l, 0, 3, v), c.valido) << c.linea;
        if (!c.valido) {
            EXPECT_EQ(v, -9) << c.linea;
        }
    }
    LectorParametros vacio;
    int v = 0;
    EXPECT_FALSE(LeerEnteroAcotado(vacio, 0, 3, v));
}

}  // namespace
