/*
 * Keeps the block matrix as one flat vector of cells, row after row, with a mark and a filter per
 * column, and grows it as blocks are placed. ColocarBloque writes names at the cursor X, Y, fills
 * in missing headers and row labels from what the names share, and moves the cursor on for the
 * next block. Placing only raises the extents c_ and r_; the deleting methods shift or empty cells
 * and then call RecalcularLimites, which finds the extents again and clears columns left without
 * variables.
 */
#include "restructure/MatrizBloques.h"

#include <algorithm>

#include "model/StringUtils.h"
#include "platform/Cp1252.h"

namespace {

// Celda and Filtro return references, so out of range they need an empty string that outlives the
// call.
const std::string kVacia;

bool VaciaRecortada(std::string texto) {
    RecortarBlancos(texto);
    return texto.empty();
}

// True for the second and later bytes of a UTF-8 character, which have the bit pattern 10xxxxxx.
bool Continuacion(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The length of the shared start of the upper-cased names, whole characters only.
std::size_t LargoComun(const std::vector<std::string>& mayusculas, bool desdeFinal) {
    const std::string& primero = mayusculas.front();
    // n starts as the whole first name and can only shrink: "P10" and "P12" take it from 3 to 2,
    // leaving "P1". A single name shares all of itself. The list must not be empty, which both
    // callers check.
    std::size_t n = primero.size();
    for (const std::string& nombre : mayusculas) {
        std::size_t k = 0;
        while (k < n && k < nombre.size() &&
               (desdeFinal ? primero[primero.size() - 1 - k] == nombre[nombre.size() - 1 - k]
                           : primero[k] == nombre[k]))
            ++k;
        n = k;
    }
    // Two different letters can share a byte: "Á" and "É" both begin with C3 in UTF-8. When the
    // cut falls inside a character, n shrinks until it falls on a boundary, so no half character
    // reaches a header.
    if (desdeFinal)
        while (n > 0 && Continuacion(primero[primero.size() - n])) --n;
    else
        while (n > 0 && n < primero.size() && Continuacion(primero[n])) --n;
    return n;
}

std::vector<std::string> Mayusculas(const std::vector<std::string>& nombres) {
    std::vector<std::string> r;
    r.reserve(nombres.size());
    for (const std::string& n : nombres) r.push_back(cp1252::Upper(n));
    return r;
}

}  // namespace

// The length is measured on the upper-cased names and applied to the original one, which relies on
// cp1252::Upper keeping the number of bytes.
std::string InicioComun(const std::vector<std::string>& nombres) {
    if (nombres.empty()) return {};
    return nombres.front().substr(0, LargoComun(Mayusculas(nombres), false));
}

std::string FinalComun(const std::vector<std::string>& nombres) {
    if (nombres.empty()) return {};
    const std::string& primero = nombres.front();
    return primero.substr(primero.size() - LargoComun(Mayusculas(nombres), true));
}

void TMatrizBloques::Reiniciar() {
    // Zero sizes make Redimensionar copy nothing from the old grid.
    columnas_ = 0;
    filas_ = 0;
    celdas_.clear();
    marcas_.clear();
    filtros_.clear();
    Redimensionar(kColumnasIniciales, kFilasIniciales);
    c_ = 0;
    r_ = 0;
    X = 1;
    Y = 2;
}

const std::string& TMatrizBloques::Celda(int c, int r) const {
    if (c < 0 || r < 0 || c >= columnas_ || r >= filas_) return kVacia;
    // The reference points into celdas_, so it does not survive a call that resizes the grid.
    return celdas_[Indice(c, r)];
}

void TMatrizBloques::PonerCelda(int c, int r, const std::string& texto) {
    if (c < 0 || r < 0) return;
    if (c >= columnas_ || r >= filas_) Redimensionar(std::max(columnas_, c + 1), std::max(filas_, r + 1));
    celdas_[Indice(c, r)] = texto;
}

void TMatrizBloques::Redimensionar(int columnas, int filas) {
    columnas = std::max(columnas, 1);
    filas = std::max(filas, 1);
    // The cells need a new vector, because the position of a cell depends on the number of
    // columns: cell (1,1) is at 8 with 7 columns and at 9 with 8. Indice still uses the old width
    // during the move, so columnas_ and filas_ change only afterwards.
    std::vector<std::string> nuevas(static_cast<std::size_t>(columnas) * static_cast<std::size_t>(filas));
    for (int r = 0; r < std::min(filas, filas_); ++r)
        for (int c = 0; c < std::min(columnas, columnas_); ++c)
            nuevas[static_cast<std::size_t>(r) * static_cast<std::size_t>(columnas) + static_cast<std::size_t>(c)] =
                std::move(celdas_[Indice(c, r)]);
    celdas_ = std::move(nuevas);
    columnas_ = columnas;
    filas_ = filas;
    marcas_.resize(static_cast<std::size_t>(columnas), false);
    filtros_.resize(static_cast<std::size_t>(columnas));
}

bool TMatrizBloques::Marca(int c) const {
    return c >= 0 && c < columnas_ && marcas_[static_cast<std::size_t>(c)];
}

void TMatrizBloques::PonerMarca(int c, bool marca) {
    // Unlike PonerCelda, this does not grow the grid: a column beyond it is ignored.
    if (c >= 0 && c < columnas_) marcas_[static_cast<std::size_t>(c)] = marca;
}

const std::string& TMatrizBloques::Filtro(int c) const {
    if (c < 0 || c >= columnas_) return kVacia;
    return filtros_[static_cast<std::size_t>(c)];
}

void TMatrizBloques::PonerFiltro(int c, const std::string& filtro) {
    if (c >= 0 && c < columnas_) filtros_[static_cast<std::size_t>(c)] = filtro;
}

bool TMatrizBloques::ColumnaConVariables(int c) const {
    for (int r = 2; r < filas_; ++r)
        if (!VaciaRecortada(Celda(c, r))) return true;
    return false;
}

void TMatrizBloques::RecalcularLimites() {
    c_ = 0;
    // Goes from right to left, so the first column found with variables is the last one in use.
    // The loop still runs to column 1, because empty columns between blocks must be cleared too.
    for (int c = columnas_ - 1; c >= 1; --c) {
        if (ColumnaConVariables(c)) {
            if (c_ == 0) c_ = c;
            continue;
        }
        PonerMarca(c, false);
        PonerFiltro(c, {});
        PonerCelda(c, 1, {});
    }
    r_ = 0;
    // Runs after the clearing above, so the header of a column just emptied no longer counts.
    // Column 0 does count, and a row label alone keeps its row in use.
    for (int r = filas_ - 1; r >= 1 && r_ == 0; --r)
        for (int c = 0; c < columnas_; ++c)
            if (!VaciaRecortada(Celda(c, r))) {
                r_ = r;
                break;
            }
}

void TMatrizBloques::ColocarBloque(const std::vector<std::string>& nombres, std::size_t desde, std::size_t hasta,
                                   bool horizontal, const Nombres& textos) {
    if (X < 1 || Y < 2 || desde > hasta || hasta >= nombres.size()) return;
    if (horizontal)
        ColocarHorizontal(nombres, desde, hasta, textos);
    else
        ColocarVertical(nombres, desde, hasta, textos);
}

void TMatrizBloques::ColocarVertical(const std::vector<std::string>& nombres, std::size_t desde, std::size_t hasta,
                                     const Nombres& textos) {
    const int x = X;
    const int y = Y;
    if (c_ == 0) PonerCelda(0, 1, cp1252::Upper(textos.identificador));
    c_ = std::max(c_, x);
    PonerMarca(x, true);
    // Taken from all the names, not only the placed range, so that placing a battery in parts
    // gives matching labels. P1, P2 and P3 share "P": the header becomes "P" and the rows "ITEM1",
    // "ITEM2" and "ITEM3". Texts already present are kept.
    const std::string inicio = InicioComun(nombres);
    if (VaciaRecortada(Celda(x, 1))) PonerCelda(x, 1, inicio.empty() ? textos.item : inicio);
    int ultima = y;
    for (std::size_t k = desde; k <= hasta; ++k) {
        const int fila = y + static_cast<int>(k - desde);
        if (VaciaRecortada(Celda(0, fila))) PonerCelda(0, fila, "ITEM" + nombres[k].substr(inicio.size()));
        PonerCelda(x, fila, nombres[k]);
        r_ = std::max(r_, fila);
        ultima = fila;
    }
    // Leaves a free column to the right of the block and a free row below it, so the next block
    // can be placed without growing the grid first.
    if (x == columnas_ - 1) Redimensionar(columnas_ + 1, filas_);
    X = x + 1;
    if (filas_ < ultima + 2) Redimensionar(columnas_, ultima + 2);
}

void TMatrizBloques::ColocarHorizontal(const std::vector<std::string>& nombres, std::size_t desde, std::size_t hasta,
                                       const Nombres& textos) {
    const int x = X;
    const int y = Y;
    if (r_ == 0) PonerCelda(0, 1, cp1252::Upper(textos.identificador));
    r_ = std::max(r_, y);
    // The counterpart of the vertical case: "P1_A" and "P2_A" share the end "_A", so the row is
    // labelled "ITEM_A" and the headers become "P1" and "P2". Without a shared end, or with
    // nothing before it, the header is the whole name.
    const std::string fin = FinalComun(nombres);
    if (VaciaRecortada(Celda(0, y))) PonerCelda(0, y, fin.empty() ? textos.item : "ITEM" + fin);
    for (std::size_t k = desde; k <= hasta; ++k) {
        const int columna = x + static_cast<int>(k - desde);
        if (columna >= columnas_) Redimensionar(columna + 1, filas_);
        PonerMarca(columna, true);
        if (VaciaRecortada(Celda(columna, 1))) {
            const std::string& nombre = nombres[k];
            const std::size_t donde = fin.empty() ? std::string::npos : cp1252::Upper(nombre).find(cp1252::Upper(fin));
            const std::string antes = donde == std::string::npos ? std::string() : nombre.substr(0, donde);
            PonerCelda(columna, 1, antes.empty() ? nombre : antes);
        }
        c_ = std::max(c_, columna);
        PonerCelda(columna, y, nombres[k]);
    }
    if (y == filas_ - 1) Redimensionar(columnas_, filas_ + 1);
    Y = y + 1;
}

void TMatrizBloques::EliminarCeldas(int c0, int r0, int c1, int r1) {
    // Column 0 and rows 0 and 1 are kept out of the rectangle, so headers and row labels are not
    // emptied directly. The corners may come in either order.
    const int izquierda = std::max(std::min(c0, c1), 1);
    const int derecha = std::min(std::max(c0, c1), c_);
    const int arriba = std::max(std::min(r0, r1), 2);
    const int abajo = std::min(std::max(r0, r1), r_);
    for (int c = izquierda; c <= derecha; ++c)
        for (int r = arriba; r <= abajo; ++r) PonerCelda(c, r, {});
    RecalcularLimites();
}

void TMatrizBloques::BorrarFilas(int r0, int r1) {
    const int arriba = std::max(std::min(r0, r1), 0);
    const int abajo = std::min(std::max(r0, r1), filas_ - 1);
    if (arriba > abajo) return;
    const int n = abajo - arriba + 1;
    // Going upwards in r, each row is read before it is overwritten. With 8 rows, deleting rows 2
    // and 3 moves rows 4 to 7 to 2 to 5 and empties 6 and 7; the grid keeps its size.
    for (int r = arriba; r < filas_; ++r)
        for (int c = 0; c < columnas_; ++c) PonerCelda(c, r, r + n < filas_ ? Celda(c, r + n) : std::string());
    RecalcularLimites();
}

void TMatrizBloques::BorrarColumnas(int c0, int c1) {
    const int izquierda = std::max(std::min(c0, c1), 0);
    const int derecha = std::min(std::max(c0, c1), columnas_ - 1);
    if (izquierda > derecha) return;
    const int n = derecha - izquierda + 1;
    for (int c = izquierda; c < columnas_; ++c) {
        const bool dentro = c + n < columnas_;
        for (int r = 0; r < filas_; ++r) PonerCelda(c, r, dentro ? Celda(c + n, r) : std::string());
        // Marks and filters move along with their cells; otherwise a block would take over those
        // of a deleted neighbour.
        PonerMarca(c, dentro && Marca(c + n));
        PonerFiltro(c, dentro ? Filtro(c + n) : std::string());
    }
    RecalcularLimites();
}

void TMatrizBloques::Numerar() {
    for (int c = 1; c < columnas_; ++c)
        if (!VaciaRecortada(Celda(c, 1))) PonerCelda(c, 1, std::to_string(c));
}
