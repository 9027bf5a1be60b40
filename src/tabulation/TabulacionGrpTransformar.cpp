// The steps of the group tabulation on the tables: a group's table turned
// into one observation of the group's weight, the merge into the result by
// the kinds of the template, the code-base slots, the kinds given back and
// the statistics over the groups.
#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <span>
#include <tuple>

#include "shell/ShellServices.h"
#include "tabulation/PasadaTabulacion.h"
#include "tabulation/TabulacionGrp.h"

namespace {

// Tipo is compared for cells of the statistic class alone, so a code cell does not match whatever
// its Tipo holds.
bool EsEstadistico(const TDefCabTab& c, std::uint8_t tipo) { return c.Clase == kClaseEstadistico && c.Tipo == tipo; }

// Code cells and the counting kinds.
bool EsRecuento(const TDefCabTab& c) {
    return c.Clase == kClaseCodigo || EsEstadistico(c, kCeldaTotal) || EsEstadistico(c, kCeldaBaseEstadisticos) ||
           EsEstadistico(c, kCeldaTotalNoPonderado) || EsEstadistico(c, kCeldaBaseCodigo);
}

// The matrix row or column a cell's values are kept in. A code-base cell is read through
// IndicePropio because MoverCeldasBasesCodigos may have pointed its Indice at the code it belongs
// to, and using that here would mix the base with the code's own counts.
int IndiceMatriz(const TDefCabTab& c) {
    return EsEstadistico(c, kCeldaBaseCodigo) ? c.IndicePropio : c.Indice;
}

// The first shown statistic cell of the block that does not count; it holds
// the group's value of the block.
const TDefCabTab* CeldaValorGrupo(const TDefCabTabVar& b) {
    for (const TDefCabTab& c : b.Celdas)
        if (c.Clase == kClaseEstadistico && c.Visible && !EsRecuento(c)) return &c;
    // A block without such a cell has no group value, so the statistics steps pass over it on
    // null.
    return nullptr;
}

// Addresses the matrix as column plus row times the number of columns: with 10 columns, column 3
// of row 2 is element 23. It keeps the raw data pointer, so it must not be used after the matrix
// is replaced or resized.
class Vista {
public:
    explicit Vista(TTabulacion& t) : m_(t.Matriz->Datos()), columnas_(t.NumColumnas) {}
    double& operator()(int c, int r) const { return m_[static_cast<std::ptrdiff_t>(c) + static_cast<std::ptrdiff_t>(r) * columnas_]; }

private:
    double* m_;
    int columnas_;
};

// The group as one observation of value e and weight w in a hidden
// accumulator; false for the other cells.
bool Acumulador(const TDefCabTab& c, double f, double w, double& x) {
    // f is e * w, so the square sum e * e * w is obtained as f * f / w. With e = 4 and w = 2.5, f
    // is 10, the square sum 100 / 2.5 = 40 and the double sum 20. A w of 0 has no meaning here, as
    // it is the divisor.
    if (c.Clase != kClaseEstadistico || c.Visible) return false;
    switch (c.Tipo) {
        case kCeldaSuma: x = f; return true;
        case kCeldaSumaCuadrados: x = f * f / w; return true;
        case kCeldaDobleSuma: x = 2.0 * f; return true;
        default: return false;
    }
}

// Rewrites a group's table in place. Frequencies are settled first, because the statistics steps
// take a 0 in a code's margin as the sign that the group lacks that code. w is the weight of the
// whole group, not of a record.
struct Transformacion {
    TTabulacion& t;
    Vista m;
    double w;
    TMetodosGrupo metodos;

    // The second method: the group counts in a crossing where some record
    // has the column and some record the row (antes: the table before).
    void FrecuenciasCruzadas(const std::vector<double>& antes) {
        // Reads go to the copy because m is overwritten during the walk, and a crossing already
        // rewritten would change the answer for later ones.
        const auto leer = [&](int c, int r) { return antes[static_cast<std::size_t>(c + r * t.NumColumnas)]; };
        for (const TDefCabTabVar& bc : t.BloquesCol) {
            for (const TDefCabTab& cc : bc.Celdas) {
                if (!EsRecuento(cc)) continue;
                const int c = IndiceMatriz(cc);
                for (const TDefCabTabVar& bf : t.BloquesFil) {
                    for (const TDefCabTab& cf : bf.Celdas) {
                        if (!EsRecuento(cf)) continue;
                        const int r = IndiceMatriz(cf);
                        // The row cell alone chooses the unit of a crossing; an unweighted total
                        // in the columns still receives the weight here.
                        const double unidad = EsEstadistico(cf, kCeldaTotalNoPonderado) ? 1.0 : w;
                        // Each side is tested against the first cell of the other side's block,
                        // not against the crossing itself. If one record has column A and row X
                        // and another has column B and row Y, the crossing of A and Y was 0 but
                        // becomes w, provided those first cells count both records.
                        const bool enColumna = leer(c, IndiceMatriz(bf.Celdas[0])) != 0.0;
                        const bool enFila = leer(IndiceMatriz(bc.Celdas[0]), r) != 0.0;
                        m(c, r) = enColumna && enFila ? unidad : 0.0;
                    }
                }
            }
        }
    }

    // Row and column 0 hold the weighted margins, row and column 1 the unweighted ones. An element
    // of 0 is left at 0, so a category that no record of the group reached does not gain the
    // group's weight.
    void Margenes() {
        const auto fijar = [&](int c, int r, double v) {
            if (m(c, r) != 0.0) m(c, r) = v;
        };
        for (const TDefCabTabVar& b : t.BloquesCol)
            for (const TDefCabTab& c : b.Celdas)
                if (EsRecuento(c)) {
                    fijar(IndiceMatriz(c), 0, w);
                    fijar(IndiceMatriz(c), 1, 1.0);
                }
        for (const TDefCabTabVar& b : t.BloquesFil)
            for (const TDefCabTab& c : b.Celdas)
                if (EsRecuento(c)) {
                    fijar(0, IndiceMatriz(c), w);
                    fijar(1, IndiceMatriz(c), 1.0);
                }
        fijar(0, 0, w);
        fijar(1, 1, 1.0);
    }

    // The cells of block b crossed with the other side's cell at index
    // otro; en(celda) gives the matrix element of a cell of b.
    template <class En>
    void Bloque(const TDefCabTabVar& b, double e, bool otroCodigo, En en) {
        // e arrives by value, so rewriting the block's visible cell below does not disturb the
        // amounts still to be computed from it.
        const double f = e * w;
        for (const TDefCabTab& c : b.Celdas) {
            double& v = en(IndiceMatriz(c));
            double x = 0.0;
            if (Acumulador(c, f, w, x)) {
                // An accumulator at 0 or not valid stays as it is; a valid one with content is
                // replaced, not added to, since the whole group is a single observation.
                if (Valido(v) && v != 0.0) v = x;
            } else if (!metodos.Estadisticos1 && otroCodigo && c.Clase == kClaseEstadistico && c.Visible &&
                       !EsRecuento(c) && Valido(v)) {
                // With the second statistics method, the visible value under a code of the other
                // side becomes the weighted group value: e = 4 and w = 2.5 give 10. A cell that
                // was not valid stays so. With the first method the visible value is kept.
                v = f;
            }
        }
    }

    // For each column, statistic columns included, the row blocks are turned into one observation.
    // The group value is fetched before Bloque runs, as Bloque may overwrite the very cell it came
    // from.
    void EstadisticosFilas() {
        for (const TDefCabTabVar& bc : t.BloquesCol) {
            for (const TDefCabTab& cc : bc.Celdas) {
                const int c = IndiceMatriz(cc);
                const bool codigo = cc.Clase == kClaseCodigo;
                // A 0 in the code's margin means the group has no record with that code. This
                // relies on the frequency step leaving zeros untouched.
                if (codigo && m(c, 0) == 0.0) continue;
                for (const TDefCabTabVar& bf : t.BloquesFil) {
                    const TDefCabTab* g = CeldaValorGrupo(bf);
                    if (!g) continue;
                    // The first method takes the group value inside the column itself, so it can
                    // differ between columns; the second takes it from margin column 0, which
                    // gives the same value to every column.
                    const double e = metodos.Estadisticos1 ? m(c, IndiceMatriz(*g)) : m(0, IndiceMatriz(*g));
                    if (!Valido(e)) continue;
                    Bloque(bf, e, codigo, [&](int r) -> double& { return m(c, r); });
                }
            }
        }
    }

    // The same work with the sides exchanged, for statistics placed in the columns.
    void EstadisticosColumnas() {
        for (const TDefCabTabVar& bf : t.BloquesFil) {
            for (const TDefCabTab& cf : bf.Celdas) {
                const int r = IndiceMatriz(cf);
                const bool codigo = cf.Clase == kClaseCodigo;
                if (codigo && m(0, r) == 0.0) continue;
                for (const TDefCabTabVar& bc : t.BloquesCol) {
                    const TDefCabTab* g = CeldaValorGrupo(bc);
                    if (!g) continue;
                    // For the second method the value is read in the row block's first cell, not
                    // in margin row 0, so it follows the records that block counts.
                    const double e = metodos.Estadisticos1 ? m(IndiceMatriz(*g), r)
                                                           : m(IndiceMatriz(*g), IndiceMatriz(bf.Celdas[0]));
                    if (!Valido(e)) continue;
                    Bloque(bc, e, codigo, [&](int c) -> double& { return m(c, r); });
                }
            }
        }
    }

    // Fills the hidden accumulators in margin column 0 and margin row 0. Unlike Bloque it writes
    // them whatever they held, zeros included, as soon as the block has a valid group value.
    void MargenesEstadisticos() {
        for (const TDefCabTabVar& bf : t.BloquesFil) {
            const TDefCabTab* g = CeldaValorGrupo(bf);
            const double e = g ? m(0, IndiceMatriz(*g)) : kValorAusente;
            if (!Valido(e)) continue;
            for (const TDefCabTab& c : bf.Celdas) {
                double x = 0.0;
                if (Acumulador(c, e * w, w, x)) m(0, IndiceMatriz(c)) = x;
            }
        }
        for (const TDefCabTabVar& bc : t.BloquesCol) {
            const TDefCabTab* g = CeldaValorGrupo(bc);
            const double e = g ? m(IndiceMatriz(*g), 0) : kValorAusente;
            if (!Valido(e)) continue;
            for (const TDefCabTab& c : bc.Celdas) {
                double x = 0.0;
                if (Acumulador(c, e * w, w, x)) m(IndiceMatriz(c), 0) = x;
            }
        }
    }
};

// How a group's element enters the result. Sumar and Total differ on a 0: Sumar ignores it, so an
// absent result stays absent, while Total adds it, so an absent result becomes 0.
enum class Regla : std::uint8_t { Ninguna, Sumar, Maximo, Minimo, Total };

// Works on the kind alone. Visible statistics such as the mean are summed over the groups like the
// accumulators; a kind that falls to Ninguna leaves the result's element as it was.
Regla ReglaCelda(const TDefCabTab& c) {
    if (c.Clase == kClaseCodigo) return Regla::Sumar;
    switch (c.Tipo) {
        case kCeldaTotal:
        case kCeldaSuma:
        case kCeldaMedia:
        case kCeldaBaseEstadisticos:
        case kCeldaSumaCuadrados:
        case kCeldaDobleSuma:
        case kCeldaTotalNoPonderado:
        case kCeldaCalculada:
        case kCeldaBaseCodigo: return Regla::Sumar;
        case kCeldaMaximo: return Regla::Maximo;
        case kCeldaMinimo: return Regla::Minimo;
        default: return Regla::Ninguna;
    }
}

// A column cell of maximum or minimum decides the crossing; else the row cell.
Regla ReglaCruce(const TDefCabTab& columna, const TDefCabTab& fila) {
    // A column maximum crossed with a row minimum is merged as a maximum. Any other column kind
    // yields to the row, so a column mean crossed with a row minimum takes the minimum, and
    // crossed with a row code it is summed.
    const Regla c = ReglaCelda(columna);
    return c == Regla::Maximo || c == Regla::Minimo ? c : ReglaCelda(fila);
}

// Merges t into r; an invalid t changes nothing under any rule. An invalid r counts as 0 for the
// sums but is simply replaced for the extremes, since starting from 0 would give a maximum of 0
// over groups of -3 and -5.
void Fusionar(double& r, double t, Regla regla) {
    switch (regla) {
        case Regla::Sumar:
            if (Valido(t) && t != 0.0) r = (Valido(r) ? r : 0.0) + t;
            return;
        case Regla::Maximo:
        case Regla::Minimo:
            if (!Valido(t)) return;
            r = !Valido(r) ? t : (regla == Regla::Maximo ? std::max(r, t) : std::min(r, t));
            return;
        case Regla::Total:
            if (Valido(t)) r = (Valido(r) ? r : 0.0) + t;
            return;
        case Regla::Ninguna: return;
    }
}

// The count cells crossed and in the margins: to the weight, or to 1 in an
// unweighted total row and the unweighted margins.
void PlanTransformacion(const TTabulacion& t, TPlanGrupo& plan) {
    // Each element gets 0 to stay as it is, 1 to become the weight or 2 to become 1. The plan lets
    // the first method run as one flat loop instead of walking blocks and cells for each group. It
    // is remembered by the table's address, so it holds while the table there keeps its cells and
    // indices.
    plan = {};
    plan.Tabla = &t;
    const int nc = t.NumColumnas;
    plan.Unidad.assign(static_cast<std::size_t>(t.Matriz->Tamano()), 0);
    const auto fijar = [&](int indice, std::uint8_t unidad) { plan.Unidad[static_cast<std::size_t>(indice)] = unidad; };
    for (const TDefCabTabVar& bc : t.BloquesCol)
        for (const TDefCabTab& cc : bc.Celdas) {
            if (!EsRecuento(cc)) continue;
            const int c = IndiceMatriz(cc);
            for (const TDefCabTabVar& bf : t.BloquesFil)
                for (const TDefCabTab& cf : bf.Celdas)
                    if (EsRecuento(cf)) fijar(c + IndiceMatriz(cf) * nc, EsEstadistico(cf, kCeldaTotalNoPonderado) ? 2 : 1);
            // Margins are written after the crossings, and the two corners last of all, so that
            // these settings prevail if indices coincide.
            fijar(c, 1);
            fijar(c + nc, 2);
        }
    for (const TDefCabTabVar& bf : t.BloquesFil)
        for (const TDefCabTab& cf : bf.Celdas)
            if (EsRecuento(cf)) {
                fijar(IndiceMatriz(cf) * nc, 1);
                fijar(1 + IndiceMatriz(cf) * nc, 2);
            }
    fijar(0, 1);
    fijar(1 + nc, 2);
}

// Positions come from the result r but rules from the template p, whose kinds may differ from
// those r carries at the moment. Both are walked with the same subscripts, so callers check
// Fusionables first.
void PlanFusion(const TTabulacion& r, const TTabulacion& p, TPlanGrupo& plan) {
    plan = {};
    plan.Tabla = &r;
    const int nc = r.NumColumnas;
    plan.Reglas.assign(static_cast<std::size_t>(r.Matriz->Tamano()), static_cast<std::uint8_t>(Regla::Ninguna));
    const auto anadir = [&](int indice, Regla regla) { plan.Reglas[static_cast<std::size_t>(indice)] = static_cast<std::uint8_t>(regla); };
    for (std::size_t bc = 0; bc < r.BloquesCol.size(); ++bc)
        for (std::size_t i = 0; i < r.BloquesCol[bc].Celdas.size(); ++i) {
            const TDefCabTab& cp = p.BloquesCol[bc].Celdas[i];
            const int c = IndiceMatriz(r.BloquesCol[bc].Celdas[i]);
            for (std::size_t bf = 0; bf < r.BloquesFil.size(); ++bf)
                for (std::size_t j = 0; j < r.BloquesFil[bf].Celdas.size(); ++j)
                    anadir(c + IndiceMatriz(r.BloquesFil[bf].Celdas[j]) * nc,
                           ReglaCruce(cp, p.BloquesFil[bf].Celdas[j]));
            // A margin element has no cell on the other side, so the cell's own rule decides. The
            // same rule goes to the weighted margin and, one row further, to the unweighted one.
            anadir(c, ReglaCelda(cp));
            anadir(c + nc, ReglaCelda(cp));
        }
    for (std::size_t bf = 0; bf < r.BloquesFil.size(); ++bf)
        for (std::size_t j = 0; j < r.BloquesFil[bf].Celdas.size(); ++j) {
            const int f = IndiceMatriz(r.BloquesFil[bf].Celdas[j]) * nc;
            const Regla regla = ReglaCelda(p.BloquesFil[bf].Celdas[j]);
            anadir(f, regla);
            anadir(1 + f, regla);
        }
    // The two grand totals use Total, so a group that contributes 0 still turns an absent total
    // into a valid 0.
    anadir(0, Regla::Total);
    anadir(1 + nc, Regla::Total);
    for (std::size_t i = 0; i < plan.Reglas.size(); ++i) {
        const auto regla = static_cast<Regla>(plan.Reglas[i]);
        // Elements whose rule reacts to a 0 are listed apart, because the sparse merges visit
        // nonzero elements and would miss them: a maximum of -3 merged with 0 must become 0.
        if (regla != Regla::Sumar && regla != Regla::Ninguna) plan.AunEnCero.push_back(static_cast<int>(i));
    }
}

// Marks are only added: a cell marked by one group stays marked whatever later groups bring. Both
// sides must have the same form, as t is indexed without a check.
void OrMarcas(std::vector<TDefCabTabVar>& r, const std::vector<TDefCabTabVar>& t) {
    for (std::size_t b = 0; b < r.size(); ++b)
        for (std::size_t i = 0; i < r[b].Celdas.size(); ++i)
            if (t[b].Celdas[i].Marca) r[b].Celdas[i].Marca = true;
}

// Compares the number of blocks and of cells in each block, which is what the parallel walks need;
// kinds and indices may differ.
bool MismaForma(const std::vector<TDefCabTabVar>& a, const std::vector<TDefCabTabVar>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Celdas.size() != b[i].Celdas.size()) return false;
    return true;
}

}  // namespace

// Turns t, holding the group's records, into the group's single contribution, ready for
// AcumularGrupo. PesoGrupo must already belong to this group.
void TTabulacionGrp::TransformarGrupo(TTabulacion& t, TMetodosGrupo metodos) const {
    if (!t.Matriz) return;
    Transformacion x{t, Vista(t), PesoGrupo, metodos};
    if (metodos.Frecuencias1) {
        if (planTransformacion_.Tabla != &t) PlanTransformacion(t, planTransformacion_);
        double* m = t.Matriz->Datos();
        const std::uint8_t* unidad = planTransformacion_.Unidad.data();
        const std::size_t n = planTransformacion_.Unidad.size();
        for (std::size_t i = 0; i < n; ++i)
            if (m[i] != 0.0 && unidad[i] != 0) m[i] = unidad[i] == 1 ? PesoGrupo : 1.0;
    } else {
        // The copy has to be taken before the crossings are rewritten, since FrecuenciasCruzadas
        // judges presence by the original counts. Margenes follows on the rewritten table.
        copia_.assign(t.Matriz->Datos(), t.Matriz->Datos() + t.Matriz->Tamano());
        x.FrecuenciasCruzadas(copia_);
        x.Margenes();
    }
    if (!t.HayEstadisticos) return;
    x.EstadisticosFilas();
    x.EstadisticosColumnas();
    x.MargenesEstadisticos();
}

namespace {

// Switch for both sparse paths. When it is false, TransformarYAcumular and PrepararCombinaciones
// return false before changing any table.
bool fusionDispersa = true;

// The template's form is checked as well, because PlanFusion indexes its cells in step with the
// result's. Its matrix is not required, as only its cells are read.
bool Fusionables(const TTabulacion& r, const TTabulacion& t, const TTabulacion& p) {
    return r.Matriz && t.Matriz && r.NumColumnas == t.NumColumnas && r.NumFilas == t.NumFilas &&
           MismaForma(r.BloquesCol, t.BloquesCol) && MismaForma(r.BloquesFil, t.BloquesFil) &&
           MismaForma(r.BloquesCol, p.BloquesCol) && MismaForma(r.BloquesFil, p.BloquesFil);
}

}  // namespace

void FijarFusionDispersa(bool dispersa) { fusionDispersa = dispersa; }

// Does the work of TransformarGrupo and AcumularGrupo in one visit to the nonzero elements, and
// leaves t cleared to 0. It covers the first frequency method without statistics. On false neither
// table has been touched, so the two separate steps can still take the group.
bool TTabulacionGrp::TransformarYAcumular(TTabulacion& r, TTabulacion& t, const TTabulacion& p,
                                          TMetodosGrupo metodos) const {
    if (!fusionDispersa || !metodos.Frecuencias1 || t.HayEstadisticos || !Fusionables(r, t, p)) return false;
    if (planTransformacion_.Tabla != &t) PlanTransformacion(t, planTransformacion_);
    if (planFusion_.Tabla != &r) PlanFusion(r, p, planFusion_);
    const auto n = static_cast<std::size_t>(t.Matriz->Tamano());
    if (planTransformacion_.Unidad.size() != n || planFusion_.Reglas.size() != n) return false;
    double* mr = r.Matriz->Datos();
    double* mt = t.Matriz->Datos();
    const std::uint8_t* unidad = planTransformacion_.Unidad.data();
    const std::uint8_t* reglas = planFusion_.Reglas.data();
    // The rules that act on a 0 take the zeros here; a 0 adds nothing elsewhere.
    for (int i : planFusion_.AunEnCero)
        if (mt[i] == 0.0) Fusionar(mr[i], mt[i], static_cast<Regla>(reglas[i]));
    // The elements other than +0 (a -0 is only set back to +0): among the
    // rows and columns the pass wrote, else past the many rows that hold none.
    noCeros_.resize(n + 1);
    // The index is stored at once and k advances only for an element with content, so the slot of
    // a 0 is reused without a branch. For a second row of four columns holding 0, 3, 0, 5 the list
    // ends as 5, 7 and k as 2.
    int* indices = noCeros_.data();
    std::size_t k = 0;
    const auto columnas = static_cast<std::size_t>(t.NumColumnas);
    if (const TPasadaTabulacion* pasada = t.PasadaConEscritas()) {
        for (int f : pasada->FilasEscritas()) {
            const std::size_t desde = static_cast<std::size_t>(f) * columnas;
            for (int c : pasada->ColumnasEscritas()) {
                indices[k] = static_cast<int>(desde) + c;
                k += std::bit_cast<std::uint64_t>(mt[desde + static_cast<std::size_t>(c)]) != 0 ? 1 : 0;
            }
        }
    } else {
        for (std::size_t desde = 0; desde < n; desde += columnas) {
            const double* fila = mt + desde;
            std::uint64_t alguno = 0;
            // Joining the bit patterns of a row tells in one test whether it holds anything but
            // +0, so an empty row is passed over without storing indices.
            for (std::size_t c = 0; c < columnas; ++c) alguno |= std::bit_cast<std::uint64_t>(fila[c]);
            if (alguno == 0) continue;
            for (std::size_t c = 0; c < columnas; ++c) {
                indices[k] = static_cast<int>(desde + c);
                k += std::bit_cast<std::uint64_t>(fila[c]) != 0 ? 1 : 0;
            }
        }
    }
    const double w = PesoGrupo;
    for (std::size_t j = 0; j < k; ++j) {
        const auto i = static_cast<std::size_t>(indices[j]);
        const double x = mt[i];
        // Clearing must come after the loop over AunEnCero: that loop would see an element cleared
        // from 6 as a 0 and merge it as well, which spoils a minimum. A -0 was already merged
        // there, so it is only cleared here and then skipped.
        mt[i] = 0.0;
        if (x == 0.0) continue;
        // The transform: x stays, or becomes the weight or 1.
        const double unidades[3] = {x, w, 1.0};
        // The plan's code is the subscript. An element that counted 7 records in a group of weight
        // 2.5 gives 2.5 with code 1, 1 with code 2 and 7 with code 0.
        const double v = unidades[unidad[i]];
        const auto regla = static_cast<Regla>(reglas[i]);
        // Most are counts, summed as Fusionar does.
        if (regla != Regla::Sumar) Fusionar(mr[i], v, regla);
        else if (Valido(v)) mr[i] = (Valido(mr[i]) ? mr[i] : 0.0) + v;
    }
    OrMarcas(r.BloquesCol, t.BloquesCol);
    OrMarcas(r.BloquesFil, t.BloquesFil);
    return true;
}

namespace {

// A combination's element that is not counted: its index shifted by two,
// with these flags.
constexpr std::uint32_t kConPeso = 2;  // it becomes the weight, else 1
constexpr std::uint32_t kSumado = 1;   // its rule sums
// Groups handled between two advances of the progress bar.
constexpr int kGruposPorPaso = 1024;

// Adding 1 to x (0 when not valid) n times is exact and so ends at x + n.
bool SumaEntera(double x) { return !Valido(x) || (x == std::trunc(x) && std::fabs(x) < 0x1p52); }

// The marks of a table's cells, banner then stub, read into or written from marcas.
void LeerMarcas(const TTabulacion& t, std::vector<std::uint8_t>& marcas) {
    // Appends without clearing, so PrepararCombinaciones can store the marks of all combinations
    // one after another in a single vector. PonerMarcas depends on this same order of sides,
    // blocks and cells.
    for (const std::vector<TDefCabTabVar>* lado : {&t.BloquesCol, &t.BloquesFil})
        for (const TDefCabTabVar& b : *lado)
            for (const TDefCabTab& c : b.Celdas) marcas.push_back(c.Marca ? 1 : 0);
}

// With anadir the given marks are added to those present; without it they replace them. marcas
// must hold one byte for each cell of both sides.
void PonerMarcas(TTabulacion& t, const std::uint8_t* marcas, bool anadir) {
    for (std::vector<TDefCabTabVar>* lado : {&t.BloquesCol, &t.BloquesFil})
        for (TDefCabTabVar& b : *lado)
            for (TDefCabTab& c : b.Celdas) {
                const bool m = *marcas++ != 0;
                c.Marca = anadir ? c.Marca || m : m;
            }
}

}  // namespace

// Records with the same combination of values add to the same elements. One trial pass for each
// combination records those elements and marks, and AcumularCombinaciones then merges the groups
// from these lists without a pass for each. On true the calls that follow are
// AcumularCombinaciones, then CopiarIguales and MarcarCombinaciones.
bool TTabulacionGrp::PrepararCombinaciones(TTabulacion& t, const TTabulacion& p, int desde, TMetodosGrupo metodos) {
    combinaciones_ = {};
    if (!fusionDispersa || !metodos.Frecuencias1 || t.HayEstadisticos || !Fusionables(*this, t, p) || desde >= grupos_.NumGrupos())
        return false;
    if (planTransformacion_.Tabla != &t) PlanTransformacion(t, planTransformacion_);
    if (planFusion_.Tabla != this) PlanFusion(*this, p, planFusion_);
    // The size limit comes from the packing in marcar, which shifts an index by two bits inside
    // 32.
    const auto n = static_cast<std::size_t>(t.Matriz->Tamano());
    if (planTransformacion_.Unidad.size() != n || planFusion_.Reglas.size() != n || n >= (std::size_t{1} << 30))
        return false;
    TCombinaciones& c = combinaciones_;
    // Everything prepared refers to the records from this position of Orden on; deRegistro is
    // numbered from here, not from the start of Orden.
    c.desde = grupos_.Inicio[static_cast<std::size_t>(desde)];
    const std::span<const int> registros(grupos_.Orden.data() + c.desde, grupos_.Orden.size() - static_cast<std::size_t>(c.desde));
    int cuantas = 0;
    if (!t.CombinacionesDeValores(registros, c.deRegistro, cuantas)) return false;
    // A combination costs a pass over one record, as a group does over its own.
    if (cuantas > 2 * (grupos_.NumGrupos() - desde)) return false;
    // Each combination's first record.
    std::vector<int> representante(static_cast<std::size_t>(cuantas), -1);
    // Stops as soon as every combination has a record. One that finds none keeps -1 and makes the
    // preparation fail in the trial loop.
    for (std::size_t k = 0, halladas = 0; halladas < representante.size() && k < registros.size(); ++k) {
        int& r = representante[static_cast<std::size_t>(c.deRegistro[k])];
        if (r >= 0) continue;
        r = registros[k];
        ++halladas;
    }
    // The trial passes change the table's marks, so the present ones are saved and put back
    // afterwards, also when the trial fails.
    std::vector<std::uint8_t> previas;
    LeerMarcas(t, previas);
    const std::vector<std::uint8_t> sinMarcas(previas.size(), 0);
    const std::uint8_t* unidad = planTransformacion_.Unidad.data();
    const auto columnas = static_cast<std::size_t>(t.NumColumnas);
    std::vector<int> uno(1);
    bool valida = true;
    // Combination u adds to c.elementos[inicio[u]] .. c.elementos[inicio[u + 1] - 1].
    std::vector<std::uint32_t> inicio{0};
    for (int r : representante) {
        // Marks start empty for each trial, so those read after the pass belong to this
        // combination and not to the one before.
        PonerMarcas(t, sinMarcas.data(), false);
        uno[0] = r;
        const TPasadaTabulacion* pasada = r >= 0 && t.RepetirPasada(uno) ? t.PasadaConEscritas() : nullptr;
        if (!pasada) {
            valida = false;
            break;
        }
        // Each element the record adds to must hold a count to become the
        // weight or 1, so that a group's sum is not 0 exactly where one of
        // its records adds.
        const double* mt = t.Matriz->Datos();
        for (int f : pasada->FilasEscritas())
            for (int col : pasada->ColumnasEscritas()) {
                const std::size_t i = static_cast<std::size_t>(f) * columnas + static_cast<std::size_t>(col);
                if (std::bit_cast<std::uint64_t>(mt[i]) == 0) continue;
                if (!(mt[i] > 0.0 && Valido(mt[i])) || unidad[i] == 0) valida = false;
                c.elementos.push_back(static_cast<std::uint32_t>(i));
            }
        // Closes the combination's stretch: lists of 3 and 2 elements give inicio as 0, 3, 5.
        inicio.push_back(static_cast<std::uint32_t>(c.elementos.size()));
        LeerMarcas(t, c.marcas);
        if (!valida) break;
    }
    PonerMarcas(t, previas.data(), false);
    // Done before the validity test, so that on failure too the table is left with the member list
    // of the group's records and not with the local uno, which ends with this function.
    t.RegistrosDados = &registrosGrupo_;
    if (!valida || !t.Matriz) {
        combinaciones_ = {};
        return false;
    }
    // The elements every combination adds to are taken by every group.
    std::vector<int> veces(n, 0);
    for (std::uint32_t i : c.elementos) ++veces[i];
    std::vector<std::uint32_t> propios;
    std::vector<std::uint32_t> inicioPropios{0};
    for (std::size_t u = 0; u + 1 < inicio.size(); ++u) {
        for (std::uint32_t j = inicio[u]; j < inicio[u + 1]; ++j)
            if (veces[c.elementos[j]] != cuantas) propios.push_back(c.elementos[j]);
        inicioPropios.push_back(static_cast<std::uint32_t>(propios.size()));
    }
    for (std::size_t i = 0; i < n; ++i)
        if (veces[i] == cuantas) c.comunes.push_back(static_cast<std::uint32_t>(i));
    c.elementos = std::move(propios);
    // Must run while comunes and elementos are still plain indices, since it uses them as
    // subscripts; below they are packed with flags. It may shorten both lists and adjusts
    // inicioPropios to match.
    UnirIguales(n, inicioPropios);
    // Zero means not yet seen in vista and tocado, as the first group's stamp is 1.
    c.veces.assign(static_cast<std::size_t>(cuantas), 0);
    c.vista.assign(static_cast<std::size_t>(cuantas), 0);
    c.tocado.assign(n, 0);
    c.cuenta.assign(n, 0);
    const std::uint8_t* reglas = planFusion_.Reglas.data();
    const double* mr = Matriz->Datos();
    // An element that only ever adds 1 (a sum, or a total every group adds
    // to) from an integer is counted.
    const auto contado = [&](std::uint32_t i, bool comun) {
        // Counting replaces n additions of 1 by one addition of n. A Total qualifies only when it
        // is common, because a group that does not reach it must still merge a 0. A weighted
        // element does not qualify, as each group may bring another amount.
        const auto regla = static_cast<Regla>(reglas[i]);
        return (regla == Regla::Sumar || (comun && regla == Regla::Total)) && (!ponderada_ || unidad[i] != 1) &&
               SumaEntera(mr[i]);
    };
    const auto marcar = [&](std::uint32_t i) {
        // Packs index and flags in one word: element 5, taking the weight and summed, becomes 20 +
        // 2 + 1 = 23, and shifting right by two gives 5 back.
        return i << 2 | (unidad[i] == 1 ? kConPeso : 0) | (static_cast<Regla>(reglas[i]) == Regla::Sumar ? kSumado : 0);
    };
    std::vector<std::uint8_t> comun(n, 0);
    std::vector<std::uint32_t> comunes;
    for (std::uint32_t i : c.comunes) {
        comun[i] = 1;
        // Counted common elements receive the number of merged groups at the end; the others are
        // merged in every group.
        if (contado(i, true)) c.comunesContados.push_back(i);
        else comunes.push_back(marcar(i));
    }
    c.comunes = std::move(comunes);
    // A common element is reached by every merged group, so it cannot be 0 there and is left out
    // of the zeros.
    for (int i : planFusion_.AunEnCero)
        if (!comun[static_cast<std::size_t>(i)]) c.ceros.push_back(i);
    // Each combination's elements in its three stretches.
    std::vector<std::uint32_t> tramos[3];
    c.tramos.assign(1, 0);
    // Three stretches follow each other: counted elements shared by several combinations, counted
    // elements of this one alone, and packed elements merged one by one. Combination u has its
    // limits at 3u to 3u + 3 of c.tramos; stretches of 4, 1 and 2 elements for the first give 0,
    // 4, 5, 7.
    for (std::size_t u = 0; u + 1 < inicioPropios.size(); ++u) {
        for (std::uint32_t j = inicioPropios[u]; j < inicioPropios[u + 1]; ++j) {
            const std::uint32_t i = c.elementos[j];
            if (!contado(i, false)) tramos[2].push_back(marcar(i));
            else tramos[veces[i] == 1 ? 1 : 0].push_back(i);
        }
        for (std::vector<std::uint32_t>& tramo : tramos) {
            c.tramos.push_back(c.tramos.back() + static_cast<std::uint32_t>(tramo.size()));
            // The elements are regrouped in place. This is sound because the three stretches
            // together are exactly as long as the combination's old list, so the next
            // combination's elements are not overwritten before they are read.
            std::copy(tramo.begin(), tramo.end(), c.elementos.begin() + c.tramos[c.tramos.size() - 2]);
            tramo.clear();
        }
    }
    return true;
}

// Summed elements with the same unit, the same value now and in the same
// combinations take the same additions from every later group and so end
// alike: the first of each such kind is merged, the others take its value at
// the end.
void TTabulacionGrp::UnirIguales(std::size_t n, std::vector<std::uint32_t>& inicio) {
    TCombinaciones& c = combinaciones_;
    // Inverts the lists: for each element, the combinations that add to it, in ascending order, so
    // equal sets compare equal as vectors.
    std::vector<std::vector<std::uint32_t>> en(n);
    for (std::size_t u = 0; u + 1 < inicio.size(); ++u)
        for (std::uint32_t j = inicio[u]; j < inicio[u + 1]; ++j) en[c.elementos[j]].push_back(static_cast<std::uint32_t>(u));
    const double* mr = Matriz->Datos();
    const std::uint8_t* unidad = planTransformacion_.Unidad.data();
    const std::uint8_t* reglas = planFusion_.Reglas.data();
    // The present value is part of the key because equal additions end alike only from equal
    // starts. Its bit pattern is used so that the ordering of the map holds for any double.
    std::map<std::tuple<std::vector<std::uint32_t>, std::uint8_t, std::uint64_t>, std::uint32_t> primero;
    std::vector<std::uint8_t> quitado(n, 0);
    const auto unir = [&](std::uint32_t i, std::vector<std::uint32_t> combinaciones) {
        // Only sums are joined; elements with other rules may react to zeros and stay on their
        // own.
        if (static_cast<Regla>(reglas[i]) != Regla::Sumar) return;
        // Without weights the weight is 1 as well.
        const std::uint8_t clase = ponderada_ ? unidad[i] : 2;
        const auto [it, nuevo] =
            primero.try_emplace({std::move(combinaciones), clase, std::bit_cast<std::uint64_t>(mr[i])}, i);
        if (nuevo) return;
        // Stores the dropped element and the one that stands for it. The latter is the first of
        // its kind and is not dropped itself, so CopiarIguales has no chains to follow.
        c.iguales.emplace_back(i, it->second);
        quitado[i] = 1;
    };
    // The empty list stands for all combinations. It cannot be confused with an element nobody
    // adds to, as those are passed over in the next loop.
    for (std::uint32_t i : c.comunes) unir(i, {});
    for (std::size_t i = 0; i < n; ++i)
        if (!en[i].empty()) unir(static_cast<std::uint32_t>(i), std::move(en[i]));
    if (c.iguales.empty()) return;
    std::erase_if(c.comunes, [&](std::uint32_t i) { return quitado[i] != 0; });
    std::vector<std::uint32_t> elementos;
    std::vector<std::uint32_t> quedan{0};
    // The offsets are rebuilt with one entry for each combination as before, even when a
    // combination loses all its elements.
    for (std::size_t u = 0; u + 1 < inicio.size(); ++u) {
        for (std::uint32_t j = inicio[u]; j < inicio[u + 1]; ++j)
            if (!quitado[c.elementos[j]]) elementos.push_back(c.elementos[j]);
        quedan.push_back(static_cast<std::uint32_t>(elementos.size()));
    }
    c.elementos = std::move(elementos);
    inicio = std::move(quedan);
}

// Must run after AcumularCombinaciones, which does not touch the joined elements; until then they
// hold their value from before the merge.
void TTabulacionGrp::CopiarIguales() {
    double* mr = Matriz->Datos();
    for (const auto& [i, de] : combinaciones_.iguales) mr[i] = mr[de];
}

// Merges the groups from desde on into this table, using the lists of PrepararCombinaciones. desde
// must not lie before the group given there, or the lookup by record would start ahead of the
// prepared records.
void TTabulacionGrp::AcumularCombinaciones(int desde) {
    TCombinaciones& c = combinaciones_;
    double* mr = Matriz->Datos();
    const std::uint8_t* reglas = planFusion_.Reglas.data();
    const int* inicio = grupos_.Inicio.data();
    // Shifted so that it can be indexed with positions of Orden: with c.desde at 120, position 123
    // reads the fourth entry.
    const int* deRegistro = c.deRegistro.data() - c.desde;
    const std::uint32_t* tramos = c.tramos.data();
    const std::uint32_t* elementos = c.elementos.data();
    std::uint32_t* vista = c.vista.data();
    std::uint32_t* veces = c.veces.data();
    std::uint32_t* tocado = c.tocado.data();
    std::uint32_t* cuenta = c.cuenta.data();
    const std::span<const std::uint32_t> comunes(c.comunes);
    const std::span<const int> ceros(c.ceros);
    // Group k's stamp is sello; grupos counts the groups merged.
    std::uint32_t sello = 0;
    std::uint32_t grupos = 0;
    const int g = grupos_.NumGrupos();
    // Without weights or a group condition every group of records is merged.
    const bool filtrar = ponderada_ || condicion_.Activa();
    // Without filtering no group is selected inside the loop, so the weight of 1 is set here once.
    PesoGrupo = 1.0;
    for (int paso = desde; paso < g; paso += kGruposPorPaso) {
        const int hastaPaso = std::min(g, paso + kGruposPorPaso);
        for (int k = paso; k < hastaPaso; ++k) {
            // An empty group gets no stamp and does not count in grupos, so the common elements do
            // not grow by it.
            if (inicio[k] == inicio[k + 1]) continue;
            if (filtrar) {
                SeleccionarGrupo(k);
                // Selecting the group comes first because the weight tested here must be that of
                // group k. A rejected group leaves no trace in any counter.
                if (PesoGrupo == 0.0 || !GrupoCumpleSeleccion()) continue;
            }
            ++sello;
            ++grupos;
            // The weight (valid, not 0) or 1 merged once into each element
            // the group adds to; most are counts, summed as Fusionar does.
            const double unidades[2] = {1.0, PesoGrupo};
            const auto fusionar = [&](std::uint32_t e) {
                const std::uint32_t i = e >> 2;
                const double v = unidades[(e & kConPeso) != 0 ? 1 : 0];
                if ((e & kSumado) != 0) mr[i] = (Valido(mr[i]) ? mr[i] : 0.0) + v;
                else Fusionar(mr[i], v, static_cast<Regla>(reglas[i]));
            };
            for (std::uint32_t e : comunes) fusionar(e);
            for (int r = inicio[k]; r < inicio[k + 1]; ++r) {
                const auto u = static_cast<std::size_t>(deRegistro[r]);
                // A combination counts once for a group however many of its records have it.
                // Records of combinations 3, 3, 7, 3, 7 raise veces[3] and veces[7] by one each.
                // Comparing stamps avoids clearing the arrays between groups.
                if (vista[u] == sello) continue;
                vista[u] = sello;
                ++veces[u];
                const std::uint32_t* tramo = tramos + 3 * u;
                // The stretch from tramo[1] to tramo[2] is passed over on purpose: its elements
                // belong to this combination alone, so veces[u] already holds their count.
                const std::uint32_t compartidos = tramo[1];
                for (std::uint32_t j = tramo[0]; j < compartidos; ++j) {
                    const std::uint32_t i = elementos[j];
                    // Several combinations of the group may share the element, but it rises by one
                    // for the group as a whole.
                    cuenta[i] += tocado[i] != sello ? 1 : 0;
                    tocado[i] = sello;
                }
                const std::uint32_t hasta = tramo[3];
                for (std::uint32_t j = tramo[2]; j < hasta; ++j) {
                    const std::uint32_t e = elementos[j];
                    // Another combination of this group has already merged the element, and the
                    // group may contribute its weight only once.
                    if (tocado[e >> 2] == sello) continue;
                    tocado[e >> 2] = sello;
                    fusionar(e);
                }
            }
            // The rules that act on a 0 receive it for the elements this group did not reach. Such
            // elements lie in the third stretch, where tocado is set, because only sums are
            // counted in the other two.
            for (int i : ceros)
                if (tocado[static_cast<std::size_t>(i)] != sello) Fusionar(mr[i], 0.0, static_cast<Regla>(reglas[i]));
        }
        // With 2500 groups from 0 the steps are 1024, 1024 and 452, so the bar advances by every
        // group, skipped ones included.
        TformBarPro::Avanzar(hastaPaso - paso);
    }
    // Leaves the last group selected, as a walk group by group would; without filtering none was
    // selected in the loop.
    if (desde < g) SeleccionarGrupo(g - 1);
    // The counted elements only one combination adds to count its groups.
    for (std::size_t u = 0; u < c.veces.size(); ++u)
        for (std::uint32_t j = tramos[3 * u + 1]; j < tramos[3 * u + 2]; ++j) cuenta[elementos[j]] += veces[u];
    // These elements are in none of the stretches, so their count is still 0 and can be assigned.
    for (std::uint32_t i : c.comunesContados) cuenta[i] = grupos;
    // The counts are added in one go. An element with no count is left alone, so an absent value
    // does not turn into 0.
    for (std::size_t i = 0; i < c.cuenta.size(); ++i)
        if (cuenta[i] != 0) mr[i] = (Valido(mr[i]) ? mr[i] : 0.0) + static_cast<double>(cuenta[i]);
}

// Needs the veces filled by AcumularCombinaciones: a combination found only in rejected groups has
// 0 there and adds no marks.
void TTabulacionGrp::MarcarCombinaciones() {
    const TCombinaciones& c = combinaciones_;
    if (c.veces.empty()) return;
    // Marks stored for each combination: 36 bytes for 3 combinations are 12 cells, and the last
    // one's begin at byte 24. The test for an empty veces above also prevents a division by 0.
    const std::size_t celdas = c.marcas.size() / c.veces.size();
    for (std::size_t u = 0; u < c.veces.size(); ++u)
        if (c.veces[u] != 0) PonerMarcas(*this, c.marcas.data() + u * celdas, true);
}

// Merges a table already treated by TransformarGrupo and leaves it unchanged. Tables of different
// form are ignored without notice, as the plan could not be applied to them.
void TTabulacionGrp::AcumularGrupo(TTabulacion& r, const TTabulacion& t, const TTabulacion& p) const {
    if (!Fusionables(r, t, p)) return;
    if (planFusion_.Tabla != &r) PlanFusion(r, p, planFusion_);
    double* mr = r.Matriz->Datos();
    const double* mt = t.Matriz->Datos();
    const std::uint8_t* reglas = planFusion_.Reglas.data();
    const std::size_t n = planFusion_.Reglas.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto regla = static_cast<Regla>(reglas[i]);
        // Most elements of a group's table are 0, which adds nothing.
        if (mt[i] == 0.0 && (regla == Regla::Sumar || regla == Regla::Ninguna)) continue;
        Fusionar(mr[i], mt[i], regla);
    }
    OrMarcas(r.BloquesCol, t.BloquesCol);
    OrMarcas(r.BloquesFil, t.BloquesFil);
}

// With antes each code-base cell is given its own slot as Indice; without it the cell points back
// at its code. For a code at 5 and a base with IndicePropio 9, Indice is 9 after the first call
// and 5 after the second.
void TTabulacionGrp::MoverCeldasBasesCodigos(TTabulacion& t, bool antes) {
    if (!t.HayBasesCodigos) return;
    for (std::vector<TDefCabTabVar>* lado : {&t.BloquesCol, &t.BloquesFil}) {
        for (TDefCabTabVar& b : *lado) {
            // Restarted for every block, so a base cell cannot take a code of the block before;
            // one that precedes any code keeps its Indice.
            int codigo = -1;
            for (TDefCabTab& c : b.Celdas) {
                if (c.Clase == kClaseCodigo) codigo = c.Indice;
                if (!EsEstadistico(c, kCeldaBaseCodigo)) continue;
                // Depends on the order of cells in the block: a base belongs to the nearest code
                // cell before it.
                if (antes) c.Indice = c.IndicePropio;
                else if (codigo >= 0) c.Indice = codigo;
            }
        }
    }
}

// Gives the visible statistic cells of r the kinds of the template. Hidden accumulators and code
// cells are left alone, and where the forms differ only the common part is treated.
void TTabulacionGrp::RestaurarTipos(TTabulacion& r, const TTabulacion& p) {
    const auto restaurar = [](std::vector<TDefCabTabVar>& destino, const std::vector<TDefCabTabVar>& origen) {
        for (std::size_t b = 0; b < destino.size() && b < origen.size(); ++b)
            for (std::size_t i = 0; i < destino[b].Celdas.size() && i < origen[b].Celdas.size(); ++i) {
                TDefCabTab& c = destino[b].Celdas[i];
                if (c.Clase == kClaseEstadistico && c.Visible) c.Tipo = origen[b].Celdas[i].Tipo;
            }
    };
    restaurar(r.BloquesCol, p.BloquesCol);
    restaurar(r.BloquesFil, p.BloquesFil);
}

// The result's statistics from the merged accumulators; a value that cannot
// be computed stops that step and leaves the rest as merged.
void TTabulacionGrp::CalcularEstadisticosTotales() {
    // Emptied first, so the steps below do not meet entries left by an earlier call.
    PendientesFil.clear();
    PendientesCol.clear();
    // Each step has its own guard: an exception in the crossings still lets the margins be
    // computed. Exceptions not derived from std::exception pass through to the caller.
    const auto paso = [](auto&& hacer) {
        try {
            hacer();
        } catch (const std::exception&) {
        }
    };
    paso([&] { EstadisticosCruces(); });
    paso([&] { EstadisticosMargenes(); });
    // Comes last, after both computing steps have had their turn, even if one of them was cut
    // short.
    paso([&] { ReintentarPendientes(); });
}
