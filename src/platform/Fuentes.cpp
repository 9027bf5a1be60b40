#include "platform/Fuentes.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>

namespace fuentes {
namespace {

// The font configuration of the run, read once and freed at its end.
FcConfig* Configuracion() {
    struct Liberar {
        void operator()(FcConfig* c) const { FcConfigDestroy(c); }
    };
    static const std::unique_ptr<FcConfig, Liberar> configuracion(FcInitLoadConfigAndFonts());
    return configuracion.get();
}

std::string Coincidencia(const std::string& familia) {
    FcConfig* configuracion = Configuracion();
    FcPattern* patron = configuracion ? FcPatternCreate() : nullptr;
    if (!patron) return familia;
    FcPatternAddString(patron, FC_FAMILY, reinterpret_cast<const FcChar8*>(familia.c_str()));
    FcConfigSubstitute(configuracion, patron, FcMatchPattern);
    FcDefaultSubstitute(patron);
    FcResult resultado = FcResultNoMatch;
    FcPattern* elegida = FcFontMatch(configuracion, patron, &resultado);
    FcPatternDestroy(patron);
    std::string nombre = familia;
    FcChar8* texto = nullptr;
    if (elegida && FcPatternGetString(elegida, FC_FAMILY, 0, &texto) == FcResultMatch && texto)
        nombre = reinterpret_cast<const char*>(texto);
    if (elegida) FcPatternDestroy(elegida);
    return nombre;
}

}  // namespace

// Each family is matched once a run: a match reads the font configuration.
std::string FamiliaInstalada(const std::string& familia) {
    static std::map<std::string, std::string> vistas;
    const auto it = vistas.find(familia);
    if (it != vistas.end()) return it->second;
    return vistas[familia] = Coincidencia(familia);
}

}  // namespace fuentes
