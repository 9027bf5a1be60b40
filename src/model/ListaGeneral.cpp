/*
 * Stores a column as one entry byte per record into a list of distinct values, and turns it into a
 * plain vector of values once that list reaches 255 entries. Single writes go through Crecer,
 * which fills a gap, and then Poner, which looks the value up, stores it and switches if needed;
 * the bulk writes reach the same result with fewer lookups. A switch can happen inside either
 * helper, so callers test compacta_ again after them. Reads from a stream build local copies first
 * and replace the column's state once everything has been checked.
 */
#include "model/ListaGeneral.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>

#include "model/TypeCodes.h"
#include "model/VariableFisica.h"
#include "platform/Memory.h"

bool TRasgosValor<double>::Iguales(double a, double b) {
    return RealesIguales(a, b);
}

namespace {

// Runs of equal values longer than this are filled in one call.
constexpr std::size_t kRachaLarga = 32;

// The values of a run of entry bytes through a table, read forward.
template <typename T>
struct ValorDeEntrada {
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = T;
    // entrada walks the bytes while tabla stays fixed. Equality compares entrada alone, so both
    // ends of a range must use the same table.
    const std::uint8_t* entrada;
    const T* tabla;
    T operator*() const { return tabla[*entrada]; }
    ValorDeEntrada& operator++() {
        ++entrada;
        return *this;
    }
    ValorDeEntrada operator++(int) {
        ValorDeEntrada antes = *this;
        ++entrada;
        return antes;
    }
    bool operator==(const ValorDeEntrada& otro) const { return entrada == otro.entrada; }
};

// The exact same value: the same bits, as the value list keys its lookups.
template <typename T>
bool MismosBits(T a, T b) {
    // Comparing doubles by bits keeps 0.0 and -0.0 apart and lets a run of one NaN pattern match
    // itself, which == would not do.
    if constexpr (sizeof(T) == 8) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    } else {
        return a == b;
    }
}

}  // namespace

// Binary search over indice_, whose bytes lead to valores_. The answer is a position in the index,
// not an entry number. With valores_ {5, 1, 3} and indice_ {1, 2, 0}, looking for 3 finds position
// 1 (entry 2), while looking for 4 ends at position 2, not found, the place where its entry
// belongs.
template <typename T>
int TListaGeneral<T>::Buscar(T valor, bool& encontrado) const {
    std::size_t lo = 0;
    std::size_t hi = indice_.size();
    while (lo < hi) {
        const std::size_t medio = lo + (hi - lo) / 2;
        const T actual = valores_[indice_[medio]];
        // Equality is tested before the order, so a value the type counts as equal ends the search
        // even when < would tell the two apart.
        if (TRasgosValor<T>::Iguales(actual, valor)) {
            encontrado = true;
            return static_cast<int>(medio);
        }
        if (!(actual < valor)) {
            hi = medio;
        } else {
            lo = medio + 1;
        }
    }
    encontrado = false;
    return static_cast<int>(lo);
}

// New values are appended to valores_ and just the index is shifted, so entry numbers already
// stored in a column stay valid. Adding 3 to valores_ {5, 1} with indice_ {1, 0} gives entry 2 and
// indice_ {1, 2, 0}.
template <typename T>
int TListaGeneral<T>::AnadirBuscando(T valor) {
    bool encontrado = false;
    const int posicion = Buscar(valor, encontrado);
    if (encontrado) {
        return indice_[static_cast<std::size_t>(posicion)];
    }
    // The entry number is the size before the append, and it must fit in a byte; columns leave
    // compact storage at 255 entries, so the highest they store is 254.
    const auto entrada = static_cast<std::uint8_t>(valores_.size());
    indice_.insert(indice_.begin() + posicion, entrada);
    valores_.push_back(valor);
    return entrada;
}

template <typename T>
void TListaGeneral<T>::Vaciar() {
    valores_.clear();
    indice_.clear();
    // The lookup table has to go with the values: a slot left behind would make Anadir answer an
    // entry that no longer exists.
    recientes_.clear();
}

template <typename T>
void TListaGeneral<T>::GuardarEnStream(ByteWriter& w, bool conDatos) const {
    // An empty list is the size 0 alone, with no count byte or index after it; LeerPartes stops at
    // that 0 in the same way.
    if (!conDatos || valores_.empty()) {
        w.WriteI32(0);
        return;
    }
    // Three doubles take 32 bytes in all: the size 24 in 4 bytes, 24 bytes of values, the count 3
    // in one byte and 3 index bytes.
    w.WriteI32(static_cast<std::int32_t>(valores_.size() * TRasgosValor<T>::kBytes));
    for (const T v : valores_) {
        TRasgosValor<T>::Escribir(w, v);
    }
    w.WriteU8(static_cast<std::uint8_t>(indice_.size()));
    w.WriteBytes(std::string_view(reinterpret_cast<const char*>(indice_.data()), indice_.size()));
}

// Reads one list record, storing the parts whose pointer is not null; SaltarEnStream passes null
// for both and so moves past the record with the same size and count checks. On failure the
// vectors may be partly filled, so callers must not pass a live list's own.
template <typename T>
bool TListaGeneral<T>::LeerPartes(ByteReader& r, std::vector<T>* valores, std::vector<std::uint8_t>* indice) {
    std::int32_t tam = 0;
    if (!r.ReadI32(tam)) {
        return false;
    }
    if (tam <= 0) {
        return tam == 0 || r.Fail();
    }
    const auto bytes = static_cast<std::size_t>(tam);
    // The size must be a whole number of values, fewer than 255 of them, and lie within what is
    // left to read. For doubles, 2032 bytes (254 values) can pass and 2040 (255 values) fails.
    if (bytes % TRasgosValor<T>::kBytes != 0 || bytes / TRasgosValor<T>::kBytes >= kMaxEntradas ||
        bytes > r.Remaining()) {
        return r.Fail();
    }
    const std::size_t cuenta = bytes / TRasgosValor<T>::kBytes;
    for (std::size_t i = 0; i < cuenta; ++i) {
        T v{};
        if (!TRasgosValor<T>::Leer(r, v)) {
            return false;
        }
        if (valores != nullptr) {
            valores->push_back(v);
        }
    }
    std::uint8_t n = 0;
    if (!r.ReadU8(n)) {
        return false;
    }
    // The count byte repeats what the size already gave, and a mismatch fails the record. The
    // index read next therefore has one byte per value.
    if (n != cuenta) {
        return r.Fail();
    }
    std::string crudo;
    if (!r.ReadBytes(cuenta, crudo)) {
        return false;
    }
    if (indice != nullptr) {
        indice->assign(crudo.begin(), crudo.end());
    }
    return true;
}

// Checks that each index byte names an existing entry, that none is repeated, and that neighbours
// ascend. As LeerPartes makes both vectors the same length, in range without repeats means every
// entry is indexed exactly once.
template <typename T>
bool TListaGeneral<T>::IndiceOrdenado() const {
    std::vector<bool> visto(valores_.size(), false);
    for (std::size_t i = 0; i < indice_.size(); ++i) {
        const std::uint8_t e = indice_[i];
        // The range test comes first because visto[e] and valores_[e] are read with e unchecked
        // otherwise.
        if (e >= valores_.size() || visto[e]) {
            return false;
        }
        visto[e] = true;
        if (i > 0 && !(valores_[indice_[i - 1]] <= valores_[e])) {
            return false;
        }
    }
    return true;
}

template <typename T>
bool TListaGeneral<T>::LeerDeStream(ByteReader& r) {
    // Reading into a separate list keeps this one intact on failure. Its recientes_ is empty, so
    // the move also drops lookups that belonged to the old entries.
    TListaGeneral leida;
    if (!LeerPartes(r, &leida.valores_, &leida.indice_)) {
        return false;
    }
    if (!leida.IndiceOrdenado()) {
        return r.Fail();
    }
    *this = std::move(leida);
    return true;
}

template <typename T>
bool TListaGeneral<T>::SaltarEnStream(ByteReader& r) {
    return LeerPartes(r, nullptr, nullptr);
}

// Stores over an existing record or appends when registro equals Num(). In compact storage the
// value joins the list even if the record's old value is no longer used by any record.
template <typename T>
void TColumnaDatos<T>::Poner(std::size_t registro, T valor) {
    if (!compacta_) {
        if (registro == valores_.size()) {
            valores_.push_back(valor);
        } else {
            valores_[registro] = valor;
        }
        return;
    }
    const auto entrada = static_cast<std::uint8_t>(lista_.Anadir(valor));
    if (registro == entradas_.size()) {
        entradas_.push_back(entrada);
    } else {
        entradas_[registro] = entrada;
    }
    // Tested after the byte is stored, because PasarACompleta converts the records from entradas_:
    // the 255th value has entry 254 and is carried over with the rest.
    if (lista_.Cuenta() >= TListaGeneral<T>::kMaxEntradas) {
        PasarACompleta();
    }
}

// Compact columns hand over an empty vector, since their records live in entradas_.
template <typename T>
TColumnaDatos<T>::~TColumnaDatos() {
    memory::ReuseStore<T>::Instance().Keep(std::move(valores_));
}

// Makes the column at least n records long with the filler, never shorter. From 3 records,
// Crecer(6) puts record 3 through Poner and copies it to records 4 and 5.
template <typename T>
void TColumnaDatos<T>::Crecer(std::size_t n) {
    const auto actual = static_cast<std::size_t>(Num());
    if (n <= actual) {
        return;
    }
    // The filler may itself be the 255th distinct value, so this call can change the storage mode
    // and compacta_ is read after it. When still compact, entradas_.back() is the filler's entry.
    Poner(actual, relleno_);
    if (compacta_) {
        entradas_.resize(n, entradas_.back());
    } else {
        valores_.resize(n, relleno_);
    }
}

// The new vector is complete before entradas_ and lista_ are emptied, as both are needed to work
// out the values. The table has 256 places so that each possible entry byte falls inside it.
template <typename T>
void TColumnaDatos<T>::PasarACompleta() {
    // Each entry's value from a table of the list's values, written once
    // into storage made at its size.
    std::array<T, 256> tabla{};
    for (int e = 0; e < lista_.Cuenta(); ++e) tabla[static_cast<std::size_t>(e)] = lista_.Valor(e);
    std::vector<T> valores = memory::ReserveHugePages<T>(entradas_.size());
    valores.insert(valores.end(), ValorDeEntrada<T>{entradas_.data(), tabla.data()},
                   ValorDeEntrada<T>{entradas_.data() + entradas_.size(), tabla.data()});
    valores_ = std::move(valores);
    entradas_ = {};
    lista_ = {};
    compacta_ = false;
}

// A record beyond the end leaves filler in between: with 3 records, writing record 5 makes 3 and 4
// filler and the column 6 long.
template <typename T>
void TColumnaDatos<T>::Escribir(int registro, T valor) {
    if (registro < 0) {
        return;
    }
    const auto r = static_cast<std::size_t>(registro);
    Crecer(r);
    Poner(r, valor);
}

// Looks up one value per run of identical bits. destino needs room for all of valores, because a
// whole run is written even when the answer counts just its first value.
template <typename T>
std::size_t TColumnaDatos<T>::EntradasHastaLimite(std::span<const T> valores, std::uint8_t* destino) {
    for (std::size_t k = 0; k < valores.size(); ++k) {
        const T valor = valores[k];
        const auto entrada = static_cast<std::uint8_t>(lista_.Anadir(valor));
        // A run of one value takes the entry of its first.
        std::size_t fin = k + 1;
        while (fin < valores.size() && MismosBits(valores[fin], valor)) ++fin;
        if (fin - k > kRachaLarga)
            std::memset(destino + k, entrada, fin - k);
        else
            for (std::size_t j = k; j < fin; ++j) destino[j] = entrada;
        // The limit can be reached only by a value new to the list, here at position k, so k + 1
        // values count as written. The caller puts the remainder, including the rest of this run,
        // into full storage.
        if (lista_.Cuenta() >= TListaGeneral<T>::kMaxEntradas) return k + 1;
        // Together with the loop's ++k this moves to the value after the run.
        k = fin - 1;
    }
    return valores.size();
}

// Writes through the list while compact and, if the limit is met midway, switches and copies the
// remaining values directly. Records beyond the block keep their values in both modes.
template <typename T>
void TColumnaDatos<T>::EscribirBloque(int desde, std::span<const T> valores) {
    if (desde < 0 || valores.empty()) return;
    auto r = static_cast<std::size_t>(desde);
    Crecer(r);
    std::size_t k = 0;
    if (compacta_) {
        // The old length is kept so that the shrink before a switch does not cut off records that
        // already existed past the block.
        const std::size_t antes = entradas_.size();
        if (antes < r + valores.size()) entradas_.resize(r + valores.size());
        k = EntradasHastaLimite(valores, entradas_.data() + r);
        if (k == valores.size()) return;
        // The slots grown for the values not yet written go before the switch.
        entradas_.resize(std::max(antes, r + k));
        PasarACompleta();
        // Moves the target to the first value not yet written. If the limit comes at the fourth of
        // 10 values written from record 100, k is 4 and values 4 to 9 go to records 104 to 109.
        r += k;
    }
    const std::size_t fin = r + (valores.size() - k);
    if (valores_.size() < fin) valores_.resize(fin);
    std::copy(valores.begin() + static_cast<std::ptrdiff_t>(k), valores.end(), valores_.begin() + static_cast<std::ptrdiff_t>(r));
}

// Takes over the vector when it covers the whole column. In compact storage it first tries to
// express the values as entries and takes the vector only if the list fills up.
template <typename T>
void TColumnaDatos<T>::Tomar(std::vector<T>&& valores) {
    // Replacing the column with a shorter vector would lose the records past its end, so those
    // values are copied in instead.
    if (valores.size() < static_cast<std::size_t>(Num())) {
        EscribirBloque(0, valores);
        return;
    }
    if (compacta_) {
        entradas_.resize(valores.size());
        const std::size_t escritos = EntradasHastaLimite(valores, entradas_.data());
        if (escritos == valores.size()) {
            memory::ReuseStore<T>::Instance().Keep(std::move(valores));
            return;
        }
        // As the switch leaves them, then the values written after it.
        for (std::size_t k = 0; k < escritos; ++k) valores[k] = lista_.Valor(entradas_[k]);
        entradas_ = {};
        lista_ = {};
        compacta_ = false;
    }
    valores_ = std::move(valores);
}

namespace {

// Record k's entry from its key's, up to the first record whose key has none
// yet: answers that record's position, or hasta. The keys go first, a stretch
// at a time, in a loop the compiler runs several records at a time.
std::size_t EntradasPorClaves(const ClavesEntradas& claves, std::size_t desde, std::size_t hasta,
                              const std::int16_t* entradaDeClave, std::uint8_t* destino) {
    constexpr std::size_t kTramo = 1024;
    std::uint16_t clave[kTramo];
    // Positions count from the column's start, both in claves and in destino, so a call can resume
    // at any record without shifting pointers.
    for (std::size_t inicio = desde; inicio < hasta; inicio += kTramo) {
        const std::size_t cuenta = std::min(kTramo, hasta - inicio);
        const std::uint8_t* a = claves.primera + inicio;
        if (claves.segunda) {
            const std::uint8_t* b = claves.segunda + inicio;
            const auto ancho = static_cast<std::uint16_t>(claves.ancho);
            // Keys are held in 16 bits, so primera + ancho * segunda must stay below 65536. With
            // ancho 10, bytes 3 and 2 give key 23.
            for (std::size_t k = 0; k < cuenta; ++k) clave[k] = static_cast<std::uint16_t>(a[k] + ancho * b[k]);
        } else {
            for (std::size_t k = 0; k < cuenta; ++k) clave[k] = a[k];
        }
        std::uint8_t* aqui = destino + inicio;
        std::size_t k = 0;
        // Four records at a time while their keys all have entries.
        for (; k + 4 <= cuenta; k += 4) {
            const std::int16_t e0 = entradaDeClave[clave[k]];
            const std::int16_t e1 = entradaDeClave[clave[k + 1]];
            const std::int16_t e2 = entradaDeClave[clave[k + 2]];
            const std::int16_t e3 = entradaDeClave[clave[k + 3]];
            // A missing entry is -1, and one negative operand makes the OR negative. The group is
            // left unwritten, and the loop below stores the records before the missing one and
            // finds its exact position.
            if ((e0 | e1 | e2 | e3) < 0) break;
            aqui[k] = static_cast<std::uint8_t>(e0);
            aqui[k + 1] = static_cast<std::uint8_t>(e1);
            aqui[k + 2] = static_cast<std::uint8_t>(e2);
            aqui[k + 3] = static_cast<std::uint8_t>(e3);
        }
        for (; k < cuenta; ++k) {
            const std::int16_t entrada = entradaDeClave[clave[k]];
            // This record is not written; the caller looks its value up, stores it and resumes
            // after it.
            if (entrada < 0) return inicio + k;
            aqui[k] = static_cast<std::uint8_t>(entrada);
        }
    }
    return hasta;
}

}  // namespace

// Alternates between EntradasPorClaves, which writes until it meets a key without an entry, and
// one list lookup for that key. The lookups therefore number at most one per key in use. Every key
// must be below valores.size(), which also sizes the entry table.
template <typename T>
void TColumnaDatos<T>::EscribirPorClaves(int desde, int cuenta, const ClavesEntradas& claves, std::span<const T> valores) {
    if (desde < 0 || cuenta <= 0) return;
    const auto r = static_cast<std::size_t>(desde);
    const auto n = static_cast<std::size_t>(cuenta);
    Crecer(r);
    std::size_t k = r;
    if (compacta_) {
        const std::size_t antes = entradas_.size();
        if (antes < r + n) entradas_.resize(r + n);
        // Signed 16-bit elements leave -1 free for a key not seen yet, beside entries 0 to 254.
        std::vector<std::int16_t> entradaDeClave(valores.size(), -1);
        // Records are numbered from the column's start here.
        std::uint8_t* destino = entradas_.data();
        const std::size_t fin = r + n;
        while (true) {
            k = EntradasPorClaves(claves, k, fin, entradaDeClave.data(), destino);
            if (k == fin) return;
            // A key's first record looks its value up.
            const std::size_t clave = claves.Clave(k);
            entradaDeClave[clave] = static_cast<std::int16_t>(lista_.Anadir(valores[clave]));
            destino[k] = static_cast<std::uint8_t>(entradaDeClave[clave]);
            ++k;
            // Tested after ++k, so k already counts the record just stored and full storage goes
            // on from the next one.
            if (lista_.Cuenta() >= TListaGeneral<T>::kMaxEntradas) break;
        }
        // As EscribirBloque switches: the records not yet written go to full storage.
        entradas_.resize(std::max(antes, k));
        PasarACompleta();
    }
    if (valores_.size() < r + n) valores_.resize(r + n);
    // Starts where the compact part stopped, or at r when the column was already full.
    for (; k < r + n; ++k) valores_[k] = valores[claves.Clave(k)];
}

template <typename T>
void TColumnaDatos<T>::EscribirPorTabla(std::span<const T> tabla, std::span<const std::int32_t> indices) {
    if (indices.empty()) return;
    // Only where no write can reach the switch to full storage.
    if (!compacta_ || static_cast<std::size_t>(lista_.Cuenta()) + tabla.size() >= TListaGeneral<T>::kMaxEntradas) {
        // The list would have to stay below 255 even if every table value were new: 200 entries
        // and a table of 54 stay on the fast path, while a table of 55 is expanded here and
        // written as a plain block.
        std::vector<T> valores(indices.size());
        for (std::size_t k = 0; k < indices.size(); ++k) valores[k] = tabla[static_cast<std::size_t>(indices[k])];
        EscribirBloque(0, valores);
        return;
    }
    // Entries join the list in the order of their first record, as record by record.
    std::vector<int> entradas(tabla.size(), -1);
    if (entradas_.size() < indices.size()) entradas_.resize(indices.size());
    for (std::size_t k = 0; k < indices.size(); ++k) {
        const auto i = static_cast<std::size_t>(indices[k]);
        // Looked up at first use, so table values that no index names never enter the list.
        if (entradas[i] < 0) entradas[i] = lista_.Anadir(tabla[i]);
        entradas_[k] = static_cast<std::uint8_t>(entradas[i]);
    }
}

// The first loop ends when the records run out or a write switches the column to full storage; k
// carries over, so the second loop continues with the next record and none is written twice.
template <typename T>
void TColumnaDatos<T>::EscribirDispersos(std::span<const int> registros, std::span<const T> valores) {
    std::size_t k = 0;
    // Poner's steps for records already in compact storage, in place.
    for (; k < registros.size() && compacta_; ++k) {
        const int r = registros[k];
        if (r < 0 || r >= Num()) {
            // Escribir ignores a negative record and grows the column for one past the end, which
            // may also switch the mode; the loop condition notices that.
            Escribir(r, valores[k]);
            continue;
        }
        entradas_[static_cast<std::size_t>(r)] = static_cast<std::uint8_t>(lista_.Anadir(valores[k]));
        if (lista_.Cuenta() >= TListaGeneral<T>::kMaxEntradas) PasarACompleta();
    }
    for (; k < registros.size(); ++k) {
        const int r = registros[k];
        if (r >= 0 && r < Num()) {
            Poner(static_cast<std::size_t>(r), valores[k]);
        } else {
            Escribir(r, valores[k]);
        }
    }
}

// With 3 records, Llenar(5, 4, v) makes 3 and 4 filler and 5 to 8 v, leaving 9 records.
template <typename T>
void TColumnaDatos<T>::Llenar(int desde, int cuenta, T valor) {
    if (desde < 0 || cuenta <= 0) return;
    const auto r = static_cast<std::size_t>(desde);
    const std::size_t fin = r + static_cast<std::size_t>(cuenta);
    Crecer(r);
    // One write settles the entry (and the storage mode) for all of them.
    Poner(r, valor);
    if (compacta_) {
        if (entradas_.size() < fin) entradas_.resize(fin);
        std::fill(entradas_.begin() + static_cast<std::ptrdiff_t>(r), entradas_.begin() + static_cast<std::ptrdiff_t>(fin), entradas_[r]);
    } else {
        if (valores_.size() < fin) valores_.resize(fin);
        std::fill(valores_.begin() + static_cast<std::ptrdiff_t>(r), valores_.begin() + static_cast<std::ptrdiff_t>(fin), valor);
    }
}

// With 2 records and the list {1, 5, 9}, record 1 goes through Escribir for the value, 5 goes
// through it for the first gap (2 to 4), and 9 is stored directly after filling 6 to 8.
template <typename T>
void TColumnaDatos<T>::LlenarRegistros(std::span<const int> registros, T valor) {
    // Once the value, and the filler for a gap, have gone through Poner their
    // entries are settled: later writes store them in place.
    bool valorPuesto = false;
    bool rellenoPuesto = false;
    std::uint8_t entrada = 0;
    std::uint8_t entradaRelleno = 0;
    for (const int registro : registros) {
        if (registro < 0) continue;
        const auto r = static_cast<std::size_t>(registro);
        const bool hueco = registro > Num();
        if (!valorPuesto || (hueco && !rellenoPuesto)) {
            Escribir(registro, valor);
            valorPuesto = true;
            rellenoPuesto = rellenoPuesto || hueco;
            if (compacta_) {
                // The value is in the list by now, so Anadir just answers its entry and cannot add
                // one. After a switch to full storage the entries are not needed.
                entrada = static_cast<std::uint8_t>(lista_.Anadir(valor));
                if (rellenoPuesto) entradaRelleno = static_cast<std::uint8_t>(lista_.Anadir(relleno_));
            }
            continue;
        }
        if (compacta_) {
            // A gap reaching this point is never the first one, so entradaRelleno has been set.
            if (hueco) entradas_.resize(r, entradaRelleno);
            if (r < entradas_.size())
                entradas_[r] = entrada;
            else
                entradas_.push_back(entrada);
        } else {
            if (hueco) valores_.resize(r, relleno_);
            if (r < valores_.size())
                valores_[r] = valor;
            else
                valores_.push_back(valor);
        }
    }
}

template <typename T>
void TColumnaDatos<T>::Duplicar(int registro) {
    if (!EnRango(registro)) {
        return;
    }
    if (compacta_) {
        entradas_.insert(entradas_.begin() + registro, entradas_[static_cast<std::size_t>(registro)]);
    } else {
        valores_.insert(valores_.begin() + registro, valores_[static_cast<std::size_t>(registro)]);
    }
}

template <typename T>
void TColumnaDatos<T>::Borrar(int registro) {
    BorrarRango(registro, registro);
}

// Both ends are included, hence b + 1 for erase. The value list is not reduced, so values whose
// records are gone still count towards the 255 limit until Vaciar.
template <typename T>
void TColumnaDatos<T>::BorrarRango(int a, int b) {
    if (a < 0 || a > b || b >= Num()) {
        return;
    }
    if (compacta_) {
        entradas_.erase(entradas_.begin() + a, entradas_.begin() + b + 1);
    } else {
        valores_.erase(valores_.begin() + a, valores_.begin() + b + 1);
    }
}

// Either record out of range leaves both untouched.
template <typename T>
void TColumnaDatos<T>::Intercambiar(int a, int b) {
    if (!EnRango(a) || !EnRango(b)) {
        return;
    }
    if (compacta_) {
        std::swap(entradas_[static_cast<std::size_t>(a)], entradas_[static_cast<std::size_t>(b)]);
    } else {
        std::swap(valores_[static_cast<std::size_t>(a)], valores_[static_cast<std::size_t>(b)]);
    }
}

template <typename T>
void TColumnaDatos<T>::Compactar(const std::vector<std::uint8_t>& borrar) {
    if (compacta_) {
        CompactarVector(entradas_, borrar);
    } else {
        CompactarVector(valores_, borrar);
    }
}

template <typename T>
void TColumnaDatos<T>::Permutar(const std::vector<int>& orden) {
    // Each position named by orden must exist before the permutation. Growing may switch the mode,
    // so compacta_ is tested afterwards.
    Crecer(orden.size());
    if (compacta_) {
        PermutarVector(entradas_, orden);
    } else {
        PermutarVector(valores_, orden);
    }
}

template <typename T>
void TColumnaDatos<T>::Vaciar() {
    entradas_.clear();
    valores_.clear();
    // Full storage has an empty list already, so just the compact one needs clearing.
    if (compacta_) {
        lista_.Vaciar();
    }
}

// Grows with the filler or cuts records off the end; a negative size is ignored.
template <typename T>
void TColumnaDatos<T>::Redimensionar(int n) {
    if (n < 0) {
        return;
    }
    const auto m = static_cast<std::size_t>(n);
    if (m > static_cast<std::size_t>(Num())) {
        Crecer(m);
    } else if (compacta_) {
        entradas_.resize(m);
    } else {
        valores_.resize(m);
    }
}

// The storage mode is not written, so LeerDatos must be told it. Compact, 1000 records over 3
// distinct doubles take 4 + 1000 + 32 = 1036 bytes; full, they take 8004.
template <typename T>
void TColumnaDatos<T>::GuardarDatos(ByteWriter& w, bool conDatos) const {
    const int n = conDatos ? Num() : 0;
    w.WriteI32(n);
    if (n == 0) {
        return;
    }
    if (compacta_) {
        w.WriteBytes(std::string_view(reinterpret_cast<const char*>(entradas_.data()), entradas_.size()));
        lista_.GuardarEnStream(w, true);
        return;
    }
    TRasgosValor<T>::EscribirTodos(w, valores_);
}

template <typename T>
bool TColumnaDatos<T>::LeerCompacta(ByteReader& r, std::size_t n) {
    std::vector<std::uint8_t> crudo;
    TListaGeneral<T> lista;
    // The entry bytes come before the list they refer to, so they can be checked only once both
    // are read.
    if (!r.ReadBytes(crudo, n) || !lista.LeerDeStream(r)) {
        return false;
    }
    const auto cuenta = static_cast<std::uint8_t>(lista.Cuenta());
    // An entry byte at or past the list's count would make Leer read outside the list. One look at
    // the largest byte covers all records.
    if (!crudo.empty() && *std::max_element(crudo.begin(), crudo.end()) >= cuenta) {
        return r.Fail();
    }
    entradas_ = std::move(crudo);
    valores_.clear();
    lista_ = std::move(lista);
    compacta_ = true;
    return true;
}

template <typename T>
bool TColumnaDatos<T>::LeerCompleta(ByteReader& r, std::size_t n) {
    std::vector<T> leidos;
    if (!TRasgosValor<T>::LeerTodos(r, leidos, n)) {
        return false;
    }
    // Assigned after the whole read has succeeded, so a short record leaves the old column in
    // place.
    valores_ = std::move(leidos);
    entradas_ = {};
    lista_ = {};
    compacta_ = false;
    return true;
}

template <typename T>
bool TColumnaDatos<T>::LeerDatos(ByteReader& r, bool conDatos, bool compacta) {
    const std::size_t ancho = compacta ? 1 : TRasgosValor<T>::kBytes;
    std::int32_t n = 0;
    if (!r.ReadCount(n, ancho)) {
        return false;
    }
    const auto registros = static_cast<std::size_t>(n);
    if (!conDatos) {
        // With no records GuardarDatos writes no list, so skipping one here would consume bytes of
        // whatever follows.
        return r.Skip(registros * ancho) && (!compacta || n == 0 || TListaGeneral<T>::SaltarEnStream(r));
    }
    if (n == 0) {
        entradas_.clear();
        valores_.clear();
        lista_.Vaciar();
        // An empty column still takes the mode asked for, which decides how later writes are
        // stored.
        compacta_ = compacta;
        return true;
    }
    return compacta ? LeerCompacta(r, registros) : LeerCompleta(r, registros);
}

// The member templates are defined in this source, and the header declares these instantiations
// extern, so another value type needs its own lines here and there.
template class TListaGeneral<double>;
template class TListaGeneral<std::int32_t>;
template class TColumnaDatos<double>;
template class TColumnaDatos<std::int32_t>;
