#pragma once
// The expression grid of "Calcular variables" without its window: the
// definition grid of the variable dialogs with the columns "Variable",
// "Expresión" and "Condición" and a blank entry row last, and what the
// dialog's buttons do to it: builders that add to the current cell (never
// past 1024 characters), copy, paste, duplicate, delete and reset.
#include <string>
#include <string_view>
#include <vector>

#include "transform/CalVar.h"
#include "variables/RejillaDefinicion.h"

inline constexpr int kLargoCeldaCalVar = 1024;

// The keys of the formula dialogs' calculator: the button's name and the text it appends.
struct TeclaCalculadora {
    const char* nombre;
    const char* texto;
};
inline constexpr TeclaCalculadora kTeclasCalculadora[] = {
    {"btn7", "7"},     {"btn8", "8"},     {"btn9", "9"},     {"btnDiv", " / "},   {"btnAbrPar", "("},
    {"btn4", "4"},     {"btn5", "5"},     {"btn6", "6"},     {"btnPor", " * "},   {"btnCerPar", ")"},
    {"btn1", "1"},     {"btn2", "2"},     {"btn3", "3"},     {"btnMenos", " - "}, {"btnEle", " ^ "},
    {"btn0", "0"},     {"btnPunto", "."}, {"btnComa", ","},  {"btnMas", " + "},   {"btnCom", "\""},
    {"btnMenor", "<"}, {"btnMayor", ">"}, {"btnIgual", "="}, {"btnSub", "_"},     {"btnArroba", "@"},
    {"btnY", " Y "},   {"btnO", " O "},   {"btnNO", " NO "}, {"btnPuntoComa", ";"},
};

class TRejillaCalVar {
public:
    static constexpr int kNombre = 0;
    static constexpr int kExpresion = 1;
    static constexpr int kCondicion = 2;

    TRejillaCalVar();

    TRejillaDefinicion& Rejilla() { return rejilla_; }
    const TRejillaDefinicion& Rejilla() const { return rejilla_; }

    // The rows the accept takes: the definitions, and the entry row when it holds anything.
    std::vector<TFilaCalVar> Filas() const;
    // The rows read from a settings text; the cursor on the last one's condition.
    void Cargar(const std::vector<TFilaCalVar>& filas);
    // "Restablecer": one blank row, the cursor in its name cell.
    void Restablecer();

    // Appends the text to the current cell; dropped (false) past 1024 characters.
    bool Anadir(const std::string& texto);
    // A variable's name, quoted when it has a blank: it replaces the name
    // cell, or is appended to an expression or a condition.
    void PonerVariable(const std::string& nombre);
    // Removes the last character of the current cell.
    void BorrarCaracter();

    // Every row but the last: name, TAB, expression, TAB, condition, CR LF.
    std::string Copiar() const;
    // Lines of TAB-separated fields inserted as rows at the current row, the
    // selected rows removed first when the selection spans several; false
    // when the first line has more than three fields (the rest are dropped).
    bool Pegar(std::string_view texto, const SeleccionRejilla& seleccion);
    // The row before the last copied into the last, or into a new row when
    // the last holds a name and an expression; nothing with one data row.
    void Duplicar();
    // Removes a row other than the last; false when nothing was removed.
    bool BorrarFila(int fila);

private:
    void Poner(int columna, int fila, const std::string& texto);
    TRejillaDefinicion rejilla_;
};

// The clipboard and duplicate work of the formula grids, whatever their
// columns. Copy: every row but the last, the first `campos` cells of each
// (empty past the grid's columns) joined by TAB, each row ended by CR LF.
std::string CopiarFilasFormula(const TRejillaDefinicion& rejilla, int campos);
// Paste: lines of TAB-separated fields inserted as rows at the current row,
// the selected rows removed first when the selection spans several (never
// the last); fields past the last column are dropped, and the cursor goes to
// the first column of the current row. False when the first line has more
// than `campos` fields.
bool PegarFilasFormula(TRejillaDefinicion& rejilla, std::string_view texto, const SeleccionRejilla& seleccion,
                       int campos);
// Duplicate: the row before the last copied into the last, or into a new row
// when the last holds its first two cells; nothing without a definition row.
void DuplicarFilaFormula(TRejillaDefinicion& rejilla);

// A name in double quotes when it holds a blank.
std::string NombreEnFormula(const std::string& nombre);
// The code button's condition: the name, "=(", the definitions of the code
// list lines ("label" TAB "definition") joined by the list separator, each
// quoted for a date or a time (types 6, 7), and ")".
std::string CondicionDeCodigos(const std::string& nombre, int tipo, const std::vector<std::string>& lineas);
