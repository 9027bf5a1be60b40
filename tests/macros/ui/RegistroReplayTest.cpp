// Replay over the program's whole registry: the settings text that each
// registered dialog writes, read back as a macro step, goes to that same
// dialog in the same kind, and that dialog's reader takes it. Dialogs that
// share a first line are told apart by what the text holds, never by the
// order in which they registered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "macros/RegistroDialogos.h"
#include "platform/TempFolder.h"
#include "restructure/AgrBin.h"
#include "restructure/Turf.h"
#include "shell/Arranque.h"
#include "shell/GestionEstudios.h"
#include "shell/RecordingShell.h"
#include "shell/ui/Recursos.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

namespace fs = std::filesystem;

class RegistroReplay : public ::testing::Test {
protected:
    void SetUp() override {
        std::string plantilla = (fs::temp_directory_path() / "registro-XXXXXX").string();
        ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
        dir_ = plantilla;
        settings_ = std::make_unique<ScopedSettingsFolder>(dir_ + "/user", dir_ + "/machine");
        workspace_ = std::make_unique<ScopedWorkspace>();
        FijarCarpetaTemporal(tempfolder::CreatePrivateFolder(dir_));
        PrepararConfiguracion(1);
        const std::string demo = dir_ + "/demo.kcx";
        fs::copy_file(fs::path(CarpetaDatos().toStdString()) / "demo.kcx", demo);
        IniciarEstudios();
        ASSERT_TRUE(AbrirEstudio(EstudioActual(), demo));
    }
    void TearDown() override {
        LiberarEstudios();
        FijarCarpetaTemporal("");
        workspace_.reset();
        settings_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    static LineasPaso Lineas(const std::string& fichero) {
        LineasPaso lineas;
        std::ifstream f(fichero);
        for (std::string l; std::getline(f, l);) lineas.push_back(l);
        return lineas;
    }

    std::string dir_;
    RecordingShell shell_;
    ScopedShell instalado_{shell_};
    std::unique_ptr<ScopedSettingsFolder> settings_;
    std::unique_ptr<ScopedWorkspace> workspace_;
};

// One first line of a dialog, with the kind it gives.
struct Cabecera {
    std::string texto;
    int clase;
    bool interprete;
};

std::vector<Cabecera> CabecerasDe(const DialogoMacro& d) {
    std::vector<Cabecera> c{{d.cabecera, d.clase, d.interprete}};
    for (const CabeceraDialogo& otra : d.otrasCabeceras) c.push_back({otra.texto, otra.clase, otra.interprete});
    return c;
}

TEST_F(RegistroReplay, EveryDialogsStepGoesBackToTheDialogThatWroteIt) {
    int escritos = 0;
    std::vector<std::string> sinCrear;
    std::vector<std::string> rechazados;
    std::vector<std::string> sinReproducir;
    for (const DialogoMacro* d : DialogosMacro()) {
        if (!d->palabra.empty() && !d->interprete) sinReproducir.push_back(d->cabecera);
        // The history's study entries have no text; history-only dialogs record no step.
        if (d->cabecera.empty() || (d->palabra.empty() && !d->interprete)) continue;
        for (const Cabecera& c : CabecerasDe(*d)) {
            SCOPED_TRACE(c.texto);
            const std::unique_ptr<DialogoReproducible> dialogo = d->crear({c.clase, OrigenReproduccion::Macro, false});
            if (!dialogo) {
                sinCrear.push_back(c.texto);
                continue;
            }
            const std::string fichero = dir_ + "/paso" + std::to_string(++escritos) + ".txt";
            const std::string escrito = dialogo->GuardarInformacion(fichero);
            if (escrito.empty()) {
                ADD_FAILURE() << "the dialog writes no settings text";
                continue;
            }
            const DestinoDialogo destino = DialogoDePaso(Lineas(escrito));
            if (destino.dialogo != d) {
                ADD_FAILURE() << "the step goes to " << (destino.dialogo ? destino.dialogo->codigo : -1)
                              << ", not to " << d->codigo;
                continue;
            }
            // A kind read from the text is the text's, whatever the dialog was made as.
            if (!d->claseDelTexto) {
                EXPECT_EQ(destino.contexto.clase, c.clase);
            }
            EXPECT_EQ(destino.despacho, c.interprete ? Despacho::Ejecutar : Despacho::Omitir);
            if (destino.despacho != Despacho::Ejecutar) continue;
            shell_.Limpiar();
            const std::unique_ptr<DialogoReproducible> lector = d->crear(destino.contexto);
            if (!lector->AbrirInformacion(escrito))
                rechazados.push_back(c.texto + ": " + (shell_.Avisos().empty() ? "" : shell_.Avisos().back().texto));
        }
    }
    EXPECT_GT(escritos, 60);
    // Every recorded step replays, but the table segmentation's, whose tree the user grows.
    EXPECT_EQ(sinReproducir, std::vector<std::string>{"Segmentación de tabla"});
    // It replays on the table that the step before made (AccionesVentanaMacro tests it).
    EXPECT_EQ(sinCrear, std::vector<std::string>{"Estadisticos de frecuencia"});
    // Readers that ask for the variable a fresh dialog leaves empty.
    EXPECT_EQ(rechazados, (std::vector<std::string>{"Funciones grupos: La variable  no existe",
                                                     "Depurar variable: Debe indicar una variable de origen"}));
}

// A filled TURF step carries a hidden value where the group-binaries step
// carries its value: the ELEMENTOS line tells them apart.
TEST_F(RegistroReplay, FilledTurfAndGroupBinariesStepsGoToTheirOwnDialogs) {
    TTurf turf;
    turf.Variables = {"P1", "P2"};
    turf.ValorOculto = "1";
    TAgrBin agrupar;
    agrupar.Fuentes = {"P1", "P2"};
    agrupar.Valor = "1";
    const std::string deTurf = turf.GuardarInformacion(dir_ + "/turf.txt");
    const std::string deAgrupar = agrupar.GuardarInformacion(dir_ + "/agrbin.txt");
    const auto dialogoDe = [](const TDescriptorDialogo& descriptor) -> const DialogoMacro* {
        for (const DialogoMacro* d : DialogosMacro())
            if (d->cabecera == descriptor.cabecera && d->codigo == descriptor.codigo) return d;
        return nullptr;
    };
    ASSERT_NE(dialogoDe(DescriptorTurf()), nullptr);
    EXPECT_EQ(DialogoDePaso(Lineas(deTurf)).dialogo, dialogoDe(DescriptorTurf()));
    EXPECT_EQ(DialogoDePaso(Lineas(deAgrupar)).dialogo, dialogoDe(DescriptorAgrBin()));
}

}  // namespace
