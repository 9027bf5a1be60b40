/*
 * Collects cell texts into a grid and measures that grid for display. LienzoRejilla takes the
 * cells in any order and grows as they arrive; its Rejilla method then moves them into a
 * RejillaTexto of the size the caller asks for. MedirRejilla works on such a finished grid, so it
 * has to run after the last cell is written, or widths and heights miss the later texts.
 */
#include "tables/RejillaTabla.h"

#include <algorithm>

#include "model/TextoRejilla.h"
#include "model/CeldaTabla.h"
#include "tables/MedidorTexto.h"

namespace {

constexpr int kMargenAncho = 4;
constexpr int kMargenAlto = 4;

}  // namespace

ListasImpresion DisposicionTabla::Listas() const {
    ListasImpresion l;
    l.filasExpandidas = FilGrupoCab;
    l.filasOcultas = FilBlanco;
    l.filasTitulo = FilTexto2;
    l.saltosFila = FilSaltoPagina;
    l.saltosColumna = ColSaltoPagina;
    l.tagsGruposFila = FilBase;
    l.iniciosGruposFila = FilIniBloque;
    l.iniciosGruposColumna = ColIniBloque;
    return l;
}

std::string VolcadoRejilla(const RejillaTexto& rejilla) {
    std::string s;
    for (int f = 0; f < rejilla.Filas(); ++f) {
        for (int c = 0; c < rejilla.Columnas(); ++c) {
            if (c > 0) s += '|';
            for (char ch : rejilla.Celda(c, f)) {
                if (ch == '\r') s += "\\r";
                else s += ch;
            }
        }
        s += '\n';
    }
    return s;
}

// Rows are added here but stay empty vectors; only the column count is recorded. Poner lengthens a
// single row when it writes to it, so rows can differ in length.
void LienzoRejilla::Ampliar(int columnas, int filas) {
    columnas_ = std::max(columnas_, columnas);
    if (filas > Filas()) filas_.resize(static_cast<std::size_t>(filas));
}

// Negative positions are ignored. Writing to an occupied cell replaces its text.
void LienzoRejilla::Poner(int columna, int fila, std::string texto) {
    if (columna < 0 || fila < 0) return;
    Ampliar(columna + 1, fila + 1);
    std::vector<std::string>& f = filas_[static_cast<std::size_t>(fila)];
    if (static_cast<int>(f.size()) <= columna) f.resize(static_cast<std::size_t>(columna) + 1);
    f[static_cast<std::size_t>(columna)] = std::move(texto);
}

// A position outside the written cells answers a shared empty string, so the reference is valid
// there too. A reference to a written cell can dangle once Poner or Ampliar makes the storage
// grow.
const std::string& LienzoRejilla::Texto(int columna, int fila) const {
    static const std::string vacio;
    if (columna < 0 || fila < 0 || fila >= Filas()) return vacio;
    const std::vector<std::string>& f = filas_[static_cast<std::size_t>(fila)];
    return columna < static_cast<int>(f.size()) ? f[static_cast<std::size_t>(columna)] : vacio;
}

// Texts are moved out, not copied, so call this once, when the canvas is complete. Cells beyond
// the requested size are dropped and unwritten ones are left as the new grid has them.
RejillaTexto LienzoRejilla::Rejilla(int columnas, int filas, int columnasFijas, int filasFijas) {
    RejillaTexto r(columnas, filas, columnasFijas, filasFijas);
    for (int f = 0; f < std::min(filas, Filas()); ++f) {
        std::vector<std::string>& fila = filas_[static_cast<std::size_t>(f)];
        for (int c = 0; c < std::min(columnas, static_cast<int>(fila.size())); ++c)
            if (!fila[static_cast<std::size_t>(c)].empty()) r.PonerCelda(c, f, std::move(fila[static_cast<std::size_t>(c)]));
    }
    return r;
}

void MedirRejilla(RejillaTexto& r, const MedidorTexto& medidor, int tamFuente) {
    CacheAnchos anchos(medidor);
    r.anchos.assign(static_cast<std::size_t>(r.Columnas()), 0);
    r.altos.assign(static_cast<std::size_t>(r.Filas()), 0);
    r.altoDefecto = medidor.AltoLinea() + kMargenAlto;
    r.tamFuente = tamFuente;
    for (int f = 0; f < r.Filas(); ++f) {
        int lineasFila = 1;
        for (int col = 0; col < r.Columnas(); ++col) {
            const std::string& t = r.Celda(col, f);
            if (t.empty()) continue;
            const std::vector<std::string> lineas = LineasCelda(ContenidoCelda(t));
            int& ancho = r.anchos[static_cast<std::size_t>(col)];
            // The widest single line decides, not the whole text, because a cell may hold several
            // lines.
            for (const std::string& l : lineas) ancho = std::max(ancho, anchos.Ancho(l) + kMargenAncho);
            lineasFila = std::max(lineasFila, static_cast<int>(lineas.size()));
        }
        // With a line height of 13, a row whose tallest cell has three lines gets 3 * 13 + 4 = 43;
        // a row of empty cells counts as one line and gets 17.
        r.altos[static_cast<std::size_t>(f)] = lineasFila * medidor.AltoLinea() + kMargenAlto;
    }
    // Columns without text would otherwise end with width 0.
    for (int& a : r.anchos) a = std::max(a, r.anchoDefecto / 2);
}
