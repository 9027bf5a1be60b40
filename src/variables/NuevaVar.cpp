/*
 * Edits one variable of the current study through plain fields that stand between the window and
 * the study. The variable is known by its index, -1 while there is none, and confirming a name is
 * what adds it to the study and gives it an index. From then on Mostrar copies the variable into
 * the fields, and the handlers check the fields and write them back. Name, type and synonym target
 * reach the study as soon as their handler succeeds, while the remaining texts wait for
 * AplicarCambios. A refusal returns false and leaves in foco_ the control to go back to.
 */
#include "variables/NuevaVar.h"

#include <algorithm>

#include "formula/AnaLex.h"
#include "formula/Evaluador.h"
#include "model/CodigoList.h"
#include "model/StringUtils.h"
#include "model/VariableSinonimo.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "study/ConsultasEstudio.h"
#include "study/ConversionTipo.h"
#include "study/EstudioActual.h"
#include "study/ServiciosRejilla.h"
#include "study/Workspace.h"
#include "variables/ReglasVariables.h"

namespace {

constexpr int kTipoSinonimo = 12;
constexpr int kTipoExpresion = 13;
constexpr int kTipoVirtual = 14;
constexpr const char* kTituloEntrada = "Entrada de datos";

std::string Recortado(std::string t) {
    RecortarBlancos(t);
    return t;
}

// True for texts such as "_5" or "5_"; an empty text passes as having none.
bool ValoresConGuionExterior(const std::string& texto) {
    return !texto.empty() && (texto.front() == '_' || texto.back() == '_');
}

TVariableSinonimo* ComoSinonimo(TVariable* v) { return dynamic_cast<TVariableSinonimo*>(v); }

}  // namespace

// Only the type is set here; the other fields stay empty until Mostrar is called.
TNuevaVar::TNuevaVar(int indice, int tipo)
    : indice_(indice), tipoInicial_(tipo), tipoFijo_(CurrentWorkspace().ModoPrograma == 1) {
    Tipo = tipo;
}

TEstudi& TNuevaVar::E() const { return EstudioActual(); }

// Looked up by index on each call, so it gives the new object after a type conversion has replaced
// the old one.
TVariable* TNuevaVar::Actual() const { return indice_ >= 0 ? E().Variable(indice_) : nullptr; }

void TNuevaVar::Refrescar() {
    ActualizarRejilla(true);
    if (refresco_) refresco_();
}

bool TNuevaVar::Fallar(const std::string& control) {
    foco_ = control;
    return false;
}

std::vector<int> TNuevaVar::Tipos() const {
    std::vector<int> tipos;
    for (int t = 1; t <= 15; ++t) {
        // SalirTipo holds to the same rule: variable 0 cannot take one of these three types.
        const bool calculado = t == kTipoSinonimo || t == kTipoExpresion || t == kTipoVirtual;
        if (t != 8 && !(calculado && E().NumVariables() == 0)) tipos.push_back(t);
    }
    return tipos;
}

std::vector<std::string> TNuevaVar::Destinos() const {
    std::vector<std::string> nombres;
    for (int i = 0; i < E().NumVariables(); ++i) {
        const int v = E().Variable(i)->TipoVisual();
        if (v != kTipoSinonimo && v != kTipoVirtual) nombres.push_back(E().NombreVariable(i));
    }
    return nombres;
}

bool TNuevaVar::CodigosRojo() const { return Actual() && Actual()->NumCodigos() > 0; }

void TNuevaVar::Mostrar() {
    TVariable* v = Actual();
    if (!v) {
        // Tipo and Sinonimo are left alone, so the type chosen for a variable still to be created
        // survives.
        Nombre.clear();
        Texto.clear();
        Valores.clear();
        Expresion.clear();
        return;
    }
    Nombre = v->Nombre();
    Texto = v->Texto();
    Valores = v->ValoresValidos();
    Tipo = v->TipoVisual();
    Expresion = Tipo == kTipoExpresion ? v->Expresion() : std::string();
    if (TVariableSinonimo* s = ComoSinonimo(v)) {
        // Showing a synonym without a target also writes to the study: it is pointed at the first
        // variable, unless it is the first itself.
        if (!s->VariableDestino() && indice_ != 0) s->SetVariableOrigen(E().VariablePorIndice(0));
        Sinonimo = s->VariableDestino() ? s->VariableDestino()->Nombre() : std::string();
    }
}

bool TNuevaVar::ValidarNombre() {
    const std::string t = cp1252::Upper(Recortado(Nombre));
    if (t.empty() || !EsIdentificador(t)) {
        MostrarError(TextoNombreIncorrecto(t), kTituloEntrada);
        return Fallar("EditNom");
    }
    if (!NombreLegible(t, true)) return Fallar("EditNom");
    if (NombreReservado(t)) {
        MostrarError("El nombre de la variable es incorrecto", "Nombre variable");
        return Fallar("EditNom");
    }
    // Finding the variable's own name is no clash. For a new one indice_ is -1, so whatever index
    // is found counts as taken.
    const int otra = E().IndiceVariable(t);
    if (otra >= 0 && otra != indice_) {
        MostrarError("Ya existe una variable con ese mismo nombre.", "Nombre incorrecto");
        return Fallar("EditNom");
    }
    if (Tipo == kTipoSinonimo && E().IndiceVariable(Sinonimo) < 0) {
        MostrarError("La variable sinónimo no existe.", kTituloEntrada);
        return Fallar("cmbNomVarHomlg");
    }
    return true;
}

bool TNuevaVar::CrearNueva() {
    if (!ValidarNombre()) return false;
    const int k = E().CrearVariable(cp1252::Upper(Recortado(Nombre)), Tipo);
    if (k < 0) return Fallar("EditNom");
    // The index must be set before Refrescar and Mostrar, which work through it; creada_ keeps the
    // entry itself for Cancelar.
    indice_ = k;
    creada_ = E().VariablePorIndice(k);
    Refrescar();
    Mostrar();
    return true;
}

// A changed name of the variable shown, checked and applied.
bool TNuevaVar::AplicarNombre() {
    TVariable* v = Actual();
    const std::string t = cp1252::Upper(Recortado(Nombre));
    // An unchanged name succeeds without being validated again.
    if (!v || t == v->Nombre()) return true;
    if (!ValidarNombre() || !RenombrarVariable(E(), indice_, t)) return Fallar("EditNom");
    Refrescar();
    return true;
}

bool TNuevaVar::EnterNombre() {
    if (Recortado(Nombre).empty()) return false;
    // Creates when there is no variable yet, otherwise renames; either failure stops before the
    // focus moves on.
    if (!HayVariable() ? !CrearNueva() : !AplicarNombre()) return false;
    foco_ = tipoFijo_ ? "EditTexExt" : "comboTipo";
    return true;
}

// With a variable, its stored name comes back. Without one, a first Escape clears what was typed
// and the next, on an empty field, cancels the dialog.
bool TNuevaVar::EscNombre() {
    if (TVariable* v = Actual()) {
        Nombre = v->Nombre();
        return false;
    }
    if (Nombre.empty()) return true;
    Nombre.clear();
    return false;
}

bool TNuevaVar::SalirNombre(bool haciaCancelar) {
    if (!Recortado(Nombre).empty()) return EnterNombre();
    if (haciaCancelar) return true;
    MostrarError("Debe de introducir el nombre de la variable", "Nombre");
    return Fallar("EditNom");
}

void TNuevaVar::CambioTipo(int tipo) {
    if (tipo != Tipo) cambiado_ = true;
    Tipo = tipo;
}

bool TNuevaVar::SalirTipo() {
    TVariable* v = Actual();
    if (!v || Tipo == v->TipoVisual()) return true;
    if (indice_ == 0 && (Tipo == kTipoSinonimo || Tipo == kTipoExpresion || Tipo == kTipoVirtual)) {
        std::string nombre;
        NombreTipoVariable(Tipo, nombre);
        MostrarError("La primera variable no puede ser del tipo " + nombre, "Cambiar tipo variable");
        return Fallar("comboTipo");
    }
    const int tipo = Tipo;
    // The typed name is applied first, because the Mostrar after the conversion reloads Nombre
    // from the variable.
    if (!AplicarNombre()) {
        Tipo = v->TipoVisual();
        return false;
    }
    // The conversion takes the replaced object out of the study.
    if (!CambiarTipoVariable(E(), indice_, tipo, true, true, true)) {
        // v may no longer be valid after the conversion call, so the variable is looked up again.
        Tipo = Actual()->TipoVisual();
        return Fallar("comboTipo");
    }
    Refrescar();
    Mostrar();
    foco_ = tipo == kTipoSinonimo ? "cmbNomVarHomlg" : "EditTexExt";
    return true;
}

void TNuevaVar::Restaurar(const std::string& control) {
    const TVariable* v = Actual();
    // Without a variable, the type given at construction is the only thing there is to go back to.
    if (control == "comboTipo") Tipo = v ? v->TipoVisual() : tipoInicial_;
    if (!v) return;
    if (control == "EditTexExt") Texto = v->Texto();
    if (control == "EditValors") Valores = v->ValoresValidos();
    if (control == "EditExp") Expresion = v->Expresion();
    if (control == "cmbNomVarHomlg")
        if (const auto* s = dynamic_cast<const TVariableSinonimo*>(v); s && s->VariableDestino())
            ElegirSinonimo(s->VariableDestino()->Nombre());
}

// The focus moves on whether or not codes were created.
void TNuevaVar::EnterValores() {
    CodigosDeValores();
    foco_ = PanelExpresion() ? "EditExp" : "btnAceptar";
}

bool TNuevaVar::CodigosDeValores() {
    if (!HayVariable() || ValoresConGuionExterior(Valores)) return false;
    return CrearCodigosDeValores(E(), indice_, Valores, kTitulo);
}

bool TNuevaVar::ElegirSinonimo(const std::string& nombre) {
    TVariableSinonimo* s = ComoSinonimo(Actual());
    const int j = E().IndiceVariable(nombre);
    if (!s || j < 0 || j == indice_) return false;
    s->SetVariableOrigen(E().VariablePorIndice(j));
    // The codes are replaced only once the synonym really points at the chosen variable; otherwise
    // its own codes stay.
    if (s->VariableDestino() != E().Variable(j)) return false;
    s->Codigos().Vaciar();
    s->Codigos().AnadirCodigosDe(E().Variable(j)->Codigos());
    Sinonimo = E().NombreVariable(j);
    E().Modificado = true;
    return true;
}

bool TNuevaVar::ValidarTodo() {
    if (!HayVariable() && !CrearNueva()) return false;
    if (!ValidarNombre()) return false;
    const std::string valores = Recortado(Valores);
    // Empty values are accepted; anything else must be a list of integer ranges without an
    // underscore at either end.
    if (!valores.empty() && (!EsListaRangosEnteros(valores) || ValoresConGuionExterior(valores))) {
        MostrarError("Definición de valores incorrectos", "Valores");
        return Fallar("EditValors");
    }
    const std::string expresion = Recortado(Expresion);
    // The evaluator is given a whole assignment: A+2 is tested as "RESULT:=A+2;".
    if (Tipo == kTipoExpresion && !expresion.empty() && !TEvaluador().EsExpresionNumerica("RESULT:=" + expresion + ";")) {
        MostrarError("Expresión aritmética incorrecta", "Expresión");
        return Fallar("EditExp");
    }
    return true;
}

void TNuevaVar::AplicarCambios() {
    // If the name is refused nothing else is written, and cambiado_ stays set.
    if (!AplicarNombre()) return;
    TVariable* v = Actual();
    if (!v) return;
    v->SetTexto(Texto);
    v->SetValoresValidos(Valores);
    // The cases follow the variable's own type, not the field Tipo, since no conversion happens
    // here.
    if (v->TipoVisual() == kTipoExpresion) v->SetTexto2(Expresion);
    if (v->TipoVisual() == kTipoSinonimo) ElegirSinonimo(Sinonimo);
    E().Modificado = true;
    Refrescar();
    cambiado_ = false;
}

void TNuevaVar::Reiniciar() {
    indice_ = -1;
    cambiado_ = false;
    // Forgetting the entry keeps the finished variable in the study if the next one is cancelled.
    creada_ = nullptr;
    Tipo = 1;
    // Mostrar does not clear this field when there is no variable.
    Sinonimo.clear();
    Mostrar();
    foco_ = "EditNom";
}

TNuevaVar::Cierre TNuevaVar::Aceptar() {
    // With no change noted, the dialog closes without validating or asking.
    if (!cambiado_) return Cierre::Aceptar;
    if (!ValidarTodo()) return Cierre::Seguir;
    AplicarCambios();
    if (Preguntar("¿Desea crear una nueva variable?", "Crear nueva") != kRespuestaSi) return Cierre::Aceptar;
    Reiniciar();
    return Cierre::Seguir;
}

TNuevaVar::Cierre TNuevaVar::NuevaVariable() {
    if (cambiado_) {
        // Any answer but yes goes through Cancelar, which also removes a variable created in this
        // opening.
        if (Preguntar("La variable ha sido modificada\n¿Desea guardar los cambios?", "Modificar") != kRespuestaSi)
            return Cancelar();
        AplicarCambios();
    }
    Reiniciar();
    return Cierre::Seguir;
}

TNuevaVar::Cierre TNuevaVar::Cancelar() {
    if (creada_) {
        // The index is searched afresh from the entry, as it may have shifted; a negative one
        // means the entry is already gone. Changes already written to a variable that existed
        // before are not undone.
        const int i = E().IndiceEntrada(creada_);
        if (i >= 0) E().BorrarVariable(i);
        creada_ = nullptr;
        indice_ = -1;
        Refrescar();
    }
    return Cierre::Cancelar;
}
