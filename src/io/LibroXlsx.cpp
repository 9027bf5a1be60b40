// ".xlsx" workbooks: the zip package's workbook, relationships, shared
// strings, styles and sheet parts, read with libzip and pugixml.
#include <zip.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <algorithm>
#include <map>
#include <pugixml.hpp>

#include "io/LibroExcel.h"
#include "platform/NumberFormat.h"

namespace {

// No part of a workbook is read past this, whatever the package says of it.
constexpr std::size_t kMaxParte = std::size_t{512} << 20;
// Both limits are tested after each digit or letter in Referencia, so its int sums stop long
// before they could overflow.
constexpr int kMaxFilas = 1048576;
constexpr int kMaxColumnas = 16384;

// How a numeric cell is to be shown. A date or time is stored as a plain number, so only the
// format behind the cell's style tells them apart.
enum class Estilo { Numero, Fecha, Hora, FechaHora };

// A built-in number format that shows a date or a time.
Estilo EstiloIntegrado(int id) {
    // Id 22 is the one built-in id here that shows both parts, hence the second test on it: 14
    // gives Fecha, 22 gives FechaHora.
    if ((id >= 14 && id <= 17) || id == 22) return id == 22 ? Estilo::FechaHora : Estilo::Fecha;
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47)) return Estilo::Hora;
    return Estilo::Numero;
}

// A custom format's date and time letters, outside quotes, escapes and brackets.
Estilo EstiloPropio(const std::string& codigo) {
    // The letter m may mean month or minute, so it sets neither flag. The other letters decide:
    // "dd/mm" is a date through d, "mm:ss" a time through s.
    bool fecha = false;
    bool hora = false;
    bool comillas = false;
    for (std::size_t i = 0; i < codigo.size(); ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(codigo[i])));
        // The flag is flipped before it is tested, so everything up to the closing quote is passed
        // over, backslashes included.
        if (c == '"') comillas = !comillas;
        if (comillas) continue;
        // The character after one of these is a literal or padding, not a format letter, so it is
        // skipped. A bracket is skipped to its end: in "[Red]0.00" the d must not make a date. An
        // unclosed bracket moves i to the end and stops the scan.
        if (c == '\\' || c == '_' || c == '*') ++i;
        else if (c == '[') i = std::min(codigo.size(), codigo.find(']', i));
        else if (c == 'd' || c == 'y') fecha = true;
        else if (c == 'h' || c == 's') hora = true;
    }
    if (fecha && hora) return Estilo::FechaHora;
    return fecha ? Estilo::Fecha : hora ? Estilo::Hora : Estilo::Numero;
}

// "AB12": column 28, row 12; false on another text.
bool Referencia(const char* r, int& columna, int& fila) {
    // Letters are base 26 digits from 1 to 26: for "AB", A gives 1, then 1 * 26 + 2 = 28. The last
    // column, "XFD", gives 16384.
    int c = 0;
    int i = 0;
    for (; r[i] >= 'A' && r[i] <= 'Z'; ++i) {
        c = c * 26 + (r[i] - 'A' + 1);
        if (c > kMaxColumnas) return false;
    }
    int f = 0;
    const int inicioFila = i;
    for (; r[i] >= '0' && r[i] <= '9'; ++i) {
        f = f * 10 + (r[i] - '0');
        if (f > kMaxFilas) return false;
    }
    // Both parts must be there with nothing after them, so "12", "AB", "A1:B2" and "A0" are
    // refused. The output arguments are set only past this point and keep their values on failure.
    if (i == 0 || i == inicioFila || r[i] != 0 || f == 0) return false;
    columna = c;
    fila = f;
    return true;
}

// The text of a string item: its own <t> and those of its runs; phonetic
// runs are not part of it.
std::string TextoDe(const pugi::xml_node& n) {
    std::string t = n.child("t").text().get();
    for (const pugi::xml_node& r : n.children("r")) t += r.child("t").text().get();
    return t;
}

// Keeps the package open for its whole life. Cargar reads the names, shared strings and styles
// once, while a sheet's part is unpacked and parsed again on each read.
class LibroXlsx : public LibroExcel {
public:
    // Takes over the archive handle, which the destructor releases with no attempt to write.
    // Copying is deleted because two owners would discard the same handle twice.
    explicit LibroXlsx(zip_t* zip) : zip_(zip) {}
    ~LibroXlsx() override { zip_discard(zip_); }
    LibroXlsx(const LibroXlsx&) = delete;
    LibroXlsx& operator=(const LibroXlsx&) = delete;

    // To be called once, before any other method: it appends to the vectors, so a second call
    // would double their entries.
    bool Cargar(std::string& motivo);
    std::vector<std::string> Hojas() const override { return nombres_; }
    int HojaActiva() const override { return activa_; }
    bool LeerRango(int hoja, int colIni, int filIni, int colFin, int filFin, RangoCeldas& rango,
                   std::string& motivo) override;
    bool LeerColumna(int hoja, int columna, std::vector<std::string>& textos, std::string& motivo) override;

private:
    // With opcional, a part that is absent counts as success with empty bytes.
    bool Parte(const std::string& nombre, std::string& bytes, std::string& motivo, bool opcional) const;
    bool Documento(const std::string& nombre, pugi::xml_document& doc, std::string& motivo, bool opcional) const;
    void CargarEstilos(const pugi::xml_document& doc);
    std::string Texto(const pugi::xml_node& c) const;
    using Visita = std::function<void(int columna, int fila, const pugi::xml_node& celda)>;
    bool Recorrer(int hoja, const Visita& visita, std::string& motivo) const;

    zip_t* zip_;
    // Parallel to rutas_: the 0-based sheet index the callers pass picks the same sheet in both.
    std::vector<std::string> nombres_;
    std::vector<std::string> rutas_;
    int activa_ = 0;
    bool fecha1904_ = false;
    // Indexed by the number a cell of type "s" holds.
    std::vector<std::string> compartidas_;
    // Indexed by a cell's "s" attribute, one entry for each xf of cellXfs in file order.
    std::vector<Estilo> estilos_;
};

bool LibroXlsx::Parte(const std::string& nombre, std::string& bytes, std::string& motivo, bool opcional) const {
    bytes.clear();
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(zip_, nombre.c_str(), 0, &st) != 0) {
        if (!opcional) motivo = "missing part " + nombre;
        return opcional;
    }
    // The declared size may be absent or untrue, so this only refuses early. The read loop applies
    // the limit again to the bytes really unpacked.
    if ((st.valid & ZIP_STAT_SIZE) && st.size > kMaxParte) {
        motivo = "part too large: " + nombre;
        return false;
    }
    zip_file_t* f = zip_fopen(zip_, nombre.c_str(), 0);
    if (!f) {
        motivo = zip_strerror(zip_);
        return false;
    }
    char bloque[1 << 16];
    zip_int64_t n = 0;
    while ((n = zip_fread(f, bloque, sizeof bloque)) > 0) {
        // Tested before the append, so bytes never grows past kMaxParte.
        if (bytes.size() + static_cast<std::size_t>(n) > kMaxParte) {
            zip_fclose(f);
            motivo = "part too large: " + nombre;
            return false;
        }
        bytes.append(bloque, static_cast<std::size_t>(n));
    }
    // zip_fread gives 0 at the end of the part and a negative number on an error. The message has
    // to be taken before zip_fclose, which frees f.
    const bool bien = n == 0;
    if (!bien) motivo = zip_file_strerror(f);
    zip_fclose(f);
    return bien;
}

bool LibroXlsx::Documento(const std::string& nombre, pugi::xml_document& doc, std::string& motivo,
                          bool opcional) const {
    std::string bytes;
    if (!Parte(nombre, bytes, motivo, opcional)) return false;
    // An absent optional part leaves doc empty. Walking an empty pugixml document yields no nodes,
    // so callers need no test of their own.
    if (bytes.empty()) return opcional;
    // load_buffer works on its own copy, so the document stays valid after bytes is gone.
    const pugi::xml_parse_result r = doc.load_buffer(bytes.data(), bytes.size());
    if (!r) motivo = nombre + ": " + r.description() + " (" + numfmt::IntToStr(r.offset) + ")";
    return bool(r);
}

void LibroXlsx::CargarEstilos(const pugi::xml_document& doc) {
    // The custom formats are gathered first, since the xf entries refer to them by id. A custom
    // format wins over the built-in meaning of the same id.
    std::map<int, Estilo> propios;
    for (const pugi::xml_node& f : doc.child("styleSheet").child("numFmts").children("numFmt"))
        propios[f.attribute("numFmtId").as_int()] = EstiloPropio(f.attribute("formatCode").value());
    for (const pugi::xml_node& xf : doc.child("styleSheet").child("cellXfs").children("xf")) {
        const int id = xf.attribute("numFmtId").as_int();
        const auto it = propios.find(id);
        // Every xf adds an entry, plain numbers too; leaving one out would shift the styles of all
        // the cells that point past it.
        estilos_.push_back(it != propios.end() ? it->second : EstiloIntegrado(id));
    }
}

bool LibroXlsx::Cargar(std::string& motivo) {
    pugi::xml_document libro;
    pugi::xml_document relaciones;
    if (!Documento("xl/workbook.xml", libro, motivo, false) ||
        !Documento("xl/_rels/workbook.xml.rels", relaciones, motivo, false))
        return false;
    std::map<std::string, std::string> destinos;
    for (const pugi::xml_node& r : relaciones.child("Relationships").children("Relationship")) {
        std::string destino = r.attribute("Target").value();
        // A target is relative to xl/ unless it starts with a slash: "worksheets/sheet1.xml" and
        // "/xl/worksheets/sheet1.xml" both become "xl/worksheets/sheet1.xml".
        destino = destino.rfind('/', 0) == 0 ? destino.substr(1) : "xl/" + destino;
        destinos[r.attribute("Id").value()] = destino;
    }
    const pugi::xml_node wb = libro.child("workbook");
    fecha1904_ = wb.child("workbookPr").attribute("date1904").as_bool();
    activa_ = wb.child("bookViews").child("workbookView").attribute("activeTab").as_int();
    for (const pugi::xml_node& h : wb.child("sheets").children("sheet")) {
        nombres_.push_back(h.attribute("name").value());
        // An id with no relationship adds an empty path, which keeps rutas_ in step with nombres_.
        rutas_.push_back(destinos[h.attribute("r:id").value()]);
    }
    // Can only be checked once the sheets are counted: with three sheets, an activeTab of 3 falls
    // back to the first.
    if (activa_ < 0 || activa_ >= static_cast<int>(nombres_.size())) activa_ = 0;
    pugi::xml_document cadenas;
    if (!Documento("xl/sharedStrings.xml", cadenas, motivo, true)) return false;
    for (const pugi::xml_node& si : cadenas.child("sst").children("si")) compartidas_.push_back(TextoDe(si));
    pugi::xml_document estilos;
    if (!Documento("xl/styles.xml", estilos, motivo, true)) return false;
    CargarEstilos(estilos);
    return true;
}

// Turns a cell into the text to show, by its type first and, for a number, by its style. Shared
// strings and styles must be loaded already.
std::string LibroXlsx::Texto(const pugi::xml_node& c) const {
    const std::string tipo = c.attribute("t").value();
    const char* v = c.child_value("v");
    if (tipo == "s") {
        const long i = std::strtol(v, nullptr, 10);
        // An index outside the table gives an empty text instead of failing the whole read.
        return i >= 0 && static_cast<std::size_t>(i) < compartidas_.size() ? compartidas_[static_cast<std::size_t>(i)] : "";
    }
    if (tipo == "inlineStr") return TextoDe(c.child("is"));
    // These types already hold their text in v, so it is returned as stored and no number format
    // is applied.
    if (tipo == "str" || tipo == "e" || tipo == "b" || tipo == "d") return v;
    double x = 0.0;
    // The file writes its decimals with a point whatever the regional settings. An empty or
    // unreadable value is returned unchanged.
    if (*v == 0 || !numfmt::ParseNumber(v, '.', x) || !std::isfinite(x)) return v;
    // The default of -1 keeps a cell without a style from taking the format of style 0.
    const long s = c.attribute("s").as_int(-1);
    const Estilo e = s >= 0 && static_cast<std::size_t>(s) < estilos_.size() ? estilos_[static_cast<std::size_t>(s)]
                                                                             : Estilo::Numero;
    // A negative or too large number can't be shown as a date, so it is written as a number even
    // under a date format.
    if (e == Estilo::Numero || x < 0 || x > 2958465.0) return TextoNumeroExcel(x);
    // Day numbers counted from 1904 are moved to the base that TextoFechaExcel is given for every
    // workbook: day 0 becomes 1462.
    if (fecha1904_) x += 1462.0;
    // The flags ask for the date part and the time part: Fecha passes true and false, Hora false
    // and true, FechaHora true twice.
    return TextoFechaExcel(x, e != Estilo::Hora, e != Estilo::Fecha);
}

// Calls visita for each cell present in the sheet, in file order, with 1-based column and row. It
// stops at the first bad position, so cells may have been visited before it returns false.
bool LibroXlsx::Recorrer(int hoja, const Visita& visita, std::string& motivo) const {
    if (hoja < 0 || hoja >= static_cast<int>(rutas_.size())) {
        motivo = "no such sheet";
        return false;
    }
    pugi::xml_document doc;
    if (!Documento(rutas_[static_cast<std::size_t>(hoja)], doc, motivo, false)) return false;
    int fila = 0;
    for (const pugi::xml_node& r : doc.child("worksheet").child("sheetData").children("row")) {
        // A row without a number follows the one before it: after row 7 comes row 8.
        fila = r.attribute("r") ? r.attribute("r").as_int() : fila + 1;
        if (fila < 1 || fila > kMaxFilas) return (motivo = "bad row number"), false;
        int columna = 0;
        for (const pugi::xml_node& c : r.children("c")) {
            // The cell's own reference may override the row, but in a copy, so the numbering of
            // later rows is not disturbed.
            int f = fila;
            if (c.attribute("r")) {
                // Referencia writes into columna itself, so a following cell without a reference
                // continues from there: after "C5" comes column 4.
                if (!Referencia(c.attribute("r").value(), columna, f)) return (motivo = "bad cell reference"), false;
            } else if (++columna > kMaxColumnas) {
                return (motivo = "bad cell reference"), false;
            }
            visita(columna, f, c);
        }
    }
    return true;
}

bool LibroXlsx::LeerRango(int hoja, int colIni, int filIni, int colFin, int filFin, RangoCeldas& rango,
                          std::string& motivo) {
    // Bounds are 1-based, inclusive and must come in order, since the size is their difference
    // plus one. All cells start empty because the sheet only lists those it holds.
    rango = RangoCeldas{colFin - colIni + 1, filFin - filIni + 1, {}};
    rango.celdas.assign(static_cast<std::size_t>(rango.columnas) * static_cast<std::size_t>(rango.filas), {});
    return Recorrer(hoja, [&](int columna, int fila, const pugi::xml_node& c) {
        if (columna < colIni || columna > colFin || fila < filIni || fila > filFin) return;
        // Row by row: in B2:D5, three columns wide, C4 goes to (4 - 2) * 3 + (3 - 2) = 7.
        rango.celdas[static_cast<std::size_t>(fila - filIni) * static_cast<std::size_t>(rango.columnas) +
                     static_cast<std::size_t>(columna - colIni)] = Texto(c);
    }, motivo);
}

bool LibroXlsx::LeerColumna(int hoja, int columna, std::vector<std::string>& textos, std::string& motivo) {
    std::map<int, std::string> celdas;
    int ultima = 0;
    if (!Recorrer(hoja, [&](int col, int fila, const pugi::xml_node& c) {
            // Taken over every column, so the result reaches the last row with a cell anywhere in
            // the sheet, and a shorter column ends in empty texts.
            ultima = std::max(ultima, fila);
            if (col == columna) celdas[fila] = Texto(c);
        }, motivo))
        return false;
    // Sized only after the walk, when the last row is known. The map allows for rows in any order;
    // row 1 goes to index 0.
    textos.assign(static_cast<std::size_t>(ultima), {});
    for (auto& [fila, texto] : celdas) textos[static_cast<std::size_t>(fila - 1)] = std::move(texto);
    return true;
}

}  // namespace

std::unique_ptr<LibroExcel> AbrirLibroXlsx(const std::string& fichero, std::string& motivo) {
    int error = 0;
    zip_t* zip = zip_open(fichero.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip) {
        zip_error_t e;
        zip_error_init_with_code(&e, error);
        // The text belongs to e, so it is copied into motivo before zip_error_fini.
        motivo = zip_error_strerror(&e);
        zip_error_fini(&e);
        return nullptr;
    }
    // From here the object owns the archive, so a failed Cargar closes it on return.
    auto libro = std::make_unique<LibroXlsx>(zip);
    if (!libro->Cargar(motivo)) return nullptr;
    return libro;
}
