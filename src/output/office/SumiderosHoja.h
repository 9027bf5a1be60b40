#pragma once
// The two sinks of a sheet of content: libxlsxwriter's worksheet (a workbook
// of our own) and the XML of a sheet part (a sheet appended to an opened
// workbook's package).
#include <string>
#include <string_view>
#include <vector>

#include "output/office/ContenidoHoja.h"

struct lxw_worksheet;
struct lxw_format;

class SumideroXlsxwriter : public SumideroHoja {
public:
    SumideroXlsxwriter(lxw_worksheet* hoja, lxw_format* fecha) : hoja_(hoja), fecha_(fecha) {}
    bool Texto(int fila, int columna, std::string_view texto) override;
    bool Numero(int fila, int columna, double numero) override;
    bool Fecha(int fila, int columna, double serie) override;
    // The libxlsxwriter error of the first failed write; 0 when none failed.
    int Error() const { return error_; }

private:
    bool Resultado(int error);

    lxw_worksheet* hoja_;
    lxw_format* fecha_;
    std::string texto_;
    int error_ = 0;
};

// The whole worksheet part of the content, dates in the cell format of
// index estiloFecha, strings inline.
std::string XmlHojaContenido(const ContenidoHoja& contenido, int estiloFecha);
