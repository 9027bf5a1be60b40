// Validating records by conditions: the settings text and its counts, the
// checks of each row in order, the tables of the records each condition
// finds in the results, the macro step and the history entry.
#include <string>
#include <vector>

#include "TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "output/DocumentoResultados.h"
#include "transform/Cleanup.h"

namespace {

// Four records shared by the tests, numbered 101 to 104 in NUM. EDAD<18 finds the first and third,
// SEXO=2 the second and third, and the blank SEXO of the fourth meets neither condition.
class Cleanup : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        // Resets the results document first, since the tests search its whole text for strings
        // that must be there and strings that must not.
        Resultados().Reiniciar(false);
        Valores(Variable("NUM", 3), {"101", "102", "103", "104"});
        Valores(Variable("EDAD", 3), {"15", "40", "12", "70"});
        Valores(Variable("SEXO", 1), {"1", "2", "2", ""});
    }
    // Builds the object with one blank row after the given ones, the row that the settings text
    // writes and counts.
    static TCleanup Con(std::vector<FilaValidacion> filas) {
        TCleanup c;
        filas.emplace_back();
        c.Filas = std::move(filas);
        return c;
    }
    // The path goes along with the text because the error messages quote it.
    bool Leer(TCleanup& c, const std::string& texto) {
        LectorParametros l;
        l.AbrirTexto(texto, "/datos/v.txt");
        return c.Leer(l);
    }
};

TEST_F(Cleanup, TheSettingsTextCountsTheHeaderAndTheBlankRowAndNeverOverwrites) {
    // The count is 4 for two filled rows: the header, the two rows and the blank one.
    const TCleanup c = Con({{"NUM;EDAD", "EDAD<18"}, {"", "SEXO=2"}});
    const std::string texto = "Cleanup\n\n4\nNUM;EDAD\tEDAD<18\n\tSEXO=2\n\t\n";
    EXPECT_EQ(c.Texto(), texto);
    TCleanup leido;
    ASSERT_TRUE(Leer(leido, texto));
    EXPECT_EQ(leido.Filas, c.Filas);
    // A line without a tab is taken whole as the condition, with an empty variable list.
    ASSERT_TRUE(Leer(leido, "Cleanup\n\n3\nSEXO=1\n\t\n"));
    EXPECT_EQ(leido.Filas, (std::vector<FilaValidacion>{{"", "SEXO=1"}, {}}));

    // The second save finds the name taken. It drops what follows the first dot and adds a number,
    // so val.datos.txt becomes val001.txt and the first file stays.
    const std::string primero = c.GuardarInformacion(Ruta("val.datos.txt"));
    const std::string segundo = c.GuardarInformacion(Ruta("val.datos.txt"));
    EXPECT_EQ(primero, Ruta("val.datos.txt"));
    EXPECT_EQ(segundo, Ruta("val001.txt"));
    EXPECT_EQ(MacrosTest::Leer(segundo), texto);
}

TEST_F(Cleanup, AFileThatLiesAboutItsRowsOrIsAnotherDialogsLoadsNothing) {
    struct Caso {
        const char* texto;
        const char* error;
    };
    // Must outlive the table below, which keeps pointers into this string.
    const std::string noContiene = "Validar|El archivo /datos/v.txt no contiene información de la depuración";
    const std::vector<Caso> casos = {
        {"Reparar\n\n0\n", noContiene.c_str()},
        {"Cleanup\n\n900000000\nNUM\tEDAD>1\n", noContiene.c_str()},
        {"Cleanup\n\n0\n", noContiene.c_str()},
        {"Cleanup\n\ndos\nNUM\tEDAD>1\n", "Validar|'dos' no es un valor entero válido"},
    };
    for (const Caso& c : casos) {
        // Starts from a row that none of the texts holds, so that a partial load or a cleared list
        // would show.
        TCleanup leido = Con({{"NUM", "EDAD>50"}});
        const std::vector<FilaValidacion> antes = leido.Filas;
        EXPECT_FALSE(Leer(leido, c.texto)) << c.texto;
        EXPECT_EQ(leido.Filas, antes) << c.texto;
        EXPECT_EQ(Errores().back(), c.error) << c.texto;
    }
}

TEST_F(Cleanup, TheFirstFaultyRowStopsTheAcceptWithItsMessage) {
    struct Caso {
        std::vector<FilaValidacion> filas;
        const char* error;
    };
    // The unknown name stands inside the list in the first case and ends it in the second, and the
    // box title differs. A blank row between filled ones is an error, unlike the trailing one
    // added by Con.
    const std::vector<Caso> casos = {
        {{{"NUM;NADA;EDAD", "EDAD>1"}}, "Comprobar|Error en la lista de variables de la fila 1"},
        {{{"NUM", "EDAD>1"}, {"NUM;NADA", "EDAD>1"}}, "Comprobar variables|Error en la lista de variables de la fila 2"},
        {{{"NUM", "EDAD>1"}, {"", ""}, {"NUM", "EDAD>2"}}, "Comprobar condiciones|Error en la condición de la fila 2"},
        {{{"NUM", "EDAD>"}}, "Comprobar condiciones|Error en la condición de la fila 1"},
    };
    for (const Caso& c : casos) {
        TCleanup v = Con(c.filas);
        EXPECT_FALSE(v.Aceptar()) << c.error;
        EXPECT_EQ(Errores().back(), c.error);
    }
    // Two of the cases begin with a valid row, yet no table is written: the rows are checked
    // before the results are touched.
    EXPECT_EQ(Resultados().Texto().find("Resultado de depuración"), std::string::npos);
    EXPECT_TRUE(historico_->Acciones().empty());
}

TEST_F(Cleanup, EachConditionListsItsRecordsNumberedInTheResults) {
    const std::string libreria = Grabar();
    // The list may end in a semicolon. The third condition finds nobody, since the highest age is
    // 70.
    TCleanup v = Con({{"NUM;EDAD;", "EDAD<18"}, {"", "SEXO=2"}, {"NUM", "EDAD>100"}});
    // Clears the flag so that the last check proves that validating does not mark the study as
    // modified.
    MarcarModificado(false);
    ASSERT_TRUE(v.Aceptar());
    TMacro::DetenerGrabacion();
    const std::string& html = Resultados().Texto();
    EXPECT_NE(html.find("Resultado de depuración"), std::string::npos);
    for (const char* celda : {">EDAD&lt;18<", ">NUM<", ">101<", ">15<", ">103<", ">12<", ">SEXO=2<"})
        EXPECT_NE(html.find(celda), std::string::npos) << celda;
    // Record 102 does meet SEXO=2, but that row lists no variables, so its NUM is not shown.
    EXPECT_EQ(html.find(">102<"), std::string::npos);
    EXPECT_EQ(html.find("EDAD&gt;100"), std::string::npos);
    // Both conditions find two records, so the count must appear twice; the second search starts
    // one character after the first match.
    const std::size_t primera = html.find("2 registros");
    ASSERT_NE(primera, std::string::npos);
    EXPECT_NE(html.find("2 registros", primera + 1), std::string::npos);
    EXPECT_NE(MacrosTest::Leer(libreria).find("<MACRO cleanup>\nCleanup\n\n5\n"), std::string::npos);
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 5);
    EXPECT_FALSE(EstudioModificado());
}

}  // namespace
