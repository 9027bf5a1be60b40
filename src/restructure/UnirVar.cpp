/*
 * Joins two or more source variables into one destination through Unir, using the settings held in
 * TUnirVar. Escritor and Leer turn those settings into text and back in one fixed order of lines.
 * Validar returns the first objection it finds, and Trabajar hands the settings to Unir once there
 * is none. The outcome stays in trabajoFallido_, which CerrarTrasFallo combines with the join kind
 * to decide whether a failure closes the dialog.
 */
#include "restructure/UnirVar.h"

#include "formula/CompNomVar.h"
#include "macros/FicheroParametrosDialogo.h"
#include "platform/NumberFormat.h"
#include "restructure/DivisionComun.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kVariablesAUnir = "Variables a unir";
constexpr const char* kVariableDestino = "Variable destino";
constexpr const char* kVacio = "#";
constexpr const char* kTipoUni = "TIPOUNI=";
constexpr const char* kComCod = "COMCOD=";
constexpr const char* kSustit = "SUSTIT=";

std::string Titulo() { return Traducir(kTituloUnirVar); }

// Both the list of candidates and Leer use this test, so a settings text cannot bring in a source
// of a type that the list does not offer.
bool Candidata(int indice) {
    const int tipo = VariablePorIndice(indice)->Objeto->TipoVisual();
    return tipo >= 1 && tipo <= 4;
}

// An empty text is written as "#" because Leer skips blank lines when it looks for the
// destination: a blank there would make it take the next line, the extra text, as the name. In
// return, a text that is itself "#" comes back empty.
std::string OVacio(const std::string& texto) { return texto.empty() ? kVacio : texto; }
std::string DeVacio(const std::string& texto) { return texto == kVacio ? std::string() : texto; }

// The value after "=", or nothing for a line without it.
std::optional<std::string> ValorClave(const std::string& linea) {
    // The key before the "=" is not checked, so callers depend on the order of the lines.
    // "TIPOUNI=2" gives "2", and "TIPOUNI=" gives an empty text rather than nothing.
    const std::size_t igual = linea.find('=');
    if (igual == std::string::npos) return std::nullopt;
    return linea.substr(igual + 1);
}

}  // namespace

// Unlike in the two Turf dialogs, PasoMacro comes before Trabajo here.
const TDescriptorDialogo& DescriptorUnirVar() {
    static const TDescriptorDialogo d{
        .titulo = kTituloUnirVar,
        .cabecera = kCabeceraUnirVar,
        .palabra = "unirvar",
        .interprete = true,
        .codigo = 35,
        .nuncaSobrescribir = true,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::PasoMacro, PasoAceptacion::Ocultar,
                  PasoAceptacion::Trabajo, PasoAceptacion::TablaVariables, PasoAceptacion::Rejilla,
                  PasoAceptacion::Arbol, PasoAceptacion::Modificado, PasoAceptacion::Modal,
                  PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

std::vector<int> CandidatasUnirVar() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i)
        if (Candidata(i)) r.push_back(i);
    return r;
}

const std::vector<std::string>& EtiquetasTipoUnirVar() {
    static const std::vector<std::string> etiquetas{"Acumulación de valores", "Exclusión de valores",
                                                    "Coincidencias de valores", "Ampliar 1ª variable"};
    return etiquetas;
}

void TUnirVar::Restablecer() {
    Fuentes.clear();
    Destino = NombreVariableLibre(kRaizUnirVar);
}

EscritorParametros TUnirVar::Escritor() const {
    EscritorParametros e(kCabeceraUnirVar);
    e.LineaVacia();
    e.Linea(kVariablesAUnir);
    for (const std::string& f : Fuentes) e.Linea(f);
    e.LineaVacia();
    e.Linea(kVariableDestino);
    e.Linea(OVacio(Destino));
    e.Linea(OVacio(TextoExtra));
    e.LineaVacia();
    e.Linea(kTipoUni + numfmt::IntToStr(static_cast<int>(Tipo)));
    e.Linea(std::string(kComCod) + (ComprobarCodigos ? "1" : "0"));
    e.Linea(std::string(kSustit) + (Sustituir ? "1" : "0"));
    return e;
}

bool TUnirVar::Leer(LectorParametros& l) {
    const std::string noContiene = MensajeNoContiene(l.Fichero(), Traducir("información de unir variables"));
    if (!l.LeerCabecera(kCabeceraUnirVar, noContiene, Titulo())) return false;
    Restablecer();
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kVariablesAUnir) {
        MostrarError(Traducir("No se encuentran las variables a unir"), Titulo());
        return false;
    }
    bool destino = false;
    // Blank lines are skipped, so only the destination's title ends the list properly; running out
    // of text leaves destino false. A source that is unknown or of the wrong type is reported and
    // dropped while reading goes on, and Validar later requires that at least two remain.
    while (l.LeerLineaNoVacia(linea)) {
        if (linea == kVariableDestino) {
            destino = true;
            break;
        }
        const int i = IndiceVariable(linea);
        if (i < 0) {
            MostrarMensaje(Traducir("La variable") + " " + linea + " " + Traducir("no existe"), Titulo());
        } else if (!Candidata(i)) {
            MostrarMensaje(Traducir("La variable") + " " + linea + " " + Traducir("no es el tipo correcto"), Titulo());
        } else {
            Fuentes.push_back(linea);
        }
    }
    if (!destino) {
        MostrarError(Traducir("No se encuentra la variable destino"), Titulo());
        return false;
    }
    // A missing name becomes an empty one, which Validar refuses.
    Destino = l.LeerLineaNoVacia(linea) ? DeVacio(linea) : std::string();
    // A text may end here; the extra text, the kind and the options then keep their values, since
    // Restablecer leaves them alone.
    if (!l.LeerLinea(linea)) return true;
    TextoExtra = DeVacio(linea);
    // Passes over the empty line that Escritor puts between the extra text and the options.
    l.LeerLinea(linea);
    if (l.LeerLinea(linea))
        if (const auto valor = ValorClave(linea)) {
            int indice = -1;
            // The index is checked before the cast, so Tipo never takes a number outside 0 ..
            // kNumTiposUnion - 1. A bad number refuses the whole text, whereas a line without "="
            // just leaves Tipo as it was.
            if (!LeerEnteroDeLinea(*valor, indice) || indice < 0 || indice >= kNumTiposUnion) {
                MostrarError(noContiene, Titulo());
                return false;
            }
            Tipo = static_cast<TipoUnion>(indice);
        }
    // The pointers follow the order in which Escritor writes the two options. Only the first
    // character after "=" counts: '1' turns the option on and anything else, or nothing, turns it
    // off. A line without "=" keeps the current value.
    for (bool* opcion : {&ComprobarCodigos, &Sustituir}) {
        if (!l.LeerLinea(linea)) break;
        if (const auto valor = ValorClave(linea)) *opcion = !valor->empty() && valor->front() == '1';
    }
    return true;
}

std::optional<TRechazoDialogo> TUnirVar::Validar() {
    // Cleared at the start so that a refusal here is not taken for the failed join of an earlier
    // attempt.
    trabajoFallido_ = false;
    if (Fuentes.size() < 2) return Rechazar(Traducir("Al menos deben haber dos variables a unir"), Titulo());
    if (Destino.empty()) return Rechazar(Traducir("Debe definir la variable destino"), Titulo());
    // A negative index means that the destination does not exist yet, which is acceptable with or
    // without Sustituir.
    const int destino = IndiceVariable(Destino);
    if (!Sustituir && destino >= 0) return Rechazar(Traducir("La variable destino debe ser nueva"), Titulo());
    if (!NombreVariableCorrecto(Destino))
        return Rechazar(Traducir("Debe definir un nombre correcto para la variable"), Titulo());
    // Only reached for an existing destination when Sustituir is on; it must then have visual type
    // 2 to be replaced.
    if (destino >= 0 && VariablePorIndice(destino)->Objeto->TipoVisual() != 2)
        return Rechazar(Traducir("El tipo de la variable") + " " + Destino + " " + Traducir("ha de ser múltiple"),
                        Titulo());
    if (const auto entre = DestinoEntreFuentes(Destino, Fuentes)) return Rechazar(*entre, Titulo());
    // The checks on codes depend on the kind: open ranges matter only to Ampliacion, and differing
    // codes only to Acumulacion with ComprobarCodigos on.
    if (Tipo == TipoUnion::Ampliacion && CodigosConRangoAbierto(Fuentes))
        return Rechazar(MensajeMismosCodigos(), Titulo());
    if (Tipo == TipoUnion::Acumulacion && ComprobarCodigos)
        if (const auto diferencia = DiferenciaCodigosUnion(Fuentes)) return Rechazar(*diferencia, Titulo());
    return std::nullopt;
}

bool TUnirVar::Trabajar() {
    const TVarianteUnion variante{.origen = TVarianteUnion::Origen::Dialogo,
                                  .texto = TextoExtra,
                                  .comprobarCodigos = ComprobarCodigos,
                                  .titulo = Titulo()};
    // The outcome is kept as well as returned, because CerrarTrasFallo is asked after the work has
    // ended.
    trabajoFallido_ = !Unir(Tipo, Destino, Fuentes, variante);
    return !trabajoFallido_;
}
