/*
 * Sums numeric column variables within coded rows and answers queries on the result. Calcular
 * builds the variable lists, sizes the cells from them and hands Tabular to CompletarTablaGeneral
 * as a callback. That pass adds record weights and values to Matriz, which the query methods turn
 * into statistics, row visibility and column width. The queries therefore rely on the lists,
 * options and cells of a finished calculation.
 */
#include "tabulation/TablaGeneralEstCol.h"

#include <algorithm>
#include <new>

#include "model/SpecialValues.h"

bool TTabGenEstCol::Calcular(const std::vector<TItemTabula>& columnas, std::vector<TItemTabula> filas,
                             std::int32_t varSeleccion, std::int32_t codSeleccion, bool calPor) {
    try {
        if (!Capa.Fijar(varSeleccion, codSeleccion)) return false;
        CalPor = calPor;
        CrearVariablesEstadisticas(columnas, VarsCol);
        Filas = CrearFilasCodificadas(filas, VarsFil);
        const int n = VarsCol.Count();
        Columnas = n + 1;
        // A table past the limit throws before Matriz is allocated, so it leaves by the same path
        // as real memory exhaustion: Vaciar, then false.
        if (ValoresTablaGeneral({Filas, n + 1, LongitudVectorGeneral(n) + 1}) < 0) throw std::bad_alloc();
        Matriz.assign(static_cast<std::size_t>(Columnas) * static_cast<std::size_t>(Filas), {});
        for (int r = 0; r < Filas; ++r) {
            CeldaMut(0, r).assign(1, 0.0);
            for (int e = 0; e < n; ++e) {
                std::vector<double>& v = CeldaMut(e + 1, r);
                v.resize(static_cast<std::size_t>(LongitudVectorGeneral(n)));
                IniciarVectorGeneral(v.data(), n);
            }
        }
    } catch (const std::bad_alloc&) {
        Vaciar();
        return false;
    }
    return CompletarTablaGeneral(*this, TomarOpcionesGenerales(), [this] { Tabular(); });
}

void TTabGenEstCol::Vaciar() {
    VarsCol.Vaciar();
    VarsFil.Vaciar();
    Matriz.clear();
}

void TTabGenEstCol::Tabular() {
    TPasadaGeneral pasada(Capa, "Tabulación general: Est. en columnas", true);
    const int n = VarsCol.Count();
    const auto visita = [&](double w, const TValoresGenerales& valores, const std::vector<int>& filas) {
        // One record may fall in several rows. Its weight enters column 0 of each before the
        // numeric values are looked at, so that count does not depend on their validity.
        for (int r : filas) {
            CeldaMut(0, r)[0] += w;
            AcumularValidos(n, w, valores, pasada.SinCero(), [&](int e) { return CeldaMut(e + 1, r).data(); });
        }
    };
    RecorrerFilasCodificadas(pasada, VarsFil, VariablesDe(VarsCol), Opciones, visita);
}

double TTabGenEstCol::ValorElemento(int c, int r, int elemento) const {
    if (c < 0 || c >= Columnas || r < 0 || r >= Filas) return kValorAusente;
    const std::vector<double>& v = Celda(c, r);
    // The bound is the cell's own length because columns differ: with two variables, column 0 has
    // one element and the others 5 * 2 + 4 = 14.
    if (elemento < 0 || static_cast<std::size_t>(elemento) >= v.size()) return kValorAusente;
    return v[static_cast<std::size_t>(elemento)];
}

double TTabGenEstCol::Estadistico(int c, int r, std::int32_t entrada) const {
    const int n = VarsCol.Count();
    if (c < 1 || c > n || r < 0 || r >= Filas) return kValorAusente;
    // An entry packs a statistic code with the index of a paired variable: 521 = 2 * 256 + 9 asks
    // for code 9 paired with variable 2, whose sums are in column 3.
    const int pareja = entrada / 256;
    const double* vp = pareja < n ? Celda(pareja + 1, r).data() : nullptr;
    return EstadisticoGeneral(Celda(c, r).data(), c - 1, vp, pareja, n, entrada % 256);
}

bool TTabGenEstCol::MostrarFila(int i, int s) const {
    // The 2 skips the base and total rows, and the row's count in column 0 is what decides
    // visibility.
    return PosicionVisible(Opciones, false, s, Celda(0, PrimeraFilaVarFil(i) + 2 + s)[0]);
}

int TTabGenEstCol::NumFilasVisibles(int i) const {
    int k = 0;
    for (int s = 0; s < NumCodigosVarFil(i) + 3; ++s) k += MostrarFila(i, s) ? 1 : 0;
    return k;
}

int TTabGenEstCol::AnchoColumna() const {
    std::vector<const double*> referencias;
    for (int e = 0; e < VarsCol.Count(); ++e) referencias.push_back(Celda(e + 1, 0).data());
    return AnchoColumnaGeneral(referencias, VarsCol.Count(), std::max(Opciones.DecEst, Opciones.DecPor), 2, 7);
}

std::string TTabGenEstCol::ComponerTitulo() {
    std::vector<std::string> cols, fils;
    for (int e = 0; e < VarsCol.Count(); ++e) cols.push_back(VarsCol.Elemento(e).Nombre);
    for (int i = 0; i < VarsFil.Count(); ++i) fils.push_back(VarsFil.Elemento(i).Nombre);
    return TituloGeneral(4, "Tab. " + TramoTitulo(cols) + " x " + TramoTitulo(fils), Capa);
}
