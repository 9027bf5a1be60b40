#pragma once
// Helpers of the properties dialog's page sources: the loading rule over the
// listed variables, reading numbers from the fields, and the flags that live
// in the variable classes of each kind.
#include <optional>
#include <string>
#include <vector>

#include "study/Estudi.h"
#include "variables/PropsVarCampos.h"

namespace propsvar {

// The value when every listed variable has it, nothing otherwise.
template <class F>
auto Comun(const TEstudi& e, const std::vector<int>& lista, F valor) -> std::optional<decltype(valor(*e.Variable(0)))> {
    using T = decltype(valor(*e.Variable(0)));
    std::optional<T> comun;
    for (int i : lista) {
        const TVariable* v = e.Variable(i);
        if (!v) return std::nullopt;
        T x = valor(*v);
        if (!comun)
            comun = std::move(x);
        else if (!(*comun == x))
            return std::nullopt;
    }
    return comun;
}

// The shared text, else empty.
template <class F>
std::string TextoComun(const TEstudi& e, const std::vector<int>& lista, F valor) {
    return Comun(e, lista, [&](const TVariable& v) { return std::string(valor(v)); }).value_or(std::string());
}

// The shared flag, else grayed.
template <class F>
Marca MarcaComun(const TEstudi& e, const std::vector<int>& lista, F valor) {
    const auto c = Comun(e, lista, [&](const TVariable& v) { return static_cast<bool>(valor(v)); });
    return c ? MarcaDe(*c) : Marca::Gris;
}

// Some listed variable answers true.
template <class F>
bool Alguna(const TEstudi& e, const std::vector<int>& lista, F prueba) {
    for (int i : lista)
        if (const TVariable* v = e.Variable(i); v && prueba(*v)) return true;
    return false;
}

std::string Recortado(const std::string& texto);
// A whole number of the field; nothing for an empty or unreadable text.
std::optional<int> Entero(const std::string& texto);
std::string TextoEntero(long long n);

// A check box's value into a flag, unless it is grayed.
inline void Guardar(Marca m, bool& destino) {
    if (m != Marca::Gris) destino = m == Marca::Si;
}

// The statistics flags (mean, deviation, valid cases, statistic names) of a
// categorical, numeric, expression or synonym variable; null for other kinds.
struct BanderasEstadisticos {
    bool* media = nullptr;
    bool* desviacion = nullptr;
    bool* casos = nullptr;
    bool* nombres = nullptr;
    bool Hay() const { return media != nullptr; }
};
BanderasEstadisticos Estadisticos(TVariable& v);
// The multiple-response flags of a multiple, virtual or synonym variable.
struct BanderasMultiple {
    bool* media = nullptr;
    bool* casos = nullptr;
    bool* respuestas = nullptr;
    bool Hay() const { return media != nullptr; }
};
BanderasMultiple Multiple(TVariable& v);
// The codes not counted as mentions as text; empty for kinds without them.
std::string TextoNoMencion(const TVariable& v);

// What the tabulation pages of the dialogs over several variables share:
// the weighting list ("-Ninguna-" and the numeric and expression variables
// not listed), the show, eliminate, out-of-base, order and uncoded boxes by
// the loading rule, their store into one variable (each unless grayed,
// with the weighting) and the interlocks of the boxes.
std::vector<std::string> ListaPonderacion(const TEstudi& e, const std::vector<int>& lista);
void CargarCasillasTabulacion(const TEstudi& e, const std::vector<int>& lista, TPaginaTabulacion& t);
void GuardarCasillasTabulacion(const TEstudi& e, const TPaginaTabulacion& t, TVariable& v);
void ClicEliminar(TPaginaTabulacion& t, int par);
void ClicNombreTexto(TPaginaTabulacion& t);
// False when the box is grayed and the click changed nothing.
bool ClicNoCodificada(TPaginaTabulacion& t, int casilla);

}  // namespace propsvar
