/*
 * Checks a list box that shows pictures from an image list beside its rows, keeping a table from
 * row to picture index. The fixture holds three pictures and four rows, so a valid row number can
 * still be an invalid picture number. Tests attach the image list first, since assignments made
 * without one are dropped, then change the table and read it back with ImagenDeItem, where -1
 * means no picture.
 */
#include "model/ui/ImageListBox.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include "model/ui/ImageList.h"

namespace {

QPixmap Cuadrado(const QColor& color) {
    QPixmap p(16, 16);
    p.fill(color);
    return p;
}

class ImageListBoxTest : public ::testing::Test {
protected:
    ImageListBoxTest() : imagenes_(16, 16) {
        imagenes_.Add(Cuadrado(Qt::red));
        imagenes_.Add(Cuadrado(Qt::green));
        imagenes_.Add(Cuadrado(Qt::blue));
        for (const char* t : {"uno", "dos", "tres", "cuatro"}) lista_.addItem(QString::fromUtf8(t));
    }
    // Declared before the list box, which keeps using it, so that it is destroyed later.
    TImageList imagenes_;
    TImageListBox lista_;
};

TEST_F(ImageListBoxTest, SinListaDeImagenes) {
    EXPECT_EQ(lista_.ImageList(), nullptr);
    EXPECT_EQ(lista_.width(), 120);
    EXPECT_EQ(lista_.height(), 300);
    lista_.AsignarImagen(0, 0);
    EXPECT_EQ(lista_.ImagenDeItem(0), -1);
    EXPECT_EQ(lista_.MargenTexto(), 0);
    EXPECT_EQ(lista_.AltoItem(), AltoFuente(lista_.font()));
}

TEST_F(ImageListBoxTest, TablaDeImagenes) {
    lista_.SetImageList(&imagenes_);
    EXPECT_EQ(lista_.MargenTexto(), 18);
    // One pixel is added to the picture height and two to its width: 16 gives 17 and 18, and the
    // 40-pixel list further down gives 41 and 42. A taller font wins over the picture height.
    EXPECT_EQ(lista_.AltoItem(), std::max(17, AltoFuente(lista_.font())));
    // Rows run from 0 to 3, so -1 and 4 probe just outside both ends.
    for (int i = -1; i <= 4; ++i) EXPECT_EQ(lista_.ImagenDeItem(i), -1) << i;
    lista_.AsignarImagen(3, 2);
    EXPECT_EQ(lista_.ImagenDeItem(3), 2);
    lista_.AsignarImagen(4, 0);   // no such item
    lista_.AsignarImagen(-1, 0);
    lista_.AsignarImagen(0, 3);   // no such picture
    EXPECT_EQ(lista_.ImagenDeItem(4), -1);
    EXPECT_EQ(lista_.ImagenDeItem(0), -1);
    lista_.AsignarImagen(0, 1);
    // Moving empties the source row: picture 1 leaves row 0 for row 2.
    lista_.MoverImagen(0, 2);
    EXPECT_EQ(lista_.ImagenDeItem(0), -1);
    EXPECT_EQ(lista_.ImagenDeItem(2), 1);
    lista_.MoverImagen(0, 9);
    EXPECT_EQ(lista_.ImagenDeItem(2), 1);
    // Deleting a row's entry shifts the later ones up: picture 1 goes from row 2 to 1, and picture
    // 2 from row 3 to 2.
    lista_.BorrarImagen(1);
    EXPECT_EQ(lista_.ImagenDeItem(1), 1);
    EXPECT_EQ(lista_.ImagenDeItem(2), 2);
    lista_.BorrarImagen(7);
    EXPECT_EQ(lista_.ImagenDeItem(2), 2);
    lista_.BorrarImagenes();
    EXPECT_EQ(lista_.ImagenDeItem(2), -1);
}

TEST_F(ImageListBoxTest, OtraListaVaciaLaTablaYLaMismaNo) {
    lista_.SetImageList(&imagenes_);
    lista_.AsignarImagen(1, 2);
    lista_.SetImageList(&imagenes_);
    EXPECT_EQ(lista_.ImagenDeItem(1), 2);
    TImageList grandes(40, 40);
    grandes.Add(Cuadrado(Qt::red));
    lista_.SetImageList(&grandes);
    EXPECT_EQ(lista_.ImagenDeItem(1), -1);
    EXPECT_EQ(lista_.AltoItem(), std::max(41, AltoFuente(lista_.font())));
    EXPECT_EQ(lista_.MargenTexto(), 42);
}

TEST_F(ImageListBoxTest, CambioDeSeleccionAvisa) {
    int avisos = 0;
    QObject::connect(&lista_, &TImageListBox::OnChange, [&avisos] { ++avisos; });
    lista_.setCurrentRow(1);
    lista_.setCurrentRow(2);
    EXPECT_EQ(avisos, 2);
}

TEST_F(ImageListBoxTest, ItemSinImagenSeDibujaSinElla) {
    lista_.SetImageList(&imagenes_);
    lista_.AsignarImagen(0, 0);
    lista_.show();
    // The widget has to be shown and laid out before its item rectangles and its picture can be
    // relied on.
    QApplication::processEvents();
    const QImage imagen = lista_.viewport()->grab().toImage();
    const QRect primero = lista_.visualItemRect(lista_.item(0));
    const QRect segundo = lista_.visualItemRect(lista_.item(1));
    ASSERT_EQ(primero.height(), lista_.AltoItem());
    // The point (8, 8) within the row falls in the middle of a 16 x 16 picture drawn at its left
    // edge.
    EXPECT_EQ(imagen.pixelColor(primero.left() + 8, primero.top() + 8), QColor(Qt::red));
    EXPECT_NE(imagen.pixelColor(segundo.left() + 8, segundo.top() + 8), QColor(Qt::red));
}

}  // namespace
