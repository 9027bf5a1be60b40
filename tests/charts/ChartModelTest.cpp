/*
 * Checks the chart's data model from its setters through to its files. Values go in through
 * channels that are opened with their counts and closed again, and writes outside those counts are
 * refused. The model is then turned into a text dump, which a reader turns back into a model, and
 * a chart file is that dump behind one header line. The round trip tests share a chart filled with
 * awkward values, so a field lost or rounded on the way shows up as a difference. The last tests
 * feed the reader foreign, cut and damaged text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "GraficoPrueba.h"
#include "charts/FicheroGrafico.h"
#include "charts/VolcadoGrafico.h"
#include "platform/Files.h"
#include "RutasPrueba.h"

namespace {

class ChartModelTest : public GraficoPrueba {
protected:
    // A chart with every field away from its starting value.
    static TChartFXCS Completo() {
        TChartFXCS g;
        Llenar(g);
        // Both channels are opened with the same counts, 2 series of 3 points. SetValue and
        // SetXValue take only the point, so ThisSerie must name the series before each round of
        // writes.
        g.OpenDataEx(kCanalValores, 2, 3);
        g.OpenDataEx(kCanalValoresX, 2, 3);
        for (int s = 0; s < 2; ++s) {
            g.ThisSerie = s;
            // The quotes and the line break here, and the backslash in the point legends, would
            // break a quoted, line by line dump unless they are escaped.
            g.FijarLeyendaSerie(s, s ? "con \"comillas\"\ny salto" : "Edad -25");
            for (int p = 0; p < 3; ++p) {
                // One cell, series 1 point 1, has no value. The others are hard to write exactly:
                // series 0 point 2 is 0.1 * 3, which is not the same double as 0.3, so a dump with
                // too few digits would change it.
                g.SetValue(p, p == 1 && s == 1 ? std::numeric_limits<double>::quiet_NaN() : 0.1 * (p + 1) + s);
                // Values from 1e-300 to 3e-300 would become zero in a dump with fixed decimals.
                g.SetXValue(p, 1e-300 * (p + 1));
            }
        }
        for (int p = 0; p < 3; ++p) g.FijarLeyendaPunto(p, "Zona \\" + std::to_string(p));
        g.CloseData(kCanalValores);
        g.CloseData(kCanalValoresX);
        g.Gallery = kGalBarrasHorizontales;
        g.Chart3D = true;
        g.CylSides = 20;
        g.Border = false;
        g.MarkerSize = 5;
        g.TypeMask = 0x8000000u | 2u;
        g.Style = -1;
        g.Grid = 2;
        g.SerLegBox = false;
        g.LegendBox = true;
        g.RGBBk = 11790591;
        g.Colores[3] = 42;
        g.Tramas[5] = 6;
        g.Titulos[1] = {"(N=200)", 10900224};
        g.Fuentes[7] = {0x90000 | kFuenteNegrita | 9, "DejaVu Serif"};
        g.SetDecimals(0, 2);
        // Codes 4 and 8 set the maximum and the step of axis 0, and code 6 sets the maximum of
        // axis 2.
        g.SetScale(4, 95.5);
        g.SetScale(8, 5);
        g.SetScale(6, 3);
        g.Leyendas[1] = {1029, 255, true};
        g.FijarGaleriaSerie(1, kGalLineas);
        g.FijarMarcaSerie(1, 0);
        return g;
    }
};

TEST_F(ChartModelTest, ValueDataOpensWithItsCountsAndRefusesWritesOutside) {
    TChartFXCS g;
    // The type of series 1 is set before the data is opened, to see below that opening keeps it.
    g.FijarGaleriaSerie(1, kGalLineas);
    ASSERT_TRUE(g.OpenDataEx(kCanalValores, 2, 3));
    EXPECT_EQ(g.NSeries(), 2);
    EXPECT_EQ(g.NValues(), 3);
    // After opening, a cell that nobody has written reads as NaN, not as zero.
    EXPECT_TRUE(std::isnan(g.Valor(1, 2)));
    g.ThisSerie = 1;
    EXPECT_TRUE(g.SetValue(2, 7.5));
    EXPECT_EQ(g.Valor(1, 2), 7.5);
    EXPECT_EQ(g.GetValue(2), 7.5);
    EXPECT_EQ(g.GaleriaSerie(1), kGalLineas);
    // In a debug build the statement runs in a child process that must die with "outside" in its
    // message. With NDEBUG it simply runs in this process, so the refusal is counted.
    EXPECT_DEBUG_DEATH(g.FijarValor(2, 0, 1.0), "outside");
    EXPECT_DEBUG_DEATH(g.FijarValor(0, 3, 1.0), "outside");
    EXPECT_DEBUG_DEATH(g.FijarLeyendaPunto(-1, "x"), "outside");
    // The X values must fit the counts already opened: 3 series do not go into 2.
    EXPECT_DEBUG_DEATH(g.OpenDataEx(kCanalValoresX, 3, 3), "outside");
    g.CloseData(kCanalValores);
    // Point 0 exists, but the channel is closed, and that alone is enough to refuse the write.
    EXPECT_DEBUG_DEATH(g.SetValue(0, 1.0), "outside");
#ifdef NDEBUG
    EXPECT_FALSE(g.FijarValor(2, 0, 1.0));
    EXPECT_FALSE(g.SetValue(0, 1.0));
    // The five death statements and the two calls just above make 7 refusals.
    EXPECT_EQ(g.Rechazos(), 7) << "the five statements above ran too";
#endif
    // Reading outside the counts gives NaN, and the refused writes have left the stored 7.5 alone.
    EXPECT_TRUE(std::isnan(g.Valor(2, 0)));
    EXPECT_EQ(g.Valor(1, 2), 7.5);
    // Legends may be written after the data is closed, within its counts.
    EXPECT_TRUE(g.FijarLeyendaSerie(0, "Recuentos"));
    EXPECT_EQ(g.LeyendaSerie(0), "Recuentos");
    // Opening the values again with new counts drops the old series legends.
    ASSERT_TRUE(g.OpenDataEx(kCanalValores, 1, 1));
    EXPECT_TRUE(g.LeyendaSerie(0).empty());
}

TEST_F(ChartModelTest, TheControlCodesReachTheirFields) {
    TChartFXCS g;
    // Codes 0 and 2 are the minimum of axes 0 and 2, codes 4 and 6 their maximum, and code 8 the
    // step of axis 0. Code 1 is refused. So is an infinite limit, which leaves the earlier maximum
    // of 10 in place.
    EXPECT_TRUE(g.SetScale(0, -1));
    EXPECT_TRUE(g.SetScale(2, -2));
    EXPECT_TRUE(g.SetScale(4, 10));
    EXPECT_TRUE(g.SetScale(6, 20));
    EXPECT_TRUE(g.SetScale(8, 2.5));
    EXPECT_FALSE(g.SetScale(1, 3));
    EXPECT_FALSE(g.SetScale(4, std::numeric_limits<double>::infinity()));
    EXPECT_EQ(g.Ejes[0].minimo, -1);
    EXPECT_EQ(g.Ejes[2].minimo, -2);
    EXPECT_EQ(g.Ejes[0].maximo, 10);
    EXPECT_EQ(g.Ejes[2].maximo, 20);
    EXPECT_EQ(g.Ejes[0].paso, 2.5);
    // Colours can be written only while their channel is open, and only below its count: with 12
    // opened, 11 is the last index taken.
    EXPECT_FALSE(g.SetColor(0, 1));
    ASSERT_TRUE(g.OpenDataEx(kCanalColores, 12, 0));
    EXPECT_TRUE(g.SetColor(11, 77));
    EXPECT_FALSE(g.SetColor(12, 77));
    g.CloseData(kCanalColores);
    EXPECT_FALSE(g.SetColor(11, 78));
    EXPECT_EQ(g.Colores[11], 77);
    // Series beyond the colours start again from the first: 23 mod 12 is 11, the colour just set.
    EXPECT_EQ(g.ColorSerie(23), 77);
    g.SetTitle(2, "Arriba");
    // Title 4 does not exist, so writing it is ignored and reading it gives an empty text.
    g.SetTitle(4, "nada");
    EXPECT_EQ(g.GetTitle(2), "Arriba");
    EXPECT_EQ(g.GetTitle(4), "");
}

TEST_F(ChartModelTest, TheDumpOfASmallChartIsItsGoldenText) {
    TChartFXCS g;
    Llenar(g, 2, 2);
    g.SetDecimals(0, 1);
    g.SetScale(4, 30);
    std::string esperado;
    // The expected text is kept in the test data and compared byte for byte, so a deliberate
    // change to the dump must update that file too.
    ASSERT_TRUE(files::ReadWholeFile(RutaDatosPrueba() + "/grafico_barras.txt", esperado));
    EXPECT_EQ(VolcadoGrafico(g), esperado);
}

TEST_F(ChartModelTest, TheDumpReadsBackIntoTheSameModel) {
    const TChartFXCS g = Completo();
    ChartModel leido;
    std::string error;
    ASSERT_TRUE(LeerVolcadoGrafico(VolcadoGrafico(g), leido, error)) << error;
    // The chart holds a NaN, so the model's comparison has to count two NaNs as equal, unlike ==
    // between doubles. Comparing the dumps as well gives a second check that does not depend on
    // it.
    EXPECT_TRUE(leido == static_cast<const ChartModel&>(g));
    EXPECT_EQ(VolcadoGrafico(leido), VolcadoGrafico(g));
}

TEST_F(ChartModelTest, ChartFilesKeepEveryFieldAndRefuseWhatIsNotTheirs) {
    const TChartFXCS g = Completo();
    const std::string fichero = carpeta_ + "/ventas.chd";
    std::string error;
    ASSERT_TRUE(GuardarFicheroGrafico(g, fichero, error)) << error;
    TChartFXCS leido;
    // The language is set before opening to show that it is not part of the file: the open
    // replaces the model and leaves this alone.
    leido.Language = "Lang40.dll";
    ASSERT_TRUE(AbrirFicheroGrafico(fichero, leido, error)) << error;
    EXPECT_TRUE(static_cast<const ChartModel&>(leido) == static_cast<const ChartModel&>(g));
    EXPECT_EQ(leido.Language, "Lang40.dll");

    struct Caso {
        const char* nombre;
        std::string bytes;
        const char* motivo;
    };
    const std::string cuerpo = VolcadoGrafico(g);
    const Caso casos[] = {
        {"sin cabecera", cuerpo, "no es un gráfico"},
        {"otro programa", "CHFX\x01\x02\x03", "no es un gráfico"},
        {"vacío", "", "no es un gráfico"},
        {"versión posterior", "Quorva Celvane chart 2\n" + cuerpo, "versión"},
        {"campo desconocido", "Quorva Celvane chart 1\ngaleria 2\ncolor 3\n", "línea 2"},
        {"galería que no existe", "Quorva Celvane chart 1\ngaleria 16\n", "línea 1"},
        {"datos enormes", "Quorva Celvane chart 1\ndatos 16777216 16777216 0\n", "línea 1"},
        {"texto sin cerrar", "Quorva Celvane chart 1\ntitulo 2 color 0 \"abierto\n", "línea 1"},
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(files::WriteFileAtomically(fichero, c.bytes));
        TChartFXCS otro;
        // A refused file must leave the caller's gallery as it was, even when, as in "campo
        // desconocido", a readable gallery line comes before the bad one.
        otro.Gallery = kGalPareto;
        // Cleared so that the reason given for the previous case cannot pass for this one.
        error.clear();
        EXPECT_FALSE(AbrirFicheroGrafico(fichero, otro, error)) << c.nombre;
        EXPECT_NE(error.find(c.motivo), std::string::npos) << c.nombre << ": " << error;
        EXPECT_EQ(otro.Gallery, kGalPareto) << c.nombre;
    }
    EXPECT_FALSE(AbrirFicheroGrafico(carpeta_ + "/no-existe.chd", leido, error));
}

TEST_F(ChartModelTest, ATruncatedOrDamagedChartFileNeverBreaksTheReader) {
    const std::string texto = "Quorva Celvane chart 1\n" + VolcadoGrafico(Completo());
    for (std::size_t n = 0; n < texto.size(); ++n) {
        ChartModel g;
        std::string error;
        // The header is 23 bytes long and the reader takes only what follows it. At n = 30 it gets
        // the first 7 bytes of the dump, and up to n = 23 it gets an empty text.
        LeerVolcadoGrafico(std::string_view(texto).substr(23, n > 23 ? n - 23 : 0), g, error);
        std::string danado = texto;
        // The XOR changes whichever byte it meets: a line break (0x0A) becomes "P" (0x50) and
        // joins two lines. While n is below 23 the damage falls in the header and the dump itself
        // stays whole.
        danado[n] = static_cast<char>(danado[n] ^ 0x5A);
        // The result is not looked at, since some damaged texts can still be valid. Only a crash
        // or a hang fails this test.
        LeerVolcadoGrafico(std::string_view(danado).substr(23), g, error);
    }
    SUCCEED();
}

}  // namespace
