// The basic table counts runs of records that all weigh 1 instead of adding
// them one by one; its matrix must be that of the way record by record to
// the last bit. A generated study of several runs, with special answers,
// multiple responses with compound codes, a variable of many distinct values
// (the counts grow during the pass), one of more values than its reader
// numbers (counted until the first of them), compact columns counted by
// their entries (one keeping an entry no record holds and meeting new values
// only in its last records, two crossing into more pairs of entries than are
// counted so), bases, exclusions of special items, answers counted per
// response, weights from some record on, a partial selection and a code of a
// selection variable, tabulated both ways.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "../support/EstudioPrueba.h"
#include "study/Propietats.h"
#include "tabulation/PasadaBasica.h"
#include "tabulation/PasadaTabulacion.h"
#include "tabulation/TablaBasica.h"

namespace {

constexpr int kRegistros = 10500;
// W weighs 1 before this record and a fraction from it on.
constexpr int kUnos = 5300;
// C takes codes 4 to 6 from this record on.
constexpr int kNuevosC = 9600;

struct Caso {
    const char* nombre;
    // Variable names; "name@" puts a row under the base of X above 30.
    std::vector<std::string> columnas;
    std::vector<std::string> filas;
    bool excluidos = false;   // "+", "&", "-" and blank answers outside the base
    bool porRespuestas = false;  // valid rows count each response
    bool ponderada = false;
    bool seleccionada = false;  // only records with X below 25
    bool porCodigo = false;     // only records of B's code 2
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class RecuentoBasico : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override {
        a_ = p_.Categorica("A", 4);
        p_.Categorica("B", 3);
        p_.Variable("M", 2, {{"uno", "1"}, {"dos", "2"}, {"uno o tres", "1;3"}, {"cuatro", "4"}});
        x_ = p_.Variable("X", 3, {{"bajo", "_9"}, {"medio", "10_29"}, {"alto", "30_"}});
        p_.Variable("G", 3, {{"bajo", "_499"}, {"alto", "500_"}, {"medio", "250_749"}});
        p_.Variable("H", 3, {{"par", "0_"}});
        w_ = p_.Variable("W", 3);
        const int c = p_.Categorica("C", 6);
        const int k = p_.Variable("K", 3, {{"bajo", "_49"}, {"alto", "50_"}});
        const int l = p_.Variable("L", 3, {{"bajo", "_49"}, {"alto", "50_"}});
        std::mt19937 azar(90);
        const auto entre = [&](int desde, int hasta) { return std::uniform_int_distribution<int>(desde, hasta)(azar); };
        const char* especiales[] = {"", "-", "+", "&"};
        TEstudi& e = p_.E();
        for (int r = 0; r < kRegistros; ++r) {
            e.AnadirRegistro(false);
            const int caso = entre(0, 19);
            e.EscribirValor(r, a_, caso < 4 ? especiales[caso] : std::to_string(entre(1, 4)));
            e.EscribirValor(r, e.IndiceVariable("B"), std::to_string(entre(1, 3)));
            std::string respuestas;
            for (int n = entre(0, 3); n > 0; --n) respuestas += (respuestas.empty() ? "" : ";") + std::to_string(entre(1, 5));
            e.EscribirValor(r, e.IndiceVariable("M"), caso == 4 ? "-" : respuestas);
            e.EscribirValor(r, x_, std::to_string(entre(0, 40)));
            e.EscribirValor(r, e.IndiceVariable("G"), caso < 2 ? especiales[caso + 2] : std::to_string(entre(0, 999)));
            e.EscribirValor(r, e.IndiceVariable("H"), std::to_string(r) + ",5");
            e.EscribirValor(r, w_, r < kUnos ? "1" : "0," + std::to_string(5000 + entre(0, 9999)));
            // The blank written first stays an entry of the column.
            e.EscribirValor(r, c, "");
            e.EscribirValor(r, c, std::to_string(1 + r % (r < kNuevosC ? 3 : 6)));
            e.EscribirValor(r, k, std::to_string(entre(0, 99)));
            e.EscribirValor(r, l, std::to_string(entre(0, 99)));
        }
        e.RecontarSeleccionados();
        base_ = p_.Base("Altos", "X>30");
    }
    void TearDown() override { FijarRecuentoPorTramos(true); }

    std::vector<TFilaBasica> Filas(const std::vector<std::string>& nombres) {
        std::vector<TFilaBasica> filas;
        for (const std::string& n : nombres) {
            const int v = p_.E().IndiceVariable(n.substr(0, 1));
            filas.push_back({v, n.ends_with('@') ? std::vector<int>{base_} : std::vector<int>{-1, base_}});
        }
        return filas;
    }

    std::vector<double> Tabular(const Caso& caso, bool porTramos) {
        FijarRecuentoPorTramos(porTramos);
        std::vector<int> columnas;
        for (const std::string& n : caso.columnas) columnas.push_back(p_.E().IndiceVariable(n));
        TTabBas t;
        const int b = p_.E().IndiceVariable("B");
        EXPECT_TRUE(t.Calcular(columnas, Filas(caso.filas), caso.porCodigo ? b : -1, caso.porCodigo ? 1 : 0, kCeldaFre))
            << t.Error();
        if (!t.Matriz()) return {};
        return {t.Matriz()->Datos(), t.Matriz()->Datos() + t.Matriz()->Tamano()};
    }

    EstudioPrueba p_;
    int a_ = 0, x_ = 0, w_ = 0, base_ = 0;
};

TEST_P(RecuentoBasico, RunsCountedGiveTheMatrixOfTheWayRecordByRecord) {
    const Caso& caso = GetParam();
    TPropietats& o = p_.E().Opciones;
    o.BCNcForaBas = o.BCGuioForaBas = o.BCNoDefForaBas = caso.excluidos;
    o.MulPerBR = caso.porRespuestas;
    if (caso.ponderada) p_.Ponderar(w_);
    if (caso.seleccionada) p_.Seleccionar("X<25");
    const std::vector<double> uno = Tabular(caso, false);
    const std::vector<double> otro = Tabular(caso, true);
    ASSERT_EQ(uno.size(), otro.size());
    ASSERT_FALSE(uno.empty());
    EXPECT_EQ(std::memcmp(uno.data(), otro.data(), uno.size() * sizeof(double)), 0);
    for (std::size_t i = 0; i < uno.size(); ++i)
        if (std::memcmp(&uno[i], &otro[i], sizeof(double)) != 0) ADD_FAILURE() << "cell " << i << ": " << uno[i] << " " << otro[i];
    EXPECT_GT(otro[0], 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecuentoBasico,
    ::testing::Values(Caso{"codes", {"A", "B"}, {"B", "A", "X"}},
                      Caso{"multiple", {"M", "A"}, {"M", "A", "M@"}},
                      Caso{"many_values", {"G", "A"}, {"G", "X@"}},
                      Caso{"more_values_than_numbered", {"A"}, {"H", "B"}},
                      Caso{"excluded", {"A", "M"}, {"A", "M", "G"}, true},
                      Caso{"per_response", {"M"}, {"M", "A"}, false, true},
                      Caso{"weighted_later", {"A", "M"}, {"B", "M@"}, false, false, true},
                      Caso{"selected", {"A", "B"}, {"M@", "G"}, true, false, false, true},
                      Caso{"selection_code", {"A"}, {"A@", "M"}, false, false, false, true, true},
                      Caso{"no_rows", {"A", "M"}, {}},
                      Caso{"entries_met_late", {"C", "B"}, {"C", "B", "A@"}},
                      Caso{"many_pairs_of_entries", {"K", "C"}, {"L", "C"}}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// The pass keeps counting while every run weighs 1 and every value has its
// number, and goes record by record after the first run that does not.
TEST_F(RecuentoBasico, CountingStopsAtTheFirstRunThatIsNotAllOnes) {
    for (bool ponderada : {false, true}) {
        p_.Ponderar(ponderada ? w_ : -1);
        const std::unique_ptr<TCodComList> clasificacionA = CrearCodComList(a_);
        const std::unique_ptr<TCodComList> clasificacionX = CrearCodComList(x_);
        TMatDouble m(20, 20);
        TOpcionesTablaBasica opciones;
        TRecorridoBasico recorrido(TSeleccionTabla::De(-1, 0));
        PasadaBasica pasada(recorrido, opciones, m);
        pasada.columnas.push_back({recorrido.Lector(a_, *clasificacionA, false, false), 1});
        pasada.bloques.push_back({recorrido.Lector(x_, *clasificacionX, false, true), recorrido.Base(-1), 1});
        pasada.Preparar();
        ASSERT_TRUE(recorrido.Preparar());
        EXPECT_TRUE(pasada.PorTramos());
        recorrido.Recorrer("", pasada);
        pasada.Vaciar();
        EXPECT_EQ(pasada.PorTramos(), !ponderada);
        if (!ponderada) {
            EXPECT_EQ(m.Leer(0, 0), kRegistros);
        }
    }
}

}  // namespace
