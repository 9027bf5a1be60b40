#pragma once
// "Generación Automática de Variables R.L.Q.": the counts of items and
// brands, their texts in two grids sized when a count is left, the structure
// and the order-variable choice, copy and paste of grid cells. The variables
// are made by the engine (centre/RLQGenVar.h).
#include <string>

#include "centre/RLQGenVar.h"
#include "transform/ui/DialogoTransformacion.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class TStringGrid;

class TFormRLQGenVar : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TFormRLQGenVar(QWidget* owner);
    // The edits tell of leaving them while the form is taken down: not to it.
    ~TFormRLQGenVar() override;

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void eNumItemsExit();
    void eNumMarcasExit();
    void btnCopiarClick();
    // Into the grid that has the focus (the item grid when neither has).
    void btnPegarClick();
    void btnAceptarClick();

    TRLQGenVar& Generador() { return generador_; }
    QLineEdit* eNumItems() const { return eNumItems_; }
    QLineEdit* eNumMarcas() const { return eNumMarcas_; }
    TStringGrid* gridItems() const { return gridItems_; }
    TStringGrid* gridMarcas() const { return gridMarcas_; }
    QRadioButton* Vertical() const { return vertical_; }
    QRadioButton* OrdenSi() const { return ordenSi_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Montar();
    void Mostrar();
    void Tomar();
    // Sizes the grid to the count typed, titles its rows and puts the caret on row 1.
    void Dimensionar(TStringGrid& rejilla, const QLineEdit& cuenta, bool items);
    void Titular(TStringGrid& rejilla, bool items);

    TRLQGenVar generador_;
    QLineEdit* eNumItems_;
    QLineEdit* eNumMarcas_;
    TStringGrid* gridItems_;
    TStringGrid* gridMarcas_;
    QRadioButton* vertical_;
    QRadioButton* horizontal_;
    QRadioButton* ordenSi_;
    QRadioButton* ordenNo_;
    QPushButton* aceptar_ = nullptr;
};
