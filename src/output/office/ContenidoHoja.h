#pragma once
// A sheet whose cells are produced on demand, row by row, instead of being
// held in memory: the study's data sheets. The workbook writers hand it a
// sink that writes the cells straight into the sheet's part, so a sheet of a
// million rows never stands in memory whole.
#include <string_view>

// Where the cells go. Rows and columns count from 0; the rows come in
// increasing order and, within a row, the columns too.
class SumideroHoja {
public:
    virtual ~SumideroHoja() = default;
    virtual bool Texto(int fila, int columna, std::string_view texto) = 0;
    virtual bool Numero(int fila, int columna, double numero) = 0;
    // A date serial shown with the day/month/year format.
    virtual bool Fecha(int fila, int columna, double serie) = 0;
};

class ContenidoHoja {
public:
    virtual ~ContenidoHoja() = default;
    // Every cell of the sheet into the sink; false when the sink failed.
    virtual bool Escribir(SumideroHoja& sumidero) const = 0;
};
