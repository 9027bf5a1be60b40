/*
 * Tests one body cell against the other lettered columns or rows and returns the letters of those
 * it significantly exceeds. The four public Marcas functions fill a Comparacion, which hides
 * whether columns or rows are compared, and pass it to Proporciones or Medias. Both walk the
 * candidates with Recorrer, compute a z for each and let LetraMarca turn it into a letter.
 * AmbitoVariable decides whether the candidates come from the cell's own block or from every block
 * with a variable; only in the second case do the selected pairs count.
 */
#include "tables/MarcasSignificacion.h"

#include <cmath>
#include <functional>
#include <iterator>

#include "model/StatFormulas.h"
#include "model/TypeCodes.h"
#include "shell/ShellServices.h"
#include "study/ProgramSettings.h"
#include "tables/ContextoRejilla.h"

namespace {

constexpr const char* kSeccion = "TabIAna";
constexpr double kErrorExtremos = 0.0001;
constexpr int kErrorProporciones = 2004;
constexpr int kErrorMedias = 2005;

struct Nivel {
    const char* clave;
    double dosColas;
    double unaCola;
};

// Must stay in ascending order: LeerUmbralesT takes the first enabled level as the lower threshold
// and the next as the higher.
constexpr Nivel kNiveles[] = {
    {"Stu67", 0.98, 0.44},  {"Stu6827", 1.00, 0.48}, {"Stu80", 1.28, 0.84},  {"Stu90", 1.64, 1.28},
    {"Stu95", 1.96, 1.64},  {"Stu9545", 2.00, 1.70}, {"Stu99", 2.58, 2.33},  {"Stu9973", 3.00, 2.80},
};

// The side whose columns (or rows) are compared, and the block giving the bases.
struct Comparacion {
    // The references are not owned, so a Comparacion must not outlive the blocks and the context
    // it was built from.
    ContextoRejilla& c;
    bool columnas;
    const TDefCabTabVar& propio;  // the cell's block on the compared side
    const TDefCabTabVar& bases;   // the cell's block on the other side
    int otro;                     // the cell's matrix index on the other side

    double Valor(int indice) const { return columnas ? c.V(indice, otro) : c.V(otro, indice); }
    // The value of a compared cell in a row (column) of the other side's block.
    double En(int indice, int desplazamiento) const {
        // The displacement counts from the first cell of the bases block: 0 is its base, and 1 is
        // read as the unweighted base when the table is weighted.
        const int b = bases.PrimeraCelda + desplazamiento;
        return columnas ? c.V(indice, b) : c.V(b, indice);
    }
    bool ConRegistro() const { return bases.RegVariable != nullptr; }
    bool Ponderado() const { return ContextoRejilla::Ponderado(bases); }
    int Numero(const TDefCabTabVar& b, std::size_t celda) const {
        const int bloque = columnas ? c.IndiceBloqueCol(b) : c.IndiceBloqueFil(b);
        return c.letras.Numero(columnas, bloque, static_cast<int>(celda));
    }
    const std::vector<TDefCabTabVar>& Bloques() const { return columnas ? c.tabla.BloquesCol : c.tabla.BloquesFil; }
};

double Cuadrado(double x) { return x * x; }

// The standard error of two percentages; 0.0001 for a 100 % against a 0 %.
double ErrorProporciones(double p1, double n1, double p2, double n2) {
    // Both variances are 0 here, and a zero error would make the caller skip the pair. With 0.0001
    // the z becomes 100 / 0.0001 = 1,000,000.
    if ((p1 == 100.0 && p2 == 0.0) || (p1 == 0.0 && p2 == 100.0)) return kErrorExtremos;
    return std::sqrt(p1 * (100.0 - p1) / n1 + p2 * (100.0 - p2) / n2);
}

bool Comparables(double p1, double p2) {
    // Two equal extremes, 0 with 0 or 100 with 100, show no difference to test.
    return EsValorValido(p1) && EsValorValido(p2) && !(p1 == 0.0 && p2 == 0.0) && !(p1 == 100.0 && p2 == 100.0);
}

void Marcar(std::string& letras, double z, int n, const UmbralesT& u) {
    // An infinite z would otherwise pass both thresholds and earn a capital.
    if (std::isfinite(z)) letras += LetraMarca(z, n, u);
}

// Each lettered compared cell but the cell itself: its number and the cell.
void Recorrer(const Comparacion& k, bool ambitoVariable, const TDefCabTab& propia,
              const std::function<void(int, const TDefCabTab&)>& comparar) {
    const auto bloque = [&](const TDefCabTabVar& b) {
        for (std::size_t i = 0; i < b.Celdas.size(); ++i) {
            const int n = k.Numero(b, i);
            // A negative number means the cell has no letter. The cell itself is recognised by its
            // address, so propia must be a reference into the block's Celdas and not a copy.
            if (n < 0 || &b.Celdas[i] == &propia) continue;
            comparar(n, b.Celdas[i]);
        }
    };
    if (ambitoVariable) {
        bloque(k.propio);
        return;
    }
    for (const TDefCabTabVar& b : k.Bloques())
        if (b.RegVariable) bloque(b);
}

int NumeroPropio(const Comparacion& k, const TDefCabTab& propia) {
    // The position comes from pointer subtraction, which is valid only while propia is an element
    // of k.propio.Celdas.
    return k.Numero(k.propio, static_cast<std::size_t>(&propia - k.propio.Celdas.data()));
}

// The tested pair is selected: every pair when the lists are empty.
bool ParElegido(const ContextoRejilla& c, int numero, int comparado) {
    const TTabulacion& t = c.tabla;
    if (t.ParesPrueba.Count() == 0) return true;
    return t.ParesPrueba.Posicion(numero) >= 0 && ParSeleccionado(t, c.columnasLetra, numero, comparado);
}

std::string Proporciones(const Comparacion& k, double x, const TDefCabTab& propia) {
    std::string letras;
    try {
        const TTabulacion& t = k.c.tabla;
        const UmbralesT u{k.c.opciones.umbralInferior, k.c.opciones.umbralSuperior};
        const bool ambito = t.AmbitoVariable != 0;
        const bool noPonderada = k.ConRegistro() && k.Ponderado() && (k.bases.RegVariable->PorcNoPonderado || t.BaseReal);
        // In variable scope the real base separates the two roles of a base: percentages use the
        // weighted one, the error the unweighted one. A count of 50 on a weighted base of 200 with
        // 100 real cases gives p = 25 and n = 100.
        const bool pesoReal = k.ConRegistro() && k.Ponderado() && t.BaseReal;
        const double n1 = k.En(propia.Indice, noPonderada ? 1 : 0);
        const int numero = NumeroPropio(k, propia);
        Recorrer(k, ambito, propia, [&](int n, const TDefCabTab& g) {
            if (!ambito && !ParElegido(k.c, numero, n)) return;
            const double x2 = k.Valor(g.Indice);
            double n2 = 0.0;
            double p1 = 0.0;
            double p2 = 0.0;
            if (ambito) {
                n2 = k.En(g.Indice, noPonderada ? 1 : 0);
                // An empty base gives neither a percentage nor an error, so the pair is passed
                // over.
                if (n1 == 0.0 || n2 == 0.0) return;
                p1 = pesoReal ? CalcularPorcentaje(k.En(propia.Indice, 0), x) : CalcularPorcentaje(n1, x);
                p2 = pesoReal ? CalcularPorcentaje(k.En(g.Indice, 0), x2) : CalcularPorcentaje(n2, x2);
            } else {
                const bool sinPeso = k.ConRegistro() && k.bases.RegVariable->PorcNoPonderado && k.Ponderado();
                n2 = k.En(g.Indice, sinPeso ? 1 : 0);
                p1 = CalcularPorcentaje(n1, x);
                p2 = CalcularPorcentaje(n2, x2);
            }
            if (!Comparables(p1, p2)) return;
            const double s = ErrorProporciones(p1, n1, p2, n2);
            // With 60 % against 40 % on 100 cases each, s = sqrt(24 + 24) = 6.93 and z = 2.89, a
            // capital for thresholds 1.96 and 2.58. The reverse pair has z = -2.89 and earns
            // nothing, so only the higher side is marked.
            if (s != 0.0) Marcar(letras, (p1 - p2) / s, n, u);
        });
    } catch (const std::exception&) {
        AvisarErrorNumero(kErrorProporciones);
    }
    // The CR is there even without letters, and after an exception the letters gathered so far are
    // kept.
    return "\r" + letras;
}

struct Momentos {
    double n = kValorAusente;
    double media = kValorAusente;
    double desviacion = kValorAusente;
};

// Count of valid values, mean and deviation of the block's range in the row
// (column) of another side's cell.
Momentos MomentosRango(const ContextoRejilla& c, bool bloqueDeFilas, const TDefCabTabVar& b, int rango, int otro) {
    double v[4] = {kValorAusente, kValorAusente, kValorAusente, kValorAusente};
    bool hay[4] = {};
    // The order fixes the meaning of v and hay: base, sum, sum of squares, double sum. The first
    // cell of each type in the range is the one used.
    constexpr std::uint8_t kTipos[4] = {kCeldaBaseEstadisticos, kCeldaSuma, kCeldaSumaCuadrados, kCeldaDobleSuma};
    for (const TDefCabTab& celda : b.Celdas) {
        if (celda.Clase != kClaseEstadistico || celda.Rango != rango) continue;
        for (int i = 0; i < 4; ++i) {
            if (celda.Tipo != kTipos[i] || hay[i]) continue;
            v[i] = bloqueDeFilas ? c.V(otro, celda.Indice) : c.V(celda.Indice, otro);
            hay[i] = true;
        }
    }
    Momentos m;
    // Without a usable base and sum all three moments stay missing, which also avoids a division
    // by zero.
    if (!hay[0] || !hay[1] || !EsValorValido(v[0]) || v[0] == 0.0) return m;
    m.n = v[0];
    m.media = CalcularMedia(v[1], v[0]);
    if (hay[2] && hay[3]) m.desviacion = CalcularDesviacionTipica(v[2], v[3], v[1], v[0]);
    return m;
}

// bloqueDeMedia: the block of the mean cell on the other side (its quadruple).
std::string Medias(const Comparacion& k, double x, const TDefCabTab& propia, const TDefCabTab& celdaMedia) {
    std::string letras;
    try {
        const TTabulacion& t = k.c.tabla;
        const UmbralesT u{k.c.opciones.umbralInferior, k.c.opciones.umbralSuperior};
        const bool ambito = t.AmbitoVariable != 0;
        // When columns are compared, the statistics lie in the row block, and the other way round.
        const bool deFilas = k.columnas;
        // With "base real" a weighted table tests on the unweighted base, as the proportions do.
        const bool baseReal = t.BaseReal && k.Ponderado();
        const auto casos = [&](const Momentos& m, int indice) { return baseReal ? k.En(indice, 1) : m.n; };
        const Momentos m1 = MomentosRango(k.c, deFilas, k.bases, celdaMedia.Rango, propia.Indice);
        // No deviation means no test at all, so even the CR is left out.
        if (!EsValorValido(m1.desviacion)) return {};
        const double n1 = casos(m1, propia.Indice);
        const int numero = NumeroPropio(k, propia);
        Recorrer(k, ambito, propia, [&](int n, const TDefCabTab& g) {
            if (!ambito && !ParElegido(k.c, numero, n)) return;
            const Momentos m2 = MomentosRango(k.c, deFilas, k.bases, celdaMedia.Rango, g.Indice);
            const double n2 = casos(m2, g.Indice);
            if (!EsValorValido(m2.media) || !EsValorValido(m2.desviacion) || !EsValorValido(n1) ||
                !EsValorValido(n2) || n1 == 0.0 || n2 == 0.0)
                return;
            const double se = std::sqrt(Cuadrado(m1.desviacion) / n1 + Cuadrado(m2.desviacion) / n2);
            // Deviations of 2 on 50 cases each give se = sqrt(0.08 + 0.08) = 0.4; means of 7.5 and
            // 6.5 then give z = 2.5. If both deviations are 0 there is no mark, however far apart
            // the means are.
            if (se != 0.0) Marcar(letras, (x - m2.media) / se, n, u);
        });
    } catch (const std::exception&) {
        AvisarErrorNumero(kErrorMedias);
        return {};
    }
    return "\r" + letras;
}

}  // namespace

const std::vector<std::string>& ClavesNiveles() {
    static const std::vector<std::string> claves = [] {
        std::vector<std::string> c;
        for (const Nivel& n : kNiveles) c.emplace_back(n.clave);
        return c;
    }();
    return claves;
}

double ValorCritico(const std::string& clave, bool unaCola) {
    for (const Nivel& n : kNiveles)
        if (clave == n.clave) return unaCola ? n.unaCola : n.dosColas;
    return 0.0;
}

UmbralesT LeerUmbralesT() {
    UmbralesT u;
    const bool unaCola = LeerIniBool(kSeccion, "1cola");
    int primero = -1;
    for (int i = 0; i < static_cast<int>(std::size(kNiveles)); ++i) {
        if (!LeerIniBool(kSeccion, kNiveles[i].clave)) continue;
        if (primero < 0) {
            primero = i;
            u.inferior = unaCola ? kNiveles[i].unaCola : kNiveles[i].dosColas;
        } else if (i >= 1) {
            // With "Stu90" and "Stu95" on and two tails the thresholds are 1.64 and 1.96; further
            // levels are ignored. With a single level superior stays 0, so LetraMarca writes
            // capitals only.
            u.superior = unaCola ? kNiveles[i].unaCola : kNiveles[i].dosColas;
            break;
        }
    }
    return u;
}

// Numbers start at 0: 25 is plain "Z", and 27 is "B" with the suffix "1".
std::string SufijoNumero(int n) { return n > 25 ? std::to_string(n / 26) : std::string(); }

std::string LetraNumero(int n) { return std::string(1, static_cast<char>('A' + n % 26)); }

std::string LetraMarca(double z, int n, const UmbralesT& u) {
    // Written as a negation so that a NaN is refused too. A z equal to the threshold earns no
    // mark.
    if (!(z > u.inferior)) return {};
    const char base = z > u.superior ? 'A' : 'a';
    std::string s(1, static_cast<char>(base + n % 26));
    if (n >= 26) s += std::to_string(n / 26);
    return s;
}

bool ParSeleccionado(const TTabulacion& t, int columnasLetra, int k, int m) {
    // Pairs are ordered, so 3 lettered columns have 3 * 2 = 6; a list of that length counts as
    // complete without looking at its entries.
    if (t.ParesPrueba.Count() == columnasLetra * (columnasLetra - 1)) return true;
    // The two lists are parallel: entry i pairs the tested number with the one it is tested
    // against, so (k, m) does not allow (m, k).
    for (int i = 0; i < t.ParesPrueba.Count() && i < t.ParesContra.Count(); ++i)
        if (t.ParesPrueba.Elemento(i) == k && t.ParesContra.Elemento(i) == m) return true;
    return false;
}

std::string MarcasPropCol(ContextoRejilla& c, const TDefCabTabVar& bc, const TDefCabTabVar& bf, double x,
                          const TDefCabTab& celdaFil, const TDefCabTab& celdaCol) {
    // The compared side comes first and the side with the bases second; celdaCol must belong to
    // bc.
    return Proporciones({c, true, bc, bf, celdaFil.Indice}, x, celdaCol);
}

std::string MarcasPropFil(ContextoRejilla& c, const TDefCabTabVar& bc, const TDefCabTabVar& bf, double x,
                          const TDefCabTab& celdaFil, const TDefCabTab& celdaCol) {
    return Proporciones({c, false, bf, bc, celdaCol.Indice}, x, celdaFil);
}

std::string MarcasMediaCol(ContextoRejilla& c, const TDefCabTabVar& bc, const TDefCabTabVar& bf, double x,
                           const TDefCabTab& celdaFil, const TDefCabTab& celdaCol) {
    // The row cell plays two parts: its index fixes the matrix row, and its Rango picks the base
    // and sums behind the mean.
    return Medias({c, true, bc, bf, celdaFil.Indice}, x, celdaCol, celdaFil);
}

std::string MarcasMediaFil(ContextoRejilla& c, const TDefCabTabVar& bc, const TDefCabTabVar& bf, double x,
                           const TDefCabTab& celdaFil, const TDefCabTab& celdaCol) {
    // Mirror of MarcasMediaCol: the statistics are in the column block, so celdaCol supplies the
    // range and celdaFil must belong to bf.
    return Medias({c, false, bf, bc, celdaCol.Indice}, x, celdaFil, celdaCol);
}
