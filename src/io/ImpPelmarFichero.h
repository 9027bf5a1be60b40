#pragma once
// The variables file's format as both Pelmar layouts share it: the top level
// of format, synonym and name lines up to ".end", base lines, mark lines and
// the lines that end a variable's block of codes.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "io/ImpPelmarInforme.h"
#include "io/ImpPelmarTextos.h"

// What the lines before a name line leave pending for it.
struct PendientePelmar {
    std::optional<std::string> formato;
    bool sinonimo = false;
};

// The mark of a date-and-time pair among the type codes.
inline constexpr int kTipoFechaHoraPelmar = -1;
// The type a mark line gives by its first three characters (decoded): ".*M"
// a date, ".*L" a time, ".*D" a date-and-time pair, ".*Ö", ".*R", ".*U",
// ".*I" and ".*ö" numeric; 0 for any other.
int TipoDeMarcaPelmar(std::string_view tres);
// A name line is a base line when column 20 is not "+" and ") FILTRO" or
// ")  FILTRO" stands past column 20, or when "FILTRO" does and the name is
// "BASE TOTAL".
bool EsLineaBasePelmar(std::string_view linea, std::string_view nombre);
// A base line's condition: from column 20, cut before "FILTRO", trimmed.
std::string_view CondicionBasePelmar(std::string_view linea);
// ".fmt", ".rad", ".syn" and ".end" lines and the lines that begin with
// neither "." nor a blank end a block of codes.
bool FinDeBloquePelmar(std::string_view linea);
// A code line's label (columns 2 to 21) and definition (from column 22, trimmed).
std::string_view EtiquetaCodigoPelmar(std::string_view linea);
std::string_view DefinicionCodigoPelmar(std::string_view linea);

// Reads the top level up to a line beginning with ".end" or the end of the
// file: a format line pends its text from column columnaFormato, ".syn" a
// synonym, other dot lines are passed over, a line beginning with a blank and
// a second format line are reported; every other line is a name line (its
// name in columns 1 to 19, decoded) that goes to base or to variable with
// what is pending, which is cleared after a variable line. Reports a missing ".end"
// (ultima is the last line the reader read) and, when asked, the dot lines of
// no kind the layout knows (".fmt", ".syn", ".rad").
void LeerNivelSuperiorPelmar(const std::function<bool(std::string_view&)>& leer, const std::string& ultima,
                             int columnaFormato, const TTextosPelmar& textos, TInformePelmar& informe,
                             const std::function<void(std::string_view, const std::string&)>& base,
                             const std::function<void(std::string_view, const std::string&, PendientePelmar&)>& variable,
                             bool avisarDesconocidas = false);
// A variable of the current study under the name, made readable for the
// formula language, with its label; its index, or -1.
int CrearVariablePelmar(const std::string& nombre, int tipo, const std::string& etiqueta);
// "Línea desconocida: " and the line.
void InformarLineaDesconocida(std::string_view linea, const TTextosPelmar& textos, TInformePelmar& informe);
