/*
 * Checks and settings-text reading shared by the segmentation dialogs. Each check returns at its
 * first failure with a translated message under the given title, or nullopt when all is well;
 * RechazoOpcionesCorte also leaves the parsed limits in the options it is given. The tree options
 * travel as three lines in a fixed order, so the writer and the reader must change together.
 */
#include "multivariate/ComprobacionesSegmentacion.h"

#include <algorithm>

#include "model/CodComList.h"
#include "model/Misc.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

// Compared letter for letter with the lines read in LeerListaVariables, so its spelling must stay
// as it is.
constexpr const char* kLineaIndependientesAntigua = "Variables indepedientes";
// This limit and the next are also written out in the messages below, which are translation keys.
constexpr int kMaxIndependientes = 50;
constexpr int kMaxCodigos = 255;

std::string T(const char* texto) { return Traducir(texto); }

// resto is joined as it comes, so it brings its own leading space.
std::string MensajeVariable(const std::string& nombre, const std::string& resto) {
    return T("La variable") + " " + nombre + resto;
}

// A code's definition, taken as a value, that falls into two codes.
bool CodigosNoDisjuntos(int variable) {
    const TVariable& v = *EstudioActual().Variable(variable);
    for (int c = 0; c < v.NumCodigos(); ++c) {
        const std::string definicion = v.DefinicionCodigo(c);
        // The first code that takes the definition need not be c. If it is code 0, the second
        // search starts at 1, and a hit there, say at code 2, proves the overlap. A definition
        // that no code takes is passed over.
        const int primero = BuscarCodigoDeValor(variable, 0, definicion);
        if (primero >= 0 && BuscarCodigoDeValor(variable, primero + 1, definicion) >= 0) return true;
    }
    return false;
}

}  // namespace

std::optional<TRechazoDialogo> RechazoNumeroIndependientes(const std::vector<int>& independientes,
                                                           const std::string& titulo) {
    if (independientes.empty()) return Rechazar(T("Debe definir al menos 1 variable independiente"), titulo);
    if (static_cast<int>(independientes.size()) > kMaxIndependientes)
        return Rechazar(T("Máximo 50 variables a analizar"), titulo);
    return std::nullopt;
}

std::optional<TRechazoDialogo> RechazoCodigosIndependientes(const std::vector<int>& independientes,
                                                            const std::string& titulo) {
    // The cheap counts come first, so the pairwise search runs on 1 to 255 codes at most.
    for (int v : independientes) {
        const TVariable& var = *EstudioActual().Variable(v);
        const int n = var.NumCodigos();
        if (n == 0) return Rechazar(MensajeVariable(var.Nombre(), " " + T("no está codificada")), titulo);
        if (n > kMaxCodigos) return Rechazar(MensajeVariable(var.Nombre(), T(" tiene más de 255 códigos")), titulo);
        if (CodigosNoDisjuntos(v))
            return Rechazar(MensajeVariable(var.Nombre(), T(" tiene particiones de códigos no disjuntas")), titulo);
    }
    return std::nullopt;
}

std::optional<TRechazoDialogo> RechazoOpcionesCorte(OpcionesCorte& o, const std::string& titulo) {
    const int registros = NumRegistrosSeleccionados();
    if (registros == 0) return Rechazar(T("No hay registros de datos activos"), titulo);
    o.minimos = 10;
    if (o.casosCheck) {
        if (!LeerEnteroDeLinea(o.casos, o.minimos))
            return Rechazar(T("El porcentaje del número de registros es erróneo"), titulo);
        // The halving is a whole division: 101 active records allow 2 to 50, and with 3 records no
        // number passes.
        if (o.minimos <= 1 || o.minimos > registros / 2)
            return Rechazar(T("El porcentaje del número de registros no está dentro") + T(" del rango permitido."), titulo);
    }
    o.maxima = 0.05;
    // ParseNumber fills maxima before the range tests read it, so the order of the conditions
    // matters. 0.5 itself is accepted and 0 is not.
    if (o.sigCheck && (!numfmt::ParseNumber(o.significacion, TMisc::SeparadorDecimal().front(), o.maxima) ||
                       !(o.maxima > 0.0) || o.maxima > 0.5))
        return Rechazar(T("La significación máxima es errónea"), titulo);
    return std::nullopt;
}

void EscribirOpcionesArbol(EscritorParametros& e, bool mostrar, bool dividir, int niveles, bool crearVariable) {
    e.Linea(mostrar ? kVerdaderoSegmentacion : kFalsoSegmentacion);
    // One line carries both the switch and its value: "3" means divided at 3 levels.
    e.Linea(dividir ? numfmt::IntToStr(niveles) : std::string(kFalsoSegmentacion));
    e.Linea(crearVariable ? kVerdaderoSegmentacion : kFalsoSegmentacion);
}

// o is const but holds references, so the assignments change the caller's variables.
void LeerOpcionesArbol(LectorParametros& l, const OpcionesArbol& o) {
    std::string linea;
    // Read just to move on to the second line.
    l.LeerLinea(linea);
    o.mostrar = true;
    if (l.LeerLinea(linea)) {
        // Anything but "False" turns the division on. The number is then held within 2 and 5 ("9"
        // gives 5), while text that is no integer leaves the caller's levels as they were.
        o.dividir = linea != kFalsoSegmentacion;
        int niveles = 0;
        if (o.dividir && LeerEnteroDeLinea(linea, niveles)) o.niveles = std::clamp(niveles, 2, 5);
    }
    // With the line missing this becomes false, and the && keeps the previous line's text from
    // being compared.
    o.crearVariable = l.LeerLinea(linea) && linea == kVerdaderoSegmentacion;
}

void LeerListaVariables(LectorParametros& l, std::vector<int>& lista, const std::string& noEncontrada,
                        const std::string& titulo) {
    std::string linea;
    while (l.LeerLinea(linea) && !linea.empty()) {
        if (linea == kLineaIndependientesAntigua) continue;
        const int v = VariableDeTexto(linea, noEncontrada, titulo);
        // lista is not emptied first, so names it already holds count as repeats too.
        if (v >= 0 && std::find(lista.begin(), lista.end(), v) == lista.end()) lista.push_back(v);
    }
}

int LeerVariableDependiente(const std::string& linea, const std::string& titulo) {
    // An empty line means no dependent chosen, so it gives -1 without the not-found message.
    if (linea.empty()) return -1;
    return VariableDeTexto(linea, T("No se ha encontrado la variable dependiente"), titulo);
}
