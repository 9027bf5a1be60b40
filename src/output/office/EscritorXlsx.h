#pragma once
// Writing the Excel writer's sheets into a file: a workbook of our own through
// libxlsxwriter, or the new sheets appended to an opened workbook's package.
#include <memory>
#include <string>
#include <vector>

#include "output/office/MsExcel.h"

// The cell format of dates in data sheets.
inline constexpr const char* kFormatoFechaExcel = "dd/mm/yyyy";

// Every sheet, the current one active; false with the reason (old file intact).
bool EscribirXlsx(const std::vector<std::unique_ptr<HojaExcel>>& hojas, int actual, const std::string& ruta,
                  std::string& motivo);
// The package with the sheets in their order: those of the package as they
// were, ours as new sheet parts; false with the reason (old file intact).
bool AnadirHojasXlsx(const PaqueteOoxml& paquete, const std::vector<std::unique_ptr<HojaExcel>>& hojas, int actual,
                     const std::string& ruta, std::string& motivo);
// "&L", "&C", "&R" followed by the texts that are set, "&" doubled in them.
std::string TextoCabeceraExcel(const std::string (&textos)[3]);
