/*
 * Turns a selected block of a table grid into clipboard text, plain or with its headers, or into a
 * smaller grid of its own. All three ways first limit the selection with Acotada, so their loops
 * need no further bounds checks on it. For the text with headers, a ReglaCopia decides how the
 * line breaks inside each cell are treated.
 */
#include "tables/CopiaTabla.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/NumberFormat.h"
#include "model/CeldaTabla.h"

namespace {

constexpr char kFinLinea[] = "\r\n";

void Reemplazar(std::string& texto, char de, char por) { std::replace(texto.begin(), texto.end(), de, por); }

void Quitar(std::string& texto, char c) { texto.erase(std::remove(texto.begin(), texto.end(), c), texto.end()); }

bool PrimeraLineaNumerica(const std::string& texto, char decimal) {
    double valor = 0.0;
    // Without a CR, find gives npos and the whole text is tested.
    return numfmt::ParseNumber(std::string_view(texto).substr(0, texto.find('\r')), decimal, valor);
}

void Linea(std::string& salida, const RejillaTexto& r, const SeleccionRejilla& s, int fila, bool fija,
           const ReglaCopia& regla) {
    for (int c = 0; c < r.columnasFijas && c < r.Columnas(); ++c)
        salida += regla(ContenidoCopiado(r.Celda(c, fila)), fija ? ParteCopia::Esquina : ParteCopia::CeldaFija) + '\t';
    for (int c = s.izquierda; c <= s.derecha; ++c) {
        if (c > s.izquierda) salida += '\t';
        salida += regla(ContenidoCopiado(r.Celda(c, fila)), fija ? ParteCopia::FilaFija : ParteCopia::Seleccion);
    }
    salida += kFinLinea;
}

// The selection inside the grid's body.
SeleccionRejilla Acotada(const RejillaTexto& r, SeleccionRejilla s) {
    // Example: with 2 fixed columns in a grid of 5, a selection of columns 0 to 5 becomes 2 to 4.
    // A selection wholly outside the body ends up with its end before its start, and the callers'
    // loops then do nothing.
    s.izquierda = std::max(s.izquierda, r.columnasFijas);
    s.arriba = std::max(s.arriba, r.filasFijas);
    s.derecha = std::min(s.derecha, r.Columnas() - 1);
    s.abajo = std::min(s.abajo, r.Filas() - 1);
    return s;
}

}  // namespace

std::string TextoCopiaSeleccion(const RejillaTexto& rejilla, const SeleccionRejilla& seleccion) {
    const SeleccionRejilla s = Acotada(rejilla, seleccion);
    std::string salida;
    for (int f = s.arriba; f <= s.abajo; ++f) {
        for (int c = s.izquierda; c <= s.derecha; ++c) {
            if (c > s.izquierda) salida += '\t';
            salida += ContenidoCopiado(rejilla.Celda(c, f));
        }
        salida += kFinLinea;
    }
    return salida;
}

std::string CopiaEspecial(const RejillaTexto& rejilla, const SeleccionRejilla& seleccion, const ReglaCopia& regla) {
    const SeleccionRejilla s = Acotada(rejilla, seleccion);
    std::string salida;
    for (int f = 0; f < rejilla.filasFijas && f < rejilla.Filas(); ++f) Linea(salida, rejilla, s, f, true, regla);
    for (int f = s.arriba; f <= s.abajo; ++f) Linea(salida, rejilla, s, f, false, regla);
    return salida;
}

ReglaCopia ReglaCopiaNumeros(char decimal) {
    // The separator is captured by value, so the rule stays valid after this function returns.
    return [decimal](std::string texto, ParteCopia parte) {
        if (parte == ParteCopia::Esquina || parte == ParteCopia::CeldaFija) {
            Reemplazar(texto, '\r', ' ');
            return texto;
        }
        // A number's lines must stay apart or their digits would run together: with a decimal
        // comma, "12,5\r30" becomes "12,5 30". Other texts are joined without a blank.
        if (PrimeraLineaNumerica(texto, decimal))
            Reemplazar(texto, '\r', ' ');
        else
            Quitar(texto, '\r');
        if (parte == ParteCopia::FilaFija) Quitar(texto, '\n');
        return texto;
    };
}

namespace {

std::string CeldaResultados(const std::string& celda) {
    std::string texto;
    const std::string_view contenido = ContenidoCelda(celda);
    for (std::size_t i = 0; i < contenido.size(); ++i) {
        const char c = contenido[i];
        // CR LF counts as one break: c already holds the CR when the LF is skipped, so "a\r\nb"
        // becomes "a b" with a single blank.
        if (c == '\r' && i + 1 < contenido.size() && contenido[i + 1] == '\n') ++i;
        texto += c == '\r' || c == '\n' ? ' ' : c;
    }
    return texto;
}

}  // namespace

RejillaTexto RejillaSeleccion(const RejillaTexto& rejilla, const SeleccionRejilla& seleccion) {
    const SeleccionRejilla s = Acotada(rejilla, seleccion);
    // The two lists map each new column and row to its source, fixed ones first, so that the
    // headers stay next to the selected cells.
    std::vector<int> columnas, filas;
    for (int c = 0; c < rejilla.columnasFijas && c < rejilla.Columnas(); ++c) columnas.push_back(c);
    for (int c = s.izquierda; c <= s.derecha; ++c) columnas.push_back(c);
    for (int f = 0; f < rejilla.filasFijas && f < rejilla.Filas(); ++f) filas.push_back(f);
    for (int f = s.arriba; f <= s.abajo; ++f) filas.push_back(f);
    // The fixed counts are limited to the real size, matching the number of fixed entries in the
    // lists.
    RejillaTexto r(static_cast<int>(columnas.size()), static_cast<int>(filas.size()),
                   std::min(rejilla.columnasFijas, rejilla.Columnas()), std::min(rejilla.filasFijas, rejilla.Filas()));
    r.anchoDefecto = rejilla.anchoDefecto;
    r.altoDefecto = rejilla.altoDefecto;
    r.fuente = rejilla.fuente;
    for (std::size_t c = 0; c < columnas.size(); ++c) {
        // Widths are appended in the new column order, so entry c belongs to new column c even
        // where source columns were skipped.
        r.anchos.push_back(rejilla.Ancho(columnas[c]));
        for (std::size_t f = 0; f < filas.size(); ++f)
            r.PonerCelda(static_cast<int>(c), static_cast<int>(f), CeldaResultados(rejilla.Celda(columnas[c], filas[f])));
    }
    return r;
}
