/*
 * Decides which heading cells may be retyped and converts a cell's text to editor lines and back.
 * LineasEdicion drops the style prefix and splits the content; TextoEditado puts the old prefix in
 * front of what was typed. CR is the line break inside a cell, and both directions have to agree
 * on it.
 */
#include "tables/EdicionCelda.h"

#include "model/CeldaTabla.h"

namespace {

constexpr std::size_t kMaxResto = 1000;

// Control characters count as blanks, CR and LF included; the cast keeps bytes from 0x80 up from
// comparing as negative and being trimmed.
bool Blanco(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view Recortar(std::string_view t) {
    while (!t.empty() && Blanco(t.front())) t.remove_prefix(1);
    while (!t.empty() && Blanco(t.back())) t.remove_suffix(1);
    return t;
}

}  // namespace

bool CeldaEditable(int tipo, bool sinColumnaTotal, int columnasFijas, int filasFijas, int columnas, int filas,
                   int columna, int fila) {
    if (columna < 0 || fila < 0 || columna >= columnas || fila >= filas) return false;
    const bool cabecera = columna < columnasFijas || fila < filasFijas;
    const bool marginal = tipo == 0 || tipo == 1;
    const bool cruce = tipo == 2 || tipo == 3;
    if (cabecera && (marginal || (cruce && sinColumnaTotal))) return true;
    // With 2 fixed columns and 3 fixed rows, (0, 5) and (1, 1) may be edited, (1, 5) and (3, 2)
    // may not.
    return cruce && (columna < columnasFijas - 1 || fila < filasFijas - 1);
}

std::vector<std::string> LineasEdicion(std::string_view texto) {
    std::vector<std::string> lineas;
    std::string_view resto = Recortar(ContenidoCelda(texto));
    for (std::size_t p = resto.find('\r'); p != std::string_view::npos; p = resto.find('\r')) {
        lineas.emplace_back(Recortar(resto.substr(0, p)));
        // Trimming the rest also eats further CRs, so empty lines vanish: "A\r\rB" gives "A" and
        // "B".
        resto = Recortar(resto.substr(p + 1, kMaxResto));
    }
    if (!resto.empty()) lineas.emplace_back(resto);
    return lineas;
}

std::string TextoEditado(std::string_view anterior, std::string_view escrito) {
    std::string_view prefijo = PrefijoCelda(anterior);
    if (prefijo.empty()) prefijo = "F";
    std::string contenido(Recortar(escrito));
    std::string t;
    for (std::size_t i = 0; i < contenido.size(); ++i) {
        // CR LF leaves one CR, written when the LF is reached.
        if (contenido[i] == '\r' && i + 1 < contenido.size() && contenido[i + 1] == '\n') continue;
        t += contenido[i] == '\n' ? '\r' : contenido[i];
    }
    return std::string(prefijo) + t;
}
