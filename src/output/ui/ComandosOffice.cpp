// The main window's Office rows: the documents kept open (each open row
// opens its application's document and enables the close row, which saves
// it, asking for a name when it has none, and opens it with the desktop's
// opener) and the exports of the chosen result windows through the queue.
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

#include "output/ColaTablasOffice.h"
#include "output/office/ColaOffice.h"
#include "output/office/OfficeComun.h"
#include "output/office/SesionesOffice.h"
#include "shell/ShellServices.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Traductor.h"

namespace {

// Must stay above the registrations: globals of one file are built in order, and Fila copies this
// text while the rows are being constructed.
const QString kArchivo = QStringLiteral("&Archivo");

// What differs between the three applications, so that the open, close and export rows can share
// their code.
struct Documento {
    AplicacionOffice aplicacion;
    const char* pregunta;  // asked before opening an existing file; none for Word
    const char* filtro;
    // An empty fichero starts a document without a file; on false, estado says why and is turned
    // into the message shown.
    bool (*iniciar)(const std::string& fichero, int& estado);
    void (*cerrar)(bool salir);
    ComandoVentana exportar;
};

// The rows must follow the numeric order of AplicacionOffice, because DocumentoDe uses the enum
// value as the index.
const Documento kDocumentos[] = {
    {AplicacionOffice::Word, nullptr, "Documentos Word (*.docx)", IniciarSesionWord, CerrarSesionWord,
     ComandoVentana::ExportarWord},
    {AplicacionOffice::Excel, "¿Desea abrir un libro existente?", "Libros Excel (*.xlsx)", IniciarSesionExcel,
     CerrarSesionExcel, ComandoVentana::ExportarExcel},
    {AplicacionOffice::PowerPoint, "¿Desea abrir una presentación existente?", "Presentaciones PowerPoint (*.pptx)",
     IniciarSesionPowerPoint, CerrarSesionPowerPoint, ComandoVentana::ExportarPowerPoint},
};

const Documento& DocumentoDe(AplicacionOffice aplicacion) { return kDocumentos[static_cast<int>(aplicacion)]; }

QString Filtro(AplicacionOffice aplicacion) { return QString::fromUtf8(DocumentoDe(aplicacion).filtro); }

// Asks first when the application has a question, then picks a file if the answer was yes, and
// starts the session. An error is shown only when iniciar returns false.
void Abrir(TFormPrinc& principal, AplicacionOffice aplicacion) {
    const Documento& d = DocumentoDe(aplicacion);
    std::string fichero;
    // Word has no question and goes straight on with an empty name. For the others any answer but
    // yes also leaves the name empty.
    if (d.pregunta && Preguntar(d.pregunta, TituloOffice(aplicacion)) == kRespuestaSi) {
        const QString elegido = PedirFichero(&principal, ModoFichero::Abrir,
                                             QString::fromUtf8(TituloOffice(aplicacion)), QString(), Filtro(aplicacion));
        // Cancelling the file dialog gives up the whole command instead of falling back to a
        // document without a file.
        if (elegido.isEmpty()) return;
        fichero = elegido.toStdString();
    }
    int estado = kSesionIniciada;
    if (!d.iniciar(fichero, estado))
        MostrarError(MensajeSesionOffice(aplicacion, estado), TituloOffice(aplicacion));
}

// The name a document opened without a file is saved to.
const bool kPeticionInstalada = [] {
    // Installed while the globals are built, so the request is in place before main runs.
    // Cancelling the dialog hands back an empty string.
    InstalarPeticionFicheroOffice([](AplicacionOffice aplicacion) {
        // The + 1 drops the first character of the extension's text, and the rest becomes the
        // dialog's suffix.
        return PedirFichero(QApplication::activeWindow(), ModoFichero::Guardar,
                            QString::fromUtf8(TituloOffice(aplicacion)), QString(), Filtro(aplicacion),
                            QString::fromUtf8(ExtensionOffice(aplicacion) + 1))
            .toStdString();
    });
    return true;
}();

// Builds the row description shared by the open, close and export rows; the two functions are
// moved in, and separador defaults to false.
ComandoMenu Fila(int posicion, const char* texto, const char* nombre, std::function<void(TFormPrinc&)> accion,
                 std::function<bool(const TFormPrinc&)> habilitado, bool separador = false) {
    return {.menu = kArchivo,
            .posicion = posicion,
            .texto = QString::fromUtf8(texto),
            .nombre = QString::fromLatin1(nombre),
            .accion = std::move(accion),
            .habilitado = std::move(habilitado),
            .separadorAntes = separador};
}

// Enabled only while the application has no session, the exact opposite of FilaCerrar, so one row
// of each pair is available at a time. Only the Word row, the first of the group, asks for a
// separator.
ComandoMenu FilaAbrir(AplicacionOffice a, int posicion, const char* texto, const char* nombre) {
    return Fila(posicion, texto, nombre, [a](TFormPrinc& p) { Abrir(p, a); },
                [a](const TFormPrinc&) { return !SesionAbierta(a); }, a == AplicacionOffice::Word);
}

// The application is captured by value, since the row outlives this call; its entry in kDocumentos
// is looked up at the click.
ComandoMenu FilaCerrar(AplicacionOffice a, int posicion, const char* texto, const char* nombre) {
    return Fila(posicion, texto, nombre, [a](TFormPrinc&) { DocumentoDe(a).cerrar(true); },
                [a](const TFormPrinc&) { return SesionAbierta(a); });
}

const RegistroComandoMenu kAbrirWord(FilaAbrir(AplicacionOffice::Word, 70, "Abrir documento MS &Word", "omAbrirWord"));
const RegistroComandoMenu kCerrarWord(
    FilaCerrar(AplicacionOffice::Word, 71, "Cerrar documento MS W&ord", "omCerrarWord"));
const RegistroComandoMenu kAbrirExcel(FilaAbrir(AplicacionOffice::Excel, 72, "Abrir libro MS &Excel", "omAbrirExcel"));
const RegistroComandoMenu kCerrarExcel(
    FilaCerrar(AplicacionOffice::Excel, 73, "Cerrar libro MS Excel", "omCerrarExcel"));
const RegistroComandoMenu kAbrirPowerPoint(
    FilaAbrir(AplicacionOffice::PowerPoint, 74, "Abrir presentación MS PowerPoint", "omAbrirPowerPoint"));
const RegistroComandoMenu kCerrarPowerPoint(
    FilaCerrar(AplicacionOffice::PowerPoint, 75, "Cerrar presentación MS PowerPoint", "omCerrarPowerPoint"));

// True when the window is a result window and its command set includes this application's export.
// A null window gives false, which lets Elegidas pass the active window without checking it.
bool Exporta(QWidget* ventana, AplicacionOffice a) {
    VentanaResultado* r = ventana ? ResultadoDeVentana(ventana) : nullptr;
    return r && r->ComandosResultado().test(static_cast<std::size_t>(DocumentoDe(a).exportar));
}

// The information tree's "Ventanas" node chosen stands for every table and
// chart window.
bool TodasLasVentanas(const TFormPrinc& p) {
    // The current item can remain current after being deselected, so the selection is tested as
    // well.
    const QTreeWidgetItem* item = p.TreeInfo()->currentItem();
    return item && item->isSelected() && item == p.TreeInfo()->topLevelItem(kNodoInfoVentanas);
}

// Follows the order in which the windows were created, not their stacking order, so activating
// another window does not reorder the export.
QList<QMdiSubWindow*> TablasYGraficos(const TFormPrinc& p, AplicacionOffice a) {
    QList<QMdiSubWindow*> ventanas;
    for (QMdiSubWindow* v : p.AreaDocumentos()->subWindowList(QMdiArea::CreationOrder))
        if ((EsVentanaTabla(v) || EsVentanaGrafico(v)) && Exporta(v, a)) ventanas.append(v);
    return ventanas;
}

// The windows chosen in the window tree, or every table and chart window, else the active one.
QList<QMdiSubWindow*> Elegidas(const TFormPrinc& p, AplicacionOffice a) {
    // Three sources are tried in turn, each only if the list is still empty. With two windows
    // chosen of which one can export, only that one is taken; with none able to, the search goes
    // on to the "Ventanas" node and then to the active window.
    QList<QMdiSubWindow*> ventanas;
    for (QTreeWidgetItem* item : p.TreeViewVentanas()->selectedItems()) {
        auto* v = qobject_cast<QMdiSubWindow*>(item->data(0, Qt::UserRole).value<QObject*>());
        // Skips items that hold no subwindow and windows already in the list, so a window is not
        // exported twice.
        if (v && Exporta(v, a) && !ventanas.contains(v)) ventanas.append(v);
    }
    if (ventanas.isEmpty() && TodasLasVentanas(p)) ventanas = TablasYGraficos(p, a);
    QMdiSubWindow* activa = p.AreaDocumentos()->activeSubWindow();
    if (ventanas.isEmpty() && Exporta(activa, a)) ventanas.append(activa);
    return ventanas;
}

// The order matters: the queue is started, each window runs its export command, and only then is
// the queue written out. The folder and the flag apply to that last step.
void ExportarLista(const QList<QMdiSubWindow*>& ventanas, AplicacionOffice a) {
    IniciarColaOffice();
    for (QMdiSubWindow* v : ventanas) EjecutarComandoVentana(v, DocumentoDe(a).exportar);
    // When no command left anything in the queue, no folder is set and no file is written.
    if (NumeroElementosColaOffice() == 0) return;
    // The slash is added because currentPath returns the folder without one, unless it is a root.
    AsignarCarpetaOffice(QDir::currentPath().toStdString() + "/");
    MostrarFicherosCreados() = true;
    ExportarColaOffice(a);
}

void ExportarVentanas(TFormPrinc& p, AplicacionOffice a) { ExportarLista(Elegidas(p, a), a); }

// A node of the information tree that stands for result windows: the one
// whose number is the item's (numero > 0), or every table and chart window.
struct NodoVentanas {
    // 0 stands for every table and chart window that can export.
    int numero = 0;
};

// An empty optional means a node that is not about windows, which differs from a NodoVentanas
// holding 0, the "Ventanas" node itself.
std::optional<NodoVentanas> NodoDeVentanas(const TFormPrinc& p, const QTreeWidgetItem* item) {
    if (!item) return std::nullopt;
    if (item == p.TreeInfo()->topLevelItem(kNodoInfoVentanas)) return NodoVentanas{};
    if (item->data(0, Qt::UserRole).toInt() != kNodoVentana) return std::nullopt;
    return NodoVentanas{item->data(0, Qt::UserRole + 1).toInt()};
}

// A number greater than 0 selects the open windows carrying it. The list comes out empty when that
// window has closed or cannot export to this application.
QList<QMdiSubWindow*> VentanasDelNodo(const TFormPrinc& p, NodoVentanas nodo, AplicacionOffice a) {
    if (nodo.numero == 0) return TablasYGraficos(p, a);
    QList<QMdiSubWindow*> ventanas;
    for (QMdiSubWindow* v : p.AreaDocumentos()->subWindowList(QMdiArea::CreationOrder))
        if (NumeroVentanaResultado(v) == nodo.numero && Exporta(v, a)) ventanas.append(v);
    return ventanas;
}

struct ExportacionNodo {
    AplicacionOffice aplicacion;
    const char* texto;
    const char* nombre;
};

// The pop-up adds its actions in this order and uses the chosen action's position as the index
// here, so the menu must hold no other entries or separators.
const ExportacionNodo kExportacionesNodo[] = {
    {AplicacionOffice::Excel, "Exportar a MS-&Excel", "omExcelInfo"},
    {AplicacionOffice::Word, "Exportar a MS-&Word", "omWordInfo"},
    {AplicacionOffice::PowerPoint, "Exportar a MS-&PowerPoint", "omPowerPointInfo"},
};

// The pop-up of the "Ventanas" node and of its windows: the Office exports of
// the windows the node stands for.
void MenuVentanasInfo(TFormPrinc& p, const QPoint& punto) {
    QTreeWidget* arbol = p.TreeInfo();
    const std::optional<NodoVentanas> nodo = NodoDeVentanas(p, arbol->itemAt(punto));
    // TFormEditor::MenuArbol listens to the same signal of the same tree, so each handler has to
    // leave the nodes that are not its own alone.
    if (!nodo) return;
    QMenu menu(arbol);
    for (const ExportacionNodo& e : kExportacionesNodo) {
        QAction* accion = menu.addAction(Tr(QString::fromUtf8(e.texto)));
        accion->setObjectName(QString::fromLatin1(e.nombre));
        accion->setEnabled(!VentanasDelNodo(p, *nodo, e.aplicacion).isEmpty());
    }
    // Closing the menu without a choice gives a null action, whose index is -1.
    const qsizetype elegida = menu.actions().indexOf(menu.exec(arbol->viewport()->mapToGlobal(punto)));
    if (elegida < 0) return;
    // The windows are found again: one may have closed while the menu was open.
    const AplicacionOffice a = kExportacionesNodo[elegida].aplicacion;
    ExportarLista(VentanasDelNodo(p, *nodo, a), a);
}

// The enabling test builds the same list as the action, so the row is available exactly when there
// is something to export.
ComandoMenu FilaExportar(AplicacionOffice a, int posicion, const char* texto, const char* nombre) {
    return Fila(posicion, texto, nombre, [a](TFormPrinc& p) { ExportarVentanas(p, a); },
                [a](const TFormPrinc& p) { return !Elegidas(p, a).isEmpty(); });
}

const RegistroComandoMenu kExportarExcel(
    FilaExportar(AplicacionOffice::Excel, 64, "Exportar a MS-&Excel", "ExportaraMSExcel1"));
const RegistroComandoMenu kExportarWord(
    FilaExportar(AplicacionOffice::Word, 65, "Exportar a MS-&Word", "ExportaraMSWord1"));
const RegistroComandoMenu kExportarPowerPoint(
    FilaExportar(AplicacionOffice::PowerPoint, 66, "Exportar a MS-&PowerPoint", "ExportaraMSPowerPoint1"));

// The information tree's pop-up over its windows.
const RegistroExtensionPrincipal kMenuInfo({
    .creada =
        [](TFormPrinc& p) {
            QTreeWidget* arbol = p.TreeInfo();
            arbol->setContextMenuPolicy(Qt::CustomContextMenu);
            // The main window is the connection's context, so the connection ends with it and the
            // captured reference is not used afterwards.
            QObject::connect(arbol, &QTreeWidget::customContextMenuRequested, &p,
                             [&p](const QPoint& punto) { MenuVentanasInfo(p, punto); });
        },
});

// The result windows that join the export through the seam queue their grid
// under their title and number.
const RegistroExtensionPrincipal kColaTablas({
    .creada =
        [](TFormPrinc&) {
            // The destination is ignored because the queue is the same for all three applications;
            // ExportarColaOffice receives the application later.
            ColaTablasOffice().Instalar([](const RejillaTexto& r, DestinoOffice, const std::string& titulo, int n) {
                EncolarTablaOffice(r, titulo, titulo, n, "", "");
            });
        },
});

}  // namespace
