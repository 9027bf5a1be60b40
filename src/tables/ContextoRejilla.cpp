/*
 * Prepares the state that the steps of one grid build share, and guards the access to it. The
 * constructor collects the column bases and sizes the letter numbering from the table's blocks, so
 * the block lists must not change during the build.
 */
#include "tables/ContextoRejilla.h"

#include <algorithm>

namespace {

void Dimensiones(std::vector<std::vector<int>>& numeros, const std::vector<TDefCabTabVar>& bloques) {
    numeros.assign(bloques.size(), {});
    for (std::size_t b = 0; b < bloques.size(); ++b) numeros[b].assign(bloques[b].Celdas.size(), -1);
}

}  // namespace

void NumeracionLetras::Dimensionar(const std::vector<TDefCabTabVar>& columnas,
                                   const std::vector<TDefCabTabVar>& filas) {
    Dimensiones(columnas_, columnas);
    Dimensiones(filas_, filas);
}

// An index outside the numbering reads as -1, just like a cell without letter; Fijar ignores such
// an index.
int NumeracionLetras::Numero(bool columnas, int bloque, int celda) const {
    const auto& n = columnas ? columnas_ : filas_;
    if (bloque < 0 || bloque >= static_cast<int>(n.size())) return -1;
    const auto& b = n[static_cast<std::size_t>(bloque)];
    return celda >= 0 && celda < static_cast<int>(b.size()) ? b[static_cast<std::size_t>(celda)] : -1;
}

void NumeracionLetras::Fijar(bool columnas, int bloque, int celda, int numero) {
    auto& n = columnas ? columnas_ : filas_;
    if (bloque < 0 || bloque >= static_cast<int>(n.size())) return;
    auto& b = n[static_cast<std::size_t>(bloque)];
    if (celda >= 0 && celda < static_cast<int>(b.size())) b[static_cast<std::size_t>(celda)] = numero;
}

ContextoRejilla::ContextoRejilla(TTabulacion& t, const VistaTabla& v, const OpcionesRejilla& o)
    : tabla(t), vista(v), opciones(o), formato(o.ceroEnBlanco) {
    for (const TDefCabTabVar& b : tabla.BloquesCol) {
        // Only the first block of each base counts. Example: bases 5, 5, 7 with first cells 2, 6,
        // 9 give basesCol {5, 7} and colBase {2, 9, 2}.
        if (std::find(basesCol.begin(), basesCol.end(), b.Base) != basesCol.end()) continue;
        basesCol.push_back(b.Base);
        colBase.push_back(b.PrimeraCelda);
    }
    colBase.push_back(2);
    letras.Dimensionar(tabla.BloquesCol, tabla.BloquesFil);
}

double ContextoRejilla::V(int columna, int fila) const {
    // This test comes first: without a matrix every position gives 0, even one outside the table.
    if (!tabla.Matriz) return 0.0;
    if (columna < 0 || fila < 0 || columna >= tabla.NumColumnas || fila >= tabla.NumFilas) return kValorAusente;
    return tabla.Valor(columna, fila);
}

// Call it right after formatting the number it belongs to, because UltimoEnBlanco speaks of the
// last one.
void ContextoRejilla::Porciento(std::string& texto) const {
    if (!opciones.sinSignoPorcentaje && !formato.UltimoEnBlanco()) texto += '%';
}
