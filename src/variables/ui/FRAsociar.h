#pragma once
// Three small dialogs over the variables chosen in the main window:
// "Número de copias" (how many times the clipboard's variable definitions
// are pasted), "Bloc de Gravació" (one recording block name for all) and
// "Asociar grupo" (one variable group for all, or none).
#include <string>
#include <vector>

#include "shell/ui/Dialogo.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TFormNumCopias : public TDialogo {
    Q_OBJECT
public:
    static constexpr int kMaxCopias = 10000;
    explicit TFormNumCopias(QWidget* owner);
    QSpinBox* SpinCop() const { return spinCop_; }
    int Copias() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QSpinBox* spinCop_;
};

class TFormBlocGrav : public TDialogo {
    Q_OBJECT
public:
    TFormBlocGrav(QWidget* owner, std::vector<int> variables);
    QLineEdit* EditBloc() const { return editBloc_; }
    void btnAcceptarClick();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    std::vector<int> variables_;
    QLineEdit* editBloc_;
};

class TFormAsoGrp : public TDialogo {
    Q_OBJECT
public:
    static constexpr int kContextoAyuda = 1000;
    TFormAsoGrp(QWidget* owner, std::vector<int> variables);
    QComboBox* ComboGrup() const { return comboGrup_; }
    void botoGrupsClick();
    void btnAcceptarClick();

private:
    // The group list, its colour and its entry, from the study.
    void LlenarGrupos(bool comun);

    std::vector<int> variables_;
    QComboBox* comboGrup_;
    QPushButton* botoGrups_;
};
