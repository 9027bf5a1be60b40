/*
 * Keeps a grid's cell texts and attributes in flat vectors, row after row, that share one index:
 * column plus column count times row. Redimensionar is the one place that changes the counts, so
 * it rebuilds the four cell vectors together before it stores the new size and calls the
 * Redimensionado hook. The cell accessors test Dentro before they compute an index, so a position
 * outside the grid never reaches a vector.
 */
#include "output/RejillaEspecial.h"

#include <algorithm>

namespace {

// Copies the rectangle common to both sizes and leaves nuevo everywhere else. The column count is
// part of the index, so a plain resize would shift the cells: going from 3 columns by 2 rows to 2
// by 3, cell (1,1) moves from index 4 to index 3.
template <class T>
std::vector<T> Reordenar(const std::vector<T>& viejo, int viejasCol, int viejasFil, int col, int fil, T nuevo) {
    std::vector<T> v(static_cast<std::size_t>(col) * static_cast<std::size_t>(fil), nuevo);
    for (int f = 0; f < std::min(fil, viejasFil); ++f)
        for (int c = 0; c < std::min(col, viejasCol); ++c)
            v[static_cast<std::size_t>(c) + static_cast<std::size_t>(col) * f] =
                viejo[static_cast<std::size_t>(c) + static_cast<std::size_t>(viejasCol) * f];
    return v;
}

}  // namespace

void RejillaEspecial::Redimensionar(int columnas, int filas) {
    columnas = std::max(0, columnas);
    filas = std::max(0, filas);
    if (columnas == columnas_ && filas == filas_) return;
    const int viejasCol = columnas_;
    const int viejasFil = filas_;
    textos_ = Reordenar(textos_, viejasCol, viejasFil, columnas, filas, std::string());
    colores_ = Reordenar(colores_, viejasCol, viejasFil, columnas, filas, colorTodo_);
    estilos_ = Reordenar(estilos_, viejasCol, viejasFil, columnas, filas, estiloTodo_);
    justificaciones_ = Reordenar(justificaciones_, viejasCol, viejasFil, columnas, filas, TTextPos::tpLeft);
    // -1 marks a size that was never set, so a column removed and added again has lost its width.
    anchos_.resize(static_cast<std::size_t>(columnas), -1);
    altos_.resize(static_cast<std::size_t>(filas), -1);
    columnas_ = columnas;
    filas_ = filas;
    // The hook runs last, so an override already sees the new counts and contents.
    Redimensionado(viejasCol, viejasFil);
}

void RejillaEspecial::SetColCount(int n) {
    if (n > columnasFijas_) Redimensionar(n, filas_);
}

void RejillaEspecial::SetRowCount(int n) {
    if (n > filasFijas_) Redimensionar(columnas_, n);
}

const std::string& RejillaEspecial::Cells(int c, int f) const {
    static const std::string vacio;
    // The reference points into textos_; a change of size invalidates it.
    return Dentro(c, f) ? textos_[Indice(c, f)] : vacio;
}

void RejillaEspecial::SetCells(int c, int f, std::string texto) {
    if (Dentro(c, f)) textos_[Indice(c, f)] = std::move(texto);
}

std::int32_t RejillaEspecial::ColorCelda(int c, int f) const { return Dentro(c, f) ? colores_[Indice(c, f)] : 0; }

void RejillaEspecial::PonerColorCelda(int c, int f, std::int32_t color) {
    if (Dentro(c, f)) colores_[Indice(c, f)] = color;
}

std::uint8_t RejillaEspecial::EstiloCelda(int c, int f) const { return Dentro(c, f) ? estilos_[Indice(c, f)] : 0; }

void RejillaEspecial::PonerEstiloCelda(int c, int f, std::uint8_t estilo) {
    if (Dentro(c, f)) estilos_[Indice(c, f)] = estilo;
}

TTextPos RejillaEspecial::JustificacionCelda(int c, int f) const {
    return Dentro(c, f) ? justificaciones_[Indice(c, f)] : TTextPos::tpLeft;
}

void RejillaEspecial::PonerJustificacionCelda(int c, int f, TTextPos j) {
    if (Dentro(c, f)) justificaciones_[Indice(c, f)] = j;
}

void RejillaEspecial::SetColorTodo(std::int32_t color) {
    colorTodo_ = color;
    std::fill(colores_.begin(), colores_.end(), color);
}

void RejillaEspecial::SetStyleAll(std::uint8_t estilo) {
    estiloTodo_ = estilo;
    std::fill(estilos_.begin(), estilos_.end(), estilo);
}

void RejillaEspecial::SetJustiAll(TTextPos j) { std::fill(justificaciones_.begin(), justificaciones_.end(), j); }

int RejillaEspecial::ColWidths(int c) const {
    return c >= 0 && c < columnas_ && anchos_[c] >= 0 ? anchos_[c] : DefaultColWidth;
}

void RejillaEspecial::SetColWidths(int c, int ancho) {
    // A negative ancho is stored too and makes ColWidths give the default again.
    if (c >= 0 && c < columnas_) anchos_[c] = ancho;
}

int RejillaEspecial::RowHeights(int f) const { return f >= 0 && f < filas_ && altos_[f] >= 0 ? altos_[f] : DefaultRowHeight; }

void RejillaEspecial::SetRowHeights(int f, int alto) {
    if (f >= 0 && f < filas_) altos_[f] = alto;
}
