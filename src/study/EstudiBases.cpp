// The study's bases and code bases: named conditions by position and name.
#include <new>

#include "platform/Cp1252.h"
#include "study/Estudi.h"

namespace {

// Length to which IndiceBaseCorta cuts a stored name before comparing it; nothing here shortens a
// name when it is stored.
constexpr std::size_t kMaxNombreBase = 20;

// A position outside the list gives an empty text, so the -1 of a failed Indice can be passed on
// as it is.
std::string Nombre(const TBaseList& lista, int n) {
    return n >= 0 && n < lista.Count() ? lista.Base(n).Etiqueta() : std::string();
}

std::string Definicion(const TBaseList& lista, int n) {
    return n >= 0 && n < lista.Count() ? lista.Base(n).GetDefinicion() : std::string();
}

// Exact comparison, case included. AnadirBase appends without looking for the name, so a name can
// occur twice; the lowest position wins.
int Indice(const TBaseList& lista, const std::string& nombre) {
    for (int i = 0; i < lista.Count(); ++i)
        if (lista.Base(i).Etiqueta() == nombre) return i;
    return -1;
}

// Takes ownership of the base. Running out of memory during the append becomes false; other
// exceptions go through to the caller.
bool Agregar(TBaseList& lista, std::unique_ptr<TBase> base) {
    try {
        lista.Agregar(std::move(base));
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void Definir(TBase& base, const std::string& condicion, bool compilar) {
    if (compilar)
        base.SetDefinicion(condicion);
    else
        base.SetTextoDefinicion(condicion);
}

// The base of that name, or a new one appended; false when appending fails.
bool AnadirOCambiar(TBaseList& lista, const std::string& nombre, const std::string& condicion, bool compilar) {
    const int i = Indice(lista, nombre);
    if (i >= 0) {
        // Changed in place: the base keeps its position, which is what BasesComunes passes to
        // TieneBase to ask a variable about it.
        Definir(lista.Base(i), condicion, compilar);
        return true;
    }
    auto base = std::make_unique<TBase>(nombre);
    // Defined before it is appended, so the list does not hold the new base without its condition.
    Definir(*base, condicion, compilar);
    return Agregar(lista, std::move(base));
}

bool Borrar(TBaseList& lista, int n) {
    if (n < 0 || n >= lista.Count()) return false;
    lista.Eliminar(n);
    return true;
}

}  // namespace

std::string TEstudi::NombreBase(int n) const { return Nombre(Bases, n); }
std::string TEstudi::DefinicionBase(int n) const { return Definicion(Bases, n); }

bool TEstudi::AnadirBase(const std::string& nombre, const std::string& condicion) {
    auto base = std::make_unique<TBase>(nombre);
    base->SetDefinicion(condicion);
    Modificado = true;
    return Agregar(Bases, std::move(base));
}

bool TEstudi::AnadirOCambiarBase(const std::string& nombre, const std::string& condicion, bool compilar) {
    Modificado = true;
    return AnadirOCambiar(Bases, nombre, condicion, compilar);
}

// Borrar has to stand on the left of ||: with Modificado first, a study already modified would
// skip the call and delete nothing. A position out of range leaves the flag as it was.
void TEstudi::BorrarBase(int n) { Modificado = Borrar(Bases, n) || Modificado; }
int TEstudi::IndiceBase(const std::string& nombre) const { return Indice(Bases, nombre); }

int TEstudi::IndiceBaseCorta(const std::string& nombre) const {
    const std::string buscado = cp1252::Upper(nombre);
    // Only the stored name is cut; nombre is compared whole. A base with a 25-character name is
    // found by its first 20 characters, in either case, and of two names sharing those 20 the
    // earlier one is answered.
    for (int i = 0; i < Bases.Count(); ++i)
        if (cp1252::Upper(cp1252::Left(Bases.Base(i).Etiqueta(), kMaxNombreBase)) == buscado) return i;
    return -1;
}

int TEstudi::IndiceBaseDefinida(const std::string& nombre, const std::string& condicion) const {
    // One empty text is still searched for: a name with an empty condition finds a base of that
    // name whose definition is empty.
    if (nombre.empty() && condicion.empty()) return -1;
    for (int i = 0; i < Bases.Count(); ++i)
        if (Bases.Base(i).Etiqueta() == nombre && Bases.Base(i).GetDefinicion() == condicion) return i;
    return -2;
}

std::string TEstudi::NombreBaseCodigos(int n) const { return Nombre(BasesCodigos, n); }
std::string TEstudi::DefinicionBaseCodigos(int n) const { return Definicion(BasesCodigos, n); }

bool TEstudi::AnadirBaseCodigos(const std::string& nombre, const std::string& condicion) {
    auto base = std::make_unique<TBase>(nombre);
    // Left before the flag is set and before the append: a condition that SetDefinicion answers
    // with false changes neither the list nor Modificado.
    if (!base->SetDefinicion(condicion)) return false;
    Modificado = true;
    return Agregar(BasesCodigos, std::move(base));
}

bool TEstudi::AnadirOCambiarBaseCodigos(const std::string& nombre, const std::string& condicion, bool compilar) {
    Modificado = true;
    return AnadirOCambiar(BasesCodigos, nombre, condicion, compilar);
}

void TEstudi::BorrarBaseCodigos(int n) { Modificado = Borrar(BasesCodigos, n) || Modificado; }
int TEstudi::IndiceBaseCodigos(const std::string& nombre) const { return Indice(BasesCodigos, nombre); }
