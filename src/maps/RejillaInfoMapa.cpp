/*
 * Builds text grids from a layer's objects or a shapefile table and derives others from them. Both
 * builders put headers in row 0 and row numbers in column 0, so data starts at cell (1, 1) and
 * "Valor" is the last column. The copy, the list of groupable headers and the grouping work on
 * that layout alone and need not know which builder made the grid. Grouping returns a new grid and
 * leaves its input untouched.
 */
#include "maps/RejillaInfoMapa.h"

#include <algorithm>
#include <unordered_map>

#include "model/Misc.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"

namespace {

std::string Numero(int n) { return numfmt::IntToStr(n); }

}  // namespace

CeldasRejilla RejillaDeObjetos(const MapLayer& capa) {
    const int objetos = static_cast<int>(capa.objetos.size());
    CeldasRejilla c(3, objetos + 1);
    c.PonerCelda(1, 0, "Descripción");
    c.PonerCelda(2, 0, "Valor");
    for (int i = 0; i < objetos; ++i) {
        const MapObject& o = capa.objetos[static_cast<std::size_t>(i)];
        c.PonerCelda(0, i + 1, Numero(i + 1));
        c.PonerCelda(1, i + 1, o.titulo);
        c.PonerCelda(2, i + 1, numfmt::FloatToStr(o.valor));
    }
    return c;
}

CeldasRejilla RejillaDeCampos(const AttributeTable& tabla, const std::vector<std::string>& campos) {
    const int k = static_cast<int>(campos.size());
    const int filas = static_cast<int>(tabla.filas.size());
    CeldasRejilla c(k + 2, filas + 1);
    // Each field name is resolved to its table column once, before the walk over the records; a
    // negative entry marks a field the table lacks.
    std::vector<int> columnas;
    for (int j = 0; j < k; ++j) {
        columnas.push_back(tabla.Campo(campos[static_cast<std::size_t>(j)]));
        c.PonerCelda(j + 1, 0, campos[static_cast<std::size_t>(j)]);
    }
    c.PonerCelda(k + 1, 0, "Valor");
    for (int r = 0; r < filas; ++r) {
        const auto& fila = tabla.filas[static_cast<std::size_t>(r)];
        c.PonerCelda(0, r + 1, Numero(r + 1));
        for (int j = 0; j < k; ++j) {
            const int col = columnas[static_cast<std::size_t>(j)];
            // A record may hold fewer texts than the table has columns, so the index is also
            // checked against the row; the cell then stays empty.
            if (col >= 0 && static_cast<std::size_t>(col) < fila.size())
                c.PonerCelda(j + 1, r + 1, fila[static_cast<std::size_t>(col)]);
        }
        c.PonerCelda(k + 1, r + 1, Numero(r + 1));
    }
    return c;
}

std::string TextoCopiaRejilla(const CeldasRejilla& celdas, int izquierda, int arriba, int derecha, int abajo) {
    std::string texto;
    // Only the two outer columns are copied: a range from 1 to 3 leaves out column 2, and a range
    // of one column writes its text twice. With arriba above abajo the result is empty.
    for (int f = arriba; f <= abajo; ++f)
        texto += celdas.Celda(izquierda, f) + "\t" + celdas.Celda(derecha, f) + "\r\n";
    return texto;
}

std::vector<std::string> CamposAgrupables(const CeldasRejilla& celdas) {
    std::vector<std::string> campos;
    // A grid of three columns (number, "Descripción", "Valor") offers just column 1.
    for (int c = 1; c + 1 < celdas.Columnas(); ++c) campos.push_back(celdas.Celda(c, 0));
    return campos;
}

CeldasRejilla AgruparRejilla(const CeldasRejilla& celdas, const std::string& campo) {
    int columna = -1;
    // The first column with the header wins when names repeat. The last column is searched too,
    // although CamposAgrupables does not offer it.
    for (int c = 1; c < celdas.Columnas() && columna < 0; ++c)
        if (celdas.Celda(c, 0) == campo) columna = c;
    if (columna < 0) return celdas;
    const std::string separador = TMisc::SeparadorLista();
    // Each distinct text (by its upper-case form) keeps the form first met and,
    // per column, the texts of the rows that match that form exactly.
    struct Grupo {
        std::string clave;
        std::string forma;
        std::vector<std::string> textos;
        // Tells a column with no text yet from one whose first text was empty, so that an empty
        // text still gets its separator.
        std::vector<bool> empezados;
    };
    std::unordered_map<std::string, std::size_t> indice;
    std::vector<Grupo> grupos;
    const auto columnas = static_cast<std::size_t>(celdas.Columnas());
    for (int r = 1; r < celdas.Filas(); ++r) {
        const std::string& texto = celdas.Celda(columna, r);
        std::string clave = cp1252::Upper(texto);
        // emplace copies the key and leaves the map alone when it is already there, so clave can
        // still be moved into the new group below.
        const auto [pos, nuevo] = indice.emplace(clave, grupos.size());
        if (nuevo) grupos.push_back({std::move(clave), texto, std::vector<std::string>(columnas), std::vector<bool>(columnas)});
        // Taken after the push_back, which may reallocate the vector and would leave an earlier
        // reference dangling.
        Grupo& g = grupos[pos->second];
        // Rows "Sol", "sol", "Sol" make one group named "Sol" that joins the texts of the first
        // and third rows.
        if (texto != g.forma) continue;
        for (std::size_t c = 1; c < columnas; ++c) {
            if (static_cast<int>(c) == columna) continue;
            if (g.empezados[c]) g.textos[c] += separador;
            g.textos[c] += celdas.Celda(static_cast<int>(c), r);
            g.empezados[c] = true;
        }
    }
    // Sorting moves the groups, so the positions held in indice no longer apply from here on. Keys
    // that compare equal keep the order in which they were met.
    std::stable_sort(grupos.begin(), grupos.end(),
                     [](const Grupo& a, const Grupo& b) { return cp1252::Compare(a.clave, b.clave) < 0; });
    CeldasRejilla agrupada(celdas.Columnas(), static_cast<int>(grupos.size()) + 1);
    for (int c = 0; c < celdas.Columnas(); ++c) agrupada.PonerCelda(c, 0, celdas.Celda(c, 0));
    for (std::size_t i = 0; i < grupos.size(); ++i) {
        const int fila = static_cast<int>(i) + 1;
        // Groups are numbered afresh from 1; the row numbers of the source grid are not carried
        // over.
        agrupada.PonerCelda(0, fila, Numero(fila));
        agrupada.PonerCelda(columna, fila, grupos[i].forma);
        for (std::size_t c = 1; c < columnas; ++c)
            if (static_cast<int>(c) != columna) agrupada.PonerCelda(static_cast<int>(c), fila, std::move(grupos[i].textos[c]));
    }
    return agrupada;
}
