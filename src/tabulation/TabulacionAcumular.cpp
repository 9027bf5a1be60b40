// What one record adds to the crossings of its hit cells and to their margins.
#include <cmath>

#include "tabulation/PasadaTabulacion.h"

namespace {

// Used by AcumularCruce to let a total cross with a class 1 cell, where two other class 1 cells
// would cancel each other.
bool EsTotal(std::uint8_t tipo) { return tipo == kCeldaTotal || tipo == kCeldaTotalNoPonderado; }

// The range test relies on the pair kinds standing next to each other in the enumeration, from
// kCeldaParN to kCeldaParDobleSuma. A kind inserted between them would be taken as needing a
// partner value.
bool EsDePareja(std::uint8_t tipo) {
    return tipo == kCeldaCorrelacion || (tipo >= kCeldaParN && tipo <= kCeldaParDobleSuma);
}

// Sums of values, as opposed to counts of records.
bool EsSuma(std::uint8_t tipo) {
    // The answer decides whether Sumar gets asked for compensation. kCeldaBaseEstadisticos and
    // kCeldaParN are in the list although Termino gives them a plain w·m, so their fractional
    // weights are compensated too.
    switch (tipo) {
        case kCeldaSuma:
        case kCeldaCorrelacion:
        case kCeldaBaseEstadisticos:
        case kCeldaSumaCuadrados:
        case kCeldaDobleSuma:
        case kCeldaRespuestas:
        case kCeldaParN:
        case kCeldaParSuma:
        case kCeldaParCuadrados:
        case kCeldaParDobleSuma:
        case kCeldaPorcSuma: return true;
        default: return false;
    }
}

// Neumaier's compensated summation: s + c carries the sum beyond s's digits.
void SumarCompensado(double& s, double& c, double a) {
    // With s = 1e16 and a = 1, t stays 1e16 and (s - t) + a puts the lost 1 into c. The branch
    // subtracts from the larger operand, since the smaller one is what loses digits. Simplifying
    // the expressions algebraically would reduce the correction to zero.
    const double t = s + a;
    if (std::fabs(s) >= std::fabs(a)) c += (s - t) + a;
    else c += (a - t) + s;
    // Must come last, because both branches read the old s.
    s = t;
}

// The product a·b as a value and its rounding error.
struct Producto {
    double valor;
    double error;
};

Producto Exacto(double a, double b) {
    const double p = a * b;
    // The fused operation computes a·b - p with a single rounding, so it recovers what the
    // multiplication dropped, barring overflow and underflow.
    return {p, std::fma(a, b, -p)};
}

// Multiplies a whole value-and-error pair: the new rounding error joins the old error scaled by b.
// That last sum is itself rounded, so a triple product's error is a close estimate and not exact.
Producto Exacto(Producto a, double b) {
    const Producto p = Exacto(a.valor, b);
    return {p.valor, p.error + a.error * b};
}

}  // namespace

void TPasadaTabulacion::Sumar(int columna, int fila, double cantidad, bool compensada, double error) {
    // The matrix is stored row by row: with 10 columns, column 3 of row 2 is element 23.
    // compensacion_ uses the same index. When it is empty, sums fall back to plain addition and
    // the product's error is dropped.
    const std::size_t i = static_cast<std::size_t>(columna + fila * columnas_);
    if (compensada && !compensacion_.empty()) {
        SumarCompensado(m_[i], compensacion_[i], cantidad);
        compensacion_[i] += error;
    } else {
        m_[i] += cantidad;
    }
}

// What a sum cell adds for weight w, value x and partner value y; counts
// add w·m. The product's rounding error goes with it into the compensation.
static Producto Termino(std::uint8_t k, double w, double x, double y, int m) {
    // With w = 1.5 and x = 4, a sum gets 6, a square sum 24 and a double sum 12. m counts just in
    // the default branch, which also takes any kind not listed, so callers filter out unknown
    // kinds first.
    switch (k) {
        case kCeldaSuma:
        case kCeldaRespuestas:
        case kCeldaParSuma:
        case kCeldaPorcSuma: return Exacto(w, x);
        case kCeldaCorrelacion: return Exacto(Exacto(w, x), y);
        case kCeldaSumaCuadrados:
        case kCeldaParCuadrados: return Exacto(Exacto(w, x), x);
        case kCeldaDobleSuma:
        // Doubling w is exact in binary, so one rounding error is enough here.
        case kCeldaParDobleSuma: return Exacto(2.0 * w, x);
        default: return {w * m, 0.0};
    }
}

// Extremes use x and ignore the amount and the error; the other kinds do the opposite. An extreme
// is compared with what the cell already holds, so the cell's starting value must lie beyond the
// possible data for the first record to replace it.
void TPasadaTabulacion::Aplicar(int columna, int fila, std::uint8_t tipo, double cantidad, double x, double error) {
    double& celda = m_[static_cast<std::size_t>(columna + fila * columnas_)];
    if (tipo == kCeldaMaximo) {
        if (celda < x) celda = x;
    } else if (tipo == kCeldaMinimo) {
        if (celda > x) celda = x;
    } else {
        Sumar(columna, fila, cantidad, EsSuma(tipo), error);
    }
}

// The response count of a stub code cell of a multiple variable, else 1.
int TPasadaTabulacion::Multiplicador(const Bloque& b, const Celda& c) const {
    if (!b.multiplicador || c.clase1 || c.codigo < 0 || b.lector < 0) return 1;
    const int n = lectores_[static_cast<std::size_t>(b.lector)]->Cuenta(c.codigo);
    // A count of 0 becomes 1, so a hit cell adds its weight at least once.
    return n > 0 ? n : 1;
}

// PrioridadPonderacion picks the side asked first; if that side does not decide, the other side's
// weight is used without asking it. With banner priority, a banner block of weight 2 that does not
// decide and a stub block of weight 0.5, the crossing weighs 0.5.
double TPasadaTabulacion::PesoCruce(const Bloque& col, const Bloque& fil) const {
    if (t_.ModoGrupos) return 1.0;
    if (t_.PrioridadPonderacion) return col.decide ? col.peso : fil.peso;
    return fil.decide ? fil.peso : col.peso;
}

// ReunirBanner has to run first, because it fills the merged lists and sets the flag that picks
// the path. Each stub block in base is then crossed with the banner and adds its own margin; the
// banner margins follow once, outside the stub loop, or they would be added once per stub block.
void TPasadaTabulacion::Cruces() {
    ReunirBanner();
    // Marking happens before any weight is looked at, so the hit columns of a block with weight 0
    // are marked even though it adds nothing.
    if (marcarEscritas_)
        for (const Bloque& col : col_)
            if (col.enBase)
                for (int i : col.activos) MarcarColumna(col.celdas[static_cast<std::size_t>(i)].indice);
    for (const Bloque& fil : fil_) {
        if (!fil.enBase) continue;
        if (marcarEscritas_)
            for (int i : fil.activos) MarcarFila(fil.celdas[static_cast<std::size_t>(i)].indice);
        if (bannerUniforme_) {
            CruzarBanner(fil);
        } else {
            for (const Bloque& col : col_)
                if (col.enBase) CruzarBloques(col, fil);
        }
        MargenesFil(fil);
    }
    for (const Bloque& col : col_)
        if (col.enBase) MargenesCol(col);
}

// Totals and code cells add the weight and 1; the other cells take the rule of their kind.
void TPasadaTabulacion::MargenesCol(const Bloque& b) {
    const double w = t_.ModoGrupos ? 1.0 : b.peso;
    // Besides skipping records that add nothing, this keeps the 1/w below away from a division by
    // zero.
    if (w == 0.0 || !Valido(w)) return;
    for (int i : b.activos) {
        const Celda& c = b.celdas[static_cast<std::size_t>(i)];
        if (c.papel == Papel::Codigo || c.papel == Papel::Total) {
            // Row 0 takes the weight and row 1 the plain count.
            m_[static_cast<std::size_t>(c.indice)] += w;
            m_[static_cast<std::size_t>(c.indice + columnas_)] += 1.0;
        } else if (c.papel == Papel::NoPonderado && !b.modoRespuestas) {
            // Here the unweighted figure is in row 0, and row 1 holds it divided by the weight: w
            // = 0.5 adds 1 and 2. In response mode the general path is taken instead, since the
            // amount may be the block's value.
            m_[static_cast<std::size_t>(c.indice)] += 1.0;
            m_[static_cast<std::size_t>(c.indice + columnas_)] += 1.0 / w;
        } else {
            AcumularMargenCol(b, c);
        }
    }
}

void TPasadaTabulacion::MargenesFil(const Bloque& b) {
    const double w = t_.ModoGrupos ? 1.0 : b.peso;
    if (w == 0.0 || !Valido(w)) return;
    for (int i : b.activos) {
        const Celda& c = b.celdas[static_cast<std::size_t>(i)];
        // Code cells of a block with respuestasEnMargen go to AcumularMargenFil, because they may
        // add several responses instead of one record.
        if (c.papel == Papel::Total || (c.papel == Papel::Codigo && !b.respuestasEnMargen)) {
            double* p = m_ + static_cast<std::ptrdiff_t>(c.indice) * columnas_;
            p[0] += w;
            p[1] += 1.0;
        } else if (c.papel == Papel::NoPonderado && !b.modoRespuestas) {
            double* p = m_ + static_cast<std::ptrdiff_t>(c.indice) * columnas_;
            // Both columns get 1, unlike the banner margin, whose second slot gets 1/w.
            p[0] += 1.0;
            p[1] += 1.0;
        } else {
            AcumularMargenFil(b, c);
        }
    }
}

// When every banner block in base has the same weight and the same say in a
// crossing's weight, one weight serves them all and their hits are crossed as
// one list.
void TPasadaTabulacion::ReunirBanner() {
    // The lists belong to one record, so they are emptied before each gathering; leftovers would
    // add the previous record's hits again.
    recuentosBanner_.Vaciar();
    noPonderadosBanner_.Vaciar();
    otrosBanner_.clear();
    primerBanner_ = nullptr;
    bannerUniforme_ = true;
    for (const Bloque& col : col_) {
        if (!col.enBase) continue;
        if (!primerBanner_) primerBanner_ = &col;
        else if (col.peso != primerBanner_->peso || col.decide != primerBanner_->decide) bannerUniforme_ = false;
        for (int c : col.indicesRecuentos) recuentosBanner_.Anadir(c);
        for (int c : col.indicesNoPonderados) noPonderadosBanner_.Anadir(c);
        // These cells keep their block and position, because AcumularCruce needs the whole cell;
        // the two count lists hold bare column indices. The pointers hold as long as col_ is not
        // resized.
        for (int j : col.otros) otrosBanner_.push_back({&col, j});
    }
}

namespace {

// What a stub code, total or unweighted-total cell adds against the banner's
// totals and code cells (recuento) and its unweighted totals (noPonderado).
struct Importes {
    double recuento;
    double noPonderado;
};

}  // namespace

void TPasadaTabulacion::CruzarBanner(const Bloque& fil) {
    // With no banner block in base the flag stays true, so this path is reached with a null
    // pointer.
    if (!primerBanner_) return;
    // Any banner block gives the same answer here, so the first one stands for all. CruzarBloques
    // applies the same cell rules block by block; a rule changed in one must change in the other,
    // or results would depend on whether the weights happen to agree.
    const double w = PesoCruce(*primerBanner_, fil);
    if (w == 0.0 || !Valido(w)) return;
    for (int i : fil.activos) {
        const Celda& cf = fil.celdas[static_cast<std::size_t>(i)];
        // Such a row gets the weight in the unweighted-total columns, and the other banner columns
        // are left alone here.
        if (cf.desdeMargen) {
            double* fila = m_ + static_cast<std::ptrdiff_t>(cf.indice) * columnas_;
            for (int c : noPonderadosBanner_.Lista()) fila[c] += w;
            continue;
        }
        // The stub cell brings its own rule, so it meets the banner's counts and unweighted totals
        // one by one; the banner's other cells are not crossed with it.
        if (cf.papel == Papel::Otro) {
            for (const Bloque& col : col_) {
                if (!col.enBase) continue;
                for (int j : col.recuentos) AcumularCruce(col, col.celdas[static_cast<std::size_t>(j)], fil, cf, w);
                for (int j : col.noPonderados) AcumularCruce(col, col.celdas[static_cast<std::size_t>(j)], fil, cf, w);
            }
            continue;
        }
        // A stub total keeps w for both. A code cell with w = 1.5 and three responses adds 4.5 to
        // count columns, and to unweighted totals 3 in response mode or 1 otherwise. A stub
        // unweighted total adds the same unweighted amount to both.
        Importes a{w, w};
        if (cf.papel == Papel::Codigo) {
            const int m = fil.multiplicador ? Multiplicador(fil, cf) : 1;
            a = {w * m, fil.modoRespuestas ? m : 1.0};
        } else if (cf.papel == Papel::NoPonderado) {
            a.recuento = a.noPonderado = fil.modoRespuestas ? fil.valor : 1.0;
        }
        double* fila = m_ + static_cast<std::ptrdiff_t>(cf.indice) * columnas_;
        for (int c : recuentosBanner_.Lista()) fila[c] += a.recuento;
        for (int c : noPonderadosBanner_.Lista()) fila[c] += a.noPonderado;
        for (const OtroBanner& o : otrosBanner_)
            AcumularCruce(*o.bloque, o.bloque->celdas[static_cast<std::size_t>(o.celda)], fil, cf, w);
    }
}

// Totals and code cells of the banner against the stub's totals and code
// cells add counts; every other pair takes the general rule.
void TPasadaTabulacion::CruzarBloques(const Bloque& col, const Bloque& fil) {
    // The weight is worked out per pair of blocks, so one banner block can be skipped for a zero
    // weight while the next still counts.
    const double w = PesoCruce(col, fil);
    if (w == 0.0 || !Valido(w)) return;
    for (int i : fil.activos) {
        const Celda& cf = fil.celdas[static_cast<std::size_t>(i)];
        if (cf.desdeMargen) {
            double* fila = m_ + static_cast<std::ptrdiff_t>(cf.indice) * columnas_;
            for (int j : col.noPonderados) fila[col.celdas[static_cast<std::size_t>(j)].indice] += w;
            continue;
        }
        if (cf.papel == Papel::Otro) {
            for (int j : col.recuentos) AcumularCruce(col, col.celdas[static_cast<std::size_t>(j)], fil, cf, w);
            for (int j : col.noPonderados) AcumularCruce(col, col.celdas[static_cast<std::size_t>(j)], fil, cf, w);
            continue;
        }
        Importes a{w, w};
        if (cf.papel == Papel::Codigo) {
            const int m = Multiplicador(fil, cf);
            a = {w * m, fil.modoRespuestas ? m : 1.0};
        } else if (cf.papel == Papel::NoPonderado) {
            a.recuento = a.noPonderado = fil.modoRespuestas ? fil.valor : 1.0;
        }
        double* fila = m_ + static_cast<std::ptrdiff_t>(cf.indice) * columnas_;
        for (int j : col.recuentos) fila[col.celdas[static_cast<std::size_t>(j)].indice] += a.recuento;
        for (int j : col.noPonderados) fila[col.celdas[static_cast<std::size_t>(j)].indice] += a.noPonderado;
        for (int j : col.otros) AcumularCruce(col, col.celdas[static_cast<std::size_t>(j)], fil, cf, w);
    }
}

void TPasadaTabulacion::AcumularCruce(const Bloque& col, const Celda& cc, const Bloque& fil, const Celda& cf,
                                     double w) {
    // One matrix cell can hold one statistic, so two class 1 cells add nothing unless at least one
    // is a total.
    if (cc.clase1 && cf.clase1 && !EsTotal(cc.tipo) && !EsTotal(cf.tipo)) return;
    std::uint8_t k = cc.clase1 ? cc.tipo : static_cast<std::uint8_t>(kCeldaCuenta);
    double x = cc.clase1 ? col.valor : 1.0;
    const Celda* da = &cc;
    const std::vector<Bloque>* lado = &col_;
    // The banner's kind rules unless it is a mere total or count and the stub cell is class 1. A
    // banner total against a stub sum with value 7 and w = 2 therefore adds 14; two plain code
    // cells add w·m.
    const bool desdeBanner = !(k == kCeldaTotal || k == kCeldaCuenta || k == kCeldaTotalNoPonderado) || !cf.clase1;
    if (!desdeBanner) {
        k = cf.tipo;
        x = fil.valor;
        da = &cf;
        lado = &fil_;
    }
    double y = kValorAusente;
    if (EsDePareja(k)) {
        if (da->pareja < 0) return;
        // The partner index refers to blocks on the same side as the cell that rules, hence lado.
        const Bloque& p = (*lado)[static_cast<std::size_t>(da->pareja)];
        y = p.valor;
        if (da->parejaConRango && !(da->parejaMinimo <= y && y <= da->parejaMaximo)) return;
        // Values weighted differently are combined unweighted: w = 1.2 against a partner weight of
        // 0.8 adds the term with weight 1.
        if (p.peso != w) w = 1.0;
        if (!Valido(y)) return;
    }
    const int m = Multiplicador(fil, cf);
    // Totals and counts need no value. The statistics do, including their bases, so a missing
    // value leaves N and the sums in step.
    if (k != kCeldaTotal && k != kCeldaCuenta && k != kCeldaTotalNoPonderado && k != kCeldaBaseCodigo &&
        !Valido(x))
        return;
    const int c = cc.indice;
    const int r = cf.indice;
    switch (k) {
        case kCeldaMaximo:
        case kCeldaMinimo: return Aplicar(c, r, k, 0.0, x, 0.0);
        case kCeldaTotalNoPonderado:
            // From the banner the stub cell is a code cell: its count over responses.
            if (desdeBanner) return Aplicar(c, r, k, fil.modoRespuestas ? m : 1.0, x, 0.0);
            return Aplicar(c, r, k, fil.modoRespuestas ? x : 1.0, x, 0.0);
        case kCeldaBaseCodigo:
            // A code outside the table, or not flagged in it for this record, adds nothing.
            if (da->codigo < 0 || da->codigo >= static_cast<int>(enBaseCodigo_.size()) ||
                !enBaseCodigo_[static_cast<std::size_t>(da->codigo)])
                return;
            return Aplicar(c, r, k, da->ponderadaBaseCodigo ? w : 1.0, x, 0.0);
        case kCeldaTotal:
        case kCeldaCuenta:
        case kCeldaBaseEstadisticos:
        case kCeldaParN:
        case kCeldaSuma:
        case kCeldaRespuestas:
        case kCeldaParSuma:
        case kCeldaPorcSuma:
        case kCeldaCorrelacion:
        case kCeldaSumaCuadrados:
        case kCeldaParCuadrados:
        case kCeldaDobleSuma:
        case kCeldaParDobleSuma: {
            const Producto t = Termino(k, w, x, y, m);
            return Aplicar(c, r, k, t.valor, x, t.error);
        }
        default: return;
    }
}

// The kind, value and partner value of a cell on its own; false when it adds
// nothing. w comes in as the block's weight and may become 1 by the partner rule.
bool TPasadaTabulacion::Importe(const std::vector<Bloque>& lado, const Bloque& b, const Celda& c, double& w,
                                double& x, double& y, std::uint8_t& k) const {
    // Follows the same steps as AcumularCruce for a cell without a counterpart. The outputs are
    // set before the checks, so they mean nothing when the result is false.
    k = c.clase1 ? c.tipo : static_cast<std::uint8_t>(kCeldaCuenta);
    x = c.clase1 ? b.valor : 1.0;
    y = kValorAusente;
    if (EsDePareja(k)) {
        if (c.pareja < 0) return false;
        const Bloque& p = lado[static_cast<std::size_t>(c.pareja)];
        y = p.valor;
        if (c.parejaConRango && !(c.parejaMinimo <= y && y <= c.parejaMaximo)) return false;
        if (p.peso != w) w = 1.0;
        if (!Valido(y)) return false;
    }
    if (k != kCeldaTotal && k != kCeldaCuenta && k != kCeldaTotalNoPonderado && k != kCeldaBaseCodigo &&
        !Valido(x))
        return false;
    if (k == kCeldaBaseCodigo)
        return c.codigo >= 0 && c.codigo < static_cast<int>(enBaseCodigo_.size()) &&
               enBaseCodigo_[static_cast<std::size_t>(c.codigo)];
    // Kinds are listed one by one because Termino would count an unknown kind as w·m.
    switch (k) {
        case kCeldaTotal:
        case kCeldaCuenta:
        case kCeldaBaseEstadisticos:
        case kCeldaParN:
        case kCeldaSuma:
        case kCeldaRespuestas:
        case kCeldaParSuma:
        case kCeldaPorcSuma:
        case kCeldaMaximo:
        case kCeldaMinimo:
        case kCeldaCorrelacion:
        case kCeldaSumaCuadrados:
        case kCeldaParCuadrados:
        case kCeldaDobleSuma:
        case kCeldaParDobleSuma:
        case kCeldaTotalNoPonderado: return true;
        default: return false;
    }
}

void TPasadaTabulacion::AcumularMargenCol(const Bloque& b, const Celda& c) {
    double w = t_.ModoGrupos ? 1.0 : b.peso;
    if (w == 0.0 || !Valido(w)) return;
    if (c.papel == Papel::Codigo || c.papel == Papel::Total) {
        m_[static_cast<std::size_t>(c.indice)] += w;
        m_[static_cast<std::size_t>(c.indice + columnas_)] += 1.0;
        return;
    }
    double x = 0.0;
    double y = 0.0;
    std::uint8_t k = 0;
    if (!Importe(col_, b, c, w, x, y, k)) return;
    const int i = c.indice;
    if (k == kCeldaMaximo || k == kCeldaMinimo) {
        double& m0 = m_[static_cast<std::size_t>(i)];
        // Row 0 alone is compared; row 1 gets a copy, so both hold the same unweighted extreme.
        if (k == kCeldaMaximo ? x > m0 : x < m0) m0 = m_[static_cast<std::size_t>(i + columnas_)] = x;
        return;
    }
    if (k == kCeldaTotalNoPonderado || k == kCeldaBaseCodigo) {
        const double cantidad = k == kCeldaBaseCodigo ? (c.ponderadaBaseCodigo ? w : 1.0) : (b.modoRespuestas ? x : 1.0);
        Sumar(i, 0, cantidad, false, 0.0);
        // Dividing by w makes a weighted base count 1 in row 1; with w = 0.5, an unweighted one
        // adds 1 and 2.
        Sumar(i, 1, cantidad / w, false, 0.0);
        return;
    }
    const bool suma = EsSuma(k);
    const Producto ponderado = Termino(k, w, x, y, 1);
    // The same term with weight 1 gives the unweighted margin: w = 1.5 and x = 4 add 6 to row 0
    // and 4 to row 1 for a sum.
    const Producto simple = Termino(k, 1.0, x, y, 1);
    Sumar(i, 0, ponderado.valor, suma, ponderado.error);
    Sumar(i, 1, simple.valor, suma, simple.error);
}

void TPasadaTabulacion::AcumularMargenFil(const Bloque& b, const Celda& c) {
    double w = t_.ModoGrupos ? 1.0 : b.peso;
    if (w == 0.0 || !Valido(w)) return;
    // Kept apart from w, which Importe may set to 1.
    const double peso = t_.ModoGrupos ? 1.0 : b.peso;
    if (c.papel == Papel::Total || (c.papel == Papel::Codigo && !b.respuestasEnMargen)) {
        const std::size_t p = static_cast<std::size_t>(c.indice) * static_cast<std::size_t>(columnas_);
        m_[p] += w;
        m_[p + 1] += 1.0;
        return;
    }
    double x = 0.0;
    double y = 0.0;
    std::uint8_t k = 0;
    if (!Importe(fil_, b, c, w, x, y, k)) return;
    const int i = c.indice;
    const std::size_t p0 = static_cast<std::size_t>(i) * static_cast<std::size_t>(columnas_);
    if (k == kCeldaMaximo || k == kCeldaMinimo) {
        if (k == kCeldaMaximo ? x > m_[p0] : x < m_[p0]) m_[p0] = m_[p0 + 1] = x;
        return;
    }
    if (b.respuestasEnMargen && !c.clase1 && b.lector >= 0) {
        const TLectorVariable& l = *lectores_[static_cast<std::size_t>(b.lector)];
        double n = 0.0;
        if (c.codigo == kCeldaNoDefinido && l.FueraDeCodigos() > 1) {
            n = l.FueraDeCodigos();
        } else if (c.codigo >= 0 && l.Cuenta(c.codigo) >= 2) {
            // Repeated responses replace the record's single count. With a weighting variable the
            // product is rounded to a whole number: 3 responses at 1.5 give 4.5, so 5 goes to
            // column 0 and 5/1.5 to column 1.
            n = l.Cuenta(c.codigo);
            if (b.origen->VarPonderacion >= 0) n = std::round(n * peso);
        }
        // Zero means no repeated count applies. A product that rounds to 0, such as 2 × 0.2, also
        // lands on the ordinary path, which adds 0.2 and 1.
        if (n != 0.0) {
            m_[p0] += n;
            if (peso != 0.0) m_[p0 + 1] += n / peso;
            return;
        }
    }
    if (k == kCeldaTotalNoPonderado) {
        const double cantidad = b.modoRespuestas ? x : 1.0;
        Sumar(0, i, cantidad, false, 0.0);
        Sumar(1, i, cantidad, false, 0.0);
        return;
    }
    if (k == kCeldaBaseCodigo) {
        const double cantidad = c.ponderadaBaseCodigo ? w : 1.0;
        Sumar(0, i, cantidad, false, 0.0);
        if (peso != 0.0) Sumar(1, i, cantidad / peso, false, 0.0);
        return;
    }
    // A weight set to 1 by the partner rule is scaled back to the block's.
    const bool suma = EsSuma(k);
    // AcumularMargenCol uses w as Importe left it, while this uses peso. For a correlation with x
    // = 2, y = 3, block weight 1.5 and partner weight 1, column 0 gets 9 and column 1 gets 6.
    const Producto ponderado = Termino(k, peso, x, y, 1);
    Sumar(0, i, ponderado.valor, suma, ponderado.error);
    if (peso == 0.0) return;
    const Producto simple = Termino(k, 1.0, x, y, 1);
    Sumar(1, i, simple.valor, suma, simple.error);
}
