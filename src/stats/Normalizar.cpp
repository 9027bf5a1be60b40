/*
 * Standardises the chosen variables into new ones. Trabajar works in three phases: it measures
 * every source, then creates every target, then fills all targets in a single walk over the
 * selected records. The phases are tied together by position: entry j of fuentes, medidas and
 * creadas_ belongs to the same variable. Escritor and Leer carry the list of names to and from
 * parameter text, and Validar is the gate for an empty list or an empty selection.
 */
#include "stats/Normalizar.h"

#include <cmath>

#include "macros/SeccionesParametros.h"
#include "model/Misc.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/RegistrosAnalisis.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kTextoSinVariables = "Debe definir variables a analizar";
constexpr const char* kTextoSinRegistros = "No hay registros de datos activos";
constexpr const char* kTextoNoContieneNormalizar = "El fichero no contiene información de normalización";
constexpr const char* kTextoSinColumnas = "No se encuentran las variables de columnas";
constexpr const char* kTextoSinValores = "No hay valores válidos en la variable";
constexpr const char* kTextoDesviacion = "La desviación típica de";
constexpr const char* kTextoEsCero = "es 0";
constexpr const char* kTextoTipificada = "tipificada";

std::string Titulo() { return Traducir(kTituloNormalizar); }

}  // namespace

const TDescriptorDialogo& DescriptorNormalizar() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // for each dialog made from it.
    static const TDescriptorDialogo d{
        .titulo = kTituloNormalizar,
        .cabecera = kCabeceraNormalizar,
        .palabra = "normal",
        .interprete = true,
        .codigo = 25,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::PasoMacro, PasoAceptacion::Trabajo,
                  PasoAceptacion::Modificado, PasoAceptacion::Refrescos, PasoAceptacion::Modal,
                  PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

std::vector<int> CandidatasNormalizar() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i)
        if (VariablePorIndice(i)->Objeto->TipoVisual() == 3) r.push_back(i);
    return r;
}

// Two passes over the stored values in long double (the population form).
TMediaDesviacion CalcularMediaDesviacion(int variable) {
    const PasadaGrupo pasada;
    const RegistrosAnalisis registros = RegistrosAnalisis::DePasada(pasada);
    const ColumnaAnalisis c = LeerColumnaAnalisis(variable, registros);
    long double pesos = 0, suma = 0;
    for (std::size_t k = 0; k < c.valores.size(); ++k) {
        // Skipped values add neither weight nor sum. For the values 1 and 3 with weights 1 and 3,
        // pesos is 4, suma 10 and the mean 2.5; the squares then give 2.25 + 0.75 = 3, and the
        // deviation is √(3 / 4) = 0.8660.
        if (!c.usables[k]) continue;
        pesos += registros.pesos[k];
        suma += static_cast<long double>(registros.pesos[k]) * c.valores[k];
    }
    TMediaDesviacion m;
    m.pesos = static_cast<double>(pesos);
    // Avoids dividing by zero and leaves mean and deviation at 0; the caller recognises the case
    // by pesos.
    if (pesos == 0) return m;
    const long double media = suma / pesos;
    long double cuadrados = 0;
    for (std::size_t k = 0; k < c.valores.size(); ++k)
        if (c.usables[k]) cuadrados += registros.pesos[k] * (c.valores[k] - media) * (c.valores[k] - media);
    m.media = static_cast<double>(media);
    // A quotient that is zero, negative or not a number ends as exactly 0, the value Trabajar
    // tests for.
    m.desviacion = cuadrados / pesos > 0 ? static_cast<double>(std::sqrt(cuadrados / pesos)) : 0.0;
    return m;
}

std::string TextoTipificado(double x, const TMediaDesviacion& m) {
    // The deviation must not be 0, which Trabajar makes sure of beforehand. With mean 2.5 and
    // deviation 0.8660, a value of 3 becomes 0.57735.
    return numfmt::FormatFixed((x - m.media) / m.desviacion, 5, TMisc::SeparadorDecimal().front());
}

TNormalizar::TNormalizar() : TDialogoMarco(DescriptorNormalizar()) {}

EscritorParametros TNormalizar::Escritor() const {
    EscritorParametros w(kCabeceraNormalizar);
    w.LineaVacia();
    w.Linea(kTextoVariablesColumnas);
    for (const std::string& v : Variables) w.Linea(v);
    w.LineaVacia();
    return w;
}

bool TNormalizar::Leer(LectorParametros& lector) {
    if (!lector.LeerCabecera(kCabeceraNormalizar, Traducir(kTextoNoContieneNormalizar), Titulo())) return false;
    // Cleared only once the heading has been accepted, so a file of another kind leaves the
    // current list as it was.
    Variables.clear();
    if (!LeerTituloSeccion(lector, kTextoVariablesColumnas, Traducir(kTextoSinColumnas), Titulo())) return false;
    // The section comes back as variable indices, which are turned into the names the study holds
    // for them.
    for (const int v : LeerSeccionVariables(lector, kTextoSinVariableColumna, Titulo()))
        Variables.push_back(VariablePorIndice(v)->Objeto->Nombre());
    return true;
}

std::optional<TRechazoDialogo> TNormalizar::Validar() {
    if (Variables.empty()) return Rechazar(Traducir(kTextoSinVariables), Traducir("Normalizar"));
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir(kTextoSinRegistros), Titulo());
    return std::nullopt;
}

// Every variable's mean and deviation first: one that cannot be
// standardised stops the run before any variable is made.
bool TNormalizar::Trabajar() {
    // Emptied first, so that a run that stops early reports no variables from an earlier one.
    creadas_.clear();
    std::vector<int> fuentes;
    std::vector<TMediaDesviacion> medidas;
    TformBarPro::Iniciar(Traducir("Calculando media y desviación típica"), static_cast<int>(Variables.size()));
    for (const std::string& nombre : Variables) {
        const int v = IndiceVariable(nombre);
        // Names can come from a parameter file, so each is looked up again. One that is unknown or
        // not of type 3 is passed over without a message, and fuentes may end up shorter than
        // Variables.
        if (v < 0 || VariablePorIndice(v)->Objeto->TipoVisual() != 3) continue;
        const TMediaDesviacion m = CalcularMediaDesviacion(v);
        TformBarPro::Avanzar();
        if (m.pesos == 0.0 || m.desviacion == 0.0) {
            // The progress bar is closed before the message on this path too, keeping each Iniciar
            // paired with a Terminar.
            TformBarPro::Terminar();
            MostrarError(m.pesos == 0.0 ? Traducir(kTextoSinValores) + " " + nombre
                                        : Traducir(kTextoDesviacion) + " " + nombre + " " + Traducir(kTextoEsCero),
                         Titulo());
            return false;
        }
        fuentes.push_back(v);
        medidas.push_back(m);
    }
    TformBarPro::Terminar();
    TformBarPro::Iniciar(Traducir("Creando nuevas variables"), static_cast<int>(fuentes.size()));
    for (const int v : fuentes) {
        // This reference is used again after CrearVariable, so it relies on the existing variable
        // objects staying in place when one is added.
        const TVariable& fuente = *VariablePorIndice(v)->Objeto;
        const int nueva = CrearVariable(NombreVariableLibre(fuente.Nombre()), 3);
        TVariable& n = *VariablePorIndice(nueva)->Objeto;
        n.SetTexto(fuente.Texto() + " (" + Traducir(kTextoTipificada) + ")");
        n.Longitud = 8;
        n.SetDecimales(5);
        // The last phase writes selected records only, so this is what settles the content of the
        // others.
        VaciarVariable(nueva);
        creadas_.push_back(nueva);
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    TformBarPro::Iniciar(Traducir("Calculando nuevos valores"), NumRegistrosSeleccionados());
    for (bool hay = PrimerSeleccionado(); hay; hay = SiguienteSeleccionado()) {
        // The walk sets the current record, which the functions ending in Actual read; LeerValor
        // and EscribirValor need its number passed to them.
        const int r = RegistroActual();
        for (std::size_t j = 0; j < fuentes.size(); ++j) {
            const int v = fuentes[j];
            EscribirValor(r, creadas_[j],
                          EsEspecialActual(v) ? LeerValor(r, v) : TextoTipificado(ValorNumericoActual(v), medidas[j]));
        }
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    return true;
}
