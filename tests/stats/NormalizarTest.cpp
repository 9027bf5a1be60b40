// Normalised variables: the mean and population deviation from the stored
// values against the reference survey, the z-scores written with five
// decimals, marks copied, the new names and texts, and the refusals that
// leave the study as it was.
#include <gtest/gtest.h>

#include "FixturesPrueba.h"
#include "../support/EstudioPrueba.h"
#include "EncuestaUnivariada.h"
#include "macros/FicheroParametrosDialogo.h"
#include "stats/Normalizar.h"

namespace {

// Checks the mean and deviation by themselves and then the variables that TNormalizar creates from
// them, reading the new values back from the study by record and index. Variables are named by
// text in the dialog, and the indices of the new ones come from Creadas after a successful
// Aceptar. Messages are read from the shell of p_, which is new for each test.
class NormalizarVariables : public ::testing::Test {
protected:
    // Calling back() on an empty list is undefined, so no message at all reads as an empty text.
    std::string UltimoAviso() { return p_.Shell().Avisos().empty() ? "" : p_.Shell().Avisos().back().texto; }
    EstudioPrueba p_;
};

TEST_F(NormalizarVariables, TheReferenceAgesGiveTheirMeanDeviationAndScores) {
    if (!EncuestaUnivariada::Disponible()) OMITIR_SIN_FIXTURE("no fixture");
    // Built before the calculation, which receives an index alone and reads the study.
    const EncuestaUnivariada e(p_);
    const TMediaDesviacion m = CalcularMediaDesviacion(EncuestaUnivariada::EDAD);
    EXPECT_NEAR(m.media, e.Esperado("norm.EDAD.mean"), 1e-12 * e.Esperado("norm.EDAD.mean"));
    EXPECT_NEAR(m.desviacion, e.Esperado("norm.EDAD.sd_population"), 1e-12 * e.Esperado("norm.EDAD.sd_population"));
    for (int r = 0; r < 10; ++r) {
        const double z = (ValorNumerico(r, EncuestaUnivariada::EDAD) - m.media) / m.desviacion;
        const double esperado = e.Esperado("norm.EDAD.z_first10." + std::to_string(r + 1));
        // The reference counts records from 1. The floor of 1.0 keeps the tolerance from shrinking
        // to nothing for an age close to the mean, whose score is near 0.
        EXPECT_NEAR(z, esperado, 1e-12 * std::max(1.0, std::fabs(esperado))) << r;
    }
}

TEST_F(NormalizarVariables, ScoresUseTheStoredValuesAndMarksAreCopied) {
    const int x = p_.Variable("EDAD", 3);
    p_.V(x).SetDecimales(2);
    p_.V(x).SetTexto("Edad");
    // The eight numbers add up to 40, mean 5; their squared distances add up to 32, and 32 / 8 = 4
    // gives a deviation of 2. So 9 scores 2 and 2 scores -1.5. Dividing by 7, as for a sample,
    // would miss both.
    p_.Valores(x, {"2", "4", "4", "4", "5", "5", "7", "9", "+", ""});
    TNormalizar n;
    n.Variables = {"EDAD"};
    ASSERT_TRUE(n.Aceptar());
    ASSERT_EQ(n.Creadas().size(), 1u);
    const int z = n.Creadas()[0];
    EXPECT_EQ(p_.V(z).Nombre(), "$EDAD_1");
    EXPECT_EQ(p_.V(z).Texto(), "Edad (tipificada)");
    EXPECT_EQ(p_.V(z).Decimales(), 5);
    EXPECT_DOUBLE_EQ(ValorNumerico(7, z), 2.0);
    EXPECT_DOUBLE_EQ(ValorNumerico(0, z), -1.5);
    EXPECT_EQ(LeerValor(8, z), "+");
    EXPECT_EQ(LeerValor(9, z), "");
    TNormalizar otra;
    otra.Variables = {"EDAD"};
    ASSERT_TRUE(otra.Aceptar());
    // The name ending in _1 is taken by the first run, so the number moves on.
    EXPECT_EQ(p_.V(otra.Creadas()[0]).Nombre(), "$EDAD_2");
}

TEST_F(NormalizarVariables, AStoredValueWithMoreDigitsThanShownCountsWhole) {
    const int x = p_.Variable("X", 3);
    p_.V(x).SetDecimales(2);
    p_.Valores(x, {"1", "3"});
    EscribirValorNumerico(1, x, 3.004);
    const TMediaDesviacion m = CalcularMediaDesviacion(x);
    // (1 + 3.004) / 2 = 2.002; the text with two decimals would give 2.
    EXPECT_DOUBLE_EQ(m.media, 2.002) << "the stored value, not its text 3,00";
}

TEST_F(NormalizarVariables, NoValidValueOrNoSpreadCreatesNothing) {
    const int x = p_.Variable("X", 3);
    const int y = p_.Variable("W", 3);
    p_.Valores(x, {"5", "5", "5"});
    p_.Valores(y, {"", "", "+"});
    // Taken before the refusals, so that a variable created by either of them would show in the
    // count.
    const int antes = NumVariables();
    TNormalizar n;
    n.Variables = {"X"};
    EXPECT_FALSE(n.Aceptar());
    EXPECT_EQ(UltimoAviso(), "La desviación típica de X es 0");
    n.Variables = {"W"};
    EXPECT_FALSE(n.Aceptar());
    EXPECT_EQ(UltimoAviso(), "No hay valores válidos en la variable W");
    EXPECT_EQ(NumVariables(), antes);
    n.Variables.clear();
    EXPECT_FALSE(n.Aceptar());
    EXPECT_EQ(UltimoAviso(), "Debe definir variables a analizar");
}

TEST_F(NormalizarVariables, TheSettingsTextRoundTripsAndUnknownNamesAreReported) {
    p_.Variable("EDAD", 3);
    p_.Variable("PESO", 3);
    TNormalizar n;
    n.Variables = {"PESO", "EDAD"};
    EXPECT_EQ(n.Texto(), "Normalizar\n\nVariables de columnas\nPESO\nEDAD\n\n");
    TNormalizar leida;
    LectorParametros l;
    l.AbrirTexto("Normalizar\n\nVariables de columnas\nEDAD\nNADA\nVariables de filas\nPESO\n\n", "n.txt");
    ASSERT_TRUE(leida.Leer(l));
    EXPECT_EQ(leida.Variables, (std::vector<std::string>{"EDAD", "PESO"}));
    EXPECT_EQ(UltimoAviso(), "No se ha encontrado la variable de columna NADA");
    LectorParametros otro;
    otro.AbrirTexto("Dicotomizar\n\n", "d.txt");
    EXPECT_FALSE(leida.Leer(otro));
    EXPECT_EQ(UltimoAviso(), "El fichero no contiene información de normalización");
}

}  // namespace
