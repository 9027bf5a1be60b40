/*
 * Lets the user pick variables, a cut point and a control proportion, and runs the binomial test
 * on them. The constructor fills the left list with the variables of accepted types, and the two
 * arrow buttons work through elector_, which ties that list to the one on the right. Accepting
 * gathers the right list and the other entries into a TPruebaBinomial and runs it against the
 * results document. The dialog closes only if the run succeeds.
 */
#include "stats/ui/FrBinomial.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "formula/ui/FRCalAri.h"
#include "model/Misc.h"
#include "model/ui/ImageListBox.h"
#include "output/DocumentoResultados.h"
#include "shell/ui/Botones.h"
#include "shell/ui/Traductor.h"
#include "stats/SalidaEstadisticos.h"
#include "study/EstudioActual.h"
#include "transform/ui/DialogoTransformacion.h"
#include "variables/ui/ControlesDialogo.h"

namespace {

// Adds to controles::Grupo a layout holding one widget; the layout makes the group that widget's
// parent.
QGroupBox* Grupo(const char* nombre, const char* titulo, QWidget* contenido, QWidget* padre) {
    QGroupBox* g = controles::Grupo(nombre, titulo, padre);
    (new QVBoxLayout(g))->addWidget(contenido);
    return g;
}

}  // namespace

TFormBinomial::TFormBinomial(QWidget* owner)
    : TDialogo(owner, QStringLiteral("TFormBinomial")), guardia_(true, false, true) {
    setWindowTitle(QString::fromUtf8(kTituloBinomial));
    listboxVar_ = controles::ListaVariables("listboxVar", this, true);
    listboxCol_ = controles::ListaVariables("listboxCol", this, true);
    std::vector<int> indices;
    // Type codes a variable must have to be offered; variables of other types are left out of the
    // list.
    const std::vector<int> tipos{1, 3, 4, 10, 13};
    for (int i = 0; i < NumVariables(); ++i)
        if (std::count(tipos.begin(), tipos.end(), VariablePorIndice(i)->Objeto->TipoDato())) indices.push_back(i);
    controles::LlenarListaVariables(listboxVar_, indices);
    // Created after both lists exist, since it works on them directly.
    elector_ = std::make_unique<TElectorDosListas>(this, *listboxVar_, *listboxCol_, FormaElector::Copiar);
    auto* btnVarCol = controles::Boton("btnVarCol", ">", this);
    auto* btnColVar = controles::Boton("btnColVar", "<", this);
    connect(btnVarCol, &QPushButton::clicked, this, &TFormBinomial::btnVarColClick);
    connect(btnColVar, &QPushButton::clicked, this, &TFormBinomial::btnColVarClick);

    QGroupBox* corte = controles::Grupo("RadioGroupPCorte", "Punto de corte", this);
    radioGroupPCorte_ = new QButtonGroup(this);
    auto* radios = new QGridLayout(corte);
    // The position in this array becomes the button id, and btnAceptarClick casts that id to
    // PuntoCorte. The texts must therefore keep the order of the enum's values.
    const char* textos[] = {"media", "mediana", "moda", "condición de corte:"};
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(textos[i]), corte);
        r->setObjectName(QStringLiteral("RadioPCorte%1").arg(i));
        radioGroupPCorte_->addButton(r, i);
        radios->addWidget(r, i, 0);
    }
    // In an exclusive group one button stays checked from here on, so checkedId never gives -1.
    radioGroupPCorte_->button(0)->setChecked(true);
    editExpAri_ = new QLineEdit(corte);
    editExpAri_->setObjectName(QStringLiteral("EditExpAri"));
    btnCalc_ = controles::Boton("btnCalc", "...", corte);
    btnCalc_->setToolTip(QStringLiteral("Calculadora lógica"));
    radios->addWidget(editExpAri_, 4, 0);
    radios->addWidget(btnCalc_, 4, 1);
    connect(radioGroupPCorte_, &QButtonGroup::idClicked, this, &TFormBinomial::RadioGroupPCorteClick);
    connect(btnCalc_, &QPushButton::clicked, this, &TFormBinomial::btnCalcClick);

    // Built with the separator in use, so a comma setting shows "0,50" and a point setting "0.50".
    editProporcion_ = new QLineEdit(QString::fromStdString("0" + TMisc::SeparadorDecimal() + "50"), this);
    editProporcion_->setObjectName(QStringLiteral("EditProporcion"));
    auto* proporcion = new QHBoxLayout;
    proporcion->addWidget(new QLabel(QStringLiteral("Proporción de control:"), this));
    proporcion->addWidget(editProporcion_);
    proporcion->addStretch();

    auto* listas = new QHBoxLayout;
    listas->addWidget(Grupo("GroupBoxVar", "Variables", listboxVar_, this));
    listas->addLayout(ColumnaFlechas(btnVarCol, btnColVar));
    listas->addWidget(Grupo("GroupBoxCol", "Variables a analizar", listboxCol_, this));
    auto* caja = new QDialogButtonBox(this);
    AnadirAceptarCancelar(caja, this);
    // The accept button is found by name, so AnadirAceptarCancelar must have added it before this
    // line.
    connect(caja->findChild<QPushButton*>(QStringLiteral("btnAceptar")), &QPushButton::clicked, this,
            &TFormBinomial::btnAceptarClick);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(listas, 1);
    principal->addWidget(corte);
    principal->addLayout(proporcion);
    principal->addWidget(caja);
    // setChecked does not emit idClicked, so the first state is set by hand: with the mean chosen,
    // the expression box and its calculator start disabled.
    RadioGroupPCorteClick();
    // Comes after all the widgets are created, so that their texts are there to translate.
    TraducirFormulario(this);
    resize(560, 480);
}

// Null if the group has no button with that value as its id.
QRadioButton* TFormBinomial::Corte(PuntoCorte corte) const {
    return qobject_cast<QRadioButton*>(radioGroupPCorte_->button(static_cast<int>(corte)));
}

void TFormBinomial::btnVarColClick() { elector_->Elegir(); }
void TFormBinomial::btnColVarClick() { elector_->Devolver(); }

// The expression counts only for the condition choice. Disabling the box keeps its text, so
// switching back brings it up again.
void TFormBinomial::RadioGroupPCorteClick() {
    const bool condicion = radioGroupPCorte_->checkedId() == static_cast<int>(PuntoCorte::Condicion);
    editExpAri_->setEnabled(condicion);
    btnCalc_->setEnabled(condicion);
}

// The calculator works on a copy, and the box changes only when it returns true.
void TFormBinomial::btnCalcClick() {
    std::string expresion = editExpAri_->text().toStdString();
    if (TformCalAri::Editar(this, -1, expresion)) editExpAri_->setText(QString::fromStdString(expresion));
}

void TFormBinomial::btnAceptarClick() {
    TPruebaBinomial prueba;
    // Variables go by name and in the order of the right-hand list.
    for (int i = 0; i < listboxCol_->count(); ++i) prueba.variables.push_back(listboxCol_->item(i)->text().toStdString());
    prueba.corte = static_cast<PuntoCorte>(radioGroupPCorte_->checkedId());
    // Passed on whatever the cut point, so it may hold text left over from an earlier choice.
    prueba.expresion = editExpAri_->text().toStdString();
    // Goes as typed, with no conversion or range check in this dialog.
    prueba.proporcion = editProporcion_->text().toStdString();
    SalidaResultados salida;
    // On failure the dialog stays open with its entries intact, so they can be corrected and
    // accepted again.
    if (!prueba.Ejecutar(salida)) return;
    // There may be no results view, and then the dialog simply closes.
    if (VistaResultados* vista = Resultados().Vista()) vista->MostrarVentana();
    accept();
}
