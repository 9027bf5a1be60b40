#pragma once
// The map pages of a result window (the correspondence analyses' maps, the
// factor analysis's charts) over the window's maps: adding a page, the view
// switches that redraw every page, the scale window, the area zoom with its
// rubber band, the lists of points off the map and coincident points, and a
// page's picture copied, sent to the results or to Word, Excel and
// PowerPoint (straight from memory), queued for the Office export (a file of
// its own in the private temporary folder), printed with its title and lists
// and previewed.
#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "multivariate/MapaFactorial.h"
#include "multivariate/PintadoFactorial.h"
#include "output/office/SesionesOffice.h"

class PanelRejillaTabla;
class QBoxLayout;
class QHBoxLayout;
class QPushButton;
class QTabWidget;
class QWidget;
class TPaginaMapa;

// What the prints and lists of a kind of window say.
struct TextosMapas {
    const char* trabajo;          // the print job
    const char* cabecera;         // the heading before the title the user gives
    const char* separador;        // between the heading and that title
    int aumentoCabecera;
    int aumentoTitulo;
    const char* sinFuera;         // the line of a map without points off it
    const char* tituloMultiples;  // the caption of the list of coincident points
};

class TMapasVentana : public QObject {
    Q_OBJECT
public:
    TMapasVentana(QWidget* ventana, QTabWidget* paginas, std::unique_ptr<TMapasFactoriales> mapas, TextosMapas textos);
    ~TMapasVentana() override;

    TMapasFactoriales& Mapas() { return *mapas_; }
    const TMapasFactoriales& Mapas() const { return *mapas_; }
    const std::vector<TPaginaMapa*>& Paginas() const { return paginas_; }
    // The page of map k.
    TPaginaMapa* PaginaMapa(int k) const;
    // The active page when it is a picture page; null on a table page.
    TPaginaMapa* PaginaActiva() const;
    // The active page's map, null on another page.
    const MapaFactorial* MapaActivo() const;

    // A map page on the axes as named, made the active page; false when ten
    // maps exist or an axis is no kept dimension.
    bool Anadir(const std::string& x, const std::string& y, bool invX, bool invY);
    // A picture page of another chart, drawn by dibujo on screen and paper.
    TPaginaMapa* AnadirGrafico(const QString& pestana, const QString& titulo,
                               std::function<void(LienzoGrafico&, const RectanguloLienzo&, bool pantalla)> dibujo);
    void Redibujar();

    // The row of "Gráficos" (running graficos) and the view buttons named
    // ("btnTexto", "btnCotas" ...) in that order.
    QHBoxLayout* FilaMapas(const std::function<void()>& graficos, std::initializer_list<const char*> nombres);
    QPushButton* Boton(const char* nombre) const;
    // "Gráficos" of the correspondence analyses: a map of two of the kept
    // dimensions asked in "Elegir dimensiones a representar", or D1 by D2
    // without asking; with ten maps the button is disabled and nothing opens.
    void NuevoMapaDimensiones(bool preguntar);
    // On a map page the view buttons are enabled, the lists' while their list
    // holds points; on any other page they are disabled.
    void ActualizarBotones();

    void btnTextoClick();
    void btnCotasClick() { Alternar(&VistaFactorial::cotas); }
    void btnGrafGridClick() { Alternar(&VistaFactorial::rejilla); }
    void btnVerColFilClick();
    void btnVerFueraClick() { Alternar(&VistaFactorial::verFuera); }
    void btnLeyendaClick() { Alternar(&VistaFactorial::leyenda); }
    void btnEscalasClick();
    void btnZoomClick();
    void btnFueraClick();
    void btnFuera2Click();
    // A page change ends any zoom.
    void CambioPagina();

    void Copiar(const TPaginaMapa& pagina);
    void AResultados(const TPaginaMapa& pagina);
    void AOffice(AplicacionOffice aplicacion, const TPaginaMapa& pagina);
    // The Office buttons: the map's picture on a map page, else the table's
    // selected block with its headers.
    void EnviarOffice(AplicacionOffice aplicacion, const PanelRejillaTabla* tabla);
    // False, after its message, when no file could be made for it.
    bool Encolar(const TPaginaMapa& pagina, int numeroVentana);
    // Asks the title first; nothing when cancelled, a message without printer.
    void Imprimir(const TPaginaMapa& pagina);
    void VistaPrevia(const TPaginaMapa& pagina);

    // The sheet of a page's print under the title the user gave.
    HojaFactorial Hoja(const TPaginaMapa& pagina, const std::string& titulo) const;
    // The page's drawing on paper.
    DibujoFactorial DibujoPapel(const TPaginaMapa& pagina) const;

private:
    void Alternar(bool VistaFactorial::*interruptor);
    void Listar(const std::vector<std::string>& lista, const std::string& titulo);
    void Pulsado(TPaginaMapa* pagina, QPoint punto);
    void Movido(TPaginaMapa* pagina, QPoint punto);
    void Agregar(TPaginaMapa* pagina, const QString& pestana);

    QWidget* ventana_;
    QTabWidget* pestanas_;
    std::unique_ptr<TMapasFactoriales> mapas_;
    TextosMapas textos_;
    std::vector<TPaginaMapa*> paginas_;
    std::vector<std::function<void(LienzoGrafico&, const RectanguloLienzo&, bool)>> dibujos_;
    std::vector<QPushButton*> botones_;
};

// What the top bar of a window with table and map pages runs; a button
// without its action is not made.
struct AccionesBarra {
    std::function<void()> copiarEspecial;
    std::function<void()> imprimir;
    std::function<void()> vistaPrevia;
    std::function<void()> informe;
    std::function<void(AplicacionOffice)> office;  // "Pasar a ...", shown only with Office
    int ayuda = 0;
};
QHBoxLayout* BarraTablasMapas(QWidget* ventana, const AccionesBarra& acciones);
// A table page: the grid's panel filling a page named texto.
PanelRejillaTabla* AnadirPaginaRejilla(QTabWidget* paginas, const char* nombre, const std::string& texto);

// The picture as the bytes of a PNG file.
std::string PngDeImagen(const QImage& imagen);
