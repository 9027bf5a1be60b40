// The main window's Office rows: the documents kept open (each open row
// opens its application's document and enables the close row, which saves
// it, asking for a name when it has none, and opens it with the desktop's
// opener) and the exports of the chosen result windows through the queue.
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <QWidget>
#include <functional>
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

namespace {

const QString kArchivo = QStringLiteral("&Archivo");
constexpr int kNodoVentanasInfo = 6;  // "Ventanas" of the information tree

struct Documento {
    AplicacionOffice aplicacion;
    const char* pregunta;  // asked before opening an existing file; none for Word
    const char* filtro;
    bool (*iniciar)(const std::string& fichero, int& estado);
    void (*cerrar)(bool salir);
    ComandoVentana exportar;
};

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

void Abrir(TFormPrinc& principal, AplicacionOffice aplicacion) {
    const Documento& d = DocumentoDe(aplicacion);
    std::string fichero;
    if (d.pregunta && Preguntar(d.pregunta, TituloOffice(aplicacion)) == kRespuestaSi) {
        const QString elegido = PedirFichero(&principal, ModoFichero::Abrir,
                                             QString::fromUtf8(TituloOffice(aplicacion)), QString(), Filtro(aplicacion));
        if (elegido.isEmpty()) return;
        fichero = elegido.toStdString();
    }
    int estado = kSesionIniciada;
    if (!d.iniciar(fichero, estado))
        MostrarError(MensajeSesionOffice(aplicacion, estado), TituloOffice(aplicacion));
}

// The name a document opened without a file is saved to.
const bool kPeticionInstalada = [] {
    InstalarPeticionFicheroOffice([](AplicacionOffice aplicacion) {
        return PedirFichero(QApplication::activeWindow(), ModoFichero::Guardar,
                            QString::fromUtf8(TituloOffice(aplicacion)), QString(), Filtro(aplicacion),
                            QString::fromUtf8(ExtensionOffice(aplicacion) + 1))
            .toStdString();
    });
    return true;
}();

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

ComandoMenu FilaAbrir(AplicacionOffice a, int posicion, const char* texto, const char* nombre) {
    return Fila(posicion, texto, nombre, [a](TFormPrinc& p) { Abrir(p, a); },
                [a](const TFormPrinc&) { return !SesionAbierta(a); }, a == AplicacionOffice::Word);
}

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

bool Exporta(QWidget* ventana, AplicacionOffice a) {
    VentanaResultado* r = ventana ? ResultadoDeVentana(ventana) : nullptr;
    return r && r->ComandosResultado().test(static_cast<std::size_t>(DocumentoDe(a).exportar));
}

// The information tree's "Ventanas" node chosen stands for every table window.
bool TodasLasTablas(const TFormPrinc& p) {
    const QTreeWidgetItem* item = p.TreeInfo()->currentItem();
    return item && item->isSelected() && item == p.TreeInfo()->topLevelItem(kNodoVentanasInfo);
}

// The windows chosen in the window tree, or every table window, else the active one.
QList<QMdiSubWindow*> Elegidas(const TFormPrinc& p, AplicacionOffice a) {
    QList<QMdiSubWindow*> ventanas;
    for (QTreeWidgetItem* item : p.TreeViewVentanas()->selectedItems()) {
        auto* v = qobject_cast<QMdiSubWindow*>(item->data(0, Qt::UserRole).value<QObject*>());
        if (v && Exporta(v, a) && !ventanas.contains(v)) ventanas.append(v);
    }
    if (ventanas.isEmpty() && TodasLasTablas(p))
        for (QMdiSubWindow* v : p.AreaDocumentos()->subWindowList(QMdiArea::CreationOrder))
            if (EsVentanaTabla(v) && Exporta(v, a)) ventanas.append(v);
    QMdiSubWindow* activa = p.AreaDocumentos()->activeSubWindow();
    if (ventanas.isEmpty() && Exporta(activa, a)) ventanas.append(activa);
    return ventanas;
}

void ExportarVentanas(TFormPrinc& p, AplicacionOffice a) {
    IniciarColaOffice();
    for (QMdiSubWindow* v : Elegidas(p, a)) EjecutarComandoVentana(v, DocumentoDe(a).exportar);
    if (NumeroElementosColaOffice() == 0) return;
    AsignarCarpetaOffice(QDir::currentPath().toStdString() + "/");
    MostrarFicherosCreados() = true;
    ExportarColaOffice(a);
}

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

// The result windows that join the export through the seam queue their grid
// under their title and number.
const RegistroExtensionPrincipal kColaTablas({
    .creada =
        [](TFormPrinc&) {
            ColaTablasOffice().Instalar([](const RejillaTexto& r, DestinoOffice, const std::string& titulo, int n) {
                EncolarTablaOffice(r, titulo, titulo, n, "", "");
            });
        },
});

}  // namespace
