/*
 * Cross-tabulates the selected records by coded columns and rows, keeping in each cell one sums
 * vector per statistic variable. Calcular sizes and allocates the layout, then a single pass over
 * the records fills it. Statistics, visibility and column width are derived from those vectors on
 * request, so they need a finished Calcular. Column 0 and row 0 hold the grand totals that
 * visibility and width refer to.
 */
#include "tabulation/TablaGeneralEstCel.h"

#include <algorithm>
#include <new>

#include "model/SpecialValues.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"

namespace {

// Starts at 1 for the grand total position, so an empty list gives 1. With extra 3, a single
// variable of 4 codes gives 1 + 4 + 3 = 8 columns.
std::int64_t NumCodigosSuma(const std::vector<int>& variables, int extra) {
    std::int64_t suma = 1;
    for (int v : variables) suma += NumCodigos(EstudioActual(), v) + extra;
    return suma;
}

}  // namespace

bool TTabGenEstCel::Calcular(const std::vector<int>& columnas, std::vector<TItemTabula> filas,
                             const std::vector<TItemTabula>& celdas, std::int32_t varSeleccion,
                             std::int32_t codSeleccion, bool calPor) {
    std::vector<int> variablesFila;
    // FilasPorBase consumes the base lists, and CrearFilasCodificadas still needs those in filas,
    // so the count works on a copy.
    std::vector<TItemTabula> copia = filas;
    for (const TFilaPorBase& f : FilasPorBase(copia))
        variablesFila.push_back(copia[static_cast<std::size_t>(f.Entrada)].Variable);
    const std::int64_t n = static_cast<std::int64_t>(celdas.size());
    // Checked before any member changes, so a refused table keeps its previous contents. For 8
    // columns, 8 rows and 2 statistic variables the product is 8 x 8 x 2 x 14 = 1792 doubles.
    if (ValoresTablaGeneral({NumCodigosSuma(columnas, 3), NumCodigosSuma(variablesFila, 5), n, 5 * n + 4}) < 0)
        return false;
    try {
        if (!Capa.Fijar(varSeleccion, codSeleccion)) return false;
        CalPor = calPor;
        Columnas = CrearColumnasGenerales(columnas, VarsCol);
        Filas = CrearFilasCodificadas(filas, VarsFil);
        CrearVariablesEstadisticas(celdas, VarsCel);
        const int m = VarsCel.Count();
        Sumas.assign(static_cast<std::size_t>(Columnas) * static_cast<std::size_t>(Filas) * static_cast<std::size_t>(m) *
                         static_cast<std::size_t>(LongitudVectorGeneral(m)),
                     0.0);
        // Zeros alone won't do: the largest and smallest values must start as missing, or a 0 no
        // record holds could pass for an extreme.
        for (int r = 0; r < Filas; ++r)
            for (int c = 0; c < Columnas; ++c)
                for (int e = 0; e < m; ++e) IniciarVectorGeneral(VectorMut(c, r, e), m);
    } catch (const std::bad_alloc&) {
        Vaciar();
        return false;
    }
    return CompletarTablaGeneral(*this, TomarOpcionesGenerales(), [this] { Tabular(); });
}

void TTabGenEstCel::Vaciar() {
    VarsCol.Vaciar();
    VarsFil.Vaciar();
    VarsCel.Vaciar();
    Sumas.clear();
}

void TTabGenEstCel::Tabular() {
    TPasadaGeneral pasada(Capa, "Tabulación general: Est. en celdas", MostrarProgreso);
    const int n = VarsCel.Count();
    std::vector<int> cols;
    const auto visita = [&](double w, const TValoresGenerales& valores, const std::vector<int>& filas) {
        cols.clear();
        for (int j = 0; j < VarsCol.Count(); ++j) {
            // The grand total column is added once per record, before any class test, so excluded
            // classes still count there.
            if (j == 0) cols.push_back(0);
            const TVarColTab& col = VarsCol.Elemento(j);
            for (std::int32_t s : ClasesRegistro(col.Variable, col.Clasificacion.get()))
                if (!ClaseExcluida(Opciones, s)) cols.push_back(col.Posicion + s);
        }
        if (VarsCol.Count() == 0) cols.push_back(0);
        // A record falling in 3 rows and 2 columns updates 6 cells.
        for (int r : filas)
            for (int c : cols)
                AcumularValidos(n, w, valores, pasada.SinCero(), [&](int e) { return VectorMut(c, r, e); });
    };
    RecorrerFilasCodificadas(pasada, VarsFil, VariablesDe(VarsCel), Opciones, visita);
}

// An entry packs code + 256 x partner: 521 is code 9 with partner 2. Positions out of range give
// the missing value.
double TTabGenEstCel::Estadistico(int c, int r, std::int32_t entrada, int e) const {
    const int n = VarsCel.Count();
    if (c < 0 || c >= Columnas || r < 0 || r >= Filas || e < 0 || e >= n) return kValorAusente;
    const int pareja = entrada / 256;
    const double* vp = pareja < n ? Vector(c, r, pareja) : nullptr;
    return EstadisticoGeneral(Vector(c, r, e), e, vp, pareja, n, entrada % 256);
}

// The reference count is the weight sum (element 1) in the grand total row.
bool TTabGenEstCel::MostrarColumna(int j, int s, int e) const {
    return PosicionVisible(Opciones, true, s, Vector(PrimeraColumnaVarCol(j) + s, 0, e)[1]);
}

// The 2 skips the base and total rows: with first row 1, position 3 (code 0) is row 6.
bool TTabGenEstCel::MostrarFila(int i, int s, int e) const {
    return PosicionVisible(Opciones, false, s, Vector(0, PrimeraFilaVarFil(i) + 2 + s, e)[1]);
}

// The result depends on VarCelActual and can change with it.
int TTabGenEstCel::NumColumnasVisibles(int j) const {
    int k = 0;
    for (int s = 0; s < NumCodigosVarCol(j) + 3; ++s) k += MostrarColumna(j, s, VarCelActual) ? 1 : 0;
    return k;
}

int TTabGenEstCel::NumFilasVisibles(int i) const {
    int k = 0;
    for (int s = 0; s < NumCodigosVarFil(i) + 3; ++s) k += MostrarFila(i, s, VarCelActual) ? 1 : 0;
    return k;
}

// Measures only the grand total cell, one vector per statistic variable.
int TTabGenEstCel::AnchoColumna() const {
    std::vector<const double*> referencias;
    for (int e = 0; e < VarsCel.Count(); ++e) referencias.push_back(Vector(0, 0, e));
    return AnchoColumnaGeneral(referencias, VarsCel.Count(), std::max(Opciones.DecEst, Opciones.DecPor), 2, 5);
}

std::string TTabGenEstCel::ComponerTitulo() {
    std::vector<std::string> cols, fils;
    for (int j = 0; j < VarsCol.Count(); ++j) cols.push_back(VarsCol.Elemento(j).Nombre);
    for (int i = 0; i < VarsFil.Count(); ++i) fils.push_back(VarsFil.Elemento(i).Nombre);
    return TituloGeneral(5, "Tab. " + TramoTitulo(cols) + " x " + TramoTitulo(fils), Capa);
}
