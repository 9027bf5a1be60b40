#pragma once
// "Nueva base para códigos": an existing code base, or a new one made here,
// with its weighted flag, for the codes selected in the code-bases manager.
#include <functional>
#include <string>
#include <vector>

#include "shell/ui/Dialogo.h"
#include "variables/GesCodBas.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormNewCodBas : public TDialogo {
    Q_OBJECT
public:
    TFormNewCodBas(QWidget* owner, int base, bool ponderada);

    // What the caller does when "Definir bases" rebuilt the code bases (the
    // map from their old positions to the new).
    using TrasGestionar = std::function<void(const std::vector<int>& mapa)>;

    // Shows it with the two labels; true, with the base and the flag, when accepted.
    static bool Elegir(QWidget* owner, const QString& variables, const QString& codigos, int& base, bool& ponderada,
                       const TrasGestionar& trasGestionar);

    TNewCodBas& Modelo() { return modelo_; }
    QComboBox* ComboBas() const { return combo_; }
    QCheckBox* CheckPon() const { return checkPon_; }
    QButtonGroup* RadioNueva() const { return radio_; }
    QLineEdit* EditNom() const { return editNom_; }
    QLineEdit* EditDef() const { return editDef_; }
    QLabel* LabelVariables() const { return labelVariables_; }
    QLabel* LabelCodigos() const { return labelCodigos_; }

    void RadioNuevaClick();
    void ComboBasChange();
    void BitBtn1Click();
    void btnCalcClick();
    void btnGesBasClick();

private:
    void LlenarCombo();

    TNewCodBas modelo_;
    TrasGestionar trasGestionar_;
    QComboBox* combo_;
    QCheckBox* checkPon_;
    QButtonGroup* radio_;
    QLineEdit* editNom_;
    QLineEdit* editDef_;
    QPushButton* btnCalc_;
    QLabel* labelVariables_;
    QLabel* labelCodigos_;
};
