#pragma once
// "Ficheros creados": the documents saved by the Office exports since the
// list was last closed; a double click opens the selected ones.
#include <QDialog>

class QListWidget;

class TFormMSFich : public QDialog {
    Q_OBJECT
public:
    explicit TFormMSFich(QWidget* owner);

    QListWidget* ListBoxFich() const { return lista_; }
    void AnadirFichero(const QString& texto);
    // The list of the exports' created files.
    void Llenar();
    void ListBoxFichDblClick();

protected:
    void done(int resultado) override;

private:
    QListWidget* lista_;
};
