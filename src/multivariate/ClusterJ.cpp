/*
 * Runs a hierarchical cluster from a dialog's settings. Validar rejects settings that cannot run,
 * and Trabajar then walks the groups of the calculation; for each one PrepararDatosCluster builds
 * the matrix and EjecutarClusterJerarquico writes the headings and calls the algorithm. The
 * objects grouped are either the records or, with TipoObj at 1, the variables, in which case the
 * matrix is transposed first. Escritor and Leer save and restore the settings as lines of text, so
 * their order must agree.
 */
#include "multivariate/ClusterJ.h"

#include <algorithm>

#include "multivariate/DatosAnalisis.h"
#include "multivariate/FormatoAnalisis.h"
#include "multivariate/ParametrosAnalisis.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"
#include "tabulation/DialogoTablaBasica.h"

namespace {

std::string Titulo() { return Traducir(kTituloClusterJ); }

std::string Nombre(int v) { return EstudioActual().NombreVariable(v); }

// Brings a number read from a parameter file into the range of its option, so an out-of-range
// value becomes the nearest valid one.
int Indice(int valor, int maximo) { return std::clamp(valor, 0, maximo); }

// The variables become the objects: column j of the data is object j, named j.
void Transponer(const DatosAnalisis& datos, DatosClusterJ& d) {
    // Columns and rows change roles. Both matrices are addressed from 1, column first, which is
    // why one more of each is reserved. The registros list stays empty, since an object is no
    // longer a record.
    d.objetos = datos.Columnas();
    d.atributos = datos.Filas();
    d.matriz = ReservarMatrizAnalisis(d.atributos + 1, d.objetos + 1);
    for (int j = 1; j <= d.objetos; ++j) {
        for (int i = 1; i <= d.atributos; ++i) d.matriz->Escribir(i, j, datos.Valor(j, i));
        d.nombres.push_back(numfmt::IntToStr(j));
    }
    d.nombrados = true;
}

}  // namespace

const TDescriptorDialogo& DescriptorClusterJ() {
    static const TDescriptorDialogo d{
        .titulo = kTituloClusterJ,
        .cabecera = kTituloClusterJ,
        .palabra = "clustj",
        .interprete = true,
        .codigo = 54,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                  PasoAceptacion::Refrescos, PasoAceptacion::PasoMacro, PasoAceptacion::Modal,
                  PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

TClusterJ::TClusterJ() : TDialogoMarco(DescriptorClusterJ()) {}

// Refuses a variable already in the list and keeps the order of adding; the upper limit is left to
// Validar.
bool TClusterJ::Anadir(int variable) {
    if (std::find(Variables.begin(), Variables.end(), variable) != Variables.end()) return false;
    Variables.push_back(variable);
    return true;
}

// Clears only the variables and the identification; the method, distance and other options keep
// their values.
void TClusterJ::Restablecer() {
    Variables.clear();
    VarID.clear();
}

// Variables are saved by name, not by index. The identification takes a line even when empty, so
// that the four numbers after it stay in the place where Leer expects them.
EscritorParametros TClusterJ::Escritor() const {
    EscritorParametros e(kTituloClusterJ);
    e.LineaVacia();
    e.Linea(kVariablesDeColumnas);
    for (int v : Variables) e.Linea(Nombre(v));
    e.LineaVacia();
    e.Linea(VarID);
    for (int valor : {Metodo, Distancia, TipoObj, Valores}) e.Linea(numfmt::IntToStr(valor));
    return e;
}

bool TClusterJ::Leer(LectorParametros& l) {
    if (!LeerInicioColumnas(l, kTituloClusterJ,
                            Traducir("El fichero no contiene información del cluster") + " " + Traducir("jerárquico"),
                            Titulo(), [this] { Restablecer(); }, Variables))
        return false;
    std::string linea;
    // An empty line or an unknown variable leaves VarID as it is, and reading goes on with the
    // numbers.
    if (l.LeerLinea(linea) && !linea.empty() &&
        VariableDeTexto(linea, Traducir("No se ha encontrado la variable identificación"), Titulo()) >= 0)
        VarID = linea;
    // Read into a temporary array so that a failure part way leaves all four options unchanged;
    // the variables and VarID may already have been replaced by then.
    int valores[4] = {Metodo, Distancia, TipoObj, Valores};
    for (int& v : valores)
        if (!LeerEnteroParametro(l, Titulo(), v)) return false;
    Metodo = Indice(valores[0], 3);
    Distancia = Indice(valores[1], 1);
    TipoObj = Indice(valores[2], 1);
    Valores = Indice(valores[3], 1);
    return true;
}

// The checks run in order and the first that fails gives the message. The identification matters
// only when the records are the objects, and a group variable needs records to hold it, so it is
// refused when the variables are the objects.
std::optional<TRechazoDialogo> TClusterJ::Validar() {
    if (Variables.size() < 2) return Rechazar(Traducir("Debe definir al menos 2 variables a analizar"), Titulo());
    if (static_cast<int>(Variables.size()) > kMaxVariablesCluster)
        return Rechazar(Traducir("Máximo número de variables a analizar 100"), Titulo());
    if (TipoObj == 0 && !VarID.empty() && IndiceVariable(VarID) < 0)
        return Rechazar(Traducir("La variable identificación del cluster no existe"), Titulo());
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), Titulo());
    if (TipoObj == 1 && CheckVar)
        return Rechazar(Traducir("Con variables como objetos no se puede crear la variable de grupos"), Titulo());
    return std::nullopt;
}

bool TClusterJ::PrepararDatosCluster(const PasadaGrupo& pasada, DatosClusterJ& d) const {
    PeticionDatosAnalisis p = PeticionPorCodigos(Variables, Valores);
    p.nombrarFilas = true;
    // Stays at -1 when no identification applies, and nombrados further down is derived from it.
    p.variableNombres = TipoObj == 0 && !VarID.empty() ? IndiceVariable(VarID) : -1;
    DatosAnalisis datos = ConstruirDatosAnalisis(pasada, p);
    // False tells Trabajar that the group had no records to examine; d is then left unfilled.
    if (datos.examinados == 0) return false;
    if (TipoObj == 1) {
        Transponer(datos, d);
        return true;
    }
    // The counts are taken before the matrix is moved out of datos.
    d.objetos = datos.Filas();
    d.atributos = datos.Columnas();
    d.matriz = std::move(datos.matriz);
    d.nombres = std::move(datos.nombres);
    d.registros = std::move(datos.registros);
    d.nombrados = p.variableNombres >= 0;
    return true;
}

ResultadoCluster TClusterJ::EjecutarClusterJerarquico(const PasadaGrupo& pasada, const DatosClusterJ& d,
                                                      SalidaEstadisticos& salida) const {
    // Lives until the method returns, so the headings and the algorithm's own output both fall
    // within it.
    const BloqueSalida bloque(salida, 0);
    if (CheckInfor) {
        const std::string separador = pasada.Modo() == ModoPasada::Combinacion ? " " : "";
        salida.AgregarTitulo(Traducir("Análisis cluster jerárquico") + separador + pasada.Sufijo(" ( ", "=", ")"));
        std::vector<std::string> nombres;
        for (int v : Variables) nombres.push_back(Nombre(v));
        for (const std::string& linea : LineasVariablesAnalizadas(nombres, EstudioActual().Opciones.ColsTrunc))
            salida.AgregarTexto(linea);
    }
    EntradaCluster e;
    // A borrowed pointer: d keeps ownership and must outlive the call to ClusterJerarquico.
    e.datos = d.matriz.get();
    e.N = d.objetos;
    e.A = d.atributos;
    // The dialog's options count from 0 and the enumerations are reached by adding 1, so Metodo 0
    // to 3 becomes 1 to 4.
    e.metodo = static_cast<MetodoCluster>(Metodo + 1);
    e.distancia = static_cast<DistanciaCluster>(Distancia + 1);
    // Every display option also requires CheckInfor; with it off the run can still create the
    // group variable.
    e.mostrarDistancias = CheckInfor && MosDist;
    e.mostrarContenidos = CheckInfor && MosCont;
    e.mostrarNombres = d.nombrados;
    e.mostrarDendrograma = CheckInfor && CheckDendo;
    e.crearVariable = CheckVar && TipoObj == 0;
    e.informe = CheckInfor;
    e.progreso = true;
    e.numClusters = SpinClus;
    e.nombres = d.nombres;
    e.registros = d.registros;
    ResultadoCluster r;
    ClusterJerarquico(e, salida, r);
    return r;
}

bool TClusterJ::Trabajar() {
    creadas_.clear();
    std::optional<SalidaResultados> resultados;
    // An output of its own is made only when the caller supplied none. It is declared outside the
    // walk so that all groups write to the same one and the reference stays valid throughout.
    if (!Salida) resultados.emplace();
    SalidaEstadisticos& salida = Salida ? *Salida : *resultados;
    PasadasGruposCalculo(PrimerModo::Combinaciones).Recorrer([&](const PasadaGrupo& pasada) {
        DatosClusterJ d;
        // A group without records is skipped with the same return value as a finished one.
        if (!PrepararDatosCluster(pasada, d)) return true;
        const ResultadoCluster r = EjecutarClusterJerarquico(pasada, d, salida);
        // A negative index means that no variable was created for this group.
        if (r.variable >= 0) creadas_.push_back(r.variable);
        return true;
    });
    return true;
}
