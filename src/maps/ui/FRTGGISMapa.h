#pragma once
// The thematic map window "G.I.S. mapa <file> [n]": the linked map drawn in
// its view and coloured by classes, a query map (coloured by selections of
// the study's records) or a table map (coloured by the value classes of a
// column of its table), with the legend panel, the object titles, zoom with
// the titles' letter size, copy and the study's page options. Only one
// exists at a time (EnlaceMapa::MapaAbierto); the main window numbers it and
// frees it when it asks to be closed.
#include <QWidget>
#include <memory>
#include <string>

#include "maps/ImpresionMapa.h"
#include "maps/MapaTematico.h"
#include "maps/ui/FRTGGISDlgTab.h"
#include "shell/ui/ComandosVentanaResultado.h"

class GloboMapa;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class PanelBotonesMapa;
class QPainter;
class QPrinter;

class TformTGGISMapa : public QWidget, public VentanaResultado {
    Q_OBJECT
public:
    // The query map of the link variable on the map file.
    TformTGGISMapa(QWidget* owner, const std::string& variable, const std::string& fichero);
    // The table map on the table-map dialog's grid.
    TformTGGISMapa(QWidget* owner, MapaTablaPedido pedido);
    ~TformTGGISMapa() override;

    // False when the map file could not be loaded (the window is then not shown).
    bool Cargado() const { return cargado_; }
    // "G.I.S. mapa <file name>"; the main window puts " [n]" after it.
    QString TituloVentana() const;

    void btnAmpTamClick();
    void btnRedTamClick();
    void btnTamOriClick();
    void btnEtiqClick();
    void btnMosValClick();
    void btnMosSelClick();
    void btnSelColTabClick();
    void btnPrefClick();
    void btnCopiarClick();
    // Query selections, combined selections, their deletion and the pages.
    void btnSelClick();
    void btnOperaClick();
    void btnBorSelClick();
    void btnMultPagClick();
    void btnPriPagClick();
    void btnPagAntClick();
    void btnPagSigClick();
    void btnUltPagClick();
    // "Imprimir": the pages, the maps a sheet, the printer; a failed job says why.
    void btnImprimirClick();
    // The pages (from 1) on sheets of porHoja maps; false with the reason when the job failed.
    bool ImprimirPaginas(QPrinter& impresora, const std::vector<int>& paginas, int porHoja, std::string& motivo);

    // The legend list from the model, then its panel laid out.
    void LlenarListaLeyenda();
    void DisponerLeyenda();
    // The titles rebuilt in the study's font and the map redrawn.
    void RefrescarTitulos();
    void EscribirIndicador();
    // The picture the copy puts on the clipboard.
    QImage ImagenMapa();

    MapaTematico& Modelo() { return *modelo_; }
    GloboMapa* Globe() const { return globe_; }
    QFrame* PanelBreaks() const { return panelBreaks_; }
    QLabel* labBreaks() const { return labBreaks_; }
    QListWidget* lbxBreaks() const { return lbxBreaks_; }
    QLabel* panelNumPag() const { return panelNumPag_; }
    QPushButton* Boton(const char* nombre) const;

    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Otra; }
    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    void Montar();
    // After a change of the legend: its list, the colours, the page indicator, the titles.
    void TrasCambioLeyenda();
    void IrAPagina(int pagina);
    void CajaLeyendaImpresa(QPainter& p, const CuadroMapa& cuadro);
    void Disponer();
    bool CargarMapa(const std::string& variable, const std::string& fichero);

    std::unique_ptr<MapaTematico> modelo_;
    bool cargado_ = false;
    bool leyendaVisible_ = true;
    GloboMapa* globe_ = nullptr;
    QWidget* panelGlobe_ = nullptr;
    QWidget* shapeHori_ = nullptr;
    QWidget* shapeVert_ = nullptr;
    QFrame* panelBreaks_ = nullptr;
    QLabel* labBreaks_ = nullptr;
    QListWidget* lbxBreaks_ = nullptr;
    PanelBotonesMapa* panelBotones_ = nullptr;
    QLabel* panelNumPag_ = nullptr;
};

// Open the windows on the main window (the owner or the program's), shown
// and numbered; a map file that does not load gives the load's message.
void AbrirMapaConsulta(QWidget* owner, const std::string& variable, const std::string& fichero);
void AbrirMapaTabla(QWidget* owner, MapaTablaPedido pedido);
