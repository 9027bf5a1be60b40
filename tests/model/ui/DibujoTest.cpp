/*
 * Draws text into one cell of a small off-screen image, then reads back pixels and painter state
 * to pin down how the drawing functions align, clip and colour. The fixture opens a painter on a
 * white image with a yellow brush and a black pen, so outside, fill and ink can be told apart. A
 * test draws, reads the pen or brush while the painter is still active, and calls Terminar to get
 * the image for pixel checks or for BuscarTinta.
 */
#include <QImage>
#include <filesystem>
#include <stdlib.h>
#include <QPainter>
#include <gtest/gtest.h>

#include "model/ui/DibujoCelda.h"
#include "model/ui/MiscUi.h"
#include "model/Variable.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

const QColor kFondo(255, 255, 0);

// Columns of the image holding a pixel of neither the fill nor the outside colour.
struct Tinta {
    int primera = -1;
    int ultima = -1;
};

// Columns are scanned from the left, so primera is set once and ultima only grows; both stay -1
// when there is no ink. Blended glyph edges count as ink, since they match neither colour exactly.
Tinta BuscarTinta(const QImage& imagen) {
    Tinta t;
    for (int x = 0; x < imagen.width(); ++x)
        for (int y = 0; y < imagen.height(); ++y) {
            const QColor c = imagen.pixelColor(x, y);
            if (c == kFondo || c == Qt::white) continue;
            if (t.primera < 0) t.primera = x;
            t.ultima = x;
        }
    return t;
}

class DibujoTest : public ::testing::Test {
protected:
    DibujoTest() : imagen_(200, 40, QImage::Format_RGB32) {
        imagen_.fill(Qt::white);
        lienzo_.begin(&imagen_);
        lienzo_.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        lienzo_.setBrush(kFondo);
        lienzo_.setPen(Qt::black);
    }
    QImage Terminar() {
        lienzo_.end();
        return imagen_;
    }
    // Declared before the painter and so destroyed after it: a paint device must outlive the
    // painter open on it.
    QImage imagen_;
    QPainter lienzo_;
    // QRect::right() is left + width - 1, so the cell covers columns 50 to 109 and rows 5 to 34.
    const QRect celda_{50, 5, 60, 30};
};

TEST_F(DibujoTest, TextoMasAnchoQueLaCeldaSeAlineaALaIzquierda) {
    const std::string texto = "WWWWWWWWWWWWWWWW";
    // Precondition: if the sixteen letters fitted in 60 pixels, the test would show nothing about
    // overflow.
    ASSERT_GT(TMiscUi::AnchoTexto(texto, lienzo_), celda_.width());
    TMiscUi::DibujarTexto(texto, lienzo_, false, 1, celda_);
    const QImage imagen = Terminar();
    EXPECT_EQ(imagen.pixelColor(celda_.left(), celda_.top()), kFondo);
    EXPECT_EQ(imagen.pixelColor(celda_.right(), celda_.bottom()), kFondo);
    EXPECT_EQ(imagen.pixelColor(celda_.left() - 1, celda_.top()), Qt::white);
    const Tinta t = BuscarTinta(imagen);
    ASSERT_GE(t.primera, 0);
    // Ink has to start in columns 52 to 54 and end before column 108, so the overflow is cut
    // inside the cell.
    EXPECT_GE(t.primera, celda_.left() + 2);
    EXPECT_LE(t.primera, celda_.left() + 4);
    EXPECT_LT(t.ultima, celda_.left() + celda_.width() - 2);
}

TEST_F(DibujoTest, TextoCentradoQueCabe) {
    TMiscUi::DibujarTexto("ii", lienzo_, false, 1, celda_);
    const Tinta t = BuscarTinta(Terminar());
    ASSERT_GE(t.primera, 0);
    const int centro = celda_.left() + celda_.width() / 2;
    // The middle is column 80. Ink on both sides of it, starting beyond column 60, rules out left
    // alignment.
    EXPECT_LT(t.primera, centro);
    EXPECT_GT(t.ultima, centro - 2);
    EXPECT_GT(t.primera, celda_.left() + 10);
}

TEST_F(DibujoTest, AlineacionNoValidaSoloRellena) {
    TMiscUi::DibujarTexto("texto", lienzo_, false, 3, celda_);
    EXPECT_EQ(lienzo_.brush().style(), Qt::NoBrush);
    const QImage imagen = Terminar();
    EXPECT_EQ(imagen.pixelColor(celda_.center()), kFondo);
    EXPECT_EQ(BuscarTinta(imagen).primera, -1);
}

TEST_F(DibujoTest, RelieveTerminaEnGris) {
    TMiscUi::DibujarTexto("Total", lienzo_, true, 0, celda_);
    EXPECT_EQ(lienzo_.pen().color(), QColor(128, 128, 128));
    EXPECT_EQ(lienzo_.brush().style(), Qt::NoBrush);
    Terminar();
}

TEST_F(DibujoTest, AnchoTextoEsLaLineaMasAncha) {
    const QFontMetrics m = lienzo_.fontMetrics();
    // CR separates the lines, and the widest one counts, not the last or the sum.
    EXPECT_EQ(TMiscUi::AnchoTexto("ab\rabcdef\rabc", m), m.horizontalAdvance(QStringLiteral("abcdef")));
    EXPECT_EQ(TMiscUi::AnchoTexto("", m), 0);
    Terminar();
}

TEST_F(DibujoTest, ColoresDeLosCodigosDeValor) {
    const struct {
        const char* valor;
        int estado;
        QColor color;
    } casos[] = {
        {"&", 0, QColor(0, 0, 128)},
        {"+", 0, QColor(0, 0, 128)},
        {"-", 0, QColor(0, 128, 0)},
        {"-", kCeldaSeleccionada, Qt::black},
        {"17", 0, Qt::black},  // raw value of no variable
    };
    for (const auto& c : casos) {
        // The previous case may have left its own colour in the pen, which would hide a call that
        // sets none.
        lienzo_.setPen(Qt::black);
        lienzo_.setBrush(kFondo);
        DibujarCodigosDeValor(-1, c.valor, lienzo_, c.estado, true, false, celda_);
        EXPECT_EQ(lienzo_.pen().color(), c.color) << c.valor << " " << c.estado;
    }
    Terminar();
}

// A coded variable of a study of its own.
TEST_F(DibujoTest, ColoresDeEtiquetasYNoDefinido) {
    char plantilla[] = "/tmp/dibujo-XXXXXX";
    ASSERT_NE(mkdtemp(plantilla), nullptr);
    {
        ScopedSettingsFolder ajustes(plantilla);
        ScopedWorkspace espacio;
        const int cat = CrearVariable("CAT", 1);
        // The code "1_5" takes in the value 2 but not 12, which the cases below rely on.
        ASSERT_EQ(VariablePorIndice(cat)->Objeto->AnadirCodigo("Uno", "1_5"), 1);
        const struct {
            const char* valor;
            bool noDefinido;
            QColor color;
        } casos[] = {
            {"2", false, QColor(0, 0, 128)},
            {"12", true, QColor(128, 0, 0)},
            {"12", false, Qt::black},  // the raw value
        };
        for (const auto& c : casos) {
            lienzo_.setPen(Qt::black);
            DibujarCodigosDeValor(cat, c.valor, lienzo_, 0, true, c.noDefinido, celda_);
            EXPECT_EQ(lienzo_.pen().color(), c.color) << c.valor;
        }
        LiberarEstudios();
    }
    std::filesystem::remove_all(plantilla);
    Terminar();
}

}  // namespace
