/*
 * Keeps an ordered list of variables and a statistics switch, turns them into settings text and
 * back, checks them, and calculates and shows the trees. The order of Variables matters
 * throughout: it sets the levels, and its first entry is the variable the statistics are taken
 * from. Leer depends on the layout Escritor writes, so the two change together. Trabajar relies on
 * the limits checked in Validar.
 */
#include "multivariate/ArbolRespDlg.h"

#include <algorithm>

#include "entry/TextosDatos.h"
#include "model/Variable.h"
#include "multivariate/ArbolRespuestas.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/PasadasGruposCalculo.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kLineaVariables = "Variables";
constexpr const char* kLineaFilas = "Variables de filas";
constexpr const char* kClaveEstadisticos = "Calcular estadísticos";

std::string T(const char* texto) { return Traducir(texto); }
std::string Titulo() { return T(kTituloArbolResp); }

}  // namespace

const TDescriptorDialogo& DescriptorArbolResp() {
    static const TDescriptorDialogo d{
        .titulo = kTituloArbolResp,
        .cabecera = kTituloArbolResp,
        .palabra = "normal",
        .interprete = true,
        .codigo = 75,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::PasoMacro, PasoAceptacion::Ocultar,
                  PasoAceptacion::Trabajo, PasoAceptacion::Modal, PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

// Appends at the end, so insertion order becomes level order; a variable already in the list is
// refused with false and keeps its place.
bool TArbolRespDlg::Anadir(int variable) {
    if (std::find(Variables.begin(), Variables.end(), variable) != Variables.end()) return false;
    Variables.push_back(variable);
    return true;
}

void TArbolRespDlg::Quitar(int variable) {
    Variables.erase(std::remove(Variables.begin(), Variables.end(), variable), Variables.end());
}

EscritorParametros TArbolRespDlg::Escritor() const {
    EscritorParametros e(kTituloArbolResp);
    e.LineaVacia();
    e.Linea(kLineaVariables);
    for (int v : Variables) e.Linea(EstudioActual().Variable(v)->Nombre());
    // This blank line ends the list for Leer; without it the switch's line would be looked up as a
    // variable name.
    e.LineaVacia();
    e.Indicador(kClaveEstadisticos, CheckEst);
    return e;
}

bool TArbolRespDlg::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kTituloArbolResp, T("El fichero no contiene información de árbol de respuestas"), Titulo()))
        return false;
    // A wrong header returns before this point and leaves the current list intact; a later failure
    // leaves it empty.
    Variables.clear();
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kLineaVariables) {
        MostrarError(T("No se encuentran las variables"), Titulo());
        return false;
    }
    while (l.LeerLinea(linea) && !linea.empty()) {
        if (linea == kLineaFilas) continue;
        // A name that gives a negative index is skipped and reading goes on; Anadir drops repeated
        // names.
        const int v = VariableDeTexto(linea, T("No se ha encontrado la variable"), Titulo());
        if (v >= 0) Anadir(v);
    }
    // Read into a local so that text without the switch leaves CheckEst as it was.
    bool estadisticos = false;
    if (l.LeerIndicador(kClaveEstadisticos, estadisticos)) CheckEst = estadisticos;
    return true;
}

std::optional<TRechazoDialogo> TArbolRespDlg::Validar() {
    // Must come before the use of Variables.front() below, which needs a non-empty list.
    if (Variables.size() <= 1) return Rechazar(T("Debe definir más de una variable para desarrollar los nodos"), Titulo());
    if (static_cast<int>(Variables.size()) > kMaxVariablesArbolResp)
        return Rechazar(T("El número de variables a analizar no puede ser mayor de 20"), Titulo());
    if (NumRegistrosSeleccionados() == 0) return Rechazar(T("No hay registros de datos activos"), Titulo());
    const TVariable& primera = *EstudioActual().Variable(Variables.front());
    if (CheckEst && primera.TipoDato() != 3 && !(primera.TipoDato() == 1 && primera.TieneValoresNumericos()))
        return Rechazar(T("La variable") + " " + primera.Nombre() +
                            T(" no permite el cálculo de estadísticos (sólo se calculan de la primera variable)"),
                        Titulo());
    // Three variables of 10 codes give 1000 and pass; a fourth with 2 codes gives 2000 and is
    // refused. A variable without codes counts as 1.
    if (CombinacionesArbolResp(Variables) > kMaxCombinacionesArbolResp)
        return Rechazar(T("Las combinaciones de códigos no pueden exceder las 1000"), Titulo());
    return std::nullopt;
}

bool TArbolRespDlg::Trabajar() {
    std::vector<std::string> nombres;
    for (int v : Variables) nombres.push_back(EstudioActual().Variable(v)->Nombre());
    const std::vector<int> seleccionados = RegistrosSeleccionados(EstudioActual());
    const int total = static_cast<int>(CombinacionesArbolResp(Variables));
    return PasadasGruposCalculo(PrimerModo::Combinaciones).Recorrer([&](const PasadaGrupo& pasada) {
        std::vector<int> registros;
        // Filtering keeps the order of the selection, which the tree needs: it evaluates base
        // conditions from the first to the last record of a block, so records must ascend.
        for (int r : seleccionados)
            if (pasada.Incluye(r)) registros.push_back(r);
        TformBarPro::Iniciar(T("Calculando árbol"), total);
        auto* resultado = new TResultadoArbolResp(CalcularArbolResp(Variables, CheckEst, registros), nombres, CheckEst);
        TformBarPro::Terminar();
        // The use count starts at 0, and Soltar deletes the object when it falls back to 0.
        // Holding one use here keeps the result alive while the window is shown, even if the
        // window releases its own.
        resultado->Retener();
        MostrarVentanaResultado(*resultado);
        resultado->Soltar();
        return true;
    });
}
