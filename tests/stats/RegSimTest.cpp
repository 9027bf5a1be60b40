// The simple regression dialog without its window: the settings text
// written and read back, the reader's refusals, names the study lacks and
// lower-case flags, the checks, and runs that write one page per model,
// keep the scores as variables with "-" outside the fitted rows and repeat
// per calculation group.
#include <gtest/gtest.h>

#include <algorithm>

#include "../support/EstudioPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/SpecialValues.h"
#include "stats/CoPear.h"
#include "stats/RegSim.h"
#include "stats/SalidaEstadisticos.h"

namespace {

// Tests set a TRegSim directly, accept it and read the recorded output, the notices and the
// variables it adds. The study starts with four variables, at indexes 0 to 3, so the first score
// variables land at 4 and 5.
class RegSim : public ::testing::Test {
protected:
    void SetUp() override {
        x_ = p_.Variable("VX", 3);
        y_ = p_.Variable("VY", 3);
        sexo_ = p_.Variable("SEXO", 1, {{"Hombre", "1"}, {"Mujer", "2"}});
        p_.Variable("NOMBRE", 5);
        // Five of the seven rows can be fitted: the fourth has no VX and the last has "-" in VY.
        // Men have three usable rows and women two, which the group test depends on.
        p_.Registros({{"1", "7", "1"}, {"2", "5", "2"}, {"3", "4", "1"}, {"", "3", "2"}, {"4", "1", "1"},
                      {"5", "1", "2"}, {"6", "-", "2"}});
    }
    bool Leer(TRegSim& d, const std::string& texto) {
        LectorParametros l;
        l.AbrirTexto(texto);
        return d.Leer(l);
    }
    // Reading also clears the recorded notices, so each call returns just those given since the
    // previous one.
    std::vector<std::string> Avisos() {
        std::vector<std::string> r;
        for (const AvisoGrabado& a : p_.Shell().Avisos()) r.push_back(a.titulo + "|" + a.texto);
        p_.Shell().Limpiar();
        return r;
    }
    // X and Y chosen, the results recorded.
    static void Preparar(TRegSim& d, SalidaGrabada& salida) {
        // The dialog gets a plain pointer to the output, so salida has to live at least as long as
        // the run.
        d.Salida = &salida;
        d.Var1 = "VX";
        d.Var2 = "VY";
    }
    static bool Tiene(const std::vector<std::string>& lineas, const std::string& linea) {
        return std::find(lineas.begin(), lineas.end(), linea) != lineas.end();
    }
    // Counts by prefix, where Tiene wants the whole line.
    static int Cuenta(const std::vector<std::string>& lineas, const std::string& prefijo) {
        return static_cast<int>(std::count_if(lineas.begin(), lineas.end(),
                                              [&](const std::string& l) { return l.starts_with(prefijo); }));
    }

    EstudioPrueba p_;
    int x_ = -1, y_ = -1, sexo_ = -1;
};

TEST_F(RegSim, TheSettingsTextIsWrittenLineByLineAndReadBack) {
    TRegSim d;
    d.Var1 = "VX";
    d.Var2 = "VY";
    d.Cubic = true;
    d.Poten = true;
    d.Valores = PerdidosRegresion::SustituirMedia;
    d.GuardarPun = true;
    // After the two names come six model flags. The first is True without being set above because
    // the linear model is on by default; the third and sixth are Cubic and Poten. The final 1
    // stands for SustituirMedia.
    const std::string texto = "Regresión simple\n\nVX\nVY\nTrue\nFalse\nTrue\nFalse\nFalse\nTrue\n1\n";
    EXPECT_EQ(d.Texto(), texto);
    TRegSim leido;
    // Set on purpose before reading: the text has no line for it, and the reader must still leave
    // it false.
    leido.MosGraf = true;
    ASSERT_TRUE(Leer(leido, texto));
    EXPECT_EQ(leido.Texto(), texto);
    EXPECT_FALSE(leido.MosGraf) << "the chart and score choices are not stored";

    TRegSim minusculas;
    // Only the exact spelling "True" turns a flag on. "true", "TRUE" and "1" read as false, which
    // even switches off the linear model that starts on.
    ASSERT_TRUE(Leer(minusculas, "Regresión simple\n\nVX\nVY\ntrue\nTRUE\nTrue\nfalse\nFalse\n1\n0\n"));
    EXPECT_FALSE(minusculas.Lineal);
    EXPECT_FALSE(minusculas.Cuadra);
    EXPECT_TRUE(minusculas.Cubic);
    EXPECT_FALSE(minusculas.Poten);
    EXPECT_EQ(minusculas.Valores, PerdidosRegresion::EliminarRegistro);
    EXPECT_TRUE(Avisos().empty());
}

TEST_F(RegSim, TheReaderRefusesOtherHeadersAndSaysWhichNamesAreMissing) {
    TRegSim d;
    d.Var1 = "VY";
    EXPECT_FALSE(Leer(d, "Regresión múltiple\n\nVX\nVY\n"));
    EXPECT_EQ(d.Var1, "VY") << "a refused file changes nothing";
    EXPECT_EQ(Avisos(), (std::vector<std::string>{
                            "Regresión simple|El fichero no contiene información de la regresión simple"}));
    // An unknown name does not refuse the file: the read succeeds, leaves that variable blank and
    // goes on to the next. The text may also end before its last lines.
    ASSERT_TRUE(Leer(d, "Regresión simple\n\nEDAD\nVY\nTrue\n"));
    EXPECT_EQ(d.Var1, "");
    EXPECT_EQ(d.Var2, "VY");
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"Regresión simple|No se ha encontrado la variable EDAD"}));
}

TEST_F(RegSim, TheChecksAskForBothVariablesInOrder) {
    struct Caso {
        std::string x, y, aviso;
    };
    // Blank names are checked before unknown ones, X before Y; with both blank only the X notice
    // appears.
    const Caso casos[] = {
        {"", "", "Ha de introducirse un valor de la variable en X"},
        {"VX", "", "Ha de introducirse un valor de la variable en Y"},
        {"VX", "EDAD", "No se ha encontrado la variable EDAD"},
        {"VX", "VY", ""},
    };
    for (const Caso& c : casos) {
        TRegSim d;
        d.Var1 = c.x;
        d.Var2 = c.y;
        // Validar gives the notice itself as well as returning the refusal, which is why Avisos
        // finds it without an accept.
        EXPECT_EQ(d.Validar().has_value(), !c.aviso.empty()) << c.aviso;
        EXPECT_EQ(Avisos(), c.aviso.empty() ? std::vector<std::string>{}
                                            : std::vector<std::string>{"Regresión simple|" + c.aviso});
    }
    // The coded SEXO and the text variable NOMBRE are not offered.
    EXPECT_EQ(CandidatasCoPear(), (std::vector<int>{x_, y_}));
}

TEST_F(RegSim, ALinearRunWritesItsPageAndKeepsTheScores) {
    SalidaGrabada salida;
    TRegSim d;
    Preparar(d, salida);
    d.GuardarPun = true;
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(salida.BloquesAbiertos(), 0);
    const auto& l = salida.Lineas();
    EXPECT_TRUE(Tiene(l, "titulo Regresión lineal VX x VY"));
    // The fitted rows have means 3 and 3.6 and cross products summing to −16 over 10, so the slope
    // is −1.6 and the intercept 3.6 + 1.6 · 3 = 8.4.
    EXPECT_TRUE(Tiene(l, "texto " + std::string(15, ' ') + "VY =  8,40 -  1,60 * VX")) << "a negative slope";
    EXPECT_TRUE(Tiene(l, "Total|27,20|4| 6,80||"));
    EXPECT_TRUE(Tiene(l, "Número de casos|5"));
    ASSERT_EQ(IndiceVariable("$LIN_EST_1"), 4);
    ASSERT_EQ(IndiceVariable("$LIN_RSD_1"), 5);
    // For VX = 1 the estimate is 8.4 − 1.6 = 6.8 and the residual 7 − 6.8 = 0.2. The last row has
    // a VX of 6 but no usable VY, so it was not fitted and gets "-" in both variables.
    const std::vector<std::string> estimados{"6,8", "5,2", "3,6", "-", "2", "0,4", "-"};
    const std::vector<std::string> residuos{"0,2", "-0,2", "0,4", "-", "-1", "0,6", "-"};
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(p_.E().LeerValor(r, 4), estimados[static_cast<std::size_t>(r)]) << r;
        EXPECT_EQ(p_.E().LeerValor(r, 5), residuos[static_cast<std::size_t>(r)]) << r;
    }
    EXPECT_EQ(p_.V(4).Texto(), "Valor estimado de la variable VY");
    EXPECT_EQ(p_.V(5).Texto(), "Residuo en la estimación de la variable VY");
    TRegSim otra;
    Preparar(otra, salida);
    otra.GuardarPun = true;
    ASSERT_TRUE(otra.Aceptar());
    EXPECT_EQ(IndiceVariable("$LIN_EST_2"), 6) << "a new name on every run";
}

TEST_F(RegSim, EveryModelWritesItsOwnPageAndAFailedOneItsErrorLine) {
    SalidaGrabada salida;
    TRegSim d;
    Preparar(d, salida);
    // These five join the linear model, on by default, which makes the six pages counted below.
    for (bool* b : {&d.Cuadra, &d.Cubic, &d.Expon, &d.Logar, &d.Poten}) *b = true;
    d.GuardarPun = true;
    ASSERT_TRUE(d.Aceptar());
    const auto& l = salida.Lineas();
    EXPECT_EQ(Cuenta(l, "pagina"), 6);
    EXPECT_EQ(Cuenta(l, "titulo Regresión polinómica de grado 2 VX x VY"), 1);
    EXPECT_EQ(Cuenta(l, "titulo Regresión polinómica de grado 3 VX x VY"), 1);
    EXPECT_GE(IndiceVariable("$PO2_EST_1"), 0);
    EXPECT_GE(IndiceVariable("$PO3_RSD_1"), 0);
    EXPECT_GE(IndiceVariable("$POT_EST_1"), 0);
    EXPECT_TRUE(Tiene(l, "texto " + std::string(15, ' ') + "VY =  9,40 + -2,46 * VX +  0,14 * VX ^ 2"))
        << "a negative coefficient keeps its sign after the plus";

    SalidaGrabada tres;
    TRegSim c;
    Preparar(c, tres);
    c.Lineal = false;
    c.Cubic = true;
    c.GuardarPun = true;
    // Three points remain, too few for the four coefficients of a cubic. The variable count is
    // taken before the run to show that a failed model adds no score variables.
    p_.Seleccionar("VX < 4");
    const int variables = NumVariables();
    // The failure goes to the output as an error line; the accept itself still succeeds.
    ASSERT_TRUE(c.Aceptar());
    EXPECT_EQ(tres.Errores(), (std::vector<std::string>{"No se puede calcular la matriz de correlaciones."}))
        << "three distinct x for a cubic";
    EXPECT_EQ(NumVariables(), variables);
}

TEST_F(RegSim, TooFewRecordsSaySoAndEachCodePassRunsAlone) {
    SalidaGrabada salida;
    TRegSim d;
    Preparar(d, salida);
    // Only the rows with VX 1 and 2 can be fitted, and two are not enough.
    p_.Seleccionar("VX < 3");
    EXPECT_FALSE(d.Aceptar()) << "without groups a pass that cannot be collected ends the accept";
    EXPECT_EQ(Avisos(),
              (std::vector<std::string>{"Regresión simple|No existen suficientes registros para calcular la regresión"}));
    p_.Seleccionar("");
    p_.V(sexo_).EnGrupoCalculo = true;
    FijarGruposCalculoUni(true);
    // With groups, a pass that lacks rows gives its notice and the others go on, so the accept
    // succeeds. The men's rows (1, 7), (3, 4) and (4, 1) are enough for a page, whose title names
    // the group.
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(Avisos(),
              (std::vector<std::string>{"Regresión simple|No existen suficientes registros para calcular la regresión"}))
        << "the women's pass has two rows";
    EXPECT_TRUE(Tiene(salida.Lineas(), "titulo Regresión lineal VX x VY [ SEXO = Hombre ]"));
}

}  // namespace
