/*
 * Holds the settings of a K-means analysis, saves and restores them as text, checks them, and runs
 * the analysis. Trabajar goes through the calculation groups: ObtenerValores fills a fresh
 * DatosClusterK, CentrosUsuario adds typed centres when the method asks for them, and
 * EjecutarAnalisis calls the core for one or several numbers of clusters. Variables made on the
 * way gather in creadas_, which starts empty at each run. Escritor and Leer depend on each other:
 * values are known by their position alone, so both must keep the same order.
 */
#include "multivariate/ClusterK.h"

#include <algorithm>

#include "multivariate/DatosAnalisis.h"
#include "multivariate/FormatoAnalisis.h"
#include "multivariate/ParametrosAnalisis.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/GridFrequencies.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/RegistrosAnalisis.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"
#include "tabulation/DialogoTablaBasica.h"

namespace {

// For messages to the user; Escritor and Leer pass the untranslated constant.
std::string Titulo() { return Traducir(kTituloClusterK); }

std::string Nombre(int v) { return EstudioActual().NombreVariable(v); }

const char* Indicador(bool valor) { return valor ? "1" : "0"; }

// The visit number of every kept record among the records the pass visited.
std::vector<std::string> NumerosVisita(const PasadaGrupo& pasada, const std::vector<int>& registros) {
    const RegistrosAnalisis visitados = RegistrosAnalisis::DePasada(pasada);
    std::vector<std::string> numeros;
    // Both lists are walked together, so the kept records must appear among the visited ones in
    // the same order; otherwise v would run past the end. Visited 4, 7, 9, 12 with 4 and 9 kept
    // gives "1" and "3".
    std::size_t v = 0;
    for (const int r : registros) {
        while (visitados.registros[v] != r) ++v;
        numeros.push_back(numfmt::IntToStr(static_cast<std::int64_t>(v) + 1));
    }
    return numeros;
}

}  // namespace

const TDescriptorDialogo& DescriptorClusterK() {
    // Built at the first call and kept for the whole program, so the reference returned stays
    // valid.
    static const TDescriptorDialogo d{
        .titulo = kTituloClusterK,
        .cabecera = kTituloClusterK,
        .palabra = "clustk",
        .interprete = true,
        .codigo = 55,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                  PasoAceptacion::Refrescos, PasoAceptacion::PasoMacro, PasoAceptacion::Modal,
                  PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

TClusterK::TClusterK() : TDialogoMarco(DescriptorClusterK()) {}

// Refuses a variable already listed; the limit of 100 is left to Validar.
bool TClusterK::Anadir(int variable) {
    if (std::find(Variables.begin(), Variables.end(), variable) != Variables.end()) return false;
    Variables.push_back(variable);
    return true;
}

EscritorParametros TClusterK::Escritor() const {
    EscritorParametros e(kTituloClusterK);
    e.LineaVacia();
    e.Linea(kVariablesDeColumnas);
    for (int v : Variables) e.Linea(Nombre(v));
    e.LineaVacia();
    // With the defaults these two loops write 0, 0, 0, 2, 90 and then 0, 0, 1, 0.
    for (int valor : {Metodo, Distancia, Valores, SpinCluster, SpinIter}) e.Linea(numfmt::IntToStr(valor));
    for (bool valor : {CheckDens, CheckMosEle, CheckVar, CheckMen}) e.Linea(Indicador(valor));
    return e;
}

bool TClusterK::Leer(LectorParametros& l) {
    if (!LeerInicioColumnas(l, kTituloClusterK, Traducir("El fichero no contiene información del cluster"), Titulo(),
                            [this] { Restablecer(); }, Variables))
        return false;
    // Read into a copy and assigned after all five succeed, so a bad number leaves these settings
    // as they were.
    int valores[5] = {Metodo, Distancia, Valores, SpinCluster, SpinIter};
    for (int& v : valores)
        if (!LeerEnteroParametro(l, Titulo(), v)) return false;
    // Metodo and Distancia are later cast to the core's enums, and clamping keeps those casts
    // within 0 to 4 and 0 to 2: a stored method of 9 becomes 4.
    Metodo = std::clamp(valores[0], 0, 4);
    Distancia = std::clamp(valores[1], 0, 2);
    Valores = std::clamp(valores[2], 0, 1);
    // Not clamped, because its upper limit depends on the records selected at the time of the run;
    // Validar checks it.
    SpinCluster = valores[3];
    SpinIter = std::clamp(valores[4], kMinPasesKMeans, kMaxPasesKMeans);
    for (bool* indicador : {&CheckDens, &CheckMosEle, &CheckVar, &CheckMen}) {
        std::string linea;
        // A missing line keeps the present setting, so a text that ends early is still accepted.
        // Any text but "1" counts as off.
        if (l.LeerLinea(linea)) *indicador = linea == "1";
    }
    return true;
}

std::optional<TRechazoDialogo> TClusterK::Validar() {
    if (Variables.size() < 2) return Rechazar(Traducir("Debe definir al menos 2 variables a analizar"), Titulo());
    if (Variables.size() > 100) return Rechazar(Traducir("Máximo número de variables a analizar 100"), Titulo());
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), Titulo());
    if (!VarID.empty() && IndiceVariable(VarID) < 0)
        return Rechazar(Traducir("La variable identificación del cluster no existe"), Titulo());
    // The limit counts the whole selection; a single calculation group can hold fewer cases.
    if (SpinCluster < 2 || SpinCluster > NumRegistrosSeleccionados())
        return Rechazar(Traducir("El número de clusters ha de estar entre 2 y el de registros seleccionados"), Titulo());
    // Keeping the most numerous starts from 2K clusters, but the user is asked for just K centres.
    if (Metodo == static_cast<int>(InicioKMeans::Usuario) && CheckDens)
        return Rechazar(Traducir("Con los centros del usuario no se pueden seleccionar los K más numerosos"), Titulo());
    return std::nullopt;
}

bool TClusterK::ObtenerValores(const PasadaGrupo& pasada, DatosClusterK& d) const {
    PeticionDatosAnalisis p = PeticionPorCodigos(Variables, Valores);
    p.nombrarFilas = !VarID.empty();
    p.variableNombres = VarID.empty() ? -1 : IndiceVariable(VarID);
    DatosAnalisis datos = ConstruirDatosAnalisis(pasada, p);
    // The test is on records examined, not on rows kept, so a pass whose records were all dropped
    // isn't skipped here.
    if (datos.examinados == 0) return false;
    d.n = datos.Filas();
    d.p = datos.Columnas();
    // Appends, so d must come in empty; Trabajar makes a new one for each pass.
    for (const ColumnaDatos& c : datos.columnas) d.columnas.push_back(c.nombre);
    // Must come before registros is moved away in the next statement, since the visit numbers are
    // worked out from it.
    d.casos = VarID.empty() ? NumerosVisita(pasada, datos.registros) : std::move(datos.nombres);
    d.registros = std::move(datos.registros);
    d.matriz = std::move(datos.matriz);
    return true;
}

bool TClusterK::CentrosUsuario(DatosClusterK& d) const {
    // With no function set, or no answer from the user, the result is false without a message
    // here; a cell that isn't a number shows one.
    const auto textos = PedirCentros ? PedirCentros(d.columnas, SpinCluster) : std::nullopt;
    if (!textos) return false;
    d.centros.clear();
    for (const std::vector<std::string>& fila : *textos) {
        std::vector<double> centro;
        for (const std::string& celda : fila) {
            const std::optional<double> x = NumeroCelda(celda);
            if (!x) {
                MostrarError(Traducir("Valor incorrecto") + " " + celda, Titulo());
                return false;
            }
            centro.push_back(*x);
        }
        d.centros.push_back(std::move(centro));
    }
    return true;
}

void TClusterK::EjecutarAnalisis(const PasadaGrupo& pasada, const DatosClusterK& d, SalidaEstadisticos& salida) {
    const BloqueSalida bloque(salida, 0);
    const std::string separador = pasada.Modo() == ModoPasada::Combinacion ? " " : "";
    salida.AgregarTitulo(Traducir("Análisis cluster K-Means") + separador + pasada.Sufijo(" ( ", " = ", " )"));
    std::vector<std::string> nombres;
    for (int v : Variables) nombres.push_back(Nombre(v));
    for (const std::string& linea : LineasVariablesAnalizadas(nombres, EstudioActual().Opciones.ColsTrunc))
        salida.AgregarTexto(linea);
    EntradaKMeans e;
    // The core gets a bare pointer to the matrix, which d goes on owning, so d must outlive the
    // loop below.
    e.datos = d.matriz.get();
    e.n = d.n;
    e.p = d.p;
    e.columnas = d.columnas;
    e.casos = d.casos;
    e.mostrarElementos = CheckMosEle;
    e.masNumerosos = CheckDens;
    e.crearVariable = CheckVar;
    e.registros = d.registros;
    e.inicio = static_cast<InicioKMeans>(Metodo);
    e.distancia = static_cast<DistanciaKMeans>(Distancia);
    e.limitePases = SpinIter;
    e.generador = Generador;
    // With SpinCluster 5 the intermediate option runs 2, 3, 4 and 5; without it just 5 is run.
    const int desde = CheckMen ? 2 : SpinCluster;
    for (int k = desde; k <= SpinCluster; ++k) {
        salida.AgregarSubtitulo(Traducir("Análisis de") + " " + numfmt::IntToStr(k) + " " + Traducir("clusters"));
        e.K = k;
        // A smaller solution starts from the first k centres typed: of 5 rows, k = 2 takes the
        // first two. The list stays empty when the method doesn't use the user's centres.
        e.centrosUsuario.assign(d.centros.begin(), d.centros.begin() + std::min<std::ptrdiff_t>(k, static_cast<std::ptrdiff_t>(d.centros.size())));
        // Made anew each round, so a variable from one solution can't be counted again for the
        // next.
        ResultadoKMeans r;
        CalcularKMeans(e, salida, r);
        if (r.variable >= 0) creadas_.push_back(r.variable);
    }
}

bool TClusterK::Trabajar() {
    creadas_.clear();
    // Created just when the caller gave no output, and kept outside the walk so that all passes
    // write to the same one.
    std::optional<SalidaResultados> resultados;
    if (!Salida) resultados.emplace();
    SalidaEstadisticos& salida = Salida ? *Salida : *resultados;
    bool completo = true;
    PasadasGruposCalculo(PrimerModo::Combinaciones).Recorrer([&](const PasadaGrupo& pasada) {
        DatosClusterK d;
        // Returning true goes on with the next pass: a group without records is skipped and
        // doesn't make the run fail.
        if (!ObtenerValores(pasada, d)) return true;
        if (Metodo == static_cast<int>(InicioKMeans::Usuario) && !CentrosUsuario(d)) {
            // Without centres the walk stops and the run returns false; reports and variables of
            // earlier passes remain.
            completo = false;
            return false;
        }
        EjecutarAnalisis(pasada, d, salida);
        return true;
    });
    return completo;
}
