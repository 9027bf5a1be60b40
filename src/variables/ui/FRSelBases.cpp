/*
 * Moves bases between the list of the study and the list of the variables being edited, and is
 * reached from a menu command and from a button of the variable properties, both registered here
 * during static initialisation. The two list widgets are views of modelo_: a button handler
 * changes the model, calls Llenar to rebuild both views and then restores a selection. Abrir has
 * to succeed before the dialog is run, because the constructor leaves the lists empty; Ejecutar
 * keeps that order. Nothing is taken from the widgets on acceptance, as the model already holds
 * the chosen order.
 */
#include "variables/ui/FRSelBases.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHelpEvent>
#include <QListWidget>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/ControlesVariables.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "variables/ui/ComandosVariables.h"
#include "variables/ui/FRBases.h"
#include "variables/ui/SubdialogosPropsVar.h"

namespace {

const char kNombre[] = "TFormSelBases";

// Constructing this object is what registers the handler for botoBases; it passes on the variable
// indices it is given and returns whether the dialog was accepted.
const RegistroSubdialogoPropsVar kBases("botoBases", [](QWidget* owner, const std::vector<int>& variables) {
    return TFormSelBases::Ejecutar(owner, variables);
});

// The enabling test asks for a study with at least one variable. The action tests again for a
// study and also gives up while the program is busy, and it refreshes the main window only after
// an acceptance.
const RegistroComandoMenu kMenu({.menu = QStringLiteral("&Variables"), .posicion = 41,
                                 .texto = QStringLiteral("Asignar ba&ses"), .nombre = QStringLiteral("omAsignarBases"),
                                 .accion = [](TFormPrinc& p) {
                                     if (!EntradaEstudioActual() || ProgramaOcupado()) return;
                                     if (TFormSelBases::Ejecutar(&p, VariablesElegidas(p))) p.RefrescarEstudio();
                                 },
                                 .habilitado = [](const TFormPrinc&) { return EntradaEstudioActual() && NumVariables() > 0; }});

QListWidget* Lista(const char* nombre, QWidget* padre) {
    auto* l = new QListWidget(padre);
    l->setObjectName(QString::fromUtf8(nombre));
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setProperty("sinTraducir", true);
    l->setProperty("textosLargos", true);
    l->setMouseTracking(true);
    return l;
}

QGroupBox* Marco(const char* titulo, QListWidget* lista, QWidget* padre) {
    auto* g = new QGroupBox(QString::fromUtf8(titulo), padre);
    (new QVBoxLayout(g))->addWidget(lista);
    return g;
}

}  // namespace

// Builds the widgets and connections but no list contents; the title set here is a default that
// Abrir replaces with the caption of the model.
TFormSelBases::TFormSelBases(QWidget* owner, std::vector<int> lista)
    : TDialogo(owner, QString::fromUtf8(kNombre), TSelBases::kContextoAyuda),
      modelo_(std::move(lista)),
      src_(Lista("SrcList", this)),
      dst_(Lista("DstList", this)),
      afegirUn_(BotonDialogo(">", "botoAfegirUn", this)),
      afegirTots_(BotonDialogo(">>", "botoAfegirTots", this)),
      llevarUn_(BotonDialogo("<", "botoLlevarUn", this)),
      llevarTots_(BotonDialogo("<<", "botoLlevarTots", this)) {
    setWindowTitle(Tr(QString::fromUtf8(TSelBases::kTitulo)));
    auto* centro = new QVBoxLayout;
    centro->addStretch();
    for (QPushButton* b : {afegirUn_, afegirTots_, llevarUn_, llevarTots_}) centro->addWidget(b);
    centro->addStretch();
    auto* rejilla = new QGridLayout;
    rejilla->addWidget(Marco("Bases del estudio", src_, this), 0, 0);
    rejilla->addLayout(centro, 0, 1);
    rejilla->addWidget(Marco("Bases de la variable", dst_, this), 0, 2);
    QPushButton* anadir = BotonDialogo("Añadir base", "botoAfegir", this);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(rejilla);
    columna->addLayout(BarraAceptar(this, {anadir}));
    // Both objects need the filter: focus events reach the list itself, while tool tip events
    // reach its viewport.
    for (QListWidget* l : {src_, dst_}) l->installEventFilter(this), l->viewport()->installEventFilter(this);
    connect(afegirUn_, &QPushButton::clicked, this, &TFormSelBases::botoAfegirUnClick);
    connect(afegirTots_, &QPushButton::clicked, this, &TFormSelBases::botoAfegirTotsClick);
    connect(llevarUn_, &QPushButton::clicked, this, &TFormSelBases::botoLlevarUnClick);
    connect(llevarTots_, &QPushButton::clicked, this, &TFormSelBases::ExcAllBtnClick);
    connect(anadir, &QPushButton::clicked, this, &TFormSelBases::botoAfegirClick);
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [] { MostrarAyuda(TSelBases::kContextoAyuda); });
    resize(560, 340);
    // Comes after resize, so the fixed size serves as the default and a stored geometry can
    // override it.
    RestaurarGeometria(this, QString::fromUtf8(kNombre));
    TraducirFormulario(this);
}

bool TFormSelBases::Abrir() {
    if (!modelo_.Abrir()) return false;
    setWindowTitle(QString::fromStdString(modelo_.Caption()));
    Llenar();
    return true;
}

// When Abrir returns false the && skips exec, so the dialog never appears and the caller gets the
// same false as after a cancel.
bool TFormSelBases::Ejecutar(QWidget* owner, const std::vector<int>& lista) {
    TFormSelBases dialogo(owner, lista);
    return dialogo.Abrir() && dialogo.exec() == QDialog::Accepted;
}

// Rebuilding the lists discards the selection of the widgets, so handlers must read it before
// calling this and set it again afterwards.
void TFormSelBases::Llenar() {
    LlenarLista(*src_, modelo_.Disponibles);
    LlenarLista(*dst_, modelo_.Elegidas);
    Botones();
}

// The buttons depend on whether a list has entries, not on whether any is selected, so the
// single-arrow handlers can run with an empty selection.
void TFormSelBases::Botones() {
    afegirUn_->setEnabled(src_->count() > 0);
    afegirTots_->setEnabled(src_->count() > 0);
    llevarUn_->setEnabled(dst_->count() > 0);
    llevarTots_->setEnabled(dst_->count() > 0);
}

void TFormSelBases::botoAfegirUnClick() {
    // Taken before Llenar empties the widget. Its first value tells the reselection where the
    // moved entries stood: with 2 and 4 in sel, 2 is passed; with nothing selected, -1.
    const std::vector<int> sel = Seleccionados(*src_);
    modelo_.Anadir(sel);
    Llenar();
    ReseleccionarTrasTraspaso(*src_, sel.empty() ? -1 : sel.front());
}

void TFormSelBases::botoAfegirTotsClick() {
    modelo_.AnadirTodas();
    Llenar();
    ReseleccionarTrasTraspaso(*src_, -1);
}

void TFormSelBases::botoLlevarUnClick() {
    // The same order as in botoAfegirUnClick, but the selection read and restored is that of the
    // right-hand list.
    const std::vector<int> sel = Seleccionados(*dst_);
    modelo_.Quitar(sel);
    Llenar();
    ReseleccionarTrasTraspaso(*dst_, sel.empty() ? -1 : sel.front());
}

void TFormSelBases::ExcAllBtnClick() {
    modelo_.QuitarTodas();
    Llenar();
    ReseleccionarTrasTraspaso(*dst_, -1);
}

void TFormSelBases::botoAfegirClick() {
    TformBases::Ejecutar(this);
    // Runs however the bases dialog was closed, as its result is not consulted; the lists are then
    // redrawn from the refreshed model.
    modelo_.Refrescar();
    Llenar();
}

void TFormSelBases::btnAceptarClick() {
    // The model is applied before the dialog closes, so a true from Ejecutar means the change has
    // already been made and the caller can refresh at once.
    modelo_.Aceptar();
    accept();
}

// Focus events are only observed and still go on to the base class. A tool tip event is consumed
// only when a hint was shown; over the empty part of a list it continues to the default handling.
bool TFormSelBases::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn && (objeto == src_ || objeto == dst_)) Botones();
    if (evento->type() == QEvent::ToolTip) {
        for (QListWidget* l : {src_, dst_}) {
            if (objeto != l->viewport()) continue;
            // The cast is valid because the event type was tested above, and pos() is relative to
            // the viewport, which is the coordinate system itemAt expects.
            const QListWidgetItem* item = l->itemAt(static_cast<QHelpEvent*>(evento)->pos());
            if (!item) continue;
            const std::string pista = Tr(QString::fromStdString(TSelBases::Pista(item->text().toStdString()))).toStdString();
            QToolTip::showText(static_cast<QHelpEvent*>(evento)->globalPos(), QString::fromStdString(pista), l);
            return true;
        }
    }
    return TDialogo::eventFilter(objeto, evento);
}
