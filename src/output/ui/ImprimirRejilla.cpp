/*
 * Connects table grids to printing and to the results page. RejillaDeTabla copies a table widget
 * into plain data, which ImprimirGrid prints and EnviarGridAResultados adds to the results.
 * InstalarImpresion must run once at start: it tells the print queue how to make its devices and
 * how to reach the main thread, and creates the status timer. That timer runs only while the queue
 * has something to report, so whoever adds a job calls IniciarEstadoImpresion afterwards.
 */
#include "output/ui/ImprimirRejilla.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QPrinter>
#include <QTimer>

#include "model/ui/StringGrid.h"
#include "output/DocumentoResultados.h"
#include "output/ui/FRGenRes.h"
#include "output/ui/FRImp.h"
#include "output/ui/ImpresoraQt.h"
#include "output/ui/LienzoQt.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"

namespace {

constexpr int kIntervaloEstado = 1000;
constexpr int kAnchoCaracterEstado = 6;

// Packs red in the lowest byte, then green, then blue, the reverse of Qt's own order: red 255,
// green 128, blue 0 gives 255 + 128 * 256 = 33023.
std::int32_t ColorPrograma(const QColor& c) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
                                     (static_cast<std::uint32_t>(c.blue()) << 16));
}

const TPropietats& Opciones() {
    static const TPropietats sinEstudio;
    return EntradaEstudioActual() ? EstudioActual().Opciones : sinEstudio;
}

// The main window owns the timer. QPointer turns null when the window deletes it, and the status
// functions then do nothing.
QPointer<QTimer>& Temporizador() {
    static QPointer<QTimer> timer;
    return timer;
}

// Shows the head job in the status panel, or stops the timer when the queue is empty.
void ActualizarEstado() {
    QTimer* timer = Temporizador();
    if (!timer) return;
    auto* panel = qobject_cast<QLabel*>(timer->property("panel").value<QObject*>());
    if (!panel) return;
    const std::string estado = ColaImpresionPrograma().TextoEstado();
    if (estado.empty()) {
        // Nothing restarts the timer from here; the next IniciarEstadoImpresion does.
        timer->stop();
        panel->hide();
        return;
    }
    const QString texto = QString::fromStdString(estado);
    panel->setText(texto);
    // Six pixels a character and five to spare: a text of 20 characters gets 125.
    panel->setFixedWidth(kAnchoCaracterEstado * static_cast<int>(texto.size()) + 5);
    panel->show();
}

}  // namespace

RejillaTexto RejillaDeTabla(const TStringGrid& t) {
    RejillaTexto r(t.ColCount(), t.RowCount(), t.FixedCols(), t.FixedRows());
    r.anchoDefecto = t.horizontalHeader()->defaultSectionSize();
    r.altoDefecto = t.verticalHeader()->defaultSectionSize();
    r.fuente = t.font().family().toStdString();
    // pointSize is -1 for a font sized in pixels, so 9 stands in for it.
    r.tamFuente = t.font().pointSize() > 0 ? t.font().pointSize() : 9;
    r.colorFijo = ColorPrograma(t.FixedColor());
    r.color = ColorPrograma(t.Color());
    // One width per column and one height per row, pushed in order, so each position in the lists
    // is the column or row number.
    for (int c = 0; c < t.ColCount(); ++c) r.anchos.push_back(t.ColWidths(c));
    for (int f = 0; f < t.RowCount(); ++f) {
        r.altos.push_back(t.RowHeights(f));
        for (int c = 0; c < t.ColCount(); ++c) r.PonerCelda(c, f, t.Cells(c, f));
    }
    return r;
}

void InstalarImpresion(TFormPrinc* principal) {
    ColaImpresionPrograma().Instalar(
        [] {
            // The destination is read when this outer function runs and kept as two strings in the
            // inner one. A printer chosen later therefore does not redirect a job that already has
            // its factory, and the QPrinter itself is made only when the factory is called.
            const QString archivo = ArchivoDestino();
            const QString sistema = ImpresoraDestino();
            return TImpThread::Fabrica([archivo, sistema]() -> std::unique_ptr<DispositivoImpresion> {
                std::unique_ptr<QPrinter> impresora = CrearImpresora(archivo, sistema);
                if (!impresora) return nullptr;
                return std::make_unique<DispositivoQt>(std::move(impresora));
            });
        },
        [](std::function<void()> tarea) {
            // Queued, so the task runs later from the application's event loop on its thread,
            // never directly on the thread that posts it.
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(tarea), Qt::QueuedConnection);
        });
    auto* timer = new QTimer(principal);
    timer->setObjectName(QStringLiteral("TimerImp"));
    timer->setInterval(kIntervaloEstado);
    timer->setProperty("panel", QVariant::fromValue<QObject*>(principal->PanelImp()));
    QObject::connect(timer, &QTimer::timeout, timer, &ActualizarEstado);
    // Left stopped; IniciarEstadoImpresion starts it.
    Temporizador() = timer;
}

void IniciarEstadoImpresion() {
    if (QTimer* t = Temporizador()) {
        t->start();
        // Shows the status at once instead of after the first second.
        ActualizarEstado();
    }
}

// False means either that the user cancelled the printer choice or that the print itself failed;
// the result does not tell them apart.
bool ImprimirGrid(QWidget* owner, const RejillaTexto& rejilla, const PeticionImpresion& peticion) {
    if (!ElegirImpresora(owner, QString::fromStdString(peticion.tituloTrabajo))) return false;
    auto* aviso = new TformImp(owner, QString::fromStdString(peticion.tituloTrabajo));
    aviso->show();
    // Lets the notice paint before the layout keeps this thread busy.
    QApplication::processEvents();
    // The call with options is the overload without a window, which does the work.
    const bool hecho = ::ImprimirGrid(rejilla, peticion, Opciones());
    aviso->Cerrar();
    // The queue and its status are started again whether or not this print succeeded.
    ReanudarColaImpresion();
    IniciarEstadoImpresion();
    return hecho;
}

bool EnviarGridAResultados(const RejillaTexto& rejilla, const PeticionImpresion& peticion) {
    // The page measures come from the current printer settings, though nothing is printed.
    const MetricasPagina pagina;
    const bool hecho = ::EnviarGridAResultados(Resultados(), rejilla, peticion, Opciones(), pagina);
    // Closes the current results window even when nothing was added.
    TFormGenRes::CerrarActual();
    return hecho;
}
