/*
 * Edits a grid of expression rows held in a TRejillaDefinicion, whose data rows count from 1.
 * Single texts and variables go to the cell or row under the cursor; Binarizar, Comparar and
 * AnadirProducto build whole rows and leave their placing to ColocarFilas. Edits that may fill the
 * last row call Completar afterwards, since the other methods count on a blank row at the end.
 * Copied rows are kept in portapapeles_, apart from the grid.
 */
#include "restructure/RejillaTestProd.h"

#include <algorithm>

#include "platform/Cp1252.h"
#include "study/EstudioActual.h"
#include "transform/RejillaCalVar.h"

namespace {

constexpr int kTipoCategoria = 1;
constexpr int kTipoMetrica = 3;
constexpr int kTipoAlfanumerico = 5;

std::string NombreTipo(int tipo) {
    std::string texto;
    TextoTipoVariable(tipo, texto);
    return texto;
}

std::vector<std::string> Titulos() {
    return {"Variable destino", "Tipo", "Valor", "Condición", "Copiar", "Peso", "Multiple", "Binarizar",
            "Comparación", "Producto"};
}

// Also handed to the grid's constructor as its test of whether a row holds anything.
bool AlgunaCelda(const TRejillaDefinicion& r, int fila) {
    for (int c = 0; c < r.Columnas(); ++c)
        if (!r.Celda(c, fila).empty()) return true;
    return false;
}

}  // namespace

bool FilaVaciaTestProd(const TFilaTestProd& fila) {
    return std::all_of(fila.begin(), fila.end(), [](const std::string& c) { return c.empty(); });
}

TRejillaTestProd::TRejillaTestProd()
    : rejilla_(Titulos(), false, std::vector<int>(kColumnasTestProd, kLargoCeldaTestProd), AlgunaCelda) {}

TFilaTestProd TRejillaTestProd::Fila(int fila) const {
    TFilaTestProd celdas;
    for (int c = 0; c < kColumnasTestProd; ++c) celdas[static_cast<std::size_t>(c)] = rejilla_.Celda(c, fila);
    return celdas;
}

void TRejillaTestProd::PonerFila(int fila, const TFilaTestProd& celdas) {
    for (int c = 0; c < kColumnasTestProd; ++c) rejilla_.PonerCelda(c, fila, celdas[static_cast<std::size_t>(c)]);
}

std::vector<TFilaTestProd> TRejillaTestProd::Filas() const {
    std::vector<TFilaTestProd> filas;
    for (int f = 1; f <= rejilla_.UltimaFila(); ++f) {
        TFilaTestProd fila = Fila(f);
        // Only a blank last row is left out. Blank rows in between are returned, and so is a last
        // row that has text.
        if (f == rejilla_.UltimaFila() && FilaVaciaTestProd(fila)) break;
        filas.push_back(std::move(fila));
    }
    return filas;
}

void TRejillaTestProd::Cargar(const std::vector<TFilaTestProd>& filas) {
    std::vector<std::vector<std::string>> textos;
    for (const TFilaTestProd& f : filas) textos.emplace_back(f.begin(), f.end());
    rejilla_.Cargar(textos);
    // The cursor goes to the last row, so the next text or built rows continue below the loaded
    // ones.
    rejilla_.FijarActual(kTpDestino, rejilla_.UltimaFila());
}

void TRejillaTestProd::Restablecer() {
    rejilla_.Cargar({});
    rejilla_.FijarActual(kTpDestino, 1);
}

void TRejillaTestProd::Completar() { rejilla_.CompletarUltima(); }

bool TRejillaTestProd::Anadir(const std::string& texto) {
    const int c = rejilla_.Columna();
    const int f = rejilla_.Fila();
    // The type column is not free text: its cell is written only by the methods that set a type.
    if (c == kTpTipo) return false;
    const std::string nuevo = rejilla_.Celda(c, f) + texto;
    // The whole text is refused, not cut: 1020 characters plus 5 would make 1025, so the cell
    // keeps its 1020. The length counts characters, not UTF-8 bytes.
    if (static_cast<int>(cp1252::Length(nuevo)) > kLargoCeldaTestProd) return false;
    rejilla_.PonerCelda(c, f, nuevo);
    Completar();
    return true;
}

bool TRejillaTestProd::AnadirCalculadora(const std::string& texto) {
    // Relies on the order of ColumnaTestProd: destination and type come before kTpValor, so both
    // are refused.
    return rejilla_.Columna() >= kTpValor && Anadir(texto);
}

void TRejillaTestProd::BorrarCaracter() {
    const int c = rejilla_.Columna();
    const int f = rejilla_.Fila();
    std::string celda = rejilla_.Celda(c, f);
    if (celda.empty()) return;
    // One Windows-1252 character: the whole UTF-8 sequence.
    std::size_t fin = celda.size() - 1;
    while (fin > 0 && (static_cast<unsigned char>(celda[fin]) & 0xC0) == 0x80) --fin;
    celda.erase(fin);
    rejilla_.PonerCelda(c, f, celda);
}

void TRejillaTestProd::PonerVariable(const std::string& nombre, const std::string& tipo) {
    const int c = rejilla_.Columna();
    const int f = rejilla_.Fila();
    switch (c) {
        case kTpDestino: rejilla_.PonerCelda(kTpTipo, f, tipo); break;
        case kTpTipo: return;
        case kTpCopiar:
            rejilla_.PonerCelda(kTpCopiar, f, rejilla_.Celda(kTpCopiar, f) + nombre);
            rejilla_.PonerCelda(kTpTipo, f, tipo);
            // The value cell is replaced, not extended, by the name in square brackets, while the
            // name itself is appended to the copy cell.
            rejilla_.PonerCelda(kTpValor, f, "[" + nombre + "]");
            break;
        case kTpPeso:
            rejilla_.PonerCelda(kTpPeso, f, rejilla_.Celda(kTpPeso, f) + NombreEnFormula(nombre));
            rejilla_.PonerCelda(kTpTipo, f, NombreTipo(kTipoMetrica));
            break;
        // Anadir checks the length and calls Completar itself, hence the return instead of the
        // break.
        default: Anadir(NombreEnFormula(nombre)); return;
    }
    Completar();
}

void TRejillaTestProd::PonerMultiple(const std::string& nombre, bool esVariable) {
    const int f = rejilla_.Fila();
    rejilla_.PonerCelda(kTpMultiple, f, nombre);
    // The type changes only when the name is a variable; otherwise the row keeps the type it had.
    if (esVariable) rejilla_.PonerCelda(kTpTipo, f, NombreTipo(kTipoAlfanumerico));
    Completar();
}

void TRejillaTestProd::ColocarFilas(const std::vector<TFilaTestProd>& filas) {
    // Needed before the subtraction below: with no rows and the cursor on a blank one, 0 - 1 would
    // wrap round to a huge unsigned count.
    if (filas.empty()) return;
    int desde = std::clamp(rejilla_.Fila(), 1, rejilla_.UltimaFila());
    const bool enBlanco = !AlgunaCelda(rejilla_, desde);
    // A blank row under the cursor takes the first new row, so one insertion fewer is needed. Two
    // rows placed at blank row 3 insert one and fill 3 and 4; if row 3 has text, two are inserted
    // and the old row moves to 5.
    const std::size_t insertadas = filas.size() - (enBlanco ? 1 : 0);
    for (std::size_t k = 0; k < insertadas; ++k) rejilla_.InsertarFila(desde, {});
    for (const TFilaTestProd& fila : filas) PonerFila(desde++, fila);
    Completar();
    rejilla_.FijarActual(kTpDestino, rejilla_.UltimaFila());
}

void TRejillaTestProd::Binarizar(const std::string& nombre, const std::vector<std::string>& codigos) {
    const std::string variable = NombreEnFormula(nombre);
    const std::string metrica = NombreTipo(kTipoMetrica);
    std::vector<TFilaTestProd> filas;
    for (const std::string& codigo : codigos) {
        TFilaTestProd si{};
        si[kTpTipo] = metrica;
        si[kTpBinarizar] = nombre;
        // Copied before value and condition are set, so both rows share only the type and the
        // binarised name. For code 2 the pair is value 1 with "=2" after the variable, then value
        // 0 with "<>2". The destination is left blank.
        TFilaTestProd no = si;
        si[kTpValor] = "1";
        si[kTpCondicion] = variable + "=" + codigo;
        no[kTpValor] = "0";
        no[kTpCondicion] = variable + "<>" + codigo;
        filas.push_back(std::move(si));
        filas.push_back(std::move(no));
    }
    ColocarFilas(filas);
}

void TRejillaTestProd::Comparar(const std::string& nombre, const std::string& producto) {
    TFilaTestProd igual{};
    igual[kTpTipo] = NombreTipo(kTipoMetrica);
    igual[kTpComparacion] = nombre;
    // The copy carries type and compared name; value and condition are then set separately, giving
    // 1 for equal and -1 for different.
    TFilaTestProd distinta = igual;
    igual[kTpValor] = "1";
    igual[kTpCondicion] = NombreEnFormula(nombre) + "=" + producto;
    distinta[kTpValor] = "-1";
    distinta[kTpCondicion] = NombreEnFormula(nombre) + "<>" + producto;
    ColocarFilas({igual, distinta});
}

void TRejillaTestProd::AnadirProducto(const TFilasProducto& p) {
    std::vector<TFilaTestProd> filas;
    const std::string tipo = NombreTipo(p.peso ? kTipoMetrica : kTipoCategoria);
    // Stops at the shorter list, so a condition without its value, or the reverse, makes no row.
    for (std::size_t i = 0; i < p.condiciones.size() && i < p.valores.size(); ++i) {
        TFilaTestProd f{};
        f[kTpTipo] = tipo;
        // The copy choice is tested before the weight for the column, while the type above depends
        // on the weight alone.
        f[p.copia ? kTpCopiar : p.peso ? kTpPeso : kTpValor] = p.valores[i];
        f[kTpCondicion] = p.condiciones[i];
        f[kTpProducto] = kMarcaProducto;
        filas.push_back(std::move(f));
    }
    ColocarFilas(filas);
}

void TRejillaTestProd::Duplicar() {
    const int ultima = rejilla_.UltimaFila();
    if (ultima <= 1) return;
    // A last row with both destination and type counts as data and is copied to a new row below
    // it. Otherwise it is the target and the row above is the source: with 3 rows and the third
    // blank, row 2 is copied into row 3.
    const bool completa = !rejilla_.Celda(kTpDestino, ultima).empty() && !rejilla_.Celda(kTpTipo, ultima).empty();
    const int origen = completa ? ultima : ultima - 1;
    const int destino = completa ? ultima + 1 : ultima;
    if (completa) rejilla_.InsertarFila(ultima + 1, {});
    PonerFila(destino, Fila(origen));
    Completar();
    rejilla_.FijarActual(kTpDestino, rejilla_.UltimaFila());
}

void TRejillaTestProd::Insertar() {
    rejilla_.InsertarFila(std::clamp(rejilla_.Fila(), 1, rejilla_.UltimaFila()), {});
}

bool TRejillaTestProd::Borrar() {
    const int f = rejilla_.Fila();
    // The last row is refused even when it has text, as is a cursor above the first data row.
    if (f < 1 || f >= rejilla_.UltimaFila()) return false;
    return rejilla_.BorrarFilas(f, f) > 0;
}

void TRejillaTestProd::Copiar(int arriba, int abajo) {
    // The earlier copy is dropped first, so a range without rows leaves the clipboard empty.
    portapapeles_.clear();
    for (int f = std::max(1, arriba); f <= std::min(abajo, rejilla_.UltimaFila()); ++f) {
        TFilaTestProd fila = Fila(f);
        if (f == rejilla_.UltimaFila() && FilaVaciaTestProd(fila)) break;
        portapapeles_.push_back(std::move(fila));
    }
}

void TRejillaTestProd::Cortar(int arriba, int abajo) {
    Copiar(arriba, abajo);
    // Deletes as many rows as were copied, not the range asked for. With 4 rows and the fourth
    // blank, cutting 2 to 4 copies 2 and 3 and deletes just those, so the blank last row stays.
    if (!portapapeles_.empty())
        rejilla_.BorrarFilas(std::max(1, arriba), std::max(1, arriba) + static_cast<int>(portapapeles_.size()) - 1);
    rejilla_.FijarActual(rejilla_.Columna(), std::clamp(arriba, 1, rejilla_.UltimaFila()));
}

void TRejillaTestProd::Pegar() {
    const int desde = std::clamp(rejilla_.Fila(), 1, rejilla_.UltimaFila());
    for (std::size_t k = 0; k < portapapeles_.size(); ++k) {
        // Each row goes in one below the previous, which keeps the copied order and pushes the
        // cursor's old row down. The clipboard is not emptied, so the same rows can be pasted
        // again.
        rejilla_.InsertarFila(desde + static_cast<int>(k), {});
        PonerFila(desde + static_cast<int>(k), portapapeles_[k]);
    }
    Completar();
}
