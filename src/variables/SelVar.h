#pragma once
// What the variable pickers and the property viewer show, without their
// windows: the variables a picker lists for a set of type codes, the text a
// picker hands back, and the read-only properties of one variable.
#include <bitset>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class TEstudi;

// A set of data type codes 0 to 31 (bit n holds code n); the empty set stands
// for every type, and a code above 31 is never in a set.
using TTiposVariable = std::bitset<32>;
TTiposVariable TiposVariable(std::initializer_list<int> tipos);
bool TipoEnConjunto(const TTiposVariable& tipos, int tipo);

// The indices of the study's variables whose data type is in the set, in study order.
std::vector<int> VariablesDeTipos(const TEstudi& e, const TTiposVariable& tipos);
// The data types of the single-variable picker: categorical to time.
std::vector<int> VariablesElegiblesUna(const TEstudi& e);
// The names joined by ";" with none after the last.
std::string UnirNombres(const std::vector<std::string>& nombres);

// The read-only view of one variable.
struct TPropiedadesVariable {
    struct Fila {
        std::string nombre, codigo, marcaClase;
    };
    std::string nombre;
    std::string tipo;
    std::string texto;
    std::string grupo;
    int tipoVisual = 0;
    std::optional<std::string> campo;      // numeric metric and ordinal, alphanumeric
    std::optional<std::string> decimales;  // numeric metric and ordinal, expression
    std::vector<Fila> codigos;             // one empty row when there are none
};
// Null when the index names no variable.
std::optional<TPropiedadesVariable> PropiedadesVariable(const TEstudi& e, int indice);
