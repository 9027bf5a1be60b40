/*
 * Turns each code of the chosen variables into a numeric variable of its own, filled with the Si
 * or No text over the active records. Names are collected in Variables by Anadir or Leer, Validar
 * checks them together with the two values, and Trabajar hands over to Dicotomizar. Dicotomizar
 * first settles whether existing variables can be reused, then prepares one target per code, and
 * fills them all in one call at the end. Escritor and Leer share one text layout, so a change in
 * one needs the same change in the other.
 */
#include "transform/DicotoVar.h"

#include <algorithm>
#include <memory>

#include "macros/FicheroParametrosDialogo.h"
#include "model/CodComList.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "transform/RellenoBinarias.h"

namespace {

constexpr const char* kSeccionVariables = "Variables";
constexpr const char* kNoEncontrada = "No se ha encontrado la variable";
constexpr const char* kClaveSustituir = "SUSTIT";
constexpr const char* kClaveNegar = "NEGAR";
constexpr int kTipoMetrica = 3;

std::string Titulo() { return Traducir(kTituloDicotoVar); }

// Dereferences the lookup without a check, so the index must be that of an existing variable.
TVariable& Var(int indice) { return *VariablePorIndice(indice)->Objeto; }

// The code index counts from 0 but the suffix from 1: code 0 of P5 gives P5_1.
std::string NombreDicotomica(const std::string& fuente, int codigo) {
    return fuente + "_" + numfmt::IntToStr(codigo + 1);
}

}  // namespace

const TDescriptorDialogo& DescriptorDicotoVar() {
    // Static, so the reference passed to the TDialogoMarco constructor stays valid for as long as
    // the dialog needs it.
    static const TDescriptorDialogo d{
        .titulo = kTituloDicotoVar,
        .cabecera = kCabeceraDicotoVar,
        .palabra = "binari",
        .interprete = true,
        .codigo = 11,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::PasoMacro,
                  PasoAceptacion::Trabajo, PasoAceptacion::Modificado, PasoAceptacion::Refrescos,
                  PasoAceptacion::Modal,
                  PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

std::vector<int> CandidatasDicotomizar() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i) {
        const int tipo = TipoVariable(EstudioActual(), i);
        if (tipo >= 1 && tipo <= 5 && Var(i).NumCodigos() > 0) r.push_back(i);
    }
    return r;
}

void TDicotoVar::Anadir(const std::string& nombre) {
    if (std::find(Variables.begin(), Variables.end(), nombre) == Variables.end()) Variables.push_back(nombre);
}

void TDicotoVar::Restablecer() {
    // Sustituir and Negar are not touched here and keep their current values.
    Variables.clear();
    Si = "1";
    No = "0";
}

EscritorParametros TDicotoVar::Escritor() const {
    EscritorParametros e(kCabeceraDicotoVar);
    e.LineaVacia();
    e.Linea(kSeccionVariables);
    // The blank line that closes the list is what Leer uses to know where the names end.
    e.Lista(Variables, FinLista::LineaVacia);
    e.Linea(Si);
    e.Linea(No);
    e.LineaVacia();
    e.Indicador(kClaveSustituir, Sustituir);
    e.LineaVacia();
    e.Indicador(kClaveNegar, Negar);
    return e;
}

bool TDicotoVar::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kCabeceraDicotoVar, Traducir("El fichero no contiene información sobre dicotomizar"),
                        Titulo()))
        return false;
    Restablecer();
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kSeccionVariables) {
        MostrarError(Traducir(kNoEncontrada), Titulo());
        return false;
    }
    for (const std::string& nombre : l.LeerLista(FinLista::LineaVacia))
        if (VariableDeTexto(nombre, Traducir(kNoEncontrada), Titulo()) >= 0) Anadir(nombre);
    // If the text ends here, the values 1 and 0 set by Restablecer stay.
    if (l.LeerLinea(linea)) Si = linea;
    if (l.LeerLinea(linea)) No = linea;
    // Consumes the blank line that Escritor puts before each flag; without it LeerIndicador would
    // start on the wrong line.
    l.LeerLinea(linea);
    l.LeerIndicador(kClaveSustituir, Sustituir);
    l.LeerLinea(linea);
    l.LeerIndicador(kClaveNegar, Negar);
    return true;
}

std::optional<TRechazoDialogo> TDicotoVar::Validar() {
    if (Variables.empty()) return Rechazar(Traducir("Debe definir variables a analizar"), Titulo());
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), Titulo());
    if (const auto mensaje = MotivoValoresSiNo(Si, No)) return Rechazar(Traducir(*mensaje), Titulo());
    return std::nullopt;
}

void TDicotoVar::Dicotomizar() {
    std::vector<int> fuentes;
    for (const std::string& nombre : Variables)
        if (const int i = IndiceVariable(nombre); i >= 0) fuentes.push_back(i);
    // Reuse is all or nothing: if P5_1 and P5_2 exist but P5_3 does not, Sustituir is turned off
    // for every source and a full new set is created. The member itself changes, so a later
    // Escritor writes the new value.
    for (const int f : fuentes)
        for (int k = 0; k < Var(f).NumCodigos(); ++k)
            if (IndiceVariable(NombreDicotomica(Var(f).Nombre(), k)) < 0) Sustituir = false;

    std::vector<TFuenteBinaria> preparadas;
    for (const int f : fuentes) {
        TFuenteBinaria p{.variable = f, .lista = CrearCodComList(f)};
        const TVariable& s = Var(f);
        for (int k = 0; k < s.NumCodigos(); ++k) {
            const std::string nombre = NombreDicotomica(s.Nombre(), k);
            if (Sustituir) {
                // A reused variable keeps its text, alias and codes; only its data are filled
                // again.
                p.binarias.push_back(IndiceVariable(nombre));
                continue;
            }
            const int d = CrearVariable(EstudioActual().NombreNoUsado(nombre), kTipoMetrica);
            TVariable& v = Var(d);
            const std::string etiqueta = s.EtiquetaCodigo(k);
            v.SetTexto(s.Texto());
            // For a code labelled Mujer the new variable gets the codes Mujer for Si and Resto for
            // No, or "No Mujer" when Negar is set. Negar changes this label only, not the values
            // stored.
            v.Alias = etiqueta;
            v.AnadirCodigo(etiqueta, Si);
            v.AnadirCodigo(Negar ? Traducir("No ") + etiqueta : Traducir("Resto"), No);
            // Pushed in code order in both branches, so position k of binarias belongs to code k
            // of the source.
            p.binarias.push_back(d);
        }
        preparadas.push_back(std::move(p));
    }
    RellenarBinarias(preparadas, Si, No);
}

bool TDicotoVar::Trabajar() {
    Dicotomizar();
    return true;
}
