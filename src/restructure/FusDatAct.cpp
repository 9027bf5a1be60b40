/*
 * Carries values from a second study into the current one, record by record, for variables that
 * both studies name alike. The origin file and two lists of names come from the settings text or
 * the caller; validation refuses incomplete settings, and the work step then pairs the names,
 * matches the records and writes the results. The origin must be loaded before the lists are read,
 * because their names are checked against it. Both studies' indices are looked up again from the
 * names when the work starts.
 */
#include "restructure/FusDatAct.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>

#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "model/StringUtils.h"
#include "model/VariableMultiple.h"
#include "restructure/FusionEstudios.h"
#include "shell/GestionEstudios.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/CopiaValores.h"
#include "study/EstudioActual.h"
#include "study/MantenimientoFormulas.h"

namespace {

constexpr const char* kTituloFusDatAct = "Fusión de estudio para Actualización de variables";
constexpr const char* kVariableFusion = "VARIABLE DE FUSION";
constexpr const char* kArchivoFusion = "ARCHIVO A FUSIONAR";
// Written by Escritor and compared by Leer as they stand, untranslated, so a changed title leaves
// the sections of texts already saved unrecognised.
constexpr const char* kVariablesActualizar = "VARIABLES A ACTUALIZAR";
constexpr const char* kVariablesSustituir = "VARIABLES A SUSTITUIR";
constexpr const char* kTituloFusionCorto = "Fusión";
// Codes that survive in an updated answer only when alone: UnionCodigos drops them as soon as the
// result holds more than one code.
constexpr std::array<std::int32_t, 4> kMarcas{-5, -4, -3, -2};

bool EsMarca(std::int32_t c) { return std::find(kMarcas.begin(), kMarcas.end(), c) != kMarcas.end(); }

// A name line of the variable sections: the part before the first tab.
std::string NombreDeLinea(const std::string& linea) {
    std::string nombre = linea.substr(0, linea.find('\t'));
    RecortarBlancos(nombre);
    return nombre;
}

// Each name of the origin with the current study's namesake; a name the
// current study lacks is passed over.
struct TParVariable {
    // An index into the origin study; the other field indexes the current one, and the two are not
    // interchangeable.
    int origen;
    int actual;
};
std::vector<TParVariable> Homonimas(const TEstudi& actual, const TEstudi& origen, const std::vector<std::string>& nombres) {
    std::vector<TParVariable> pares;
    for (const std::string& n : nombres) {
        const int o = origen.IndiceVariable(n);
        const int a = actual.IndiceVariable(n);
        if (o >= 0 && a >= 0) pares.push_back({o, a});
    }
    return pares;
}

// Record i belongs to the current study and p is its match in the origin. Both answers are split
// into codes before either is changed, and the union overwrites the current value only.
void ActualizarMultiple(TEstudi& actual, int variable, int i, const TEstudi& origen, int variableOrigen, int p) {
    std::vector<std::int32_t> deOrigen;
    NumerosDeValor(origen.LeerValor(p, variableOrigen), TMisc::SeparadorLista().front(), deOrigen);
    std::string texto;
    std::vector<std::int32_t> propios;
    NumerosDeValor(actual.LeerValor(i, variable), TMisc::SeparadorLista().front(), propios);
    TextoPlanoDeNumeros(UnionCodigos(std::move(deOrigen), propios), ';', texto);
    actual.EscribirValor(i, variable, texto);
}

}  // namespace

const TDescriptorDialogo& DescriptorFusDatAct() {
    static const TDescriptorDialogo d{
        .titulo = kTituloFusDatAct,
        .cabecera = kCabeceraFusDatAct,
        .palabra = "fusion",
        .interprete = true,
        .codigo = 96,
        .nuncaSobrescribir = true,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::PasoMacro, PasoAceptacion::Trabajo,
                  PasoAceptacion::Refrescos, PasoAceptacion::Modificado, PasoAceptacion::Modal,
                  PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

// Origin {3, -2} with current {1, 3}: 3 is already there, so only 1 is appended; sorting gives
// {-2, 1, 3} and the mark -2 goes, leaving {1, 3}. A lone {-2} is kept, but two marks with no
// other code leave an empty list.
std::vector<std::int32_t> UnionCodigos(std::vector<std::int32_t> origen, const std::vector<std::int32_t>& actual) {
    // The blank answer holds no code.
    origen.erase(std::remove(origen.begin(), origen.end(), kEnteroVacio), origen.end());
    // Fixes the search range to the origin's own codes, while push_back lengthens the vector
    // behind it.
    const std::size_t propios = origen.size();
    for (const std::int32_t c : actual)
        if (c != kEnteroVacio && std::find(origen.begin(), origen.begin() + static_cast<std::ptrdiff_t>(propios), c) ==
            origen.begin() + static_cast<std::ptrdiff_t>(propios))
            origen.push_back(c);
    std::sort(origen.begin(), origen.end());
    if (origen.size() > 1) origen.erase(std::remove_if(origen.begin(), origen.end(), EsMarca), origen.end());
    return origen;
}

TFusDatAct::TFusDatAct() : TDialogoMarco(DescriptorFusDatAct()) {}

void TFusDatAct::Restablecer() {
    Origen.Vaciar();
    Actualizar.clear();
    Sustituir.clear();
}

EscritorParametros TFusDatAct::Escritor() const {
    EscritorParametros e(kCabeceraFusDatAct);
    e.LineaVacia();
    Origen.Escribir(e, kVariableFusion, kArchivoFusion);
    e.Linea(kVariablesActualizar);
    for (const std::string& n : Actualizar) e.Linea(n);
    e.LineaVacia();
    e.Linea(kVariablesSustituir);
    for (const std::string& n : Sustituir) e.Linea(n);
    e.LineaVacia();
    return e;
}

// The names up to the line fin (or the end): those the current study lacks
// are said, those the origin does not list are passed over.
void TFusDatAct::LeerVariables(LectorParametros& l, const std::string& fin, std::vector<std::string>& nombres) {
    // Taken from the origin already loaded, so calling this before Origen.Leer would check the
    // names against the wrong list.
    const std::vector<int> candidatas = CandidatasOrigen(Origen.Estudio());
    const std::string titulo = Traducir(Descriptor().titulo);
    std::string linea;
    while (l.LeerLineaNoVacia(linea) && linea != fin) {
        const std::string nombre = NombreDeLinea(linea);
        if (EstudioActual().IndiceVariable(nombre) < 0) {
            std::string mensaje = Traducir("No se encuentra la variable %s");
            ReemplazarTexto(mensaje, "%s", nombre);
            MostrarMensaje(mensaje, titulo);
            continue;
        }
        const int o = Origen.Estudio().IndiceVariable(nombre);
        if (o < 0 || std::find(candidatas.begin(), candidatas.end(), o) == candidatas.end()) continue;
        // Keeps the name as the origin stores it, and looks for duplicates by that name, so a
        // variable listed twice enters the list once.
        const std::string propio = Origen.Estudio().NombreVariable(o);
        if (std::find(nombres.begin(), nombres.end(), propio) == nombres.end()) nombres.push_back(propio);
    }
}

bool TFusDatAct::Leer(LectorParametros& l) {
    const std::string titulo = Traducir(Descriptor().titulo);
    // A text with another header is refused before Restablecer, leaving the dialog's current
    // settings as they were.
    if (!l.LeerCabecera(kCabeceraFusDatAct, MensajeNoContiene(l.Fichero(), Traducir("información de fusionar estudios")),
                        titulo))
        return false;
    Restablecer();
    if (!Origen.Leer(l, kVariableFusion, kArchivoFusion, titulo)) return false;
    std::string linea;
    // Skips whatever stands before the first section and consumes its title. If the title never
    // appears, both lists stay empty and Validar refuses the settings.
    while (l.LeerLineaNoVacia(linea) && linea != kVariablesActualizar) {
    }
    LeerVariables(l, kVariablesSustituir, Actualizar);
    // No closing title is given here, so the last section runs to the end of the text.
    LeerVariables(l, {}, Sustituir);
    return true;
}

std::optional<TRechazoDialogo> TFusDatAct::Validar() {
    if (auto rechazo = Origen.ComprobarClaves(Traducir(kTituloFusionCorto), true)) return rechazo;
    // One list with names is enough; the update and the replacement can each be used alone.
    if (Actualizar.empty() && Sustituir.empty())
        return Rechazar(Traducir("Debe introducir las variables para actualizar o sustituir"),
                        Traducir(kTituloFusionCorto));
    return std::nullopt;
}

bool TFusDatAct::Trabajar() {
    TEstudi& actual = EstudioActual();
    const TEstudi& origen = Origen.Estudio();
    const std::string titulo = Traducir(kTituloFusion);
    // Has to come first: a refusal here leaves before the study is renamed or gains a variable.
    if (!ConfirmarFusion(actual, titulo, Guardar)) return false;
    // Tested while the study still has its old name; after the next assignment the condition could
    // not hold.
    if (actual.NombreFichero != kSinTitulo) BorrarAutoguardado(actual);
    actual.NombreFichero = kSinTitulo;
    try {
        // An allocation failure and a negative index are brought to the same value, so one check
        // below handles both and Indicador() returns -1.
        indicador_ = actual.CrearVariable(actual.NombreVariableLibre(kRaizIndicadorFusion), 1);
    } catch (const std::bad_alloc&) {
        indicador_ = -1;
    }
    if (indicador_ < 0) {
        MostrarError(Traducir("No hay memoria para fusionar los dos estudios"), titulo);
        return false;
    }
    const TEmparejamiento emp(actual, origen, Origen.Pares());
    const std::vector<TParVariable> sustituir = Homonimas(actual, origen, Sustituir);
    const std::vector<TParVariable> actualizar = Homonimas(actual, origen, Actualizar);
    const int n = actual.NumRegistros();
    // Starts blank: a record with a special key stays blank, a searched one gets 1 when matched
    // and 0 when not.
    std::vector<std::int32_t> indicador(static_cast<std::size_t>(n), kEnteroVacio);
    TformBarPro::Iniciar(Traducir("Fusionando con los registros actuales"), n - 1);
    for (int i = 0; i < n; ++i) {
        const int primero = emp.Primero(i);
        if (primero == TEmparejamiento::kClaveEspecial) continue;
        const int p = BuscarRegistroFusion(emp, i);
        indicador[static_cast<std::size_t>(i)] = p >= 0 ? 1 : 0;
        if (p >= 0) {
            // CopiarValor takes a list of origin records; here the list is always the single
            // match.
            const int origenes[] = {p};
            // Replacements go before updates, so a variable in both lists has its union made with
            // the value just copied.
            for (const TParVariable& v : sustituir) CopiarValor(actual, v.actual, i, origen, v.origen, origenes);
            // The type is asked of the current study's variable; one that is not multiple is
            // passed over and keeps its value.
            for (const TParVariable& v : actualizar)
                if (actual.Variable(v.actual)->TipoVisual() == 2) ActualizarMultiple(actual, v.actual, i, origen, v.origen, p);
        }
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    // The whole column is written at once from record 0, with one entry per record of the current
    // study.
    actual.EscribirCodigos(indicador_, 0, indicador);
    actual.FijarRegistroActual(0);
    actual.Modificado = true;
    // Comes last, once the new variable and all the values are in place.
    RecompilarExpresiones(actual, true);
    return true;
}
