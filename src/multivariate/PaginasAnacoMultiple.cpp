/*
 * Serves the four result tables of one multiple correspondence pass to three outlets: printing,
 * the results window and text export. Rejilla and NombrePagina turn a page into its table and its
 * translated name, and the other methods build on that pair, so a new page has to be added to both
 * switches and to kPaginasAnacoMultiple. Nothing here changes the stored tables.
 */
#include "multivariate/PaginasAnacoMultiple.h"

#include <algorithm>

#include "multivariate/TablasInforme.h"
#include "shell/Traduccion.h"
#include "stats/ExportacionRejilla.h"

std::string TPaginasAnacoMultiple::TituloResultado() const {
    return Traducir(kTituloVentanaAnacoMultiple) + " " + titulo_;
}

// The reference points into this object, so it is good only while the window result is alive.
// Coordenadas leaves the switch by break and shares the final return, which gives every path a
// table.
const RejillaTexto& TPaginasAnacoMultiple::Rejilla(PaginaAnacoMultiple pagina) const {
    switch (pagina) {
        case PaginaAnacoMultiple::Burt: return rejillas_.datos;
        case PaginaAnacoMultiple::Dimensiones: return rejillas_.factores;
        case PaginaAnacoMultiple::Contribuciones: return rejillas_.contribuciones;
        case PaginaAnacoMultiple::Coordenadas: break;
    }
    return rejillas_.coordenadas;
}

std::string TPaginasAnacoMultiple::NombrePagina(PaginaAnacoMultiple pagina) {
    switch (pagina) {
        case PaginaAnacoMultiple::Burt: return Traducir("Tabla de Burt");
        case PaginaAnacoMultiple::Dimensiones: return Traducir("Dimensiones");
        case PaginaAnacoMultiple::Contribuciones: return Traducir("Contribuciones");
        case PaginaAnacoMultiple::Coordenadas: break;
    }
    return Traducir("Coordenadas");
}

PeticionImpresion TPaginasAnacoMultiple::PeticionPagina(PaginaAnacoMultiple pagina, bool directa) const {
    PeticionImpresion p;
    const RejillaTexto& g = Rejilla(pagina);
    // The dimensions page prints under a longer subtitle than its page name; the others reuse the
    // name.
    p.subtitulo = pagina == PaginaAnacoMultiple::Dimensiones ? Traducir("Valores de las dimensiones") : NombrePagina(pagina);
    p.tituloTrabajo = p.subtitulo;
    if (directa) p.titulo = Traducir(kTituloAnacoMultiple);
    p.multiple = pagina != PaginaAnacoMultiple::Dimensiones;
    p.centrarPrimera = false;
    switch (pagina) {
        case PaginaAnacoMultiple::Burt: {
            // A column group starts at each non-fixed column with a heading in row 0. With one
            // fixed column and headings "A", "", "B", "", the starts are 1 and 3.
            for (int c = g.columnasFijas; c < g.Columnas(); ++c)
                if (!g.Celda(c, 0).empty()) p.listas.iniciosGruposColumna.push_back(c);
            GruposImpresion(p, g, {}, true);
            break;
        }
        case PaginaAnacoMultiple::Dimensiones:
            // Row 0 is left out and each dimension row forms its own group; Filas() - 1 keeps f
            // inside a table shorter than the maximum.
            for (int f = 1; f <= std::min(kMaxDimensionesAnacoMultiple, g.Filas() - 1); ++f)
                p.listas.iniciosGruposFila.push_back(f);
            GruposImpresion(p, g, {}, false);
            break;
        case PaginaAnacoMultiple::Contribuciones: GruposImpresion(p, g, {3, 9, 15}, true); break;
        case PaginaAnacoMultiple::Coordenadas: GruposImpresion(p, g, {3, 5, 11}, true); break;
    }
    return p;
}

void TPaginasAnacoMultiple::InformePagina(PaginaAnacoMultiple pagina, SalidaEstadisticos& salida) const {
    // Only the dimensions table carries the analysis title; the other pages pass an empty one.
    InformePaginaTabla(salida, pagina == PaginaAnacoMultiple::Dimensiones ? TituloResultado() : "", NombrePagina(pagina),
                       Rejilla(pagina));
}

std::string TPaginasAnacoMultiple::TextoExportacion() const {
    std::string texto;
    for (PaginaAnacoMultiple p : kPaginasAnacoMultiple) texto += TextoExportacionResultado(NombrePagina(p), Rejilla(p));
    return texto;
}
