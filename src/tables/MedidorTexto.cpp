/*
 * Multiplies a line's Cp1252 character count by a fixed width; the cache measures a text only on
 * its first request.
 */
#include "tables/MedidorTexto.h"

#include "platform/Cp1252.h"

int MedidorFijo::Ancho(std::string_view linea) const { return ancho_ * static_cast<int>(cp1252::Length(linea)); }

int CacheAnchos::Ancho(const std::string& linea) {
    const auto p = anchos_.find(linea);
    if (p != anchos_.end()) return p->second;
    const int ancho = medidor_.Ancho(linea);
    anchos_.emplace(linea, ancho);
    return ancho;
}
