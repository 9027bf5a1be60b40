#pragma once
// "Análisis de Escalas", shown without waiting, in the scales or the
// reliability mode: every study variable copied into the row list, each once,
// first selected first; the method (reliability), the output choices, the
// profile chart and the table's header and footer with their alignments
// (scales). The settings text, the checks and the run are the engine's
// (stats/Escalas.h).
#include <array>
#include <string>

#include "stats/Escalas.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QTextEdit;
class TImageListBox;

class TformEscalas : public TDialogoTransformacion {
    Q_OBJECT
public:
    TformEscalas(QWidget* owner, ModoEscalas modo);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarFilClick();
    void btnFilVarClick();
    void btnRestClick();
    void btnAceptarClick();
    // An alignment button (0 left, 1 centre, 2 right) aligns its memo's text.
    void RadioCabIzqClick(int alineacion);
    void RadioPieIzqClick(int alineacion);

    TEscalas& Escalas() { return escalas_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxFil() const { return listboxFil_; }
    QGroupBox* EstudioGrp() const { return estudioGrp_; }
    QRadioButton* Metodo(int i) const { return metodos_[static_cast<std::size_t>(i)]; }
    QCheckBox* CheckGraf() const { return checkGraf_; }
    QCheckBox* EditCheck() const { return editCheck_; }
    QCheckBox* TablaCheck() const { return tablaCheck_; }
    QTextEdit* MemoCabTab() const { return memoCab_; }
    QTextEdit* MemoPieTab() const { return memoPie_; }
    QRadioButton* AlineacionCab(int i) const { return alineacionCab_[static_cast<std::size_t>(i)]; }
    QRadioButton* AlineacionPie(int i) const { return alineacionPie_[static_cast<std::size_t>(i)]; }

private:
    void Montar();
    QGroupBox* GrupoTexto(const char* nombre, const char* titulo, QTextEdit* memo,
                          std::array<QRadioButton*, 3>& botones, void (TformEscalas::*clic)(int));
    void Mostrar();
    void Tomar();

    TEscalas escalas_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxFil_;
    TElectorDosListas elector_;
    QGroupBox* estudioGrp_ = nullptr;
    std::array<QRadioButton*, 2> metodos_{};
    QCheckBox* checkGraf_ = nullptr;
    QGroupBox* tipoSalida_ = nullptr;
    QCheckBox* editCheck_ = nullptr;
    QCheckBox* tablaCheck_ = nullptr;
    QGroupBox* grupoCab_ = nullptr;
    QGroupBox* grupoPie_ = nullptr;
    QTextEdit* memoCab_ = nullptr;
    QTextEdit* memoPie_ = nullptr;
    std::array<QRadioButton*, 3> alineacionCab_{};
    std::array<QRadioButton*, 3> alineacionPie_{};
};
