#pragma once
// The set-up of the chart window tests: a main window on a copy of the demo
// study, a shell that opens result windows as the program does, the result
// windows of a class, and the texts a window's chart paints.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../shell/ui/UiTestSupport.h"
#include "../LienzoGraficoPrueba.h"
#include "charts/DibujoGrafico.h"
#include "charts/ui/ChartWidget.h"
#include "charts/ui/MarcoGrafico.h"
#include "shell/RecordingShell.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "study/ProgramSettings.h"
#include "RutasPrueba.h"

// Records what is said but opens result windows as the program does.
class ShellConVentanas : public RecordingShell {
public:
    bool AbrirVentanaResultado(TResultadoVentana& resultado) override {
        return AbrirVentanaResultadoRegistrada(resultado);
    }
};

// Every text the window's chart paints.
inline std::vector<std::string> TextosPintados(const MarcoGrafico& v) {
    LienzoGraficoPrueba lienzo;
    DibujarGrafico(v.grafico()->Control(), lienzo, {0, 0, 800, 600});
    std::vector<std::string> textos;
    for (const auto& t : lienzo.textos) textos.push_back(t.texto);
    return textos;
}

inline bool Pinta(const MarcoGrafico& v, const std::string& texto) {
    const auto textos = TextosPintados(v);
    return std::find(textos.begin(), textos.end(), texto) != textos.end();
}

class PruebaGraficosUi : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        instalado_ = std::make_unique<ScopedShell>(shell_);
        EscribirValoresPorDefecto(ClaveConfiguracion());
        const std::string demo = dir_ + "/demo.kcx";
        std::filesystem::copy_file(RutaDatosFuente() + "/demo.kcx", demo);
        principal_ = std::make_unique<TFormPrinc>();
        ASSERT_TRUE(principal_->AbrirEstudioFichero(QString::fromStdString(demo)));
    }
    void TearDown() override {
        principal_.reset();
        instalado_.reset();
        ShellUiTest::TearDown();
    }
    // The result windows whose content is of the class.
    template <class T>
    std::vector<T*> Ventanas() const {
        std::vector<T*> v;
        for (QMdiSubWindow* s : principal_->AreaDocumentos()->subWindowList())
            if (auto* w = dynamic_cast<T*>(s->widget())) v.push_back(w);
        return v;
    }

    ShellConVentanas shell_;
    std::unique_ptr<ScopedShell> instalado_;
    std::unique_ptr<TFormPrinc> principal_;
};
