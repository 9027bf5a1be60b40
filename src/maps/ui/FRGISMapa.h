#pragma once
// The vector-map window "G.I.S. mapa <file> - [n]": the linked map as a
// vector map on printable pages (the study's margins, logo, header and
// footer), zoomed in nine steps; selections of the map's objects by a
// condition on the study's records, combined and deleted through their
// dialogs; colouring by the classes of a table column (when the window has
// a table); labels of code labels and table values; one, two or four maps a
// page in the multi-page view; printing and copy. The main window numbers
// it and frees it when it asks to be closed.
#include <QImage>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "maps/ClasesVectorial.h"
#include "maps/MapaVectorial.h"
#include "maps/PaginaVectorial.h"
#include "maps/ui/FRTGGISDlgTab.h"
#include "shell/ui/ComandosVentanaResultado.h"

class PanelBotonesMapa;
class QLabel;
class QPainter;
class QPrinter;
class QPushButton;
class QScrollArea;
class PaginaMapaVectorial;

class TformGISMapa : public QWidget, public VentanaResultado {
    Q_OBJECT
public:
    // The link variable's map; with a table, the table map's grid and its classes.
    TformGISMapa(QWidget* owner, const std::string& variable, const std::string& fichero,
                 std::optional<MapaTablaPedido> tabla = std::nullopt);

    // False when the map file could not be loaded as a vector map.
    bool Cargado() const { return cargado_; }
    // No column of its table gave a class: the window is not to stay.
    bool SinSelecciones() const { return sinSelecciones_; }
    QString TituloVentana() const;

    void btnPriPagClick();
    void btnPagAntClick();
    void btnPagSigClick();
    void btnUltPagClick();
    void btnRedTamClick();
    void btnAmpTamClick();
    void btnImprimirClick();
    void btnPrefClick();
    void btnSelClick();
    void btnBorSelClick();
    void btnOperaClick();
    void btnMultPagClick();
    // "1/2/4 gráficos/página".
    void MapasPorPagina(int mapas);
    void btnEtiqClick();
    void btnMosSelClick();
    void btnMosValClick();
    void btnSelColTabClick();
    void btnCopiarClick();
    // Opening a study turns the table colouring off.
    void DeshabilitarColumnaTabla();
    // A double click on the page picture: the key there, its label and value.
    void DobleClic(QPoint punto);
    void MoverRaton(QPoint punto);

    // The page drawn on a painter of that size; imprimir for a printer page.
    void DibujarPagina(QPainter& p, int ancho, int alto, bool imprimir, int pagina, int primera);
    // The pages chosen (from 1) on a printer; false with the reason when the job failed.
    bool ImprimirPaginas(QPrinter& impresora, const std::vector<int>& paginas, std::string& motivo);

    TMapaVectorial& Mapa() { return mapa_; }
    const std::vector<int>& ListaPaginas() const { return paginas_; }
    int PaginaActual() const { return paginaActual_; }
    int NumPaginas() const { return numPaginas_; }
    int Zoom() const { return zoom_; }
    int IndiceMostrado() const { return mostrado_; }
    const std::string& TituloLeyenda() const { return tituloLeyenda_; }
    const QImage& ImagenPagina() const { return imagen_; }
    QPushButton* Boton(const char* nombre) const;
    QLabel* panelNumPag() const { return panelNumPag_; }
    int MouseX() const { return mouseX_; }
    int MouseY() const { return mouseY_; }

    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Otra; }
    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    void Montar();
    // The page picture's size for the zoom level, then the page drawn again.
    void Disponer();
    void Redibujar();
    void EscribirIndicador();
    void ActualizarBotones();
    // Visibility of the selections for the view: all shown, or only the page's in the multi-page view.
    void MostrarSeleccionesDePagina();
    void IrAPagina(int pagina, int indice);
    void RecontarPaginas();
    std::vector<int> SeleccionesEnUso() const;
    // The label text of a key: its code label and the shown column's value.
    std::string TextoEtiqueta(std::size_t indice) const;
    void DibujarMapaEn(QPainter& p, int izquierda, int arriba, int derecha, int abajo, bool imprimir);
    bool Colorear(int columna);
    void DesplazarA(int horizontal, int vertical);

    TMapaVectorial mapa_;
    bool cargado_ = false;
    bool sinSelecciones_ = false;
    std::string fichero_;
    std::string variable_;
    int indiceVariable_ = -1;
    bool usarValores_ = true;
    std::vector<std::string> claves_;
    std::vector<std::string> etiquetas_;
    std::optional<CeldasRejilla> tabla_;
    int columnaTabla_ = 0;
    std::vector<ParametrosColumnaVectorial> parametros_;
    std::vector<double> limitesUsuario_;
    int modoClases_ = 0;
    std::string tituloLeyenda_;
    int anchoPapel_ = 2100;
    int altoPapel_ = 2970;
    int zoom_ = 0;
    int zoomAnterior_ = -1;
    bool multiPagina_ = false;
    int mapasPorPagina_ = 1;
    int paginaActual_ = 1;
    int numPaginas_ = 1;
    std::vector<int> paginas_;
    int mostrado_ = 0;
    bool mostrarLeyenda_ = true;
    bool mostrarEtiquetas_ = false;
    bool mostrarValores_ = false;
    AreaMapa areaMapa_;
    int areaArriba_ = 0;
    int areaAbajo_ = 0;
    int mouseX_ = 0;
    int mouseY_ = 0;
    std::string fuente_;
    QImage imagen_;
    QScrollArea* pantalla_ = nullptr;
    PaginaMapaVectorial* pagina_ = nullptr;
    PanelBotonesMapa* panelBotones_ = nullptr;
    QLabel* panelNumPag_ = nullptr;
};

// Opens the window on the main window (the owner's or the program's), numbered;
// a map that does not load gives the load's message.
void AbrirMapaVectorial(QWidget* owner, const std::string& variable, const std::string& fichero,
                        std::optional<MapaTablaPedido> tabla = std::nullopt);
