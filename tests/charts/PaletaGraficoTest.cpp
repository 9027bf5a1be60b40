// The charts' colours: the default series colours read apart on white, the
// ordered answers of a scale take the ordinal ramp (in the chart's files
// too), and a colour dropped on such a chart keeps the others.
#include <gtest/gtest.h>

#include <cmath>

#include "GraficoPrueba.h"
#include "charts/ChartModel.h"
#include "charts/ConfiguracionGrafico.h"
#include "charts/PaletaGrafico.h"
#include "charts/VolcadoGrafico.h"
#include "output/Lienzo.h"
#include "study/Propietats.h"

namespace {

// The distance of two colours in RGB.
double Distancia(std::int32_t a, std::int32_t b) {
    const std::uint32_t x = ColorRgb(a);
    const std::uint32_t y = ColorRgb(b);
    double d = 0;
    for (int k : {0, 8, 16}) d += std::pow(static_cast<double>((x >> k) & 0xFF) - ((y >> k) & 0xFF), 2);
    return std::sqrt(d);
}

using PaletaGraficoTest = GraficoPrueba;

TEST_F(PaletaGraficoTest, TheDefaultSeriesColoursAreDistinctAndVisibleOnWhite) {
    const TPropietats nuevas;
    TChartFXCS g;
    EXPECT_EQ(g.Colores, kColoresSeriePorDefecto);
    ConfigurarGrafico(g, true, true);
    EXPECT_EQ(g.Colores, kColoresSeriePorDefecto);
    for (std::size_t i = 0; i < kColoresSeriePorDefecto.size(); ++i) {
        EXPECT_EQ(nuevas.ColorSer[i], kColoresSeriePorDefecto[i]) << i;
        EXPECT_GE(ContrasteColores(kColoresSeriePorDefecto[i], 0xFFFFFF), 3.0) << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_GT(Distancia(kColoresSeriePorDefecto[i], kColoresSeriePorDefecto[j]), 60) << i << " " << j;
    }
}

TEST_F(PaletaGraficoTest, TheRampsRunInOrderAndStayVisible) {
    // Red falls and green rises along the ordinal ramp; each step reads on white.
    for (int n : {2, 3, 5, 7}) {
        for (int i = 0; i < n; ++i) EXPECT_GE(ContrasteColores(ColorOrdinal(i, n), 0xFFFFFF), 3.0) << n << " " << i;
        const auto tono = [](std::int32_t c) {
            const std::uint32_t rgb = ColorRgb(c);
            return static_cast<int>((rgb >> 8) & 0xFF) - static_cast<int>((rgb >> 16) & 0xFF);
        };
        for (int i = 1; i < n; ++i) EXPECT_GT(tono(ColorOrdinal(i, n)), tono(ColorOrdinal(i - 1, n))) << n << " " << i;
    }
    // The value ramp grows lighter from its lowest value to its highest.
    for (int i = 1; i <= 10; ++i) EXPECT_GT(ContrasteColores(ColorRampa((i - 1) / 10.0), 0), 0.0);
    for (int i = 1; i <= 10; ++i) EXPECT_LT(ContrasteColores(ColorRampa(i / 10.0), 0xFFFFFF), ContrasteColores(ColorRampa((i - 1) / 10.0), 0xFFFFFF));
}

TEST_F(PaletaGraficoTest, OrderedAnswersTakeTheOrdinalRampUntilAColourIsDropped) {
    TChartFXCS g;
    g.OpenDataEx(kCanalValores, 5, 3);
    g.CloseData(kCanalValores);
    g.Ordinales = kOrdinalSeries;
    for (int s = 0; s < 5; ++s) EXPECT_EQ(g.ColorSerie(s), ColorOrdinal(s, 5));
    EXPECT_EQ(g.ColorPunto(0), g.Colores[0]);

    std::string error;
    ChartModel leido;
    ASSERT_TRUE(LeerVolcadoGrafico(VolcadoGrafico(g), leido, error)) << error;
    EXPECT_EQ(leido.Ordinales, kOrdinalSeries);
    EXPECT_TRUE(leido == g);

    const std::int32_t ramp3 = g.ColorSerie(3);
    g.FijarColor(1, 0x123456);
    EXPECT_EQ(g.Ordinales, 0);
    EXPECT_EQ(g.ColorSerie(1), 0x123456);
    EXPECT_EQ(g.ColorSerie(3), ramp3);

    // In a pie the slices are the points.
    g.Gallery = kGalTarta;
    g.Ordinales = kOrdinalPuntos;
    EXPECT_EQ(g.ColorPunto(2), ColorOrdinal(2, 3));
    g.FijarColor(0, 0x654321);
    EXPECT_EQ(g.ColorPunto(0), 0x654321);
    EXPECT_EQ(g.ColorPunto(2), ColorOrdinal(2, 3));
    EXPECT_FALSE(LeerVolcadoGrafico("ordinales 4\n", leido, error));
}

}  // namespace
