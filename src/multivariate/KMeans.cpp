/*
 * Runs the k-means clustering and writes its report while it goes. CalcularKMeans clears the
 * result and starts a CorridaKMeans, whose Ejecutar prints the heading, calls Calcular and turns
 * exceptions into error lines. Calcular builds the scaled data, has Iniciales fill centros_ and
 * Pases move those centres and assign the cases, then derives the final tables from the
 * membership. The methods share centros_, cuentas_ and k_; k_ is the number of clusters in play,
 * which can start at 2K and drop to K, so loops over the current centres use it instead of e_.K.
 */
#include "multivariate/KMeans.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "multivariate/ClusterJerarquico.h"
#include "multivariate/EscalaKMeans.h"
#include "multivariate/TablasKMeans.h"
#include "platform/AzarPrograma.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/FallosNumericos.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Memoria.h"

namespace {

constexpr int kPasosProgreso = 5;
constexpr const char* kTextoErrorMatematico = "Error en operación matemática";

std::string T(const char* texto) { return Traducir(texto); }

std::size_t U(int i) { return static_cast<std::size_t>(i); }

// Ties the progress bar to a scope, so that it is closed on early returns and on exceptions too.
// Copying is barred because each copy would close the bar again.
class ProgresoKMeans {
public:
    ProgresoKMeans() { TformBarPro::Iniciar(T("Calculando cluster k-means"), kPasosProgreso); }
    ~ProgresoKMeans() { TformBarPro::Terminar(); }
    ProgresoKMeans(const ProgresoKMeans&) = delete;
    ProgresoKMeans& operator=(const ProgresoKMeans&) = delete;
    void Avanzar() const { TformBarPro::Avanzar(); }
};

class CorridaKMeans {
public:
    // With masNumerosos and K = 3 the run starts with k_ = 6. The input, the output and the result
    // are held by reference and must outlive the run.
    CorridaKMeans(const EntradaKMeans& e, SalidaEstadisticos& salida, ResultadoKMeans& r)
        : e_(e), salida_(salida), r_(r), k_(e.masNumerosos ? 2 * e.K : e.K) {}

    bool Ejecutar();

private:
    void Cabecera() const;
    // Takes column and case from 0 and reads the matrix, which counts both from 1 with the column
    // first.
    double Dato(int j, int i) const { return e_.datos->Leer(j + 1, i + 1); }
    // Centres lie one after another, p values each. The pointer is valid only until centros_ is
    // assigned again.
    double* Centro(int c) { return centros_.data() + U(c) * U(e_.p); }
    // The starting centres on the clustering scale; false when the run ends there.
    bool Iniciales(bool& jerarquico);
    std::vector<int> CasosIniciales();
    std::vector<int> MasDistantes() const;
    bool DelJerarquico();
    void CentrosDeCasos(const std::vector<int>& casos);
    void CentrosDeDatos(const std::vector<std::vector<double>>& centros);
    void Descripciones() const;
    // One pass: the change of the centres.
    double Pasar();
    double Cambio(const std::vector<double>& antes) const;
    void Pases(bool primeraRonda);
    bool QuedarseConMasNumerosos();
    void Calcular();
    void VariableGrupos();

    const EntradaKMeans& e_;
    SalidaEstadisticos& salida_;
    ResultadoKMeans& r_;
    int k_;
    std::unique_ptr<EscalaKMeans> escala_;
    std::vector<double> centros_;
    std::vector<int> cuentas_;
};

void CorridaKMeans::Cabecera() const {
    static constexpr const char* kDistancias[] = {"Cálculo de distancias: distancia euclídea",
                                                  "Cálculo de distancias: distancia euclídea al cuadrado",
                                                  "Distancia Chi cuadrado"};
    static constexpr const char* kPalabras[] = {"primeros", "aleatorios", "más distantes", "obtenidos del jerárquico",
                                                "definidos por el usuario"};
    salida_.AgregarTexto(T(kDistancias[static_cast<int>(e_.distancia)]));
    const char* prefijo = e_.inicio == InicioKMeans::Aleatorios ? "Método de inicio en el cluster: comenzar con"
                                                                 : "Método de inicio en el cluster: comenzar con los";
    salida_.AgregarTexto(T(prefijo) + " " + numfmt::IntToStr(e_.K) + " " + T(kPalabras[static_cast<int>(e_.inicio)]));
    if (e_.masNumerosos) salida_.AgregarTexto(T("y con más población"));
}

std::vector<int> CorridaKMeans::CasosIniciales() {
    std::vector<int> casos;
    if (e_.inicio == InicioKMeans::Primeros) {
        // The list may be shorter than k_; the centres left over keep the zeros that Iniciales put
        // there.
        for (int c = 0; c < std::min(k_, e_.n); ++c) casos.push_back(c);
        return casos;
    }
    std::mt19937& g = e_.generador ? *e_.generador : GeneradorPrograma();
    std::uniform_int_distribution<int> azar(1, e_.n);
    // Repeated draws are thrown away until k_ different cases are found. With fewer than k_ cases
    // this would never end, which is why Iniciales checks the count before a random start.
    while (static_cast<int>(casos.size()) < k_) {
        const int caso = azar(g) - 1;
        if (std::find(casos.begin(), casos.end(), caso) == casos.end()) casos.push_back(caso);
    }
    return casos;
}

// Among the first 100 cases: the one farthest from the rest in all, the one
// nearest to the rest, then each time the one whose largest distance to the
// centres taken is the smallest.
std::vector<int> CorridaKMeans::MasDistantes() const {
    const int m = std::min(e_.n, kCandidatosMasDistantes);
    // A full symmetric matrix, so that the later steps can look up any pair in either order, while
    // fila adds up each case's distances to all the others. The cap on m bounds this quadratic
    // work.
    std::vector<double> d(U(m) * U(m), 0.0);
    std::vector<double> fila(U(m), 0.0);
    for (int a = 0; a < m; ++a)
        for (int b = 0; b < a; ++b) {
            double s = 0.0;
            for (int j = 0; j < e_.p; ++j) s += (Dato(j, a) - Dato(j, b)) * (Dato(j, a) - Dato(j, b));
            // Root mean square difference over the columns of the data as given, without
            // standardising, whichever distance the run uses.
            const double dab = std::sqrt(s / e_.p);
            d[U(a) * U(m) + U(b)] = d[U(b) * U(m) + U(a)] = dab;
            fila[U(a)] += dab;
            fila[U(b)] += dab;
        }
    std::vector<int> elegidos;
    std::vector<char> tomado(U(m), 0);
    const auto elegir = [&](int a) {
        elegidos.push_back(a);
        tomado[U(a)] = 1;
    };
    // On a tie the first case wins, since max_element returns the first maximum.
    if (m > 0) elegir(static_cast<int>(std::max_element(fila.begin(), fila.end()) - fila.begin()));
    int segundo = -1;
    for (int a = 0; a < m; ++a)
        if (!tomado[U(a)] && (segundo < 0 || fila[U(a)] < fila[U(segundo)])) segundo = a;
    if (segundo >= 0 && k_ > 1) elegir(segundo);
    // If the distances to the centres taken are 2 and 7 for one case and 5 and 4 for another,
    // their largest are 7 and 5, so the second case is picked. Stopping at the smaller of k_ and m
    // guarantees that an untaken case is left at each turn.
    while (static_cast<int>(elegidos.size()) < std::min(k_, m)) {
        int mejor = -1;
        double menor = 0.0;
        for (int a = 0; a < m; ++a) {
            if (tomado[U(a)]) continue;
            double mayor = 0.0;
            for (const int c : elegidos) mayor = std::max(mayor, d[U(a) * U(m) + U(c)]);
            if (mejor < 0 || mayor < menor) {
                mejor = a;
                menor = mayor;
            }
        }
        elegir(mejor);
    }
    return elegidos;
}

bool CorridaKMeans::DelJerarquico() {
    // The limit is checked before the tree is built. On both failures the error line is already
    // written here, and the caller only has to stop.
    if (const int maximo = MaxObjetosCluster(MetodoCluster::Minima); e_.n > maximo) {
        salida_.AgregarError(TextoMaximoObjetosCluster(maximo));
        return false;
    }
    EntradaCluster h;
    h.datos = e_.datos;
    h.N = e_.n;
    h.A = e_.p;
    h.nombres = e_.casos;
    // Asks for k_ groups, so the tree is cut into 2K when the most numerous clusters are to be
    // kept.
    h.numClusters = k_;
    ResultadoCluster jerarquico;
    if (!ClusterJerarquico(h, salida_, jerarquico)) {
        salida_.AgregarError(T("No se ha podido calcular el cluster jerárquico"));
        return false;
    }
    // Centre c: the mean of its group's rows as given (0 for a group without cases).
    std::vector<std::vector<double>> medias(U(k_), std::vector<double>(U(e_.p), 0.0));
    std::vector<int> cuantos(U(k_), 0);
    for (int i = 0; i < e_.n; ++i) {
        // Groups are numbered from 1 in the tree's result; a case outside 1..k_ is left out of
        // both the sum and the count, so it does not bias a mean.
        const int g = jerarquico.pertenencia[U(i)] - 1;
        if (g < 0 || g >= k_) continue;
        ++cuantos[U(g)];
        for (int j = 0; j < e_.p; ++j) medias[U(g)][U(j)] += Dato(j, i);
    }
    for (int c = 0; c < k_; ++c)
        for (double& v : medias[U(c)]) v = cuantos[U(c)] > 0 ? v / cuantos[U(c)] : 0.0;
    // The means are on the scale of the data, so they take the same conversion as the user's
    // centres.
    CentrosDeDatos(medias);
    return true;
}

// The cases are read from escala_, already on the clustering scale, so they are copied without
// conversion.
void CorridaKMeans::CentrosDeCasos(const std::vector<int>& casos) {
    for (std::size_t c = 0; c < casos.size(); ++c) std::copy_n(escala_->Caso(casos[c]), e_.p, Centro(static_cast<int>(c)));
}

// Needs at least k_ rows of at least p values and ignores the excess; a shorter list or row is
// refused before its values are read.
void CorridaKMeans::CentrosDeDatos(const std::vector<std::vector<double>>& centros) {
    if (static_cast<int>(centros.size()) < k_) LanzarFueraDeLimite(TAccesoMem::LeerMatriz);
    for (int c = 0; c < k_; ++c) {
        if (static_cast<int>(centros[U(c)].size()) < e_.p) LanzarFueraDeLimite(TAccesoMem::LeerMatriz);
        for (int j = 0; j < e_.p; ++j) Centro(c)[j] = escala_->AEscala(j, centros[U(c)][U(j)]);
    }
}

// Only the hierarchical start writes the flag. Any other start leaves the caller's value, which
// lets Calcular tell a failed tree from too few cases.
bool CorridaKMeans::Iniciales(bool& jerarquico) {
    centros_.assign(U(k_) * U(e_.p), 0.0);
    switch (e_.inicio) {
        case InicioKMeans::Aleatorios:
            if (e_.n < k_) {
                salida_.AgregarError(T("Hay menos casos que clusters iniciales"));
                return false;
            }
            // Once there are enough cases, a random start goes on as the first-cases start does;
            // CasosIniciales tells the two apart by e_.inicio.
            [[fallthrough]];
        case InicioKMeans::Primeros: CentrosDeCasos(CasosIniciales()); break;
        case InicioKMeans::MasDistantes: CentrosDeCasos(MasDistantes()); break;
        case InicioKMeans::Jerarquico: jerarquico = DelJerarquico(); return jerarquico;
        case InicioKMeans::Usuario: CentrosDeDatos(e_.centrosUsuario); break;
    }
    return true;
}

void CorridaKMeans::Descripciones() const {
    salida_.AgregarTexto(T("Número de sujetos a clasificar") + ": " + numfmt::IntToStr(e_.n));
    salida_.AgregarTexto(T("Número de variables observadas") + ": " + numfmt::IntToStr(e_.p));
    salida_.AgregarTexto(T("Número de clusters") + ": " + numfmt::IntToStr(e_.K));
    // The note on constant columns and the correlations further down are left out for the
    // chi-square distance, whose columns are not standardised.
    for (int j = 0; j < e_.p; ++j)
        if (escala_->Distancia() != DistanciaKMeans::JiCuadrado && escala_->Constante(j))
            salida_.AgregarTexto(T("La columna") + " " + e_.columnas[U(j)] + " " +
                                 T("es constante y no se estandariza"));
    TablaDescriptivos(*escala_, e_.columnas, salida_);
    if (escala_->Distancia() != DistanciaKMeans::JiCuadrado) TablaCorrelaciones(*escala_, e_.columnas, salida_);
}

// Counts restart at 0 in each pass, so the first case to join a cluster replaces its old centre
// entirely. A centre at 10 joined by 2 and then 4 becomes (10·0 + 2) / 1 = 2 and then (2·1 + 4) /
// 2 = 3. A cluster that no case joins keeps its previous centre.
double CorridaKMeans::Pasar() {
    // Copied before the loop because the centres are changed in place and Cambio needs the old
    // ones.
    const std::vector<double> antes = centros_;
    cuentas_.assign(U(k_), 0);
    r_.grupo.assign(U(e_.n), 0);
    const auto p = U(e_.p);
    for (int i = 0; i < e_.n; ++i) {
        const double* x = escala_->Caso(i);
        int mejor = 0;
        double menor = std::numeric_limits<double>::infinity();
        for (int c = 0; c < k_; ++c)
            if (const double s = escala_->Suma(x, Centro(c)); s < menor) {
                menor = s;
                mejor = c;
            }
        // The centre moves at once, so later cases of the same pass are compared with the moved
        // centre and the result depends on the order of the cases.
        double* centro = Centro(mejor);
        const double n = cuentas_[U(mejor)];
        for (std::size_t j = 0; j < p; ++j) centro[j] = (centro[j] * n + x[j]) / (n + 1.0);
        ++cuentas_[U(mejor)];
        // Stored from 1, to match the codes that VariableGrupos gives to the new variable.
        r_.grupo[U(i)] = mejor + 1;
    }
    return Cambio(antes);
}

// Σ over clusters and columns of (centre - previous)² / p (its root for the
// euclidean distance); the root of the chi-square sums between them.
double CorridaKMeans::Cambio(const std::vector<double>& antes) const {
    double suma = 0.0;
    for (int c = 0; c < k_; ++c) suma += escala_->Suma(centros_.data() + U(c) * U(e_.p), antes.data() + U(c) * U(e_.p));
    switch (escala_->Distancia()) {
        case DistanciaKMeans::Euclidea: return std::sqrt(suma / e_.p);
        case DistanciaKMeans::EuclideaCuadrado: return suma / e_.p;
        case DistanciaKMeans::JiCuadrado: break;
    }
    return std::sqrt(suma);
}

void CorridaKMeans::Pases(bool primeraRonda) {
    // The threshold grows with the size of the problem: 4 columns and 3 clusters give 0.05 · 4 · 3
    // = 0.6.
    const double umbral = kUmbralKMeans * e_.p * k_;
    // Starting from 0 makes the first comparison a plain test of the change against the threshold.
    double anterior = 0.0;
    r_.pases = 0;
    r_.convergencia = false;
    for (;;) {
        ++r_.pases;
        const double cambio = Pasar();
        // The first round needs just one pass, to fill cuentas_ for QuedarseConMasNumerosos;
        // convergence is not judged.
        if (primeraRonda) return;
        if (std::fabs(cambio - anterior) <= umbral || cambio <= umbral) {
            r_.convergencia = true;
            return;
        }
        // Convergence is tested first, so with a limit of 90 pass 91 may still converge. If it
        // does not, the warning is written and the report goes on with the membership reached,
        // with convergencia left false.
        if (r_.pases > e_.limitePases) {
            salida_.AgregarTexto(T("DESPUES DE") + " " + numfmt::IntToStr(e_.limitePases) + " " +
                                 T("Ciclos no conseguido") + " " + T("la adecuada convergencia"));
            return;
        }
        anterior = cambio;
    }
}

// The K clusters with the most cases (the lowest number on a tie), in that order.
bool CorridaKMeans::QuedarseConMasNumerosos() {
    std::vector<double> elegidos;
    std::vector<char> tomado(U(k_), 0);
    for (int vez = 0; vez < e_.K; ++vez) {
        int mejor = -1;
        // Empty clusters are passed over, so the search fails when fewer than K clusters hold
        // cases. The strict comparison keeps the lowest number on a tie.
        for (int c = 0; c < k_; ++c)
            if (!tomado[U(c)] && cuentas_[U(c)] > 0 && (mejor < 0 || cuentas_[U(c)] > cuentas_[U(mejor)])) mejor = c;
        if (mejor < 0) {
            salida_.AgregarTexto(T("Demasiados clusters, comprobar parámetros"));
            salida_.AgregarTexto(T("NO se puede seguir calculando"));
            return false;
        }
        tomado[U(mejor)] = 1;
        elegidos.insert(elegidos.end(), Centro(mejor), Centro(mejor) + e_.p);
    }
    // centros_ and k_ have to change together, since Centro and the loops rely on k_ rows being
    // there. cuentas_ and r_.grupo still describe the old clusters until the next Pasar resets
    // them.
    centros_ = std::move(elegidos);
    k_ = e_.K;
    return true;
}

void CorridaKMeans::VariableGrupos() {
    TEstudi& estudio = EstudioActual();
    const int v = estudio.CrearVariable(NombreVariableGrupos(e_.K), 1);
    // By now the tables are written and r_.clusters is set, so Ejecutar adds an error line but
    // still returns true.
    if (v < 0) throw std::runtime_error(kTextoCalculosNoRealizados);
    r_.variable = v;
    // Pairs each case's study record with its cluster, so registros and grupo must follow the same
    // case order.
    EscribirGrupos(v, e_.registros, r_.grupo);
    for (int c = 1; c <= e_.K; ++c)
        estudio.Variable(v)->AnadirCodigo(T("Grupo") + " " + numfmt::IntToStr(c), numfmt::IntToStr(c));
    MarcarModificado(true);
    salida_.AgregarTexto(T("Se ha creado la variable") + " " + estudio.NombreVariable(v));
}

void CorridaKMeans::Calcular() {
    const ProgresoKMeans progreso;
    escala_ = std::make_unique<EscalaKMeans>(*e_.datos, e_.n, e_.p, e_.distancia);
    // Stays true unless the tree itself fails: too few cases then give 0 clusters, and a failed
    // tree gives -1, the one value that makes Ejecutar return false.
    bool jerarquico = true;
    if (!Iniciales(jerarquico)) {
        r_.clusters = jerarquico ? 0 : -1;
        return;
    }
    progreso.Avanzar();
    // Runs once normally. With masNumerosos it runs twice: a silent round of one pass over 2K
    // clusters, then the full round, whose starting centres are the K kept, so the tables show
    // only those.
    for (bool primeraRonda = e_.masNumerosos;; primeraRonda = false) {
        if (!primeraRonda) TablaCentros(*escala_, e_.columnas, centros_, k_, {"Clusters iniciales", 5, 5}, salida_);
        progreso.Avanzar();
        if (!primeraRonda) Descripciones();
        progreso.Avanzar();
        Pases(primeraRonda);
        if (!primeraRonda) break;
        // r_.clusters is still 0 here, so the run ends without results but is not reported as a
        // failed hierarchical start.
        if (!QuedarseConMasNumerosos()) return;
    }
    r_.clusters = k_;
    // From here on the report uses est, computed from the final membership, in place of the
    // running centres in centros_.
    EstadisticasKMeans est = CalcularEstadisticas(*escala_, r_.grupo, k_);
    MediasDistancias(*escala_, r_.grupo, est);
    r_.casos = est.casos;
    if (!TablaDistribucion(est, e_.n, salida_)) return;
    progreso.Avanzar();
    if (e_.mostrarElementos) InformeClusters(*escala_, e_, r_.grupo, est, salida_);
    TablaVarianza(*escala_, e_.columnas, est, salida_, r_.F, r_.probabilidad);
    r_.distancias = TablaDistanciasCentros(*escala_, est, salida_);
    salida_.AgregarTexto(T("Número de iteraciones") + ": " + numfmt::IntToStr(r_.pases));
    salida_.AgregarTexto(T("Los elementos diagonales contienen la distancia media interna del cluster"));
    salida_.AgregarTexto(T("Los elementos subdiagonales contienen las distancias entre clusters"));
    TablaCentros(*escala_, e_.columnas, est.centros, k_, {"Clusters finales", 10, 3}, salida_);
    // Each final centre is kept twice, on the clustering scale and converted back by ADatos to the
    // scale of the data.
    r_.centros.assign(U(k_), {});
    r_.centrosDatos.assign(U(k_), {});
    for (int c = 0; c < k_; ++c)
        for (int j = 0; j < e_.p; ++j) {
            const double v = est.centros[U(c) * U(e_.p) + U(j)];
            r_.centros[U(c)].push_back(v);
            r_.centrosDatos[U(c)].push_back(escala_->ADatos(j, v));
        }
    // Done after all the tables, so the study is not changed by a run that stops earlier.
    if (e_.crearVariable) VariableGrupos();
    progreso.Avanzar();
}

bool CorridaKMeans::Ejecutar() {
    const BloqueSalida bloque(salida_, 0);
    Cabecera();
    try {
        Calcular();
    } catch (const eMemException&) {
        salida_.AgregarError(T(kTextoErrorMatematico));
    } catch (const std::bad_alloc&) {
        salida_.AgregarError(T(kTextoErrorMatematico));
    } catch (const eOperacionEntera&) {
        salida_.AgregarError(T(kTextoEnterosSinResultado));
    } catch (const eOperacionReal&) {
        salida_.AgregarError(T(kTextoRealesSinResultado));
    } catch (const std::exception&) {
        // Handlers are tried in order, so this general one has to stay last or it could take
        // errors that have their own text.
        salida_.AgregarError(T(kTextoCalculosNoRealizados));
    }
    // A caught exception does not make this false, because r_.clusters is then 0 or already the
    // final count.
    return r_.clusters >= 0;
}

}  // namespace

bool CalcularKMeans(const EntradaKMeans& entrada, SalidaEstadisticos& salida, ResultadoKMeans& resultado) {
    // Cleared first, so that a run that stops early leaves nothing from a previous result.
    resultado = ResultadoKMeans{};
    return CorridaKMeans(entrada, salida, resultado).Ejecutar();
}
