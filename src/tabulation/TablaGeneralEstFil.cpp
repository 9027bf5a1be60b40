/*
 * Accumulates numeric row variables under their bases across coded columns, and derives statistics
 * and base counts from the result. Calcular lays out a matrix whose cells have different lengths
 * and then has Tabular run through CompletarTablaGeneral. For each record Tabular finds the column
 * classes once and uses them for the table count, the base counts and the sums. The query methods
 * rely on the same row parity: odd rows for base counts, even rows above 0 for sums.
 */
#include "tabulation/TablaGeneralEstFil.h"

#include <algorithm>
#include <new>

#include "model/SpecialValues.h"

bool TTabGenEstFil::Calcular(const std::vector<int>& columnas, std::vector<TItemTabula> filas,
                             std::int32_t varSeleccion, std::int32_t codSeleccion, bool calPor,
                             const TOpcionesTablaGeneral* opciones) {
    // Declared outside the try because the callback passed to CompletarTablaGeneral still needs
    // the variable indexes after the lists are built.
    std::vector<int> variables;
    try {
        if (!Capa.Fijar(varSeleccion, codSeleccion)) return false;
        CalPor = calPor;
        Columnas = CrearColumnasGenerales(columnas, VarsCol);
        variables = CrearFilasEstadisticas(filas, VarsFil);
        const int n = VarsFil.Count();
        Filas = 2 * n + 1;
        if (ValoresTablaGeneral({Columnas, n + 1, LongitudVectorGeneral(n) + 1}) < 0) throw std::bad_alloc();
        // Cells start empty and are sized only where used. With 3 columns and 2 row variables
        // there are 15 cells: 3 count vectors, 6 sums vectors and 6 left empty.
        Matriz.assign(static_cast<std::size_t>(Columnas) * static_cast<std::size_t>(Filas), {});
        CeldaMut(0, 0).assign(static_cast<std::size_t>(Columnas), 0.0);
        std::vector<TIntegerList*> listas;
        for (int i = 0; i < n; ++i) {
            CeldaMut(0, 2 * i + 1).assign(static_cast<std::size_t>(Columnas), 0.0);
            for (int c = 0; c < Columnas; ++c) {
                std::vector<double>& v = CeldaMut(c, 2 * i + 2);
                v.resize(static_cast<std::size_t>(LongitudVectorGeneral(n)));
                IniciarVectorGeneral(v.data(), n);
            }
            // These are pointers to the records' own lists, not copies, so ExpandirPareados sees
            // the statistics of all row variables together.
            listas.push_back(&VarsFil.Elemento(i).Estadisticos);
        }
        ExpandirPareados(listas);
    } catch (const std::bad_alloc&) {
        Vaciar();
        return false;
    }
    return CompletarTablaGeneral(*this, opciones ? *opciones : TomarOpcionesGenerales(),
                                 [&] { Tabular(variables); });
}

void TTabGenEstFil::Vaciar() {
    VarsCol.Vaciar();
    VarsFil.Vaciar();
    Matriz.clear();
}

void TTabGenEstFil::Contar(std::vector<double>& cuenta, double w,
                           const std::vector<std::vector<std::int32_t>>& clases) const {
    // The total takes the weight once, even when every class is excluded. A record with several
    // classes adds to each of their positions, so positions can sum to more than the total.
    cuenta[0] += w;
    for (int j = 0; j < VarsCol.Count(); ++j)
        for (std::int32_t s : clases[static_cast<std::size_t>(j)])
            if (!ClaseExcluida(Opciones, s)) cuenta[static_cast<std::size_t>(Columna(j, s))] += w;
}

void TTabGenEstFil::Tabular(const std::vector<int>& variables) {
    TPasadaGeneral pasada(Capa, "Tabulación general: Est. en filas", true);
    const int n = VarsFil.Count();
    const std::vector<int> bases = pasada.AnadirBasesDe(VarsFil);
    TValoresGenerales valores;
    std::vector<std::vector<std::int32_t>> clases(static_cast<std::size_t>(VarsCol.Count()));
    pasada.Recorrer([&](int registro, double w) {
        for (int j = 0; j < VarsCol.Count(); ++j)
            clases[static_cast<std::size_t>(j)] =
                ClasesRegistro(VarsCol.Elemento(j).Variable, VarsCol.Elemento(j).Clasificacion.get());
        Contar(CeldaMut(0, 0), w, clases);
        LeerValoresGenerales(variables, valores);
        for (int i = 0; i < n; ++i) {
            const int b = bases[static_cast<std::size_t>(i)];
            // A negative index means the total base: there is no test to pass, and the base count
            // vector stays at zero.
            if (b >= 0) {
                if (!pasada.EnBase(b, registro)) continue;
                Contar(CeldaMut(0, 2 * i + 1), w, clases);
            }
            // This test comes after the base count, so a record with an invalid value still counts
            // in the base but adds nothing to the sums of this row variable.
            if (!valores.Valido[static_cast<std::size_t>(i)]) continue;
            const auto acumular = [&](int c) {
                AcumularGeneral(CeldaMut(c, 2 * i + 2).data(), i, n, w, valores, pasada.SinCero(), true);
            };
            for (int j = 0; j < VarsCol.Count(); ++j) {
                // The total column is accumulated on the first column variable alone; doing it for
                // each would multiply the sums. The test after the loop covers a table with no
                // column variables.
                if (j == 0) acumular(0);
                for (std::int32_t s : clases[static_cast<std::size_t>(j)])
                    if (!ClaseExcluida(Opciones, s)) acumular(Columna(j, s));
            }
            if (VarsCol.Count() == 0) acumular(0);
        }
    });
}

double TTabGenEstFil::BaseColumna(int r, int j, int s) const {
    // Row 0 and the odd rows hold counts, so even rows above 0 are refused. For example, r = 3 is
    // the base of row variable 1.
    if (r < 0 || r >= Filas || (r != 0 && r % 2 == 0)) return kValorAusente;
    return Celda(0, r)[static_cast<std::size_t>(Columna(j, s))];
}

double TTabGenEstFil::Estadistico(int i, int j, int s, int codigo, int pareja) const {
    const int n = VarsFil.Count();
    if (i < 0 || i >= n) return kValorAusente;
    const int c = Columna(j, s);
    // A partner out of range is passed as a null vector together with its index, leaving the
    // outcome to EstadisticoGeneral.
    const double* vp = pareja >= 0 && pareja < n ? Celda(c, 2 * pareja + 2).data() : nullptr;
    return EstadisticoGeneral(Celda(c, 2 * i + 2).data(), i, vp, pareja, n, codigo);
}

bool TTabGenEstFil::MostrarColumna(int j, int s) const {
    // Visibility follows the whole table's count in cell (0, 0), not the base of any row variable,
    // so a column is shown or hidden for all rows alike.
    return PosicionVisible(Opciones, true, s, Celda(0, 0)[static_cast<std::size_t>(Columna(j, s))]);
}

int TTabGenEstFil::NumColumnasVisibles(int j) const {
    int k = 0;
    for (int s = 0; s < NumCodigosVarCol(j) + 3; ++s) k += MostrarColumna(j, s) ? 1 : 0;
    return k;
}

int TTabGenEstFil::AnchoColumna() const {
    std::vector<const double*> referencias;
    for (int i = 0; i < VarsFil.Count(); ++i) referencias.push_back(Celda(0, 2 * i + 2).data());
    return AnchoColumnaGeneral(referencias, VarsFil.Count(), std::max(Opciones.DecEst, Opciones.DecPor), 2, 5);
}

std::string TTabGenEstFil::ComponerTitulo() {
    std::vector<std::string> cols, fils;
    for (int j = 0; j < VarsCol.Count(); ++j) cols.push_back(VarsCol.Elemento(j).Nombre);
    for (int i = 0; i < VarsFil.Count(); ++i) fils.push_back(VarsFil.Elemento(i).Nombre);
    return TituloGeneral(3, "Tab. " + TramoTitulo(cols) + " x " + TramoTitulo(fils), Capa);
}
