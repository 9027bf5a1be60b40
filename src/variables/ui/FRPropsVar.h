#pragma once
// "Propiedades de la variable": the pages Características, Grabación,
// Generales, Tabulación/análisis and Versión macro over the dialog model,
// with the button panel (new variable, navigation, deletion, libraries) and
// the keyboard of the fields. Every control carries the name the model uses
// for it; the window only shows the model and hands it what the user did.
#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "shell/ui/Dialogo.h"
#include "variables/PropsVar.h"
#include "variables/ui/ControlesDialogo.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TFormPropsVar : public TDialogo {
    Q_OBJECT
public:
    // Asks for a library file name: to save (true) or to open; empty when cancelled.
    using SelectorFichero = std::function<QString(bool guardar)>;

    // pagina 0..3; lista of study indices, or {-1} for a new variable of tipo;
    // refresco redraws the windows that list the study's variables.
    TFormPropsVar(QWidget* owner, int pagina, int tipo, std::vector<int> lista, std::function<void()> refresco = {});

    // False when the dialog closes at once (reported by the model).
    bool Abrir();
    // Opens, shows modally; the dialog's result, Rejected when it closed at once.
    static int Ejecutar(QWidget* owner, int pagina, int tipo, const std::vector<int>& lista,
                        std::function<void()> refresco = {});
    // The file dialogs of "Cargar variable" and "Guardar variable"; tests answer them.
    static void FijarSelectorFichero(SelectorFichero selector);
    // The file name through the installed selector, else the file dialog.
    static QString PedirFichero(QWidget* owner, bool guardar);

    TPropsVar& Modelo() { return modelo_; }
    QTabWidget* PageControl() const { return paginas_; }
    // A control by its name ("EditNom", "CheckCamPag", "botoCodis"...).
    template <class W>
    W* Control(const char* nombre) const {
        return findChild<W*>(QString::fromUtf8(nombre));
    }

    void FormShow();
    // The model's values into the controls.
    void MostrarModelo();

    void btnAcceptarClick();
    void btnCancelarClick();
    void btnAyudaClick();
    void botoNovaVarClick();
    void NuevaVariableDeTipo(int tipo);
    void Navegar(TPropsVar::Movimiento movimiento);
    void botoBorrarClick();
    void btnCarVarClick();
    void btnSalVarClick();
    void comboTipoExit();
    void cmbNomVarHomlgClick();
    void btnCalTamGraClick();
    void btnLimTamGraClick();
    void botoRecColClick();
    void botoCols0Click();
    void BtntextabClick();
    void botoNoOrdreClick();
    void btnCalcClick();
    void EtiExpClick();
    // The buttons whose dialogs other parts register.
    void AbrirSubdialogo(const std::string& boton);
    void PageControlChange(int pagina);
    // Ctrl or Alt with a key of the form; true when used.
    bool FormKeyDown(int tecla);

    void reject() override;

protected:
    // The one-variable dialog, under its own name.
    TFormPropsVar(QWidget* owner, int pagina, std::vector<int> lista, std::function<void()> refresco,
                  TPropsVar::Dialogo dialogo, const char* nombre);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct EnlaceCasilla {
        QCheckBox* caja;
        Marca* campo;
        std::function<void()> tras;
    };

    void Construir(std::function<void()> refresco);
    // Construction (FRPropsVarPaginas.cpp).
    QWidget* PaginaCaracteristicas();
    QWidget* PaginaGrabacion();
    QWidget* PaginaGenerales();
    QWidget* PaginaTabulacion();
    QWidget* PaginaMacro();
    QWidget* PanelBotones();
    QLineEdit* Texto(const char* nombre, QWidget* padre, int maximo = 0, bool numero = false);
    QCheckBox* Casilla(const char* nombre, const char* texto, QWidget* padre, Marca* campo,
                       std::function<void()> tras = {});
    QPushButton* Boton(const char* nombre, const char* texto, QWidget* padre, void (TFormPropsVar::*accion)());
    QPushButton* BotonSubdialogo(const char* nombre, const char* texto, QWidget* padre);
    QComboBox* Combo(const char* nombre, QWidget* padre, bool traducir);
    // A column of check boxes over consecutive flags; tras gets the box's position.
    QGroupBox* GrupoCasillas(const char* nombre, const char* titulo, QWidget* padre,
                             std::initializer_list<std::pair<const char*, const char*>> cajas, Marca* campos,
                             std::function<void(int)> tras = {});
    QGroupBox* GrupoMostrar(QWidget* padre);
    controles::HacerCasilla HacedorCasillas();
    QGroupBox* GrupoEliminar(QWidget* padre);
    QGroupBox* GrupoOrden(QWidget* padre);

    // Showing (FRPropsVarMostrar.cpp).
    void MostrarCaracteristicas();
    void MostrarGrabacion();
    void MostrarGenerales();
    void MostrarTabulacion();
    void MostrarMacro();
    void MostrarBotones();
    void HabilitarEdicion();
    void RestringirEdicion();
    void ColorBoton(const char* nombre, bool rojo);
    void Mostrar(const char* nombre, bool visible);

    // The user's changes into the model (FRPropsVarMostrar.cpp).
    void TextoEditado(const std::string& control, const QString& texto);
    void CasillaPulsada(const EnlaceCasilla& enlace);
    bool TeclaCampo(QObject* campo, int tecla);
    void EnterCampo(const std::string& control);
    void Enfocar(const std::string& control);
    void EnfocarFallo();
    void Cerrar(TPropsVar::Cierre cierre);
    void PrimerCampo();

    TPropsVar modelo_;
    bool mostrando_ = false;
    QTabWidget* paginas_ = nullptr;
    std::map<std::string, QLineEdit*> textos_;
    std::vector<EnlaceCasilla> casillas_;
    QButtonGroup* dlg_ = nullptr;
    QButtonGroup* orden_ = nullptr;
};
