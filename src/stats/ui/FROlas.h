#pragma once
// "Diferencia de tablas": the study's variables, the column list (cross
// kind only) and the row list, each variable once and carried in the order
// the user selected it, and the two wave conditions with their logical
// calculators. The settings text, the checks and the run are TOlas's.
#include <memory>
#include <string>

#include "stats/Olas.h"
#include "transform/ui/DialogoTransformacion.h"

class QGroupBox;
class QLineEdit;
class TImageListBox;

class TformOlas : public TDialogoTransformacion {
    Q_OBJECT
public:
    // tipo: kOlasMarginales or kOlasCruzadas.
    TformOlas(QWidget* owner, int tipo);
    ~TformOlas() override;

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void btnVarFilClick();
    void btnFilVarClick();
    void btnRestClick();
    void btnAceptarClick();

    TOlas& Olas() { return olas_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    TImageListBox* listboxFil() const { return listboxFil_; }
    QGroupBox* grupoCol() const { return grupoCol_; }
    QLineEdit* EditCond1() const { return editCond1_; }
    QLineEdit* EditCond2() const { return editCond2_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();
    void Calculadora(QLineEdit* edit);
    void Elegir(std::vector<int>& lista, TImageListBox* destino);
    void Quitar(std::vector<int>& lista, TImageListBox* origen);

    TOlas olas_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    TImageListBox* listboxFil_;
    QGroupBox* grupoCol_;
    QLineEdit* editCond1_;
    QLineEdit* editCond2_;
    std::unique_ptr<TOrdenSeleccion> orden_;
};
