/*
 * Builds the HTML of the result tables and adds it to the results document. PiezasTabla splits a
 * wide grid into column ranges, PiezaColoreada or PiezaSimple turns each range into a table
 * through Filas, and AgregarPiezas joins them and registers the whole as one object. The public
 * operations first hand the grid to the Office mirror, if there is one, and then write the HTML
 * with callado_ raised.
 */
#include "output/TablasResultados.h"

#include <algorithm>

#include "output/DocumentoResultados.h"
#include "output/ResultadosOffice.h"
#include "output/TextoHtml.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "study/Propietats.h"

namespace {

constexpr std::string_view kFinLinea = "\r\n";
constexpr std::string_view kMarcaPagina = "(#)";
constexpr std::size_t kMaxTrasMarca = 1000;

std::string Contenido(const RejillaTexto& r, int c, int f) {
    const std::string& t = r.Celda(c, f);
    // An empty cell gets a non-breaking space so that it still has content, and is not set in bold
    // even when fixed.
    if (t.empty()) return "&nbsp;";
    const std::string html = EscaparCelda(t);
    const bool fija = f < r.filasFijas || c < r.columnasFijas;
    return fija ? "<b>" + html + "</b>" : html;
}

std::string CeldaColoreada(const RejillaTexto& r, int c, int f, const std::string& atributo) {
    // Only fixed cells carry the attribute; data cells show the table's own background. The first
    // column is aligned left against the right alignment that Filas gives the whole row.
    const bool fija = f < r.filasFijas || c < r.columnasFijas;
    std::string td;
    if (fija)
        td = c == 0 ? " <TD align=\"left\" " + atributo + ">" : " <TD " + atributo + ">";
    else
        td = c == 0 ? " <TD align=\"left\">" : " <TD>";
    return td + Contenido(r, c, f) + "</TD>";
}

std::string CeldaSimple(const RejillaTexto& r, int c, int f) {
    return std::string(c == 0 ? " <TD align=\"left\">" : " <TD>") + Contenido(r, c, f) + "</TD>";
}

template <class Celda>
std::string Filas(const RejillaTexto& r, int desde, int hasta, Celda celda) {
    std::string out;
    for (int f = 0; f < r.Filas(); ++f) {
        out += "\t<TR align=\"right\">";
        // The fixed columns are repeated in every piece, and the range then starts after them.
        // Since all rows are run through, the fixed rows are repeated as well.
        for (int c = 0; c < std::min(r.columnasFijas, r.Columnas()); ++c) out += celda(c, f);
        for (int c = std::max(desde, r.columnasFijas); c < std::min(hasta, r.Columnas()); ++c) out += celda(c, f);
        out += "</TR>";
        out += kFinLinea;
    }
    return out;
}

}  // namespace

std::string TextoCabeceraTabla(std::string_view texto, int alineacion) {
    std::string html;
    // The text is escaped before the line breaks are put in; the other way round the <BR> tags
    // would be escaped too.
    const std::string escapado = EscaparHtml(texto);
    for (std::size_t i = 0; i < escapado.size(); ++i) {
        const char c = escapado[i];
        // Skipping the CR of a CR LF pair makes one break of it, while a lone CR or LF also gives
        // one.
        if (c == '\r' && i + 1 < escapado.size() && escapado[i + 1] == '\n') continue;
        if (c == '\r' || c == '\n')
            html += "<BR>";
        else
            html += c;
    }
    if (alineacion == 1) return "<div align=\"center\">" + html + "</div>";
    if (alineacion == 2) return "<div align=\"right\">" + html + "</div>";
    return html;
}

OpcionesTabla OpcionesTablaDe(const TPropietats& o, const TextosPagina& t) {
    return {TextoCabeceraTabla(t.cabecera, t.alineacionCabecera), TextoCabeceraTabla(t.pie, t.alineacionPie),
            ColorHtml(o.ColorFondoCap), ColorHtml(o.ColorFondoDades)};
}

std::string NumerarCabecera(std::string_view texto, int numero) {
    // Only the first mark is replaced: "Tabla (#) de datos" with number 3 gives "Tabla 3 de
    // datos". The limit applies to what follows the mark; a text without a mark comes back whole.
    const std::size_t marca = texto.find(kMarcaPagina);
    if (marca == std::string_view::npos) return std::string(texto);
    const std::string_view resto = texto.substr(marca + kMarcaPagina.size());
    return std::string(texto.substr(0, marca)) + numfmt::IntToStr(numero) +
           cp1252::Left(resto, kMaxTrasMarca);
}

std::vector<std::pair<int, int>> PiezasTabla(int columnas, int columnasFijas, int limite) {
    // The second test also protects the loop below: with no room left for data columns the step
    // would be 0 or negative and desde would never reach the end.
    if (columnas <= limite || columnasFijas >= limite) return {{columnasFijas, columnas}};
    // For 20 columns, 2 of them fixed, and a limit of 10, each piece takes 8 data columns: 2 to
    // 10, 10 to 18 and 18 to 20, the end not included.
    const int porPieza = limite - columnasFijas;
    std::vector<std::pair<int, int>> piezas;
    for (int desde = columnasFijas; desde < columnas; desde += porPieza)
        piezas.emplace_back(desde, std::min(columnas, desde + porPieza));
    return piezas;
}

std::string PiezaColoreada(const RejillaTexto& r, int desde, int hasta, int numero, const OpcionesTabla& o) {
    // With equal colours the attribute is left out, because the table's background already shows
    // the right one.
    const std::string atributo =
        o.colorCabecera != o.colorDatos ? "BGCOLOR=\"" + o.colorCabecera + "\"" : std::string();
    std::string out = NumerarCabecera(o.cabecera, numero);
    out += kFinLinea;
    out += "<LEFT><TABLE BORDER=1 CELLSPACING=1 CELLPADDING=2 BGCOLOR=\"" + o.colorDatos + "\">";
    out += Filas(r, desde, hasta, [&](int c, int f) { return CeldaColoreada(r, c, f, atributo); });
    out += kFinLinea;
    out += "</TABLE></LEFT>";
    out += NumerarCabecera(o.pie, numero);
    return out;
}

std::string PiezaSimple(const RejillaTexto& r, int desde, int hasta) {
    std::string out(kFinLinea);
    out += "<LEFT><TABLE BORDER CELLSPACING=1 CELLPADDING=2>";
    out += Filas(r, desde, hasta, [&](int c, int f) { return CeldaSimple(r, c, f); });
    out += kFinLinea;
    out += "</TABLE></LEFT><BR>";
    return out;
}

RejillaTexto Transponer(const RejillaTexto& r, int grupo, std::string_view separador) {
    // A group below 1 would keep the column loop from advancing.
    grupo = std::max(1, grupo);
    const int fijas = std::min(r.columnasFijas, r.Columnas());
    const int datos = r.Columnas() - fijas;
    // Rows and columns change places, the fixed counts included, and the division rounds up. For 7
    // columns, 1 of them fixed, and groups of 3, the result has 3 rows: the fixed column, columns
    // 1 to 3 and columns 4 to 6.
    RejillaTexto t(r.Filas(), fijas + (datos + grupo - 1) / grupo, r.filasFijas, fijas);
    int k = 0;
    for (int c = 0; c < r.Columnas(); c += c < fijas ? 1 : grupo, ++k) {
        for (int f = 0; f < r.Filas(); ++f) {
            std::string celda = r.Celda(c, f);
            // Only data cells are joined; in the fixed rows the text of the group's first column
            // stands for the whole group. The last group may be shorter, hence the check against
            // the column count.
            if (f >= r.filasFijas && c >= fijas)
                for (int j = 1; j < grupo && c + j < r.Columnas(); ++j) {
                    celda += separador;
                    celda += r.Celda(c + j, f);
                }
            t.PonerCelda(f, k, std::move(celda));
        }
    }
    return t;
}

// ---- the document's table operations

void DocumentoResultados::AgregarPiezas(const RejillaTexto& rejilla, std::string_view nombre,
                                        const TextosPagina* coloreada, bool mostrar, int limite) {
    if (!enBloque_) InsertarLogotipo();
    const OpcionesTabla opciones = OpcionesTablaDe(Opciones(), coloreada ? *coloreada : TextosPagina{});
    if (limite < 0) limite = Opciones().ColsTrunc;
    // Taken after the logo, so that the registered object starts at the table and not before the
    // logo.
    const std::size_t inicio = Posicion();
    const std::string unico = NombreUnico(nombre);
    std::string html;
    // The pieces count from 1 in each table, and the number fills the page mark in both header and
    // footer of coloured pieces.
    int numero = 1;
    for (const auto& [desde, hasta] : PiezasTabla(rejilla.Columnas(), rejilla.columnasFijas, limite))
        html += coloreada ? PiezaColoreada(rejilla, desde, hasta, numero++, opciones)
                          : PiezaSimple(rejilla, desde, hasta);
    if (enBloque_) {
        // In a block the HTML is only gathered; inserting, refreshing and bringing the view to the
        // front are left out here.
        bloque_ += html;
    } else {
        Insertar(html);
        Refrescar();
        if (mostrar && vista_) vista_->TraerAlFrente(true);
    }
    Registrar(kObjetoTabla, inicio, Posicion(), unico);
}

void DocumentoResultados::AgregarTabla(const RejillaTexto& rejilla, std::string_view titulo, bool mostrar,
                                       std::string_view nombre, int limite, const TextosPagina& textos) {
    if (Espejo()) Espejo()->Tabla(rejilla, titulo);
    // A counter and not a flag, because AgregarTablaTranspuesta raises it around its call to this
    // method; the decrement below then leaves it raised for the outer call.
    ++callado_;
    // The logo must come before the title, so it cannot wait for AgregarPiezas.
    if (!enBloque_) InsertarLogotipo();
    if (!titulo.empty()) AgregarTitulo(titulo);
    AgregarPiezas(rejilla, nombre, &textos, mostrar, limite);
    --callado_;
    if (!enBloque_) ActualizarArbolResultados();
}

void DocumentoResultados::AgregarTablaHTML(const RejillaTexto& rejilla, bool mostrar, std::string_view nombre) {
    // The mirror gets the same column limit that -1 selects in AgregarPiezas, so both outputs are
    // split at the same columns.
    if (Espejo()) Espejo()->TablaHTML(rejilla, Opciones().ColsTrunc);
    ++callado_;
    AgregarPiezas(rejilla, nombre, nullptr, mostrar, -1);
    --callado_;
}

void DocumentoResultados::AgregarTablaTranspuesta(const RejillaTexto& rejilla, std::string_view titulo, bool mostrar,
                                                  int grupo, std::string_view nombre) {
    // The grid is transposed twice because the separators differ: cell lines are parted by CR for
    // Office and by <BR> for the HTML.
    if (Espejo()) Espejo()->Tabla(Transponer(rejilla, grupo, "\r"), titulo);
    ++callado_;
    AgregarTabla(Transponer(rejilla, grupo, "<BR>"), titulo, mostrar, nombre);
    --callado_;
}
