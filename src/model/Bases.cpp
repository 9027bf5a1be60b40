#include "model/Bases.h"

#include <memory>

namespace {

// Kind byte, four empty int32 lengths and the compiled flag.
constexpr std::size_t kMinRegistroBase = 18;

}  // namespace

TBase& TBaseList::Base(int index) const {
    return dynamic_cast<TBase&>(Elemento(index));
}

bool TBaseList::LeerDeStream(ByteReader& r) {
    return LeerDefiniciones(
        r,
        [](ByteReader& registro) -> std::unique_ptr<TCodigoCompiladoConMod> {
            std::uint8_t tipo = 0;
            if (!registro.ReadU8(tipo)) return nullptr;
            return std::make_unique<TBase>("");
        },
        kMinRegistroBase);
}
