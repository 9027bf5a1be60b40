/*
 * Covers the helpers that copy a string grid, put its selection on the clipboard, fit its fonts,
 * widths and heights to the options, and insert or delete rows. Cells are addressed by column and
 * then row throughout, and a cell may hold several lines separated by CR, with "NF" in front as a
 * formatting prefix that is neither copied nor measured. The layout tests share a fixture with one
 * fixed column and three fixed rows, and recompute the expected sizes from the same bold font the
 * layout measures with. Clipboard tests install a recording shell first, so that progress and
 * notices can be read afterwards.
 */
#include "model/ui/Rejilla.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "model/TextoRejilla.h"
#include "model/ui/MiscUi.h"
#include "model/ui/StringGrid.h"
#include "shell/RecordingShell.h"
#include "study/Propietats.h"

namespace {

// Cells "c<column>f<row>" in a grid of the given size.
void Rellenar(TStringGrid& rejilla, int columnas, int filas) {
    // The grid gets its size first, so that the cells written below exist.
    rejilla.SetColCount(columnas);
    rejilla.SetRowCount(filas);
    for (int f = 0; f < filas; ++f)
        for (int c = 0; c < columnas; ++c) rejilla.SetCells(c, f, "c" + std::to_string(c) + "f" + std::to_string(f));
}

// The widest of the texts in the layout's bold measuring font.
int MasAncho(const QFontMetrics& m, std::initializer_list<const char*> textos) {
    int ancho = 0;
    for (const char* t : textos) ancho = std::max(ancho, m.horizontalAdvance(QString::fromUtf8(t)));
    return ancho;
}

TEST(RejillaCopiar, CopiaTamanosYTextosSinPrefijo) {
    TStringGrid origen;
    Rellenar(origen, 3, 4);
    origen.SetFixedCols(1);
    origen.SetFixedRows(2);
    origen.SetColWidths(1, 77);
    origen.SetRowHeights(2, 33);
    // The prefix goes and the CR LF pair becomes a single space, not two.
    origen.SetCells(1, 2, "NFlínea uno\r\nlínea dos");
    origen.SetCells(2, 3, "sin formato");
    origen.SetCells(1, 3, "Mujeres Fumadoras");
    // Only the leading "NF" is removed: the F that follows belongs to "Frecuencia" and has to
    // survive.
    origen.SetCells(2, 2, "NFFrecuencia\rFuman");
    TStringGrid destino;
    // Old content in the target, to show that the copy overwrites it.
    destino.SetCells(0, 0, "viejo");
    CopiarRejilla(origen, destino);
    EXPECT_EQ(destino.ColCount(), 3);
    EXPECT_EQ(destino.RowCount(), 4);
    EXPECT_EQ(destino.FixedCols(), 1);
    EXPECT_EQ(destino.FixedRows(), 2);
    EXPECT_EQ(destino.ColWidths(1), 77);
    EXPECT_EQ(destino.RowHeights(2), 33);
    EXPECT_EQ(destino.Cells(1, 2), "línea uno línea dos");
    EXPECT_EQ(destino.Cells(2, 3), "sin formato");
    EXPECT_EQ(destino.Cells(1, 3), "Mujeres Fumadoras");
    EXPECT_EQ(destino.Cells(2, 2), "Frecuencia Fuman");
    EXPECT_EQ(destino.Cells(0, 0), "c0f0");
}

TEST(RejillaCopiar, AnchoColumnas) {
    TStringGrid rejilla;
    rejilla.SetColCount(3);
    for (int c = 0; c < 3; ++c) rejilla.SetColWidths(c, 10 * (c + 1));
    EXPECT_EQ(AnchoColumnas(rejilla, 0), 0);
    // The second argument is a number of columns counted from the left: 2 gives 10 + 20 = 30. A
    // number beyond the last column gives the full 60.
    EXPECT_EQ(AnchoColumnas(rejilla, 2), 30);
    EXPECT_EQ(AnchoColumnas(rejilla, 3), 60);
    EXPECT_EQ(AnchoColumnas(rejilla, 10), 60);
}

TEST(RejillaCopiarSeleccion, TextoEnElPortapapelesYProgreso) {
    RecordingShell shell;
    ScopedShell instalado(shell);
    TStringGrid rejilla;
    Rellenar(rejilla, 5, 6);
    rejilla.SetCells(3, 2, "dos\rlíneas");
    // The order is left, top, right, bottom: columns 2 to 3 and rows 2 to 4.
    rejilla.SetSelection({2, 2, 3, 4});
    ASSERT_TRUE(CopiarSeleccionRejilla(rejilla, 1, 1));
    // With one heading column and one heading row, column 0 and row 0 come in front of the
    // selection, while column 1 and row 1 are left out. A CR inside a cell is copied as it stands,
    // so only CR LF ends a row.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "c0f0\tc2f0\tc3f0\r\n"
              "c0f2\tc2f2\tdos\rlíneas\r\n"
              "c0f3\tc2f3\tc3f3\r\n"
              "c0f4\tc2f4\tc3f4\r\n");
    const std::vector<ProgresoGrabado>& p = shell.Progreso();
    // One start, three positions and one end. The announced total is 3, the selected rows, so the
    // heading row is not counted.
    ASSERT_EQ(p.size(), 5U);
    EXPECT_EQ(p[0].tipo, TipoProgreso::Iniciar);
    EXPECT_EQ(p[0].texto, "Copiando al portapapeles");
    EXPECT_EQ(p[0].valor, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(p[static_cast<std::size_t>(i)].tipo, TipoProgreso::Posicion);
        EXPECT_EQ(p[static_cast<std::size_t>(i)].valor, i);
    }
    EXPECT_EQ(p[4].tipo, TipoProgreso::Terminar);
    EXPECT_TRUE(shell.Avisos().empty());
    EXPECT_EQ(TMiscUi::TextoPortapapeles(), QGuiApplication::clipboard()->text().toStdString());
}

TEST(RejillaCopiarSeleccion, SinSeleccionCopiaLaCeldaActual) {
    RecordingShell shell;
    ScopedShell instalado(shell);
    TStringGrid rejilla;
    Rellenar(rejilla, 3, 3);
    // Qt takes the row first here, unlike Cells, so this is column 1 of row 2. NoUpdate moves the
    // current cell without selecting it, which leaves the copy only the current cell to fall back
    // on.
    rejilla.setCurrentCell(2, 1, QItemSelectionModel::NoUpdate);
    rejilla.clearSelection();
    ASSERT_TRUE(CopiarSeleccionRejilla(rejilla, 0, 0));
    EXPECT_EQ(TMiscUi::TextoPortapapeles(), "c1f2\r\n");
}

TEST(RejillaPortapapeles, TextoPortapapeles) {
    QGuiApplication::clipboard()->setText(QStringLiteral("uno\tdós\r\n"));
    EXPECT_EQ(TMiscUi::TextoPortapapeles(), "uno\tdós\r\n");
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(TMiscUi::TextoPortapapeles(), "");
}

class RejillaAjustarTest : public ::testing::Test {
protected:
    void SetUp() override {
        opciones_.FontNom = "DejaVu Sans";
        opciones_.FontTam = 8;
        opciones_.ColorFondoCap = 0x0000FF;    // red, as 0x00BBGGRR
        opciones_.ColorFondoDades = 0xFF0000;  // blue
        opciones_.LinHor = true;
        opciones_.LinVer = false;
        opciones_.LinHorGrp = false;
        opciones_.LinVerGrp = true;
        Rellenar(rejilla_, 3, 4);
        rejilla_.SetFixedCols(1);
        rejilla_.SetFixedRows(3);
    }
    // Has to match the font the layout measures with: bold and two points above the configured
    // size, so 10 points for a FontTam of 8. Widths expected with another font would not agree.
    QFontMetrics Medida() const {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSize(opciones_.FontTam + 2);
        f.setBold(true);
        return QFontMetrics(f);
    }
    TPropietats opciones_;
    TStringGrid rejilla_;
};

TEST_F(RejillaAjustarTest, AspectoDeLasOpciones) {
    opciones_.FontTam = 20;
    AspectoRejilla(rejilla_, false, opciones_);
    EXPECT_EQ(rejilla_.font().family(), QStringLiteral("DejaVu Sans"));
    // The configured 20 points are not taken as they stand; the grid gets 15.
    EXPECT_EQ(rejilla_.font().pointSize(), 15);
    EXPECT_EQ(rejilla_.FixedColor(), QColor(255, 0, 0));
    EXPECT_EQ(rejilla_.Color(), QColor(0, 0, 255));
    // The four line options alternate, so swapping horizontal with vertical lines, or body with
    // fixed ones, would show.
    EXPECT_TRUE(rejilla_.Lineas().horizontales);
    EXPECT_FALSE(rejilla_.Lineas().verticales);
    EXPECT_FALSE(rejilla_.Lineas().horizontalesFijas);
    EXPECT_TRUE(rejilla_.Lineas().verticalesFijas);
}

TEST_F(RejillaAjustarTest, AspectoAjustaSoloCuandoCambiaLaFuente) {
    // A font unlike the configured one makes the first call below see a change and run the layout,
    // which turns "^" into CR.
    rejilla_.setFont(QFont(QStringLiteral("DejaVu Serif"), 20));
    rejilla_.SetCells(1, 1, "a^b");
    AspectoRejilla(rejilla_, false, opciones_);
    EXPECT_EQ(rejilla_.Cells(1, 1), "a\rb");
    rejilla_.SetCells(1, 1, "c^d");
    // The font is the same as after the previous call, so the layout is skipped and "^" stays.
    // Raising FontTam to 9 brings it back.
    AspectoRejilla(rejilla_, false, opciones_);
    EXPECT_EQ(rejilla_.Cells(1, 1), "c^d");
    opciones_.FontTam = 9;
    AspectoRejilla(rejilla_, false, opciones_);
    EXPECT_EQ(rejilla_.Cells(1, 1), "c\rd");
}

TEST_F(RejillaAjustarTest, SaltosAnchosYAlturas) {
    rejilla_.SetCells(1, 1, "Edad^en años");
    rejilla_.SetCells(2, 2, "NF^Total^^");
    rejilla_.SetCells(2, 3, "NF^x");
    AjustarRejilla(rejilla_, true, opciones_);
    const int tam = opciones_.FontTam + 2;
    EXPECT_EQ(rejilla_.Cells(1, 1), "Edad\ren años");
    EXPECT_EQ(rejilla_.Cells(2, 2), "NF\rTotal\r\r");
    EXPECT_EQ(rejilla_.Cells(2, 3), "NF^x");  // only rows 1 and 2 break at "^"
    const QFontMetrics m = Medida();
    // A column is as wide as its widest single line plus 4 pixels, so "Edad" and "en años" are
    // measured apart. In column 2 the prefix is left out, and "NF^x" counts as "^x".
    EXPECT_EQ(rejilla_.ColWidths(1), MasAncho(m, {"c1f0", "Edad", "en años", "c1f2", "c1f3"}) + 4);
    EXPECT_EQ(rejilla_.ColWidths(2), MasAncho(m, {"c2f0", "c2f1", "Total", "^x"}) + 4);
    EXPECT_EQ(rejilla_.ColWidths(0), MasAncho(m, {"c0f0", "c0f1", "c0f2", "c0f3"}) + 4);
    EXPECT_EQ(rejilla_.RowHeights(0), tam * 2);
    EXPECT_EQ(rejilla_.RowHeights(1), tam * 2 * 2);
    // After the prefix, "\rTotal\r\r" is four lines, empty ones included, so the height is 10 * 2
    // * 4 = 80. Row 1, with two lines, gets 40.
    EXPECT_EQ(rejilla_.RowHeights(2), tam * 2 * 4);
    EXPECT_EQ(rejilla_.RowHeights(3), tam * 2);
}

TEST_F(RejillaAjustarTest, TitulosLargosSePartenATreintaCaracteres) {
    const std::string largo = "Número de personas que viven en el hogar familiar de la persona entrevistada";
    // Row 3 is the first body row under the three fixed ones, so this title in the fixed column is
    // wrapped while the corner cell is not.
    rejilla_.SetCells(0, 3, largo);
    rejilla_.SetCells(0, 0, "esquina");
    AjustarRejilla(rejilla_, false, opciones_);
    const std::string partido = PartirTextoEnLineas(largo, 30);
    ASSERT_EQ(rejilla_.Cells(0, 3), partido);
    EXPECT_EQ(rejilla_.Cells(0, 0), "esquina");  // fixed rows are not wrapped
    const std::vector<std::string> lineas = LineasCelda(partido);
    ASSERT_EQ(lineas.size(), 3U);
    const int tam = opciones_.FontTam + 2;
    EXPECT_EQ(rejilla_.RowHeights(3), tam * 2 * 3);
    int ancho = 0;
    for (const std::string& l : lineas) ancho = std::max(ancho, TMiscUi::AnchoTexto(l, Medida()));
    EXPECT_EQ(rejilla_.ColWidths(0), ancho + 4);
}

TEST(RejillaFilas, InsertarYBorrarEnLaRejilla) {
    TStringGrid rejilla;
    rejilla.SetColCount(3);
    rejilla.SetRowCount(3);
    rejilla.SetCells(1, 0, "Código");
    rejilla.SetCells(0, 1, "1");
    rejilla.SetCells(1, 1, "a");
    // Two lines go in at row 1, their fields starting at column 1. "a" moves down from row 1 to 3,
    // and column 0 is renumbered, so its "1" becomes "3".
    InsertarFilasRejilla(rejilla, true, PartirLineas("b\tB\r\nc\tC\r\n"), 1);
    ASSERT_EQ(rejilla.RowCount(), 5);
    EXPECT_EQ(rejilla.Cells(1, 1), "b");
    EXPECT_EQ(rejilla.Cells(2, 2), "C");
    EXPECT_EQ(rejilla.Cells(1, 3), "a");
    EXPECT_EQ(rejilla.Cells(0, 3), "3");
    rejilla.SetSelection({1, 2, 2, 4});
    // Rows 2 to 4 hold "c", "a" and an empty row. The grid is left with three rows rather than
    // two: the heading, "b" and an empty one.
    BorrarFilasSeleccionadas(rejilla);
    ASSERT_EQ(rejilla.RowCount(), 3);
    EXPECT_EQ(rejilla.Cells(1, 1), "b");
    EXPECT_EQ(rejilla.Cells(1, 2), "");
    EXPECT_EQ(rejilla.Cells(1, 0), "Código");
}

}  // namespace
