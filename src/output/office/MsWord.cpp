/*
 * Builds a Word document as WordprocessingML text held in three strings: what comes before the
 * written body, the body itself and what comes after it. Creating or opening a document fills the
 * outer two and the package; the writing calls then append paragraphs, tables and pictures to the
 * body, and saving joins the three into the main part of a copy of the package. Text and tables
 * touch the body alone, while a picture also needs a media part, a relationship and a content
 * type. Writing without an open document fails with a reason.
 */
#include "output/office/MsWord.h"

#include <algorithm>
#include <utility>

#include "output/office/TablaOffice.h"
#include "output/office/XmlOoxml.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"

namespace {

constexpr int kColumnasTabla = 15;
// 11906 of page width less two margins of 1134, in twentieths of a point: 481.9 points. It has to
// agree with the page set in DocumentoNuevo; an opened file's own page size is not consulted.
constexpr double kAnchoTexto = 9638 / 20.0;  // points between the margins of an A4 page
// 5.4 points on each side, the same 108 that EstilosNuevos gives the default table style.
constexpr double kMargenCelda = 108 / 20.0;  // points of a cell's left and right margins
// 16838 less two margins of 1134 is 14570, or 728.5 points; 40 off for the caption leaves 688.5.
constexpr double kAltoImagen = 14570 / 20.0 - 40;  // points between an A4 page's margins, less a caption
constexpr const char* kNsW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
// Left unclosed because PartirDocumento looks for the end of the element separately, so a space
// written before the closing slash does no harm.
constexpr const char* kMarca = "<celvane-fin";
constexpr const char* kTipoDocumento =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";

// Word counts font sizes in half points, so 9 points becomes "18".
std::string Tam(int puntos) { return numfmt::IntToStr(puntos * 2); }

// The two overrides are needed because the xml default would otherwise type the document and its
// styles as plain XML.
std::string TiposNuevos() {
    return std::string(kCabeceraXml) +
           "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
           "<Default Extension=\"png\" ContentType=\"image/png\"/>"
           "<Override PartName=\"/word/document.xml\" ContentType=\"" + kTipoDocumento + "\"/>"
           "<Override PartName=\"/word/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument."
           "wordprocessingml.styles+xml\"/></Types>";
}

// The default font (size + 2), the normal style and the built-in first heading.
std::string EstilosNuevos(const FuenteOffice& f) {
    // The name goes through TextoXml since it lands inside attribute values. The sizes used here,
    // tam + 2 and tam + 6, are those of EscribirParrafo and EscribirEncabezado, and table cells
    // depend on the first: their runs name no size and take this default.
    const std::string fuente = TextoXml(f.nombre);
    return std::string(kCabeceraXml) + "<w:styles xmlns:w=\"" + kNsW +
           "\"><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"" + fuente + "\" w:hAnsi=\"" + fuente +
           "\" w:cs=\"" + fuente + "\"/><w:sz w:val=\"" + Tam(f.tam + 2) + "\"/></w:rPr></w:rPrDefault>"
           "<w:pPrDefault><w:pPr><w:jc w:val=\"left\"/></w:pPr></w:pPrDefault></w:docDefaults>"
           "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
           "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/>"
           "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/><w:pPr><w:keepNext/>"
           "<w:outlineLvl w:val=\"0\"/></w:pPr><w:rPr><w:b/><w:sz w:val=\"" + Tam(f.tam + 6) +
           "\"/></w:rPr></w:style>"
           "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name w:val=\"Normal Table\"/>"
           "<w:tblPr><w:tblCellMar><w:left w:w=\"108\" w:type=\"dxa\"/><w:right w:w=\"108\" w:type=\"dxa\"/>"
           "</w:tblCellMar></w:tblPr></w:style></w:styles>";
}

std::string DocumentoNuevo() {
    return std::string(kCabeceraXml) + "<w:document xmlns:w=\"" + kNsW + "\" xmlns:r=\"" + kNsRelaciones +
           "\"><w:body><w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1134\" "
           "w:right=\"1134\" w:bottom=\"1134\" w:left=\"1134\" w:header=\"709\" w:footer=\"709\" w:gutter=\"0\"/>"
           "</w:sectPr></w:body></w:document>";
}

// The part split where the written body goes; false when it has no body.
bool PartirDocumento(const std::string& xml, std::string& antes, std::string& despues) {
    // Elements are looked up with the literal "w:" prefix, so a document that binds the namespace
    // to another prefix counts as having no body. The two results are assigned only on success.
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return false;
    pugi::xml_node cuerpo = doc.child("w:document").child("w:body");
    if (!cuerpo) return false;
    pugi::xml_node ultimo = cuerpo.last_child();
    // The section properties must stay the last child of the body, so the mark goes just before
    // them and all new content lands after the existing content.
    if (ultimo && std::string_view(ultimo.name()) == "w:sectPr") cuerpo.insert_child_before("celvane-fin", ultimo);
    else cuerpo.append_child("celvane-fin");
    // The mark is inserted as an element and the tree serialised before cutting, so the cut falls
    // between two children of the body, even if the body was empty. Neither half is well-formed
    // XML alone.
    const std::string texto = TextoDeXml(doc);
    const std::size_t i = texto.find(kMarca);
    const std::size_t fin = i == std::string::npos ? i : texto.find("/>", i);
    if (fin == std::string::npos) return false;
    antes = texto.substr(0, i);
    despues = texto.substr(fin + 2);
    return true;
}

// Without the preserve attribute Word would drop leading and trailing spaces.
void Texto(std::string& s, std::string_view t) {
    s += "<w:r><w:t xml:space=\"preserve\">";
    AnadirXml(s, t);
    s += "</w:t></w:r>";
}

// A cell's paragraphs: split at "¬" and at line breaks.
void ParrafosCelda(std::string& s, std::string_view t, const char* alineacion) {
    std::size_t inicio = 0;
    for (;;) {
        // The search works on bytes, and 0xC2 also leads other two-byte UTF-8 characters. The
        // inner loop passes over those, such as "º" (C2 BA), and stops only at "¬" (C2 AC) or a
        // line break.
        std::size_t fin = t.find_first_of("\r\n\xC2", inicio);
        while (fin != std::string_view::npos && t[fin] == '\xC2' && t.compare(fin, 2, "\xC2\xAC") != 0)
            fin = t.find_first_of("\r\n\xC2", fin + 1);
        s += std::string("<w:p><w:pPr><w:jc w:val=\"") + alineacion + "\"/></w:pPr>";
        Texto(s, t.substr(inicio, fin == std::string_view::npos ? std::string_view::npos : fin - inicio));
        s += "</w:p>";
        // The exit comes after a paragraph has been written, so an empty text still yields one,
        // which a table cell requires.
        if (fin == std::string_view::npos) return;
        // "¬" and a CR LF pair take two bytes, a lone CR or LF one; "a\r\nb" thus gives two
        // paragraphs and not three.
        inicio = fin + (t[fin] == '\xC2' ? 2 : t.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
    }
}

// Fractions are cut off, not rounded: 5.43 points is 108.6 and gives "108".
std::string Twips(double puntos) { return numfmt::IntToStr(static_cast<std::int64_t>(puntos * 20)); }

// One table of the piece's columns at their widths; a heading over the
// columns of its banner block spans them, centred.
void Tabla(std::string& s, const RejillaTexto& g, const PiezaTablaOffice& pieza) {
    // Widths run parallel to pieza.columnas, by position in the piece and not by grid column. A
    // piece selects columns only, so every grid row is written in each table.
    const std::vector<TramoCabecera> tramos = TramosCabecera(g, pieza.columnas);
    double total = 0;
    for (const double a : pieza.anchos) total += a;
    s += "<w:tbl><w:tblPr><w:tblW w:w=\"" + Twips(total) + "\" w:type=\"dxa\"/><w:tblBorders>";
    for (const char* borde : {"top", "left", "bottom", "right", "insideH", "insideV"})
        s += std::string("<w:") + borde + " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>";
    // Fixed layout makes Word keep the computed widths instead of refitting the columns to their
    // contents.
    s += "</w:tblBorders><w:tblLayout w:type=\"fixed\"/></w:tblPr><w:tblGrid>";
    for (const double a : pieza.anchos) s += "<w:gridCol w:w=\"" + Twips(a) + "\"/>";
    s += "</w:tblGrid>";
    for (int r = 0; r < g.Filas(); ++r) {
        s += "<w:tr>";
        for (std::size_t i = 0; i < pieza.columnas.size(); ++i) {
            const int c = pieza.columnas[i];
            const auto tramo = std::find_if(tramos.begin(), tramos.end(),
                                            [&](const TramoCabecera& t) { return t.fila == r && t.columna == c; });
            const std::size_t n = tramo == tramos.end() ? 1 : static_cast<std::size_t>(tramo->columnas);
            double ancho = 0;
            // With widths 40, 50 and 60, a heading spanning two columns at position 0 gets 90
            // points; the jump at the end of the loop then moves on to the third column. A span
            // has to end within the piece, as the widths are indexed unchecked.
            for (std::size_t k = i; k < i + n; ++k) ancho += pieza.anchos[k];
            s += "<w:tc><w:tcPr><w:tcW w:w=\"" + Twips(ancho) + "\" w:type=\"dxa\"/>";
            if (n > 1) s += "<w:gridSpan w:val=\"" + numfmt::IntToStr(static_cast<std::int64_t>(n)) + "\"/>";
            s += "</w:tcPr>";
            std::string t = g.Celda(c, r);
            // Line breaks in the fixed columns become spaces, matching the fijasEnUnaLinea option
            // under which the layout was computed.
            if (c < g.columnasFijas) std::replace_if(t.begin(), t.end(), [](char x) { return x == '\r' || x == '\n'; }, ' ');
            ParrafosCelda(s, t, n > 1 ? "center" : "right");
            s += "</w:tc>";
            i += n - 1;
        }
        s += "</w:tr>";
    }
    s += "</w:tbl>";
}

}  // namespace

// The minimum size equals the wanted one, leaving the layout no smaller size to choose. Cell runs
// carry no size, so a reduced one would not reach the text.
OpcionesTablaOffice TMsWord::OpcionesTabla(double tam) {
    OpcionesTablaOffice o;
    o.ancho = kAnchoTexto;
    o.margen = kMargenCelda;
    o.tam = tam;
    o.tamMinimo = tam;
    o.maxColumnas = kColumnasTabla;
    o.fijasEnUnaLinea = true;
    return o;
}

// Writing methods call this first; the reason is recorded only when no document is open.
bool TMsWord::HayDocumento() { return abierto_ || Falla("No hay ningún documento de Word abierto"); }

// Discards the document, unsaved content included. Both ways of opening call it first so that
// nothing carries over; they set tam_ themselves.
void TMsWord::Finalizar() {
    abierto_ = false;
    paquete_ = PaqueteOoxml();
    antes_.clear();
    cuerpo_.clear();
    despues_.clear();
    imagenes_ = 0;
    parrafoFinal_ = false;
    tablas_ = 0;
    titulos_.clear();
    leyendas_.clear();
    seleccion_ = contenidos_ = indiceTablas_ = Tramo();
    seleccionTitulo_ = false;
}

bool TMsWord::CrearDocumento() {
    Finalizar();
    const FuenteOffice f = FuenteDefectoOffice();
    tam_ = f.tam;
    // The main document part is named in the types and relationships but not stored yet;
    // GuardarDocumento adds it when the body is known.
    paquete_.Poner("[Content_Types].xml", TiposNuevos());
    paquete_.Poner("_rels/.rels", TextoRelaciones({{"rId1", std::string(kNsRelaciones) + "/officeDocument",
                                                     "word/document.xml"}}));
    paquete_.Poner("word/_rels/document.xml.rels",
                   TextoRelaciones({{"rId1", std::string(kNsRelaciones) + "/styles", "styles.xml"}}));
    paquete_.Poner("word/styles.xml", EstilosNuevos(f));
    PartirDocumento(DocumentoNuevo(), antes_, despues_);
    abierto_ = true;
    return true;
}

bool TMsWord::AbrirFichero(const std::string& fichero) {
    const std::string ruta = RutaOffice(fichero);
    PaqueteOoxml p;
    std::string motivo;
    std::string antes, despues;
    // All reading goes into locals, so a file that fails leaves the current document untouched.
    // The pointer refers to a part inside p and must be used before p is moved away.
    const std::string* documento = p.Leer(ruta, motivo) ? p.Parte("word/document.xml") : nullptr;
    // The relationships part is demanded here because PonerImagen has to add to it.
    if (!documento || !PartirDocumento(*documento, antes, despues) || !p.Parte("word/_rels/document.xml.rels"))
        return Falla("Archivo incorrecto");
    Finalizar();
    paquete_ = std::move(p);
    antes_ = std::move(antes);
    despues_ = std::move(despues);
    tam_ = FuenteDefectoOffice().tam;
    abierto_ = true;
    nombre_ = fichero;
    return true;
}

// The size is written in each run and so prevails over the style's, also in an opened file with
// other styles. "a\n\nb" gives three paragraphs, the middle one empty.
void TMsWord::Parrafos(const std::string& texto, int tam, const char* estilo) {
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t fin = texto.find_first_of("\r\n", inicio);
        cuerpo_ += "<w:p>";
        if (estilo) cuerpo_ += std::string("<w:pPr><w:pStyle w:val=\"") + estilo + "\"/></w:pPr>";
        cuerpo_ += "<w:r><w:rPr><w:sz w:val=\"" + Tam(tam) + "\"/></w:rPr><w:t xml:space=\"preserve\">";
        AnadirXml(cuerpo_, std::string_view(texto).substr(inicio, fin == std::string::npos ? fin : fin - inicio));
        cuerpo_ += "</w:t></w:r></w:p>";
        if (fin == std::string::npos) return;
        inicio = fin + (texto.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
    }
}

bool TMsWord::NuevaPagina() {
    if (!HayDocumento()) return false;
    cuerpo_ += "<w:p/><w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>";
    return true;
}

bool TMsWord::EscribirEncabezado(const std::string& texto) {
    if (!HayDocumento()) return false;
    if (!texto.empty()) Parrafos(texto, tam_ + 6, "Heading1");
    return true;
}

bool TMsWord::EscribirParrafo(const std::string& texto) {
    if (!HayDocumento()) return false;
    if (!texto.empty()) Parrafos(texto, tam_ + 2, nullptr);
    return true;
}

bool TMsWord::EscribirRejilla(const RejillaTexto& g) {
    if (!HayDocumento()) return false;
    if (g.Columnas() <= 0 || g.Filas() <= 0) return true;
    // The same size as the default style, at which the cells are shown.
    const TablaOffice tabla = DisponerTablaOffice(g, OpcionesTabla(tam_ + 2));
    TformBarPro::Iniciar("Exportando a Microsoft Word", static_cast<int>(tabla.piezas.size()));
    cuerpo_ += "<w:p/>";
    for (std::size_t i = 0; i < tabla.piezas.size(); ++i) {
        // Word joins tables that directly follow one another, so an empty paragraph keeps the
        // pieces apart.
        if (i > 0) cuerpo_ += "<w:p/>";
        Tabla(cuerpo_, g, tabla.piezas[i]);
        TformBarPro::Avanzar();
    }
    cuerpo_ += "<w:p/>";
    TformBarPro::Terminar();
    return true;
}

bool TMsWord::AnadirImagen(const std::string& fichero) {
    ImagenPng png;
    return HayDocumento() && TomarFicheroPng(fichero, png, motivo_, imagenesOmitidas_) && PonerImagen(std::move(png));
}

bool TMsWord::AnadirImagenPng(std::string bytes) {
    ImagenPng png;
    return HayDocumento() && TomarBytesPng(std::move(bytes), png, motivo_, imagenesOmitidas_) && PonerImagen(std::move(png));
}

bool TMsWord::PonerImagen(ImagenPng png) {
    pugi::xml_document rels;
    // Loaded before anything is changed, so a failure leaves package and body as they were.
    if (!CargarParte(paquete_, "word/_rels/document.xml.rels", rels)) return Falla("Archivo incorrecto");
    TformBarPro::Iniciar("Exportando imagen", 3);
    const std::string media = paquete_.NombreLibre("word/media/imagecv", ".png");
    // Relationship targets are relative to the folder of the main part, hence the five characters
    // of "word/" are dropped.
    const std::string id = AnadirRelacion(rels.child("Relationships"), kRelacionImagen, media.substr(5));
    paquete_.Poner("word/_rels/document.xml.rels", TextoDeXml(rels));
    TformBarPro::Avanzar();
    // Scaled down, keeping its proportions, to the text's width within its
    // cell and to the page's height less a caption's line.
    const double ancho = PuntosDePixeles(png.ancho);
    const double alto = PuntosDePixeles(png.alto);
    // The 1.0 prevents enlarging. A picture of 942.2 by 400 points has 471.1 points of width
    // available, so the factor is 0.5 and it comes out at 471.1 by 200.
    const double escala = std::min({1.0, (kAnchoTexto - 2 * kMargenCelda) / ancho, kAltoImagen / alto});
    const std::string cx = numfmt::IntToStr(EmuDePuntos(ancho * escala));
    const std::string cy = numfmt::IntToStr(EmuDePuntos(alto * escala));
    // Drawing ids start at 1001 and grow with each picture until Finalizar resets the count.
    const std::string n = numfmt::IntToStr(++imagenes_ + 1000);
    paquete_.Poner(media, std::move(png.bytes));
    // The size appears twice, in the inline extent and in the shape's transform, and both must
    // agree. The closing empty paragraph separates this one-cell table from whatever follows.
    cuerpo_ += "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid><w:gridCol/></w:tblGrid>"
               "<w:tr><w:tc><w:tcPr><w:tcW w:w=\"0\" w:type=\"auto\"/></w:tcPr><w:p><w:r><w:drawing>"
               "<wp:inline xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
               "distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"" + cx + "\" cy=\"" + cy +
               "\"/><wp:docPr id=\"" + n + "\" name=\"Imagen " + n + "\"/>"
               "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
               "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
               "<pic:pic xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:nvPicPr>"
               "<pic:cNvPr id=\"" + n + "\" name=\"" + media.substr(11) + "\"/><pic:cNvPicPr/></pic:nvPicPr>"
               "<pic:blipFill><a:blip xmlns:r=\"" + kNsRelaciones + "\" r:embed=\"" + id + "\"/><a:stretch>"
               "<a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"" +
               cx + "\" cy=\"" + cy + "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr>"
               "</pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p></w:tc></w:tr></w:tbl><w:p/>";
    TformBarPro::Avanzar();
    TformBarPro::Avanzar();
    TformBarPro::Terminar();
    pugi::xml_document tipos;
    // An opened package may not declare png, and a part without a content type makes the package
    // invalid.
    if (CargarParte(paquete_, "[Content_Types].xml", tipos)) {
        AnadirExtension(tipos.child("Types"), "png", "image/png");
        paquete_.Poner("[Content_Types].xml", TextoDeXml(tipos));
    }
    return true;
}

bool TMsWord::GuardarDocumento(const std::string& fichero) {
    if (!HayDocumento()) return false;
    const std::string ruta = RutaConExtension(RutaOffice(fichero), ".docx");
    // The document part goes into a copy, so the open document can be written further and saved
    // again, whether or not this save succeeds.
    PaqueteOoxml p = paquete_;
    p.Poner("word/document.xml", antes_ + cuerpo_ + (parrafoFinal_ ? "<w:p/>" : "") + despues_);
    std::string motivo;
    if (!p.Guardar(ruta, motivo)) return Falla(motivo);
    Guardado(ruta);
    return true;
}
