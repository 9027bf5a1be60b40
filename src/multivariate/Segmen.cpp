/*
 * Holds the settings of a segmentation run, moves them to and from a parameter text, and turns an
 * accepted set into a tree with its result pages. The variable lists hold study indices, edited by
 * the add and remove methods or filled by Leer. Validar has to pass before Trabajar, because it
 * sets the numeric limits the run uses. Trabajar copies the settings into datos_, which the data
 * preparation, the tree builder and the output functions then share, and ends in Entregar, which
 * shows or frees the tree.
 */
#include "multivariate/Segmen.h"

#include <algorithm>

#include "formula/Evaluador.h"
#include "model/Misc.h"
#include "model/Variable.h"
#include "multivariate/ComprobacionesSegmentacion.h"
#include "multivariate/ResultadoArbolSeg.h"
#include "multivariate/ResultadosSegmentacion.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

// Escritor writes these headings and Leer compares them letter by letter, so a changed text makes
// settings saved earlier unreadable.
constexpr const char* kLineaUnicos = "Variables con un código";
constexpr const char* kLineaConsecutivos = "Variables códigos consecutivos";
// The test is strict: 10 codes stay out of Unicos, 11 go in. With 11 codes NumParticiones gives
// 203 candidates, against 11 for a variable in Unicos.
constexpr int kCodigosParaUnico = 10;

std::string T(const char* texto) { return Traducir(texto); }
std::string Titulo() { return T(kTituloSegmentacion); }

// The index must belong to the study that is current at the time of the call; the lists keep bare
// indices, not pointers.
const TVariable* Var(int v) { return EstudioActual().Variable(v); }

bool Contiene(const std::vector<int>& lista, int v) { return std::find(lista.begin(), lista.end(), v) != lista.end(); }

bool Anadir(std::vector<int>& lista, int v) {
    if (Contiene(lista, v)) return false;
    lista.push_back(v);
    return true;
}

void Quitar(std::vector<int>& lista, int v) { lista.erase(std::remove(lista.begin(), lista.end(), v), lista.end()); }

}  // namespace

// Both descriptors are built once and live as long as the program, so the reference can be handed
// to the base class. In orden, Validacion has to stay ahead of Trabajo, which reads the limits it
// leaves.
const TDescriptorDialogo& DescriptorSegmen(TipoSegmentacion tipo) {
    const auto descriptor = [](bool aid) {
        return TDescriptorDialogo{
            .titulo = kTituloSegmentacion,
            .cabecera = aid ? kCabeceraSegmentacionAid : kCabeceraSegmentacionJhi,
            .palabra = kPalabraSegmentacion,
            .interprete = true,
            .codigo = aid ? 72 : 73,
            .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                      PasoAceptacion::Refrescos, PasoAceptacion::PasoMacro, PasoAceptacion::Modal,
                      PasoAceptacion::Historico, PasoAceptacion::Cerrar},
            .historico = aid ? "Segmentación AID" : "Segmentación Jhi"};
    };
    static const TDescriptorDialogo aid = descriptor(true);
    static const TDescriptorDialogo jhi = descriptor(false);
    return tipo == TipoSegmentacion::Aid ? aid : jhi;
}

// The default significance is a text with the decimal separator in use, for example "0,05" with a
// comma, as if it had been typed.
TSegmen::TSegmen(TipoSegmentacion tipo)
    : TDialogoMarco(DescriptorSegmen(tipo)), EditSig("0" + TMisc::SeparadorDecimal() + "05"), tipo_(tipo) {}

// Condicion, Descripcion, the limits and the tree options keep their values.
void TSegmen::Restablecer() {
    Independientes.clear();
    Unicos.clear();
    Consecutivos.clear();
    Dependiente = -1;
}

// Unicos and Consecutivos are filled directly, without the mutual exclusion of AnadirUnico and
// AnadirConsecutivo. A variable of type 3 with 12 codes thus enters both, and ParticionesVariable
// then yields two candidates for it: code 0 and code 11, each against the rest.
bool TSegmen::AnadirIndependiente(int variable) {
    if (!Anadir(Independientes, variable)) return false;
    const TVariable* v = Var(variable);
    if (v->NumCodigos() > kCodigosParaUnico) Anadir(Unicos, variable);
    if (v->TipoDato() == 3 || v->TipoDato() == 4) Anadir(Consecutivos, variable);
    return true;
}

void TSegmen::QuitarIndependiente(int variable) {
    Quitar(Independientes, variable);
    Quitar(Unicos, variable);
    Quitar(Consecutivos, variable);
}

// Membership of Independientes is not required here; PrepararDatos looks up the flags for the
// independents alone.
bool TSegmen::AnadirUnico(int variable) {
    if (variable == Dependiente || Contiene(Consecutivos, variable)) return false;
    return Anadir(Unicos, variable);
}

bool TSegmen::AnadirConsecutivo(int variable) {
    if (variable == Dependiente || Contiene(Unicos, variable)) return false;
    return Anadir(Consecutivos, variable);
}

// Leer takes the lines in this same order, so the two must change together. CasosCheck, SigCheck,
// CheckAut and Descripcion are not written, and reading a text leaves them as they were.
EscritorParametros TSegmen::Escritor() const {
    EscritorParametros e(Descriptor().cabecera);
    e.LineaVacia();
    const auto lista = [&e](const char* titulo, const std::vector<int>& variables) {
        e.Linea(titulo);
        for (int v : variables) e.Linea(Var(v)->Nombre());
        e.LineaVacia();
    };
    lista(kLineaIndependientesSegmentacion, Independientes);
    lista(kLineaUnicos, Unicos);
    lista(kLineaConsecutivos, Consecutivos);
    // Without a dependent an empty line is still written, because the lines from here on are
    // recognised by position and not by a heading.
    e.Linea(Dependiente >= 0 && Var(Dependiente) ? Var(Dependiente)->Nombre() : std::string());
    e.Linea(Condicion);
    e.Linea(EditCasos);
    e.Linea(EditSig);
    EscribirOpcionesArbol(e, Mostrar, DivCheck, NodDiv, CreaVar);
    return e;
}

bool TSegmen::Leer(LectorParametros& l) {
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || (linea != kCabeceraSegmentacionAid && linea != kCabeceraSegmentacionJhi)) {
        MostrarError(MensajeNoContiene(l.Fichero(), T("información de la segmentación")), Titulo());
        return false;
    }
    // Emptied only once the heading has matched, so a text of another kind leaves the settings
    // intact. A section missing further down returns false with the lists as read so far.
    Restablecer();
    const auto seccion = [&](const char* cabecera, const char* falta) {
        if (l.LeerLineaNoVacia(linea) && linea == cabecera) return true;
        MostrarError(T(falta), Titulo());
        return false;
    };
    if (!seccion(kLineaIndependientesSegmentacion, "No se encuentran las variables independientes")) return false;
    LeerListaVariables(l, Independientes, T("No se ha encontrado la variable independiente"), Titulo());
    if (!seccion(kLineaUnicos, "No se encuentran las variables con un código/partición")) return false;
    LeerListaVariables(l, Unicos, T("No se ha encontrado la variable"), Titulo());
    if (!seccion(kLineaConsecutivos, "No se encuentran las variables con un código")) return false;
    LeerListaVariables(l, Consecutivos, T("No se ha encontrado la variable"), Titulo());
    // From here a missing line is no error: a text that ends early leaves the remaining settings
    // at their present values.
    if (l.LeerLinea(linea)) Dependiente = LeerVariableDependiente(linea, Titulo());
    if (l.LeerLinea(linea)) Condicion = linea;
    if (l.LeerLinea(linea)) EditCasos = linea;
    if (l.LeerLinea(linea)) EditSig = linea;
    LeerOpcionesArbol(l, {Mostrar, DivCheck, NodDiv, CreaVar});
    return true;
}

// The first check to fail decides the message, so the order of the checks is visible to the user.
// AID needs a dependent, the other kind a condition.
std::optional<TRechazoDialogo> TSegmen::Validar() {
    const bool aid = tipo_ == TipoSegmentacion::Aid;
    if (auto r = RechazoNumeroIndependientes(Independientes, Titulo())) return r;
    if (aid && Dependiente < 0) return Rechazar(T("Se debe de introducir la variable dependiente"), Titulo());
    if (!aid && Condicion.empty()) return Rechazar(T("Ha de introducir una condición para dividir la muestra"), Titulo());
    bool cumple = false;
    // The condition is evaluated just to learn whether it can be; the value left in cumple is not
    // used.
    if (!aid && !EvaluarCondicionActual(Condicion, cumple))
        return Rechazar(T("La condición de filtro no es correcta"), Titulo());
    if (auto r = RechazoCodigosIndependientes(Independientes, Titulo())) return r;
    OpcionesCorte o{.casosCheck = CasosCheck, .casos = EditCasos, .sigCheck = SigCheck, .significacion = EditSig};
    if (auto r = RechazoOpcionesCorte(o, Titulo())) return r;
    // RechazoOpcionesCorte leaves the parsed limits in o. They are stored after the last check, so
    // a rejected accept keeps the earlier numbers.
    casosMinimos_ = o.minimos;
    significacion_ = o.maxima;
    return std::nullopt;
}

bool TSegmen::Trabajar() {
    datos_ = DatosSegmentacion{};
    // A reference into datos_, so the settings travel with the data to every function called
    // below.
    AjustesSegmentacion& a = datos_.ajustes;
    a.tipo = tipo_;
    a.dependiente = Dependiente;
    a.condicion = Condicion;
    a.descripcion = Descripcion;
    a.independientes = Independientes;
    a.unicos = Unicos;
    a.consecutivos = Consecutivos;
    a.casosMinimos = casosMinimos_;
    a.conSignificacion = SigCheck;
    a.significacion = significacion_;
    // Without an Interaccion there is nobody to ask, so the run is automatic even with CheckAut
    // off.
    a.automatica = CheckAut || !Interaccion;
    a.crearVariable = CreaVar;
    PrepararDatos(datos_);

    // The results document is opened only when no Salida was given. It is declared before bloque,
    // so it outlives the block that refers to it.
    std::optional<SalidaResultados> resultados;
    if (!Salida) resultados.emplace();
    SalidaEstadisticos& salida = Salida ? *Salida : *resultados;
    const BloqueSalida bloque(salida, 0);
    TConstructorArbol(datos_, a.automatica ? nullptr : Interaccion).Construir();
    EscribirResultados(salida, datos_);
    if (a.crearVariable) CrearVariableSegmentos(datos_);
    // Comes after the pages and the segment variable, since it can free the tree in datos_.
    Entregar();
    // The per-case values and codes are released now that the tree is built; Datos() no longer
    // offers them after a run.
    datos_.dependiente = {};
    datos_.codigos = {};
    return true;
}

// The tree to its window: the one the interactive run opened, else a new
// one when the tree is to be shown; a tree no window takes is freed.
void TSegmen::Entregar() {
    const AjustesSegmentacion& a = datos_.ajustes;
    // An interactive run goes on to a window even with Mostrar off.
    if (a.automatica && !Mostrar) {
        datos_.raiz.reset();
        return;
    }
    // With the check on, NodDiv 4 passes 3; with it off, 0 is passed.
    auto* resultado = new TResultadoArbolSeg(datos_, DivCheck ? NodDiv - 1 : 0);
    // This reference keeps the result alive while a window is found for it. After Soltar it may be
    // gone, so nothing may touch it from there on.
    resultado->Retener();
    if (a.automatica || !Interaccion || !Interaccion->Entregar(*resultado)) MostrarVentanaResultado(*resultado);
    resultado->Soltar();
}
