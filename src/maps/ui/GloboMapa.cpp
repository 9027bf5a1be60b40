/*
 * Draws one optional layer through vista_, on screen in paintEvent and on other canvases in
 * Renderizar. Each path has its own cache, so drawing at another size leaves the screen's cache
 * alone; CapaCambiada drops both.
 */
#include "maps/ui/GloboMapa.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

GloboMapa::GloboMapa(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(false);
    vista_.FijarTamano(width(), height());
}

void GloboMapa::Vaciar() {
    capa_.reset();
    CapaCambiada();
}

void GloboMapa::FijarCapa(MapLayer capa) {
    capa_ = std::move(capa);
    CapaCambiada();
}

const MapLayer& GloboMapa::Capa() const {
    static const MapLayer vacia;
    return capa_ ? *capa_ : vacia;
}

// Creates an empty layer when there is none, so after this call TieneCapa is true; the const
// overload leaves the globe without one.
MapLayer& GloboMapa::Capa() {
    if (!capa_) capa_.emplace();
    return *capa_;
}

void GloboMapa::CapaCambiada() {
    cache_.Invalidar();
    cacheOtros_.Invalidar();
    update();
}

void GloboMapa::AjustarConMargen(double margen) {
    margen_ = margen;
    Reajustar();
}

// Fits first and divides afterwards: a fitted factor of 3 with a margin of 1.5 becomes 2. margen_
// must not be 0 here.
void GloboMapa::Reajustar() {
    vista_.FijarTamano(width(), height());
    if (capa_) vista_.Ajustar(capa_->Extension());
    vista_.FijarScaleFactor(vista_.ScaleFactor() / margen_);
    update();
}

bool GloboMapa::Zoom(double factor) {
    // Ends the refitting on resize, even when the factor is at its limit.
    margen_ = 0.0;
    const bool cambio = vista_.FijarScaleFactor(vista_.ScaleFactor() * factor);
    update();
    return cambio;
}

void GloboMapa::Renderizar(QPainter& p, const QRect& destino) const {
    PintarMapa(p, destino, Capa(), vista_, presentador_, Fondo(), titulos_, cacheOtros_);
}

void GloboMapa::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (vista_.Ancho() != width() || vista_.Alto() != height()) vista_.FijarTamano(width(), height());
    PintarMapa(p, rect(), Capa(), vista_, presentador_, Fondo(), titulos_, cache_);
}

void GloboMapa::resizeEvent(QResizeEvent* evento) {
    vista_.FijarTamano(evento->size().width(), evento->size().height());
    if (margen_ > 0.0) Reajustar();
    QWidget::resizeEvent(evento);
}
