// The macro post-actions on the main window's last table and chart windows:
// a word runs what the window answers (its commands, printing, sending to the
// results, closing); a word the window cannot do, or a window that is not
// open, stops the macro with its reason. "EXCEL" and "WORD" write the
// window's tables into the application's open document, or without one
// send the whole grid through the window's own button; "GRAPH-EXCEL" and
// "GRAPH-WORD" do the same with the chart window's charts. Without a
// printer a print goes to a new PDF file, whose name is reported.
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

#include <array>
#include <optional>
#include <string>

#include "macros/EjecutarMacro.h"
#include "output/ImpresionRejillas.h"
#include "output/office/ColaOffice.h"
#include "output/office/SesionesOffice.h"
#include "output/ui/ImprimirRejilla.h"
#include "output/ui/VentanaImprimible.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"

namespace {

inline constexpr const char* kTextoSinVentanaTabla = "No hay ninguna ventana de tabla abierta";
inline constexpr const char* kTextoSinVentanaGrafico = "No hay ninguna ventana de gráfico abierta";
inline constexpr const char* kTextoVentanaNoPuede = "La ventana no puede realizar la acción";

enum class Operacion { Cerrar, Imprimir, Informe, Comando, Office, Grafico };

struct AccionMacro {
    const char* palabra;
    bool grafico;  // acts on the last chart window
    Operacion operacion;
    std::optional<ComandoVentana> comando;
};

// "GRAPH-OPEN" presses the table window's "Gráficos" button.
const std::array<AccionMacro, 11> kAcciones{{
    {"CLOSE", false, Operacion::Cerrar, {}},
    {"PRINT", false, Operacion::Imprimir, {}},
    {"EXCEL", false, Operacion::Office, ComandoVentana::ExportarExcel},
    {"WORD", false, Operacion::Office, ComandoVentana::ExportarWord},
    {"INFORM", false, Operacion::Informe, {}},
    {"GRAPH-OPEN", false, Operacion::Grafico, {}},
    {"GRAPH-CLOSE", true, Operacion::Cerrar, {}},
    {"GRAPH-PRINT", true, Operacion::Imprimir, {}},
    {"GRAPH-EXCEL", true, Operacion::Office, ComandoVentana::ExportarExcel},
    {"GRAPH-WORD", true, Operacion::Office, ComandoVentana::ExportarWord},
    {"GRAPH-INFORM", true, Operacion::Comando, ComandoVentana::GraficoResultados},
}};

bool Responde(QMdiSubWindow* ventana, ComandoVentana comando) {
    const VentanaResultado* r = ResultadoDeVentana(ventana);
    return r && r->ComandosResultado().test(static_cast<std::size_t>(comando));
}

VentanaImprimible* Imprimible(QMdiSubWindow* ventana) { return dynamic_cast<VentanaImprimible*>(ventana->widget()); }

// The window's print; without a printer each of its prints goes to a new
// PDF, named in a message (ElegirImpresora), and a folder that takes no file
// stops the macro.
std::string Imprimir(QMdiSubWindow* ventana) {
    VentanaImprimible* v = Imprimible(ventana);
    if (!v) return kTextoVentanaNoPuede;
    bool preguntar = false;
    v->Imprimir(preguntar);
    ReanudarColaImpresion();
    IniciarEstadoImpresion();
    return {};
}

// The whole window to the results page.
std::string Informe(QMdiSubWindow* ventana) {
    VentanaImprimible* v = Imprimible(ventana);
    if (!v) return kTextoVentanaNoPuede;
    SeleccionarTodoVentana(ventana);
    v->EnviarAResultados();
    return {};
}

// With the application's document open the window's tables are queued and
// written into it; otherwise the window's button sends its whole grid.
std::string Office(QMdiSubWindow* ventana, ComandoVentana comando) {
    const bool excel = comando == ComandoVentana::ExportarExcel;
    const AplicacionOffice aplicacion = excel ? AplicacionOffice::Excel : AplicacionOffice::Word;
    if (SesionAbierta(aplicacion)) {
        if (!Responde(ventana, comando)) return kTextoVentanaNoPuede;
        IniciarColaOffice();
        EjecutarComandoVentana(ventana, comando);
        if (NumeroElementosColaOffice() > 0) ExportarColaOffice(aplicacion);
        return {};
    }
    auto* boton = ventana->widget()->findChild<QPushButton*>(excel ? QStringLiteral("btnExcel") : QStringLiteral("btnWord"));
    if (!boton) return kTextoVentanaNoPuede;
    SeleccionarTodoVentana(ventana);
    boton->click();
    return {};
}

std::string PulsarGraficos(QMdiSubWindow* ventana) {
    auto* boton = ventana->widget() ? ventana->widget()->findChild<QPushButton*>(QStringLiteral("btnGraficos")) : nullptr;
    if (!boton || !boton->isEnabled()) return kTextoVentanaNoPuede;
    boton->click();
    return {};
}

std::string Realizar(TFormPrinc& p, const AccionMacro& a) {
    QMdiSubWindow* ventana = a.grafico ? p.UltimaVentanaGrafico() : p.UltimaVentanaTabla();
    if (!ventana) return a.grafico ? kTextoSinVentanaGrafico : kTextoSinVentanaTabla;
    switch (a.operacion) {
        case Operacion::Cerrar: p.CerrarVentanaResultado(ventana); return {};
        case Operacion::Imprimir: return Imprimir(ventana);
        case Operacion::Informe: return Informe(ventana);
        case Operacion::Comando:
            if (!Responde(ventana, *a.comando)) return kTextoVentanaNoPuede;
            EjecutarComandoVentana(ventana, *a.comando);
            return {};
        case Operacion::Office: return Office(ventana, *a.comando);
        case Operacion::Grafico: return PulsarGraficos(ventana);
    }
    return kTextoVentanaNoPuede;
}

QPointer<TFormPrinc>& Principal() {
    static QPointer<TFormPrinc> principal;
    return principal;
}

std::string AccionVentana(const std::string& palabra) {
    for (const AccionMacro& a : kAcciones)
        if (palabra == a.palabra) return Principal() ? Realizar(*Principal(), a) : kTextoSinVentanaTabla;
    return kTextoVentanaNoPuede;
}

const RegistroExtensionPrincipal kExtension({
    .creada =
        [](TFormPrinc& p) {
            Principal() = &p;
            ServiciosMacroActuales().accionVentana = AccionVentana;
        },
});

}  // namespace
