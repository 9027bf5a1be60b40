#pragma once
// A dialog that keeps its geometry under its name and, when it has a help
// context, makes it the program's while it is shown.
#include <QDialog>
#include <QString>

class QShowEvent;

class TDialogo : public QDialog {
public:
    TDialogo(QWidget* owner, const QString& nombre, int contextoAyuda = 0);

    const QString& Nombre() const { return nombre_; }

protected:
    void showEvent(QShowEvent* evento) override;
    // Saves the geometry and clears the help context.
    void done(int resultado) override;

private:
    QString nombre_;
    int contextoAyuda_;
};
