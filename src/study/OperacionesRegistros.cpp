/*
 * Swaps, sorts, deletes and appends whole records of a study by working through its columns one
 * after another. A sort first reads each key into a ClaveOrden, has OrdenEstable turn those into a
 * list of positions, and only then reorders the columns through AplicarPermutacion, so a key
 * column can itself be among the columns moved. CompararRegistros reads the same ClaveOrden data
 * but judges it with Comparador, so a change to the ordering rules has to be made in both paths.
 * Reading keys can change the study's current record, which OrdenarRegistros saves beforehand and
 * puts back.
 */
#include "study/OperacionesRegistros.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numeric>
#include <utility>

#include "formula/Evaluador.h"
#include "model/OrdenRadix.h"
#include "model/StringUtils.h"
#include "model/VariableValores.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "study/Estudi.h"

namespace {

constexpr int kTipoSinonimo = 12;
constexpr int kRegistrosPorAvance = 100;

// The variables whose values move with their record.
std::vector<TVariableFisica*> Columnas(TEstudi& e) {
    std::vector<TVariableFisica*> columnas;
    for (int i = 0; i < e.NumVariables(); ++i) {
        TVariable* v = e.Variable(i);
        if (v->TipoVisual() == kTipoSinonimo || v->TipoDato() == 13 || v->TipoDato() == 14) continue;
        // A variable that is not a TVariableFisica drops out here. Swapping, permuting and
        // deleting all take their columns from this list, so whatever is left out stays untouched
        // by all three. The pointers are borrowed from the study.
        if (auto* f = dynamic_cast<TVariableFisica*>(v)) columnas.push_back(f);
    }
    return columnas;
}

// ---- sort keys, read once per record

// Display classes of a key value: ordinary values first, then "&", "-", blank.
enum Clase : std::uint8_t { kOrdinario = 0, kAmp = 1, kGuion = 2, kVacio = 3 };

// How two ordinary values of a key are compared: as numbers, as encoded bytes, or not at all. With
// Ninguna, only the class of the value still orders records.
enum class Forma { Numero, Texto, Ninguna };

// Type 13 counts as numeric here although Columnas leaves it out, so such a variable can serve as
// a sort key while its own values are not moved.
Forma FormaDeTipo(int tipoDato) {
    switch (tipoDato) {
        case 1: case 2: case 3: case 4: case 6: case 7: case 8: case 13: return Forma::Numero;
        case 5: return Forma::Texto;
        default: return Forma::Ninguna;
    }
}

// Only the exact one-character texts are marks: "-" gives kGuion, while "-5" or "- " is ordinary.
// The numeric values of the classes matter, because they are compared and added to codes directly.
std::uint8_t ClaseDeTexto(const std::string& texto) {
    if (texto == "&") return kAmp;
    if (texto == "-") return kGuion;
    if (texto.empty()) return kVacio;
    return kOrdinario;
}

// One key variable's values over the sorted range, indexed from its first record.
struct ClaveOrden {
    Forma forma = Forma::Ninguna;
    // Filled for every record whatever the form. numero[k] or texto[k] has a meaning only where
    // clase[k] is kOrdinario, and the vector that does not fit forma stays empty.
    std::vector<std::uint8_t> clase;
    std::vector<double> numero;
    std::vector<std::string> texto;  // Windows-1252, so bytes compare as codes
};

// A stored number without equivalents reads as itself; marks take the text path.
bool EsNumeroPlano(double v) { return v > kUmbralMarca; }
bool EsNumeroPlano(std::int32_t v) { return v >= 0; }

// The general way to read one key value: the display text settles the class, and only an ordinary
// value goes on to be stored as text or number. Here k is the index within the key and registro
// the record in the study.
void LeerPorTexto(TEstudi& e, int variable, int registro, std::size_t k, ClaveOrden& c) {
    const std::string texto = e.LeerValor(registro, variable);
    c.clase[k] = ClaseDeTexto(texto);
    if (c.clase[k] != kOrdinario) return;
    // The ValorActual calls below take no record number, so the record must be made current first.
    // This is the side effect that callers have to undo if they need the current record kept.
    e.FijarRegistroActual(registro);
    if (c.forma == Forma::Texto) {
        c.texto[k] = cp1252::Encode(texto);
    } else if (c.forma == Forma::Numero) {
        const int tipo = e.TipoDato(variable);
        // Types 6 to 8 sort by the unrounded value; the other numeric types sort by the rounded
        // one, so two values that round alike count as equal and the next key decides.
        c.numero[k] = tipo >= 6 && tipo <= 8 ? e.ValorActual(variable) : e.ValorActualRedondeado(variable);
    }
}

// Fast path for a numeric column stored as T and without equivalents. When it returns false
// nothing in c has been changed, so LeerClave can go on to try another T or the text path. Single
// values that are not plain, NaN among them, still go through LeerPorTexto.
template <typename T>
bool LeerColumna(TEstudi& e, int variable, int primero, ClaveOrden& c) {
    const auto* col = dynamic_cast<const TVariableValores<T>*>(e.Variable(variable));
    if (!col || !col->SinEquivalentes() || c.forma != Forma::Numero) return false;
    for (std::size_t k = 0; k < c.clase.size(); ++k) {
        const int r = primero + static_cast<int>(k);
        const T v = col->Valor(r);
        if (EsNumeroPlano(v)) {
            c.clase[k] = kOrdinario;
            c.numero[k] = static_cast<double>(v);
        } else {
            LeerPorTexto(e, variable, r, k, c);
        }
    }
    return true;
}

// Reads cuenta records starting at primero; index 0 of the result is record primero. The vectors
// get their full size before any reading, since the readers assign by index.
ClaveOrden LeerClave(TEstudi& e, int variable, int primero, int cuenta) {
    ClaveOrden c;
    c.forma = FormaDeTipo(e.TipoDato(variable));
    const auto n = static_cast<std::size_t>(cuenta);
    c.clase.assign(n, kVacio);
    if (c.forma == Forma::Texto) c.texto.assign(n, std::string());
    if (c.forma == Forma::Numero) c.numero.assign(n, 0.0);
    if (LeerColumna<double>(e, variable, primero, c) || LeerColumna<std::int32_t>(e, variable, primero, c)) return c;
    for (std::size_t k = 0; k < n; ++k) LeerPorTexto(e, variable, primero + static_cast<int>(k), k, c);
    return c;
}

// Three-way comparison of two records by all keys, given as indices into the ClaveOrden vectors
// and not as record numbers. The first key that tells them apart decides, and the direction
// applies to marks as well: descending puts blanks first and ordinary values last.
class Comparador {
public:
    Comparador(std::vector<ClaveOrden> claves, bool ascendente)
        : claves_(std::move(claves)), ascendente_(ascendente) {}

    int operator()(int a, int b) const {
        for (const ClaveOrden& c : claves_) {
            bool fin = false;
            const int d = Una(c, static_cast<std::size_t>(a), static_cast<std::size_t>(b), fin);
            if (d != 0) return ascendente_ ? d : -d;
            if (fin) return 0;
        }
        return 0;
    }

private:
    static int Signo(bool menor, bool mayor) { return menor ? -1 : (mayor ? 1 : 0); }

    // fin: the key's type ends the comparison.
    static int Una(const ClaveOrden& c, std::size_t a, std::size_t b, bool& fin) {
        const std::uint8_t ca = c.clase[a];
        const std::uint8_t cb = c.clase[b];
        // The class is looked at before the form, so marks order records even under a key of form
        // Ninguna. "-" against "&" gives 2 > 1, hence 1.
        if (ca != kOrdinario || cb != kOrdinario) return Signo(ca < cb, ca > cb);
        switch (c.forma) {
            case Forma::Numero: return Signo(c.numero[a] < c.numero[b], c.numero[a] > c.numero[b]);
            case Forma::Texto: {
                const int d = c.texto[a].compare(c.texto[b]);
                return Signo(d < 0, d > 0);
            }
            case Forma::Ninguna: break;
        }
        fin = true;
        return 0;
    }

    std::vector<ClaveOrden> claves_;
    bool ascendente_;
};

// ---- stable sort by the keys: the last key first, each pass keeping the
// order the later keys gave to the records it finds equal

// Each record's key as a number whose order is the comparison's order: an
// ordinary number by its value, then "&", "-" and blank; a descending key
// reversed whole.
constexpr std::uint64_t kCodigoEspecial = 0xFFFFFFFFFFFFFFF0ULL;
// Sits above the code of plus infinity (0xFFF0000000000000) and below those of the marks, which
// end in F1, F2 and F3, so NaN sorts after every number and before "&".
constexpr std::uint64_t kCodigoNoNumero = 0xFFFFFFFFFFFFFFE0ULL;

std::uint64_t CodigoNumero(double x) {
    if (std::isnan(x)) return kCodigoNoNumero;
    const auto bits = std::bit_cast<std::uint64_t>(x == 0.0 ? 0.0 : x);
    return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

// Gives records the key must not separate one shared code, 0, so the stable pass leaves their
// order alone. Complementing the codes for a descending sort reverses the order of values but not
// that of ties, which sorting upwards and reversing the list would do.
std::vector<std::uint64_t> CodigosDeClave(const ClaveOrden& c, const std::vector<std::uint8_t>& sinEfecto,
                                          bool ascendente) {
    std::vector<std::uint64_t> codigos(c.clase.size());
    for (std::size_t k = 0; k < codigos.size(); ++k) {
        std::uint64_t v = 0;
        if (sinEfecto[k] == 0) {
            v = c.clase[k] != kOrdinario ? kCodigoEspecial + c.clase[k]
                : c.forma == Forma::Numero ? CodigoNumero(c.numero[k])
                                           : 0;  // ordinary values of other types end the comparison
        }
        codigos[k] = ascendente ? v : ~v;
    }
    return codigos;
}

// The positions in the order of their codes, ties in their own order.
void OrdenarPorCodigos(std::vector<int>& orden, const std::vector<std::uint64_t>& codigos) {
    // The codes are indexed by position in the range, while orden has already been shuffled by the
    // passes for later keys, so they are lined up with it again before each pass.
    std::vector<std::uint64_t> clave(orden.size());
    for (std::size_t i = 0; i < orden.size(); ++i) clave[i] = codigos[static_cast<std::size_t>(orden[i])];
    OrdenarPorRadix(clave, &orden);
}

void OrdenarPorTextos(std::vector<int>& orden, const ClaveOrden& c, const std::vector<std::uint8_t>& sinEfecto,
                      bool ascendente) {
    // Records the key does not reach first, as one group: the earlier key parts them from the others.
    const auto grupo = [&](std::size_t i) { return sinEfecto[i] != 0 ? 0 : 1 + c.clase[i]; };
    const auto antes = [&](int a, int b) {
        const auto i = static_cast<std::size_t>(a);
        const auto j = static_cast<std::size_t>(b);
        int d = grupo(i) - grupo(j);
        // Texts are compared only when both records are ordinary and reached by the key. Otherwise
        // the group number decides: 0 for not reached, 1 for ordinary, 2 to 4 for the marks.
        if (d == 0 && grupo(i) == 1 + kOrdinario) d = c.texto[i].compare(c.texto[j]);
        // Descending swaps the test rather than reversing the result, so equal records still count
        // as equal and stable_sort keeps their order.
        return ascendente ? d < 0 : d > 0;
    };
    std::stable_sort(orden.begin(), orden.end(), antes);
}

// A key of a type that ends the comparison between two ordinary values leaves
// every later key without effect on the records where it holds one.
std::vector<std::vector<std::uint8_t>> SinEfecto(const std::vector<ClaveOrden>& claves, std::size_t n) {
    // One flag per key and record. The first key affects every record, and a flag once set carries
    // on to all later keys. With keys A (form Ninguna) and B, two records holding ordinary values
    // in A are both flagged for B and so keep their order, as Comparador's fin would have it.
    std::vector<std::vector<std::uint8_t>> sinEfecto(claves.size(), std::vector<std::uint8_t>(n, 0));
    for (std::size_t j = 0; j + 1 < claves.size(); ++j) {
        for (std::size_t k = 0; k < n; ++k) {
            const bool termina = claves[j].forma == Forma::Ninguna && claves[j].clase[k] == kOrdinario;
            sinEfecto[j + 1][k] = static_cast<std::uint8_t>(sinEfecto[j][k] != 0 || termina);
        }
    }
    return sinEfecto;
}

// Returns the positions 0..cuenta-1 in sorted order. For the key pairs (2,5), (1,9), (2,3), the
// pass on the second key gives 2,0,1 and the pass on the first then gives 1,2,0. This works only
// if every pass is stable. Without keys the result is the identity.
std::vector<int> OrdenEstable(const std::vector<ClaveOrden>& claves, int cuenta, bool ascendente) {
    std::vector<int> orden(static_cast<std::size_t>(cuenta));
    std::iota(orden.begin(), orden.end(), 0);
    const std::vector<std::vector<std::uint8_t>> sinEfecto = SinEfecto(claves, orden.size());
    for (std::size_t j = claves.size(); j-- > 0;) {
        if (claves[j].forma == Forma::Texto) {
            OrdenarPorTextos(orden, claves[j], sinEfecto[j], ascendente);
        } else {
            OrdenarPorCodigos(orden, CodigosDeClave(claves[j], sinEfecto[j], ascendente));
        }
    }
    return orden;
}

// With as many entries as positions, all in range and none repeated, each position must occur
// exactly once. {0,2,2} fails at the second 2.
bool EsPermutacion(const std::vector<int>& orden) {
    std::vector<bool> visto(orden.size(), false);
    for (int k : orden) {
        if (k < 0 || static_cast<std::size_t>(k) >= orden.size() || visto[static_cast<std::size_t>(k)]) return false;
        visto[static_cast<std::size_t>(k)] = true;
    }
    return true;
}

bool EsIdentidad(const std::vector<int>& orden) {
    for (std::size_t k = 0; k < orden.size(); ++k)
        if (orden[k] != static_cast<int>(k)) return false;
    return true;
}

void AplicarPermutacion(TEstudi& e, const std::vector<int>& orden) {
    // An order that moves nothing leaves the study unmarked as modified, so sorting records
    // already in order does not count as a change.
    if (EsIdentidad(orden)) return;
    for (TVariableFisica* f : Columnas(e)) f->Permutar(orden);
    e.Modificado = true;
}

}  // namespace

void IntercambiarRegistros(TEstudi& e, int a, int b) {
    for (TVariableFisica* f : Columnas(e)) f->IntercambiarRegistros(a, b);
    e.Modificado = true;
}

int CompararRegistros(TEstudi& e, const TIntegerList& claves, int a, int b, bool ascendente) {
    // Keys are read for the whole span between the two records, and the records then become
    // offsets into it: a=7, b=4 reads records 4 to 7 and compares indices 3 and 0.
    const int bajo = std::min(a, b);
    const int cuenta = std::max(a, b) - bajo + 1;
    std::vector<ClaveOrden> leidas;
    for (std::int32_t v : claves.Items()) leidas.push_back(LeerClave(e, v, bajo, cuenta));
    return Comparador(std::move(leidas), ascendente)(a - bajo, b - bajo);
}

bool OrdenarRegistros(TEstudi& e, const TIntegerList& claves, int primero, int ultimo, bool ascendente) {
    // Keys are checked before the range, so an unknown variable gives false even where there would
    // be nothing to sort.
    for (std::int32_t v : claves.Items())
        if (!e.Variable(v)) return false;
    // With 10 records, -3..50 becomes 0..9. A range left with one record or none needs no sorting
    // and counts as success.
    primero = std::max(primero, 0);
    ultimo = std::min(ultimo, e.NumRegistros() - 1);
    if (ultimo <= primero) return true;
    const int actual = e.RegistroActual();
    const int cuenta = ultimo - primero + 1;
    std::vector<ClaveOrden> leidas;
    for (std::int32_t v : claves.Items()) leidas.push_back(LeerClave(e, v, primero, cuenta));
    const std::vector<int> posiciones = OrdenEstable(leidas, cuenta, ascendente);
    // The permutation must cover every record of the study, so those outside the range map to
    // themselves. With primero 2 and positions {1,0}, orden[2] becomes 3 and orden[3] becomes 2.
    std::vector<int> orden(static_cast<std::size_t>(e.NumRegistros()));
    std::iota(orden.begin(), orden.end(), 0);
    for (int k = 0; k < cuenta; ++k)
        orden[static_cast<std::size_t>(primero + k)] = primero + posiciones[static_cast<std::size_t>(k)];
    AplicarPermutacion(e, orden);
    e.FijarRegistroActual(actual);
    return true;
}

bool PermutarRegistros(TEstudi& e, const std::vector<int>& orden) {
    if (static_cast<int>(orden.size()) != e.NumRegistros() || !EsPermutacion(orden)) return false;
    AplicarPermutacion(e, orden);
    return true;
}

int BorrarRegistrosMarcados(TEstudi& e, const std::vector<std::uint8_t>& borrar) {
    // Limits the flags to existing records, so that extra flags neither reach the columns nor
    // inflate the count returned.
    const auto n = std::min(borrar.size(), static_cast<std::size_t>(e.NumRegistros()));
    const auto cuenta = static_cast<int>(std::count_if(borrar.begin(), borrar.begin() + static_cast<std::ptrdiff_t>(n),
                                                       [](std::uint8_t b) { return b != 0; }));
    if (cuenta == 0) return 0;
    std::vector<std::uint8_t> mascara(borrar.begin(), borrar.begin() + static_cast<std::ptrdiff_t>(n));
    for (TVariableFisica* f : Columnas(e)) f->Compactar(mascara);
    // The selection flags are compacted with the same mask as the columns, or they would end up on
    // the wrong records. The recount has to follow, as selected records may be among those
    // deleted.
    e.Seleccion().Compactar(mascara);
    e.RecontarSeleccionados();
    e.Modificado = true;
    return cuenta;
}

int BorrarRegistrosCondicion(TEstudi& e, const std::string& condicion) {
    TformBarPro::Iniciar("Borrando registros", e.NumRegistros() / kRegistrosPorAvance);
    std::vector<std::uint8_t> cumple;
    const bool evaluada = RegistrosQueCumplen(e, condicion, cumple);
    for (int r = 0; r < e.NumRegistros(); r += kRegistrosPorAvance) TformBarPro::Avanzar();
    // cumple is used only when the evaluation succeeded; after a failure nothing is deleted, but
    // the bar is still closed and record 0 still becomes current.
    const int cuenta = evaluada ? BorrarRegistrosMarcados(e, cumple) : 0;
    TformBarPro::Terminar();
    e.FijarRegistroActual(0);
    return cuenta;
}

bool AnadirRegistrosDe(TEstudi& e, const TEstudi& otro) {
    // Both counts are taken before any writing, so every column starts its new values at the same
    // record.
    const int base = e.NumRegistros();
    const int registros = otro.NumRegistros();
    TformBarPro::Iniciar("Copiando registros", registros);
    // Column by column: each variable takes all its new values in one call.
    std::vector<std::string> textos(static_cast<std::size_t>(registros));
    for (int v = 0; v < e.NumVariables(); ++v) {
        for (int i = 0; i < registros; ++i) {
            std::string& texto = textos[static_cast<std::size_t>(i)];
            // Variables are matched by position, not by name. Past the other study's last variable
            // the text is set to empty explicitly, because textos is reused from one column to the
            // next.
            texto = v < otro.NumVariables() ? otro.LeerValor(i, v) : std::string();
            BorrarCaracter(texto, U'\u0090');
            BorrarCaracter(texto, U'\r');
            BorrarCaracter(texto, U'\n');
        }
        e.EscribirTextos(v, base, textos);
    }
    for (int i = 0; i < registros; ++i) {
        e.MarcarSeleccionado(base + i, true);
        TformBarPro::Avanzar();
    }
    e.Modificado = true;
    TformBarPro::Terminar();
    return true;
}

void DeseleccionarRegistrosBloqueados(TEstudi& e) {
    for (int r : e.Opciones.BloqRegistros) e.MarcarSeleccionado(r, false);
}
