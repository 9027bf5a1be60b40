/*
 * Writes a sheet's cells either through libxlsxwriter calls on a worksheet or as the XML text of a
 * worksheet part. The content drives both through the same three cell calls, with rows and columns
 * counted from 0. The XML side appends straight to the string being built, so the cells of a row
 * must arrive together.
 */
#include "output/office/SumiderosHoja.h"

#include <xlsxwriter.h>

#include <charconv>

#include "output/office/MsExcel.h"
#include "output/office/OfficeComun.h"
#include "output/office/XmlOoxml.h"
#include "platform/NumberFormat.h"

namespace {

// Rows and cells of a sheet part, each row opened at its first cell.
class SumideroXml : public SumideroHoja {
public:
    SumideroXml(std::string& salida, int estiloFecha) : s_(salida), estilo_(numfmt::IntToStr(estiloFecha)) {}
    bool Texto(int fila, int columna, std::string_view texto) override {
        Abrir(fila, columna);
        s_ += " t=\"inlineStr\"><is><t xml:space=\"preserve\">";
        AnadirXml(s_, texto);
        s_ += "</t></is></c>";
        return true;
    }
    bool Numero(int fila, int columna, double numero) override {
        Abrir(fila, columna);
        s_ += "><v>";
        AnadirNumero(numero);
        s_ += "</v></c>";
        return true;
    }
    bool Fecha(int fila, int columna, double serie) override {
        Abrir(fila, columna);
        s_ += " s=\"" + estilo_ + "\"><v>";
        AnadirNumero(serie);
        s_ += "</v></c>";
        return true;
    }
    // Closes the row still open; fila_ is -1 until the first cell, so a sheet without cells closes
    // nothing.
    void Terminar() {
        if (fila_ >= 0) s_ += "</row>";
    }

private:
    // Leaves the cell's start tag unfinished, for the caller to add its attributes and close it.
    // Row 4, column 2 opens row 5 and cell C5.
    void Abrir(int fila, int columna) {
        if (fila != fila_) {
            Terminar();
            fila_ = fila;
            textoFila_ = numfmt::IntToStr(fila + 1);
            s_ += "<row r=\"" + textoFila_ + "\">";
        }
        // Column letters are worked out once and kept; LetrasColumna counts from 1, so index 0
        // asks for column 1.
        while (letras_.size() <= static_cast<std::size_t>(columna))
            letras_.push_back(LetrasColumna(static_cast<int>(letras_.size()) + 1));
        s_ += "<c r=\"";
        s_ += letras_[static_cast<std::size_t>(columna)];
        s_ += textoFila_;
        s_ += '"';
    }
    // The shortest text that reads back as the same double.
    void AnadirNumero(double x) {
        // The shortest form of a double takes at most 24 characters; to_chars writes no
        // terminator, hence the end at r.ptr.
        char buffer[32];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, x);
        s_.append(buffer, r.ptr);
    }

    std::string& s_;
    std::string estilo_;
    int fila_ = -1;
    std::string textoFila_;
    std::vector<std::string> letras_;
};

}  // namespace

bool SumideroXlsxwriter::Resultado(int error) {
    // A later failure still returns false but does not replace the first error.
    if (error != LXW_NO_ERROR && error_ == 0) error_ = error;
    return error == LXW_NO_ERROR;
}

bool SumideroXlsxwriter::Texto(int fila, int columna, std::string_view texto) {
    // The library needs a null-terminated string, which a view does not promise.
    texto_.assign(texto);
    return Resultado(worksheet_write_string(hoja_, static_cast<lxw_row_t>(fila), static_cast<lxw_col_t>(columna),
                                            texto_.c_str(), nullptr));
}

bool SumideroXlsxwriter::Numero(int fila, int columna, double numero) {
    return Resultado(
        worksheet_write_number(hoja_, static_cast<lxw_row_t>(fila), static_cast<lxw_col_t>(columna), numero, nullptr));
}

bool SumideroXlsxwriter::Fecha(int fila, int columna, double serie) {
    // A date is a plain serial number; only the cell format makes it show as one.
    return Resultado(
        worksheet_write_number(hoja_, static_cast<lxw_row_t>(fila), static_cast<lxw_col_t>(columna), serie, fecha_));
}

std::string XmlHojaContenido(const ContenidoHoja& contenido, int estiloFecha) {
    std::string s = kCabeceraXml;
    s += "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"";
    s += kNsRelaciones;
    s += "\"><sheetData>";
    SumideroXml sumidero(s, estiloFecha);
    contenido.Escribir(sumidero);
    sumidero.Terminar();
    s += "</sheetData></worksheet>";
    return s;
}
