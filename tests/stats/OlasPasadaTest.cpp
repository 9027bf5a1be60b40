// Both waves counted in one pass, and the waves marked in one pass over
// blocks of records and counted apart, give the tables, to the last bit,
// their cells' marks and the messages that selecting each condition in turn
// gives. S is answered in the first wave only, and its blanks fall outside
// its base, so that its block is met in one wave alone.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "../support/EstudioPrueba.h"
#include "model/VariableFisica.h"
#include "stats/Olas.h"
#include "study/Estudi.h"
#include "tabulation/VolcadoTabulacion.h"

namespace {

// More records than one block of the marking pass (16,384 records) and
// many runs of the tabulation's pass (512).
constexpr int kRegistros = 17000;

// The last three members have defaults, so a case spells out just what departs from an unweighted,
// unlocked study with no selection. The cases are filled by position: a new member belongs at the
// end.
struct Caso {
    const char* nombre;
    int tipo;
    std::vector<std::string> columnas;
    std::vector<std::string> filas;
    const char* condicion1;
    const char* condicion2;
    bool ponderada = false;
    bool bloqueos = false;
    const char* seleccion = "";
};

// Runs one case by each of the three ways of counting the waves and keeps the outcome in a form
// that can be compared. Selecting each condition in turn is the reference for the other two.
class OlasPasada : public ::testing::Test {
protected:
    void SetUp() override {
        p_.Categorica("OLA", 3);
        p_.Categorica("A", 4);
        p_.Categorica("B", 3);
        p_.Variable("M", 2, EstudioPrueba::CodigosDel1Al(5));
        p_.Variable("W", 3);
        const int s = p_.Categorica("S", 2);
        p_.V(s).NoDefFueraBase = true;
        // The fixed seed repeats the data from run to run. The distribution may draw differently
        // in another standard library, which does no harm, as the ways are compared with each
        // other and not with stored figures.
        std::mt19937 azar(90);
        const auto entre = [&](int desde, int hasta) { return std::uniform_int_distribution<int>(desde, hasta)(azar); };
        const char* especiales[] = {"", "-", "+", "9"};
        std::vector<std::vector<std::string>> filas;
        for (int r = 0; r < kRegistros; ++r) {
            // Of the twenty equally likely values, 0 leaves both OLA and A blank, 1 and 2 give A a
            // mark, and 3 gives it the 9, beyond its four codes; the other sixteen give an
            // ordinary code.
            const int caso = entre(0, 19);
            std::string respuestas;
            // Up to three answers, possibly none and possibly repeated, such as 3;3;1.
            for (int n = entre(0, 3); n > 0; --n) respuestas += (respuestas.empty() ? "" : ";") + std::to_string(entre(1, 5));
            const int peso = entre(0, 29);
            const std::string ola = caso == 0 ? "" : std::to_string(entre(1, 3));
            // Braces are evaluated from left to right, so the draws keep their order. Weights such
            // as 0,1234 have no exact binary form, so the order in which they are added can show
            // in the last bits of a sum.
            filas.push_back({ola, caso < 4 ? especiales[caso] : std::to_string(entre(1, 4)), std::to_string(entre(1, 3)),
                             respuestas, peso == 0 ? "" : peso == 1 ? "0" : "0," + std::to_string(entre(1000, 9999)),
                             ola == "1" ? std::to_string(entre(1, 2)) : ""});
        }
        p_.Registros(filas);
    }
    // The way of counting is set outside the fixture and would stay for the tests that follow.
    void TearDown() override { FijarCaminoOlas(CaminoOlas::UnaPasada); }

    struct Resultado {
        bool hecho = false;
        std::vector<std::string> volcados;
        std::vector<std::vector<double>> matrices;
        std::vector<std::vector<bool>> marcas;  // each table's cells', banner then stub
        std::vector<std::string> avisos;
    };

    std::vector<int> Indices(const std::vector<std::string>& nombres) {
        std::vector<int> v;
        for (const std::string& n : nombres) v.push_back(p_.E().IndiceVariable(n));
        return v;
    }

    Resultado Calcular(const Caso& caso, CaminoOlas camino) {
        FijarCaminoOlas(camino);
        // Leaves in the shell just the messages of this run.
        p_.Shell().Limpiar();
        TOlas o(caso.tipo);
        o.Columnas = Indices(caso.columnas);
        o.Filas = Indices(caso.filas);
        o.Condicion1 = caso.condicion1;
        o.Condicion2 = caso.condicion2;
        // A copy, since the comparison may change the selection while it works and has to put it
        // back.
        const std::vector<std::uint8_t> antes = p_.E().Seleccion().Bytes();
        const std::unique_ptr<TResultadoOlas> olas = o.CalcularOlas();
        EXPECT_EQ(p_.E().Seleccion().Bytes(), antes) << caso.nombre;
        EXPECT_EQ(p_.E().CondicionSeleccion, caso.seleccion) << caso.nombre;
        Resultado r;
        // Gathered before the early return, so that a comparison giving no tables still has its
        // messages compared.
        for (const AvisoGrabado& a : p_.Shell().Avisos()) r.avisos.push_back(a.texto);
        if (!olas) return r;
        r.hecho = true;
        for (const TTabulacion* t : {&olas->Primera(), &olas->Segunda()}) {
            r.volcados.push_back(VolcadoTabulacion(*t));
            const double* m = t->Matriz->Datos();
            // The cells are copied out because the tables go when olas does, at the end of this
            // method.
            r.matrices.emplace_back(m, m + t->Matriz->Tamano());
            std::vector<bool>& marcas = r.marcas.emplace_back();
            for (const auto* lado : {&t->BloquesCol, &t->BloquesFil})
                for (const TDefCabTabVar& b : *lado)
                    for (const TDefCabTab& c : b.Celdas) marcas.push_back(c.Marca);
        }
        return r;
    }

    EstudioPrueba p_;
};

TEST_F(OlasPasada, CountingBothWavesInOnePassAndMarkingThemGiveTheTablesOfSelectingEach) {
    // The conditions decide how the waves share the records: OLA<=2 with OLA>=2 puts wave 2 in
    // both, OLA=1 with OLA=3 leaves some in neither, and B=1 with B<>1 divides them all.
    const Caso casos[] = {
        {"cross", kOlasCruzadas, {"B"}, {"A"}, "OLA=1", "OLA=2"},
        {"records in both waves and in neither", kOlasCruzadas, {"B"}, {"A"}, "OLA<=2", "OLA>=2"},
        {"weighted with zero and missing weights", kOlasCruzadas, {"B", "M"}, {"A"}, "OLA=1", "OLA=3", true},
        {"multiple answers on both sides", kOlasCruzadas, {"M"}, {"M", "B"}, "OLA=2", "OLA=3"},
        {"marginal", kOlasMarginales, {}, {"A", "M"}, "OLA=1", "OLA=2"},
        {"locked records", kOlasCruzadas, {"B"}, {"A"}, "OLA=1", "OLA=2", false, true},
        {"a user's selection is not a wave's", kOlasCruzadas, {"B"}, {"A"}, "OLA=1", "A=2", false, false, "B=1"},
        {"a condition reading the selection", kOlasCruzadas, {"B"}, {"A"}, "REG_ACT=1 Y OLA=1", "OLA=2", false,
         false, "B=2"},
        {"an empty wave", kOlasCruzadas, {"B"}, {"A"}, "OLA=1", "A=7"},
        {"an empty first wave", kOlasCruzadas, {"B"}, {"A"}, "A=7", "OLA=1"},
        {"locked records at the edges of runs", kOlasMarginales, {}, {"A", "B"}, "OLA<>2", "B=1", false, true},
        {"too many combinations for one count", kOlasCruzadas, {"A", "B"}, {"B", "A", "OLA"}, "OLA=1", "OLA<>1"},
        {"a failing second condition", kOlasCruzadas, {"B"}, {"A"}, "OLA=1", "A/0=1"},
        {"a column block met in one wave", kOlasCruzadas, {"S"}, {"A"}, "OLA=1", "OLA=2"},
        {"a row block met in one wave", kOlasMarginales, {}, {"B", "S"}, "OLA=2", "OLA<>2"},
        {"every record in one wave", kOlasCruzadas, {"B"}, {"B"}, "B=1", "B<>1"},
        {"every record in one wave, by blocks whose rows are no line", kOlasCruzadas, {"B"}, {"A", "OLA"}, "B=1",
         "B<>1"},
    };
    for (const Caso& caso : casos) {
        // The study is shared by the whole list, so weight, locks and selection are set anew for
        // each case, also when it uses none; otherwise those of the case before would remain.
        p_.Ponderar(caso.ponderada ? p_.E().IndiceVariable("W") : -1);
        p_.E().Opciones.AplicarBloqueos = caso.bloqueos ? 1 : 0;
        // Positions on both sides of the limits: 511 and 512 part two runs, 4607 ends the ninth
        // run (9 x 512 = 4608), 16383 and 16384 part two blocks, and the first and last records
        // close the list.
        p_.E().Opciones.BloqRegistros = caso.bloqueos
                                            ? std::vector<int>{0, 7, 511, 512, 4607, 16383, 16384, kRegistros - 1}
                                            : std::vector<int>{};
        p_.Seleccionar(caso.seleccion);
        const Resultado porSelecciones = Calcular(caso, CaminoOlas::PorSelecciones);
        const std::string nombre = caso.nombre;
        // The expectation is read from the name of the case: one with "empty" or "failing" in it
        // must give no tables, so renaming a case can change what is asked of it.
        EXPECT_EQ(porSelecciones.hecho, nombre.find("empty") == std::string::npos && nombre.find("failing") == std::string::npos)
            << nombre;
        for (const CaminoOlas camino : {CaminoOlas::UnaPasada, CaminoOlas::PorMarcas}) {
            const std::string como = nombre + (camino == CaminoOlas::UnaPasada ? " (one pass)" : " (marked)");
            const Resultado r = Calcular(caso, camino);
            EXPECT_EQ(r.avisos, porSelecciones.avisos) << como;
            ASSERT_EQ(r.hecho, porSelecciones.hecho) << como;
            EXPECT_EQ(r.volcados, porSelecciones.volcados) << como;
            EXPECT_EQ(r.marcas, porSelecciones.marcas) << como;
            ASSERT_EQ(r.matrices.size(), porSelecciones.matrices.size()) << como;
            for (std::size_t i = 0; i < r.matrices.size(); ++i) {
                const std::vector<double>& a = r.matrices[i];
                const std::vector<double>& b = porSelecciones.matrices[i];
                ASSERT_EQ(a.size(), b.size()) << como;
                // Compares bytes, which also tells 0.0 from -0.0, something == would not. The
                // sizes are asserted first because memcmp reads as many bytes from b as a has.
                EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(double)), 0) << como << " wave " << i;
            }
        }
    }
}

}  // namespace
