#include "output/office/MsPPT.h"

#include <algorithm>
#include <utility>

#include "model/StringUtils.h"
#include "output/office/XmlOoxml.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"

namespace {

constexpr double kMargen = 10;
constexpr const char* kEspacios =
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"";
constexpr const char* kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr const char* kTipo = "application/vnd.openxmlformats-officedocument.presentationml.";
constexpr const char* kGrupo =
    "<p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr><a:xfrm>"
    "<a:off x=\"0\" y=\"0\"/><a:ext cx=\"0\" cy=\"0\"/><a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"0\" cy=\"0\"/>"
    "</a:xfrm></p:grpSpPr>";

std::string Emu(double puntos) { return numfmt::IntToStr(EmuDePuntos(puntos)); }
std::string Rel(const char* tipo) { return std::string(kRel) + tipo; }
std::string Tipo(const char* tipo) { return std::string(kTipo) + tipo + "+xml"; }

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

std::string Relativo(const std::string& desde, const std::string& parte) {
    const std::string carpeta = CarpetaParte(desde);
    if (parte.starts_with(carpeta)) return parte.substr(carpeta.size());
    return "../" + parte.substr(parte.find('/') + 1);
}

std::vector<std::string> Lineas(const std::string& texto) {
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t fin = texto.find_first_of("\r\n", inicio);
        lineas.push_back(texto.substr(inicio, fin == std::string::npos ? fin : fin - inicio));
        if (fin == std::string::npos) return lineas;
        inicio = fin + (texto.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
    }
}

// Paragraphs of text runs in the font, size (points) and weight given.
void Parrafos(std::string& s, const std::vector<std::string>& lineas, const std::string& fuente, int tam, bool negrita,
              const char* alineacion) {
    const std::string rpr = "<a:rPr lang=\"es-ES\" sz=\"" + numfmt::IntToStr(tam * 100) + "\"" +
                            (negrita ? " b=\"1\"" : "") + " dirty=\"0\"><a:latin typeface=\"" + TextoXml(fuente) +
                            "\"/></a:rPr>";
    for (const std::string& l : lineas) {
        s += "<a:p>";
        if (alineacion) s += std::string("<a:pPr algn=\"") + alineacion + "\"/>";
        if (!l.empty()) {
            s += "<a:r>" + rpr + "<a:t>";
            AnadirXml(s, l);
            s += "</a:t></a:r>";
        }
        s += "<a:endParaRPr lang=\"es-ES\" sz=\"" + numfmt::IntToStr(tam * 100) + "\" dirty=\"0\"/></a:p>";
    }
}

double AnchoLinea(const std::vector<std::string>& lineas, int tam) {
    std::size_t mayor = 0;
    for (const auto& l : lineas) mayor = std::max(mayor, cp1252::Length(l));
    return static_cast<double>(mayor) * tam * 0.7 + 20;
}

double AltoLineas(std::size_t lineas, int tam) { return static_cast<double>(lineas) * tam * 1.2 + 7.2; }

}  // namespace

bool TMSPPT::HayPresentacion() { return abierta_ || Falla("No hay ninguna presentación de PowerPoint abierta"); }

void TMSPPT::Finalizar() {
    abierta_ = false;
    paquete_ = PaqueteOoxml();
    diapositivas_.clear();
}

bool TMSPPT::CrearPresentacion() {
    Finalizar();
    const FuenteOffice f = FuenteDefectoOffice();
    fuente_ = f.nombre;
    tam_ = f.tam;
    PresentacionNueva(paquete_, fuente_);
    presentacion_ = "ppt/presentation.xml";
    disposicion_ = "ppt/slideLayouts/slideLayout1.xml";
    alto_ = 540;
    ancho_ = 720;
    abierta_ = true;
    return NuevaDiapositiva();
}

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
    alto_ = tam ? tam.attribute("cy").as_double(6858000) / 12700.0 : 540;
    ancho_ = tam ? tam.attribute("cx").as_double(9144000) / 12700.0 : 720;
    const FuenteOffice f = FuenteDefectoOffice();
    fuente_ = f.nombre;
    tam_ = f.tam;
    abierta_ = true;
    nombre_ = fichero;
    izquierda_ = kMargen;
    arriba_ = kMargen;
    limite_ = alto_ - kMargen;
    return true;
}

bool TMSPPT::NuevaDiapositiva() {
    if (!HayPresentacion()) return false;
    diapositivas_.emplace_back();
    izquierda_ = kMargen;
    arriba_ = kMargen;
    limite_ = alto_ - kMargen;
    return true;
}

bool TMSPPT::CuadroTexto(const std::string& texto, int tam, bool negrita) {
    if (!HayPresentacion()) return false;
    if (diapositivas_.empty()) NuevaDiapositiva();
    Diapositiva& d = diapositivas_.back();
    const std::vector<std::string> lineas = Lineas(texto.empty() ? std::string(" ") : texto);
    const double ancho = std::max(izquierda_ + 100, AnchoLinea(lineas, tam));
    const double alto = AltoLineas(lineas.size(), tam);
    const std::string id = numfmt::IntToStr(d.siguienteId++);
    std::string& s = d.formas;
    s += "<p:sp><p:nvSpPr><p:cNvPr id=\"" + id + "\" name=\"Texto " + id +
         "\"/><p:cNvSpPr txBox=\"1\"/><p:nvPr/></p:nvSpPr><p:spPr><a:xfrm><a:off x=\"" + Emu(izquierda_) + "\" y=\"" +
         Emu(arriba_) + "\"/><a:ext cx=\"" + Emu(ancho) + "\" cy=\"" + Emu(alto) +
         "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:noFill/></p:spPr><p:txBody>"
         "<a:bodyPr wrap=\"none\" rtlCol=\"0\"><a:spAutoFit/></a:bodyPr><a:lstStyle/>";
    Parrafos(s, lineas, fuente_, tam, negrita, nullptr);
    s += "</p:txBody></p:sp>";
    arriba_ += alto + 2;
    return true;
}

bool TMSPPT::EscribirTitulo(const std::string& texto) { return CuadroTexto(texto, tam_ + 8, false); }
bool TMSPPT::EscribirTexto(const std::string& texto) { return CuadroTexto(texto, tam_ + 4, false); }

bool TMSPPT::EscribirPie(const std::string& texto) {
    arriba_ = alto_ - tam_ - kMargen;
    return CuadroTexto(texto, tam_ + 4, false);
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

bool TMSPPT::PonerImagen(ImagenPng png) {
    if (diapositivas_.empty()) NuevaDiapositiva();
    Diapositiva& d = diapositivas_.back();
    const std::string media = paquete_.NombreLibre("ppt/media/imagecv", ".png");
    const double ancho = PuntosDePixeles(png.ancho);
    const double alto = PuntosDePixeles(png.alto);
    paquete_.Poner(media, std::move(png.bytes));
    d.imagenes.push_back(media);
    const std::string rid = "rIdImg" + numfmt::IntToStr(static_cast<std::int64_t>(d.imagenes.size()));
    const std::string id = numfmt::IntToStr(d.siguienteId++);
    d.formas += "<p:pic><p:nvPicPr><p:cNvPr id=\"" + id + "\" name=\"Imagen " + id +
                "\"/><p:cNvPicPr><a:picLocks noChangeAspect=\"1\"/></p:cNvPicPr><p:nvPr/></p:nvPicPr><p:blipFill>"
                "<a:blip r:embed=\"" + rid + "\"/><a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr><a:xfrm>"
                "<a:off x=\"" + Emu(izquierda_) + "\" y=\"" + Emu(arriba_) + "\"/><a:ext cx=\"" + Emu(ancho) +
                "\" cy=\"" + Emu(alto) + "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></p:spPr></p:pic>";
    arriba_ += alto + 2;
    limite_ = alto_ - kMargen;
    if (limite_ < arriba_) NuevaDiapositiva();
    return true;
}

bool TMSPPT::EscribirRejilla(const RejillaTexto& g) {
    if (!HayPresentacion()) return false;
    if (g.Columnas() <= 0 || g.Filas() <= 0) return true;
    if (diapositivas_.empty()) NuevaDiapositiva();
    Diapositiva& d = diapositivas_.back();
    const int tam = tam_ + 2;
    std::vector<double> anchos(static_cast<std::size_t>(g.Columnas()), 0);
    std::vector<double> altos(static_cast<std::size_t>(g.Filas()), 0);
    std::string filas;
    for (int r = 0; r < g.Filas(); ++r) {
        std::string fila;
        for (int c = 0; c < g.Columnas(); ++c) {
            std::string t = g.Celda(c, r);
            RecortarBlancos(t);
            const std::vector<std::string> lineas = Lineas(t);
            auto& ancho = anchos[static_cast<std::size_t>(c)];
            ancho = std::max(ancho, AnchoLinea(lineas, tam));
            auto& alto = altos[static_cast<std::size_t>(r)];
            alto = std::max(alto, AltoLineas(lineas.size(), tam));
            fila += "<a:tc><a:txBody><a:bodyPr/><a:lstStyle/>";
            Parrafos(fila, lineas, fuente_, tam, c < g.columnasFijas || r < g.filasFijas, c > 0 ? "r" : nullptr);
            fila += "</a:txBody><a:tcPr/></a:tc>";
        }
        filas += "<a:tr h=\"" + Emu(altos[static_cast<std::size_t>(r)]) + "\">" + fila + "</a:tr>";
    }
    double ancho = 0;
    std::string rejilla;
    for (const double a : anchos) {
        rejilla += "<a:gridCol w=\"" + Emu(a) + "\"/>";
        ancho += a;
    }
    double alto = 0;
    for (const double a : altos) alto += a;
    const std::string id = numfmt::IntToStr(d.siguienteId++);
    d.formas += "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"" + id + "\" name=\"Tabla " + id +
                "\"/><p:cNvGraphicFramePr><a:graphicFrameLocks noGrp=\"1\"/></p:cNvGraphicFramePr><p:nvPr/>"
                "</p:nvGraphicFramePr><p:xfrm><a:off x=\"" + Emu(izquierda_) + "\" y=\"" + Emu(arriba_) +
                "\"/><a:ext cx=\"" + Emu(ancho) + "\" cy=\"" + Emu(alto) + "\"/></p:xfrm><a:graphic><a:graphicData "
                "uri=\"http://schemas.openxmlformats.org/drawingml/2006/table\"><a:tbl><a:tblPr firstRow=\"1\"/>"
                "<a:tblGrid>" + rejilla + "</a:tblGrid>" + filas + "</a:tbl></a:graphicData></a:graphic></p:graphicFrame>";
    arriba_ += alto + 2;
    return true;
}

bool TMSPPT::Preparar(PaqueteOoxml& p, std::string& motivo) const {
    motivo = "Archivo incorrecto";
    pugi::xml_document tipos, pres, relsPres;
    if (!CargarParte(p, "[Content_Types].xml", tipos) || !CargarParte(p, presentacion_, pres) ||
        !CargarParte(p, RelacionesDe(presentacion_), relsPres))
        return false;
    pugi::xml_node raiz = pres.child("p:presentation");
    pugi::xml_node lista = raiz.child("p:sldIdLst");
    if (!lista) {
        pugi::xml_node antes = raiz.child("p:handoutMasterIdLst");
        if (!antes) antes = raiz.child("p:notesMasterIdLst");
        if (!antes) antes = raiz.child("p:sldMasterIdLst");
        lista = antes ? raiz.insert_child_after("p:sldIdLst", antes) : raiz.prepend_child("p:sldIdLst");
    }
    unsigned id = 255;
    for (const pugi::xml_node s : lista.children("p:sldId")) id = std::max(id, s.attribute("id").as_uint());
    AnadirExtension(tipos.child("Types"), "png", "image/png");
    for (const Diapositiva& d : diapositivas_) {
        const std::string parte = p.NombreLibre("ppt/slides/slide", ".xml");
        std::vector<Relacion> rels = {{"rId1", Rel("slideLayout"), Relativo(parte, disposicion_)}};
        for (std::size_t i = 0; i < d.imagenes.size(); ++i)
            rels.push_back({"rIdImg" + numfmt::IntToStr(static_cast<std::int64_t>(i) + 1), kRelacionImagen,
                            Relativo(parte, d.imagenes[i])});
        p.Poner(RelacionesDe(parte), TextoRelaciones(rels));
        p.Poner(parte, std::string(kCabeceraXml) + "<p:sld" + kEspacios + "><p:cSld><p:spTree>" + kGrupo + d.formas +
                           "</p:spTree></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>");
        AnadirTipo(tipos.child("Types"), parte, Tipo("slide").c_str());
        const std::string rid = AnadirRelacion(relsPres.child("Relationships"), (std::string(kRel) + "slide").c_str(),
                                               Relativo(presentacion_, parte));
        pugi::xml_node s = lista.append_child("p:sldId");
        s.append_attribute("id") = ++id;
        s.append_attribute("r:id") = rid.c_str();
    }
    p.Poner(presentacion_, TextoDeXml(pres));
    p.Poner(RelacionesDe(presentacion_), TextoDeXml(relsPres));
    p.Poner("[Content_Types].xml", TextoDeXml(tipos));
    motivo.clear();
    return true;
}

bool TMSPPT::GuardarPresentacion(const std::string& fichero) {
    if (!HayPresentacion()) return false;
    const std::string ruta = RutaConExtension(RutaOffice(fichero), ".pptx");
    PaqueteOoxml p = paquete_;
    std::string motivo;
    if (!Preparar(p, motivo) || !p.Guardar(ruta, motivo)) return Falla(motivo);
    Guardado(ruta);
    return true;
}
