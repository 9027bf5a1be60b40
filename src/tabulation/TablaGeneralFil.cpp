/*
 * Computes descriptive statistics of numeric variables, each under its own base, in one flat
 * matrix. Calcular builds the row list, sizes the matrix from it and lets CompletarTablaGeneral
 * run Tabular. The pass fills a base row and a sums row per variable, from which Estadistico and
 * AnchoColumna later read.
 */
#include "tabulation/TablaGeneralFil.h"

#include <algorithm>
#include <new>

#include "model/SpecialValues.h"

bool TTabGenFil::Calcular(std::vector<TItemTabula> filas, std::int32_t varSeleccion, std::int32_t codSeleccion) {
    std::vector<int> variables;
    try {
        if (!Capa.Fijar(varSeleccion, codSeleccion)) return false;
        variables = CrearFilasEstadisticas(filas, VarsFil);
        const int n = VarsFil.Count();
        Columnas = LongitudVectorGeneral(n);
        Filas = 2 * n;
        // With 2 variables this gives 4 rows of 14 doubles. Zero is the right start for the base
        // rows; the odd rows are then prepared by IniciarVectorGeneral.
        Matriz.assign(static_cast<std::size_t>(Columnas) * static_cast<std::size_t>(Filas), 0.0);
        for (int e = 0; e < n; ++e) IniciarVectorGeneral(Fila(2 * e + 1), n);
    } catch (const std::bad_alloc&) {
        Vaciar();
        return false;
    }
    Total = 0.0;
    return CompletarTablaGeneral(*this, TomarOpcionesGenerales(), [&] { Tabular(variables); });
}

void TTabGenFil::Vaciar() {
    VarsFil.Vaciar();
    Matriz.clear();
}

void TTabGenFil::Tabular(const std::vector<int>& variables) {
    TPasadaGeneral pasada(Capa, "Tabulación general: Descriptivos", true);
    const int n = VarsFil.Count();
    const std::vector<int> bases = pasada.AnadirBasesDe(VarsFil);
    TValoresGenerales valores;
    pasada.Recorrer([&](int registro, double w) {
        // Total takes every record of the pass, before any base is tested, whereas the base rows
        // below take only records inside their base.
        Total += w;
        LeerValoresGenerales(variables, valores);
        for (int e = 0; e < n; ++e) {
            const int b = bases[static_cast<std::size_t>(e)];
            if (b >= 0 && !pasada.EnBase(b, registro)) continue;
            Fila(2 * e)[0] += w;
            // An invalid value keeps the record out of the sums but not out of the base count just
            // added.
            if (valores.Valido[static_cast<std::size_t>(e)])
                AcumularGeneral(Fila(2 * e + 1), e, n, w, valores, pasada.SinCero(), false);
        }
    });
}

double TTabGenFil::Estadistico(int i, int codigo, int pareja) const {
    const int n = VarsFil.Count();
    if (i < 0 || i >= n) return kValorAusente;
    const double* vp = pareja >= 0 && pareja < n ? Fila(2 * pareja + 1) : nullptr;
    return EstadisticoGeneral(Fila(2 * i + 1), i, vp, pareja, n, codigo);
}

std::vector<std::int32_t> TTabGenFil::EstadisticosPareados() const {
    std::vector<std::int32_t> l;
    const auto anadir = [&](std::int32_t x) {
        if (std::find(l.begin(), l.end(), x) == l.end()) l.push_back(x);
    };
    for (int i = 0; i < VarsFil.Count(); ++i) {
        const TVarFilTabGen& r = VarsFil.Elemento(i);
        for (std::int32_t c : r.Estadisticos.Items()) {
            // Codes up to this limit need no partner and appear once, however many variables ask
            // for them.
            if (c <= kEstTablaIntervalo) {
                anadir(c);
                continue;
            }
            // The loop also meets the variable itself, so a paired code yields at least its own
            // column. Code 9 with variables 0 and 2 on the same base gives 9 and 521.
            for (int a = 0; a < VarsFil.Count(); ++a) {
                const TVarFilTabGen& p = VarsFil.Elemento(a);
                const auto& lista = p.Estadisticos.Items();
                // Both the base and its name must agree, and the partner must ask for the same
                // code.
                if (p.Base == r.Base && p.NombreBase == r.NombreBase && std::find(lista.begin(), lista.end(), c) != lista.end())
                    anadir(c + 256 * a);
            }
        }
    }
    // Sorting the packed values orders paired columns by partner first and code second: 9, 10,
    // 265, 266.
    std::sort(l.begin(), l.end());
    return l;
}

int TTabGenFil::AnchoColumna() const {
    std::vector<const double*> referencias;
    for (int e = 0; e < VarsFil.Count(); ++e) referencias.push_back(Fila(2 * e + 1));
    return AnchoColumnaGeneral(referencias, VarsFil.Count(), Opciones.DecEst, 1, 7);
}

std::string TTabGenFil::ComponerTitulo() {
    std::vector<std::string> nombres;
    for (int i = 0; i < VarsFil.Count(); ++i) nombres.push_back(VarsFil.Elemento(i).Nombre);
    return TituloGeneral(2, "Tab. " + TramoTitulo(nombres), Capa);
}
