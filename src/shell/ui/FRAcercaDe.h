#pragma once
// The about window: the program's name, version and run count.
#include <QDialog>

class TFormAcercaDe : public QDialog {
    Q_OBJECT
public:
    explicit TFormAcercaDe(QWidget* parent = nullptr);
    void btnAceptarClick() { accept(); }
};
