#pragma once
// "Valores iniciales del cluster", modal: the grid of the user's starting
// centres of a k-means run (multivariate/ClustKIni.h), its fixed cells in
// white bold on the fixed colour, edited in place: Enter or a double click
// opens the editor on a value cell; Enter commits and moves right, the
// arrows commit and move (left and right from the ends of the text only),
// Escape drops the text, leaving the cell drops it too; a text that is no
// number is refused with "Valor incorrecto" and the move goes on. Copy and
// paste (the buttons, Ctrl+C and Ctrl+V) carry tab-separated rows.
#include <string>
#include <vector>

#include "shell/ui/Dialogo.h"

class QLineEdit;
class TStringGrid;

class TFormClustKIni : public TDialogo {
    Q_OBJECT
public:
    TFormClustKIni(QWidget* owner, const std::vector<std::string>& columnas, int K);

    TStringGrid* gridVal() const { return grid_; }
    // The editor over the current cell, or null when none is open.
    QLineEdit* Editor() const;
    // The values as they stand, K rows of the columns' texts.
    std::vector<std::vector<std::string>> Centros() const;

    void gridValDblClick();
    // Commits the open editor's text into its cell when it is a number.
    void AceptarCelda();
    // Moves the current cell and opens the editor there.
    void MoverCelda(int dx, int dy);
    void btnCopiarClick();
    void btnPegarClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // A key of the open editor; true when it was handled.
    bool TeclaEditor(QLineEdit& editor, int tecla);

    TStringGrid* grid_;
    int k_;
};
