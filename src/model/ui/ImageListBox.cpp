/*
 * Keeps a table of picture indices by row position and a common row height, both of which the
 * delegate reads back when it paints and measures. A change of font or image list passes through
 * RecalcularAlto, which stores the new height before asking for a layout.
 */
#include "model/ui/ImageListBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "model/ui/ImageList.h"

int AltoFuente(const QFont& fuente) { return QFontMetrics(fuente).height(); }

TImageListBox::TImageListBox(QWidget* owner) : QListWidget(owner) {
    QPalette paleta = palette();
    paleta.setColor(QPalette::Base, Qt::white);
    setPalette(paleta);
    resize(120, 300);
    // Holds because sizeHint gives the same height for every row.
    setUniformItemSizes(true);
    setItemDelegate(new TImageListBoxDelegate(this));
    connect(this, &QListWidget::itemSelectionChanged, this, &TImageListBox::OnChange);
    RecalcularAlto();
}

void TImageListBox::SetImageList(const TImageList* imagenes) {
    if (imagenes == imagenes_) return;
    imagenes_ = imagenes;
    anchoImagen_ = imagenes ? imagenes->Width() : 0;
    // With pictures 16 high the base is 17; a font 19 high then makes the row 19, a font 12 high
    // leaves it at 17.
    altoBase_ = imagenes ? imagenes->Height() + 1 : 0;
    tabla_.Clear();
    for (int i = 0; imagenes && i < imagenes->Count(); ++i) tabla_.Anadir(-1);
    RecalcularAlto();
}

void TImageListBox::AsignarImagen(int item, int imagen) {
    // A negative picture passes this test and leaves the item without one, since Draw ignores it.
    if (item < 0 || item >= count() || !imagenes_ || imagen >= imagenes_->Count()) return;
    while (tabla_.Count() <= item) tabla_.Anadir(-1);
    tabla_.PonerElemento(item, imagen);
    viewport()->update();
}

int TImageListBox::ImagenDeItem(int item) const {
    return item >= 0 && item < tabla_.Count() ? tabla_.Elemento(item) : -1;
}

void TImageListBox::BorrarImagen(int item) {
    if (item >= 0 && item < tabla_.Count()) tabla_.Delete(item);
}

void TImageListBox::MoverImagen(int desde, int hasta) {
    if (desde < 0 || desde >= tabla_.Count() || hasta < 0 || hasta >= tabla_.Count()) return;
    // The target position counts after the removal: moving 0 to 2 in [5, 6, 7] leaves [6, 7] and
    // then gives [6, 7, 5]. As hasta was inside the old table, it is at most the end of the
    // shortened one.
    const int imagen = tabla_.Elemento(desde);
    tabla_.Delete(desde);
    tabla_.Insertar(hasta, imagen);
}

// Pictures 16 wide start the text at 18, also on rows without a picture, so the texts stay
// aligned.
int TImageListBox::MargenTexto() const { return imagenes_ && imagenes_->Count() > 0 ? anchoImagen_ + 2 : 0; }

void TImageListBox::changeEvent(QEvent* evento) {
    QListWidget::changeEvent(evento);
    if (evento->type() == QEvent::FontChange) RecalcularAlto();
}

void TImageListBox::RecalcularAlto() {
    altoItem_ = std::max(altoBase_, AltoFuente(font()));
    doItemsLayout();
    viewport()->update();
}

TImageListBoxDelegate::TImageListBoxDelegate(TImageListBox* lista) : QStyledItemDelegate(lista), lista_(lista) {}

void TImageListBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const bool seleccionado = option.state & QStyle::State_Selected;
    const QPalette& paleta = option.palette;
    const QRect& r = option.rect;
    painter->save();
    // The background goes first because the picture and the text are drawn over it.
    painter->fillRect(r, seleccionado ? paleta.highlight() : paleta.base());
    const TImageList* imagenes = lista_->ImageList();
    if (imagenes && imagenes->Count() > 0) imagenes->Draw(*painter, r.left(), r.top(), lista_->ImagenDeItem(index.row()));
    painter->setFont(option.font);
    painter->setPen(seleccionado ? paleta.highlightedText().color() : paleta.text().color());
    const QRect texto = r.adjusted(lista_->MargenTexto(), 0, 0, 0);
    painter->drawText(texto, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize TImageListBoxDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return QSize(option.rect.width(), lista_->AltoItem());
}
