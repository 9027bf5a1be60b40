/*
 * Writes compiled blobs and lists of definitions to a stream and reads them back as two sections.
 * The definitions section carries its own count; the extras section carries none, so it must be
 * read into a list already filled from the matching definitions, in the same order. Agregar drops
 * null items, which lets the loops here use the items without a check.
 */
#include "formula/CodigoCompilado.h"

#include "model/Lists.h"

void TCodigoCompilado::GuardarCodigo(ByteWriter& w) const {
    w.WriteI32(static_cast<std::int32_t>(bytes_.size()));
    w.WriteBytes(bytes_);
}

bool TCodigoCompilado::LeerCodigo(ByteReader& r) {
    bytes_.clear();
    std::int32_t n = 0;
    if (!r.ReadI32(n)) return false;
    if (n <= 0) return true;
    return r.ReadBytes(static_cast<std::size_t>(n), bytes_);
}

TCodigoCompiladoConMod& TCodigoCompiladoConModList::Elemento(int index) const {
    if (index < 0 || index >= Count()) throw EListError(index);
    return *items_[static_cast<std::size_t>(index)];
}

void TCodigoCompiladoConModList::Agregar(std::unique_ptr<TCodigoCompiladoConMod> item) {
    if (item) items_.push_back(std::move(item));
    modificado_ = true;
}

void TCodigoCompiladoConModList::Eliminar(int index) {
    if (index < 0 || index >= Count()) throw EListError(index);
    items_.erase(items_.begin() + index);
    modificado_ = true;
}

void TCodigoCompiladoConModList::Vaciar() {
    items_.clear();
    modificado_ = true;
}

void TCodigoCompiladoConModList::GuardarEnStream(ByteWriter& w) {
    w.WriteI32(Count());
    for (auto& item : items_) item->GuardarEnStream(w);
    modificado_ = false;
}

void TCodigoCompiladoConModList::GuardarExtras(ByteWriter& w) {
    for (auto& item : items_) {
        // Buffered first because the length goes ahead of the bytes.
        ByteWriter extra;
        item->GuardarExtra(extra);
        w.WriteI32(static_cast<std::int32_t>(extra.Size()));
        w.WriteBytes(extra.Bytes());
    }
}

bool TCodigoCompiladoConModList::LeerExtrasDeStream(ByteReader& r) {
    for (auto& item : items_) {
        std::int32_t n = 0;
        if (!r.ReadI32(n)) return false;
        if (n <= 0) continue;
        const std::size_t inicio = r.Offset();
        std::string bytes;
        if (!r.ReadBytes(static_cast<std::size_t>(n), bytes)) return false;
        // r has already passed all n bytes, so an item that reads fewer of them cannot shift the
        // next record.
        ByteReader extra(bytes, inicio);
        if (!item->LeerExtra(extra)) return false;
    }
    return true;
}

bool TCodigoCompiladoConModList::LeerDefiniciones(ByteReader& r, const CreadorElemento& crear,
                                                  std::size_t minBytesEach) {
    std::int32_t n = 0;
    // Read before Vaciar, so a refused count leaves the old items in place.
    if (!r.ReadCount(n, minBytesEach)) return false;
    Vaciar();
    for (std::int32_t i = 0; i < n; ++i) {
        std::unique_ptr<TCodigoCompiladoConMod> item = crear(r);
        if (!item) return r.Fail();
        TCodigoCompiladoConMod& leido = *item;
        // The list owns the item before it reads itself; leido stays valid because the move hands
        // over the pointer, not the object.
        Agregar(std::move(item));
        if (!leido.LeerDeStream(r) || r.Failed()) return false;
    }
    modificado_ = false;
    return true;
}
