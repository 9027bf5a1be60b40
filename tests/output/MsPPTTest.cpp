/*
 * Drives the presentation writer through full save-and-read-back cycles: a test fills slides
 * through TMSPPT, saves them in the fixture's private folder and checks what the external reader
 * prints. Some tests compare that print as text, others go through Formas, which parses it into
 * shapes per slide and checks their bounds on the way. Positions and sizes are in points. The skip
 * macro has to come after the first Leer or Formas of a test and before its results are used,
 * because a missing reader leaves them empty.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "OfficePrueba.h"
#include "output/office/MsPPT.h"

namespace {

class MsPPTTest : public OfficePrueba {
protected:
    // One shape line of the reader: type, left, top, width, height, then the rest of the line as
    // its text. The text keeps the space before it, so the tests search inside it instead of
    // comparing it whole.
    struct Forma {
        std::string tipo;
        int x = 0, y = 0, ancho = 0, alto = 0;
        std::string texto;
    };
    // Each slide's shapes, every one checked to lie inside the slide.
    std::vector<std::vector<Forma>> Formas(const std::string& fichero) {
        std::vector<std::vector<Forma>> diapositivas;
        // Without a reader Leer returns an empty string, so the result has no slides; callers must
        // skip before they index it.
        std::istringstream lineas(Leer("formas", fichero));
        int anchoDiapositiva = 0, altoDiapositiva = 0;
        for (std::string l; std::getline(lineas, l);) {
            std::istringstream campos(l);
            std::string primero;
            campos >> primero;
            if (primero == "tamano") {
                // The size line has to arrive before the first shape, since the limits start at 0
                // and the checks below would fail against them.
                campos >> anchoDiapositiva >> altoDiapositiva;
            } else if (primero == "diapositiva") {
                // A shape line belongs to the slide opened last. Blank lines and anything before
                // the first slide are dropped.
                diapositivas.emplace_back();
            } else if (!primero.empty() && !diapositivas.empty()) {
                Forma f;
                f.tipo = primero;
                campos >> f.x >> f.y >> f.ancho >> f.alto;
                std::getline(campos, f.texto);
                // EXPECT and not ASSERT, because a fatal assertion can't be used in a function
                // that returns a value. A shape outside the slide is reported with its line and
                // the parsing goes on.
                EXPECT_LE(f.x + f.ancho, anchoDiapositiva) << l;
                EXPECT_LE(f.y + f.alto, altoDiapositiva) << l;
                EXPECT_GE(f.x, 0) << l;
                EXPECT_GE(f.y, 0) << l;
                diapositivas.back().push_back(f);
            }
        }
        return diapositivas;
    }
};

TEST_F(MsPPTTest, ItemsStandUnderEachOtherFromTheCursor) {
    TMSPPT p;
    ASSERT_TRUE(p.CrearPresentacion());
    EXPECT_EQ(p.Diapositivas(), 1);
    // 10 points short of the slide's height of 540, as the first item stands 10 points from the
    // top.
    EXPECT_EQ(p.LimiteInferior(), 530);
    ASSERT_TRUE(p.EscribirTitulo("Edad por sexo"));
    ASSERT_TRUE(p.EscribirTexto("Base: total\rsegunda línea"));
    // An empty caption still takes its place: it is read back as one space at 73, and the table
    // after it starts at 108.
    ASSERT_TRUE(p.EscribirRotulo(""));
    ASSERT_TRUE(p.EscribirRejilla(Rejilla({{"", "Total"}, {"Sí", "12,5"}}, 1, 1)));
    // The foot is expected at 510, near the lower limit, and not straight after the table that
    // starts at 108.
    ASSERT_TRUE(p.EscribirPie("Fuente: encuesta"));
    ASSERT_TRUE(p.GuardarPresentacion(Ruta("informe.ppt")));
    // The extension asked for is replaced, so the file must be read back under the new name.
    EXPECT_EQ(p.Nombre(), "informe.pptx");
    const std::string s = Leer("pptx", Ruta("informe.pptx"));
    OMITIR_SIN_LECTOR();
    EXPECT_EQ(s,
              "tamano 720 540\n"
              "diapositiva 1\n"
              "  texto 10 10 15 'Edad por sexo'\n"
              "  texto 10 37 11 'Base: total¶segunda línea'\n"
              "  texto 10 73 22 ' '\n"
              "  tabla 10 108 2 2\n"
              "     | Total\n"
              "    Sí | 12,5\n"
              "  texto 10 510 11 'Fuente: encuesta'\n");
}

// Whether a picture fits below the cursor is decided before it is placed.
TEST_F(MsPPTTest, APictureThatDoesNotFitBelowTheCursorStartsANewSlide) {
    TMSPPT p;
    ASSERT_TRUE(p.CrearPresentacion());
    // Picture i starts at 10 + 17 * i. The 30th starts at 503 and ends at 518; the 31st would
    // start at 520 and end at 535, past 530, so it opens slide 2 and four pictures land there.
    for (int i = 0; i < 34; ++i) ASSERT_TRUE(p.AnadirImagen(Imagen()));
    // A missing file is counted as omitted and leaves the cursor where it was: the height checked
    // below is 78, the place after four pictures.
    EXPECT_FALSE(p.AnadirImagen(Ruta("falta.png")));
    EXPECT_EQ(p.ImagenesOmitidas(), 1);
    EXPECT_EQ(p.Diapositivas(), 2);
    EXPECT_EQ(p.Arriba(), 10 + 17 * 4);
    ASSERT_TRUE(p.GuardarPresentacion(Ruta("imagenes.pptx")));
    const std::string s = Leer("pptx", Ruta("imagenes.pptx"));
    OMITIR_SIN_LECTOR();
    // 30 x 15 points each, 17 points apart: 30 end above the limit of 530.
    EXPECT_NE(s.find("  imagen 10 503 30 15\ndiapositiva 2\n  imagen 10 10 30 15\n"), std::string::npos) << s;
    EXPECT_EQ(s.find("diapositiva 3"), std::string::npos) << s;
}

TEST_F(MsPPTTest, AnOpenedPresentationGetsItsNewSlidesAfterItsOwn) {
    {
        TMSPPT p;
        ASSERT_TRUE(p.CrearPresentacion());
        p.EscribirTitulo("Primera");
        ASSERT_TRUE(p.GuardarPresentacion(Ruta("base.pptx")));
    }
    // From here bare names resolve inside the private folder, which is why base.pptx is opened and
    // saved without a path. TearDown clears the setting again.
    AsignarCarpetaOffice(carpeta_);
    TMSPPT p;
    ASSERT_TRUE(p.AbrirPresentacion("base.pptx"));
    ASSERT_TRUE(p.NuevaDiapositiva());
    p.EscribirTexto("Segunda");
    ASSERT_TRUE(p.GuardarPresentacion("base.pptx"));
    const std::string s = Leer("pptx", Ruta("base.pptx"));
    OMITIR_SIN_LECTOR();
    EXPECT_EQ(s,
              "tamano 720 540\n"
              "diapositiva 1\n"
              "  texto 10 10 15 'Primera'\n"
              "diapositiva 2\n"
              "  texto 10 10 11 'Segunda'\n");
    // Only the two letters that begin a zip file, so the content is refused although the file
    // exists.
    files::WriteFileAtomically(Ruta("roto.pptx"), "PK");
    EXPECT_FALSE(p.AbrirPresentacion("roto.pptx"));
    EXPECT_EQ(p.Motivo(), "Archivo incorrecto");
    // The folder doesn't exist, so the save fails and the reason has to name the path.
    EXPECT_FALSE(p.GuardarPresentacion(Ruta("no/existe/x.pptx")));
    EXPECT_NE(p.Motivo().find("no/existe/x.pptx"), std::string::npos) << p.Motivo();
}

// A picture larger than the room below its caption is scaled down keeping
// its proportions; one that would come out smaller than on a new slide goes
// to one with its caption.
TEST_F(MsPPTTest, PicturesFitBelowTheirCaptionOrGoWithItToANewSlide) {
    TMSPPT p;
    ASSERT_TRUE(p.CrearPresentacion());
    ASSERT_TRUE(p.EscribirRotulo("Uno"));
    // At 0.75 points a pixel this is 1500 x 1125 points, larger than the slide both ways, so it is
    // scaled to the room under its caption.
    ASSERT_TRUE(p.AnadirImagenPng(PngDeTamano(2000, 1500)));
    ASSERT_TRUE(p.EscribirRotulo("Dos"));
    // 675 x 405 points: it fits whole on a new slide, but not on the first one, where the large
    // picture already reaches almost to the limit. The caption must move along with it.
    ASSERT_TRUE(p.AnadirImagenPng(PngDeTamano(900, 540)));
    ASSERT_TRUE(p.GuardarPresentacion(Ruta("imagenes.pptx")));
    const auto d = Formas(Ruta("imagenes.pptx"));
    OMITIR_SIN_LECTOR();
    ASSERT_EQ(d.size(), 2u);
    ASSERT_EQ(d[0].size(), 2u);
    EXPECT_NE(d[0][0].texto.find("Uno"), std::string::npos);
    const Forma& grande = d[0][1];
    EXPECT_EQ(grande.tipo, "pic");
    EXPECT_GE(grande.y, d[0][0].y + d[0][0].alto);
    EXPECT_NEAR(static_cast<double>(grande.ancho) / grande.alto, 2000.0 / 1500.0, 0.02);
    // Reaching within 5 points of the limit of 530 shows that the picture fills the room left, and
    // isn't merely small enough.
    EXPECT_GE(grande.y + grande.alto, 525);
    ASSERT_EQ(d[1].size(), 2u);
    EXPECT_NE(d[1][0].texto.find("Dos"), std::string::npos);
    EXPECT_EQ(d[1][1].ancho, 675);
    EXPECT_EQ(d[1][1].alto, 405);
}

// The banner table fits a slide at a smaller size; twice as many banner
// blocks are cut into slides of whole blocks, each with the stub and under
// the slide's title; a long table goes on over slides with its headings.
TEST_F(MsPPTTest, TablesFitTheSlideShrinkingThenCutByBlocksAndRows) {
    const RejillaTexto banner = Banner();
    // The banner has 13 columns, 2 of them fixed, so this grid has 2 + 2 * 11 = 24.
    RejillaTexto ancha(2 + 2 * (banner.Columnas() - 2), banner.Filas(), 2, 3);
    RejillaTexto larga(banner.Columnas(), 3 + 60, 2, 3);
    // The fixed columns are copied once and the 11 data columns twice: column 13 takes 2 + 11 % 11
    // = 2, the first data column again.
    for (int r = 0; r < banner.Filas(); ++r)
        for (int c = 0; c < ancha.Columnas(); ++c)
            ancha.PonerCelda(c, r, banner.Celda(c < 2 ? c : 2 + (c - 2) % (banner.Columnas() - 2), r));
    // Rows 0 to 3 are copied as they are and row 4 fills all the rest, up to row 62.
    for (int r = 0; r < larga.Filas(); ++r)
        for (int c = 0; c < larga.Columnas(); ++c) larga.PonerCelda(c, r, banner.Celda(c, std::min(r, 4)));
    TMSPPT p;
    ASSERT_TRUE(p.CrearPresentacion());
    // A new slide is asked for after the last table too; the count of titles below must still
    // equal the number of slides.
    for (const RejillaTexto* g : std::vector<const RejillaTexto*>{&banner, &ancha, &larga}) {
        ASSERT_TRUE(p.EscribirTitulo("Satisfacción # Sexo, edad, región\r% Verticales"));
        ASSERT_TRUE(p.EscribirTexto("Ponderado por PESO"));
        ASSERT_TRUE(p.EscribirRejilla(*g));
        ASSERT_TRUE(p.EscribirPie("Fuente: encuesta"));
        ASSERT_TRUE(p.NuevaDiapositiva());
    }
    ASSERT_TRUE(p.GuardarPresentacion(Ruta("tablas.pptx")));
    const auto d = Formas(Ruta("tablas.pptx"));
    OMITIR_SIN_LECTOR();
    ASSERT_GE(d.size(), 5u);
    // The banner: title, text, one table, foot on one slide.
    ASSERT_EQ(d[0].size(), 4u);
    EXPECT_EQ(d[0][2].tipo, "graphicFrame");
    const std::string s = Leer("pptx", Ruta("tablas.pptx"));
    int tablas = 0, conTitulo = 0;
    for (const auto& diapositiva : d)
        for (const Forma& f : diapositiva) {
            tablas += f.tipo == "graphicFrame";
            conTitulo += f.texto.find("Satisfacción # Sexo") != std::string::npos;
        }
    EXPECT_GE(tablas, 5) << s;
    EXPECT_EQ(conTitulo, static_cast<int>(d.size())) << s;
    // Every table starts with the stub and the total, and with the headings.
    std::istringstream lineas(s);
    // The line after a table's own line is its first row. It must begin with the indent, the empty
    // stub cell and the total, and the closing bar requires at least one data column after them.
    for (std::string l; std::getline(lineas, l);) {
        if (l.rfind("  tabla ", 0) != 0) continue;
        std::string cabecera;
        std::getline(lineas, cabecera);
        EXPECT_EQ(cabecera.rfind("     | Total | ", 0), 0u) << cabecera;
    }
    // Both reader modes must agree on how many slides the file has.
    EXPECT_EQ(s.find("diapositiva " + std::to_string(d.size() + 1)), std::string::npos);
}

}  // namespace
