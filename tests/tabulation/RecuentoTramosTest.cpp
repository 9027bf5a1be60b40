// Counting tables add a run of records at once; the sums must be those of the
// way record by record to the last bit. A generated study of five runs and
// a bit, with inexact, zero, negative and missing weights (or only valid
// ones), special answers, multiple responses with repeated and compound
// codes, a base that only records of the first run meet (the later runs go
// record by record) and a column that stops short of the last records,
// tabulated both ways; and
// runs whose records all weigh 1, before and after runs that do not. Compact
// columns are read by their entry bytes, G's full column by its values;
// filtered tables and partial selections give runs of scattered records.
// The unweighted totals of blocks always in base are copied from margins
// after the pass: both ways, the same tables adding them up hold the same
// sums and marks.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "../support/EstudioPrueba.h"
#include "model/VariableValores.h"
#include "tabulation/PasadaTabulacion.h"
#include "tabulation/VolcadoTabulacion.h"

namespace {

constexpr int kRegistros = 2600;
// C holds values for the records before this one only.
constexpr int kConC = 1100;

struct Caso {
    const char* nombre;
    bool ponderada;
    // Variable names; "name@" adds a block on the base of the first run, "name!"
    // asks for the maximum and minimum, "name$" for the sum and the mean.
    std::vector<std::string> banner;
    std::vector<std::string> stub;
    bool fueraBase = false;  // A's "Ns" and blank answers fall outside its base
    // Records weighing 1: none apart, those before kUnos, or those from kUnos on.
    enum Unos { kNinguno, kAntes, kDespues } unos = kNinguno;
    bool filtrada = false;     // only records of B's first code
    bool seleccionada = false;  // only records with X below 25 selected
    bool pesosValidos = false;  // no zero or missing weight: every record counts
    // B's blocks weighted as the table, not weighted, or weighted by X.
    enum PesoB { kComoTabla, kSinPeso, kPesoX } pesoB = kComoTabla;
};

// Runs of records that all weigh 1 are counted apart; the others add weights.
constexpr int kUnos = 700;

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class RecuentoTramos : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override {
        a_ = p_.Categorica("A", 4);
        b_ = p_.Categorica("B", 3);
        m_ = p_.Variable("M", 2, {{"uno", "1"}, {"dos", "2"}, {"uno o tres", "1;3"}, {"cuatro", "4"}});
        c_ = p_.Categorica("C", 5);
        x_ = p_.Variable("X", 3);
        w_ = p_.Variable("W", 3);
        g_ = p_.Variable("G", 1, {{"bajo", "_499"}, {"alto", "500_"}, {"medio", "250_749"}});
        std::mt19937 azar(18);
        const auto entre = [&](int desde, int hasta) { return std::uniform_int_distribution<int>(desde, hasta)(azar); };
        const char* especiales[] = {"", "-", "+", "&"};
        for (int r = 0; r < kRegistros; ++r) {
            p_.E().AnadirRegistro(false);
            const int caso = entre(0, 19);
            p_.E().EscribirValor(r, a_, caso < 3 ? especiales[caso] : std::to_string(entre(1, 4)));
            p_.E().EscribirValor(r, b_, std::to_string(entre(1, 3)));
            std::string respuestas;
            for (int n = entre(0, 3); n > 0; --n) respuestas += (respuestas.empty() ? "" : ";") + std::to_string(entre(1, 5));
            p_.E().EscribirValor(r, m_, respuestas);
            if (r < kConC) p_.E().EscribirValor(r, c_, std::to_string(entre(1, 5)));
            p_.E().EscribirValor(r, x_, std::to_string(entre(0, r < 512 ? 40 : 30)));
            p_.E().EscribirValor(r, g_, caso < 2 ? especiales[caso + 2] : std::to_string(entre(0, 999)));
            const int peso = entre(0, 39);
            std::string w = "0," + std::to_string(5000 + entre(0, 9999));
            if (peso == 0) w = "0";
            else if (peso == 1) w = "";
            else if (peso == 2) w = "-0,75";
            pesos_.push_back(w.empty() || w == "0" ? "1,25" : w);
            p_.E().EscribirValor(r, w_, w);
        }
        p_.E().RecontarSeleccionados();
        base_ = p_.Base("Pocos", "X>30");
    }
    void TearDown() override {
        FijarRecuentoPorTramos(true);
        FijarCopiasDesdeMargen(true);
    }

    TListaTabula Entradas(const std::vector<std::string>& nombres) {
        TListaTabula lista;
        for (const std::string& n : nombres) {
            const int v = p_.E().IndiceVariable(n.substr(0, 1));
            if (n.ends_with('@')) lista.push_back(p_.Entrada(v, {-1, base_}));
            else if (n.ends_with('!')) lista.push_back(p_.Entrada(v, {-1}, {kEntradaMaximo, kEntradaMinimo}));
            else if (n.ends_with('$')) lista.push_back(p_.Entrada(v, {-1}, {kEntradaSuma, kEntradaMedia}));
            else lista.push_back(p_.Entrada(v));
        }
        return lista;
    }

    struct Resultado {
        std::vector<double> matriz;
        std::string texto;
        std::vector<bool> marcas;  // each cell's, banner then stub
    };

    // The table one way or the other.
    Resultado Tabular(const Caso& caso, bool porTramos, bool desdeMargen = true) {
        FijarRecuentoPorTramos(porTramos);
        FijarCopiasDesdeMargen(desdeMargen);
        TTabulacion t;
        EXPECT_TRUE(t.Definir(Entradas(caso.banner), Entradas(caso.stub), caso.filtrada ? b_ : -1, 0, false))
            << caso.nombre;
        if (!t.Matriz) return {};
        const double* m = t.Matriz->Datos();
        Resultado r{std::vector<double>(m, m + t.Matriz->Tamano()), VolcadoTabulacion(t), {}};
        for (const auto* lado : {&t.BloquesCol, &t.BloquesFil})
            for (const TDefCabTabVar& b : *lado)
                for (const TDefCabTab& c : b.Celdas) r.marcas.push_back(c.Marca);
        return r;
    }

    void PrepararPesos(const Caso& caso) {
        if (caso.ponderada) p_.Ponderar(w_);
        for (int r = 0; r < kRegistros && caso.pesosValidos; ++r)
            p_.E().EscribirValor(r, w_, pesos_[static_cast<std::size_t>(r)]);
        for (int r = 0; r < kRegistros && caso.unos != Caso::kNinguno; ++r)
            if ((r < kUnos) == (caso.unos == Caso::kAntes)) p_.E().EscribirValor(r, w_, "1");
        p_.V(a_).NsFueraBase = caso.fueraBase;
        p_.V(a_).NoDefFueraBase = caso.fueraBase;
        if (caso.seleccionada) p_.Seleccionar("X<25");
        p_.V(b_).Ponderar = caso.pesoB != Caso::kComoTabla;
        p_.V(b_).VarPon = caso.pesoB == Caso::kPesoX ? x_ : -1;
    }

    EstudioPrueba p_;
    int a_ = 0, b_ = 0, m_ = 0, c_ = 0, x_ = 0, w_ = 0, g_ = 0, base_ = 0;
    std::vector<std::string> pesos_;  // each record's weight with zero and missing ones made valid
};

TEST_P(RecuentoTramos, RunsAddAsRecordByRecordToTheLastBit) {
    const Caso& caso = GetParam();
    PrepararPesos(caso);
    ASSERT_TRUE(dynamic_cast<const TVariableValores<std::int32_t>&>(p_.V(a_)).Columna().Compacta());
    ASSERT_FALSE(dynamic_cast<const TVariableValores<std::int32_t>&>(p_.V(g_)).Columna().Compacta());
    const Resultado porTramos = Tabular(caso, true);
    const Resultado porRegistros = Tabular(caso, false);
    ASSERT_FALSE(porTramos.matriz.empty());
    ASSERT_EQ(porTramos.matriz.size(), porRegistros.matriz.size());
    EXPECT_GT(porTramos.matriz[0], 0.0);
    EXPECT_EQ(std::memcmp(porTramos.matriz.data(), porRegistros.matriz.data(), porTramos.matriz.size() * sizeof(double)),
              0);
    EXPECT_EQ(porTramos.texto, porRegistros.texto);
}

TEST_P(RecuentoTramos, CopiedUnweightedTotalsHoldTheSumsAddedUp) {
    const Caso& caso = GetParam();
    PrepararPesos(caso);
    for (bool porTramos : {true, false}) {
        const Resultado copiados = Tabular(caso, porTramos);
        const Resultado sumados = Tabular(caso, porTramos, false);
        ASSERT_FALSE(copiados.matriz.empty());
        ASSERT_EQ(copiados.matriz.size(), sumados.matriz.size());
        EXPECT_EQ(std::memcmp(copiados.matriz.data(), sumados.matriz.data(), copiados.matriz.size() * sizeof(double)),
                  0)
            << porTramos;
        EXPECT_EQ(copiados.marcas, sumados.marcas) << porTramos;
    }
}

// Group mode: passes repeated over given records weigh each record 1; a
// group of few records goes record by record.
TEST_P(RecuentoTramos, GroupPassesCopyAsTheyAdd) {
    const Caso& caso = GetParam();
    PrepararPesos(caso);
    std::vector<std::vector<int>> grupos(3);
    for (int r = 0; r < kRegistros; ++r) {
        if (r % 5 == 0) grupos[0].push_back(r);
        if (r % 7 == 3 && grupos[1].size() < 10) grupos[1].push_back(r);
        if (r < 1500 && r % 2 == 1) grupos[2].push_back(r);
    }
    std::vector<std::vector<double>> matrices[2];
    for (bool desdeMargen : {true, false}) {
        FijarCopiasDesdeMargen(desdeMargen);
        TTabulacion t;
        t.ModoGrupos = true;
        t.MostrarProgreso = false;
        t.RegistrosDados = &grupos[0];
        ASSERT_TRUE(t.Definir(Entradas(caso.banner), Entradas(caso.stub), caso.filtrada ? b_ : -1, 0, false));
        for (std::size_t g = 0; g < grupos.size(); ++g) {
            ASSERT_TRUE(g == 0 || t.RepetirPasada(grupos[g]));
            ASSERT_TRUE(t.Matriz);
            const double* m = t.Matriz->Datos();
            matrices[desdeMargen ? 0 : 1].emplace_back(m, m + t.Matriz->Tamano());
        }
    }
    for (std::size_t g = 0; g < grupos.size(); ++g) {
        const std::vector<double>& copiada = matrices[0][g];
        const std::vector<double>& sumada = matrices[1][g];
        ASSERT_EQ(copiada.size(), sumada.size());
        EXPECT_EQ(std::memcmp(copiada.data(), sumada.data(), copiada.size() * sizeof(double)), 0) << g;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecuentoTramos,
    ::testing::Values(Caso{"Weighted", true, {"A", "B"}, {"B", "A"}},
                      Caso{"Unweighted", false, {"A", "B"}, {"B", "A"}},
                      Caso{"MultipleBannerAndStub", true, {"M", "A"}, {"M", "B"}},
                      Caso{"BasesOfTheFirstRunAlone", true, {"A@"}, {"B@", "A@"}},
                      Caso{"BasesOfFewRecords", true, {"A@", "B"}, {"B@", "A"}},
                      Caso{"SpecialAnswersOutsideTheBase", true, {"A", "B"}, {"A", "B"}, true},
                      Caso{"AColumnStoppingShort", true, {"C", "A"}, {"B", "C"}},
                      Caso{"BannerOnly", true, {"A", "M"}, {}},
                      Caso{"ExtremesTakeTheGeneralWay", true, {"A"}, {"X!"}},
                      Caso{"UnweightedMultiple", false, {"M", "A"}, {"M", "B"}},
                      Caso{"UnweightedBases", false, {"A@", "B"}, {"B@", "A"}},
                      Caso{"UnweightedOutsideTheBase", false, {"A", "B"}, {"A", "B"}, true},
                      Caso{"UnweightedStubOnly", false, {}, {"A", "M"}},
                      Caso{"WeightsOfOneThenInexact", true, {"M", "A"}, {"B", "M"}, false, Caso::kAntes},
                      Caso{"InexactWeightsThenOnes", true, {"M", "A"}, {"B", "M"}, false, Caso::kDespues},
                      Caso{"WeightsOfOneWithBases", true, {"A@", "C"}, {"B@", "C"}, false, Caso::kAntes},
                      Caso{"CompactAndFullColumns", true, {"G", "A"}, {"A", "G", "C"}},
                      Caso{"FullColumnOutsideTheBase", true, {"A", "G"}, {"G", "M"}, true},
                      Caso{"FilteredOnACode", true, {"A", "G"}, {"C", "A"}, false, Caso::kNinguno, true},
                      Caso{"PartOfTheRecordsSelected", true, {"A", "C"}, {"G", "A"}, false, Caso::kNinguno, false, true},
                      Caso{"SelectedWithBases", true, {"A@", "M"}, {"B", "A"}, true, Caso::kNinguno, false, true},
                      Caso{"EveryWeightValid", true, {"B", "A", "G"}, {"C", "B", "M"}, false, Caso::kNinguno, false,
                           false, true},
                      Caso{"EveryWeightValidAndSelected", true, {"B", "C"}, {"A", "B"}, true, Caso::kNinguno, false,
                           true, true},
                      Caso{"UnweightedFilteredAndSelected", false, {"A", "B"}, {"G", "A"}, false, Caso::kNinguno, true,
                           true},
                      Caso{"UnweightedBasesBothSides", false, {"A@"}, {"B@"}},
                      Caso{"UnweightedBasesOutsideTheBaseAndSelected", false, {"A@"}, {"B@"}, true, Caso::kNinguno,
                           false, true},
                      Caso{"UnweightedMultipleFiltered", false, {"M"}, {"B@"}, false, Caso::kNinguno, true},
                      Caso{"WeightsOfOneThenInexactWithBasesBothSides", true, {"B@"}, {"A@"}, false, Caso::kAntes},
                      Caso{"InexactWeightsThenOnesFilteredAndSelected", true, {"A"}, {"B@"}, true, Caso::kDespues,
                           true, true},
                      Caso{"SumsOnTheStub", true, {"A", "M"}, {"B", "X$"}},
                      Caso{"SumsOnTheBanner", true, {"X$", "B"}, {"A", "M"}, true},
                      Caso{"SumsEveryWeightValid", true, {"B", "G"}, {"X$", "C"}, false, Caso::kNinguno, false, false,
                           true},
                      Caso{"ABlockNotWeighted", true, {"A", "B"}, {"B", "A"}, false, Caso::kNinguno, false, false,
                           false, Caso::kSinPeso},
                      Caso{"BlocksWeightedByX", true, {"B"}, {"B"}, false, Caso::kNinguno, false, false, false,
                           Caso::kPesoX},
                      Caso{"SomeBlocksWeightedByX", true, {"B", "A"}, {"A", "B"}, true, Caso::kNinguno, false, false,
                           false, Caso::kPesoX},
                      Caso{"NoBannerBlockAlwaysInBase", true, {"A"}, {"B", "M"}, true},
                      Caso{"UnweightedTableBlocksWeightedByX", false, {"B"}, {"B"}, false, Caso::kNinguno, false,
                           false, false, Caso::kPesoX}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// Two multiple responses of many answer sets cross in more pairs of patterns
// than are counted apart: the runs of records that weigh 1 (unweighted, or
// weighted by ones) add their weights as the other runs do.
TEST(RecuentoTramosPares, UnitRunsOverTooManyPairsAddTheirWeights) {
    for (const bool ponderada : {false, true}) {
        EstudioPrueba p;
        const int a = p.Variable("MA", 2, EstudioPrueba::CodigosDel1Al(20));
        const int b = p.Variable("MB", 2, EstudioPrueba::CodigosDel1Al(20));
        const int w = p.Variable("W", 3);
        std::mt19937 azar(74);
        const auto respuestas = [&] {
            std::string texto;
            for (int n = std::uniform_int_distribution<int>(1, 3)(azar); n > 0; --n)
                texto += (texto.empty() ? "" : ";") + std::to_string(std::uniform_int_distribution<int>(1, 20)(azar));
            return texto;
        };
        std::vector<std::vector<std::string>> filas;
        for (int r = 0; r < 6000; ++r) filas.push_back({respuestas(), respuestas(), "1"});
        p.Registros(filas);
        if (ponderada) p.Ponderar(w);
        std::vector<double> matrices[2];
        std::string textos[2];
        for (const bool porTramos : {true, false}) {
            FijarRecuentoPorTramos(porTramos);
            TTabulacion t;
            const bool hecha = t.Definir({p.Entrada(a)}, {p.Entrada(b)}, -1, 0, false);
            FijarRecuentoPorTramos(true);
            ASSERT_TRUE(hecha && t.Matriz) << ponderada;
            const double* m = t.Matriz->Datos();
            matrices[porTramos].assign(m, m + t.Matriz->Tamano());
            textos[porTramos] = VolcadoTabulacion(t);
        }
        ASSERT_EQ(matrices[0].size(), matrices[1].size());
        EXPECT_GT(matrices[1][0], 0.0);
        EXPECT_EQ(std::memcmp(matrices[0].data(), matrices[1].data(), matrices[0].size() * sizeof(double)), 0)
            << ponderada;
        EXPECT_EQ(textos[0], textos[1]) << ponderada;
    }
}

}  // namespace
