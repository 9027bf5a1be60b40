/*
 * Adds a no-answer code to each listed variable and turns the "&" values of the selected records
 * into that code's definition. The rows come from the dialog or from a settings text, which
 * Escritor and Leer write and read in the same line order. Validar must pass over all rows before
 * Trabajar runs, since Trabajar changes the study row by row and does not undo earlier rows.
 * Trabajar first has Codificar add the codes and then walks the records once for all variables
 * together.
 */
#include "centre/VUXVar.h"

#include <algorithm>

#include "model/CodigoList.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "transform/ProgresoTemporizado.h"

namespace {

constexpr const char* kEtiquetaNC = "NC";
constexpr const char* kHistorico = "Generación variables V.U.X.";
constexpr int kTipoCategoria = 1;
constexpr int kTipoMultiple = 2;
constexpr int kTipoAlfanumerico = 5;
constexpr int kTipoExpresion = 13;
constexpr int kTipoVirtual = 14;

TVariable& Var(int indice) { return *VariablePorIndice(indice)->Objeto; }

std::string Titulo() { return Traducir(kTituloVUXVar); }

}  // namespace

const TDescriptorDialogo& DescriptorVUXVar() {
    using P = PasoAceptacion;
    // Validacion stands ahead of Trabajo in this order, and the work relies on it: Trabajar looks
    // names up again without testing for a missing variable.
    static const TDescriptorDialogo d{.titulo = kTituloVUXVar,
                                      .cabecera = kCabeceraVUXVar,
                                      .palabra = "agrvar",
                                      .interprete = true,
                                      .codigo = 84,
                                      .orden = {P::Validacion, P::PasoMacro, P::Trabajo, P::Modificado, P::Refrescos,
                                                P::Modal, P::Historico, P::Cerrar},
                                      .historico = kHistorico};
    return d;
}

std::vector<int> CandidatasVUX() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i) {
        const int t = Var(i).TipoVisual();
        if (t != kTipoMultiple && t != kTipoExpresion && t != kTipoVirtual) r.push_back(i);
    }
    return r;
}

FilaVUX FilaNuevaVUX(int variable) {
    return {Var(variable).Nombre(), "99", Var(variable).TipoVisual() == kTipoAlfanumerico ? " " : "0"};
}

TVUXVar::TVUXVar() : TDialogoMarco(DescriptorVUXVar()) {}

EscritorParametros TVUXVar::Escritor() const {
    EscritorParametros e(kCabeceraVUXVar);
    e.LineaVacia();
    e.Linea(Traducir("Variables"));
    for (const FilaVUX& f : Filas) {
        e.Linea(f.variable);
        e.Linea(f.definicion);
        e.Linea(f.valor);
    }
    e.LineaVacia();
    return e;
}

bool TVUXVar::Leer(LectorParametros& l) {
    std::string linea;
    if (!l.LeerLinea(linea) || linea != kCabeceraVUXVar) {
        MostrarError(Traducir("El fichero no contiene información de agregar"), Titulo());
        return false;
    }
    // Takes the blank line that Escritor puts after the heading. Its content is not checked.
    l.LeerLinea(linea);
    Filas.clear();
    if (!l.LeerLinea(linea) || linea != Traducir("Variables")) {
        MostrarError(Traducir("No se encuentran las variables"), Titulo());
        return false;
    }
    FilaVUX f;
    // Each row is three lines: name, definition and value. An empty name, such as the closing
    // blank line, ends the list.
    while (l.LeerLinea(f.variable) && !f.variable.empty()) {
        f.definicion.clear();
        f.valor.clear();
        l.LeerLinea(f.definicion);
        // A row with an empty or absent value is still kept if its variable exists, but it is the
        // last one read.
        const bool conValor = l.LeerLinea(f.valor) && !f.valor.empty();
        // An unknown variable costs only its own row; after the message, reading goes on with the
        // next.
        if (IndiceVariable(f.variable) >= 0)
            Filas.push_back(f);
        else
            MostrarMensaje(Traducir("No se ha encontrado la variable") + " " + f.variable, Titulo());
        if (!conValor) break;
    }
    return true;
}

// Every row is checked before any code is added, so a refusal leaves the study as it was.
std::optional<TRechazoDialogo> TVUXVar::Validar() {
    if (Filas.empty() || Filas.front().variable.empty())
        return Rechazar(Traducir("No hay variables seleccionadas"), Titulo());
    std::vector<int> vistas;
    for (const FilaVUX& f : Filas) {
        const int v = IndiceVariable(f.variable);
        if (v < 0) return Rechazar(Traducir("La variable") + " " + f.variable + " " + Traducir("no existe"), Titulo());
        const TVariable& var = Var(v);
        // A variable listed twice counts as already having the code, because its first row will
        // add it. No code has been added yet at this point, so the scan below could not find it.
        bool nombre = std::find(vistas.begin(), vistas.end(), v) != vistas.end();
        for (int c = 0; c < var.NumCodigos(); ++c) {
            // Once an "NC" label is met, the definition test stops, so a clash with that same code
            // is reported as a repeated name. With codes "1" and an "NC" defined as "99", a row
            // defined as "99" gets the name message, while a row defined as "1" gets the
            // definition message.
            nombre = nombre || var.EtiquetaCodigo(c) == kEtiquetaNC;
            if (!nombre && var.DefinicionCodigo(c) == f.definicion)
                return Rechazar(Traducir("Se repite la definición del codigo"), Titulo());
        }
        if (nombre) return Rechazar(Traducir("Se repite el nombre del codigo"), Titulo());
        vistas.push_back(v);
    }
    return std::nullopt;
}

bool TVUXVar::Codificar(int variable, const FilaVUX& f) const {
    TVariable& v = Var(variable);
    // A negative result means that the definition was refused. The table options below are then
    // left as they were.
    if (v.AnadirCodigo(kEtiquetaNC, f.definicion) < 0) {
        MostrarError(Traducir("La variable") + " " + f.variable + ": " + Traducir("El valor del código") + " " +
                         f.definicion + " " + Traducir("no es correcto"),
                     Titulo());
        return false;
    }
    // The value is set on the last code, the position the new code has just taken, so no other
    // code may be added in between.
    if (TipoVariable(EstudioActual(), variable) == kTipoCategoria)
        v.Codigos().SetValorNumericoCodigo(v.NumCodigos() - 1, f.valor);
    v.NcFueraBase = true;
    v.MosNcFil = false;
    return true;
}

bool TVUXVar::Trabajar() {
    // Holds only the variables whose code was accepted. The "&" values of a refused variable stay
    // as they are, and the other rows still go ahead.
    std::vector<std::pair<int, std::string>> hechas;
    for (const FilaVUX& f : Filas) {
        const int v = IndiceVariable(f.variable);
        if (Codificar(v, f)) hechas.emplace_back(v, f.definicion);
    }
    TProgresoTemporizado progreso("", NumRegistros());
    for (int r = 0; r < NumRegistros(); ++r) {
        // Advances before the selection test, because the total covers all records and not just
        // the selected ones.
        progreso.Avanzar();
        if (!RegistroSeleccionado(r)) continue;
        for (const auto& [v, definicion] : hechas)
            if (Var(v).EsAmp(r)) EscribirValor(r, v, definicion);
    }
    return true;
}
