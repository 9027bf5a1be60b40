// The passes of an analysis over the calculation groups: which mode runs,
// the passes in order with their title suffixes, the records each counts,
// an early stop, and the group sets freed afterwards.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "stats/PasadasGruposCalculo.h"

namespace {

// Holds what one pass shows the tests, copied out because the checks run after the walk has ended.
// The defaulted equality lets whole lists of passes be compared.
struct Pasada {
    std::string sufijo;
    std::vector<int> registros;
    bool operator==(const Pasada&) const = default;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of Pasada
// for a failed comparison to print readable passes.
std::ostream& operator<<(std::ostream& o, const Pasada& p) {
    o << "'" << p.sufijo << "' {";
    for (int r : p.registros) o << r << " ";
    return o << "}";
}

class PasadasGrupos : public ::testing::Test {
protected:
    void SetUp() override {
        sexo_ = p_.Variable("SEXO", 1, {{"Hombre", "1"}, {"Mujer", "2"}});
        // The caret in "Cen^tro" does not reach the titles: the suffixes expected below say
        // "Centro".
        zona_ = p_.Variable("ZONA", 1, {{"Norte", "1"}, {"Cen^tro", "2"}, {"Sur", "3"}});
        p_.Variable("EDAD", 3);
        // Record 3 has no SEXO, so it falls out of each combination but still counts in the pass
        // of ZONA = Norte.
        p_.Registros({{"1", "1", "20"}, {"2", "2", "30"}, {"2", "3", "40"}, {"", "1", "50"}, {"1", "2", "60"}});
        p_.V(sexo_).EnGrupoCalculo = true;
        p_.V(zona_).EnGrupoCalculo = true;
    }
    // Runs the passes and copies each one. The answer turns false once parar passes are stored, so
    // the stopping pass is in the list; -1 never equals a size and lets them all run.
    std::vector<Pasada> Recorrer(PrimerModo primero, int parar = -1) {
        std::vector<Pasada> pasadas;
        PasadasGruposCalculo(primero).Recorrer([&](const PasadaGrupo& g) {
            Pasada p{g.Sufijo(" (", " = ", " )"), {}};
            g.RecorrerRegistros([&](int r) {
                // The walk must also have set the study's current record before it calls the work.
                EXPECT_EQ(RegistroActual(), r);
                p.registros.push_back(r);
                return true;
            });
            pasadas.push_back(p);
            return static_cast<int>(pasadas.size()) != parar;
        });
        return pasadas;
    }

    EstudioPrueba p_;
    int sexo_ = 0, zona_ = 0;
};

TEST_F(PasadasGrupos, CombinationModeRunsTwoByThreePassesTheLastVariableFastest) {
    FijarGruposCalculoCom(true);
    // Empty combinations still get their pass, with no records. SEXO moves slowest although ZONA
    // is written first.
    const std::vector<Pasada> esperadas = {
        {" [ ZONA=Norte,SEXO=Hombre ] ", {0}},  {" [ ZONA=Centro,SEXO=Hombre ] ", {4}},
        {" [ ZONA=Sur,SEXO=Hombre ] ", {}},     {" [ ZONA=Norte,SEXO=Mujer ] ", {}},
        {" [ ZONA=Centro,SEXO=Mujer ] ", {1}}, {" [ ZONA=Sur,SEXO=Mujer ] ", {2}},
    };
    EXPECT_EQ(Recorrer(PrimerModo::Combinaciones), esperadas);
    EXPECT_EQ(NumeroCombinacionesGrupos(), -1) << "the set is freed";
}

TEST_F(PasadasGrupos, PerCodeModeRunsEveryCodeOfEveryGroupVariableInStudyOrder) {
    FijarGruposCalculoUni(true);
    // A record counts once for each variable: record 0 is in both Hombre and Norte.
    const std::vector<Pasada> esperadas = {
        {" (SEXO = Hombre )", {0, 4}}, {" (SEXO = Mujer )", {1, 2}}, {" (ZONA = Norte )", {0, 3}},
        {" (ZONA = Centro )", {1, 4}}, {" (ZONA = Sur )", {2}},
    };
    EXPECT_EQ(Recorrer(PrimerModo::Combinaciones), esperadas);
    EXPECT_EQ(RegistrosCapa(zona_, 0), nullptr) << "the layers are freed";
}

TEST_F(PasadasGrupos, TheModeTestedFirstWinsWhenBothAreOnAndThePlainPassTakesTheSelection) {
    FijarGruposCalculoCom(true);
    FijarGruposCalculoUni(true);
    EXPECT_EQ(PasadasGruposCalculo(PrimerModo::Combinaciones).Modo(), ModoPasada::Combinacion);
    EXPECT_EQ(PasadasGruposCalculo(PrimerModo::Codigos).Modo(), ModoPasada::PorCodigo);
    FijarGruposCalculoCom(false);
    EXPECT_EQ(PasadasGruposCalculo(PrimerModo::Combinaciones).Modo(), ModoPasada::PorCodigo);
    FijarGruposCalculoUni(false);
    p_.Seleccionar("EDAD>30");
    // With both modes off there is one pass without suffix; EDAD>30 keeps the values 40, 50 and
    // 60, records 2 to 4.
    EXPECT_EQ(Recorrer(PrimerModo::Codigos), (std::vector<Pasada>{{"", {2, 3, 4}}}));
}

TEST_F(PasadasGrupos, AWorkThatAnswersFalseStopsThePassesAndTheSetsAreFreed) {
    FijarGruposCalculoUni(true);
    // Three of the five passes run, the third being the one that answers false.
    EXPECT_EQ(Recorrer(PrimerModo::Codigos, 3).size(), 3u);
    EXPECT_EQ(RegistrosCapa(zona_, 0), nullptr);
    FijarGruposCalculoUni(false);
    FijarGruposCalculoCom(true);
    EXPECT_EQ(Recorrer(PrimerModo::Combinaciones, 2).size(), 2u);
    EXPECT_EQ(NumeroCombinacionesGrupos(), -1);
}

TEST_F(PasadasGrupos, AFailingWorkLeavesNoGroupSetBehind) {
    FijarGruposCalculoCom(true);
    // The exception must reach the caller, and the combinations must be freed on the way out.
    EXPECT_THROW(PasadasGruposCalculo().Recorrer([](const PasadaGrupo&) -> bool { throw std::bad_alloc(); }),
                 std::bad_alloc);
    EXPECT_EQ(NumeroCombinacionesGrupos(), -1);
}

}  // namespace
