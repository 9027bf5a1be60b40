#pragma once
// The drawing and clipboard helpers of the shared utilities.
#include <QRect>
#include <string>

#include "model/TextoRejilla.h"

class QFontMetrics;
class QPainter;

class TMiscUi {
public:
    TMiscUi() = delete;

    // Width in pixels of the widest line of the text (lines separated by CR).
    static int AnchoTexto(const std::string& texto, const QFontMetrics& metricas);
    static int AnchoTexto(const std::string& texto, const QPainter& lienzo);
    // Fills the cell with the painter's brush and draws the text in the pen's
    // colour: alignment 0 left, 1 centred, 2 right (any other draws no text);
    // embossed draws it white one pixel down and right, then grey in place.
    // The painter keeps the last pen colour and a clear brush.
    static void DibujarTexto(const std::string& texto, QPainter& lienzo, bool relieve, int alineacion,
                             const QRect& rectangulo);
    // The plain text on the clipboard; empty when it holds none.
    static std::string TextoPortapapeles();
};

// The rectangle with exclusive right and bottom edges.
RectanguloCelda RectanguloDe(const QRect& r);
