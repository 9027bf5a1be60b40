/*
 * Builds the text of one table cell from values read through the shared ContextoRejilla.
 * TextoCelda makes a short-lived Celda, which takes the count path when both the row cell and the
 * column cell are counts and the statistic path otherwise; TextoCeldaTotal does similar work for
 * column 0 without residuals or letters. On the count path, steps append to, replace or prefix the
 * same string, so their order decides what the cell shows. The date and time rule comes last and
 * can blank or replace the whole text. Horizontal percentages also write to the context, and that
 * state outlives the cell.
 */
#include "tables/TextosCelda.h"

#include <algorithm>
#include <cmath>

#include "model/Misc.h"
#include "model/StatFormulas.h"
#include "model/TypeCodes.h"
#include "shell/ShellServices.h"
#include "tables/ContextoRejilla.h"
#include "tables/MarcasSignificacion.h"

namespace {

// Compared strictly with a single cell's contribution, so a contribution of exactly 3.84 gets no
// mark.
constexpr double kUmbralJhi = 3.84;
constexpr int kErrorCelda = 2002;
constexpr int kErrorCeldaTotal = 2003;

bool EsFecha(int tipo) { return tipo == 6 || tipo == 11; }
bool EsHora(int tipo) { return tipo == 7 || tipo == 15; }
bool EntreTipos(int tipo, int desde, int hasta) { return tipo >= desde && tipo <= hasta; }
// Gives -1 for a block without a variable, which matches neither the date nor the time types, so
// such blocks keep their numeric text.
int TipoVariable(const TDefCabTabVar& b) { return b.RegVariable ? b.RegVariable->TipoVar : -1; }
int TipoDeCelda(const TDefCabTab& c) { return c.Clase == kClaseEstadistico ? c.Tipo : 0; }

// What a body cell reads of its row block.
struct Fila {
    ContextoRejilla& c;
    const TDefCabTabVar& bloque;
    const TDefCabTab& celda;

    int Primera() const { return bloque.PrimeraCelda; }
    bool Ponderado() const { return ContextoRejilla::Ponderado(bloque); }
    // True when the block is weighted and the context also asks for unweighted figures. Body cells
    // then read the unweighted base from the row just after the base row.
    bool NoPonderados() const { return Ponderado() && c.NoPonderados(); }
    // The first row, or the one after it when percentages go over the unweighted base.
    int PrimeraPorcentajes() const {
        const bool regla = bloque.RegVariable && bloque.RegVariable->PorcNoPonderado && Ponderado();
        return Primera() + (regla ? 1 : 0);
    }
    bool EsBase() const { return EsEstadistico(celda, kCeldaTotal); }
    bool EsCodigo() const { return celda.Clase == kClaseCodigo; }
    bool ConPorcentajes() const {
        return EsCodigo() || EsBase() || EsEstadistico(celda, kCeldaCalculada) || EsEstadistico(celda, kCeldaBaseCodigo);
    }
};

// Holds references to the context, blocks and cells, so it must not outlive them; TextoCelda uses
// it as a temporary. The cell's own value is read once, in the constructor, and v_ stays as read,
// while Estadistico scales a copy.
class Celda {
public:
    Celda(ContextoRejilla& c, const TDefCabTabVar& bc, const TDefCabTabVar& bf, int decPor, int decEst,
          const TDefCabTab& cf, const TDefCabTab& cc, const TDefCabTabVar* base)
        : c_(c), bc_(bc), f_{c, bf, cf}, cc_(cc), base_(base), decPor_(decPor), decEst_(decEst),
          v_(c.V(cc.Indice, cf.Indice)) {}

    std::string Texto() { return cc_.Recuento && f_.celda.Recuento ? Recuento() : Estadistico(); }

private:
    // Column first, then row. Column 0 holds the values of the total column, which serve as row
    // totals here.
    double V(int col, int fila) const { return c_.V(col, fila); }
    std::string Fmt(int d, double x) { return c_.formato.FormatearValor(d, true, x); }
    std::string Ent(double x) const { return c_.formato.Entero(x); }
    // The base goes first and the part second; swapping them still compiles but inverts the
    // percentage.
    std::string Pct(double base, double x) { return Fmt(decPor_, CalcularPorcentaje(base, x)); }
    void Porciento(std::string& t) const { c_.Porciento(t); }
    bool Tiene(std::uint16_t m) const { return c_.vista.Tiene(m); }
    bool SinColumnas() const { return c_.tabla.SinColumnas; }
    // Covers a null base_ too, so callers test this before they read base_->PrimeraCelda and fall
    // back to column 0.
    bool BaseSinVariable() const { return !base_ || base_->Variable == -1; }

    std::string Recuento();
    void Frecuencias(std::string& t);
    void Verticales(std::string& t);
    void Horizontales(std::string& t);
    void Totales(std::string& t);
    void Residuos(std::string& t);
    void IndicadorJhi(std::string& t);
    void Letras(std::string& t);
    std::string Estadistico();
    void Fechas(std::string& t) const;

    ContextoRejilla& c_;
    const TDefCabTabVar& bc_;
    Fila f_;
    const TDefCabTab& cc_;
    const TDefCabTabVar* base_;
    int decPor_;
    int decEst_;
    double v_;
};

// Runs the measures in display order: frequency, vertical, horizontal, total, residuals, mark,
// letters. The mark has to come after the figures because it goes in front of them, and before the
// letters so that these stay at the end.
std::string Celda::Recuento() {
    if (EsEstadistico(cc_, kCeldaBaseEstadisticos) && EsEstadistico(f_.celda, kCeldaBaseEstadisticos)) return {};
    // A block that has a variable but shows no frequencies leaves its count cells blank, except
    // for the row with the base of the statistics.
    if (f_.bloque.RegVariable && !f_.bloque.ConFrecuencias)
        return EsEstadistico(f_.celda, kCeldaBaseEstadisticos) ? Ent(v_) : std::string();
    std::string t;
    Frecuencias(t);
    if (f_.ConPorcentajes()) {
        if (Tiene(kMedPorVer)) Verticales(t);
        if (Tiene(kMedPorHor)) Horizontales(t);
        if (Tiene(kMedPorTot)) Totales(t);
    }
    if (f_.EsCodigo()) Residuos(t);
    if (f_.EsCodigo() && c_.tabla.IndicadorJhi) IndicadorJhi(t);
    if (c_.ConLetras()) Letras(t);
    // When no measure wrote anything, the plain count is shown instead of an empty cell. Tables
    // without columns are left out of this fallback.
    if (t.empty() && !SinColumnas()) {
        t = Ent(v_);
        if (Tiene(kMedPorVer) && f_.EsBase() && f_.NoPonderados()) Linea(t, Ent(V(cc_.Indice, f_.celda.Indice + 1)));
    }
    QuitarSaltoInicial(t);
    // With letters on, a cell that is still empty gets a lone line break, so its text is not empty
    // when the date rule looks at it.
    if (t.empty() && c_.ConLetras()) t = "\r";
    Fechas(t);
    return t;
}

// Without columns the value is shown as a percentage figure, not a count. With columns it is an
// integer, and a weighted base row adds the unweighted base on a second line, or shows it alone
// when the weighted text is empty.
void Celda::Frecuencias(std::string& t) {
    if (!Tiene(kMedFrec)) return;
    if (SinColumnas()) {
        if (f_.EsBase() && f_.NoPonderados()) {
            t = TextoGeneral(RedondearDecimales(decPor_, v_));
            Linea(t, Pct(V(1, 1), V(cc_.Indice - 1, f_.celda.Indice)));
            return;
        }
        if (cc_.Indice == 3 && f_.bloque.Multiple) return;
        t = Fmt(decPor_, v_);
        Porciento(t);
        return;
    }
    t = Ent(v_);
    if (f_.EsBase() && f_.NoPonderados()) {
        const std::string noPonderada = Ent(V(cc_.Indice, f_.celda.Indice + 1));
        if (t.empty()) t = noPonderada;
        else Linea(t, noPonderada);
    }
}

void Celda::Verticales(std::string& t) {
    if (f_.EsBase()) {
        // A base row has no vertical percentage. In combined view a dash holds the place of the
        // percentage line, with a second dash when the unweighted base has its own line.
        if (!c_.vista.combinar) return;
        if (t.empty()) {
            Linea(t, Ent(v_));
        } else {
            Linea(t, "-");
            if (f_.NoPonderados()) Linea(t, "-");
        }
        return;
    }
    // A code-base row is divided by the row its IndicePropio points to; other rows by the block's
    // percentage base. A zero base adds no line at all.
    const double e = EsEstadistico(f_.celda, kCeldaBaseCodigo) ? V(cc_.Indice, f_.celda.IndicePropio)
                                                               : V(cc_.Indice, f_.PrimeraPorcentajes());
    if (e == 0.0) return;
    Linea(t, Pct(e, v_));
    Porciento(t);
}

void Celda::Horizontales(std::string& t) {
    if (base_) {
        // Stored in the shared context, not in this cell: when base_ is null, the value left by an
        // earlier cell is the one read below. Changing the order in which cells are produced can
        // therefore change the results.
        c_.baseEnColTres = std::find(c_.colBase.begin(), c_.colBase.end(), f_.Ponderado() ? 4 : 3) != c_.colBase.end();
        if (c_.basesCol.empty()) c_.basesCol.push_back(base_->Base);
    }
    double hb = 0.0;
    int j = 0;
    if (bc_.Base == -1) {
        hb = V(0, f_.celda.Indice);
    } else {
        const auto p = std::find(c_.basesCol.begin(), c_.basesCol.end(), bc_.Base);
        // basesCol and colBase are parallel lists: the position of the block's base in the first
        // gives its column in the second. Column 2 is used when the base is not listed.
        j = p == c_.basesCol.end() ? 2 : c_.colBase[static_cast<std::size_t>(p - c_.basesCol.begin())];
        // A block starting at column 3, or at 4 when weighted, falls back to column 2 if no base
        // is registered at that position.
        if ((bc_.PrimeraCelda == 3 && !c_.baseEnColTres) ||
            (bc_.PrimeraCelda == 4 && f_.Ponderado() && !c_.baseEnColTres))
            j = 2;
        if (f_.EsBase() && BaseSinVariable()) j = 0;
        const bool conBase = f_.bloque.RegVariable || (base_ && f_.celda.Indice == base_->PrimeraCelda);
        hb = conBase ? V(j, f_.celda.Indice) : 0.0;
    }
    const std::string linea = Pct(hb, v_);
    // Outside combined view the horizontal percentage replaces the lines written so far, including
    // the count and the vertical percentage. Total percentages and residuals are still added after
    // it.
    if (c_.vista.combinar) Linea(t, linea);
    else t = linea;
    const double antes1 = V(cc_.Indice - 1, f_.celda.Indice);
    const double antes2 = V(cc_.Indice - 2, f_.celda.Indice);
    // With a zero base the percentage says nothing, so the raw value is added when a neighbouring
    // column to the left is also zero or the cell is in column 2. For example, a value of 7 in
    // column 2 over a base of 0 still shows its 7.
    if (hb == 0.0 && v_ != 0.0 && (antes1 == 0.0 || antes2 == 0.0 || cc_.Indice == 2)) Linea(t, TextoGeneral(v_));
    if (c_.baseEnColTres && cc_.Indice == bc_.PrimeraCelda && hb == 0.0) Linea(t, TextoGeneral(v_));
    if (!f_.bloque.RegVariable && cc_.Indice == 2 && bc_.Base != -1) Linea(t, TextoGeneral(v_));
    if (f_.EsBase() && !t.empty()) Porciento(t);
    if (bc_.Base != -1 && c_.baseEnColTres && f_.NoPonderados()) Linea(t, TextoGeneral(v_));
    if (f_.EsBase() && f_.NoPonderados()) {
        // The second percentage of a weighted base row comes from the unweighted row below. It is
        // worked out past column 3, when the base is column 0, or when the block has no variable;
        // otherwise it is 0.
        const bool calcula = cc_.Indice > 3 || j == 0 || bc_.Variable == -1;
        const double p = calcula ? CalcularPorcentaje(V(j, f_.celda.Indice + 1), V(cc_.Indice, f_.celda.Indice + 1)) : 0.0;
        Linea(t, Fmt(decPor_, p));
        Porciento(t);
    } else if (!f_.EsBase()) {
        Porciento(t);
    }
}

// Divides by the block's first row, in column 0 or in the base block's first column. If the
// variable takes percentages over the unweighted base and unweighted figures are on, the divisor
// is one row further down. A statistic row then adds an unweighted percentage, whose divisor is
// one column and one row further on.
void Celda::Totales(std::string& t) {
    int jt = 0;
    double total = 0.0;
    if (bc_.Base == -1) {
        jt = bc_.PrimeraCelda;
        total = V(0, f_.Primera());
    } else {
        jt = f_.EsBase() && BaseSinVariable() ? 0 : (base_ ? base_->PrimeraCelda : 0);
        const bool noPonderada = f_.bloque.RegVariable && f_.bloque.RegVariable->PorcNoPonderado && f_.NoPonderados();
        total = noPonderada && base_ ? V(base_->PrimeraCelda, f_.Primera() + 1) : V(jt, f_.Primera());
    }
    Linea(t, Pct(total, v_));
    Porciento(t);
    if (f_.celda.Clase == kClaseEstadistico && f_.NoPonderados()) {
        Linea(t, Pct(V(jt + 1, f_.Primera() + 1), V(cc_.Indice, f_.celda.Indice + 1)));
        Porciento(t);
    }
}

// The expected frequency is row total times column base over grand total. With a row total of 40,
// a column base of 50, a grand total of 100 and a count of 30, it is 20: contribution 100 / 20 =
// 5, residual 10, normalized 10 / sqrt(20) = 2.24, corrected 10 / sqrt(20 * 0.6 * 0.5) = 4.08.
void Celda::Residuos(std::string& t) {
    const bool alguno = Tiene(kMedFrecEsp) || Tiene(kMedResid) || Tiene(kMedResNor) || Tiene(kMedResCor);
    if (!alguno && !Tiene(kMedJhi)) return;
    const double rt = V(0, f_.celda.Indice);
    const double n = V(0, f_.Primera());
    double e = V(cc_.Indice, f_.PrimeraPorcentajes());
    double f = n != 0.0 ? rt * e / n : kValorAusente;
    if (Tiene(kMedFrecEsp) && EsValorValido(f)) Linea(t, Fmt(0, f));
    if (Tiene(kMedJhi)) {
        // Recomputes e and f over the block's first row, and the residuals below use these new
        // values. Turning the chi-square measure on can thus change the residuals of a variable
        // with an unweighted percentage base; IndicadorJhi picks its row by the same test.
        e = V(cc_.Indice, f_.Primera());
        f = n != 0.0 ? rt * e / n : kValorAusente;
        const double x = n != 0.0 && f != 0.0 && EsValorValido(f) ? (v_ - f) * (v_ - f) / f : kValorAusente;
        if (EsValorValido(x) && x > 0.0) Linea(t, Fmt(decEst_, x));
    }
    if (!EsValorValido(f)) return;
    const auto linea = [&](double x) {
        // Drops infinities and NaN, which arise from a zero expected frequency or from a row or
        // column that takes up the whole total.
        if (std::isfinite(x)) Linea(t, Fmt(decEst_, x));
    };
    if (Tiene(kMedResid)) linea(v_ - f);
    if (Tiene(kMedResNor)) linea((v_ - f) / std::sqrt(f));
    if (Tiene(kMedResCor)) linea((v_ - f) / std::sqrt(f * (1.0 - rt / n) * (1.0 - e / n)));
}

void Celda::IndicadorJhi(std::string& t) {
    const double rt = V(0, f_.celda.Indice);
    const double n = V(0, f_.Primera());
    const double e = V(cc_.Indice, Tiene(kMedJhi) ? f_.Primera() : f_.PrimeraPorcentajes());
    QuitarSaltoInicial(t);
    if (n == 0.0) return;
    const double f = rt * e / n;
    if (f == 0.0 || !((v_ - f) * (v_ - f) / f > kUmbralJhi)) return;
    // Strips leading blanks and breaks so the mark touches the first figure. The unsigned cast
    // keeps bytes above 127 from counting as blanks.
    const auto primero = std::find_if(t.begin(), t.end(), [](char ch) { return static_cast<unsigned char>(ch) > ' '; });
    t.erase(t.begin(), primero);
    // The row's share of the grand total is compared with the cell's share of its column. With a
    // row total of 40 of 100 and a count of 30 of 50, 40 is below 60, so the mark is ">"; the
    // contribution of 5 has already passed the threshold.
    t.insert(0, CalcularPorcentaje(n, rt) >= CalcularPorcentaje(e, v_) ? "<" : ">");
}

bool CodigoOBase(const TDefCabTab& x) { return x.Clase == kClaseCodigo || EsEstadistico(x, kCeldaTotal); }

// Letters along columns need a code row and a code or total column; letters along rows need the
// reverse, a code column and a code or total row.
void Celda::Letras(std::string& t) {
    if (c_.opciones.letrasEnColumnas) {
        if (f_.EsCodigo() && CodigoOBase(cc_)) t += MarcasPropCol(c_, bc_, f_.bloque, v_, f_.celda, cc_);
        return;
    }
    if (cc_.Clase == kClaseCodigo && CodigoOBase(f_.celda)) t += MarcasPropFil(c_, bc_, f_.bloque, v_, f_.celda, cc_);
    if (f_.EsBase() && Tiene(kMedPorVer) && !c_.vista.combinar && c_.NoPonderados())
        t.insert(0, Fmt(decPor_, CalcularPorcentaje(v_, v_)));
}

// Starts from the plain statistic and lets the percentage steps overwrite it. Each step scales the
// v left by the one before, so 30 over a base of 120 goes on as 25, and the mean letters at the
// end also receive the scaled value.
std::string Celda::Estadistico() {
    if (SinColumnas()) return {};
    const bool filaCasos = EsEstadistico(f_.celda, kCeldaBaseEstadisticos);
    const bool colCasos = EsEstadistico(cc_, kCeldaBaseEstadisticos);
    // The base of cases crossed with a statistic other than the total is left blank, in either
    // direction.
    if (filaCasos && cc_.Clase == kClaseEstadistico && cc_.Tipo != kCeldaTotal) return {};
    if (colCasos && f_.celda.Clase == kClaseEstadistico && f_.celda.Tipo != kCeldaTotal) return {};
    double v = v_;
    std::string t = Fmt(decEst_, v);
    // Blanks a number written with an exponent, and is applied only where the divisor comes from
    // the column's first row.
    const auto exponente = [&] {
        if (t.find('E') != std::string::npos) t.clear();
    };
    if (Tiene(kMedPorHor) && EsEstadistico(f_.celda, kCeldaPorcSuma)) {
        const int b = bc_.Base == -1 ? bc_.PrimeraCelda : (BaseSinVariable() ? 0 : base_->PrimeraCelda);
        const double d = V(b, f_.celda.Indice);
        if (d != 0.0) {
            v = v / d * 100.0;
            t = Fmt(decPor_, v);
            Porciento(t);
        }
    }
    if (Tiene(kMedPorVer) && EsEstadistico(cc_, kCeldaPorcSuma) && V(cc_.Indice, f_.Primera()) != 0.0) {
        v = v / V(cc_.Indice, f_.Primera()) * 100.0;
        t = Fmt(decPor_, v);
        exponente();
        Porciento(t);
    }
    if (c_.vista.calcularPorcentajes) {
        if (f_.celda.Clase == kClaseEstadistico && EntreTipos(f_.celda.Tipo, 1, 6) && V(0, f_.celda.Indice) != 0.0) {
            v = v / V(0, f_.celda.Indice) * 100.0;
            t = Fmt(decPor_, v);
            Porciento(t);
        }
        if (cc_.Clase == kClaseEstadistico && EntreTipos(cc_.Tipo, 1, 6) && V(cc_.Indice, f_.Primera()) != 0.0) {
            v = v / V(cc_.Indice, f_.Primera()) * 100.0;
            t = Fmt(decPor_, v);
            exponente();
            Porciento(t);
        }
    }
    // The leading break has to go before "±" is inserted, or the sign would stand on a line of its
    // own.
    QuitarSaltoInicial(t);
    if ((EsEstadistico(f_.celda, kCeldaIntervalo) || EsEstadistico(cc_, kCeldaIntervalo)) && !t.empty())
        t.insert(0, "±");
    if (c_.ConLetras() && EsValorValido(v)) {
        if (EsEstadistico(f_.celda, kCeldaMedia) && c_.opciones.letrasEnColumnas)
            t += MarcasMediaCol(c_, bc_, f_.bloque, v, f_.celda, cc_);
        else if (EsEstadistico(cc_, kCeldaMedia) && !c_.opciones.letrasEnColumnas)
            t += MarcasMediaFil(c_, bc_, f_.bloque, v, f_.celda, cc_);
    }
    Fechas(t);
    return t;
}

// The row's variable is tried first and the column's only if that rule did not apply. Both use the
// unscaled v_, so a date or time replaces any percentage, mark or letters already in the text.
void Celda::Fechas(std::string& t) const {
    if (t.empty()) return;
    const int tipoFila = TipoDeCelda(f_.celda);
    if (f_.celda.Clase == kClaseEstadistico && ReglaFechas(t, TipoVariable(f_.bloque), tipoFila, v_)) return;
    if (cc_.Clase == kClaseEstadistico) ReglaFechas(t, TipoVariable(bc_), tipoFila, v_);
}

}  // namespace

// Sums are blanked for dates but not for times, which can show a summed duration. Types 5 to 12
// are blanked for both, so type 7 gives an empty text. Totals and bases of cases keep their
// numeric text, yet the result is still true, which stops Fechas from trying the column's
// variable.
bool ReglaFechas(std::string& t, int tipoVariable, int tipoFila, double v) {
    if (EsFecha(tipoVariable)) {
        if (tipoFila == kCeldaSuma || EntreTipos(tipoFila, 5, 12)) t.clear();
        else if (tipoFila != kCeldaTotal && tipoFila != kCeldaBaseEstadisticos) t = FechaATexto(v);
        return true;
    }
    if (EsHora(tipoVariable)) {
        if (EntreTipos(tipoFila, 5, 12)) t.clear();
        else if (tipoFila != kCeldaTotal && tipoFila != kCeldaBaseEstadisticos) t = DuracionATexto(v);
        return true;
    }
    return false;
}

std::string TextoCelda(ContextoRejilla& c, const TDefCabTabVar& bc, const TDefCabTabVar& bf, int decPor, int decEst,
                       const TDefCabTab& cf, const TDefCabTab& cc, const TDefCabTabVar* base) {
    // The constructor already reads the cell's value, so it has to stay inside the try for a
    // failure there to be reported as well.
    try {
        return Celda(c, bc, bf, decPor, decEst, cf, cc, base).Texto();
    } catch (const std::exception&) {
        AvisarErrorNumero(kErrorCelda);
        return {};
    }
}

std::string TextoCeldaTotal(ContextoRejilla& c, const TDefCabTabVar& bf, const TDefCabTab& cf, int decPor,
                            int decEst) {
    try {
        Fila f{c, bf, cf};
        const double v = c.V(0, cf.Indice);
        const VistaTabla& vista = c.vista;
        std::string t;
        if (!cf.Recuento) {
            t = c.formato.FormatearValor(decEst, true, v);
            if (EsEstadistico(cf, kCeldaIntervalo) && !t.empty()) t.insert(0, "±");
        } else {
            // Leaves before the date rule at the end, so this count keeps its integer form even
            // for date variables.
            if (bf.RegVariable && !bf.ConFrecuencias)
                return EsEstadistico(cf, kCeldaBaseEstadisticos) ? c.formato.Entero(v) : std::string();
            const auto pct = [&](double base) {
                std::string l = c.formato.FormatearValor(decPor, true, CalcularPorcentaje(base, v));
                c.Porciento(l);
                return l;
            };
            if (vista.Tiene(kMedFrec)) {
                t = c.formato.Entero(v);
                if (f.EsBase() && f.NoPonderados()) {
                    // The blank keeps the first line in place, so the unweighted base stays on the
                    // second. Here that base is read from column 1 of the same row, not from the
                    // next row as in body cells.
                    if (t.empty()) t = " ";
                    Linea(t, c.formato.Entero(c.V(1, cf.Indice)));
                }
            }
            if (!f.EsBase() && !EsEstadistico(cf, kCeldaBaseEstadisticos)) {
                if (vista.Tiene(kMedPorVer))
                    Linea(t, pct(EsEstadistico(cf, kCeldaBaseCodigo) ? c.V(0, cf.IndicePropio)
                                                                     : c.V(0, f.PrimeraPorcentajes())));
                if (vista.Tiene(kMedPorHor)) {
                    // No horizontal percentage is calculated for the total column: a dash fills
                    // the line when the count is already shown in combined view, and otherwise the
                    // count itself is written.
                    if (vista.combinar && vista.Tiene(kMedFrec) && !t.empty()) Linea(t, "-");
                    else Linea(t, c.formato.Entero(v));
                }
                if (vista.Tiene(kMedPorTot)) Linea(t, pct(c.V(0, f.PrimeraPorcentajes())));
            }
            // If no measure wrote anything, the count is shown, followed by the unweighted figure
            // of column 1 when some percentage is on and the row is a code or a base.
            if (t.empty()) {
                t = c.formato.Entero(v);
                const bool porcentajes = vista.Tiene(kMedPorVer) || vista.Tiene(kMedPorHor) || vista.Tiene(kMedPorTot);
                if (f.NoPonderados() && porcentajes && (f.EsCodigo() || f.EsBase()))
                    Linea(t, c.formato.Entero(c.V(1, cf.Indice)));
            }
            QuitarSaltoInicial(t);
        }
        if (!t.empty()) ReglaFechas(t, TipoVariable(bf), TipoDeCelda(cf), v);
        return t;
    } catch (const std::exception&) {
        AvisarErrorNumero(kErrorCeldaTotal);
        return {};
    }
}
