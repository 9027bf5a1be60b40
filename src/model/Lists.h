#pragma once
// The program's small containers: integer and double lists, lists of raw
// records, the owning object list and the matrix of texts. An index outside
// 0..Count()-1 raises EListError unless an operation says otherwise.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <string>
#include <vector>

class EListError : public std::out_of_range {
public:
    explicit EListError(int index);
    int Index() const { return index_; }

private:
    int index_;
};

[[noreturn]] void LanzarErrorIndice(int index);

namespace lists_detail {

inline void ComprobarIndice(int index, std::size_t count) {
    if (index < 0 || static_cast<std::size_t>(index) >= count) LanzarErrorIndice(index);
}

// Ascending order; NaN sorts last so the order stays strict and weak.
template <typename T>
bool Menor(T a, T b) {
    if constexpr (std::is_floating_point_v<T>)
        return !std::isnan(a) && (std::isnan(b) || a < b);
    else
        return a < b;
}

}  // namespace lists_detail

// A list of plain values kept in one array.
template <typename T>
class TValueList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    void Clear() { items_.clear(); }
    void Delete(int index) {
        lists_detail::ComprobarIndice(index, items_.size());
        items_.erase(items_.begin() + index);
    }
    const std::vector<T>& Items() const { return items_; }

    T Elemento(int index) const {
        lists_detail::ComprobarIndice(index, items_.size());
        return items_[static_cast<std::size_t>(index)];
    }
    void PonerElemento(int index, T value) {
        lists_detail::ComprobarIndice(index, items_.size());
        items_[static_cast<std::size_t>(index)] = value;
    }
    // Answers the new item's index.
    int Anadir(T value) {
        items_.push_back(value);
        return Count() - 1;
    }
    // Inserts before the index; index == Count() appends.
    void Insertar(int index, T value) {
        if (index != Count()) lists_detail::ComprobarIndice(index, items_.size());
        items_.insert(items_.begin() + index, value);
    }
    // First index holding exactly the value, -1 when none.
    int Posicion(T value) const {
        auto it = std::find(items_.begin(), items_.end(), value);
        return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
    }
    T Primero() const { return Elemento(0); }
    T Ultimo() const { return Elemento(Count() - 1); }
    void Ordenar() { std::sort(items_.begin(), items_.end(), lists_detail::Menor<T>); }

protected:
    std::vector<T> items_;
};

class TIntegerList : public TValueList<std::int32_t> {
public:
    // Removes the first item equal to the value; answers its former index or -1.
    int Quitar(std::int32_t value);
    // Same count and the same integers in the same order.
    static bool Iguales(const TIntegerList& a, const TIntegerList& b);
    // Appends every integer of the source to the destination, which is not cleared.
    static void CopiarEn(const TIntegerList& origen, TIntegerList& destino);
};

class TDoubleList : public TValueList<double> {};

// Raw records of a size chosen at insertion, owned by the list and zero-filled.
class TGenericList {
public:
    TGenericList() = default;
    TGenericList(const TGenericList&) = delete;
    TGenericList& operator=(const TGenericList&) = delete;
    virtual ~TGenericList() = default;

    int Count() const { return static_cast<int>(records_.size()); }
    void* Items(int index) const {
        lists_detail::ComprobarIndice(index, records_.size());
        return records_[static_cast<std::size_t>(index)].get();
    }
    // The new record, or nullptr when it cannot be allocated (or the index is
    // outside 0..Count()); nothing is added then.
    void* AnadirElemento(int size);
    void* InsertarElemento(int index, int size);
    void BorrarElemento(int index);
    void Vaciar() { records_.clear(); }

private:
    std::vector<std::unique_ptr<std::byte[]>> records_;
};

// A list that owns its objects: an object is freed when replaced, deleted or cleared.
template <typename T>
class TObjectList {
public:
    TObjectList() = default;
    TObjectList(const TObjectList&) = delete;
    TObjectList& operator=(const TObjectList&) = delete;
    virtual ~TObjectList() = default;

    int Count() const { return static_cast<int>(items_.size()); }
    void Clear() { items_.clear(); }
    T* GetItem(int index) const {
        lists_detail::ComprobarIndice(index, items_.size());
        return items_[static_cast<std::size_t>(index)].get();
    }
    // Frees the held object and stores the given one; storing the object already
    // held changes nothing.
    void SetItem(int index, std::unique_ptr<T> obj) {
        lists_detail::ComprobarIndice(index, items_.size());
        auto& slot = items_[static_cast<std::size_t>(index)];
        if (slot.get() == obj.get()) {
            static_cast<void>(obj.release());
            return;
        }
        slot = std::move(obj);
    }
    // False when the append fails; the object then stays with the caller.
    bool Add(std::unique_ptr<T>&& obj) {
        try {
            items_.push_back(std::move(obj));
            return true;
        } catch (const std::bad_alloc&) {
            return false;
        } catch (const std::length_error&) {
            return false;
        }
    }
    void Delete(int index) {
        lists_detail::ComprobarIndice(index, items_.size());
        items_.erase(items_.begin() + index);
    }

private:
    std::vector<std::unique_ptr<T>> items_;
};

// Texts indexed by (x, y); entry x is made only when a non-empty text is first
// stored in it. A missing entry or position stands for the empty text.
class TMatString {
public:
    TMatString(int tamX, int tamY);

    int TamX() const { return tamX_; }
    int TamY() const { return tamY_; }
    void SetTamX(int n);
    void SetTamY(int n);
    void PonerCelda(int x, int y, const std::string& texto);
    // The empty text outside the matrix.
    std::string Celda(int x, int y) const;
    // True when entry x holds a list of texts.
    bool TieneEntrada(int x) const;
    // Texts held by entry x (0 when it is missing).
    int TextosEnEntrada(int x) const;

    // Set by the questionnaire reader ("FIXTAMX", "FIXTAMY"); 0 at creation.
    std::int32_t FijoX = 0;
    std::int32_t FijoY = 0;

private:
    using Textos = std::vector<std::string>;
    const Textos* Entrada(int x) const;

    std::int32_t tamX_ = 0;
    std::int32_t tamY_ = 0;
    std::vector<std::unique_ptr<Textos>> entradas_;
};
