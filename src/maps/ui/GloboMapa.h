#pragma once
// The map view of the map windows and of the link dialog's preview: one
// layer (layer 0) drawn through its view in the globe's colour, with the
// thematic presenter the window registers and the object titles. The view
// keeps its centre and scale when the widget is resized; it is fitted only
// when asked. There is no graticule, and the mouse neither zooms nor selects.
#include <QWidget>
#include <optional>

#include "maps/CargaCapa.h"
#include "maps/EstiloTitulos.h"
#include "maps/PresentadorTematico.h"
#include "maps/VistaMapa.h"
#include "maps/ui/DibujoMapa.h"

class GloboMapa : public QWidget {
    Q_OBJECT
public:
    explicit GloboMapa(QWidget* parent = nullptr);

    // The globe without layers.
    void Vaciar();
    void FijarCapa(MapLayer capa);
    bool TieneCapa() const { return capa_.has_value(); }
    // Layer 0; empty while there is none.
    const MapLayer& Capa() const;
    MapLayer& Capa();
    // After the layer's objects changed in place (their values or titles).
    void CapaCambiada();

    VistaMapa& Vista() { return vista_; }
    const VistaMapa& Vista() const { return vista_; }
    // Centred on the extent of the layers, sized to it, then the scale factor
    // divided by margen (1.5 leaves a margin). Until the next zoom, resizing
    // the widget fits it again the same way.
    void AjustarConMargen(double margen);
    // The scale factor times factor; false when it did not change (at a limit).
    bool Zoom(double factor);

    // The presenter that fills the objects of its number; none for plain white.
    void FijarPresentador(const PresentadorTematico* presentador) { presentador_ = presentador; }
    void FijarTitulos(const EstiloTitulos& titulos) { titulos_ = titulos; }
    const EstiloTitulos& Titulos() const { return titulos_; }
    std::int32_t Fondo() const { return kColorGlobo; }

    // The view drawn into a rectangle of another canvas (a page, an image).
    void Renderizar(QPainter& p, const QRect& destino) const;
    void Redibujar() { update(); }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Reajustar();

    std::optional<MapLayer> capa_;
    VistaMapa vista_;
    const PresentadorTematico* presentador_ = nullptr;
    EstiloTitulos titulos_;
    CacheMapa cache_;
    mutable CacheMapa cacheOtros_;
    double margen_ = 0.0;  // of the last fit while no zoom followed it; 0 otherwise

};
