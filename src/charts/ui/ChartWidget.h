#pragma once
// The chart on screen: the chart control's tool bar (gallery, 3D, legends,
// grid, palettes, fonts, copy, picture, data editor; items hidden as the
// control's tool bar says), the drawing of the chart model and the colour and
// pattern palettes whose swatches drop onto a series. Pictures go to PNG (or
// BMP by the file's ending) and the clipboard; the chart's own files are
// ".chd". Every chart window holds one of these as its control.
#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

#include "charts/DibujoGrafico.h"
#include "charts/TChartFXCS.h"

class QAction;
class QToolBar;
class PaletteBar;
class PatternBar;
class AreaGrafico;

// The control commands the windows send.
inline constexpr int kComandoFuente = 29466;

class ChartWidget : public QWidget {
    Q_OBJECT

public:
    explicit ChartWidget(QWidget* padre = nullptr);
    ~ChartWidget() override;

    TChartFXCS& Control() { return control_; }
    const TChartFXCS& Control() const { return control_; }
    // Shows the model's and the tool bar's current state.
    void Actualizar();

    bool GetPaletteBar() const;
    void SetPaletteBar(bool visible);
    bool GetPatternBar() const;
    void SetPatternBar(bool visible);

    // Format 1: a picture of the chart's size to the file (the clipboard when
    // destino is empty); 3: a chart file. False after telling why.
    bool Export(int formato, const std::string& destino);
    // Format 8: a chart file; false after telling why, the chart unchanged.
    bool Import(int formato, const std::string& fichero);
    // kComandoFuente with an element 0-8: the font dialog of that element.
    void SendCommand(int comando, int elemento);

    // The chart drawn on an image of that size.
    QImage Imagen(int ancho, int alto) const;
    // The same as the bytes of a PNG file (the Office writers take these).
    std::string ImagenPng(int ancho, int alto) const;
    // The size the chart has on screen (at least 320 x 240).
    QSize TamanoGrafico() const;

    // Drops from the palettes: colour or pattern of the series at a point of the chart.
    bool SoltarColor(const QPoint& punto, std::int32_t color);
    bool SoltarTrama(const QPoint& punto, int trama);

    // The value editor's grid over the chart's values.
    void EditarValores();

signals:
    // The user changed the chart (gallery, colours, values, fonts...).
    void Cambiado();

private:
    void CrearBarra();
    void AccionBarra(int item, const QString& texto, const std::function<void()>& hacer, bool conmutable = false);
    void MostrarEstadoBarra();
    void CambiarGaleria(int galeria);

    TChartFXCS control_;
    QToolBar* barra_ = nullptr;
    std::vector<std::pair<int, QAction*>> acciones_;
    AreaGrafico* area_ = nullptr;
    PaletteBar* paleta_ = nullptr;
    PatternBar* tramas_ = nullptr;
};

// The Qt font of a chart element's font (tamano: the size when the attribute has none).
QFont FuenteQt(const FuenteGrafico& f, int tamano);
// A chart element's font from a Qt font: the family by its code when it has one.
FuenteGrafico FuenteDeQt(const QFont& f);
// The caption word of a gallery ("Barras verticales"), empty for other codes.
QString NombreGaleria(int galeria);
