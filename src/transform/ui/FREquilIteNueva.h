#pragma once
// "Equilibrando por iteración": the quota rows with their targets and the
// marginals reached, the progress of the variables and records, the count of
// iterations done, "&Seguir" for another batch and "&Terminar" to keep the
// weights written so far. The first batch starts as soon as the window is
// shown and the program is idle.
#include <string>
#include <vector>

#include "shell/ui/Dialogo.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class TIteracionEquilibrio;

class TformEquilIteNueva : public TDialogo {
    Q_OBJECT
public:
    // codigos and teoricas: the "Códigos" and "Teórica" texts of the quota rows.
    TformEquilIteNueva(QWidget* owner, int parada, TIteracionEquilibrio& motor, const std::vector<std::string>& codigos,
                       const std::vector<std::string>& teoricas);

    // One batch of the iterations per stop.
    void Iterar();

    QTableWidget* gridFrec() const { return gridFrec_; }
    QLabel* labelIteRea() const { return labelIteRea_; }
    QPushButton* btnAceptar() const { return btnAceptar_; }
    QPushButton* btnCancelar() const { return btnCancelar_; }
    QProgressBar* pbVar() const { return pbVar_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Montar(const std::vector<std::string>& codigos, const std::vector<std::string>& teoricas);

    int parada_;
    TIteracionEquilibrio& motor_;
    QTableWidget* gridFrec_;
    QProgressBar* pbVar_;
    QProgressBar* pbReg_;
    QLabel* labelIteRea_;
    QPushButton* btnAceptar_;
    QPushButton* btnCancelar_;
    bool iniciada_ = false;
};
