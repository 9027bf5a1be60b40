#pragma once
// One table of a database, read field by field and row by row, whatever
// holds it: dBase files, Access databases. Texts come as UTF-8, numbers,
// booleans (0 or 1), dates and times (OLE dates) as numbers.
#include <memory>
#include <string>
#include <vector>

enum class ClaseCampo { Texto, Entero, Real, Booleano, Fecha, Hora, FechaHora, Desconocido };

struct CampoTabla {
    std::string nombre{};
    ClaseCampo clase = ClaseCampo::Desconocido;
    int tamano = 0;
};

struct ValorTabla {
    bool nulo = true;
    std::string texto{};
    double numero = 0.0;
};

class LectorTabla {
public:
    virtual ~LectorTabla() = default;
    virtual const std::vector<CampoTabla>& Campos() const = 0;
    virtual int NumFilas() const = 0;
    // The row's values, one per field; false with the reason when it cannot be read.
    virtual bool LeerFila(int fila, std::vector<ValorTabla>& valores, std::string& motivo) = 0;
};

// The reader of a table file by its extension: ".db" Paradox, else dBase;
// null with the reason when the file cannot be read.
std::unique_ptr<LectorTabla> AbrirTablaFichero(const std::string& fichero, std::string& motivo);
