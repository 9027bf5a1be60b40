#pragma once
// The rules of the windows in which the correspondence analyses mark their
// lines active, inactive or removed: the lines the simple analysis lists
// (one per code of each column variable, then one per code of each row
// variable, or one per row variable for the tables of means and sums), the
// state a cell's text stands for, and the checks of the accepted list.
#include <optional>
#include <string>
#include <vector>

// A line of the window: "Col n" / "Fil n", the variable's name on its first
// line, the code's label without "^" (or "Medias" / "Sumas").
struct LineaSeleccionAnaco {
    std::string linea;
    std::string variable;
    std::string codigo;
};

// eleccion: the dialog's kind (0 or 4 frequency kinds, 1 means, 2 sums).
std::vector<LineaSeleccionAnaco> LineasSeleccionAnaco(int eleccion, const std::vector<int>& filas,
                                                      const std::vector<int>& columnas);

// "Activo" 0, "Inactivo" 1 (the interface language's texts, exactly), any
// other text 2.
int EstadoDeTexto(const std::string& texto);
std::string TextoDeEstado(int estado);

// The states of the accepted window (numColumnas column lines first): the
// message that refuses them, or none.
std::optional<std::string> ComprobarEstadosAnaco(const std::vector<int>& estados, int numColumnas, int eleccion);
// The multiple analysis's rule: at least one active question.
std::optional<std::string> ComprobarActivasAnacoMultiple(const std::vector<int>& estados);
