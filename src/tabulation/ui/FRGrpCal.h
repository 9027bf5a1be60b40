#pragma once
// "Grupos de cálculo": the coded variables of the study, those marked as
// calculation-group variables in their own list, and the unit and combined
// modes. It shows a TDefinicionGruposCalculo; "&Aceptar" applies it to the
// study. The replays read its settings text (AbrirInformacion) and accept it.
#include <string>

#include "shell/ui/Dialogo.h"
#include "tabulation/DefinicionGruposCalculo.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class TImageListBox;

class TformGrpCal : public TDialogo {
    Q_OBJECT
public:
    static constexpr int kContextoAyuda = 75;

    explicit TformGrpCal(QWidget* owner);

    TDefinicionGruposCalculo& Definicion() { return definicion_; }
    // Reads a text into the lists as they stand (the replays).
    bool AbrirInformacion(const std::string& fichero);
    // A history entry is reopened: the lists start empty, and after the text
    // the coded variables outside its groups join the variables list.
    void PrepararReapertura();

    void btnDerClick();
    void btnIzqClick();
    void checkActOpcClick();
    void CheckActComClick();
    void btnRestClick();
    void btnEnsProClick();
    void btnGuaTabClick();
    void btnAbrirClick();
    void btnAceptarClick();
    void SoltarEn(QListWidget* origen, QListWidget* destino);

    TImageListBox* listboxVar;
    TImageListBox* listboxGruCal;
    QCheckBox* checkActOpc;
    QCheckBox* CheckActCom;
    QPushButton* btnAceptar;

private:
    void Mostrar();
    std::vector<int> Elegidas(const QListWidget* lista, const std::vector<int>& variables) const;

    TDefinicionGruposCalculo definicion_;
    bool reabrir_ = false;
};
