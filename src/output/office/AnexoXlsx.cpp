// New sheets appended to an opened workbook's package: each a sheet part with
// inline strings (and a drawing for its pictures), the workbook, its
// relationships, the styles and the content types updated. The sheets of the
// package keep their parts as they were.
#include <algorithm>
#include <map>
#include <pugixml.hpp>

#include "output/office/EscritorXlsx.h"
#include "output/office/PaqueteOoxml.h"
#include "output/office/SumiderosHoja.h"
#include "output/office/XmlOoxml.h"
#include "platform/NumberFormat.h"

namespace {

constexpr const char* kRelHoja = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
constexpr const char* kRelDibujo = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing";
constexpr const char* kTipoHoja = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
constexpr const char* kTipoDibujo = "application/vnd.openxmlformats-officedocument.drawing+xml";

// The bits add up to an index from 0 to 7 into indices_: bold and right-aligned is 3, bold with
// wrapped text is 5.
enum BitsFormato { kNegrita = 1, kDerecha = 2, kAjuste = 4 };

// A target inside the workbook's folder is written relative to it, so "xl/worksheets/sheet4.xml"
// from "xl/" becomes "worksheets/sheet4.xml". A part elsewhere gets a leading slash, which makes
// the target absolute within the package.
std::string RelativoA(const std::string& carpeta, const std::string& parte) {
    return parte.starts_with(carpeta) ? parte.substr(carpeta.size()) : "/" + parte;
}

// The styles part with a bold font and the cell formats of the writer added.
class EstilosAnexo {
public:
    // Must succeed before any index is asked for. It answers false, with nothing changed, when the
    // part has no fonts or no cell formats. The document has to outlive this object, which keeps
    // nodes of it for the formats added later.
    bool Preparar(pugi::xml_document& estilos) {
        pugi::xml_node ss = estilos.child("styleSheet");
        pugi::xml_node fuentes = ss.child("fonts");
        pugi::xml_node xfs = ss.child("cellXfs");
        if (!fuentes || !xfs) return false;
        // The bold font starts as a copy of the workbook's first font, so bold cells keep its face
        // and size. It goes at the end because existing formats refer to fonts by position.
        pugi::xml_node base = fuentes.first_child();
        pugi::xml_node negrita = base ? fuentes.append_copy(base) : fuentes.append_child("font");
        if (!negrita.child("b")) negrita.prepend_child("b");
        // The zero-based position of the font just added: with five fonts before, it is 5 and the
        // count becomes 6.
        const int fuente = static_cast<int>(std::distance(fuentes.children("font").begin(), fuentes.children("font").end())) - 1;
        fuentes.attribute("count").set_value(fuente + 1);
        int n = static_cast<int>(std::distance(xfs.children("xf").begin(), xfs.children("xf").end()));
        // Bits 0 gets no new format and keeps index 0, the workbook's own first cell format. The
        // other seven follow the existing ones: with ten formats present, bits 1 gets 10, bits 7
        // gets 16 and the count becomes 17.
        for (int bits = 1; bits < 8; ++bits) {
            pugi::xml_node xf = xfs.append_child("xf");
            xf.append_attribute("numFmtId") = 0;
            xf.append_attribute("fontId") = bits & kNegrita ? fuente : 0;
            xf.append_attribute("fillId") = 0;
            xf.append_attribute("borderId") = 0;
            xf.append_attribute("xfId") = 0;
            if (bits & kNegrita) xf.append_attribute("applyFont") = 1;
            if (bits & (kDerecha | kAjuste)) {
                xf.append_attribute("applyAlignment") = 1;
                pugi::xml_node a = xf.append_child("alignment");
                if (bits & kDerecha) a.append_attribute("horizontal") = "right";
                if (bits & kAjuste) a.append_attribute("wrapText") = 1;
            }
            indices_[static_cast<std::size_t>(bits)] = n++;
        }
        xfs.attribute("count").set_value(n);
        ss_ = ss;
        xfs_ = xfs;
        fuenteNegrita_ = fuente;
        // Comes after ss_ and xfs_ are set, since adding a number format writes through both.
        fecha_ = Indice(0, kFormatoFechaExcel);
        return true;
    }
    int Indice(int bits) const { return indices_[static_cast<std::size_t>(bits)]; }
    // The bits' cell format with a number format, added when first asked for.
    int Indice(int bits, const std::string& numero) {
        if (numero.empty()) return Indice(bits);
        // The key is the pair of bits and format code, so a repeated request returns the stored
        // index and the styles grow only once per pair. The 0 put in here is replaced at the end,
        // when the position is known.
        const auto [it, nuevo] = conNumero_.try_emplace({bits, numero}, 0);
        if (!nuevo) return it->second;
        pugi::xml_node xf = xfs_.append_child("xf");
        xf.append_attribute("numFmtId") = FormatoNumero(numero);
        xf.append_attribute("fontId") = bits & kNegrita ? fuenteNegrita_ : 0;
        xf.append_attribute("fillId") = 0;
        xf.append_attribute("borderId") = 0;
        xf.append_attribute("xfId") = 0;
        xf.append_attribute("applyNumberFormat") = 1;
        if (bits & kNegrita) xf.append_attribute("applyFont") = 1;
        // Wrapping is not handled here: XmlHoja sets kAjuste only for text cells, and those ask
        // with an empty number format, which returns earlier.
        if (bits & kDerecha) {
            xf.append_attribute("applyAlignment") = 1;
            xf.append_child("alignment").append_attribute("horizontal") = "right";
        }
        // Counted again after the append, so the new format's zero-based index is the count less
        // one.
        const int n = static_cast<int>(std::distance(xfs_.children("xf").begin(), xfs_.children("xf").end()));
        xfs_.attribute("count").set_value(n);
        return it->second = n - 1;
    }
    int Fecha() const { return fecha_; }

private:
    // The number format's id, after the package's own formats.
    int FormatoNumero(const std::string& codigo) {
        pugi::xml_node formatos = ss_.child("numFmts");
        // The schema wants numFmts before the fonts, so a missing one is put at the front of the
        // style sheet.
        if (!formatos) formatos = ss_.prepend_child("numFmts");
        // One above the highest id in use, and never under 164, where custom formats begin. With
        // 164 and 170 present the new id is 171.
        int id = kPrimerFormatoPropio;
        for (pugi::xml_node f : formatos.children("numFmt")) id = std::max(id, f.attribute("numFmtId").as_int() + 1);
        pugi::xml_node f = formatos.append_child("numFmt");
        f.append_attribute("numFmtId") = id;
        f.append_attribute("formatCode") = codigo.c_str();
        const auto cuenta = std::distance(formatos.children("numFmt").begin(), formatos.children("numFmt").end());
        // An element created just above has no count yet, and set_value on a missing attribute
        // would do nothing.
        if (!formatos.attribute("count")) formatos.append_attribute("count");
        formatos.attribute("count").set_value(static_cast<int>(cuenta));
        return id;
    }

    static constexpr int kPrimerFormatoPropio = 164;
    int indices_[8] = {};
    int fecha_ = 0;
    int fuenteNegrita_ = 0;
    // Handles into the caller's styles document, not copies, so what is appended through them
    // appears when that document is written out.
    pugi::xml_node ss_, xfs_;
    std::map<std::pair<int, std::string>, int> conNumero_;
};

// Only the value goes through the XML escaping; the name is written as given and must already be a
// valid one.
void Atributo(std::string& s, const char* nombre, std::string_view valor) {
    s += ' ';
    s += nombre;
    s += "=\"";
    AnadirXml(s, valor);
    s += '"';
}

// Both numbers count from 1, with the row first: row 3, column 2 is "B3".
std::string Referencia(int fila, int columna) { return LetrasColumna(columna) + numfmt::IntToStr(fila); }

// Builds the text of one sheet without touching the package. The elements follow the order the
// schema fixes: views, columns, data, margins, page setup, header and footer, drawing. It can add
// cell formats to estilos on the way, so the styles part may be written out only after the last
// sheet.
std::string XmlHoja(const HojaExcel& h, EstilosAnexo& estilos, const std::string& idDibujo) {
    std::string s = kCabeceraXml;
    s += "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"";
    s += kNsRelaciones;
    s += "\"><sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr><sheetViews><sheetView workbookViewId=\"0\">";
    // The pane's corner is the first cell that scrolls. One frozen row and two frozen columns give
    // xSplit 2, ySplit 1, topLeftCell C2 and the bottomRight pane; with only one direction frozen,
    // the active pane is the one beside or below the split.
    if (h.filasCongeladas > 0 || h.columnasCongeladas > 0) {
        s += "<pane";
        if (h.columnasCongeladas > 0) Atributo(s, "xSplit", numfmt::IntToStr(h.columnasCongeladas));
        if (h.filasCongeladas > 0) Atributo(s, "ySplit", numfmt::IntToStr(h.filasCongeladas));
        Atributo(s, "topLeftCell", Referencia(h.filasCongeladas + 1, h.columnasCongeladas + 1));
        Atributo(s, "activePane", h.filasCongeladas == 0   ? "topRight"
                                  : h.columnasCongeladas == 0 ? "bottomLeft"
                                                              : "bottomRight");
        s += " state=\"frozen\"/>";
    }
    s += "</sheetView></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>";
    // The three lists may differ in length, so the longest decides and the widths are checked
    // against their own size inside the loop.
    const std::size_t columnas = std::max({h.columnasNegrita.size(), h.columnasDerecha.size(), h.anchos.size()});
    std::string cols;
    for (std::size_t c = 0; c < columnas; ++c) {
        const int col = static_cast<int>(c) + 1;
        // Rows count from 1, so row 0 asks about the column as a whole, as column 0 does for a row
        // further down.
        const int bits = (h.Negrita(0, col) ? kNegrita : 0) | (h.Derecha(col) ? kDerecha : 0);
        const double ancho = c < h.anchos.size() ? h.anchos[c] : 0;
        if (!bits && ancho <= 0) continue;
        cols += "<col";
        Atributo(cols, "min", numfmt::IntToStr(col));
        Atributo(cols, "max", numfmt::IntToStr(col));
        // A column listed only for its style still gets a width, the fallback one, but is not
        // marked as having a custom width.
        Atributo(cols, "width", numfmt::FloatToStr(ancho > 0 ? ancho : 8.43));
        if (ancho > 0) cols += " customWidth=\"1\"";
        if (bits) Atributo(cols, "style", numfmt::IntToStr(estilos.Indice(bits)));
        cols += "/>";
    }
    if (!cols.empty()) s += "<cols>" + cols + "</cols>";
    s += "<sheetData>";
    // Bold or height may be set for rows beyond the last one with cells, and those rows must be
    // written too.
    const std::size_t filas = std::max({h.filas.size(), h.filasNegrita.size(), h.altos.size()});
    for (std::size_t f = 0; f < filas; ++f) {
        const int fila = static_cast<int>(f) + 1;
        const bool negrita = h.Negrita(fila, 0);
        const double alto = f < h.altos.size() ? h.altos[f] : 0;
        const bool conCeldas = f < h.filas.size() && !h.filas[f].empty();
        // Rows with no cells, no bold and no height are left out; the r attribute of those written
        // keeps their numbers right across the gaps.
        if (!conCeldas && !negrita && alto <= 0) continue;
        s += "<row";
        Atributo(s, "r", numfmt::IntToStr(fila));
        if (alto > 0) {
            Atributo(s, "ht", numfmt::FloatToStr(alto));
            s += " customHeight=\"1\"";
        }
        // The row's style covers the cells that are not written. Those that are carry their own,
        // since a cell does not inherit from its row in the file.
        if (negrita) {
            Atributo(s, "s", numfmt::IntToStr(estilos.Indice(kNegrita)));
            s += " customFormat=\"1\"";
        }
        s += '>';
        // conCeldas is part of the condition because f may lie past the end of h.filas, and then
        // h.filas[f] must not be read.
        for (std::size_t c = 0; conCeldas && c < h.filas[f].size(); ++c) {
            const CeldaExcel& celda = h.filas[f][c];
            if (celda.Vacia()) continue;
            const int col = static_cast<int>(c) + 1;
            // A text with a line break needs the wrap bit, or Excel shows it on one line. A bold,
            // right-aligned text of two lines comes to 1 + 2 + 4 = 7.
            const int bits = (h.Negrita(fila, col) ? kNegrita : 0) | (h.Derecha(col) ? kDerecha : 0) |
                             (!celda.esNumero && celda.texto.find('\n') != std::string::npos ? kAjuste : 0);
            s += "<c";
            Atributo(s, "r", Referencia(fila, col));
            // A number with a format needs a style even when its bits are 0. Text cells pass an
            // empty format and so get one of the eight prepared indexes.
            if (bits || (celda.esNumero && !celda.formato.empty()))
                Atributo(s, "s", numfmt::IntToStr(estilos.Indice(bits, celda.esNumero ? celda.formato : std::string())));
            if (celda.esNumero) {
                s += "><v>" + numfmt::FloatToStr(celda.numero) + "</v></c>";
            } else {
                // The text stands in the cell itself, so the workbook's shared strings need no
                // change. The space attribute keeps leading and trailing blanks.
                s += " t=\"inlineStr\"><is><t xml:space=\"preserve\">";
                AnadirXml(s, celda.texto);
                s += "</t></is></c>";
            }
        }
        s += "</row>";
    }
    // One page wide and, with height 0, as many pages long as needed. This takes effect through
    // the fitToPage mark written at the top of the sheet.
    s += "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" "
         "footer=\"0.3\"/><pageSetup fitToWidth=\"1\" fitToHeight=\"0\"";
    if (h.Apaisada()) s += " orientation=\"landscape\"";
    s += "/>";
    const std::string cabecera = TextoCabeceraExcel(h.cabeceras);
    const std::string pie = TextoCabeceraExcel(h.pies);
    if (!cabecera.empty() || !pie.empty()) {
        s += "<headerFooter>";
        if (!cabecera.empty()) s += "<oddHeader>" + TextoXml(cabecera) + "</oddHeader>";
        if (!pie.empty()) s += "<oddFooter>" + TextoXml(pie) + "</oddFooter>";
        s += "</headerFooter>";
    }
    // The id belongs to the sheet's own relationships part, which PonerHoja writes when there are
    // pictures.
    if (!idDibujo.empty()) s += "<drawing r:id=\"" + idDibujo + "\"/>";
    s += "</worksheet>";
    return s;
}

// The drawing of a sheet's pictures, each anchored at column A of its row.
std::string XmlDibujo(const HojaExcel& h, const std::vector<std::string>& ids) {
    std::string s = kCabeceraXml;
    s += "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
         "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" xmlns:r=\"";
    s += kNsRelaciones;
    s += "\">";
    // ids runs parallel to h.imagenes: entry i is the relationship of picture i, so it must be at
    // least as long.
    for (std::size_t i = 0; i < h.imagenes.size(); ++i) {
        const auto& im = h.imagenes[i];
        const std::string n = numfmt::IntToStr(static_cast<std::int64_t>(i) + 1);
        // The size is given in EMU, in the anchor and again in the shape. Anchoring by one cell
        // keeps that size whatever the rows and columns below measure.
        const std::string cx = numfmt::IntToStr(EmuDePuntos(im.Ancho()));
        const std::string cy = numfmt::IntToStr(EmuDePuntos(im.Alto()));
        // The picture's row counts from 1 and the anchor's from 0, so a picture on row 5 is
        // written as 4.
        s += "<xdr:oneCellAnchor><xdr:from><xdr:col>0</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>" +
             numfmt::IntToStr(im.fila - 1) + "</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:ext cx=\"" + cx +
             "\" cy=\"" + cy +
             "\"/><xdr:pic><xdr:nvPicPr><xdr:cNvPr id=\"" + n + "\" name=\"Imagen " + n +
             "\"/><xdr:cNvPicPr/></xdr:nvPicPr><xdr:blipFill><a:blip r:embed=\"" + ids[i] +
             "\"/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill><xdr:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/>"
             "<a:ext cx=\"" + cx + "\" cy=\"" + cy + "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></xdr:spPr></xdr:pic><xdr:clientData/>"
             "</xdr:oneCellAnchor>";
    }
    s += "</xdr:wsDr>";
    return s;
}

// The sheet's part, and its drawing and pictures when it has any.
std::string PonerHoja(PaqueteOoxml& p, pugi::xml_node tipos, const HojaExcel& h, EstilosAnexo& estilos,
                      const std::string& carpetaLibro) {
    // The name is chosen now but the part is stored last, because the sheet's text needs the
    // drawing's id. Its relationships part is named after it, so the name must be known before the
    // drawing is made.
    const std::string parte = p.NombreLibre(carpetaLibro + "worksheets/sheet", ".xml");
    std::string idDibujo;
    if (!h.imagenes.empty()) {
        const std::string dibujo = p.NombreLibre(carpetaLibro + "drawings/drawing", ".xml");
        pugi::xml_document relsDibujo;
        relsDibujo.load_string(RelacionesVacias().c_str());
        std::vector<std::string> ids;
        for (const auto& im : h.imagenes) {
            const std::string media = p.NombreLibre(carpetaLibro + "media/imagecv", ".png");
            // Each picture is stored before the next name is asked for, so that the next search
            // finds this name taken.
            p.Poner(media, im.png.bytes);
            // Targets are relative to the part that refers to them. From the drawings folder, a
            // picture is reached by going up one level and into media.
            ids.push_back(AnadirRelacion(relsDibujo.child("Relationships"), kRelacionImagen, "../media/" + media.substr(media.rfind('/') + 1)));
        }
        p.Poner(dibujo, XmlDibujo(h, ids));
        p.Poner(RelacionesDe(dibujo), TextoDeXml(relsDibujo));
        AnadirTipo(tipos, dibujo, kTipoDibujo);
        pugi::xml_document relsHoja;
        relsHoja.load_string(RelacionesVacias().c_str());
        idDibujo = AnadirRelacion(relsHoja.child("Relationships"), kRelDibujo,
                                  "../drawings/" + dibujo.substr(dibujo.rfind('/') + 1));
        // Written only for a sheet with pictures; without them idDibujo stays empty and the sheet
        // has no drawing element.
        p.Poner(RelacionesDe(parte), TextoDeXml(relsHoja));
    }
    // A sheet with its own contenido is written from that and needs only the date format; the
    // others are built from their cells.
    p.Poner(parte, h.contenido ? XmlHojaContenido(*h.contenido, estilos.Fecha()) : XmlHoja(h, estilos, idDibujo));
    AnadirTipo(tipos, parte, kTipoHoja);
    return parte;
}

}  // namespace

// hojas is the whole workbook in its final order: an entry with origen of 0 or more stands for
// that sheet of the package, a negative one for a new sheet. The work is done on a copy, so
// original stays as it was when anything fails. On false, motivo holds the reason.
bool AnadirHojasXlsx(const PaqueteOoxml& original, const std::vector<std::unique_ptr<HojaExcel>>& hojas, int actual,
                     const std::string& ruta, std::string& motivo) {
    PaqueteOoxml p = original;
    // Set in advance as the reason for each early return below; it is cleared just before saving.
    motivo = "Archivo incorrecto";
    pugi::xml_document raiz, tipos, libro, relsLibro, estilos;
    if (!CargarParte(p, "_rels/.rels", raiz) || !CargarParte(p, "[Content_Types].xml", tipos)) return false;
    const std::string partelibro = DestinoRelacion(raiz, "", "/officeDocument");
    const std::string carpetaLibro = CarpetaParte(partelibro);
    if (partelibro.empty() || !CargarParte(p, partelibro, libro) || !CargarParte(p, RelacionesDe(partelibro), relsLibro))
        return false;
    const std::string parteEstilos = DestinoRelacion(relsLibro, carpetaLibro, "/styles");
    EstilosAnexo formatos;
    // Preparar changes the styles document, which must live as long as formatos is used.
    if (parteEstilos.empty() || !CargarParte(p, parteEstilos, estilos) || !formatos.Preparar(estilos)) return false;
    pugi::xml_node nodoLibro = libro.child("workbook");
    pugi::xml_node hojasLibro = nodoLibro.child("sheets");
    // Kept by position, because h.origen is an index into this order.
    std::vector<pugi::xml_node> originales(hojasLibro.children("sheet").begin(), hojasLibro.children("sheet").end());
    unsigned maxId = 0;
    // New sheets take ids above the highest in use: with 1 and 4 present the first new one gets 5.
    for (const pugi::xml_node h : originales) maxId = std::max(maxId, h.attribute("sheetId").as_uint());
    // The new list is built in a document of its own, so the original nodes stay in place to be
    // copied from in any order.
    pugi::xml_document nuevas;
    pugi::xml_node lista = nuevas.append_child("sheets");
    pugi::xml_node nodoTipos = tipos.child("Types");
    AnadirExtension(nodoTipos, "png", "image/png");
    std::map<int, int> posicion;
    for (std::size_t i = 0; i < hojas.size(); ++i) {
        const HojaExcel& h = *hojas[i];
        pugi::xml_node nodo;
        if (h.origen >= 0) {
            if (static_cast<std::size_t>(h.origen) >= originales.size()) return false;
            // The copy keeps the sheet's id and its relationship, so it still leads to the same
            // part; only its name and place change. An original that no entry names does not reach
            // the new list.
            nodo = lista.append_copy(originales[static_cast<std::size_t>(h.origen)]);
            nodo.attribute("name").set_value(h.nombre.c_str());
            // Old position to new one, needed below for the names that are tied to a sheet by
            // position.
            posicion[h.origen] = static_cast<int>(i);
            continue;
        }
        const std::string parte = PonerHoja(p, nodoTipos, h, formatos, carpetaLibro);
        const std::string id = AnadirRelacion(relsLibro.child("Relationships"), kRelHoja, RelativoA(carpetaLibro, parte));
        nodo = lista.append_child("sheet");
        nodo.append_attribute("name") = h.nombre.c_str();
        nodo.append_attribute("sheetId") = ++maxId;
        nodo.append_attribute("r:id") = id.c_str();
    }
    // Put beside the old list before that is removed, so the element keeps its place among the
    // workbook's children, where order matters. After the removal the nodes in originales are no
    // longer valid.
    pugi::xml_node nuevasHojas = nodoLibro.insert_copy_after(lista, hojasLibro);
    nodoLibro.remove_child(hojasLibro);
    nuevasHojas.set_name("sheets");
    // localSheetId is a position in the sheet list, not a sheet id, so it has to follow the move:
    // if sheet 2 is now first, its names change from 2 to 0. Names of a sheet that is gone are
    // removed; names without the attribute belong to the whole workbook and stay.
    for (pugi::xml_node n = nodoLibro.child("definedNames").first_child(); n;) {
        // Taken before the node may be removed, since a removed node has no next one.
        pugi::xml_node siguiente = n.next_sibling();
        if (pugi::xml_attribute local = n.attribute("localSheetId")) {
            const auto it = posicion.find(local.as_int());
            if (it == posicion.end()) n.parent().remove_child(n);
            else local.set_value(it->second);
        }
        n = siguiente;
    }
    for (pugi::xml_node v : nodoLibro.child("bookViews").children("workbookView")) {
        // The first visible tab was a position in the old order, so it is dropped; the active one
        // is set anew, with a negative actual taken as the first sheet.
        v.remove_attribute("firstSheet");
        if (!v.attribute("activeTab")) v.append_attribute("activeTab");
        v.attribute("activeTab").set_value(std::max(0, actual));
    }
    // The four shared parts are written out only here, since each new sheet may have added a
    // relationship, a cell format or a content type.
    p.Poner(partelibro, TextoDeXml(libro));
    p.Poner(RelacionesDe(partelibro), TextoDeXml(relsLibro));
    p.Poner(parteEstilos, TextoDeXml(estilos));
    p.Poner("[Content_Types].xml", TextoDeXml(tipos));
    motivo.clear();
    return p.Guardar(ruta, motivo);
}
