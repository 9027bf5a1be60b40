/*
 * Checks the Word writer by saving documents and reading them back, either through the external
 * reader's text print or by opening the package and measuring the pictures in its XML. Order
 * matters in the printed form: paragraphs, breaks, tables and pictures must come out as they were
 * written. The tests that use the external reader are skipped when it is missing, while those of
 * the package run without it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "OfficePrueba.h"
#include "output/office/MsWord.h"
#include "output/office/PaqueteOoxml.h"

namespace {

using MsWordTest = OfficePrueba;

TEST_F(MsWordTest, TextsHeadingsPagesAndAPictureInDocumentOrder) {
    TMsWord w;
    ASSERT_TRUE(w.CrearDocumento());
    // The reader gives the style and size of each paragraph: 13 points for a heading, 9 for body
    // text. The default size is stored in half points, hence the 18 in the first line expected.
    w.EscribirEncabezado("Edad por sexo");
    w.EscribirParrafo("Base: total & más \u03A9");
    // An empty text still makes a paragraph, with no size to report.
    w.EscribirParrafo("");
    ASSERT_TRUE(w.NuevaPagina());
    // A picture is read back as a table of one cell followed by an empty paragraph, which is where
    // the last lines expected come from.
    ASSERT_TRUE(w.AnadirImagen(Imagen()));
    // A missing picture is only counted; nothing of it reaches the document, which ends with one
    // image.
    EXPECT_FALSE(w.AnadirImagen(Ruta("falta.png")));
    EXPECT_EQ(w.ImagenesOmitidas(), 1);
    ASSERT_TRUE(w.GuardarDocumento(Ruta("informe.doc")));
    EXPECT_EQ(w.Nombre(), "informe.docx");
    const std::string s = Leer("docx", Ruta("informe.docx"));
    OMITIR_SIN_LECTOR();
    EXPECT_EQ(s,
              "fuente ['" + Tahoma() + "'] ['18']\n"
              "p Heading 1 'Edad por sexo' 13.0 \n"
              "p Normal 'Base: total & más \u03A9' 9.0 \n"
              "p Normal '' - \n"
              "p Normal '\\n' - salto\n"
              "tabla 1 1\n"
              "  \n"
              "p Normal '' - \n"
              "imagenes 1\n");
}

TEST_F(MsWordTest, WideGridsAreCutIntoTablesThatRepeatTheFixedColumns) {
    RejillaTexto g(31, 2, 1, 1);
    // A carriage return in this heading is read back as a space, while the sign ¬ in a body cell
    // becomes a line break, printed as ¶.
    g.PonerCelda(0, 0, "Fila\rtítulo");
    g.PonerCelda(0, 1, "Sí¬No");
    for (int c = 1; c < 31; ++c) {
        g.PonerCelda(c, 0, "C" + std::to_string(c));
        g.PonerCelda(c, 1, std::to_string(c) + "¬%");
    }
    TMsWord w;
    ASSERT_TRUE(w.CrearDocumento());
    ASSERT_TRUE(w.EscribirRejilla(g));
    // A grid without columns is accepted and writes nothing, so the count of tables below stays at
    // 3.
    ASSERT_TRUE(w.EscribirRejilla(RejillaTexto(0, 4)));
    ASSERT_TRUE(w.GuardarDocumento(Ruta("tablas.docx")));
    const std::string s = Leer("docx", Ruta("tablas.docx"));
    OMITIR_SIN_LECTOR();
    // Each table repeats the fixed column and holds the next data columns, as
    // many as fit the text at their widths and at most 15 in all.
    std::istringstream lineas(s);
    std::string cabeceras;
    int tablas = 0;
    for (std::string l; std::getline(lineas, l);) {
        if (l.rfind("tabla ", 0) == 0) {
            ++tablas;
            // The last number of the line is the count of columns, the fixed one included.
            EXPECT_LE(std::stoi(l.substr(l.rfind(' ') + 1)), 15) << s;
            std::string cabecera;
            std::getline(lineas, cabecera);
            EXPECT_EQ(cabecera.rfind("  Fila título | C", 0), 0u) << s;
            // Cuts off the fixed cell and keeps the rest from the first bar on, so the joined
            // headings show each data column once and in order.
            cabeceras += cabecera.substr(cabecera.find(" | "));
        }
    }
    std::string todas;
    for (int c = 1; c < 31; ++c) todas += " | C" + std::to_string(c);
    EXPECT_EQ(cabeceras, todas);
    // With one fixed column a table holds at most 14 data columns, so 30 of them need at least
    // three tables.
    EXPECT_EQ(tablas, 3);
    EXPECT_NE(s.find("  Sí¶No | 1¶% | 2¶%"), std::string::npos) << s;
}

TEST_F(MsWordTest, AnOpenedDocumentGetsTheNewTextBeforeItsSection) {
    {
        TMsWord w;
        ASSERT_TRUE(w.CrearDocumento());
        w.EscribirParrafo("Primero");
        ASSERT_TRUE(w.GuardarDocumento(Ruta("base.docx")));
    }
    TMsWord w;
    ASSERT_TRUE(w.AbrirFichero(Ruta("base.docx")));
    // A body's section properties must be its last element, so text added to an opened document
    // has to go in before them.
    w.EscribirParrafo("Segundo");
    ASSERT_TRUE(w.AnadirImagen(Imagen()));
    ASSERT_TRUE(w.GuardarDocumento(Ruta("base.docx")));
    const std::string s = Leer("docx", Ruta("base.docx"));
    OMITIR_SIN_LECTOR();
    EXPECT_EQ(s,
              "fuente ['" + Tahoma() + "'] ['18']\n"
              "p Normal 'Primero' 9.0 \n"
              "p Normal 'Segundo' 9.0 \n"
              "tabla 1 1\n"
              "  \n"
              "p Normal '' - \n"
              "imagenes 1\n");
    files::WriteFileAtomically(Ruta("roto.docx"), "no es un documento");
    EXPECT_FALSE(w.AbrirFichero(Ruta("roto.docx")));
    EXPECT_EQ(w.Motivo(), "Archivo incorrecto");
    // The document held before stays.
    EXPECT_TRUE(w.EscribirParrafo("Tercero"));
    EXPECT_TRUE(w.GuardarDocumento(Ruta("otro.docx")));
}

// A picture wider than the text, or taller than the page, is scaled down
// keeping its proportions; a small one keeps its size.
TEST_F(MsWordTest, PicturesLargerThanTheTextAreScaledDownToIt) {
    TMsWord w;
    ASSERT_TRUE(w.CrearDocumento());
    // At 0.75 points a pixel the three pictures measure 1500 x 1125, 225 x 2250 and 30 x 15
    // points: one too wide, one too tall and one that fits.
    ASSERT_TRUE(w.AnadirImagenPng(PngDeTamano(2000, 1500)));
    ASSERT_TRUE(w.AnadirImagenPng(PngDeTamano(300, 3000)));
    ASSERT_TRUE(w.AnadirImagenPng(PngDeTamano(40, 20)));
    ASSERT_TRUE(w.GuardarDocumento(Ruta("imagenes.docx")));
    PaqueteOoxml p;
    std::string motivo;
    ASSERT_TRUE(p.Leer(Ruta("imagenes.docx"), motivo)) << motivo;
    // The reference points into the package, so the package must outlive it.
    const std::string& xml = *p.Parte("word/document.xml");
    std::vector<std::pair<double, double>> tamanos;
    // Sizes are stored in units of 12700 to the point. The 4 skips the attribute's name, equals
    // sign and opening quote, and stod stops at the closing quote.
    for (std::size_t i = xml.find("<wp:extent"); i != std::string::npos; i = xml.find("<wp:extent", i + 1)) {
        const std::size_t cx = xml.find("cx=\"", i) + 4;
        const std::size_t cy = xml.find("cy=\"", i) + 4;
        tamanos.push_back({std::stod(xml.substr(cx)) / 12700, std::stod(xml.substr(cy)) / 12700});
    }
    ASSERT_EQ(tamanos.size(), 3u);
    EXPECT_NEAR(tamanos[0].first, 471.1, 0.5);
    EXPECT_NEAR(tamanos[0].first / tamanos[0].second, 2000.0 / 1500.0, 0.01);
    // Here the height is what limits: 2250 points come down to 688.5, and the width follows from
    // 225 to about 68.9.
    EXPECT_NEAR(tamanos[1].second, 688.5, 0.5);
    EXPECT_NEAR(tamanos[1].first / tamanos[1].second, 0.1, 0.001);
    EXPECT_NEAR(tamanos[2].first, 30, 0.01);
    EXPECT_NEAR(tamanos[2].second, 15, 0.01);
}

}  // namespace
