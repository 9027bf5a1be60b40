/*
 * Runs the table form of the segmentation: it keeps the settings, reads and writes them as text,
 * checks them and computes the tree in one call, with no interactive mode. Validar has to succeed
 * before Trabajar, which uses the numeric limits it stores. Trabajar then creates the segment
 * variable if asked, moves the tree into a result object, sends that object's page to the output
 * and opens its window.
 */
#include "multivariate/SegmenTabla.h"

#include <algorithm>
#include <new>
#include <optional>

#include "model/Misc.h"
#include "model/Variable.h"
#include "multivariate/ArbolJhiTabla.h"
#include "multivariate/ComprobacionesSegmentacion.h"
#include "multivariate/ResultadoArbolJhi.h"
#include "multivariate/ResultadoArbolSeg.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Memoria.h"

namespace {


std::string T(const char* texto) { return Traducir(texto); }
std::string Titulo() { return T(kTituloSegmentacionTabla); }

// Escritor writes these words for the two check boxes; Leer compares with the false one alone.
const char* Booleano(bool b) { return b ? kVerdaderoSegmentacion : kFalsoSegmentacion; }

}  // namespace

const TDescriptorDialogo& DescriptorSegmenTabla() {
    // Built on the first call and kept for the whole program, so callers may hold the reference.
    static const TDescriptorDialogo d{
        .titulo = kTituloSegmentacionTabla,
        .cabecera = kCabeceraSegmentacionTabla,
        .palabra = "segmen",
        .interprete = false,
        .codigo = 78,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                  PasoAceptacion::Refrescos, PasoAceptacion::PasoMacro, PasoAceptacion::Modal,
                  PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

// The separator is taken when the object is built, giving for example "0,05" where the comma is in
// use.
TSegmenTabla::TSegmenTabla() : TDialogoMarco(DescriptorSegmenTabla()), EditSig("0" + TMisc::SeparadorDecimal() + "05") {}

// Keeps the order in which variables were added; a repeated one changes nothing and returns false.
bool TSegmenTabla::AnadirIndependiente(int variable) {
    if (std::find(Independientes.begin(), Independientes.end(), variable) != Independientes.end()) return false;
    Independientes.push_back(variable);
    return true;
}

void TSegmenTabla::QuitarIndependiente(int variable) {
    Independientes.erase(std::remove(Independientes.begin(), Independientes.end(), variable), Independientes.end());
}

// The limits, check boxes and tree options are left alone.
void TSegmenTabla::Restablecer() {
    Independientes.clear();
    Dependiente = -1;
}

// Leer depends on this order: after the list of independents the lines carry no headings and are
// told apart by position alone.
EscritorParametros TSegmenTabla::Escritor() const {
    EscritorParametros e(kCabeceraSegmentacionTabla);
    e.LineaVacia();
    e.Linea(kLineaIndependientesSegmentacion);
    for (int v : Independientes) e.Linea(EstudioActual().Variable(v)->Nombre());
    e.LineaVacia();
    // An empty line stands for no dependent and keeps the following lines in their places.
    e.Linea(Dependiente >= 0 ? EstudioActual().Variable(Dependiente)->Nombre() : std::string());
    e.Linea(EditCasos);
    e.Linea(EditSig);
    EscribirOpcionesArbol(e, Mostrar, DivCheck, NodDiv, CreaVar);
    e.Linea(Booleano(CasosCheck));
    e.Linea(Booleano(SigCheck));
    return e;
}

bool TSegmenTabla::Leer(LectorParametros& l) {
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kCabeceraSegmentacionTabla) {
        MostrarError(MensajeNoContiene(l.Fichero(), T("información de la segmentación de tabla")), Titulo());
        return false;
    }
    // Done after the heading has matched, so a text of another kind does not wipe the current
    // settings.
    Restablecer();
    if (!l.LeerLineaNoVacia(linea) || linea != kLineaIndependientesSegmentacion) {
        MostrarError(T("No se encuentran las variables independientes"), Titulo());
        return false;
    }
    LeerListaVariables(l, Independientes, T("No se ha encontrado la variable independiente"), Titulo());
    if (l.LeerLinea(linea)) Dependiente = LeerVariableDependiente(linea, Titulo());
    if (l.LeerLinea(linea)) EditCasos = linea;
    if (l.LeerLinea(linea)) EditSig = linea;
    LeerOpcionesArbol(l, {Mostrar, DivCheck, NodDiv, CreaVar});
    // Any word other than the false one switches the box on. A text that ends before these two
    // lines leaves both boxes as they were.
    if (l.LeerLinea(linea)) CasosCheck = linea != kFalsoSegmentacion;
    if (l.LeerLinea(linea)) SigCheck = linea != kFalsoSegmentacion;
    return true;
}

// The checks stop at the first failure, whose message is the one shown.
std::optional<TRechazoDialogo> TSegmenTabla::Validar() {
    if (auto r = RechazoNumeroIndependientes(Independientes, Titulo())) return r;
    if (Dependiente < 0) return Rechazar(T("Se debe de introducir la variable dependiente"), Titulo());
    if (auto r = RechazoCodigosIndependientes(Independientes, Titulo())) return r;
    OpcionesCorte o{.casosCheck = CasosCheck, .casos = EditCasos, .sigCheck = SigCheck, .significacion = EditSig};
    if (auto r = RechazoOpcionesCorte(o, Titulo())) return r;
    // Reached only when every check has passed, so a rejected accept does not disturb the limits
    // of the previous one.
    casosMinimos_ = o.minimos;
    significacion_ = o.maxima;
    return std::nullopt;
}

bool TSegmenTabla::Trabajar() {
    const AjustesSegmenTabla a{.dependiente = Dependiente,
                               .independientes = Independientes,
                               .casosCheck = CasosCheck,
                               .casosMinimos = casosMinimos_,
                               .sigCheck = SigCheck,
                               .significacion = significacion_};
    // Stays empty if the calculation runs out of memory, which is how the test below detects the
    // failure.
    std::optional<ArbolJhiTabla> arbol;
    // Both kinds of memory failure end in the same message and a false return; other exceptions
    // pass through to the caller.
    try {
        arbol = CalcularArbolJhi(a);
    } catch (const std::bad_alloc&) {
    } catch (const eMemException&) {
    }
    if (!arbol) {
        MostrarError(T("No se ha podido calcular el árbol de segmentación"), T("Segmentación"));
        return false;
    }
    // Copied as text, so the name does not depend on the variable object while the segment
    // variable is being created.
    const std::string dependiente = EstudioActual().Variable(Dependiente)->Nombre();
    // Has to come before the tree is moved into the result, after which arbol no longer holds it.
    if (CreaVar) CrearVariableSegmentosJhi(*arbol, dependiente);
    // A minimum of 0 tells the result that the limit on cases is off.
    auto* resultado = new TResultadoArbolSegTabla(std::move(*arbol), NumRegistrosSeleccionados(), dependiente,
                                                  Independientes, CasosCheck ? casosMinimos_ : 0);
    // Holds the result while its page is sent and its window opened. The matching Soltar gives up
    // this reference, so resultado must not be used after it.
    resultado->Retener();
    std::optional<SalidaResultados> resultados;
    if (!Salida) resultados.emplace();
    // The page is read from the result object, so it is sent while the reference is held.
    EnviarPaginaResultados(Salida ? *Salida : *resultados, resultado->resultados);
    MostrarVentanaResultado(*resultado);
    resultado->Soltar();
    return true;
}
