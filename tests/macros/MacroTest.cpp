/*
 * Records dialog steps into a macro library and plays the library back. IniciarGrabacion chooses
 * the library, GrabarPasoDialogo appends each step as a block with a free name, and EjecutarMacro
 * runs the blocks on the current study. The recording is reached through static functions of
 * TMacro and so is shared by all tests, which is why the fixture stops it after each one.
 */
#include "macros/Macro.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DialogoFalso.h"
#include "MacrosTestSupport.h"
#include "macros/EjecutarMacro.h"

namespace {

class Grabadora : public MacrosTest {
protected:
    void SetUp() override {
        MacrosTest::SetUp();
        Notas() = {};
    }
    void TearDown() override {
        // A test that ends while recording would leave the recording on for the next one; it stops
        // before the base removes the library's folder.
        TMacro::DetenerGrabacion();
        MacrosTest::TearDown();
    }
    bool SinFicherosDePaso() const {
        for (const auto& e : std::filesystem::directory_iterator(temporal_))
            if (e.path().filename().string().starts_with("~macro")) return false;
        return true;
    }
    std::vector<std::string> Variables() const {
        std::vector<std::string> nombres;
        for (int i = 0; i < NumVariables(); ++i) nombres.push_back(VariablePorIndice(i)->Objeto->Nombre());
        return nombres;
    }
    RegistroDialogoMacro crear_{{.cabecera = "Crear variable", .palabra = "crevar", .codigo = 200, .crear = FabricaFalsa()}};
};

// The first block takes the bare keyword and the next adds a number: "crevar", then "crevar1".
// Steps given during the pause or after the end write nothing.
TEST_F(Grabadora, EachAcceptedStepBecomesABlockNamedByItsKeyword) {
    const std::string mac = Ruta("dia.mac");
    ASSERT_TRUE(TMacro::IniciarGrabacion(mac));
    EXPECT_TRUE(GrabandoMacro());
    GrabarPasoDialogo("Crear variable\nA\n", "crevar");
    GrabarPasoDialogo("Crear variable\nB\n", "crevar");
    TMacro::PausarGrabacion(true);
    EXPECT_FALSE(GrabandoMacro());
    GrabarPasoDialogo("Crear variable\nNO\n", "crevar");
    TMacro::PausarGrabacion(false);
    GrabarPasoDialogo("Otra\n", "otra");
    TMacro::DetenerGrabacion();
    GrabarPasoDialogo("Crear variable\nTAMPOCO\n", "crevar");
    EXPECT_EQ(Leer(mac),
              "\n<MACRO crevar>\nCrear variable\nA\n</MACRO>\n"
              "\n<MACRO crevar1>\nCrear variable\nB\n</MACRO>\n"
              "\n<MACRO otra>\nOtra\n</MACRO>\n");
    EXPECT_TRUE(SinFicherosDePaso());
}

TEST_F(Grabadora, AnExistingLibraryKeepsItsBlocksAndTheirNames) {
    // The second header lacks its ">" but still occupies the name "crevar1", so the next free one
    // is "crevar2". Recording also turns the library's CRLF line ends into LF.
    const std::string mac = Escribir("vieja.mac", "<MACRO crevar>\r\nCrear variable\r\nA\r\n</MACRO>\r\n"
                                                  "<MACRO crevar1\r\nx\r\n</MACRO>\r\n");
    ASSERT_TRUE(TMacro::IniciarGrabacion(mac));
    EXPECT_EQ(TMacro::NombreLibre("crevar"), "crevar2");
    EXPECT_EQ(TMacro::NombreLibre("tabul"), "tabul");
    GrabarPasoDialogo("Crear variable\nB\n", "crevar");
    EXPECT_EQ(Leer(mac),
              "<MACRO crevar>\nCrear variable\nA\n</MACRO>\n<MACRO crevar1\nx\n</MACRO>\n"
              "\n<MACRO crevar2>\nCrear variable\nB\n</MACRO>\n");
    // A file that cannot be read is skipped.
    GrabarPasoMacro(Ruta("no-existe.txt"), "crevar");
    EXPECT_EQ(TMacro::NombreLibre("crevar"), "crevar3");
    // A start that fails leaves no recording on, not even the one that was running on the first
    // library.
    EXPECT_FALSE(TMacro::IniciarGrabacion(Ruta("falta/x.mac")));
    EXPECT_FALSE(TMacro::Grabando());
}

TEST_F(Grabadora, AStepFileInUseIsNeverOverwritten) {
    const std::string ocupado = temporal_ + kFicheroPasoMacro;
    ASSERT_TRUE(files::WriteFileAtomically(ocupado, "de otro"));
    ASSERT_TRUE(TMacro::IniciarGrabacion(Ruta("x.mac")));
    GrabarPasoDialogo("Crear variable\nA\n", "crevar");
    EXPECT_EQ(Leer(ocupado), "de otro");
    EXPECT_EQ(Leer(Ruta("x.mac")), "\n<MACRO crevar>\nCrear variable\nA\n</MACRO>\n");
    // The recorder had to use another name for its step file, and that one must not be left behind
    // either.
    EXPECT_FALSE(files::FileExists(temporal_ + "~macro1974_1.txt"));
}

TEST_F(Grabadora, ARecordedDayReplaysToTheSameStudy) {
    const std::string mac = Ruta("dia.mac");
    ASSERT_TRUE(TMacro::IniciarGrabacion(mac));
    // Accepting the dialog is what records the step. All three read the same "mano.txt", rewritten
    // each time, so the macro must hold the text and not the path.
    for (const char* nombre : {"EDAD", "SEXO", "ZONA"}) {
        CrearVariableFalso d({});
        ASSERT_TRUE(d.AbrirInformacion(Escribir("mano.txt", CrearVariableFalso::Texto(nombre))));
        ASSERT_TRUE(d.Aceptar());
    }
    TMacro::DetenerGrabacion();
    const std::vector<std::string> aMano = Variables();
    // A fresh study, because the dialog does not complete when its variable already exists.
    LiberarEstudios();
    CrearEstudio();
    const ResultadoMacro r = EjecutarMacro(mac);
    EXPECT_TRUE(r.completa) << MensajeParada(r);
    EXPECT_EQ(Variables(), aMano);
}

}  // namespace
