#pragma once
// "Equilibrar": the coded variables offered and those to balance, the method,
// the quota grid ("Códigos", "Real", "Teórica") with its in-place editor of the
// targets and their copy and paste, the destination, the base and the
// iterations per stop. The accept and the settings text are the engine's
// (transform/Equil.h); direct quotas open "Equilibrando por iteración".
// It takes no structure lock.
#include <QObject>
#include <string>

#include "transform/Equil.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class TImageListBox;

class TformEquilNueva : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformEquilNueva(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnDerClick();
    void btnIzqClick();
    void btnActClick();
    void btnRestClick();
    void botoCopiarClick();
    void botoApegarClick();
    void btnAceptarClick();
    // The in-place editor of the "Teórica" cell of a grid row (from 0).
    void EditarTeorica(int fila);

    const TEquilibrar& Equilibrio() const { return equil_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listBoxEquil() const { return listBoxEquil_; }
    QRadioButton* radioCom() const { return radioCom_; }
    QRadioButton* radioIte() const { return radioIte_; }
    QTableWidget* gridCod() const { return gridCod_; }
    QLineEdit* editTeorico() const { return editTeorico_; }
    QLineEdit* editVarDes() const { return editVarDes_; }
    QSpinBox* editParCad() const { return editParCad_; }
    QCheckBox* CheckPon() const { return checkPon_; }
    QLineEdit* editBasCal() const { return editBasCal_; }
    QCheckBox* checkBasCal() const { return checkBasCal_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Montar();
    void Mostrar();
    void MostrarRejilla();
    void Tomar();
    void radioComClick();
    // Stores the editor's text; false, with the editor still open, when it is no number or negative.
    bool GuardarTeorica();
    void Ventana(TIteracionEquilibrio& motor);

    TEquilibrar equil_;
    TImageListBox* listboxVar_;
    TImageListBox* listBoxEquil_;
    QRadioButton* radioCom_;
    QRadioButton* radioIte_;
    QTableWidget* gridCod_;
    QLineEdit* editTeorico_;
    QLineEdit* editVarDes_;
    QSpinBox* editParCad_;
    QCheckBox* checkPon_;
    QLineEdit* editBasCal_;
    QCheckBox* checkBasCal_;
    TElectorDosListas elector_;
    int filaEditada_ = -1;
};
