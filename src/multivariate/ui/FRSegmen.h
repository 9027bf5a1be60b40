#pragma once
// "Segmentación", AID (modal) or chi-square (shown without waiting): the
// study's variables of types 1, 3 and 4, the independents with their
// single-code and consecutive-code lists, the dependent (AID) or the
// dichotomy condition (chi-square) and the options. Variables move in the
// order they were selected. The settings text, the checks and the run are
// the engine's (multivariate/Segmen.h); an interactive run asks the person
// at every segment through the segment information window.
#include <QPointer>
#include <string>

#include "multivariate/Segmen.h"
#include "multivariate/ui/FRArbolSeg.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class TImageListBox;
class TOrdenSeleccion;

// An interactive run on screen: the tree window opened on the root and
// repainted before each segment's information window, which the dialog owns.
class TInteraccionVentanasSeg : public TInteraccionSegmentacion {
public:
    explicit TInteraccionVentanasSeg(QWidget* dueno) : dueno_(dueno) {}
    void Iniciar(DatosSegmentacion& datos) override;
    void Actualizar(const DatosSegmentacion& datos) override;
    DecisionSegmento Informar(const DatosSegmentacion& datos, const Nodo& nodo) override;
    bool Entregar(TResultadoArbolSeg& resultado) override;

private:
    QWidget* dueno_;
    QPointer<TFormArbolSeg> arbol_{};
};

class TformSegmen : public TDialogoTransformacion {
    Q_OBJECT
public:
    TformSegmen(QWidget* owner, TipoSegmentacion tipo);
    ~TformSegmen() override;

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void BotonColParClick();
    void BotonParColClick();
    void btnVarDepConClick();
    void btnVarDepCon2Click();
    void BotonColDepClick();
    void BotonDepColClick();
    void btnCalcClick();
    void btnRestClick();
    void DivCheckClick();
    void MostrarClick();
    void CheckAutClick();
    void btnAceptarClick();

    TSegmen& Segmen() { return segmen_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    TImageListBox* ListBoxPar() const { return listBoxPar_; }
    TImageListBox* ListBoxCon() const { return listBoxCon_; }
    QLineEdit* VarDep() const { return varDep_; }
    QLineEdit* EditFiltro() const { return editFiltro_; }
    QGroupBox* GrupoFiltro() const { return grupoFiltro_; }
    QCheckBox* CasosCheck() const { return casosCheck_; }
    QLineEdit* EditCasos() const { return editCasos_; }
    QCheckBox* SigCheck() const { return sigCheck_; }
    QLineEdit* EditSig() const { return editSig_; }
    QCheckBox* Mostrar() const { return mostrar_; }
    QCheckBox* DivCheck() const { return divCheck_; }
    QSpinBox* NodDiv() const { return nodDiv_; }
    QCheckBox* CreaVar() const { return creaVar_; }
    QCheckBox* CheckAut() const { return checkAut_; }
    QWidget* Boton(const char* nombre) const;

private:
    void Montar();
    QWidget* PanelListas();
    QWidget* PanelOpciones();
    void MostrarAjustes();
    void MostrarListas();
    void Tomar();

    TSegmen segmen_;
    TInteraccionVentanasSeg interaccion_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    TImageListBox* listBoxPar_;
    TImageListBox* listBoxCon_;
    std::unique_ptr<TOrdenSeleccion> orden_;
    QLineEdit* varDep_ = nullptr;
    QLineEdit* editFiltro_ = nullptr;
    QGroupBox* grupoFiltro_ = nullptr;
    QCheckBox* casosCheck_ = nullptr;
    QLineEdit* editCasos_ = nullptr;
    QCheckBox* sigCheck_ = nullptr;
    QLineEdit* editSig_ = nullptr;
    QCheckBox* mostrar_ = nullptr;
    QCheckBox* divCheck_ = nullptr;
    QSpinBox* nodDiv_ = nullptr;
    QCheckBox* creaVar_ = nullptr;
    QCheckBox* checkAut_ = nullptr;
};
