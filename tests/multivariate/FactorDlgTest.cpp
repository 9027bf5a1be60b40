// The factor analysis dialog and its analysis without windows: the settings
// text written and read back (names the study lacks, other headers, an
// index that is no number), the checks in their order, runs that drop or
// keep records, the score variables with "-" where a record took no part
// and new names on every run, a pass with too few records, one analysis per
// calculation-group code, and the list of the largest correlations.
#include <gtest/gtest.h>

#include <algorithm>

#include "../support/EstudioPrueba.h"
#include "PruebaDialogos.h"
#include "multivariate/FactorDlg.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"

namespace {

// A small study of twelve records. The one at index 9 has "-" in A1, which the tests use to tell
// dropping a record from keeping it.
class FactorDlg : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* n : {"A1", "A2", "B1", "B2"}) variables_.push_back(p_.Variable(n, 3));
        sexo_ = p_.Variable("SEXO", 1, {{"Hombre", "1"}, {"Mujer", "2"}});
        // Present so that the list of candidates has a variable to leave out; the records give it
        // no value.
        p_.Variable("NOMBRE", 5);
        p_.Registros({{"1", "2", "5", "4", "1"},   {"2", "1", "3", "3", "2"},  {"3", "4", "6", "5", "1"},
                      {"4", "3", "2", "2", "2"},   {"5", "6", "4", "5", "1"},  {"6", "5", "1", "2", "2"},
                      {"7", "8", "5", "6", "1"},   {"8", "7", "3", "2", "2"},  {"9", "9", "6", "6", "1"},
                      {"-", "4", "2", "1", "2"},   {"10", "11", "4", "3", "1"}, {"11", "10", "1", "1", "2"}});
    }
    bool Leer(TFactorDlg& d, const std::string& texto) { return LeerTexto(d, texto); }
    // The tests compare the whole list after each step, so they rely on a call returning just the
    // notices said since the call before.
    std::vector<std::string> Avisos() { return AvisosDichos(p_.Shell()); }
    // Sends the output to salida_, which goes on collecting over several runs of one test: a line
    // found later may stem from an earlier dialog. MosGra is off so that accepting opens no
    // charts.
    void Preparar(TFactorDlg& d) {
        d.Salida = &salida_;
        d.Variables = variables_;
        d.MosGra = false;
    }
    bool Tiene(const std::string& linea) const {
        const auto& l = salida_.Lineas();
        return std::find(l.begin(), l.end(), linea) != l.end();
    }
    int Cuenta(const std::string& prefijo) const {
        const auto& l = salida_.Lineas();
        return static_cast<int>(
            std::count_if(l.begin(), l.end(), [&](const std::string& s) { return s.starts_with(prefijo); }));
    }

    EstudioPrueba p_;
    std::vector<int> variables_;
    int sexo_ = -1;
    SalidaGrabada salida_;
};

// The order of the lines is the format: title, heading, the variables by name, a blank line that
// ends the names, then Criterios, Valores, Edit1 and Edit2. An empty Edit2 still takes its line,
// hence the two line breaks at the end.
TEST_F(FactorDlg, TheSettingsTextIsWrittenLineByLineAndReadBack) {
    TFactorDlg d;
    d.Variables = {variables_[0], variables_[2]};
    d.Criterios = 1;
    d.Valores = 1;
    d.Edit1 = "60";
    const std::string texto = "Factorial\nVariables de columnas\nA1\nB1\n\n1\n1\n60\n\n";
    EXPECT_EQ(d.Texto(), texto);
    TFactorDlg leido;
    ASSERT_TRUE(Leer(leido, texto));
    EXPECT_EQ(leido.Texto(), texto);
    EXPECT_TRUE(Avisos().empty());
}

// Variables are stored by name and looked up on reading. An unknown name costs a notice and is
// skipped, while the other heading inside the list is passed over in silence; A1 and B2 remain,
// and the reading succeeds.
TEST_F(FactorDlg, TheReaderSaysWhatItCannotTakeAndSkipsNamesTheStudyLacks) {
    TFactorDlg d;
    ASSERT_TRUE(Leer(d, "Factorial\nVariables de columnas\nA1\nEDAD\nVariables de filas\nB2\n\n2\n0\n\n1\n"));
    EXPECT_EQ(d.Variables, (std::vector<int>{variables_[0], variables_[3]}));
    EXPECT_EQ(d.Criterios, 2);
    EXPECT_EQ(d.Edit2, "1");
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"No se ha encontrado la variable de columna EDAD"}));
    struct Caso {
        const char* texto;
        const char* aviso;
    };
    // The texts fail at later and later points: the title, the heading of the columns, and a
    // criterion that is no integer. Each makes the reader return false with exactly one notice.
    const Caso casos[] = {
        {"Regresión múltiple\n", "El fichero no contiene información del análisis factorial"},
        {"Factorial\nA1\n\n", "No se encuentran las variables de columnas"},
        {"Factorial\nVariables de columnas\nA1\n\nuno\n0\n", "'uno' no es un valor entero válido"},
    };
    for (const Caso& c : casos) {
        EXPECT_FALSE(Leer(d, c.texto)) << c.texto;
        EXPECT_EQ(Avisos(), (std::vector<std::string>{c.aviso})) << c.texto;
    }
}

// Validar returns a value when it refuses and an empty optional when the settings pass. Both
// limits are included: 45 and 100 for the share, and 1 and p - 1 = 3 for the factors of four
// variables.
TEST_F(FactorDlg, TheChecksRefuseInTheirOrder) {
    struct Caso {
        const char* nombre;
        int variables;
        int criterio;
        const char* edit1;
        const char* edit2;
        const char* aviso;
    };
    const Caso casos[] = {
        {"no variables", 0, 0, "", "", "Debe definir variables a analizar"},
        {"criterion 0 ignores both texts", 4, 0, "abc", "abc", ""},
        {"45 %", 4, 1, "45", "", ""},
        {"100 %", 4, 1, "100", "", ""},
        {"44 %", 4, 1, "44", "", "La varianza ha de estar comprendida entre 45 y 100"},
        {"101 %", 4, 1, "101", "", "La varianza ha de estar comprendida entre 45 y 100"},
        {"no share", 4, 1, "abc", "", "Error en la introducción de la varianza"},
        {"one factor", 4, 2, "", "1", ""},
        {"p - 1 factors", 4, 2, "", "3", ""},
        {"0 factors", 4, 2, "", "0", "El número de factores ha de ser menor que el de variables"},
        {"p factors", 4, 2, "", "4", "El número de factores ha de ser menor que el de variables"},
        {"no number", 4, 2, "", "x", "Error en la introducción del Numero de Factores"},
    };
    for (const Caso& c : casos) {
        TFactorDlg d;
        d.Variables.assign(variables_.begin(), variables_.begin() + c.variables);
        d.Criterios = c.criterio;
        d.Edit1 = c.edit1;
        d.Edit2 = c.edit2;
        EXPECT_EQ(d.Validar().has_value(), *c.aviso != '\0') << c.nombre;
        // An empty aviso marks a case that must pass, and then no notice at all may have been
        // said.
        const std::vector<std::string> esperados = *c.aviso ? std::vector<std::string>{c.aviso} : std::vector<std::string>{};
        EXPECT_EQ(Avisos(), esperados) << c.nombre;
    }
    TFactorDlg muchas;
    // The indices run from 0 to 150, far beyond the variables of the study. Only their number
    // counts for this check, and it comes before the one for active records.
    for (int i = 0; i < kMaxVariablesFactorial + 1; ++i) muchas.Variables.push_back(i);
    EXPECT_TRUE(muchas.Validar().has_value());
    // The notice spells out 150, so a change of kMaxVariablesFactorial has to change this text as
    // well.
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"Máximo 150 variables a analizar"}));
    muchas.Variables.pop_back();
    // The largest A1 is 11, so the condition leaves no record.
    p_.Seleccionar("A1 > 100");
    EXPECT_TRUE(muchas.Validar().has_value()) << "150 pass, then no record is active";
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"No hay registros de datos activos"}));
    // SEXO is offered along with the four measures and NOMBRE is not. The selection that leaves no
    // record has no effect on the list.
    EXPECT_EQ(CandidatasFactorial(), (std::vector<int>{0, 1, 2, 3, sexo_}));
}

// Runs the dialog twice on the same study, first with Valores as it starts out, which drops the
// incomplete record, then with 1, which puts the mean in place of the dash. The second run must
// leave the variables of the first alone.
TEST_F(FactorDlg, ADroppedRecordTakesNoPartAndGetsADashInEveryScoreVariable) {
    TFactorDlg d;
    Preparar(d);
    d.Criterios = 2;
    d.Edit2 = "2";
    d.GuardarPun = true;
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(salida_.BloquesAbiertos(), 0);
    EXPECT_TRUE(Tiene("titulo Análisis de componentes de A1 - B2"));
    EXPECT_TRUE(Tiene("texto Número de sujetos     11"));
    EXPECT_TRUE(Tiene("texto Variables analizadas:             A1             A2             B1             B2 "));
    for (const char* s : {"Descriptivos", "Correlaciones", "Correlaciones máximas", "Esfericidad de Bartlett",
                          "Valores propios", "Solución directa", "Solución rotada [Método VARIMAX]",
                          "Contribuciones absolutas", "Contribuciones relativas", "Comunalidades",
                          "Puntuaciones de factoriales de componentes"})
        EXPECT_TRUE(Tiene(std::string("subtitulo ") + s)) << s;
    EXPECT_TRUE(Tiene("texto Se han creado 2 nuevas variables en el estudio"));
    // The names are $COMP, the component, an underscore and the number of the run. The index is
    // negative when the name does not exist, so the assertions below have to stop the test before
    // it is used.
    const int c1 = IndiceVariable("$COMP1_1");
    const int c2 = IndiceVariable("$COMP2_1");
    ASSERT_GE(c1, 0);
    ASSERT_GE(c2, 0);
    EXPECT_EQ(p_.V(c1).Texto(), "Puntuación del componente 1");
    EXPECT_EQ(p_.E().LeerValor(9, c1), "-");
    EXPECT_EQ(p_.E().LeerValor(9, c2), "-");
    double suma = 0.0, cuadrados = 0.0;
    for (int r = 0; r < 12; ++r) {
        // The dropped record holds "-" and has no number to add.
        if (r == 9) continue;
        const double x = ValorNumerico(r, c1);
        EXPECT_EQ(x, std::round(x * 1e5) / 1e5) << "five decimals";
        suma += x;
        cuadrados += x * x;
    }
    // The mean is taken over the 11 records kept. Rounding to five decimals moves a score by at
    // most 0.000005, so the mean stays within 1e-5 of 0.
    EXPECT_NEAR(suma / 11.0, 0.0, 1e-5);
    // The scores are standardised with n - 1, so the squares are divided by 10 and not by 11.
    EXPECT_NEAR(cuadrados / 10.0, 1.0, 1e-4);

    TFactorDlg otra;
    Preparar(otra);
    otra.Criterios = 2;
    otra.Edit2 = "2";
    otra.GuardarPun = true;
    otra.Valores = 1;
    ASSERT_TRUE(otra.Aceptar());
    EXPECT_TRUE(Tiene("texto Número de sujetos     12")) << "the mean stands in for the dash";
    EXPECT_GE(IndiceVariable("$COMP1_2"), 0) << "a second run takes the next free names";
    EXPECT_NE(p_.E().LeerValor(9, IndiceVariable("$COMP1_2")), "-");
}

TEST_F(FactorDlg, TooFewRecordsForTheVariablesWriteTheErrorAndEachCodeRunsItsOwnAnalysis) {
    TFactorDlg d;
    Preparar(d);
    d.GuardarPun = true;
    // A2 is below 5 in the records at indices 0, 1, 2, 3 and 9. The last is dropped for its dash,
    // which leaves four records.
    p_.Seleccionar("A2 < 5");
    const int variables = NumVariables();
    // A pass that cannot be calculated is not a failure of the dialog: Aceptar still returns true
    // and the error goes to the output.
    ASSERT_TRUE(d.Aceptar()) << "4 records kept for 4 variables";
    EXPECT_EQ(salida_.Errores(),
              (std::vector<std::string>{"No hay suficientes datos para calcular las componentes principales"}));
    // Scores were asked for, but without components no variable may be added.
    EXPECT_EQ(NumVariables(), variables);
    p_.Seleccionar("");
    // Both settings are needed: the variable is marked as a grouping one and the grouping is
    // switched on. Each code of SEXO then gets its own pass and its label in the title.
    p_.V(sexo_).EnGrupoCalculo = true;
    FijarGruposCalculoUni(true);
    // Two variables instead of four: Hombre has six records and Mujer five complete ones.
    d.Variables = {variables_[0], variables_[1]};
    ASSERT_TRUE(d.Aceptar());
    EXPECT_TRUE(Tiene("titulo Análisis de componentes de A1 - A2 ( SEXO=Hombre )"));
    EXPECT_TRUE(Tiene("titulo Análisis de componentes de A1 - A2 ( SEXO=Mujer )"));
}

// VX and VY hold the same values, so their correlation is 1 and both correlate equally with VZ.
// The list must leave out the perfect pair and show both pairs that share the largest remaining
// value.
TEST_F(FactorDlg, TheLargestCorrelationsListTiesTogetherAndNeverAPerfectOne) {
    const int x = p_.Variable("VX", 3), y = p_.Variable("VY", 3), z = p_.Variable("VZ", 3);
    for (int r = 0; r < 12; ++r) {
        EscribirValorNumerico(r, x, r % 5);
        EscribirValorNumerico(r, y, r % 5);
        EscribirValorNumerico(r, z, r % 3);
    }
    PeticionFactorialPag p;
    p.nombres = {"VX", "VY", "VZ"};
    const TAnalisisFactorial a(p, PasadaGrupo(), salida_);
    ASSERT_TRUE(a.Completo());
    const RejillaTexto& m = a.CorrelacionesMaximas();
    // Cells are addressed as (column, row), with the headings in row 0. The two tied pairs fill
    // rows 1 and 2, and row 3 has its coefficient empty.
    ASSERT_EQ(m.Filas(), 4);
    EXPECT_EQ(m.Celda(1, 0), "Coeficiente de correlación");
    EXPECT_EQ(m.Celda(0, 1), "1");
    EXPECT_EQ(m.Celda(1, 1), m.Celda(1, 2)) << "VX-VZ and VY-VZ tie";
    EXPECT_EQ(m.Celda(2, 1), "        VX-      VZ");
    EXPECT_EQ(m.Celda(2, 2), "        VY-      VZ");
    EXPECT_EQ(m.Celda(1, 3), "") << "the perfect VX-VY is not listed";
    EXPECT_FALSE(m.Celda(3, 1).empty());
}

// The colour is asked for by component and row, both counted from 1, while the loadings in rotadas
// are indexed as (variable, component) from 0.
TEST_F(FactorDlg, EachVariablesLargestRotatedLoadingIsRed) {
    PeticionFactorialPag p;
    p.nombres = {"A1", "A2", "B1", "B2"};
    p.criterio = CriterioFactorial::Numero;
    p.textoCriterio = "2";
    const TAnalisisFactorial a(p, PasadaGrupo(), salida_);
    ASSERT_EQ(a.Q(), 2);
    EXPECT_TRUE(a.Ventana()) << "complete, charts asked, two components";
    for (int fila = 1; fila <= 4; ++fila) {
        // Adds two comparisons, so the sum is the number of red cells in the row: neither none nor
        // both will do.
        const int rojas = (a.ColorSolucionRotada(1, fila) == kColorMayorCarga) +
                          (a.ColorSolucionRotada(2, fila) == kColorMayorCarga);
        EXPECT_EQ(rojas, 1) << fila;
        // The size of a loading decides, not its sign: -0.9 beats 0.5.
        const double l1 = std::fabs(a.Resultado().rotadas(fila - 1, 0));
        const double l2 = std::fabs(a.Resultado().rotadas(fila - 1, 1));
        EXPECT_EQ(a.ColorSolucionRotada(l1 >= l2 ? 1 : 2, fila), kColorMayorCarga);
    }
    // Row 5 comes after the four variables and has no largest loading to mark.
    EXPECT_EQ(a.ColorSolucionRotada(1, 5), 0) << "the explained-variance row keeps its colour";
}

}  // namespace
