#pragma once
// What the variables window shows of the study: its rows, the texts of its
// columns and their widths, and the typed access word.
#include <array>
#include <functional>
#include <string>

class TEstudi;
class TVariable;

// Rows of the grid: the header and one per variable, an empty row when there are none.
int FilasTablaVariables(int numVariables);
// Column 1 the name, 2 the display type's name, 3 the text; empty for other columns.
std::string TextoColumnaVariable(const TVariable& variable, int columna);
// Widths of columns 1 to 3: the widest name, type name and text measured by
// ancho, at least 120, 100 and 230, each + 10.
std::array<int, 3> AnchosColumnasVariables(const TEstudi& estudio,
                                           const std::function<int(const std::string&)>& ancho);

// The access word typed with Ctrl and Shift held.
inline constexpr char kPalabraAcceso[] = "DOXAN";
// Appends one character (UTF-8), dropping the first while five are held.
void AnadirLetraAcceso(std::string& letras, const std::string& caracter);
