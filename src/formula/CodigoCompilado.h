#pragma once
// Carriers of compiled definitions: a compiled form is a byte blob (Windows-1252
// inside), the same bytes that the study file stores. Definitions that pair a
// text with a compiled form (codes, entry rules, condition codes, bases) derive
// from TCodigoCompiladoConMod and live in a TCodigoCompiladoConModList, which
// writes them as a definitions section and an extras section.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ByteStream.h"

class TCodigoCompilado {
public:
    TCodigoCompilado() = default;
    explicit TCodigoCompilado(std::string bytes) : bytes_(std::move(bytes)) {}
    virtual ~TCodigoCompilado() = default;
    TCodigoCompilado(const TCodigoCompilado&) = default;
    TCodigoCompilado& operator=(const TCodigoCompilado&) = default;
    TCodigoCompilado(TCodigoCompilado&&) = default;
    TCodigoCompilado& operator=(TCodigoCompilado&&) = default;

    const std::string& Bytes() const { return bytes_; }
    void SetBytes(std::string bytes) { bytes_ = std::move(bytes); }
    void CopiarDe(const TCodigoCompilado& otro) { bytes_ = otro.bytes_; }
    std::size_t Size() const { return bytes_.size(); }
    bool Empty() const { return bytes_.empty(); }
    void Clear() { bytes_.clear(); }

    // The compiled form framed as in the item records: int32 size S, S bytes.
    void GuardarCodigo(ByteWriter& w) const;
    // Reads that framing; S <= 0 leaves the form empty. False (form emptied)
    // when the S bytes run past the end of the reader.
    bool LeerCodigo(ByteReader& r);

protected:
    std::string bytes_;
};

// A compiled definition with its modified flag, set at creation.
class TCodigoCompiladoConMod : public TCodigoCompilado {
public:
    TCodigoCompiladoConMod() = default;

    bool Modificado() const { return modificado_; }
    void SetModificado(bool valor) { modificado_ = valor; }

    // The definition record and the extra data; every definition class gives
    // its own. Readers answer false when the reader failed inside the record.
    virtual void GuardarEnStream(ByteWriter& w) = 0;
    virtual bool LeerDeStream(ByteReader& r) = 0;
    virtual void GuardarExtra(ByteWriter& w) = 0;
    virtual bool LeerExtra(ByteReader& r) = 0;

private:
    bool modificado_ = true;
};

// An owning list of compiled definitions with its own modified flag, set at
// creation, by Agregar, Eliminar and Vaciar, cleared by GuardarEnStream and by
// a completed LeerDeStream.
class TCodigoCompiladoConModList {
public:
    TCodigoCompiladoConModList() = default;
    virtual ~TCodigoCompiladoConModList() = default;
    TCodigoCompiladoConModList(const TCodigoCompiladoConModList&) = delete;
    TCodigoCompiladoConModList& operator=(const TCodigoCompiladoConModList&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    // The item at index; an index outside the list raises the list index error,
    // std::out_of_range "List index out of bounds (N)".
    TCodigoCompiladoConMod& Elemento(int index) const;
    // Appends (a null item is ignored) and sets the modified flag.
    void Agregar(std::unique_ptr<TCodigoCompiladoConMod> item);
    // Frees and removes the item; an index outside the list raises as Elemento.
    void Eliminar(int index);
    // Frees every item and sets the modified flag.
    virtual void Vaciar();

    bool Modificado() const { return modificado_; }
    void SetModificado(bool valor) { modificado_ = valor; }
    // Exchanges the items and the flags of two lists of the same kind.
    void Intercambiar(TCodigoCompiladoConModList& otra) {
        items_.swap(otra.items_);
        std::swap(modificado_, otra.modificado_);
    }

    // Definitions section: int32 count, then each item's record; clears the flag.
    void GuardarEnStream(ByteWriter& w);
    // Extras section: per item, int32 size L and the L bytes of its extra data.
    void GuardarExtras(ByteWriter& w);

    // Reads a definitions section: the list then holds exactly the items read.
    // False when the reader failed; the items created so far stay.
    virtual bool LeerDeStream(ByteReader& r) = 0;
    // Reads an extras section into the items held, one record per item.
    virtual bool LeerExtrasDeStream(ByteReader& r);

protected:
    // Makes a new empty item for the record at the reader's position (reading
    // its kind byte where the list has one); null refuses the record.
    using CreadorElemento = std::function<std::unique_ptr<TCodigoCompiladoConMod>(ByteReader&)>;
    // The reading loop of every definitions section: count, Vaciar, then per
    // record create, append and let the item read itself; clears the flag at
    // the end. minBytesEach bounds the count against the bytes left.
    bool LeerDefiniciones(ByteReader& r, const CreadorElemento& crear, std::size_t minBytesEach = 1);

private:
    std::vector<std::unique_ptr<TCodigoCompiladoConMod>> items_;
    bool modificado_ = true;
};
