#include "model/Lists.h"

#include <new>

#include "platform/NumberFormat.h"

namespace {

std::string MensajeIndice(int index) {
    return "List index out of bounds (" + numfmt::IntToStr(index) + ")";
}

std::unique_ptr<std::byte[]> NuevoRegistro(int size) {
    if (size < 0) return nullptr;
    return std::unique_ptr<std::byte[]>(new (std::nothrow) std::byte[static_cast<std::size_t>(size)]());
}

}  // namespace

EListError::EListError(int index) : std::out_of_range(MensajeIndice(index)), index_(index) {}

void LanzarErrorIndice(int index) { throw EListError(index); }

int TIntegerList::Quitar(std::int32_t value) {
    const int p = Posicion(value);
    if (p >= 0) items_.erase(items_.begin() + p);
    return p;
}

bool TIntegerList::Iguales(const TIntegerList& a, const TIntegerList& b) { return a.items_ == b.items_; }

void TIntegerList::CopiarEn(const TIntegerList& origen, TIntegerList& destino) {
    if (&origen == &destino) {
        destino.items_.reserve(destino.items_.size() * 2);
        const std::size_t n = destino.items_.size();
        for (std::size_t i = 0; i < n; ++i) destino.items_.push_back(destino.items_[i]);
        return;
    }
    destino.items_.insert(destino.items_.end(), origen.items_.begin(), origen.items_.end());
}

void* TGenericList::AnadirElemento(int size) { return InsertarElemento(Count(), size); }

void* TGenericList::InsertarElemento(int index, int size) {
    if (index < 0 || index > Count()) return nullptr;
    auto record = NuevoRegistro(size);
    if (!record) return nullptr;
    void* p = record.get();
    try {
        records_.insert(records_.begin() + index, std::move(record));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return p;
}

void TGenericList::BorrarElemento(int index) {
    lists_detail::ComprobarIndice(index, records_.size());
    records_.erase(records_.begin() + index);
}

TMatString::TMatString(int tamX, int tamY) : tamX_(std::max(tamX, 0)), tamY_(std::max(tamY, 0)) {
    entradas_.resize(static_cast<std::size_t>(tamX_));
}

void TMatString::SetTamX(int n) {
    n = std::max(n, 0);
    entradas_.resize(static_cast<std::size_t>(n));
    tamX_ = n;
}

void TMatString::SetTamY(int n) {
    n = std::max(n, 0);
    if (n < tamY_)
        for (auto& e : entradas_)
            if (e && e->size() > static_cast<std::size_t>(n)) e->resize(static_cast<std::size_t>(n));
    tamY_ = n;
}

void TMatString::PonerCelda(int x, int y, const std::string& texto) {
    if (x < 0 || x >= tamX_ || y < 0 || y >= tamY_) return;
    auto& e = entradas_[static_cast<std::size_t>(x)];
    if (!e) {
        if (texto.empty()) return;
        e = std::make_unique<Textos>();
    }
    if (e->size() <= static_cast<std::size_t>(y)) e->resize(static_cast<std::size_t>(y) + 1);
    (*e)[static_cast<std::size_t>(y)] = texto;
}

const TMatString::Textos* TMatString::Entrada(int x) const {
    if (x < 0 || x >= tamX_) return nullptr;
    return entradas_[static_cast<std::size_t>(x)].get();
}

std::string TMatString::Celda(int x, int y) const {
    const Textos* e = Entrada(x);
    if (!e || y < 0 || static_cast<std::size_t>(y) >= e->size()) return {};
    return (*e)[static_cast<std::size_t>(y)];
}

bool TMatString::TieneEntrada(int x) const { return Entrada(x) != nullptr; }

int TMatString::TextosEnEntrada(int x) const {
    const Textos* e = Entrada(x);
    return e ? static_cast<int>(e->size()) : 0;
}
