#pragma once
// A workbook read for an import: its sheets and any rectangle of a sheet as
// cell texts under the program's rules (numbers with the regional decimal
// separator, dates and times as the study writes them). ".xlsx" is read with
// libzip and pugixml, ".xls" with FreeXL; the file's first bytes choose. The
// file is outside input: no size it states is trusted for an allocation.
#include <memory>
#include <string>
#include <vector>

// The cells of a rectangle, row by row; empty texts where a cell is empty.
struct RangoCeldas {
    int columnas = 0;
    int filas = 0;
    std::vector<std::string> celdas;
    const std::string& Celda(int columna, int fila) const {
        return celdas[static_cast<std::size_t>(fila) * static_cast<std::size_t>(columnas) +
                      static_cast<std::size_t>(columna)];
    }
};

class LibroExcel {
public:
    virtual ~LibroExcel() = default;
    // The workbook in the file; null, with the reason, when it is none or is damaged.
    static std::unique_ptr<LibroExcel> Abrir(const std::string& fichero, std::string& motivo);

    virtual std::vector<std::string> Hojas() const = 0;
    // The sheet shown when the workbook was saved (0 when the file does not say).
    virtual int HojaActiva() const = 0;
    // Columns colIni..colFin and rows filIni..filFin, 1-based and inclusive;
    // false with the reason when the sheet cannot be read.
    virtual bool LeerRango(int hoja, int colIni, int filIni, int colFin, int filFin, RangoCeldas& rango,
                           std::string& motivo) = 0;
    // The column (1-based) from row 1 to the sheet's last row with a cell, as
    // texts: the columns of one sheet line up.
    virtual bool LeerColumna(int hoja, int columna, std::vector<std::string>& textos, std::string& motivo) = 0;
};

// The regional texts of a number, an OLE date, a time, or both.
std::string TextoNumeroExcel(double x);
std::string TextoFechaExcel(double serie, bool fecha, bool hora);
