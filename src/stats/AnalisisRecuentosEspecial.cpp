/*
 * Holds the settings of the special counts and runs them. Escritor and Leer turn the settings into
 * text and back, Validar refuses an empty list, and Trabajar builds, counts and shows the windows
 * for each calculation-group pass. Variables are held as study indexes but written by name, so
 * Leer looks them up again among Candidatas.
 */
#include "stats/AnalisisRecuentosEspecial.h"

#include <algorithm>
#include <memory>

#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/AnalisisUnivariado.h"
#include "stats/CalculoUnivariado.h"
#include "stats/ExpresionesCalculadas.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/RecuentoEspecial.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kTextoSinVariables = "Debe introducir variables a analizar";
constexpr const char* kOperacionRecuentos = "información de análisis univariable";

const std::string& Nombre(int variable) { return VariablePorIndice(variable)->Objeto->Nombre(); }

const char* Indicador(bool valor) { return valor ? "TRUE" : "FALSE"; }

// The next non-empty line trimmed and upper-cased, split at its first "=".
bool LeerClave(LectorParametros& lector, std::string& linea, std::string& clave, std::string& valor) {
    if (!lector.LeerLineaNoVacia(linea)) return false;
    RecortarBlancos(linea);
    // Upper-casing the whole line lets keys, TRUE and FIN match in any case; it also changes the
    // variable names, so they must be compared without regard to case.
    linea = cp1252::Upper(linea);
    PartirCadena(linea, "=", clave, valor);
    return true;
}

// The dialog's hold on a window's count, released on every way out.
struct SoltarRecuento {
    void operator()(TRecuentoEspecial* r) const { r->Soltar(); }
};

}  // namespace

const TDescriptorDialogo& DescriptorRecuentosEspecial() {
    static const TDescriptorDialogo d{
        .titulo = kTituloRecuentosEspecial,
        .cabecera = kCabeceraRecuentosEspecial,
        .palabra = "anarecesp",
        .interprete = true,
        .codigo = 80,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                  PasoAceptacion::PasoMacro, PasoAceptacion::Modal, PasoAceptacion::Historico,
                  PasoAceptacion::Cerrar},
        .historico = "Análisis de recuentos especial"};
    return d;
}

bool VariableDeRecuentosEspecial(int variable) {
    const int t = VariablePorIndice(variable)->Objeto->TipoVisual();
    return t != 13 && t != 14;
}

std::vector<int> TAnalisisRecuentosEspecial::Candidatas() const {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i)
        if (VariableDeRecuentosEspecial(i)) r.push_back(i);
    return r;
}

bool TAnalisisRecuentosEspecial::Caben(std::size_t nuevas) const {
    // Counts the variables already listed: with 250 in the list 6 more fit, while 7 bring up the
    // message.
    if (nuevas + Variables.size() <= static_cast<std::size_t>(kMaxVariablesUnivariado)) return true;
    MostrarError(Traducir(kTextoMaximoUnivariado), Traducir(kTituloRecuentosEspecial));
    return false;
}

// AGR has to be the first line after the header, because Leer looks for it only there; blank lines
// are skipped on reading. A text might run AGR=FALSE, SEP=TRUE, VAR=EDAD, VAR=SEXO, FIN.
EscritorParametros TAnalisisRecuentosEspecial::Escritor() const {
    EscritorParametros w(kCabeceraRecuentosEspecial);
    w.LineaVacia();
    w.Linea(std::string("AGR=") + Indicador(Agregadas));
    w.Linea(std::string("SEP=") + Indicador(Separador));
    for (const int v : Variables) w.Linea("VAR=" + Nombre(v));
    w.LineaVacia();
    w.Linea("FIN");
    return w;
}

// The line after the header is the "AGR" line whatever it holds; the named
// variables are taken in the order the file names them, each once.
bool TAnalisisRecuentosEspecial::Leer(LectorParametros& lector) {
    if (!lector.LeerCabecera(kCabeceraRecuentosEspecial, MensajeNoContiene(lector.Fichero(), kOperacionRecuentos),
                             Traducir(kTituloRecuentosEspecial)))
        return false;
    // Cleared before anything is read, so Caben below measures only the variables of the text.
    // Separador is not reset here.
    Variables.clear();
    Agregadas = false;
    std::string linea, clave, valor;
    if (LeerClave(lector, linea, clave, valor) && clave == "AGR") Agregadas = valor == "TRUE";
    const std::vector<int> candidatas = Candidatas();
    std::vector<int> elegidas;
    // The end of the text closes the list just as FIN does. Unknown keys are passed over, and so
    // are names that match no candidate, such as those of expressions.
    while (LeerClave(lector, linea, clave, valor) && linea != "FIN") {
        if (clave == "SEP") Separador = valor == "TRUE";
        if (clave != "VAR") continue;
        for (const int v : candidatas)
            if (cp1252::EqualNoCase(valor, Nombre(v)) && std::find(elegidas.begin(), elegidas.end(), v) == elegidas.end())
                elegidas.push_back(v);
    }
    // Above the limit the message is shown and the list stays empty, yet the reading still returns
    // true.
    if (Caben(elegidas.size())) Variables = std::move(elegidas);
    return true;
}

std::optional<TRechazoDialogo> TAnalisisRecuentosEspecial::Validar() {
    if (Variables.empty()) return Rechazar(Traducir(kTextoSinVariables), Traducir(kTituloRecuentosEspecial));
    return std::nullopt;
}

bool TAnalisisRecuentosEspecial::Trabajar() {
    // A named local rather than a temporary, so that it lasts until the passes have run.
    const ExpresionesCalculadas expresiones(Variables);
    return PasadasGruposCalculo(PrimerModo::Combinaciones).Recorrer([&](const PasadaGrupo& pasada) {
        const auto ventana = [&](std::vector<int> lista) {
            auto* nuevo = new TRecuentoEspecial(std::move(lista), pasada, Agregadas, Separador);
            // The dialog takes its own hold before counting, and the unique_ptr gives it back when
            // the lambda ends, even by an exception. A window that opens must take a hold of its
            // own to keep the result.
            nuevo->Retener();
            const std::unique_ptr<TRecuentoEspecial, SoltarRecuento> recuento(nuevo);
            recuento->Contar(pasada);
            MostrarVentanaResultado(*recuento);
        };
        // Agregadas puts the whole list into one count; otherwise each variable gets a count of
        // its own, so three variables give three windows in each pass.
        if (Agregadas)
            ventana(Variables);
        else
            for (const int v : Variables) ventana({v});
        return true;
    });
}
