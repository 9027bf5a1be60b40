/*
 * Draws a small lettered badge for each variable type and gathers them in one image list, built on
 * first use and shared by every caller. The badge of type t sits at index t +
 * kDesplazamientoImagenTipo, so type 3 is picture 10.
 */
#include "variables/ui/ImagenesTipos.h"

#include <QPainter>
#include <QPixmap>
#include <cstring>

#include "model/ui/ImageList.h"

namespace {

constexpr int kLado = 16;

// A badge of the type: its colour by family and one or two letters.
QPixmap Insignia(int tipo) {
    struct Aspecto {
        QRgb color;
        const char* letras;
    };
    static const Aspecto aspectos[17] = {
        {0xFFFFFF, ""},   {0x2E7D32, "C"},  {0x1565C0, "M"}, {0xC62828, "N"}, {0xAD1457, "O"}, {0x6A1B9A, "A"},
        {0xEF6C00, "F"},  {0xF9A825, "H"},  {0xE65100, "FH"}, {0x455A64, "#"}, {0x00838F, "?"}, {0x8D6E63, "FG"},
        {0x546E7A, "="},  {0x283593, "X"},  {0x00695C, "V"}, {0x795548, "HG"}, {0x37474F, "L"}};
    // There is no range check: tipo must be 0 to 16, the bounds of the table.
    const Aspecto& a = aspectos[tipo];
    QPixmap p(kLado, kLado);
    p.fill(Qt::transparent);
    QPainter lienzo(&p);
    lienzo.setRenderHint(QPainter::Antialiasing);
    lienzo.setBrush(QColor(a.color));
    lienzo.setPen(Qt::NoPen);
    lienzo.drawRoundedRect(QRectF(0.5, 0.5, kLado - 1, kLado - 1), 3, 3);
    QFont fuente = lienzo.font();
    // Two letters need the smaller size to fit the 16 pixel square.
    fuente.setPixelSize(std::strlen(a.letras) > 1 ? 8 : 11);
    fuente.setBold(true);
    lienzo.setFont(fuente);
    lienzo.setPen(Qt::white);
    lienzo.drawText(QRect(0, 0, kLado, kLado), Qt::AlignCenter, QString::fromUtf8(a.letras));
    return p;
}

}  // namespace

const TImageList& ImagenesTiposVariable() {
    // The list is never deleted, so references to it stay valid until the program ends. The first
    // call needs a running QGuiApplication, as pixmaps do.
    static const TImageList* lista = [] {
        auto* l = new TImageList(kLado, kLado);
        QPixmap vacia(kLado, kLado);
        vacia.fill(Qt::transparent);
        // Transparent pictures fill indices 0 to 6 so that the badges start at the offset.
        for (int i = 0; i < kDesplazamientoImagenTipo; ++i) l->Add(vacia);
        for (int tipo = 0; tipo <= 16; ++tipo) l->Add(Insignia(tipo));
        return l;
    }();
    return *lista;
}
