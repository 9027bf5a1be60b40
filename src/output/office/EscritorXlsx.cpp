/*
 * Writes a list of sheets into a new .xlsx file through libxlsxwriter. EscribirXlsx builds the
 * workbook in a temporary file, handing the sheets one by one to EscribirHoja with a shared
 * FormatosLibro, then closes the book and copies it over the target, so a failure before the copy
 * leaves the target alone. A sheet either streams its cells into a sink or is written from its
 * stored cells, styles, pictures and page setup. HojaExcel's queries count rows and columns from 1
 * and libxlsxwriter from 0, hence the +1 and -1 steps. The first libxlsxwriter error stops the
 * writing and is the one reported.
 */
#include "output/office/EscritorXlsx.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>
#include <pugixml.hpp>

#include "output/office/PaqueteOoxml.h"
#include "output/office/SumiderosHoja.h"
#include "platform/Files.h"
#include "platform/NumberFormat.h"
#include "platform/TempFolder.h"

namespace {

// Flags, so that one int combines them and can be part of a cache key: bold and right-aligned give
// 3.
enum BitsFormato { kNegrita = 1, kDerecha = 2, kAjuste = 4 };

// Excel's default row height and column width. libxlsxwriter sets size and format in one call, so
// these stand in when only a format is wanted.
constexpr double kAltoFila = 15;
constexpr double kAnchoColumna = 8.43;

// Only text with a line break is wrapped, since Excel shows it on one line otherwise. A bold
// "a\nb" in a right-aligned column gives 1 + 2 + 4 = 7.
int BitsCelda(const HojaExcel& h, int fila, int columna, const CeldaExcel& c) {
    return (h.Negrita(fila, columna) ? kNegrita : 0) | (h.Derecha(columna) ? kDerecha : 0) |
           (!c.esNumero && c.texto.find('\n') != std::string::npos ? kAjuste : 0);
}

// The lists may differ in length, so the loop over the columns has to reach the end of the
// longest: 2 bold flags and 5 widths give 5.
std::size_t ColumnasConFormato(const HojaExcel& h) {
    return std::max({h.columnasNegrita.size(), h.columnasDerecha.size(), h.anchos.size()});
}

std::size_t FilasConFormato(const HojaExcel& h) { return std::max(h.filasNegrita.size(), h.altos.size()); }

// 0 means that no height is set, also for a row past the end of the list. The index counts from 0
// here, and likewise in Ancho.
double Alto(const HojaExcel& h, std::size_t fila) { return fila < h.altos.size() ? h.altos[fila] : 0; }
double Ancho(const HojaExcel& h, std::size_t columna) { return columna < h.anchos.size() ? h.anchos[columna] : 0; }

// The formats of one workbook, made when first used.
class FormatosLibro {
public:
    // The book owns the formats and frees them in workbook_close, so the pointers kept here must
    // not be used after that.
    explicit FormatosLibro(lxw_workbook* libro) : libro_(libro) {}
    // The bits' format with the number format ("" for General).
    lxw_format* Formato(int bits, const std::string& numero = {}) {
        if (bits == 0 && numero.empty()) return nullptr;
        // A new key gets a null pointer, and the reference lets the new format be stored in its
        // place.
        lxw_format*& f = formatos_[{bits, numero}];
        if (!f) {
            f = workbook_add_format(libro_);
            if (bits & kNegrita) format_set_bold(f);
            if (bits & kDerecha) format_set_align(f, LXW_ALIGN_RIGHT);
            if (bits & kAjuste) format_set_text_wrap(f);
            if (!numero.empty()) format_set_num_format(f, numero.c_str());
        }
        return f;
    }

    // The cell's format with the results' look over the bits.
    lxw_format* Formato(int bits, const std::string& numero, const EstiloCeldaExcel& e) {
        // The key has to hold whatever is applied below, or two different looks would share one
        // format; a property added there must be added here too. No colour counts as -1, which
        // keeps it apart from black, 0.
        std::string clave = std::to_string(bits) + "|" + numero + "|" + e.fuente + "|" + std::to_string(e.tam) + "|" +
                            std::to_string(e.conColor ? static_cast<std::int64_t>(e.rgb) : -1) + "|" +
                            std::to_string(e.negrita) + std::to_string(e.cursiva) + "|" + std::to_string(e.subrayado);
        for (const std::uint8_t b : e.bordes) clave += static_cast<char>('0' + b);
        lxw_format*& f = estilos_[clave];
        if (f) return f;
        f = workbook_add_format(libro_);
        if (!numero.empty()) format_set_num_format(f, numero.c_str());
        if ((bits & kNegrita) || e.negrita) format_set_bold(f);
        if (bits & kDerecha) format_set_align(f, LXW_ALIGN_RIGHT);
        if (bits & kAjuste) format_set_text_wrap(f);
        if (!e.fuente.empty()) format_set_font_name(f, e.fuente.c_str());
        if (e.tam > 0) format_set_font_size(f, e.tam);
        // libxlsxwriter takes colour 0 as unset, so black needs its own constant.
        if (e.conColor) format_set_font_color(f, e.rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : e.rgb);
        if (e.cursiva) format_set_italic(f);
        if (const std::uint8_t u = Subrayado(e.subrayado)) format_set_underline(f, u);
        // Border codes 0, 1 and 2 give none, thin and thick; the remainder keeps the index inside
        // the table. The sides come as top, left, bottom, right.
        static constexpr std::uint8_t kLinea[3] = {LXW_BORDER_NONE, LXW_BORDER_THIN, LXW_BORDER_THICK};
        if (e.bordes[0]) format_set_top(f, kLinea[e.bordes[0] % 3]);
        if (e.bordes[1]) format_set_left(f, kLinea[e.bordes[1] % 3]);
        if (e.bordes[2]) format_set_bottom(f, kLinea[e.bordes[2] % 3]);
        if (e.bordes[3]) format_set_right(f, kLinea[e.bordes[3] % 3]);
        return f;
    }

private:
    // The numbers are Excel's own underline constants; others give 0, which sets no underline.
    static std::uint8_t Subrayado(int estilo) {
        switch (estilo) {
            case 2: return LXW_UNDERLINE_SINGLE;
            case -4119: return LXW_UNDERLINE_DOUBLE;
            case 4: return LXW_UNDERLINE_SINGLE_ACCOUNTING;
            case 5: return LXW_UNDERLINE_DOUBLE_ACCOUNTING;
            default: return 0;
        }
    }

    lxw_workbook* libro_;
    std::map<std::pair<int, std::string>, lxw_format*> formatos_;
    std::map<std::string, lxw_format*> estilos_;
};

// The cells that only have a look (borders around empty cells) as blanks.
lxw_error EscribirSoloEstilo(lxw_worksheet* ws, const HojaExcel& h, FormatosLibro& formatos) {
    lxw_error e = LXW_NO_ERROR;
    for (const auto& [celda, propio] : h.estilos) {
        const CeldaExcel* c = h.Celda(celda.first, celda.second);
        if (e) break;
        // A blank written over a filled cell would replace its value, so only cells without
        // content are taken.
        if (c && !c->Vacia()) continue;
        EstiloCeldaExcel estilo;
        h.EstiloDe(celda.first, celda.second, estilo);
        e = worksheet_write_blank(ws, static_cast<lxw_row_t>(celda.first - 1), static_cast<lxw_col_t>(celda.second - 1),
                                  formatos.Formato(0, {}, estilo));
    }
    return e;
}

lxw_error EscribirHoja(lxw_worksheet* ws, const HojaExcel& h, FormatosLibro& formatos, lxw_format* fecha) {
    if (h.contenido) {
        SumideroXlsxwriter sumidero(ws, fecha);
        // Nothing else of the sheet is used in this case: no widths, styles, pictures or page
        // setup. The error is asked of the sink because Escribir only returns a bool.
        h.contenido->Escribir(sumidero);
        return static_cast<lxw_error>(sumidero.Error());
    }
    lxw_error e = LXW_NO_ERROR;
    for (std::size_t c = 0; c < ColumnasConFormato(h) && !e; ++c) {
        const int col = static_cast<int>(c) + 1;
        // Row 0 asks about the column as a whole, as column 0 does below for the row. A bold
        // column without a width is written with 8.43.
        const int bits = (h.Negrita(0, col) ? kNegrita : 0) | (h.Derecha(col) ? kDerecha : 0);
        const double ancho = Ancho(h, c);
        if (bits || ancho > 0)
            e = worksheet_set_column(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                     ancho > 0 ? ancho : kAnchoColumna, formatos.Formato(bits));
    }
    for (std::size_t f = 0; f < FilasConFormato(h) && !e; ++f) {
        const bool negrita = h.Negrita(static_cast<int>(f) + 1, 0);
        const double alto = Alto(h, f);
        if (negrita || alto > 0)
            e = worksheet_set_row(ws, static_cast<lxw_row_t>(f), alto > 0 ? alto : kAltoFila,
                                  formatos.Formato(negrita ? kNegrita : 0));
    }
    for (std::size_t f = 0; f < h.filas.size() && !e; ++f) {
        const auto& fila = h.filas[f];
        for (std::size_t c = 0; c < fila.size() && !e; ++c) {
            const CeldaExcel& celda = fila[c];
            if (celda.Vacia()) continue;
            // In Excel a cell's own format replaces that of its row and column, so bold and
            // alignment are worked out again for the cell.
            const int bits = BitsCelda(h, static_cast<int>(f) + 1, static_cast<int>(c) + 1, celda);
            EstiloCeldaExcel estilo;
            // The conditional yields a temporary, which the const reference keeps alive until the
            // end of the iteration.
            const std::string& numero = celda.esNumero ? celda.formato : std::string();
            lxw_format* fmt = h.EstiloDe(static_cast<int>(f) + 1, static_cast<int>(c) + 1, estilo)
                                  ? formatos.Formato(bits, numero, estilo)
                                  : formatos.Formato(bits, numero);
            const auto r = static_cast<lxw_row_t>(f);
            const auto col = static_cast<lxw_col_t>(c);
            e = celda.esNumero ? worksheet_write_number(ws, r, col, celda.numero, fmt)
                               : worksheet_write_string(ws, r, col, celda.texto.c_str(), fmt);
        }
    }
    if (!e) e = EscribirSoloEstilo(ws, h, formatos);
    for (const auto& imagen : h.imagenes) {
        if (e) break;
        lxw_image_options escala{};
        escala.x_scale = imagen.escala;
        escala.y_scale = imagen.escala;
        e = worksheet_insert_image_buffer_opt(ws, static_cast<lxw_row_t>(imagen.fila - 1), 0,
                                              reinterpret_cast<const unsigned char*>(imagen.png.bytes.data()),
                                              imagen.png.bytes.size(), &escala);
    }
    // The sheet prints one page wide, turned when wider than tall.
    worksheet_fit_to_pages(ws, 1, 0);
    if (h.Apaisada()) worksheet_set_landscape(ws);
    const std::string cabecera = TextoCabeceraExcel(h.cabeceras);
    // libxlsxwriter refuses a header of more than 255 characters, codes included, and that error
    // fails the whole workbook.
    if (!e && !cabecera.empty()) e = worksheet_set_header(ws, cabecera.c_str());
    const std::string pie = TextoCabeceraExcel(h.pies);
    if (!e && !pie.empty()) e = worksheet_set_footer(ws, pie.c_str());
    // The counts serve directly as the first cell that scrolls: 1 row and 0 columns give (1, 0),
    // which is A2.
    if (h.filasCongeladas > 0 || h.columnasCongeladas > 0)
        worksheet_freeze_panes(ws, static_cast<lxw_row_t>(h.filasCongeladas),
                               static_cast<lxw_col_t>(h.columnasCongeladas));
    return e;
}

// The program's temporary folder, or the system's before it is set.
std::string CarpetaLibxlsxwriter() {
    const std::string& propia = CarpetaTemporal();
    if (propia.empty()) return tempfolder::SystemTempPath();
    // FicheroTemporal adds its own slash, so a final one is dropped here.
    return propia.back() == '/' ? propia.substr(0, propia.size() - 1) : propia;
}

// A new empty file in the temporary folder; its path, or "" when none.
std::string FicheroTemporal() {
    std::string plantilla = CarpetaLibxlsxwriter() + "/celvane-xlsx-XXXXXX";
    // mkstemp replaces the X's in the string itself and creates the file, so the name is taken and
    // the descriptor can be closed at once.
    const int fd = mkstemp(plantilla.data());
    if (fd < 0) return {};
    close(fd);
    return plantilla;
}

// The file copied over the target a block at a time; the old target stays
// until the copy is complete.
bool CopiarAtomicamente(const std::string& origen, const std::string& ruta, std::string& motivo) {
    FILE* f = std::fopen(origen.c_str(), "rb");
    if (!f) {
        motivo = "No se puede leer el fichero temporal " + origen;
        return false;
    }
    files::AtomicFileWriter w(ruta);
    bool ok = w.IsOpen();
    std::vector<char> bloque(1 << 20);
    for (std::size_t n; ok && (n = std::fread(bloque.data(), 1, bloque.size(), f)) > 0;)
        ok = w.Append(std::string_view(bloque.data(), n));
    // fread returns 0 at the end and on an error alike. Without ferror a partly read file would be
    // committed.
    ok = ok && !std::ferror(f);
    std::fclose(f);
    ok = ok && w.Commit();
    if (!ok) motivo = w.Error().empty() ? "No se puede leer el fichero temporal " + origen : w.Error();
    return ok;
}

}  // namespace

std::string TextoCabeceraExcel(const std::string (&textos)[3]) {
    // The codes open the left, centre and right sections: "A & B" in the middle alone gives "&CA
    // && B". A single "&" in a text would be read as the start of a code.
    static constexpr const char* kCodigos[3] = {"&L", "&C", "&R"};
    std::string s;
    for (int i = 0; i < 3; ++i) {
        if (textos[i].empty()) continue;
        s += kCodigos[i];
        for (const char c : textos[i]) s += c == '&' ? std::string("&&") : std::string(1, c);
    }
    return s;
}

bool EscribirXlsx(const std::vector<std::unique_ptr<HojaExcel>>& hojas, int actual, const std::string& ruta,
                  std::string& motivo) {
    const std::string temporal = FicheroTemporal();
    if (temporal.empty()) {
        // errno must still be the one mkstemp left, so no call that may change it can come in
        // between.
        motivo = "No se puede crear un fichero temporal: " + files::MotivoError(errno);
        return false;
    }
    std::string carpeta = CarpetaLibxlsxwriter();
    lxw_workbook_options opciones{};
    // tmpdir takes a bare pointer, so the folder has to be a variable that outlives the call.
    opciones.tmpdir = carpeta.data();
    // Sheets of content come row by row: libxlsxwriter then keeps no row in memory.
    const bool contenido = std::all_of(hojas.begin(), hojas.end(), [](const auto& h) { return bool(h->contenido); });
    // In this mode a finished row cannot be written again. EscribirSoloEstilo goes back to earlier
    // rows, so a single sheet of stored cells turns the mode off for the book.
    opciones.constant_memory = contenido ? 1 : 0;
    lxw_workbook* libro = workbook_new_opt(temporal.c_str(), &opciones);
    lxw_error e = libro ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
    if (libro) {
        FormatosLibro formatos(libro);
        lxw_format* fecha = workbook_add_format(libro);
        format_set_num_format(fecha, kFormatoFechaExcel);
        for (std::size_t i = 0; i < hojas.size() && !e; ++i) {
            lxw_worksheet* ws = workbook_add_worksheet(libro, hojas[i]->nombre.c_str());
            if (!ws) {
                // A null sheet means that the name was refused. The loop is left with break so
                // that the book is still closed.
                e = LXW_ERROR_SHEETNAME_ALREADY_USED;
                break;
            }
            e = EscribirHoja(ws, *hojas[i], formatos, fecha);
            if (static_cast<int>(i) == actual) worksheet_activate(ws);
        }
        // Closing writes the file and frees the book, so it is needed after an error too; the
        // earlier error is kept as the reason.
        const lxw_error cierre = workbook_close(libro);
        if (!e) e = cierre;
    }
    bool ok = !e;
    if (e) motivo = std::string("No se puede escribir el libro ") + ruta + ": " + lxw_strerror(e);
    ok = ok && CopiarAtomicamente(temporal, ruta, motivo);
    std::remove(temporal.c_str());
    return ok;
}
