// The answer tree read a block at a time (compact columns by entry, the
// straight levels for a whole block) against the record-by-record roads:
// over more than two blocks of records with real, zero, negative and
// missing weights, blanks, special answers, values in no code, overlapping
// codes, a multiple variable, bases, a column in full storage and a
// selection with gaps, every node's texts and numbers are the same to the
// bit, and so is the text page.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "../support/EstudioPrueba.h"
#include "multivariate/ArbolRespuestas.h"
#include "multivariate/CodigosRegistros.h"
#include "study/Propietats.h"

namespace {

constexpr int kRegistros = 9000;

// F numeric (codes 1-5, 6-10) with specials and blanks; G (3 codes) with
// values in no code; H (4 codes); S (codes 1-3 and 2-4 overlapping, first
// met at record 5000); N numeric in full storage (codes by range); M
// multiple; PESO real.
class ArbolTramos : public ::testing::Test {
protected:
    void SetUp() override {
        f_ = p_.Variable("F", 3, {{"Bajo", "1_5"}, {"Alto", "6_10"}});
        g_ = p_.Categorica("G", 3);
        h_ = p_.Categorica("H", 4);
        s_ = p_.Variable("S", 1, {{"Bajos", "1_3"}, {"Altos", "2_4"}});
        n_ = p_.Variable("N", 3, {{"Pocos", "0_499"}, {"Muchos", "500_999"}});
        m_ = p_.Variable("M", 2, EstudioPrueba::CodigosDel1Al(3));
        peso_ = p_.Variable("PESO", 3);
        std::uint32_t semilla = 12345;
        const auto entre = [&semilla](int a, int b) {
            semilla = semilla * 1103515245u + 12345u;
            return a + static_cast<int>((semilla >> 8) % static_cast<std::uint32_t>(b - a + 1));
        };
        const char* especiales[] = {"", "&", "-", "+"};
        const char* multiples[] = {"1", "2;3", "", "1;2;3", "3"};
        const char* pesos[] = {"1,5", "0", "", "2,25", "-0,5", "0,125", "&", "1"};
        std::vector<std::string> f, g, h, s, n, m, w;
        for (int r = 0; r < kRegistros; ++r) {
            const int x = entre(0, 24);
            f.push_back(x < 4 ? especiales[x] : std::to_string(x % 11));
            const int y = entre(0, 19);
            g.push_back(y < 4 ? especiales[y] : y == 4 ? "7" : std::to_string(1 + y % 3));
            h.push_back(std::to_string(entre(1, 4)));
            s.push_back(r < 5000 ? "1" : std::to_string(entre(1, 4)));
            n.push_back(std::to_string(entre(0, 999)));
            m.push_back(multiples[entre(0, 4)]);
            w.push_back(pesos[entre(0, 7)]);
        }
        p_.Valores(f_, f);
        p_.Valores(g_, g);
        p_.Valores(h_, h);
        p_.Valores(s_, s);
        p_.Valores(n_, n);
        p_.Valores(m_, m);
        p_.Valores(peso_, w);
        p_.E().Opciones.DecEst = 3;
        p_.E().Opciones.DecPer = 2;
    }
    void TearDown() override { FijarCodigosPorBloques(true); }

    static void Comparar(const TNodoResp& a, const TNodoResp& b) {
        SCOPED_TRACE(CondicionNodoResp(a));
        EXPECT_EQ(a.condicion, b.condicion);
        EXPECT_EQ(a.texto, b.texto);
        EXPECT_EQ(a.hoja, b.hoja);
        const double TNodoResp::*numeros[] = {&TNodoResp::total,      &TNodoResp::frecuencia, &TNodoResp::suma,
                                              &TNodoResp::media,      &TNodoResp::desviacion, &TNodoResp::varianza,
                                              &TNodoResp::minimo,     &TNodoResp::maximo,     &TNodoResp::sumaDoble,
                                              &TNodoResp::sumaCuadrados};
        for (const auto numero : numeros)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(a.*numero), std::bit_cast<std::uint64_t>(b.*numero));
        ASSERT_EQ(a.hijos.size(), b.hijos.size());
        for (std::size_t i = 0; i < a.hijos.size(); ++i) Comparar(*a.hijos[i], *b.hijos[i]);
    }

    EstudioPrueba p_;
    int f_ = -1, g_ = -1, h_ = -1, s_ = -1, n_ = -1, m_ = -1, peso_ = -1;
};

struct Caso {
    const char* nombre;
    std::vector<const char*> variables;
    bool ponderado;
    bool estadisticos;
    bool conBases;  // H with two bases
    bool conHuecos;  // records skipped
};

TEST_F(ArbolTramos, BlockRoadsGiveTheRecordByRecordTree) {
    const Caso casos[] = {
        {"straight levels, weighted, statistics", {"F", "G", "H"}, true, true, false, false},
        {"straight levels, unweighted", {"G", "H", "F"}, false, false, false, false},
        {"overlapping codes turn a level multiple", {"F", "S", "H"}, true, true, false, false},
        {"a multiple variable in the list", {"F", "M", "H"}, true, true, false, false},
        {"a multiple variable first", {"M", "G"}, true, false, false, false},
        {"a variable with bases", {"F", "G", "H", "S"}, true, true, true, false},
        {"first variable in full storage", {"N", "G", "F"}, true, true, false, false},
        {"a selection with gaps", {"F", "G", "H"}, true, true, false, true},
        {"a selection with gaps, one level", {"G"}, true, false, false, true},
    };
    const int b1 = p_.Base("B1", "G = 1");
    const int b2 = p_.Base("B2", "F > 4");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        FijarVariablePonderacion(caso.ponderado ? peso_ : -1);
        p_.V(h_).BorrarBases();
        if (caso.conBases) {
            p_.V(h_).AnadirBase(b1);
            p_.V(h_).AnadirBase(b2);
        }
        std::vector<int> variables;
        for (const char* nombre : caso.variables) variables.push_back(p_.E().IndiceVariable(nombre));
        std::vector<int> registros;
        for (int r = 0; r < kRegistros; ++r)
            if (!caso.conHuecos || (r % 3 != 1 && (r < 4000 || r > 4200))) registros.push_back(r);
        FijarCodigosPorBloques(false);
        const ArbolRespuestas antes = CalcularArbolResp(variables, caso.estadisticos, registros);
        FijarCodigosPorBloques(true);
        const ArbolRespuestas ahora = CalcularArbolResp(variables, caso.estadisticos, registros);
        ASSERT_GT(antes.raiz->hijos.size(), 1u);
        Comparar(*antes.raiz, *ahora.raiz);
        EXPECT_EQ(antes.lineas, ahora.lineas);
    }
}

}  // namespace
