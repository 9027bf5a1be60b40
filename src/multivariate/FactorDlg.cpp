/*
 * Holds the choices of the factor analysis dialog, saves and reloads them as lines of text, checks
 * them and runs the analysis. Validar looks at the raw texts of the criterion, and Peticion then
 * packs the same fields into the request that Trabajar passes to each calculation group. Escritor
 * and Leer must keep the same order of lines.
 */
#include "multivariate/FactorDlg.h"

#include <algorithm>

#include "model/Variable.h"
#include "multivariate/ParametrosAnalisis.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/DialogoTablaBasica.h"

namespace {

std::string Titulo() { return Traducir(kTituloFactorDlg); }

// Both ends are included; a text that cannot be read as an integer also gives false.
bool EnteroEntre(const std::string& texto, int desde, int hasta) {
    int n = 0;
    return LeerEnteroDeLinea(texto, n) && n >= desde && n <= hasta;
}

}  // namespace

const TDescriptorDialogo& DescriptorFactorDlg() {
    static const TDescriptorDialogo d{
        .titulo = kTituloFactorDlg,
        .cabecera = kCabeceraFactorial,
        .palabra = "factorial",
        .interprete = true,
        .codigo = 69,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                  PasoAceptacion::Refrescos, PasoAceptacion::PasoMacro, PasoAceptacion::Modal,
                  PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

std::vector<int> CandidatasFactorial() {
    return VariablesAnalizables([](const TVariable& v) { return v.TipoDato() == 1 || v.TipoDato() == 3; });
}

TFactorDlg::TFactorDlg() : TDialogoMarco(DescriptorFactorDlg()) {}

bool TFactorDlg::Anadir(int variable) {
    if (std::find(Variables.begin(), Variables.end(), variable) != Variables.end()) return false;
    Variables.push_back(variable);
    return true;
}

// The criterion, the missing-value choice and the two flags keep their values.
void TFactorDlg::Restablecer() {
    Variables.clear();
    Edit1.clear();
    Edit2.clear();
}

// The scores and charts flags are not written, so reading a saved text leaves them as they are in
// the dialog.
EscritorParametros TFactorDlg::Escritor() const {
    EscritorParametros e(kCabeceraFactorial);
    e.Linea(kVariablesDeColumnas);
    for (int v : Variables) e.Linea(EstudioActual().NombreVariable(v));
    e.LineaVacia();
    e.Linea(numfmt::IntToStr(Criterios));
    e.Linea(numfmt::IntToStr(Valores));
    e.Linea(Edit1);
    e.Linea(Edit2);
    return e;
}

bool TFactorDlg::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kCabeceraFactorial, Traducir("El fichero no contiene información del análisis factorial"),
                        Titulo()))
        return false;
    // Emptying waits until the header has been accepted, so a text of another kind leaves the
    // dialog as it was.
    Restablecer();
    if (!LeerTituloColumnas(l, Titulo())) return false;
    Variables = LeerVariablesLista(l, Traducir("No se ha encontrado la variable de columna"), Titulo());
    if (!LeerEnteroParametro(l, Titulo(), Criterios) || !LeerEnteroParametro(l, Titulo(), Valores)) return false;
    // Numbers outside the known choices are brought to the nearest one, so 7 becomes 2 here. The
    // later comparisons and the cast in Peticion rely on this range.
    Criterios = std::clamp(Criterios, 0, 2);
    Valores = std::clamp(Valores, 0, 1);
    std::string linea;
    // The two last lines may be missing: the texts then stay empty after Restablecer and the
    // reading still succeeds.
    if (l.LeerLinea(linea)) Edit1 = linea;
    if (l.LeerLinea(linea)) Edit2 = linea;
    return true;
}

std::optional<TRechazoDialogo> TFactorDlg::Validar() {
    if (Variables.empty()) return Rechazar(Traducir("Debe definir variables a analizar"), Titulo());
    if (static_cast<int>(Variables.size()) > kMaxVariablesFactorial)
        return Rechazar(Traducir("Máximo 150 variables a analizar"), Titulo());
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), Titulo());
    int n = 0;
    // The text of a criterion is checked only when that criterion is chosen. Reading is tested
    // apart from the range so that each failure gets its own message.
    if (Criterios == 1) {
        if (!LeerEnteroDeLinea(Edit1, n)) return Rechazar(Traducir("Error en la introducción de la varianza"), Titulo());
        if (!EnteroEntre(Edit1, 45, 100))
            return Rechazar(Traducir("La varianza ha de estar comprendida entre 45 y 100"), Titulo());
    }
    if (Criterios == 2) {
        if (!LeerEnteroDeLinea(Edit2, n))
            return Rechazar(Traducir("Error en la introducción del Numero de Factores"), Titulo());
        // The upper end depends on the list: 5 variables allow 1 to 4 factors, and a single
        // variable allows none, because the range 1 to 0 is empty.
        if (!EnteroEntre(Edit2, 1, static_cast<int>(Variables.size()) - 1))
            return Rechazar(Traducir("El número de factores ha de ser menor que el de variables"), Titulo());
    }
    return std::nullopt;
}

PeticionFactorialPag TFactorDlg::Peticion() const {
    PeticionFactorialPag p;
    p.mostrarGraficos = MosGra;
    p.guardarPuntuaciones = GuardarPun;
    p.perdidos = Valores == 1 ? PerdidosAnalisis::SustituirMedia : PerdidosAnalisis::EliminarRegistro;
    // The dialog counts its criteria from 0 and the enumeration is entered one higher, so choice 0
    // becomes the enumerator of value 1.
    p.criterio = static_cast<CriterioFactorial>(Criterios + 1);
    p.textoCriterio = Criterios == 1 ? Edit1 : Criterios == 2 ? Edit2 : "";
    for (int v : Variables) p.nombres.push_back(EstudioActual().NombreVariable(v));
    return p;
}

bool TFactorDlg::Trabajar() {
    // The results document is created only when no destination was set. It is declared outside the
    // pass loop so that the groups share it and the reference stays valid until the end.
    std::optional<SalidaResultados> resultados;
    if (!Salida) resultados.emplace();
    SalidaEstadisticos& salida = Salida ? *Salida : *resultados;
    const PeticionFactorialPag peticion = Peticion();
    PasadasGruposCalculo(PrimerModo::Combinaciones).Recorrer([&](const PasadaGrupo& pasada) {
        auto analisis = std::make_unique<TAnalisisFactorial>(peticion, pasada, salida);
        // Returning true goes on with the next group even when this one has no window to show.
        if (!analisis->Ventana()) return true;
        auto* resultado = new TResultadoFactorial(std::move(analisis));
        // This hold keeps the object alive while it is being shown, even if the window releases
        // its own. The matching Soltar deletes it when nobody else holds it, so the pointer must
        // not be used afterwards.
        resultado->Retener();
        MostrarVentanaResultado(*resultado);
        resultado->Soltar();
        return true;
    });
    return true;
}
