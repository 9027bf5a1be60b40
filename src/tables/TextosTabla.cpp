/*
 * Edits header texts on copies taken by value, so the caller's string stays as it was, and reads
 * the intra-group list of a tabulation. Element 0 of that list says whether the blocks go by
 * columns or by rows; the elements from 1 on hold the statistic of each block entry.
 */
#include "tables/TextosTabla.h"

#include <algorithm>

#include "shell/Traduccion.h"

namespace {

constexpr int kIntraColumnas = 2;
constexpr int kIntraFilas = 1;

// parte must not be empty: find would return the same position forever.
void QuitarTodo(std::string& t, const std::string& parte) {
    for (std::size_t p = t.find(parte); p != std::string::npos; p = t.find(parte, p)) t.erase(p, parte.size());
}

}  // namespace

std::string TextoCabecera(std::string texto, bool saltos) {
    QuitarTodo(texto, "<BR>");
    std::replace(texto.begin(), texto.end(), '^', saltos ? '\r' : ' ');
    return texto;
}

std::string SinCircunflejos(std::string texto) {
    QuitarTodo(texto, "^");
    return texto;
}

std::string ReemplazarDolar(std::string etiqueta, const std::string& texto) {
    const std::size_t p = etiqueta.find('$');
    if (p != std::string::npos) etiqueta.replace(p, 1, texto);
    return etiqueta;
}

bool HayIntra(const TTabulacion& t) { return t.TiposIntra.Count() > 0; }
bool IntraPorColumnas(const TTabulacion& t) { return HayIntra(t) && t.TiposIntra.Elemento(0) == kIntraColumnas; }
bool IntraPorFilas(const TTabulacion& t) { return HayIntra(t) && t.TiposIntra.Elemento(0) == kIntraFilas; }

std::string EtiquetaIntra(const TTabulacion& t, int entrada) {
    static const char* const kNombres[] = {"[Intra=Suma]", "[Intra=Media]", "[Intra=Máximo]", "[Intra=Mínimo]"};
    // Count() includes the orientation element, so a Count() of 3 gives labels for entries 1 and 2
    // only.
    if (entrada < 1 || entrada >= t.TiposIntra.Count()) return {};
    const int tipo = t.TiposIntra.Elemento(entrada);
    return tipo >= 0 && tipo < 4 ? Traducir(kNombres[tipo]) : std::string();
}
