// The waves marked in one pass over blocks of records give the tables, to
// the last bit, and the messages that selecting each condition in turn gives.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "../support/EstudioPrueba.h"
#include "model/VariableFisica.h"
#include "stats/Olas.h"
#include "study/Estudi.h"
#include "tabulation/VolcadoTabulacion.h"

namespace {

// More records than one block of the marking pass.
constexpr int kRegistros = 5000;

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

class OlasPasada : public ::testing::Test {
protected:
    void SetUp() override {
        p_.Categorica("OLA", 3);
        p_.Categorica("A", 4);
        p_.Categorica("B", 3);
        p_.Variable("M", 2, EstudioPrueba::CodigosDel1Al(5));
        p_.Variable("W", 3);
        std::mt19937 azar(90);
        const auto entre = [&](int desde, int hasta) { return std::uniform_int_distribution<int>(desde, hasta)(azar); };
        const char* especiales[] = {"", "-", "+", "9"};
        std::vector<std::vector<std::string>> filas;
        for (int r = 0; r < kRegistros; ++r) {
            const int caso = entre(0, 19);
            std::string respuestas;
            for (int n = entre(0, 3); n > 0; --n) respuestas += (respuestas.empty() ? "" : ";") + std::to_string(entre(1, 5));
            const int peso = entre(0, 29);
            filas.push_back({caso == 0 ? "" : std::to_string(entre(1, 3)),
                             caso < 4 ? especiales[caso] : std::to_string(entre(1, 4)), std::to_string(entre(1, 3)),
                             respuestas, peso == 0 ? "" : peso == 1 ? "0" : "0," + std::to_string(entre(1000, 9999))});
        }
        p_.Registros(filas);
    }
    void TearDown() override { FijarOlasEnUnaPasada(true); }

    struct Resultado {
        bool hecho = false;
        std::vector<std::string> volcados;
        std::vector<std::vector<double>> matrices;
        std::vector<std::string> avisos;
    };

    std::vector<int> Indices(const std::vector<std::string>& nombres) {
        std::vector<int> v;
        for (const std::string& n : nombres) v.push_back(p_.E().IndiceVariable(n));
        return v;
    }

    Resultado Calcular(const Caso& caso, bool unaPasada) {
        FijarOlasEnUnaPasada(unaPasada);
        p_.Shell().Limpiar();
        TOlas o(caso.tipo);
        o.Columnas = Indices(caso.columnas);
        o.Filas = Indices(caso.filas);
        o.Condicion1 = caso.condicion1;
        o.Condicion2 = caso.condicion2;
        const std::vector<std::uint8_t> antes = p_.E().Seleccion().Bytes();
        const std::unique_ptr<TResultadoOlas> olas = o.CalcularOlas();
        EXPECT_EQ(p_.E().Seleccion().Bytes(), antes) << caso.nombre;
        EXPECT_EQ(p_.E().CondicionSeleccion, caso.seleccion) << caso.nombre;
        Resultado r;
        for (const AvisoGrabado& a : p_.Shell().Avisos()) r.avisos.push_back(a.texto);
        if (!olas) return r;
        r.hecho = true;
        for (const TTabulacion* t : {&olas->Primera(), &olas->Segunda()}) {
            r.volcados.push_back(VolcadoTabulacion(*t));
            const double* m = t->Matriz->Datos();
            r.matrices.emplace_back(m, m + t->Matriz->Tamano());
        }
        return r;
    }

    EstudioPrueba p_;
};

TEST_F(OlasPasada, MarkingBothWavesInOnePassGivesTheTablesOfSelectingEach) {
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
    };
    for (const Caso& caso : casos) {
        p_.Ponderar(caso.ponderada ? p_.E().IndiceVariable("W") : -1);
        p_.E().Opciones.AplicarBloqueos = caso.bloqueos ? 1 : 0;
        p_.E().Opciones.BloqRegistros = caso.bloqueos ? std::vector<int>{0, 7, 4095, 4096, kRegistros - 1}
                                                      : std::vector<int>{};
        p_.Seleccionar(caso.seleccion);
        const Resultado unaPasada = Calcular(caso, true);
        const Resultado porSelecciones = Calcular(caso, false);
        EXPECT_EQ(unaPasada.hecho, std::string(caso.nombre) != "an empty wave") << caso.nombre;
        EXPECT_EQ(unaPasada.avisos, porSelecciones.avisos) << caso.nombre;
        ASSERT_EQ(unaPasada.hecho, porSelecciones.hecho) << caso.nombre;
        EXPECT_EQ(unaPasada.volcados, porSelecciones.volcados) << caso.nombre;
        ASSERT_EQ(unaPasada.matrices.size(), porSelecciones.matrices.size()) << caso.nombre;
        for (std::size_t i = 0; i < unaPasada.matrices.size(); ++i) {
            const std::vector<double>& a = unaPasada.matrices[i];
            const std::vector<double>& b = porSelecciones.matrices[i];
            ASSERT_EQ(a.size(), b.size()) << caso.nombre;
            EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(double)), 0) << caso.nombre << " wave " << i;
        }
    }
}

}  // namespace
