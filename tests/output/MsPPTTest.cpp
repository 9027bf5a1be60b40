#include <gtest/gtest.h>

#include <string>

#include "OfficePrueba.h"
#include "output/office/MsPPT.h"

namespace {

using MsPPTTest = OfficePrueba;

TEST_F(MsPPTTest, ItemsStandUnderEachOtherFromTheCursor) {
    TMSPPT p;
    ASSERT_TRUE(p.CrearPresentacion());
    EXPECT_EQ(p.Diapositivas(), 1);
    EXPECT_EQ(p.LimiteInferior(), 530);
    ASSERT_TRUE(p.EscribirTitulo("Edad por sexo"));
    ASSERT_TRUE(p.EscribirTexto("Base: total\rsegunda línea"));
    ASSERT_TRUE(p.EscribirRotulo(""));
    ASSERT_TRUE(p.EscribirRejilla(Rejilla({{"", "Total"}, {"Sí", "12,5"}}, 1, 1)));
    ASSERT_TRUE(p.EscribirPie("Fuente: encuesta"));
    ASSERT_TRUE(p.GuardarPresentacion(Ruta("informe.ppt")));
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
              "  texto 10 523 11 'Fuente: encuesta'\n");
}

TEST_F(MsPPTTest, APicturePastTheLimitSendsTheNextItemToANewSlide) {
    TMSPPT p;
    ASSERT_TRUE(p.CrearPresentacion());
    for (int i = 0; i < 34; ++i) ASSERT_TRUE(p.AnadirImagen(Imagen()));
    EXPECT_FALSE(p.AnadirImagen(Ruta("falta.png")));
    EXPECT_EQ(p.ImagenesOmitidas(), 1);
    EXPECT_EQ(p.Diapositivas(), 2);
    EXPECT_EQ(p.Arriba(), 10 + 17 * 3);
    ASSERT_TRUE(p.GuardarPresentacion(Ruta("imagenes.pptx")));
    const std::string s = Leer("pptx", Ruta("imagenes.pptx"));
    OMITIR_SIN_LECTOR();
    // 30 x 15 points each, 17 points apart: 31 fit above the limit of 530.
    EXPECT_NE(s.find("  imagen 10 520 30 15\ndiapositiva 2\n  imagen 10 10 30 15\n"), std::string::npos) << s;
}

TEST_F(MsPPTTest, AnOpenedPresentationGetsItsNewSlidesAfterItsOwn) {
    {
        TMSPPT p;
        ASSERT_TRUE(p.CrearPresentacion());
        p.EscribirTitulo("Primera");
        ASSERT_TRUE(p.GuardarPresentacion(Ruta("base.pptx")));
    }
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
    files::WriteFileAtomically(Ruta("roto.pptx"), "PK");
    EXPECT_FALSE(p.AbrirPresentacion("roto.pptx"));
    EXPECT_EQ(p.Motivo(), "Archivo incorrecto");
    EXPECT_FALSE(p.GuardarPresentacion(Ruta("no/existe/x.pptx")));
    EXPECT_NE(p.Motivo().find("no/existe/x.pptx"), std::string::npos) << p.Motivo();
}

}  // namespace
