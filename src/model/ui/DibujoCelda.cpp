/*
 * Chooses a pen colour from the stored value and lets DibujarTexto write the text with it; the
 * background comes from the brush the caller has set.
 */
#include "model/ui/DibujoCelda.h"

#include <QPainter>

#include "model/CodComList.h"
#include "model/ui/MiscUi.h"

namespace {

const QColor kAzulMarino(0, 0, 128);
const QColor kVerde(0, 128, 0);
const QColor kGranate(128, 0, 0);

// The colour of the text shown, or an invalid colour for the raw value.
QColor ColorDeTexto(int variable, const std::string& valor, const std::string& mostrado, bool noDefinido) {
    if (valor == "&" || valor == "+") return kAzulMarino;
    if (valor == "-") return kVerde;
    std::string etiquetas;
    // Looked up again with both flags off, so the colour depends on the labels alone and not on
    // the text chosen for display.
    TextoCodigosDeValor(variable, valor, false, etiquetas, false);
    if (!etiquetas.empty()) return kAzulMarino;
    if (noDefinido && mostrado == "No definido") return kGranate;
    return {};
}

}  // namespace

void DibujarCodigosDeValor(int variable, const std::string& valor, QPainter& lienzo, int estado, bool bruto,
                           bool noDefinido, const QRect& rectangulo) {
    std::string texto;
    TextoCodigosDeValor(variable, valor, noDefinido, texto, bruto);
    // Only bit 0 counts: a state of 3 is selected too, and the text keeps the caller's pen.
    if ((estado & kCeldaSeleccionada) == 0) {
        const QColor color = ColorDeTexto(variable, valor, texto, noDefinido);
        if (color.isValid()) lienzo.setPen(color);
    }
    TMiscUi::DibujarTexto(texto, lienzo, false, 0, rectangulo);
}
