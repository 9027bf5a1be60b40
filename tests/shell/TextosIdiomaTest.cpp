/*
 * Checks the table of program texts, which is addressed by position and reloaded for each
 * language. CargarTextosIdioma replaces the list that TextosIdioma returns, while TextosInternos
 * stays Spanish throughout. Unknown languages fall back to Spanish. The loaded language is
 * process-wide, so the fixture loads Spanish again after each test.
 */
#include "shell/TextosIdioma.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct CasoTexto {
    const char* idioma;
    // Index into TextosIdioma, given as a named constant or as a plain number.
    std::size_t posicion;
    const char* texto;
};

void PrintTo(const CasoTexto& c, std::ostream* os) { *os << c.idioma << " position " << c.posicion; }

// Leaves the program's default language loaded for the suites that follow.
class TextosIdiomaTest : public ::testing::Test {
protected:
    void TearDown() override { CargarTextosIdioma("es"); }
};

class TextosIdiomaPorIdioma : public TextosIdiomaTest, public ::testing::WithParamInterface<CasoTexto> {};

TEST_P(TextosIdiomaPorIdioma, KnownTextAtItsPosition) {
    const CasoTexto c = GetParam();
    CargarTextosIdioma(c.idioma);
    // Must stop the test on a short list, since the index below is not checked.
    ASSERT_EQ(TextosIdioma().size(), kNumTextosIdioma);
    EXPECT_EQ(TextosIdioma()[c.posicion], c.texto) << c.idioma << " " << c.posicion;
}

INSTANTIATE_TEST_SUITE_P(
    Idiomas, TextosIdiomaPorIdioma,
    ::testing::Values(CasoTexto{"es", kTextoMedia, "Media"}, CasoTexto{"es", kTextoRatio, "Ratio"},
                      CasoTexto{"es", kTextoConfianzaMedia, "Intervalo de confianza media"},
                      CasoTexto{"es", kTextoPorcentajeSuma, "%Suma"}, CasoTexto{"es", 19, "ABS"},
                      CasoTexto{"es", 64, "REDONDEA"}, CasoTexto{"es", 87, "Y"},
                      CasoTexto{"es", 89, "Mes"}, CasoTexto{"es", 94, "ABS(<Exp. Arit.>)"},
                      CasoTexto{"en", kTextoMedia, "Mean"}, CasoTexto{"en", kTextoCasosValidos, "Valid cases"},
                      CasoTexto{"en", 64, "ROUND"}, CasoTexto{"en", 87, "AND"}, CasoTexto{"en", 89, "Mon"},
                      CasoTexto{"ca", kTextoMedia, "Mitjana"}, CasoTexto{"ca", kTextoMaximo, "Màxim"},
                      CasoTexto{"ca", 64, "ARRODONEIX"}, CasoTexto{"ca", 87, "I"},
                      CasoTexto{"pt", kTextoMedia, "Média"}, CasoTexto{"pt", kTextoSuma, "Soma"},
                      CasoTexto{"pt", 64, "ARREDONDA"}, CasoTexto{"pt", 87, "E"}));

TEST_F(TextosIdiomaTest, RoundAndEmptyPositionInEveryLanguage) {
    for (const char* idioma : {"es", "en", "ca", "pt"}) {
        CargarTextosIdioma(idioma);
        // This position holds ROUND in all four languages, unlike position 64, where the word is
        // translated (REDONDEA, ARRODONEIX).
        EXPECT_EQ(TextosIdioma()[kTextoRedondeo], "ROUND") << idioma;
        EXPECT_EQ(TextosInternos()[kTextoRedondeo], "ROUND") << idioma;
        EXPECT_TRUE(TextosIdioma()[kTextoVacio].empty()) << idioma;
        EXPECT_TRUE(TextosInternos()[kTextoVacio].empty()) << idioma;
    }
}

TEST_F(TextosIdiomaTest, EveryStatisticLabelIsFilled) {
    for (const char* idioma : {"es", "en", "ca", "pt"}) {
        CargarTextosIdioma(idioma);
        // Relies on the statistic constants being consecutive from kTextoMedia to kTextoRatio,
        // both included.
        for (std::size_t i = kTextoMedia; i <= kTextoRatio; ++i) EXPECT_FALSE(TextosIdioma()[i].empty()) << idioma << i;
    }
}

TEST_F(TextosIdiomaTest, UnknownOrEmptyLanguageGivesSpanish) {
    CargarTextosIdioma("es");
    // A copy, because the next load replaces the contents of the list.
    const std::vector<std::string> espanol = TextosIdioma();
    // Codes are matched exactly: neither capitals (EN) nor a longer word (english) selects
    // English.
    for (const char* idioma : {"", "fr", "EN", "english"}) {
        CargarTextosIdioma(idioma);
        EXPECT_EQ(TextosIdioma(), espanol) << idioma;
    }
}

TEST_F(TextosIdiomaTest, InternalListIsSpanishWhateverTheLanguage) {
    CargarTextosIdioma("es");
    const std::vector<std::string> espanol = TextosIdioma();
    EXPECT_EQ(TextosInternos(), espanol);
    CargarTextosIdioma("en");
    EXPECT_EQ(TextosInternos(), espanol);
    // Proves that English was really loaded; otherwise the check on the internal list would say
    // nothing.
    EXPECT_NE(TextosIdioma(), espanol);
    EXPECT_EQ(TextosInternos().size(), kNumTextosIdioma);
}

TEST_F(TextosIdiomaTest, ReloadingReplacesTheLanguage) {
    CargarTextosIdioma("en");
    CargarTextosIdioma("ca");
    EXPECT_EQ(TextosIdioma()[kTextoMedia], "Mitjana");
    // An unchanged size shows that a second load replaces the texts and does not append to them.
    EXPECT_EQ(TextosIdioma().size(), kNumTextosIdioma);
}

}  // namespace
