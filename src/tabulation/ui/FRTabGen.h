#pragma once
// "Tabulación general": the dialog of the general tables. The study's
// variables on the left; the column, row and cell lists, statistics attached
// to exactly one of them, bases on the rows, the percentages flag; the
// definition text saved and opened. It shows and edits a
// TDefinicionTablaGeneral and hands it to TAceptacionTablaGeneral on
// "&Aceptar".
#include <vector>

#include "shell/ui/Dialogo.h"
#include "tabulation/AceptarTablaGeneral.h"
#include "tabulation/DefinicionTablaGeneral.h"
#include "tabulation/ui/MontajeTabla.h"

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class TImageListBox;

class TformTabGen : public TDialogo {
    Q_OBJECT
public:
    explicit TformTabGen(QWidget* owner);
    ~TformTabGen() override;

    TDefinicionTablaGeneral& Definicion() { return definicion_; }
    TAceptacionTablaGeneral& Aceptacion() { return aceptacion_; }
    bool LeerDefinicion(const std::string& fichero);

    // ---- handlers
    void listboxVarClick();
    void btnVarColClick() { Anadir(kLadoColumnas); }
    void btnVarFilClick() { Anadir(kLadoFilas); }
    void btnVarCelClick() { Anadir(kLadoCeldas); }
    void btnColVarClick() { Quitar(kLadoColumnas); }
    void btnFilVarClick() { Quitar(kLadoFilas); }
    void btnCelVarClick() { Quitar(kLadoCeldas); }
    void btnEstColClick() { Estadisticos(kLadoColumnas); }
    void btnEstFilClick() { Estadisticos(kLadoFilas); }
    void btnEstCelClick() { Estadisticos(kLadoCeldas); }
    void btnBasFilClick();
    void btnRepColClick() { Repetir(kLadoColumnas); }
    void btnRepFilClick() { Repetir(kLadoFilas); }
    void btnRepCelClick() { Repetir(kLadoCeldas); }
    void btnSelDatClick();
    void btnGrpCalClick();
    void btnActPonClick();
    void btnTipoClick();
    void btnEnsProClick();
    void btnAyudaClick();
    void btnGuaTabClick();
    void btnAbrirClick();
    void btnRestClick();
    void btnAceptarClick();
    // A drag from one list ended on another: the arrow button between them.
    void SoltarEn(QListWidget* origen, QListWidget* destino);

    // ---- controls
    TImageListBox* listboxVar;
    TImageListBox* Listas[3];
    QGroupBox* Paneles[3];
    QPushButton* BotonesEntrar[3];
    QPushButton* BotonesSalir[3];
    QPushButton* BotonesEstadisticos[3];
    QPushButton* BotonesRepetir[3];
    QPushButton* btnBasFil;
    QCheckBox* checkCalPor;
    QPushButton* btnSelDat;
    QPushButton* btnGrpCal;
    QPushButton* btnActPon;
    QPushButton* btnTipo;
    QPushButton* btnEnsPro;
    QPushButton* btnAyuda;
    QPushButton* btnGuaTab;
    QPushButton* btnAbrir;
    QPushButton* btnRest;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

private:
    void Montar();
    QWidget* MontarListas();
    void Conectar();
    void Colocar();
    void Mostrar();
    void MostrarLista(LadoTablaGeneral lado);
    void Anadir(LadoTablaGeneral lado);
    void Quitar(LadoTablaGeneral lado);
    void Estadisticos(LadoTablaGeneral lado);
    void Repetir(LadoTablaGeneral lado);

    PanelesTabla paneles_;
    TDefinicionTablaGeneral definicion_;
    TAceptacionTablaGeneral aceptacion_{definicion_};
    int contadorSeleccion_ = 1;
};
