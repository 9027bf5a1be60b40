#pragma once
// "Recuperar variable": a study file, one of its variables and the new name
// it takes in the current study, and optionally a counter variable of each
// study that pairs the records; the checks and the copy are the engine's
// (restructure/AnaVarArc.h). "Variables del fichero a fusionar" lists the
// variables of a file, each as its name, a tab and its type's name.
#include <QString>
#include <string>

#include "restructure/AnaVarArc.h"
#include "shell/ui/Dialogo.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class TformVarFicFus : public TDialogo {
    Q_OBJECT
public:
    // numero is what the callers pass and the picker does not use.
    TformVarFicFus(QWidget* owner, int numero, const std::string& fichero);

    // Reads the file into the picker's study and lists its variables; false
    // after "No se puede abrir el fichero".
    bool Cargar();
    // The chosen item's name; "" when none.
    std::string Nombre() const;
    QListWidget* listboxVar() const { return lista_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    std::string fichero_;
    TEstudi estudio_;
    QListWidget* lista_;
    bool cargado_ = false;
};

class TformAnaVarArc : public TDialogo {
    Q_OBJECT
public:
    explicit TformAnaVarArc(QWidget* owner);

    void btnNomArcClick();
    void btnVarClick();
    void btnVarConEstActClick();
    void btnVarConArcClick();
    void checkVarConClick();
    void btnRestClick();
    void btnAceptarClick();
    // The picker's choice into a field, as "Seleccionar variable" does after OK.
    void ElegidaDelFichero(const std::string& nombre, bool contador);

    QLineEdit* editNomArc() const { return editNomArc_; }
    QLineEdit* editVar() const { return editVar_; }
    QLineEdit* editVarDes() const { return editVarDes_; }
    QCheckBox* checkVarCon() const { return checkVarCon_; }
    QLineEdit* editVarConEstAct() const { return editVarConEstAct_; }
    QLineEdit* editVarConArc() const { return editVarConArc_; }

private:
    void Montar();
    // The picker on the file of editNomArc; the chosen name or "".
    std::string ElegirDelFichero(int numero);

    TAnaVarArc recuperar_;
    QLineEdit* editNomArc_;
    QLineEdit* editVar_;
    QLineEdit* editVarDes_;
    QCheckBox* checkVarCon_;
    QLineEdit* editVarConEstAct_;
    QLineEdit* editVarConArc_;
    QPushButton* btnVarConEstAct_;
    QPushButton* btnVarConArc_;
};
