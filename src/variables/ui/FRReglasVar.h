#pragma once
// The data-entry jumps ("TformSalVar"), filters ("TformFilVar") and checks
// ("TformConVar") of one variable or of several: a grid of rules with copy,
// paste, deletion and the logical calculator; the checks' kind is chosen in
// a list laid over its cell. Aceptar checks every rule and writes them back,
// asking whether to add or to replace when the variables' rules differed.
#include <memory>
#include <vector>

#include "shell/ui/Dialogo.h"
#include "variables/ReglasEntrada.h"
#include "variables/ui/RejillaEdicion.h"

class QComboBox;
class QPushButton;

class TDialogoReglas : public TDialogo {
    Q_OBJECT
public:
    TDialogoReglas(QWidget* owner, TReglasEntrada::Clase clase, std::vector<int> lista, const QString& nombre);

    TReglasEntrada& Modelo() { return modelo_; }
    TRejillaEdicion* Grid() const { return grid_; }
    QComboBox* CmbTipoCon() const { return cmbTipoCon_; }
    QPushButton* BtnCalc() const { return btnCalc_; }

    void FormShow();
    void btnBorrarClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnCalcClick();
    void btnCodCompClick();
    void btnAceptarClick();
    // After OK: the rules into the variables (asking how when they differed).
    void Escribir();

protected:
    // Shows the dialog and writes back on OK; true when it was accepted.
    bool Ejecutar();
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void AbrirTipo(int fila);
    void GuardarTipo(bool mover);

    TReglasEntrada modelo_;
    std::unique_ptr<ModeloDefinicion> vista_;
    TRejillaEdicion* grid_;
    QComboBox* cmbTipoCon_;
    QPushButton* btnCalc_;
    QPushButton* btnCodComp_;
    int filaTipo_ = -1;
};

class TformSalVar : public TDialogoReglas {
    Q_OBJECT
public:
    TformSalVar(QWidget* owner, std::vector<int> lista);
    static bool Ejecutar(QWidget* owner, const std::vector<int>& lista);
};

class TformFilVar : public TDialogoReglas {
    Q_OBJECT
public:
    TformFilVar(QWidget* owner, std::vector<int> lista);
    static bool Ejecutar(QWidget* owner, const std::vector<int>& lista);
};

class TformConVar : public TDialogoReglas {
    Q_OBJECT
public:
    TformConVar(QWidget* owner, std::vector<int> lista);
    static bool Ejecutar(QWidget* owner, const std::vector<int>& lista);
};
