// The Características page: name, type, label, alias, group, valid values,
// expression and synonym target; the name check, the automatic codes and the
// type conversion of the listed variables.
#include <algorithm>

#include "formula/Evaluador.h"
#include "model/CodigoList.h"
#include "model/VariableSinonimo.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "study/ConsultasEstudio.h"
#include "study/ConversionTipo.h"
#include "study/EstudioActual.h"
#include "study/MantenimientoFormulas.h"
#include "study/ServiciosRejilla.h"
#include "variables/PropsVar.h"
#include "variables/PropsVarInterno.h"
#include "variables/ReglasVariables.h"

using namespace propsvar;

namespace {

constexpr const char* kTituloEntrada = "Entrada de datos";
// GuardarCaracteristicas and the checks share these texts by dialog: the one-variable dialog shows
// kListaEnterosUna, any other shows this one.
constexpr const char* kListaEnteros = "Debe introducir una lista de intervalos de números enteros\rEjemplo 1_5;7";
constexpr const char* kListaEnterosUna = "Debe introducir una lista de intervalos de números enteros.\rEjemplo: 1_5;7";
constexpr int kTipoSinonimo = 12;
constexpr int kTipoExpresion = 13;
constexpr int kTipoVirtual = 14;
constexpr std::size_t kMaxAlias = 128;

// Empty for a variable that is not a synonym and for a synonym without a target, so it can be
// applied to a mixed list.
std::string NombreDestino(const TVariable& v) {
    const auto* s = dynamic_cast<const TVariableSinonimo*>(&v);
    const TVariable* d = s ? s->VariableDestino() : nullptr;
    return d ? d->Nombre() : std::string();
}

// The study weights by it, or some variable takes it as its weight.
bool EsDePonderacion(const TEstudi& e, int indice) {
    if (e.Opciones.VarPon == indice) return true;
    for (int i = 0; i < e.NumVariables(); ++i)
        if (const TVariable* v = e.Variable(i); v->Ponderar && v->VarPon == indice) return true;
    return false;
}

}  // namespace

// Leaves out synonyms, virtual variables and the listed variables, so a choice from this combo
// neither chains synonyms nor points a variable at itself. With lista_ = {2} and five ordinary
// variables it offers those at 0, 1, 3 and 4; for a new variable lista_ is {-1} and excludes
// nothing.
void TPropsVar::LlenarDestinosSinonimo() {
    std::vector<std::string>& destinos = P.Carac.Destinos;
    destinos.clear();
    for (int i = 0; i < E().NumVariables(); ++i) {
        const int v = E().Variable(i)->TipoVisual();
        if (v != kTipoSinonimo && v != kTipoVirtual && std::find(lista_.begin(), lista_.end(), i) == lista_.end())
            destinos.push_back(E().NombreVariable(i));
    }
}

void TPropsVar::CargarCaracteristicas() {
    TPaginaCaracteristicas& c = P.Carac;
    const TVariable& v = *Actual();
    const int d = v.TipoDato();
    c.ValoresHabilitado = d != kTipoExpresion && d != kTipoVirtual;
    c.ValoresSonCodigos = d == 1 || d == 2;
    c.GruposRojo = NumGrupos(E()) > 0;
    for (int g = 0; g < NumGrupos(E()); ++g) c.Grupos.push_back(NombreGrupo(E(), g));
    c.CodigosRojo = Alguna(E(), lista_, [](const TVariable& x) { return x.NumCodigos() > 0; });
    LlenarDestinosSinonimo();
    if (v.TipoVisual() == kTipoSinonimo) {
        c.PanelSinonimo = c.SinonimoHabilitado = true;
        c.Sinonimo = TextoComun(E(), lista_, NombreDestino);
    }
    // The combo shows the variable's own type, while the expression panel follows tipoEfectivo_,
    // which Navegar takes from a synonym's target. After moving to a synonym of an expression
    // variable, the combo therefore has 12 and the expression panel is still shown.
    c.Tipo = v.TipoVisual();
    c.PanelExpresion = tipoEfectivo_ == kTipoExpresion;
    if (unaVariable_) {
        c.NombreHabilitado = true;
        c.Nombre.texto = v.Nombre();
        c.Texto.texto = v.Texto();
        c.Alias.texto = v.Alias;
        const int g = GrupoDeVariable(E(), indice_);
        // Position 0 means no group, so groups are shown one higher: group 2 appears as 3, and
        // GuardarCaracteristicas subtracts 1 again. An index outside the existing groups also
        // gives 0.
        c.Grupo = g >= 0 && g < NumGrupos(E()) ? g + 1 : 0;
        c.Valores.texto = v.ValoresValidos();
        if (c.PanelExpresion) c.Expresion.texto = v.Expresion();
        return;
    }
    c.NombreHabilitado = false;
    c.Texto.texto = TextoComun(E(), lista_, [](const TVariable& x) { return x.Texto(); });
    c.Alias.texto = TextoComun(E(), lista_, [](const TVariable& x) { return x.Alias; });
    c.Valores.texto = TextoComun(E(), lista_, [](const TVariable& x) { return x.ValoresValidos(); });
    if (c.PanelExpresion) c.Expresion.texto = TextoComun(E(), lista_, [](const TVariable& x) { return x.Expresion(); });
    // -1 marks a list spread over different groups; saving then skips the group, so each variable
    // keeps its own.
    c.Grupo = MismoGrupo(E(), ListaEnteros()) ? GrupoDeVariable(E(), lista_[0]) + 1 : -1;
}

// Stops at the first failure and names the control to go back to through Fallar. With several
// variables the name box is disabled, so there is nothing to check.
bool TPropsVar::ValidarNombre(const std::string& nombre) {
    if (!unaVariable_) return true;
    const std::string t = cp1252::Upper(Recortado(nombre));
    if (t.empty()) {
        MostrarError(TextoNombreIncorrecto(t), kTituloEntrada);
        Fallar(kHojaCarac, "EditNom");
        return false;
    }
    // True only until the variable is first stored. While creating, any match in the study is a
    // duplicate; afterwards a variable may match its own index, so changing A_1 to A-1 gets past
    // the duplicate test.
    const bool crear = variableNueva_ && !guardadaUnaVez_;
    if (!NombreLegible(t, crear)) {
        Fallar(kHojaCarac, "EditNom");
        return false;
    }
    // The study is searched with hyphens and points turned into underscores: A-1.B is looked up as
    // A_1_B and collides with a variable of that name.
    std::string normalizado = t;
    for (char& ch : normalizado)
        if (ch == '-' || ch == '.') ch = '_';
    const int otra = E().IndiceVariable(normalizado);
    if (otra >= 0 && (crear || otra != indice_)) {
        MostrarError("Ya existe una variable con ese mismo nombre.", "Nombre incorrecto");
        Fallar(kHojaCarac, "EditNom");
        return false;
    }
    if (P.Carac.Tipo == kTipoSinonimo && E().IndiceVariable(P.Carac.Sinonimo) < 0) {
        MostrarError("La variable homóloga no existe.", dialogo_ == Dialogo::Una ? "Variable Sinónimo" : kTituloEntrada);
        Fallar(kHojaCarac, "cmbNomVarHomlg");
        return false;
    }
    if (NombreReservado(t)) {
        MostrarError("El nombre de la variable es incorrecto", "Nombre variable");
        Fallar(kHojaCarac, "EditNom");
        return false;
    }
    return true;
}

// The one-variable dialog checks only the fields the user changed, and
// refuses valid values that begin or end with "_".
bool TPropsVar::ValidarCaracteristicas() {
    if (!unaVariable_) return true;
    const bool una = dialogo_ == Dialogo::Una;
    const TPaginaCaracteristicas& c = P.Carac;
    if ((!una || c.Nombre.marcado) && !ValidarNombre(c.Nombre.texto)) return false;
    const int d = TipoDatoActual();
    const std::string valores = Recortado(c.Valores.texto);
    const bool abiertos = una && !valores.empty() && (valores.front() == '_' || valores.back() == '_');
    // Only data types 1 to 4 need a list of integer ranges, and an empty box is accepted. In the
    // one-variable dialog _5 and 5_ are refused whatever EsListaRangosEnteros would answer.
    if ((!una || c.Valores.marcado) && !valores.empty() && d >= 1 && d <= 4 &&
        (abiertos || !EsListaRangosEnteros(valores))) {
        MostrarError(una ? kListaEnterosUna : kListaEnteros, kTitulo);
        Fallar(kHojaCarac, "EditValors");
        return false;
    }
    double valor = 0;
    const std::string expresion = Recortado(c.Expresion.texto);
    // The expression is tried out as an assignment: A+B is evaluated as RESULT:=A+B; and the value
    // obtained is not used, only whether it worked.
    if (c.PanelExpresion && (!una || c.Expresion.marcado) && !expresion.empty() &&
        !EvaluarExpresionActual("RESULT:=" + expresion + ";", valor)) {
        MostrarError("La expresión aritmética no es correcta", "Expresión aritmética");
        Fallar(kHojaCarac, "EditExp");
        return false;
    }
    return true;
}

void TPropsVar::CrearCodigosAutomaticos(int indice, const std::string& texto) {
    CrearCodigosDeValores(E(), indice, texto, kTitulo);
    if (indice == indice_ && unaVariable_)
        if (const TVariable* v = Actual()) P.Grab.TamCampoGrabacion = TextoEntero(v->TamCampoGrabacion);
}

// Converts each listed variable to the type; a weighting variable is reported
// and left as it is. Answers how many were converted, -1 when one was refused.
int TPropsVar::ConvertirListadas(int tipo, bool preguntarSoloPrimera) {
    int convertidas = 0;
    for (int i : lista_) {
        const TVariable* v = E().Variable(i);
        if (!v || v->TipoVisual() == tipo) continue;
        if (EsDePonderacion(E(), i)) {
            MostrarError("La variable " + v->Nombre() + " es de ponderación\rpor lo que no se puede cambiar el tipo.",
                         kTitulo);
            // GuardarCaracteristicas leaves the variables in saltadas_ out of the rest of the
            // saving; both callers clear it before calling.
            saltadas_.push_back(i);
            continue;
        }
        // CambiarTipo asks until one variable has been converted; GuardarCaracteristicas asks for
        // each one, unless recienCreada_ is set, as EnterNombre does.
        const bool preguntar = preguntarSoloPrimera ? convertidas == 0 : !recienCreada_;
        if (!CambiarTipoVariable(E(), i, tipo, preguntar, true, false)) return -1;
        ++convertidas;
        if (tipo != kTipoSinonimo) continue;
        const int destino = E().IndiceVariable(P.Carac.Sinonimo);
        if (destino < 0) return -1;
        // The variable is fetched from the study again, because v was taken before the conversion
        // and may no longer be the current object.
        if (auto* s = dynamic_cast<TVariableSinonimo*>(E().Variable(i))) s->SetVariableOrigen(E().VariablePorIndice(destino));
    }
    return convertidas;
}

// Renames first, then converts, then writes the marked fields, so texts, valid values and
// expressions go into variables that already have their final type. A failure in the first two
// steps returns before these fields are written.
bool TPropsVar::GuardarCaracteristicas() {
    TPaginaCaracteristicas& c = P.Carac;
    const int tipo = c.Tipo;
    TVariable* actual = Actual();
    const std::string nombre = cp1252::Upper(Recortado(c.Nombre.texto));
    if (unaVariable_ && c.Nombre.marcado && actual && nombre != actual->Nombre() &&
        !RenombrarVariable(E(), indice_, nombre)) {
        Fallar(kHojaCarac, "EditNom");
        return false;
    }
    saltadas_.clear();
    const int convertidas = tipo > 0 ? ConvertirListadas(tipo, false) : 0;
    if (convertidas < 0) {
        Fallar(kHojaCarac, "comboTipo");
        return false;
    }
    for (int i : lista_) {
        TVariable* v = E().Variable(i);
        if (!v || std::find(saltadas_.begin(), saltadas_.end(), i) != saltadas_.end()) continue;
        if (c.Texto.marcado) v->SetTexto(c.Texto.texto);
        if (c.Alias.marcado) v->Alias = cp1252::Left(c.Alias.texto, kMaxAlias);
        if (c.Valores.marcado) {
            v->SetValoresValidos(c.Valores.texto);
            CrearCodigosAutomaticos(i, c.Valores.texto);
            c.CodigosRojo = c.CodigosRojo || E().Variable(i)->NumCodigos() > 0;
        }
        if (c.Grupo >= 0) AsignarGrupo(E(), i, c.Grupo - 1);
        // An emptied expression box is not written: the variable keeps the expression it had.
        if (c.PanelExpresion && c.Expresion.marcado && !Recortado(c.Expresion.texto).empty())
            E().Variable(i)->SetTexto2(c.Expresion.texto);
    }
    if (convertidas > 0) RecompilarExpresiones(E(), true);
    E().Modificado = true;
    return true;
}

bool TPropsVar::CambiarTipo() {
    TVariable* actual = Actual();
    const int tipo = P.Carac.Tipo;
    if (!actual || tipo <= 0 || tipo == actual->TipoVisual()) return true;
    const std::string nombre = cp1252::Upper(Recortado(P.Carac.Nombre.texto));
    // A name typed but not yet saved is stored before the conversion, so the study already has it
    // when the variable is loaded again below. If it is refused, the combo returns to the present
    // type and nothing is converted.
    if (unaVariable_ && P.Carac.Nombre.marcado && nombre != actual->Nombre()) {
        if (!ValidarNombre(nombre) || !RenombrarVariable(E(), indice_, nombre)) {
            P.Carac.Tipo = actual->TipoVisual();
            return false;
        }
        // The name is now in the study; without its mark, the later save does not rename again.
        P.Carac.Nombre.marcado = false;
    }
    saltadas_.clear();
    const int convertidas = ConvertirListadas(tipo, true);
    if (convertidas < 0) {
        P.Carac.Tipo = TipoVisualActual();
        Fallar(kHojaCarac, "comboTipo");
        return false;
    }
    if (convertidas > 0) RecompilarExpresiones(E(), true);
    E().Modificado = true;
    Refrescar();
    // Taken from the converted variable before CargarVariable, because CargarCaracteristicas
    // decides on the expression panel by it.
    tipoEfectivo_ = TipoVisualActual();
    CargarVariable();
    return true;
}

void TPropsVar::CambioComboTipo() {
    P.Carac.PanelSinonimo = P.Carac.Tipo == kTipoSinonimo;
    // While cargando_ is set the combo is changed by the program, so the target is not replaced
    // and modificado_ is not raised.
    if (P.Carac.PanelSinonimo && !cargando_)
        P.Carac.Sinonimo = P.Carac.Destinos.empty() ? std::string() : P.Carac.Destinos.front();
    if (!cargando_ && P.Carac.Tipo != TipoDatoActual()) modificado_ = true;
}

// The target must exist and must not be a synonym, so no chain of synonyms can arise from here.
bool TPropsVar::ElegirSinonimo(const std::string& nombre) {
    fallo_ = {};
    const int j = E().IndiceVariable(nombre);
    const TVariable* destino = j >= 0 ? E().Variable(j) : nullptr;
    if (!destino || destino->TipoVisual() == kTipoSinonimo) {
        MostrarError("La variable a apuntar no es válida", kTitulo);
        Fallar(kHojaCarac, "cmbNomVarHomlg");
        return false;
    }
    // A new variable not yet created takes the target when it is created.
    if (!Actual()) return true;
    for (int i : lista_) {
        auto* s = dynamic_cast<TVariableSinonimo*>(E().Variable(i));
        if (!s) continue;
        s->SetVariableOrigen(E().VariablePorIndice(j));
        s->AjustarAnchoColumna(destino->AnchoColumna / 7);
        // The synonym takes over the target's codes; without emptying the list first, they would
        // be added to those of the previous target.
        s->Codigos().Vaciar();
        s->Codigos().AnadirCodigosDe(destino->Codigos());
    }
    ActualizarRejilla(true);
    E().Modificado = true;
    tipoEfectivo_ = destino->TipoVisual();
    CargarVariable();
    return true;
}
