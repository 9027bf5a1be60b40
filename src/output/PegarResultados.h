#pragma once
// The clipboard's text pasted into the results, as lines, as preformatted
// lines or as a table; and the texts of the loading notice that windows show
// while they write a block of results.
#include <string>
#include <string_view>
#include <vector>

#include "output/RejillaTexto.h"

class DocumentoResultados;

enum class ModoPegado { Normal, Formato, Tabla };

// One row per part of the text that ends with a CR, its TAB-separated pieces
// in columns; as wide as the longest part. Text after the last CR is not used.
RejillaTexto RejillaDePegado(std::string_view texto);
// The parts up to each CR, and the rest after the last one when not empty.
std::vector<std::string> LineasDePegado(std::string_view texto);
// One block: a table titled "Tabla", or the lines (inside a preformatted
// block with ModoPegado::Formato).
void PegarTexto(DocumentoResultados& documento, std::string_view texto, ModoPegado modo);

// "Cargando %s" and "Generando resultados en formato %s" filled for an output
// mode "0" to "3"; another mode leaves the blank empty.
std::string TextoCargando(std::string_view modo);
std::string TextoGenerando(std::string_view modo);
