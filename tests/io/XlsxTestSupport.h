#pragma once
// Workbooks for the tests: ".xlsx" packages written with libzip from the
// texts of their parts, and a sheet's XML from rows of cells.
#include <zip.h>

#include <map>
#include <string>
#include <vector>

// Writes the parts (name to text) as a zip package; false when it cannot.
inline bool EscribirZip(const std::string& ruta, const std::map<std::string, std::string>& partes) {
    int error = 0;
    zip_t* z = zip_open(ruta.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) return false;
    for (const auto& [nombre, texto] : partes) {
        zip_source_t* s = zip_source_buffer(z, texto.data(), texto.size(), 0);
        if (!s || zip_file_add(z, nombre.c_str(), s, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(s);
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}

// A cell of a sheet: its reference and its XML inside <c>.
struct CeldaXlsx {
    std::string ref;
    std::string atributos;  // t="s", s="1" ...
    std::string dentro;     // <v>3</v>
};

inline std::string HojaXlsx(const std::vector<std::vector<CeldaXlsx>>& filas, const std::string& dimension = "") {
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    if (!dimension.empty()) x += "<dimension ref=\"" + dimension + "\"/>";
    x += "<sheetData>";
    for (std::size_t f = 0; f < filas.size(); ++f) {
        x += "<row r=\"" + std::to_string(f + 1) + "\">";
        for (const CeldaXlsx& c : filas[f]) x += "<c r=\"" + c.ref + "\" " + c.atributos + ">" + c.dentro + "</c>";
        x += "</row>";
    }
    return x + "</sheetData></worksheet>";
}

// A workbook of the named sheets (with their XML), the shared strings and
// one date style (index 1, format 14) and one time style (index 2, format 21).
inline std::map<std::string, std::string> LibroXlsx(const std::vector<std::pair<std::string, std::string>>& hojas,
                                                    const std::vector<std::string>& compartidas, int activa = 0) {
    std::map<std::string, std::string> partes;
    std::string libro = "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                        "<bookViews><workbookView activeTab=\"" + std::to_string(activa) + "\"/></bookViews><sheets>";
    std::string rels = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (std::size_t i = 0; i < hojas.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        libro += "<sheet name=\"" + hojas[i].first + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n + "\" Target=\"worksheets/sheet" + n + ".xml\"/>";
        partes["xl/worksheets/sheet" + n + ".xml"] = hojas[i].second;
    }
    partes["xl/workbook.xml"] = libro + "</sheets></workbook>";
    partes["xl/_rels/workbook.xml.rels"] = rels + "</Relationships>";
    std::string sst = "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    for (const std::string& s : compartidas) sst += "<si><t>" + s + "</t></si>";
    partes["xl/sharedStrings.xml"] = sst + "</sst>";
    partes["xl/styles.xml"] = "<?xml version=\"1.0\"?><styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                              "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"21\"/></cellXfs></styleSheet>";
    return partes;
}

inline CeldaXlsx Num(const std::string& ref, double x) { return {ref, "", "<v>" + std::to_string(x) + "</v>"}; }
inline CeldaXlsx Str(const std::string& ref, int indice) { return {ref, "t=\"s\"", "<v>" + std::to_string(indice) + "</v>"}; }
inline CeldaXlsx Inline(const std::string& ref, const std::string& t) { return {ref, "t=\"inlineStr\"", "<is><t>" + t + "</t></is>"}; }
