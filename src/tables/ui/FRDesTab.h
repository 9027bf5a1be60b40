#pragma once
// "Guardar tabla": the description a table is saved under in a table
// library, at most 60 characters, proposed from the table's title.
#include <QDialog>
#include <string>

class QLineEdit;

class TformDesTab : public QDialog {
    Q_OBJECT
public:
    explicit TformDesTab(QWidget* parent = nullptr);

    void PonerDescripcion(const std::string& texto);
    std::string Descripcion() const;
    QLineEdit* editDes() const { return editDes_; }

private:
    QLineEdit* editDes_;
};
