/*
 * Gathers the closing remarks of an import in the order they are added, and shows them as one
 * message with the lines joined by carriage returns.
 */
#include "io/InformeImportacion.h"

#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"

namespace {

constexpr std::size_t kMaxEntradas = 20;

}  // namespace

// 25 entries give the heading with (25), the first 20 and a line of points; an empty list adds not
// even the heading.
void InformeImportacion::AnadirLista(const std::string& encabezado, const std::vector<std::string>& entradas) {
    if (entradas.empty()) return;
    lineas_.push_back(encabezado + " (" + numfmt::IntToStr(static_cast<std::int64_t>(entradas.size())) + "):");
    for (std::size_t k = 0; k < entradas.size() && k < kMaxEntradas; ++k) lineas_.push_back("  " + entradas[k]);
    if (entradas.size() > kMaxEntradas) lineas_.push_back("  ...");
}

std::string InformeImportacion::Texto() const {
    std::string t;
    for (const std::string& l : lineas_) t += (t.empty() ? "" : "\r") + l;
    return t;
}

void InformeImportacion::Mostrar(const std::string& titulo) const {
    if (!Vacio()) MostrarMensaje(Texto(), titulo);
}
