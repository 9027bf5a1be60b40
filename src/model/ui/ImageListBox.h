#pragma once
// A list box that shows a picture of an image list before each item. The
// picture table follows item positions, not items: whoever deletes, moves or
// clears items calls the matching table operation.
#include <QListWidget>
#include <QStyledItemDelegate>

#include "model/Lists.h"

class TImageList;

// The font's text height in pixels on the screen.
int AltoFuente(const QFont& fuente);

class TImageListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TImageListBox(QWidget* owner = nullptr);

    const TImageList* ImageList() const { return imagenes_; }
    // Not owned. Refills the table with one -1 per picture and lays the items out again.
    void SetImageList(const TImageList* imagenes);
    // Ignored for an item outside the list, without an image list or for a
    // picture beyond it; the table grows with -1 up to the item.
    void AsignarImagen(int item, int imagen);
    // -1 outside the table.
    int ImagenDeItem(int item) const;
    void BorrarImagenes() { tabla_.Clear(); }
    // The later entries move down; ignored outside the table.
    void BorrarImagen(int item);
    // As the list moves an item; ignored when either position is outside the table.
    void MoverImagen(int desde, int hasta);

    // The larger of the picture height + 1 and the font's text height.
    int AltoItem() const { return altoItem_; }
    // Where item texts start: past the picture and 2 pixels when there are pictures.
    int MargenTexto() const;

signals:
    void OnChange();

protected:
    void changeEvent(QEvent* evento) override;

private:
    void RecalcularAlto();

    const TImageList* imagenes_ = nullptr;
    int anchoImagen_ = 0;
    int altoBase_ = 0;
    int altoItem_ = 0;
    TIntegerList tabla_;
};

class TImageListBoxDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TImageListBoxDelegate(TImageListBox* lista);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TImageListBox* lista_;
};
