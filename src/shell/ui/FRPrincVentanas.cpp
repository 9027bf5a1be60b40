// The main window's child windows: the permanent ones, the numbered result
// windows and their close requests, the window menu and the window tree.
#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>

#include "shell/ui/ComandosVentanaResultado.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Traductor.h"
#include "shell/ui/VentanasPermanentes.h"
#include "study/ui/FRDes.h"

namespace {

// Limits only the entries of the window menu; the info tree and the docked list show every result
// window.
constexpr int kMaxVentanasMenu = 10;
// The data and variables windows, always open.
constexpr int kVentanasFijas = 2;
constexpr int kAnchoVariables = 826;
constexpr int kAltoVariables = 300;
// Having this property at all is what makes a child a result window: VentanasResultado and
// eventFilter test that it is valid, not its value. Setting it on another kind of window would
// make that window closable and numbered.
const char kNumero[] = "numeroVentana";
const char kTituloBase[] = "tituloBase";
const char kPermanente[] = "ventanaPermanente";

// A window without the property gives 0, so callers make sure first that it is a result window.
int Numero(const QMdiSubWindow* v) { return v->property(kNumero).toInt(); }

}  // namespace

// The property keeps the window out of the result count, and the event filter is what refuses its
// close.
QMdiSubWindow* TFormPrinc::NuevaVentanaPermanente(QWidget* contenido, const QString& titulo) {
    QMdiSubWindow* ventana = area_->addSubWindow(contenido);
    ventana->setWindowTitle(titulo);
    ventana->setProperty(kPermanente, true);
    ventana->installEventFilter(this);
    return ventana;
}

// The results window, the data window and the variables window.
void TFormPrinc::CrearVentanasPermanentes() {
    // The maker may give no widget; the window is then left out and the others are still created.
    if (QWidget* resultados = NuevaVentanaRegistrada(VentanaPermanente::Resultados, *this))
        ventanaResultados_ = NuevaVentanaPermanente(resultados, QStringLiteral("Resultados"));
    if (QWidget* datos = NuevaVentanaRegistrada(VentanaPermanente::Datos, *this))
        ventanaDatos_ = NuevaVentanaPermanente(datos, QStringLiteral("Tabla de datos"));
    CrearVentanaVariables();
}

// The variables window keeps the help context while it is the active child;
// it opens the properties and new-variable dialogs (its maker wires them),
// the autosave timer stopped meanwhile.
void TFormPrinc::CrearVentanaVariables() {
    formInfEst_ = NuevaVentanaTablaVariables(*this);
    if (!formInfEst_) return;
    ventanaVariables_ = NuevaVentanaPermanente(formInfEst_, QStringLiteral("Tabla de variables"));
    ventanaVariables_->resize(kAnchoVariables, kAltoVariables);
    // The editor is a modal dialog that lives on the stack, and it reports its changes through the
    // callback, which refreshes the description in the table while the dialog still exists.
    formInfEst_->FijarEditorDescripcion([this] {
        TformDes dialogo(this, [this] { formInfEst_->ActualizarDescripcion(); });
        dialogo.exec();
    });
    // The table gets a pair of callbacks, pause and resume. Resuming goes through
    // ActivarAutoguardado, so autosave does not start if the option is off or there is no study.
    formInfEst_->FijarAutoguardado([this] { DetenerAutoguardado(); }, [this] { ActivarAutoguardado(); });
    connect(ventanaVariables_, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates antes, Qt::WindowStates ahora) {
                const bool activa = ahora.testFlag(Qt::WindowActive);
                // The signal also comes for changes such as minimising or maximising. Only a
                // change of the active flag goes on, so that FormActivate and FormDeactivate are
                // not repeated.
                if (activa == antes.testFlag(Qt::WindowActive)) return;
                if (activa)
                    formInfEst_->FormActivate();
                else
                    formInfEst_->FormDeactivate();
            });
}

// Creation order is also number order: a new window takes the highest number, and closing one
// shifts the later ones down without reordering them.
QList<QMdiSubWindow*> TFormPrinc::VentanasResultado() const {
    QList<QMdiSubWindow*> lista;
    for (QMdiSubWindow* v : area_->subWindowList(QMdiArea::CreationOrder))
        if (v->property(kNumero).isValid()) lista.append(v);
    return lista;
}

// Children less the data and variables windows, less the other windows that
// are not results (the results window), counting the one being shown.
int TFormPrinc::NumeroVentana() const {
    // kVentanasFijas cancels out, so the result is the children that are not permanent plus one.
    // With three permanent windows and two results, 5 + 1 - 2 - (3 - 2) gives 3.
    int otras = 0;
    for (QMdiSubWindow* v : area_->subWindowList())
        if (v->property(kPermanente).toBool()) ++otras;
    return area_->subWindowList().size() + 1 - kVentanasFijas - (otras - kVentanasFijas);
}

void TFormPrinc::TituloVentana(QMdiSubWindow* ventana) {
    ventana->setWindowTitle(TituloNumerado(ventana));
}

QMdiSubWindow* TFormPrinc::AgregarVentanaResultado(QWidget* contenido, const QString& titulo) {
    // Must come before addSubWindow, because NumeroVentana already adds one for the window about
    // to be shown; afterwards the new window would be counted twice.
    const int numero = NumeroVentana();
    QMdiSubWindow* ventana = area_->addSubWindow(contenido);
    // Qt sets this attribute on the subwindow it makes for a widget. It is turned off because
    // CerrarVentanaResultado deletes the window itself.
    ventana->setAttribute(Qt::WA_DeleteOnClose, false);
    ventana->setProperty("sinTraducir", true);
    ventana->setProperty(kNumero, numero);
    ventana->setProperty(kTituloBase, titulo);
    ventana->installEventFilter(this);
    TituloVentana(ventana);
    if (EsVentanaTabla(contenido)) ultimaTabla_ = ventana;
    if (EsVentanaGrafico(contenido)) ultimoGrafico_ = ventana;
    ventana->show();
    // Comes after the title is set, since the menu, the tree and the list all copy windowTitle.
    ActualizarMenuVentanas();
    return ventana;
}

QMdiSubWindow* TFormPrinc::UltimaVentanaTabla() const { return ultimaTabla_; }
QMdiSubWindow* TFormPrinc::UltimaVentanaGrafico() const { return ultimoGrafico_; }

// Entry for callers that have only the window. The membership check comes first, so the number is
// read only from a window that is still in the area.
void TFormPrinc::CerrarVentanaResultado(QMdiSubWindow* ventana) {
    if (VentanasResultado().contains(ventana)) CerrarVentanaResultado(Numero(ventana), ventana, true);
}

// Permanent windows never close while the program runs; a result window's close
// becomes a request that the main window serves at the next idle moment.
bool TFormPrinc::eventFilter(QObject* objeto, QEvent* evento) {
    auto* ventana = qobject_cast<QMdiSubWindow*>(objeto);
    // Once cerrando_ is set, closes pass through to Qt, which lets the children go when the
    // program ends.
    if (ventana && evento->type() == QEvent::Close && !cerrando_) {
        evento->ignore();
        // A permanent window's close ends here with no further effect. For a result window the
        // request is queued instead of served, so the window is not deleted while it is still
        // handling its own close event; postEvent takes ownership of the event object.
        if (ventana->property(kNumero).isValid())
            QCoreApplication::postEvent(this, new EventoVentana(kMensajeCerrarVentana, Numero(ventana), ventana));
        return true;
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void TFormPrinc::customEvent(QEvent* evento) {
    // The message numbers are offsets from QEvent::User. Both accepted messages must be carried by
    // an EventoVentana, because the cast below is not checked.
    const int mensaje = static_cast<int>(evento->type()) - QEvent::User;
    if (mensaje == kMensajeCerrarVentana || mensaje == kMensajeCerrarVentanaAnalisis) {
        const auto* e = static_cast<EventoVentana*>(evento);
        CerrarVentanaResultado(e->Numero(), e->Ventana(), mensaje == kMensajeCerrarVentana);
    }
}

// Numbers at or above the closed one go down by one, after it is freed.
void TFormPrinc::CerrarVentanaResultado(int numero, QMdiSubWindow* ventana, bool refrescarLista) {
    // The pointer is only compared here, not dereferenced, so a second queued request for a window
    // that was already deleted is dropped.
    if (!VentanasResultado().contains(ventana)) return;
    if (ventana->isMaximized()) ventana->showNormal();
    ventana->removeEventFilter(this);
    // removeSubWindow takes the window out of the area without deleting it, hence the explicit
    // delete that follows.
    area_->removeSubWindow(ventana);
    delete ventana;
    // The list is read again after the delete, so it holds just the remaining windows. If number 2
    // of 4 closes, 1 stays, 3 becomes 2 and 4 becomes 3, and each changed title is rebuilt.
    for (QMdiSubWindow* v : VentanasResultado()) {
        if (Numero(v) < numero) continue;
        v->setProperty(kNumero, Numero(v) - 1);
        TituloVentana(v);
    }
    ActualizarMenuVentanas();
    if (refrescarLista && dockVentanas_->isVisible()) RefrescarListaVentanas();
}

void TFormPrinc::ActualizarMenuVentanas() {
    const QList<QAction*> acciones = menuVentanas_->actions();
    // Everything after the separator is replaced. The separator must already be in the menu: if it
    // were not found, indexOf would give -1 and the loop would clear the menu from its first
    // entry. The list is a copy, so removing actions does not shift the indexes.
    for (qsizetype i = acciones.indexOf(separadorVentanas_) + 1; i < acciones.size(); ++i) {
        menuVentanas_->removeAction(acciones[i]);
        // Deletion waits for the event loop, so an action stays valid if this runs while its own
        // signal is still being handled.
        acciones[i]->deleteLater();
    }
    const QList<QMdiSubWindow*> ventanas = VentanasResultado();
    // With twelve result windows the menu lists the ten oldest.
    for (qsizetype i = 0; i < ventanas.size() && i < kMaxVentanasMenu; ++i) {
        QMdiSubWindow* v = ventanas[i];
        QAction* accion = menuVentanas_->addAction(v->windowTitle());
        accion->setProperty("sinTraducir", true);
        connect(accion, &QAction::triggered, this, [this, v] {
            // The action keeps a plain pointer, so it is checked against the current windows
            // before it is used.
            if (VentanasResultado().contains(v)) area_->setActiveSubWindow(v);
        });
    }
    RefrescarListaVentanas();
    LlenarNodoVentanas();
}

void TFormPrinc::LlenarNodoVentanas() {
    QTreeWidgetItem* nodo = treeInfo_->topLevelItem(kNodoInfoVentanas);
    qDeleteAll(nodo->takeChildren());
    for (QMdiSubWindow* v : VentanasResultado()) {
        auto* item = new QTreeWidgetItem(QStringList(v->windowTitle()));
        // The first role tells the kind of node and the next one holds the window number. Numbers
        // shift when a window closes, which is why the node is rebuilt each time and not patched.
        item->setData(0, Qt::UserRole, kNodoVentana);
        item->setData(0, Qt::UserRole + 1, Numero(v));
        nodo->addChild(item);
    }
    nodo->setExpanded(true);
}

void TFormPrinc::RefrescarListaVentanas() {
    treeVentanas_->clear();
    for (QMdiSubWindow* v : VentanasResultado()) {
        auto* item = new QTreeWidgetItem(QStringList(v->windowTitle()));
        // Here the item holds the window itself and not its number, stored as a QObject pointer,
        // so whoever reads it must ask for that same type.
        item->setData(0, Qt::UserRole, QVariant::fromValue<QObject*>(v));
        treeVentanas_->addTopLevelItem(item);
        // The item must already be in the tree, since selecting an item that belongs to no view
        // has no effect.
        item->setSelected(v == area_->activeSubWindow());
    }
}

void TFormPrinc::omVentanasClick() {
    dockVentanas_->setVisible(omVentanas_->isChecked());
    // The list is filled on showing, so it also picks up which window is active at that moment.
    if (omVentanas_->isChecked()) RefrescarListaVentanas();
}

// Uses the same two roles as the window nodes, with kNodoResultado as the kind and the caller's
// index in the second, so one reader can tell both sorts of node apart.
void TFormPrinc::AgregarNodoResultado(const QString& texto, int indice) {
    auto* item = new QTreeWidgetItem(QStringList(texto));
    item->setData(0, Qt::UserRole, kNodoResultado);
    item->setData(0, Qt::UserRole + 1, indice);
    nodoResultados_->addChild(item);
}

void TFormPrinc::BorrarNodosResultados() { qDeleteAll(nodoResultados_->takeChildren()); }
