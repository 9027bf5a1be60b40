#pragma once
// The Excel writer: a workbook built in memory and written as .xlsx by
// libxlsxwriter on GuardarLibro. An existing workbook (AbrirFichero, or the
// template of "Office" "Plantilla") is kept as its package: its sheets are
// read, never changed, and the new sheets are appended by our own writer.
// Rows and columns count from 1. Operations that can fail answer false and
// leave the reason in Motivo(); what was written before stays.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "output/RejillaTexto.h"
#include "output/office/ContenidoHoja.h"
#include "output/office/OfficeComun.h"

class LibroExcel;
class PaqueteOoxml;
struct BloqueHoja;

// One cell written by the program: a text, or a number with its text and
// the number format that text shows ("" for General).
struct CeldaExcel {
    std::string texto;
    double numero = 0;
    bool esNumero = false;
    std::string formato;
    bool Vacia() const { return texto.empty(); }
};

// The look the results give a cell (a font of "" and a size of 0 keep the
// workbook's); borders top, left, bottom, right: 0 none, 1 thin, 2 thick.
struct EstiloCeldaExcel {
    std::string fuente;
    double tam = 0;
    std::uint32_t rgb = 0;
    bool conColor = false;
    bool negrita = false;
    bool cursiva = false;
    int subrayado = 0;  // Excel's underline style: 2 single, -4119 double, 4 and 5 accounting
    std::uint8_t bordes[4] = {0, 0, 0, 0};
};

// A sheet of the workbook. A sheet of the opened file keeps its place there
// (origen) and is only read; a new one holds what was written into it.
struct HojaExcel {
    std::string nombre;
    int origen = -1;
    std::vector<std::vector<CeldaExcel>> filas;
    std::vector<std::uint8_t> columnasNegrita, filasNegrita, columnasDerecha;
    std::vector<double> anchos;   // characters; 0 keeps the default
    std::vector<double> altos;    // points; 0 keeps the default
    std::string cabeceras[3], pies[3];
    int filasCongeladas = 0, columnasCongeladas = 0;
    struct Imagen {
        int fila = 0;
        ImagenPng png;
        double escala = 1;  // of its own size, to fit the printed page
        double Ancho() const { return PuntosDePixeles(png.ancho) * escala; }
        double Alto() const { return PuntosDePixeles(png.alto) * escala; }
    };
    std::vector<Imagen> imagenes;
    // The results' looks: the font of every cell, and each cell's own.
    EstiloCeldaExcel estiloHoja;
    bool conEstiloHoja = false;
    std::map<std::pair<int, int>, EstiloCeldaExcel> estilos;  // (row, column)
    // What a cell looks like: the sheet's look with the cell's own over it; false when neither is set.
    bool EstiloDe(int fila, int columna, EstiloCeldaExcel& estilo) const;
    // Cells produced when the workbook is written, in place of filas.
    std::shared_ptr<const ContenidoHoja> contenido;

    const CeldaExcel* Celda(int fila, int columna) const;
    // The last row holding a text; 0 for none.
    int UltimaFilaConTexto() const;
    void PonerCelda(int fila, int columna, CeldaExcel celda);
    // The picture at column 1 of the row, scaled down to the printed page,
    // its row as high as the picture + 5 points up to Excel's highest row;
    // the last row it covers.
    int ColocarImagen(int fila, ImagenPng png);
    // Wider than tall: printed in landscape.
    bool Apaisada() const;
    bool Negrita(int fila, int columna) const;
    bool Derecha(int columna) const;
};

class TMsExcel : public EscritorOffice {
public:
    TMsExcel();
    ~TMsExcel();
    TMsExcel(const TMsExcel&) = delete;
    TMsExcel& operator=(const TMsExcel&) = delete;

    // Drops the workbook.
    void Finalizar();
    void CerrarYSalir() { Finalizar(); }

    // A new workbook of one sheet, or a copy of the template workbook with a
    // new sheet of ours current (a template that cannot be read is reported
    // in Motivo() and a plain workbook made).
    bool CrearLibro();
    void NuevaHoja();
    bool NombrarHoja(const std::string& titulo);
    void PonerCabecera(const std::string& texto, int posicion);
    void PonerPie(const std::string& texto, int posicion);
    // The caption in column 1 of the next picture row: the picture goes under it.
    void EscribirPieImagen(const std::string& texto);
    bool PonerCelda(int fila, int columna, const std::string& texto);
    std::string LeerCelda(int fila, int columna);
    bool GuardarLibro(const std::string& fichero);
    bool AbrirFichero(const std::string& fichero);
    std::vector<std::string> ListarHojas() const;
    bool SeleccionarHoja(const std::string& nombre);
    bool MoverHoja(int a, int b);
    bool BorrarHoja(const std::string& nombre);
    bool RenombrarHoja(const std::string& viejo, const std::string& nuevo);
    bool LeerBloque(int primeraColumna, int primeraFila, int ultimaColumna, int ultimaFila, RejillaTexto& rejilla);
    bool EscribirRejilla(const RejillaTexto& rejilla, int desplazamientoFila);
    bool EscribirRejillaEn(const RejillaTexto& rejilla, int desplazamientoFila, int desplazamientoColumna);
    // The grid below what the current sheet holds (texts and pictures), one
    // empty row between; on an empty sheet from its first row.
    bool AnadirRejilla(const RejillaTexto& rejilla);
    // A missing or unreadable picture is skipped and counted.
    bool AnadirImagen(const std::string& fichero);
    bool AnadirImagenPng(std::string bytes);
    // A sheet of content after the last one, named "Hoja" + a free number, and
    // made current; an untouched current sheet of ours takes the first.
    bool AnadirHojaContenido(std::shared_ptr<const ContenidoHoja> contenido);

    // The results' operations (MsExcelResultados.cpp) on the current sheet;
    // colours are COLORREF values, rows and columns count from 1.
    void NuevoLibro();
    void AsignarFuente(const std::string& fuente, int tam, std::int32_t color);
    // Trimmed; a text that starts with "-" or a digit has its first "," as "."
    // and is a number when it then reads as one.
    void EscribirCelda(int fila, int columna, const std::string& texto);
    void EscribirCeldaNegrita(int fila, int columna, const std::string& texto);
    void EscribirCeldaCursiva(int fila, int columna, const std::string& texto);
    void ColorCelda(int fila, int columna, std::int32_t color);
    void SubrayarCelda(int fila, int columna, int estilo);
    // Thin lines inside the range, a thick outline.
    void PonerBordes(int primeraFila, int primeraColumna, int ultimaFila, int ultimaColumna);
    // The k-th picture of the workbook goes k rows below fila, in column 1, its
    // row as high as the picture + 5 points; the first row below the picture,
    // or 0 when it does not read (skipped and counted).
    int InsertarImagen(std::string png, int fila);
    // The grid from the sheet row given, typed as EscribirCelda types a text;
    // the cells of its first two rows and columns bold, framed; the sheet rows
    // it took. trasFila runs after each grid row.
    int EscribirTablaResultados(const RejillaTexto& rejilla, int fila, const std::function<void()>& trasFila);
    bool GuardarComo(const std::string& fichero) { return GuardarLibro(fichero); }
    bool AbrirLibro(const std::string& fichero) { return AbrirFichero(fichero); }
    void Cerrar() { Finalizar(); }
    void CerrarLibro() { Finalizar(); }
    void Salir() { Finalizar(); }
    // The column's texts, one a line, on the clipboard, down to its last text
    // before 1000 empty rows; false when no clipboard is installed.
    bool CopiarColumna(int columna);

    // The sheets in order; the current one.
    const std::vector<std::unique_ptr<HojaExcel>>& Hojas() const { return hojas_; }
    const HojaExcel* HojaActual() const { return hoja_; }
    // The opened workbook is a legacy ".xls" file: read, never written.
    bool SoloLectura() const { return soloLectura_; }

private:
    bool HayLibro();
    bool HojaPropia();
    // The grid as its sheet block, typed as Excel types the texts: the
    // grid writer's with the regional decimal separator past the headers,
    // the results' with "," anywhere.
    static BloqueHoja BloqueRejilla(const RejillaTexto& rejilla, bool resultados);
    // The block's cells from the sheet cell (fila, columna), with its widths,
    // heights and right-aligned figure columns; trasFila after each grid row.
    void PonerBloque(const BloqueHoja& bloque, int fila, int columna, const std::function<void()>& trasFila);
    int IndiceHoja(const std::string& nombre) const;
    int IndiceActual() const;
    std::string NombreLibreHoja();
    bool PonerImagen(ImagenPng png);
    bool AbrirPaquete(const std::string& fichero);
    EstiloCeldaExcel* EstiloPropio(int fila, int columna);

    std::vector<std::unique_ptr<HojaExcel>> hojas_;
    HojaExcel* hoja_ = nullptr;
    std::unique_ptr<LibroExcel> lector_;
    std::unique_ptr<PaqueteOoxml> paquete_;
    std::string abiertoDe_;  // the file of the sheets kept; empty for a workbook of ours
    bool soloLectura_ = false;
    int filaImagen_ = 0;
    int hojasCreadas_ = 0;
    int imagenesLibro_ = 0;
};

// A1 notation: the column letters of a column (1 is A, 27 is AA).
std::string LetrasColumna(int columna);
// A sheet name Excel accepts, unique among the names (ignoring case).
std::string NombreHojaValido(const std::string& titulo, const std::vector<std::string>& otros);
// The type a written text takes, as Excel takes the text of a cell's value:
// a number (a percentage as its fraction) with the format its text shows
// when its whole trimmed text is one.
CeldaExcel CeldaDeTexto(std::string texto, bool soloTexto);
