/*
 * Builds a presentation in memory as slide XML and writes it as a .pptx package. A new package or
 * an opened file supplies the master and layout, and each text, picture or table is appended as a
 * finished shape to the current slide. Shapes flow downwards: arriba_ is the next free height and
 * limite_ the lowest one allowed, and what does not fit starts another slide. The slides stay
 * apart from the package until saving, when a copy of it receives them. A presentation must be
 * created or opened before anything is written.
 */
#include "output/office/MsPPT.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "model/StringUtils.h"
#include "model/TextoRejilla.h"
#include "output/office/TablaOffice.h"
#include "output/office/XmlOoxml.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"

namespace {

constexpr double kMargen = 10;
constexpr double kRellenoHorizontal = 7.2;
constexpr double kRellenoVertical = 3.6;
// The font size, in points, below which a table is split rather than shrunk; EscribirRejilla
// starts lower only if the default size is already smaller.
constexpr double kTamMinimoTabla = 8;
constexpr const char* kEspacios =
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"";
constexpr const char* kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr const char* kTipo = "application/vnd.openxmlformats-officedocument.presentationml.";
// The root group that a shape tree must open with, shared by the master, the layout and the
// slides. It takes id 1, so the ids given to a slide's shapes must differ from it.
constexpr const char* kGrupo =
    "<p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr><a:xfrm>"
    "<a:off x=\"0\" y=\"0\"/><a:ext cx=\"0\" cy=\"0\"/><a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"0\" cy=\"0\"/>"
    "</a:xfrm></p:grpSpPr>";

// Lengths here are in points and the format wants EMU, 12700 to a point: the margin of 10 is
// written as 127000.
std::string Emu(double puntos) { return numfmt::IntToStr(EmuDePuntos(puntos)); }
std::string Rel(const char* tipo) { return std::string(kRel) + tipo; }
std::string Tipo(const char* tipo) { return std::string(kTipo) + tipo + "+xml"; }

// The format asks for the twelve colours in this order and for at least three entries in each
// style list, which is why the same fill, line and effect are repeated. The one font serves both
// headings and body.
std::string Tema(const std::string& fuente) {
    std::string colores;
    const std::pair<const char*, const char*> kColores[] = {
        {"dk1", "000000"}, {"lt1", "FFFFFF"}, {"dk2", "1F497D"}, {"lt2", "EEECE1"},
        {"accent1", "4F81BD"}, {"accent2", "C0504D"}, {"accent3", "9BBB59"}, {"accent4", "8064A2"},
        {"accent5", "4BACC6"}, {"accent6", "F79646"}, {"hlink", "0000FF"}, {"folHlink", "800080"}};
    for (const auto& [n, v] : kColores)
        colores += std::string("<a:") + n + "><a:srgbClr val=\"" + v + "\"/></a:" + n + ">";
    const std::string letra = "<a:latin typeface=\"" + TextoXml(fuente) + "\"/><a:ea typeface=\"\"/><a:cs typeface=\"\"/>";
    const std::string relleno = "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>";
    const std::string linea = "<a:ln w=\"9525\">" + relleno + "</a:ln>";
    const std::string efecto = "<a:effectStyle><a:effectLst/></a:effectStyle>";
    return std::string(kCabeceraXml) +
           "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" name=\"Celvane\">"
           "<a:themeElements><a:clrScheme name=\"Celvane\">" + colores + "</a:clrScheme>"
           "<a:fontScheme name=\"Celvane\"><a:majorFont>" + letra + "</a:majorFont><a:minorFont>" + letra +
           "</a:minorFont></a:fontScheme><a:fmtScheme name=\"Celvane\"><a:fillStyleLst>" + relleno + relleno +
           relleno + "</a:fillStyleLst><a:lnStyleLst>" + linea + linea + linea + "</a:lnStyleLst><a:effectStyleLst>" +
           efecto + efecto + efecto + "</a:effectStyleLst><a:bgFillStyleLst>" + relleno + relleno + relleno +
           "</a:bgFillStyleLst></a:fmtScheme></a:themeElements></a:theme>";
}

// The parts of an empty presentation: one master, its blank layout and its theme.
void PresentacionNueva(PaqueteOoxml& p, const std::string& fuente) {
    // Slides are missing here on purpose: Preparar registers each one as it adds it. The png
    // default is declared at once so that pictures need no entry of their own.
    p.Poner("[Content_Types].xml",
            std::string(kCabeceraXml) +
                "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                "<Default Extension=\"png\" ContentType=\"image/png\"/>"
                "<Override PartName=\"/ppt/presentation.xml\" ContentType=\"" + Tipo("presentation.main") + "\"/>"
                "<Override PartName=\"/ppt/slideMasters/slideMaster1.xml\" ContentType=\"" + Tipo("slideMaster") + "\"/>"
                "<Override PartName=\"/ppt/slideLayouts/slideLayout1.xml\" ContentType=\"" + Tipo("slideLayout") + "\"/>"
                "<Override PartName=\"/ppt/theme/theme1.xml\" ContentType=\"application/vnd.openxmlformats-"
                "officedocument.theme+xml\"/></Types>");
    p.Poner("_rels/.rels", TextoRelaciones({{"rId1", Rel("officeDocument"), "ppt/presentation.xml"}}));
    // The size of 9144000 by 6858000 EMU is 720 by 540 points and must agree with ancho_ and alto_
    // in CrearPresentacion. There is no slide list yet; Preparar inserts it. Master and layout ids
    // share one range starting at 2147483648, so the layout takes the next number.
    p.Poner("ppt/presentation.xml",
            std::string(kCabeceraXml) + "<p:presentation" + kEspacios +
                "><p:sldMasterIdLst><p:sldMasterId id=\"2147483648\" r:id=\"rId1\"/></p:sldMasterIdLst>"
                "<p:sldSz cx=\"9144000\" cy=\"6858000\" type=\"screen4x3\"/><p:notesSz cx=\"6858000\" cy=\"9144000\"/>"
                "</p:presentation>");
    p.Poner("ppt/_rels/presentation.xml.rels",
            TextoRelaciones({{"rId1", Rel("slideMaster"), "slideMasters/slideMaster1.xml"},
                             {"rId2", Rel("theme"), "theme/theme1.xml"}}));
    p.Poner("ppt/slideMasters/slideMaster1.xml",
            std::string(kCabeceraXml) + "<p:sldMaster" + kEspacios +
                "><p:cSld><p:bg><p:bgRef idx=\"1001\"><a:schemeClr val=\"bg1\"/></p:bgRef></p:bg><p:spTree>" + kGrupo +
                "</p:spTree></p:cSld><p:clrMap bg1=\"lt1\" tx1=\"dk1\" bg2=\"lt2\" tx2=\"dk2\" accent1=\"accent1\" "
                "accent2=\"accent2\" accent3=\"accent3\" accent4=\"accent4\" accent5=\"accent5\" accent6=\"accent6\" "
                "hlink=\"hlink\" folHlink=\"folHlink\"/><p:sldLayoutIdLst><p:sldLayoutId id=\"2147483649\" "
                "r:id=\"rId1\"/></p:sldLayoutIdLst></p:sldMaster>");
    // rId1 is the id that the master's layout list names, so the two must change together. The
    // layout points back to the master in its own relations, as the format requires.
    p.Poner("ppt/slideMasters/_rels/slideMaster1.xml.rels",
            TextoRelaciones({{"rId1", Rel("slideLayout"), "../slideLayouts/slideLayout1.xml"},
                             {"rId2", Rel("theme"), "../theme/theme1.xml"}}));
    p.Poner("ppt/slideLayouts/slideLayout1.xml",
            std::string(kCabeceraXml) + "<p:sldLayout" + kEspacios + " type=\"blank\" preserve=\"1\"><p:cSld name=\"Blank\">"
                "<p:spTree>" + kGrupo + "</p:spTree></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sldLayout>");
    p.Poner("ppt/slideLayouts/_rels/slideLayout1.xml.rels",
            TextoRelaciones({{"rId1", Rel("slideMaster"), "../slideMasters/slideMaster1.xml"}}));
    p.Poner("ppt/theme/theme1.xml", Tema(fuente));
}

// The target of a relation as seen from the part that holds it. From ppt/slides/slide1.xml,
// ppt/media/imagecv1.png becomes ../media/imagecv1.png. The second case rests on both parts
// sharing their first folder and on desde lying exactly one folder below it.
std::string Relativo(const std::string& desde, const std::string& parte) {
    const std::string carpeta = CarpetaParte(desde);
    if (parte.starts_with(carpeta)) return parte.substr(carpeta.size());
    return "../" + parte.substr(parte.find('/') + 1);
}

// Paragraphs of text runs in the font, size (points) and weight given.
void Parrafos(std::string& s, const std::vector<std::string>& lineas, const std::string& fuente, double tam,
              bool negrita, const char* alineacion) {
    // The format counts font sizes in hundredths of a point: 18 becomes 1800.
    const std::string sz = numfmt::IntToStr(static_cast<std::int64_t>(tam * 100));
    const std::string rpr = "<a:rPr lang=\"es-ES\" sz=\"" + sz + "\"" + (negrita ? " b=\"1\"" : "") +
                            " dirty=\"0\"><a:latin typeface=\"" + TextoXml(fuente) + "\"/></a:rPr>";
    for (const std::string& l : lineas) {
        s += "<a:p>";
        // A null alignment writes no property, which leaves the paragraph at the default, left.
        if (alineacion) s += std::string("<a:pPr algn=\"") + alineacion + "\"/>";
        if (!l.empty()) {
            s += "<a:r>" + rpr + "<a:t>";
            AnadirXml(s, l);
            s += "</a:t></a:r>";
        }
        // The closing mark repeats the size so that an empty line, which has no run, is as high as
        // the others and matches the height AltoLineas reckoned.
        s += "<a:endParaRPr lang=\"es-ES\" sz=\"" + sz + "\" dirty=\"0\"/></a:p>";
    }
}

// A box's or cell's height for its lines, its insets (0.05 inch above and below) included.
double AltoLineas(int lineas, double tam) { return lineas * tam * 1.2 + 2 * kRellenoVertical; }

// The lines of a text wrapped within a width, its insets (0.1 inch a side) left out.
int LineasEn(const std::string& texto, double ancho, double tam) {
    return LineasAjustadasOffice(texto, ancho - 2 * kRellenoHorizontal, tam);
}

}  // namespace

bool TMSPPT::HayPresentacion() { return abierta_ || Falla("No hay ninguna presentación de PowerPoint abierta"); }

// The font, the slide size and the cursor are left as they were, because CrearPresentacion and
// AbrirPresentacion set them again before anything is written.
void TMSPPT::Finalizar() {
    abierta_ = false;
    paquete_ = PaqueteOoxml();
    diapositivas_.clear();
    titulo_.clear();
    rotulo_ = {};
}

bool TMSPPT::CrearPresentacion() {
    Finalizar();
    const FuenteOffice f = FuenteDefectoOffice();
    fuente_ = f.nombre;
    tam_ = f.tam;
    PresentacionNueva(paquete_, fuente_);
    presentacion_ = "ppt/presentation.xml";
    disposicion_ = "ppt/slideLayouts/slideLayout1.xml";
    // The slide size and abierta_ must be set before the first slide is made: NuevaDiapositiva
    // refuses without an open presentation and takes limite_ from alto_.
    alto_ = 540;
    ancho_ = 720;
    abierta_ = true;
    return NuevaDiapositiva();
}

// Follows the relations from the package root to the presentation, its master and a layout of that
// master, on which the new slides will be based. Everything is read into locals, so a file that
// fails at any step leaves the current presentation as it was.
bool TMSPPT::AbrirPresentacion(const std::string& fichero) {
    const std::string ruta = RutaOffice(fichero);
    PaqueteOoxml p;
    std::string motivo;
    pugi::xml_document raiz, pres, relsPres, relsPatron;
    if (!p.Leer(ruta, motivo) || !CargarParte(p, "_rels/.rels", raiz)) return Falla("Archivo incorrecto");
    const std::string presentacion = DestinoRelacion(raiz, "", "/officeDocument");
    if (presentacion.empty() || !CargarParte(p, presentacion, pres) ||
        !CargarParte(p, RelacionesDe(presentacion), relsPres))
        return Falla("Archivo incorrecto");
    const std::string patron = DestinoRelacion(relsPres, CarpetaParte(presentacion), "/slideMaster");
    if (patron.empty() || !CargarParte(p, RelacionesDe(patron), relsPatron)) return Falla("Archivo incorrecto");
    const std::string disposicion = DestinoRelacion(relsPatron, CarpetaParte(patron), "/slideLayout");
    if (disposicion.empty() || !p.Parte(disposicion)) return Falla("Archivo incorrecto");
    const pugi::xml_node tam = pres.child("p:presentation").child("p:sldSz");
    Finalizar();
    paquete_ = std::move(p);
    presentacion_ = presentacion;
    disposicion_ = disposicion;
    // Sizes turn from EMU into points. A file without a slide size, or without one of its
    // attributes, is taken as 720 by 540.
    alto_ = tam ? tam.attribute("cy").as_double(6858000) / 12700.0 : 540;
    ancho_ = tam ? tam.attribute("cx").as_double(9144000) / 12700.0 : 720;
    const FuenteOffice f = FuenteDefectoOffice();
    fuente_ = f.nombre;
    tam_ = f.tam;
    abierta_ = true;
    nombre_ = fichero;
    // No slide is made here, so the cursor is set by hand; Actual adds the first one when
    // something is written. A file opened and saved without writing gains no slide.
    izquierda_ = kMargen;
    arriba_ = kMargen;
    limite_ = alto_ - kMargen;
    return true;
}

// Puts the cursor back at the top left and forgets the title and the last caption. A caller that
// wants either on the new slide must copy it first, as Continuar and PonerImagen do.
bool TMSPPT::NuevaDiapositiva() {
    if (!HayPresentacion()) return false;
    diapositivas_.emplace_back();
    izquierda_ = kMargen;
    arriba_ = kMargen;
    limite_ = alto_ - kMargen;
    titulo_.clear();
    rotulo_ = {};
    return true;
}

// Needs an open presentation, because otherwise no slide can be added and there is none to return.
// The reference does not outlast the next new slide, which may move the list, so callers ask again
// after a break.
TMSPPT::Diapositiva& TMSPPT::Actual() {
    if (diapositivas_.empty()) NuevaDiapositiva();
    return diapositivas_.back();
}

// A text box at the cursor, as wide as its text up to the slide's right
// margin, as high as its wrapped lines.
bool TMSPPT::CuadroTexto(const std::string& texto, double tam, bool negrita) {
    if (!HayPresentacion()) return false;
    // An empty text is written as one space, which gives it a box of one line and lets rotulo_
    // count it as a caption.
    const std::string escrito = texto.empty() ? std::string(" ") : texto;
    const double disponible = ancho_ - kMargen - izquierda_;
    // The measured width gets 5% to spare, both insets and 2 points, so that the text does not
    // wrap through a small difference in measuring. A text of 100 points gets a box of 121.4.
    const double ancho = std::min(disponible, AnchoLineasOffice(escrito, tam) * 1.05 + 2 * kRellenoHorizontal + 2);
    const double alto = AltoLineas(LineasEn(escrito, ancho, tam), tam);
    // A box too high for an empty slide is placed there anyway, since another slide would give no
    // more room. The title is kept for Continuar but not written again on the new slide.
    if (arriba_ + alto > limite_ && !Actual().formas.empty()) {
        const std::string titulo = titulo_;
        NuevaDiapositiva();
        titulo_ = titulo;
    }
    Diapositiva& d = Actual();
    const std::string id = numfmt::IntToStr(d.siguienteId++);
    std::string s = "<p:sp><p:nvSpPr><p:cNvPr id=\"" + id + "\" name=\"Texto " + id +
                    "\"/><p:cNvSpPr txBox=\"1\"/><p:nvPr/></p:nvSpPr><p:spPr><a:xfrm><a:off x=\"" + Emu(izquierda_) +
                    "\" y=\"" + Emu(arriba_) + "\"/><a:ext cx=\"" + Emu(ancho) + "\" cy=\"" + Emu(alto) +
                    "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:noFill/></p:spPr><p:txBody>"
                    "<a:bodyPr wrap=\"square\" rtlCol=\"0\"><a:noAutofit/></a:bodyPr><a:lstStyle/>";
    Parrafos(s, LineasCelda(escrito), fuente_, tam, negrita, nullptr);
    s += "</p:txBody></p:sp>";
    d.formas.push_back(std::move(s));
    arriba_ += alto + 2;
    // Remembered as a possible caption: if a picture comes next and has to change slide,
    // PonerImagen takes this box along.
    rotulo_ = {escrito, tam, negrita, alto};
    return true;
}

bool TMSPPT::EscribirTitulo(const std::string& texto) {
    if (!CuadroTexto(texto, tam_ + 8, false)) return false;
    // Set after the box is written, because a slide change inside CuadroTexto brings back the
    // former title. From here on Continuar repeats this one.
    titulo_ = texto.empty() ? std::string(" ") : texto;
    return true;
}

bool TMSPPT::EscribirTexto(const std::string& texto) { return CuadroTexto(texto, tam_ + 4, false); }

// The foot stands at the slide's bottom, inside it.
bool TMSPPT::EscribirPie(const std::string& texto) {
    const std::string escrito = texto.empty() ? std::string(" ") : texto;
    const double tam = tam_ + 4;
    // The width must be worked out as CuadroTexto does it; otherwise the lines could wrap
    // differently and the foot would not end at the margin.
    const double ancho = std::min(ancho_ - 2 * kMargen, AnchoLineasOffice(escrito, tam) * 1.05 + 2 * kRellenoHorizontal + 2);
    // At 18 points one line is 28.8 high, so on a slide of 540 the foot starts at 501.2 and ends
    // at 530. A foot higher than the slide starts at the top margin. Whatever is written
    // afterwards finds no room and goes to the next slide.
    arriba_ = std::max(kMargen, alto_ - kMargen - AltoLineas(LineasEn(escrito, ancho, tam), tam));
    return CuadroTexto(texto, tam, false);
}

// The text effect stands as a bold text box of twice the text size.
bool TMSPPT::EscribirRotulo(const std::string& texto) { return CuadroTexto(texto, (tam_ + 4) * 2, true); }

bool TMSPPT::AnadirImagen(const std::string& fichero) {
    ImagenPng png;
    return HayPresentacion() && TomarFicheroPng(fichero, png, motivo_, imagenesOmitidas_) && PonerImagen(std::move(png));
}

bool TMSPPT::AnadirImagenPng(std::string bytes) {
    ImagenPng png;
    return HayPresentacion() && TomarBytesPng(std::move(bytes), png, motivo_, imagenesOmitidas_) && PonerImagen(std::move(png));
}

// EscribirTitulo stores the title again, so it is repeated on each further slide of a long table.
void TMSPPT::Continuar() {
    const std::string titulo = titulo_;
    NuevaDiapositiva();
    if (!titulo.empty()) EscribirTitulo(titulo);
}

bool TMSPPT::PonerImagen(ImagenPng png) {
    const double ancho = PuntosDePixeles(png.ancho);
    const double alto = PuntosDePixeles(png.alto);
    const double anchoMaximo = ancho_ - kMargen - izquierda_;
    // The scale that fits both the width and the height given, never above 1, so small pictures
    // are not enlarged, nor below 0 when no height is left. For 800 by 600 points in 700 by 520 it
    // is 520 / 600, about 0.87.
    const auto escala = [&](double libre) { return std::max(0.0, std::min({1.0, anchoMaximo / ancho, libre / alto})); };
    // The caption just written goes along when the picture moves on.
    const bool conRotulo = !rotulo_.texto.empty() && !Actual().formas.empty();
    // The height a fresh slide would offer, less the caption and its gap if the caption has to go
    // there too.
    const double enNueva = limite_ - kMargen - (conRotulo ? rotulo_.alto + 2 : 0);
    // With nothing but the caption on the slide, moving would gain no room and would leave an
    // empty slide behind.
    const bool soloRotulo = Actual().formas.size() <= (conRotulo ? 1u : 0u);
    // The picture moves only if it would be drawn larger on a new slide. With 130 points left, one
    // 260 high would shrink to half, so it moves; one limited by its width to the same scale in
    // both places stays.
    if (!soloRotulo && escala(limite_ - arriba_) < escala(enNueva)) {
        // The copy is needed because NuevaDiapositiva clears rotulo_. The caption is the last
        // shape of the slide, since pictures, tables and slide changes clear rotulo_, so pop_back
        // removes the right one.
        const Pendiente rotulo = rotulo_;
        if (conRotulo) Actual().formas.pop_back();
        NuevaDiapositiva();
        if (conRotulo) CuadroTexto(rotulo.texto, rotulo.tam, rotulo.negrita);
    }
    const double s = escala(limite_ - arriba_);
    Diapositiva& d = Actual();
    // The bytes go into the package at once, while the slide keeps just the part's name.
    const std::string media = paquete_.NombreLibre("ppt/media/imagecv", ".png");
    paquete_.Poner(media, std::move(png.bytes));
    d.imagenes.push_back(media);
    // The number is the picture's place in d.imagenes, counted from 1. Preparar builds the same
    // ids from the same list, so its order must not change.
    const std::string rid = "rIdImg" + numfmt::IntToStr(static_cast<std::int64_t>(d.imagenes.size()));
    const std::string id = numfmt::IntToStr(d.siguienteId++);
    d.formas.push_back("<p:pic><p:nvPicPr><p:cNvPr id=\"" + id + "\" name=\"Imagen " + id +
                       "\"/><p:cNvPicPr><a:picLocks noChangeAspect=\"1\"/></p:cNvPicPr><p:nvPr/></p:nvPicPr><p:blipFill>"
                       "<a:blip r:embed=\"" + rid + "\"/><a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr><a:xfrm>"
                       "<a:off x=\"" + Emu(izquierda_) + "\" y=\"" + Emu(arriba_) + "\"/><a:ext cx=\"" + Emu(ancho * s) +
                       "\" cy=\"" + Emu(alto * s) +
                       "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></p:spPr></p:pic>");
    arriba_ += alto * s + 2;
    rotulo_ = {};
    return true;
}

namespace {

// The rows' heights of the columns at their widths, at the font size.
std::vector<double> AltosFilas(const RejillaTexto& g, const std::vector<int>& columnas, const std::vector<double>& anchos,
                               double tam) {
    std::vector<double> altos;
    for (int r = 0; r < g.Filas(); ++r) {
        int lineas = 1;
        for (std::size_t k = 0; k < columnas.size(); ++k)
            lineas = std::max(lineas, LineasEn(g.Celda(columnas[k], r), anchos[k], tam));
        altos.push_back(AltoLineas(lineas, tam));
    }
    return altos;
}

double Suma(const std::vector<double>& v, const std::vector<int>& filas) {
    double total = 0;
    for (const int f : filas) total += v[static_cast<std::size_t>(f)];
    return total;
}

}  // namespace

// Draws the rows listed in filas, for the columns of one piece, as a single table at the cursor.
// The rows are grid indexes and altos is indexed by grid row too, so it must cover the whole grid
// and not just these rows. Whether they fit is for the caller to settle.
void TMSPPT::PonerTabla(const RejillaTexto& g, const PiezaTablaOffice& pieza, const std::vector<double>& altos,
                        const std::vector<int>& filas, double tam) {
    Diapositiva& d = Actual();
    const std::vector<int>& columnas = pieza.columnas;
    const std::vector<double>& anchos = pieza.anchos;
    const std::vector<TramoCabecera> tramos = TramosCabecera(g, columnas);
    std::string xml;
    for (const int r : filas) {
        xml += "<a:tr h=\"" + Emu(altos[static_cast<std::size_t>(r)]) + "\">";
        for (std::size_t k = 0; k < columnas.size(); ++k) {
            const int c = columnas[k];
            const auto tramo = std::find_if(tramos.begin(), tramos.end(),
                                            [&](const TramoCabecera& t) { return t.fila == r && t.columna == c; });
            const int n = tramo == tramos.end() ? 1 : tramo->columnas;
            std::string t = g.Celda(c, r);
            RecortarBlancos(t);
            xml += n > 1 ? "<a:tc gridSpan=\"" + numfmt::IntToStr(n) + "\">" : std::string("<a:tc>");
            xml += "<a:txBody><a:bodyPr/><a:lstStyle/>";
            // Fixed rows and columns are bold. Spanning headers are centred, the grid's first
            // column stays left and the others go right; the test uses the grid column, not the
            // place within the piece.
            Parrafos(xml, LineasCelda(t), fuente_, tam, c < g.columnasFijas || r < g.filasFijas,
                     n > 1 ? "ctr" : c > 0 ? "r" : nullptr);
            xml += "</a:txBody><a:tcPr/></a:tc>";
            // A span still needs a cell for each column it covers, or the row would not match the
            // table's grid. A span of 3 writes one cell with gridSpan 3 and two merged ones, and k
            // then skips the two columns.
            for (int m = 1; m < n; ++m) xml += "<a:tc hMerge=\"1\"><a:txBody><a:bodyPr/><a:lstStyle/><a:p/></a:txBody><a:tcPr/></a:tc>";
            k += static_cast<std::size_t>(n - 1);
        }
        xml += "</a:tr>";
    }
    std::string rejilla;
    double ancho = 0;
    for (const double a : anchos) {
        rejilla += "<a:gridCol w=\"" + Emu(a) + "\"/>";
        ancho += a;
    }
    const double alto = Suma(altos, filas);
    const std::string id = numfmt::IntToStr(d.siguienteId++);
    d.formas.push_back("<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"" + id + "\" name=\"Tabla " + id +
                       "\"/><p:cNvGraphicFramePr><a:graphicFrameLocks noGrp=\"1\"/></p:cNvGraphicFramePr><p:nvPr/>"
                       "</p:nvGraphicFramePr><p:xfrm><a:off x=\"" + Emu(izquierda_) + "\" y=\"" + Emu(arriba_) +
                       "\"/><a:ext cx=\"" + Emu(ancho) + "\" cy=\"" + Emu(alto) + "\"/></p:xfrm><a:graphic><a:graphicData "
                       "uri=\"http://schemas.openxmlformats.org/drawingml/2006/table\"><a:tbl><a:tblPr firstRow=\"1\"/>"
                       "<a:tblGrid>" + rejilla + "</a:tblGrid>" + xml + "</a:tbl></a:graphicData></a:graphic></p:graphicFrame>");
    arriba_ += alto + 2;
    rotulo_ = {};
}

bool TMSPPT::EscribirRejilla(const RejillaTexto& g) {
    if (!HayPresentacion()) return false;
    if (g.Columnas() <= 0 || g.Filas() <= 0) return true;
    // The foot the queue writes under each table keeps its room.
    const double pie = AltoLineas(1, tam_ + 4) + 2;
    // Worked out at each call, because a new slide, its repeated title and each table move
    // arriba_.
    const auto libre = [&] { return limite_ - pie - arriba_; };
    OpcionesTablaOffice o;
    o.ancho = ancho_ - kMargen - izquierda_;
    o.margen = kRellenoHorizontal;
    o.tam = tam_ + 2;
    // The lower bound may not exceed the starting size, which happens when the default font is
    // very small.
    o.tamMinimo = std::min<double>(o.tam, kTamMinimoTabla);
    TablaOffice t = DisponerTablaOffice(g, o);
    std::vector<int> todas(static_cast<std::size_t>(g.Filas()));
    std::iota(todas.begin(), todas.end(), 0);
    // A table that fits the width shrinks on to fit the height too.
    while (t.piezas.size() == 1 && t.tam > o.tamMinimo &&
           Suma(AltosFilas(g, t.piezas[0].columnas, t.piezas[0].anchos, t.tam), todas) > libre()) {
        // One point less at a time, with both bounds equal so that the layout is tried at exactly
        // that size. If the smaller layout no longer comes as one piece, the last good one is
        // kept.
        OpcionesTablaOffice menor = o;
        menor.tam = menor.tamMinimo = t.tam - 1;
        const TablaOffice otra = DisponerTablaOffice(g, menor);
        if (otra.piezas.size() != 1) break;
        t = otra;
    }
    const int fijas = std::min(g.filasFijas, g.Filas());
    for (std::size_t i = 0; i < t.piezas.size(); ++i) {
        const PiezaTablaOffice& p = t.piezas[i];
        // The first piece starts under what the slide already holds; each further group of columns
        // opens its own slide with the title repeated.
        if (i > 0) Continuar();
        const std::vector<double> altos = AltosFilas(g, p.columnas, p.anchos, t.tam);
        std::vector<int> filas(todas.begin(), todas.begin() + fijas);
        double alto = Suma(altos, filas);
        for (int r = fijas; r < g.Filas(); ++r) {
            // A slide takes at least one data row, even one too high for it, or such a row would
            // open new slides without end.
            const bool conDatos = filas.size() > static_cast<std::size_t>(fijas);
            // With a header of 30, rows of 100 and 450 points free, four rows reach 430 and the
            // fifth would make 530. The table is closed there, and the next slide starts with the
            // header rows and row five.
            if (conDatos && alto + altos[static_cast<std::size_t>(r)] > libre()) {
                PonerTabla(g, p, altos, filas, t.tam);
                Continuar();
                filas.assign(todas.begin(), todas.begin() + fijas);
                alto = Suma(altos, filas);
            }
            filas.push_back(r);
            alto += altos[static_cast<std::size_t>(r)];
        }
        // Places the rows still waiting, which may be the fixed ones alone when the grid has no
        // data.
        PonerTabla(g, p, altos, filas, t.tam);
    }
    return true;
}

// Adds the slides to the package given, which is a copy, and leaves this object unchanged, so one
// presentation can be saved several times without repeating its slides. The reason is set in
// advance for the early returns and cleared at the end.
bool TMSPPT::Preparar(PaqueteOoxml& p, std::string& motivo) const {
    motivo = "Archivo incorrecto";
    pugi::xml_document tipos, pres, relsPres;
    if (!CargarParte(p, "[Content_Types].xml", tipos) || !CargarParte(p, presentacion_, pres) ||
        !CargarParte(p, RelacionesDe(presentacion_), relsPres))
        return false;
    pugi::xml_node raiz = pres.child("p:presentation");
    pugi::xml_node lista = raiz.child("p:sldIdLst");
    // The format fixes the order of the children: the slide list follows the lists of masters, so
    // it goes after the last of those present, or first when there is none.
    if (!lista) {
        pugi::xml_node antes = raiz.child("p:handoutMasterIdLst");
        if (!antes) antes = raiz.child("p:notesMasterIdLst");
        if (!antes) antes = raiz.child("p:sldMasterIdLst");
        lista = antes ? raiz.insert_child_after("p:sldIdLst", antes) : raiz.prepend_child("p:sldIdLst");
    }
    // Slide ids start at 256, hence 255 before the first increment. If the file already uses up to
    // 260, the first new slide gets 261.
    unsigned id = 255;
    for (const pugi::xml_node s : lista.children("p:sldId")) id = std::max(id, s.attribute("id").as_uint());
    AnadirExtension(tipos.child("Types"), "png", "image/png");
    // No empty slide is left at the end (the first one stays).
    std::size_t cuantas = diapositivas_.size();
    while (cuantas > 1 && diapositivas_[cuantas - 1].formas.empty()) --cuantas;
    for (std::size_t i = 0; i < cuantas; ++i) {
        const Diapositiva& d = diapositivas_[i];
        std::string formas;
        for (const std::string& f : d.formas) formas += f;
        // The free name is looked up in p, so each slide must be stored before the next one asks
        // for its own.
        const std::string parte = p.NombreLibre("ppt/slides/slide", ".xml");
        std::vector<Relacion> rels = {{"rId1", Rel("slideLayout"), Relativo(parte, disposicion_)}};
        for (std::size_t i = 0; i < d.imagenes.size(); ++i)
            rels.push_back({"rIdImg" + numfmt::IntToStr(static_cast<std::int64_t>(i) + 1), kRelacionImagen,
                            Relativo(parte, d.imagenes[i])});
        p.Poner(RelacionesDe(parte), TextoRelaciones(rels));
        p.Poner(parte, std::string(kCabeceraXml) + "<p:sld" + kEspacios + "><p:cSld><p:spTree>" + kGrupo + formas +
                           "</p:spTree></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>");
        AnadirTipo(tipos.child("Types"), parte, Tipo("slide").c_str());
        // The slide is tied in by three entries: its content type, a relation from the
        // presentation, and an item in the slide list carrying that relation's id. The slides of
        // an opened file keep their place ahead of the new ones.
        const std::string rid = AnadirRelacion(relsPres.child("Relationships"), (std::string(kRel) + "slide").c_str(),
                                               Relativo(presentacion_, parte));
        pugi::xml_node s = lista.append_child("p:sldId");
        s.append_attribute("id") = ++id;
        s.append_attribute("r:id") = rid.c_str();
    }
    // These three parts were edited as documents in memory, so they are written back once, after
    // the last slide.
    p.Poner(presentacion_, TextoDeXml(pres));
    p.Poner(RelacionesDe(presentacion_), TextoDeXml(relsPres));
    p.Poner("[Content_Types].xml", TextoDeXml(tipos));
    motivo.clear();
    return true;
}

bool TMSPPT::GuardarPresentacion(const std::string& fichero) {
    if (!HayPresentacion()) return false;
    const std::string ruta = RutaConExtension(RutaOffice(fichero), ".pptx");
    // The slides go into a copy, so paquete_ holds just the base and the pictures, and writing can
    // go on after saving or after a failed save.
    PaqueteOoxml p = paquete_;
    std::string motivo;
    if (!Preparar(p, motivo) || !p.Guardar(ruta, motivo)) return Falla(motivo);
    Guardado(ruta);
    return true;
}
