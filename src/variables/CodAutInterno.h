#pragma once
// Helpers of the automatic coding sources: the record pass over the active
// selection, the same pass straight over a stored number column, the
// variable behind a synonym, and the answers of a multiple variable without
// a text round trip.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "model/VariableValores.h"
#include "shell/ShellServices.h"
#include "study/Estudi.h"

namespace codaut {

// The variable itself, or a synonym's target; null out of range.
const TVariable* Resuelta(const TEstudi& e, int indice);
// The numbers typed at the record (the marks are negative); empty for other kinds.
std::span<const std::int32_t> NumerosMultiple(const TEstudi& e, int indice, int registro);

// Runs leer(record) on every record of the active selection in order, each
// made current first, with the progress display under the caption.
template <class F>
void RecorrerSeleccion(TEstudi& e, const std::string& progreso, F leer);

// The pass of RecorrerSeleccion for a variable whose numbers are a stored
// integer (categorical) or real column (metric, ordinal, date, time): usar(x)
// gets, in record order, what ValorActual reads at each selected record (not
// at the special answers when sinEspeciales), the column read in blocks.
// False, with nothing read, for any other variable.
template <class F>
bool RecorrerColumna(const TEstudi& e, int indice, const std::string& progreso, bool sinEspeciales, F usar);

}  // namespace codaut

template <class F>
void codaut::RecorrerSeleccion(TEstudi& e, const std::string& progreso, F leer) {
    TformBarPro::Iniciar(progreso, e.NumRegistrosSeleccionados());
    if (e.PrimerSeleccionado()) {
        do {
            leer(e.RegistroActual());
            TformBarPro::Avanzar();
        } while (e.SiguienteSeleccionado());
    }
    TformBarPro::Terminar();
}

namespace codaut {

template <class T, class F>
void RecorrerValores(const TEstudi& e, const TVariableValores<T>& v, const std::string& progreso, bool sinEspeciales,
                     F usar) {
    constexpr int kBloque = 4096;
    std::array<T, kBloque> valores;
    // TVariableValores::EsEspecial on the value read.
    const std::array<T, 4> equivalentes{v.EquivalenteVacio(), v.EquivalenteMas(), v.EquivalenteAmp(),
                                        v.EquivalenteGuion()};
    const bool sinEquivalentes = v.SinEquivalentes();
    const auto especial = [&](T x) {
        if (TMarcas<T>::BajoMarcas(x)) return true;
        if (sinEquivalentes) return false;
        return std::any_of(equivalentes.begin(), equivalentes.end(),
                           [x](T eq) { return TRasgosValor<T>::Iguales(x, eq); });
    };
    const int registros = e.NumRegistros();
    const bool todos = e.NumRegistrosSeleccionados() == registros;
    TformBarPro::Iniciar(progreso, e.NumRegistrosSeleccionados());
    for (int desde = 0; desde < registros; desde += kBloque) {
        const int n = std::min(kBloque, registros - desde);
        v.LeerValores(desde, n, valores.data());
        int leidos = 0;
        for (int k = 0; k < n; ++k) {
            const int r = desde + k;
            if (!todos && !e.RegistroSeleccionado(r)) continue;
            ++leidos;
            const T x = valores[static_cast<std::size_t>(k)];
            if (sinEspeciales && especial(x)) continue;
            usar(static_cast<double>(x));
        }
        TformBarPro::Avanzar(leidos);
    }
    TformBarPro::Terminar();
}

}  // namespace codaut

template <class F>
bool codaut::RecorrerColumna(const TEstudi& e, int indice, const std::string& progreso, bool sinEspeciales, F usar) {
    const TVariable* v = Resuelta(e, indice);
    const int tipo = v ? v->TipoDato() : 0;
    if (tipo == 1) {
        if (const auto* enteros = dynamic_cast<const TVariableValores<std::int32_t>*>(v)) {
            RecorrerValores(e, *enteros, progreso, sinEspeciales, usar);
            return true;
        }
    }
    if (tipo == 3 || tipo == 4 || tipo == 6 || tipo == 7) {
        if (const auto* reales = dynamic_cast<const TVariableValores<double>*>(v)) {
            RecorrerValores(e, *reales, progreso, sinEspeciales, usar);
            return true;
        }
    }
    return false;
}
