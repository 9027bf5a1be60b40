// The significance letters: critical values of the settings, the lettering,
// and the proportion and mean tests on small tables whose z values are
// worked out by hand in the comments.
#include <gtest/gtest.h>

#include "AyudaRejilla.h"
#include "study/ProgramSettings.h"
#include "model/CeldaTabla.h"
#include "tables/MarcasSignificacion.h"

namespace {

TEST(Letras, LowerCaseAboveTheLowerValueUpperCaseAboveTheHigher) {
    const UmbralesT u{1.64, 2.58};
    struct Caso {
        double z;
        int n;
        const char* letra;
    };
    const Caso casos[] = {
        {1.70, 0, "a"}, {2.58, 1, "b"}, {2.59, 1, "B"}, {1.64, 2, ""}, {-3.0, 0, ""},
        {1.70, 26, "a1"}, {2.59, 27, "B1"}, {1.70, 52, "a2"}, {3.0, 25, "Z"},
    };
    for (const Caso& c : casos) EXPECT_EQ(LetraMarca(c.z, c.n, u), c.letra) << c.z << " " << c.n;
    EXPECT_EQ(LetraNumero(26) + SufijoNumero(26), "A1");
    EXPECT_EQ(LetraNumero(25) + SufijoNumero(25), "Z");
}

TEST(Letras, TheLevelsOfTheSettingsGiveThePublishedCriticalValues) {
    for (const std::string& clave : ClavesNiveles()) EscribirIniBool("TabIAna", clave, false);
    EscribirIniBool("TabIAna", "Stu90", true);
    EscribirIniBool("TabIAna", "Stu99", true);
    EscribirIniBool("TabIAna", "1cola", false);
    UmbralesT u = LeerUmbralesT();
    EXPECT_DOUBLE_EQ(u.inferior, 1.64);
    EXPECT_DOUBLE_EQ(u.superior, 2.58);

    EscribirIniBool("TabIAna", "Stu90", false);
    EscribirIniBool("TabIAna", "Stu99", false);
    EscribirIniBool("TabIAna", "Stu95", true);
    EscribirIniBool("TabIAna", "Stu9973", true);
    EscribirIniBool("TabIAna", "1cola", true);
    u = LeerUmbralesT();
    EXPECT_DOUBLE_EQ(u.inferior, 1.64);
    EXPECT_DOUBLE_EQ(u.superior, 2.80);
    EXPECT_DOUBLE_EQ(ValorCritico("Stu67", false), 0.98);
    EXPECT_DOUBLE_EQ(ValorCritico("Stu6827", true), 0.48);
}

// Two columns A=1 and A=2 of ten records each, levels 95 % and 99.73 %
// (two tails: 1.96 and 3.00).
class Marcas : public ::testing::Test {
protected:
    void SetUp() override {
        for (const std::string& clave : ClavesNiveles()) EscribirIniBool("TabIAna", clave, false);
        EscribirIniBool("TabIAna", "Stu95", true);
        EscribirIniBool("TabIAna", "Stu9973", true);
        EscribirIniBool("TabIAna", "1cola", false);
        EscribirIniBool("TabIAna", "col", true);
        a_ = p_.Categorica("A", 2);
        b_ = p_.Categorica("B", 3);
        c_ = p_.Categorica("C", 2);
        x_ = p_.Variable("X", 3);
        // A=1: B 1 x8, 2, 3; X 1..5 then missing. A=2: B 1 x3, 2 x7; X 3..7 then 5 x5.
        std::vector<std::vector<std::string>> r;
        const char* b1[] = {"1", "1", "1", "1", "1", "1", "1", "1", "2", "3"};
        const char* b2[] = {"1", "1", "1", "2", "2", "2", "2", "2", "2", "2"};
        const char* x1[] = {"1", "2", "3", "4", "5", "", "", "", "", ""};
        const char* x2[] = {"3", "4", "5", "6", "7", "5", "5", "5", "5", "5"};
        for (int i = 0; i < 10; ++i) r.push_back({"1", b1[i], "1", x1[i]});
        for (int i = 0; i < 10; ++i) r.push_back({"2", b2[i], "2", x2[i]});
        p_.Registros(r);
    }
    // The letters line (the last line) of each body cell of a grid row.
    static std::vector<std::string> Letras(const RejillaTabla& g, int fila) {
        std::vector<std::string> l;
        for (int c = g.rejilla.columnasFijas; c < g.rejilla.Columnas(); ++c) {
            const std::string t(ContenidoCelda(g.rejilla.Celda(c, fila)));
            l.push_back(t.substr(t.rfind('\r') == std::string::npos ? t.size() : t.rfind('\r') + 1));
        }
        return l;
    }
    TTabulacion& Tabla(const TListaTabula& filas) {
        TTabulacion& t = t_.Cruzar({p_.Entrada(a_)}, filas);
        t.PruebaT = true;
        return t;
    }
    EstudioPrueba p_;
    TablaPrueba t_;
    int a_ = 0, b_ = 0, c_ = 0, x_ = 0;
};

// B=1: 80 % against 30 %, z = 50 / sqrt(80*20/10 + 30*70/10) = 2.599: "b".
// B=2: 70 % against 10 %, z = 60 / sqrt(300) = 3.46: "A". B=3: 10 % against
// 0 %, z = 1.05: nothing. The header letters are the same numbers.
TEST_F(Marcas, ProportionsAreComparedWithinTheColumnVariable) {
    Tabla({p_.Entrada(b_)});
    EXPECT_EQ(t_.Volcado(),
              "|NFTotal|NF*|\n"
              "NFFrecuencias||DF(A)\\rC1|DF(B)\\rC2\n"
              "NFTotal|NDF20|NDF10|NDF10\n"
              "NF*|NDF20|NDF10|NDF10\n"
              "FC1|NDF11|DF8\\rb|DF3\\r\n"
              "FC2|NDF8|DF1\\r|DF7\\rA\n"
              "FC3|NDF1|DF1\\r|DF0\\r\n");
}

// 100 % against 0 % has no standard error; 0.0001 stands for it in both scopes.
TEST_F(Marcas, AllAgainstNoneMarksInBothScopes) {
    for (std::uint8_t ambito : {std::uint8_t{1}, std::uint8_t{0}}) {
        Tabla({p_.Entrada(c_)}).AmbitoVariable = ambito;
        const RejillaTabla g = t_.Rejilla();
        EXPECT_EQ(Letras(g, 4), (std::vector<std::string>{"B", ""})) << int(ambito);
        EXPECT_EQ(Letras(g, 5), (std::vector<std::string>{"", "A"})) << int(ambito);
    }
}

// The mean of X is 3 over the 5 valid values of A=1 (s = 1.581) and 5 over
// the 10 of A=2 (s = 1.054): z = 2 / sqrt(2.5/5 + 1.111/10) = 2.558, "a"
// between 1.96 and 3.00. Counting the records of A=1 (10) would give 3.33.
TEST_F(Marcas, MeansUseTheCountOfValidValuesOfEachCell) {
    Tabla({p_.Entrada(x_, {-1}, {kEntradaMedia})});
    EXPECT_EQ(t_.Volcado(),
              "|NFTotal|NF*|\n"
              "NFFrecuencias||DF(A)\\rC1|DF(B)\\rC2\n"
              "NFTotal|NDF20|NDF10|NDF10\n"
              "NF*||NDF|NDF\n"
              "FMedia|NDF4,33|DF3,00\\r|DF5,00\\ra\n");
}

TEST_F(Marcas, LettersGoToTheRowsWhenTheSettingSaysSo) {
    EscribirIniBool("TabIAna", "col", false);
    Tabla({p_.Entrada(b_)});
    // Row percentages: C1 has 8 of its 11 (72.7 %) in A=1, C2 1 of 8 (12.5 %):
    // z = 60.2 / sqrt(72.7*27.3/11 + 12.5*87.5/8) = 3.38, "C".
    EXPECT_EQ(t_.Volcado(),
              "|NFTotal|NF*|\n"
              "NFFrecuencias||DFC1|DFC2\n"
              "NFTotal|NDF20|NDF10|NDF10\n"
              "NF* (A)|NDF20|NDF10\\rc|NDF10\\rD\n"
              "FC1(B)|NDF11|DF8\\rC|DF3\\rd\n"
              "FC2(C)|NDF8|DF1\\r|DF7\\raBD\n"
              "FC3(D)|NDF1|DF1\\rAbC|DF0\\r\n");
}

TEST_F(Marcas, NoLettersWithoutTheTestOrForMarginalTables) {
    Tabla({p_.Entrada(b_)}).PruebaT = false;
    EXPECT_EQ(t_.Volcado().find("(A)"), std::string::npos);
    TTabulacion& m = t_.Cruzar({}, {p_.Entrada(b_)});
    m.ModoTabulacion = 0;
    m.PruebaT = true;
    t_.vista = VistaInicial(m);
    EXPECT_EQ(t_.Volcado(),
              "||NF|\n"
              "|NDFFrecuencias|NDFPorcentajes|NDF% Acumulado\n"
              "NFTotal|NDF20|NDF100%|\n"
              "NF*|NDF20|NDF100%|NDF0%\n"
              "FC1|NDF11|DF55%|DF55%\n"
              "FC2|NDF8|DF40%|DF95%\n"
              "FC3|NDF1|DF5%|DF100%\n");
}

// Weighted by W = 1 the means of X are tested on the weighted count of valid
// values (5 against 10: z = 2.558, "a"); with "base real" on the unweighted
// base of each column, as the proportions are (10 against 10: z = 3.33, "A").
TEST_F(Marcas, WeightedMeansAreTestedOnTheBaseTheUserChose) {
    const int w = p_.Variable("W", 3);
    p_.Valores(w, std::vector<std::string>(20, "1"));
    p_.Ponderar(w);
    struct Caso {
        bool baseReal;
        std::vector<std::string> letras;
    };
    for (const Caso& c : {Caso{false, {"", "a"}}, Caso{true, {"", "A"}}}) {
        Tabla({p_.Entrada(x_, {-1}, {kEntradaMedia})}).BaseReal = c.baseReal;
        const RejillaTabla g = t_.Rejilla();
        int media = -1;
        for (int f = 0; f < g.rejilla.Filas(); ++f)
            if (ContenidoCelda(g.rejilla.Celda(0, f)) == "Media") media = f;
        ASSERT_GE(media, 0) << t_.Volcado();
        EXPECT_EQ(Letras(g, media), c.letras) << c.baseReal << "\n" << t_.Volcado();
    }
}

}  // namespace
