/*
 * Builds one HTML text by inserting each write before its closing tags, and passes texts, titles
 * and pictures on to the Office results when there are any. While a block is open, writes gather
 * in bloque_; CerrarBloque moves them into texto_ in one insertion and refreshes the view.
 * Recorded byte offsets let the tree list the objects and deletion cut them out. Code that changes
 * texto_ other than by adding before the closing has to clear soloAnadido_, and must leave kCierre
 * at the end, because Final() subtracts its length.
 */
#include "output/DocumentoResultados.h"

#include <algorithm>
#include <cstdio>

#include "output/ResultadosOffice.h"
#include "output/TextoHtml.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "platform/TempFolder.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

constexpr std::size_t kMaxLineas = 1000;
constexpr std::string_view kFinLinea = "\r\n";
constexpr const char* kPrefijoImagen = "~imagen";

bool TerminaEn(const std::string& texto, std::string_view final) {
    // Without this test the subtraction below would wrap around for a text shorter than the
    // ending.
    if (texto.size() < final.size()) return false;
    return cp1252::EqualNoCase(std::string_view(texto).substr(texto.size() - final.size()), final);
}

void QuitarBlancosFinales(std::string& texto) {
    while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\r' || texto.back() == '\n' ||
                              texto.back() == '\t'))
        texto.pop_back();
}

void QuitarFinal(std::string& texto, std::string_view final) {
    QuitarBlancosFinales(texto);
    if (TerminaEn(texto, final)) texto.resize(texto.size() - final.size());
}

// Names that differ only in case share a key, so they count as duplicates.
std::string Clave(std::string_view nombre) { return cp1252::Lower(nombre); }

const char* PalabraAlineacion(int alineacion) {
    switch (alineacion) {
        case 1: return "\"center\"";
        case 2: return "\"right\"";
        default: return "\"left\"";
    }
}

}  // namespace

std::string DocumentoInicial() {
    return "<head><title>" + Traducir("Informe") + "</title></head><body>&nbsp<page><h2></h2>" +
           std::string(DocumentoResultados::kCierre);
}

// The endings go from the outermost inwards, each at most once and ignoring case. A text ending in
// the page, body and html closings on separate lines loses html, then the line end and body, then
// page, and gets kCierre back. A text that lacks some of them comes out with the same ending.
std::string NormalizarDocumento(std::string texto) {
    for (std::string_view final : {"</html>", "</body>", "</page>"}) QuitarFinal(texto, final);
    texto += DocumentoResultados::kCierre;
    return texto;
}

DocumentoResultados& Resultados() {
    static DocumentoResultados documento;
    return documento;
}

// guardado_ copies texto_, which works because texto_ is declared first; a new document therefore
// counts as unmodified.
DocumentoResultados::DocumentoResultados() : texto_(DocumentoInicial()), guardado_(texto_) {}

void DocumentoResultados::FijarModoOffice(ModoResultados modo) {
    if (modo == ModoResultados::Html)
        office_.reset();
    else if (office_ && office_->Modo() == modo)
        office_->Reiniciar(true);
    else
        office_ = std::make_unique<ResultadosOffice>(modo);
    // A newly made ResultadosOffice gets the notices here, so the pointer kept in avisosOffice_
    // outlasts a change of mode.
    if (office_) office_->FijarAvisos(avisosOffice_);
}

void DocumentoResultados::FijarAvisosOffice(AvisosResultadosOffice* avisos) {
    avisosOffice_ = avisos;
    if (office_) office_->FijarAvisos(avisos);
}

DocumentoResultados::~DocumentoResultados() {
    if (!buffer_.empty()) std::remove(buffer_.c_str());
}

const TPropietats& DocumentoResultados::Opciones() const {
    // Returned by reference when there is no study, hence static.
    static const TPropietats sinEstudio;
    return EntradaEstudioActual() ? EstudioActual().Opciones : sinEstudio;
}

void DocumentoResultados::Reiniciar(bool borrarImagenes) {
    // The files go first, as the list of their names is cleared below. Without borrarImagenes they
    // stay on disk and the document forgets them.
    if (borrarImagenes)
        for (const std::string& f : temporales_) std::remove(f.c_str());
    texto_ = DocumentoInicial();
    guardado_ = texto_;
    bloque_.clear();
    enBloque_ = false;
    tablasEsperadas_ = 0;
    objetos_.clear();
    nombres_.clear();
    imagenes_.clear();
    temporales_.clear();
    contadorImagenes_ = 0;
    logoInsertado_ = false;
    logoEstudio_.clear();
    lineas_.clear();
    soloAnadido_ = false;
}

void DocumentoResultados::Insertar(std::string_view html) {
    texto_.insert(Final(), html);
}

// Into the block while one is open; otherwise into the document, then the page.
void DocumentoResultados::Escribir(std::string_view html) {
    if (enBloque_) {
        bloque_ += html;
        return;
    }
    Insertar(html);
    Refrescar();
}

void DocumentoResultados::AgregarHtml(std::string_view marcado) {
    std::string html(marcado);
    html += kFinLinea;
    // Only inside a block does a break follow the markup. CerrarBloque leaves the block before
    // calling this, so the whole block gets no extra break.
    if (enBloque_) html += "<BR>";
    Escribir(html);
}

void DocumentoResultados::AgregarTexto(std::string_view texto) {
    // Office receives the raw text; only the HTML copy is escaped.
    if (Espejo()) Espejo()->Texto(texto);
    AgregarHtml(EscaparHtml(texto));
}

void DocumentoResultados::AgregarTextoNegrita(std::string_view texto) {
    if (Espejo()) Espejo()->TextoNegrita(texto);
    // Goes straight to Escribir, so the break is written outside a block too, where AgregarHtml
    // adds none.
    Escribir("<b>" + EscaparHtml(texto) + "</b>" + std::string(kFinLinea) + "<BR>");
}

void DocumentoResultados::AgregarTextoCursiva(std::string_view texto) {
    if (Espejo()) Espejo()->TextoCursiva(texto);
    Escribir("<i>" + EscaparHtml(texto) + "</i>" + std::string(kFinLinea) + "<BR>");
}

// Tries the plain name, then numbered ones: a second "Media" becomes "Media (1)" and a third
// "Media (2)".
std::string DocumentoResultados::NombreUnico(std::string_view nombre) const {
    std::string candidato(nombre);
    for (int n = 1; nombres_.count(Clave(candidato)); ++n)
        candidato = std::string(nombre) + " (" + numfmt::IntToStr(n) + ")";
    return candidato;
}

void DocumentoResultados::Registrar(int tipo, std::size_t inicio, std::size_t fin, std::string nombre) {
    // A count and not a mere mark, because a picture may share the name of the object before it;
    // the name is free again once its last user is deleted.
    ++nombres_[Clave(nombre)];
    objetos_.push_back({tipo, inicio, fin, std::move(nombre)});
}

void DocumentoResultados::AgregarTitulo(std::string_view titulo) {
    if (Espejo()) Espejo()->Titulo(titulo);
    const std::string nombre = NombreUnico(titulo);
    const std::string escapado = EscaparHtml(nombre);
    const std::string ancla = "<a name=\"" + escapado + "\"><font color=\"maroon\"><h3>" + escapado + "</h3></font></a>";
    std::size_t inicio = 0;
    if (enBloque_) {
        inicio = Posicion();
        bloque_ += std::string(kFinLinea) + ancla;
    } else {
        // The logo goes in before the start is taken, so it lies outside the title's range and
        // deleting the title leaves it. This branch does not refresh the page; a later write or
        // the caller does.
        InsertarLogotipo();
        inicio = Final();
        Insertar(std::string(kFinLinea) + "<BR>" + ancla);
    }
    const std::size_t fin = Posicion();
    // The title's index is the current size of objetos_, so the node has to be added before
    // Registrar appends the object.
    if (vista_) vista_->AgregarNodo(nombre, static_cast<int>(objetos_.size()));
    Registrar(kObjetoTitulo, inicio, fin, nombre);
}

void DocumentoResultados::AgregarSubtitulo(std::string_view texto) {
    if (Espejo()) Espejo()->Subtitulo(texto);
    // Taken before the write; AgregarHtml adds its line end, and any break, inside the range that
    // Posicion closes afterwards.
    const std::size_t inicio = Posicion();
    const std::string nombre = NombreUnico(texto);
    AgregarHtml("<font color=\"teal\"><h4>" + EscaparHtml(nombre) + "</h4></font>");
    Registrar(kObjetoSubtitulo, inicio, Posicion(), nombre);
}

void DocumentoResultados::AgregarError(std::string_view texto) {
    if (Espejo()) Espejo()->Error(texto);
    AgregarHtml("<font color=\"#FF0000\">ERROR : " + EscaparHtml(texto) + "</font>");
}

// Closes the current page and opens another, which the closing text of the document then ends.
void DocumentoResultados::NuevaPagina() { AgregarHtml("</page><page>"); }

void DocumentoResultados::AgregarLinea(std::string linea) {
    lineas_.push_back(std::move(linea));
    // Flushes when the 1001st line arrives; fewer lines wait until VolcarLineas is called.
    if (lineas_.size() > kMaxLineas) VolcarLineas();
}

void DocumentoResultados::VolcarLineas() {
    std::string todas;
    for (const std::string& l : lineas_) {
        todas += l;
        todas += kFinLinea;
    }
    lineas_.clear();
    // One call for all the lines, so outside a block the page is refreshed once and not for each
    // line.
    AgregarTexto(todas);
}

void DocumentoResultados::AgregarLineasFijas(const std::vector<std::string>& lineas) {
    std::string html = "<font name=\"Lucida Console\" ><pre>";
    for (const std::string& l : lineas) {
        // Office gets the lines one by one, while in HTML the line ends inside the pre element do
        // the breaking.
        if (Espejo()) Espejo()->Texto(l);
        html += EscaparHtml(l);
        html += kFinLinea;
    }
    AgregarHtml(html + "</pre></font>");
}

bool DocumentoResultados::AgregarImagen(std::string datos, int alineacion, bool registrar) {
    if (Espejo()) Espejo()->Imagen(datos);
    const std::string fichero = CrearFicheroTemporal(kPrefijoImagen, &contadorImagenes_, ExtensionImagen(datos), datos);
    if (fichero.empty()) return false;
    temporales_.push_back(fichero);
    const std::string html = std::string(kFinLinea) + "<BR><img src=\"" + EscaparHtml(fichero) +
                             "   \" border=\"1\" align=" + PalabraAlineacion(alineacion) + ">";
    std::size_t inicio = 0;
    if (enBloque_) {
        inicio = Posicion();
        bloque_ += html;
    } else {
        inicio = Final();
        Insertar(html);
    }
    const std::size_t fin = Posicion();
    // The bytes are moved only now, after the Office copy and the file have used them.
    imagenes_.push_back({fichero, std::move(datos)});
    // An unregistered picture, such as the logo, stays out of the tree. A registered one takes the
    // last object's name as it is, without NombreUnico.
    if (registrar)
        Registrar(kObjetoImagen, inicio, fin, objetos_.empty() ? Traducir("Imagen") : objetos_.back().nombre);
    return true;
}

bool DocumentoResultados::AgregarImagenTitulada(std::string_view titulo, std::string datos) {
    // The title comes first so that the picture picks up its unique name; it stays even if the
    // picture fails.
    AgregarTitulo(titulo);
    const bool hecha = AgregarImagen(std::move(datos), 1, true);
    if (!enBloque_) Refrescar();
    ActualizarArbolResultados();
    if (vista_) vista_->TraerAlFrente(false);
    return hecha;
}

void DocumentoResultados::AbrirBloque(int tablas) {
    // The configured mode is compared only when no block is open, so a block is not split between
    // two kinds of Office results.
    tablasEsperadas_ = tablas;
    if (const ModoResultados modo = ModoResultadosConfigurado();
        !enBloque_ && modo != (office_ ? office_->Modo() : ModoResultados::Html))
        FijarModoOffice(modo);
    if (office_) office_->AbrirBloque(tablas);
    // Blocks do not nest: a second opening keeps what was gathered, and the first CerrarBloque
    // closes it.
    if (enBloque_) return;
    // Before enBloque_ is set, so the logo goes into the document itself. It also must not come
    // later, since offsets inside the block count from a Final() that stays put until the close.
    InsertarLogotipo();
    enBloque_ = true;
    bloque_.clear();
}

void DocumentoResultados::CerrarBloque() {
    if (!enBloque_) return;
    // Cleared before AgregarHtml, which would otherwise append the block to bloque_ again. The
    // recorded offsets stay right: with Final() at 120, an object 30 bytes into the block was
    // noted at 150, and that is where the insertion puts it.
    enBloque_ = false;
    std::string bloque = std::move(bloque_);
    bloque_.clear();
    AgregarHtml(bloque);
    if (vista_) vista_->MostrarVentana();
    if (office_) office_->CerrarBloque();
    ActualizarArbolResultados();
}

// Once per study file name; an empty logo adds nothing.
void DocumentoResultados::InsertarLogotipo() {
    const std::string estudio = EntradaEstudioActual() ? EstudioActual().NombreFichero : std::string();
    // Another study file name allows its logo to be inserted.
    if (logoInsertado_ && logoEstudio_ != estudio) logoInsertado_ = false;
    if (logoInsertado_) return;
    if (!Opciones().Logo.empty()) AgregarImagen(Opciones().Logo, 0, false);
    // Marked even when the logo is empty, so one set later in the same study waits for Reiniciar
    // or another file name.
    logoInsertado_ = true;
    logoEstudio_ = estudio;
}

std::vector<NodoResultado> DocumentoResultados::NodosArbol() const {
    // Indexed by the object type: title, subtitle, table, picture.
    static constexpr int kImagen[] = {6, 2, 3, 5};
    std::vector<NodoResultado> nodos;
    int padre = -1;
    for (std::size_t i = 0; i < objetos_.size(); ++i) {
        const ObjetoResultado& o = objetos_[i];
        // A subtitle directly before a table is left out, as the table's node stands for both;
        // EliminarObjeto pairs them the same way.
        if (o.tipo == kObjetoSubtitulo && i + 1 < objetos_.size() && objetos_[i + 1].tipo == kObjetoTabla) continue;
        if (o.tipo == kObjetoTitulo) padre = -1;
        // indice points into objetos_ but padre into nodos, and the two drift apart once a
        // subtitle is skipped. Title, subtitle, table and picture give three nodes with indices 0,
        // 2 and 3, the last two with parent 0.
        nodos.push_back({o.nombre, kImagen[o.tipo], static_cast<int>(i), padre});
        if (o.tipo == kObjetoTitulo) padre = static_cast<int>(nodos.size()) - 1;
    }
    return nodos;
}

void DocumentoResultados::ActualizarArbolResultados() {
    if (vista_) vista_->ArbolResultados(NodosArbol());
}

// A title takes its section; a table takes the subtitle right before it.
void DocumentoResultados::EliminarObjeto(int indice) {
    if (indice < 0 || indice >= static_cast<int>(objetos_.size())) return;
    const auto i = static_cast<std::size_t>(indice);
    std::size_t primero = i;
    if (objetos_[i].tipo == kObjetoTabla && i > 0 && objetos_[i - 1].tipo == kObjetoSubtitulo) primero = i - 1;
    std::size_t ultimo = i;
    if (objetos_[i].tipo == kObjetoTitulo)
        while (ultimo + 1 < objetos_.size() && objetos_[ultimo + 1].tipo != kObjetoTitulo) ++ultimo;
    // Both ends are kept within the text before the closing, so the erase cannot reach kCierre.
    // Text between the first and last object goes too.
    const std::size_t inicio = std::min(objetos_[primero].inicio, Final());
    const std::size_t fin = std::clamp(objetos_[ultimo].fin, inicio, Final());
    texto_.erase(inicio, fin - inicio);
    for (std::size_t k = primero; k <= ultimo; ++k)
        if (--nombres_[Clave(objetos_[k].nombre)] == 0) nombres_.erase(Clave(objetos_[k].nombre));
    objetos_.erase(objetos_.begin() + static_cast<std::ptrdiff_t>(primero),
                   objetos_.begin() + static_cast<std::ptrdiff_t>(ultimo + 1));
    // After the erase, primero is the first object behind the gap. Cutting bytes 200 to 260 moves
    // one that started at 300 to 240.
    for (std::size_t k = primero; k < objetos_.size(); ++k) {
        objetos_[k].inicio -= fin - inicio;
        objetos_[k].fin -= fin - inicio;
    }
    // Earlier text changed, so the view must be told to take the whole page again.
    soloAnadido_ = false;
    Refrescar();
    ActualizarArbolResultados();
}

void DocumentoResultados::CargarTexto(std::string texto) {
    texto_ = NormalizarDocumento(std::move(texto));
    // Copied after normalising, so a changed ending alone does not make the loaded text count as
    // modified.
    guardado_ = texto_;
    objetos_.clear();
    nombres_.clear();
    soloAnadido_ = false;
}

void DocumentoResultados::CargarImagenes(std::vector<ImagenResultado> imagenes) {
    // Added to the list that Reiniciar deletes from, before the vector is moved away.
    for (const ImagenResultado& imagen : imagenes) temporales_.push_back(imagen.fichero);
    imagenes_ = std::move(imagenes);
}

void DocumentoResultados::Refrescar() {
    // The buffer file is created once and then rewritten. If it cannot be created the view is
    // still refreshed, and the next call tries again.
    if (buffer_.empty()) buffer_ = CrearFicheroTemporal("buffwb", &contadorBuffer_, ".vic", {});
    if (!buffer_.empty()) ReescribirFichero(buffer_, texto_);
    // If the last refresh ended at 500 and 80 bytes were added since, the view gets 500 and
    // refrescado_ becomes 580. The first refresh, and one after a load, reset or deletion, passes
    // npos.
    const std::size_t desde = soloAnadido_ && refrescado_ <= Final() ? refrescado_ : std::string::npos;
    refrescado_ = Final();
    soloAnadido_ = true;
    if (vista_) vista_->PaginaRefrescada(texto_, desde);
}
