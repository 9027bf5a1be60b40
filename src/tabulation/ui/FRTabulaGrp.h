#pragma once
// "Tabulación de grupos": the dialog of the five group tabulation kinds. The
// tabulation dialog's lists, bases, statistics ("E.E.", between groups),
// page breaks, repeats and table texts, and the grouping variable, the
// condition that keeps groups, the two methods and each entry's
// within-group statistic ("E.I."). It shows and edits a
// TDefinicionTabulacionGrp and hands it to TAceptacionTabulaGrp on
// "&Aceptar"; the replays read a definition text into it and press
// btnAceptarClick without showing it.
#include <string>
#include <vector>

#include "shell/ui/Dialogo.h"
#include "tabulation/AceptarTabulacionGrp.h"
#include "tabulation/DefinicionTabulacionGrp.h"
#include "tabulation/ui/MontajeTabla.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class TformTabulaGrp : public TDialogo {
    Q_OBJECT
public:
    TformTabulaGrp(QWidget* owner, int tipo);
    ~TformTabulaGrp() override;

    int Tipo() const { return definicion_.Tipo; }
    TDefinicionTabulacionGrp& Definicion() { return definicion_; }
    TAceptacionTabulaGrp& Aceptacion() { return aceptacion_; }

    // ---- the settings text
    bool AbrirInformacion(const std::string& fichero) { return LeerDefinicion(fichero); }
    bool LeerDefinicion(const std::string& fichero);
    bool GuardarDefinicion(const std::string& fichero);

    // ---- handlers
    void listboxVarClick();
    void Anadir(LadoTabulaGrp lado);
    void Quitar(LadoTabulaGrp lado);
    void Bases(LadoTabulaGrp lado);
    void EstadisticosEntre(LadoTabulaGrp lado);
    void EstadisticosIntra(LadoTabulaGrp lado);
    void Saltos(LadoTabulaGrp lado);
    void Repetir(LadoTabulaGrp lado);
    void btnRestClick();
    void btnAbrirClick();
    void btnGuaTabClick();
    void btnEnsProClick();
    void btnAyudaClick();
    void btnAceptarClick();
    // The group condition edited in the record-selection dialog (disabled
    // while no editor is installed).
    void btnCalcClick();
    // A drag from one list ended on another: the arrow button between them.
    void SoltarEn(QListWidget* origen, QListWidget* destino);

    // ---- controls
    PanelesTabla Paneles;
    ModosListaTabla Modos;
    TextosTablaControles Textos;
    TImageListBox* ListBoxVar;
    QPushButton* BotonesBases[2];
    QPushButton* BotonesEntre[3];
    QPushButton* BotonesIntra[3];
    QPushButton* BotonesRepetir[3];
    QPushButton* BotonesSalto[2];
    QComboBox* ComboVarGrp;
    QLineEdit* EditSelGrp;
    QPushButton* btnCalc;
    QGroupBox* RadioMetEst;
    QGroupBox* RadioMetFrec;
    QGroupBox* RadioIntra;
    QGroupBox* RadioVarBas;
    QRadioButton* Metodo1Est;
    QRadioButton* Metodo2Est;
    QRadioButton* Metodo1Frec;
    QRadioButton* Metodo2Frec;
    QRadioButton* Intras[4];
    QRadioButton* RadioVariableBase;
    QRadioButton* RadioBaseVariable;
    QPushButton* btnAyuda;
    QPushButton* btnEnsPro;
    QPushButton* btnRest;
    QPushButton* btnAbrir;
    QPushButton* btnGuaTab;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

private:
    void Montar();
    void MontarBotones();
    QWidget* MontarGrupo();
    void OcultarPorTipo();
    void Conectar();
    // Dialog <-> definition.
    friend struct DefinicionEnDialogo;
    void DesdeDefinicion();
    void HaciaDefinicion();
    void MostrarListas();

    TDefinicionTabulacionGrp definicion_;
    TAceptacionTabulaGrp aceptacion_{definicion_};
    int modoLista_ = 0;
    int contadorSeleccion_ = 1;
};
