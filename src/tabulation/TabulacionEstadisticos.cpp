// The computation of a table: the matrix, the record pass, and the closing
// steps that derive statistics at crossings and margins, retry the pending
// computed cells and carry the totals over responses.
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "model/StatFormulas.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "study/EstudioActual.h"
#include "tabulation/EstadisticosPrecisos.h"
#include "tabulation/PasadaTabulacion.h"
#include "tabulation/Tabulacion.h"
#include "tabulation/VariableTabla.h"

namespace {

// A failure inside a closing step, with the number that reports it.
class EFalloPaso : public std::runtime_error {
public:
    // The message text is fixed; what matters to PasosFinales is the number, which it hands to
    // AvisarErrorNumero.
    explicit EFalloPaso(int numero) : std::runtime_error("tabulación"), numero_(numero) {}
    int Numero() const { return numero_; }

private:
    int numero_;
};

constexpr int kErrorCruces = 1011;
constexpr int kErrorMargenesCol = 1001;
constexpr int kErrorMargenesFil = 1002;
constexpr int kErrorAcumuladores = 1023;
constexpr int kErrorPorcentajesMarginales = 1003;

// True for statistics worked out from accumulated sums once the records have been counted. The
// closing steps write only these cells; the accumulators and plain counts are left as the pass
// made them.
bool EsDerivada(const TDefCabTab& c) {
    if (c.Clase != kClaseEstadistico) return false;
    switch (c.Tipo) {
        case kCeldaMedia:
        case kCeldaDesviacion:
        case kCeldaVarianza:
        case kCeldaCoefVariacion:
        case kCeldaIntervalo:
        case kCeldaTStudent:
        case kCeldaCorrelacion:
        case kCeldaRatio:
        case kCeldaCalculada: return true;
        default: return false;
    }
}

// Totals are statistic cells by class, yet they can still be crossed with a derived statistic,
// which is why EstadisticosCruce asks for them separately.
bool EsTotal(const TDefCabTab& c) {
    return c.Clase == kClaseEstadistico && (c.Tipo == kCeldaTotal || c.Tipo == kCeldaTotalNoPonderado);
}

// Matrix position of a cell. A cell of type kCeldaBaseCodigo keeps its position in IndicePropio,
// so using Indice directly for it would address another row or column.
int IndiceMatriz(const TDefCabTab& c) {
    return c.Clase == kClaseEstadistico && c.Tipo == kCeldaBaseCodigo ? c.IndicePropio : c.Indice;
}

}  // namespace

// Extremes cannot start at 0, which could not be told from a real value of 0. Maxima start at the
// low end and minima at the high end. It has to run after the matrix is zeroed and before records
// are counted.
void TTabulacion::SembrarExtremos() {
    double* m = Matriz->Datos();
    for (const TDefCabTabVar& b : BloquesCol) {
        if (!b.ConEstadisticos) continue;
        for (const TDefCabTab& c : b.Celdas) {
            if (c.Clase != kClaseEstadistico || (c.Tipo != kCeldaMaximo && c.Tipo != kCeldaMinimo)) continue;
            const double semilla = c.Tipo == kCeldaMaximo ? kAbiertoBajo : kAbiertoAlto;
            // The matrix is stored by rows, so a column is walked in steps of NumColumnas: with 20
            // columns, index 3 touches elements 3, 23, 43 and so on.
            for (int r = 0; r < NumFilas; ++r) m[c.Indice + r * NumColumnas] = semilla;
        }
    }
    // Rows are seeded after columns, so where a maximum row crosses a minimum column the row's
    // seed remains.
    for (const TDefCabTabVar& b : BloquesFil) {
        if (!b.ConEstadisticos) continue;
        for (const TDefCabTab& c : b.Celdas) {
            if (c.Clase != kClaseEstadistico || (c.Tipo != kCeldaMaximo && c.Tipo != kCeldaMinimo)) continue;
            const double semilla = c.Tipo == kCeldaMaximo ? kAbiertoBajo : kAbiertoAlto;
            std::fill_n(m + static_cast<std::ptrdiff_t>(c.Indice) * NumColumnas, NumColumnas, semilla);
        }
    }
}

// Leaves Matriz null when memory runs out, the pass does not finish or a closing step fails. With
// no records to count it returns early and the matrix stays as created, without any closing step.
void TTabulacion::Tabular() {
    Matriz = std::make_unique<TMatDouble>(NumColumnas, NumFilas);
    if (!Matriz->Valido()) {
        Matriz.reset();
        MostrarError("No hay suficiente memoria para calcular la tabulación", "tabulación");
        return;
    }
    const int marcados = RegistrosMarcados ? RegistrosMarcados->cuenta : NumRegistrosSeleccionados();
    // A given list of records decides by itself; the count of marked or selected records matters
    // only without one.
    if (RegistrosDados ? RegistrosDados->empty() : marcados == 0) return;
    // A table whose own statistic is a maximum or minimum needs the same treatment as one with
    // extreme cells. The flag stays set, so RepetirPasada seeds again as well.
    if (!HayMaxMin && (TipoEstadistico == kCeldaMaximo || TipoEstadistico == kCeldaMinimo)) HayMaxMin = true;
    if (HayMaxMin) SembrarExtremos();
    if (CuentasDadas) {
        TomarCuentasDadas();
    } else {
        auto pasada = std::make_unique<TPasadaTabulacion>(*this);
        if (!pasada->Preparar()) {
            FalloCalculo(kErrorTabulacion);
            return;
        }
        if (!pasada->Ejecutar()) {
            // A twin the pass could not count is no cancel.
            const TCuentasGemela* gemela = RegistrosMarcados ? RegistrosMarcados->gemela : nullptr;
            // A pass that stops counts as cancelled by the user unless its twin reports a failure.
            // The matrix is dropped in both cases.
            Cancelada = !gemela || !gemela->fallida;
            Matriz.reset();
            return;
        }
        // Taken before the pass object may be moved away on the next line, and before the closing
        // steps, which read each sum together with its compensation.
        compensacion_ = std::move(pasada->Compensaciones());
        // Only group mode with given records keeps the pass, so RepetirPasada works only after
        // such a run.
        if (ModoGrupos && RegistrosDados) pasadaRepetible_ = std::move(pasada);
    }
    // The base rows are settled first because the statistics may read them. The compensations are
    // folded in last: Estadistico needs sum and compensation apart, and folding earlier would lose
    // the extra precision.
    PrimerCodigoComoBase();
    const bool hechos = PasosFinales();
    ConsolidarCompensaciones();
    if (!hechos) Matriz.reset();
}

void TTabulacion::TomarCuentasDadas() {
    // Copies no more than the shorter of the two holds, so a matrix of another size neither reads
    // nor writes past its end.
    const auto celdas = std::min(CuentasDadas->matriz.size(), static_cast<std::size_t>(Matriz->Tamano()));
    std::copy_n(CuentasDadas->matriz.begin(), celdas, Matriz->Datos());
    // One index runs through the column blocks and then the row blocks. With 2 column blocks, flag
    // 2 belongs to the first row block. Blocks beyond the flags stay unmarked.
    std::size_t i = 0;
    for (std::vector<TDefCabTabVar>* lado : {&BloquesCol, &BloquesFil})
        for (TDefCabTabVar& b : *lado) {
            if (i < CuentasDadas->bloques.size() && CuentasDadas->bloques[i] != 0)
                for (TDefCabTab& c : b.Celdas) c.Marca = true;
            ++i;
        }
}

// Counts another set of records with the pass kept by Tabular. The table keeps a pointer to the
// caller's vector, which must live until the next call or SoltarPasada. With enCeros the caller
// vouches that the matrix is already all zeros.
bool TTabulacion::RepetirPasada(const std::vector<int>& registros, bool enCeros) {
    if (!Matriz || !pasadaRepetible_) return false;
    RegistrosDados = &registros;
    if (!enCeros) std::fill_n(Matriz->Datos(), Matriz->Tamano(), 0.0);
    // Entries left from the previous records would otherwise be retried against the new sums.
    PendientesFil.clear();
    PendientesCol.clear();
    // Must follow the fill, which wipes the seeds of the previous run.
    if (HayMaxMin) SembrarExtremos();
    pasadaRepetible_->Reiniciar();
    pasadaRepetible_->Ejecutar();
    compensacion_ = std::move(pasadaRepetible_->Compensaciones());
    PrimerCodigoComoBase();
    const bool hechos = PasosFinales();
    ConsolidarCompensaciones();
    // After a failure there is no matrix, so further calls return false at the first test.
    if (!hechos) Matriz.reset();
    return hechos;
}

const TPasadaTabulacion* TTabulacion::PasadaConEscritas() const { return HayMaxMin ? nullptr : pasadaRepetible_.get(); }

bool TTabulacion::CombinacionesDeValores(std::span<const int> registros, std::vector<int>& combinaciones, int& cuantas) {
    return !HayMaxMin && pasadaRepetible_ && pasadaRepetible_->CombinacionesDeValores(registros, combinaciones, cuantas);
}

// Clears the record list too, since after RepetirPasada it points to a vector owned by the caller.
void TTabulacion::SoltarPasada() {
    pasadaRepetible_.reset();
    RegistrosDados = nullptr;
}

void TTabulacion::PrimerCodigoComoBase() {
    double* m = Matriz->Datos();
    for (const TDefCabTabVar& b : BloquesFil) {
        const TEntradaVariable* e = b.Variable >= 0 ? VariablePorIndice(b.Variable) : nullptr;
        if (!e || !UsaPrimerCodigoComoBase(*e->Objeto) || b.Celdas.size() < 2) continue;
        const std::ptrdiff_t primera = b.Celdas[0].Indice;
        const std::ptrdiff_t segunda = b.Celdas[1].Indice;
        // Overwrites the row of the first cell with that of the second, from column 1 on, leaving
        // column 0 untouched. With 5 columns, 4 values are copied.
        std::copy_n(m + segunda * NumColumnas + 1, NumColumnas - 1, m + primera * NumColumnas + 1);
    }
}

void TTabulacion::ConsolidarCompensaciones() {
    // The compensations are added only if there is exactly one per matrix element; otherwise they
    // are discarded. The list is emptied either way, so a second call cannot add them twice.
    if (Matriz && compensacion_.size() == static_cast<std::size_t>(Matriz->Tamano())) {
        double* m = Matriz->Datos();
        for (std::size_t i = 0; i < compensacion_.size(); ++i) m[i] += compensacion_[i];
    }
    compensacion_.clear();
}

// The order matters: statistics are derived while rows are still as counted, margins follow
// crossings, and the retry comes when both have been tried. Hiding and sorting come next, and the
// totals over responses replace base rows only after the statistics are done. Exceptions end here
// as a reported number and false.
bool TTabulacion::PasosFinales() {
    try {
        if (HayEstadisticos) {
            EstadisticosCruces();
            EstadisticosMargenes();
            ReintentarPendientes();
        }
        if (HayFrecuencias && !ModoGrupos) OcultarVacias();
        if (HayFrecuencias && HayOrden && !ModoGrupos) OrdenarCodigos();
        if (HayFrecuencias) TotalesSobreRespuestas();
        if (SinColumnas && HayFrecuencias && !ModoGrupos) {
            try {
                PorcentajesMarginales();
            } catch (const std::exception&) {
                throw EFalloPaso(kErrorPorcentajesMarginales);
            }
        }
        return true;
    } catch (const EFalloPaso& f) {
        // A step may have thrown with its progress bar still open, so it is closed before the
        // message appears.
        TformBarPro::Terminar();
        AvisarErrorNumero(f.Numero());
    } catch (const std::exception&) {
        TformBarPro::Terminar();
        AvisarErrorNumero(kErrorTabulacion);
    }
    return false;
}

namespace {

// Reads the sums a statistic cell of a block needs.
class LectorSumas {
public:
    // With fila set, the indexes passed to Leer are rows and otro is the fixed column; otherwise
    // they are columns and otro is the fixed row. This lets the same formulas serve both sides of
    // the table.
    LectorSumas(const TMatDouble& m, const std::vector<double>& comp, bool fila, int otro)
        : m_(m), comp_(comp), fila_(fila), otro_(otro) {}

    TDobleDoble Leer(int indice) const {
        const int c = fila_ ? otro_ : indice;
        const int r = fila_ ? indice : otro_;
        const double v = m_.Leer(c, r);
        const std::size_t i = static_cast<std::size_t>(c + r * m_.Columnas());
        // An absent compensation counts as 0, so the sums can also be read when no pass has
        // produced any.
        return {v, i < comp_.size() ? comp_[i] : 0.0};
    }

    // The four accumulators of the range (its index minus one) of a block.
    TSumasCelda Rango(const TDefCabTabVar& b, int rango) const {
        // The accumulators follow the base cell, or the two base cells of a weighted block, in
        // groups of four. In a weighted block rango -1 starts at cell 2 and rango 0 at cell 6; in
        // an unweighted one rango 1 starts at 1 + 4 * 2 = 9.
        const std::size_t inicio = (b.VarPonderacion >= 0 ? 2 : 1) + 4 * static_cast<std::size_t>(rango + 1);
        static constexpr std::uint8_t kTipos[] = {kCeldaBaseEstadisticos, kCeldaSuma, kCeldaSumaCuadrados,
                                                  kCeldaDobleSuma};
        for (std::size_t k = 0; k < 4; ++k) {
            // The position is computed, not searched for, so type and class are checked before
            // reading. A block built in another order raises an error and gives no false
            // statistic.
            if (inicio + k >= b.Celdas.size() || b.Celdas[inicio + k].Tipo != kTipos[k] ||
                b.Celdas[inicio + k].Clase != kClaseEstadistico)
                throw EFalloPaso(kErrorAcumuladores);
        }
        return {Leer(b.Celdas[inicio].Indice), Leer(b.Celdas[inicio + 1].Indice), Leer(b.Celdas[inicio + 2].Indice),
                Leer(b.Celdas[inicio + 3].Indice)};
    }

    // The four correlation accumulators right before cell i.
    TSumasCelda Pareja(const TDefCabTabVar& b, std::size_t i) const {
        // Without this test i - 4 would wrap round to a huge unsigned index.
        if (i < 4) throw EFalloPaso(kErrorAcumuladores);
        for (std::size_t k = 0; k < 4; ++k)
            if (b.Celdas[i - 4 + k].Tipo != kCeldaParN + k) throw EFalloPaso(kErrorAcumuladores);
        return {Leer(b.Celdas[i - 4].Indice), Leer(b.Celdas[i - 3].Indice), Leer(b.Celdas[i - 2].Indice),
                Leer(b.Celdas[i - 1].Indice)};
    }

private:
    const TMatDouble& m_;
    const std::vector<double>& comp_;
    bool fila_;
    int otro_;
};

}  // namespace

// Computes one derived cell: celda of bloque on the side chosen by fila, at position otro of the
// other side. Too few cases give kValorAusente, while a block layout that does not fit throws. The
// principal flag only matters to computed cells, which receive it unchanged.
double TTabulacion::Estadistico(bool fila, int bloque, int celda, int otro, bool principal) {
    const std::vector<TDefCabTabVar>& lado = fila ? BloquesFil : BloquesCol;
    const TDefCabTabVar& b = lado[static_cast<std::size_t>(bloque)];
    const TDefCabTab& c = b.Celdas[static_cast<std::size_t>(celda)];
    if (c.Tipo == kCeldaCalculada)
        return fila ? CalcularCeldaFil(bloque, otro, principal, c.Codigo) : CalcularCeldaCol(bloque, otro, principal, c.Codigo);
    const LectorSumas lector(*Matriz, compensacion_, fila, otro);
    if (c.Tipo == kCeldaCorrelacion) {
        const TSumasCelda propia = lector.Pareja(b, static_cast<std::size_t>(celda));
        // A correlation needs more than one case; the statistics further down need only a base
        // above 0.
        if (propia.n.Valor() <= 1.0) return kValorAusente;
        if (c.BloqueParejo < 0 || c.BloqueParejo >= static_cast<int>(lado.size())) throw EFalloPaso(kErrorAcumuladores);
        const TDefCabTabVar& p = lado[static_cast<std::size_t>(c.BloqueParejo)];
        for (std::size_t i = 0; i < p.Celdas.size(); ++i) {
            const TDefCabTab& espejo = p.Celdas[i];
            // Looks in the partner block for the cell that points back here with the ranges
            // swapped: if this cell has Rango 0 and RangoParejo 2, its mirror has Rango 2 and
            // RangoParejo 0. The partner's accumulators stand just before that mirror.
            if (espejo.Clase != kClaseEstadistico || espejo.Tipo != kCeldaCorrelacion || espejo.BloqueParejo != bloque ||
                espejo.Rango != c.RangoParejo || espejo.RangoParejo != c.Rango)
                continue;
            // The correlation cell itself holds an accumulated figure until the caller writes the
            // result over it. Computing the same cell twice would therefore take the first result
            // as input.
            return CorrelacionPrecisa(lector.Pareja(p, i), propia, lector.Leer(c.Indice), propia.n);
        }
        return kValorAusente;
    }
    const TSumasCelda propia = lector.Rango(b, c.Rango);
    if (propia.n.Valor() <= 0.0) return kValorAusente;
    switch (c.Tipo) {
        case kCeldaMedia: return MediaPrecisa(propia);
        case kCeldaDesviacion: return DesviacionPrecisa(propia);
        case kCeldaVarianza: return VarianzaPrecisa(propia);
        case kCeldaCoefVariacion: return CoefVariacionPrecisa(propia);
        case kCeldaIntervalo: return ErrorMuestralPreciso(propia);
        default: break;
    }
    // Only the ratio and the comparison of means get this far, and both need a second block. The
    // partner's figures go first in the calls below, so swapping the arguments would change the
    // result.
    if (c.BloqueParejo < 0 || c.BloqueParejo >= static_cast<int>(lado.size())) throw EFalloPaso(kErrorAcumuladores);
    const TSumasCelda pareja = lector.Rango(lado[static_cast<std::size_t>(c.BloqueParejo)], c.RangoParejo);
    if (c.Tipo == kCeldaRatio) return CalcularRazon(pareja.suma.Valor(), propia.suma.Valor());
    return CalcularTDiferenciaMedias(DesviacionPrecisa(pareja), MediaPrecisa(pareja), pareja.n.Valor(),
                                     DesviacionPrecisa(propia), MediaPrecisa(propia), propia.n.Valor());
}

void TTabulacion::EstadisticosCruce(int bloqueCol, int bloqueFil, int celdaFil, int celdaCol) {
    const TDefCabTab& cc = BloquesCol[static_cast<std::size_t>(bloqueCol)].Celdas[static_cast<std::size_t>(celdaCol)];
    const TDefCabTab& cf = BloquesFil[static_cast<std::size_t>(bloqueFil)].Celdas[static_cast<std::size_t>(celdaFil)];
    // Two statistics have no crossing of their own unless one of them is a total.
    if (cc.Clase == kClaseEstadistico && cf.Clase == kClaseEstadistico && !EsTotal(cc) && !EsTotal(cf)) return;
    if (EliminarSubtotales && EsTotal(cc)) return;
    const int c = IndiceMatriz(cc);
    const int r = IndiceMatriz(cf);
    // The row statistic comes first, so where both sides are derived the row would decide. A
    // derived column is computed here only against code rows; its values on the first row of each
    // block are left to EstadisticosMargenes.
    if (EsDerivada(cf)) {
        Matriz->Escribir(c, r, Estadistico(true, bloqueFil, celdaFil, c, true));
    } else if (cf.Clase == kClaseCodigo && EsDerivada(cc)) {
        Matriz->Escribir(c, r, Estadistico(false, bloqueCol, celdaCol, r, true));
    }
}

void TTabulacion::EstadisticosCruces() {
    std::int64_t celdasCol = 0;
    std::int64_t celdasFil = 0;
    for (const TDefCabTabVar& b : BloquesCol) celdasCol += static_cast<std::int64_t>(b.Celdas.size());
    for (const TDefCabTabVar& b : BloquesFil) celdasFil += static_cast<std::int64_t>(b.Celdas.size());
    // The product is made in 64 bits and capped because the bar takes an int: 50,000 by 50,000
    // cells would be 2,500,000,000, above the limit of 2,147,483,647.
    if (MostrarProgreso) TformBarPro::Iniciar("Actualizando estadísticos", static_cast<int>(std::min<std::int64_t>(celdasCol * celdasFil, INT32_MAX)));
    try {
        for (int bc = 0; bc < NumBloquesCol(); ++bc) {
            const std::size_t nc = BloquesCol[static_cast<std::size_t>(bc)].Celdas.size();
            for (std::size_t i = 0; i < nc; ++i) {
                for (int bf = 0; bf < NumBloquesFil(); ++bf) {
                    const std::size_t nf = BloquesFil[static_cast<std::size_t>(bf)].Celdas.size();
                    for (std::size_t j = 0; j < nf; ++j)
                        EstadisticosCruce(bc, bf, static_cast<int>(j), static_cast<int>(i));
                    if (MostrarProgreso) TformBarPro::Avanzar(static_cast<int>(nf));
                }
            }
        }
    } catch (const EFalloPaso&) {
        // Passed on untouched so that a more precise number, such as kErrorAcumuladores, reaches
        // PasosFinales. Any other exception becomes kErrorCruces.
        throw;
    } catch (const std::exception&) {
        throw EFalloPaso(kErrorCruces);
    }
    if (MostrarProgreso) TformBarPro::Terminar();
}

// Fills derived columns on the first row of each row block and on row 0, then derived rows on
// column 0. Unlike in EstadisticosCruces, any exception, an EFalloPaso included, is reported under
// the number of the side being worked on.
void TTabulacion::EstadisticosMargenes() {
    try {
        for (int bc = 0; bc < NumBloquesCol(); ++bc) {
            const TDefCabTabVar& b = BloquesCol[static_cast<std::size_t>(bc)];
            if (!b.ConEstadisticos) continue;
            for (std::size_t i = 0; i < b.Celdas.size(); ++i) {
                if (!EsDerivada(b.Celdas[i])) continue;
                const int c = b.Celdas[i].Indice;
                for (const TDefCabTabVar& f : BloquesFil)
                    if (!f.Celdas.empty())
                        Matriz->Escribir(c, f.Celdas[0].Indice, Estadistico(false, bc, static_cast<int>(i), f.Celdas[0].Indice, true));
                // Row 0 belongs to the whole table and may not be the first row of any block, so
                // it is written separately.
                Matriz->Escribir(c, 0, Estadistico(false, bc, static_cast<int>(i), 0, true));
            }
        }
    } catch (const std::exception&) {
        throw EFalloPaso(kErrorMargenesCol);
    }
    try {
        for (int bf = 0; bf < NumBloquesFil(); ++bf) {
            const TDefCabTabVar& b = BloquesFil[static_cast<std::size_t>(bf)];
            if (!b.ConEstadisticos) continue;
            for (std::size_t i = 0; i < b.Celdas.size(); ++i)
                if (EsDerivada(b.Celdas[i]))
                    Matriz->Escribir(0, b.Celdas[i].Indice, Estadistico(true, bf, static_cast<int>(i), 0, true));
        }
    } catch (const std::exception&) {
        throw EFalloPaso(kErrorMargenesFil);
    }
}

namespace {

// The kind-23 cell of the block with that contrast number; -1 when none.
int CeldaCalculada(const TDefCabTabVar& b, int contraste) {
    for (std::size_t i = 0; i < b.Celdas.size(); ++i)
        if (b.Celdas[i].Clase == kClaseEstadistico && b.Celdas[i].Tipo == kCeldaCalculada &&
            b.Celdas[i].Codigo == contraste)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

// Rows first, then columns: sweeps from the last entry to the first for as
// long as a sweep resolves one.
void TTabulacion::ReintentarPendientes() {
    for (const bool fila : {true, false}) {
        std::vector<TPendienteCalculada>& pendientes = fila ? PendientesFil : PendientesCol;
        const std::vector<TDefCabTabVar>& lado = fila ? BloquesFil : BloquesCol;
        const std::vector<TDefCabTabVar>& otro = fila ? BloquesCol : BloquesFil;
        // Resolving one cell may make another computable, hence the repeated sweeps. A sweep is
        // repeated only if the last one removed an entry, so the loop ends even when some entries
        // can never be resolved.
        for (bool resuelta = true; resuelta && !pendientes.empty();) {
            resuelta = false;
            // Going backwards, erasing entry k moves only entries already visited.
            for (std::size_t k = pendientes.size(); k-- > 0;) {
                // A copy, because its fields are still used after the entry is erased.
                const TPendienteCalculada p = pendientes[k];
                // An entry whose block or contrast does not exist stays in the list, but does not
                // count as progress.
                if (p.Bloque < 0 || p.Bloque >= static_cast<int>(lado.size())) continue;
                const int celda = CeldaCalculada(lado[static_cast<std::size_t>(p.Bloque)], p.Contraste);
                if (celda < 0) continue;
                const int indice = lado[static_cast<std::size_t>(p.Bloque)].Celdas[static_cast<std::size_t>(celda)].Indice;
                const double margen = fila ? CalcularCeldaFil(p.Bloque, 0, false, p.Contraste)
                                           : CalcularCeldaCol(p.Bloque, 0, false, p.Contraste);
                // Written as a negation so that a result that is not a number also leaves the
                // entry pending.
                if (!(margen > kValorAusente)) continue;
                fila ? Matriz->Escribir(0, indice, margen) : Matriz->Escribir(indice, 0, margen);
                pendientes.erase(pendientes.begin() + static_cast<std::ptrdiff_t>(k));
                resuelta = true;
                // Once the margin is known, the whole row or column of the computed cell is
                // calculated again, since its crossings depended on the same missing figures.
                for (const TDefCabTabVar& b : otro) {
                    for (const TDefCabTab& c : b.Celdas) {
                        const int i = IndiceMatriz(c);
                        const double v = fila ? CalcularCeldaFil(p.Bloque, i, false, p.Contraste)
                                              : CalcularCeldaCol(p.Bloque, i, false, p.Contraste);
                        fila ? Matriz->Escribir(i, indice, v) : Matriz->Escribir(indice, i, v);
                    }
                }
            }
        }
    }
}

// For multiple variables counted over responses, the row of responses replaces the block's first
// row in full, column 0 included. A block without such a cell keeps its base, and only the first
// one found is used. Only row blocks are treated.
void TTabulacion::TotalesSobreRespuestas() {
    double* m = Matriz->Datos();
    for (const TDefCabTabVar& b : BloquesFil) {
        if (!b.RegVariable || !b.RegVariable->ModoRespuestas || !b.Multiple || b.Celdas.empty()) continue;
        for (const TDefCabTab& c : b.Celdas) {
            if (c.Clase != kClaseEstadistico || c.Tipo != kCeldaRespuestas) continue;
            std::copy_n(m + static_cast<std::ptrdiff_t>(c.Indice) * NumColumnas, NumColumnas,
                        m + static_cast<std::ptrdiff_t>(b.Celdas[0].Indice) * NumColumnas);
            break;
        }
    }
}
