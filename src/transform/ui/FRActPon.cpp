/*
 * Lets the user choose the weighting variable and, when the choice is an expression variable, edit
 * its expression. The choice lives in ponderacion_, and the widgets mirror it: handlers change the
 * engine and then call MostrarEleccion to redraw from it. Text typed in the memo goes the other
 * way, into the engine, when the calculator opens or the dialog is accepted. Ponderar runs the
 * dialog and applies its result after an accepted close.
 */
#include "transform/ui/FRActPon.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "formula/ui/FRCalAri.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/ImagenesTipos.h"

namespace {

constexpr int kAyudaActPon = 77;
constexpr int kAyudaPrincipal = 1000;

}  // namespace

// The guard options take no structure lock and leave the busy flag alone at the end, so closing
// this dialog does not clear a flag set by someone else.
TformActPon::TformActPon(QWidget* owner, int peso)
    : TDialogoTransformacion(owner, DescriptorActPon(), QStringLiteral("TformActPon"), kAyudaActPon,
                             {.bloquear = false, .soltarOcupado = false}),
      ponderacion_(peso),
      listboxSelVar_(ListaVariablesMarco("listboxSelVar", this, false)),
      editExpAri_(new QPlainTextEdit(this)),
      btnCalc_(BotonDialogo("Calculadora aritmética", "btnCalc", this, true)),
      btnEnsPro_(BotonDialogo("Enseña propiedades", "btnEnsPro", this, true)),
      btnBorrar_(BotonDialogo("Desactivar variable de ponderación", "btnBorrar", this, true)) {
    Montar();
    // The list has to be filled before MostrarEleccion, which can only select rows that exist.
    // Translation comes last, when the widgets and their texts are in place.
    LlenarLista();
    MostrarEleccion();
    RestaurarGeometria(this, QStringLiteral("TformActPon"));
    TraducirFormulario(this);
}

void TformActPon::Montar() {
    editExpAri_->setObjectName(QStringLiteral("editExpAri"));
    editExpAri_->setProperty("sinTraducir", true);
    QPushButton* crear = BotonDialogo("Crea una variable de expresión aritmética", "btnCrearVarExpAri", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuaTab", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    auto* botones = new QVBoxLayout;
    for (QPushButton* b : {btnBorrar_, crear, btnCalc_}) botones->addWidget(b);
    botones->addStretch();
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(listboxSelVar_, 1);
    arriba->addLayout(botones);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(arriba, 1);
    columna->addWidget(editExpAri_);
    columna->addLayout(BarraAceptar(this, {btnEnsPro_, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    // The proposed name is the study's cut at its first "."; no filter.
    const PeticionInformacion peticion{.filtro = QString(), .hastaPrimerPunto = true};
    // peticion is local to Montar, so each handler keeps its own copy.
    connect(guardar, &QPushButton::clicked, this, [this, peticion] {
        btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }, peticion);
    });
    connect(abrir, &QPushButton::clicked, this, [this, peticion] {
        btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }, peticion);
    });
    connect(btnEnsPro_, &QPushButton::clicked, this,
            [this] { btnEnsProClick(controles::IndicesSeleccionados(listboxSelVar_)); });
    connect(btnBorrar_, &QPushButton::clicked, this, &TformActPon::btnBorrarClick);
    connect(crear, &QPushButton::clicked, this, &TformActPon::btnCrearVarExpAriClick);
    connect(btnCalc_, &QPushButton::clicked, this, &TformActPon::btnCalcClick);
    connect(listboxSelVar_, &QListWidget::itemSelectionChanged, this, &TformActPon::listboxSelVarClick);
    resize(460, 380);
}

void TformActPon::LlenarLista() { controles::LlenarListaVariables(listboxSelVar_, CandidatasPonderacion()); }

// Redraws the window from the engine. The blocker silences the list while its selection is
// rebuilt, and mostrando_ makes listboxSelVarClick return at once for the whole redraw; otherwise
// showing a choice could count as making one.
void TformActPon::MostrarEleccion() {
    mostrando_ = true;
    {
        const QSignalBlocker bloqueo(listboxSelVar_);
        listboxSelVar_->clearSelection();
        for (int i = 0; i < listboxSelVar_->count(); ++i)
            if (listboxSelVar_->item(i)->data(Qt::UserRole).toInt() == ponderacion_.Eleccion()) {
                listboxSelVar_->item(i)->setSelected(true);
                // NoUpdate moves the current row without touching the selection just set.
                listboxSelVar_->setCurrentRow(i, QItemSelectionModel::NoUpdate);
            }
    }
    const bool elegida = ponderacion_.Eleccion() >= 0;
    // Any chosen variable can be inspected or cleared, but the memo and the calculator are enabled
    // just for an expression variable.
    const bool expresion = ponderacion_.EleccionEsExpresion();
    btnEnsPro_->setEnabled(elegida);
    btnBorrar_->setEnabled(elegida);
    editExpAri_->setEnabled(expresion);
    btnCalc_->setEnabled(expresion);
    editExpAri_->setPlainText(QString::fromStdString(ponderacion_.Expresion));
    mostrando_ = false;
}

void TformActPon::listboxSelVarClick() {
    if (mostrando_) return;
    const std::vector<int> elegidas = controles::IndicesSeleccionados(listboxSelVar_);
    // An empty selection becomes -1, the same "no weight" choice that btnBorrarClick makes.
    ponderacion_.Elegir(elegidas.empty() ? -1 : elegidas.front());
    MostrarEleccion();
}

void TformActPon::btnBorrarClick() {
    ponderacion_.Elegir(-1);
    MostrarEleccion();
}

void TformActPon::btnCrearVarExpAriClick() {
    // A negative result means no variable was created, and the window stays as it was. Otherwise
    // the list is refilled first, so that the new variable has a row to be selected.
    if (ponderacion_.CrearVariableExpresion() < 0) return;
    LlenarLista();
    MostrarEleccion();
    editExpAri_->setFocus();
}

void TformActPon::btnCalcClick() {
    // The calculator starts from the text as typed, so the memo is read first.
    ponderacion_.Expresion = editExpAri_->toPlainText().toStdString();
    // The result variable is put on the exclusion list while the calculator is open. Clear then
    // empties the whole list, whether the calculator was accepted or cancelled.
    ListaExclusion().Anadir(Resultado());
    TformCalAri calculadora(this, ponderacion_.Eleccion(), ponderacion_.Expresion);
    if (calculadora.exec() == QDialog::Accepted) editExpAri_->setPlainText(QString::fromStdString(calculadora.Expresion()));
    ListaExclusion().Clear();
}

bool TformActPon::AbrirInformacion(const std::string& fichero) {
    const bool leida = ponderacion_.AbrirInformacion(fichero);
    // Redrawn even when the read fails, so the window matches whatever the engine now holds.
    MostrarEleccion();
    return leida;
}

std::string TformActPon::GuardarInformacion(const std::string& fichero) {
    return ponderacion_.GuardarInformacion(fichero);
}

void TformActPon::btnAceptarClick() {
    // The engine does not see the memo, so its text must be handed over before Aceptar runs.
    ponderacion_.Expresion = editExpAri_->toPlainText().toStdString();
    AccionesAceptacion interfaz = AccionesInterfaz();
    // The OK result ends the dialog; the frame's close is not one of its steps.
    interfaz.modal = [this] { done(QDialog::Accepted); };
    ponderacion_.Aceptar(interfaz);
}

void Ponderar(QWidget* owner) {
    if (!EntradaEstudioActual() || !HayVariablesPonderables()) return;
    // Counted beforehand because the dialog can create variables. If 12 become 13 the main window
    // is refreshed, even when the dialog was cancelled.
    const int variables = NumVariables();
    {
        TformActPon dialogo(owner, VariablePonderacion());
        // The result is read while the dialog still exists; the block destroys it before the steps
        // below, which run after a cancel too.
        if (dialogo.exec() == QDialog::Accepted) AplicarPonderacion(dialogo.Ponderacion());
    }
    if (NumVariables() > variables) controles::RefrescarPrincipal(owner);
    FijarContextoAyuda(kAyudaPrincipal);
    AvisarPonderacion(owner);
}

void AvisarPonderacion(QWidget* desde) {
    // The search starts at desde itself and climbs to the first main window. With a null desde, or
    // no main window above it, nothing is posted.
    for (QWidget* w = desde; w; w = w->parentWidget())
        if (auto* principal = qobject_cast<TFormPrinc*>(w)) {
            // postEvent takes ownership of the event, which must therefore come from new, and
            // returns at once; the main window handles it later from the event loop.
            QCoreApplication::postEvent(principal, new QEvent(static_cast<QEvent::Type>(QEvent::User + kMensajePonderacion)));
            return;
        }
}
