#pragma once
// What the data window and the data listing show of a study: the text of a
// cell (the stored value, or the labels of the visible codes that hold it),
// the record numbers, the selection status line, and the split of the fields
// of a pasted or listed text. Nothing here copies a column.
#include <string>
#include <string_view>
#include <vector>

class TEstudi;
class TVariable;

// The parts between separators, in order; an empty text is one empty part.
std::vector<std::string> PartirCampos(std::string_view texto, char separador);

// How a shown value reads, for its colour.
enum class ClaseTextoCelda { Valor, Etiqueta, NoContesta, NoSabe, Filtrado };

struct TCeldaDatos {
    std::string texto;
    ClaseTextoCelda clase = ClaseTextoCelda::Valor;
};

// The labels of the visible codes that hold the record's value (a multiple
// value: any of its numbers), first seen first, joined by the list separator,
// "^" removed; empty when no visible code holds it. A synonym answers with
// its target's codes.
std::string EtiquetasVisibles(const TVariable& variable, int registro);
// The record's value as the grid shows it: the stored text, or with etiquetas
// "NC", "NS" and "Filtrado" for "&", "+" and "-", the labels of the visible
// codes, and the stored text where none holds it.
TCeldaDatos CeldaDatos(const TEstudi& e, int registro, int variable, bool etiquetas);
std::string TextoCeldaDatos(const TEstudi& e, int registro, int variable, bool etiquetas);

// Record numbers are shown from 1.
std::string TextoNumeroRegistro(int registro);
// "Registros seleccionados: n / m" and, while a condition selects, its
// description (the condition itself when it has none); in the interface language.
std::string TextoEstadoSeleccion(const TEstudi& e);

// The selected records, in order.
std::vector<int> RegistrosSeleccionados(const TEstudi& e);
