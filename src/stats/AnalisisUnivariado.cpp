/*
 * Turns a list of study variables into univariate result windows, one calculation-group pass at a
 * time. The list is filled through Anadir or read from a settings text, and the descriptor's step
 * order puts validation before the work. The kind decides which variables qualify, which header
 * the settings carry and how results are spread over windows. It is held both as tipo_ and inside
 * the descriptor, so the two have to change together.
 */
#include "stats/AnalisisUnivariado.h"

#include <algorithm>
#include <memory>

#include "model/Lists.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/CalculoUnivariado.h"
#include "stats/ExpresionesCalculadas.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/ResultadoUnivariado.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kTextoSinVariables = "Debe introducir variables a analizar";
constexpr const char* kTextoDosRegistros = "Deben haber al menos dos registros activos para calcular el descriptivo";
constexpr const char* kOperacionUnivariado = "información de análisis univariable";

int TipoVisual(int variable) { return VariablePorIndice(variable)->Objeto->TipoVisual(); }
const std::string& Nombre(int variable) { return VariablePorIndice(variable)->Objeto->Nombre(); }

}  // namespace

std::string CabeceraAnalisisUnivariado(int tipo) {
    return tipo == 2 ? "Análisis univariable de recuentos" : "Análisis univariable de descriptivos";
}

bool VariableDeTipoUnivariado(int tipo, int variable) {
    const int t = TipoVisual(variable);
    // The conditional binds more loosely than || and &&, so each branch is a complete test: type
    // 13 passes in kind 1 and fails in kind 2, while type 3 passes in both.
    return tipo == 1 ? t == 3 || t == 4 || t == 13 : t != 13 && t != 14;
}

const TDescriptorDialogo& DescriptorAnalisisUnivariado(int tipo) {
    const auto descriptor = [](int t) {
        return TDescriptorDialogo{
            .titulo = kTituloAnalisisUnivariado,
            .cabecera = CabeceraAnalisisUnivariado(t),
            .palabra = "anauni",
            .interprete = true,
            .codigo = t == 2 ? 51 : 50,
            .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                      PasoAceptacion::PasoMacro, PasoAceptacion::Modal, PasoAceptacion::Historico,
                      PasoAceptacion::Cerrar},
            .historico = t == 2 ? "Análisis univariado de recuentos" : "Análisis univariado de descriptivos"};
    };
    // Both kinds are built on the first call, whichever is asked for, and last as long as the
    // program, so the returned reference stays valid.
    static const TDescriptorDialogo descriptivos = descriptor(1);
    static const TDescriptorDialogo recuentos = descriptor(2);
    return tipo == 2 ? recuentos : descriptivos;
}

TDescriptorUnivariado::TDescriptorUnivariado(int tipo) { FijarTipoDescriptor(tipo); }

void TDescriptorUnivariado::FijarTipoDescriptor(int tipo) { descriptorUnivariado = DescriptorAnalisisUnivariado(tipo); }

// The frame's constructor is handed descriptorUnivariado, which must already be filled; that holds
// because the descriptor base is declared ahead of TDialogoMarco.
TAnalisisUnivariado::TAnalisisUnivariado(int tipo)
    : TDescriptorUnivariado(tipo), TDialogoMarco(descriptorUnivariado), tipo_(tipo) {}

void TAnalisisUnivariado::FijarTipo(int tipo) {
    // Variables is not filtered again, so entries chosen under the former kind stay listed.
    tipo_ = tipo;
    FijarTipoDescriptor(tipo);
}

std::vector<int> TAnalisisUnivariado::Candidatas() const {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i)
        if (VariableDeTipoUnivariado(tipo_, i)) r.push_back(i);
    return r;
}

bool TAnalisisUnivariado::Caben(std::size_t nuevas) const {
    // Duplicates are not discounted: with 250 listed, offering 10 is refused even if all ten are
    // already there.
    if (nuevas + Variables.size() <= static_cast<std::size_t>(kMaxVariablesUnivariado)) return true;
    MostrarError(Traducir(kTextoMaximoUnivariado), Traducir(kTituloAnalisisUnivariado));
    return false;
}

bool TAnalisisUnivariado::Anadir(const std::vector<int>& variables) {
    if (!Caben(variables.size())) return false;
    // The search covers what this loop has just appended, so repeats within the argument also
    // enter once: 4, 4, 7 adds 4 and 7.
    for (const int v : variables)
        if (std::find(Variables.begin(), Variables.end(), v) == Variables.end()) Variables.push_back(v);
    return true;
}

EscritorParametros TAnalisisUnivariado::Escritor() const {
    EscritorParametros w(CabeceraAnalisisUnivariado(tipo_));
    w.LineaVacia();
    for (const int v : Variables) w.Linea("VAR=" + Nombre(v));
    w.LineaVacia();
    w.Linea("FIN");
    return w;
}

// The named variables are taken in the order the kind lists them, as the
// right arrow moves a selection.
bool TAnalisisUnivariado::Leer(LectorParametros& lector) {
    // A wrong header returns before anything is cleared, so the current list survives a rejected
    // text.
    if (!lector.LeerCabecera(CabeceraAnalisisUnivariado(tipo_), MensajeNoContiene(lector.Fichero(), kOperacionUnivariado),
                             Traducir(kTituloAnalisisUnivariado)))
        return false;
    Variables.clear();
    std::vector<std::string> nombres;
    std::string linea;
    while (lector.LeerLineaNoVacia(linea)) {
        RecortarBlancos(linea);
        // Upper case lets the keys match however they were typed; the names are changed too, which
        // is why they are compared without case below.
        linea = cp1252::Upper(linea);
        if (linea == "FIN") break;
        std::string clave, valor;
        PartirCadena(linea, "=", clave, valor);
        // The kind may change midway, so candidates are gathered only after the loop. Anything but
        // 2, including text that atoi turns into 0, selects kind 1.
        if (clave == "TIPO") FijarTipo(std::atoi(valor.c_str()) == 2 ? 2 : 1);
        if (clave == "VAR") nombres.push_back(valor);
    }
    std::vector<int> elegidas;
    // Walking the candidates rather than the names drops unknown or unsuitable names silently and
    // takes a repeated name once.
    for (const int v : Candidatas())
        if (std::any_of(nombres.begin(), nombres.end(),
                        [&](const std::string& n) { return cp1252::EqualNoCase(n, Nombre(v)); }))
            elegidas.push_back(v);
    Anadir(elegidas);
    return true;
}

std::optional<TRechazoDialogo> TAnalisisUnivariado::Validar() {
    const std::string titulo = Traducir(kTituloAnalisisUnivariado);
    if (Variables.empty()) return Rechazar(Traducir(kTextoSinVariables), titulo);
    if (NumRegistrosSeleccionados() <= 1) return Rechazar(Traducir(kTextoDosRegistros), titulo);
    return std::nullopt;
}

namespace {

// The dialog's hold on a result being filled, released on every way out.
struct SoltarResultado {
    void operator()(TResultadoUnivariado* r) const { r->Soltar(); }
};
using ResultadoRetenido = std::unique_ptr<TResultadoUnivariado, SoltarResultado>;

ResultadoRetenido Retenido(TResultadoUnivariado* r) {
    // This hold is the one that SoltarResultado gives back, so the pair must stay balanced.
    r->Retener();
    return ResultadoRetenido(r);
}

// Taking the holder by value ends the dialog's hold when the call returns and leaves the caller's
// pointer empty.
void Mostrar(ResultadoRetenido resultado) { MostrarVentanaResultado(*resultado); }

}  // namespace

bool TAnalisisUnivariado::Trabajar() {
    const ExpresionesCalculadas expresiones(Variables);
    std::vector<std::string> nombres;
    for (const int v : Variables) nombres.push_back(Nombre(v));
    const std::string nombresPase = NombresUnivariado(nombres);
    return PasadasGruposCalculo(PrimerModo::Combinaciones).Recorrer([&](const PasadaGrupo& pasada) {
        ResultadoRetenido ventana;
        const auto mostrar = [&](std::size_t j, TVariableUnivariada datos) {
            if (pasada.Repetida() && datos.sumas.n == 0.0) return;
            const int v = Variables[j];
            // Kind 1 opens its window at the first variable not skipped, so a repeated pass
            // without any base opens none.
            if (tipo_ == 2 || !ventana) {
                ventana = Retenido(new TResultadoUnivariado(
                    tipo_, tipo_ == 2 ? NombresUnivariado({Nombre(v)}) : nombresPase,
                    VariablePorIndice(v)->Objeto->Texto(), pasada));
            }
            // In kind 1 the position is the one in Variables, not a count of those shown: if the
            // first is skipped, the second still goes in as 1.
            ventana->MostrarDescriptivos(std::move(datos), Nombre(v), tipo_ == 1 ? static_cast<int>(j) : 0);
            if (tipo_ == 2) Mostrar(std::move(ventana));
        };
        if (tipo_ == 1) {
            AcumularDescriptivos(Variables, pasada, mostrar);
        } else {
            std::vector<TVariableUnivariada> datos = AcumularRecuentos(Variables, pasada);
            for (std::size_t j = 0; j < datos.size(); ++j) mostrar(j, std::move(datos[j]));
        }
        // Only kind 1 can still hold a window here; kind 2 has moved each one away.
        if (ventana) Mostrar(std::move(ventana));
        return true;
    });
}
