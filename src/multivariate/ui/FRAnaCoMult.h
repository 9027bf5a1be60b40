#pragma once
// "Análisis de correspondencias múltiple": the study's variables with codes,
// copied to "Seleccionadas" in list order, each once (dragged with the right
// button too), and the four outputs; "Representación gráfica" goes only with
// "Salida a rejilla". "Aceptar" asks which questions are active in
// "Seleccionar variables activas" unless a macro or the history replays it
// (every question then active); the settings text, the checks and the run
// are the engine's (multivariate/DialogoAnacoMultiple.h).
#include <string>

#include "multivariate/DialogoAnacoMultiple.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class TImageListBox;

class TformAnaCoMult : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformAnaCoMult(QWidget* owner);
    ~TformAnaCoMult() override;

    TDialogoAnacoMultiple& Analisis() { return analisis_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    QCheckBox* CheckRej() const { return checkRej_; }
    QCheckBox* CheckInfor() const { return checkInfor_; }
    QCheckBox* CheckVar() const { return checkVar_; }
    QCheckBox* MosGra() const { return mosGra_; }
    QPushButton* Boton(const char* nombre) const;

    void btnVarCol2Click();
    void btncolVar2Click();
    void btnRestClick();
    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnAceptarClick();
    // The accept of a replay: every question active, not asked.
    void Reproducir();

private:
    void Montar();
    void Mostrar();
    void Tomar();

    TDialogoAnacoMultiple analisis_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    QCheckBox* checkRej_ = nullptr;
    QCheckBox* checkInfor_ = nullptr;
    QCheckBox* checkVar_ = nullptr;
    QCheckBox* mosGra_ = nullptr;
    bool preguntarActivas_ = true;
};
