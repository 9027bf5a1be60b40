/*
 * Chooses the variable that weights the study, or none. A choice arrives from the constructor,
 * from settings text or from a newly made expression variable, and passes through Elegir, which
 * loads the matching expression for editing. Validar turns the choice into the result, storing the
 * edited expression when there is one, and AplicarPonderacion hands that result to the study. It
 * belongs after an accepted Validar, because until then the result is still the weight given at
 * the start.
 */
#include "transform/ActPon.h"

#include <algorithm>

#include "formula/Evaluador.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

constexpr int kTipoExpresion = 13;
constexpr int kDecimalesExpresion = 2;
constexpr const char* kClaveVariable = "VAR";
constexpr const char* kClaveSinPeso = "NOPON";

// The kinds here are visual types; HayVariablesPonderables asks with its own set of kinds, so a
// change to one list does not carry over to the other.
bool EsCandidata(int tipo) { return tipo == 3 || tipo == 4 || tipo == 9 || tipo == 10 || tipo == kTipoExpresion; }

const TVariable* Variable(int indice) {
    const TEntradaVariable* e = indice >= 0 ? VariablePorIndice(indice) : nullptr;
    return e ? e->Objeto.get() : nullptr;
}

// The candidate of that name, letter case aside; -1 when none.
int CandidataDeNombre(const std::string& nombre) {
    const std::string buscado = cp1252::Upper(nombre);
    for (int i : CandidatasPonderacion())
        if (cp1252::Upper(Variable(i)->Nombre()) == buscado) return i;
    return -1;
}

}  // namespace

const TDescriptorDialogo& DescriptorActPon() {
    using P = PasoAceptacion;
    static const TDescriptorDialogo d{.titulo = kTituloActPon,
                                      .cabecera = kCabeceraActPon,
                                      .palabra = "ponder",
                                      .interprete = true,
                                      .codigo = 0,
                                      .orden = {P::Validacion, P::PasoMacro, P::Modal, P::Historico}};
    return d;
}

std::vector<int> CandidatasPonderacion() {
    std::vector<int> indices;
    for (int i = 0; i < NumVariables(); ++i)
        if (const TVariable* v = Variable(i); v && EsCandidata(v->TipoVisual())) indices.push_back(i);
    return indices;
}

// The mask has bits 3, 4 and 8 set, 8 + 16 + 256 = 280, one bit per kind counted.
bool HayVariablesPonderables() { return NumVariablesDeTipos((1u << 3) | (1u << 4) | (1u << 8)) > 0; }

TActPon::TActPon(int peso) : TDialogoMarco(DescriptorActPon()), resultado_(peso) {
    // A weight that is no candidate stays as the result but is not chosen, so accepting without a
    // new choice yields -1.
    const std::vector<int> candidatas = CandidatasPonderacion();
    if (std::find(candidatas.begin(), candidatas.end(), peso) != candidatas.end()) Elegir(peso);
}

void TActPon::Elegir(int indice) {
    eleccion_ = Variable(indice) ? indice : -1;
    Expresion = EleccionEsExpresion() ? Variable(eleccion_)->Expresion() : std::string();
}

bool TActPon::EleccionEsExpresion() const {
    const TVariable* v = Variable(eleccion_);
    return v && v->TipoVisual() == kTipoExpresion;
}

EscritorParametros TActPon::Escritor() const {
    EscritorParametros w(kCabeceraActPon);
    w.LineaVacia();
    const TVariable* v = Variable(eleccion_);
    w.Linea(v ? std::string(kClaveVariable) + "=" + v->Nombre() : std::string(kClaveSinPeso) + "=");
    w.LineaVacia();
    w.Linea(kFinLista);
    return w;
}

bool TActPon::Leer(LectorParametros& lector) {
    const std::string titulo = Traducir(kTituloActPon);
    if (!lector.LeerCabecera(kCabeceraActPon,
                             MensajeNoContiene(lector.Fichero(), Traducir("información de ponderación")), titulo))
        return false;
    // Worked on in a local copy so that a failed read leaves the choice alone. With neither key in
    // the text the present choice stays, and with several the last one wins.
    int eleccion = eleccion_;
    std::string linea;
    while (lector.LeerLineaNoVacia(linea)) {
        std::string t = linea;
        RecortarBlancos(t);
        t = cp1252::Upper(t);
        if (t == kFinLista || lector.FinDeFichero()) break;
        const std::size_t igual = t.find('=');
        const std::string clave = t.substr(0, igual);
        const std::string valor = igual == std::string::npos ? std::string() : t.substr(igual + 1);
        if (clave == kClaveSinPeso) {
            eleccion = -1;
        } else if (clave == kClaveVariable) {
            eleccion = CandidataDeNombre(valor);
            if (eleccion < 0) {
                MostrarError(Traducir("No se encuentra la variable") + " " + valor, titulo);
                return false;
            }
        }
    }
    Elegir(eleccion);
    return true;
}

std::optional<TRechazoDialogo> TActPon::Validar() {
    if (!EleccionEsExpresion()) {
        resultado_ = eleccion_;
        return std::nullopt;
    }
    // The value is thrown away; evaluating is the test that the text compiles. An expression A+1
    // is tried as RESULT:=A+1; and a refusal leaves both the variable and the earlier result
    // unchanged.
    double valor = 0.0;
    if (!EvaluarExpresionActual("RESULT:=" + Expresion + ";", valor))
        return Rechazar(Traducir("La expresión aritmética no es correcta"), Traducir(kTituloActPon));
    VariablePorIndice(eleccion_)->Objeto->SetTexto2(Expresion);
    MarcarModificado(true);
    resultado_ = eleccion_;
    return std::nullopt;
}

int TActPon::CrearVariableExpresion() {
    const int v = CrearVariable(NombreVariableLibre(kRaizPonderar), kTipoExpresion);
    if (v < 0) return -1;
    TVariable& nueva = *VariablePorIndice(v)->Objeto;
    nueva.SetDecimales(kDecimalesExpresion);
    nueva.SetTexto2("0");
    VaciarVariable(v);
    MarcarModificado(true);
    // Chosen last, so that the expression loaded for editing is the one just set.
    Elegir(v);
    return v;
}

void AplicarPonderacion(const TActPon& ponderacion) { FijarVariablePonderacion(ponderacion.Resultado()); }
