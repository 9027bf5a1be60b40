/*
 * Works out, for each code of the frequency variables, the share that chosen behaviour codes have
 * in a table, and stores it per record in new numeric variables. Trabajar defines the tabulation
 * with one calculated operation per behaviour variable, creates the target variables and passes
 * both to EscribirProbabilidades. That method turns the table's cells into a list of writes whose
 * index is their rank: where several reach the same record and target, the highest index wins. The
 * list is applied by value entry when a single compact frequency variable allows it, otherwise
 * record by record.
 */
#include "stats/Probabilidad.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>

#include "formula/Evaluador.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/CodComList.h"
#include "model/SpecialValues.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "model/VariableFisica.h"
#include "model/VariableValores.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EscrituraTabla.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "tabulation/AceptarTabulacion.h"
#include "tabulation/LectorVariable.h"
#include "tabulation/TabulacionEstCeldas.h"

namespace {

constexpr const char* kTextoCodigosNoValidos = "Códigos no válidos";
constexpr const char* kTextoSinCodificar = "La variable para operar ha de estar codificada";
constexpr const char* kTextoUnSoloCodigo = "Solo se permite un código";
constexpr const char* kTextoSinComportamiento = "Debe definir variables de comportamiento";
constexpr const char* kTextoSinFrecuencias = "Debe definir variables de frecuencia";
constexpr int kTipoNumerico = 3;
constexpr int kDecimalesProbabilidad = 5;
constexpr int kDecimalesValor = 3;

const TVariable* Var(int indice) { return EstudioActual().Variable(indice); }

// Codes and labels are taken from the first behaviour variable alone; callers must handle the null
// of an empty list.
const TVariable* PrimerComportamiento(const TDefinicionProbabilidad& d) {
    return d.comportamiento.empty() ? nullptr : Var(d.comportamiento.front().Item.Variable);
}

// The code at position k (from 1) as the table operation names it: "C" +
// its value when it is one number, else "I" + its position.
std::string NombreCodigo(const TVariable& v, int posicion) {
    // Positions count from 1 but DefinicionCodigo counts from 0, hence the minus one. If the
    // second code is defined as "5" the name is "C5"; if its definition is not a single number,
    // the name is "I2".
    const char decimal = CurrentWorkspace().Regional.decimal;
    double valor = 0.0;
    if (numfmt::ParseNumber(v.DefinicionCodigo(posicion - 1), decimal, valor))
        return "C" + numfmt::FloatToStr(valor, decimal);
    return "I" + numfmt::IntToStr(posicion);
}

std::string Sumados(const TVariable& v, const std::vector<int>& posiciones) {
    std::string s;
    for (int k : posiciones) s += (s.empty() ? "" : "+") + NombreCodigo(v, k);
    return s;
}

// The part before the first colon is a short name: "A:Alta" gives "A". Text without a colon has no
// short name and gives an empty string, while TrasDosPuntos returns it whole.
std::string AntesDeDosPuntos(const std::string& texto) {
    const std::size_t p = texto.find(':');
    return p == std::string::npos ? std::string() : texto.substr(0, p);
}

std::string TrasDosPuntos(const std::string& texto) {
    const std::size_t p = texto.find(':');
    return p == std::string::npos ? texto : texto.substr(p + 1);
}

// The result variables, each with the name of its criterion base.
struct Destino {
    int variable = -1;
    std::string criterio;
};

// A value to write: the records of a frequency code, under the column
// block's base, get it in the target variable.
struct Escritura {
    int frecuencia = 0;  // position in the frequency readers
    int codigo = 0;
    // A position in the list of distinct bases, not the base's own number; the base -1, which
    // stands for every record, gets a position there like the others.
    int base = -1;
    int destino = 0;     // position in the targets
    double valor = kMarcaVacio;
};

std::vector<Destino> CrearVariables(const TDefinicionProbabilidad& d) {
    std::vector<Destino> destinos;
    TEstudi& e = EstudioActual();
    for (const VariableProbabilidad& p : VariablesProbabilidad(d)) {
        const int v = e.CrearVariable(p.nombre, kTipoNumerico);
        // A variable that could not be created is left out, so the targets can be fewer than the
        // requested names. That is why each target carries its criterion instead of relying on its
        // place in the list.
        if (v < 0) continue;
        TVariable& variable = *e.Variable(v);
        variable.SetTexto(p.etiqueta);
        variable.TamCampo = 8;
        variable.SetDecimales(kDecimalesProbabilidad);
        destinos.push_back({v, p.criterio});
    }
    return destinos;
}

// The last target whose criterion is empty or the row block's base name.
int DestinoDeBase(const std::vector<Destino>& destinos, const std::string& base) {
    // With the criteria "H" and "M", the base "M" gives 1 and the base "X" gives -1, whose row
    // block is then skipped. One target with an empty criterion takes every row block.
    for (int k = static_cast<int>(destinos.size()) - 1; k >= 0; --k) {
        const std::string& c = destinos[static_cast<std::size_t>(k)].criterio;
        if (c.empty() || c == base) return k;
    }
    return -1;
}

// Numbers values by first appearance: adding 7, 4, 7 to an empty list answers 0, 1, 0 and leaves
// 7, 4. Writes can then refer to frequencies and bases by small dense indices.
int Posicion(std::vector<int>& lista, int valor) {
    const auto it = std::find(lista.begin(), lista.end(), valor);
    if (it != lista.end()) return static_cast<int>(it - lista.begin());
    lista.push_back(valor);
    return static_cast<int>(lista.size()) - 1;
}

// The values, in the tabulation's order: column blocks, their operation
// cells, row blocks, their code cells; a later write wins.
std::vector<Escritura> Escrituras(TTabulacion& t, const std::vector<Destino>& destinos, std::vector<int>& frecuencias,
                                  std::vector<int>& bases) {
    std::vector<Escritura> escrituras;
    const int columnas = std::min(t.NumBloquesCol(), static_cast<int>(t.OrdenCol.Count()));
    const int filas = std::min(t.NumBloquesFil(), static_cast<int>(t.OrdenFil.Count()));
    for (int bc = 0; bc < columnas; ++bc) {
        const TDefCabTabVar& col = *t.BloqueCol(bc);
        if (!col.RegVariable) continue;
        for (const TDefCabTab& op : col.Celdas) {
            // Only the calculated cells hold the operation added in Trabajar; the column block's
            // plain code cells give no writes.
            if (op.Clase != kClaseEstadistico || op.Tipo != kCeldaCalculada) continue;
            for (int bf = 0; bf < filas; ++bf) {
                const TDefCabTabVar& fil = *t.BloqueFil(bf);
                if (!fil.RegVariable) continue;
                // A row block without a base is looked up by the empty name, so only a target with
                // an empty criterion accepts it.
                const int destino = DestinoDeBase(destinos, fil.Base == -1 ? std::string() : NombreBase(fil.Base));
                if (destino < 0) continue;
                for (const TDefCabTab& c : fil.Celdas) {
                    if (c.Clase != kClaseCodigo || c.Codigo < 0) continue;
                    const double x = t.Valor(op.Indice, c.Indice);
                    // An invalid cell still makes a write, of a blank, and that blank replaces an
                    // earlier value for the same record and target. Valid shares are rounded
                    // before storing: 0.0625 becomes 0.063.
                    const double valor = EsValorValido(x) ? numfmt::RoundHalfAway(x, kDecimalesValor) : kMarcaVacio;
                    escrituras.push_back({Posicion(frecuencias, fil.Variable), c.Codigo, Posicion(bases, col.Base),
                                          destino, valor});
                }
            }
        }
    }
    return escrituras;
}

// Whether each record is in the base; empty for -1, every record.
std::vector<std::uint8_t> RegistrosEnBase(int base, int registros) {
    std::vector<std::uint8_t> cumple;
    // If the condition cannot be evaluated, the base holds no record. The zeros have to be filled
    // in, since an empty vector would mean every record.
    if (base >= 0 && !TEvaluador(&EstudioActual()).EvaluarCondicionRegistros(DefinicionBase(base), 0, registros, cumple))
        cumple.assign(static_cast<std::size_t>(registros), 0);
    return cumple;
}

// The writes of each frequency variable's codes, in table order.
std::vector<std::vector<std::vector<int>>> EscriturasPorCodigo(const std::vector<Escritura>& escrituras,
                                                               std::size_t frecuencias) {
    // Indexed by frequency position, then code, giving write indices in rising order. If writes 0
    // and 2 are for code 2 and write 1 is for code 0, the lists are {1}, {}, {0, 2}. The middle
    // level reaches only the highest code with a write, so readers must check a code against its
    // size.
    std::vector<std::vector<std::vector<int>>> porCodigo(frecuencias);
    for (std::size_t w = 0; w < escrituras.size(); ++w) {
        auto& lista = porCodigo[static_cast<std::size_t>(escrituras[w].frecuencia)];
        const auto c = static_cast<std::size_t>(escrituras[w].codigo);
        if (lista.size() <= c) lista.resize(c + 1);
        lista[c].push_back(static_cast<int>(w));
    }
    return porCodigo;
}

// The writes a record takes from one frequency reader, in table order: per
// distinct value once, for the readers that number their values.
class EscriturasDeLector {
public:
    // Both arguments are kept by reference and must outlive this object.
    EscriturasDeLector(TLectorVariable& lector, const std::vector<std::vector<int>>& porCodigo)
        : lector_(lector), porCodigo_(porCodigo) {}

    void LeerTramo(std::span<const int> tramo) {
        // The slots belong to the stretch just read, so the k given to En is a position in that
        // stretch, not a record number.
        lector_.LeerTramo(tramo, false);
        huecos_ = lector_.HuecosTramo();
    }

    // Answers the writes for the k-th record of the last stretch. A value with a slot is worked
    // out once and kept in pool_; one without a slot is gathered again into propias_ at each call.
    // The span points into one of those vectors, so it must be used before the next call, which
    // may overwrite or move them.
    std::span<const int> En(int k) {
        const int hueco = huecos_ ? huecos_[k] : -1;
        if (hueco < 0) {
            propias_.clear();
            Reunir(lector_.CodigosEn(k), propias_);
            return propias_;
        }
        const auto h = static_cast<std::size_t>(hueco);
        if (desde_.size() <= h) {
            desde_.resize(h + 1, -1);
            hasta_.resize(h + 1, -1);
        }
        // -1 means not worked out yet. A slot without writes gets equal start and end, so it is
        // remembered as empty and not gathered again. Slots are kept between stretches, which
        // relies on a slot number keeping its codes for the reader's whole life.
        if (desde_[h] < 0) {
            desde_[h] = static_cast<int>(pool_.size());
            Reunir(lector_.CodigosDeHueco(hueco), pool_);
            std::sort(pool_.begin() + desde_[h], pool_.end());
            hasta_[h] = static_cast<int>(pool_.size());
        }
        return {pool_.data() + desde_[h], pool_.data() + hasta_[h]};
    }

private:
    // Each code's list is already in order, but a record with several codes joins several lists,
    // so the added part is sorted to restore table order. Codes with {1, 4} and {0, 3} give 0, 1,
    // 3, 4. Negative codes and codes beyond the last one with a write add nothing.
    void Reunir(std::span<const std::int32_t> codigos, std::vector<int>& destino) const {
        const std::size_t antes = destino.size();
        for (std::int32_t c : codigos)
            if (c >= 0 && static_cast<std::size_t>(c) < porCodigo_.size())
                destino.insert(destino.end(), porCodigo_[static_cast<std::size_t>(c)].begin(),
                               porCodigo_[static_cast<std::size_t>(c)].end());
        std::sort(destino.begin() + static_cast<std::ptrdiff_t>(antes), destino.end());
    }

    TLectorVariable& lector_;
    const std::vector<std::vector<int>>& porCodigo_;
    const int* huecos_ = nullptr;
    std::vector<int> desde_, hasta_, pool_, propias_;
};

// A frequency variable's compact column: the entry number of each record and
// how many distinct values they number; no entries in other storage.
struct EntradasFrecuencia {
    const std::uint8_t* entradas = nullptr;
    int registros = 0;
    int distintos = 0;
};

template <typename T>
EntradasFrecuencia EntradasDe(const TVariableValores<T>& v) {
    const TColumnaDatos<T>& c = v.Columna();
    return {c.Entradas(), c.Num(), c.Lista().Cuenta()};
}

// The typed columns, which their readers classify by value alone.
EntradasFrecuencia EntradasDe(int variable) {
    const TVariable* v = Var(variable);
    if (!v || !(v->TipoDato() == 1 || v->TipoDato() == 3 || v->TipoDato() == 4)) return {};
    // The storage is found from the object's real class. Whatever matches neither cast returns a
    // null entry pointer, which sends the caller to the record-by-record way.
    if (const auto* e = dynamic_cast<const TVariableValores<std::int32_t>*>(v)) return EntradasDe(*e);
    if (const auto* r = dynamic_cast<const TVariableValores<double>*>(v)) return EntradasDe(*r);
    return {};
}

// The record's key byte holds the selection in bit 0 and each base that
// restricts records in a bit of its own, so at most this many such bases.
constexpr int kMaxBasesEnClave = 7;

// Each base's bits in the key (none for all records), or empty when there are
// too many bases for a byte.
std::vector<std::uint8_t> BitsDeBases(const std::vector<std::vector<std::uint8_t>>& enBase) {
    std::vector<std::uint8_t> bits;
    // Numbering starts at 1 because bit 0 is the selection's. An unrestricted base followed by two
    // restricting ones gives 0, 2, 4.
    int siguiente = 1;
    for (const auto& base : enBase) {
        if (base.empty()) {
            bits.push_back(0);
            continue;
        }
        // An eighth restricting base does not fit in the byte. The empty answer differs in size
        // from enBase, and that is how EscribirPorEntradas notices it.
        if (siguiente > kMaxBasesEnClave) return {};
        bits.push_back(static_cast<std::uint8_t>(1U << siguiente++));
    }
    return bits;
}

// The first record below n of each entry, -1 for an entry no record holds:
// record by record while many entries are missing, then a byte search for
// each of the few left (an entry no record holds, such as the blank the
// column was created with, would otherwise take a look at every record).
std::vector<int> PrimerosDeEntradas(const EntradasFrecuencia& c, int n) {
    constexpr int kPocasQueFaltan = 4;
    std::vector<int> primeros(static_cast<std::size_t>(c.distintos), -1);
    int faltan = c.distintos;
    int r = 0;
    // With 6 distinct entries the walk stops once two are found and leaves four to the byte
    // search; with 4 or fewer it does not run at all.
    for (; r < n && faltan > kPocasQueFaltan; ++r) {
        int& primero = primeros[c.entradas[r]];
        if (primero < 0) {
            primero = r;
            --faltan;
        }
    }
    for (std::size_t entrada = 0; entrada < primeros.size(); ++entrada) {
        // Records before r have already been looked at, so the search for a missing entry can
        // start at r without losing an earlier first record.
        if (primeros[entrada] >= 0 || r >= n) continue;
        const void* hallada = std::memchr(c.entradas + r, static_cast<int>(entrada), static_cast<std::size_t>(n - r));
        if (hallada) primeros[entrada] = static_cast<int>(static_cast<const std::uint8_t*>(hallada) - c.entradas);
    }
    return primeros;
}

// Each record's key byte besides its frequency entry. Without bases that
// restrict records the selection's own bytes serve (a record is selected when
// its byte is true); otherwise bit 0 is the selection and each such base has
// its bit.
struct ClavesRegistros {
    std::vector<std::uint8_t> propias;
    // Points either into propias or at the study's own selection bytes, so the selection must not
    // change while the keys are in use.
    const std::uint8_t* bytes = nullptr;
    std::size_t cuenta = 0;  // key bytes are below it
    bool porBits = false;
    bool Seleccionado(unsigned clave) const {
        return porBits ? (clave & 1U) != 0 : clave == TVariableBooleana::kVerdadero;
    }
};

ClavesRegistros ClavesDeRegistros(const std::vector<std::vector<std::uint8_t>>& enBase,
                                  const std::vector<std::uint8_t>& bits, std::size_t n) {
    const std::vector<std::uint8_t>& seleccion = EstudioActual().Seleccion().Bytes();
    ClavesRegistros c;
    const bool conBases = std::any_of(bits.begin(), bits.end(), [](std::uint8_t b) { return b != 0; });
    // The selection's bytes can serve only if they cover all n records, since the writer reads one
    // key per record.
    if (!conBases && seleccion.size() >= n) {
        c.bytes = seleccion.data();
        // The selection bytes are used as they are, so room is made for every possible byte value.
        c.cuenta = 256;
        return c;
    }
    c.porBits = true;
    c.cuenta = 2;
    // Twice the highest bit bounds the key: bases on bits 2 and 4 give 8, for keys 0 to 7, and
    // seven restricting bases reach bit 128 and 256 keys.
    for (std::uint8_t b : bits) c.cuenta = std::max<std::size_t>(c.cuenta, 2U * b);
    c.propias.assign(n, 0);
    // Plain pointers: the byte vectors may alias for all the compiler knows.
    std::uint8_t* destino = c.propias.data();
    const std::uint8_t* seleccionados = seleccion.data();
    // Records past the end of the selection keep bit 0 clear and so count as not selected.
    const std::size_t hasta = std::min(seleccion.size(), n);
    for (std::size_t r = 0; r < hasta; ++r)
        destino[r] = static_cast<std::uint8_t>(seleccionados[r] == TVariableBooleana::kVerdadero);
    for (std::size_t b = 0; b < enBase.size(); ++b) {
        if (!bits[b]) continue;
        const std::uint8_t* en = enBase[b].data();
        const std::uint8_t bit = bits[b];
        for (std::size_t r = 0; r < n; ++r) destino[r] |= static_cast<std::uint8_t>(en[r] ? bit : 0);
    }
    // Moving the struct keeps the vector's buffer and with it this pointer; a copy would still
    // point into the original's buffer.
    c.bytes = c.propias.data();
    return c;
}

// What the writes in table order leave in a target for a record of the key:
// blank outside the selection, "-" where no write reaches it.
double ValorDeClave(std::span<const int> aplicar, const std::vector<Escritura>& escrituras,
                    const std::vector<std::uint8_t>& bits, std::size_t destino, const ClavesRegistros& claves,
                    unsigned clave) {
    if (!claves.Seleccionado(clave)) return kMarcaVacio;
    double valor = kMarcaGuion;
    for (int w : aplicar) {
        const Escritura& x = escrituras[static_cast<std::size_t>(w)];
        const unsigned bit = bits[static_cast<std::size_t>(x.base)];
        // A base without restriction has bit 0, so the test always passes for it. With base bits 0
        // and 2, key 1 takes only the first base's writes and key 3 takes both. The loop goes on
        // after a match because the last one must win.
        if (static_cast<std::size_t>(x.destino) == destino && (clave & bit) == bit) valor = x.valor;
    }
    return valor;
}

// One frequency variable in compact storage: a record's shares depend only on
// its entry number and on which of the selection and the bases hold it, so
// each target's values are worked out once per entry and key byte and the
// column is written by key. False, nothing written, when the pass is not so.
bool EscribirPorEntradas(int frecuencia, EscriturasDeLector& deLector, const std::vector<Escritura>& escrituras,
                         const std::vector<std::vector<std::uint8_t>>& enBase, const std::vector<Destino>& destinos) {
    TEstudi& e = EstudioActual();
    const int n = e.NumRegistros();
    const EntradasFrecuencia c = EntradasDe(frecuencia);
    const std::vector<std::uint8_t> bits = BitsDeBases(enBase);
    // These tests come before any reading or writing, so on false the caller can start the other
    // way from a clean state.
    if (n <= 0 || !c.entradas || c.registros < n || bits.size() != enBase.size()) return false;
    const std::vector<int> primeros = PrimerosDeEntradas(c, n);
    std::vector<int> tramo;
    // One record stands for all those with the same entry, so the reader classifies a single
    // record per distinct value. Entries that no record holds are left out and their values stay
    // blank, as no key will ask for them.
    for (int r : primeros)
        if (r >= 0) tramo.push_back(r);
    std::sort(tramo.begin(), tramo.end());
    deLector.LeerTramo(tramo);
    const ClavesRegistros claves = ClavesDeRegistros(enBase, bits, static_cast<std::size_t>(n));
    const auto ancho = static_cast<std::size_t>(c.distintos);
    // Each target has one value per pair of entry and key. With 10 distinct entries and 4 keys
    // that is 40 values, and entry 3 under key 1 is at 3 + 10 * 1 = 13.
    std::vector<std::vector<double>> valores(destinos.size(), std::vector<double>(ancho * claves.cuenta, kMarcaVacio));
    for (std::size_t k = 0; k < tramo.size(); ++k) {
        const std::size_t entrada = c.entradas[tramo[k]];
        const std::span<const int> aplicar = deLector.En(static_cast<int>(k));
        for (std::size_t d = 0; d < destinos.size(); ++d)
            for (std::size_t clave = 0; clave < claves.cuenta; ++clave)
                valores[d][entrada + ancho * clave] =
                    ValorDeClave(aplicar, escrituras, bits, d, claves, static_cast<unsigned>(clave));
    }
    const ClavesEntradas porClave{c.entradas, claves.bytes, ancho};
    for (std::size_t d = 0; d < destinos.size(); ++d)
        EscribirNumerosPorClaves(e, destinos[d].variable, 0, n, porClave, valores[d]);
    return true;
}

// Each frequency value classified once: a record's writes gathered from every
// frequency reader, then applied in table order.
void EscribirPorRegistros(std::vector<EscriturasDeLector>& deLectores, const std::vector<Escritura>& escrituras,
                          const std::vector<std::vector<std::uint8_t>>& enBase, const std::vector<Destino>& destinos) {
    // The general way, for several frequency variables or for one that cannot go by entries. It
    // works in stretches of records and fills whole columns in memory before storing them.
    TEstudi& e = EstudioActual();
    const int n = e.NumRegistros();
    const std::vector<std::uint8_t>& seleccion = e.Seleccion().Bytes();
    const auto seleccionado = [&](int r) {
        return static_cast<std::size_t>(r) < seleccion.size() &&
               seleccion[static_cast<std::size_t>(r)] == TVariableBooleana::kVerdadero;
    };
    std::vector<std::vector<double>> columnas(destinos.size());
    for (auto& c : columnas) c.reserve(static_cast<std::size_t>(n));
    std::vector<int> reunidas;
    std::vector<int> tramo;
    constexpr int kTramo = 4096;
    for (int a = 0; a < n; a += kTramo) {
        const int fin = std::min(n, a + kTramo);
        tramo.clear();
        for (int r = a; r < fin; ++r) {
            const bool dentro = seleccionado(r);
            if (dentro) tramo.push_back(r);
            // Unselected records get a value too, so that the position in each column stays equal
            // to the record number used below as r.
            for (auto& c : columnas) c.push_back(dentro ? kMarcaGuion : kMarcaVacio);
        }
        // The blanks of a stretch without selected records are already in the columns, so the
        // readers are not called.
        if (tramo.empty()) continue;
        for (auto& l : deLectores) l.LeerTramo(tramo);
        for (std::size_t k = 0; k < tramo.size(); ++k) {
            const auto r = static_cast<std::size_t>(tramo[k]);
            std::span<const int> aplicar;
            if (deLectores.size() == 1) {
                aplicar = deLectores.front().En(static_cast<int>(k));
            } else {
                reunidas.clear();
                for (auto& l : deLectores) {
                    const std::span<const int> propias = l.En(static_cast<int>(k));
                    reunidas.insert(reunidas.end(), propias.begin(), propias.end());
                }
                // Each reader gives its own writes in order, but the table order runs across all
                // readers. Sorting the joined indices restores it, so that the last write wins
                // whichever variable it comes from.
                std::sort(reunidas.begin(), reunidas.end());
                aplicar = reunidas;
            }
            for (int w : aplicar) {
                const Escritura& x = escrituras[static_cast<std::size_t>(w)];
                const std::vector<std::uint8_t>& base = enBase[static_cast<std::size_t>(x.base)];
                // An empty base vector is every record. Assigning in rising order lets a later
                // write replace an earlier one.
                if (base.empty() || base[r]) columnas[static_cast<std::size_t>(x.destino)][r] = x.valor;
            }
        }
    }
    for (std::size_t k = 0; k < destinos.size(); ++k) e.EscribirNumeros(destinos[k].variable, 0, columnas[k]);
}

// One pass over the selected records.
void EscribirProbabilidades(TTabulacion& t, const std::vector<Destino>& destinos) {
    const int n = EstudioActual().NumRegistros();
    std::vector<int> frecuencias, bases;
    const std::vector<Escritura> escrituras = Escrituras(t, destinos, frecuencias, bases);
    std::vector<std::vector<std::uint8_t>> enBase;
    for (int b : bases) enBase.push_back(RegistrosEnBase(b, n));
    const auto porCodigo = EscriturasPorCodigo(escrituras, frecuencias.size());
    // The declaration order matters at the end: the objects go in reverse, first the
    // EscriturasDeLector, then the readers they refer to, then the classifications the readers
    // were made from.
    std::vector<std::unique_ptr<TCodComList>> clasificaciones;
    std::vector<std::unique_ptr<TLectorVariable>> lectores;
    std::vector<EscriturasDeLector> deLectores;
    for (std::size_t f = 0; f < frecuencias.size(); ++f) {
        clasificaciones.push_back(CrearCodComList(frecuencias[f]));
        lectores.push_back(TLectorVariable::Crear(frecuencias[f], *clasificaciones.back()));
    }
    for (std::size_t f = 0; f < frecuencias.size(); ++f) deLectores.emplace_back(*lectores[f], porCodigo[f]);
    // The entry way depends on one variable's values alone, so it is tried only with a single
    // reader; its false falls through to the record-by-record way.
    if (deLectores.size() == 1 && EscribirPorEntradas(frecuencias.front(), deLectores.front(), escrituras, enBase, destinos))
        return;
    EscribirPorRegistros(deLectores, escrituras, enBase, destinos);
}

// By code the tabulation shows only the chosen code and the operation.
void OcultarOtrosCodigos(TTabulacion& t, const TDefinicionProbabilidad& d) {
    for (int b = 0; b < t.NumBloquesCol(); ++b) {
        TDefCabTabVar& bloque = *t.BloqueCol(b);
        const TVariable* v = bloque.RegVariable ? Var(bloque.Variable) : nullptr;
        if (!v) continue;
        // Only code cells are compared, by their definition text, so the operation cells keep
        // their visibility. Escrituras does not look at Visible, so hiding codes has no effect on
        // the values stored.
        for (TDefCabTab& c : bloque.Celdas)
            if (c.Clase == kClaseCodigo && c.Codigo >= 0 && v->DefinicionCodigo(c.Codigo) != d.codigo) c.Visible = false;
    }
}

TIntegerList Expresiones(const TDefinicionProbabilidad& d) {
    TIntegerList lista;
    for (const TListaTabula* l : {&d.comportamiento, &d.frecuencias}) {
        if (l->empty()) continue;
        const int v = l->front().Item.Variable;
        if (Var(v) && Var(v)->TipoDato() == 13) lista.Anadir(v);
    }
    return lista;
}

}  // namespace

// Checks the typed codes and puts them in d, answering the message to show or nothing when all are
// good. The behaviour variables must be in d beforehand, because the valid range is 1 to the first
// one's number of codes.
std::optional<std::string> LeerCodigosProbabilidad(const std::string& texto, TDefinicionProbabilidad& d) {
    if (texto.empty()) return Traducir(kTextoCodigosNoValidos);
    const TVariable* v = PrimerComportamiento(d);
    const int n = v ? v->NumCodigos() : 0;
    if (n == 0) return Traducir(kTextoSinCodificar);
    const char lista = CurrentWorkspace().Regional.list;
    // By code, a separator anywhere is refused, even a trailing one as in "2;".
    if (d.porCodigo && texto.find_first_of(std::string(";") + lista) != std::string::npos)
        return Traducir(kTextoUnSoloCodigo);
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    // Cuts at ";" or the regional list separator: "1;3" gives "1" and "3". Two separators in a
    // row, or one at the end, give an empty part that goes through the same number check as the
    // others.
    for (std::size_t p = texto.find_first_of(std::string(";") + lista); ; p = texto.find_first_of(std::string(";") + lista, inicio)) {
        partes.push_back(texto.substr(inicio, p == std::string::npos ? std::string::npos : p - inicio));
        if (p == std::string::npos) break;
        inicio = p + 1;
    }
    for (const std::string& parte : partes) {
        int codigo = 0;
        if (!LeerEnteroDeLinea(parte, codigo) || codigo < 1 || codigo > n) return Traducir(kTextoCodigosNoValidos);
        if (d.porCodigo) {
            d.codigo = numfmt::IntToStr(codigo);
        } else if (std::find(d.codigos.begin(), d.codigos.end(), codigo) == d.codigos.end()) {
            d.codigos.push_back(codigo);
        }
    }
    return std::nullopt;
}

EtiquetaCodigoProbabilidad EtiquetaProbabilidad(const TDefinicionProbabilidad& d) {
    const TVariable* v = PrimerComportamiento(d);
    std::string etiqueta;
    // Finds the label of the code whose definition equals d.codigo. Without a variable or a match,
    // both the short and the long name are empty.
    for (int c = 0; v && c < v->NumCodigos(); ++c)
        if (v->DefinicionCodigo(c) == d.codigo) {
            etiqueta = v->EtiquetaCodigo(c);
            break;
        }
    return {AntesDeDosPuntos(etiqueta), TrasDosPuntos(etiqueta)};
}

std::string NombreOperacionProbabilidad(const TDefinicionProbabilidad& d) {
    // With the label "A:Alta" the operation is called "P_A".
    return d.porCodigo ? "P_" + EtiquetaProbabilidad(d).corto : kNombreOperacionProbabilidad;
}

// Several chosen codes: their sum over the sum of all codes.
std::string ExpresionProbabilidad(const TDefinicionProbabilidad& d, int variable) {
    if (d.porCodigo) return "#(C" + d.codigo + "/(S0))";
    const TVariable* v = Var(variable);
    if (!v) return {};
    std::vector<int> todos;
    for (int k = 1; k <= v->NumCodigos(); ++k) todos.push_back(k);
    const std::string elegidos = Sumados(*v, d.codigos);
    // The sum needs its own parentheses or the division would take only its last term. With codes
    // valued 1, 2, 3 and the first two chosen, the result is "#((C1+C2)/(C1+C2+C3))"; with the
    // second alone it is "#(C2/(C1+C2+C3))".
    const std::string numerador = d.codigos.size() > 1 ? "(" + elegidos + ")" : elegidos;
    return "#(" + numerador + "/(" + Sumados(*v, todos) + "))";
}

std::vector<VariableProbabilidad> VariablesProbabilidad(const TDefinicionProbabilidad& d) {
    std::vector<VariableProbabilidad> variables;
    const EtiquetaCodigoProbabilidad e = EtiquetaProbabilidad(d);
    // Without criteria there is a single variable, and its empty criterion makes DestinoDeBase
    // send every row block to it.
    if (d.criterio.empty()) {
        if (d.porCodigo) variables.push_back({"P_" + e.corto, e.largo + " TOTAL", {}});
        else variables.push_back({std::string(kNombreOperacionProbabilidad) + "1", d.medio + " TOTAL", {}});
        return variables;
    }
    for (std::size_t i = 0; i < d.criterio.size(); ++i) {
        const std::string& b = d.criterio[i];
        const std::string posicion = numfmt::IntToStr(static_cast<std::int64_t>(i) + 1);
        if (!d.porCodigo) {
            variables.push_back({kNombreOperacionProbabilidad + posicion, d.medio + " " + b, b});
            continue;
        }
        // The base's short name goes into the variable's name if it has one, otherwise its
        // position. For the code label "A:Alta" and a second base "H:Hombres" the name is "P_A_H"
        // and the label "Alta_Hombres"; for a second base "Total" they are "P_A_2" and
        // "Alta_Total".
        const bool dosPuntos = b.find(':') != std::string::npos;
        variables.push_back({"P_" + e.corto + "_" + (dosPuntos ? AntesDeDosPuntos(b) : posicion),
                             e.largo + "_" + TrasDosPuntos(b), b});
    }
    return variables;
}

const TDescriptorDialogo& DescriptorProbabilidad() {
    // Validation is listed before the work because Trabajar builds its formulas from the chosen
    // codes without checking again that there are some.
    static const TDescriptorDialogo d{
        .titulo = kTituloProbabilidad,
        .cabecera = kTituloProbabilidad,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                  PasoAceptacion::Refrescos, PasoAceptacion::Modificado, PasoAceptacion::Modal,
                  PasoAceptacion::Cerrar}};
    return d;
}

// The dialog keeps no settings file.
EscritorParametros TProbabilidad::Escritor() const { return EscritorParametros(kTituloProbabilidad); }

bool TProbabilidad::Leer(LectorParametros&) { return true; }

std::optional<TRechazoDialogo> TProbabilidad::Validar() {
    const std::string titulo = Traducir(kTituloMensajesProbabilidad);
    const TDefinicionProbabilidad& d = Definicion;
    if (d.comportamiento.empty()) return Rechazar(Traducir(kTextoSinComportamiento), titulo);
    if (d.frecuencias.empty()) return Rechazar(Traducir(kTextoSinFrecuencias), titulo);
    if (!ComprobarSeleccionTabula()) return TRechazoDialogo{kTituloTabulacionGeneral, kTituloTabulacionGeneral};
    // Every behaviour variable is checked, not just the first, since each gets a formula of its
    // own and one without codes would leave the sum of all codes empty.
    for (const TEntradaTabula& c : d.comportamiento) {
        const TVariable* v = Var(c.Item.Variable);
        if (!v || v->NumCodigos() == 0) return Rechazar(Traducir(kTextoSinCodificar), titulo);
    }
    if (d.porCodigo ? d.codigo.empty() : d.codigos.empty()) return Rechazar(Traducir(kTextoCodigosNoValidos), titulo);
    if (!ComprobarCodificadasTabula({}, d.frecuencias, Traducir(kTituloProbabilidad)))
        return TRechazoDialogo{kTituloProbabilidad, kTituloProbabilidad};
    return std::nullopt;
}

bool TProbabilidad::Trabajar() {
    // Emptied first, so that a cancelled or failed run does not leave the variables of an earlier
    // one listed.
    Creadas.clear();
    const TDefinicionProbabilidad& d = Definicion;
    const TIntegerList expresiones = Expresiones(d);
    // The expression variables must be calculated before Definir counts them.
    if (expresiones.Count() > 0) CalcularExpresiones(expresiones, true);
    auto t = std::make_unique<TTabulacion>();
    t->ModoTabulacion = 2;
    for (const TEntradaTabula& c : d.comportamiento) {
        TVarTab* r = t->RegistroVariable(c.Item.Variable);
        if (!r) continue;
        // The operation is attached to the variable's record before Definir, which makes the
        // table; its result is the calculated cell that Escrituras later looks for. The formula
        // differs between variables because it names their own codes.
        TContrasteTabla k;
        k.Nombre = NombreOperacionProbabilidad(d);
        k.Formula = ExpresionProbabilidad(d, c.Item.Variable);
        k.Tipo = 1;
        AnalizarFormulaContraste(k.Formula, k.Valores, k.Tipos, k.Operadores);
        r->Contrastes.push_back(std::move(k));
    }
    const bool hecha = t->Definir(d.comportamiento, d.frecuencias, -1, 0, true);
    // Comes before the test of hecha so that the call with true is matched even when the table was
    // not made.
    if (expresiones.Count() > 0) CalcularExpresiones(expresiones, false);
    if (!hecha) {
        // A cancelled tabulation ends without a message. Either way the method returns before
        // CrearVariables, so no result variable is created.
        if (!t->Cancelada) MostrarError(Traducir(kTextoErrorTabulacion), Traducir(kTituloMensajesProbabilidad));
        return true;
    }
    if (d.porCodigo) OcultarOtrosCodigos(*t, d);
    const std::vector<Destino> destinos = CrearVariables(d);
    for (const Destino& x : destinos) Creadas.push_back(x.variable);
    EscribirProbabilidades(*t, destinos);
    // The pointer gives up the table here, so this method no longer frees it, and t is null
    // afterwards; the values must therefore be written first. A table that is not shown is freed
    // on return.
    if (d.verTabla) t.release()->Mostrar(false);
    return true;
}
