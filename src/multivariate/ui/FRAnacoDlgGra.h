#pragma once
// "Gráfico de correspondencias múltiple": every study variable, the column
// variables to represent, and the numeric X and Y axes. It keeps no
// settings and records no step; with fewer than two numeric variables it
// says so when shown and closes. The checks and the run are the engine's
// (multivariate/GraficoMediasCodigos.h).
#include "multivariate/GraficoMediasCodigos.h"
#include "transform/ui/DialogoTransformacion.h"

class QComboBox;
class TImageListBox;

class TFormAnacoDlgGra : public TDialogo {
    Q_OBJECT
public:
    explicit TFormAnacoDlgGra(QWidget* owner);
    ~TFormAnacoDlgGra() override;

    void btnVarCol2Click();
    void btncolVar2Click();
    void btnAceptarClick();

    TGraficoMedias& Grafico() { return grafico_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    QComboBox* ComboEjeX() const { return comboX_; }
    QComboBox* ComboEjeY() const { return comboY_; }
    // Fewer than two numeric variables.
    bool SinEjes() const { return numericas_.size() < 2; }

protected:
    void showEvent(QShowEvent* evento) override;
    void done(int resultado) override;

private:
    void Tomar();

    TGraficoMedias grafico_;
    TGuardiaDialogo guardia_;
    std::vector<int> numericas_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    QComboBox* comboX_;
    QComboBox* comboY_;
};
