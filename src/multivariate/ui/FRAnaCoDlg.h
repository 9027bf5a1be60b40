#pragma once
// "Análisis de correspondencias": the column and row variables copied from
// every study variable (first selected first, each once; dragged with the
// left button too), what the rows hold, the output choices and the minimum
// cases of the frequency kinds. "Aceptar" asks for the state of every line
// in "Seleccionar columnas y filas" unless a macro or the history replays
// it (every line then active); the settings text, the checks and the run
// are the engine's (multivariate/DialogoAnaco.h).
#include <array>
#include <string>

#include "multivariate/DialogoAnaco.h"
#include "transform/ui/DialogoTransformacion.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QSpinBox;
class TImageListBox;

class TformAnaCoDlg : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformAnaCoDlg(QWidget* owner);
    ~TformAnaCoDlg() override;

    TDialogoAnaco& Anaco() { return anaco_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    TImageListBox* listboxFil() const { return listboxFil_; }
    QButtonGroup* eleccion() const { return eleccion_; }
    QCheckBox* MosDat() const { return mosDat_; }
    QCheckBox* CheckRej() const { return checkRej_; }
    QCheckBox* MosGra() const { return mosGra_; }
    QGroupBox* PanelEliCol() const { return panelCol_; }
    QGroupBox* PanelEliFil() const { return panelFil_; }
    QCheckBox* CheckCol() const { return checkCol_; }
    QCheckBox* CheckFil() const { return checkFil_; }
    QSpinBox* SpinCol() const { return spinCol_; }
    QSpinBox* SpinFil() const { return spinFil_; }
    QPushButton* Boton(const char* nombre) const;

    // The add buttons of the columns (btnVarCol, btnVarCol2) and of the rows
    // (btnVarFil2 the frequency kinds', btnVarFil the statistic kinds').
    void btnVarColClick();
    void btnVarFilClick();
    void btnColVarClick();
    void btnFilVarClick();
    void btnRestClick();
    void eleccionClick(int eleccion);
    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnAceptarClick();
    // The accept of a replay: the state of every line active, not asked.
    void Reproducir();

private:
    void Montar();
    QGroupBox* PanelMinimo(const char* nombre, const char* texto, QCheckBox*& caja, QSpinBox*& spin);
    void Mostrar();
    void Tomar();
    void MostrarControles();
    bool Acepta(const QListWidget* origen, const QListWidget* destino) const;
    void Soltar(QListWidget* origen, QListWidget* destino);

    TDialogoAnaco anaco_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    TImageListBox* listboxFil_;
    TOrdenSeleccion orden_;
    QButtonGroup* eleccion_ = nullptr;
    QCheckBox* mosDat_ = nullptr;
    QCheckBox* checkRej_ = nullptr;
    QCheckBox* mosGra_ = nullptr;
    QGroupBox* panelCol_ = nullptr;
    QGroupBox* panelFil_ = nullptr;
    QCheckBox* checkCol_ = nullptr;
    QCheckBox* checkFil_ = nullptr;
    QSpinBox* spinCol_ = nullptr;
    QSpinBox* spinFil_ = nullptr;
    bool preguntarEstados_ = true;
};
