// The statistics output: the mode's line break in grouped tables, blocks
// closed on every way out, and the results document as the program's sink.
#include <gtest/gtest.h>

#include <stdexcept>

#include "../support/EstudioPrueba.h"
#include "output/DocumentoResultados.h"
#include "stats/SalidaEstadisticos.h"

namespace {

// PonerCelda takes the column first, while the array is written row by row, hence the swapped
// indices in the loop.
RejillaTexto Trabajo() {
    // One fixed column; four data columns grouped by two.
    RejillaTexto r(5, 2, 1, 1);
    const char* celdas[2][5] = {{"", "a", "b", "c", "d"}, {"Media", "1", "2", "3", "4"}};
    for (int f = 0; f < 2; ++f)
        for (int c = 0; c < 5; ++c) r.PonerCelda(c, f, celdas[f][c]);
    return r;
}

// The table comes out turned on its side: the grid's columns become lines. Columns a and b share
// one line, which keeps the heading of the first, so a with 1 and b with 2 give "a|1<BR>2" in Html
// mode. The headings b and d do not appear.
TEST(SalidaEstadisticos, AGroupedTableJoinsEachGroupWithTheModesLineBreak) {
    struct Caso {
        ModoSalida modo;
        std::string salto;
    };
    for (const Caso& c : {Caso{ModoSalida::Html, "<BR>"}, Caso{ModoSalida::Word, "\r"}, Caso{ModoSalida::Excel, "\n"}}) {
        SalidaGrabada s(c.modo);
        s.AgregarTablaAgrupada(Trabajo(), "Titulo", "Nombre", 2);
        const std::vector<std::string> esperadas = {
            "tabla Titulo|Nombre",
            "|Media",
            "a|1" + c.salto + "2",
            "c|3" + c.salto + "4",
        };
        EXPECT_EQ(s.Lineas(), esperadas) << c.salto;
    }
}

// The exception leaves the scope before any explicit close, so the destructor of BloqueSalida has
// to write the end of the block. The output s is declared outside the try so that it outlives the
// block and can be examined afterwards.
TEST(SalidaEstadisticos, ABlockIsClosedWhenTheWorkFails) {
    SalidaGrabada s;
    try {
        BloqueSalida bloque(s, 2);
        s.AgregarTitulo("T");
        throw std::runtime_error("fallo");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(s.BloquesAbiertos(), 0);
    EXPECT_EQ(s.Lineas(), (std::vector<std::string>{"bloque 2", "titulo T", "fin bloque"}));
}

TEST(SalidaEstadisticos, TheResultsSinkWritesTheBlockIntoTheDocumentAtItsClose) {
    EstudioPrueba p;
    DocumentoResultados documento;
    SalidaResultados s(documento);
    {
        // The inner scope sets the moment of the close. The text is looked for once before the
        // brace, where it must be absent, and again after it.
        BloqueSalida bloque(s, 1);
        s.AgregarTitulo("Descriptivos");
        s.AgregarTexto("N = 3");
        s.AgregarError("Hay alguna operación con reales sin resultado");
        s.AgregarTablaAgrupada(Trabajo(), "", "Tabla", 2);
        EXPECT_EQ(documento.Texto().find("Descriptivos"), std::string::npos) << "written only at the close";
    }
    const std::string& t = documento.Texto();
    EXPECT_NE(t.find("Descriptivos"), std::string::npos);
    EXPECT_NE(t.find("N = 3"), std::string::npos);
    EXPECT_NE(t.find("ERROR : Hay alguna operación con reales sin resultado"), std::string::npos);
    EXPECT_NE(t.find("1<BR>2"), std::string::npos);
    EXPECT_EQ(s.Salto(), "<BR>");
}

}  // namespace
