#pragma once
// Heap vectors and matrices of fixed element type for counts, sums and work
// values. Each object owns one contiguous zero-filled block; checked accesses
// raise eMemException, running out of memory never raises (the object is left
// empty and the caller tests Valido or the dimensions).
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

// Raised only by a checked access outside the bounds.
class eMemException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Which bounds message a failed access raises.
enum class TAccesoMem { LeerVector, EscribirVector, LeerMatriz, EscribirMatriz };

[[noreturn]] void LanzarFueraDeLimite(TAccesoMem acceso);

// Base of the family: the block and its size in elements.
class TMemoria {
public:
    virtual ~TMemoria();
    TMemoria(const TMemoria&) = delete;
    TMemoria& operator=(const TMemoria&) = delete;

    bool Valido() const noexcept { return bloque_ != nullptr; }
    int Tamano() const noexcept { return tamano_; }

    // Frees the block and allocates n zero-filled elements; false, with no
    // block and size 0, when the memory cannot be had.
    virtual bool Reservar(std::int64_t n);
    // Reallocates to n elements keeping the contents up to the smaller size;
    // new elements are not cleared. False with the block unchanged when there
    // is no block or the memory cannot be had.
    virtual bool Redimensionar(std::int64_t n);
    virtual void LiberarBloque() noexcept;

    // Unchecked byte access by byte position.
    std::uint8_t LeerByte(std::int64_t posicion) const noexcept
    {
        assert(posicion >= 0 && posicion < static_cast<std::int64_t>(BytesUsados()));
        return static_cast<const std::uint8_t*>(bloque_)[posicion];
    }
    void EscribirByte(std::int64_t posicion, std::uint8_t valor) noexcept
    {
        assert(posicion >= 0 && posicion < static_cast<std::int64_t>(BytesUsados()));
        static_cast<std::uint8_t*>(bloque_)[posicion] = valor;
    }

protected:
    TMemoria(std::size_t tamElemento, std::int64_t n);

    void* Bloque() const noexcept { return bloque_; }

private:
    std::size_t BytesUsados() const noexcept { return static_cast<std::size_t>(tamano_) * tamElemento_; }
    bool Asignar(std::int64_t n) noexcept;

    void* bloque_ = nullptr;
    int tamano_ = 0;
    std::size_t tamElemento_;
};

// Element counts above this, or negative, cannot be had.
inline constexpr std::int64_t kMaxElementosMem = INT32_MAX;

namespace memoria_detalle {

// Integer sums wrap instead of overflowing.
template <class T>
T Sumar(T a, T b) noexcept
{
    if constexpr (std::is_integral_v<T>) {
        using U = std::make_unsigned_t<T>;
        return static_cast<T>(static_cast<U>(static_cast<U>(a) + static_cast<U>(b)));
    } else {
        return a + b;
    }
}

}  // namespace memoria_detalle

// A vector of trivially copyable elements with checked access.
template <class T>
class TMemVector : public TMemoria {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    using Elemento = T;

    explicit TMemVector(std::int64_t n) : TMemoria(sizeof(T), n) {}

    T Leer(int i) const
    {
        if (!Dentro(i)) LanzarFueraDeLimite(TAccesoMem::LeerVector);
        return Datos()[i];
    }
    void Escribir(int i, T valor)
    {
        if (!Dentro(i)) LanzarFueraDeLimite(TAccesoMem::EscribirVector);
        Datos()[i] = valor;
    }
    void Sumar(int i, T x)
    {
        if (!Dentro(i)) LanzarFueraDeLimite(TAccesoMem::EscribirVector);
        Datos()[i] = memoria_detalle::Sumar(Datos()[i], x);
    }

    // The elements in order, for bulk transfer; null when there is no block.
    T* Datos() noexcept { return static_cast<T*>(Bloque()); }
    const T* Datos() const noexcept { return static_cast<const T*>(Bloque()); }

private:
    bool Dentro(int i) const noexcept
    {
        return static_cast<unsigned>(i) < static_cast<unsigned>(Tamano());
    }
};

class TMemByte : public TMemVector<std::uint8_t> {
public:
    using TMemVector::TMemVector;
};

class TMemInteger : public TMemVector<std::int32_t> {
public:
    using TMemVector::TMemVector;
};

class TMemDouble : public TMemVector<double> {
public:
    using TMemVector::TMemVector;
};

// A vector of owned objects: each element is null or an object the vector
// deletes when the element, the block or the vector is freed.
template <class T>
class TMemPointer : public TMemoria {
public:
    explicit TMemPointer(std::int64_t n) : TMemoria(sizeof(T*), n) {}
    ~TMemPointer() override { LiberarDesde(0); }

    // Unchecked.
    T* Elemento(int i) const noexcept
    {
        assert(static_cast<unsigned>(i) < static_cast<unsigned>(Tamano()));
        return Punteros()[i];
    }
    // Stores the object and hands back the one the element held (unchecked).
    std::unique_ptr<T> FijarElemento(int i, std::unique_ptr<T> objeto) noexcept
    {
        assert(static_cast<unsigned>(i) < static_cast<unsigned>(Tamano()));
        std::unique_ptr<T> anterior(Punteros()[i]);
        Punteros()[i] = objeto.release();
        return anterior;
    }
    void LiberarElemento(int i) noexcept { FijarElemento(i, nullptr); }
    // Frees every element, then the block.
    void LiberarElementos() noexcept { LiberarBloque(); }

    bool Reservar(std::int64_t n) override
    {
        LiberarDesde(0);
        return TMemoria::Reservar(n);
    }
    // Elements past n are freed; new elements are null.
    bool Redimensionar(std::int64_t n) override
    {
        const int anterior = Tamano();
        if (Valido() && n >= 0 && n < anterior) LiberarDesde(static_cast<int>(n));
        if (!TMemoria::Redimensionar(n)) return false;
        for (int i = anterior; i < Tamano(); ++i) Punteros()[i] = nullptr;
        return true;
    }
    void LiberarBloque() noexcept override
    {
        LiberarDesde(0);
        TMemoria::LiberarBloque();
    }

private:
    T** Punteros() const noexcept { return static_cast<T**>(Bloque()); }
    void LiberarDesde(int desde) noexcept
    {
        for (int i = desde; i < Tamano(); ++i) LiberarElemento(i);
    }
};

// Shape of a matrix over a vector V: cell (column c, row r) is element
// c + r * columns, the column varying fastest. The dimensions are 0 x 0
// whenever the block does not hold exactly columns x rows elements.
template <class V>
class TMatriz : public V {
public:
    TMatriz(std::int64_t columnas, std::int64_t filas) : V(Producto(columnas, filas))
    {
        if (this->Valido()) Fijar(columnas, filas);
    }

    int Columnas() const noexcept { return columnas_; }
    int Filas() const noexcept { return filas_; }
    void Dimensiones(int& columnas, int& filas) const noexcept
    {
        columnas = columnas_;
        filas = filas_;
    }

    // Reallocates to columns x rows keeping the contents as a flat block (not
    // moved to the new shape); 0 x 0 on failure.
    bool Redimensionar(std::int64_t columnas, std::int64_t filas)
    {
        const std::int64_t n = Producto(columnas, filas);
        const bool ok = n >= 0 && V::Redimensionar(n);
        if (ok) Fijar(columnas, filas);
        else Fijar(0, 0);
        return ok;
    }

    bool Reservar(std::int64_t n) override
    {
        const bool ok = V::Reservar(n);
        Ajustar();
        return ok;
    }
    bool Redimensionar(std::int64_t n) override
    {
        const bool ok = V::Redimensionar(n);
        Ajustar();
        return ok;
    }
    void LiberarBloque() noexcept override
    {
        V::LiberarBloque();
        Ajustar();
    }

protected:
    bool Dentro(int c, int r) const noexcept
    {
        return static_cast<unsigned>(c) < static_cast<unsigned>(columnas_)
            && static_cast<unsigned>(r) < static_cast<unsigned>(filas_);
    }
    // Element index of a cell inside the bounds.
    int Indice(int c, int r) const noexcept { return c + r * columnas_; }

private:
    // columns x rows, or -1 when either is negative or the count too large.
    static std::int64_t Producto(std::int64_t columnas, std::int64_t filas) noexcept
    {
        if (columnas < 0 || filas < 0 || columnas > kMaxElementosMem || filas > kMaxElementosMem) return -1;
        if (columnas != 0 && filas > kMaxElementosMem / columnas) return -1;
        return columnas * filas;
    }
    void Fijar(std::int64_t columnas, std::int64_t filas) noexcept
    {
        columnas_ = static_cast<int>(columnas);
        filas_ = static_cast<int>(filas);
    }
    void Ajustar() noexcept
    {
        if (!this->Valido() || static_cast<std::int64_t>(columnas_) * filas_ != this->Tamano()) Fijar(0, 0);
    }

    int columnas_ = 0;
    int filas_ = 0;
};

// Matrix of plain values with checked cell access.
template <class V>
class TMatValores : public TMatriz<V> {
public:
    using T = typename V::Elemento;
    using TMatriz<V>::TMatriz;

    T Leer(int c, int r) const
    {
        if (!this->Dentro(c, r)) LanzarFueraDeLimite(TAccesoMem::LeerMatriz);
        return this->Datos()[this->Indice(c, r)];
    }
    void Escribir(int c, int r, T valor)
    {
        if (!this->Dentro(c, r)) LanzarFueraDeLimite(TAccesoMem::EscribirMatriz);
        this->Datos()[this->Indice(c, r)] = valor;
    }
    void Sumar(int c, int r, T x)
    {
        if (!this->Dentro(c, r)) LanzarFueraDeLimite(TAccesoMem::EscribirMatriz);
        T& celda = this->Datos()[this->Indice(c, r)];
        celda = memoria_detalle::Sumar(celda, x);
    }
    void Incrementar(int c, int r) { Sumar(c, r, T{1}); }
};

class TMatByte : public TMatValores<TMemByte> {
public:
    using TMatValores::TMatValores;
};

class TMatInteger : public TMatValores<TMemInteger> {
public:
    using TMatValores::TMatValores;
};

class TMatDouble : public TMatValores<TMemDouble> {
public:
    using TMatValores::TMatValores;
};

// Matrix of owned objects, one or none per cell; all cells start empty.
template <class T>
class TMatPointer : public TMatriz<TMemPointer<T>> {
public:
    using TMatriz<TMemPointer<T>>::TMatriz;

    // Unchecked.
    T* Celda(int c, int r) const noexcept { return this->Elemento(this->Indice(c, r)); }
    // Stores the object and hands back the one the cell held (unchecked).
    std::unique_ptr<T> FijarCelda(int c, int r, std::unique_ptr<T> objeto) noexcept
    {
        return this->FijarElemento(this->Indice(c, r), std::move(objeto));
    }
    void LiberarCelda(int c, int r) noexcept { this->LiberarElemento(this->Indice(c, r)); }
    // Frees every cell's object, then the block (0 x 0).
    void LiberarCeldas() noexcept { this->LiberarElementos(); }

protected:
    // The cell's object, or an eMemException with the access's message when
    // the cell is outside the matrix or empty.
    T& Objeto(int c, int r, TAccesoMem acceso) const
    {
        T* objeto = this->Dentro(c, r) ? Celda(c, r) : nullptr;
        if (objeto == nullptr) LanzarFueraDeLimite(acceso);
        return *objeto;
    }
};

// A vector of doubles per cell.
class TMatMemDouble : public TMatPointer<TMemDouble> {
public:
    using TMatPointer::TMatPointer;

    TMemDouble* Vector(int c, int r) const noexcept { return Celda(c, r); }
    std::unique_ptr<TMemDouble> FijarVector(int c, int r, std::unique_ptr<TMemDouble> vector) noexcept
    {
        return FijarCelda(c, r, std::move(vector));
    }
    // A new zero vector of n elements stored in the cell (freeing the one it
    // held); null, the cell untouched, when the memory cannot be had.
    TMemDouble* CrearVector(std::int64_t n, int c, int r);

    // Element i of the cell's vector; an eMemException when the cell is
    // outside the matrix or empty, or i outside the vector.
    double Leer(int c, int r, int i) const { return Objeto(c, r, TAccesoMem::LeerMatriz).Leer(i); }
    void Escribir(int c, int r, double x, int i) { Objeto(c, r, TAccesoMem::EscribirMatriz).Escribir(i, x); }
    void Sumar(int c, int r, double x, int i) { Objeto(c, r, TAccesoMem::EscribirMatriz).Sumar(i, x); }
};

using TListaMemDouble = std::vector<std::unique_ptr<TMemDouble>>;

// A list of vectors of doubles per cell.
class TMatLisMemDouble : public TMatPointer<TListaMemDouble> {
public:
    using TMatPointer::TMatPointer;

    TListaMemDouble* Lista(int c, int r) const noexcept { return Celda(c, r); }
    std::unique_ptr<TListaMemDouble> FijarLista(int c, int r, std::unique_ptr<TListaMemDouble> lista) noexcept
    {
        return FijarCelda(c, r, std::move(lista));
    }
    // A new zero vector of n elements appended to the cell's list (created
    // when the cell has none); null, nothing created, when the memory cannot
    // be had.
    TMemDouble* AnadirVector(std::int64_t n, int c, int r);

    // Element i of the k-th vector of the cell's list; an eMemException when
    // the cell is outside the matrix or empty, k outside the list or i
    // outside the vector.
    double Leer(int c, int r, int i, int k) const { return VectorK(c, r, k, TAccesoMem::LeerMatriz).Leer(i); }
    void Escribir(int c, int r, double x, int i, int k)
    {
        VectorK(c, r, k, TAccesoMem::EscribirMatriz).Escribir(i, x);
    }
    void Sumar(int c, int r, double x, int i, int k) { VectorK(c, r, k, TAccesoMem::EscribirMatriz).Sumar(i, x); }

private:
    TMemDouble& VectorK(int c, int r, int k, TAccesoMem acceso) const;
};
