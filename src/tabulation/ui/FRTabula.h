#pragma once
// "Tabulación": the dialog of the five tabulation kinds. The study's
// variables on the left; the column, row and cell entries with their bases,
// statistics and page breaks; the table's header and footer texts; the row
// order. It shows and edits a TDefinicionTabulacion and hands it to
// TAceptacionTabula on "&Aceptar"; the replays read a definition text into it
// (AbrirInformacion) and press btnAceptarClick without showing it.
#include <functional>
#include <string>
#include <vector>

#include "shell/ui/Dialogo.h"
#include "tabulation/AceptarTabulacion.h"
#include "tabulation/DefinicionTabulacion.h"
#include "tabulation/ui/MontajeTabla.h"

class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TImageListBox;

class TformTabula : public TDialogo {
    Q_OBJECT
public:
    TformTabula(QWidget* owner, int tipo);
    ~TformTabula() override;

    int Tipo() const { return definicion_.Tipo; }
    TDefinicionTabulacion& Definicion() { return definicion_; }
    TAceptacionTabula& Aceptacion() { return aceptacion_; }

    // ---- the settings text
    bool AbrirInformacion(const std::string& fichero) { return LeerDefinicion(fichero); }
    bool LeerDefinicion(const std::string& fichero);
    bool LeerDefiniciones(const std::vector<std::string>& ficheros);
    bool GuardarDefinicion(const std::string& fichero);

    // ---- handlers
    void btnBolasClick();
    void btnBolasOrdenClick();
    void btnGruposClick();
    void listboxVarClick();
    void btnVarColClick() { AnadirVariables(listboxCol); }
    void btnVarFilClick() { AnadirVariables(listboxFil); }
    void btnVarCelClick() { AnadirVariables(ListBoxCel); }
    void btnColVarClick() { QuitarEntradas(listboxCol); }
    void btnFilVarClick() { QuitarEntradas(listboxFil); }
    void btnCelVarClick() { QuitarEntradas(ListBoxCel); }
    void btnBasColClick() { Bases(true); }
    void btnBasFilClick() { Bases(false); }
    void btnEstColClick() { Estadisticos(true); }
    void btnEstFilClick() { Estadisticos(false); }
    void btnEstCelClick();
    void btnSalPagColClick() { Saltos(true); }
    void btnSalPagFilClick() { Saltos(false); }
    void btnRepColClick();
    void btnRepFilClick();
    void btnRepCelClick();
    void btnRestClick();
    void btnAbrirClick();
    void btnGuaTabClick();
    void btnEnsProClick();
    void btnAyudaClick();
    void btnAceptarClick();
    // A drag from one list ended on another: the arrow button between them.
    void SoltarEn(QListWidget* origen, QListWidget* destino);
    // Selects the variables of ListBoxVar by name, in that order.
    void SeleccionarVariables(const std::vector<std::string>& nombres);

    // ---- controls
    TImageListBox* ListBoxVar;
    TImageListBox* listboxCol;
    TImageListBox* listboxFil;
    TImageListBox* ListBoxCel;
    QGroupBox* panelVar;
    QGroupBox* panelCol;
    QGroupBox* panelFil;
    QGroupBox* panelCel;
    QPushButton* btnBolas;
    QPushButton* btnBolasOrden;
    QPushButton* btnGrupos;
    QPushButton* btnVarCol;
    QPushButton* btnColVar;
    QPushButton* btnVarFil;
    QPushButton* btnFilVar;
    QPushButton* btnVarCel;
    QPushButton* btnCelVar;
    QPushButton* btnBasCol;
    QPushButton* btnEstCol;
    QPushButton* btnRepCol;
    QPushButton* btnSalPagCol;
    QPushButton* btnBasFil;
    QPushButton* btnEstFil;
    QPushButton* btnRepFil;
    QPushButton* btnSalPagFil;
    QPushButton* btnEstCel;
    QPushButton* btnRepCel;
    QPlainTextEdit* MemoCabTab;
    QPlainTextEdit* MemoPieTab;
    QRadioButton* RadioCab[3];
    QRadioButton* RadioPie[3];
    QGroupBox* RadioVarBas;
    QRadioButton* RadioVariableBase;
    QRadioButton* RadioBaseVariable;
    QGroupBox* RadioEsc;
    QRadioButton* RadioNueva;
    QRadioButton* RadioClasica;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

private:
    void Montar();
    QWidget* MontarListas();
    QWidget* MontarTextos();
    void OcultarPorTipo();
    void Conectar();
    // Dialog <-> definition.
    friend struct DefinicionEnDialogo;
    void DesdeDefinicion();
    void HaciaDefinicion();
    void MostrarEntradas(TImageListBox* lista);
    void ActualizarBotonesEstadisticos();
    void AnadirVariables(TImageListBox* lista);
    void QuitarEntradas(TImageListBox* lista);
    void Bases(bool columnas);
    void Estadisticos(bool columnas);
    void Saltos(bool columnas);
    void Repetir(TImageListBox* lista, bool conEstadisticos, QPushButton* propio, bool& otroA, bool& otroB,
                 const std::function<void()>& rellenar);
    void ListarVariables(int modo);

    PanelesTabla paneles_;
    ModosListaTabla modos_;
    TextosTablaControles textos_;
    TDefinicionTabulacion definicion_;
    TAceptacionTabula aceptacion_{definicion_};
    int modoLista_ = 0;
    int contadorSeleccion_ = 1;
    QPushButton* btnAyuda_;
    QPushButton* btnEnsPro_;
    QPushButton* btnRest_;
    QPushButton* btnAbrir_;
    QPushButton* btnGuaTab_;
};
