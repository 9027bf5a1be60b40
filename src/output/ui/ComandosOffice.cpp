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

#include "output/office/ColaOffice.h"
#include "output/office/OfficeComun.h"
#include "output/office/SesionesOffice.h"
#include "shell/ShellServices.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/FRPrinc.h"

namespace {

const QString kArchivo = QStringLiteral("&Archivo");

struct Documento {
    AplicacionOffice aplicacion;
    const char* pregunta;  // asked before opening an existing file; none for Word
    const char* filtro;
};

const Documento kWord{AplicacionOffice::Word, nullptr, "Documentos Word (*.docx)"};
const Documento kExcel{AplicacionOffice::Excel, "¿Desea abrir un libro existente?", "Libros Excel (*.xlsx)"};
const Documento kPowerPoint{AplicacionOffice::PowerPoint, "¿Desea abrir una presentación existente?",
                            "Presentaciones PowerPoint (*.pptx)"};

const Documento& DocumentoDe(AplicacionOffice aplicacion) {
    switch (aplicacion) {
        case AplicacionOffice::Word: return kWord;
        case AplicacionOffice::Excel: return kExcel;
        case AplicacionOffice::PowerPoint: return kPowerPoint;
    }
    return kWord;
}

bool Iniciar(AplicacionOffice aplicacion, const std::string& fichero, int& estado) {
    switch (aplicacion) {
        case AplicacionOffice::Word: return IniciarSesionWord(fichero, estado);
        case AplicacionOffice::Excel: return IniciarSesionExcel(fichero, estado);
        case AplicacionOffice::PowerPoint: return IniciarSesionPowerPoint(fichero, estado);
    }
    return false;
}

void Cerrar(AplicacionOffice aplicacion) {
    switch (aplicacion) {
        case AplicacionOffice::Word: CerrarSesionWord(true); break;
        case AplicacionOffice::Excel: CerrarSesionExcel(true); break;
        case AplicacionOffice::PowerPoint: CerrarSesionPowerPoint(true); break;
    }
}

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
    if (!Iniciar(aplicacion, fichero, estado))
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

ComandoMenu FilaAbrir(AplicacionOffice a, int posicion, const char* texto, const char* nombre) {
    return {.menu = kArchivo,
            .posicion = posicion,
            .texto = QString::fromUtf8(texto),
            .nombre = QString::fromLatin1(nombre),
            .accion = [a](TFormPrinc& p) { Abrir(p, a); },
            .habilitado = [a](const TFormPrinc&) { return !SesionAbierta(a); },
            .separadorAntes = a == AplicacionOffice::Word};
}

ComandoMenu FilaCerrar(AplicacionOffice a, int posicion, const char* texto, const char* nombre) {
    return {.menu = kArchivo,
            .posicion = posicion,
            .texto = QString::fromUtf8(texto),
            .nombre = QString::fromLatin1(nombre),
            .accion = [a](TFormPrinc&) { Cerrar(a); },
            .habilitado = [a](const TFormPrinc&) { return SesionAbierta(a); }};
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

ComandoVentana ComandoExportar(AplicacionOffice a) {
    switch (a) {
        case AplicacionOffice::Word: return ComandoVentana::ExportarWord;
        case AplicacionOffice::Excel: return ComandoVentana::ExportarExcel;
        case AplicacionOffice::PowerPoint: return ComandoVentana::ExportarPowerPoint;
    }
    return ComandoVentana::ExportarWord;
}

bool Exporta(QWidget* ventana, AplicacionOffice a) {
    VentanaResultado* r = ventana ? ResultadoDeVentana(ventana) : nullptr;
    return r && r->ComandosResultado().test(static_cast<std::size_t>(ComandoExportar(a)));
}

// The windows chosen in the window tree, else the active one.
QList<QMdiSubWindow*> Elegidas(const TFormPrinc& p, AplicacionOffice a) {
    QList<QMdiSubWindow*> ventanas;
    for (QTreeWidgetItem* item : p.TreeViewVentanas()->selectedItems()) {
        auto* v = qobject_cast<QMdiSubWindow*>(item->data(0, Qt::UserRole).value<QObject*>());
        if (v && Exporta(v, a) && !ventanas.contains(v)) ventanas.append(v);
    }
    QMdiSubWindow* activa = p.AreaDocumentos()->activeSubWindow();
    if (ventanas.isEmpty() && Exporta(activa, a)) ventanas.append(activa);
    return ventanas;
}

void ExportarVentanas(TFormPrinc& p, AplicacionOffice a) {
    IniciarColaOffice();
    for (QMdiSubWindow* v : Elegidas(p, a)) EjecutarComandoVentana(v, ComandoExportar(a));
    if (NumeroElementosColaOffice() == 0) return;
    AsignarCarpetaOffice(QDir::currentPath().toStdString() + "/");
    MostrarFicherosCreados() = true;
    ExportarColaOffice(a);
}

ComandoMenu FilaExportar(AplicacionOffice a, int posicion, const char* texto, const char* nombre) {
    return {.menu = kArchivo,
            .posicion = posicion,
            .texto = QString::fromUtf8(texto),
            .nombre = QString::fromLatin1(nombre),
            .accion = [a](TFormPrinc& p) { ExportarVentanas(p, a); },
            .habilitado = [a](const TFormPrinc& p) { return !Elegidas(p, a).isEmpty(); }};
}

const RegistroComandoMenu kExportarExcel(
    FilaExportar(AplicacionOffice::Excel, 64, "Exportar a MS-&Excel", "ExportaraMSExcel1"));
const RegistroComandoMenu kExportarWord(
    FilaExportar(AplicacionOffice::Word, 65, "Exportar a MS-&Word", "ExportaraMSWord1"));
const RegistroComandoMenu kExportarPowerPoint(
    FilaExportar(AplicacionOffice::PowerPoint, 66, "Exportar a MS-&PowerPoint", "ExportaraMSPowerPoint1"));

}  // namespace
