#pragma once
// "Excel a Sinónimo": code lists read from three columns of the active sheet
// of several workbooks become synonym variables of one source variable, one
// per list, and for the lists with codes marked "C" one more carrying only
// those.
#include <string>
#include <vector>

class TEstudi;

struct ColumnasSinonimo {
    int marca = 4;    // "C"
    int nombres = 5;  // "Nom Codis"
    int valores = 6;  // "Valor Codis"
};

// One list: its codes' labels and definitions and the 1-based positions marked "C".
struct GrupoSinonimo {
    std::vector<std::string> etiquetas;
    std::vector<std::string> definiciones;
    std::vector<int> marcados;
};

// The three columns as read, cleaned and cut into lists; false after the
// message when the columns do not line up.
bool GruposSinonimo(std::vector<std::string> marcas, std::vector<std::string> nombres,
                    std::vector<std::string> valores, std::vector<GrupoSinonimo>& grupos);

// Reads the workbooks in order and builds the variables; false after a message.
bool ExcelASinonimo(TEstudi& e, const std::vector<std::string>& libros, int origen, const ColumnasSinonimo& columnas);
