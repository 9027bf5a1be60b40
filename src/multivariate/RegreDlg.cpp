/*
 * Keeps the choices of a multiple regression as study variable numbers, reads and writes them as
 * settings text, checks them and runs the analysis. For each group pass Trabajar has
 * PrepararDatosRegresion build the matrix, copies names and labels into the regression's input,
 * calls CalcularRegresionMultiple and, if asked, stores its predictions and residuals as new
 * variables. Variables sets the order of the matrix columns, so names and data must both be taken
 * from it after the dependent has been put in. Validar's checks have to hold before Trabajar runs.
 */
#include "multivariate/RegreDlg.h"

#include <algorithm>

#include "model/Variable.h"
#include "multivariate/ParametrosAnalisis.h"
#include "multivariate/VariablesAnalisis.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/RegresionSimple.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"
#include "tabulation/DialogoTablaBasica.h"

namespace {

constexpr const char* kVariablesForzadas = "Variables forzadas";

std::string Titulo() { return Traducir(kTituloRegreDlg); }

std::string Nombre(int v) { return EstudioActual().NombreVariable(v); }

bool Contiene(const std::vector<int>& lista, int v) { return std::find(lista.begin(), lista.end(), v) != lista.end(); }

}  // namespace

// Static, so the reference handed to the base class stays valid for every dialogue.
const TDescriptorDialogo& DescriptorRegreDlg() {
    static const TDescriptorDialogo d{
        .titulo = kTituloRegreDlg,
        .cabecera = kCabeceraRegresionMultiple,
        .palabra = "regmul",
        .interprete = true,
        .codigo = 70,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                  PasoAceptacion::Refrescos, PasoAceptacion::PasoMacro, PasoAceptacion::Modal,
                  PasoAceptacion::Historico, PasoAceptacion::Cerrar},
        .historico = "Análisis de regresión múltiple"};
    return d;
}

std::vector<int> CandidatasRegresion() {
    return VariablesAnalizables([](const TVariable& v) { return v.TipoDato() == 3 || v.TipoDato() == 4; });
}

TRegreDlg::TRegreDlg() : TDialogoMarco(DescriptorRegreDlg()) {}

// False for a variable already listed, which keeps each one to a single matrix column.
bool TRegreDlg::AnadirIndependiente(int variable) {
    if (Contiene(Variables, variable)) return false;
    Variables.push_back(variable);
    return true;
}

// Requires the variable to be among the independents already; false also when it is forced twice.
bool TRegreDlg::Forzar(int variable) {
    if (variable == Dependiente || !Contiene(Variables, variable) || Contiene(Forzadas, variable)) return false;
    Forzadas.push_back(variable);
    return true;
}

void TRegreDlg::QuitarIndependiente(int variable) {
    std::erase(Variables, variable);
    std::erase(Forzadas, variable);
}

// Leaves Valores, GuardarPun and Salida as they are.
void TRegreDlg::Restablecer() {
    Variables.clear();
    Forzadas.clear();
    Dependiente = -1;
}

// Leer expects exactly this order: heading, independents, forced variables, dependent,
// missing-value choice. GuardarPun is not part of the text.
EscritorParametros TRegreDlg::Escritor() const {
    EscritorParametros e(kCabeceraRegresionMultiple);
    e.LineaVacia();
    e.Linea(kVariablesDeColumnas);
    for (int v : Variables) e.Linea(Nombre(v));
    e.LineaVacia();
    e.Linea(kVariablesForzadas);
    for (int v : Forzadas) e.Linea(Nombre(v));
    e.LineaVacia();
    // An absent dependent still takes up a line, so that the number after it keeps its place.
    e.Linea(Dependiente >= 0 ? Nombre(Dependiente) : "");
    e.Linea(numfmt::IntToStr(Valores));
    return e;
}

bool TRegreDlg::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kCabeceraRegresionMultiple,
                        Traducir("El fichero no contiene información de la regresión") + " " + Traducir("múltiple"),
                        Titulo()))
        return false;
    // Runs only once the heading has matched, so text of another kind leaves the current choices
    // untouched.
    Restablecer();
    if (!LeerTituloColumnas(l, Titulo())) return false;
    Variables = LeerVariablesLista(l, Traducir("No se ha encontrado la variable de columna"), Titulo());
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kVariablesForzadas) {
        MostrarError(Traducir("No se encuentran las variables forzadas"), Titulo());
        return false;
    }
    // Forzar accepts only listed independents, so Variables has to be filled first; a forced name
    // missing from that list is dropped without a message.
    for (int v : LeerVariablesLista(l, Traducir("No se ha encontrado la variable forzada"), Titulo())) Forzar(v);
    // Reads the line even when it is empty, since an empty one means no dependent.
    if (l.LeerLinea(linea) && !linea.empty())
        Dependiente = VariableDeTexto(linea, Traducir("No se ha encontrado la variable dependiente"), Titulo());
    int valores = Valores;
    if (!LeerEnteroParametro(l, Titulo(), valores)) return false;
    // Any number other than 1 becomes 0, so a 7 in the text selects dropping the record.
    Valores = valores == 1 ? 1 : 0;
    return true;
}

// Returns the first check that fails, or nullopt when all pass.
std::optional<TRechazoDialogo> TRegreDlg::Validar() {
    // PrepararDatosRegresion takes the front and back of this list for its title, so it must not
    // be empty.
    if (Variables.empty()) return Rechazar(Traducir("Debe definir al menos 1 variable independiente"), Titulo());
    if (static_cast<int>(Variables.size()) > kMaxIndependientes)
        return Rechazar(Traducir("Máximo 50 variables a analizar"), Titulo());
    if (Dependiente < 0) return Rechazar(Traducir("Se debe de introducir la variable dependiente"), Titulo());
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), Titulo());
    return std::nullopt;
}

// Writes the pass's title and builds its matrix with one column per entry of Variables.
bool TRegreDlg::PrepararDatosRegresion(const PasadaGrupo& pasada, SalidaEstadisticos& salida, DatosAnalisis& datos) {
    const std::string texto = "[ " + Nombre(Dependiente) + " x (" + Nombre(Variables.front()) + " - " +
                              Nombre(Variables.back()) + ") ]" + pasada.Sufijo(" ( ", " = ", " )");
    salida.AgregarTitulo(Traducir("Análisis de regresión múltiple") + " " + texto);
    // The regression looks for the dependent among the matrix columns. Dependent 7 with
    // independents 3 and 5 gives 7, 3, 5; the change stays in the dialogue, and the test keeps
    // later passes from inserting it again.
    if (!Contiene(Variables, Dependiente)) Variables.insert(Variables.begin(), Dependiente);
    PeticionDatosAnalisis p;
    p.variables = Variables;
    p.perdidos = Valores == 1 ? PerdidosAnalisis::SustituirMedia : PerdidosAnalisis::EliminarRegistro;
    datos = ConstruirDatosAnalisis(pasada, p);
    // Counts records examined, not rows kept: a pass that keeps none still goes on, and Calcular
    // rejects its zero cases.
    return datos.examinados > 0;
}

// Needs r.puntuaciones filled, with its rows in the order of datos.registros, which gives the
// record each value belongs to.
void TRegreDlg::CrearVariablesRegresion(SalidaEstadisticos& salida, const DatosAnalisis& datos,
                                        const ResultadoRegresionMultiple& r) {
    const std::string dependiente = Nombre(Dependiente);
    try {
        const ProgresoRegresion progreso(Traducir("Creando variables"), datos.Filas());
        const int prediccion = CrearVariableAnalisis("PREDIC_REG", Traducir("Valor estimado de la variable") + " " + dependiente,
                                                     decimales_);
        const int residuo = CrearVariableAnalisis(
            "RESID_REG", Traducir("Residuo en la estimación de la variable") + " " + dependiente, 4);
        // Column 0 of the scores holds the predictions and column 1 the residuals.
        for (const auto& [variable, columna] : {std::pair{prediccion, 0}, std::pair{residuo, 1}})
            EscribirValoresAnalisis(
                variable, datos.registros,
                [&](std::size_t f) { return r.puntuaciones(static_cast<Eigen::Index>(f), columna); }, decimales_);
        TformBarPro::Avanzar(datos.Filas());
        // Recorded only after both variables have been written, so Creadas lists complete pairs.
        creadas_.push_back(prediccion);
        creadas_.push_back(residuo);
    } catch (const std::exception&) {
        // A failure becomes an error line in the report; the exception does not leave this method,
        // and the study is not marked as modified here.
        salida.AgregarError(Traducir("No se han podido crear las variables"));
        return;
    }
    for (const char* linea : {"Se han creado 2 nuevas variables en el estudio que",
                              "contienen los datos de la tabla residual con los valores",
                              "predichos y los residuos de la variable dependiente",
                              "que se han obtenido tras la regresión."})
        salida.AgregarTexto(Traducir(linea));
    MarcarModificado(true);
}

bool TRegreDlg::Trabajar() {
    // Read once, so all passes of a run write their values with the same number of decimals.
    decimales_ = EstudioActual().Opciones.DecEst;
    // Emptied once per run and then extended by each pass, so it can hold several pairs.
    creadas_.clear();
    std::optional<SalidaResultados> resultados;
    // The results document is opened only when the caller gave no Salida, and it lives until all
    // passes are done.
    if (!Salida) resultados.emplace();
    SalidaEstadisticos& salida = Salida ? *Salida : *resultados;
    PasadasGruposCalculo(PrimerModo::Combinaciones).Recorrer([&](const PasadaGrupo& pasada) {
        const BloqueSalida bloque(salida, 0);
        DatosAnalisis datos;
        if (!PrepararDatosRegresion(pasada, salida, datos)) return true;
        EntradaRegresionMultiple e;
        // A borrowed pointer: datos must stay alive until the regression returns.
        e.datos = datos.matriz.get();
        e.N = datos.Filas();
        e.M = datos.Columnas();
        e.puntuaciones = GuardarPun;
        // Follows PrepararDatosRegresion, so the dependent is already in the list and names and
        // labels line up with the columns.
        for (int v : Variables) {
            e.analizadas.push_back(Nombre(v));
            e.rotulos.push_back(EtiquetaAnalisis(v));
        }
        for (int v : Forzadas) e.forzadas.push_back(Nombre(v));
        e.dependiente = Nombre(Dependiente);
        ResultadoRegresionMultiple r;
        // The scores exist only because e.puntuaciones was set from the same GuardarPun. A
        // regression that fails creates no variables, and the callback still returns true.
        if (CalcularRegresionMultiple(e, salida, r) && GuardarPun) CrearVariablesRegresion(salida, datos, r);
        return true;
    });
    return true;
}
