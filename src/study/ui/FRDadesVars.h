#pragma once
// "Datos de las variables": how many values each variable of the current
// study holds, against the count most variables share.
#include <functional>

#include "shell/ui/Dialogo.h"
#include "study/Contador.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class TStringGrid;

class TFormDadesVars : public TDialogo {
    Q_OBJECT
public:
    // The lists shown are the counter's. corregir brings the multiple-response
    // variables to the reference count; the counter is recounted after it.
    TFormDadesVars(QWidget* owner, TContador& contador, std::function<bool()> corregir = {});

    void FormCreate();
    void RadioGroup1Click();
    void MostrarTodos();
    void MostrarDiferentes();
    void botoCorregirClick();

    QLabel* Label2() const { return label2_; }
    TStringGrid* grid() const { return grid_; }
    QRadioButton* Opcion(int indice) const;
    int OpcionElegida() const;
    QPushButton* botoCorregir() const { return botoCorregir_; }

protected:

private:
    QWidget* CrearRejilla();
    QWidget* CrearOpciones();
    void MostrarReferencia();
    void MostrarTotales();
    void Llenar(bool soloDiferentes);
    void AjustarColumnas();

    TContador& contador_;
    std::function<bool()> corregir_;
    QLabel* label2_;
    TStringGrid* grid_;
    QButtonGroup* radioGroup1_;
    QPushButton* botoCorregir_;
};

// Shows the counter's lists in the dialog, modally (the counter's Mostrar).
void MostrarContador(TContador& contador, QWidget* owner, std::function<bool()> corregir = {});
