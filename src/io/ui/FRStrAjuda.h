#pragma once
// The syntax help of the structure editor: a small window on top that shows
// the outline of the language's sections.
#include <QDialog>

class QTreeWidget;

class TFormStrAjuda : public QDialog {
    Q_OBJECT
public:
    explicit TFormStrAjuda(QWidget* owner);

    QTreeWidget* arbre() const { return arbre_; }

private:
    QTreeWidget* arbre_;
};
