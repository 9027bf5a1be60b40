#pragma once
// The frame every table and analysis chart window shares: one chart control
// above a bottom panel of speed buttons (preview and print, print, the colour
// and pattern palettes, the fonts menu of the chart's elements 0-8, insert
// into the results, Word, Excel and PowerPoint, help), the help context while
// active, the chart laid out once at the next idle moment however often the
// window is resized, and the output of its charts: printed one, two or four
// to a page and previewed, into the results, to Office at once or through
// the export queue, as chart files and to the clipboard, each command on the
// current chart or every chart, the selected one shown again after. A member window adds
// its own controls to the panel and its panels above it, fills the chart and
// tells how many entries it has; the main window numbers and closes it.
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "output/Lienzo.h"
#include "output/ui/VentanaImprimible.h"
#include "shell/ui/ComandosVentanaResultado.h"

class ChartWidget;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QToolButton;
class TformVisPreGraf;

class MarcoGrafico : public QWidget, public VentanaResultado, public VentanaImprimible {
    Q_OBJECT

public:
    // nombre: the window's class name; ayuda: its help context.
    MarcoGrafico(const char* nombre, int ayuda, QWidget* parent);
    ~MarcoGrafico() override;

    ChartWidget* grafico() const { return grafico_; }
    QWidget* panelBotones() const { return panelBotones_; }
    QMenu* popupmenu() const { return popupmenu_; }
    QToolButton* btnPalCol() const { return btnPalCol_; }
    QToolButton* btnPalPat() const { return btnPalPat_; }
    QPushButton* btnAyuda() const { return btnAyuda_; }

    // The chart with its top title as the job title.
    void btnImprimirClick();
    // "Imprimir": the charts per page and the pages, then the print; a
    // macro's print asks nothing and prints every page, one chart to a page.
    void ImprimirGraficos();
    // The chosen pages of k charts each to the device; the selected chart
    // shown again after when restaurar.
    bool ImprimirPaginas(DispositivoGrafico& dispositivo, int porPagina, const std::vector<int>& paginas,
                         bool restaurar);
    void btnFuentesClick();
    // The font dialog of a chart element (0-8).
    void FuenteElemento(int elemento);
    // The current chart into the results under "Gráfico", the source's and the chart's titles.
    void btnInsGraClick();
    // Asks whether every chart goes too, then inserts them into the results.
    void PasarAlInforme();
    void btnAyudaClick();
    // Asks whether every chart goes too; their pictures to the application at once.
    void PasarAOffice(int aplicacion);
    void btnOfficeClick(int aplicacion) { PasarAOffice(aplicacion); }
    // Every chart into the Office export queue, the cross frequency charts in
    // each view of the study's export mask.
    void ExportarGraficosOffice();
    // "Guardar gráfico": every entry as a chart file name_k.chd.
    void GuardarGraficos();
    // False after the message naming the folder when a file cannot be made.
    bool GuardarGraficosComo(const std::string& elegido);
    void CopiarGrafico();
    // The study's default font family into the chart elements' fonts.
    void AplicarFuente();

    // The current view's button has a red caption, the others black.
    static void MarcarBoton(QPushButton* boton, bool activo);
    static bool BotonMarcado(const QPushButton* boton);

    // The entries the window shows one at a time; selecting one redraws it
    // with all its titles.
    virtual int NumEntradas() const { return 1; }
    virtual int EntradaSeleccionada() const { return 0; }
    virtual void SeleccionarEntrada(int) {}

    // "Gráfico" + " " + the source's title (the main window appends " - [n]").
    virtual QString TituloVentana() const;
    // The caption the main window gave it, else TituloVentana.
    QString Caption() const;
    // Times the chart was laid out (the deferred resize).
    int Disposiciones() const { return disposiciones_; }

    void Imprimir(bool& preguntar) override;
    void VistaPrevia() override;
    void EnviarAResultados() override;

    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Grafico; }
    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

    // The current chart as a PNG picture, as it goes to the results and to Office.
    std::string PngGrafico() const;

protected:
    // The title of what the chart shows (a table's title).
    virtual std::string TituloFuente() const = 0;
    // The frequency views (0 absolutes, 1 vertical, 2 horizontal, 3 total
    // percentages, then the window's own) of the selected chart, when it has them.
    virtual bool VistasEnUso() const { return false; }
    virtual int VistaMarcada() const { return 0; }
    virtual void MarcarVista(int) {}
    virtual std::unique_ptr<TformVisPreGraf> NuevaVistaPrevia();
    // The title over the chart in the results: "Gráfico", the source's and the chart's top titles.
    virtual std::string TituloResultados() const;
    // The chart's name in the Office export queue.
    virtual std::string NombreCola() const { return "Graf " + TituloFuente(); }

    // The panel's row: the frame's buttons come first, the member's after them.
    QHBoxLayout* FilaBotones() const { return fila_; }
    // A speed button with its hint (and a short caption when given).
    QPushButton* BotonPanel(const char* nombre, const char* hint, const char* caption = nullptr);
    // A panel that stands above the buttons while visible.
    void AnadirPanelInferior(QWidget* panel);
    // Lays out at the next idle moment.
    void PedirDisposicion();
    void Disponer();

    void resizeEvent(QResizeEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    // The help context follows the window's activation.
    void CambioEstado(Qt::WindowStates antes, Qt::WindowStates ahora);
    // Runs hacer on the current chart, or on every one when the user says so, the selected one shown again after.
    void ActualOTodos(const std::string& pregunta, const std::string& caption, const std::function<void()>& hacer);
    // False after the message when no picture file can be made.
    bool EncolarGrafico();

    int ayuda_;
    ChartWidget* grafico_;
    QWidget* panelBotones_;
    QHBoxLayout* fila_;
    QMenu* popupmenu_;
    QToolButton* btnPalCol_;
    QToolButton* btnPalPat_;
    QPushButton* btnAyuda_;
    std::vector<QWidget*> panelesInferiores_;
    QTimer disposicion_;
    int disposiciones_ = 0;
};
