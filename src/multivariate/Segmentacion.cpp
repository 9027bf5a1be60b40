/*
 * Prepares what a segmentation tree is grown from: the valid cases with their codes, and the
 * candidate two-way splits of each variable. PrepararDatos reads the selected records in stretches
 * and appends the usable ones to parallel arrays, where one position means the same case
 * throughout. GenerarParticiones then fills a node with candidates, using the flags PrepararDatos
 * worked out, so it must run after it. The remaining functions measure a tree, count partitions
 * and turn a split into text.
 */
#include "multivariate/Segmentacion.h"

#include <algorithm>
#include <span>

#include "entry/TextosDatos.h"
#include "formula/Evaluador.h"
#include "model/CodComList.h"
#include "model/Misc.h"
#include "model/Variable.h"
#include "stats/RegistrosAnalisis.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/LectorVariable.h"

namespace {

// Selected records read at a time.
constexpr std::size_t kRegistrosPorTramo = 4096;

// The readers of the independents' codes over the selection.
struct LectoresCodigos {
    // Declared before lectores, so the lists are destroyed after the readers made from them. Each
    // list has its own allocation, so it does not move when the vector grows.
    std::vector<std::unique_ptr<TCodComList>> listas{};
    std::vector<std::unique_ptr<TLectorVariable>> lectores{};

    explicit LectoresCodigos(const std::vector<int>& variables) {
        for (int v : variables) {
            listas.push_back(CrearCodComList(v));
            // A reader needs a list to refer to, so an empty one takes the place of a missing one.
            if (!listas.back()) listas.back() = std::make_unique<TCodComList>();
            lectores.push_back(TLectorVariable::Crear(v, *listas.back()));
        }
    }
};

// The first code holding a value read; -1 for a special answer or no code.
int PrimerCodigo(std::span<const std::int32_t> codigos) {
    // The lowest code wins, whatever the order: 5, 2, 7 gives 2. One negative value rejects the
    // whole answer, even after a code was found, and an empty span gives -1.
    int primero = -1;
    for (std::int32_t c : codigos) {
        if (c < 0) return -1;
        if (primero < 0 || c < primero) primero = c;
    }
    // A code at or above the limit counts as no code, so the case is dropped; codes that pass are
    // stored in one byte.
    return primero <= kMaxCodigosSegmentacion - 1 ? primero : -1;
}

// One stretch of selected records: the valid ones appended as cases.
class LecturaCasos {
public:
    // Needs d.ajustes complete and d.codigos already sized, with one entry per independent; d must
    // outlive this object.
    explicit LecturaCasos(DatosSegmentacion& d)
        : d_(d), lectores_(d.ajustes.independientes), codigosCaso_(d.ajustes.independientes.size()) {}

    // The stretch must not be empty and its records must ascend, since the condition is evaluated
    // from its first record to its last.
    void Tramo(std::span<const int> lote) {
        const std::size_t n = lote.size();
        valores_.resize(n);
        usables_.resize(n);
        const bool aid = d_.ajustes.tipo == TipoSegmentacion::Aid;
        // Without a numeric dependent the first independent is read in its place, for its usable
        // flags; its values are not kept.
        const int dependiente = aid ? d_.ajustes.dependiente : d_.ajustes.independientes.front();
        LeerValoresRegistros(dependiente, lote, valores_.data(), usables_.data());
        for (auto& l : lectores_.lectores) l->LeerTramo(lote, true);
        const bool jhi = !aid;
        if (jhi) Condicion(lote);
        for (std::size_t k = 0; k < n; ++k) {
            // A case is checked completely before anything is appended, which keeps codigos,
            // dependiente, marcas and registros the same length.
            if (!usables_[k] || !CodigosCaso(k)) continue;
            for (std::size_t i = 0; i < codigosCaso_.size(); ++i) d_.codigos[i].push_back(codigosCaso_[i]);
            // The 0.0 is a filler that keeps this array aligned with the others.
            d_.dependiente.push_back(aid ? valores_[k] : 0.0);
            // cumple_ is indexed by distance from the first record, not by position in the
            // stretch: with records 10, 12 and 15, record 12 is at index 2.
            const bool cumple = jhi && cumple_[static_cast<std::size_t>(lote[k] - lote.front())] == 1;
            d_.marcas.push_back(cumple ? kCasoCumple : kCasoValido);
            d_.registros.push_back(lote[k]);
        }
    }

private:
    // Takes a position in the stretch, not a record number. A rejected case leaves codigosCaso_
    // half written, which does no harm because the next one overwrites it from the start.
    bool CodigosCaso(std::size_t k) {
        for (std::size_t i = 0; i < lectores_.lectores.size(); ++i) {
            const int c = PrimerCodigo(lectores_.lectores[i]->CodigosEn(static_cast<int>(k)));
            if (c < 0) return false;
            codigosCaso_[i] = static_cast<std::uint8_t>(c);
        }
        return true;
    }

    // The condition at every record of the stretch, on the record itself.
    void Condicion(std::span<const int> lote) {
        // The range includes unselected records lying between: 10, 12 and 15 give a count of 6.
        const int cuenta = lote.back() - lote.front() + 1;
        if (!evaluador_.EvaluarCondicionRegistros(d_.ajustes.condicion, lote.front(), cuenta, cumple_))
            cumple_.assign(static_cast<std::size_t>(cuenta), 0);
    }

    DatosSegmentacion& d_;
    LectoresCodigos lectores_;
    std::vector<std::uint8_t> codigosCaso_;
    std::vector<double> valores_{};
    std::vector<std::uint8_t> usables_{};
    std::vector<std::uint8_t> cumple_{};
    TEvaluador evaluador_{};
};

void AnadirCandidato(std::vector<Elemento>& lista, std::vector<std::uint8_t> izquierda,
                     std::vector<std::uint8_t> derecha) {
    // variable and fila are filled in later by GenerarParticiones.
    Elemento e;
    e.izquierda = std::move(izquierda);
    e.derecha = std::move(derecha);
    lista.push_back(std::move(e));
}

// The single codes: {j} against the others in ascending order.
void ParticionesUnCodigo(int n, bool consecutivo, std::vector<Elemento>& lista) {
    for (int j = 0; j < n; ++j) {
        // Taking out an inner code would leave a gap in the rest. With 4 codes this leaves
        // {0}/{1,2,3} and {3}/{0,1,2}.
        if (consecutivo && j != 0 && j != n - 1) continue;
        std::vector<std::uint8_t> resto;
        for (int c = 0; c < n; ++c)
            if (c != j) resto.push_back(static_cast<std::uint8_t>(c));
        AnadirCandidato(lista, {static_cast<std::uint8_t>(j)}, std::move(resto));
    }
}

// The generator of the further partitions: a prefix P grown by one code d
// at a time, restarted from a higher first code k when it is long enough.
void ParticionesGeneradas(int n, bool consecutivo, std::vector<Elemento>& lista) {
    // For n = 5: {0} is paired with 1 to 4, then {0,1} with 2 to 4, then the prefix restarts at
    // {1} and is paired with 2 to 4, which makes the 10 rounds.
    std::vector<std::uint8_t> p = {0};
    int k = 1, l = n - 2, m = 1, d = 1;
    const int rondas = NumParticiones(n) - n;
    for (int ronda = 0; ronda < rondas; ++ronda) {
        // Only prefixes starting at code 0 give two unbroken runs. For n = 5 the consecutive case
        // stops after {0,1}/{2,3,4} and {0,1,2}/{3,4}.
        if (consecutivo && k > 1) break;
        std::vector<std::uint8_t> izquierda = p;
        izquierda.push_back(static_cast<std::uint8_t>(d));
        std::vector<std::uint8_t> derecha;
        for (int c = m; c < n; ++c)
            if (c != d) derecha.push_back(static_cast<std::uint8_t>(c));
        // Codes below the restarted prefix go to the right side: with n = 5, {1,2} stands against
        // {3,4,0}.
        for (int c = 0; c <= k - 2; ++c) derecha.push_back(static_cast<std::uint8_t>(c));
        AnadirCandidato(lista, std::move(izquierda), std::move(derecha));
        // Setting d to n at once makes the prefix grow after a single pairing, so its codes stay
        // adjacent.
        d = consecutivo ? n : d + 1;
        if (d == n) {
            p.push_back(static_cast<std::uint8_t>(m));
            ++m;
            d = m;
        }
        if (static_cast<int>(p.size()) >= l) {
            p = {static_cast<std::uint8_t>(k)};
            ++k;
            --l;
            m = k;
            d = k;
        }
    }
}

}  // namespace

bool AjustesSegmentacion::EsUnico(int variable) const {
    return std::find(unicos.begin(), unicos.end(), variable) != unicos.end();
}

bool AjustesSegmentacion::EsConsecutivo(int variable) const {
    return std::find(consecutivos.begin(), consecutivos.end(), variable) != consecutivos.end();
}

// For the root, or a parent with no split chosen, it returns false and leaves significacion
// untouched.
bool Nodo::SignificacionPadre(double& significacion) const {
    if (!padre || padre->elegida < 0) return false;
    significacion = padre->candidatos[static_cast<std::size_t>(padre->elegida)].significacion;
    return true;
}

// Counts the nodes below the root in a full tree of n levels: n = 2 gives 2 + 4 = 6. The bound of
// 62 keeps the shift and the sum within 64 bits.
std::int64_t NumNodosArbol(int n) {
    std::int64_t total = 0;
    for (int i = 1; i <= n && i < 62; ++i) total += std::int64_t{1} << i;
    return total;
}

// A node without children has height 1.
int AlturaArbol(const Nodo& nodo) {
    int abajo = 0;
    if (nodo.izquierdo) abajo = AlturaArbol(*nodo.izquierdo);
    if (nodo.derecho) abajo = std::max(abajo, AlturaArbol(*nodo.derecho));
    return abajo + 1;
}

// Counts the splits of a variable with neither restriction: the n single codes plus the generated
// ones. For n = 5 that is 5 + (4 + 3 + 3) = 15. ParticionesGeneradas takes its number of rounds
// from here, so the two must agree.
int NumParticiones(int n) {
    if (n < 2) return 0;
    if (n == 2) return 1;
    int c = n;
    for (int i = 1; i <= n - 3; ++i)
        for (int a = i; a <= n - 3; ++a) c += n - a;
    return c;
}

// d.ajustes must be filled in beforehand. With no independents the selected total is still set,
// but there are no cases.
void PrepararDatos(DatosSegmentacion& d) {
    const AjustesSegmentacion& a = d.ajustes;
    const std::size_t v = a.independientes.size();
    d.totalSeleccionados = NumRegistrosSeleccionados();
    d.registros.clear();
    d.dependiente.clear();
    d.marcas.clear();
    // Sized before the reading starts, because LecturaCasos appends to codigos by index.
    d.codigos.assign(v, {});
    d.unico.assign(v, false);
    d.consecutivo.assign(v, false);
    for (std::size_t i = 0; i < v; ++i) {
        d.unico[i] = a.EsUnico(a.independientes[i]);
        d.consecutivo[i] = a.EsConsecutivo(a.independientes[i]);
    }
    if (v > 0) {
        const std::vector<int> seleccionados = RegistrosSeleccionados(EstudioActual());
        LecturaCasos lectura(d);
        for (std::size_t i = 0; i < seleccionados.size(); i += kRegistrosPorTramo) {
            const std::size_t n = std::min(kRegistrosPorTramo, seleccionados.size() - i);
            lectura.Tramo(std::span<const int>(seleccionados).subspan(i, n));
        }
    }
    d.casosValidos = static_cast<int>(d.marcas.size());
}

std::vector<Elemento> ParticionesVariable(int n, bool unico, bool consecutivo) {
    std::vector<Elemento> lista;
    // Two codes allow one split; the single-code loop would give it twice, mirrored. Fewer than
    // two give an empty list.
    if (n == 2) AnadirCandidato(lista, {0}, {1});
    if (n <= 2) return lista;
    ParticionesUnCodigo(n, consecutivo, lista);
    if (!unico) ParticionesGeneradas(n, consecutivo, lista);
    return lista;
}

void GenerarParticiones(const DatosSegmentacion& d, Nodo& nodo) {
    nodo.candidatos.clear();
    // Both are indices into candidatos, so they lose their meaning when the list is rebuilt.
    nodo.elegida = nodo.mejor = -1;
    // A fila is the position of a variable among the independents and also indexes the unico and
    // consecutivo flags.
    for (int fila : nodo.filas) {
        const int variable = d.Variable(fila);
        const std::size_t f = static_cast<std::size_t>(fila);
        const int n = EstudioActual().Variable(variable)->NumCodigos();
        for (Elemento& e : ParticionesVariable(n, d.unico[f], d.consecutivo[f])) {
            e.variable = variable;
            e.fila = fila;
            nodo.candidatos.push_back(std::move(e));
        }
    }
}

std::string EtiquetasCodigos(int variable, const std::vector<std::uint8_t>& codigos) {
    const TVariable& v = *EstudioActual().Variable(variable);
    std::string texto;
    for (std::size_t i = 0; i < codigos.size(); ++i) {
        if (i > 0) texto += ",";
        texto += TMisc::QuitarCircunflejos(v.EtiquetaCodigo(codigos[i]));
    }
    return texto;
}

// Gives for example "(A,B)/(C)", the left group first, with the labels in the order in which the
// codes were generated.
std::string TextoElemento(const Elemento& e) {
    return "(" + EtiquetasCodigos(e.variable, e.izquierda) + ")/(" + EtiquetasCodigos(e.variable, e.derecha) + ")";
}
