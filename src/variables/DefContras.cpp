/*
 * Edits the table contrasts of the listed variables on a copy and writes them back together. The
 * constructor loads the common list, or leaves it empty when the variables differ, and remembers
 * that state in iguales_ and inicial_. The row commands change Contrastes only; Comprobar judges a
 * contrast against every listed variable. Aceptar compares with inicial_ and uses iguales_ to
 * choose between replacing and adding. Grid row f stands for contrast f - 1.
 */
#include "variables/DefContras.h"

#include <algorithm>

#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "variables/RejillaDefinicion.h"

namespace {

constexpr const char* kNoIguales =
    "Se ha detectado que los contrastes no son iguales.\rLos nuevos contrastes creados se añadirán a los ya "
    "existentes de todas las variables seleccionadas.";
constexpr const char* kNombreIncorrecto = "Debe introducir un nombre correcto";
constexpr const char* kTituloNombre = "Nombre";
constexpr const char* kExpresionIncorrecta = "Debe introducir una expresión correcta";
constexpr const char* kTituloExpresion = "Expresión";
constexpr const char* kVisible = "Visible";
constexpr const char* kInvisible = "Invisible";

std::vector<TContrasteEditado> ContrastesDe(const TVariable& v) {
    std::vector<TContrasteEditado> lista;
    for (int k = 0; k < v.NumContrastes(); ++k)
        lista.push_back({v.NombreContraste(k), v.ExpresionContraste(k), v.TipoContraste(k) != 0});
    return lista;
}

}  // namespace

// Indices without a variable are removed first, because the later code dereferences e.Variable(i)
// without testing it. An empty result leaves the object not valid.
TDefContras::TDefContras(std::vector<int> lista) : lista_(std::move(lista)) {
    const TEstudi& e = EstudioActual();
    lista_.erase(std::remove_if(lista_.begin(), lista_.end(), [&](int i) { return !e.Variable(i); }), lista_.end());
    if (lista_.empty()) return;
    const std::vector<TContrasteEditado> primera = ContrastesDe(*e.Variable(lista_.front()));
    // Equal means the same names, expressions and visibility in the same order; the same contrasts
    // in another order count as different. A single variable is equal to itself, so its list is
    // loaded.
    iguales_ = std::all_of(lista_.begin(), lista_.end(), [&](int i) { return ContrastesDe(*e.Variable(i)) == primera; });
    if (iguales_) Contrastes = primera;
    // Taken after the choice above, so that differing lists start out as unchanged with nothing in
    // them.
    inicial_ = Contrastes;
}

void TDefContras::Avisar() const {
    if (!iguales_) MostrarMensaje(kNoIguales, kTitulo);
}

CeldasRejilla TDefContras::Celdas() const {
    CeldasRejilla celdas(4, static_cast<int>(Contrastes.size()) + 2);
    celdas.PonerCelda(1, 0, "Nombre");
    celdas.PonerCelda(2, 0, "Definición");
    celdas.PonerCelda(3, 0, kVisible);
    for (std::size_t k = 0; k < Contrastes.size(); ++k) {
        const int f = static_cast<int>(k) + 1;
        celdas.PonerCelda(0, f, numfmt::IntToStr(f));
        celdas.PonerCelda(1, f, Contrastes[k].nombre);
        celdas.PonerCelda(2, f, Contrastes[k].expresion);
        celdas.PonerCelda(3, f, Contrastes[k].visible ? kVisible : kInvisible);
    }
    return celdas;
}

// Blanks are trimmed from a copy only to detect an empty name. The length is measured on the name
// as given, so blanks at the ends count towards the 40, and the stored name keeps them.
bool TDefContras::Comprobar(const TContrasteEditado& c, int* campo) const {
    std::string nombre = c.nombre;
    RecortarBlancos(nombre);
    if (nombre.empty() || cp1252::Length(c.nombre) > static_cast<std::size_t>(kMaxNombre)) {
        MostrarError(kNombreIncorrecto, kTituloNombre);
        if (campo) *campo = 1;
        return false;
    }
    const TEstudi& e = EstudioActual();
    // The order matters: variables are asked about the expression only once it is neither empty
    // nor too long, and one refusal is enough to reject it.
    const bool valida = !c.expresion.empty() && cp1252::Length(c.expresion) <= static_cast<std::size_t>(kMaxExpresion) &&
                        std::all_of(lista_.begin(), lista_.end(),
                                    [&](int i) { return e.Variable(i)->ContrasteValido(c.expresion); });
    if (!valida) {
        MostrarError(kExpresionIncorrecta, kTituloExpresion);
        if (campo) *campo = 2;
        return false;
    }
    return true;
}

// Stores without checking, so Comprobar is a separate step for the caller. A negative index is
// ignored; index 7 in a list of 3 adds a fourth contrast.
void TDefContras::Modificar(int indice, const TContrasteEditado& c) {
    if (indice < 0) return;
    if (indice >= static_cast<int>(Contrastes.size()))
        Contrastes.push_back(c);
    else
        Contrastes[static_cast<std::size_t>(indice)] = c;
}

void TDefContras::Borrar(int arriba, int abajo) {
    const int ultima = std::min(abajo, static_cast<int>(Contrastes.size()));
    // Runs from the bottom up so that an erased contrast does not shift those still to go. With 3
    // contrasts, rows 2 to 9 become 3 and then 2; row 0, the titles, is never reached.
    for (int f = ultima; f >= std::max(arriba, 1); --f) Contrastes.erase(Contrastes.begin() + (f - 1));
}

std::string TDefContras::Copiar(int arriba, int abajo) const {
    const CeldasRejilla celdas = Celdas();
    std::string texto;
    for (int f = std::max(arriba, 1); f <= std::min(abajo, celdas.Filas() - 1); ++f)
        texto += celdas.Celda(1, f) + "\t" + celdas.Celda(2, f) + "\t" + celdas.Celda(3, f) + "\r\n";
    return texto;
}

// The paste happens in a scratch grid, so existing contrasts are not overwritten. With 3 contrasts
// and one line pasted at row 2, rows 2 and 3 of that grid are both appended and the list grows to
// 5.
bool TDefContras::Pegar(const std::string& texto, int fila) {
    TRejillaDefinicion rejilla({"", "Nombre", "Definición", kVisible}, true, {}, FilaConColumnas({3}));
    std::vector<std::vector<std::string>> filas;
    const CeldasRejilla celdas = Celdas();
    for (int f = 1; f + 1 < celdas.Filas(); ++f) filas.push_back({celdas.Celda(1, f), celdas.Celda(2, f), celdas.Celda(3, f)});
    rejilla.Cargar(filas);
    rejilla.FijarActual(1, fila);
    // Read before pasting, so that the first row taken does not depend on where the paste leaves
    // the current cell.
    const int inicio = rejilla.Fila();
    rejilla.PegarSeguido(texto);
    std::vector<TContrasteEditado> nuevos;
    for (int f = inicio; f < rejilla.UltimaFila(); ++f) {
        // Only the exact text "Visible", as Copiar writes it, makes a visible contrast; other text
        // makes it invisible.
        TContrasteEditado c{rejilla.Celda(1, f), rejilla.Celda(2, f), rejilla.Celda(3, f) == kVisible};
        if (!Comprobar(c)) return false;
        // Collected apart so that a failure in a later row leaves Contrastes as it was.
        nuevos.push_back(std::move(c));
    }
    Contrastes.insert(Contrastes.end(), nuevos.begin(), nuevos.end());
    return true;
}

void TDefContras::Aceptar() {
    TEstudi& e = EstudioActual();
    // Without changes nothing is rewritten and the study is not marked as modified.
    if (!Cambiado()) return;
    for (int i : lista_) {
        TVariable& v = *e.Variable(i);
        // Deleting from the last index down keeps the remaining indices right. If the common list
        // was emptied by the user, this removes the contrasts and the next loop adds none.
        if (iguales_)
            for (int k = v.NumContrastes() - 1; k >= 0; --k) v.BorrarContraste(k);
        for (const TContrasteEditado& c : Contrastes) v.AnadirContraste(c.nombre, c.expresion, c.visible ? 1 : 0);
    }
    e.Modificado = true;
}
