#pragma once
// The study laid out as data sheets: every variable a column headed by its
// name (a multiple or virtual variable one 0/1 column per code, headed name
// + "_" + k), every record a row under the header, all records whether
// selected or not. A sheet takes 255 columns of single variables, code
// columns up to 256. Values are read from the typed columns a block of
// records at a time: numbers as numbers, dates as date serials, marks as
// their texts.
#include <memory>
#include <string>
#include <vector>

#include "output/office/ContenidoHoja.h"

class TEstudi;
class LectorColumnasLibro;

// One sheet: the readers of its variables and, per sheet column, which
// reader and which of its columns.
class HojaEstudio : public ContenidoHoja {
public:
    struct Columna {
        int lector = 0;
        int subcolumna = 0;
        std::string cabecera;
    };
    HojaEstudio(std::shared_ptr<std::vector<std::unique_ptr<LectorColumnasLibro>>> lectores,
                std::vector<Columna> columnas, int registros);
    bool Escribir(SumideroHoja& sumidero) const override;
    int NumColumnas() const { return static_cast<int>(columnas_.size()); }

private:
    std::shared_ptr<std::vector<std::unique_ptr<LectorColumnasLibro>>> lectores_;
    std::vector<Columna> columnas_;
    int registros_;
};

// The sheets of the current study in column order. Dates that no sheet can
// show are written empty and counted into *fechasVacias as the sheets are
// written.
std::vector<std::shared_ptr<HojaEstudio>> HojasDelEstudio(const TEstudi& e, int* fechasVacias);

// The Excel serial of an OLE date (the two agree from 1 March 1900 on, and
// Excel counts a 29 February 1900); false for a date before 1900 or past 9999.
bool SerieExcelDeFecha(double ole, double& serie);
