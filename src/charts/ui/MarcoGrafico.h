#pragma once
// The frame every table and analysis chart window shares: one chart control
// above a bottom panel of speed buttons (preview and print, print, the colour
// and pattern palettes, the fonts menu of the chart's elements 0-8, insert
// into the results, Word, Excel and PowerPoint, help), the help context while
// active, the chart laid out once at the next idle moment however often the
// window is resized, the print of every entry of the window one page each,
// and the chart sent to the results under its titles. A member window adds
// its own controls to the panel and its panels above it, fills the chart and
// tells how many entries it has; the main window numbers and closes it.
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "output/ui/VentanaImprimible.h"
#include "shell/ui/ComandosVentanaResultado.h"

class ChartWidget;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QToolButton;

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
    // The print of every entry, one page each, the selected entry shown again after.
    void ImprimirEntradas();
    void btnFuentesClick();
    // The font dialog of a chart element (0-8).
    void FuenteElemento(int elemento);
    void btnInsGraClick();
    void btnAyudaClick();
    // The chart's picture to the application.
    void btnOfficeClick(int aplicacion);

    // "Gráfico" + " " + the source's title (the main window appends " - [n]").
    QString TituloVentana() const;
    // Times the chart was laid out (the deferred resize).
    int Disposiciones() const { return disposiciones_; }

    void Imprimir(bool& preguntar) override;
    void VistaPrevia() override;
    void EnviarAResultados() override;

    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Grafico; }
    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

protected:
    // The entries the window shows one at a time; selecting one redraws it.
    virtual int NumEntradas() const { return 1; }
    virtual int EntradaSeleccionada() const { return 0; }
    virtual void SeleccionarEntrada(int) {}
    // The title of what the chart shows (a table's title).
    virtual std::string TituloFuente() const = 0;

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
    std::string PngGrafico() const;
    void PintarPaginas(class QPrinter* impresora);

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
