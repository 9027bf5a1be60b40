/*
 * Allocates, resizes and frees the zero-filled blocks behind the vectors and matrices, raises
 * their bounds errors and adds vectors to matrix cells. Requested sizes pass through BytesDe,
 * whose 0 becomes a false result in Asignar and Redimensionar. Block and size change together, so
 * a null block goes with size 0. The matrix functions check the cell first, then build the vector
 * under a unique_ptr, so that running out of memory leaves the cell as it was.
 */
#include "study/Memoria.h"

#include <cstdlib>

void LanzarFueraDeLimite(TAccesoMem acceso)
{
    // In the order of TAccesoMem.
    static constexpr const char* kMensajes[] = {
        "Intentando leer fuera del límite del vector",
        "Intentando escribir fuera del límite del vector",
        "Intentando leer fuera del límite de la matriz",
        "Intentando escribir fuera del límite de la matriz",
    };
    throw eMemException(kMensajes[static_cast<int>(acceso)]);
}

namespace {

// Bytes of n elements, or 0 when n cannot be had. An empty vector still gets a
// block of one byte, so that it is valid.
std::size_t BytesDe(std::int64_t n, std::size_t tamElemento) noexcept
{
    // Dividing avoids an overflow in the product below: with a 32-bit size_t and 8-byte elements,
    // the limit is 536870911.
    if (n < 0 || n > kMaxElementosMem || static_cast<std::uint64_t>(n) > SIZE_MAX / tamElemento) return 0;
    const std::size_t bytes = static_cast<std::size_t>(n) * tamElemento;
    return bytes == 0 ? 1 : bytes;
}

}  // namespace

TMemoria::TMemoria(std::size_t tamElemento, std::int64_t n) : tamElemento_(tamElemento)
{
    Asignar(n);
}

TMemoria::~TMemoria()
{
    std::free(bloque_);
}

bool TMemoria::Asignar(std::int64_t n) noexcept
{
    const std::size_t bytes = BytesDe(n, tamElemento_);
    bloque_ = bytes == 0 ? nullptr : std::calloc(bytes, 1);
    tamano_ = bloque_ == nullptr ? 0 : static_cast<int>(n);
    return bloque_ != nullptr;
}

bool TMemoria::Reservar(std::int64_t n)
{
    // Qualified to bypass the overrides: the one of TMatriz would reset the dimensions, whereas
    // now a 3 x 4 matrix reserved again with 12 elements stays 3 x 4.
    TMemoria::LiberarBloque();
    return Asignar(n);
}

bool TMemoria::Redimensionar(std::int64_t n)
{
    const std::size_t bytes = BytesDe(n, tamElemento_);
    if (bloque_ == nullptr || bytes == 0) return false;
    // Held apart because a failed realloc leaves the old block allocated, and overwriting bloque_
    // would lose it.
    void* nuevo = std::realloc(bloque_, bytes);
    if (nuevo == nullptr) return false;
    bloque_ = nuevo;
    tamano_ = static_cast<int>(n);
    return true;
}

void TMemoria::LiberarBloque() noexcept
{
    std::free(bloque_);
    bloque_ = nullptr;
    tamano_ = 0;
}

TMemDouble* TMatMemDouble::CrearVector(std::int64_t n, int c, int r)
{
    if (!Dentro(c, r)) LanzarFueraDeLimite(TAccesoMem::EscribirMatriz);
    std::unique_ptr<TMemDouble> vector(new (std::nothrow) TMemDouble(n));
    if (vector == nullptr || !vector->Valido()) return nullptr;
    TMemDouble* creado = vector.get();
    FijarVector(c, r, std::move(vector));
    return creado;
}

TMemDouble* TMatLisMemDouble::AnadirVector(std::int64_t n, int c, int r)
{
    if (!Dentro(c, r)) LanzarFueraDeLimite(TAccesoMem::EscribirMatriz);
    std::unique_ptr<TMemDouble> vector(new (std::nothrow) TMemDouble(n));
    if (vector == nullptr || !vector->Valido()) return nullptr;
    try {
        std::unique_ptr<TListaMemDouble> nueva;
        TListaMemDouble* lista = Lista(c, r);
        if (lista == nullptr) {
            nueva = std::make_unique<TListaMemDouble>();
            lista = nueva.get();
        }
        lista->push_back(std::move(vector));
        // Stored only after push_back succeeded, so a failure leaves no empty list behind; lista
        // stays valid, as only ownership moves.
        if (nueva != nullptr) FijarLista(c, r, std::move(nueva));
        return lista->back().get();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

TMemDouble& TMatLisMemDouble::VectorK(int c, int r, int k, TAccesoMem acceso) const
{
    const TListaMemDouble& lista = Objeto(c, r, acceso);
    if (k < 0 || static_cast<std::size_t>(k) >= lista.size()) LanzarFueraDeLimite(acceso);
    return *lista[static_cast<std::size_t>(k)];
}
