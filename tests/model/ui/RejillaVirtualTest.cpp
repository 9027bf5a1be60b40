/*
 * Drives a grid widget that reads its cells from a Qt model, and checks painting cost, scrolling,
 * keyboard and mouse handling, editing and layout. Preparar builds the model, then the grid with
 * cells 50 pixels wide and 20 high, attaches one to the other and shows the widget, so pixel
 * positions can be worked out by hand. Input goes in as real Qt events, and results are read from
 * the grid's state, its painted image or the model's own records. One fixed row and one fixed
 * column are the default, so cell (1, 1) is the first that can be current.
 */
#include "model/ui/RejillaVirtual.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <map>

#include "PintadoRejilla.h"
#include <string>
#include <utility>
#include <vector>

namespace {

// Cells "f<row>c<column>"; body cells are editable and take only digits; cell
// (2, 2) has a red background.
class ModeloPrueba : public QAbstractTableModel {
public:
    ModeloPrueba(int filas, int columnas) : filas_(filas), columnas_(columnas) {}
    int rowCount(const QModelIndex& p) const override { return p.isValid() ? 0 : filas_; }
    int columnCount(const QModelIndex& p) const override { return p.isValid() ? 0 : columnas_; }
    // Written values take precedence over the generated text, and display and edit roles give the
    // same string, so an editor starts from what is shown.
    QVariant data(const QModelIndex& i, int rol) const override {
        // Counted before the role is looked at, so reads that give nothing back count as well.
        ++lecturas;
        if (rol == Qt::BackgroundRole && i.row() == 2 && i.column() == 2) return QColor(Qt::red);
        if (rol == Qt::DisplayRole || rol == Qt::EditRole) {
            const auto it = escritos.find({i.row(), i.column()});
            if (it != escritos.end()) return it->second;
            return QStringLiteral("f%1c%2").arg(i.row()).arg(i.column());
        }
        return {};
    }
    // Row 0 and column 0 are closed to editing by the model itself, whatever number of fixed rows
    // the grid has.
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        return i.row() > 0 && i.column() > 0 ? f | Qt::ItemIsEditable : f;
    }
    bool setData(const QModelIndex& i, const QVariant& v, int rol) override {
        // Recorded before the check, so refused texts show up too and a test can tell "refused"
        // from "never offered".
        ofrecidos.push_back(v.toString().toStdString());
        bool numero = false;
        v.toString().toInt(&numero);
        if (rol != Qt::EditRole || !numero) return false;
        escritos[{i.row(), i.column()}] = v.toString();
        emit dataChanged(i, i);
        return true;
    }
    // Growing is announced as an insertion and anything else as a full reset, so tests reach both
    // paths in the grid. Going from 10 to 1000 inserts rows 10 to 999, as the last index is
    // inclusive.
    void CambiarFilas(int filas) {
        if (filas > filas_) {
            beginInsertRows(QModelIndex(), filas_, filas - 1);
            filas_ = filas;
            endInsertRows();
        } else {
            beginResetModel();
            filas_ = filas;
            endResetModel();
        }
    }

    // Mutable because data() is const and still has to count.
    mutable long lecturas = 0;
    std::vector<std::string> ofrecidos;
    std::map<std::pair<int, int>, QString> escritos;

private:
    int filas_;
    int columnas_;
};

class RejillaVirtualTest : public ::testing::Test {
protected:
    void Preparar(int filas, int columnas) {
        modelo_ = std::make_unique<ModeloPrueba>(filas, columnas);
        rejilla_ = std::make_unique<TRejillaVirtual>();
        rejilla_->SetAnchoPorDefecto(50);
        rejilla_->SetAltoPorDefecto(20);
        rejilla_->SetModelo(modelo_.get());
        rejilla_->resize(400, 300);
        rejilla_->show();
        // Lets the show and resize events through, so the viewport has its final size before a
        // test measures it.
        QApplication::processEvents();
    }
    void Tecla(int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& texto = QString()) {
        // While a cell is being edited the keys must go to the editor, as keyboard focus would
        // send them; the grid gets them otherwise.
        QWidget* destino = rejilla_->Editando() ? static_cast<QWidget*>(rejilla_->Editor()) : rejilla_.get();
        QKeyEvent e(QEvent::KeyPress, tecla, mods, texto);
        QApplication::sendEvent(destino, &e);
    }
    void Pintar() { rejilla_->viewport()->repaint(); }
    QImage Imagen() { return rejilla_->viewport()->grab().toImage(); }
    void TearDown() override {
        // The grid goes first because it holds a plain pointer to the model.
        rejilla_.reset();
        modelo_.reset();
    }

    std::unique_ptr<ModeloPrueba> modelo_;
    std::unique_ptr<TRejillaVirtual> rejilla_;
};

TEST_F(RejillaVirtualTest, AMillionRowsCostNoMoreToDrawThanTheCellsInView) {
    Preparar(1000001, 51);
    Pintar();
    const int vista = rejilla_->CeldasDibujadas();
    // The extra one allows for a cell cut off at the edge: a 300-pixel height would give at most
    // 16 rows.
    const int filas = rejilla_->viewport()->height() / 20 + 1;
    const int columnas = rejilla_->viewport()->width() / 50 + 1;
    EXPECT_GT(vista, 0);
    EXPECT_LE(vista, filas * columnas);
    // Only the reads caused by the jump to the end and the painting after it are counted. A walk
    // over the million rows would go far beyond the limit of 20 reads per visible cell.
    modelo_->lecturas = 0;
    Tecla(Qt::Key_End, Qt::ControlModifier);
    Pintar();
    EXPECT_EQ(rejilla_->FilaActual(), 1000000);
    EXPECT_EQ(rejilla_->ColumnaActual(), 50);
    EXPECT_LE(rejilla_->CeldasDibujadas(), vista);
    EXPECT_LT(modelo_->lecturas, 20L * vista);
    EXPECT_FALSE(rejilla_->RectanguloDeCelda(1000000, 50).isEmpty());
    // The last row has to coincide with the end of the scroll bar, leaving no range beyond it.
    EXPECT_EQ(rejilla_->verticalScrollBar()->value(), rejilla_->verticalScrollBar()->maximum());
}

TEST_F(RejillaVirtualTest, FrozenRowsAndColumnsStayInPlaceWhileTheRestScrolls) {
    Preparar(1000, 30);
    rejilla_->SetFilasFijas(2);
    rejilla_->SetColumnasFijas(1);
    rejilla_->SetPrimeraFila(500);
    rejilla_->SetPrimeraColumna(10);
    Pintar();
    int f = -1;
    int c = -1;
    // The frozen part takes the top 40 pixels and the left 50. The point (5, 5) is in its corner,
    // (55, 25) is in frozen row 1 but in the first scrolled column, 10, and (55, 45) is the first
    // scrolled cell, row 500.
    ASSERT_TRUE(rejilla_->CeldaEn(QPoint(5, 5), f, c));
    EXPECT_EQ(f, 0);
    EXPECT_EQ(c, 0);
    ASSERT_TRUE(rejilla_->CeldaEn(QPoint(55, 25), f, c));
    EXPECT_EQ(f, 1);
    EXPECT_EQ(c, 10);
    ASSERT_TRUE(rejilla_->CeldaEn(QPoint(55, 45), f, c));
    EXPECT_EQ(f, 500);
    EXPECT_EQ(rejilla_->RectanguloDeCelda(0, 10), QRect(50, 0, 50, 20));
    // Row 2 is scrolled out of view, and an empty rectangle says so.
    EXPECT_TRUE(rejilla_->RectanguloDeCelda(2, 10).isEmpty());
    EXPECT_EQ(rejilla_->TextoCelda(500, 10), "f500c10");
    // The current cell never lands on a frozen one.
    rejilla_->SetCeldaActual(0, 0);
    EXPECT_EQ(rejilla_->FilaActual(), 2);
    EXPECT_EQ(rejilla_->ColumnaActual(), 1);
}

TEST_F(RejillaVirtualTest, TheKeysMoveAndExtendAndTheCopyTakesTheHeaders) {
    Preparar(50, 6);
    EXPECT_EQ(rejilla_->FilaActual(), 1);
    EXPECT_EQ(rejilla_->ColumnaActual(), 1);
    int cambios = 0;
    QObject::connect(rejilla_.get(), &TRejillaVirtual::CeldaActualCambiada, [&cambios] { ++cambios; });
    // From (1, 1) the plain keys lead to (2, 2), which becomes the anchor. The two shifted keys
    // take the current cell to (3, 3) and the selection spans both. Extending also moves the
    // current cell, hence four signals.
    Tecla(Qt::Key_Down);
    Tecla(Qt::Key_Right);
    Tecla(Qt::Key_Down, Qt::ShiftModifier);
    Tecla(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(cambios, 4);
    const SeleccionRejilla s = rejilla_->Seleccion();
    EXPECT_EQ(s.izquierda, 2);
    EXPECT_EQ(s.derecha, 3);
    EXPECT_EQ(s.arriba, 2);
    EXPECT_EQ(s.abajo, 3);
    // The heading row and column come in front of the selected block; with 0 and 0 only the block
    // is copied.
    EXPECT_EQ(rejilla_->TextoSeleccion(1, 1), "f0c0\tf0c2\tf0c3\r\nf2c0\tf2c2\tf2c3\r\nf3c0\tf3c2\tf3c3\r\n");
    EXPECT_EQ(rejilla_->TextoSeleccion(0, 0), "f2c2\tf2c3\r\nf3c2\tf3c3\r\n");
    Tecla(Qt::Key_PageDown);
    // A page is the number of visible rows, counted from the current row 3, not from the first row
    // of the selection.
    EXPECT_EQ(rejilla_->FilaActual(), 3 + rejilla_->FilasVisibles());
    Tecla(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(rejilla_->FilaActual(), 1);
    EXPECT_EQ(rejilla_->ColumnaActual(), 1);
    rejilla_->SeleccionarTodo();
    EXPECT_EQ(rejilla_->Seleccion().abajo, 49);
    EXPECT_EQ(rejilla_->Seleccion().derecha, 5);
    // Selecting all must not scroll the view to the far end.
    EXPECT_EQ(rejilla_->PrimeraFila(), 1);
}

TEST_F(RejillaVirtualTest, ATypedValueGoesToTheModelAndARefusedOneKeepsTheEditorOpen) {
    Preparar(20, 5);
    std::vector<std::pair<int, int>> aceptadas;
    QObject::connect(rejilla_.get(), &TRejillaVirtual::EdicionAceptada,
                     [&aceptadas](int f, int c) { aceptadas.emplace_back(f, c); });
    Tecla(Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
    ASSERT_TRUE(rejilla_->Editando());
    EXPECT_EQ(rejilla_->Editor()->text(), "4");
    // The model takes whole numbers only, so "4x" is refused: the editor stays open with the text
    // untouched and no acceptance is signalled.
    rejilla_->Editor()->setText(QStringLiteral("4x"));
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(rejilla_->Editando());
    EXPECT_EQ(rejilla_->Editor()->text(), "4x");
    EXPECT_TRUE(aceptadas.empty());
    rejilla_->Editor()->setText(QStringLiteral("42"));
    Tecla(Qt::Key_Return);
    EXPECT_FALSE(rejilla_->Editando());
    EXPECT_EQ(aceptadas, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(rejilla_->TextoCelda(1, 1), "42");
    EXPECT_EQ(modelo_->ofrecidos, (std::vector<std::string>{"4x", "42"}));
    // F2 starts from the cell's text; Escape hands nothing over.
    Tecla(Qt::Key_F2);
    ASSERT_TRUE(rejilla_->Editando());
    EXPECT_EQ(rejilla_->Editor()->text(), "42");
    rejilla_->Editor()->setText(QStringLiteral("7"));
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(rejilla_->Editando());
    EXPECT_EQ(modelo_->ofrecidos.size(), 2U);
    // Header cells are not editable.
    rejilla_->SetFilasFijas(0);
    rejilla_->SetCeldaActual(0, 1);
    EXPECT_FALSE(rejilla_->EditarCelda());
}

TEST_F(RejillaVirtualTest, CellsAreDrawnInTheirModelColours) {
    Preparar(20, 5);
    rejilla_->SetColorFijo(QColor(0, 0, 255));
    // Moves the current cell away from the cells sampled below, whose colour the highlight would
    // change.
    rejilla_->SetCeldaActual(5, 4);
    Pintar();
    const QImage imagen = Imagen();
    const QRect roja = rejilla_->RectanguloDeCelda(2, 2);
    const QRect fija = rejilla_->RectanguloDeCelda(3, 0);
    // Three pixels in from the top right corner keeps the sample off the cell's border.
    EXPECT_EQ(imagen.pixelColor(roja.right() - 3, roja.top() + 3), QColor(Qt::red));
    EXPECT_EQ(imagen.pixelColor(fija.right() - 3, fija.top() + 3), QColor(0, 0, 255));
    const QRect normal = rejilla_->RectanguloDeCelda(2, 3);
    EXPECT_EQ(imagen.pixelColor(normal.right() - 3, normal.top() + 3), QColor(Qt::white));
}

TEST_F(RejillaVirtualTest, ClickingAHeaderSelectsItsColumnOrItsRow) {
    Preparar(30, 6);
    const auto clic = [this](const QPoint& p) {
        QMouseEvent e(QEvent::MouseButtonPress, p, rejilla_->viewport()->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(rejilla_->viewport(), &e);
    };
    // A click on a column heading selects rows 1 to 29 and leaves out the heading row. A row
    // heading likewise selects columns 1 to 5.
    clic(rejilla_->RectanguloDeCelda(0, 3).center());
    SeleccionRejilla s = rejilla_->Seleccion();
    EXPECT_EQ(s.izquierda, 3);
    EXPECT_EQ(s.derecha, 3);
    EXPECT_EQ(s.arriba, 1);
    EXPECT_EQ(s.abajo, 29);
    clic(rejilla_->RectanguloDeCelda(4, 0).center());
    s = rejilla_->Seleccion();
    EXPECT_EQ(s.arriba, 4);
    EXPECT_EQ(s.abajo, 4);
    EXPECT_EQ(s.izquierda, 1);
    EXPECT_EQ(s.derecha, 5);
    clic(rejilla_->RectanguloDeCelda(6, 2).center());
    EXPECT_EQ(rejilla_->FilaActual(), 6);
    EXPECT_EQ(rejilla_->ColumnaActual(), 2);
}

TEST_F(RejillaVirtualTest, TheGridFollowsRowsAddedAndAModelReset) {
    Preparar(10, 4);
    rejilla_->SetCeldaActual(9, 3);
    modelo_->CambiarFilas(1000);
    EXPECT_EQ(rejilla_->Filas(), 1000);
    rejilla_->SetCeldaActual(999, 3);
    EXPECT_EQ(rejilla_->FilaActual(), 999);
    modelo_->CambiarFilas(5);
    // The current row 999 no longer exists and is pulled back to the last one. Five rows of 20
    // pixels fit in the view, so there is nothing to scroll.
    EXPECT_EQ(rejilla_->FilaActual(), 4);
    EXPECT_EQ(rejilla_->verticalScrollBar()->maximum(), 0);
    modelo_->CambiarFilas(1);
    // Only the fixed row is left, so there is no cell that could be current and both positions
    // become -1.
    EXPECT_EQ(rejilla_->FilaActual(), -1);
    EXPECT_EQ(rejilla_->Seleccion().derecha, -1);
    rejilla_->SetModelo(nullptr);
    Pintar();
    EXPECT_EQ(rejilla_->CeldasDibujadas(), 0);
}

TEST_F(RejillaVirtualTest, WidthsAndHeightsAreKeptPerColumnAndRow) {
    Preparar(100, 10);
    rejilla_->SetAnchoColumna(2, 120);
    rejilla_->SetAltoFila(3, 45);
    EXPECT_EQ(rejilla_->AnchoColumna(2), 120);
    EXPECT_EQ(rejilla_->AnchoColumna(3), 50);
    EXPECT_EQ(rejilla_->AltoFila(3), 45);
    // Two columns of 50 put the left edge at 100, and three rows of 20 put the top at 60. The next
    // row starts at 60 + 45 = 105.
    EXPECT_EQ(rejilla_->RectanguloDeCelda(3, 2), QRect(100, 60, 120, 45));
    EXPECT_EQ(rejilla_->RectanguloDeCelda(4, 3).top(), 105);
    rejilla_->QuitarAltosFilas();
    EXPECT_EQ(rejilla_->AltoFila(3), 20);
}

// Each line of a cell is painted, whatever ends it: CR, LF or CR LF.
TEST_F(RejillaVirtualTest, EveryLineOfACellIsPaintedWhateverEndsIt) {
    struct Caso {
        QString texto;
        int lineas;
    };
    const Caso casos[] = {
        {QStringLiteral("12"), 1},
        {QStringLiteral("12\r45%"), 2},
        {QStringLiteral("12\n45%"), 2},
        {QStringLiteral("12\r\n45%"), 2},
        {QStringLiteral("12\r45%\r3,2"), 3},
        {QStringLiteral("(A)\nC1\r\nB"), 3},
    };
    Preparar(3, 8);
    rejilla_->SetAltoFila(1, 70);
    // Written straight into the map because setData would refuse these texts; the change therefore
    // has to be announced by hand below.
    for (int c = 0; c < static_cast<int>(std::size(casos)); ++c) modelo_->escritos[{1, c + 1}] = casos[c].texto;
    emit modelo_->dataChanged(modelo_->index(1, 1), modelo_->index(1, 7));
    Pintar();
    for (int c = 0; c < static_cast<int>(std::size(casos)); ++c)
        EXPECT_EQ(TramosDeTintaCelda(*rejilla_, 1, c + 1), casos[c].lineas) << casos[c].texto.toStdString();
    EXPECT_EQ(CeldasNoPintadasEnteras(*rejilla_), std::vector<std::string>{});
    // A row lower than its lines is found.
    rejilla_->SetAltoFila(1, 20);
    // At 20 pixels the five cells with several lines no longer fit, while the single-line "12"
    // still does.
    EXPECT_EQ(CeldasNoPintadasEnteras(*rejilla_).size(), 5u);
}

}  // namespace
