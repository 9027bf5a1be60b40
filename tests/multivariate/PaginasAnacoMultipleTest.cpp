// What the multiple correspondence window's table pages print, send to the
// results and export as text: the row and column groups of each page, the
// print title only on a direct print, the dimensions page's title, and the
// four blocks of the text export.
#include <gtest/gtest.h>

#include "EstudioPrueba.h"
#include "multivariate/PaginasAnacoMultiple.h"
#include "stats/SalidaEstadisticos.h"

namespace {

// Question A of two codes and B of three, as the core lays out its tables.
TPaginasAnacoMultiple Pasada() {
    // Sizes and cells are given column first. The Burt table is 7 x 7: two fixed columns and rows,
    // then the 2 + 3 codes, so A starts at 2 and B at 4.
    RejillasAnacoMultiple g;
    g.datos = RejillaTexto(7, 7, 2, 2);
    g.coordenadas = RejillaTexto(11, 7, 3, 2);
    g.contribuciones = RejillaTexto(15, 7, 3, 2);
    g.factores = RejillaTexto(4, 9, 1, 1);
    // The list holds pointers so that the cells are written into the grids of g and not into
    // copies. The factors grid stays out because its rows are not the codes of the questions.
    for (RejillaTexto* r : {&g.datos, &g.coordenadas, &g.contribuciones}) {
        r->PonerCelda(0, 2, "A");
        r->PonerCelda(0, 4, "B");
        r->PonerCelda(1, 2, "A.1\rprimero");
    }
    // Only the Burt table has the questions across the top as well as down the side.
    g.datos.PonerCelda(2, 0, "A");
    g.datos.PonerCelda(4, 0, "B");
    g.factores.PonerCelda(1, 0, "Valor propio");
    return TPaginasAnacoMultiple("A-B", std::move(g), {}, false);
}

TEST(PaginasAnacoMultiple, EachPagePrintsWithItsGroups) {
    EstudioPrueba p;
    const TPaginasAnacoMultiple pasada = Pasada();
    struct Caso {
        PaginaAnacoMultiple pagina;
        std::vector<int> filas, columnas;
        bool multiple;
        const char* subtitulo;
    };
    const Caso casos[] = {
        {PaginaAnacoMultiple::Burt, {2, 4}, {2, 4}, true, "Tabla de Burt"},
        {PaginaAnacoMultiple::Dimensiones, {1, 2, 3, 4, 5, 6}, {}, false, "Valores de las dimensiones"},
        {PaginaAnacoMultiple::Contribuciones, {2, 4}, {3, 9}, true, "Contribuciones"},
        {PaginaAnacoMultiple::Coordenadas, {2, 4}, {3, 5}, true, "Coordenadas"},
    };
    // The second argument of PeticionPagina tells a direct print from a preview. Starts refer to
    // grid positions: the dimensions page makes each of its rows 1 to 6 a group and has no column
    // groups.
    for (const Caso& c : casos) {
        const PeticionImpresion d = pasada.PeticionPagina(c.pagina, true);
        EXPECT_EQ(d.listas.iniciosGruposFila, c.filas) << c.subtitulo;
        EXPECT_EQ(d.listas.iniciosGruposColumna, c.columnas) << c.subtitulo << ": groups the grid does not hold are left out";
        // Each group start needs its own tag, even where no tag text is checked.
        EXPECT_EQ(d.listas.tagsGruposFila.size(), c.filas.size());
        EXPECT_EQ(d.multiple, c.multiple);
        EXPECT_FALSE(d.centrarPrimera);
        EXPECT_EQ(d.subtitulo, c.subtitulo);
        EXPECT_EQ(d.titulo, "Correspondencias múltiple");
        EXPECT_EQ(pasada.PeticionPagina(c.pagina, false).titulo, "") << "no print title in the preview";
    }
}

TEST(PaginasAnacoMultiple, TheDimensionsPageGoesToTheResultsUnderTheWindowsTitle) {
    EstudioPrueba p;
    const TPaginasAnacoMultiple pasada = Pasada();
    SalidaGrabada dimensiones, burt;
    pasada.InformePagina(PaginaAnacoMultiple::Dimensiones, dimensiones);
    pasada.InformePagina(PaginaAnacoMultiple::Burt, burt);
    const std::vector<std::string>& d = dimensiones.Lineas();
    ASSERT_GE(d.size(), 4u);
    EXPECT_EQ(d[1], "titulo Análisis de correspondencia múltiple A-B");
    EXPECT_EQ(d[2], "subtitulo Dimensiones");
    // rfind from position 0 succeeds only on a prefix, so the rest of the table line is left open.
    EXPECT_EQ(d[3].rfind("tabla |Dimensiones", 0), 0u);
    // The subtitle stands at index 1, where the dimensions page has its title.
    EXPECT_EQ(burt.Lineas()[1], "subtitulo Tabla de Burt") << "no title before the other pages";
}

TEST(PaginasAnacoMultiple, TheTextExportWritesFourBlocksWithLineBreaksAsBlanks) {
    EstudioPrueba p;
    const std::string texto = Pasada().TextoExportacion();
    // The first row has seven cells joined by six tabs: two empty ones, A, an empty one, B and two
    // empty ones. The prefix check also fixes the Burt table as the first block.
    EXPECT_EQ(texto.rfind("Tabla de Burt\n\t\tA\t\tB\t\t\n", 0), 0u) << texto;
    EXPECT_NE(texto.find("\nA\tA.1 primero\t"), std::string::npos) << "a fixed cell's CR is a blank";
    // The leading pair of line breaks requires a blank line before each later block; the order of
    // these three is not checked.
    for (const char* bloque : {"\n\nDimensiones\n", "\n\nContribuciones\n", "\n\nCoordenadas\n"})
        EXPECT_NE(texto.find(bloque), std::string::npos) << bloque;
}

}  // namespace
