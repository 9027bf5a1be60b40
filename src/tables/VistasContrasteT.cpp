/*
 * Turns a t contrast tabulation into a text grid for one cross and one view. CrucesContraste lists
 * the crosses, and LlenarVistaContraste gives one of them to a ConstructorContraste, whose
 * Construir picks a header method and then a body method from the view and the table's mode. The
 * body methods take their statistics from TPorcentajes, TMediasInd and TMediasDep, which return
 * kValorAusente when a base is empty or there is no spread. Titles and the text export are built
 * on top of the same crosses and grids.
 */
#include "tables/VistasContrasteT.h"

#include <cmath>

#include "model/CodComList.h"
#include "model/SpecialValues.h"
#include "model/StatFormulas.h"
#include "model/StringUtils.h"
#include "model/TypeCodes.h"
#include "shell/Traduccion.h"
#include "tables/ExportarTexto.h"
#include "tables/RejillaBasica.h"
#include "tabulation/TablaContrasteT.h"

namespace {

const std::string kPrefijoTotal = "TA00000N";
constexpr int kCuenta = -2;  // the base row variable that marks a count row

bool Valido(double x) { return EsValorValido(x); }

// Builds one grid and is then spent. The methods share the canvas, the layout lists and the row
// cursor fila_, so order matters: clases_ must be filled before the header method, which sets the
// fixed rows, the width and the first body row that the body method goes on from. It keeps
// references to the table and its options, which must outlive it.
class ConstructorContraste {
public:
    ConstructorContraste(const TTabConTStu& t, const CruceContraste& cruce, int vista)
        : t_(t), o_(t.Opciones()), a_(cruce.Columna()), r_(cruce.Fila()), vista_(vista), x_(CriticoVista(vista)) {}
    RejillaTabla Construir();

private:
    void Etiqueta(const std::string& texto, bool filaTexto = false) {
        lienzo_.Poner(0, fila_, CabeceraFilaBasica(texto, filaTexto, o_.TextoIzquierda, o_.ConPun));
    }
    // A row with its label only.
    void Rotulo(const std::string& texto, bool filaTexto = false) {
        Etiqueta(texto, filaTexto);
        ++fila_;
    }
    // Used for row labels and for code names inside cells; the column headers of the values and
    // letters views take ItemCol directly and keep their carets.
    std::string Texto(const std::string& s) const {
        std::string r = s;
        BorrarCaracter(r, U'^');
        return r;
    }
    std::string ItemFil(int e, int clase) const;
    std::string ItemCol(int clase) const;
    bool FueraDeBase() const { return o_.BCNcForaBas || o_.BCGuioForaBas || o_.BCNoDefForaBas; }
    std::string Valor(int clase, int a, int b, int c, int d, bool total) const;
    void FilaValores(const std::string& etiqueta, int a, const std::string& prefijo, int b, int c, int d);
    void FilaPar(const std::string& etiqueta, int p, bool valores, int q);
    void FilaTexto(int r);
    void CabeceraValores();
    void BaseMedias(int r, bool primera, std::string& ultima);
    void ValoresPorcentajes();
    void ValoresMediasInd();
    void Pares(bool valores, bool letras);
    void BloquesT();
    void CabeceraLetras();
    void LetrasPorcentajes();
    void LetrasMediasInd();
    std::string Letras(int c, const std::vector<double>& ts) const;

    const TTabConTStu& t_;
    const TOpcionesTablaBasica& o_;
    int a_;
    int r_;
    int vista_;
    // Critical value of the view; 0 in the t and values views, which FilaPar reads as no level to
    // show.
    double x_;
    LienzoRejilla lienzo_;
    DisposicionTabla d_;
    std::vector<int> clases_;  // shown classes of the column variable: codes, then special items
    // Next row to write. Etiqueta writes on it without moving it, while Rotulo and FilaValores
    // leave it on the following row.
    int fila_ = 0;
    int columnasFijas_ = 1;
    int filasFijas_ = 1;
    int columnas_ = 1;
};

// Classes below kPrimerItemCodigo are special items with a general text; the others are codes
// shifted by it, so class 5 is the code with index 2.
std::string ConstructorContraste::ItemFil(int e, int clase) const {
    if (clase >= kPrimerItemCodigo) return t_.EtiquetaCodigoFil(e, clase - kPrimerItemCodigo);
    std::string s;
    TextoCodigoEspecial(clase, s);
    return s;
}

std::string ConstructorContraste::ItemCol(int clase) const {
    if (clase >= kPrimerItemCodigo) return t_.EtiquetaCodigoCol(a_, clase - kPrimerItemCodigo);
    std::string s;
    TextoCodigoEspecial(clase, s);
    return s;
}

RejillaTabla ConstructorContraste::Construir() {
    // Only codes go in here; the special items are added further down, for the values layout
    // alone. BloquesT places class m in grid column m - kPrimerItemCodigo + 1, which for a special
    // item would be 0 or less.
    const int codigos = t_.NumCodigosVarCol(a_);
    for (int i = 0; i < codigos; ++i)
        if (t_.MostrarColumna(a_, kPrimerItemCodigo + i)) clases_.push_back(kPrimerItemCodigo + i);
    // Relies on the three letters views coming first in VistaContraste.
    const bool letras = vista_ <= kVistaLetras99;
    using Modo = TTabConTStu::Modo;
    const Modo modo = t_.ModoTabla();
    // Dependent means have neither letters nor t blocks: whatever the view, they fall through to
    // the last branch and are laid out by pairs.
    if (letras && modo != Modo::MediasDependientes) {
        CabeceraLetras();
        if (modo == Modo::Porcentajes) LetrasPorcentajes();
        else LetrasMediasInd();
    } else if (vista_ == kVistaT && modo != Modo::MediasDependientes) {
        BloquesT();
    } else {
        for (int s = 0; s < kPrimerItemCodigo; ++s)
            if (t_.MostrarColumna(a_, s)) clases_.push_back(s);
        CabeceraValores();
        // The t view shows the bare t of each pair; the letters and values views show the mean
        // difference, and the letters views add the level reached.
        if (modo == Modo::MediasDependientes) Pares(vista_ != kVistaT, letras);
        else if (modo == Modo::Porcentajes) ValoresPorcentajes();
        else ValoresMediasInd();
    }
    RejillaTabla r;
    // Takes the larger of the counted and the drawn size, so columns and rows that were counted
    // but left blank stay in the grid.
    r.rejilla = lienzo_.Rejilla(std::max(columnas_, lienzo_.Columnas()), std::max(fila_, filasFijas_), columnasFijas_,
                                filasFijas_);
    // The layout is moved out, so Construir can run only once on an object.
    r.disposicion = std::move(d_);
    return r;
}

// ---- the values views

void ConstructorContraste::CabeceraValores() {
    // Column 0 holds the labels and column 1 the total, if shown. Rows 0 and 1 are headers; with
    // the total row, that is row 2, row 3 stays blank and the body starts at row 4. Without it the
    // body starts at row 2.
    columnasFijas_ = o_.EliColTot ? 1 : 2;
    filasFijas_ = o_.EliFilTot ? 2 : 3;
    if (!o_.EliColTot) lienzo_.Poner(1, 1, "NDF" + Traducir("Total"));
    const int c0 = columnasFijas_;
    lienzo_.Poner(c0, 0, "NF" + t_.NombreVarCol(a_));
    d_.ColIniBloque.push_back(c0);
    int c = c0;
    for (int clase : clases_) lienzo_.Poner(c++, 1, "UDF" + ItemCol(clase));
    columnas_ = c;
    fila_ = 2;
    if (!o_.EliFilTot) {
        FilaValores("NF" + Traducir("Total"), -1, kPrefijoTotal, 0, kCuenta, 0);
        ++fila_;
    }
}

// Gives a count, a mean or a percentage. The count test must come first: Pares asks for a pair's
// count with d = -4 * j - 6, which is below -2 and would otherwise print as a mean. For a
// percentage, b and c locate the base, and d and a the cell. The total column reads column
// variable -1 with class 0.
std::string ConstructorContraste::Valor(int clase, int a, int b, int c, int d, bool total) const {
    const int col = total ? -1 : a_;
    if (c == kCuenta || (total && a == -1 && d >= -2)) return FormatearReal(0, true, t_.Valor(col, clase, d, a));
    if (d < -2) return FormatearReal(o_.DecEst, true, t_.Media(col, clase, a));
    return FormatearReal(o_.DecPer, true, CalcularPorcentaje(t_.Valor(col, clase, b, c), t_.Valor(col, clase, d, a))) + "%";
}

// The prefix applies to the class cells only; the total column has its own. The classes start at
// column 2 when the total is shown, otherwise at 1, which must agree with CabeceraValores.
void ConstructorContraste::FilaValores(const std::string& etiqueta, int a, const std::string& prefijo, int b, int c,
                                       int d) {
    Etiqueta(etiqueta);
    int col = 1;
    if (!o_.EliColTot) lienzo_.Poner(col++, fila_, kPrefijoTotal + "DF" + Valor(0, a, b, c, d, true));
    for (int clase : clases_) lienzo_.Poner(col++, fila_, prefijo + "DF" + Valor(clase, a, b, c, d, false));
    ++fila_;
}

// Moves the cursor only when it writes, so callers must read fila_ again afterwards.
void ConstructorContraste::FilaTexto(int r) {
    if (t_.EtiquetaVarFil(r).empty() || o_.EliTexExt) return;
    Rotulo("NF" + t_.EtiquetaVarFil(r), true);
}

void ConstructorContraste::ValoresPorcentajes() {
    const int r = r_;
    const std::string& base = t_.FiltroVarFil(r);
    if (!base.empty() && !o_.EliInfBas) {
        ++fila_;
        // Recorded before FilaValores, which moves the cursor past the base row.
        d_.FilBase.push_back(fila_);
        FilaValores("NF" + base, r, kPrefijoTotal, 0, kCuenta, -2);
    } else {
        d_.FilBase.push_back(d_.FilBase.empty() ? -1 : d_.FilBase.back());
    }
    d_.FilIniBloque.push_back(fila_);
    FilaTexto(r);
    if (!o_.EliNomVar) {
        // With the out-of-base options on, the name row also carries a count; otherwise it is a
        // label alone.
        if (FueraDeBase()) FilaValores("NF" + t_.NombreVarFil(r), r, kPrefijoTotal, 0, kCuenta, -1);
        else Rotulo("NF" + t_.NombreVarFil(r));
    }
    const int codigos = t_.NumCodigosVarFil(r);
    // Shows the codes first and the special items last. With 5 codes, n from 0 to 4 gives classes
    // 3 to 7, and n from 5 to 7 gives classes 0 to 2.
    for (int n = 0; n < codigos + kPrimerItemCodigo; ++n) {
        const int clase = n < codigos ? kPrimerItemCodigo + n : n - codigos;
        if (t_.MostrarFila(r, clase)) FilaValores("UF" + Texto(ItemFil(r, clase)), r, "", -1, r, clase);
    }
}

// Adds one FilBase entry per call, so the list stays in step with FilIniBloque. Consecutive equal
// filters share a base row, and ultima starts empty, so leading unfiltered variables get -1 and no
// row. With filters "", "A", "A", "" the entries are -1, the row of A, the same row again, and a
// new BASE TOTAL row.
void ConstructorContraste::BaseMedias(int r, bool primera, std::string& ultima) {
    const std::string& base = t_.FiltroVarFil(r);
    if (base == ultima || o_.EliInfBas) {
        d_.FilBase.push_back(d_.FilBase.empty() ? -1 : d_.FilBase.back());
        return;
    }
    if (!primera) ++fila_;
    d_.FilBase.push_back(fila_);
    if (base.empty()) FilaValores("NF" + Traducir("BASE TOTAL"), -1, kPrefijoTotal, 0, kCuenta, 0);
    else FilaValores("NF" + base, r, kPrefijoTotal, 0, kCuenta, -2);
    ultima = base;
}

void ConstructorContraste::ValoresMediasInd() {
    std::string ultima;
    for (int r = 0; r < t_.NumVarFil(); ++r) {
        BaseMedias(r, r == 0, ultima);
        d_.FilIniBloque.push_back(fila_);
        FilaTexto(r);
        const std::string nombre = o_.EliNomVar ? std::string() : "NF" + t_.NombreVarFil(r);
        if (FueraDeBase()) {
            if (!o_.EliNomVar) FilaValores(nombre, r, kPrefijoTotal, 0, kCuenta, -1);
            // Any d below -2 makes Valor print the mean, as long as c is not kCuenta.
            FilaValores("UF" + Traducir("Media"), r, "", 0, 0, -5);
        } else {
            // Written even when the name is hidden and the label empty, because this row carries
            // the means.
            FilaValores(nombre, r, "", 0, 0, -5);
        }
    }
}

// p is the first variable of the pair and q the second. With valores each cell is the mean
// difference, a CR and perhaps a level. The absolute t is tested, so differences of either sign
// count: t = -2.1 adds "(95%)" in the 90 and 95 views and nothing in the 99 view.
void ConstructorContraste::FilaPar(const std::string& etiqueta, int p, bool valores, int q) {
    Etiqueta(etiqueta);
    int col = 1;
    auto celda = [&](int a, int clase) {
        const double t = TMediasDep(t_, a, clase, q, p);
        if (!valores) return FormatearReal(o_.DecEst, true, t);
        const std::string media = FormatearReal(o_.DecEst, true, t_.MediaDiferencias(a, clase, q, p));
        const bool nivel = x_ > 0.0 && !media.empty() && Valido(t) && std::fabs(t) > x_;
        return media + "\r" + (nivel ? "(" + NivelSignificacionT(std::fabs(t)) + ")" : std::string());
    };
    if (!o_.EliColTot) lienzo_.Poner(col++, fila_, kPrefijoTotal + "DF" + celda(-1, 0));
    for (int clase : clases_) lienzo_.Poner(col++, fila_, "DF" + celda(a_, clase));
    ++fila_;
}

// Takes each unordered pair once: three variables give 0-1, 0-2 and 1-2. Fewer than two leave only
// the header.
void ConstructorContraste::Pares(bool valores, bool letras) {
    const int n = t_.NumVarFil();
    if (n < 2) return;
    std::string ultima;
    bool primera = true;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            BaseMedias(i, primera, ultima);
            primera = false;
            d_.FilIniBloque.push_back(fila_);
            // A pair with different filters gets no row of its own, but both layout lists already
            // have its entry and so keep one per pair.
            if (t_.FiltroVarFil(i) != t_.FiltroVarFil(j)) continue;
            const std::string par = "NF" + t_.NombreVarFil(i) + "-" + t_.NombreVarFil(j);
            if (letras || !FueraDeBase()) {
                FilaPar(par, i, valores, j);
                continue;
            }
            // The pair's own weighted count.
            FilaValores("NF" + t_.NombreVarFil(i), i, kPrefijoTotal, 0, kCuenta, -4 * j - 6);
            const std::string con = valores ? Traducir("Dif. media con") : "T-" + Traducir("Student con");
            FilaPar("UF" + con + " " + t_.NombreVarFil(j), i, valores, j);
        }
}

// ---- the t views

void ConstructorContraste::BloquesT() {
    filasFijas_ = 1;
    lienzo_.Poner(1, 0, "NF" + t_.NombreVarCol(a_));
    d_.ColIniBloque.push_back(1);
    const int codigos = t_.NumCodigosVarCol(a_);
    columnas_ = codigos + 1;
    fila_ = 1;
    const bool porcentajes = t_.ModoTabla() == TTabConTStu::Modo::Porcentajes;
    bool primero = true;
    for (int i : clases_) {
        // All blocks of a percentage cross belong to the same row variable, so its text is written
        // once, above the first.
        if (porcentajes && primero) FilaTexto(r_);
        const int cabecera = fila_;
        for (int j = 0; j < codigos; ++j) {
            const int cj = kPrimerItemCodigo + j;
            // The block's own code has no t against itself; its header cell gets only a style and
            // a blank.
            if (cj == i) lienzo_.Poner(j + 1, fila_, "CKF ");
            else if (t_.MostrarColumna(a_, cj))
                lienzo_.Poner(j + 1, fila_, "UDKF" + Texto(ItemCol(i)) + "/\r" + Texto(ItemCol(cj)));
        }
        // Captures by reference, so it writes on whatever row fila_ points to when called. A
        // positive t means that code i is above code m.
        auto celdas = [&](auto t) {
            for (int m : clases_)
                if (m != i) lienzo_.Poner(m - kPrimerItemCodigo + 1, fila_, "DF" + FormatearReal(o_.DecEst, true, t(m)));
        };
        if (porcentajes) {
            d_.FilIniBloque.push_back(cabecera);
            d_.FilBase.push_back(-1);
            if (!o_.EliNomVar) lienzo_.Poner(0, fila_, "NKF" + t_.NombreVarFil(r_));
            ++fila_;
            const int n = t_.NumCodigosVarFil(r_);
            for (int k = 0; k < n + kPrimerItemCodigo; ++k) {
                const int clase = k < n ? kPrimerItemCodigo + k : k - n;
                if (!t_.MostrarFila(r_, clase)) continue;
                Etiqueta("UF" + Texto(ItemFil(r_, clase)));
                celdas([&](int m) { return TPorcentajes(t_, a_, i, clase, r_, m); });
                ++fila_;
            }
        } else {
            ++fila_;
            for (int r = 0; r < t_.NumVarFil(); ++r) {
                FilaTexto(r);
                d_.FilIniBloque.push_back(fila_ - 1);
                d_.FilBase.push_back(-1);
                if (!o_.EliNomVar) lienzo_.Poner(0, fila_, "NKF" + t_.NombreVarFil(r));
                celdas([&](int m) { return TMediasInd(t_, a_, i, r, m); });
                ++fila_;
            }
        }
        primero = false;
    }
}

// ---- the letters views

void ConstructorContraste::CabeceraLetras() {
    filasFijas_ = 2;
    lienzo_.Poner(1, 0, "NF" + t_.NombreVarCol(a_));
    d_.ColIniBloque.push_back(1);
    int c = 1;
    for (int clase : clases_) lienzo_.Poner(c++, 1, "UDF" + ItemCol(clase));
    columnas_ = c;
    fila_ = 2;
}

// ts runs parallel to clases_: ts[n] compares class c with clases_[n]. Only a positive t above the
// critical value is listed, so a significant pair shows in the higher cell alone. The level is the
// one reached, not the view's: 2.7 shows "(99%)" in the 90 view too.
std::string ConstructorContraste::Letras(int c, const std::vector<double>& ts) const {
    std::string s;
    for (std::size_t n = 0; n < clases_.size(); ++n) {
        const int m = clases_[n];
        if (m == c || !Valido(ts[n]) || !(ts[n] > x_)) continue;
        s += "\r" + Texto(ItemCol(m)) + " (" + NivelSignificacionT(ts[n]) + ")";
    }
    return s;
}

void ConstructorContraste::LetrasPorcentajes() {
    const int r = r_;
    // Row 2 is where CabeceraLetras leaves the cursor.
    d_.FilIniBloque.push_back(2);
    d_.FilBase.push_back(-1);
    FilaTexto(r);
    if (!o_.EliNomVar) Rotulo("NF" + t_.NombreVarFil(r));
    const int n = t_.NumCodigosVarFil(r);
    for (int k = 0; k < n + kPrimerItemCodigo; ++k) {
        const int fila = k < n ? kPrimerItemCodigo + k : k - n;
        if (!t_.MostrarFila(r, fila)) continue;
        Etiqueta("UF" + Texto(ItemFil(r, fila)));
        int col = 1;
        for (int c : clases_) {
            std::vector<double> ts;
            // Class c is compared with itself too, which keeps the positions aligned with clases_;
            // Letras skips that entry.
            for (int m : clases_) ts.push_back(TPorcentajes(t_, a_, c, fila, r, m));
            const double p = CalcularPorcentaje(t_.Valor(a_, c, 0, -1), t_.Valor(a_, c, fila, r));
            lienzo_.Poner(col++, fila_, "DF" + FormatearReal(o_.DecPer, true, p) + "%" + Letras(c, ts));
        }
        ++fila_;
    }
}

void ConstructorContraste::LetrasMediasInd() {
    for (int r = 0; r < t_.NumVarFil(); ++r) {
        FilaTexto(r);
        d_.FilIniBloque.push_back(fila_ - 1);
        d_.FilBase.push_back(-1);
        // Etiqueta and not Rotulo, because the means go on the same row as the name.
        if (!o_.EliNomVar) Etiqueta("NF" + t_.NombreVarFil(r));
        int col = 1;
        for (int c : clases_) {
            std::vector<double> ts;
            for (int m : clases_) ts.push_back(TMediasInd(t_, a_, c, r, m));
            lienzo_.Poner(col++, fila_, "DF" + FormatearReal(o_.DecEst, true, t_.Media(a_, c, r)) + Letras(c, ts));
        }
        ++fila_;
    }
}

// Local to this unit, so it does not clash at link time with the function of that name in
// TextosTabla.cpp. Including that header here would make the call in TituloVistaContraste
// ambiguous.
std::string SinCircunflejos(std::string s) {
    BorrarCaracter(s, U'^');
    return s;
}

}  // namespace

// Rounded two-sided critical values of the normal distribution, so they do not depend on the
// sample size. NivelSignificacionT repeats them and must change together with them.
double CriticoVista(int vista) {
    switch (vista) {
        case kVistaLetras90: return 1.64;
        case kVistaLetras95: return 1.96;
        case kVistaLetras99: return 2.58;
        default: return 0.0;
    }
}

std::vector<CruceContraste> CrucesContraste(const TTabConTStu& t) {
    std::vector<CruceContraste> c;
    for (int i = 0; i < t.NumVarCol(); ++i) {
        if (!t.Porcentajes()) {
            c.push_back({t.NombreVarCol(i), i});
            continue;
        }
        for (int a = 0; a < t.NumVarFil(); ++a) {
            std::string texto = t.NombreVarCol(i) + " - " + t.NombreVarFil(a);
            if (!t.FiltroVarFil(a).empty()) texto += " (" + t.FiltroVarFil(a) + ")";
            // Packs both indexes for Columna() and Fila(): column variable 2 with row variable 3
            // gives 196610. The column index must stay below 65536.
            c.push_back({texto, i + 65536 * a});
        }
    }
    return c;
}

// Difference of two column percentages over its standard error, in percentage points. With bases
// of 100 and percentages of 60 and 45, the error is sqrt(24 + 24.75) = 6.98 and t is 2.15. Two
// columns both at 0 or both at 100 have no spread and give the missing value.
double TPorcentajes(const TTabConTStu& t, int a, int b, int fila, int r, int e) {
    const double nb = t.Valor(a, b, -1, r);
    const double ne = t.Valor(a, e, -1, r);
    if (!Valido(nb) || !Valido(ne) || nb == 0.0 || ne == 0.0) return kValorAusente;
    const double pb = CalcularPorcentaje(nb, t.Valor(a, b, fila, r));
    const double pe = CalcularPorcentaje(ne, t.Valor(a, e, fila, r));
    if (!Valido(pb) || !Valido(pe) || (pb == 0.0 && pe == 0.0) || (pb == 100.0 && pe == 100.0)) return kValorAusente;
    const double se = std::sqrt(pb * (100.0 - pb) / nb + pe * (100.0 - pe) / ne);
    // Catches 0 against 100, where the error is zero, and a percentage outside 0 to 100, which can
    // make the root NaN.
    return se == 0.0 || !std::isfinite(se) ? kValorAusente : (pb - pe) / se;
}

// Each variance is divided by its own base, without pooling. Means 7 and 6, both deviations 2 and
// both bases 50 give an error of 0.4 and t = 2.5.
double TMediasInd(const TTabConTStu& t, int a, int b, int r, int d) {
    const double nb = t.Valor(a, b, -1, r);
    const double nd = t.Valor(a, d, -1, r);
    if (!Valido(nb) || !Valido(nd) || nb == 0.0 || nd == 0.0) return kValorAusente;
    const double mb = t.Media(a, b, r), md = t.Media(a, d, r);
    const double sb = t.DesviacionTipica(a, b, r), sd = t.DesviacionTipica(a, d, r);
    if (!Valido(mb) || !Valido(md) || !Valido(sb) || !Valido(sd)) return kValorAusente;
    const double raiz = std::sqrt(sb * sb / nb + sd * sd / nd);
    return raiz == 0.0 || !std::isfinite(raiz) ? kValorAusente : (mb - md) / raiz;
}

// The pair's count is stored under item -4 * q - 6, the one Pares prints: q = 2 reads item -14. A
// mean difference of 0.5 with deviation 2 and 64 cases gives 0.5 / 0.25 = 2.
double TMediasDep(const TTabConTStu& t, int a, int columna, int q, int p) {
    const double n = t.Valor(a, columna, -4 * q - 6, p);
    if (!Valido(n) || n == 0.0) return kValorAusente;
    const double d = t.MediaDiferencias(a, columna, q, p);
    const double s = t.DesviacionTipicaDiferencias(a, columna, q, p);
    if (!Valido(d) || !Valido(s) || s == 0.0) return kValorAusente;
    return d / (s / std::sqrt(n));
}

// Tested from the highest down with strict limits, so exactly 1.96 gives "90%". A negative t gives
// no level; FilaPar passes the absolute value.
std::string NivelSignificacionT(double t) {
    if (t > 2.58) return "99%";
    if (t > 1.96) return "95%";
    if (t > 1.64) return "90%";
    return {};
}

RejillaTabla LlenarVistaContraste(const TTabConTStu& tabla, const CruceContraste& cruce, int vista) {
    return ConstructorContraste(tabla, cruce, vista).Construir();
}

std::string TituloVistaContraste(const TTabConTStu& t, const CruceContraste& cruce, int vista) {
    std::string s = Traducir("Contraste T-Student") + " " + SinCircunflejos(cruce.texto);
    static const char* const kNiveles[] = {" 90%", " 95%", " 99%"};
    // The view indexes kNiveles directly, so the letters views must keep the values 0 to 2. The t
    // view adds nothing.
    if (vista <= kVistaLetras99) s += " " + Traducir("al") + kNiveles[vista];
    else if (vista == kVistaValores) s += " " + Traducir("Por. Ver.");
    return s + ParteSeleccionTitulo(t.Seleccion(), t.TextoFiltro());
}

std::string TextoExportacionContraste(const TTabConTStu& t, int vista) {
    std::string texto;
    for (const CruceContraste& c : CrucesContraste(t))
        texto += t.TituloTabla() + "\n" + TextoRejillaSinSaltos(LlenarVistaContraste(t, c, vista).rejilla) + "\n";
    return texto;
}

std::string TituloPreviaContraste(const TTabConTStu& t, const CruceContraste& cruce, int vista) {
    // Chosen by comparison, so any view other than the 90 and 95 ones reads 99%.
    const char* nivel = vista == kVistaLetras90 ? " 90%" : vista == kVistaLetras95 ? " 95%" : " 99%";
    return Traducir("Contraste T-Student") + " " + Traducir("al") + nivel + " " + Traducir("de") + " " + cruce.texto +
           ParteSeleccionTitulo(t.Seleccion(), t.TextoFiltro());
}
