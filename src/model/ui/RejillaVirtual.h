#pragma once
// A grid over a Qt item model that draws only the cells in view, with frozen
// leading rows and columns that stay put while the rest scrolls. It serves the
// data window and the table windows; the small dialog grids keep TStringGrid.
//
// The model's cells are the grid's cells: rows 0..FilasFijas()-1 and columns
// 0..ColumnasFijas()-1 are the frozen headers (no headerData is read). The
// grid scrolls by whole rows and columns, so the cost of a paint, of a scroll
// and of the grid's memory (one width per column, the rows whose height was
// changed) does not depend on the number of rows.
//
// Roles read for each cell drawn:
//   Qt::DisplayRole       the text; CR or LF between lines;
//   Qt::BackgroundRole    a QColor or QBrush (else the fixed or the cell colour);
//   Qt::ForegroundRole    a QColor or QBrush (else the palette's text colour);
//   Qt::FontRole          a QFont (else the grid's font; frozen cells bold);
//   Qt::TextAlignmentRole Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
// A table window feeds styled cell texts through these roles.
//
// Editing: a cell whose flags hold Qt::ItemIsEditable opens an editor in place
// when a character is typed (the editor starts with it), on F2, Enter or a
// double click (the editor starts with the Qt::EditRole text). Enter or Tab
// hands the text to setData(Qt::EditRole); when the model refuses it (false)
// the editor stays open with the text, otherwise it closes and EdicionAceptada
// is emitted, after which the owner may move the current cell. Escape, or
// moving the current cell, closes the editor and hands nothing over.
#include <QAbstractScrollArea>
#include <QColor>
#include <QPointer>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/TextoRejilla.h"
#include "model/ui/StringGrid.h"

class QAbstractItemModel;
class QLineEdit;
class QModelIndex;
class QPainter;

class TRejillaVirtual : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TRejillaVirtual(QWidget* parent = nullptr);
    ~TRejillaVirtual() override;

    // Not owned; null shows an empty grid. The grid follows the model's
    // resets, inserted and removed rows and columns, and changed data.
    void SetModelo(QAbstractItemModel* modelo);
    QAbstractItemModel* Modelo() const { return modelo_; }

    int Filas() const;
    int Columnas() const;
    int FilasFijas() const { return filasFijas_; }
    int ColumnasFijas() const { return columnasFijas_; }
    void SetFilasFijas(int n);
    void SetColumnasFijas(int n);
    bool EsFija(int fila, int columna) const { return fila < filasFijas_ || columna < columnasFijas_; }

    // Sizes in pixels. Columns take the default width until one is set; rows
    // the default height unless given their own.
    int AnchoPorDefecto() const { return anchoPorDefecto_; }
    void SetAnchoPorDefecto(int ancho);
    int AnchoColumna(int columna) const;
    void SetAnchoColumna(int columna, int ancho);
    int AltoPorDefecto() const { return altoPorDefecto_; }
    void SetAltoPorDefecto(int alto);
    int AltoFila(int fila) const;
    void SetAltoFila(int fila, int alto);
    // Every row back to the default height.
    void QuitarAltosFilas();

    QColor ColorFijo() const { return colorFijo_; }
    void SetColorFijo(const QColor& color);
    QColor ColorCelda() const { return colorCelda_; }
    void SetColorCelda(const QColor& color);
    const LineasRejilla& Lineas() const { return lineas_; }
    void SetLineas(const LineasRejilla& lineas);

    // The current cell, always outside the frozen headers while the model has
    // such cells; -1 otherwise. Setting it clamps, selects that cell alone and
    // scrolls it into view.
    int FilaActual() const { return filaActual_; }
    int ColumnaActual() const { return columnaActual_; }
    void SetCeldaActual(int fila, int columna);
    // The selected rectangle (columns izquierda..derecha, rows arriba..abajo);
    // it always holds the current cell.
    SeleccionRejilla Seleccion() const;
    void SetSeleccion(const SeleccionRejilla& seleccion);
    // Every cell outside the frozen headers.
    void SeleccionarTodo();

    // The first scrollable row and column in view (the frozen ones always are).
    int PrimeraFila() const { return primeraFila_; }
    int PrimeraColumna() const { return primeraColumna_; }
    void SetPrimeraFila(int fila);
    void SetPrimeraColumna(int columna);
    // Scrolls the least that brings the cell whole into view.
    void HacerVisible(int fila, int columna);
    // Scrollable rows wholly in view from PrimeraFila (at least 1).
    int FilasVisibles() const;
    int ColumnasVisibles() const;
    // The cell under a point of the viewport; false outside every cell.
    bool CeldaEn(const QPoint& punto, int& fila, int& columna) const;
    // The cell's rectangle in the viewport; empty when it is not in view.
    QRect RectanguloDeCelda(int fila, int columna) const;

    // The cell's text as drawn.
    std::string TextoCelda(int fila, int columna) const;
    // Rows 0..filasCabecera-1, then the selected rows; of each, its first
    // columnasFijas cells, then the selected columns; tab-separated, CR LF.
    std::string TextoSeleccion(int filasCabecera, int columnasFijas) const;

    bool Editando() const { return editando_; }
    QLineEdit* Editor() const { return editor_; }
    // Opens the editor on the current cell when it is editable; an empty
    // inicial starts from the cell's edit text. False when nothing opened.
    bool EditarCelda(const QString& inicial = QString());
    // Hands the editor's text to the model; true when it was taken.
    bool AceptarEdicion();
    void CancelarEdicion();

    // Cells drawn by the last paint, frozen ones included.
    int CeldasDibujadas() const { return celdasDibujadas_; }

signals:
    void CeldaActualCambiada(int fila, int columna);
    void EdicionAceptada(int fila, int columna);
    void DobleClic(int fila, int columna);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Tramo {
        int indice;
        int inicio;
        int ancho;
    };
    // The columns (or rows) drawn, in order, with their positions in the viewport.
    std::vector<Tramo> ColumnasEnVista() const;
    std::vector<Tramo> FilasEnVista() const;
    void DibujarCelda(QPainter& lienzo, const Tramo& fila, const Tramo& columna);
    void ModeloCambiado();
    void AjustarBarras();
    void MoverActual(int fila, int columna, bool extender);
    void ColocarEditor();
    bool Editable(int fila, int columna) const;
    QModelIndex Indice(int fila, int columna) const;
    void Desconectar();

    QPointer<QAbstractItemModel> modelo_;
    std::vector<QMetaObject::Connection> conexiones_;
    int filasFijas_ = 1;
    int columnasFijas_ = 1;
    int anchoPorDefecto_ = 64;
    int altoPorDefecto_ = 18;
    std::vector<int> anchos_;
    std::unordered_map<int, int> altos_;
    QColor colorFijo_;
    QColor colorCelda_;
    LineasRejilla lineas_;
    int primeraFila_ = 0;
    int primeraColumna_ = 0;
    int filaActual_ = -1;
    int columnaActual_ = -1;
    SeleccionRejilla seleccion_;
    int filaAncla_ = -1;
    int columnaAncla_ = -1;
    QLineEdit* editor_;
    bool editando_ = false;
    int celdasDibujadas_ = 0;
    bool moviendoBarras_ = false;
};
