// A table whose pass also counts a twin over marked records: both tables are
// those each wave's own pass gives, to the last bit and mark, while the
// table only counts records of weight 1; a weighted table, or one whose
// values combine in too many ways, counts neither, with no message and no
// cancel, so that the caller can count each apart. Runs whose records all
// fall in a wave sum their combinations as straight lines over the entry
// bytes where the rows allow it, to the same tables as looking each up.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "../support/EstudioPrueba.h"
#include "tabulation/DefinicionTabulacion.h"
#include "tabulation/PasadaTabulacion.h"
#include "tabulation/Tabulacion.h"

namespace {

constexpr int kRegistros = 1500;

void Igual(const std::vector<double>& a, const std::vector<double>& b, const std::string& que) {
    ASSERT_EQ(a.size(), b.size()) << que;
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(double)), 0) << que;
}

class TablaGemela : public ::testing::Test {
protected:
    void SetUp() override {
        p_.Categorica("A", 4);
        p_.Categorica("B", 3);
        p_.Categorica("C", 9);
        p_.Variable("W", 3);
        std::mt19937 azar(7);
        const auto entre = [&](int desde, int hasta) { return std::uniform_int_distribution<int>(desde, hasta)(azar); };
        std::vector<std::vector<std::string>> filas;
        for (int r = 0; r < kRegistros; ++r) {
            // Records of wave 1 (bit 1), wave 2 (bit 2), both or neither; A
            // is blank in some, B takes its third code only late in wave 2.
            const auto ola = static_cast<std::uint8_t>(entre(0, 3));
            bytes_.push_back(static_cast<std::uint8_t>(ola | (ola != 0 ? 4 : 0)));
            filas.push_back({entre(0, 9) == 0 ? "" : std::to_string(entre(1, 4)),
                             std::to_string(r > 1200 && (ola & 2) != 0 ? 3 : entre(1, 2)), std::to_string(entre(1, 9)),
                             "0," + std::to_string(entre(1, 9))});
        }
        p_.Registros(filas);
    }

    struct Tabla {
        bool hecha = false;
        bool cancelada = false;
        std::vector<double> matriz;
        std::vector<bool> marcas;
    };

    static Tabla Leer(TTabulacion& t, bool hecha) {
        Tabla r{hecha, t.Cancelada, {}, {}};
        if (!hecha) return r;
        r.matriz.assign(t.Matriz->Datos(), t.Matriz->Datos() + t.Matriz->Tamano());
        for (const auto* lado : {&t.BloquesCol, &t.BloquesFil})
            for (const TDefCabTabVar& b : *lado)
                for (const TDefCabTab& c : b.Celdas) r.marcas.push_back(c.Marca);
        return r;
    }

    TListaTabula Entradas(const std::vector<std::string>& nombres) {
        TListaTabula lista;
        for (const std::string& n : nombres) lista.push_back(p_.Entrada(p_.E().IndiceVariable(n)));
        return lista;
    }

    // Over the records whose byte holds bit, with the twin's counts given or
    // asked for.
    Tabla Contar(const std::vector<std::string>& banner, const std::vector<std::string>& stub,
                 const TTabulacion::TRegistrosMarcados& marcados, const TTabulacion::TCuentasGemela* dadas = nullptr) {
        TTabulacion t;
        t.ModoTabulacion = static_cast<std::uint8_t>(kTabulaFrecuencias);
        t.RegistrosMarcados = &marcados;
        t.CuentasDadas = dadas;
        const bool hecha = t.Definir(Entradas(banner), Entradas(stub), -1, 0, true);
        return Leer(t, hecha);
    }

    // Both waves counted in one pass over the records of either, each
    // compared with its own pass; false when that pass could not count them.
    bool IgualQueCadaOla(const std::vector<std::string>& banner, const std::vector<std::string>& stub,
                         const std::string& nombre) {
        TTabulacion::TCuentasGemela gemela;
        TTabulacion::TRegistrosMarcados juntas = Ola(4);
        juntas.propio = 1;
        juntas.gemela = &gemela;
        const Tabla primera = Contar(banner, stub, juntas);
        EXPECT_FALSE(primera.cancelada) << nombre;
        EXPECT_EQ(gemela.fallida, !primera.hecha) << nombre;
        if (!primera.hecha) {
            EXPECT_TRUE(gemela.matriz.empty()) << nombre;
            return false;
        }
        const TTabulacion::TRegistrosMarcados ola2 = Ola(2);
        const Tabla segunda = Contar(banner, stub, ola2, &gemela);
        const Tabla sola1 = Contar(banner, stub, Ola(1));
        const Tabla sola2 = Contar(banner, stub, ola2);
        Igual(primera.matriz, sola1.matriz, nombre + " wave 1");
        Igual(segunda.matriz, sola2.matriz, nombre + " wave 2");
        EXPECT_EQ(primera.marcas, sola1.marcas) << nombre;
        EXPECT_EQ(segunda.marcas, sola2.marcas) << nombre;
        return true;
    }

    TTabulacion::TRegistrosMarcados Ola(std::uint8_t bit) const {
        int cuenta = 0;
        for (std::uint8_t b : bytes_) cuenta += (b & bit) != 0;
        return {.bytes = &bytes_, .bit = bit, .cuenta = cuenta};
    }

    EstudioPrueba p_;
    std::vector<std::uint8_t> bytes_;
};

TEST_F(TablaGemela, OnePassCountsBothWavesAsEachWavesOwnPassUnlessItCannot) {
    struct Caso {
        const char* nombre;
        std::vector<std::string> banner;
        std::vector<std::string> stub;
        bool ponderada;
        bool unaPasada;
    };
    const Caso casos[] = {
        {"cross", {"B"}, {"A"}, false, true},
        {"two blocks a side", {"A", "B"}, {"B", "A"}, false, true},
        {"weighted", {"B"}, {"A"}, true, false},
        {"too many combinations", {"A", "B", "C"}, {"C", "A"}, false, false},
    };
    for (const Caso& caso : casos) {
        p_.Ponderar(caso.ponderada ? p_.E().IndiceVariable("W") : -1);
        p_.Shell().Limpiar();
        EXPECT_EQ(IgualQueCadaOla(caso.banner, caso.stub, caso.nombre), caso.unaPasada) << caso.nombre;
        EXPECT_TRUE(p_.Shell().Avisos().empty()) << caso.nombre;
    }
}

// Every record but the first four is in a wave, so that the pass's later
// runs are whole stretches of records. The first four, in neither, hold
// R's and N's codes in ascending order, so that their entries are numbered
// so; the pass then meets R's in descending order (its rows a falling line
// over its entries), N's in another order (no line), P's as they were
// entered (a rising line). D spreads over 200 entries; L takes its third
// code only in the last run; the pass meets all 200 of D's first, in the
// order they were entered.
class TablaGemelaSeguida : public TablaGemela {
protected:
    void SetUp() override {
        for (const char* nombre : {"R", "N", "P", "L"}) p_.Categorica(nombre, 4);
        p_.Categorica("D", 200);
        std::mt19937 azar(11);
        const auto entre = [&](int desde, int hasta) { return std::uniform_int_distribution<int>(desde, hasta)(azar); };
        const int primerasR[] = {4, 3, 2, 1};
        const int primerasN[] = {3, 1, 4, 2};
        const int primerasP[] = {1, 2, 3, 4};
        std::vector<std::vector<std::string>> filas;
        for (int r = 0; r < kRegistros; ++r) {
            const bool fuera = r < 4;
            const auto ola = static_cast<std::uint8_t>(fuera ? 0 : entre(1, 3));
            bytes_.push_back(static_cast<std::uint8_t>(ola | (ola != 0 ? 4 : 0)));
            const int visto = r - 4;
            const auto codigo = [&](const int* primeras) {
                return std::to_string(fuera ? r + 1 : visto < 4 ? primeras[visto] : entre(1, 4));
            };
            filas.push_back({codigo(primerasR), codigo(primerasN), codigo(primerasP),
                             std::to_string(r > 1200 ? entre(1, 3) : entre(1, 2)),
                             std::to_string(fuera ? r + 1 : visto < 200 ? visto + 1 : entre(1, 200))});
        }
        p_.Registros(filas);
    }
};

TEST_F(TablaGemelaSeguida, StraightLineSumsCountAsLookingEachEntryUp) {
    struct Caso {
        const char* nombre;
        std::vector<std::string> banner;
        std::vector<std::string> stub;
    };
    const Caso casos[] = {
        {"rows rising with the entries", {"P"}, {"P"}},
        {"rows falling with the entries", {"R"}, {"P"}},
        {"rows in another order", {"P"}, {"N"}},
        {"a code first met in a later run", {"L"}, {"R"}},
        {"entries spread wide", {"D"}, {"R"}},
        {"several blocks a side", {"R", "P"}, {"L", "P"}},
        {"several blocks, one in no line", {"R", "N"}, {"P"}},
    };
    for (const bool enLinea : {true, false}) {
        FijarCombinacionEnLinea(enLinea);
        for (const Caso& caso : casos)
            EXPECT_TRUE(IgualQueCadaOla(caso.banner, caso.stub,
                                        std::string(caso.nombre) + (enLinea ? " (in line)" : " (looked up)")));
    }
    FijarCombinacionEnLinea(true);
}

}  // namespace
