// The commands of the button panel: navigation, new variables and deletion.
#include <string>
#include <vector>

#include "model/VariableSinonimo.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "study/EstudioActual.h"
#include "study/MantenimientoFormulas.h"
#include "variables/PropsVar.h"
#include "variables/PropsVarInterno.h"
#include "variables/ReglasVariables.h"

using namespace propsvar;

namespace {

constexpr int kTipoSinonimo = 12;
constexpr int kTipoCategorica = 1;

// The display type that decides the layout: a synonym's target's.
int TipoDisposicion(const TVariable& v) {
    const auto* s = dynamic_cast<const TVariableSinonimo*>(&v);
    const TVariable* d = s ? s->VariableDestino() : nullptr;
    return d ? d->TipoVisual() : v.TipoVisual();
}

}  // namespace

// Moves by study index when one variable is shown, and by position in lista_ when several are.
// With lista_ = {3, 7, 9} at position 1, Siguiente goes to position 2, index 9; with one variable
// at index 3 it goes to 4.
bool TPropsVar::Navegar(Movimiento movimiento) {
    if (todoDeshabilitado_) return false;
    const int ultimo = unaVariable_ ? E().NumVariables() - 1 : static_cast<int>(lista_.size()) - 1;
    const int desde = unaVariable_ ? indice_ : posicion_;
    int hasta = desde;
    switch (movimiento) {
        case Movimiento::Primera: hasta = 0; break;
        case Movimiento::Anterior: hasta = desde - 1; break;
        case Movimiento::Siguiente: hasta = desde + 1; break;
        case Movimiento::Ultima: hasta = ultimo; break;
    }
    if (hasta < 0 || hasta > ultimo || hasta == desde) return false;
    // Saving comes before the move, so a refused save does not take the user to another variable.
    if (!AplicarCambios()) return false;
    if (unaVariable_) {
        indice_ = hasta;
        lista_ = {hasta};
    } else {
        posicion_ = hasta;
        indice_ = lista_[static_cast<std::size_t>(hasta)];
    }
    tipoEfectivo_ = TipoDisposicion(*Actual());
    CargarVariable();
    if (variableNueva_) {
        variableNueva_ = false;
        if (refresco_) refresco_();
    }
    return true;
}

bool TPropsVar::EnterNombre() {
    if (Recortado(P.Carac.Nombre.texto).empty()) return false;
    // Enter creates the pending variable only once, as guardadaUnaVez_ is set on creation.
    // Cancelada stops here just as Fallida does.
    if (variableNueva_ && !guardadaUnaVez_ && CrearVariableNueva() != Creacion::Creada) return false;
    recienCreada_ = true;
    return !caracteristicasEditables_;
}

bool TPropsVar::EnterValores() {
    if (!unaVariable_) return false;
    if (indice_ != E().NumVariables() - 1) return true;
    if (modificado_ && !AplicarCambios()) return false;
    if (variableNueva_) {
        // At the last variable, Enter goes on to another new one with the data type of the last.
        // The count is read after saving, which may have added a variable.
        const int n = E().NumVariables();
        NovaVar(n > 0 ? E().Variable(n - 1)->TipoDato() : kTipoCategorica);
        recienCreada_ = false;
    }
    return false;
}

void TPropsVar::NovaVar(int tipo) {
    try {
        P.Carac.PanelSinonimo = tipo == kTipoSinonimo;
        P.Carac.SinonimoHabilitado = !variableNueva_;
        // Asked only about changes to an existing variable. A failed save leaves without starting
        // the new one; an answer other than yes goes on without saving.
        if (modificado_ && !variableNueva_ && Preguntar("¿Desea guardar las modificaciones realizadas?", kTitulo) == kRespuestaSi &&
            !AplicarCambios())
            return;
        variableNueva_ = true;
        DeshabilitarControles();
        // Set while the controls are refilled, so CambioComboTipo does not take it for a change by
        // the user. The catch clears it too, or later changes would go on being ignored.
        cargando_ = true;
        const bool panel = P.Carac.PanelSinonimo;
        const bool habilitado = P.Carac.SinonimoHabilitado;
        LimpiarControles();
        lista_ = {-1};
        indice_ = -1;
        posicion_ = 0;
        tipoEfectivo_ = tipo;
        P.Carac.Tipo = tipo;
        P.Carac.PanelSinonimo = panel;
        P.Carac.SinonimoHabilitado = habilitado;
        LlenarDestinosSinonimo();
        P.Carac.Sinonimo = P.Carac.Destinos.empty() ? std::string() : P.Carac.Destinos.front();
        P.Carac.NombreHabilitado = true;
        cargadas_ = P;
        cargando_ = false;
        modificado_ = false;
        guardadaUnaVez_ = false;
        unaVariable_ = true;
        creada_ = nullptr;
    } catch (const std::exception&) {
        cargando_ = false;
    }
}

TPropsVar::Creacion TPropsVar::CrearVariableNueva() {
    const std::string nombre = cp1252::Upper(Recortado(P.Carac.Nombre.texto));
    if (nombre.empty() && (todoDeshabilitado_ || !P.Carac.TipoHabilitado)) return Creacion::Cancelada;
    // Has to run before guardadaUnaVez_ is set, since ValidarNombre tells a creation from a rename
    // by that flag.
    if (!ValidarNombre(nombre)) return Creacion::Fallida;
    const int tipo = P.Carac.Tipo;
    const int indice = E().CrearVariable(nombre, tipo);
    if (indice < 0) {
        Fallar(kHojaCarac, "EditNom");
        return Creacion::Fallida;
    }
    creada_ = E().VariablePorIndice(indice);
    lista_ = {indice};
    indice_ = indice;
    posicion_ = 0;
    Refrescar();
    guardadaUnaVez_ = true;
    // A synonym points at the target chosen in its combo, else at the first variable.
    const std::string destino = E().IndiceVariable(P.Carac.Sinonimo) >= 0 ? P.Carac.Sinonimo : E().NombreVariable(0);
    // ElegirSinonimo works on Actual() and lista_, so both must already refer to the new variable.
    // If the study was empty, variable 0 is the new one itself; the name comparison covers that
    // case.
    if (tipo == kTipoSinonimo && destino != nombre) ElegirSinonimo(destino);
    CargarVariable();
    P.Carac.SinonimoHabilitado = P.Carac.PanelSinonimo;
    modificado_ = true;
    return Creacion::Creada;
}

bool TPropsVar::Borrar() {
    if (!ConfirmarBorrado(E())) return false;
    // Names are collected first because deletions shift the indices: once 2 is gone, the old 5 is
    // at 4. The -1 of a variable not yet created is left out.
    std::vector<std::string> nombres;
    for (int i : lista_)
        if (i >= 0 && i < E().NumVariables()) nombres.push_back(E().NombreVariable(i));
    bool borradas = false;
    for (const std::string& nombre : nombres) {
        const int i = E().IndiceVariable(nombre);
        if (i < 0) continue;
        if (!ConfirmarBorradoReferenciada(E(), nombre, i)) break;
        if (ProductoModo() && !caracteristicasEditables_ && E().Variable(i)->Texto().rfind('*', 0) != 0) {
            MostrarError("No se puede borrar la variable", "Borrar variable" + nombre);
            break;
        }
        if (!E().BorrarVariable(i)) break;
        // creada_ points to an entry, so shifting indices do not affect it; it is cleared once the
        // study no longer has that entry.
        if (creada_ && E().IndiceEntrada(creada_) < 0) creada_ = nullptr;
        borradas = true;
    }
    if (dialogo_ == Dialogo::Una) {
        if (!borradas) return false;
        MarcarModificado(true);
        Refrescar();
        return true;
    }
    if (!unaVariable_) {
        Refrescar();
        return true;
    }
    if (E().NumVariables() == 0) {
        NovaVar(kTipoCategorica);
        Refrescar();
        return false;
    }
    // Goes to the previous variable: from 5 to 4, while from 0 it stays at 0. At least one
    // variable must remain, which the empty case above ensures.
    indice_ = std::min(std::max(indice_ - 1, 0), E().NumVariables() - 1);
    lista_ = {indice_};
    tipoEfectivo_ = Actual()->TipoVisual();
    CargarVariable();
    Refrescar();
    return false;
}
