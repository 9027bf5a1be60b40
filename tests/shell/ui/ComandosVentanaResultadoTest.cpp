// The main window's commands reach result windows through what each window
// says it is and answers, never through its class: kinds, numbers, captions
// and the dispatch of each command, with windows that answer nothing left alone.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "shell/ui/FRPrinc.h"

namespace {

using ComandosResultado = ShellUiTest;

// Being both a widget and a VentanaResultado, one object can be put in the main window and can
// answer the command functions. Kind and commands are fixed at construction.
class VentanaFalsa : public QWidget, public VentanaResultado {
public:
    VentanaFalsa(ClaseVentanaResultado clase, ComandosVentana comandos) : clase_(clase), comandos_(comandos) {}
    ClaseVentanaResultado ClaseResultado() const override { return clase_; }
    ComandosVentana ComandosResultado() const override { return comandos_; }
    // The order of calls is kept, so a test can compare the whole list and notice an extra command
    // as well as a lost one.
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override {
        ejecutados.push_back({comando, fichero});
    }
    std::vector<std::pair<ComandoVentana, std::string>> ejecutados;

private:
    ClaseVentanaResultado clase_;
    ComandosVentana comandos_;
};

TEST_F(ComandosResultado, KindsNumbersAndCommandsComeFromTheWindowItself) {
    TFormPrinc principal;
    // A summary table: no print; a map: a result window of no table kind.
    auto* resumen = new VentanaFalsa(ClaseVentanaResultado::Tabla,
                                     Comandos({ComandoVentana::Copiar, ComandoVentana::ExportarWord,
                                               ComandoVentana::ExportarPowerPoint, ComandoVentana::ExportarTexto}));
    auto* mapa = new VentanaFalsa(ClaseVentanaResultado::Otra, Comandos({ComandoVentana::Imprimir}));
    QMdiSubWindow* marcoResumen = principal.AgregarVentanaResultado(resumen, QStringLiteral("Tabla Resumen"));
    QMdiSubWindow* marcoMapa = principal.AgregarVentanaResultado(mapa, QStringLiteral("GIS"));

    EXPECT_TRUE(EsVentanaTabla(marcoResumen));
    EXPECT_FALSE(EsVentanaGrafico(resumen));
    EXPECT_TRUE(EsVentanaResultado(marcoMapa));
    EXPECT_FALSE(EsVentanaTabla(mapa));
    // The variables window is no result window: its number reads as 0, and an attempt to set one
    // is refused with false.
    EXPECT_FALSE(EsVentanaResultado(principal.VentanaVariables()));
    EXPECT_EQ(NumeroVentanaResultado(principal.VentanaVariables()), 0);
    EXPECT_FALSE(FijarNumeroVentanaResultado(principal.VentanaVariables(), 7));

    const int numero = NumeroVentanaResultado(resumen);
    EXPECT_GT(numero, 0);
    // Numbers are handed out in the order of AgregarVentanaResultado, so the map, added second,
    // gets the number after the table's.
    EXPECT_EQ(NumeroVentanaResultado(mapa), numero + 1);
    ASSERT_TRUE(FijarNumeroVentanaResultado(mapa, 9));
    // After the number changes to 9 the caption is refreshed by this separate call, which is given
    // the inner widget but rewrites the title of its frame.
    ActualizarTituloVentana(mapa);
    EXPECT_EQ(marcoMapa->windowTitle(), QStringLiteral("GIS - [9]"));

    // Seven calls leave four records. The table did not list Imprimir, so that call is dropped,
    // and EnviarGraficoResultados leaves no trace on a table. The map takes Imprimir and ignores
    // Copiar. CopiarVentana is given the frame and still reaches the widget inside it.
    ImprimirVentana(resumen);
    CopiarVentana(marcoResumen);
    ExportarVentanaPowerPoint(resumen);
    ExportarVentanaTexto(resumen, "/tmp/t");
    EnviarGraficoResultados(resumen);
    ImprimirVentana(mapa);
    CopiarVentana(mapa);
    using Hecho = std::pair<ComandoVentana, std::string>;
    EXPECT_EQ(resumen->ejecutados, (std::vector<Hecho>{{ComandoVentana::Copiar, ""},
                                                       {ComandoVentana::ExportarPowerPoint, ""},
                                                       {ComandoVentana::ExportarTexto, "/tmp/t"}}));
    EXPECT_EQ(mapa->ejecutados, (std::vector<Hecho>{{ComandoVentana::Imprimir, ""}}));
}

TEST_F(ComandosResultado, EditCommandsActOnTheActiveWindowWhenItAnswers) {
    TFormPrinc principal;
    auto* tabla = new VentanaFalsa(ClaseVentanaResultado::Tabla,
                                   Comandos({ComandoVentana::Copiar, ComandoVentana::SeleccionarTodo}));
    QMdiSubWindow* marco = principal.AgregarVentanaResultado(tabla, QStringLiteral("Tabla"));
    QMenu* edicion = principal.Menu(QStringLiteral("&Edición"));
    ASSERT_NE(edicion, nullptr);
    QAction* copiar = edicion->findChild<QAction*>(QStringLiteral("omCopiar"));
    QAction* todo = edicion->findChild<QAction*>(QStringLiteral("omSeleccionarTodo"));
    ASSERT_NE(copiar, nullptr);
    ASSERT_NE(todo, nullptr);
    // With the variables window active there is nothing to answer Copiar, so the action must be
    // disabled.
    principal.AreaDocumentos()->setActiveSubWindow(principal.VentanaVariables());
    // The menu is not popped up here, so its signal is emitted by hand. It has to be emitted again
    // after the active window changes, before the action's state is read.
    emit edicion->aboutToShow();
    EXPECT_FALSE(copiar->isEnabled());
    principal.AreaDocumentos()->setActiveSubWindow(marco);
    emit edicion->aboutToShow();
    EXPECT_TRUE(copiar->isEnabled());
    copiar->trigger();
    todo->trigger();
    // The size is asserted first because the next line indexes the second record.
    ASSERT_EQ(tabla->ejecutados.size(), 2u);
    EXPECT_EQ(tabla->ejecutados[1].first, ComandoVentana::SeleccionarTodo);
}

}  // namespace
