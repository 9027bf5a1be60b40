/*
 * Cuts a table's grid into the pieces to be sent to Office and queues them one by one. The
 * layout's block starts become half-open ranges, these become lists of column and row numbers, and
 * Extraida copies the listed cells into a new grid. The fixed rows and columns are repeated in
 * every cut piece, so each can be read alone. Separate helpers choose which figures to send and in
 * what order, and write the weighting note for the header.
 */
#include "tables/ColaOfficeTabla.h"

#include "output/ImpresionTablas.h"
#include "output/office/ColaOffice.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

constexpr VersionOffice kFrecuencias{kMedFrec, "Absolutos"};
constexpr VersionOffice kVerticales{kMedPorVer, "% Verticales"};
constexpr VersionOffice kHorizontales{kMedPorHor, "% Horizontales"};
constexpr VersionOffice kTotales{kMedPorTot, "% Totales"};

// The option's bit of each figure.
int BitContenido(std::uint16_t medidas) {
    // The bits combine in one number: 5 is 1 + 4, frequencies and horizontal percentages. Totals
    // fall to the default.
    switch (medidas) {
        case kMedFrec: return 1;
        case kMedPorVer: return 2;
        case kMedPorHor: return 4;
        default: return 8;
    }
}

// A grid of the source's columns and rows in the given order; -1 stands for an empty row.
RejillaTexto Extraida(const RejillaTexto& origen, const std::vector<int>& columnas, const std::vector<int>& filas,
                      int columnasFijas, int filasFijas) {
    RejillaTexto r(static_cast<int>(columnas.size()), static_cast<int>(filas.size()), columnasFijas, filasFijas);
    r.anchoDefecto = origen.anchoDefecto;
    r.altoDefecto = origen.altoDefecto;
    r.fuente = origen.fuente;
    r.tamFuente = origen.tamFuente;
    r.colorFijo = origen.colorFijo;
    r.color = origen.color;
    for (int c : columnas) r.anchos.push_back(origen.Ancho(c));
    // An empty row has no source row to take its height from, so it gets the default one.
    for (int f : filas) r.altos.push_back(f < 0 ? origen.altoDefecto : origen.Alto(f));
    for (std::size_t f = 0; f < filas.size(); ++f) {
        // The row stays in the new grid with its cells unset; only the copy is skipped.
        if (filas[f] < 0) continue;
        for (std::size_t c = 0; c < columnas.size(); ++c)
            r.PonerCelda(static_cast<int>(c), static_cast<int>(f), origen.Celda(columnas[c], filas[f]));
    }
    return r;
}

// The end is left out, and the list is empty when hasta is not above desde.
std::vector<int> Rango(int desde, int hasta) {
    std::vector<int> v;
    for (int i = desde; i < hasta; ++i) v.push_back(i);
    return v;
}

// The base is the row that a block's percentages refer to in the grid; -1 means the block has
// none.
struct Bloque {
    int inicio = 0, fin = 0;  // [inicio, fin)
    int base = -1;
    std::string titulo;
};

// Lets the layout's lists be shorter than the list of blocks: a missing entry takes the default
// instead of being read out of range.
int Valor(const std::vector<int>& v, std::size_t i, int defecto) { return i < v.size() ? v[i] : defecto; }

std::string Texto(const std::vector<std::string>& v, std::size_t i) { return i < v.size() ? v[i] : std::string(); }

std::vector<Bloque> BloquesColumna(const RejillaTabla& t) {
    const DisposicionTabla& d = t.disposicion;
    std::vector<Bloque> b;
    // A block ends where the next begins, and the last one at the grid's edge. Starts {1, 4} in a
    // grid of 7 columns give [1, 4) and [4, 7).
    for (std::size_t i = 0; i < d.ColIniBloque.size(); ++i)
        b.push_back({d.ColIniBloque[i], Valor(d.ColIniBloque, i + 1, t.rejilla.Columnas()), -1,
                     Texto(d.TitulosBloqueCol, i)});
    return b;
}

// The variable row blocks; base blocks are left out.
std::vector<Bloque> BloquesFila(const RejillaTabla& t) {
    const DisposicionTabla& d = t.disposicion;
    std::vector<Bloque> b;
    // A base block is skipped, but its start still ends the block before it, because i + 1 looks
    // in the full list.
    for (std::size_t i = 0; i < d.FilIniBloque.size(); ++i)
        if (Valor(d.TipoBloqueFil, i, 0) != -1)
            b.push_back({d.FilIniBloque[i], Valor(d.FilIniBloque, i + 1, t.rejilla.Filas()), Valor(d.FilBase, i, -1),
                         Texto(d.TitulosBloqueFil, i)});
    return b;
}

// Fixed rows first, then an empty row and the base row if there is one, then the block. With one
// fixed row, base 1 and block [5, 8) the list is 0, -1, 1, 5, 6, 7.
std::vector<int> FilasBloque(const RejillaTexto& g, const Bloque& b) {
    std::vector<int> filas = Rango(0, g.filasFijas);
    if (b.base != -1) {
        filas.push_back(-1);
        filas.push_back(b.base);
    }
    for (int f : Rango(b.inicio, b.fin)) filas.push_back(f);
    return filas;
}

std::vector<int> ColumnasBloque(const RejillaTexto& g, const Bloque& b) {
    std::vector<int> columnas = Rango(0, g.columnasFijas);
    for (int c : Rango(b.inicio, b.fin)) columnas.push_back(c);
    return columnas;
}

// "Tabla 1" and "Edad" give "Tabla 1 [Edad]".
std::string Nombre(const std::string& etiqueta, const std::string& titulo) { return etiqueta + " [" + titulo + "]"; }

}  // namespace

std::vector<VersionOffice> VersionesOffice(int contenido, bool excel, bool marginal) {
    // Excel takes the figures in the reverse of the other order.
    const std::vector<VersionOffice> orden = excel ? std::vector{kTotales, kHorizontales, kVerticales, kFrecuencias}
                                                   : std::vector{kFrecuencias, kVerticales, kHorizontales, kTotales};
    if (contenido == 0) contenido = 1;  // an empty choice stands for the frequencies
    std::vector<VersionOffice> v;
    // A marginal table sends only frequencies to Excel. For contenido 5 the result is Absolutos
    // and % Horizontales; with excel the same two reversed; with excel and marginal, Absolutos
    // alone.
    for (const VersionOffice& o : orden)
        if ((contenido & BitContenido(o.medidas)) && !(excel && marginal && o.medidas != kMedFrec)) v.push_back(o);
    return v;
}

// Looks no further than the first colon, so the word in the text after it does not count:
// "Marginal: Edad" is true, "Tabla: Marginal" is false. Without a colon the whole caption is
// searched, and case matters.
bool CaptionMarginal(const std::string& caption) {
    const std::size_t dosPuntos = caption.find(':');
    const std::string parte = dosPuntos == std::string::npos ? caption : caption.substr(0, dosPuntos + 1);
    return parte.find("Marginal") != std::string::npos;
}

std::vector<ParteOffice> PartesOffice(const RejillaTabla& tabla, const std::string& etiqueta, int division) {
    const RejillaTexto& g = tabla.rejilla;
    const std::vector<int> todasC = Rango(0, g.Columnas());
    const std::vector<int> todasF = Rango(0, g.Filas());
    std::vector<ParteOffice> partes;
    switch (division) {
        // Cuts by columns keep every row, and cuts by rows every column.
        case kPorColumnas:
            for (const Bloque& c : BloquesColumna(tabla))
                partes.push_back({Extraida(g, ColumnasBloque(g, c), todasF, g.columnasFijas, g.filasFijas),
                                  Nombre(etiqueta, c.titulo)});
            break;
        case kPorFilas:
            for (const Bloque& f : BloquesFila(tabla))
                partes.push_back({Extraida(g, todasC, FilasBloque(g, f), g.columnasFijas, g.filasFijas),
                                  Nombre(etiqueta, f.titulo)});
            break;
        case kVariablePorVariable:
            // Columns are the outer loop: blocks A and B against X and Y come out as AxX, AxY,
            // BxX, BxY.
            for (const Bloque& c : BloquesColumna(tabla))
                for (const Bloque& f : BloquesFila(tabla))
                    partes.push_back({Extraida(g, ColumnasBloque(g, c), FilasBloque(g, f), g.columnasFijas, g.filasFijas),
                                      Nombre(etiqueta, c.titulo + "x" + f.titulo)});
            break;
        // Any other division adds no piece here and so ends as the whole table under the plain
        // label.
        default: break;
    }
    if (partes.empty()) partes.push_back({g, etiqueta});  // a table without blocks goes whole
    return partes;
}

// All the pieces share the destination's title, key, foot and header; only the grid and the name
// after the line break change, in the order PartesOffice gives.
void EncolarPartesOffice(const RejillaTabla& tabla, const std::string& etiqueta, int division,
                         const DestinoColaTabla& destino) {
    for (const ParteOffice& p : PartesOffice(tabla, etiqueta, division))
        EncolarTablaOffice(p.rejilla, destino.titulo, destino.titulo + "\r" + p.nombre, destino.clave, destino.pie,
                           destino.cabecera);
}

// Empty when the index is outside the current study's variables, a negative one included. The name
// is looked up in that study, so the table must belong to it.
std::string NotaPonderacion(const TTabulacion& tabla) {
    if (tabla.VarPonderacion < 0 || tabla.VarPonderacion >= EstudioActual().NumVariables()) return {};
    return Traducir("Ponderado por") + " " + EstudioActual().Variable(tabla.VarPonderacion)->Nombre();
}

std::string CabeceraConPonderacion(const std::string& cabecera, const TTabulacion& tabla) {
    const std::string nota = NotaPonderacion(tabla);
    if (nota.empty()) return cabecera;
    // The note goes on its own line below an existing header, or stands alone without a leading
    // break.
    return cabecera.empty() ? nota : cabecera + "\r" + nota;
}
