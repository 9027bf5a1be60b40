#pragma once
// The selected records of the study written into a new dBase or Paradox
// table: one field per variable (one per code for multiple and virtual
// variables), one row per selected record in selection order.
#include <string>
#include <vector>

#include "io/EscritorTabla.h"

class TEstudi;

inline constexpr const char* kTituloExpBaseDatos = "Exportar a base de datos";

struct CampoExportado {
    std::string nombre;
    std::string alternativo;  // "V_n", or "V_n_k" for a code's field
    TipoCampoEscrito tipo = TipoCampoEscrito::Entero;
    int longitud = 0;
    int variable = -1;
    int codigo = -1;  // the code's index for multiple and virtual variables
};

// The name of a code's field: the variable's name, "_" and the code's number
// from 1, the name shortened so that it keeps to 10 characters.
std::string NombreCampoCodigo(const std::string& nombre, int numCodigos, int numero);

// The fields of the study's variables in study order; exportable is false
// when every variable is a multiple variable without codes (or there are none).
std::vector<CampoExportado> CamposExportacion(const TEstudi& e, bool& exportable);

// Defines the fields (each under its alternative name when its own is
// refused) and writes the rows; false after the message.
bool ExportarTablaBaseDatos(TEstudi& e, EscritorTabla& tabla);

// The export of the current study to the table file, as Save As runs it:
// the overwrite question when the file exists, then the whole export.
class TExpBaseDatos {
public:
    explicit TExpBaseDatos(const std::string& ruta);
    bool Escrita() const { return escrita_; }

private:
    bool escrita_ = false;
};
