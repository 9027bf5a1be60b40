// The output of a chart window's charts: printing several to a page and the
// preview, the results page, Office at once and through the export queue,
// chart files, the clipboard and the study's font.
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiSubWindow>

#include <memory>

#include "charts/ConfiguracionGrafico.h"
#include "charts/FicheroGrafico.h"
#include "charts/PaginasGraficos.h"
#include "charts/SalidaGraficos.h"
#include "charts/ui/ChartWidget.h"
#include "charts/ui/FRImprimirGraf.h"
#include "charts/ui/FRVisPreGraf.h"
#include "charts/ui/MarcoGrafico.h"
#include "macros/EjecutarMacro.h"
#include "output/DocumentoResultados.h"
#include "output/office/ColaOffice.h"
#include "output/office/OfficeComun.h"
#include "output/office/SesionesOffice.h"
#include "output/ui/FRImp.h"
#include "shell/ShellServices.h"
#include "tables/ExportarTexto.h"
#include "shell/Traduccion.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kOtrosGraficos = "¿Desea pasar también los demás gráficos?";
constexpr const char* kSinCarpeta = "No se puede crear un fichero en la carpeta ";

// With no study open, a default-constructed static stands in, so callers get a valid reference
// either way. The study is looked up at each call, so a newly opened one takes effect at once.
const TPropietats& Opciones() {
    static const TPropietats sinEstudio;
    return EntradaEstudioActual() ? EstudioActual().Opciones : sinEstudio;
}

// The value comes from a plain int cast in PasarAOffice, so a number outside the enum can arrive
// here; it yields an empty name.
const char* NombreAplicacion(AplicacionOffice a) {
    switch (a) {
        case AplicacionOffice::Word: return "Word";
        case AplicacionOffice::Excel: return "Excel";
        case AplicacionOffice::PowerPoint: return "PowerPoint";
    }
    return "";
}

}  // namespace

// Outside an MDI subwindow there is no title given from outside, so the window's own is used.
QString MarcoGrafico::Caption() const {
    const auto* ventana = qobject_cast<const QMdiSubWindow*>(parentWidget());
    return ventana ? ventana->windowTitle() : TituloVentana();
}

void MarcoGrafico::ImprimirGraficos() {
    TformImprimirGraf dialogo(this, NumEntradas(), Caption());
    // A running macro accepts the dialog without showing it, so it prints with the dialog's
    // initial choices. Either way result() tells whether to go on.
    if (MacroEnCurso().empty())
        dialogo.exec();
    else
        dialogo.btnAceptarClick();
    if (dialogo.result() != QDialog::Accepted) return;
    const std::unique_ptr<DispositivoGrafico> dispositivo = DispositivoElegido(Caption().toStdString());
    // Both ways of giving up, here and above, come before the window is minimized, so a cancelled
    // print leaves the screen as it was.
    if (!dispositivo) return;
    QWidget* ventana = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (ventana) ventana->showMinimized();
    TformImp aviso(this, Caption());
    aviso.show();
    // The print below runs in this same call without returning to the event loop, so the notice
    // gets its chance to be painted here.
    QApplication::processEvents();
    ImprimirPaginas(*dispositivo, dialogo.GraficosPorPagina(), dialogo.Paginas(), true);
    aviso.Cerrar();
    if (ventana) ventana->showNormal();
}

// Prints through the window's only chart control: for each chart wanted, the callback selects the
// entry, which refills the control, and hands back a reference to it. That reference shows entry k
// only until the next call, so one chart must be finished before the next is asked for. Without
// restaurar the window stays on the last entry drawn.
bool MarcoGrafico::ImprimirPaginas(DispositivoGrafico& d, int porPagina, const std::vector<int>& paginas,
                                   bool restaurar) {
    const int antes = EntradaSeleccionada();
    const bool bien = ImprimirPaginasGraficos(d, NumEntradas(), porPagina, paginas, Opciones(),
                                              [this](int k) -> const TChartFXCS& {
                                                  SeleccionarEntrada(k);
                                                  return grafico_->Control();
                                              });
    if (restaurar) SeleccionarEntrada(antes);
    return bien;
}

void MarcoGrafico::Imprimir(bool&) { ImprimirGraficos(); }

// The hook by which a member supplies its own kind of preview. The dialog has this window as
// parent too, but the returned pointer owns it, and a widget deleted early removes itself from its
// parent.
std::unique_ptr<TformVisPreGraf> MarcoGrafico::NuevaVistaPrevia() {
    return std::make_unique<TformVisPreGraf>(this, *this);
}

void MarcoGrafico::VistaPrevia() {
    const int antes = EntradaSeleccionada();
    // The temporary pointer keeps the dialog alive until exec returns and deletes it right after,
    // before the entry is selected again.
    NuevaVistaPrevia()->exec();
    SeleccionarEntrada(antes);
}

void MarcoGrafico::ActualOTodos(const std::string& pregunta, const std::string& caption,
                                const std::function<void()>& hacer) {
    // With a single entry the question is skipped, as the first test already decides. Any answer
    // but yes means the current chart alone, not a cancel: hacer still runs once.
    if (NumEntradas() <= 1 || Preguntar(pregunta + "\n" + Traducir(kOtrosGraficos), caption) != kRespuestaSi) {
        hacer();
        return;
    }
    // With 3 entries and number 1 selected, hacer runs on 0, 1 and 2, and then 1 is selected
    // again. The selection must precede hacer, which reads whatever the control holds at that
    // moment.
    const int antes = EntradaSeleccionada();
    for (int k = 0; k < NumEntradas(); ++k) {
        SeleccionarEntrada(k);
        hacer();
    }
    SeleccionarEntrada(antes);
}

std::string MarcoGrafico::TituloResultados() const {
    return Traducir("Gráfico") + " " + TituloFuente() + " " + grafico_->Control().GetTitle(2);
}

// Serves both as the button's action and as the step PasarAlInforme repeats for each chart, so it
// must ask nothing itself.
void MarcoGrafico::btnInsGraClick() { Resultados().AgregarImagenTitulada(TituloResultados(), PngGrafico()); }

void MarcoGrafico::PasarAlInforme() {
    ActualOTodos(Traducir("Se va a exportar al Informe el gráfico actual."), "Pasar al Informe",
                 [this] { btnInsGraClick(); });
}

void MarcoGrafico::EnviarAResultados() { PasarAlInforme(); }

void MarcoGrafico::PasarAOffice(int aplicacion) {
    const auto a = static_cast<AplicacionOffice>(aplicacion);
    // Two parallel lists: each picture and its label are added in the same step, so equal
    // positions belong together. They are gathered first and sent in one call, after the window is
    // back on its selected entry.
    std::vector<std::string> imagenes;
    std::vector<std::string> rotulos;
    ActualOTodos(Traducir("Se va a exportar a MS") + NombreAplicacion(a) + Traducir(" el gráfico actual."),
                 "Pasar a Office", [&] {
                     imagenes.push_back(PngGrafico());
                     rotulos.push_back(grafico_->Control().GetTitle(2));
                 });
    EnviarPngAOffice(a, imagenes, rotulos, NombreCola());
}

// The picture goes to a file of its own in the private temporary folder,
// which the queue deletes once it is sent.
bool MarcoGrafico::EncolarGrafico() {
    std::string motivo;
    const std::string fichero = GuardarImagenTemporal(PngGrafico(), motivo);
    // An empty name is the sign of failure, with the reason in motivo. The message is given here,
    // so the caller only has to stop.
    if (fichero.empty()) {
        MostrarError(motivo, "Pasar a Office");
        return false;
    }
    EncolarGraficoOffice(NombreCola(), fichero, grafico_->Control().GetTitle(2), true,
                         NumeroVentanaResultado(this));
    return true;
}

void MarcoGrafico::ExportarGraficosOffice() {
    const int antes = EntradaSeleccionada();
    // Entry and view are noted before the loop, since both change during it.
    const bool conVistas = VistasEnUso();
    const int vista = VistaMarcada();
    const std::vector<int> vistas = VistasMascara(Opciones().ContenidoExpOffice);
    bool bien = true;
    for (int k = 0; k < NumEntradas() && bien; ++k) {
        SeleccionarEntrada(k);
        // Asked again for every entry, as one chart may have views and the next none. With 2
        // entries that have views and a mask that gives two views, four pictures are queued; an
        // entry without views adds one.
        if (!VistasEnUso()) {
            bien = EncolarGrafico();
            continue;
        }
        for (int v : vistas) {
            MarcarVista(v);
            // A failure leaves this loop by the break and the outer one by its condition, so one
            // message is shown, not one per chart. Pictures queued before it stay in the queue.
            if (!(bien = EncolarGrafico())) break;
        }
    }
    // The view goes back before the entry, so that the selection that follows draws the chart in
    // the view it had at the start.
    if (conVistas) MarcarVista(vista);
    SeleccionarEntrada(antes);
}

void MarcoGrafico::GuardarGraficos() {
    const QString propuesto = QString::fromStdString(NombreFicheroOffice(TituloFuente(), "Grafico"));
    const QString graficos = Tr(QStringLiteral("Gráficos (*.chd)"));
    const QString imagen = Tr(QStringLiteral("Imagen PNG (*.png)"));
    const std::unique_ptr<QFileDialog> dialogo = NuevoDialogoFichero(
        this, ModoFichero::Guardar, Tr(QStringLiteral("Guardar gráfico")), propuesto, graficos + QStringLiteral(";;") + imagen,
        QStringLiteral("chd"));
    QFileDialog* d = dialogo.get();
    // GuardarGraficosComo tells the format from the extension alone, so the default suffix has to
    // follow the chosen filter: a name typed without extension under the PNG filter would
    // otherwise be saved as .chd files.
    connect(d, &QFileDialog::filterSelected, d, [d, imagen](const QString& filtro) {
        d->setDefaultSuffix(filtro == imagen ? QStringLiteral("png") : QStringLiteral("chd"));
    });
    if (dialogo->exec() == QDialog::Accepted && !dialogo->selectedFiles().isEmpty())
        GuardarGraficosComo(dialogo->selectedFiles().front().toStdString());
}

bool MarcoGrafico::GuardarGraficosComo(const std::string& elegido) {
    // A picture holds the chart shown, as the toolbar's bitmap export writes it.
    if (QFileInfo(QString::fromStdString(elegido)).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0)
        return grafico_->Export(1, elegido);
    // The extension is dropped because each entry gets a file name of its own built on this base.
    const std::string base = SinExtension(elegido);
    const int antes = EntradaSeleccionada();
    int n = 0;
    bool bien = true;
    // Stops at the first file that fails; those already written are not removed.
    for (int k = 0; k < NumEntradas() && bien; ++k) {
        SeleccionarEntrada(k);
        std::string error;
        bien = GuardarFicheroGrafico(grafico_->Control(), FicheroGraficoLibre(base, n), error);
    }
    // Restored before the message, so the user sees the original chart behind it.
    SeleccionarEntrada(antes);
    if (!bien) MostrarError(Traducir(kSinCarpeta) + CarpetaDe(base), "Guardar gráfico");
    return bien;
}

void MarcoGrafico::CopiarGrafico() { grafico_->Export(1, {}); }

// Changes the fonts of the control as it stands, without refilling it. With no study open the
// family comes from the default options.
void MarcoGrafico::AplicarFuente() {
    AplicarFamiliaFuente(grafico_->Control(), Opciones().FontNom);
    grafico_->Actualizar();
}

ComandosVentana MarcoGrafico::ComandosResultado() const {
    return Comandos({ComandoVentana::Copiar, ComandoVentana::Fuente, ComandoVentana::ExportarExcel,
                     ComandoVentana::ExportarWord, ComandoVentana::ExportarPowerPoint,
                     ComandoVentana::GraficoResultados, ComandoVentana::GraficoWord, ComandoVentana::GraficoExcel,
                     ComandoVentana::GraficoPowerPoint});
}

void MarcoGrafico::EjecutarComando(ComandoVentana comando, const std::string&) {
    switch (comando) {
        case ComandoVentana::Copiar: CopiarGrafico(); break;
        case ComandoVentana::Fuente: AplicarFuente(); break;
        // The three export commands share one path, since the queue is given the pictures without
        // any application; the Grafico commands below send straight to the one they name.
        case ComandoVentana::ExportarExcel:
        case ComandoVentana::ExportarWord:
        case ComandoVentana::ExportarPowerPoint: ExportarGraficosOffice(); break;
        case ComandoVentana::GraficoResultados: btnInsGraClick(); break;
        case ComandoVentana::GraficoWord: PasarAOffice(static_cast<int>(AplicacionOffice::Word)); break;
        case ComandoVentana::GraficoExcel: PasarAOffice(static_cast<int>(AplicacionOffice::Excel)); break;
        case ComandoVentana::GraficoPowerPoint: PasarAOffice(static_cast<int>(AplicacionOffice::PowerPoint)); break;
        // The file name passed to the command is not used: GuardarGraficos opens its own dialog.
        case ComandoVentana::Guardar: GuardarGraficos(); break;
        default: break;
    }
}
