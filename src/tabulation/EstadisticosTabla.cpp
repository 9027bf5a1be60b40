/*
 * Looks up captions by using a code as the index into fixed arrays of Spanish texts and passes the
 * result through Traducir, except for a mode name asked for with interfaz off. An index outside
 * its array leaves the caller's string untouched, so a fallback has to be in the string before the
 * call.
 */
#include "tabulation/EstadisticosTabla.h"

#include <array>

#include "shell/Traduccion.h"

namespace {

// Entries follow the order of CodigoEstadisticoTabla, here and in kCortos. A list shorter than the
// declared size still compiles and leaves null pointers at the end.
constexpr std::array<const char*, kNumCodigosEstadisticoTabla> kLargos = {
    "Base",  "Suma",  "Media",  "Máximo",  "Mínimo",  "Desviación típica", "% Varianza explicada",
    "Coeficiente variación", "Intervalo confianza", "T de Student", "Correlación", "Ratio"};

constexpr std::array<const char*, kNumCodigosEstadisticoTabla> kCortos = {
    "Base", "Suma", "Media", "Máximo", "Mínimo", "Des.Tip.", "% Varianza explicada",
    "Coeficiente variación", "Int.Con.", "T-Student", "Corr.", "Rat."};

constexpr std::array<const char*, 10> kTiposTabla = {
    "Básica: Marginales",           "Tabla básica",
    "Tabla general: Descriptivos",  "Tabla general: Est. en filas",
    "Tabla general: Est. en columnas", "Tabla general: Est.  en celdas",
    "Contraste T-Student",          "Tabla de escalas",
    "Tabulación ver. 4.0",          "Tabla general: Est. en celdas ver 4.0"};

constexpr std::array<const char*, kNumModosTabulacion> kModos = {
    "marginal frecuencias", "marginal estadísticos", "frecuencias", "estadísticos", "estadísticos celdas"};

template <std::size_t N>
void Nombre(const std::array<const char*, N>& nombres, int codigo, std::string& texto) {
    if (codigo < 0 || codigo >= static_cast<int>(N)) return;
    texto = Traducir(nombres[static_cast<std::size_t>(codigo)]);
}

}  // namespace

void NombreEstadisticoTabla(int codigo, std::string& texto) { Nombre(kLargos, codigo, texto); }

void NombreEstadisticoTablaCorto(int codigo, std::string& texto) { Nombre(kCortos, codigo, texto); }

std::string NombreTipoTabla(int tipo) {
    std::string texto = Traducir("Desconocido");
    // Kind 0x83 is read as 3, "Tabla general: Est. en filas"; kind 12 has no name and keeps
    // "Desconocido".
    Nombre(kTiposTabla, tipo & 0x7F, texto);
    return texto;
}

void TextoTipoTabulacion(int modo, bool interfaz, std::string& texto) {
    // The mask gives 0 to 127 even for a negative mode, so testing the upper bound is enough.
    const int m = modo & 0x7F;
    if (m >= kNumModosTabulacion) return;
    const char* nombre = kModos[static_cast<std::size_t>(m)];
    texto = interfaz ? Traducir(nombre) : nombre;
}
