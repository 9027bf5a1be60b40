#pragma once
// "Tabulación básica": the definition dialog of the basic and marginal
// tables. It fills a TDefinicionTablaBasica; the accept's work is
// AceptarTablaBasica (tabulation/DialogoTablaBasica.h).
#include <string>
#include <vector>

#include "shell/ui/Dialogo.h"
#include "tabulation/DialogoTablaBasica.h"

class QListWidget;
class QLabel;
class QPushButton;
class QToolButton;
class TFormPrinc;

class TformTabBas : public TDialogo {
    Q_OBJECT
public:
    explicit TformTabBas(QWidget* owner, TFormPrinc* principal = nullptr);
    ~TformTabBas() override;

    void FormShow();
    void listboxVarClick();
    void btnVarColClick();
    void btnColVarClick();
    void btnVarFilClick();
    void btnFilVarClick();
    // The selected rows take the bases chosen (-1 the total base).
    void FijarBasesSeleccionadas(const std::vector<int>& bases);
    void btnBasesClick();
    void btnRepColClick();
    void btnRepFilClick();
    void btnEstCelClick();
    void btnEstTabClick();
    void btnEnsProClick();
    void btnSelDatClick();
    void btnGrpCalClick();
    void btnActPonClick();
    void btnTipoClick();
    void btnAbrirClick();
    void btnGuaTabClick();
    void btnRestClick();
    void btnAyudaClick();
    void btnAceptarClick();
    // Reads a definition text; false when it refused it.
    bool AbrirInformacion(const std::string& fichero);

    const TDefinicionTablaBasica& Definicion() const { return definicion_; }
    QListWidget* ListBoxVar() const { return listBoxVar_; }
    QListWidget* listboxCol() const { return listboxCol_; }
    QListWidget* listboxFil() const { return listboxFil_; }

private:
    void RotularFilas();
    // The lists shown anew from the definition.
    void MostrarListas();
    QToolButton* Herramienta(const char* nombre, const char* pista, void (TformTabBas::*accion)());
    // The selected variables of ListBoxVar in the order they were selected.
    bool Admitida(int variable);

    TFormPrinc* principal_;
    TDefinicionTablaBasica definicion_;
    int contadorSeleccion_ = 1;
    int modoNoCodificadas_ = 0;
    QListWidget* listBoxVar_;
    QListWidget* listboxCol_;
    QListWidget* listboxFil_;
    QLabel* panelEst_;
    QPushButton* btnRepCol_;
    QPushButton* btnRepFil_;
};

// "Asociar bases a variables": the bases of the selected rows.
class TformBasesTabBas : public TDialogo {
    Q_OBJECT
public:
    TformBasesTabBas(QWidget* owner, const std::vector<int>& bases);
    std::vector<int> Bases() const;

private:
    QListWidget* lista_;
};
