/*
 * Fits up to six simple regression models of Var2 (Y) on Var1 (X) and writes them to an output.
 * Validar checks the names, Trabajar runs Ejecutar for each calculation-group pass, and Ejecutar
 * collects one table of values that Modelo uses for each model ticked. Escritor and Leer save and
 * restore the choices as lines of text and must agree on their order. The output is the caller's
 * Salida when there is one, otherwise one created for the run.
 */
#include "stats/RegSim.h"

#include <memory>

#include "charts/AbrirGraficosAnalisis.h"
#include "model/CodComList.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/FallosNumericos.h"
#include "stats/InformeRegresion.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kVerdadero = "True";
constexpr const char* kFalso = "False";

const char* Booleano(bool b) { return b ? kVerdadero : kFalso; }

std::string Titulo() { return Traducir(kCabeceraRegSim); }

}  // namespace

// Built once and shared by all dialogs of this kind; orden lists the steps of an accept, with the
// dialog hidden before the work and closed last.
const TDescriptorDialogo& DescriptorRegSim() {
    static const TDescriptorDialogo d{
        .titulo = kCabeceraRegSim,
        .cabecera = kCabeceraRegSim,
        .palabra = "regsim",
        .interprete = true,
        .codigo = 71,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                  PasoAceptacion::Refrescos, PasoAceptacion::PasoMacro, PasoAceptacion::Historico,
                  PasoAceptacion::Cerrar},
        .historico = "Análisis de regresión simple"};
    return d;
}

TRegSim::TRegSim() : TDialogoMarco(DescriptorRegSim()) {}

// Clears only the variable names; models and the treatment of missing values keep their state.
void TRegSim::Restablecer() {
    Var1.clear();
    Var2.clear();
}

// The lines go as heading, blank, X, Y, six model marks and the number of the missing-value
// option. Leer takes them by position, so a change here needs the same change there.
EscritorParametros TRegSim::Escritor() const {
    EscritorParametros e(kCabeceraRegSim);
    e.LineaVacia();
    e.Linea(Var1);
    e.Linea(Var2);
    for (bool b : {Lineal, Cuadra, Cubic, Expon, Logar, Poten}) e.Linea(Booleano(b));
    e.Linea(numfmt::IntToStr(static_cast<int>(Valores)));
    return e;
}

bool TRegSim::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kCabeceraRegSim, Traducir("El fichero no contiene información de la regresión") + " " +
                                             Traducir("simple"),
                        Titulo()))
        return false;
    std::string linea;
    // Drops the blank line that follows the heading. The dialog is reset only after the heading
    // was accepted, so a rejected file leaves it as it was.
    l.LeerLinea(linea);
    Restablecer();
    for (std::string* caja : {&Var1, &Var2}) {
        if (!l.LeerLinea(linea)) break;
        // An empty line is a variable that was not chosen, not an unknown name, so no message is
        // shown.
        if (linea.empty()) continue;
        // A name the study lacks is said and left out, never read as data.
        if (IndiceVariable(linea) >= 0)
            *caja = linea;
        else
            MostrarMensaje(Traducir("No se ha encontrado la variable") + " " + linea, Titulo());
    }
    for (bool* caja : {&Lineal, &Cuadra, &Cubic, &Expon, &Logar, &Poten})
        *caja = l.LeerLinea(linea) && linea == kVerdadero;
    int indice = 0;
    // Only 1 selects the substitution by the mean; a missing or unreadable line, or another
    // number, falls back to removing the record.
    Valores = l.LeerLinea(linea) && LeerEnteroDeLinea(linea, indice) && indice == 1 ? PerdidosRegresion::SustituirMedia
                                                                                    : PerdidosRegresion::EliminarRegistro;
    // These two are not among the saved lines, so reading turns them off instead of keeping an
    // earlier choice.
    GuardarPun = false;
    MosGraf = false;
    return true;
}

// Stops at the first failure; empty names are caught first so that the lookup message always has a
// name to show.
std::optional<TRechazoDialogo> TRegSim::Validar() {
    if (Var1.empty()) return Rechazar(Traducir("Ha de introducirse un valor de la variable en X"), Titulo());
    if (Var2.empty()) return Rechazar(Traducir("Ha de introducirse un valor de la variable en Y"), Titulo());
    for (const std::string* nombre : {&Var1, &Var2})
        if (IndiceVariable(*nombre) < 0)
            return Rechazar(Traducir("No se ha encontrado la variable") + " " + *nombre, Titulo());
    return std::nullopt;
}

bool TRegSim::Trabajar() {
    decimales_ = EstudioActual().Opciones.DecEst;
    std::optional<SalidaResultados> resultados;
    // Held in this function so that the output made here lasts through all the passes.
    if (!Salida) resultados.emplace();
    SalidaEstadisticos& salida = Salida ? *Salida : *resultados;
    const PasadasGruposCalculo pasadas(PrimerModo::Combinaciones);
    bool recogida = true;
    pasadas.Recorrer([&](const PasadaGrupo& pasada) {
        // Holds the result of the latest pass only, which is enough because it is consulted just
        // for the mode without groups. The callback returns true even when a pass fails.
        recogida = Ejecutar(pasada, salida);
        return true;
    });
    // Without groups, a pass whose values could not be collected ends the accept.
    return pasadas.Modo() != ModoPasada::Simple || recogida;
}

// Returns false when there is no table to work with; only too few records is told to the user. The
// output block is opened after that check, so such a pass opens none.
bool TRegSim::Ejecutar(const PasadaGrupo& pasada, SalidaEstadisticos& salida) {
    TablaRegresion tabla;
    switch (ObtenerValores(pasada, IndiceVariable(Var1), IndiceVariable(Var2), Valores, tabla)) {
        case EstadoTabla::SinRegistros: return false;
        case EstadoTabla::Insuficientes: MostrarMensaje(Traducir(kTextoRegistrosInsuficientes), Titulo()); return false;
        case EstadoTabla::Correcta: break;
    }
    const BloqueSalida bloque(salida, 0);
    const std::pair<bool, int> modelos[] = {{Lineal, kRegLineal},         {Cuadra, kRegCuadratica},
                                            {Cubic, kRegCubica},          {Expon, kRegExponencial},
                                            {Logar, kRegLogaritmica},     {Poten, kRegPotencial}};
    for (const auto& [marcado, modelo] : modelos)
        if (marcado) Modelo(modelo, tabla, pasada, salida);
    return true;
}

// Writes title, results and page end for one model. The degree counts only for the polynomial
// ones; for the rest it is 3 and the fit ignores it.
void TRegSim::Modelo(int modelo, TablaRegresion& tabla, const PasadaGrupo& pasada, SalidaEstadisticos& salida) {
    const bool polinomica = modelo == kRegCuadratica || modelo == kRegCubica;
    const int grado = modelo == kRegCuadratica ? 2 : 3;
    salida.AgregarTitulo(TituloRegresion(modelo, grado, TextoVariablesRegresion(Var1, Var2, pasada)));
    // Stays empty when the fit fails, which later prevents a graph without coefficients.
    std::optional<AjusteRegresion> ajuste;
    CalcularControlado(salida, [&] {
        // A regression failure becomes an error line in the output and leaves only the lambda, so
        // the page is still ended and the next models still run.
        try {
            ajuste = polinomica ? CalcularPolinomica(tabla, grado) : CalcularRegresion(tabla, modelo);
        } catch (const eFalloRegresion& fallo) {
            salida.AgregarError(Traducir(fallo.what()));
            return;
        }
        MostrarResultados(salida, *ajuste, Var1, Var2, decimales_);
        if (GuardarPun) GuardarPuntuaciones(salida, *ajuste, tabla, Var2, decimales_);
    });
    salida.NuevaPagina();
    if (!MosGraf || !ajuste) return;
    // Owned here and lent to the graph call as a plain pointer, null unless the pass is by code.
    std::unique_ptr<TCodComList> clasificacion;
    if (pasada.Modo() == ModoPasada::PorCodigo) clasificacion = CrearCodComList(pasada.Variable());
    AbrirGraficoRegresion({.modelo = modelo,
                           .a = ajuste->b0,
                           .b = ajuste->b1,
                           .coeficientes = ajuste->coeficientes,
                           .nombreY = Var2,
                           .nombreX = Var1,
                           .numPuntos = NumRegistrosSeleccionados(),
                           .variableCapa = pasada.Variable(),
                           .codigoCapa = pasada.Codigo(),
                           .clasificacion = clasificacion.get()});
}
