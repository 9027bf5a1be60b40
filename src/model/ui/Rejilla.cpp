/*
 * Applies study options to a TStringGrid, sizes its columns and rows to their text, and copies,
 * inserts or deletes its contents. AjustarRejilla does the layout in a fixed order: line breaks in
 * the headings, widths, wrapped row titles, then heights, since each step measures the text left
 * by the one before. Reading and writing of cell text goes through TextoVisible and Reescribir
 * there, so prefixes are neither measured nor lost. The row edits work on a copy of the cells that
 * is put back whole.
 */
#include "model/ui/Rejilla.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <new>

#include "model/CeldaTabla.h"
#include "model/TextoRejilla.h"
#include "model/ui/MiscUi.h"
#include "model/ui/StringGrid.h"
#include "shell/ShellServices.h"
#include "study/Propietats.h"

namespace {

constexpr int kCaracteresTitulo = 30;
constexpr int kTamMaximo = 15;

// Study colours are 0x00BBGGRR.
QColor ColorDe(std::int32_t valor) { return QColor(valor & 0xFF, (valor >> 8) & 0xFF, (valor >> 16) & 0xFF); }

int TamFuente(const TPropietats& opciones) { return opciones.FontTam + 2; }

// The point size is held between 1 and 15: a FontTam of 8 gives 10, one of 20 gives 22 and is cut
// to 15.
void AplicarAspecto(TStringGrid& rejilla, const TPropietats& opciones) {
    QFont fuente = rejilla.font();
    fuente.setFamily(QString::fromStdString(opciones.FontNom));
    fuente.setPointSize(std::clamp(TamFuente(opciones), 1, kTamMaximo));
    rejilla.setFont(fuente);
    rejilla.SetFixedColor(ColorDe(opciones.ColorFondoCap));
    rejilla.SetColor(ColorDe(opciones.ColorFondoDades));
    rejilla.SetLineas({opciones.LinHor, opciones.LinVer, opciones.LinHorGrp, opciones.LinVerGrp});
}

std::string TextoVisible(const TStringGrid& rejilla, int columna, int fila, bool conPrefijo) {
    const std::string texto = rejilla.Cells(columna, fila);
    return conPrefijo ? std::string(ContenidoCelda(texto)) : texto;
}

// Rewrites the visible text of a cell, keeping its prefix.
void Reescribir(TStringGrid& rejilla, int columna, int fila, bool conPrefijo, const std::string& visible) {
    // The prefix is read from the cell before SetCells overwrites it.
    const std::string prefijo = conPrefijo ? std::string(PrefijoCelda(rejilla.Cells(columna, fila))) : std::string();
    rejilla.SetCells(columna, fila, prefijo + visible);
}

int AnchoColumna(const TStringGrid& rejilla, int columna, int desdeFila, bool conPrefijo, const QFontMetrics& m) {
    // With no rows from desdeFila on, the width stays 0.
    int ancho = 0;
    for (int f = desdeFila; f < rejilla.RowCount(); ++f)
        ancho = std::max(ancho, TMiscUi::AnchoTexto(TextoVisible(rejilla, columna, f, conPrefijo), m));
    return ancho;
}

void SaltosEnCabeceras(TStringGrid& rejilla, bool conPrefijo) {
    for (int f = 1; f <= 2 && f < rejilla.RowCount(); ++f)
        for (int c = 0; c < rejilla.ColCount(); ++c)
            Reescribir(rejilla, c, f, conPrefijo, CircunflejosASaltos(TextoVisible(rejilla, c, f, conPrefijo)));
}

// Column 0 holds the row titles: too wide, they are wrapped.
void AjustarColumnaTitulos(TStringGrid& rejilla, bool conPrefijo, int tam, const QFontMetrics& m) {
    if (rejilla.ColCount() == 0) return;
    // Measured from row 0, so the headings also count in deciding whether the titles are too wide.
    const int ancho = AnchoColumna(rejilla, 0, 0, conPrefijo, m);
    // The limit is in pixels: with FontTam 8, tam is 10 and the limit 300. A widest line of 300
    // gives a column of 304 and no wrapping; one of 301 wraps the titles.
    if (ancho <= kCaracteresTitulo * tam) {
        rejilla.SetColWidths(0, ancho + 4);
        return;
    }
    for (int f = rejilla.FixedRows(); f < rejilla.RowCount(); ++f)
        Reescribir(rejilla, 0, f, conPrefijo,
                   PartirTextoEnLineas(TextoVisible(rejilla, 0, f, conPrefijo), kCaracteresTitulo));
    // Measured again because wrapping has shortened the lines; the fixed rows, which were not
    // wrapped, are left out.
    rejilla.SetColWidths(0, AnchoColumna(rejilla, 0, rejilla.FixedRows(), conPrefijo, m) + 4);
}

void AjustarAlturas(TStringGrid& rejilla, bool conPrefijo, int tam) {
    for (int f = 0; f < rejilla.RowCount(); ++f) {
        // Starting at one line keeps a row of empty cells from collapsing to height 0.
        std::size_t lineas = 1;
        for (int c = 0; c < rejilla.ColCount(); ++c)
            lineas = std::max(lineas, LineasCelda(TextoVisible(rejilla, c, f, conPrefijo)).size());
        // Each line takes twice the font size: three lines at tam 10 make a row of 60 pixels.
        rejilla.SetRowHeights(f, tam * 2 * static_cast<int>(lineas));
    }
}

}  // namespace

void AspectoRejilla(TStringGrid& rejilla, bool conPrefijo, const TPropietats& opciones) {
    // The old font is read first, because AplicarAspecto replaces it and the name comparison would
    // then find no change.
    const QString nombreAntes = rejilla.font().family();
    const int tamAntes = rejilla.font().pointSize();
    AplicarAspecto(rejilla, opciones);
    if (nombreAntes != QString::fromStdString(opciones.FontNom) || tamAntes != TamFuente(opciones))
        AjustarRejilla(rejilla, conPrefijo, opciones);
}

void AjustarRejilla(TStringGrid& rejilla, bool conPrefijo, const TPropietats& opciones) {
    AplicarAspecto(rejilla, opciones);
    const int tam = TamFuente(opciones);
    QFont medida(QString::fromStdString(opciones.FontNom));
    medida.setPointSize(std::max(1, tam));
    // Text is measured in bold, whatever the weight of the grid's own font.
    medida.setBold(true);
    const QFontMetrics m(medida);
    SaltosEnCabeceras(rejilla, conPrefijo);
    for (int c = 1; c < rejilla.ColCount(); ++c) rejilla.SetColWidths(c, AnchoColumna(rejilla, c, 0, conPrefijo, m) + 4);
    AjustarColumnaTitulos(rejilla, conPrefijo, tam, m);
    AjustarAlturas(rejilla, conPrefijo, tam);
}

int AnchoColumnas(const TStringGrid& rejilla, int n) {
    int ancho = 0;
    // A count above the number of columns is cut to it; zero or a negative one gives 0.
    for (int c = 0; c < std::min(n, rejilla.ColCount()); ++c) ancho += rejilla.ColWidths(c);
    return ancho;
}

void CopiarRejilla(const TStringGrid& origen, TStringGrid& destino) {
    // The target takes the source's size before anything is written, so the loops below address
    // cells it has.
    destino.SetColCount(origen.ColCount());
    destino.SetRowCount(origen.RowCount());
    destino.SetFixedCols(origen.FixedCols());
    destino.SetFixedRows(origen.FixedRows());
    for (int c = 0; c < origen.ColCount(); ++c) destino.SetColWidths(c, origen.ColWidths(c));
    for (int f = 0; f < origen.RowCount(); ++f) {
        destino.SetRowHeights(f, origen.RowHeights(f));
        for (int c = 0; c < origen.ColCount(); ++c) destino.SetCells(c, f, TextoCeldaCopiada(origen.Cells(c, f)));
    }
}

bool CopiarSeleccionRejilla(TStringGrid& rejilla, int columnasFijas, int filasCabecera) {
    rejilla.setFocus();
    const SeleccionRejilla s = rejilla.Selection();
    // One step for each selected row: rows 3 to 7 make 5.
    TformBarPro::Iniciar("Copiando al portapapeles", s.abajo - s.arriba + 1);
    std::string texto;
    try {
        texto = TextoSeleccionRejilla([&rejilla](int c, int f) { return rejilla.Cells(c, f); }, s, columnasFijas,
                                      filasCabecera, [] { TformBarPro::Avanzar(); });
    } catch (const std::bad_alloc&) {
        // The progress display is closed before the message, as it is on the normal way out.
        TformBarPro::Terminar();
        MostrarError("No hay suficiente memoria para copiar al portapapeles", "Copiar al portapapeles");
        return false;
    }
    if (QClipboard* portapapeles = QGuiApplication::clipboard()) portapapeles->setText(QString::fromStdString(texto));
    TformBarPro::Terminar();
    return true;
}

void InsertarFilasRejilla(TStringGrid& rejilla, bool saltarPrimera, const std::vector<std::string>& lineas,
                          int fila) {
    CeldasRejilla celdas = rejilla.Celdas();
    // The first argument is a CeldasRejilla, so this calls the overload that edits plain cells,
    // not this function again.
    InsertarFilasRejilla(celdas, saltarPrimera, lineas, fila);
    rejilla.PonerCeldas(celdas);
}

void BorrarFilasSeleccionadas(TStringGrid& rejilla) {
    // The selection is taken before PonerCeldas replaces the contents it refers to.
    const SeleccionRejilla s = rejilla.Selection();
    CeldasRejilla celdas = rejilla.Celdas();
    BorrarFilasSeleccionadas(celdas, s.arriba, s.abajo);
    rejilla.PonerCeldas(celdas);
}
