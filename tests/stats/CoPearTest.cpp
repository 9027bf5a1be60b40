// The correlation coefficients dialog without its window: the settings text
// written and read back, the reader's refusals and skipped names, the kind
// of a first line, the eight checks in their order and a run that writes
// its block.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "stats/CoPear.h"
#include "stats/SalidaEstadisticos.h"

namespace {

// Five records over four variables, built anew for every test. NOTA is 1, 3, 2, 5, 4 against
// EDAD's 20 to 60, so both vary and a coefficient can be computed, while PESO is 1 throughout.
class CoPear : public ::testing::Test {
protected:
    void SetUp() override {
        p_.Variable("EDAD", 3);
        p_.Variable("NOTA", 4);
        p_.Variable("SEXO", 1, {{"H", "1"}, {"M", "2"}});
        p_.Variable("PESO", 3);
        p_.Registros({{"20", "1", "1", "1"}, {"30", "3", "2", "1"}, {"40", "2", "1", "1"},
                      {"50", "5", "2", "1"}, {"60", "4", "1", "1"}});
    }
    bool Leer(TCoPear& d, const std::string& texto) {
        LectorParametros l;
        l.AbrirTexto(texto);
        return d.Leer(l);
    }
    // Joins title and text with "|" so one comparison covers both. It doesn't clear the shell's
    // list: a test that loops over cases has to call Limpiar first, or earlier notices are counted
    // again.
    std::vector<std::string> Avisos() const {
        std::vector<std::string> r;
        for (const AvisoGrabado& a : const_cast<EstudioPrueba&>(p_).Shell().Avisos()) r.push_back(a.titulo + "|" + a.texto);
        return r;
    }

    EstudioPrueba p_;
};

TEST_F(CoPear, TheSettingsTextIsWrittenLineByLineAndReadBack) {
    TCoPear d(4);
    d.Columnas = {"EDAD", "NOTA", "PESO"};
    d.Bilateral = true;
    // Five empty lines follow the names: the one that closes the list, those of Var1 and Var2,
    // which this kind leaves empty, and two more before the word for the tails. The reader goes by
    // position, so none may be dropped.
    const std::string texto = "Correlaciones 4\n\nVariables de columnas\nEDAD\nNOTA\nPESO\n\n\n\n\n\nBILATERAL\n";
    EXPECT_EQ(d.Texto(), texto);
    TCoPear leido(4);
    ASSERT_TRUE(Leer(leido, texto));
    EXPECT_EQ(leido.Columnas, d.Columnas);
    EXPECT_TRUE(leido.Bilateral);

    TCoPear t(11);
    EXPECT_EQ(t.Var2, "0");
    // "1,5" stands in the column list as well as in Var2's place. It names no variable, yet for
    // kind 11 it must neither enter Columnas nor raise the notice an unknown name gets.
    ASSERT_TRUE(Leer(t, "Correlaciones 11\n\nVariables de columnas\nEDAD\n1,5\n\nEDAD\n1,5\n\n\nunilateral\n"));
    EXPECT_EQ(t.Columnas, (std::vector<std::string>{"EDAD"})) << "the control value is skipped quietly";
    EXPECT_EQ(t.Var1, "EDAD");
    EXPECT_EQ(t.Var2, "1,5");
    EXPECT_FALSE(t.Bilateral);
    EXPECT_TRUE(Avisos().empty());
}

TEST_F(CoPear, TheReaderTakesAnyKindsHeaderRefusesOthersAndSkipsUnknownNames) {
    struct Caso {
        const char* texto;
        bool leido;
        std::vector<std::string> avisos;
    };
    // The title stays Pearson's in every case because the dialog is built with kind 1; the kind in
    // the text read doesn't change it.
    const std::string t = "Coeficiente de correlación de Pearson|";
    // A bare "Correlaciones" and another kind's number both pass, and a text that stops early is
    // still read. Unknown names don't make the read fail: OTRA in the column list and NADA in
    // Var1's place each leave their own notice and the result stays true.
    const std::vector<Caso> casos = {
        {"Correlaciones\n\nVariables de columnas\nEDAD\n\nEDAD\nNOTA\n\n\nBILATERAL\n", true, {}},
        {"Correlaciones 10\nVariables de columnas\nVariables de filas\nNOTA\n", true, {}},
        {"Correlaciones 5\nVariables de columnas\n", false,
         {t + "El fichero no contiene información de las correlaciones"}},
        {"Correlaciones x\n", false, {t + "El fichero no contiene información de las correlaciones"}},
        {"Correlaciones 1\nVariables\n", false, {t + "No se encuentran las variables de columnas"}},
        {"Correlaciones 1\nVariables de columnas\nEDAD\nOTRA\n\nNADA\nEDAD\n", true,
         {t + "No se ha encontrado la variable de columna OTRA", t + "No se ha encontrado la variable NADA"}},
    };
    for (const Caso& c : casos) {
        p_.Shell().Limpiar();
        TCoPear d(1);
        EXPECT_EQ(Leer(d, c.texto), c.leido) << c.texto;
        EXPECT_EQ(Avisos(), c.avisos) << c.texto;
    }
}

TEST_F(CoPear, TheKindOfAFirstLineIsOneOfTheDialogsKinds) {
    EXPECT_EQ(TipoDeCabeceraCoPear("Correlaciones 10"), 10);
    EXPECT_EQ(TipoDeCabeceraCoPear("Correlaciones 1"), 1);
    // The bare word is refused here although the reader accepts it, since it names no kind. 5 is a
    // gap between valid kinds, 0 and 12 lie outside them, and 99999999999 doesn't fit a 32-bit
    // int, so it must be refused and not wrap round to some kind.
    for (const char* otra : {"Correlaciones", "Correlaciones 5", "Correlaciones 0", "Correlaciones 12",
                             "Correlaciones 99999999999", "Correlaciones -1", "Correlaciones uno"})
        EXPECT_FALSE(TipoDeCabeceraCoPear(otra)) << otra;
}

TEST_F(CoPear, TheChecksRunInTheirOrderWithTheirCaptions) {
    struct Caso {
        int tipo;
        std::vector<std::string> columnas;
        std::string v1, v2, v3;
        std::string aviso;  // empty: accepted
    };
    // Kind 4 refuses a short column list under this general title, but the lack of active records,
    // at the end of this test, under "Matriz de correlaciones".
    const std::string general = "Coeficientes de correlación|";
    // One name repeated is enough, because the limit looks at the length of Columnas, which is
    // assigned here directly. 26 is the first length refused and 25 the last accepted.
    std::vector<std::string> veintiseis(26, "EDAD");
    // Kinds 1, 8 and 9 look at Var1 and Var2, so kind 9 is refused with two columns but no Var2.
    // Kinds 2 and 3 need Var3 too, and kind 11 asks for its variable before it looks at the
    // control value. Kind 4 needs two columns, where kind 10 takes one.
    const std::vector<Caso> casos = {
        {1, {}, "EDAD", "", "", "Coeficiente de correlación de Pearson|Falta definir variables"},
        {8, {}, "EDAD", "NOTA", "", ""},
        {2, {}, "EDAD", "NOTA", "", "Coeficiente de correlación Parcial|Falta definir la variable 2"},
        {3, {}, "EDAD", "NOTA", "PESO", ""},
        {11, {}, "", "0", "", "Prueba T de una muestra|Falta definir la variable"},
        {11, {}, "EDAD", "", "", "Prueba T de una muestra|Falta definir el valor de control"},
        {11, {}, "EDAD", "diez", "", "Prueba T de una muestra|El valor de control no es correcto"},
        {11, {}, "EDAD", "10", "", ""},
        {4, {}, "", "", "", general + "Debe las definir variables a analizar"},
        {4, {"EDAD"}, "", "", "", general + "Debe definir 2 o más variables a analizar"},
        {9, {"EDAD", "NOTA"}, "EDAD", "", "", "Coeficiente de correlación Tau Kendall|Falta definir variables"},
        {10, {"EDAD"}, "", "", "", ""},
        {10, veintiseis, "", "", "", "Coeficiente de correlación W Kendall|El máximo número de variables para W-Kendall es 25"},
        {10, std::vector<std::string>(25, "EDAD"), "", "", "", ""},
    };
    for (const Caso& c : casos) {
        p_.Shell().Limpiar();
        TCoPear d(c.tipo);
        d.Columnas = c.columnas;
        d.Var1 = c.v1;
        d.Var2 = c.v2;
        d.Var3 = c.v3;
        // Validar returns a value when it refuses and also raises the notice itself. Comparing the
        // whole list afterwards shows that the first failing check ends the run, with one notice
        // and no more.
        EXPECT_EQ(d.Validar().has_value(), !c.aviso.empty()) << c.tipo << " " << c.aviso;
        EXPECT_EQ(Avisos(), c.aviso.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.aviso})
            << c.tipo;
    }
    // The highest EDAD is 60, so the filter leaves no record active. The columns are valid, which
    // lets the run get as far as the check on the records.
    p_.Seleccionar("EDAD > 100");
    p_.Shell().Limpiar();
    TCoPear d(4);
    d.Columnas = {"EDAD", "NOTA"};
    EXPECT_TRUE(d.Validar());
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"Matriz de correlaciones|No hay registros de datos activos"}));
}

TEST_F(CoPear, AcceptingRunsTheEngineAndWritesItsBlock) {
    // Declared before the dialog that keeps its address, so it is destroyed after it.
    SalidaGrabada salida;
    TCoPear d(1);
    d.Salida = &salida;
    d.Var1 = "EDAD";
    d.Var2 = "NOTA";
    ASSERT_TRUE(d.Aceptar());
    // Accepting a pair kind fills Columnas from Var1 and Var2; the test never sets it.
    EXPECT_EQ(d.Columnas, (std::vector<std::string>{"EDAD", "NOTA"}));
    ASSERT_GE(salida.Lineas().size(), 2u);
    EXPECT_EQ(salida.Lineas()[1], "titulo Coeficiente correlación Pearson EDAD - NOTA");
    EXPECT_EQ(salida.BloquesAbiertos(), 0);
}

}  // namespace
