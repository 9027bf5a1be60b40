/*
 * Carries a table's header and footer between three forms: one string with line feeds in the
 * study's options, a vector of lines in the struct, and a counted block in the definition text.
 * LineasTexto and Unir convert between the first two, EscribirTexto and LeerTexto between the last
 * two. The struct is a working copy, so edits reach the study when FijarTextosEstudio runs.
 */
#include "tabulation/TextosTablaDialogo.h"

#include <algorithm>

#include "macros/FicheroParametrosDialogo.h"
#include "study/EstudioActual.h"

namespace {

// Empty text gives no lines, but a closing line feed gives a last empty one: "a\n" becomes "a" and
// "", which Unir joins back to "a\n".
std::vector<std::string> LineasTexto(const std::string& texto) {
    std::vector<std::string> lineas;
    if (texto.empty()) return lineas;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t fin = texto.find('\n', inicio);
        lineas.push_back(texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio));
        if (fin == std::string::npos) break;
        inicio = fin + 1;
    }
    return lineas;
}

std::string Unir(const std::vector<std::string>& lineas) {
    std::string texto;
    for (std::size_t i = 0; i < lineas.size(); ++i) texto += (i > 0 ? "\n" : "") + lineas[i];
    return texto;
}

void EscribirTexto(EscritorParametros& e, const std::vector<std::string>& lineas, int alineacion) {
    e.Linea(std::to_string(lineas.size()));
    for (const std::string& l : lineas) e.Linea(l);
    // The text counts alignments from 1 and memory from 0, so right (2) is written as 3.
    e.Linea(std::to_string(alineacion + 1));
}

bool LeerTexto(LectorParametros& l, std::vector<std::string>& lineas, int& alineacion) {
    std::string linea;
    int n = 0;
    if (!l.LeerLinea(linea) || !LeerEnteroDeLinea(linea, n) || n < 0) return false;
    lineas.clear();
    for (int i = 0; i < n; ++i) {
        if (!l.LeerLinea(linea)) return false;
        lineas.push_back(linea);
    }
    if (!l.LeerLinea(linea)) return false;
    while (!linea.empty() && static_cast<unsigned char>(linea.back()) < 33) linea.pop_back();
    // Anything but "1" or "2", an empty line included, reads as right (2).
    alineacion = linea == "1" ? 0 : linea == "2" ? 1 : 2;
    return true;
}

}  // namespace

void TTextosTablaDialogo::TextosDelEstudio() {
    const TPropietats& o = EstudioActual().Opciones;
    Cabecera = LineasTexto(o.CabTab);
    Pie = LineasTexto(o.PieTab);
    // Option values above 2 are capped to right, so a 7 becomes 2.
    AlinCabecera = std::min<int>(o.AliCabTab, 2);
    AlinPie = std::min<int>(o.AliPieTab, 2);
}

void TTextosTablaDialogo::FijarTextosEstudio() const {
    TPropietats& o = EstudioActual().Opciones;
    o.CabTab = Unir(Cabecera);
    o.AliCabTab = static_cast<std::uint8_t>(AlinCabecera);
    o.PieTab = Unir(Pie);
    o.AliPieTab = static_cast<std::uint8_t>(AlinPie);
}

void TTextosTablaDialogo::EscribirTextos(EscritorParametros& e) const {
    EscribirTexto(e, Cabecera, AlinCabecera);
    EscribirTexto(e, Pie, AlinPie);
}

bool TTextosTablaDialogo::LeerTextos(LectorParametros& l) {
    // Same order as EscribirTextos; once the header fails, && leaves the footer unread.
    return LeerTexto(l, Cabecera, AlinCabecera) && LeerTexto(l, Pie, AlinPie);
}
