#pragma once
// How a table window's grid joins the Office export queue: the figures a
// frequency table sends one by one (by the study's Office contents), and the
// grid whole or split by the study's Office split mode into its column
// blocks, its variable row blocks, or each pair of both.
#include <cstdint>
#include <string>
#include <vector>

#include "output/RejillaTexto.h"
#include "tables/RejillaTabla.h"
#include "tabulation/Tabulacion.h"

enum DivisionOffice { kNoDividir = 0, kVariablePorVariable = 1, kPorColumnas = 2, kPorFilas = 3 };

struct VersionOffice {
    std::uint16_t medidas;  // MedidaTabla bits
    const char* etiqueta;   // "Absolutos", "% Verticales", ...
};
// The figures of the contents set (1 frequencies, 2 vertical, 4 horizontal,
// 8 total percentages) in queue order: Excel from the total percentages to
// the frequencies, with only the frequencies for a marginal table; the others
// from the frequencies on.
std::vector<VersionOffice> VersionesOffice(int contenido, bool excel, bool marginal);
// Whether the caption, up to its first ":", names a marginal table.
bool CaptionMarginal(const std::string& caption);

struct ParteOffice {
    RejillaTexto rejilla;
    std::string nombre;  // the label, then " [" and the block's title "]"
};
// The grid as the split mode queues it. A row block with a base row gets an
// empty row under the fixed rows and its base row before its own rows. A
// table without such blocks goes whole.
std::vector<ParteOffice> PartesOffice(const RejillaTabla& tabla, const std::string& etiqueta, int division);

// Queues every part under the table's title, headed by the title and, on a
// line of its own, the part's name; with the window's number as key and the
// header and footer texts.
struct DestinoColaTabla {
    std::string titulo;
    int clave = 0;
    std::string pie, cabecera;
};
void EncolarPartesOffice(const RejillaTabla& tabla, const std::string& etiqueta, int division,
                         const DestinoColaTabla& destino);
// "Ponderado por" and the weight variable's name for a weighted table; "" otherwise.
std::string NotaPonderacion(const TTabulacion& tabla);
// The header text with the weighting note as its last line.
std::string CabeceraConPonderacion(const std::string& cabecera, const TTabulacion& tabla);
