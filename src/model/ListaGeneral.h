#pragma once
// Value storage of the numeric and integer-coded variables. TListaGeneral is
// the sorted list of distinct values that compact storage points into;
// TColumnaDatos is one variable's column of values, compact (one byte per
// record) while it holds fewer than 255 distinct values and full from then on.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "platform/ByteStream.h"

// What storage needs to know about a value type: equality, width and bytes.
template <typename T>
struct TRasgosValor;

template <>
struct TRasgosValor<double> {
    static constexpr std::size_t kBytes = 8;
    static bool Iguales(double a, double b);
    static void Escribir(ByteWriter& w, double v) { w.WriteDouble(v); }
    static void EscribirTodos(ByteWriter& w, const std::vector<double>& v) { w.WriteDoubles(v.data(), v.size()); }
    static bool Leer(ByteReader& r, double& v) { return r.ReadDouble(v); }
    static bool LeerTodos(ByteReader& r, std::vector<double>& v, std::size_t n) { return r.ReadDoubles(v, n); }
};

template <>
struct TRasgosValor<std::int32_t> {
    static constexpr std::size_t kBytes = 4;
    static bool Iguales(std::int32_t a, std::int32_t b) { return a == b; }
    static void Escribir(ByteWriter& w, std::int32_t v) { w.WriteI32(v); }
    static void EscribirTodos(ByteWriter& w, const std::vector<std::int32_t>& v) { w.WriteI32s(v.data(), v.size()); }
    static bool Leer(ByteReader& r, std::int32_t& v) { return r.ReadI32(v); }
    static bool LeerTodos(ByteReader& r, std::vector<std::int32_t>& v, std::size_t n) { return r.ReadI32s(v, n); }
};

// Distinct values in the order they were added (an entry number is a
// position there) and a one-byte index of the entries in ascending order.
// Values already looked up are found again through a direct-mapped table keyed
// by their exact bits; only a value not seen before is searched for by the
// type's equality.
template <typename T>
class TListaGeneral {
public:
    // An entry number is one byte; storage switches before this many entries.
    static constexpr int kMaxEntradas = 255;

    int Cuenta() const { return static_cast<int>(indice_.size()); }
    // The entry of the value, added when no entry equals it. A value whose
    // exact bits were looked up before gets the entry it got then.
    int Anadir(T valor) {
        if (recientes_.empty()) recientes_.resize(kRanuras);
        const std::uint64_t bits = Bits(valor);
        Ranura& r = recientes_[Hueco(bits)];
        if (r.entrada != kRanuraLibre && r.bits == bits) return r.entrada;
        const int entrada = AnadirBuscando(valor);
        r.bits = bits;
        r.entrada = static_cast<std::uint8_t>(entrada);
        return entrada;
    }
    // Position in the sorted index of the equal entry, or where the value
    // keeps the index ascending (Cuenta() when it is above every entry).
    int Buscar(T valor, bool& encontrado) const;
    // entrada must be below Cuenta().
    T Valor(int entrada) const { return valores_[static_cast<std::size_t>(entrada)]; }
    int EntradaEnPosicion(int posicion) const { return indice_[static_cast<std::size_t>(posicion)]; }
    void Vaciar();

    // int32 size of the values in bytes (0 without data or when empty), then
    // the values, the entry count byte and the sorted index.
    void GuardarEnStream(ByteWriter& w, bool conDatos) const;
    // Replaces the list; false, leaving it as it was, for a short or
    // inconsistent record (counts that disagree, an index that is not the
    // entries in ascending order).
    bool LeerDeStream(ByteReader& r);
    // Reads past a list record.
    static bool SaltarEnStream(ByteReader& r);

private:
    static constexpr std::size_t kRanuras = 512;
    // No entry number reaches 255, so it marks a free slot.
    static constexpr std::uint8_t kRanuraLibre = 255;
    struct Ranura {
        std::uint64_t bits = 0;
        std::uint8_t entrada = kRanuraLibre;
    };
    static std::uint64_t Bits(T valor) {
        if constexpr (sizeof(T) == 8) {
            return std::bit_cast<std::uint64_t>(valor);
        } else {
            return static_cast<std::uint32_t>(valor);
        }
    }
    static std::size_t Hueco(std::uint64_t bits) {
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> 55);
    }
    int AnadirBuscando(T valor);
    static bool LeerPartes(ByteReader& r, std::vector<T>* valores, std::vector<std::uint8_t>* indice);
    bool IndiceOrdenado() const;

    std::vector<T> valores_;
    std::vector<std::uint8_t> indice_;
    std::vector<Ranura> recientes_;  // empty until the first Anadir
};

using TListaDobles = TListaGeneral<double>;
using TListaEnteros = TListaGeneral<std::int32_t>;

// Each record's key from the entry bytes of one or two compact columns:
// primera[k] + ancho * segunda[k], or primera[k] alone without segunda.
struct ClavesEntradas {
    const std::uint8_t* primera = nullptr;
    const std::uint8_t* segunda = nullptr;
    std::size_t ancho = 0;
    std::size_t Clave(std::size_t registro) const {
        return segunda ? primera[registro] + ancho * segunda[registro] : primera[registro];
    }
    // destino[k] = porClave[Clave(desde + k)] for k below cuenta.
    template <typename T>
    void Tomar(std::size_t desde, std::size_t cuenta, const T* porClave, T* destino) const {
        // Plain locals: a byte stored may alias the fields.
        const std::uint8_t* a = primera + desde;
        const std::size_t w = ancho;
        if (segunda) {
            const std::uint8_t* b = segunda + desde;
            for (std::size_t k = 0; k < cuenta; ++k) destino[k] = porClave[a[k] + w * b[k]];
        } else {
            for (std::size_t k = 0; k < cuenta; ++k) destino[k] = porClave[a[k]];
        }
    }
};

// One variable's values, one per record. Records written past the end and
// records added by growing take the filler value (the blank mark).
template <typename T>
class TColumnaDatos {
public:
    explicit TColumnaDatos(T relleno) : relleno_(relleno) {}
    TColumnaDatos(const TColumnaDatos&) = default;
    TColumnaDatos(TColumnaDatos&&) = default;
    TColumnaDatos& operator=(const TColumnaDatos&) = default;
    TColumnaDatos& operator=(TColumnaDatos&&) = default;
    // Large full storage is kept for the next column made (memory::ReuseStore).
    ~TColumnaDatos();

    bool Compacta() const { return compacta_; }
    std::size_t BytesPorRegistro() const { return compacta_ ? 1 : TRasgosValor<T>::kBytes; }
    int Num() const { return static_cast<int>(compacta_ ? entradas_.size() : valores_.size()); }
    // record must be in 0..Num()-1; never allocates.
    T Leer(int registro) const {
        const auto r = static_cast<std::size_t>(registro);
        return compacta_ ? lista_.Valor(entradas_[r]) : valores_[r];
    }
    const TListaGeneral<T>& Lista() const { return lista_; }
    // Records desde .. desde + cuenta - 1 into destino; past the end the filler.
    void LeerBloque(int desde, int cuenta, T* destino) const {
        int k = 0;
        for (; k < cuenta && desde + k < 0; ++k) destino[k] = relleno_;
        // Records k .. dentro - 1 are in the column.
        const int dentro = std::max(k, std::min(cuenta, Num() - desde));
        if (compacta_) {
            const std::uint8_t* entradas = entradas_.data() + desde;
            for (; k < dentro; ++k) destino[k] = lista_.Valor(entradas[k]);
        } else {
            const T* valores = valores_.data() + desde;
            for (; k < dentro; ++k) destino[k] = valores[k];
        }
        for (; k < cuenta; ++k) destino[k] = relleno_;
    }
    // Records desde .. desde + cuenta - 1 in place in full storage, else read
    // into leidos by LeerBloque. Valid until the column or leidos changes.
    const T* Bloque(int desde, int cuenta, std::vector<T>& leidos) const {
        if (!compacta_ && desde >= 0 && desde + cuenta <= Num()) return valores_.data() + desde;
        leidos.resize(static_cast<std::size_t>(std::max(cuenta, 0)));
        LeerBloque(desde, cuenta, leidos.data());
        return leidos.data();
    }
    // The entry number of each record in compact storage (Lista().Valor gives
    // its value); null in full storage. Valid until the column changes.
    const std::uint8_t* Entradas() const { return compacta_ ? entradas_.data() : nullptr; }
    // The value of each record in full storage; null in compact storage.
    // Valid until the column changes.
    const T* Valores() const { return compacta_ ? nullptr : valores_.data(); }

    // A negative record is ignored.
    void Escribir(int registro, T valor);
    void Anadir(T valor) { Escribir(Num(), valor); }
    // Bulk writes: valores[k] goes to record desde + k exactly as Escribir
    // would put it (compact storage switching to full at the 255th distinct
    // value), the column first growing with the filler up to desde. A negative
    // desde writes nothing.
    void EscribirBloque(int desde, std::span<const T> valores);
    // EscribirBloque(0, valores), the vector itself becoming the full storage:
    // in compact storage the values go through the list only up to the
    // switch, the records before it taking their entries' values, and the
    // column stays compact when the switch never comes.
    void Tomar(std::vector<T>&& valores);
    // Records 0 .. indices.size() - 1 take tabla[indices[k]] exactly as
    // EscribirBloque of those values from record 0 would put them; in compact
    // storage each table entry is looked up in the value list once.
    void EscribirPorTabla(std::span<const T> tabla, std::span<const std::int32_t> indices);
    // valores[k] to record registros[k], in order, each as Escribir puts it.
    void EscribirDispersos(std::span<const int> registros, std::span<const T> valores);
    // EscribirBloque of cuenta values, record desde + k taking
    // valores[claves.Clave(desde + k)]: each key's value is looked up in the
    // value list once, at its first record.
    void EscribirPorClaves(int desde, int cuenta, const ClavesEntradas& claves, std::span<const T> valores);
    // Records desde .. desde + cuenta - 1 all take the value.
    void Llenar(int desde, int cuenta, T valor);
    // The value to each record, in order, as Escribir puts it one by one;
    // negative records are ignored.
    void LlenarRegistros(std::span<const int> registros, T valor);
    // Moves the records from registro on up by one; registro keeps its value.
    void Duplicar(int registro);
    void Borrar(int registro);
    // Records a to b inclusive; ignored unless 0 <= a <= b < Num().
    void BorrarRango(int a, int b);
    void Intercambiar(int a, int b);
    // Drops every record whose flag is non-zero, the others keeping their
    // order; flags past the last record are ignored, records past the last
    // flag are kept. The value list stays as it is.
    void Compactar(const std::vector<std::uint8_t>& borrar);
    // Record orden[k] at position k, for a permutation of 0..orden.size()-1; a
    // shorter column first grows with the filler, records past the order stay.
    void Permutar(const std::vector<int>& orden);
    // No records; compact storage starts a new value list, full stays full.
    void Vaciar();
    void Redimensionar(int n);

    // int32 n (the record count with data, 0 without), then with data the
    // n entry bytes and the value list (compact) or the n values (full).
    void GuardarDatos(ByteWriter& w, bool conDatos) const;
    // Reads what GuardarDatos wrote in the storage mode given. Without data the
    // bytes are read past and the column keeps its values and mode. False,
    // the column unchanged, for a short or inconsistent record.
    bool LeerDatos(ByteReader& r, bool conDatos, bool compacta);

private:
    bool EnRango(int registro) const { return registro >= 0 && registro < Num(); }
    // registro is at most Num().
    void Poner(std::size_t registro, T valor);
    void Crecer(std::size_t n);
    void PasarACompleta();
    // Entries of valores[k] into destino[k] from the first value until the
    // list reaches its limit: how many were written (all, when it never does).
    std::size_t EntradasHastaLimite(std::span<const T> valores, std::uint8_t* destino);
    bool LeerCompacta(ByteReader& r, std::size_t n);
    bool LeerCompleta(ByteReader& r, std::size_t n);

    T relleno_;
    bool compacta_ = true;
    std::vector<std::uint8_t> entradas_;
    std::vector<T> valores_;
    TListaGeneral<T> lista_;
};

extern template class TListaGeneral<double>;
extern template class TListaGeneral<std::int32_t>;
extern template class TColumnaDatos<double>;
extern template class TColumnaDatos<std::int32_t>;
