/*
 * Moves text between the clipboard and string grids: a pasted text is cut into lines, the lines
 * become rows of cells, and a selection is written out again as tab-separated text. CeldasRejilla
 * holds the cells and ignores positions outside the grid, so the row functions can shift and fill
 * rows without checking columns. Inserting and deleting both rely on a title row at the top and an
 * empty row at the bottom, and they renumber column 0 after the shift where it holds row numbers.
 * The other functions work from their arguments alone.
 */
#include "model/TextoRejilla.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "model/CeldaTabla.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"

namespace {

bool EsFinDeLinea(char c) { return c == '\r' || c == '\n'; }

// Byte offset where each character of a UTF-8 text starts.
std::vector<std::size_t> IniciosCaracteres(std::string_view texto) {
    std::vector<std::size_t> inicios;
    // UTF-8 continuation bytes have the form 10xxxxxx, so the mask leaves only the first byte of
    // each character: "añb" gives 0, 1 and 3.
    for (std::size_t i = 0; i < texto.size(); ++i)
        if ((static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80) inicios.push_back(i);
    return inicios;
}

// The trimmed text as a 32-bit integer of 0 or more.
bool LeerCodigo(std::string_view texto, std::int32_t& n) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and accented
    // letters would count as blanks. Control characters do count as blanks.
    const auto blanco = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!texto.empty() && blanco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && blanco(texto.back())) texto.remove_suffix(1);
    // from_chars accepts a minus but not a plus, so one plus is dropped by hand.
    if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
    if (texto.empty()) return false;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    // Trailing characters, overflow and negative numbers are refused: "12a", "3000000000" and "-4"
    // all give false.
    return error == std::errc() && fin == texto.data() + texto.size() && n >= 0;
}

// Blanks for the columns before the code's own, then its digit.
std::string CodigoEnColumnas(std::string_view texto, int base, std::string (*digito)(int)) {
    std::int32_t n = 0;
    if (!LeerCodigo(texto, n)) return {};
    const int d = n % base;
    // A multiple of the base closes its column instead of opening the next. In base 10, 23 gives
    // two blanks and "3", while 20 gives 20 / 10 - 1 = 1 blank and "0". The max stops 0 from
    // asking for -1 blanks, so 0 and 10 come out alike.
    const int blancos = std::max(0, n / base - (d == 0 ? 1 : 0));
    return std::string(static_cast<std::size_t>(blancos), ' ') + digito(d);
}

std::string DigitoDecenas(int d) { return std::string(1, static_cast<char>('0' + d)); }

// In base 12, code 22 leaves 10 and becomes one blank and "0"; code 12 leaves 0 and becomes "&"
// with no blank.
std::string DigitoDocenas(int d) {
    if (d == 0) return "&";
    if (d == 10) return "0";
    if (d == 11) return "-";
    return DigitoDecenas(d);
}

// Fills row fila from column desde with the tab-separated fields of the line.
void LlenarFila(CeldasRejilla& celdas, int fila, int desde, std::string_view linea) {
    int columna = desde;
    std::string campo;
    for (char c : linea) {
        if (c == '\t') {
            // An empty field before a tab is written too and clears its cell; fields beyond the
            // last column are dropped by PonerCelda.
            celdas.PonerCelda(columna++, fila, std::move(campo));
            // A moved-from string has no promised content, so it is emptied before the next field.
            campo.clear();
        } else if (!EsFinDeLinea(c)) {
            campo += c;
        }
    }
    // An empty last field is not written and its cell keeps what it had, which is why the row is
    // emptied before a paste.
    if (!campo.empty()) celdas.PonerCelda(columna, fila, std::move(campo));
}

// Rows 1 .. count - 2 get their numbers in column 0.
void NumerarFilas(CeldasRejilla& celdas) {
    for (int f = 1; f <= celdas.Filas() - 2; ++f) celdas.PonerCelda(0, f, numfmt::FormatFixed(f, 0));
}

// Needs ancho above 0: at 0 the cut falls on byte 0, nothing is removed and the loop never ends.
// With 8, "uno dos tres" becomes "uno dos", CR, "tres". With 3, "abcdefgh" becomes "abc-", CR,
// "def-", CR, "gh", so a hyphenated piece is one character wider than ancho.
std::string PartirLinea(std::string_view linea, int ancho) {
    std::string resultado;
    std::string resto(linea);
    while (cp1252::Length(resto) > static_cast<std::size_t>(ancho)) {
        // The loop condition guarantees a character at index ancho; cutting at its byte offset
        // keeps multi-byte characters whole.
        const std::size_t corte = IniciosCaracteres(resto)[static_cast<std::size_t>(ancho)];
        const std::size_t blanco = std::string_view(resto).substr(0, corte).rfind(' ');
        if (blanco != std::string::npos) {
            resultado.append(resto, 0, blanco).append("\r");
            resto.erase(0, blanco + 1);
        } else {
            resultado.append(resto, 0, corte).append("-\r");
            resto.erase(0, corte);
        }
    }
    return resultado + resto;
}

}  // namespace

std::vector<std::string> PartirLineas(std::string_view texto) {
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    std::size_t i = 0;
    while (i < texto.size()) {
        if (!EsFinDeLinea(texto[i])) {
            ++i;
            continue;
        }
        lineas.emplace_back(texto.substr(inicio, i - inicio));
        ++i;
        // Whichever end character comes second is swallowed, so an empty line between two LFs is
        // lost here, while LineasCelda keeps it.
        if (i < texto.size() && EsFinDeLinea(texto[i])) ++i;
        inicio = i;
    }
    return lineas;
}

int ContarCamposTab(std::string_view texto) {
    const std::string_view linea = texto.substr(0, texto.find_first_of("\r\n"));
    const int tabs = static_cast<int>(std::count(linea.begin(), linea.end(), '\t'));
    const std::size_t ultimoTab = linea.rfind('\t');
    const bool ultimoVacio = ultimoTab == std::string_view::npos ? linea.empty() : ultimoTab + 1 == linea.size();
    return tabs + (ultimoVacio ? 0 : 1);
}

bool ListasIguales(const std::vector<std::string>* a, const std::vector<std::string>* b, bool mayusculas) {
    if (!a || !b || a->size() != b->size()) return false;
    for (std::size_t i = 0; i < a->size(); ++i) {
        const bool iguales = mayusculas ? (*a)[i] == (*b)[i] : cp1252::EqualNoCase((*a)[i], (*b)[i]);
        if (!iguales) return false;
    }
    return true;
}

std::string CodigoEnDecenas(std::string_view texto) { return CodigoEnColumnas(texto, 10, DigitoDecenas); }

std::string CodigoEnDocenas(std::string_view texto) { return CodigoEnColumnas(texto, 12, DigitoDocenas); }

// columnas_ must be set before PonerFilas runs, since new rows take their width from it.
CeldasRejilla::CeldasRejilla(int columnas, int filas) : columnas_(std::max(0, columnas)) { PonerFilas(filas); }

void CeldasRejilla::PonerFilas(int filas) {
    // Rows that stay keep their texts and new ones get columnas_ cells, so all rows are equally
    // wide and Dentro is enough to index filas_.
    filas_.resize(static_cast<std::size_t>(std::max(0, filas)),
                  std::vector<std::string>(static_cast<std::size_t>(columnas_)));
}

bool CeldasRejilla::Dentro(int columna, int fila) const {
    return columna >= 0 && columna < columnas_ && fila >= 0 && fila < Filas();
}

const std::string& CeldasRejilla::Celda(int columna, int fila) const {
    // Static, because a reference to it is returned. A reference to a real cell should not be kept
    // across PonerFilas, which can move or drop the rows.
    static const std::string vacio;
    return Dentro(columna, fila) ? filas_[static_cast<std::size_t>(fila)][static_cast<std::size_t>(columna)] : vacio;
}

void CeldasRejilla::PonerCelda(int columna, int fila, std::string texto) {
    if (Dentro(columna, fila))
        filas_[static_cast<std::size_t>(fila)][static_cast<std::size_t>(columna)] = std::move(texto);
}

void CeldasRejilla::VaciarFila(int fila, int desdeColumna) {
    for (int c = std::max(0, desdeColumna); c < columnas_; ++c) PonerCelda(c, fila, {});
}

void CeldasRejilla::CopiarFila(int origen, int destino, int desdeColumna) {
    for (int c = std::max(0, desdeColumna); c < columnas_; ++c) PonerCelda(c, destino, Celda(c, origen));
}

// Pasting 2 lines at row 1 of a 4-row grid moves rows 3, 2, 1 to 5, 4, 3, fills rows 1 and 2,
// numbers rows 1 to 4 and leaves row 5 empty.
void InsertarFilasRejilla(CeldasRejilla& celdas, bool saltarPrimera, const std::vector<std::string>& lineas,
                          int fila) {
    const int filas = celdas.Filas();
    if (lineas.empty() || fila < 0 || fila > filas) return;
    const int n = static_cast<int>(lineas.size());
    const int desde = saltarPrimera ? 1 : 0;
    celdas.PonerFilas(filas + n);
    // Runs from the bottom up so that no row is overwritten before it has been copied.
    for (int i = filas - 1; i >= fila; --i) celdas.CopiarFila(i, i + n, desde);
    for (int k = 0; k < n; ++k) {
        const int destino = fila + k;
        // The row moved down leaves nothing behind in the pasted one.
        celdas.VaciarFila(destino, desde);
        LlenarFila(celdas, destino, desde, lineas[static_cast<std::size_t>(k)]);
        // True only when pasting at fila == filas. Without the extra row, the final VaciarFila
        // would wipe the last pasted line.
        if (destino == celdas.Filas() - 1) celdas.PonerFilas(celdas.Filas() + 1);
    }
    if (saltarPrimera) NumerarFilas(celdas);
    celdas.VaciarFila(celdas.Filas() - 1);
}

void BorrarFilasSeleccionadas(CeldasRejilla& celdas, int arriba, int abajo) {
    const int filas = celdas.Filas();
    // The empty last row is never deleted; a selection of that row alone ends up with abajo below
    // arriba and is ignored.
    if (abajo >= filas - 1) abajo = filas - 2;
    if (arriba < 1 || abajo < arriba) return;
    const int n = abajo - arriba + 1;
    // Runs from the top down, the reverse of the insertion, because rows move up. Column 0 is left
    // to NumerarFilas.
    for (int i = abajo + 1; i < filas; ++i) celdas.CopiarFila(i, i - n, 1);
    celdas.PonerFilas(filas - n);
    // The row that is now last still carries its old number in column 0.
    celdas.VaciarFila(celdas.Filas() - 1);
    NumerarFilas(celdas);
}

std::vector<std::string> LineasCelda(std::string_view texto) {
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t fin = texto.find_first_of("\r\n", inicio);
        lineas.emplace_back(texto.substr(inicio, fin == std::string_view::npos ? std::string_view::npos : fin - inicio));
        // The rest after the last break is always added, so the result has at least one line, and
        // an empty text gives one empty line.
        if (fin == std::string_view::npos) return lineas;
        inicio = fin + 1;
        if (texto[fin] == '\r' && inicio < texto.size() && texto[inicio] == '\n') ++inicio;
    }
}

std::string TextoCeldaCopiada(std::string_view texto) {
    const std::vector<std::string> lineas = LineasCelda(ContenidoCopiado(texto));
    std::string copia = lineas.front();
    for (std::size_t i = 1; i < lineas.size(); ++i) copia.append(" ").append(lineas[i]);
    return copia;
}

std::string CircunflejosASaltos(std::string_view texto) {
    std::string resultado(texto);
    // Replacing bytes is enough: "^" is ASCII and cannot be part of a longer UTF-8 character.
    std::replace(resultado.begin(), resultado.end(), '^', '\r');
    return resultado;
}

std::string PartirTextoEnLineas(std::string_view texto, int ancho) {
    // Such a text comes back with its line breaks as they were; otherwise they all become CR.
    if (ancho <= 0) return std::string(texto);
    const std::vector<std::string> lineas = LineasCelda(texto);
    std::string resultado;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (i > 0) resultado += '\r';
        resultado += PartirLinea(lineas[i], ancho);
    }
    return resultado;
}

std::string TextoSeleccionRejilla(const FuncionCelda& celda, const SeleccionRejilla& seleccion, int columnasFijas,
                                  int filasCabecera, const std::function<void()>& trasFila) {
    std::string texto;
    texto.reserve(1024);
    const auto anadirFila = [&](int fila) {
        bool primera = true;
        const auto anadir = [&](int columna) {
            if (!primera) texto += '\t';
            primera = false;
            texto += celda(columna, fila);
        };
        for (int c = 0; c < columnasFijas; ++c) anadir(c);
        for (int c = seleccion.izquierda; c <= seleccion.derecha; ++c) anadir(c);
        texto += "\r\n";
    };
    for (int f = 0; f < filasCabecera; ++f) anadirFila(f);
    for (int f = seleccion.arriba; f <= seleccion.abajo; ++f) {
        anadirFila(f);
        // Calling an empty std::function would throw, so the callback is optional.
        if (trasFila) trasFila();
    }
    return texto;
}

PosicionTexto PosicionTextoCelda(const RectanguloCelda& r, int ancho, int altoLinea, int lineas, int alineacion) {
    PosicionTexto p;
    // The alignment is settled before x is computed and returned with it, so the caller can draw
    // with the same one.
    p.alineacion = r.derecha - r.izquierda < ancho ? 0 : alineacion;
    const int alto = altoLinea * lineas;
    p.y = (r.arriba + r.abajo) / 2 - alto / 2;
    // A block taller than the cell would start above it: in a cell from 0 to 20, three lines of 16
    // give 10 - 24 = -14, and y becomes 1.
    if (p.y < r.arriba) p.y = r.arriba + 1;
    switch (p.alineacion) {
        case 1: p.x = (r.izquierda + r.derecha) / 2 - ancho / 2; break;
        case 2: p.x = r.derecha - ancho - 2; break;
        default: p.x = r.izquierda + 2; break;
    }
    return p;
}
