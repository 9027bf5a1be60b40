#pragma once
// "Exportación a Microsoft Access": the selected records into new tables of
// an SQL database, an SQLite file or an ODBC data source (no program here
// writes Access files, so an .mdb name is refused with a message naming the
// two that work).
#include <QString>

#include "shell/ui/Dialogo.h"

class QComboBox;
class QLineEdit;
class QListWidget;

class TFormExpDBAccess2 : public TDialogo {
    Q_OBJECT
public:
    TFormExpDBAccess2(QWidget* owner, const QString& baseDatos, const QString& estudio);

    void botoObrirClick();
    void botoAcceptarClick();
    // The existing tables of an SQLite file that exists.
    void LeerTablas();

    QComboBox* comboDestino() const { return comboDestino_; }
    QLineEdit* editDB() const { return editDB_; }
    QLineEdit* editTaula() const { return editTaula_; }
    QListWidget* llTaules() const { return llTaules_; }

private:
    QComboBox* comboDestino_;
    QLineEdit* editDB_;
    QLineEdit* editTaula_;
    QListWidget* llTaules_;
};
