// The main window's print commands: print the active window, print the
// result windows chosen in the window list, and send the active window to
// the results.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>

#include "output/ImpresionTablas.h"
#include "output/ui/FRDlgImpLisVar.h"
#include "output/ui/FREditor.h"
#include "output/ui/ImpresoraQt.h"
#include "output/ui/ImprimirRejilla.h"
#include "output/ui/VentanaImprimible.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"

namespace {

constexpr qsizetype kMaxTituloPregunta = 150;

// Null both for no window and for a window whose widget does not implement VentanaImprimible, so
// callers need a single test.
VentanaImprimible* Imprimible(QMdiSubWindow* ventana) {
    return ventana ? dynamic_cast<VentanaImprimible*>(ventana->widget()) : nullptr;
}

// Only kRespuestaSi lets the printing go on. A title of 200 characters is shown as its first 150
// plus "...", while one of exactly 150 stays whole.
bool ConfirmarImpresion(const QString& titulo) {
    QString corto = titulo.left(kMaxTituloPregunta);
    if (titulo.size() > kMaxTituloPregunta) corto += QStringLiteral("...");
    const std::string texto = Traducir("Se va a imprimir toda la información de la ventana") + "\n" +
                              corto.toStdString() + "\n" + Traducir("¿ Desea continuar el proceso de impresión ?");
    return Preguntar(texto, "Imprimir Todo") == kRespuestaSi;
}

// Each road asks for its printer (ElegirImpresora) as it prints.
void omImprimirClick(TFormPrinc& p) {
    QMdiSubWindow* activa = p.AreaDocumentos()->activeSubWindow();
    if (!activa || !ConfirmarImpresion(activa->windowTitle())) return;
    // The variables and results windows are matched by pointer before the cast is tried, because
    // each has its own way of printing; the remaining windows go through VentanaImprimible.
    if (activa == p.VentanaVariables()) {
        // Without an open study or without variables there is no list to print, and the command
        // ends here.
        if (EntradaEstudioActual() && NumVariables() > 0) ImprimirListaVariables(&p, p.NombreEstudio());
    } else if (activa == p.VentanaResultados()) {
        FormEditorDe(p)->Imprimir1Click();
    } else if (VentanaImprimible* v = Imprimible(activa)) {
        // The flag is held in a local during the call and written back afterwards, so the shared
        // value ends up as the local one whatever the printing did to it meanwhile.
        bool preguntar = MemoriaImpresionTablas().preguntar;
        v->Imprimir(preguntar);
        MemoriaImpresionTablas().preguntar = preguntar;
        ReanudarColaImpresion();
        IniciarEstadoImpresion();
    }
}

void omImprimirTablasClick(TFormPrinc& p) {
    // Set again at the start of each run, then passed on from the shared memory for each chosen
    // window, so an earlier run's value does not carry over.
    MemoriaImpresionTablas().preguntar = true;
    for (QTreeWidgetItem* item : p.TreeViewVentanas()->selectedItems()) {
        // The tree item keeps its subwindow as a QObject pointer; an item holding none gives null
        // here, and Imprimible passes that null on.
        auto* ventana = qobject_cast<QMdiSubWindow*>(item->data(0, Qt::UserRole).value<QObject*>());
        if (VentanaImprimible* v = Imprimible(ventana)) v->Imprimir(MemoriaImpresionTablas().preguntar);
    }
    // The queue is resumed once, after the loop has gone through the whole selection.
    ReanudarColaImpresion();
    IniciarEstadoImpresion();
}

// Enables the export row below; the two print rows have no such test and check their windows when
// clicked.
bool HayImprimible(const TFormPrinc& p) { return Imprimible(p.AreaDocumentos()->activeSubWindow()) != nullptr; }

const RegistroComandoMenu kImprimir({.menu = QStringLiteral("&Archivo"),
                                     .posicion = 60,
                                     .texto = QStringLiteral("&Imprimir"),
                                     .nombre = QStringLiteral("omImprimir"),
                                     .accion = omImprimirClick,
                                     .separadorAntes = true});

const RegistroComandoMenu kImprimirTablas({.menu = QStringLiteral("&Archivo"),
                                           .posicion = 61,
                                           .texto = QStringLiteral("Imprimir Tablas"),
                                           .nombre = QStringLiteral("omImprimirTablas"),
                                           .accion = omImprimirTablasClick});

const RegistroComandoMenu kExportarResultados({.menu = QStringLiteral("&Archivo"),
                                               .posicion = 62,
                                               .texto = QStringLiteral("Exportar a los resultados"),
                                               .nombre = QStringLiteral("omExportarResultados"),
                                               .accion =
                                                   [](TFormPrinc& p) {
                                                       // Looked up again at the click, since the active
                                                       // window is not kept from the enabling test.
                                                       if (VentanaImprimible* v =
                                                               Imprimible(p.AreaDocumentos()->activeSubWindow()))
                                                           v->EnviarAResultados();
                                                   },
                                               .habilitado = HayImprimible});

}  // namespace
