#pragma once
// String grids whose every cell has a colour (TStringGridColor) and also a
// font style and a justification (TStringSpecial), as the coloured result
// grids show them. Row and column counts not above the fixed counts are
// ignored; cells that stay keep their attributes, new ones take the defaults.
#include <QStyledItemDelegate>

#include "model/ui/StringGrid.h"
#include "output/RejillaEspecial.h"

// The attributes of a grid's cells, kept to its size.
class AtributosRejilla : public RejillaEspecial {
public:
    void Ajustar(const TStringGrid& rejilla);
};

class TStringGridColor : public TStringGrid {
    Q_OBJECT
public:
    explicit TStringGridColor(QWidget* parent = nullptr);

    void SetRowCount(int n);
    void SetColCount(int n);
    std::int32_t ColorCelda(int c, int f) const { return atributos_.ColorCelda(c, f); }
    void PonerColorCelda(int c, int f, std::int32_t color);
    void SetColorTodo(std::int32_t color);
    // With default drawing the grid draws its cells; otherwise its owner's handler does.
    bool DefaultDrawing = true;
    const RejillaEspecial& Atributos() const { return atributos_; }

protected:
    AtributosRejilla atributos_;
};

class TStringSpecial : public TStringGridColor {
    Q_OBJECT
public:
    explicit TStringSpecial(QWidget* parent = nullptr);
    std::uint8_t EstiloCelda(int c, int f) const { return atributos_.EstiloCelda(c, f); }
    void PonerEstiloCelda(int c, int f, std::uint8_t estilo);
    TTextPos JustificacionCelda(int c, int f) const { return atributos_.JustificacionCelda(c, f); }
    void PonerJustificacionCelda(int c, int f, TTextPos j);
    void SetStyleAll(std::uint8_t estilo);
    void SetJustiAll(TTextPos j);
};

// Draws a cell in its colour (white when selected but not current), bold when
// fixed, and, for TStringSpecial, in its style and justification.
class TDelegadoColor : public QStyledItemDelegate {
    Q_OBJECT
public:
    TDelegadoColor(TStringGridColor* grid, bool especial);
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;

private:
    TStringGridColor* grid_;
    bool especial_;
};
