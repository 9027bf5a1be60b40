#pragma once
// What every table window's grid shares on screen: the widths of texts in
// the grid's font (bold, as the widest look) and the Ctrl+arrow moves to
// the first non-fixed or the last column or row.
#include <QFont>
#include <QFontMetrics>

#include "tables/MedidorTexto.h"

class QKeyEvent;
class TRejillaVirtual;

class MedidorFuenteQt : public MedidorTexto {
public:
    explicit MedidorFuenteQt(const QFont& fuente);
    int Ancho(std::string_view linea) const override;
    int AltoLinea() const override { return metricas_.height(); }

private:
    QFontMetrics metricas_;
};

// Ctrl+Left, Right, Up, Down: true when the key moved the current cell.
bool MoverConControl(TRejillaVirtual& grid, const QKeyEvent& tecla);
