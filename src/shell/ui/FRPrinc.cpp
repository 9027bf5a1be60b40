/*
 * Assembles the main window, carries out its menu commands and runs its start and its shutdown.
 * The constructor sets up language and settings first, then the widgets, then a current study, and
 * tells the extensions at the end. Later the start step applies the command line, and the close
 * event asks for permission before it takes anything down. The study options are reached through a
 * pointer that follows the current study or falls back to the window's own copy, so it has to be
 * reset before the studies are freed.
 */
#include "shell/ui/FRPrinc.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include "formula/CompiladorCompartido.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/PropsSistema.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRAcercaDe.h"
#include "shell/ui/FRBarPro.h"
#include "shell/ui/FRPropsEst.h"
#include "shell/ui/FRPropsSis.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

constexpr int kMinutoMs = 60 * 1000;

// Languages by their own names; other codes show the code.
QString NombreIdioma(const std::string& codigo) {
    if (codigo == "es") return QStringLiteral("Español");
    if (codigo == "en") return QStringLiteral("English");
    if (codigo == "ca") return QStringLiteral("Català");
    if (codigo == "pt") return QStringLiteral("Português");
    return QString::fromStdString(codigo);
}

}  // namespace

TFormPrinc::TFormPrinc(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this)) {
    setWindowTitle(QString::fromUtf8(kTituloPrograma));
    setProperty("sinTraducir", true);  // the caption carries the study's name
    PrepararConfiguracion(CurrentWorkspace().ModoPrograma);
    // The language is applied before the menus are built, because the language menu ticks the
    // entry that matches the one in use.
    AplicarIdioma(IdiomaConfigurado());
    ejecuciones_ = ContarEjecucion();
    opcionesPropias_.LeerConfiguracion();
    ultimaCarpeta_ = LeerUltimaCarpeta();
    CrearArboles();
    CrearMenus();
    CrearBarraEstado();
    CrearVentanasPermanentes();
    ConstruirMenuRecientes(LeerFicherosRecientes());
    // A study that already exists is kept; the lines below need a current one.
    if (!EntradaEstudioActual()) IniciarEstudios();
    InstalarCompiladorCompartido();
    // From here the options pointer refers to memory inside the study, until closeEvent sets it
    // back.
    FijarOpcionesEstudio(&EstudioActual().Opciones);
    timerAutoguardado_ = new QTimer(this);
    connect(timerAutoguardado_, &QTimer::timeout, this, &TFormPrinc::TimerAutoguardadoTimer);
    ActivarAutoguardado();
    RefrescarEstudio();
    compartido_.setKey(QStringLiteral("FicheroCompartido"));
    // A failed attach does not stop the start-up; the news timer can try again each minute.
    compartido_.attach(QSharedMemory::ReadOnly);
    timerNoticias_ = new QTimer(this);
    connect(timerNoticias_, &QTimer::timeout, this, &TFormPrinc::TimerNoticiasTimer);
    timerNoticias_->start(kMinutoMs);
    TraducirFormulario(this);
    // Comes last, so that extensions receive a window with its menus, study and timers in place.
    AvisarPrincipalCreada(*this);
}

TFormPrinc::~TFormPrinc() = default;

void TFormPrinc::CrearArboles() {
    winSplit1_ = new QSplitter(Qt::Horizontal, this);
    treeInfo_ = new QTreeWidget(winSplit1_);
    treeInfo_->setObjectName(QStringLiteral("TreeInfo"));
    treeInfo_->setHeaderHidden(true);
    // The order of these names matters, since nodes are found by position: counting from 0,
    // "Resultados" is 5, as used just below, and "Ventanas" is 6, the value of kNodoInfoVentanas.
    for (const char* nodo : {"Estructura", "Variables", "Bases", "Datos", "Opciones", "Resultados", "Ventanas"})
        treeInfo_->addTopLevelItem(new QTreeWidgetItem(QStringList(QString::fromUtf8(nodo))));
    nodoResultados_ = treeInfo_->topLevelItem(5);
    winSplit1_->addWidget(treeInfo_);
    winSplit1_->addWidget(area_);
    // Child 1 is the document area, so it takes the extra width when the window grows and the tree
    // keeps roughly its 200 pixels.
    winSplit1_->setStretchFactor(1, 1);
    winSplit1_->setSizes({200, 800});
    setCentralWidget(winSplit1_);

    dockVentanas_ = new QDockWidget(QStringLiteral("Ventanas"), this);
    treeVentanas_ = new QTreeWidget(dockVentanas_);
    treeVentanas_->setObjectName(QStringLiteral("TreeViewVentanas"));
    treeVentanas_->setProperty("sinTraducir", true);
    treeVentanas_->setHeaderHidden(true);
    treeVentanas_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    dockVentanas_->setWidget(treeVentanas_);
    addDockWidget(Qt::RightDockWidgetArea, dockVentanas_);
    dockVentanas_->hide();
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* activa) {
        // The list follows the active window, except when Qt reports none active, or when several
        // items are selected or Ctrl is held; in those last two cases following it would undo a
        // multiple selection.
        if (!activa || treeVentanas_->selectedItems().size() > 1 ||
            QApplication::keyboardModifiers().testFlag(Qt::ControlModifier))
            return;
        for (int i = 0; i < treeVentanas_->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = treeVentanas_->topLevelItem(i);
            // Each item carries its window as a QObject pointer, so both sides are compared as
            // that type. Items that do not match are deselected in the same pass.
            item->setSelected(item->data(0, Qt::UserRole).value<QObject*>() == static_cast<QObject*>(activa));
        }
    });
}

// Adds a menu entry that runs a member function of this window. The busy check is made at the
// moment of the click, so a command chosen while the program is working is dropped, not queued.
QAction* TFormPrinc::NuevoComando(QMenu* menu, const QString& texto, void (TFormPrinc::*comando)()) {
    QAction* accion = menu->addAction(texto);
    connect(accion, &QAction::triggered, this, [this, comando] {
        if (!ProgramaOcupado()) (this->*comando)();
    });
    return accion;
}

void TFormPrinc::CrearMenus() {
    // Has to run first, because the calls to Menu() below look up top menus by caption and use the
    // result without a null check.
    CrearMenusPrincipales();
    CrearMenuArchivo();

    QMenu* opciones = Menu(QStringLiteral("&Opciones"));
    QAction* propsEst = NuevoComando(opciones, QStringLiteral("Opciones de &estudio..."), &TFormPrinc::omPropsEstClick);
    NuevoComando(opciones, QStringLiteral("Opciones del &sistema..."), &TFormPrinc::omPropsSisClick);
    menuIdioma_ = opciones->addMenu(QStringLiteral("&Idioma"));
    ConstruirMenuIdioma();

    menuVentanas_ = Menu(QStringLiteral("&Ventanas"));
    omVentanas_ = NuevoComando(menuVentanas_, QStringLiteral("&Ventanas"), &TFormPrinc::omVentanasClick);
    omVentanas_->setCheckable(true);
    NuevoComando(menuVentanas_, QStringLiteral("&Resultados"), &TFormPrinc::omEditorClick);
    // These two are connected straight to the document area, so the busy check of NuevoComando
    // does not apply to them.
    menuVentanas_->addAction(QStringLiteral("&Cascada"), area_, &QMdiArea::cascadeSubWindows);
    menuVentanas_->addAction(QStringLiteral("&Mosaico"), area_, &QMdiArea::tileSubWindows);
    separadorVentanas_ = menuVentanas_->addSeparator();

    QMenu* ayuda = Menu(QStringLiteral("Ay&uda"));
    QAction* contenido = NuevoComando(ayuda, QStringLiteral("&Contenido"), &TFormPrinc::omAyudaClick);
    contenido->setShortcut(QKeySequence::HelpContents);
    NuevoComando(ayuda, QStringLiteral("&Acerca de..."), &TFormPrinc::omAcercaDeClick);

    QToolBar* barra = addToolBar(QStringLiteral("Herramientas"));
    // The tool bar shares the menus' own actions, so a button and its menu entry have the same
    // state and handler. The open and save actions must exist by now.
    barra->addAction(omAbrir_);
    barra->addAction(omGuardar_);
    barra->addAction(propsEst);
    barra->addAction(contenido);
    InstalarComandosRegistrados(barra);
    MostrarMenusDeModo();
}

void TFormPrinc::ConstruirMenuIdioma() {
    menuIdioma_->clear();
    // The group makes the entries exclusive, so one language is ticked at a time. Each action
    // shows the language's name but carries its code in data(), which is what the handler passes
    // on.
    auto* grupo = new QActionGroup(menuIdioma_);
    for (const std::string& codigo : IdiomasDisponibles(CarpetaIdiomas().toStdString())) {
        QAction* accion = menuIdioma_->addAction(NombreIdioma(codigo));
        accion->setProperty("sinTraducir", true);
        accion->setCheckable(true);
        accion->setChecked(codigo == IdiomaInterfaz());
        accion->setData(QString::fromStdString(codigo));
        grupo->addAction(accion);
        connect(accion, &QAction::triggered, this, [this, accion] {
            if (!ProgramaOcupado()) CambiarIdioma(accion->data().toString());
        });
    }
}

void TFormPrinc::ConstruirMenuRecientes(const std::vector<std::string>& lista) {
    menuRecientes_->clear();
    for (std::size_t i = 0; i < lista.size(); ++i) {
        // The position gives the keyboard mnemonic: the first file, i = 0, is shown as "&1"
        // followed by its name. The handler reads the name from data(), not from this decorated
        // text.
        QAction* accion = menuRecientes_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QString::fromStdString(lista[i])));
        accion->setProperty("sinTraducir", true);
        accion->setData(QString::fromStdString(lista[i]));
        connect(accion, &QAction::triggered, this, [this, accion] {
            if (!ProgramaOcupado()) AbrirEstudioFichero(accion->data().toString());
        });
    }
    // With no recent files the whole submenu disappears instead of opening empty.
    menuRecientes_->menuAction()->setVisible(!lista.empty());
}

void TFormPrinc::CrearBarraEstado() {
    QStatusBar* panelBarEst = statusBar();
    panelBarEst->setObjectName(QStringLiteral("panelBarEst"));
    labelMen1_ = new QLabel(panelBarEst);
    panelMenEst_ = new QLabel(panelBarEst);
    panelImp_ = new QLabel(panelBarEst);
    panelGrupos_ = new QLabel(QStringLiteral("Grupos de cálculo"), panelBarEst);
    for (QLabel* l : {labelMen1_, panelMenEst_, panelImp_}) l->setProperty("sinTraducir", true);
    panelGrupos_->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128)"));
    barPro_ = new TformBarProPanel(panelBarEst);
    panelBarEst->addWidget(labelMen1_);
    panelBarEst->addWidget(barPro_, 1);
    panelBarEst->addWidget(panelMenEst_, 1);
    // Qt keeps permanent widgets at the right end, where temporary status messages do not cover
    // them.
    panelBarEst->addPermanentWidget(panelImp_);
    panelBarEst->addPermanentWidget(panelGrupos_);
    panelImp_->hide();
}

void TFormPrinc::FijarOpcionesEstudio(TPropietats* opciones) {
    // Null selects the window's own options, so opciones_ is never null and OpcionesEstudio() can
    // dereference it unchecked. The window does not own the object passed in.
    opciones_ = opciones != nullptr ? opciones : &opcionesPropias_;
}

void TFormPrinc::TimerInicioTimer() {
    area_->tileSubWindows();
    std::vector<std::string> args;
    for (const QString& a : argumentos_) args.push_back(a.toStdString());
    lineaComandos_ = LeerLineaComandos(args);
    // A macro of the command line runs with nobody to close the box.
    if (lineaComandos_.macro.empty()) {
        if (!acercaDe_) acercaDe_ = new TFormAcercaDe(this);
        acercaDe_->show();
    }
    Workspace& ws = CurrentWorkspace();
    ws.ModoCentroCalculo = lineaComandos_.centroCalculo;
    ws.ModoInterno = lineaComandos_.interno;
    opciones_->AplicarBloqueos = ws.ModoCentroCalculo ? 1 : 0;
    // The modes must be stored in the workspace before this call, which shows or hides menus
    // according to them.
    MostrarMenusDeModo();
    if (!lineaComandos_.estudio.empty()) AbrirEstudioFichero(QString::fromStdString(lineaComandos_.estudio));
    // Extensions are told after the study named on the command line has been tried, so they can
    // work on it.
    AvisarLineaComandos(*this, lineaComandos_);
}

void TFormPrinc::TimerNoticiasTimer() {
    // The settings are read again at each tick, so a change takes effect within a minute without a
    // restart.
    const OpcionesSistema o = LeerOpcionesSistema();
    if (!o.actualizarAuto && !o.noticiasAuto) return;
    if (!compartido_.isAttached()) compartido_.attach(QSharedMemory::ReadOnly);
}

void TFormPrinc::AsignarNombreEstudio(const QString& nombre) {
    nombreEstudio_ = nombre;
    // Only this window carries the name: Qt would add an application display
    // name to every window's title.
    setWindowTitle(QString::fromUtf8(kTituloPrograma) + QStringLiteral(" - ") + nombre);
}

void TFormPrinc::RegistrarFicheroReciente(const QString& nombre) {
    // The :: selects the free function of the same name instead of this member; the list it
    // returns is what the menu is rebuilt from.
    ConstruirMenuRecientes(::RegistrarFicheroReciente(nombre.toStdString()));
}

void TFormPrinc::CambiarIdioma(const QString& codigo) {
    EscribirIniCadena("Internes", "lang", codigo.toStdString());
    // Must come before the two calls below: the menu ticks the language now in use, and the
    // windows are translated into it.
    AplicarIdioma(codigo.toStdString());
    ConstruirMenuIdioma();
    Retraducir();
}

void TFormPrinc::Retraducir() {
    // This window, and every other one open that the translation component
    // has seen (the help window and the about window among them).
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (ventana == this || ventana->property("esTitulo").isValid()) TraducirFormulario(ventana);
    // Texts built from the study (the information tree's "Registros: n", the
    // grid's headers) are built again in the new language.
    RefrescarEstudio();
}

void TFormPrinc::omPropsEstClick() {
    // Autosave is paused while the dialog works on the live options. It is set up again after
    // accepting and cancelling alike, and follows the autosave option as it then stands.
    timerAutoguardado_->stop();
    TFormPropsEst dialogo(this, *opciones_);
    // The result windows take the accepted look.
    if (dialogo.exec() == QDialog::Accepted)
        for (QMdiSubWindow* v : VentanasResultado()) AplicarFuenteVentana(v);
    ActivarAutoguardado();
}

void TFormPrinc::omPropsSisClick() {
    TFormPropsSis dialogo(this);
    dialogo.exec();
}

void TFormPrinc::omAyudaClick() { MostrarAyuda(ContextoAyuda()); }

void TFormPrinc::omAcercaDeClick() {
    TFormAcercaDe dialogo(this);
    dialogo.exec();
}

void TFormPrinc::omEditorClick() {
    // Brings the window back from a minimized or maximized state before it is activated.
    ventanaResultados_->showNormal();
    area_->setActiveSubWindow(ventanaResultados_);
}

// Answering No waits for the background processes; either way the program closes.
void TFormPrinc::EsperarProcesos() {
    if (ProcesosEnCurso() <= 0) return;
    if (Preguntar("¿ Desea realmente salir del programa ?", "Hay procesos en ejecución.") == kRespuestaSi) return;
    TformBarPro::Iniciar(this, "Procesos en ejecución", 0);
    while (ProcesosEnCurso() > 0) {
        // Each round handles pending events for up to 50 ms and then sleeps 20 ms, so the window
        // keeps repainting without the loop taking a whole processor. The wait has no time limit.
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    TformBarPro::Terminar();
}

void TFormPrinc::closeEvent(QCloseEvent* evento) {
    // Once the shutdown below has been done, a further close event is accepted without asking or
    // freeing anything again.
    if (cerrando_) {
        evento->accept();
        return;
    }
    // The steps that can refuse come first, while nothing has been taken down, so a refusal leaves
    // the program as it was apart from what was saved. Extensions are asked before the user is
    // asked about the study.
    if (!PrincipalPuedeCerrar(*this)) {
        evento->ignore();
        return;
    }
    if (EntradaEstudioActual() &&
        !ConfirmarCierre(EstudioActual(), kTituloPrograma, [this] { return GuardarEstudioActual(); })) {
        evento->ignore();
        return;
    }
    EsperarProcesos();
    GuardarUltimaCarpeta(ultimaCarpeta_);
    // Reached only once the user's answer about the study has allowed the close, so the autosave
    // copy is no longer needed.
    if (EntradaEstudioActual()) BorrarAutoguardado(EstudioActual());
    CerrarCarpetaTemporal();
    ListaExclusion().Clear();
    cerrando_ = true;
    if (acercaDe_) acercaDe_->close();
    // The child windows are closed while the studies still exist, since they may be showing their
    // data.
    area_->closeAllSubWindows();
    timerAutoguardado_->stop();
    // Must precede LiberarEstudios: opciones_ may point into the current study and would otherwise
    // be left dangling.
    FijarOpcionesEstudio(nullptr);
    LiberarEstudios();
    evento->accept();
}
