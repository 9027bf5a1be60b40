// The Word writer's operations for the results document.
#include <algorithm>
#include <pugixml.hpp>

#include "output/office/FormatoResultadosOffice.h"
#include "output/office/MsWord.h"
#include "output/office/XmlOoxml.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"

namespace {

constexpr const char* kNsW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
// Point size of the empty paragraphs that EscribirTabla leaves after a grid.
constexpr int kTamTrasTabla = 6;

// w:sz counts half-points, so 7 points are written as "14".
std::string Medios(int puntos) { return numfmt::IntToStr(puntos * 2); }

std::string Fuentes(const std::string& nombre) {
    const std::string f = TextoXml(nombre);
    return "<w:rFonts w:ascii=\"" + f + "\" w:hAnsi=\"" + f + "\" w:cs=\"" + f + "\"/>";
}

// lados holds side names parted by single blanks, each one becoming an element. The callers list
// them in the order the schema asks for: top, left, bottom, right, insideH, insideV. grosor is in
// eighths of a point, so 8 draws a line of one point.
std::string BordesTabla(const char* lados, int grosor) {
    std::string s = "<w:tblBorders>";
    for (std::string_view resto = lados; !resto.empty();) {
        // For the last name find gives npos; the minimum turns that into the rest's length, and
        // the loop then ends on an empty view.
        const std::size_t fin = std::min(resto.find(' '), resto.size());
        s += "<w:" + std::string(resto.substr(0, fin)) + " w:val=\"single\" w:sz=\"" + numfmt::IntToStr(grosor) +
             "\" w:space=\"0\" w:color=\"auto\"/>";
        resto = fin < resto.size() ? resto.substr(fin + 1) : std::string_view();
    }
    return s + "</w:tblBorders>";
}

// A table style with a bold heading row; sombra shades that row.
std::string EstiloTabla(const char* id, const char* nombre, const std::string& bordes, bool sombra) {
    // id and nombre go in unescaped, so they must hold no characters special to XML.
    return std::string("<w:style w:type=\"table\" w:styleId=\"") + id + "\"><w:name w:val=\"" + nombre +
           "\"/><w:basedOn w:val=\"TableNormal\"/><w:tblPr>" + bordes +
           "</w:tblPr><w:tblStylePr w:type=\"firstRow\"><w:rPr><w:b/></w:rPr>" +
           (sombra ? "<w:tcPr><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"D9E2F3\"/></w:tcPr>" : "") +
           "</w:tblStylePr></w:style>";
}

// The results' styles: the font (size + 2) and colour of the whole text, the
// first heading, the caption, the two index styles and the table looks.
std::string EstilosResultados(const std::string& fuente, int tam, std::int32_t color) {
    // tam is used here as it comes; NuevoDocumento has already added the 2. With tam 9 the text
    // gets w:sz 18 and the heading 26, that is 9 + 4 = 13 points. Heading1 and Caption name no
    // font or colour of their own, so they take both from docDefaults.
    return std::string(kCabeceraXml) + "<w:styles xmlns:w=\"" + kNsW + "\"><w:docDefaults><w:rPrDefault><w:rPr>" +
           Fuentes(fuente) + "<w:color w:val=\"" + HexDeColorref(color) + "\"/><w:sz w:val=\"" + Medios(tam) +
           "\"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:jc w:val=\"left\"/></w:pPr></w:pPrDefault>"
           "</w:docDefaults>"
           "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
           "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/>"
           "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/><w:pPr><w:keepNext/>"
           "<w:spacing w:before=\"240\" w:after=\"60\"/><w:outlineLvl w:val=\"0\"/></w:pPr><w:rPr><w:b/>"
           "<w:sz w:val=\"" + Medios(tam + 4) + "\"/></w:rPr></w:style>"
           "<w:style w:type=\"paragraph\" w:styleId=\"Caption\"><w:name w:val=\"caption\"/>"
           "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/><w:rPr><w:b/></w:rPr></w:style>"
           "<w:style w:type=\"paragraph\" w:styleId=\"TOC1\"><w:name w:val=\"toc 1\"/><w:basedOn w:val=\"Normal\"/>"
           "<w:next w:val=\"Normal\"/></w:style>"
           "<w:style w:type=\"paragraph\" w:styleId=\"TableofFigures\"><w:name w:val=\"table of figures\"/>"
           "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/></w:style>"
           "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name w:val=\"Normal Table\"/>"
           "<w:tblPr><w:tblCellMar><w:left w:w=\"108\" w:type=\"dxa\"/><w:right w:w=\"108\" w:type=\"dxa\"/>"
           "</w:tblCellMar></w:tblPr></w:style>" +
           EstiloTabla(IdEstiloTabla(EstiloTablaWord::Lineas), "Celvane Lines", BordesTabla("top bottom insideH", 8),
                       false) +
           EstiloTabla(IdEstiloTabla(EstiloTablaWord::Cuadricula), "Celvane Grid",
                       BordesTabla("top left bottom right insideH insideV", 4), false) +
           EstiloTabla(IdEstiloTabla(EstiloTablaWord::Lista), "Celvane List", BordesTabla("top bottom insideH", 4),
                       true) +
           "</w:styles>";
}

// Refreshes the fields (indexes, captions) when an office program opens the document.
std::string AjustesResultados() {
    return std::string(kCabeceraXml) + "<w:settings xmlns:w=\"" + kNsW +
           "\"><w:updateFields w:val=\"true\"/></w:settings>";
}

std::string PropiedadesTexto(bool negrita, int tam, std::int32_t color, bool subrayado) {
    // The schema fixes the order of these elements: w:b, w:color, w:sz, w:u.
    std::string s = "<w:rPr>";
    if (negrita) s += "<w:b/>";
    s += "<w:color w:val=\"" + HexDeColorref(color) + "\"/><w:sz w:val=\"" + Medios(tam) + "\"/>";
    if (subrayado) s += "<w:u w:val=\"single\"/>";
    return s + "</w:rPr>";
}

// The pieces of a text that its CRs (or line ends) end; the rest after the last one is not a paragraph.
std::vector<std::string_view> ParrafosTerminados(std::string_view texto) {
    // The pieces are views into texto, so the string behind it must outlive them. "a\rb\r" gives
    // "a" and "b", while "a" alone gives nothing; that is why the callers add a CR first.
    std::vector<std::string_view> piezas;
    std::size_t inicio = 0;
    for (std::size_t fin; (fin = texto.find_first_of("\r\n", inicio)) != std::string_view::npos;) {
        piezas.push_back(texto.substr(inicio, fin - inicio));
        // CR LF counts as one end; two CRs in a row give an empty piece between them.
        inicio = fin + (texto.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
    }
    return piezas;
}

void Ejecucion(std::string& s, std::string_view texto) {
    // Without xml:space the blanks at either end, such as the one after a caption's label, could
    // be lost.
    s += "<w:r><w:t xml:space=\"preserve\">";
    AnadirXml(s, texto);
    s += "</w:t></w:r>";
}

// A field's start up to its shown result, and its end.
void InicioCampo(std::string& s, const std::string& instruccion) {
    // What the caller writes after this is the field's shown result, and FinCampo must follow it.
    // The two may stand in different paragraphs, as they do in InsertarIndice.
    s += "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\">";
    AnadirXml(s, instruccion);
    s += "</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>";
}

void FinCampo(std::string& s) { s += "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>"; }

void CeldaTabla(std::string& s, const std::string& texto, double ancho) {
    // Points to twentieths of a point: a width of 50.5 is written as 1010. EscribirTabla converts
    // the grid columns in the same way, so cell and column widths agree.
    s += "<w:tc><w:tcPr><w:tcW w:w=\"" + numfmt::IntToStr(static_cast<std::int64_t>(ancho * 20)) +
         "\" w:type=\"dxa\"/></w:tcPr>";
    // The added CR gives even an empty text one paragraph, which a table cell must have. The
    // string needs a name because the pieces are views into it.
    const std::string conFinal = texto + "\r";
    for (const std::string_view p : ParrafosTerminados(conFinal)) {
        s += "<w:p>";
        Ejecucion(s, p);
        s += "</w:p>";
    }
    s += "</w:tc>";
}

std::string CaptionProgreso(int numero, int esperadas) {
    std::string caption = Traducir("Generando Tabla") + " " + numfmt::IntToStr(numero);
    // With 0 expected tables the total is left out: "Generando Tabla 3" instead of "Generando
    // Tabla 3 de 12", before translation.
    if (esperadas != 0) caption += " " + Traducir("de") + " " + numfmt::IntToStr(esperadas);
    return caption;
}

}  // namespace

void TMsWord::NuevoDocumento(const std::string& fuente, int tam) {
    CrearDocumento();
    parrafoFinal_ = true;
    // The settings part counts only when the document part has a relationship to it and the
    // content types name it, so the three entries belong together.
    paquete_.Poner("word/settings.xml", AjustesResultados());
    pugi::xml_document rels, tipos;
    if (CargarParte(paquete_, "word/_rels/document.xml.rels", rels)) {
        AnadirRelacion(rels.child("Relationships"), (std::string(kNsRelaciones) + "/settings").c_str(),
                       "settings.xml");
        paquete_.Poner("word/_rels/document.xml.rels", TextoDeXml(rels));
    }
    if (CargarParte(paquete_, "[Content_Types].xml", tipos)) {
        AnadirTipo(tipos.child("Types"), "word/settings.xml",
                   "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml");
        paquete_.Poner("[Content_Types].xml", TextoDeXml(tipos));
    }
    // tam_ ends up 2 above the size asked for: 7 gives 9, which is also the size EscribirTabla
    // passes to OpcionesTabla. Colour 0 is black.
    AsignarFuente(fuente, tam + 2, 0);
}

void TMsWord::AsignarFuente(const std::string& fuente, int tam, std::int32_t color) {
    tam_ = tam;
    // The whole styles part is built again, so a new font also reaches paragraphs already written,
    // because no run names a font. Runs from EscribirTexto keep the size and colour they were
    // given.
    paquete_.Poner("word/styles.xml", EstilosResultados(fuente, tam, color));
}

// propiedades is the inside of w:pPr. A w:rPr in it has to come last, since everything from there
// on is copied into the run. An empty text still gives a paragraph, whose mark carries the size.
void TMsWord::Parrafo(std::string_view texto, std::string_view propiedades) {
    cuerpo_ += "<w:p><w:pPr>";
    cuerpo_ += propiedades;
    cuerpo_ += "</w:pPr>";
    if (!texto.empty()) {
        cuerpo_ += "<w:r>";
        // The paragraph's own run properties follow its style: the part of pPr after the style.
        const std::size_t rpr = propiedades.find("<w:rPr>");
        if (rpr != std::string_view::npos) cuerpo_ += propiedades.substr(rpr);
        cuerpo_ += "<w:t xml:space=\"preserve\">";
        AnadirXml(cuerpo_, texto);
        cuerpo_ += "</w:t></w:r>";
    }
    cuerpo_ += "</w:p>";
}

void TMsWord::EscribirTexto(const std::string& texto, bool negrita, int tam, std::int32_t color, bool subrayado) {
    if (texto.empty() || !HayDocumento()) return;
    const std::string propiedades = PropiedadesTexto(negrita, tam, color, subrayado);
    const std::string conFinal = texto + "\r";
    // The selection is a pair of offsets into cuerpo_, which stay good while text is added at the
    // end; BorrarTramo moves them when something before them is cut.
    seleccion_.desde = cuerpo_.size();
    for (const std::string_view p : ParrafosTerminados(conFinal)) Parrafo(p, propiedades);
    seleccion_.hasta = cuerpo_.size();
    seleccionTitulo_ = false;
}

void TMsWord::EscribirTitulo(const std::string& texto) {
    if (texto.empty() || !HayDocumento()) return;
    const std::string conFinal = texto + "\r";
    seleccion_.desde = cuerpo_.size();
    for (const std::string_view p : ParrafosTerminados(conFinal)) {
        Parrafo(p, "<w:pStyle w:val=\"Heading1\"/>");
        // Each piece becomes a heading and an entry for the contents index: "A\rB" adds two of
        // both.
        titulos_.emplace_back(p);
    }
    seleccion_.hasta = cuerpo_.size();
    // Tells InsertarIndice that replacing this selection also takes a heading away.
    seleccionTitulo_ = true;
}

void TMsWord::InsertarLeyenda(const std::string& titulo) {
    if (titulo.empty() || !HayDocumento()) return;
    const std::string etiqueta = Traducir("Tabla");
    // The number shown until the fields are refreshed: with two captions written, the next one is
    // 3.
    const std::string numero = numfmt::IntToStr(static_cast<std::int64_t>(leyendas_.size()) + 1);
    cuerpo_ += "<w:p><w:pPr><w:pStyle w:val=\"Caption\"/></w:pPr>";
    Ejecucion(cuerpo_, etiqueta + " ");
    // The label in the SEQ field must be the same word that InsertarIndiceTablas puts after \c, or
    // the refreshed index would not find the captions.
    InicioCampo(cuerpo_, " SEQ " + etiqueta + " \\* ARABIC ");
    Ejecucion(cuerpo_, numero);
    FinCampo(cuerpo_);
    Ejecucion(cuerpo_, ": " + titulo);
    cuerpo_ += "</w:p>";
    // The selection stays as it was. It no longer reaches the end of cuerpo_, so an index inserted
    // next is appended and the caption stays.
    leyendas_.push_back(etiqueta + " " + numero + ": " + titulo);
}

void TMsWord::EscribirTabla(const RejillaTexto& g, int tablasAntes, int esperadas) {
    // An empty grid leaves before the count goes up, so it uses no table number.
    if (!HayDocumento() || g.Columnas() <= 0 || g.Filas() <= 0) return;
    const char* estilo = IdEstiloTabla(EstiloDeFormatoTabla(FormatoTablaConfigurado()));
    ++tablas_;
    // The table's number within this run: with tablasAntes 4 and tablas_ now 7 it shows 3. The
    // range is the grid's number of cells.
    TformBarPro::Iniciar(CaptionProgreso(tablas_ - tablasAntes, esperadas), g.Filas() * g.Columnas());
    OpcionesTablaOffice opciones = OpcionesTabla(tam_);
    opciones.maxColumnas = 0;
    opciones.fijasEnUnaLinea = false;
    const TablaOffice tabla = DisponerTablaOffice(g, opciones);
    for (std::size_t i = 0; i < tabla.piezas.size(); ++i) {
        const PiezaTablaOffice& pieza = tabla.piezas[i];
        // Word joins two tables that have nothing between them, so a paragraph keeps the pieces
        // apart.
        if (i > 0) cuerpo_ += "<w:p/>";
        cuerpo_ += "<w:tbl><w:tblPr>";
        if (*estilo) cuerpo_ += std::string("<w:tblStyle w:val=\"") + estilo + "\"/>";
        // The fixed layout keeps the widths given below instead of fitting them to the text.
        // firstRow turns on the heading row look that EstiloTabla defines.
        cuerpo_ += "<w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblLayout w:type=\"fixed\"/><w:tblLook w:val=\"04A0\" "
                   "w:firstRow=\"1\" w:lastRow=\"0\" w:firstColumn=\"1\" w:lastColumn=\"0\" w:noHBand=\"0\" "
                   "w:noVBand=\"1\"/></w:tblPr><w:tblGrid>";
        for (const double a : pieza.anchos)
            cuerpo_ += "<w:gridCol w:w=\"" + numfmt::IntToStr(static_cast<std::int64_t>(a * 20)) + "\"/>";
        cuerpo_ += "</w:tblGrid>";
        // A piece holds some of the columns but all the rows; columnas and anchos run side by
        // side, index by index.
        for (int r = 0; r < g.Filas(); ++r) {
            cuerpo_ += "<w:tr>";
            for (std::size_t k = 0; k < pieza.columnas.size(); ++k)
                CeldaTabla(cuerpo_, g.Celda(pieza.columnas[k], r), pieza.anchos[k]);
            cuerpo_ += "</w:tr>";
            TformBarPro::Avanzar(static_cast<int>(pieza.columnas.size()));
        }
        cuerpo_ += "</w:tbl>";
    }
    TformBarPro::Terminar();
    // EscribirTexto adds its own CR, so "\r" becomes two empty paragraphs. They are also the
    // selection now, so an index inserted right after a table takes their place.
    EscribirTexto("\r", false, kTamTrasTabla, 0, false);
}

bool TMsWord::InsertarImagen(std::string png) {
    if (!AnadirImagenPng(std::move(png))) return false;
    // A picture counts as a table once it is written, so NumeroTablas covers grids and pictures
    // alike, and a skipped picture leaves the count alone.
    ++tablas_;
    return true;
}

void TMsWord::SaltoPagina() {
    if (!HayDocumento()) return;
    cuerpo_ += "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>";
}

// Cuts a range out of cuerpo_ and moves the ranges behind it. Cutting 100 to 250 turns 300 to 400
// into 150 to 250; ranges in front stay. It relies on the three ranges not overlapping.
void TMsWord::BorrarTramo(Tramo& tramo) {
    if (tramo.desde == std::string::npos) return;
    const std::size_t largo = tramo.hasta - tramo.desde;
    cuerpo_.erase(tramo.desde, largo);
    for (Tramo* otro : {&seleccion_, &contenidos_, &indiceTablas_}) {
        if (otro == &tramo || otro->desde == std::string::npos || otro->desde < tramo.hasta) continue;
        otro->desde -= largo;
        otro->hasta -= largo;
    }
    // Cleared last, because the loop still compares with tramo.hasta.
    tramo = Tramo();
}

// Replaces the selection when it is the paragraph just written, else goes at the end.
void TMsWord::InsertarIndice(Tramo& indice, const std::string& campo, const char* estilo,
                             const std::vector<std::string>& entradas) {
    if (!HayDocumento()) return;
    // The earlier index goes first, so that the selection is already moved when its offsets are
    // read below.
    BorrarTramo(indice);
    std::size_t donde = cuerpo_.size();
    if (seleccion_.desde != std::string::npos && seleccion_.hasta == cuerpo_.size()) {
        donde = seleccion_.desde;
        // The replaced heading must not stay as an entry. For the contents index entradas refers
        // to titulos_ itself, so the loop below already sees it gone.
        if (seleccionTitulo_ && !titulos_.empty()) titulos_.pop_back();
        cuerpo_.erase(donde);
    }
    std::string s;
    const std::string pPr = std::string("<w:pPr><w:pStyle w:val=\"") + estilo +
                            "\"/><w:tabs><w:tab w:val=\"right\" w:leader=\"dot\" w:pos=\"9628\"/></w:tabs></w:pPr>";
    // One field spans all the entries: the first paragraph opens it and the last closes it. With
    // no entries a single paragraph does both, so there is still a field to refresh. The entries
    // carry no page numbers until then.
    for (std::size_t i = 0; i < std::max<std::size_t>(entradas.size(), 1); ++i) {
        s += "<w:p>" + pPr;
        if (i == 0) InicioCampo(s, campo);
        if (i < entradas.size()) Ejecucion(s, entradas[i]);
        if (i + 1 >= entradas.size()) FinCampo(s);
        s += "</w:p>";
    }
    cuerpo_.insert(donde, s);
    // The range is kept so that a later call can find this index and remove it.
    indice = {donde, donde + s.size()};
    seleccion_ = Tramo();
    seleccionTitulo_ = false;
}

void TMsWord::InsertarIndiceContenidos() {
    // On refresh the field collects the headings again from their styles and levels; titulos_ only
    // supplies what is shown before.
    InsertarIndice(contenidos_, " TOC \\o \"1-3\" \\h \\z \\u ", "TOC1", titulos_);
}

void TMsWord::InsertarIndiceTablas() {
    InsertarIndice(indiceTablas_, " TOC \\h \\z \\c \"" + Traducir("Tabla") + "\" ", "TableofFigures", leyendas_);
}
