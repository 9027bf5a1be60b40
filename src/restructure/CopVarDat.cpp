/*
 * Duplicates variables of the current study together with their data. The shared state is a list
 * of variable names: reading a parameter text fills it, the writer puts it back in the same
 * layout, and validation refuses it when empty. The work step then runs in two stages, first
 * pasting the definitions as new variables and then copying the values record by record from each
 * source.
 */
#include "restructure/CopVarDat.h"

#include <algorithm>
#include <numeric>

#include "model/StringUtils.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/CopiaValores.h"
#include "study/DefinicionesVariables.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kTituloCopVarDat = "Copiar variable con datos (duplicar)";
constexpr const char* kVariablesCopiar = "Variables a copiar";
constexpr const char* kFin = "#";

}  // namespace

const TDescriptorDialogo& DescriptorCopVarDat() {
    static const TDescriptorDialogo d{
        .titulo = kTituloCopVarDat,
        .cabecera = kCabeceraCopVarDat,
        .palabra = "reemesp",
        .interprete = true,
        .codigo = 14,
        .nuncaSobrescribir = true,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Trabajo, PasoAceptacion::PasoMacro,
                  PasoAceptacion::TablaVariables, PasoAceptacion::Rejilla, PasoAceptacion::Modificado,
                  PasoAceptacion::Historico, PasoAceptacion::Modal, PasoAceptacion::Cerrar},
        .historico = "Copiar variables con datos"};
    return d;
}

// Returns study indices in ascending order, keeping just the variables whose visual type lies in 1
// to 5; Leer uses the result as its filter.
std::vector<int> CandidatasCopVarDat(const TEstudi& estudio) {
    std::vector<int> r;
    for (int i = 0; i < estudio.NumVariables(); ++i) {
        const int tipo = estudio.Variable(i)->TipoVisual();
        if (tipo >= 1 && tipo <= 5) r.push_back(i);
    }
    return r;
}

TCopVarDat::TCopVarDat() : TDialogoMarco(DescriptorCopVarDat()) {}

EscritorParametros TCopVarDat::Escritor() const {
    EscritorParametros e(kCabeceraCopVarDat);
    e.LineaVacia();
    e.Linea(kVariablesCopiar);
    for (const std::string& n : Variables) e.Linea(n);
    e.Linea(kFin);
    return e;
}

// Fails only on a wrong header or a missing list title. The old list survives a wrong header,
// because it is cleared after that check. Unknown names are reported and skipped, so a true result
// can still leave the list empty, which Validar then rejects.
bool TCopVarDat::Leer(LectorParametros& l) {
    const std::string titulo = Traducir(Descriptor().titulo);
    if (!l.LeerCabecera(kCabeceraCopVarDat,
                        MensajeNoContiene(l.Fichero(), Traducir("información de copia de variables con datos")), titulo))
        return false;
    Variables.clear();
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kVariablesCopiar) {
        MostrarError(Traducir("No se encuentran las variables a copiar"), titulo);
        return false;
    }
    const TEstudi& e = EstudioActual();
    const std::vector<int> candidatas = CandidatasCopVarDat(e);
    while (l.LeerLinea(linea)) {
        RecortarBlancos(linea);
        if (linea == kFin) break;
        if (linea.empty()) continue;
        const int i = e.IndiceVariable(linea);
        if (i < 0) {
            MostrarMensaje(Traducir("La variable") + " " + linea + " " + Traducir("no existe"), titulo);
            continue;
        }
        // Storing the study's own name makes two lines that resolve to the same variable give one
        // entry. Variables outside the candidates are dropped without a message.
        const std::string nombre = e.NombreVariable(i);
        if (std::find(candidatas.begin(), candidatas.end(), i) != candidatas.end() &&
            std::find(Variables.begin(), Variables.end(), nombre) == Variables.end())
            Variables.push_back(nombre);
    }
    return true;
}

std::optional<TRechazoDialogo> TCopVarDat::Validar() {
    if (Variables.empty()) return Rechazar(Traducir("Al menos deben haber una variable"), Traducir(Descriptor().titulo));
    return std::nullopt;
}

bool TCopVarDat::Trabajar() {
    TEstudi& e = EstudioActual();
    copias_.clear();
    std::string texto;
    for (const std::string& n : Variables) texto += CopiarVariablesTexto(e, e.IndiceVariable(n));
    if (texto.empty()) return true;
    std::vector<std::string> origenes;
    // Entry k of origenes belongs to entry k of copias_. Both hold names, so indices are looked up
    // after the paste has changed the study.
    copias_ = PegarVariables(e, texto, &origenes);
    // Selects every record by its zero-based index: 3 records give 0, 1, 2.
    std::vector<int> registros(static_cast<std::size_t>(e.NumRegistros()));
    std::iota(registros.begin(), registros.end(), 0);
    TformBarPro::Iniciar(Traducir("Copiando variable"), static_cast<int>(copias_.size()));
    for (std::size_t k = 0; k < copias_.size(); ++k) {
        // A copy with no source name keeps its definition but gets no values here; the bar still
        // advances, matching its total.
        if (!origenes[k].empty()) CopiarValor(e, e.IndiceVariable(copias_[k]), 0, e, e.IndiceVariable(origenes[k]), registros);
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    return true;
}
