#pragma once
// Which pages a print from the preview takes: all, the current one, or an
// interval text of page numbers and ranges ("1;3;5_12;14" with the list
// separator). Printed page numbers count from the study's first page number;
// the result is 1-based positions in the order first named, without repeats.
// An open range ("_5", "3_") runs to the first or the last page.
#include <string>
#include <string_view>
#include <vector>

enum class EleccionPaginas { Todas, Actual, Intervalo };

struct PaginasElegidas {
    bool bien = false;
    std::vector<int> posiciones;
    std::string error;     // the message when not bien
    bool ninguna = false;  // the text read, but no page in it was taken
};

PaginasElegidas ElegirPaginas(EleccionPaginas eleccion, int actual, int total, std::string_view intervalo,
                              int primeraPagina);
// The explanation's example with the list separator in place of its commas.
std::string EjemploIntervalo(char separador);
