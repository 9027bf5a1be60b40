/*
 * Recognises a workbook by its first bytes, whatever its extension, and hands it to the matching
 * reader. It also holds the number and date formatting that cell texts go through.
 */
#include "io/LibroExcel.h"

#include <cstdio>

#include "model/Misc.h"
#include "platform/NumberFormat.h"
#include "study/Workspace.h"

std::unique_ptr<LibroExcel> AbrirLibroXlsx(const std::string& fichero, std::string& motivo);
std::unique_ptr<LibroExcel> AbrirLibroXls(const std::string& fichero, std::string& motivo);

namespace {

// "PK\3\4" opens a zip package, the compound-file signature an ".xls".
std::string Firma(const std::string& fichero) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(fichero.c_str(), "rb"), &std::fclose);
    char bytes[8] = {};
    // A file that does not open gives an empty text and a short one fewer bytes; neither can match
    // a signature longer than itself.
    const std::size_t n = f ? std::fread(bytes, 1, sizeof bytes, f.get()) : 0;
    return std::string(bytes, n);
}

}  // namespace

std::unique_ptr<LibroExcel> LibroExcel::Abrir(const std::string& fichero, std::string& motivo) {
    const std::string firma = Firma(fichero);
    if (firma.rfind("PK\x03\x04", 0) == 0) return AbrirLibroXlsx(fichero, motivo);
    if (firma == std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) return AbrirLibroXls(fichero, motivo);
    motivo = "not a workbook";
    return nullptr;
}

std::string TextoNumeroExcel(double x) { return numfmt::FloatToStr(x, CurrentWorkspace().Regional.decimal); }

std::string TextoFechaExcel(double serie, bool fecha, bool hora) {
    // Both halves come from the same serial. With neither flag set, the time is written.
    if (fecha && hora) return FechaATexto(serie) + " " + HoraATexto(serie);
    return fecha ? FechaATexto(serie) : HoraATexto(serie);
}
