/*
 * Lays a grid of texts out as typed sheet cells, in two passes over the grid. The first pass
 * splits each cell into trimmed lines, marks the rows that hold a figure and notes which grid
 * columns need a letters column beside them. The sheet position of each grid column is then fixed
 * from those notes, and the second pass places the cells, moving down by as many sheet rows as
 * each grid row needs. Both passes ask the same question of LeerCifra with the same separator, so
 * the columns reserved by the first match the letters placed by the second.
 */
#include "output/office/RejillaEnHoja.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/StringUtils.h"
#include "model/TextoRejilla.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"

namespace {

constexpr double kAltoLinea = 15;  // points a line of the default font takes
// Excel takes no column wider than 255 characters, so AnchoTexto stops its estimate there.
constexpr double kAnchoMaximo = 255;

bool Digito(char c) { return c >= '0' && c <= '9'; }
bool Letra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool Blanco(char c) { return c == ' ' || c == '\t'; }

// Significance letters: a letter, then letters and digits ("a", "ABCD", "B1").
bool SonLetras(std::string_view t) {
    // The first character must be a letter, so "12a" is not letters; accented letters do not count
    // either.
    if (t.empty() || !Letra(t.front())) return false;
    return std::all_of(t.begin(), t.end(), [](char c) { return Letra(c) || Digito(c); });
}

std::string_view SinBlancos(std::string_view t) {
    while (!t.empty() && Blanco(t.front())) t.remove_prefix(1);
    while (!t.empty() && Blanco(t.back())) t.remove_suffix(1);
    return t;
}

// The longest line of a text, in characters, as a column width.
double AnchoTexto(std::string_view texto) {
    // A longest line of 10 characters gives 10 * 1.1 + 2 = 13; from 230 characters on the width
    // stays at 255.
    std::size_t mayor = 0;
    for (const std::string& l : LineasCelda(texto)) mayor = std::max(mayor, cp1252::Length(l));
    return std::min(kAnchoMaximo, static_cast<double>(mayor) * 1.1 + 2);
}

// One line of a cell, with the letters that go beside it in a row of figures.
struct Pieza {
    std::string texto;
    std::string letras;
};

// The lines of a cell, trimmed, without empty lines at its end.
std::vector<Pieza> Piezas(std::string_view texto) {
    // Of several empty lines the first stays, since the trimming stops at one piece.
    std::vector<Pieza> piezas;
    for (std::string& l : LineasCelda(texto)) {
        RecortarBlancos(l);
        piezas.push_back({std::move(l), {}});
    }
    while (piezas.size() > 1 && piezas.back().texto.empty()) piezas.pop_back();
    return piezas;
}

// In a cell of figures a last line of letters is the letters of the line above.
void AdjuntarLetras(std::vector<Pieza>& piezas) {
    // "12.5" over "AB" becomes one piece with texto "12.5" and letras "AB". A cell of a single
    // line is left alone, so a lone "A" remains a text.
    if (piezas.size() < 2 || !SonLetras(piezas.back().texto)) return;
    piezas[piezas.size() - 2].letras = std::move(piezas.back().texto);
    piezas.pop_back();
}

CeldaBloque Celda(std::string texto, bool fija) {
    CeldaBloque c;
    c.texto = std::move(texto);
    c.fija = fija;
    return c;
}

// A grid row after the first pass; lineas is worked out just for rows with cifras set, the others
// take one sheet row.
struct Fila {
    bool cifras = false;
    std::vector<std::vector<Pieza>> celdas;  // per grid column
    int lineas = 1;
};

}  // namespace

// Walks over sign, digits, separator and exponent by hand, converts that stretch with ParseNumber,
// then accepts nothing after it but "%" and letters. With decimal ',' the text "12,5% ab" gives
// valor 0.125, formato "0.0%" and letras "ab". On false, cifra is left as it was.
bool LeerCifra(std::string_view texto, char decimal, CifraTexto& cifra) {
    const std::string_view t = SinBlancos(texto);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    const std::size_t inicioDigitos = i;
    while (i < t.size() && Digito(t[i])) ++i;
    std::size_t decimales = 0;
    bool conDigitos = i > inicioDigitos;
    // One separator at most is taken, so "1.234,5" leaves ",5" behind and ends as a text.
    if (i < t.size() && (t[i] == '.' || t[i] == decimal)) {
        const std::size_t d = ++i;
        while (i < t.size() && Digito(t[i])) ++i;
        decimales = i - d;
        // Digits on either side are enough: "5." and ".5" are figures, "." alone is not.
        conDigitos = conDigitos || decimales > 0;
    }
    if (!conDigitos) return false;
    bool exponente = false;
    // The E counts as an exponent only with digits after it: "12E3" is 12000, while "12E" and
    // "12EF" keep their letters as significance letters.
    if (i + 1 < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '-' || t[j] == '+')) ++j;
        const std::size_t e = j;
        while (j < t.size() && Digito(t[j])) ++j;
        if (j > e) {
            exponente = true;
            i = j;
        }
    }
    std::string numero(t.substr(0, i));
    std::replace(numero.begin(), numero.end(), decimal, '.');
    double valor = 0;
    // A number too large for a double is refused and stays a text.
    if (!numfmt::ParseNumber(numero, '.', valor) || !std::isfinite(valor)) return false;
    std::string_view resto = t.substr(i);
    const std::string_view antesPorcentaje = SinBlancos(resto);
    const bool porcentaje = !antesPorcentaje.empty() && antesPorcentaje.front() == '%';
    // Blanks may stand on both sides of the "%".
    if (porcentaje) resto = antesPorcentaje.substr(1);
    resto = SinBlancos(resto);
    if (!resto.empty() && !SonLetras(resto)) return false;
    cifra.valor = porcentaje ? valor / 100 : valor;
    cifra.letras = std::string(resto);
    cifra.formato = exponente ? std::string() : "0";
    if (!exponente && decimales > 0) cifra.formato += "." + std::string(decimales, '0');
    if (porcentaje) cifra.formato += "%";
    return true;
}

BloqueHoja RejillaEnHoja(const RejillaTexto& g, const OpcionesBloque& o) {
    const int columnas = g.Columnas();
    const int filasRejilla = g.Filas();
    // A grid may declare more fixed columns or rows than it has, so both counts are held to its
    // size.
    const int fijasC = std::min(g.columnasFijas, columnas);
    const int fijasF = std::min(g.filasFijas, filasRejilla);
    // The stub's labels stay texts; the regional decimal separator is read
    // where the grid holds figures: past its first two rows or its fixed
    // ones, and past the stub.
    const auto rotulo = [fijasC](int c) { return c == 0 && fijasC > 0; };
    // The point is the separator just in rows 0 and 1 while they are fixed. With 3 fixed rows, row
    // 2 already reads the regional one; with 1 fixed row, row 1 does. LeerCifra accepts "."
    // everywhere in any case.
    const auto separador = [&](int r, int c) {
        return (o.decimalEnTodas || r > 1 || r >= fijasF) && !rotulo(c) ? o.decimal : '.';
    };
    // A cell of the stub column is never a figure, so a label such as "2020" stays a text.
    const auto cifra = [&](const std::string& texto, int r, int c, CifraTexto& leida) {
        return !rotulo(c) && LeerCifra(texto, separador(r, c), leida);
    };

    std::vector<Fila> filas(static_cast<std::size_t>(filasRejilla));
    std::vector<bool> letras(static_cast<std::size_t>(columnas), false);
    for (int r = 0; r < filasRejilla; ++r) {
        Fila& f = filas[static_cast<std::size_t>(r)];
        f.celdas.resize(static_cast<std::size_t>(columnas));
        for (int c = 0; c < columnas; ++c) {
            auto& piezas = f.celdas[static_cast<std::size_t>(c)];
            piezas = Piezas(g.Celda(c, r));
            CifraTexto leida;
            // One figure in any line of any cell outside the stub makes the whole row a row of
            // figures.
            for (const Pieza& p : piezas) f.cifras = f.cifras || cifra(p.texto, r, c, leida);
        }
        if (!f.cifras) continue;
        for (int c = 0; c < columnas; ++c) {
            auto& piezas = f.celdas[static_cast<std::size_t>(c)];
            if (!rotulo(c)) AdjuntarLetras(piezas);
            // Counted after the letters have left their own line, so "120", "45%" and "AB" in one
            // cell need two sheet rows, not three.
            f.lineas = std::max(f.lineas, static_cast<int>(piezas.size()));
            for (const Pieza& p : piezas) {
                CifraTexto leida;
                // Letters come either from a line of their own, already attached, or from behind
                // the figure on its line, as in "45% A".
                const bool conLetras = !p.letras.empty() || (cifra(p.texto, r, c, leida) && !leida.letras.empty());
                if (conLetras) letras[static_cast<std::size_t>(c)] = true;
            }
        }
    }

    BloqueHoja b;
    for (int c = 0; c < columnas; ++c) {
        // Each grid column records its place before its width is added: with letters in the middle
        // one of three columns, columnaDe is 0, 1, 3 and columnas ends at 4.
        b.columnaDe.push_back(b.columnas);
        b.columnas += letras[static_cast<std::size_t>(c)] ? 2 : 1;
        if (c + 1 == fijasC) b.columnasFijas = b.columnas;
    }
    b.anchos.assign(static_cast<std::size_t>(b.columnas), 0);
    b.columnasLetras.assign(static_cast<std::size_t>(b.columnas), false);
    for (int c = 0; c < columnas; ++c)
        if (letras[static_cast<std::size_t>(c)]) b.columnasLetras[static_cast<std::size_t>(b.columnaDe[static_cast<std::size_t>(c)] + 1)] = true;

    // Declared outside the loops because poner holds them by reference and stamps each cell with
    // the grid position being visited.
    int r = 0, c = 0;
    const auto poner = [&b, &r, &c](int fila, int columna, CeldaBloque celda) {
        // An empty text makes no cell and does not widen its column.
        if (celda.texto.empty()) return;
        celda.filaRejilla = r;
        celda.columnaRejilla = c;
        double& ancho = b.anchos[static_cast<std::size_t>(columna)];
        ancho = std::max(ancho, AnchoTexto(celda.texto));
        celda.fila = fila;
        celda.columna = columna;
        b.celdas.push_back(std::move(celda));
    };
    for (r = 0; r < filasRejilla; ++r) {
        const Fila& f = filas[static_cast<std::size_t>(r)];
        b.filaDe.push_back(b.filas);
        const int lineas = f.cifras ? f.lineas : 1;
        for (c = 0; c < columnas; ++c) {
            const bool fija = r < fijasF || c < fijasC;
            const int columna = b.columnaDe[static_cast<std::size_t>(c)];
            const auto& piezas = f.celdas[static_cast<std::size_t>(c)];
            if (!f.cifras) {
                std::string texto;
                for (std::size_t i = 0; i < piezas.size(); ++i)
                    texto += (i == 0 ? "" : o.unaLinea ? " " : "\n") + piezas[i].texto;
                // The tallest label of the row sets the height, so three lines give 45 points.
                // With unaLinea the lines are joined and the default height stays.
                if (!o.unaLinea && piezas.size() > 1) {
                    b.altos.resize(static_cast<std::size_t>(b.filas) + 1, 0);
                    b.altos[static_cast<std::size_t>(b.filas)] =
                        std::max(b.altos[static_cast<std::size_t>(b.filas)], kAltoLinea * static_cast<double>(piezas.size()));
                }
                poner(b.filas, columna, Celda(std::move(texto), fija));
                continue;
            }
            for (std::size_t i = 0; i < piezas.size(); ++i) {
                // Line i of each cell goes to the same sheet row, which keeps counts level with
                // counts and percentages with percentages across the row.
                const int fila = b.filas + static_cast<int>(i);
                CeldaBloque celda = Celda(piezas[i].texto, fija);
                std::string letrasCelda = piezas[i].letras;
                CifraTexto leida;
                if (cifra(celda.texto, r, c, leida)) {
                    celda.esNumero = true;
                    celda.numero = leida.valor;
                    celda.formato = leida.formato;
                    if (!leida.letras.empty()) {
                        // The letters end the trimmed text, so cutting their length off "12.5% AB"
                        // leaves "12.5%". The view points into a temporary that lives until the
                        // assignment is done.
                        celda.texto = SinBlancos(celda.texto.substr(0, celda.texto.size() - leida.letras.size()));
                        letrasCelda = leida.letras;
                    }
                }
                poner(fila, columna, std::move(celda));
                // The column to the right exists because the first pass reserved it under the same
                // test; changing one test without the other would put letters in the next grid
                // column or past the end of anchos.
                if (!letrasCelda.empty()) poner(fila, columna + 1, Celda(std::move(letrasCelda), fija));
            }
        }
        b.filas += lineas;
        if (r + 1 == fijasF) b.filasFijas = b.filas;
    }
    // Rows without a height of their own, including those after the last tall label, get 0 here.
    b.altos.resize(static_cast<std::size_t>(b.filas), 0);
    return b;
}
