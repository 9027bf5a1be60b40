// The Student t contrast dialog's work: the checks in their order for the
// three modes, the header of each mode and the reader that leaves the mode
// alone, and percentages always over independent samples.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "stats/ContrasteTStudent.h"

namespace {

// Holds the indices the study hands out, for use in the definitions. ALTOS keeps the second record
// (PRE 11) and BAJOS the first (PRE 10), so the two bases are distinct; base -1 is the total,
// written as "BASE TOTAL".
class ContrasteTStudent : public ::testing::Test {
protected:
    void SetUp() override {
        categoria_ = p_.Categorica("GRUPO", 2);
        a_ = p_.Variable("PRE", 3);
        b_ = p_.Variable("POST", 3);
        p_.Registros({{"1", "10", "12"}, {"2", "11", "15"}});
        base_ = p_.Base("ALTOS", "PRE > 10");
        otra_ = p_.Base("BAJOS", "PRE < 11");
    }
    EstudioPrueba p_;
    int categoria_ = 0, a_ = 0, b_ = 0, base_ = 0, otra_ = 0;
};

TEST_F(ContrasteTStudent, ChecksInTheirOrder) {
    struct Caso {
        int modo;
        TDefinicionTablaBasica d;
        std::string mensaje;  // empty: accepted
    };
    const std::string mismas = "Para medias dependientes todas las variables de filas deben tener las mismas bases aplicadas";
    // A definition lists its columns, then its rows, each a variable with its bases. Mode 1 takes
    // a categorical row that mode 2 refuses. Mode 3 wants at least two rows whose base lists are
    // equal, so {-1} against {-1, base_} fails just as base_ against otra_ does; mode 2 accepts
    // that last pair.
    const Caso casos[] = {
        {3, {{}, {}}, "Debe definir variables en columnas"},
        {3, {{categoria_}, {}}, "Debe definir variables en filas"},
        {2, {{categoria_}, {{categoria_, {-1}}}}, "Las variables de filas deben ser numéricas"},
        {1, {{categoria_}, {{categoria_, {-1}}}}, ""},
        {3, {{categoria_}, {{a_, {-1}}}}, "Debe indicar más de una variable en filas para medias dependientes"},
        {3, {{categoria_}, {{a_, {-1}}, {b_, {-1, base_}}}}, mismas},
        {3, {{categoria_}, {{a_, {base_}}, {b_, {otra_}}}}, mismas},
        {3, {{categoria_}, {{a_, {base_}}, {b_, {base_}}}}, ""},
        {2, {{categoria_}, {{a_, {base_}}, {b_, {otra_}}}}, ""},
    };
    for (const Caso& c : casos) {
        TContrasteTStudent d(c.modo);
        d.Definicion = c.d;
        const auto rechazo = d.Validar();
        EXPECT_EQ(rechazo ? rechazo->mensaje : std::string(), c.mensaje) << "mode " << c.modo;
    }
}

TEST_F(ContrasteTStudent, EachModeWritesItsHeaderAndTheReaderKeepsTheMode) {
    // Mode 7 has no number in its header, so reading it back gives a ModoLeido of 0.
    for (int modo : {1, 2, 3, 7}) {
        TContrasteTStudent d(modo);
        d.Definicion = {{categoria_}, {{a_, {-1}}}};
        const std::string esperado = modo == 7 ? "Contraste T-Student" : "Contraste T-Student " + std::to_string(modo);
        EXPECT_EQ(d.Texto(), esperado + "\n\nVariables de columnas\nGRUPO\n\nVariables de filas\nPRE\n BASE TOTAL\n");
        // Starts in mode 1 whatever the text says: Leer reports the mode found through ModoLeido
        // and leaves Modo at 1, so switching is up to the caller.
        TContrasteTStudent leido(1);
        LectorParametros l;
        l.AbrirTexto(d.Texto());
        ASSERT_TRUE(leido.Leer(l));
        EXPECT_EQ(leido.Modo(), 1);
        EXPECT_EQ(leido.ModoLeido(), modo == 7 ? 0 : modo);
    }
    TContrasteTStudent d(3);
    LectorParametros l;
    l.AbrirTexto("Análisis de residuos\n");
    EXPECT_FALSE(d.Leer(l));
    EXPECT_EQ(p_.Shell().Avisos().back().texto, "El fichero no contiene información de contraste T-Student");
}

TEST_F(ContrasteTStudent, PercentagesAreAlwaysOverIndependentSamples) {
    TContrasteTStudent d(1);
    // Set by hand to show that mode 1 ignores it: Independientes still answers true.
    d.Dependientes = true;
    EXPECT_TRUE(d.Independientes());
    d.FijarModo(3);
    EXPECT_TRUE(d.Medias);
    EXPECT_FALSE(d.Independientes());
    // Going from 3 to 2 must end the dependent samples but keep Medias, which both modes share.
    d.FijarModo(2);
    EXPECT_TRUE(d.Medias);
    EXPECT_TRUE(d.Independientes());
}

}  // namespace
