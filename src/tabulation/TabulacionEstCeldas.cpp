/*
 * Builds a table that stores raw sums per cell and cell variable, and derives the statistics from
 * them when asked. Calcular turns the entries into column, row and cell records, whose running
 * positions give the matrix size, then allocates one arena, runs the pass and composes the title.
 * The length of a vector depends on the number of cell variables, so these must all be listed
 * before the arena is made and stay unchanged afterwards. Statistics, visibility and column width
 * all read through Sumas. A use count decides when the table is deleted.
 */
#include "tabulation/TabulacionEstCeldas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "model/StatFormulas.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/OpcionesEstudio.h"
#include "tabulation/BasesRegistro.h"
#include "tabulation/BibliotecaTablas.h"
#include "tabulation/GruposCalculo.h"

namespace {

// Positions a variable takes besides its codes: four special items in columns; in rows also a base
// row and a total row before them, which is why Mostrada adds 2 for rows.
constexpr int kEspacioColumna = 4;
constexpr int kEspacioFila = 6;

std::string SinCaracter(std::string texto, char c) {
    texto.erase(std::remove(texto.begin(), texto.end(), c), texto.end());
    return texto;
}

// Searches by code value, not by position, and gives an empty label when there is no
// classification or the code is not in it.
std::string Etiqueta(const TVarFilTab& v, int codigo) {
    if (!v.Clasificacion) return {};
    for (int i = 0; i < v.Clasificacion->Count(); ++i)
        if (v.Clasificacion->Elemento(i).Codigo == codigo) return v.Clasificacion->Elemento(i).Etiqueta;
    return {};
}

}  // namespace

TTabulaEstCel::TTabulaEstCel() = default;

TTabulaEstCel::~TTabulaEstCel() = default;

// A table nobody has retained has a count of 0 and is deleted; a null pointer is accepted.
void TTabulaEstCel::Liberar(TTabulaEstCel* tabla) {
    if (tabla && tabla->NumUsos <= 0) delete tabla;
}

// The last holder's call deletes the object, so neither this method nor its caller may touch the
// table afterwards.
void TTabulaEstCel::Soltar() {
    --NumUsos;
    Liberar(this);
}

// One record per (entry, base): each base of an entry is taken with the run
// of the following entries that share it, which then lose it (in a copy:
// the caller's entries stay as they are).
bool TTabulaEstCel::CrearRegistros(const TListaTabula& entradas, TVarFilTabList& registros, int espacio,
                                   std::int32_t& posicion) {
    const TEstudi& e = EstudioActual();
    // With A on {-1,3}, B on {-1,3} and C on {3}, the records come out as A/-1, B/-1, A/3, B/3,
    // C/3. A false return leaves the records added so far; Calcular empties the lists.
    std::vector<std::vector<std::int32_t>> bases;
    for (const TEntradaTabula& entrada : entradas) bases.push_back(entrada.Item.Bases.Items());
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        while (!bases[i].empty()) {
            const std::int32_t base = bases[i].front();
            bases[i].erase(bases[i].begin());
            for (std::size_t j = i; j < entradas.size(); ++j) {
                if (j > i) {
                    const auto it = std::find(bases[j].begin(), bases[j].end(), base);
                    // The first entry without the base ends the run. A later one that has it
                    // starts a run of its own, so A on 3, B on -1, C on 3 keeps that order.
                    if (it == bases[j].end()) break;
                    bases[j].erase(it);
                }
                const TItemTabula& item = entradas[j].Item;
                const TVariable* v = e.Variable(item.Variable);
                TVarFilTab* r = registros.Anadir();
                if (!v || !r) return false;
                r->Variable = item.Variable;
                r->Nombre = cp1252::Left(v->Nombre(), kMaxNombreRegistroTabla);
                r->TipoVar = static_cast<std::uint8_t>(v->TipoVisual());
                r->Texto = cp1252::Left(v->Texto(), kMaxTextoRegistroTabla);
                r->Posicion = posicion;
                FijarBaseRegistro(*r, base);
                r->NumCodigos = v->NumCodigos();
                r->Clasificacion = CrearCodComList(item.Variable);
                if (!r->Clasificacion) return false;
                r->Salto = item.Salto;
                // Moves to the first position of the next record. From 1, a variable with 5 codes
                // leaves 10 in columns (5 + 4) and 12 in rows (5 + 6).
                posicion += r->NumCodigos + espacio;
            }
        }
    }
    return true;
}

// Every vector is made before the pass, in one block whose size is checked
// first; the extremes start missing.
bool TTabulaEstCel::CrearArena() {
    const std::int64_t largo = LargoVector();
    const std::int64_t celdas = static_cast<std::int64_t>(NumColumnas) * NumFilas;
    const std::int64_t limite = std::numeric_limits<std::int32_t>::max();
    // Dividing the limit avoids overflowing the product being checked. With 2 cell variables a
    // vector has 14 sums and a cell 28, so up to 76695844 cells pass. The max keeps the divisor
    // above zero when there are no cell variables.
    if (celdas <= 0 || celdas > limite / (largo * std::max(1, NumVarCel()))) return false;
    Arena = std::make_unique<TMemDouble>(celdas * NumVarCel() * largo);
    if (!Arena->Valido()) {
        Arena.reset();
        return false;
    }
    double* d = Arena->Datos();
    // Slots 2 and 3 are the largest and smallest value. Estadistico returns them as they stand, so
    // a cell no value reached gives the missing value and not a number.
    for (std::int64_t k = 0; k < celdas * NumVarCel(); ++k) {
        d[k * largo + 2] = kValorAusente;
        d[k * largo + 3] = kValorAusente;
    }
    return true;
}

// Replaces each request for a T, correlation or ratio by one code per partner among the variables
// that asked for the same statistic, itself included. If variables 0 and 2 ask for s, both lists
// end with s and s + 512.
void TTabulaEstCel::EmparejarEstadisticos() {
    for (const int s : {kEntradaTStudent, kEntradaCorrelacion, kEntradaRatio}) {
        std::vector<int> lista;
        for (int a = 0; a < NumVarCel(); ++a) {
            TIntegerList& est = VarsCel.Elemento(a).Estadisticos;
            const int p = est.Posicion(s);
            if (p < 0) continue;
            est.Delete(p);
            lista.push_back(a);
        }
        // Starts only when the whole list is known, since every variable needs all partners.
        // Partner 0 gives plain s, which the search above would take for a request not yet
        // expanded.
        for (const int r : lista)
            for (const int q : lista) VarsCel.Elemento(r).Estadisticos.Anadir(s + 256 * q);
    }
}

// The table keeps its own copy of the display options, so Mostrada and AnchoColumna do not go back
// to the study. TextoCapa is cleared here, so this has to run before HacerTitulo, which fills it.
void TTabulaEstCel::LeerOpciones() {
    const TPropietats& o = EstudioActual().Opciones;
    BCNsForaBas = o.BCNsForaBas;
    BCNcForaBas = o.BCNcForaBas;
    BCGuioForaBas = o.BCGuioForaBas;
    BCNoDefForaBas = o.BCNoDefForaBas;
    AliTextUno = LeerOpcionTabla(o, "TabIAna", "AliText", 1);
    AliTextNoUno = !AliTextUno;
    AliTextFijo = true;
    EliColSenseInf = o.EliColSenseInf;
    EliFilSenseInf = o.EliFilSenseInf;
    EliColSenseInfEsp = o.EliColSenseInfEsp;
    EliFilSenseInfEsp = o.EliFilSenseInfEsp;
    EliNomVar = o.EliNomVar;
    EliTexExt = o.EliTexExt;
    EliFilTot = o.EliFilTot;
    EliColTot = o.EliColTot;
    EliInfBas = o.EliInfBas;
    MosColNs = o.MosColNs;
    MosColNc = o.MosColNc;
    MosColFilt = o.MosColFilt;
    MosColNoDefs = o.MosColNoDef;
    MosFilNs = LeerOpcionTabla(o, "TabIAna", "MosFilNs", 1);
    MosFilNc = o.MosFilNc;
    MosFilFilt = o.MosFilFilt;
    MosFilNoDef = o.MosFilNoDef;
    DecEst = o.DecEst;
    DecPor = o.DecPer;
    Cabecera = o.CabTab;
    AlinCabecera = o.AliCabTab;
    Pie = o.PieTab;
    AlinPie = o.AliPieTab;
    TextoCapa.clear();
}

bool TTabulaEstCel::Calcular(const TListaTabula& columnas, const TListaTabula& filas,
                             const TListaCeldasTabula& celdas, int seleccionVariable, int seleccionCodigo,
                             bool conPorcentajes) {
    const TEstudi& e = EstudioActual();
    VarSeleccion = seleccionVariable;
    CodSeleccion = seleccionCodigo;
    if (VarSeleccion >= 0) {
        NombreVarSeleccion = e.NombreVariable(VarSeleccion);
        const TVariable* v = e.Variable(VarSeleccion);
        // The code is used as a position among the variable's codes; outside that range no text is
        // set.
        if (v && CodSeleccion >= 0 && CodSeleccion < v->NumCodigos())
            TextoCodSeleccion = SinCaracter(v->EtiquetaCodigo(CodSeleccion), '^');
    }
    ConPorcentajes = conPorcentajes;
    // Position 0 is the total on both sides, so the first variable starts at 1 and the final value
    // of each counter is also the size of that side.
    std::int32_t columna = 1;
    std::int32_t fila = 1;
    bool ok = CrearRegistros(columnas, VarsCol, kEspacioColumna, columna) &&
              CrearRegistros(filas, VarsFil, kEspacioFila, fila);
    for (std::size_t i = 0; ok && i < celdas.size(); ++i) {
        const TIntegerList& entrada = celdas[i];
        TVarTabGen* r = VarsCel.Anadir();
        // An entry must at least name its variable; an empty one rejects the whole table.
        if (!r || entrada.Count() == 0) {
            ok = false;
            break;
        }
        r->Variable = entrada.Elemento(0);
        r->Nombre = cp1252::Left(e.NombreVariable(r->Variable), kMaxNombreRegistroTabla);
        for (int k = 1; k < entrada.Count(); ++k) r->Estadisticos.Anadir(entrada.Elemento(k));
    }
    NumColumnas = columna;
    NumFilas = fila;
    // On failure all three lists are emptied, so no records remain without an arena behind them.
    if (!ok || !CrearArena()) {
        VarsCol.Vaciar();
        VarsFil.Vaciar();
        VarsCel.Vaciar();
        return false;
    }
    // Needs every cell record in place, because partners are stored as indices into VarsCel.
    EmparejarEstadisticos();
    LeerOpciones();
    Tabular();
    // The description wins over the condition when there is one. It is set before HacerTitulo,
    // which puts it in the title.
    TextoSeleccion = e.DescripcionSeleccion.empty() ? e.CondicionSeleccion : e.DescripcionSeleccion;
    HacerTitulo();
    Resultado = true;
    return true;
}

// Each side shows its first and last record, without '$'. Columns P1 to P3 by row P5 give "Tab.
// P1-P3 x P5"; a layer SEXO=Hombre puts "[SEXO=Hombre] " before that, and a selection text goes in
// front of everything in parentheses.
void TTabulaEstCel::HacerTitulo() {
    const auto extremos = [](const TVarFilTabList& l) {
        if (l.Count() == 0) return std::string();
        std::string t = SinCaracter(l.Elemento(0).Nombre, '$');
        if (l.Count() >= 2) t += "-" + SinCaracter(l.Elemento(l.Count() - 1).Nombre, '$');
        return t;
    };
    Titulo = "Tab. " + extremos(VarsCol) + " x " + extremos(VarsFil);
    // Both at -1 means the current calculation-group combination, which then serves as the layer
    // text too.
    if (CodSeleccion == -1 && VarSeleccion == -1) {
        TextoGrupos = TextoCombinacionGrupos();
        TextoCapa = TextoGrupos;
        Titulo = TextoGrupos + " " + Titulo;
    } else {
        TextoGrupos.clear();
        if (VarSeleccion >= 0) {
            TextoCapa = NombreVarSeleccion + "=" + TextoCodSeleccion;
            Titulo = "[" + TextoCapa + "] " + Titulo;
        }
    }
    if (!TextoSeleccion.empty()) Titulo = "(" + TextoSeleccion + ") " + Titulo;
}

void TTabulaEstCel::Mostrar(bool forzarVentana) {
    // The freeing callback respects the use count, so a window that retained the table keeps it.
    // Otherwise the table may be gone when SalidaTabla returns, and nothing may follow that uses
    // it.
    SalidaTabla(
        *this, forzarVentana, [this](const std::string& fichero) { return Guardar(fichero, Titulo); },
        [this] { Liberar(this); });
}

bool TTabulaEstCel::Guardar(const std::string& fichero, const std::string& titulo) const {
    return AnadirTablaBiblioteca(fichero, kTablaTabulacionEstCeldas, titulo,
                                 [this](ByteWriter& w) { EscribirCuerpo(w); });
}

// ---- accessors

std::string TTabulaEstCel::NombreVarCol(int i) const { return SinCaracter(VarsCol.Elemento(i).Nombre, '$'); }
// The '$' is dropped on reading; the stored record keeps it.
std::string TTabulaEstCel::NombreVarFil(int i) const { return SinCaracter(VarsFil.Elemento(i).Nombre, '$'); }
std::string TTabulaEstCel::NombreVarCel(int i) const { return SinCaracter(VarsCel.Elemento(i).Nombre, '$'); }

std::string TTabulaEstCel::EtiquetaCodigoCol(int variable, int codigo) const {
    return Etiqueta(VarsCol.Elemento(variable), codigo);
}

std::string TTabulaEstCel::EtiquetaCodigoFil(int variable, int codigo) const {
    return Etiqueta(VarsFil.Elemento(variable), codigo);
}

// Null stands for no arena or an index out of range, and callers test for it. With 10 columns and
// 2 cell variables, column 3, row 2, variable 1 is cell 23, and its vector starts at (23 * 2 + 1)
// * 14 = 658.
const double* TTabulaEstCel::Sumas(int columna, int fila, int a) const {
    if (!Arena || columna < 0 || columna >= NumColumnas || fila < 0 || fila >= NumFilas || a < 0 || a >= NumVarCel())
        return nullptr;
    const std::int64_t celda = static_cast<std::int64_t>(fila) * NumColumnas + columna;
    return Arena->Datos() + (celda * NumVarCel() + a) * LargoVector();
}

double TTabulaEstCel::Estadistico(int columna, int fila, int codigo, int a) const {
    // The low byte is the statistic and the next one the partner: s + 512 gives s and partner 2. A
    // code without a partner reads as partner 0, which is harmless because y is used only by the
    // paired statistics.
    const int k = codigo & 0xFF;
    const int p = (codigo >> 8) & 0xFF;
    const double* x = Sumas(columna, fila, a);
    const double* y = Sumas(columna, fila, p);
    if (!x || k > kEntradaRatio || ((k >= kEntradaTStudent) && !y)) return 0.0;
    const int n = NumVarCel();
    switch (k) {
        case kEntradaBase: return x[1];
        case kEntradaSuma: return x[0];
        case kEntradaMedia: return CalcularMedia(x[0], x[1]);
        case kEntradaMaximo: return x[2];
        case kEntradaMinimo: return x[3];
        case kEntradaDesviacion: return CalcularDesviacionTipica(x[5], x[4], x[0], x[1]);
        case kEntradaVarianza: return CalcularVarianza(x[5], x[4], x[0], x[1]);
        case kEntradaCoefVariacion: return CalcularCoefVariacion(x[5], x[4], x[0], x[1]);
        case kEntradaIntervalo: return CalcularErrorMuestral(x[5], x[4], x[0], x[1]);
        case kEntradaTStudent:
            return CalcularTDiferenciaMedias(CalcularDesviacionTipica(y[5], y[4], y[0], y[1]), CalcularMedia(y[0], y[1]),
                                             y[1], CalcularDesviacionTipica(x[5], x[4], x[0], x[1]),
                                             CalcularMedia(x[0], x[1]), x[1]);
        case kEntradaCorrelacion: {
            // A variable with itself gives 1 without looking at the sums, even in an empty cell.
            if (p == a) return 1.0;
            // Sums of a pair are stored once, in the vector of the lower index, at the distance
            // between the two. With 3 variables, a = 2 and p = 0 read variable 0's slots 7 and 9.
            // The other sums cover just the records where the partner also has a value, so each is
            // indexed by the opposite variable.
            const double* lo = Sumas(columna, fila, std::min(a, p));
            const int d = std::abs(a - p);
            return CalcularCorrelacion(y[4 * n + 4 + a], x[4 * n + 4 + p], y[3 * n + 4 + a], x[3 * n + 4 + p],
                                       lo[n + 4 + d], y[2 * n + 4 + a], x[2 * n + 4 + p], lo[5 + d]);
        }
        // Only the ratio is left, as higher codes were turned away above; the partner's sum is
        // passed first.
        default: return CalcularRazon(y[0], x[0]);
    }
}

bool TTabulaEstCel::Mostrada(const TVarFilTab& v, int posicion, int a, bool columnas) const {
    // A column is judged by its cell in the total row and a row by its cell in the total column.
    // For a row variable at position 1, item 0 is matrix row 3 and the first code, item 4, is row
    // 7.
    const double* s = columnas ? Sumas(v.Posicion + posicion, 0, a) : Sumas(0, v.Posicion + 2 + posicion, a);
    const bool conBase = s && s[1] != 0.0;
    // Items from 4 on are codes: one with a base is always shown, an empty one unless the option
    // removes it.
    if (posicion >= 4) return conBase || !(columnas ? EliColSenseInf : EliFilSenseInf);
    // Indexed by special item, 0 to 3, so the order here must match the order of those items in
    // the matrix.
    static constexpr bool TTabulaEstCel::*kCol[] = {&TTabulaEstCel::MosColNs, &TTabulaEstCel::MosColNc,
                                                    &TTabulaEstCel::MosColFilt, &TTabulaEstCel::MosColNoDefs};
    static constexpr bool TTabulaEstCel::*kFil[] = {&TTabulaEstCel::MosFilNs, &TTabulaEstCel::MosFilNc,
                                                    &TTabulaEstCel::MosFilFilt, &TTabulaEstCel::MosFilNoDef};
    if (posicion < 0) return false;
    const bool mostrar = this->*(columnas ? kCol : kFil)[posicion];
    return conBase && mostrar && (columnas ? EliColSenseInfEsp : EliFilSenseInfEsp);
}

bool TTabulaEstCel::MostrarColumna(int variable, int posicion, int a) const {
    return Mostrada(VarsCol.Elemento(variable), posicion, a, true);
}

bool TTabulaEstCel::MostrarFila(int variable, int posicion, int a) const {
    return Mostrada(VarsFil.Elemento(variable), posicion, a, false);
}

// Counts for the current cell variable, so the result can change with VarCelActual.
int TTabulaEstCel::NumColumnasVisibles(int variable) const {
    const TVarFilTab& v = VarsCol.Elemento(variable);
    int n = 0;
    for (int s = 0; s < v.NumCodigos + 4; ++s) n += Mostrada(v, s, VarCelActual, true) ? 1 : 0;
    return n;
}

// The variable's base row and total row are not part of this count.
int TTabulaEstCel::NumFilasVisibles(int variable) const {
    const TVarFilTab& v = VarsFil.Elemento(variable);
    int n = 0;
    for (int s = 0; s < v.NumCodigos + 4; ++s) n += Mostrada(v, s, VarCelActual, false) ? 1 : 0;
    return n;
}

// Estimates one width for all columns from the grand total cell alone, where a sum is taken over
// the whole table. Sum 1234.5, variance 20 and 2 decimals give 4 digits, 3 for point and decimals
// and 2 of margin: 9.
int TTabulaEstCel::AnchoColumna() const {
    double mayor = kValorAusente;
    bool signo = false;
    for (int a = 0; a < NumVarCel(); ++a) {
        const double* x = Sumas(0, 0, a);
        if (!x) continue;
        const double suma = x[0];
        const double varianza = CalcularVarianza(x[5], x[4], x[0], x[1]);
        double g = kValorAusente;
        // Takes the larger of the two, skipping missing values; g stays missing if neither is
        // valid.
        for (const double v : {suma, varianza})
            if (EsValorValido(v) && (!EsValorValido(g) || v > g)) g = v;
        if (!EsValorValido(g)) continue;
        if (g < 0) {
            signo = true;
            g = -g;
        }
        if (!EsValorValido(mayor) || g > mayor) mayor = g;
    }
    int ancho = 0;
    if (EsValorValido(mayor)) {
        char texto[64];
        std::snprintf(texto, sizeof texto, "%g", mayor);
        const std::string s = texto;
        const std::size_t punto = s.find('.');
        ancho = static_cast<int>(punto == std::string::npos ? s.size() : punto);
    }
    if (signo) ++ancho;
    // The larger of the two settings, so that statistics and percentages both fit.
    const int d = std::max(DecEst, DecPor);
    if (d > 0) ancho += d + 1;
    return std::max(5, ancho + 2);
}
