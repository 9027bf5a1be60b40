/*
 * Builds the combined view of a basic table by composing text: the absolutes' grid serves as the
 * frame, and each version taking part is laid over its cells as one long string, in which a slot
 * is a run of characters at a fixed offset. ComposicionCombinada::Leer settles the versions and
 * their slots; ComponerCombinada overlays them one by one and only then cuts each string into
 * lines. That order matters, because Superponer works on offsets that the cut would destroy.
 */
#include "tables/CombinadaBasica.h"

#include <algorithm>

#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "study/Propietats.h"
#include "model/CeldaTabla.h"
#include "tables/RejillaBasica.h"
#include "tabulation/EstadisticosCelda.h"
#include "tabulation/TablaBasica.h"

namespace {

constexpr int kAnchoHueco = 10;
constexpr int kAnchoLinea = 40;
constexpr int kPrimeraFilaCubierta = 2;
constexpr int kNumVersiones = 4;

// Splits the text into code points, so that one index is one character and an accented letter
// takes a single column of the layout. NextCodePoint advances i, which is what ends the loop.
std::u32string Puntos(std::string_view s) {
    std::u32string r;
    std::size_t i = 0;
    while (i < s.size()) r += cp1252::NextCodePoint(s, i);
    return r;
}

std::string Utf8(const std::u32string& s) {
    std::string r;
    for (char32_t c : s) cp1252::AppendUtf8(r, c);
    return r;
}

// "%10s": right-aligned in 10 characters; a longer text stays whole.
std::string Derecha10(const std::string& texto) {
    const std::size_t n = cp1252::Length(texto);
    return n >= static_cast<std::size_t>(kAnchoHueco) ? texto : std::string(kAnchoHueco - n, ' ') + texto;
}

// The version's piece of a cell: its content, right-aligned, after the indent.
std::string Pieza(const std::string& celda, const VersionCombinada& v, bool sinSigno) {
    std::string contenido = ContenidoCopiado(celda);
    // A horizontal cell with a bare "%" has no figure; the empty piece leaves the overlay as it
    // was.
    if (v.version == kVerHorizontales && contenido == "%") return {};
    if (v.version != kVerAbsolutos && sinSigno && !contenido.empty() && contenido.back() == '%') contenido.pop_back();
    return Sangria(v.x, v.y) + Derecha10(contenido);
}

const char* EtiquetaLeyenda(int version) {
    // Indexed by the version number, so version must be 0 to 3 and the order must match the
    // switches in Leer.
    static const char* const kEtiquetas[] = {"Absolutos", "% Verti.", "% Horiz.", "% Totales"};
    return kEtiquetas[version];
}

}  // namespace

ComposicionCombinada ComposicionCombinada::Leer() {
    static const char* const kSwitches[] = {"Fre", "PorVer", "PorHor", "PorTot"};
    ComposicionCombinada c;
    const TDisposicionEstCel d = TDisposicionEstCel::Leer();
    // Ascending order puts the absolutes first in the list. A version takes part only with its
    // switch on and a slot assigned; a negative x means it has none.
    for (int v = 0; v < kNumVersiones; ++v) {
        const auto [x, y] = d.Buscar(v);
        if (LeerIniBool("EstCel", kSwitches[v]) && x >= 0) c.versiones.push_back({v, x, y});
    }
    c.sinSignoPorcentaje = EstudioActual().Opciones.EliSimPercen;
    return c;
}

bool ComposicionCombinada::Incluye(int version) const {
    return std::any_of(versiones.begin(), versiones.end(), [version](const VersionCombinada& v) { return v.version == version; });
}

int ComposicionCombinada::MaximoX() const {
    int m = 0;
    for (const VersionCombinada& v : versiones) m = std::max(m, v.x);
    return m;
}

// Example: slot x = 2, y = 1 starts after 60 blanks, which PartirEnLineas later shows as offset 20
// of the second line.
std::string Sangria(int x, int y) {
    return std::string(static_cast<std::size_t>(y * kAnchoLinea + x * kAnchoHueco), ' ');
}

std::string Superponer(std::string_view a, std::string_view b) {
    std::u32string largo = Puntos(a);
    std::u32string corto = Puntos(b);
    // On equal lengths the swap makes b the base, so a's characters win; otherwise the shorter
    // text wins. Example: "  7" and "12345" give "12745".
    if (largo.size() <= corto.size()) std::swap(largo, corto);
    for (std::size_t i = 0; i < corto.size(); ++i)
        if (corto[i] != U' ') largo[i] = corto[i];
    return Utf8(largo);
}

std::string PartirEnLineas(std::string_view texto, int m) {
    const std::u32string t = Puntos(texto);
    const std::size_t ancho = static_cast<std::size_t>((m + 1) * kAnchoHueco);
    std::string r;
    for (std::size_t i = 0; i < t.size(); i += kAnchoLinea) {
        // Example with m = 1: ancho is 20, and a 60-character text gives two lines, characters 0
        // to 19 and 40 to 59. What lies past the largest used slot column is dropped, and a short
        // last slice is padded so that all lines are equally wide.
        std::u32string trozo = t.substr(i, std::min<std::size_t>(kAnchoLinea, t.size() - i)).substr(0, ancho);
        trozo.resize(ancho, U' ');
        if (!r.empty()) r += '\r';
        r += Utf8(trozo);
    }
    return r;
}

RejillaTabla ComponerCombinada(const TTabBas& tabla, const ComposicionCombinada& c) {
    TformBarPro::Iniciar(Traducir("Creando tabla básica combinada"), kNumVersiones);
    RejillaTabla marco = LlenarRejillaBasica(tabla, kVerAbsolutos, false);
    RejillaTexto& r = marco.rejilla;
    std::vector<std::string> prefijos(static_cast<std::size_t>(r.Columnas() * r.Filas()));
    auto indice = [&r](int col, int fila) { return static_cast<std::size_t>(fila * r.Columnas() + col); };
    for (int f = kPrimeraFilaCubierta; f < r.Filas(); ++f)
        for (int col = 1; col < r.Columnas(); ++col) {
            const std::string& texto = r.Celda(col, f);
            if (texto.empty()) continue;
            // The prefix is stored now because the overlays rewrite the cell. Without absolutes
            // the cell is cut down to its prefix, which drops the absolute figure.
            prefijos[indice(col, f)] = std::string(PrefijoCelda(texto));
            if (!c.Incluye(kVerAbsolutos)) r.PonerCelda(col, f, prefijos[indice(col, f)]);
        }
    for (int version = 0; version < kNumVersiones; ++version) {
        const auto v = std::find_if(c.versiones.begin(), c.versiones.end(),
                                    [version](const VersionCombinada& x) { return x.version == version; });
        if (v != c.versiones.end()) {
            // The pieces are read at the frame's own positions, so every version's grid must have
            // the same rows and columns as the absolutes' one.
            const RejillaTabla pieza = version == kVerAbsolutos ? marco : LlenarRejillaBasica(tabla, version, false);
            for (int f = kPrimeraFilaCubierta; f < r.Filas(); ++f)
                for (int col = 1; col < r.Columnas(); ++col) {
                    if (r.Celda(col, f).empty()) continue;
                    const std::string& prefijo = prefijos[indice(col, f)];
                    const std::string p = Pieza(pieza.rejilla.Celda(col, f), *v, c.sinSignoPorcentaje);
                    if (version == kVerAbsolutos) {
                        if (!p.empty()) r.PonerCelda(col, f, prefijo + p);
                    } else {
                        // Both arguments start with the same prefix, so it is written over itself
                        // and the slots line up.
                        r.PonerCelda(col, f, Superponer(prefijo + p, r.Celda(col, f)));
                    }
                }
        }
        // Advances for a version left out too, so that the bar gets all its kNumVersiones steps.
        TformBarPro::Avanzar();
    }
    const int m = c.MaximoX();
    for (int f = kPrimeraFilaCubierta; f < r.Filas(); ++f)
        for (int col = 1; col < r.Columnas(); ++col) {
            const std::string& texto = r.Celda(col, f);
            if (texto.empty()) continue;
            const std::string& prefijo = prefijos[indice(col, f)];
            // The prefix stays out of the cut; counted in, its length would shift every slot and
            // break the lines at the wrong characters.
            const std::string_view resto = std::string_view(texto).substr(prefijo.size());
            if (!resto.empty()) r.PonerCelda(col, f, prefijo + PartirEnLineas(resto, m));
        }
    // The legend is laid out like a cell with "NF" as its prefix, so each label stands at the slot
    // of its figures. With no version taking part it stays "NF".
    std::string leyenda = "NF";
    for (const VersionCombinada& v : c.versiones)
        leyenda = Superponer(leyenda, "NF" + Sangria(v.x, v.y) + Derecha10(Traducir(EtiquetaLeyenda(v.version))));
    const std::string_view resto = std::string_view(leyenda).substr(2);
    if (r.Filas() > kPrimeraFilaCubierta)
        r.PonerCelda(0, kPrimeraFilaCubierta, resto.empty() ? leyenda : "NF" + PartirEnLineas(resto, m));
    TformBarPro::Terminar();
    return marco;
}

std::string TituloVersionBasica(const TTabBas& t, int vista, const ComposicionCombinada& c) {
    const bool combinada = vista == kVerCombinada;
    std::vector<std::string> nombres;
    auto mostrada = [&](int v) { return vista == v || (combinada && c.Incluye(v)); };
    if (mostrada(kVerAbsolutos)) nombres.push_back(Traducir("Absolutos"));
    if (mostrada(kVerVerticales)) nombres.push_back("% " + Traducir("Verticales"));
    if (mostrada(kVerHorizontales)) nombres.push_back("% " + Traducir("Horizontales"));
    if (mostrada(kVerTotales)) nombres.push_back("% " + Traducir("Totales"));
    // The flag alone does not add the name: the vertical percentages must be shown too.
    if ((t.FlagsCelda() & kCeldaIndJhi) && mostrada(kVerVerticales)) nombres.push_back(Traducir("Indice Jhi²"));
    std::string titulo;
    for (const std::string& n : nombres) titulo += (titulo.empty() ? "" : ", ") + n;
    return titulo + ParteSeleccionTitulo(t.Seleccion(), t.TextoFiltro());
}
