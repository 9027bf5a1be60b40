// The basic table's grids: the four versions of its rows, the base rows of
// filtered blocks and their layout lists, the chi-square marks, the
// statistics rows, the combined view with its slots and legend, and the
// version title.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "study/ProgramSettings.h"
#include "study/Propietats.h"
#include "tables/CombinadaBasica.h"
#include "tables/RejillaBasica.h"
#include "tabulation/TablaBasica.h"

namespace {

class RejillaBasica : public ::testing::Test {
protected:
    void SetUp() override {
        TPropietats& o = p_.E().Opciones;
        o.BCNcForaBas = o.BCGuioForaBas = o.BCNoDefForaBas = false;
        o.EstBasMit = o.EstBasDes = o.EstBasBas = o.MulMitMen = o.MulBasMen = o.MulPerBR = false;
        o.EliColSenseInf = o.EliFilSenseInf = false;
        o.EliColSenseInfEsp = o.EliFilSenseInfEsp = false;
        o.EliFilTot = o.EliColTot = o.EliInfBas = o.EliNomVar = o.EliTexExt = false;
        o.AliText = 0;
        o.DecPer = 0;
        o.DecEst = 1;
        EscribirIniBool("TabIAna", "ConPun", false);
        a_ = p_.Categorica("A", 2);
        b_ = p_.Categorica("B", 3);
        p_.Registros({{"1", "1"}, {"1", "2"}, {"2", "2"}, {"2", "3"}, {"2", "3"}, {"1", "1"}});
    }

    TTabBas& Hacer(const std::vector<int>& columnas, const std::vector<TFilaBasica>& filas, std::uint8_t flags = 0) {
        // New variables carry the text "*" of the program's mode; these have none.
        for (int v = 0; v < p_.E().NumVariables(); ++v)
            if (p_.V(v).Texto() == "*") p_.V(v).SetTexto("");
        t_ = std::make_unique<TTabBas>();
        EXPECT_TRUE(t_->Calcular(columnas, filas, -1, 0, flags)) << t_->Error();
        return *t_;
    }
    std::string Volcado(int version) { return VolcadoRejilla(LlenarRejillaBasica(*t_, version, false).rejilla); }

    EstudioPrueba p_;
    int a_ = 0, b_ = 0;
    std::unique_ptr<TTabBas> t_;
};

TEST_F(RejillaBasica, EachVersionWritesItsFiguresOverItsBases) {
    Hacer({a_}, {{b_, {-1}}});
    const std::string cabecera = "||NFA|\n|NDFTotal|UDFC1|UDFC2\n";
    EXPECT_EQ(Volcado(kVerAbsolutos), cabecera +
        "NFTOTAL|TA00000NDF6|TA00000NDF3|TA00000NDF3\n"
        "NFB|||\n"
        "UFC1|TA00000NDF2|DF2|DF0\n"
        "UFC2|TA00000NDF2|DF1|DF1\n"
        "UFC3|TA00000NDF2|DF0|DF2\n");
    // Vertical: the TOTAL row keeps its counts; code rows over each column's base.
    EXPECT_EQ(Volcado(kVerVerticales), cabecera +
        "NFTOTAL|TA00000NDF6|TA00000NDF3|TA00000NDF3\n"
        "NFB|||\n"
        "UFC1|TA00000NDF33%|DF67%|DF0%\n"
        "UFC2|TA00000NDF33%|DF33%|DF33%\n"
        "UFC3|TA00000NDF33%|DF0%|DF67%\n");
    // Horizontal: over the row's total; the total column keeps its counts.
    EXPECT_EQ(Volcado(kVerHorizontales), cabecera +
        "NFTOTAL|TA00000NDF6|TA00000NDF50%|TA00000NDF50%\n"
        "NFB|||\n"
        "UFC1|TA00000NDF2|DF100%|DF0%\n"
        "UFC2|TA00000NDF2|DF50%|DF50%\n"
        "UFC3|TA00000NDF2|DF0%|DF100%\n");
    // Total: over the block's base in the total column; the grand total stays a count.
    EXPECT_EQ(Volcado(kVerTotales), cabecera +
        "NFTOTAL|TA00000NDF6|TA00000NDF50%|TA00000NDF50%\n"
        "NFB|||\n"
        "UFC1|TA00000NDF33%|DF33%|DF0%\n"
        "UFC2|TA00000NDF33%|DF17%|DF17%\n"
        "UFC3|TA00000NDF33%|DF0%|DF33%\n");
}

// Blocks of one filter share its base row after one blank row; a block
// without filter after a filtered one gets "BASE TOTAL"; the first block
// without filter has none (its base is the TOTAL row).
TEST_F(RejillaBasica, FilteredBlocksShareABaseRowAndTheListsPointAtIt) {
    const int m = p_.Base("M", "A=2");
    Hacer({a_}, {{b_, {m}}, {a_, {m}}, {b_, {-1}}});
    RejillaTabla r = LlenarRejillaBasica(*t_, kVerAbsolutos, false);
    const RejillaTexto& g = r.rejilla;
    EXPECT_EQ(g.Filas(), 18);
    EXPECT_EQ(r.disposicion.FilBase, (std::vector<int>{4, 4, 13}));
    EXPECT_EQ(r.disposicion.FilIniBloque, (std::vector<int>{5, 9, 14}));
    EXPECT_EQ(r.disposicion.ColIniBloque, (std::vector<int>{2}));
    EXPECT_EQ(g.Celda(0, 3), "");
    // The base row counts the block's base in every column.
    EXPECT_EQ(g.Celda(0, 4) + "|" + g.Celda(1, 4) + "|" + g.Celda(2, 4) + "|" + g.Celda(3, 4),
              "NFM|TA00000NDF3|TA00000NDF0|TA00000NDF3");
    EXPECT_EQ(g.Celda(0, 9), "NFA");
    EXPECT_EQ(g.Celda(0, 12), "");
    EXPECT_EQ(g.Celda(0, 13) + "|" + g.Celda(1, 13), "NFBASE TOTAL|TA00000NDF6");
    // In the total version the BASE TOTAL row's total stays a count, the
    // filter's row becomes a percentage of its block's base.
    const RejillaTexto tot = LlenarRejillaBasica(*t_, kVerTotales, false).rejilla;
    EXPECT_EQ(tot.Celda(1, 13), "TA00000NDF6");
    EXPECT_EQ(tot.Celda(1, 4), "TA00000NDF100%");

    t_->Opciones().EliInfBas = true;
    r = LlenarRejillaBasica(*t_, kVerAbsolutos, false);
    EXPECT_EQ(r.rejilla.Filas(), 14);
    EXPECT_EQ(r.disposicion.FilBase, (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(r.disposicion.FilIniBloque, (std::vector<int>{3, 7, 10}));
}

TEST_F(RejillaBasica, RemovedTotalsAndAlignmentShapeTheFixedPart) {
    Hacer({a_}, {{b_, {-1}}});
    TOpcionesTablaBasica& o = t_->Opciones();
    o.EliColTot = o.EliFilTot = true;
    o.EliNomVar = true;
    o.TextoIzquierda = false;
    const RejillaTexto g = LlenarRejillaBasica(*t_, kVerAbsolutos, false).rejilla;
    EXPECT_EQ(g.columnasFijas, 1);
    EXPECT_EQ(g.filasFijas, 2);
    EXPECT_EQ(VolcadoRejilla(g), "|NFA|\n|UDFC1|UDFC2\nDUFC1|DF2|DF0\nDUFC2|DF1|DF1\nDUFC3|DF0|DF2\n");
    o.TextoIzquierda = true;
    o.ConPun = true;
    EXPECT_EQ(LlenarRejillaBasica(*t_, kVerAbsolutos, false).rejilla.Celda(0, 2), "UFC1 " + std::string(17, '.'));
    EXPECT_EQ(CabeceraFilaBasica("NF^Texto", true, false, true), "NFTexto");
}

// A 2x2 chi-square over 3.84 gives "*" to both cells of the column that
// differs; a table with an expected frequency of zero gives none.
TEST_F(RejillaBasica, TheVerticalVersionMarksCellsWhoseChiSquareExceedsTheThreshold) {
    const int x = p_.Categorica("X", 2);
    const int y = p_.Categorica("Y2", 2);
    std::vector<std::string> xs(10, "1"), ys(10, "1");
    xs.insert(xs.end(), 10, "2");
    ys.insert(ys.end(), 10, "2");
    xs.insert(xs.end(), {"1", "2"});
    ys.insert(ys.end(), {"2", "1"});
    p_.Valores(x, xs);
    p_.Valores(y, ys);
    Hacer({x}, {{y, {-1}}}, kCeldaPorVer | kCeldaIndJhi);
    EXPECT_TRUE(MarcaJi(*t_, 0, 3, 3, 0));
    const RejillaTexto g = LlenarRejillaBasica(*t_, kVerVerticales, false).rejilla;
    EXPECT_EQ(g.Celda(2, 4), "DF*91%");
    EXPECT_EQ(g.Celda(3, 5), "DF*91%");
    EXPECT_EQ(g.Celda(2, 5), "DF*9%");
    // The TOTAL row keeps its counts and negative offsets never get marks.
    EXPECT_EQ(g.Celda(2, 2), "TA00000NDF11");
    EXPECT_FALSE(MarcaJi(*t_, 0, 3, -1, 0));
    // Everyone answered Z = 1: the other column's expected counts are zero.
    const int z = p_.Categorica("Z", 2);
    p_.Valores(z, std::vector<std::string>(22, "1"));
    Hacer({z}, {{y, {-1}}}, kCeldaIndJhi);
    for (int e = 3; e < 5; ++e) EXPECT_FALSE(MarcaJi(*t_, 0, 3, e, 0)) << e;
    EXPECT_EQ(LlenarRejillaBasica(*t_, kVerVerticales, false).rejilla.Celda(2, 4), "DF50%");
}

TEST_F(RejillaBasica, NumericRowsAddMeanDeviationAndCasesAfterABlankRow) {
    const int n = p_.Variable("N", 3);
    p_.Valores(n, {"1", "3", "5", "7", "", "9"});
    TPropietats& o = p_.E().Opciones;
    o.EstBasMit = o.EstBasDes = o.EstBasBas = true;
    Hacer({a_}, {{n, {-1}}});
    const RejillaTexto g = LlenarRejillaBasica(*t_, kVerAbsolutos, false).rejilla;
    const int f = g.Filas() - 3;
    EXPECT_EQ(g.Celda(0, f - 1), "");
    // A = 1: 1, 3, 9; A = 2: 5, 7 (the blank value is no case).
    EXPECT_EQ(g.Celda(0, f) + "|" + g.Celda(1, f) + "|" + g.Celda(2, f) + "|" + g.Celda(3, f),
              "UFMedia|TA00000NDF5,0|DF4,3|DF6,0");
    EXPECT_EQ(g.Celda(0, f + 1) + "|" + g.Celda(3, f + 1), "UFDesviación|DF1,4");
    EXPECT_EQ(g.Celda(0, f + 2) + "|" + g.Celda(1, f + 2) + "|" + g.Celda(2, f + 2),
              "UFBase de estadísticos|TA00000NDF5|DF3");
    // Horizontal: each as a percentage of the total column's.
    const RejillaTexto h = LlenarRejillaBasica(*t_, kVerHorizontales, false).rejilla;
    EXPECT_EQ(h.Celda(3, f), "DF120%");
}

TEST(ComposicionCombinada, SlotsOverlayAndSplitIntoLines) {
    EXPECT_EQ(Sangria(1, 1), std::string(50, ' '));
    struct Caso {
        const char* a;
        const char* b;
        const char* resultado;
    } casos[] = {
        {"DF    2", "DF          9%", "DF    2     9%"},
        {"DF  123456789012", "DF          9%", "DF  123456789%12"},  // a long value is overwritten
        {"NF", "NF Abs", "NF Abs"},
        {"áé  ", "  íó", "áéíó"},
    };
    for (const Caso& c : casos) EXPECT_EQ(Superponer(c.a, c.b), c.resultado) << c.a;
    EXPECT_EQ(PartirEnLineas("         2       67%" + std::string(20, ' ') + "      100%", 1),
              "         2       67%\r      100%          ");
    EXPECT_EQ(PartirEnLineas("x", 3), "x" + std::string(39, ' '));
}

class CombinadaBasica : public RejillaBasica {
protected:
    static ComposicionCombinada Por(std::vector<VersionCombinada> v, bool sinSigno = false) {
        return {std::move(v), sinSigno};
    }
    static ComposicionCombinada PorDefecto() { return Por({{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 1, 1}}); }
};

TEST_F(CombinadaBasica, DefaultSlotsStackFourFiguresOnTwoLines) {
    Hacer({a_}, {{b_, {-1}}});
    const RejillaTabla r = ComponerCombinada(*t_, PorDefecto());
    const RejillaTexto& g = r.rejilla;
    EXPECT_EQ(g.Celda(2, 4), "DF         2       67%\r      100%       33%");
    EXPECT_EQ(g.Celda(1, 4), "TA00000NDF         2       33%\r         2       33%");
    EXPECT_EQ(g.Celda(2, 2), "TA00000NDF         3         3\r       50%       50%");
    EXPECT_EQ(g.Celda(0, 2), "NF Absolutos  % Verti.\r  % Horiz. % Totales");
    // The headers, the stub and the name row's empty cells are left alone.
    EXPECT_EQ(g.Celda(2, 1), "UDFC1");
    EXPECT_EQ(g.Celda(0, 4), "UFC1");
    EXPECT_EQ(g.Celda(2, 3), "");
    EXPECT_EQ(r.disposicion.FilIniBloque, (std::vector<int>{3}));
}

TEST_F(CombinadaBasica, PlacementsSignAndAbsentVersionsShapeTheCells) {
    Hacer({a_}, {{b_, {-1}}});
    // Only the vertical version, at slot column 3: one line of 40 characters.
    RejillaTexto g = ComponerCombinada(*t_, Por({{1, 3, 0}})).rejilla;
    EXPECT_EQ(g.Celda(2, 4), "DF" + std::string(37, ' ') + "67%");
    EXPECT_EQ(g.Celda(0, 2), "NF" + std::string(32, ' ') + "% Verti.");
    // Without the sign the pieces lose their "%"; horizontal "%" alone gives no piece.
    g = ComponerCombinada(*t_, Por({{1, 0, 0}, {2, 1, 0}}, true)).rejilla;
    EXPECT_EQ(g.Celda(2, 4), "DF        67       100");
    // A horizontal cell without base ("%" alone) gives no piece.
    Hacer({a_}, {{b_, {-1}}, {b_, {p_.Base("NADIE", "A=9")}}});
    g = ComponerCombinada(*t_, Por({{2, 0, 0}})).rejilla;
    EXPECT_EQ(g.Celda(2, 10), "DF");
    Hacer({a_}, {{b_, {-1}}});
    // No version: each covered cell is its prefix, the legend "NF".
    g = ComponerCombinada(*t_, Por({})).rejilla;
    EXPECT_EQ(g.Celda(2, 4), "DF");
    EXPECT_EQ(g.Celda(1, 2), "TA00000NDF");
    EXPECT_EQ(g.Celda(0, 2), "NF");
}

TEST_F(CombinadaBasica, TheSettingsChooseTheVersionsAndTheTitleNamesThem) {
    EscribirIniBool("EstCel", "Fre", true);
    EscribirIniBool("EstCel", "PorVer", true);
    EscribirIniBool("EstCel", "PorHor", false);
    EscribirIniBool("EstCel", "PorTot", true);
    const char* posiciones[][2] = {{"PosABSx", "0"}, {"PosABSy", "0"}, {"PosVERx", "1"}, {"PosVERy", "0"},
                                   {"PosHORx", "0"}, {"PosHORy", "1"}, {"PosTOTx", "-1"}, {"PosTOTy", "1"}};
    for (auto& [clave, valor] : posiciones) EscribirIniCadena("EstCel", clave, valor);
    p_.E().Opciones.EliSimPercen = true;
    const ComposicionCombinada c = ComposicionCombinada::Leer();
    ASSERT_EQ(c.versiones.size(), 2U);
    EXPECT_EQ(c.versiones[1].version, 1);
    EXPECT_EQ(c.versiones[1].x, 1);
    EXPECT_TRUE(c.sinSignoPorcentaje);
    EXPECT_EQ(c.MaximoX(), 1);

    Hacer({a_}, {{b_, {-1}}}, kCeldaIndJhi);
    // The table keeps " (Filtro)" as its selection text when none has a description.
    EXPECT_EQ(TituloVersionBasica(*t_, kVerCombinada, c), "Absolutos, % Verticales, Indice Jhi²  [ (Filtro)]");
    EXPECT_EQ(TituloVersionBasica(*t_, kVerHorizontales, c), "% Horizontales  [ (Filtro)]");
    EXPECT_EQ(TituloVersionBasica(*t_, kVerVerticales, c), "% Verticales, Indice Jhi²  [ (Filtro)]");
    TSeleccionTabla s;
    s.Variable = 1;
    s.NombreVariable = "SEXO";
    s.EtiquetaCodigo = "Mujer";
    EXPECT_EQ(ParteSeleccionTitulo(s, "Adultos"), "  (SEXO = Mujer)  [Adultos]");
    s.TextoCombinacion = "Capa 1";
    EXPECT_EQ(ParteSeleccionTitulo(s, ""), "  Capa 1");
    EscribirIniBool("EstCel", "PorHor", true);
    EscribirIniCadena("EstCel", "PosTOTx", "1");
}

TEST_F(RejillaBasica, TheFirstVersionWithItsBitOpens) {
    Hacer({a_}, {{b_, {-1}}}, kCeldaPorHor | kCeldaPorTot);
    EXPECT_EQ(VersionInicialBasica(*t_), kVerHorizontales);
    Hacer({a_}, {{b_, {-1}}}, kCeldaIndJhi);
    EXPECT_EQ(VersionInicialBasica(*t_), kVerAbsolutos);
}

}  // namespace
