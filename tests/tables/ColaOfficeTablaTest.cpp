/*
 * Checks how a table grid is prepared for the office applications: which figures go and in what
 * order, which captions mean a marginal table, and how the grid is cut into named parts. The
 * cutting tests share one grid whose body and header cells spell their own position, so a dump
 * shows which rows and columns went where. Partes flattens the cut to names and text, and Comparar
 * matches them in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/ImpresionTablas.h"
#include "tables/ColaOfficeTabla.h"

namespace {

std::vector<std::string> Etiquetas(const std::vector<VersionOffice>& v) {
    std::vector<std::string> e;
    for (const VersionOffice& o : v) e.push_back(o.etiqueta);
    return e;
}

TEST(ColaOfficeTabla, TheContentsGiveTheFiguresInEachApplicationsOrder) {
    struct Caso {
        int contenido;
        bool excel, marginal;
        std::vector<std::string> etiquetas;
    };
    // The contents are bits: 1 counts, 2 vertical, 4 horizontal and 8 total percentages, so 7
    // gives three figures. With excel set the order is reversed and a marginal table keeps the
    // counts alone, so 14 leaves nothing. A value of 0 falls back to the counts.
    const Caso casos[] = {
        {7, true, false, {"% Horizontales", "% Verticales", "Absolutos"}},
        {15, true, false, {"% Totales", "% Horizontales", "% Verticales", "Absolutos"}},
        {7, false, false, {"Absolutos", "% Verticales", "% Horizontales"}},
        {15, true, true, {"Absolutos"}},
        {14, true, true, {}},
        {15, false, true, {"Absolutos", "% Verticales", "% Horizontales", "% Totales"}},
        {8, false, false, {"% Totales"}},
        {0, false, false, {"Absolutos"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.contenido);
        EXPECT_EQ(Etiquetas(VersionesOffice(c.contenido, c.excel, c.marginal)), c.etiquetas);
    }
    EXPECT_EQ(VersionesOffice(2, false, false).at(0).medidas, kMedPorVer);
}

TEST(ColaOfficeTabla, OnlyTheCaptionUpToItsFirstColonNamesAMarginalTable) {
    EXPECT_TRUE(CaptionMarginal("Tabla Marginal: Edad"));
    EXPECT_TRUE(CaptionMarginal("Marginal Edad"));
    EXPECT_FALSE(CaptionMarginal("Tabla: Marginal de edad"));
    EXPECT_FALSE(CaptionMarginal("Tabla Edad # Sexo"));
}

// One fixed row and column; the column blocks A (column 1) and B (column 2);
// the row blocks: a base block (row 1), X (rows 2-3, its base in row 1) and Y
// (row 4, no base). Cells are named by column letter and row number.
RejillaTabla Tabla() {
    RejillaTabla t;
    t.rejilla = RejillaTexto(3, 5, 1, 1);
    for (int c = 0; c < 3; ++c)
        for (int f = 0; f < 5; ++f) t.rejilla.PonerCelda(c, f, std::string(1, static_cast<char>('a' + c)) + std::to_string(f));
    // A block ends where the next one starts, the last at the grid's end. Type -1 marks the base
    // block, which gets no part of its own.
    DisposicionTabla& d = t.disposicion;
    d.ColIniBloque = {1, 2};
    d.TitulosBloqueCol = {"A", "B"};
    d.FilIniBloque = {1, 2, 4};
    d.TipoBloqueFil = {-1, 0, 0};
    d.FilBase = {-1, 1, -1};
    d.TitulosBloqueFil = {"Base", "X", "Y"};
    return t;
}

struct Parte {
    std::string nombre, volcado;
};

std::vector<Parte> Partes(int division) {
    std::vector<Parte> p;
    for (const ParteOffice& o : PartesOffice(Tabla(), "Absolutos", division)) {
        EXPECT_EQ(o.rejilla.columnasFijas, 1);
        EXPECT_EQ(o.rejilla.filasFijas, 1);
        p.push_back({o.nombre, VolcadoRejilla(o.rejilla)});
    }
    return p;
}

void Comparar(const std::vector<Parte>& obtenidas, const std::vector<Parte>& esperadas) {
    // Stops on a size mismatch, since the loop would otherwise index past the end of a shorter
    // list.
    ASSERT_EQ(obtenidas.size(), esperadas.size());
    for (std::size_t i = 0; i < esperadas.size(); ++i) {
        EXPECT_EQ(obtenidas[i].nombre, esperadas[i].nombre);
        EXPECT_EQ(obtenidas[i].volcado, esperadas[i].volcado) << esperadas[i].nombre;
    }
}

TEST(ColaOfficeTabla, TheSplitModesCutTheGridIntoItsBlocks) {
    Comparar(Partes(kNoDividir), {{"Absolutos", "a0|b0|c0\na1|b1|c1\na2|b2|c2\na3|b3|c3\na4|b4|c4\n"}});
    Comparar(Partes(kPorColumnas), {{"Absolutos [A]", "a0|b0\na1|b1\na2|b2\na3|b3\na4|b4\n"},
                                     {"Absolutos [B]", "a0|c0\na1|c1\na2|c2\na3|c3\na4|c4\n"}});
    // X brings its base along: header, an empty row, base row 1, then rows 2 and 3. Y has no base,
    // so its row follows the header directly.
    Comparar(Partes(kPorFilas), {{"Absolutos [X]", "a0|b0|c0\n||\na1|b1|c1\na2|b2|c2\na3|b3|c3\n"},
                                  {"Absolutos [Y]", "a0|b0|c0\na4|b4|c4\n"}});
    // Column blocks vary slowest: 2 x 2 = 4 parts.
    Comparar(Partes(kVariablePorVariable), {{"Absolutos [AxX]", "a0|b0\n|\na1|b1\na2|b2\na3|b3\n"},
                                             {"Absolutos [AxY]", "a0|b0\na4|b4\n"},
                                             {"Absolutos [BxX]", "a0|c0\n|\na1|c1\na2|c2\na3|c3\n"},
                                             {"Absolutos [BxY]", "a0|c0\na4|c4\n"}});
}

TEST(ColaOfficeTabla, AGridWithoutBlocksGoesWhole) {
    RejillaTabla t = Tabla();
    // With no block starts there is nowhere to cut, so the name gets no bracket.
    t.disposicion = {};
    for (int division : {kPorColumnas, kPorFilas, kVariablePorVariable}) {
        const std::vector<ParteOffice> p = PartesOffice(t, "Absolutos", division);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].nombre, "Absolutos");
        EXPECT_EQ(p[0].rejilla.Filas(), 5);
    }
}

}  // namespace
