// The multiple regression dialog without its window: the settings text
// written and read back (the dependent listed among the independents after
// a run), the reader's refusals and the names the study lacks, the checks in
// their order, runs that keep predictions and residuals with "-" where a
// record gave no row and new names on every run, a pass per calculation
// group code, all records dropped, and the dependent among the independents.
#include <gtest/gtest.h>

#include <algorithm>

#include "../support/EstudioPrueba.h"
#include "PruebaDialogos.h"
#include "multivariate/RegreDlg.h"
#include "stats/SalidaEstadisticos.h"

namespace {

class RegreDlg : public ::testing::Test {
protected:
    void SetUp() override {
        x1_ = p_.Variable("X1", 3);
        x2_ = p_.Variable("X2", 4);
        y_ = p_.Variable("DEP", 3);
        sexo_ = p_.Variable("SEXO", 1, {{"Hombre", "1"}, {"Mujer", "2"}});
        p_.Variable("NOMBRE", 5);
        // Values follow the order in which the variables were created, and NOMBRE gets none. Only
        // the first record lacks X1: a run that drops incomplete records has 7 cases, and one that
        // fills them in has 8.
        p_.Registros({{"-", "1", "4", "1"}, {"2", "3", "9", "2"}, {"3", "1", "8", "1"}, {"4", "4", "15", "2"},
                      {"5", "2", "13", "1"}, {"6", "5", "21", "2"}, {"7", "2", "17", "1"}, {"8", "3", "21", "2"}});
    }
    bool Leer(TRegreDlg& d, const std::string& texto) { return LeerTexto(d, texto); }
    // The tests count on each call returning just the notices given since the previous one, so a
    // check that is expected to speak must be followed by a call before the next check.
    std::vector<std::string> Avisos() { return AvisosDichos(p_.Shell()); }
    void Preparar(TRegreDlg& d) {
        d.Salida = &salida_;
        d.Variables = {x1_, x2_};
        d.Dependiente = y_;
        d.GuardarPun = true;
    }
    // Looks for the whole line in everything recorded so far. `salida_` is not cleared between two
    // runs of the same test, so a line from the first run is still found after the second.
    bool Tiene(const std::string& linea) const {
        const auto& l = salida_.Lineas();
        return std::find(l.begin(), l.end(), linea) != l.end();
    }

    EstudioPrueba p_;
    int x1_ = -1, x2_ = -1, y_ = -1, sexo_ = -1;
    SalidaGrabada salida_;
};

TEST_F(RegreDlg, TheSettingsTextIsWrittenLineByLineAndReadBack) {
    TRegreDlg d;
    // The independents are listed out of study order to show that the text keeps the order of the
    // list. Each list ends at a blank line, and the dependent and the number of `Valores` close
    // the text.
    d.Variables = {x2_, x1_};
    d.Forzar(x1_);
    d.Dependiente = y_;
    d.Valores = 1;
    const std::string texto = "Regresión múltiple\n\nVariables de columnas\nX2\nX1\n\nVariables forzadas\nX1\n\nDEP\n1\n";
    EXPECT_EQ(d.Texto(), texto);
    TRegreDlg leido;
    ASSERT_TRUE(Leer(leido, texto));
    EXPECT_EQ(leido.Texto(), texto);
    EXPECT_FALSE(d.Forzar(y_)) << "the dependent is never forced";
    d.QuitarIndependiente(x1_);
    EXPECT_TRUE(d.Forzadas.empty()) << "a removed independent leaves the forced list";
    EXPECT_TRUE(Avisos().empty());
}

TEST_F(RegreDlg, TheReaderRefusesOtherTextsAndSaysWhichNamesAreMissing) {
    TRegreDlg d;
    // Unknown names do not make the reader fail. It gives one notice for each, keeps the
    // independents it did find, and leaves the dependent at -1, which the later check treats as
    // not chosen.
    ASSERT_TRUE(Leer(d, "Regresión múltiple\n\nVariables de columnas\nX1\nEDAD\n\nVariables forzadas\nPESO\n\nZ\n0\n"));
    EXPECT_EQ(d.Variables, (std::vector<int>{x1_}));
    EXPECT_EQ(d.Dependiente, -1);
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"No se ha encontrado la variable de columna EDAD",
                                                  "No se ha encontrado la variable forzada PESO",
                                                  "No se ha encontrado la variable dependiente Z"}));
    struct Caso {
        const char* texto;
        const char* aviso;
    };
    // The texts break off further and further on: the title, the heading of the columns, the
    // heading of the forced variables and the final number. The last one also shows that an empty
    // forced list is accepted, since only 'si' is complained about.
    const Caso casos[] = {
        {"Regresión simple\n", "El fichero no contiene información de la regresión múltiple"},
        {"Regresión múltiple\n\nX1\n", "No se encuentran las variables de columnas"},
        {"Regresión múltiple\n\nVariables de columnas\nX1\n\nDEP\n", "No se encuentran las variables forzadas"},
        {"Regresión múltiple\n\nVariables de columnas\nX1\n\nVariables forzadas\n\nDEP\nsi\n", "'si' no es un valor entero válido"},
    };
    for (const Caso& c : casos) {
        EXPECT_FALSE(Leer(d, c.texto)) << c.texto;
        EXPECT_EQ(Avisos(), (std::vector<std::string>{c.aviso})) << c.texto;
    }
}

TEST_F(RegreDlg, TheChecksRefuseInTheirOrder) {
    TRegreDlg d;
    EXPECT_TRUE(d.Validar().has_value());
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"Debe definir al menos 1 variable independiente"}));
    // The limit is on the length of the list, so 51 copies of X1 are enough to exceed it. Removing
    // one leaves 50, which passes, and the next check in the order speaks instead.
    d.Variables.assign(kMaxIndependientes + 1, x1_);
    EXPECT_TRUE(d.Validar().has_value());
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"Máximo 50 variables a analizar"}));
    d.Variables.pop_back();
    EXPECT_TRUE(d.Validar().has_value()) << "50 pass; the dependent is missing";
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"Se debe de introducir la variable dependiente"}));
    d.Dependiente = y_;
    // X2 is never above 5 in the records, so this condition leaves none selected. With the other
    // settings now complete, the check for active records is the one that refuses.
    p_.Seleccionar("X2 > 10");
    EXPECT_TRUE(d.Validar().has_value());
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"No hay registros de datos activos"}));
    // SEXO, which has codes, and NOMBRE are not offered as candidates.
    EXPECT_EQ(CandidatasRegresion(), (std::vector<int>{x1_, x2_, y_}));
}

TEST_F(RegreDlg, ARunKeepsPredictionsAndResidualsWithADashWhereARecordGaveNoRow) {
    TRegreDlg d;
    Preparar(d);
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(salida_.BloquesAbiertos(), 0);
    EXPECT_TRUE(Tiene("titulo Análisis de regresión múltiple [ DEP x (X1 - X2) ]"));
    EXPECT_TRUE(Tiene("texto Número de casos=7"));
    EXPECT_NE(d.Texto().find("Variables de columnas\nDEP\nX1\nX2\n\n"), std::string::npos) << "the dependent heads the independents";
    const int prediccion = IndiceVariable("$PREDIC_REG_1");
    const int residuo = IndiceVariable("$RESID_REG_1");
    ASSERT_GE(prediccion, 0);
    ASSERT_GE(residuo, 0);
    EXPECT_EQ(p_.V(prediccion).Texto(), "Valor estimado de la variable DEP");
    EXPECT_EQ(p_.V(residuo).Texto(), "Residuo en la estimación de la variable DEP");
    // The matrix has no row for this record, so its row 0 belongs to record 1. Results must be
    // written back by record; writing them by row number would shift them all up by one.
    EXPECT_EQ(LeerValor(0, prediccion), "-") << "the record before the first row";
    EXPECT_EQ(LeerValor(0, residuo), "-");
    for (int r = 1; r < 8; ++r)
        EXPECT_NEAR(ValorNumerico(r, prediccion) + ValorNumerico(r, residuo), ValorNumerico(r, y_), 0.011) << r;
    EXPECT_TRUE(Tiene("texto Se han creado 2 nuevas variables en el estudio que"));
    EXPECT_TRUE(EstudioModificado());

    TRegreDlg otra;
    Preparar(otra);
    // With this setting the missing X1 is replaced, so the first record also gets a row and a
    // prediction. A new dialog is used because the first one now has DEP at the head of its
    // independents.
    otra.Valores = 1;
    ASSERT_TRUE(otra.Aceptar());
    EXPECT_TRUE(Tiene("texto Número de casos=8")) << "the mean stands in for the dash";
    ASSERT_GE(IndiceVariable("$PREDIC_REG_2"), 0) << "a second run takes the next free names";
    EXPECT_NE(LeerValor(0, IndiceVariable("$PREDIC_REG_2")), "-");
}

TEST_F(RegreDlg, EachCodeRunsItsOwnPassAndTheDependentAmongTheIndependentsNeverEnters) {
    p_.V(sexo_).EnGrupoCalculo = true;
    // The grouping switch lives outside the dialog, so it is turned off again before the second
    // half of the test, which expects a single ungrouped run.
    FijarGruposCalculoUni(true);
    TRegreDlg d;
    Preparar(d);
    d.Variables = {x1_};
    ASSERT_TRUE(d.Aceptar());
    // The title shows the first and last independents, so a list with only X1 gives X1 - X1. The
    // first pass puts DEP at the head of the list, which the second title shows. The men have
    // three usable records, 3 - 1 - 1 = 1 degree of freedom.
    EXPECT_TRUE(Tiene("titulo Análisis de regresión múltiple [ DEP x (X1 - X1) ] ( SEXO = Hombre )"));
    EXPECT_TRUE(Tiene("titulo Análisis de regresión múltiple [ DEP x (DEP - X1) ] ( SEXO = Mujer )"))
        << "later passes see the dependent at the top";
    EXPECT_GE(IndiceVariable("$PREDIC_REG_1"), 0);
    EXPECT_GE(IndiceVariable("$PREDIC_REG_2"), 0) << "a pair for each pass";
    FijarGruposCalculoUni(false);

    SalidaGrabada salida;
    TRegreDlg propia;
    propia.Salida = &salida;
    // DEP stands in the middle of the list and is also the dependent. It must be counted once,
    // giving 3 variables and not 4, and must not explain itself.
    propia.Variables = {x1_, y_, x2_};
    propia.Dependiente = y_;
    ASSERT_TRUE(propia.Aceptar());
    const auto& l = salida.Lineas();
    EXPECT_EQ(std::count(l.begin(), l.end(), "Variable incluida|DEP"), 0);
    EXPECT_EQ(std::count(l.begin(), l.end(), "texto Número de variables=3"), 1) << "DEP analysed once";
}

TEST_F(RegreDlg, AllRecordsDroppedReachTheCoreWithoutCasesAndCreateNothing) {
    EscribirValor(2, x1_, "-");
    // X2 is 1 only in records 0 and 2. Record 0 never had X1 and record 2 has just lost it, so the
    // selection is not empty and passes the checks, but the matrix ends up without rows.
    p_.Seleccionar("X2 = 1");
    const int antes = NumVariables();
    TRegreDlg d;
    Preparar(d);
    // The dialog still reports success: the failure comes from the core and appears in the output.
    // The variable count is what shows that no prediction or residual variable was left behind.
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(salida_.Errores(), (std::vector<std::string>{"Hay alguna operación con reales sin resultado"}));
    EXPECT_EQ(NumVariables(), antes);
}

}  // namespace
