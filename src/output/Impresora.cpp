/*
 * Places running text on a grid of character cells and turns cell positions into device pixels.
 * Iniciar comes first: it copies the study's options, opens the device document or takes the
 * caller's canvas, then fixes the cell size, the page limits and the first header and footer.
 * Writing moves a shared cursor (linea_, columna_) that NuevaPagina puts back at the top. A cancel
 * request is noticed in NuevaPagina and Terminar, and once cancelada_ is set the writing methods
 * do nothing.
 */
#include "output/Impresora.h"

#include <algorithm>
#include <cmath>

#include "output/RejillaEspecial.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"

namespace {

constexpr double kMmPulgada = 25.4;

int Redondear(double x) { return static_cast<int>(std::lrint(x)); }

// Default options stand in when no study is open.
const TPropietats& Opciones() {
    static const TPropietats sinEstudio;
    return EntradaEstudioActual() ? EstudioActual().Opciones : sinEstudio;
}

// "Pagina"/"MarInf" in centimetres; 1 when it does not read as a number.
double MargenInferior() {
    double cm = 1;
    std::string texto = LeerIniCadena("Pagina", "MarInf");
    // The parser is given a point as decimal sign, so "1,5" has to become "1.5" first.
    std::replace(texto.begin(), texto.end(), ',', '.');
    return numfmt::ParseNumber(texto, '.', cm) ? cm : 1.0;
}

// Every "(#)" as the page number.
std::string Numerar(std::string texto, int pagina) {
    const std::string n = numfmt::IntToStr(pagina);
    // The search resumes after the inserted number, so "(#) - (#)" on page 12 becomes "12 - 12"
    // and the loop ends.
    for (std::size_t p = texto.find("(#)"); p != std::string::npos; p = texto.find("(#)", p + n.size()))
        texto.replace(p, 3, n);
    return texto;
}

}  // namespace

// One flag for the whole program, atomic so that another thread may set it; Iniciar clears it.
std::atomic<bool>& CancelarImpresion() {
    static std::atomic<bool> cancelar{false};
    return cancelar;
}

TImpresora::TImpresora(DispositivoImpresion& dispositivo, VentanaImpresion* ventana)
    : d_(dispositivo), ventana_(ventana) {}

double TImpresora::PixelesAMmX(double x) const { return x * kMmPulgada / d_.PixelesPorPulgadaX(); }
double TImpresora::PixelesAMmY(double y) const { return y * kMmPulgada / d_.PixelesPorPulgadaY(); }
double TImpresora::MmAPixelesX(double x) const { return d_.PixelesPorPulgadaX() * x / kMmPulgada; }
double TImpresora::MmAPixelesY(double y) const { return d_.PixelesPorPulgadaY() * y / kMmPulgada; }

// Needs the cell size, header and footer already set. Margins are centimetres from the paper edge,
// while device coordinates start at the printable area, so the unprintable strip is taken off. At
// 300 dots per inch, 2 cm is 236 pixels; with an offset of 50 and cells 20 wide, the first column
// is 186 / 20 = 9.
void TImpresora::Geometria() {
    const TPropietats& o = Opciones();
    const double izquierda = MmAPixelesX(o.MarEsq * 10.0) - d_.DesplazamientoIzquierdo();
    const int noImprimibleDerecha = d_.AnchoPapel() - d_.PageWidth() - d_.DesplazamientoIzquierdo();
    const double derecha = MmAPixelesX(o.MarDre * 10.0) - noImprimibleDerecha;
    primeraColumna_ = Redondear(izquierda) / anchoCar_;
    const int porLinea = (d_.PageWidth() - Redondear(izquierda + derecha)) / anchoCar_;
    ultimaColumna_ = primeraColumna_ + porLinea - 1;
    const double arriba = MmAPixelesY(o.MarSup * 10.0) - d_.DesplazamientoSuperior();
    const int noImprimibleAbajo = d_.AltoPapel() - d_.PageHeight() - d_.DesplazamientoSuperior();
    const double abajo = MmAPixelesY(MargenInferior() * 10.0) - noImprimibleAbajo;
    // A header takes two lines, its own and a blank one; the footer is allowed two as well.
    primeraLinea_ = Redondear(arriba) / altoLinea_ + (cabecera_.empty() ? 0 : 2);
    int porPagina = (d_.PageHeight() - Redondear(arriba + abajo)) / altoLinea_;
    if (!cabecera_.empty()) porPagina -= 2;
    if (!pie_.empty()) porPagina -= 2;
    ultimaLinea_ = primeraLinea_ + porPagina;
}

void TImpresora::Fuente() {
    if (lienzo_) lienzo_->Fuente(fuente_, tamano_, estilo_, 0);
}

void TImpresora::Iniciar(const std::string& titulo, LienzoImpresion* lienzo, int paginaInicial, int dy, int dx) {
    // A cancel left over from an earlier document would otherwise abort this one at its first new
    // page.
    CancelarImpresion() = false;
    cancelada_ = false;
    const TPropietats& o = Opciones();
    cabecera_ = o.CapTex;
    alineacionCabecera_ = o.CapAli;
    pie_ = o.PeuTex;
    alineacionPie_ = o.PeuAli;
    primeraPagina_ = o.PriPag;
    fuente_ = o.FontNom;
    tamano_ = o.FontTam;
    dx_ = dx;
    dy_ = dy;
    enImpresora_ = lienzo == nullptr;
    if (enImpresora_) {
        if (ventana_) ventana_->Mostrar(titulo);
        if (!d_.Comenzar(titulo)) {
            // Marks the document as cancelled, so the caller may go on writing with no effect.
            cancelada_ = true;
            if (ventana_) ventana_->Cerrar();
            return;
        }
        lienzo_ = &d_.Lienzo();
    } else {
        lienzo_ = lienzo;
    }
    estilo_ = 0;
    // Computed once per object, in whole numbers. A font of 8 points at 300 dots per inch gives 33
    // pixels, plus 16% is 38, and a cell width of 20.
    if (altoLinea_ == 0) {
        altoLinea_ = tamano_ * d_.PixelesPorPulgadaY() / 72;
        altoLinea_ += altoLinea_ * 16 / 100;
        anchoCar_ = altoLinea_ / 2 + 1;
    }
    Fuente();
    // Divides by the cell size, and its limits place the header and footer, so it stands between
    // the two steps.
    Geometria();
    alineacion_ = 0;
    pagina_ = paginaInicial + 1;
    CabeceraYPie();
}

// The device is told only once, and only when this object opened the document; a caller's canvas
// is left alone.
void TImpresora::Abortar() {
    if (!cancelada_ && enImpresora_) d_.Abortar();
    cancelada_ = true;
    if (ventana_) ventana_->Cerrar();
}

void TImpresora::Terminar() {
    if (cancelada_) return;
    if (enImpresora_) {
        // A cancel pressed after the last page break still discards the document.
        if (CancelarImpresion()) {
            Abortar();
            return;
        }
        d_.Terminar();
    }
    // Closes the object to further writing, so Cancelada() is also true after a normal end.
    cancelada_ = true;
    if (ventana_) ventana_->Cerrar();
}

void TImpresora::NuevaPagina(int pagina) {
    if (cancelada_) return;
    if (CancelarImpresion()) {
        Abortar();
        return;
    }
    if (enImpresora_ && !d_.NuevaPagina()) {
        Abortar();
        return;
    }
    pagina_ = pagina;
    Fuente();
    CabeceraYPie();
}

void TImpresora::CabeceraYPie() {
    // Header and footer print plain and the styles are not restored, so a caller in bold must set
    // it again after a page break. Alignment also returns to 0.
    QuitarEstilos();
    // With a first page of 5, the second page prints as 6.
    const int numero = pagina_ + primeraPagina_ - 1;
    if (!cabecera_.empty()) {
        linea_ = primeraLinea_ - 2;
        columna_ = primeraColumna_;
        Alinear(alineacionCabecera_);
        Escribir(Numerar(cabecera_, numero));
    }
    if (!pie_.empty()) {
        linea_ = ultimaLinea_ + 2;
        columna_ = primeraColumna_;
        Alinear(alineacionPie_);
        Escribir(Numerar(pie_, numero));
    }
    Alinear(0);
    linea_ = primeraLinea_;
    columna_ = primeraColumna_;
}

void TImpresora::Negrita(bool si) { PonerEstilos(si, estilo_ & kEstiloCursiva, estilo_ & kEstiloSubrayado); }
void TImpresora::Cursiva(bool si) { PonerEstilos(estilo_ & kEstiloNegrita, si, estilo_ & kEstiloSubrayado); }
void TImpresora::Subrayado(bool si) { PonerEstilos(estilo_ & kEstiloNegrita, estilo_ & kEstiloCursiva, si); }
void TImpresora::QuitarEstilos() { PonerEstilos(false, false, false); }

void TImpresora::PonerEstilos(bool negrita, bool cursiva, bool subrayado) {
    estilo_ = static_cast<std::uint8_t>((negrita ? kEstiloNegrita : 0) | (cursiva ? kEstiloCursiva : 0) |
                                        (subrayado ? kEstiloSubrayado : 0));
    Fuente();
}

void TImpresora::Escribir(std::string_view texto) {
    if (cancelada_) return;
    const int largo = static_cast<int>(cp1252::Length(texto));
    // With columns 10 to 89, a text of 20 starts at 39 when centred and at 70 when right-aligned.
    if (alineacion_ == 1) columna_ = (primeraColumna_ + ultimaColumna_ - largo) / 2;
    if (alineacion_ == 2) columna_ = ultimaColumna_ - largo + 1;
    // A text too long for its alignment starts at the first column and is cut on the right.
    columna_ = std::max(columna_, primeraColumna_);
    const int cabe = std::max(0, ultimaColumna_ - columna_ + 1);
    const std::string visible = cp1252::Left(texto, static_cast<std::size_t>(cabe));
    if (enImpresora_ && lienzo_ && !visible.empty())
        lienzo_->TextoEn(anchoCar_ * columna_ + dx_, altoLinea_ * linea_ + dy_, visible);
    // Counts the cut part too, so a text that reaches the last column moves the cursor to the next
    // line. On the last line it stays at the last column instead.
    columna_ += largo;
    if (columna_ > ultimaColumna_) {
        if (linea_ < ultimaLinea_) {
            ++linea_;
            columna_ = primeraColumna_;
        } else {
            columna_ = ultimaColumna_;
        }
    }
    if (ventana_) ventana_->ProcesarEventos();
}

void TImpresora::EscribirLinea(std::string_view texto) {
    Escribir(texto);
    if (linea_ < ultimaLinea_) ++linea_;
    columna_ = primeraColumna_;
}

// Pieces as wide as the rest of the line, each under the first.
void TImpresora::EscribirParrafo(std::string_view texto) {
    // The starting column is kept for every piece: 170 characters in a width of 80 print as 80, 80
    // and 10.
    const int columna = std::max(columna_, primeraColumna_);
    const auto ancho = static_cast<std::size_t>(std::max(1, ultimaColumna_ - columna + 1));
    std::string resto(texto);
    do {
        columna_ = columna;
        const std::string pieza = cp1252::Left(resto, ancho);
        resto.erase(0, pieza.size());
        Escribir(pieza);
    } while (!resto.empty() && !cancelada_);
    // A last piece that filled the line has already moved down, so no second break is added.
    if (columna_ != primeraColumna_) EscribirLinea("");
}

void TImpresora::Linea(int desde, int linea, bool bordes, int hasta) {
    if (cancelada_ || !enImpresora_ || !lienzo_) return;
    linea = std::max(linea, primeraLinea_);
    const int y = linea * altoLinea_ + altoLinea_ / 2 + dy_;
    const int a = std::max(desde, primeraColumna_);
    const int b = std::min(hasta, ultimaColumna_);
    // With cells 20 wide, columns 9 to 11 run from 180 to 240 with bordes, covering whole cells,
    // and from 190 to 230 without, centre to centre.
    const int x1 = bordes ? a * anchoCar_ : a * anchoCar_ + anchoCar_ / 2;
    const int x2 = bordes ? (b + 1) * anchoCar_ : b * anchoCar_ + anchoCar_ / 2;
    lienzo_->Linea(x1 + dx_, y, x2 + dx_, y, 1, 0);
}

// The current line counts unless the cursor is at its last column.
int TImpresora::LineasRestantes() const { return ultimaLinea_ - linea_ + (columna_ != ultimaColumna_ ? 1 : 0); }

int TImpresora::LineasNecesarias(std::string_view texto) const {
    const int ancho = std::max(1, ultimaColumna_ - columna_ + 1);
    const int largo = static_cast<int>(cp1252::Length(texto));
    // Rounds up: 170 characters in a width of 80 need 3 lines, and an empty text needs 0.
    return (largo + ancho - 1) / ancho;
}

void TImpresora::SaltoLinea(bool nuevaPagina) {
    // At the bottom of the page without nuevaPagina, nothing happens and the cursor stays.
    if (LineasRestantes() > 1) {
        EscribirLinea("");
    } else if (nuevaPagina) {
        NuevaPagina(pagina_ + 1);
    }
}

void TImpresora::AsegurarLineas(int n) {
    // Starts one new page at most, even if n is more than a page holds.
    if (LineasRestantes() < n) NuevaPagina(pagina_ + 1);
}
