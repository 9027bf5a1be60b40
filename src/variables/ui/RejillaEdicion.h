#pragma once
// The definition grid of the variable dialogs: a text grid whose header row
// (and numbered first column) is drawn bold white, with a floating editor
// laid over the current cell. Enter, Tab and Right at the end of the text
// store and move right (checked), Shift+Tab, Left at the start and Up and
// Down store and move without the checks, Esc leaves without storing (unless
// the model takes the text on leaving); Ctrl+C and Ctrl+V ask the
// dialog to copy and paste, F2 to duplicate a row. A cell the model gives choices is edited in a
// list laid over it instead: Enter, Tab and Right store and move right, Left
// and Shift+Tab store and move left, Up and Down change the choice. The
// editor or list follows its cell while the grid scrolls and hides while the
// cell is out of view. What is shown and stored is the model's.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/ui/StringGrid.h"

class QComboBox;
class QFocusEvent;
class QLineEdit;
class TRejillaDefinicion;

class ModeloRejilla {
public:
    virtual ~ModeloRejilla() = default;
    virtual CeldasRejilla Celdas() const = 0;
    // 1 when column 0 holds the row numbers.
    virtual int ColumnasFijas() const { return 1; }
    virtual bool Editable(int columna, int fila) const;
    // The editor's length limit in the column; 0 none.
    virtual int Limite(int) const { return 0; }
    virtual std::string TextoEditor(int columna, int fila) const;
    // The choices of a cell edited by a list (the editor's text preset); none
    // for a cell edited by typing.
    virtual std::vector<std::string> Opciones(int, int) const { return {}; }
    // Stores the editor's text; comprobar for Enter and Right. False keeps the
    // editor open, on CeldaFallo when the model names one.
    virtual bool Guardar(int columna, int fila, const std::string& texto, bool comprobar) = 0;
    virtual std::optional<std::pair<int, int>> CeldaFallo() const { return std::nullopt; }
    // The editor left for another control or by Esc: true when the model dealt
    // with the text (stored or refused it); false leaves it as the grid does.
    virtual bool Salir(int, int, const std::string&) { return false; }
    // The cell that Esc in a cell's list goes to; the cell itself unless a model says otherwise.
    virtual std::pair<int, int> TrasEscapeLista(int columna, int fila) const { return {columna, fila}; }
    // The cell a step away: past the last column to the first edited column
    // of the next row, before it to the last column of the row above, the
    // row kept within 1 and the last row (or, with circular rows, past the
    // last row to row 1 and before row 1 to the last).
    virtual std::pair<int, int> Mover(int columna, int fila, int pasoColumna, int pasoFila) const;
    void FijarFilasCirculares(bool circulares) { filasCirculares_ = circulares; }

private:
    bool filasCirculares_ = false;
};

// A model over an engine grid; guardar (when given) stores in its place.
class ModeloDefinicion : public ModeloRejilla {
public:
    using Guardado = std::function<bool(int columna, int fila, const std::string& texto, bool comprobar)>;
    explicit ModeloDefinicion(TRejillaDefinicion& rejilla, Guardado guardar = {});

    CeldasRejilla Celdas() const override;
    int ColumnasFijas() const override;
    int Limite(int columna) const override;
    bool Guardar(int columna, int fila, const std::string& texto, bool comprobar) override;
    std::optional<std::pair<int, int>> CeldaFallo() const override;

private:
    TRejillaDefinicion& rejilla_;
    Guardado guardar_;
};

class TRejillaEdicion : public TStringGrid {
    Q_OBJECT
public:
    explicit TRejillaEdicion(QWidget* padre = nullptr);

    void FijarModelo(ModeloRejilla* modelo);
    // Shows the model's cells again; the current cell stays when it still exists.
    void Refrescar();
    // Makes the cell current and, with editar, opens the editor on it.
    void IrA(int columna, int fila, bool editar);

    QLineEdit* Editor() const { return editor_; }
    // The list laid over a cell with choices.
    QComboBox* Lista() const { return lista_; }
    bool EditorAbierto() const;
    void AbrirEditor();
    // Stores an edit the editor still holds (open, or left without storing
    // by a command); false when the model refused it.
    bool GuardarPendiente();
    // Forgets the edit the editor holds.
    void Descartar();
    // The calculator's text into the editor, the caret at its end.
    void FijarTextoEditor(const std::string& texto);
    // The editor's key: true when handled.
    bool TeclaEditor(int tecla, Qt::KeyboardModifiers modificadores);

signals:
    void editorAbierto(int columna);
    void editorCerrado();
    void copiar();
    void pegar();
    void duplicar();
    void escape();
    // A row dragged by its number onto another.
    void filaMovida(int desde, int hasta);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The open editor or list laid over its cell again: hidden while the
    // cell is out of view, shown when it is back.
    void SeguirCelda();
    // Hides the editor or the list without leaving the cell.
    void Ocultar(QWidget& control);
    // Stores and moves; false (editor kept) when refused.
    bool GuardarYMover(int pasoColumna, int pasoFila, bool comprobar);
    // The model's leaving of the editor; true when it dealt with the text.
    bool SalirAlModelo();
    void Salir(const QFocusEvent& evento);
    void Cerrar();
    // The text of the open editor, or the list's choice.
    std::string TextoEditado() const;

    ModeloRejilla* modelo_ = nullptr;
    QLineEdit* editor_;
    QComboBox* lista_;
    bool enLista_ = false;
    bool pendiente_ = false;
    // The editor hidden because its cell scrolled out of view.
    bool fueraDeVista_ = false;
    // The focus taken from the editor by the grid itself, not a leaving.
    bool retirandoFoco_ = false;
    int columnaEditor_ = -1;
    int filaEditor_ = -1;
    int filaArrastrada_ = -1;
};

// The colour of the definition grids' header cells (red 108, green 145, blue 189).
QColor ColorCabeceraRejilla();
// Any text grid drawn as the definition grids: header cells bold white over that colour.
void EstiloDefinicion(TStringGrid& grid);
