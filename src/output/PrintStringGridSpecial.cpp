/*
 * Fills the printable grid from a window's grid, a table's grid or another printable grid, and
 * keeps the per-column and per-row lists that pagination reads. Resizing comes first in each copy:
 * it gives the lists their new length, and cells, marks and groups are set after it. Groups are
 * runs of equal consecutive numbers, renumbered whenever columns or rows are joined. The
 * pagination code measures the columns and rows from these widths, heights, marks and groups, and
 * its results are kept in the object, so a copy of a printable grid carries them too.
 */
#include "output/PrintStringGridSpecial.h"

#include <algorithm>
#include <cmath>

#include "model/CeldaTabla.h"
#include "model/TextoRejilla.h"
#include "platform/Cp1252.h"
#include "shell/Traduccion.h"

const char* const kMensajePaginaPequena =
    "Se ha excedido el tamaño mínimo de una página.\nCambie la configuración de la impresora o el tamaño de la letra.";
const char* const kMensajeRejillaVacia = "La tabla no tiene filas o columnas que imprimir.";

// Both messages are translated at the time of the call, so the constants stay in Spanish and serve
// as the text to look up.
std::string MensajePaginacion(EstadoPaginacion estado) {
    switch (estado) {
        case EstadoPaginacion::PaginaPequena: return TraducirMensaje(kMensajePaginaPequena);
        case EstadoPaginacion::Vacia: return Traducir(kMensajeRejillaVacia);
        case EstadoPaginacion::Bien: break;
    }
    return {};
}

namespace {

// The first "&" doubled unless an "&" follows it.
std::string DoblarAmpersand(std::string texto) {
    // "A&B" becomes "A&&B" and a final "&" is doubled too, while "A&&B" stays. Later ones are not
    // looked at: "A&B&C" gives "A&&B&C".
    const std::size_t p = texto.find('&');
    if (p != std::string::npos && (p + 1 >= texto.size() || texto[p + 1] != '&')) texto.insert(p, 1, '&');
    return texto;
}

// An alignment other than centre or right ends as left.
TTextPos Justificacion(AlineacionCelda a) {
    if (a == AlineacionCelda::Centro) return TTextPos::tpCenter;
    return a == AlineacionCelda::Derecha ? TTextPos::tpRight : TTextPos::tpLeft;
}

// Measures the cell line by line, since a cell may hold several, and takes the count from
// cp1252::Length instead of the byte size.
int LineaMasLarga(const std::string& texto) {
    std::size_t mayor = 0;
    for (const std::string& linea : LineasCelda(texto)) mayor = std::max(mayor, cp1252::Length(linea));
    return static_cast<int>(mayor);
}

// Entries that remain keep their value, only added ones get nuevo, and a negative size counts as
// zero.
template <class T>
void Ajustar(std::vector<T>& v, int n, T nuevo) {
    v.resize(static_cast<std::size_t>(std::max(0, n)), nuevo);
}

// Each added index becomes a group of its own, numbered on from the last: {0,0,1} grown to five
// entries gives {0,0,1,2,3}. Shrinking just drops the tail.
void Numerar(std::vector<int>& grupos, int desde, int n) {
    const int antes = static_cast<int>(grupos.size());
    grupos.resize(static_cast<std::size_t>(n));
    for (int i = std::max(desde, antes); i < n; ++i) grupos[static_cast<std::size_t>(i)] = i == 0 ? 0 : grupos[i - 1] + 1;
}

}  // namespace

TPrintStringGridSpecial::TPrintStringGridSpecial() = default;

void TPrintStringGridSpecial::SetnTamFuente(int puntos) {
    if (puntos >= 4 && puntos <= 49) tamFuente_ = puntos;
}

void TPrintStringGridSpecial::SetdPorGrpCol(double v) {
    // Zero is refused because a share of 0 would let Cortar split a group at any point. A NaN
    // fails both comparisons and is ignored as well.
    if (v > 0 && v <= 1) porGrpCol_ = v;
}

void TPrintStringGridSpecial::SetdPorGrpFil(double v) {
    if (v > 0 && v <= 1) porGrpFil_ = v;
}

// Keeps every list as long as the grid has columns or rows. BandasColumnas and BandasFilas index
// the groups and break marks without a range check, so a new list of this kind must be resized
// here too.
void TPrintStringGridSpecial::Redimensionado(int viejasCol, int viejasFil) {
    Numerar(grupoCol_, viejasCol, ColCount());
    Ajustar(tagCol_, ColCount(), -1);
    Ajustar(saltoCol_, ColCount(), char{0});
    Numerar(grupoFil_, viejasFil, RowCount());
    Ajustar(tagFil_, RowCount(), -1);
    for (std::vector<char>* v : {&titulo_, &oculta_, &expandida_, &sombreada_, &saltoFil_}) Ajustar(*v, RowCount(), char{0});
}

// Sets no groups, marks or print options of its own; those are left to the caller. The fixed
// counts must be in place before the cell loop, because EsFija decides the justification and the
// bold style.
void TPrintStringGridSpecial::CopiarDe(const RejillaTexto& o, bool negritaFijas) {
    Redimensionar(o.Columnas(), o.Filas());
    DefaultColWidth = o.anchoDefecto;
    DefaultRowHeight = o.altoDefecto;
    SetFixedCols(o.columnasFijas);
    SetFixedRows(o.filasFijas);
    FuenteRejilla = o.fuente;
    TamFuenteRejilla = o.tamFuente;
    FixedColor = o.colorFijo;
    Color = o.color;
    for (int c = 0; c < ColCount(); ++c) SetColWidths(c, o.Ancho(c));
    for (int f = 0; f < RowCount(); ++f) {
        SetRowHeights(f, o.Alto(f));
        for (int c = 0; c < ColCount(); ++c) {
            SetCells(c, f, DoblarAmpersand(o.Celda(c, f)));
            const bool fija = EsFija(c, f);
            PonerJustificacionCelda(c, f, fija ? TTextPos::tpLeft : TTextPos::tpRight);
            PonerEstiloCelda(c, f, fija && negritaFijas ? kEstiloNegrita : 0);
        }
    }
}

void TPrintStringGridSpecial::CopiarDeTabla(const RejillaTexto& o) {
    // The plain copy gives sizes and default attributes. Empty cells are skipped below and keep
    // them: left in the fixed part, right in the body.
    CopiarDe(o, false);
    for (int f = 0; f < RowCount(); ++f)
        for (int c = 0; c < ColCount(); ++c) {
            const std::string& texto = o.Celda(c, f);
            if (texto.empty()) continue;
            // The style is read from the source cell, not from the copy, whose text already went
            // through the doubling of "&".
            const ::EstiloCelda e = LeerEstiloCelda(texto);
            PonerJustificacionCelda(c, f, Justificacion(e.alineacion));
            // One cell with the fixed background shades its whole row.
            if (e.fondoFijo) AnadirFilaSombreada(f);
            // A negative colour means that the cell sets none.
            if (e.colorTexto >= 0) PonerColorCelda(c, f, e.colorTexto);
            PonerEstiloCelda(c, f, e.negrita ? kEstiloNegrita : 0);
            SetCells(c, f, DoblarAmpersand(std::string(ContenidoCelda(texto))));
        }
}

// The fields are listed by hand, so a new option must be added here or copies will lose it.
// Besides the options it carries the measures of the last pagination, which belong with the bands
// that CopiarDe copies.
void TPrintStringGridSpecial::CopiarOpciones(const TPrintStringGridSpecial& o) {
    DefaultCar = o.DefaultCar;
    DefaultAlt = o.DefaultAlt;
    fHorLin = o.fHorLin;
    fVerLin = o.fVerLin;
    fGrpHorLin = o.fGrpHorLin;
    fGrpVerLin = o.fGrpVerLin;
    fMargHorLin = o.fMargHorLin;
    fMargVerLin = o.fMargVerLin;
    nMargX1 = o.nMargX1;
    nMargY1 = o.nMargY1;
    nMargX2 = o.nMargX2;
    nMargY2 = o.nMargY2;
    Titulo = o.Titulo;
    sTitImp = o.sTitImp;
    SubTitulo = o.SubTitulo;
    CabPag = o.CabPag;
    PosCabPag = o.PosCabPag;
    PiePag = o.PiePag;
    PosPiePag = o.PosPiePag;
    CabTab = o.CabTab;
    PosCabTab = o.PosCabTab;
    PieTab = o.PieTab;
    PosPieTab = o.PosPieTab;
    nPagina = o.nPagina;
    sNomFuente = o.sNomFuente;
    tamFuente_ = o.tamFuente_;
    fRepTextGrp = o.fRepTextGrp;
    fPrintColor = o.fPrintColor;
    fRellenarCeldas = o.fRellenarCeldas;
    fAjustarTab = o.fAjustarTab;
    fElimina0 = o.fElimina0;
    fEliminaPor = o.fEliminaPor;
    fImpTotPag = o.fImpTotPag;
    fMultiple = o.fMultiple;
    CentrarPrim = o.CentrarPrim;
    Prioridad = o.Prioridad;
    PuedeImprimir = o.PuedeImprimir;
    FixedColor = o.FixedColor;
    Color = o.Color;
    FuenteRejilla = o.FuenteRejilla;
    TamFuenteRejilla = o.TamFuenteRejilla;
    Logotipo = o.Logotipo;
    LogotipoActivo = o.LogotipoActivo;
    EscalaLogotipo = o.EscalaLogotipo;
    porGrpCol_ = o.porGrpCol_;
    porGrpFil_ = o.porGrpFil_;
    anchoCar_ = o.anchoCar_;
    altoLinea_ = o.altoLinea_;
    lineasCabecera_ = o.lineasCabecera_;
    lineasPie_ = o.lineasPie_;
    escala_ = o.escala_;
    unidadFila_ = o.unidadFila_;
    DefaultColWidth = o.DefaultColWidth;
    DefaultRowHeight = o.DefaultRowHeight;
}

// The copy can be drawn with the source's pagination, as bands, print sizes and page total come
// along. The state of a run does not: the cut-text flag, the current page and the cancel flag keep
// this object's values.
void TPrintStringGridSpecial::CopiarDe(const TPrintStringGridSpecial& o) {
    Redimensionar(o.ColCount(), o.RowCount());
    SetFixedCols(o.FixedCols());
    SetFixedRows(o.FixedRows());
    CopiarOpciones(o);
    totalPaginas_ = o.TotalPaginas();
    for (int c = 0; c < ColCount(); ++c) SetColWidths(c, o.ColWidths(c));
    for (int f = 0; f < RowCount(); ++f) {
        SetRowHeights(f, o.RowHeights(f));
        for (int c = 0; c < ColCount(); ++c) {
            SetCells(c, f, o.Cells(c, f));
            PonerColorCelda(c, f, o.ColorCelda(c, f));
            PonerEstiloCelda(c, f, o.EstiloCelda(c, f));
            PonerJustificacionCelda(c, f, o.JustificacionCelda(c, f));
        }
    }
    // Assigned whole after the resize, replacing what Redimensionado put in; both grids have the
    // same size by now, so the lengths agree.
    titulo_ = o.titulo_;
    oculta_ = o.oculta_;
    expandida_ = o.expandida_;
    sombreada_ = o.sombreada_;
    saltoCol_ = o.saltoCol_;
    saltoFil_ = o.saltoFil_;
    grupoCol_ = o.grupoCol_;
    tagCol_ = o.tagCol_;
    grupoFil_ = o.grupoFil_;
    tagFil_ = o.tagFil_;
    paginas_ = o.paginas_;
    bandasCol_ = o.bandasCol_;
    bandasFil_ = o.bandasFil_;
    anchosImp_ = o.anchosImp_;
    altosImp_ = o.altosImp_;
}

void TPrintStringGridSpecial::AjustarAnchos(bool libre) {
    const int s = TamFuenteRejilla;
    // A text of n characters takes n + 1 character widths, limited to DefaultCar + 1 unless libre.
    // With size 9 and DefaultCar 10, 4 characters give 45, and 30 give 99, or 279 when libre.
    auto ancho = [&](int n) { return libre || n < DefaultCar ? s * (n + 1) : s * (DefaultCar + 1); };
    int mayor = 0;
    for (int c = 0; c < ColCount(); ++c) {
        // With CentrarPrim the width starts from row 1, so a long text in row 0 does not widen its
        // column.
        int w = ancho(LineaMasLarga(Cells(c, CentrarPrim ? 1 : 0)));
        for (int f = 1; f < RowCount(); ++f)
            if (fGrpVerLin || !EsFilaTitulo(f)) w = std::max(w, ancho(LineaMasLarga(Cells(c, f))));
        SetColWidths(c, w);
        mayor = std::max(mayor, w);
    }
    if (libre && s > 0) {
        // The widest column becomes the default, so CalcularMedidas scales the others against it.
        // A width of 279 at size 9 gives DefaultCar 31, which already includes the extra
        // character. This must follow the loop, since ancho reads DefaultCar.
        DefaultColWidth = mayor;
        DefaultCar = mayor / s;
    }
}

// Makes primera to ultima one group with the given tag and renumbers what follows, keeping the
// later boundaries. Joining 0 and 1 in {0,1,2,2,3} gives {0,0,1,1,2}. MedirGrupos relies on
// neighbouring groups having different numbers.
void TPrintStringGridSpecial::Agrupar(std::vector<int>& grupos, std::vector<int>& tags, int primera, int ultima,
                                      int tag) {
    const int n = static_cast<int>(grupos.size());
    // A range that is reversed or leaves the list is ignored, and so is a tag greater than
    // primera; -1 passes.
    if (primera < 0 || primera > ultima || ultima >= n || primera < tag) return;
    // The loop below overwrites the numbers, so the old boundaries have to be compared in a copy.
    const std::vector<int> antes = grupos;
    const int numero = primera == 0 ? 0 : grupos[primera - 1] + 1;
    for (int i = primera; i <= ultima; ++i) {
        grupos[static_cast<std::size_t>(i)] = numero;
        tags[static_cast<std::size_t>(i)] = tag;
    }
    // The first index after the range always opens a new group, even if it used to share one with
    // ultima.
    for (int i = ultima + 1; i < n; ++i)
        grupos[static_cast<std::size_t>(i)] =
            i > ultima + 1 && antes[i] == antes[i - 1] ? grupos[i - 1] : grupos[i - 1] + 1;
}

void TPrintStringGridSpecial::AgruparColumnas(int primera, int ultima, int tag) {
    Agrupar(grupoCol_, tagCol_, primera, ultima, tag);
}

void TPrintStringGridSpecial::AgruparFilas(int primera, int ultima, int tag) {
    Agrupar(grupoFil_, tagFil_, primera, ultima, tag);
}

void TPrintStringGridSpecial::AnadirFilaTitulo(int fila) {
    if (fila >= 0 && fila < RowCount()) titulo_[static_cast<std::size_t>(fila)] = 1;
}

// A hidden row keeps its index and its place in groups and bands; CalcularMedidas just gives it a
// height of 0.
void TPrintStringGridSpecial::AnadirFilaOculta(int fila) {
    if (fila >= 0 && fila < RowCount()) oculta_[static_cast<std::size_t>(fila)] = 1;
}

void TPrintStringGridSpecial::AnadirFilaExpandida(int fila) {
    if (fila >= 0 && fila < RowCount()) expandida_[static_cast<std::size_t>(fila)] = 1;
}

void TPrintStringGridSpecial::AnadirFilaSombreada(int fila) {
    if (fila >= 0 && fila < RowCount()) sombreada_[static_cast<std::size_t>(fila)] = 1;
}

// Asks for a band to start at this column. A mark on a fixed column or the first free one changes
// nothing, and inside a group Cortar may start the band at the group's first column instead.
void TPrintStringGridSpecial::AnadirSaltoColumna(int columna) {
    if (columna >= 0 && columna < ColCount()) saltoCol_[static_cast<std::size_t>(columna)] = 1;
}

void TPrintStringGridSpecial::AnadirSaltoFila(int fila) {
    if (fila >= 0 && fila < RowCount()) saltoFil_[static_cast<std::size_t>(fila)] = 1;
}

// Gives 0 for a column outside the grid and before the first pagination, when the list is still
// empty.
int TPrintStringGridSpecial::AnchoImpresion(int c) const { return Valor(anchosImp_, c, 0); }

int TPrintStringGridSpecial::AltoImpresion(int f) const { return Valor(altosImp_, f, 0); }
