/*
 * Declares a form whose widgets are bound to the fields of the model it owns, with lists of those
 * bindings that drive each redraw. Ejecutar is the complete way in; code that constructs the form
 * itself must open Modelo() and call FormShow before showing it.
 */
#pragma once
// "Propiedades de las variables" for variables of different types: the
// recording, general and tabulation properties they share, over the model of
// variables/PropsVarDifTipus.h. Boxes start grey and turn white when changed.
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/ui/Dialogo.h"
#include "variables/PropsVarDifTipus.h"
#include "variables/ui/ControlesDialogo.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TFormPropsVarDifTipus : public TDialogo {
    Q_OBJECT
public:
    // pagina 0 or 1 recording, 2 generals, 3 tabulation; refresco redraws the
    // windows that list the variables.
    TFormPropsVarDifTipus(QWidget* owner, const std::vector<int>& lista, int pagina,
                          std::function<void()> refresco = {});

    static int Ejecutar(QWidget* owner, const std::vector<int>& lista, int pagina, std::function<void()> refresco = {});

    TPropsVarDifTipus& Modelo() { return modelo_; }
    QTabWidget* PageControl() const { return paginas_; }
    // Searches by object name and type, and gives null when no child matches both.
    template <class W>
    W* Control(const char* nombre) const {
        return findChild<W*>(QString::fromUtf8(nombre));
    }

    void FormShow();
    void MostrarPropiedades();
    void btnAcceptarClick();
    void btnCancelarClick();
    void botoBorrarClick();
    void btnLimTamGraClick();
    void BtntextabClick();
    void botoNoOrdreClick();
    void AbrirSubdialogo(const std::string& boton);
    void reject() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Ties a check box to its mark in the model; tras, which may be empty, runs after the mark is
    // stored and before the redraw.
    struct EnlaceCasilla {
        QCheckBox* caja;
        Marca* campo;
        std::function<void()> tras;
    };
    QWidget* PaginaGrabacion();
    QWidget* PaginaGenerales();
    QWidget* PaginaTabulacion();
    QGroupBox* GrupoEliminar(QWidget* padre);
    QGroupBox* GrupoMostrar(QWidget* padre);
    controles::HacerCasilla HacedorCasillas();
    QWidget* PanelBotones();
    // A minimo of 0 or more makes a numeric box with maximo as its top value; a negative one makes
    // maximo a length.
    QLineEdit* Caja(const char* nombre, QWidget* padre, int maximo, CampoBlanco* campo, int minimo = -1);
    QCheckBox* Casilla(const char* nombre, const char* texto, QWidget* padre, Marca* campo,
                       std::function<void()> tras = {});
    QPushButton* BotonSubdialogo(const char* nombre, const char* texto, QWidget* padre);
    void Colores();

    // cajas_ and casillas_ hold pointers into this object, so its fields must keep their addresses
    // while the form lives.
    TPropsVarDifTipus modelo_;
    // True while MostrarPropiedades fills the widgets.
    bool mostrando_ = false;
    QTabWidget* paginas_ = nullptr;
    std::map<std::string, std::pair<QLineEdit*, CampoBlanco*>> cajas_;
    std::vector<EnlaceCasilla> casillas_;
    QButtonGroup* dlg_ = nullptr;
    QButtonGroup* orden_ = nullptr;
    QComboBox* ponderacion_ = nullptr;
};
