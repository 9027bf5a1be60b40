#pragma once
// "Excel a Sinónimo": the workbooks whose code lists become synonym variables
// of the chosen source variable, and the three columns they are read from.
#include <QStringList>
#include <functional>

#include "shell/ui/Dialogo.h"

class QComboBox;
class QLineEdit;
class QListWidget;

// Answers the workbooks chosen in the open dialog; empty when cancelled.
using SelectorLibros = std::function<QStringList()>;

class TFormExcASin : public TDialogo {
    Q_OBJECT
public:
    explicit TFormExcASin(QWidget* owner, SelectorLibros selector = {});

    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton2Click();

    QListWidget* ListBoxExc() const { return listBoxExc_; }
    QComboBox* ComboBoxVar() const { return comboBoxVar_; }
    QLineEdit* LabEditC() const { return labEditC_; }
    QLineEdit* LabEditNom() const { return labEditNom_; }
    QLineEdit* LabEditVal() const { return labEditVal_; }

private:
    SelectorLibros selector_;
    QListWidget* listBoxExc_;
    QComboBox* comboBoxVar_;
    QLineEdit* labEditC_;
    QLineEdit* labEditNom_;
    QLineEdit* labEditVal_;
};
