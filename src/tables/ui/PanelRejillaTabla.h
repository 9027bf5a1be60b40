#pragma once
// The grid of a table window as the windows of the basic, marginal, scales
// and t contrast tables show it: an engine grid (tables/RejillaTabla.h)
// measured with the grid's font and drawn by the virtual grid through the
// table model, with Ctrl+arrows to the ends of the body, copy of the
// selected block (content after the prefix, tab, CR LF) and select all.
#include <QFont>
#include <QFontMetrics>
#include <QObject>
#include <QStringList>
#include <functional>
#include <string>

#include "output/RejillaTexto.h"
#include "shell/ui/Botones.h"
#include "tables/MedidorTexto.h"

class QPlainTextEdit;
class QPushButton;
class QWidget;
class ModeloTabla;
class TRejillaVirtual;

// Widths from the font's metrics, bold (the widest drawing of a cell).
class MedidorQt : public MedidorTexto {
public:
    explicit MedidorQt(const QFont& fuente);
    int Ancho(std::string_view linea) const override;
    int AltoLinea() const override { return metricas_.height(); }

private:
    QFontMetrics metricas_;
};

// The study's table font over the widget's.
QFont FuenteTablas(const QFont& base);
// Ctrl with an arrow key: to the first or last body column or row; Ctrl+C
// and Ctrl+A run copiar and todo; false for another key.
bool TeclaControlTabla(TRejillaVirtual& grid, int tecla, const std::function<void()>& copiar,
                       const std::function<void()>& todo);

// A header or footer memo, 34 px high, read-only; hidden while empty.
QPlainTextEdit* MemoTabla(QWidget* padre);
// Its lines with the alignment (0 left, 1 centre, 2 right).
void PonerMemoTabla(QPlainTextEdit* memo, const QStringList& lineas, int alineacion);
// A view button's bold caption: red while its view is shown, else black.
void MarcarBotonVista(QPushButton* boton, bool activo);
// The description (the title proposed) and the library file of a table to
// save; false when either was cancelled.
bool PedirGuardarTabla(QWidget* padre, const std::string& titulo, std::string& fichero, std::string& descripcion);

class PanelRejillaTabla : public QObject {
    Q_OBJECT
public:
    // The grid is a child of padre, named nombre.
    PanelRejillaTabla(QWidget* padre, const char* nombre);
    ~PanelRejillaTabla() override;

    TRejillaVirtual* Grid() const { return grid_; }
    const RejillaTexto& Rejilla() const;
    // Measures and shows the grid; the current cell goes to the first body cell.
    void Mostrar(RejillaTexto rejilla);
    // Changes one cell and refits its column and row.
    void PonerCelda(int fila, int columna, const std::string& texto);
    // The selected block: content after the prefix, tab between cells, CR LF.
    std::string TextoSeleccionado() const;
    void CopiarSeleccion(const std::string& sustituir = {}, const std::string& por = {}) const;
    void SeleccionarTodo();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    TRejillaVirtual* grid_;
    ModeloTabla* modelo_;
};
