/*
 * Keeps a workbook in memory as a list of sheets and writes it out when it is saved. A sheet with
 * origen >= 0 came from an opened file or template: its cells are read through lector_, and the
 * methods that write cells, grids or images refuse it. The other sheets are the program's own and
 * hold cells, images or a ContenidoHoja. Writing goes to the current sheet, hoja_, which points
 * into hojas_, so CrearLibro or AbrirFichero must come first. filaImagen_ remembers the last row
 * taken by images, captions and appended grids, from which the next one finds its place.
 */
#include "output/office/MsExcel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "io/LibroExcel.h"
#include "model/StringUtils.h"
#include "output/office/EscritorXlsx.h"
#include "output/office/RejillaEnHoja.h"
#include "output/office/PaqueteOoxml.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

constexpr int kMaxFilas = 1048576;
// The printed page within Excel's margins, on A4 and on Letter paper alike.
constexpr double kAnchoPagina = 494;
constexpr double kAltoPagina = 684;
constexpr double kMargenImagen = 5;
// Excel allows no row taller than 409 points, so a taller image has to run on over the rows below
// its own.
constexpr double kAltoFilaMaximo = 409;
constexpr double kAltoFilaDefecto = 15;
constexpr double kAnchoColumnaDefecto = 8.43;

// A column width in characters of the default font as points (7 pixels a character and 5 of padding).
double PuntosDeAncho(double caracteres) { return (caracteres * 7 + 5) * 0.75; }
constexpr int kMaxColumnas = 16384;
// Excel's limit for a sheet name, in characters. Counted names are cut so that base and number
// together stay within it.
constexpr std::size_t kLargoHoja = 31;
constexpr std::size_t kLargoCorto = 28;  // what a counted name keeps of its base
constexpr std::size_t kLargoBaseHoja = 30;

// The marks are numbered from 1 and the vector reaches just as far as the last one set, so a
// number beyond its end is simply unmarked.
bool Marca(const std::vector<std::uint8_t>& v, int i) {
    return i >= 1 && static_cast<std::size_t>(i) <= v.size() && v[static_cast<std::size_t>(i) - 1];
}

// Needs i >= 1, because i - 1 is the index; callers pass row and column numbers already checked
// against the sheet.
void Marcar(std::vector<std::uint8_t>& v, int i) {
    if (v.size() < static_cast<std::size_t>(i)) v.resize(static_cast<std::size_t>(i), 0);
    v[static_cast<std::size_t>(i) - 1] = 1;
}

bool EsEnExcel(int fila, int columna) { return fila >= 1 && columna >= 1 && fila <= kMaxFilas && columna <= kMaxColumnas; }

}  // namespace

// Rows differ in length, so both bounds are checked and null means that nothing was stored there.
// The pointer lasts until a later PonerCelda makes the rows or the row's cells grow.
const CeldaExcel* HojaExcel::Celda(int fila, int columna) const {
    if (fila < 1 || columna < 1 || static_cast<std::size_t>(fila) > filas.size()) return nullptr;
    const auto& f = filas[static_cast<std::size_t>(fila) - 1];
    if (static_cast<std::size_t>(columna) > f.size()) return nullptr;
    return &f[static_cast<std::size_t>(columna) - 1];
}

int HojaExcel::UltimaFilaConTexto() const {
    for (std::size_t r = filas.size(); r > 0; --r)
        if (std::any_of(filas[r - 1].begin(), filas[r - 1].end(), [](const CeldaExcel& c) { return !c.Vacia(); }))
            return static_cast<int>(r);
    return 0;
}

// Needs fila and columna from 1 up. Just the row written is lengthened, which leaves the rows
// ragged, and a cell already there is replaced.
void HojaExcel::PonerCelda(int fila, int columna, CeldaExcel celda) {
    if (filas.size() < static_cast<std::size_t>(fila)) filas.resize(static_cast<std::size_t>(fila));
    auto& f = filas[static_cast<std::size_t>(fila) - 1];
    if (f.size() < static_cast<std::size_t>(columna)) f.resize(static_cast<std::size_t>(columna));
    f[static_cast<std::size_t>(columna) - 1] = std::move(celda);
}

// Shrinks the image to the printed page, never enlarging it, and returns the last row it covers.
// With alto at 500 the row gets 409 points and the remaining 91 take ceil(91 / 15) = 7 rows of
// default height, so the result is fila + 7; at 409 or less it is fila itself.
int HojaExcel::ColocarImagen(int fila, ImagenPng png) {
    Imagen imagen{fila, std::move(png)};
    imagen.escala = std::min({1.0, kAnchoPagina / imagen.Ancho(), kAltoPagina / imagen.Alto()});
    const double alto = std::floor(imagen.Alto() + kMargenImagen);
    const double altoFila = std::min(alto, kAltoFilaMaximo);
    if (altos.size() < static_cast<std::size_t>(fila)) altos.resize(static_cast<std::size_t>(fila), 0);
    altos[static_cast<std::size_t>(fila) - 1] = altoFila;
    imagenes.push_back(std::move(imagen));
    return fila + static_cast<int>(std::ceil((alto - altoFila) / kAltoFilaDefecto));
}

// Estimates the extent of the content in points and chooses landscape when it is wider than tall;
// a square or empty sheet stays portrait. Columns and rows with no size set count at the default,
// a column being (8.43 * 7 + 5) * 0.75, about 48 points.
bool HojaExcel::Apaisada() const {
    std::size_t columnas = anchos.size();
    for (const auto& f : filas) columnas = std::max(columnas, f.size());
    double ancho = 0;
    for (std::size_t c = 0; c < columnas; ++c)
        ancho += PuntosDeAncho(c < anchos.size() && anchos[c] > 0 ? anchos[c] : kAnchoColumnaDefecto);
    for (const Imagen& i : imagenes) ancho = std::max(ancho, i.Ancho());
    double alto = 0;
    for (std::size_t f = 0; f < std::max(filas.size(), altos.size()); ++f)
        alto += f < altos.size() && altos[f] > 0 ? altos[f] : kAltoFilaDefecto;
    return ancho > alto;
}

bool HojaExcel::Negrita(int fila, int columna) const { return Marca(filasNegrita, fila) || Marca(columnasNegrita, columna); }
bool HojaExcel::Derecha(int columna) const { return Marca(columnasDerecha, columna); }

// Counts in base 26 without a zero digit, which is why 1 is taken off before each division. For 28
// the first turn gives 'B' and leaves 1, the second puts 'A' before it: "AB". Zero or less gives
// an empty text.
std::string LetrasColumna(int columna) {
    std::string letras;
    for (int c = columna; c > 0; c = (c - 1) / 26) letras.insert(letras.begin(), static_cast<char>('A' + (c - 1) % 26));
    return letras;
}

namespace {

// The first 30 characters of the cleaned title; a title of several lines
// (a table's title and its view) keeps its last line whole after what room
// is left of the others.
std::string NombreCortoHoja(const std::string& titulo) {
    const std::string entero = cp1252::Left(LimpiarNombreOffice(titulo), kLargoBaseHoja);
    const std::size_t salto = titulo.find_last_of("\r\n");
    if (salto == std::string::npos) return entero;
    const std::string vista = LimpiarNombreOffice(titulo.substr(salto + 1));
    std::string resto = LimpiarNombreOffice(titulo.substr(0, salto));
    const std::size_t largoVista = cp1252::Length(vista);
    // The 2 stands for the underscore and at least one character of the other lines; with less
    // room than that the plain cut of the whole title is used.
    if (vista.empty() || resto.empty() || largoVista + 2 > kLargoBaseHoja) return entero;
    // A last line of 10 characters leaves 30 - 10 - 1 = 19 for the rest. Underscores left at the
    // cut are dropped so that the joint does not show two.
    resto = cp1252::Left(resto, kLargoBaseHoja - largoVista - 1);
    while (!resto.empty() && resto.back() == '_') resto.pop_back();
    return resto + "_" + vista;
}

}  // namespace

// Leaves out the characters Excel forbids in a sheet name, control characters and apostrophes at
// either end, and falls back to "Hoja" when nothing remains. Names are compared without regard to
// case, as Excel does.
std::string NombreHojaValido(const std::string& titulo, const std::vector<std::string>& otros) {
    std::string base;
    for (const char c : NombreCortoHoja(titulo))
        if (std::string_view("[]:*?/\\").find(c) == std::string_view::npos && static_cast<unsigned char>(c) >= 32)
            base += c;
    while (!base.empty() && base.front() == '\'') base.erase(base.begin());
    while (!base.empty() && base.back() == '\'') base.pop_back();
    if (base.empty()) base = "Hoja";
    const auto usado = [&otros](const std::string& n) {
        return std::any_of(otros.begin(), otros.end(), [&n](const std::string& o) { return cp1252::EqualNoCase(o, n); });
    };
    std::string nombre = base;
    // The count starts after the number of other sheets: "ventas" beside "Ventas" and "Costes"
    // becomes "ventas3". The base keeps 28 characters, or fewer once the number has more than
    // three digits, so the name does not pass 31.
    for (std::size_t contador = otros.size() + 1; usado(nombre); ++contador) {
        const std::string sufijo = numfmt::IntToStr(static_cast<std::int64_t>(contador));
        nombre = cp1252::Left(base, std::min(kLargoCorto, kLargoHoja - sufijo.size())) + sufijo;
        while (!nombre.empty() && nombre.front() == '\'') nombre.erase(nombre.begin());
    }
    return nombre;
}

// The text becomes a number just when LeerCifra accepts it and finds no letters with it; the text
// is kept as well. soloTexto skips the test, so a caption such as "2024" stays text.
CeldaExcel CeldaDeTexto(std::string texto, bool soloTexto) {
    CeldaExcel c;
    CifraTexto cifra;
    if (!soloTexto && LeerCifra(texto, '.', cifra) && cifra.letras.empty()) {
        c.esNumero = true;
        c.numero = cifra.valor;
        c.formato = std::move(cifra.formato);
    }
    // Moved last, because LeerCifra has to read the text first.
    c.texto = std::move(texto);
    return c;
}

TMsExcel::TMsExcel() = default;
TMsExcel::~TMsExcel() = default;

// The current sheet doubles as the sign that a book is open: hoja_ is null just when there is
// none.
bool TMsExcel::HayLibro() { return hoja_ || Falla("No hay ningún libro de Excel abierto"); }

bool TMsExcel::HojaPropia() {
    if (!HayLibro()) return false;
    if (hoja_->origen >= 0) return Falla("La hoja " + hoja_->nombre + " del libro abierto no se puede cambiar");
    return true;
}

// Drops the book and its counters. hoja_ is cleared along with hojas_, since it points to a sheet
// the list owns. motivo_ is left alone, so a reason already given outlives the reset.
void TMsExcel::Finalizar() {
    hojas_.clear();
    hoja_ = nullptr;
    lector_.reset();
    paquete_.reset();
    abiertoDe_.clear();
    soloLectura_ = false;
    filaImagen_ = 0;
    hojasCreadas_ = 0;
    imagenesLibro_ = 0;
}

// The counter goes on from call to call and steps over names in use: in an opened book with Hoja1
// and Hoja2 the first new sheet is Hoja3.
std::string TMsExcel::NombreLibreHoja() {
    std::vector<std::string> nombres = ListarHojas();
    for (;;) {
        std::string nombre = "Hoja" + numfmt::IntToStr(++hojasCreadas_);
        if (std::none_of(nombres.begin(), nombres.end(),
                         [&nombre](const std::string& n) { return cp1252::EqualNoCase(n, nombre); }))
            return nombre;
    }
}

// Starts from the template when one is set. False means the template could not be used, but a
// plain book with one sheet is there all the same and the reason is in motivo_.
bool TMsExcel::CrearLibro() {
    Finalizar();
    motivo_.clear();
    const std::string& plantilla = PlantillaExcel();
    bool ok = true;
    if (!plantilla.empty()) {
        if (AbrirPaquete(plantilla) && !soloLectura_) {
            // The book came from the template but must not pass for that file, so its path and
            // name are forgotten. paquete_ stays, and saving adds our sheets to the template's
            // content.
            abiertoDe_.clear();
            nombre_.clear();
            filaImagen_ = 0;
            // The template's sheets are read only: what is written goes to a sheet of ours.
            NuevaHoja();
            return true;
        }
        // The message is built before Finalizar, which resets the soloLectura_ it depends on.
        const std::string motivo =
            "La plantilla " + plantilla + " no es un libro de Excel: " + (soloLectura_ ? "es un fichero .xls" : motivo_);
        Finalizar();
        motivo_ = motivo;
        ok = false;
    }
    auto hoja = std::make_unique<HojaExcel>();
    hoja->nombre = NombreLibreHoja();
    hoja_ = hoja.get();
    hojas_.push_back(std::move(hoja));
    filaImagen_ = 0;
    return ok;
}

// The new sheet takes the place of the current one, which moves one to the right. The position is
// looked up before hoja_ changes, as afterwards the old sheet could no longer be found through it.
void TMsExcel::NuevaHoja() {
    auto hoja = std::make_unique<HojaExcel>();
    hoja->nombre = NombreLibreHoja();
    const int i = std::max(0, IndiceActual());
    hoja_ = hoja.get();
    hojas_.insert(hojas_.begin() + i, std::move(hoja));
}

int TMsExcel::IndiceActual() const {
    for (std::size_t i = 0; i < hojas_.size(); ++i)
        if (hojas_[i].get() == hoja_) return static_cast<int>(i);
    return -1;
}

int TMsExcel::IndiceHoja(const std::string& nombre) const {
    for (std::size_t i = 0; i < hojas_.size(); ++i)
        if (cp1252::EqualNoCase(hojas_[i]->nombre, nombre)) return static_cast<int>(i);
    return -1;
}

// The sheet's own name is left out of the comparison, so giving it the same title again does not
// add a number.
bool TMsExcel::NombrarHoja(const std::string& titulo) {
    if (titulo.empty()) return true;
    if (!HayLibro()) return false;
    std::vector<std::string> otros;
    for (const auto& h : hojas_)
        if (h.get() != hoja_) otros.push_back(h->nombre);
    hoja_->nombre = NombreHojaValido(titulo, otros);
    return true;
}

void TMsExcel::PonerCabecera(const std::string& texto, int posicion) {
    if (!texto.empty() && posicion >= 1 && posicion <= 3 && HojaPropia()) hoja_->cabeceras[posicion - 1] = texto;
}

void TMsExcel::PonerPie(const std::string& texto, int posicion) {
    if (!texto.empty() && posicion >= 1 && posicion <= 3 && HojaPropia()) hoja_->pies[posicion - 1] = texto;
}

bool TMsExcel::PonerCelda(int fila, int columna, const std::string& texto) {
    if (!HojaPropia()) return false;
    if (!EsEnExcel(fila, columna)) return Falla("La celda está fuera de la hoja");
    hoja_->PonerCelda(fila, columna, CeldaDeTexto(texto, false));
    return true;
}

// An empty result can mean an empty cell, a place outside the sheet or a failed read; just the
// last leaves a reason in motivo_. In our own sheets a number comes back formatted from its value,
// not as the text it was entered with.
std::string TMsExcel::LeerCelda(int fila, int columna) {
    if (!hoja_ || !EsEnExcel(fila, columna)) return {};
    if (hoja_->origen < 0) {
        const CeldaExcel* c = hoja_->Celda(fila, columna);
        if (!c) return {};
        return c->esNumero ? TextoNumeroExcel(c->numero) : c->texto;
    }
    RangoCeldas rango;
    std::string motivo;
    if (!lector_ || !lector_->LeerRango(hoja_->origen, columna, fila, columna, fila, rango, motivo)) {
        motivo_ = motivo;
        return {};
    }
    return rango.Celda(0, 0);
}

std::vector<std::string> TMsExcel::ListarHojas() const {
    std::vector<std::string> nombres;
    for (const auto& h : hojas_) nombres.push_back(h->nombre);
    return nombres;
}

bool TMsExcel::SeleccionarHoja(const std::string& nombre) {
    const int i = IndiceHoja(nombre);
    if (i < 0) return Falla("No existe la hoja " + nombre);
    hoja_ = hojas_[static_cast<std::size_t>(i)].get();
    return true;
}

// Places sheet a just after sheet b, counting from 1. In A, B, C, moving 1 to 3 gives B, C, A, and
// moving 3 to 1 gives A, C, B. The current sheet stays current, because its pointer does not
// depend on its position.
bool TMsExcel::MoverHoja(int a, int b) {
    const int n = static_cast<int>(hojas_.size());
    if (a < 1 || b < 1 || a > n || b > n) return Falla("No existe la hoja " + numfmt::IntToStr(a > n || a < 1 ? a : b));
    if (a == b) return true;
    auto hoja = std::move(hojas_[static_cast<std::size_t>(a) - 1]);
    hojas_.erase(hojas_.begin() + (a - 1));
    // After the removal the sheet b stands one place earlier when it followed a.
    const int destino = b > a ? b - 1 : b;
    hojas_.insert(hojas_.begin() + destino, std::move(hoja));
    return true;
}

bool TMsExcel::BorrarHoja(const std::string& nombre) {
    if (!SeleccionarHoja(nombre)) return false;
    if (hojas_.size() == 1) return Falla("Un libro debe tener al menos una hoja");
    const int i = IndiceActual();
    hojas_.erase(hojas_.begin() + i);
    // hoja_ still points to the deleted sheet here and must be set anew: to the sheet that moved
    // into its place, or to the last one if the deleted sheet was at the end.
    hoja_ = hojas_[static_cast<std::size_t>(std::min<int>(i, static_cast<int>(hojas_.size()) - 1))].get();
    return true;
}

// Stricter than NombrarHoja: a name that NombreHojaValido would alter is refused instead of
// adjusted. The sheet stays selected even when the new name is refused.
bool TMsExcel::RenombrarHoja(const std::string& viejo, const std::string& nuevo) {
    if (!SeleccionarHoja(viejo)) return false;
    std::vector<std::string> otros;
    for (const auto& h : hojas_)
        if (h.get() != hoja_) otros.push_back(h->nombre);
    const std::string valido = NombreHojaValido(nuevo, otros);
    if (valido != nuevo) return Falla("El nombre de hoja " + nuevo + " no es válido o ya existe");
    hoja_->nombre = nuevo;
    return true;
}

// a and c are the first and last column, b and d the first and last row, all from 1 and inclusive.
// Row 0 and column 0 of the grid hold the headings, so with a = 2 and b = 5 the cell B5 lands at
// (1, 1).
bool TMsExcel::LeerBloque(int a, int b, int c, int d, RejillaTexto& rejilla) {
    if (!HayLibro()) return false;
    if (!EsEnExcel(b, a) || !EsEnExcel(d, c) || c < a || d < b) return Falla("El bloque está fuera de la hoja");
    const int columnas = c - a + 1;
    const int filas = d - b + 1;
    // Multiplied in 64 bits because a whole sheet, 16384 by 1048576 cells, overflows an int. The
    // limit of 2^24 cells is tested before the grid is allocated.
    if (std::int64_t{columnas} * filas > (std::int64_t{1} << 24)) return Falla("El bloque es demasiado grande");
    rejilla.celdas = CeldasRejilla(columnas + 1, filas + 1);
    for (int x = 0; x < columnas; ++x) rejilla.PonerCelda(x + 1, 0, LetrasColumna(a + x));
    for (int y = 0; y < filas; ++y) rejilla.PonerCelda(0, y + 1, numfmt::IntToStr(b + y));
    TformBarPro::Iniciar("Importando datos...", columnas);
    bool ok = true;
    if (hoja_->origen >= 0) {
        RangoCeldas rango;
        std::string motivo;
        ok = lector_ && lector_->LeerRango(hoja_->origen, a, b, c, d, rango, motivo);
        if (!ok) Falla(motivo);
        // After a failed read the loop is skipped rather than the method left, so that the
        // progress bar is still closed below.
        for (int x = 0; ok && x < columnas; ++x) {
            for (int y = 0; y < filas; ++y) rejilla.PonerCelda(x + 1, y + 1, rango.Celda(x, y));
            TformBarPro::Avanzar();
        }
    } else {
        for (int x = 0; x < columnas; ++x) {
            for (int y = 0; y < filas; ++y) rejilla.PonerCelda(x + 1, y + 1, LeerCelda(b + y, a + x));
            TformBarPro::Avanzar();
        }
    }
    TformBarPro::Terminar();
    return ok;
}

bool TMsExcel::EscribirRejilla(const RejillaTexto& rejilla, int desplazamientoFila) {
    return EscribirRejillaEn(rejilla, desplazamientoFila, 0);
}

bool TMsExcel::AnadirRejilla(const RejillaTexto& rejilla) {
    if (!HojaPropia()) return false;
    // The grid goes below both text and images. With row 10 the last one used, the offset is 11:
    // row 11 stays blank and the grid starts at row 12.
    const int ultima = std::max(hoja_->UltimaFilaConTexto(), filaImagen_);
    if (ultima == 0) return EscribirRejilla(rejilla, 0);
    const int filas = hoja_->filasCongeladas, columnas = hoja_->columnasCongeladas;
    if (!EscribirRejilla(rejilla, ultima + 1)) return false;
    // The headers of the first grid stay the frozen ones.
    hoja_->filasCongeladas = filas;
    hoja_->columnasCongeladas = columnas;
    filaImagen_ = std::max(filaImagen_, hoja_->UltimaFilaConTexto());
    return true;
}

// Writes the grid with o rows above it and p columns to its left. An empty grid counts as success,
// and the size is checked before anything is changed, so a grid that does not fit leaves the sheet
// as it was.
bool TMsExcel::EscribirRejillaEn(const RejillaTexto& g, int o, int p) {
    if (!HojaPropia()) return false;
    if (g.Columnas() <= 0 || g.Filas() <= 0) return true;
    const BloqueHoja b = BloqueRejilla(g, false);
    if (o < 0 || p < 0 || !EsEnExcel(o + b.filas, p + b.columnas)) return Falla("La tabla no cabe en la hoja");
    HojaExcel& h = *hoja_;
    TformBarPro::Iniciar("Exportando a Microsoft Excel", g.Filas());
    for (int i = 1; i <= b.columnasFijas; ++i) Marcar(h.columnasNegrita, p + i);
    for (int j = 0; j < b.filasFijas; ++j) Marcar(h.filasNegrita, o + j + 1);
    PonerBloque(b, o + 1, p + 1, [] { TformBarPro::Avanzar(); });
    // Freezing counts from the top of the sheet, so the rows above the grid are included: one
    // fixed row at offset 3 freezes 4 rows.
    h.filasCongeladas = b.filasFijas + o;
    h.columnasCongeladas = b.columnasFijas + p;
    TformBarPro::Terminar();
    return true;
}

// Results use a decimal comma whatever the settings say; other grids follow the workspace's
// decimal sign and the ReempSalto setting.
BloqueHoja TMsExcel::BloqueRejilla(const RejillaTexto& g, bool resultados) {
    if (resultados) return RejillaEnHoja(g, {',', false, true});
    return RejillaEnHoja(g, {CurrentWorkspace().Regional.decimal, LeerIniBool("Office", "ReempSalto"), false});
}

// Copies a block whose positions count from 0 to a place that counts from 1. One grid row may fill
// several sheet rows: filaDe gives the first of each, so {0, 2, 3} with 4 rows gives the first
// grid row sheet rows 0 and 1. The cells must come ordered by row, because k just moves forward.
void TMsExcel::PonerBloque(const BloqueHoja& b, int fila, int columna, const std::function<void()>& trasFila) {
    HojaExcel& h = *hoja_;
    std::size_t k = 0;
    for (std::size_t r = 0; r < b.filaDe.size(); ++r) {
        const int hasta = r + 1 < b.filaDe.size() ? b.filaDe[r + 1] : b.filas;
        for (; k < b.celdas.size() && b.celdas[k].fila < hasta; ++k) {
            const CeldaBloque& c = b.celdas[k];
            h.PonerCelda(fila + c.fila, columna + c.columna, {c.texto, c.numero, c.esNumero, c.formato});
        }
        if (trasFila) trasFila();
    }
    const auto crecer = [](auto& v, int n) {
        if (v.size() < static_cast<std::size_t>(n)) v.resize(static_cast<std::size_t>(n), 0);
    };
    crecer(h.anchos, columna - 1 + b.columnas);
    for (int j = 0; j < b.columnas; ++j) {
        const auto i = static_cast<std::size_t>(j);
        // Blocks on the same sheet share its columns, so a width may grow but is not reduced by a
        // later, narrower block.
        h.anchos[static_cast<std::size_t>(columna - 1 + j)] = std::max(h.anchos[static_cast<std::size_t>(columna - 1 + j)], b.anchos[i]);
        // The block's first column and those with letters are not marked for right alignment.
        if (j > 0 && !b.columnasLetras[i]) Marcar(h.columnasDerecha, columna + j);
    }
    crecer(h.altos, fila - 1 + b.filas);
    for (int j = 0; j < b.filas; ++j)
        if (b.altos[static_cast<std::size_t>(j)] > 0) h.altos[static_cast<std::size_t>(fila - 1 + j)] = b.altos[static_cast<std::size_t>(j)];
}

bool TMsExcel::AnadirImagen(const std::string& fichero) {
    ImagenPng png;
    // The sheet is checked first, so the file is not read when the image has nowhere to go, and
    // PonerImagen can rely on a sheet of our own.
    return HojaPropia() && TomarFicheroPng(fichero, png, motivo_, imagenesOmitidas_) && PonerImagen(std::move(png));
}

bool TMsExcel::AnadirImagenPng(std::string bytes) {
    ImagenPng png;
    return HojaPropia() && TomarBytesPng(std::move(bytes), png, motivo_, imagenesOmitidas_) && PonerImagen(std::move(png));
}

bool TMsExcel::AnadirHojaContenido(std::shared_ptr<const ContenidoHoja> contenido) {
    if (!HayLibro()) return false;
    const HojaExcel& h = *hoja_;
    // An untouched sheet of ours is filled instead of left blank: in a new book three contents
    // give three sheets. Once filled it no longer counts as untouched, so the next content gets a
    // sheet at the end.
    const bool intacta = h.origen < 0 && h.filas.empty() && h.imagenes.empty() && !h.contenido;
    if (!intacta) {
        auto hoja = std::make_unique<HojaExcel>();
        hoja->nombre = NombreLibreHoja();
        hoja_ = hoja.get();
        hojas_.push_back(std::move(hoja));
    }
    hoja_->contenido = std::move(contenido);
    return true;
}

bool TMsExcel::PonerImagen(ImagenPng png) {
    TformBarPro::Iniciar("Exportando imagen", 3);
    ++filaImagen_;
    TformBarPro::Avanzar();
    // filaImagen_ moves to the last row the image covers. Starting from 0, an image that takes row
    // 1 and 7 more leaves it at 8, and its caption then goes to row 9.
    filaImagen_ = hoja_->ColocarImagen(filaImagen_, std::move(png));
    TformBarPro::Avanzar();
    TformBarPro::Avanzar();
    TformBarPro::Terminar();
    return true;
}

void TMsExcel::EscribirPieImagen(const std::string& texto) {
    if (texto.empty() || !HojaPropia()) return;
    hoja_->PonerCelda(++filaImagen_, 1, CeldaDeTexto(texto, true));
}

// Opens and checks the file completely before Finalizar, so a failure leaves the current book as
// it was. A file the reader accepts but that is neither a package nor a damaged one is kept as
// read only.
bool TMsExcel::AbrirPaquete(const std::string& fichero) {
    std::string motivo;
    std::unique_ptr<LibroExcel> lector = LibroExcel::Abrir(fichero, motivo);
    if (!lector) return Falla("Archivo incorrecto");
    auto paquete = std::make_unique<PaqueteOoxml>();
    const bool xlsx = paquete->Leer(fichero, motivo);
    if (!xlsx && paquete->Danado()) return Falla(motivo);
    const std::vector<std::string> nombres = lector->Hojas();
    if (nombres.empty()) return Falla("Archivo incorrecto");
    Finalizar();
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        auto hoja = std::make_unique<HojaExcel>();
        hoja->nombre = nombres[i];
        // The reader's own index, kept with the sheet so that its cells are still found after it
        // is moved or renamed.
        hoja->origen = static_cast<int>(i);
        hojas_.push_back(std::move(hoja));
    }
    const int activa = std::clamp(lector->HojaActiva(), 0, static_cast<int>(hojas_.size()) - 1);
    hoja_ = hojas_[static_cast<std::size_t>(activa)].get();
    lector_ = std::move(lector);
    if (xlsx) paquete_ = std::move(paquete);
    soloLectura_ = !xlsx;
    abiertoDe_ = fichero;
    return true;
}

bool TMsExcel::AbrirFichero(const std::string& fichero) {
    const std::string ruta = RutaOffice(fichero);
    if (!AbrirPaquete(ruta)) return false;
    nombre_ = fichero;
    return true;
}

// A book opened from a file or template is saved through its package, adding to it; otherwise a
// new one is written. The path is given the .xlsx extension in both cases, and Guardado runs just
// after a successful write.
bool TMsExcel::GuardarLibro(const std::string& fichero) {
    if (!HayLibro()) return false;
    if (soloLectura_)
        return Falla("El libro " + abiertoDe_ + " es un fichero .xls: se puede leer pero no escribir");
    const std::string ruta = RutaConExtension(RutaOffice(fichero), ".xlsx");
    std::string motivo;
    const bool ok = paquete_ ? AnadirHojasXlsx(*paquete_, hojas_, IndiceActual(), ruta, motivo)
                             : EscribirXlsx(hojas_, IndiceActual(), ruta, motivo);
    if (!ok) return Falla(motivo);
    Guardado(ruta);
    return true;
}
