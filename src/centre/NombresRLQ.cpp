/*
 * Builds and takes apart the names that tie score, order and rank variables to a generation, a
 * brand and an item. Writers pad through AnadirDosCifras; readers go through DosDigitos at
 * positions counted from the prefix, the last "_" or the end of the name. Rank names are first cut
 * down to their score name and then read by the same score reader.
 */
#include "centre/NombresRLQ.h"

#include "study/EstudioActual.h"

namespace {

// The number of two decimal digits at pos, or none.
std::optional<int> DosDigitos(std::string_view t, std::size_t pos) {
    // Checked before the characters are touched, so a name that ends too early gives none.
    if (pos + 2 > t.size()) return std::nullopt;
    const char a = t[pos];
    const char b = t[pos + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
    return (a - '0') * 10 + (b - '0');
}

// Appends n as DosCifras writes it.
void AnadirDosCifras(std::string& t, int n) {
    if (n >= 0 && n < 100) {
        t += static_cast<char>('0' + n / 10);
        t += static_cast<char>('0' + n % 10);
    } else {
        t += std::to_string(n);
    }
}

}  // namespace

std::string DosCifras(int n) {
    std::string t;
    AnadirDosCifras(t, n);
    return t;
}

std::string NombrePuntuacionRLQ(int generacion, int marca, int item) {
    std::string t(kPrefijoRLQ);
    AnadirDosCifras(t, generacion);
    t += '_';
    AnadirDosCifras(t, marca);
    t += '_';
    AnadirDosCifras(t, item);
    return t;
}

std::string NombreOrdenRLQ(int generacion, int marca, int ultimoItem) {
    return "MAR" + DosCifras(generacion) + "_" + DosCifras(marca) + "_" + DosCifras(ultimoItem);
}

std::optional<int> GeneracionRLQ(std::string_view nombre) {
    // Searched anywhere in the name, so "$RLQ05_01_02_1" gives 5 just as "RLQ05_01_02" does.
    const std::size_t p = nombre.find(kPrefijoRLQ);
    if (p == std::string_view::npos) return std::nullopt;
    return DosDigitos(nombre, p + 3);
}

std::optional<ClaveRLQ> LeerPuntuacionRLQ(std::string_view nombre) {
    if (!nombre.starts_with(kPrefijoRLQ) || nombre.size() < 5) return std::nullopt;
    // In "RLQ01_03_02" the last "_" is at 8, so the brand is read at 6 and the item at 9.
    const std::size_t ultimo = nombre.rfind('_');
    if (ultimo == std::string_view::npos || ultimo < 2) return std::nullopt;
    const auto g = DosDigitos(nombre, 3);
    const auto m = DosDigitos(nombre, ultimo - 2);
    const auto i = DosDigitos(nombre, nombre.size() - 2);
    if (!g || !m || !i) return std::nullopt;
    return ClaveRLQ{*g, *m, *i};
}

std::string PuntuacionDeRango(const std::string& nombre) {
    if (nombre.rfind(kPrefijoRangoRLQ, 0) != 0) return {};
    const std::size_t ultimo = nombre.rfind('_');
    if (ultimo == std::string::npos || ultimo < 2) return {};
    // For "$RLQ01_03_02_1" the last "_" is at 12: 11 characters from position 1 drop both the "$"
    // and "_1".
    return nombre.substr(1, ultimo - 1);
}

std::optional<ClaveRLQ> LeerRangoRLQ(std::string_view nombre) {
    if (!nombre.starts_with(kPrefijoRangoRLQ)) return std::nullopt;
    const std::size_t ultimo = nombre.rfind('_');
    if (ultimo == std::string_view::npos || ultimo < 2) return std::nullopt;
    return LeerPuntuacionRLQ(nombre.substr(1, ultimo - 1));
}

bool EsPuntuacionRLQ(std::string_view nombre) {
    // The reader alone does not look at the separator after the generation; the fixed length and
    // both "_" positions reject "RLQ01x03_02".
    return nombre.size() == 11 && nombre[5] == '_' && nombre[8] == '_' && LeerPuntuacionRLQ(nombre).has_value();
}

std::vector<int> VariablesRLQ() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i)
        if (VariablePorIndice(i)->Objeto->Nombre().find(kPrefijoRLQ) != std::string::npos) r.push_back(i);
    return r;
}
