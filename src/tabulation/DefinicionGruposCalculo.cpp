/*
 * Keeps the two lists and the two modes of the calculation groups dialog in step while they are
 * edited, and turns them into text and back. DelEstudio loads the study's state; Pasar, Quitar and
 * the Marcar methods then change this object alone, until Aceptar writes the marks and modes to
 * the study. LeerDe adds to the lists as they stand, so a caller that wants only the text's group
 * runs Vaciar before it and CompletarVariables after it. Combined groups need at least two
 * variables in Grupo.
 */
#include "tabulation/DefinicionGruposCalculo.h"

#include <algorithm>

#include "macros/FicheroParametrosDialogo.h"
#include "macros/PasosDialogo.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "tabulation/GruposCalculo.h"
#include "tabulation/VariableTabla.h"

namespace {

constexpr const char* kPalabraMacro = "grpcal";
constexpr int kCodigoHistorico = 2;

TVariable* Variable(int v) { return VariableDelEstudio(v); }

bool Codificada(int v) {
    const TVariable* var = Variable(v);
    return var && var->NumCodigos() > 0;
}

bool Contiene(const std::vector<int>& lista, int v) { return std::find(lista.begin(), lista.end(), v) != lista.end(); }

// Moves the chosen entries of origen, in origen's order, to the end of destino.
void Mover(std::vector<int>& origen, std::vector<int>& destino, const std::vector<int>& elegidas) {
    // Entries are split into a separate list and origen is replaced only after the loop, so
    // elegidas may be the same object as origen, as happens when Restablecer passes Grupo to
    // Quitar. Chosen values that origen lacks are ignored.
    std::vector<int> quedan;
    for (int v : origen) {
        if (Contiene(elegidas, v))
            destino.push_back(v);
        else
            quedan.push_back(v);
    }
    origen = std::move(quedan);
}

std::string Mayusculas(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string Recortado(const std::string& s) {
    const auto inicio = s.find_first_not_of(" \t");
    // A line of blanks has to leave here, since substr throws when its start is npos. For "
    // ACT=TRUE " the first and last kept positions are 2 and 9, so 9 - 2 + 1 = 8 characters come
    // back.
    if (inicio == std::string::npos) return {};
    return s.substr(inicio, s.find_last_not_of(" \t") - inicio + 1);
}

}  // namespace

TDefinicionGruposCalculo TDefinicionGruposCalculo::DelEstudio() {
    TDefinicionGruposCalculo d;
    for (int v = 0; v < NumVariables(); ++v) {
        if (!Codificada(v)) continue;
        (Variable(v)->EnGrupoCalculo ? d.Grupo : d.Variables).push_back(v);
    }
    if (!d.Grupo.empty()) {
        d.UnitariosActivo = true;
        d.CombinadosActivo = d.Grupo.size() > 1;
        d.Unitarios = GruposCalculoUni();
        d.Combinados = GruposCalculoCom() && d.CombinadosActivo;
    }
    return d;
}

// The first variable passed turns Unitarios on; a second one only makes the combined mode
// available. If Combinados is already on, it stays the mode. Grupo can still be empty after the
// move when no given index was in Variables.
void TDefinicionGruposCalculo::Pasar(const std::vector<int>& variables) {
    if (variables.empty()) return;
    Mover(Variables, Grupo, variables);
    if (Grupo.empty()) return;
    if (!Combinados) Unitarios = true;
    UnitariosActivo = true;
    CombinadosActivo = Grupo.size() > 1;
}

void TDefinicionGruposCalculo::Quitar(const std::vector<int>& variables) {
    if (variables.empty()) return;
    Mover(Grupo, Variables, variables);
    // The order of the two tests matters: with Combinados on, going from two variables to one
    // falls back to Unitarios, while going from two to none passes through the same fallback and
    // the next test then clears Unitarios as well.
    if (Grupo.size() < 2) {
        if (Combinados) Unitarios = true;
        Combinados = false;
        CombinadosActivo = false;
    }
    if (Grupo.empty()) {
        Unitarios = false;
        UnitariosActivo = false;
    }
}

void TDefinicionGruposCalculo::MarcarUnitarios(bool marcado) {
    Unitarios = marcado;
    if (marcado) Combinados = false;
}

void TDefinicionGruposCalculo::MarcarCombinados(bool marcado) {
    // With fewer than two variables the request is dropped and Unitarios keeps its value.
    Combinados = marcado && Grupo.size() >= 2;
    if (Combinados) Unitarios = false;
}

void TDefinicionGruposCalculo::Restablecer() {
    if (!Grupo.empty()) Quitar(Grupo);
}

void TDefinicionGruposCalculo::Vaciar() {
    Variables.clear();
    Grupo.clear();
}

void TDefinicionGruposCalculo::CompletarVariables() {
    for (int v = 0; v < NumVariables(); ++v)
        if (Codificada(v) && !Contiene(Grupo, v) && !Contiene(Variables, v)) Variables.push_back(v);
}

namespace {
EscritorParametros EscritorDe(const TDefinicionGruposCalculo& d) {
    EscritorParametros e(kTituloGruposCalculo);
    e.LineaVacia();
    e.Linea(d.Unitarios ? "ACT=TRUE" : "ACT=FALSE");
    e.Linea(d.Combinados ? "ACTCOM=TRUE" : "ACTCOM=FALSE");
    for (int v : d.Grupo) e.Linea("VAR=" + Variable(v)->Nombre());
    e.LineaVacia();
    e.Linea(kFinLista);
    return e;
}
}  // namespace

std::string TDefinicionGruposCalculo::Texto() const { return EscritorDe(*this).Texto(); }

bool TDefinicionGruposCalculo::Guardar(const std::string& fichero) const {
    // An empty result from the writer counts as not saved.
    return !EscritorDe(*this).Guardar(fichero, kTituloGruposCalculo).empty();
}

bool TDefinicionGruposCalculo::Leer(const std::string& fichero) {
    LectorParametros l;
    return l.Abrir(fichero, kTituloGruposCalculo) && LeerDe(l, fichero);
}

bool TDefinicionGruposCalculo::LeerTexto(const std::string& texto, const std::string& nombre) {
    LectorParametros l;
    l.AbrirTexto(texto, nombre);
    return LeerDe(l, nombre);
}

bool TDefinicionGruposCalculo::LeerDe(LectorParametros& l, const std::string& fichero) {
    const std::string rechazo = MensajeNoContiene(fichero, Traducir("información de Grupos de cálculo"));
    if (!l.LeerCabecera(kTituloGruposCalculo, rechazo, kTituloGruposCalculo)) return false;
    bool unitarios = false;
    bool combinados = false;
    std::string linea;
    while (l.LeerLineaNoVacia(linea)) {
        // The whole line goes to upper case, so "act=true" is understood, and a variable name
        // reaches IndiceVariable in upper case too.
        linea = Mayusculas(Recortado(linea));
        if (linea == kFinLista) break;
        const auto igual = linea.find('=');
        const std::string clave = linea.substr(0, igual);
        const std::string valor = igual == std::string::npos ? std::string() : linea.substr(igual + 1);
        if (clave == "ACT") {
            unitarios = valor == "TRUE";
        } else if (clave == "ACTCOM") {
            combinados = valor == "TRUE";
        } else if (clave == "VAR") {
            const int v = IndiceVariable(valor);
            // An unknown or uncoded variable costs a message but does not stop the reading, which
            // can still return true.
            if (v < 0 || !Codificada(v)) {
                MostrarMensaje(Traducir("No se encuentra la variable") + " " + valor, kTituloGruposCalculo);
            } else if (!Contiene(Grupo, v)) {
                // Taking the variable out of Variables keeps an index from standing in both lists.
                Variables.erase(std::remove(Variables.begin(), Variables.end(), v), Variables.end());
                Grupo.push_back(v);
            }
        }
    }
    UnitariosActivo = CombinadosActivo = !Grupo.empty();
    // The modes are settled after the loop because only then is the size of Grupo known. With ACT
    // and ACTCOM both TRUE, two variables give combined groups alone and one variable gives unit
    // groups alone.
    Unitarios = unitarios;
    Combinados = combinados && Grupo.size() >= 2;
    if (Combinados) Unitarios = false;
    return true;
}

bool TDefinicionGruposCalculo::Aceptar() const {
    for (int v : Variables)
        if (TVariable* var = Variable(v)) var->EnGrupoCalculo = false;
    for (int v : Grupo)
        if (TVariable* var = Variable(v)) var->EnGrupoCalculo = true;
    // A refusal returns ahead of the two Fijar calls, the macro step and the history entry, so
    // nothing is recorded for it.
    if (Combinados && !ComprobarCombinacionesGrupos(kTituloGruposCalculo)) return false;
    FijarGruposCalculoUni(Unitarios);
    FijarGruposCalculoCom(Combinados);
    const std::string texto = Texto();
    GrabarPasoDialogo(texto, kPalabraMacro);
    AgregarAccionDialogo(kCodigoHistorico, kTituloGruposCalculo, texto);
    return true;
}

bool GruposCalculoDisponibles() {
    if (NumRegistrosSeleccionados() == 0) return false;
    for (int v = 0; v < NumVariables(); ++v)
        if (Codificada(v)) return true;
    return false;
}
