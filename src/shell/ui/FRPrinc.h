#pragma once
// The main window: menus, tool bar, the information tree beside a
// multiple-document area, the window list, the status area with the progress
// display, and the program's start-up, timers and shut-down.
#include <QEvent>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSharedMemory>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

#include "shell/Arranque.h"
#include "shell/GestionEstudios.h"
#include "study/Contador.h"
#include "study/Propietats.h"
#include "shell/ui/VentanaTablaVariables.h"

class QAction;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMenu;
class QSplitter;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class TFormAcercaDe;
class TformBarProPanel;

// Messages that windows post to the main window, by their numbers.
constexpr int kMensajeCerrarVentana = 1024;          // a result window asks to be closed
constexpr int kMensajeCerrarVentanaAnalisis = 1026;  // the same, from an analysis result window
constexpr int kMensajePonderacion = 1434;            // a weighting was applied

// A result window's close request: its number and the window.
class EventoVentana : public QEvent {
public:
    EventoVentana(int mensaje, int numero, QMdiSubWindow* ventana)
        : QEvent(static_cast<QEvent::Type>(QEvent::User + mensaje)), numero_(numero), ventana_(ventana) {}
    int Numero() const { return numero_; }
    QMdiSubWindow* Ventana() const { return ventana_; }

private:
    int numero_;
    QMdiSubWindow* ventana_;
};

// Kinds of the nodes of the information tree.
constexpr int kNodoResultado = 15;
constexpr int kNodoVentana = 16;  // a result window; its number in the next role
// The information tree's top node listing the result windows.
constexpr int kNodoInfoVentanas = 6;

// Asks for a study file name: to save (true) or to open; empty when cancelled.
using SelectorFichero = std::function<QString(bool guardar)>;

class TFormPrinc : public QMainWindow {
    Q_OBJECT
public:
    // Creates the window in the start-up order: language, settings, run count,
    // look, recent files, information tree, the link with the companion.
    explicit TFormPrinc(QWidget* parent = nullptr);
    ~TFormPrinc() override;

    QMdiArea* AreaDocumentos() const { return area_; }
    QTreeWidget* TreeInfo() const { return treeInfo_; }
    QTreeWidget* TreeViewVentanas() const { return treeVentanas_; }
    TformBarProPanel* BarPro() const { return barPro_; }
    QLabel* LabelMen1() const { return labelMen1_; }
    QLabel* PanelMenEst() const { return panelMenEst_; }
    QLabel* PanelImp() const { return panelImp_; }
    QLabel* PanelGruposCalculo() const { return panelGrupos_; }
    QMenu* MenuVentanas() const { return menuVentanas_; }
    // A top menu by its Spanish caption ("Ta&bulación"), or null.
    QMenu* Menu(const QString& caption) const;
    QMenu* MenuIdioma() const { return menuIdioma_; }
    QMenu* MenuRecientes() const { return menuRecientes_; }
    QAction* AccionVentanas() const { return omVentanas_; }
    QMdiSubWindow* VentanaResultados() const { return ventanaResultados_; }
    QTreeWidgetItem* NodoResultados() const { return nodoResultados_; }
    QMdiSubWindow* VentanaDatos() const { return ventanaDatos_; }
    QMdiSubWindow* VentanaVariables() const { return ventanaVariables_; }
    TVentanaTablaVariables* FormInfEst() const { return formInfEst_; }
    TFormAcercaDe* AcercaDe() const { return acercaDe_; }
    int Ejecuciones() const { return ejecuciones_; }
    const LineaComandos& LineaComandosLeida() const { return lineaComandos_; }
    bool EnlaceCompanero() const { return compartido_.isAttached(); }

    // The options that the study options dialog edits: the current study's once
    // a study is open; the window's own until then.
    void FijarOpcionesEstudio(TPropietats* opciones);
    TPropietats& OpcionesEstudio() { return *opciones_; }
    // The arguments after the program name, read by the start timer.
    void FijarArgumentos(const QStringList& argumentos) { argumentos_ = argumentos; }

    // The start timer: tiles the windows, shows the about window, reads the
    // command line and applies the program modes.
    void TimerInicioTimer();
    // The news and update timer: reads its settings; nothing answers on this system.
    void TimerNoticiasTimer();

    // Result windows: numbered when shown, captioned "<title> - [n]".
    QMdiSubWindow* AgregarVentanaResultado(QWidget* contenido, const QString& titulo);
    // The last table and chart windows shown, null once closed (the macro
    // post-actions act on them).
    QMdiSubWindow* UltimaVentanaTabla() const;
    QMdiSubWindow* UltimaVentanaGrafico() const;
    // Closes a result window at once, as its close box does at the next idle moment.
    void CerrarVentanaResultado(QMdiSubWindow* ventana);
    // The number a result window shown now would take.
    int NumeroVentana() const;
    void ActualizarMenuVentanas();
    void RefrescarListaVentanas();
    void omVentanasClick();
    void AgregarNodoResultado(const QString& texto, int indice);
    void BorrarNodosResultados();

    // Studies (FRPrincEstudios.cpp). Each answers whether it was done.
    // The filter entry chosen in the open dialog, when given, picks the kind
    // among those that open the same extension.
    bool AbrirEstudioFichero(const QString& nombre, const QString& filtro = QString());
    bool GuardarEstudioActual();
    bool GuardarEstudioComo();
    void omNuevoClick();
    void omAbrirClick();
    // A result window that saves files of its own (a chart window) saves
    // them; otherwise the study is saved.
    void omGuardarClick();
    void omGuardarComoClick();
    void omCerrarClick() { omNuevoClick(); }
    // The autosave timer's tick (every minute).
    void TimerAutoguardadoTimer();
    // Started or stopped by the current study's autosave option.
    void ActivarAutoguardado();
    // Stopped while a dialog edits the variables; ActivarAutoguardado starts it again.
    void DetenerAutoguardado();
    bool AutoguardadoActivo() const;
    // The variables window, the data window and the information tree follow the current study.
    void RefrescarEstudio();
    // The data counter, recounted when a study is opened.
    const TContador& Contador() const { return contador_; }
    // Widens the multiple-response variables to the counter's reference; false.
    bool CorregirMultiples();
    // Recounts the data counter and shows its dialog.
    void omDatosVariablesClick();
    void omCopiaSeguridadClick();
    // The file dialogs; tests answer them.
    void FijarSelectorFichero(SelectorFichero selector) { selector_ = std::move(selector); }

    void AsignarNombreEstudio(const QString& nombre);
    QString NombreEstudio() const { return nombreEstudio_; }
    void RegistrarFicheroReciente(const QString& nombre);
    void CambiarIdioma(const QString& codigo);

    void omPropsEstClick();
    void omPropsSisClick();
    void omAyudaClick();
    void omAcercaDeClick();
    void omSalirClick() { close(); }
    void omEditorClick();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void customEvent(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearMenus();
    void CrearMenusPrincipales();
    // The menus that only some modes show, shown or hidden for the modes now on.
    void MostrarMenusDeModo();
    void InstalarComandosRegistrados(QToolBar* barra);
    void CrearArboles();
    void CrearBarraEstado();
    void CrearVentanasPermanentes();
    QMdiSubWindow* NuevaVentanaPermanente(QWidget* contenido, const QString& titulo);
    void CrearVentanaVariables();
    QAction* NuevoComando(QMenu* menu, const QString& texto, void (TFormPrinc::*comando)());
    void ConstruirMenuIdioma();
    void ConstruirMenuRecientes(const std::vector<std::string>& lista);
    void CerrarVentanaResultado(int numero, QMdiSubWindow* ventana, bool refrescarLista);
    QList<QMdiSubWindow*> VentanasResultado() const;
    void TituloVentana(QMdiSubWindow* ventana);
    void EsperarProcesos();
    void Retraducir();
    void CrearMenuArchivo();
    // With otrosTipos the registered kinds that open or export are offered too.
    // The chosen filter entry goes to filtro when given.
    QString PedirFichero(bool guardar, bool otrosTipos = false, QString* filtro = nullptr);
    void EstudioCambiado();
    void LlenarNodo(QTreeWidgetItem* nodo, const QStringList& textos);
    void LlenarNodoVentanas();

    TPropietats opcionesPropias_;
    TPropietats* opciones_ = &opcionesPropias_;
    QStringList argumentos_;
    LineaComandos lineaComandos_;
    int ejecuciones_ = 0;
    QString nombreEstudio_;
    std::string ultimaCarpeta_;
    bool cerrando_ = false;
    QPointer<QMdiSubWindow> ultimaTabla_;
    QPointer<QMdiSubWindow> ultimoGrafico_;
    QSharedMemory compartido_;

    QMdiArea* area_;
    QSplitter* winSplit1_ = nullptr;
    QTreeWidget* treeInfo_ = nullptr;
    QTreeWidgetItem* nodoResultados_ = nullptr;
    QDockWidget* dockVentanas_ = nullptr;
    QTreeWidget* treeVentanas_ = nullptr;
    TformBarProPanel* barPro_ = nullptr;
    QLabel* labelMen1_ = nullptr;
    QLabel* panelMenEst_ = nullptr;
    QLabel* panelImp_ = nullptr;
    QLabel* panelGrupos_ = nullptr;
    QMenu* menuVentanas_ = nullptr;
    QMenu* menuIdioma_ = nullptr;
    QMenu* menuRecientes_ = nullptr;
    QAction* omVentanas_ = nullptr;
    QAction* omAbrir_ = nullptr;
    QAction* omGuardar_ = nullptr;
    QAction* separadorVentanas_ = nullptr;
    QAction* separadorRecientes_ = nullptr;
    std::map<QString, QMenu*> menus_;
    QMdiSubWindow* ventanaResultados_ = nullptr;
    QMdiSubWindow* ventanaDatos_ = nullptr;
    QMdiSubWindow* ventanaVariables_ = nullptr;
    // Freed with its child window when the program closes.
    QPointer<TVentanaTablaVariables> formInfEst_;
    TContador contador_;
    TFormAcercaDe* acercaDe_ = nullptr;
    QTimer* timerNoticias_ = nullptr;
    QTimer* timerAutoguardado_ = nullptr;
    TRelojAutoguardado reloj_;
    SelectorFichero selector_;
};
