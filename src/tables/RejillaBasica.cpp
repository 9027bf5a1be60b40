/*
 * Turns a basic table into a grid of texts for one version: absolute, vertical, horizontal or
 * total percentages. The headers go first, because they record in columnas_ which column items are
 * shown, and each row of values then follows that list. Each row variable adds its optional filter
 * row, text and name, then its items and statistics. A FilaValores says which offset a row reads
 * and what it is divided by, and Total and Celda turn that into text. fila_ is the next free row
 * throughout.
 */
#include "tables/RejillaBasica.h"

#include "model/CodComList.h"
#include "model/StatFormulas.h"
#include "model/StringUtils.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "tabulation/TablaBasica.h"

namespace {

constexpr int kTipoMultiple = 2;
constexpr int kTipoNumerica = 3;
constexpr int kTipoExpresion = 13;
constexpr int kAnchoPuntos = 22;
const std::string kPrefijoTotal = "TA00000N";

// A row offset under a row block (-1 the grand total row).
struct BaseFila {
    int e = 0;
    int b = -1;
};

struct FilaValores {
    std::string stub;
    int b = -1;
    std::string prefijo;
    bool porcentajeTotal = false;
    // Points at a member of the constructor object, not at a copy, so the row must be written
    // before baseBloque_ moves to another block. Null means there is no base row to divide by.
    const BaseFila* base = nullptr;
    bool horizontal = false;
    // Offset in the row block: items from 0 up, -1 the block's base, -2 its filter row, -4 the
    // deviation, -5 the mean and -6 the base of the statistics.
    int e = 0;
};

// Meant for one build: Construir moves the layout out and leaves the canvas and row counter
// advanced. It keeps a reference to the table, which must outlive it.
class ConstructorBasica {
public:
    ConstructorBasica(const TTabBas& t, int version) : t_(t), o_(t.Opciones()), version_(version) {}
    RejillaTabla Construir(bool progreso);

private:
    void Cabeceras();
    void Bloque(int b, std::string& filtroAnterior);
    void Estadisticos(int b);
    void Stub(const std::string& texto, bool filaTexto = false);
    void Fila(const FilaValores& f);
    std::string Total(const FilaValores& f) const;
    std::string Celda(const FilaValores& f, int a, int item) const;
    std::string Porcentaje(double base, double valor) const {
        return FormatearReal(o_.DecPer, true, CalcularPorcentaje(base, valor)) + "%";
    }
    std::string Entero(double x) const { return FormatearReal(0, true, x); }
    std::string Estadistico(double x) const { return FormatearReal(o_.DecEst, true, x); }
    double V(int a, int item, int e, int b) const { return t_.Valor(a, item, e, b); }
    FilaValores Valores(std::string stub, int b, std::string prefijo, bool conBase, int e) const;

    const TTabBas& t_;
    const TOpcionesTablaBasica& o_;
    int version_;
    LienzoRejilla lienzo_;
    DisposicionTabla d_;
    std::vector<std::pair<int, int>> columnas_;  // shown (column variable, item)
    BaseFila baseTotal_{0, -1};
    BaseFila baseBloque_{-1, -1};
    int fila_ = 0;
};

std::string TextoItem(const TCodComList* lista, int item) {
    if (item >= kPrimerItemCodigo) return EtiquetaDeCodigo(lista, item - kPrimerItemCodigo);
    std::string texto;
    TextoCodigoEspecial(item, texto);
    return texto;
}

bool FueraDeBase(const TOpcionesTablaBasica& o) { return o.BCNcForaBas || o.BCGuioForaBas || o.BCNoDefForaBas; }

RejillaTabla ConstructorBasica::Construir(bool progreso) {
    Cabeceras();
    const int filasFijas = o_.EliFilTot ? 2 : 3;
    // Rows 0 and 1 hold the headers; the total row, when shown, is the third fixed row.
    fila_ = 2;
    if (!o_.EliFilTot) {
        FilaValores f = Valores("NF" + Traducir("TOTAL"), -1, kPrefijoTotal, false, 0);
        // Celda reads the base without a null check when porcentajeTotal is set, so the total
        // version needs one here.
        if (version_ == kVerTotales) f.base = &baseTotal_;
        Fila(f);
    }
    if (progreso) TformBarPro::Iniciar(Traducir("Creando tabla básica"), t_.NumVarFil());
    std::string filtroAnterior;
    for (int b = 0; b < t_.NumVarFil(); ++b) {
        Bloque(b, filtroAnterior);
        if (progreso) TformBarPro::Avanzar();
    }
    if (progreso) TformBarPro::Terminar();
    RejillaTabla r;
    // The grid is never smaller than its fixed rows and columns, even when no item is shown.
    const int columnas = std::max(lienzo_.Columnas(), o_.EliColTot ? 1 : 2);
    r.rejilla = lienzo_.Rejilla(columnas, std::max(fila_, filasFijas), o_.EliColTot ? 1 : 2, filasFijas);
    r.disposicion = std::move(d_);
    return r;
}

void ConstructorBasica::Cabeceras() {
    int columna = 1;
    if (!o_.EliColTot) lienzo_.Poner(columna++, 1, "NDF" + Traducir("Total"));
    lienzo_.Ampliar(columna, 2);
    for (int a = 0; a < t_.NumVarCol(); ++a) {
        const int primera = columna;
        const int items = t_.NumCodigosVarCol(a) + kPrimerItemCodigo;
        // Codes first, then the special items.
        for (int n = 0; n < items; ++n) {
            // With 5 codes, n from 0 to 4 gives the codes and n = 5 gives special item 0.
            const int item = n < t_.NumCodigosVarCol(a) ? kPrimerItemCodigo + n : n - t_.NumCodigosVarCol(a);
            if (!t_.MostrarColumna(a, item)) continue;
            lienzo_.Poner(columna++, 1, "UDF" + TextoItem(t_.CodComVarCol(a), item));
            columnas_.emplace_back(a, item);
        }
        // A variable with no shown item gets neither a title nor a block start.
        if (columna == primera) continue;
        lienzo_.Poner(primera, 0, "NF" + t_.NombreVarCol(a));
        d_.ColIniBloque.push_back(primera);
    }
}

FilaValores ConstructorBasica::Valores(std::string stub, int b, std::string prefijo, bool conBase, int e) const {
    FilaValores f;
    f.stub = std::move(stub);
    f.b = b;
    f.prefijo = std::move(prefijo);
    f.porcentajeTotal = version_ == kVerTotales;
    f.horizontal = version_ == kVerHorizontales;
    f.e = e;
    if (conBase) f.base = &baseBloque_;
    return f;
}

void ConstructorBasica::Bloque(int b, std::string& filtroAnterior) {
    // Must come before the rows of the block, which divide by this base through a pointer.
    baseBloque_ = {-1, b};
    const bool totales = version_ == kVerTotales;
    const std::string& filtro = t_.FiltroVarFil(b);
    // A filter row is written only when the filter changes, with an empty row before it. A change
    // back to no filter writes the grand total row instead.
    if (filtro != filtroAnterior && !o_.EliInfBas) {
        ++fila_;
        d_.FilBase.push_back(fila_);
        if (filtro.empty()) Fila(Valores("NF" + Traducir("BASE TOTAL"), -1, kPrefijoTotal, totales, 0));
        else Fila(Valores("NF" + filtro, b, kPrefijoTotal, totales, -2));
    } else {
        // Keeps one entry per block: the filters none, A, A give -1, then the row of A twice.
        d_.FilBase.push_back(d_.FilBase.empty() ? -1 : d_.FilBase.back());
    }
    filtroAnterior = filtro;
    d_.FilIniBloque.push_back(fila_);
    if (!t_.EtiquetaVarFil(b).empty() && !o_.EliTexExt) Stub("NF" + t_.EtiquetaVarFil(b), true);
    if (!o_.EliNomVar) {
        const std::string nombre = NombreFilaBasica(t_.NombreVarFil(b), t_.TipoVarFil(b), o_);
        // The name row carries the base counts only when some special answers are left out of the
        // base; otherwise it is just text.
        if (FueraDeBase(o_)) Fila(Valores(nombre, b, kPrefijoTotal, totales, -1));
        else Stub(nombre);
    }
    const bool conBase = version_ == kVerVerticales || totales;
    const int codigos = t_.NumCodigosVarFil(b);
    for (int n = 0; n < codigos + kPrimerItemCodigo; ++n) {
        const int item = n < codigos ? kPrimerItemCodigo + n : n - codigos;
        if (t_.MostrarFila(b, item)) Fila(Valores("UF" + TextoItem(t_.CodComVarFil(b), item), b, "", conBase, item));
    }
    Estadisticos(b);
}

void ConstructorBasica::Estadisticos(int b) {
    const std::vector<FilaEstadistico> filas = FilasEstadisticos(t_.TipoVarFil(b), o_);
    if (filas.empty()) return;
    ++fila_;
    for (const FilaEstadistico& e : filas) {
        FilaValores f = Valores("UF" + Traducir(e.etiqueta), b, "", false, e.e);
        // Statistics are not shares of the total. In the horizontal version they still become a
        // percentage of the total column's statistic, so a mean of 3 against 4 shows 75.
        f.porcentajeTotal = false;
        Fila(f);
    }
}

std::string CabeceraFilaBasicaDe(const std::string& texto, bool filaTexto, const TOpcionesTablaBasica& o) {
    return CabeceraFilaBasica(texto, filaTexto, o.TextoIzquierda, o.ConPun);
}

void ConstructorBasica::Stub(const std::string& texto, bool filaTexto) {
    lienzo_.Poner(0, fila_++, CabeceraFilaBasicaDe(texto, filaTexto, o_));
}

void ConstructorBasica::Fila(const FilaValores& f) {
    lienzo_.Poner(0, fila_, CabeceraFilaBasicaDe(f.stub, false, o_));
    int columna = 1;
    if (!o_.EliColTot) lienzo_.Poner(columna++, fila_, kPrefijoTotal + "DF" + Total(f));
    for (const auto& [a, item] : columnas_) lienzo_.Poner(columna++, fila_, Celda(f, a, item));
    ++fila_;
}

// The total column shows plain counts in the absolute and horizontal versions and in rows of the
// whole table (b = -1); the rest is a percentage of the base row in this same column.
std::string ConstructorBasica::Total(const FilaValores& f) const {
    if (f.e == -5) return Estadistico(t_.Media(-1, 0, f.b));
    if (f.e == -4) return Estadistico(t_.DesviacionTipica(-1, 0, f.b));
    const double x = V(-1, 0, f.e, f.b);
    if ((!f.base && !f.porcentajeTotal) || f.b == -1) return Entero(x);
    return Porcentaje(V(-1, 0, f.base->e, f.base->b), x);
}

// The version decides the divisor. For a count of 30 with column base 60, row total 120 and table
// base 240, the vertical percentage is 50, the horizontal 25 and the total 12.5. The total case is
// tested before the missing base because its rows have a base too and would otherwise be taken as
// vertical.
std::string ConstructorBasica::Celda(const FilaValores& f, int a, int item) const {
    std::string texto;
    if (f.e == -5 || f.e == -4) {
        const bool media = f.e == -5;
        const double c = media ? t_.Media(a, item, f.b) : t_.DesviacionTipica(a, item, f.b);
        if (!f.horizontal) return f.prefijo + "DF" + Estadistico(c);
        const double total = media ? t_.Media(-1, 0, f.b) : t_.DesviacionTipica(-1, 0, f.b);
        return f.prefijo + "DF" + Porcentaje(total, c);
    }
    const double x = V(a, item, f.e, f.b);
    if (f.porcentajeTotal) return f.prefijo + "DF" + Porcentaje(V(-1, 0, f.base->e, f.base->b), x);
    if (!f.base) return f.prefijo + "DF" + (f.horizontal ? Porcentaje(V(-1, 0, f.e, f.b), x) : Entero(x));
    texto = Porcentaje(V(a, item, f.base->e, f.base->b), x);
    if ((t_.FlagsCelda() & kCeldaIndJhi) == 0) return f.prefijo + "DF" + texto;
    // Only vertical percentages get this far, and name and filter rows have a negative offset, so
    // just item rows can carry the star.
    const bool marca = f.e >= 0 && MarcaJi(t_, a, item, f.e, f.b);
    return "DF" + std::string(marca ? "*" : "") + texto;
}

}  // namespace

// Several flags may be set at once and the first in this order wins: frequencies with vertical
// percentages open as absolute.
int VersionInicialBasica(const TTabBas& tabla) {
    const std::uint8_t f = tabla.FlagsCelda();
    if (f & kCeldaFre) return kVerAbsolutos;
    if (f & kCeldaPorVer) return kVerVerticales;
    if (f & kCeldaPorHor) return kVerHorizontales;
    if (f & kCeldaPorTot) return kVerTotales;
    return kVerAbsolutos;
}

// Builds the two-by-two table of this cell against the rest. With x = 30, row total 120, column
// base 60 and block base 240, r is 90, k is 30 and o is 90: the item has 50 % both inside and
// outside the column. Base and statistic rows are never marked.
bool MarcaJi(const TTabBas& t, int a, int itemCol, int e, int b) {
    if (e < 0) return false;
    const double x = t.Valor(a, itemCol, e, b);
    const double r = t.Valor(-1, 0, e, b) - x;
    const double k = t.Valor(a, itemCol, -1, b) - x;
    const double o = t.Valor(-1, 0, -1, b) - x - r - k;
    return ChiCuadradoSignificativo(x, r, k, o);
}

RejillaTabla LlenarRejillaBasica(const TTabBas& tabla, int version, bool progreso) {
    return ConstructorBasica(tabla, version).Construir(progreso);
}

std::string CabeceraFilaBasica(const std::string& texto, bool filaTexto, bool izquierda, bool puntos) {
    std::string t = texto;
    BorrarCaracter(t, U'^');
    if (filaTexto) return t;
    if (!izquierda) return "D" + t;
    // Only stubs that begin with U, the items and statistics, are filled with dots; names and
    // totals begin with N.
    if (puntos && !t.empty() && t.front() == 'U') return RellenarConPuntos(t, kAnchoPuntos);
    return t;
}

// Other types give an empty list, and then the block adds no separating row either. The labels are
// still untranslated; Estadisticos translates them.
std::vector<FilaEstadistico> FilasEstadisticos(int tipo, const TOpcionesTablaBasica& o) {
    const bool numerica = tipo == kTipoNumerica || tipo == kTipoExpresion;
    const bool multiple = tipo == kTipoMultiple;
    std::vector<FilaEstadistico> filas;
    if ((numerica && o.EstBasMit) || (multiple && o.MulMitMen)) filas.push_back({numerica ? "Media" : "Media de menciones", -5});
    if (numerica && o.EstBasDes) filas.push_back({"Desviación", -4});
    if ((numerica && o.EstBasBas) || (multiple && o.MulBasMen))
        filas.push_back({numerica ? "Base de estadísticos" : "Base de menciones", -6});
    return filas;
}

std::string NombreFilaBasica(const std::string& nombre, int tipo, const TOpcionesTablaBasica& o) {
    const bool respuestas = tipo == kTipoMultiple && !o.ValidoUnaVez;
    return "NF" + nombre + (respuestas ? Traducir(" (% respuestas)") : "");
}

// The combination text takes precedence over the single variable and code. Variable P1, code Yes
// and filter P2 give "  (P1 = Yes)  [P2]"; with nothing set the result is empty.
std::string ParteSeleccionTitulo(const TSeleccionTabla& s, const std::string& textoFiltro) {
    std::string t;
    if (!s.TextoCombinacion.empty()) t = "  " + s.TextoCombinacion;
    else if (s.Variable != -1) t = "  (" + s.NombreVariable + " = " + s.EtiquetaCodigo + ")";
    if (!textoFiltro.empty()) t += "  [" + textoFiltro + "]";
    return t;
}
