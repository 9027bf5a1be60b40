#pragma once
// "Pruebas de significación": the column variables whose codes are the
// groups and the rows (with their bases) whose means or vertical
// percentages the Student t contrast compares; the mode it is created with
// (1 vertical percentages, 2 means in independent samples, 3 means in
// dependent samples) sets the hidden choices. It opens with the last basic
// table's columns and rows. The work is TContrasteTStudent's.
#include "stats/ContrasteTStudent.h"
#include "stats/ui/DialogoCruce.h"

class QRadioButton;

class TformConTStu : public TDialogoCruce {
    Q_OBJECT
public:
    // modoDelFichero: the mode is the one of the settings file read next.
    TformConTStu(QWidget* owner, int modo, bool modoDelFichero = false);

    void btnAceptarClick() override;
    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero) { return contraste_.GuardarInformacion(fichero); }
    TContrasteTStudent& Contraste() { return contraste_; }
    QRadioButton* radioMedias() const { return radioMedias_; }
    QRadioButton* radioDep() const { return radioDep_; }

protected:
    bool LeerFichero(const std::string& fichero) override { return AbrirInformacion(fichero); }
    void GuardarFichero(const std::string& fichero) override { GuardarInformacion(fichero); }

private:
    // The choices from the mode, with the rule that percentages are independent.
    void MostrarModo();

    TContrasteTStudent contraste_;
    bool modoDelFichero_;
    QRadioButton* radioMedias_;
    QRadioButton* radioPorVer_;
    QRadioButton* radioDep_;
    QRadioButton* radioInd_;
};
