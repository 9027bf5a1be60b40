/*
 * Turns a prepared matrix of objects into a join tree and writes its report to an output.
 * ClusterJerarquico checks the object limit, opens the progress bar and the report block, writes
 * the heading and the names, and hands over to Calcular. Calcular has Aglomerar build the tree,
 * walks it once, and draws the contents, the membership and the dendrogram from that one walk. The
 * report block is shared state: its guard object travels down to Dendrograma, which closes it
 * early. EscribirGrupos stands apart and puts group numbers into a study variable for given
 * records.
 */
#include "multivariate/ClusterJerarquico.h"

#include <algorithm>
#include <optional>

#include "model/SpecialValues.h"
#include "multivariate/DendrogramaCluster.h"
#include "multivariate/FormatoAnalisis.h"
#include "multivariate/ResultadosArbolCluster.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/FallosNumericos.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Memoria.h"
#include "study/Propietats.h"

namespace {

constexpr int kPasosProgreso = 4;
constexpr int kAnchoNombresMinimo = 10;
constexpr const char* kTituloCluster = "Cluster jerárquico";

std::string T(const char* texto) { return Traducir(texto); }

std::size_t U(int i) { return static_cast<std::size_t>(i); }

// The results block of a report: opened when there is one, closed once.
class BloqueInforme {
public:
    BloqueInforme(SalidaEstadisticos& salida, bool abrir) : salida_(salida), abierto_(abrir) {
        if (abierto_) salida_.AbrirBloque(0);
    }
    ~BloqueInforme() { Cerrar(); }
    BloqueInforme(const BloqueInforme&) = delete;
    BloqueInforme& operator=(const BloqueInforme&) = delete;
    void Cerrar() {
        if (abierto_) salida_.CerrarBloque();
        abierto_ = false;
    }

private:
    SalidaEstadisticos& salida_;
    bool abierto_;
};

// Ends the bar from its destructor, so a refusal, a return or an exception in the calculation
// can't leave it on screen. With mostrar false no call reaches the bar.
class ProgresoCluster {
public:
    explicit ProgresoCluster(bool mostrar) : mostrar_(mostrar) {
        if (mostrar_) TformBarPro::Iniciar(T("Calculando cluster jerárquico"), kPasosProgreso);
    }
    ~ProgresoCluster() {
        if (mostrar_) TformBarPro::Terminar();
    }
    ProgresoCluster(const ProgresoCluster&) = delete;
    ProgresoCluster& operator=(const ProgresoCluster&) = delete;
    void Avanzar() const {
        if (mostrar_) TformBarPro::Avanzar();
    }

private:
    bool mostrar_;
};

// Gives the untranslated text, which Cabecera passes through T; a value outside the four methods
// gives an empty line.
const char* LineaMetodo(MetodoCluster m) {
    switch (m) {
        case MetodoCluster::Minima: return "Método de aglomeración: mínima distancia";
        case MetodoCluster::Maxima: return "Método de aglomeración: máxima distancia";
        case MetodoCluster::Medianas: return "Método de aglomeración: agrupación de medianas";
        case MetodoCluster::Centroides: return "Método de aglomeración: agrupación de centroides (medias)";
    }
    return "";
}

void Cabecera(const EntradaCluster& e, SalidaEstadisticos& salida) {
    // Word and Excel get carriage returns around the heading, while the other modes get a plain
    // empty line after it.
    const bool office = salida.Modo() == ModoSalida::Word || salida.Modo() == ModoSalida::Excel;
    salida.AgregarTexto((office ? "\r" : "") + T("Numero de objetos a clasificar") + " " + FormatoEntero(e.N, 4));
    salida.AgregarTexto(T("Numero de variables") + std::string(12, ' ') + FormatoEntero(e.A, 4));
    salida.AgregarTexto(T(LineaMetodo(e.metodo)));
    salida.AgregarTexto(office ? "\r" : "");
}

// The list of names with their numbers; the width of the contents' name columns.
int ListaNombres(const EntradaCluster& e, SalidaEstadisticos& salida) {
    if (!e.mostrarNombres) return kAnchoNombresMinimo;
    salida.AgregarSubtitulo("     " + T("Correspondencia entre el nombre y el número de cluster"));
    salida.AgregarTexto("");
    std::size_t largo = 0;
    for (int i = 0; i < e.N; ++i) {
        const std::string& nombre = e.nombres[U(i)];
        salida.AgregarTexto("  " + nombre + " = " + numfmt::IntToStr(i + 1));
        largo = std::max(largo, cp1252::Length(nombre));
    }
    salida.AgregarTexto("");
    // Two spaces are added to the longest name, with a floor of 10: a longest name of 14 gives 16,
    // one of 5 gives 10.
    return std::max(static_cast<int>(largo) + 2, kAnchoNombresMinimo);
}

// Fills one triangle, as a distance is the same both ways: s = 3 writes cells (1, 3) and (2, 3).
// The diagonal and the other half stay empty. Names are stored from 0 and grid positions count
// from 1, hence s - 1.
void TablaDistancias(const EntradaCluster& e, const std::vector<double>& tabla, SalidaEstadisticos& salida) {
    const std::string titulo = T("Tabla de distancias");
    salida.AgregarSubtitulo(titulo);
    RejillaTexto g(e.N + 1, e.N + 1, 1, 1);
    for (int s = 1; s <= e.N; ++s) {
        g.PonerCelda(s, 0, e.nombres[U(s - 1)]);
        g.PonerCelda(0, s, e.nombres[U(s - 1)]);
        for (int t = 1; t < s; ++t) g.PonerCelda(t, s, FormatoFijo(tabla[PosicionPar(s, t)], 15, 5));
    }
    salida.AgregarTabla(g, "", titulo, false);
    salida.NuevaPagina();
}

// The chi-square distance matches neither test and gets no line.
void LineaDistancia(const EntradaCluster& e, SalidaEstadisticos& salida) {
    if (e.distancia == DistanciaCluster::Euclidea) salida.AgregarTexto(T("Cálculo de distancias: distancia euclídea"));
    if (e.distancia == DistanciaCluster::EuclideaCuadrado)
        salida.AgregarTexto(T("Cálculo de distancias: distancia euclídea al cuadrado"));
}

ArbolCluster Aglomerar(const EntradaCluster& e, SalidaEstadisticos& salida, const ProgresoCluster& progreso) {
    // e.datos is dereferenced here, so it must not be null.
    const DistanciasCluster distancias(*e.datos, e.N, e.A, e.distancia);
    if (e.informe) LineaDistancia(e, salida);
    ArbolCluster arbol;
    // The minimum method can join straight from the distances, so the table of all pairs, which
    // grows with the square of N, is built just when it must be printed or another method needs
    // it.
    if (e.metodo == MetodoCluster::Minima && !e.mostrarDistancias) {
        // Two steps here match the two in the other branch, so the bar moves equally on both
        // routes.
        progreso.Avanzar();
        progreso.Avanzar();
        arbol = AglomerarArbolMinimo(distancias);
    } else {
        std::vector<double> tabla = TablaDistancias(distancias);
        progreso.Avanzar();
        // Printed before the joining receives the table, so the report shows the starting
        // distances whatever the joining does with it.
        if (e.mostrarDistancias) TablaDistancias(e, tabla, salida);
        progreso.Avanzar();
        // The minimum method uses the same routine as above even with the table at hand, so asking
        // to see the distances doesn't change the way its tree is made.
        arbol = e.metodo == MetodoCluster::Minima ? AglomerarArbolMinimo(distancias)
                                                  : AglomerarTablaPares(tabla, e.N, e.metodo);
    }
    if (e.informe && !e.mostrarContenidos) {
        const std::string titulo = T("Descripción de los clusters");
        salida.AgregarSubtitulo(titulo);
        salida.AgregarTabla(TablaDescripcionCluster(arbol), "", titulo, false);
        salida.NuevaPagina();
    }
    return arbol;
}

void VariableGrupos(const EntradaCluster& e, ResultadoCluster& r, SalidaEstadisticos& salida) {
    const int v = EstudioActual().CrearVariable(NombreVariableGrupos(e.numClusters), 1);
    // The exception ends Calcular, so no dendrogram follows; ClusterJerarquico deals with it
    // according to whether there is a report.
    if (v < 0) throw std::runtime_error(kTextoCalculosNoRealizados);
    // Stored before the values are written, so the caller knows of the new variable even if the
    // writing fails.
    r.variable = v;
    EscribirGrupos(v, e.registros, r.pertenencia);
    MarcarModificado(true);
    if (e.informe) salida.AgregarTexto(T("Se ha creado la variable") + " " + EstudioActual().NombreVariable(v));
}

void Dendrograma(const ArbolCluster& a, const RecorridoArbol& recorrido, const EntradaCluster& e,
                 SalidaEstadisticos& salida, BloqueInforme& bloque) {
    // Without a join there is no first level to read.
    if (a.N < 2) LanzarFueraDeLimite(TAccesoMem::LeerVector);
    // The scale runs from the level of the first join, node N + 1, to that of the root.
    const EscalaDendrograma escala(a.nivel[U(a.N + 1)], a.nivel[U(a.Raiz())]);
    std::vector<std::string> nombres;
    // Names go from the last leaf of the walk to the first. The leaves hold object numbers from 1,
    // hence the - 1.
    for (int z = a.N - 1; z >= 0; --z) nombres.push_back(e.nombres[U(recorrido.hojas[U(z)] - 1)]);
    // From this many joins on, the tree is drawn as fixed text lines inside the block; smaller
    // trees become a picture, added after the block is closed.
    if (a.Pasos() >= kUnionesDendrogramaTexto) {
        salida.AgregarSubtitulo(std::string(8, ' ') + T("Dendograma escala de .. ") +
                                FormatoFijo(a.nivel[U(a.N + 1)], 10, 5) + "  " + FormatoFijo(a.nivel[U(a.Raiz())], 10, 5));
        salida.AgregarLineasFijas(LineasDendrograma(recorrido.alturas, nombres, escala));
        salida.NuevaPagina();
        bloque.Cerrar();
        return;
    }
    bloque.Cerrar();
    DatosDendrograma datos;
    for (const double h : recorrido.alturas) datos.barras.push_back(escala.Unidades(h));
    datos.nombres = std::move(nombres);
    const auto& colores = EstudioActual().Opciones.ColorSer;
    datos.colores.assign(colores.begin(), colores.end());
    std::string png = PintorDendrograma()(datos);
    // An empty result from the painter means no picture, and nothing is added.
    if (!png.empty()) salida.AgregarImagen(T("Dendograma"), std::move(png));
}

void Calcular(const EntradaCluster& e, SalidaEstadisticos& salida, ResultadoCluster& r, int anchoNombres,
              const ProgresoCluster& progreso, BloqueInforme& bloque) {
    r.arbol = Aglomerar(e, salida, progreso);
    const RecorridoArbol recorrido = RecorrerArbol(r.arbol);
    if (e.mostrarContenidos) {
        const std::string titulo = T("Contenido de los clusters y agenda de composición");
        salida.AgregarSubtitulo(titulo);
        salida.AgregarTabla(TablaContenidosCluster(r.arbol, recorrido, e.nombres, anchoNombres), "", titulo, false);
        salida.NuevaPagina();
    }
    // The membership is worked out even when no variable is wanted, because the caller gets it in
    // r.
    r.pertenencia = PertenenciaCluster(r.arbol, recorrido, e.numClusters);
    if (e.crearVariable) VariableGrupos(e, r, salida);
    // Kept last because it closes the block: text added after it would fall outside.
    if (e.mostrarDendrograma) Dendrograma(r.arbol, recorrido, e, salida, bloque);
}

}  // namespace

std::string NombreVariableGrupos(int k) {
    return EstudioActual().NombreNoUsado(kRaizVariableGrupos + numfmt::IntToStr(k));
}

// Lays the groups out in a full column first, then writes each unbroken run in one call. Records
// 2, 3 and 7 with groups 1, 2 and 1 give two writes: {1, 2} from record 2 and {1} from record 7.
// The order of registros doesn't matter, and for a repeated record the last group wins.
void EscribirGrupos(int variable, const std::vector<int>& registros, const std::vector<int>& grupos) {
    constexpr double kNinguno = kValorAusente;
    std::vector<double> columna(U(NumRegistros()), kNinguno);
    // Both limit checks come before the first write, so a bad list leaves the variable untouched.
    // Extra entries in registros are ignored.
    if (registros.size() < grupos.size()) LanzarFueraDeLimite(TAccesoMem::LeerVector);
    for (std::size_t i = 0; i < grupos.size(); ++i) {
        if (registros[i] < 0 || registros[i] >= NumRegistros()) LanzarFueraDeLimite(TAccesoMem::EscribirVector);
        columna[U(registros[i])] = grupos[i];
    }
    TEstudi& estudio = EstudioActual();
    for (std::size_t desde = 0; desde < columna.size();) {
        if (columna[desde] == kNinguno) {
            ++desde;
            continue;
        }
        // The value at desde is present, so hasta ends at least one past it: the span is never
        // empty and the loop moves on.
        std::size_t hasta = desde;
        while (hasta < columna.size() && columna[hasta] != kNinguno) ++hasta;
        estudio.EscribirNumeros(variable, static_cast<int>(desde),
                                std::span<const double>(columna).subspan(desde, hasta - desde));
        desde = hasta;
    }
}

std::string TextoMaximoObjetosCluster(int maximo) {
    return T("El número de objetos supera el máximo del cluster jerárquico") + " (" + numfmt::IntToStr(maximo) + ")";
}

bool ClusterJerarquico(const EntradaCluster& e, SalidaEstadisticos& salida, ResultadoCluster& r) {
    // Cleared before the limit check, so a refused call returns an empty tree and variable -1, not
    // the results of an earlier run.
    r = ResultadoCluster{};
    // The limit depends on the method and on whether distances are shown; exactly maximo objects
    // are still accepted.
    if (const int maximo = MaxObjetosCluster(e.metodo, e.mostrarDistancias); e.N > maximo) {
        const std::string texto = TextoMaximoObjetosCluster(maximo);
        if (e.informe)
            salida.AgregarError(texto);
        else
            MostrarError(texto, T(kTituloCluster));
        return false;
    }
    const ProgresoCluster progreso(e.progreso);
    // Declared after progreso and so destroyed before it: the block closes first, then the bar
    // ends.
    BloqueInforme bloque(salida, e.informe);
    progreso.Avanzar();
    if (e.informe) Cabecera(e, salida);
    const int anchoNombres = ListaNombres(e, salida);
    const auto calculo = [&] { Calcular(e, salida, r, anchoNombres, progreso, bloque); };
    if (e.informe) return CalcularControlado(salida, calculo);
    // Without a report a failure is told by the return value alone; r may keep what was made
    // before it, such as the tree.
    try {
        calculo();
    } catch (const std::exception&) {
        return false;
    }
    return true;
}
