// Closing steps that act on the cells as a whole: hiding empty and thin
// columns and rows, the percentages of a table without column entries, and
// the compaction of the matrix.
#include <algorithm>

#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "tabulation/Tabulacion.h"
#include "tabulation/VariableTabla.h"

namespace {

// One side's limits as Oculta reads them: mostrarSin and minimo rule the ordinary codes, the Esp
// pair rules the special cells. A true flag switches its own tests off, whatever the minimum says.
struct AjustesOcultar {
    bool mostrarSin;
    int minimo;
    bool mostrarSinEsp;
    int minimoEsp;
};

// kCeldaGuion is not in this set: Oculta holds it to the ordinary minimum, together with the codes
// from zero up.
bool EsEspecialOcultable(std::int32_t codigo) {
    return codigo == kCeldaEspecialesAgrupados || codigo == kCeldaNs || codigo == kCeldaNc ||
           codigo == kCeldaNoDefinido;
}

// The cell rules shared by both sides; cuenta is the cell's weighted margin.
bool Oculta(const TDefCabTab& c, double cuenta, const AjustesOcultar& a) {
    const bool codigo = c.Clase == kClaseCodigo;
    // A count of exactly zero hides a code cell but not a statistic; a margin at or below
    // kValorAusente hides both kinds.
    if (!a.mostrarSin && ((codigo && cuenta == 0.0) || cuenta <= kValorAusente)) return true;
    // With minimo 5, a code at 4.6 goes and one at 5.0 stays.
    if (!a.mostrarSin && codigo && (c.Codigo >= 0 || c.Codigo == kCeldaGuion) && cuenta < a.minimo) return true;
    // Independent of mostrarSin: a special cell at 3 with minimoEsp 5 goes even where empty
    // ordinary codes are shown.
    return !a.mostrarSinEsp && codigo && EsEspecialOcultable(c.Codigo) && cuenta < a.minimoEsp;
}

// Null for a negative index, an index without entry or an entry without object, so callers must
// test the result. The entry keeps ownership.
const TVariable* VariableDe(const TDefCabTabVar& b) {
    const TEntradaVariable* e = b.Variable >= 0 ? VariablePorIndice(b.Variable) : nullptr;
    return e ? e->Objeto.get() : nullptr;
}

// Cells the statistics and the windows read later: the accumulators of the
// statistics and the unweighted total that keeps their places.
bool LeidaDespues(const TDefCabTab& c) {
    if (c.Clase != kClaseEstadistico) return false;
    switch (c.Tipo) {
        case kCeldaSuma:
        case kCeldaBaseEstadisticos:
        case kCeldaSumaCuadrados:
        case kCeldaDobleSuma:
        case kCeldaTotalNoPonderado: return true;
        default: return false;
    }
}

// A base-code cell carries two places: Indice, the line its count is read from, and IndicePropio,
// its own line. Other cells use just Indice.
int IndiceMatriz(const TDefCabTab& c) {
    return c.Clase == kClaseEstadistico && c.Tipo == kCeldaBaseCodigo ? c.IndicePropio : c.Indice;
}

}  // namespace

// Clears Visible and never sets it, leaving cells and matrix in place for Optimizar to remove.
// Valor takes the column first, so banner cells are judged by row 0 and stub cells by column 0.
void TTabulacion::OcultarVacias() {
    for (TDefCabTabVar& b : BloquesCol) {
        const TVariable* v = VariableDe(b);
        if (!v || b.Celdas.empty()) continue;
        const AjustesOcultar a{v->MosColSin, v->MinRegCols, v->MosColSinEsp, v->MinRegColsEsp};
        const double total = Valor(b.Celdas[0].Indice, 0);
        // With MinRegBases 30, a block whose first cell has 29.5 loses all its cells, whatever
        // their own counts.
        const bool todas = b.Base != -1 && !v->MosBaseSin && (total == 0.0 || total < v->MinRegBases);
        for (TDefCabTab& c : b.Celdas)
            if (todas || Oculta(c, Valor(IndiceMatriz(c), 0), a)) c.Visible = false;
    }
    TIntegerList marcadas;
    for (TDefCabTabVar& b : BloquesFil) {
        const TVariable* v = VariableDe(b);
        if (!v || b.Celdas.empty()) continue;
        const AjustesOcultar a{v->MosFilSin, v->MinRegFilas, v->MosFilSinEsp, v->MinRegFilasEsp};
        const double t = Valor(0, b.Celdas[0].Indice);
        bool sobrevive = true;
        if (b.Base != -1 && !v->MosBaseSin) sobrevive = t != 0.0 && t >= v->MinRegBases;
        // A further test that the banner side lacks: unless MosFilSin is set, the block's total
        // must be present, not zero and no less than MinRegFilas. With a minimum of 10, a total of
        // 8 takes away the whole block, even one with base -1.
        if (sobrevive)
            sobrevive = ((t != 0.0 && t > kValorAusente) || v->MosFilSin) && (v->MosFilSin || t >= v->MinRegFilas);
        if (sobrevive && b.Base != -1) marcadas.Anadir(b.Base);
        for (TDefCabTab& c : b.Celdas)
            if (!sobrevive || Oculta(c, Valor(0, IndiceMatriz(c)), a)) c.Visible = false;
    }
    // A block with Variable -1 keeps its first row while some surviving block shares its base.
    // This needs a loop of its own, because marcadas is complete only when all the stub blocks
    // have been judged.
    for (TDefCabTabVar& b : BloquesFil)
        if (b.Variable == -1 && !b.Celdas.empty() && (b.Base == -1 || marcadas.Posicion(b.Base) < 0))
            b.Celdas[0].Visible = false;
}

// Turns the counts in column 2 into percentages in place and writes running sums to column 3, so a
// second call would divide percentages again.
void TTabulacion::PorcentajesMarginales() {
    const double total = Valor(0, 0);
    if (total == 0.0) return;
    FijarValor(2, 0, Valor(2, 0) / total * 100.0);
    for (TDefCabTabVar& b : BloquesFil) {
        if (b.Celdas.empty()) continue;
        if (b.Variable == -1) {
            const int r = b.Celdas[0].Indice;
            FijarValor(2, r, total > 0.0 ? Valor(2, r) / total * 100.0 : kValorAusente);
        }
        if (!b.ConFrecuencias) continue;
        const TVariable* v = VariableDe(b);
        const bool primerCodigo = v && UsaPrimerCodigoComoBase(*v) && b.Celdas.size() > 1;
        double acumulado = 0.0;
        for (TDefCabTab& c : b.Celdas) {
            const bool codigo = c.Clase == kClaseCodigo && b.Variable >= 0;
            const bool total17 = c.Clase == kClaseEstadistico &&
                                 (c.Tipo == kCeldaTotal || c.Tipo == kCeldaTotalNoPonderado);
            const bool baseCodigo = c.Clase == kClaseEstadistico && c.Tipo == kCeldaBaseCodigo;
            if (!codigo && !total17 && !baseCodigo) continue;
            // Totals are divided by the table total, codes by their block. With a table total of
            // 200, a block total of 160 and a code at 40, the block total becomes 80 and the code
            // 25.
            double d = total;
            if (codigo) d = primerCodigo ? Valor(1, b.Celdas[1].Indice) : Valor(0, b.Celdas[0].Indice);
            else if (baseCodigo) d = Valor(2, c.IndicePropio);
            double p = kValorAusente;
            if (d > 0.0) {
                if (baseCodigo) p = Valor(0, c.Indice) / d * 100.0;
                else if (primerCodigo && codigo) p = Valor(1, c.Indice) / d * 100.0;
                else p = Valor(2, c.Indice) / d * 100.0;
            }
            // The divisor came from column 2 of this same row and has been used by now, so the
            // percentage can replace it. The count moves to the cell's own row and Indice follows.
            if (baseCodigo) {
                FijarValor(0, c.IndicePropio, Valor(0, c.Indice));
                FijarValor(2, c.IndicePropio, p);
                c.Indice = c.IndicePropio;
            } else {
                FijarValor(2, c.Indice, p);
            }
            if (codigo) {
                if (p != kValorAusente) acumulado += p;
                FijarValor(3, c.Indice, acumulado);
            }
        }
    }
    FijarValor(3, 0, 100.0);
    FijarValor(3, 1, 100.0);
}

void TTabulacion::Optimizar() {
    // Asked twice per cell, to collect and to renumber; both answers must agree, or the new
    // indices would point at other cells' data.
    const auto guardada = [](const TDefCabTabVar& b, const TDefCabTab& c, bool banner) {
        return c.Visible || LeidaDespues(c) || (banner && b.Variable == -1 && b.Base != -1);
    };
    std::vector<int> columnas{0, 1};
    std::vector<int> filas{0, 1};
    for (const TDefCabTabVar& b : BloquesCol)
        for (const TDefCabTab& c : b.Celdas)
            if (guardada(b, c, true)) columnas.push_back(IndiceMatriz(c));
    for (const TDefCabTabVar& b : BloquesFil)
        for (const TDefCabTab& c : b.Celdas)
            if (guardada(b, c, false)) filas.push_back(IndiceMatriz(c));
    auto nueva = std::make_unique<TMatDouble>(columnas.size(), filas.size());
    // Nothing has been changed yet, so a matrix that cannot be made leaves the table as it was.
    if (!nueva->Valido()) return;
    if (MostrarProgreso) {
        const double antes = static_cast<double>(NumColumnas) * NumFilas;
        const double despues = static_cast<double>(columnas.size()) * filas.size();
        TformBarPro::Iniciar(Traducir("Optimizando tabulación un") + " " +
                                 numfmt::FloatToStr((antes - despues) * 100.0 / antes,
                                                    CurrentWorkspace().Regional.decimal) +
                                 " %",
                             static_cast<int>(columnas.size() - 2) / 2);
    }
    // The lists hold old indices and their positions are the new ones: kept columns 0, 1, 4, 7
    // turn 4 into 2 and 7 into 3.
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        for (std::size_t j = 0; j < filas.size(); ++j)
            nueva->Escribir(static_cast<int>(i), static_cast<int>(j), Matriz->Leer(columnas[i], filas[j]));
        if (MostrarProgreso && i % 2 == 1) TformBarPro::Avanzar();
    }
    if (MostrarProgreso) TformBarPro::Terminar();
    for (const bool banner : {true, false}) {
        // Starts behind the two margins and walks the cells in the order they were collected, so
        // the counter meets the position each was copied to.
        int contador = 2;
        for (TDefCabTabVar& b : banner ? BloquesCol : BloquesFil) {
            std::vector<TDefCabTab> quedan;
            for (TDefCabTab& c : b.Celdas) {
                if (!guardada(b, c, banner)) continue;
                c.Indice = contador++;
                if (c.Clase == kClaseEstadistico && c.Tipo == kCeldaBaseCodigo) c.IndicePropio = c.Indice;
                if (c.Clase == kClaseEstadistico && c.Tipo == kCeldaTotalNoPonderado) c.Visible = false;
                quedan.push_back(c);
            }
            b.Celdas = std::move(quedan);
            // An emptied block points at the index the next kept cell would take.
            b.PrimeraCelda = b.Celdas.empty() ? contador : b.Celdas.front().Indice;
        }
    }
    Matriz = std::move(nueva);
    NumColumnas = static_cast<std::int32_t>(columnas.size());
    NumFilas = static_cast<std::int32_t>(filas.size());
}
