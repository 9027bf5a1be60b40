#pragma once
// The set-up of the chart tests: a current study in a fresh workspace, the
// program settings in a folder of their own with their first-run values, a
// recording shell, and a small chart to draw.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "charts/TChartFXCS.h"
#include "shell/RecordingShell.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

class GraficoPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        std::string plantilla = (std::filesystem::temp_directory_path() / "graficos-XXXXXX").string();
        ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
        carpeta_ = plantilla;
        ajustes_ = std::make_unique<ScopedSettingsFolder>(carpeta_ + "/ajustes");
        EscribirValoresPorDefecto(ClaveConfiguracion());
        CrearEstudio();
    }
    void TearDown() override {
        ajustes_.reset();
        std::filesystem::remove_all(carpeta_);
    }

    // Two series over three points, titles and legends.
    static void Llenar(TChartFXCS& g, int series = 2, int puntos = 3) {
        g.OpenDataEx(kCanalValores, series, puntos);
        for (int s = 0; s < series; ++s) {
            g.ThisSerie = s;
            g.FijarLeyendaSerie(s, "Serie " + std::to_string(s + 1));
            for (int p = 0; p < puntos; ++p) g.SetValue(p, 10.0 * (p + 1) + 5.0 * s);
        }
        for (int p = 0; p < puntos; ++p) g.FijarLeyendaPunto(p, "Punto " + std::to_string(p + 1));
        g.CloseData(kCanalValores);
        g.SetTitle(2, "Arriba");
        g.SetTitle(0, "Izquierda");
        g.SetTitle(1, "Derecha");
        g.SetTitle(3, "Abajo");
        g.Leyendas[0].visible = true;
    }

    std::string carpeta_;
    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scoped_{shell_};
    std::unique_ptr<ScopedSettingsFolder> ajustes_;
};
