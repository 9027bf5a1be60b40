#pragma once
// The window "Código compilado": the source and the instruction listing of a
// stored compiled expression, with the study's variables numbered beside it so
// that the listing's variable numbers can be read. It frees itself when closed.
#include <string>

#include "shell/ui/Dialogo.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

class TFormInfoComp : public TDialogo {
    Q_OBJECT
public:
    // compilado: source length, source and code, as the shared compiler stores them.
    TFormInfoComp(QWidget* owner, const std::string& compilado);

    // Creates the window and shows it modally.
    static void Mostrar(QWidget* owner, const std::string& compilado);

    void FormShow();
    void btnAyudaClick();

    QLineEdit* EditExpr() const { return editExpr_; }
    QComboBox* ComboVar() const { return comboVar_; }
    QPlainTextEdit* MemoCod() const { return memoCod_; }

protected:

private:
    std::string compilado_;
    QLineEdit* editExpr_;
    QComboBox* comboVar_;
    QPlainTextEdit* memoCod_;
};
