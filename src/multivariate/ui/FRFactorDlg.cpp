/*
 * Gathers the options of a principal components analysis in a modal dialog and hands them to
 * factor_, which reads, writes and runs them. Montar builds the controls, Mostrar fills them from
 * factor_, and Tomar goes the other way before each file operation and before accepting. The
 * chosen criterion also decides which of the two number fields is visible; CriteriosClick keeps
 * that in step both after a click and after Mostrar.
 */
#include "multivariate/ui/FRFactorDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "multivariate/ui/ControlesMultivariante.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/BarraInformacion.h"
#include "variables/ui/ControlesDialogo.h"

namespace {

constexpr int kAyudaFactorial = 53;

QCheckBox* Casilla(const char* nombre, const char* texto, QWidget* padre) {
    auto* c = new QCheckBox(QString::fromUtf8(texto), padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

QLineEdit* Edicion(const char* nombre, QWidget* padre) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setMaximumWidth(80);
    return e;
}

}  // namespace

// The lists come before elector_, which refers to them, and Montar before Mostrar, which uses the
// controls without testing for null.
TformFactorDlg::TformFactorDlg(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorFactorDlg(), QStringLiteral("TformFactorDlg"), kAyudaFactorial,
                             {.bloquear = true}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      elector_(this, *listboxVar_, *listboxCol_, FormaElector::Copiar, Qt::RightButton) {
    setWindowTitle(QString::fromUtf8(kTituloFactorDlg));
    Montar();
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TformFactorDlg::Montar() {
    QPushButton* aCol = controles::Boton("btnVarCol", ">", this);
    QPushButton* deCol = controles::Boton("btnColVar", "<", this);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(aCol, deCol));
    listas->addWidget(EnmarcarControl("grpAnalizar", "Variables a analizar", listboxCol_, this), 1);

    QGroupBox* criterios = controles::Grupo("Criterios", "Criterios", this);
    auto* rejilla = new QGridLayout(criterios);
    // The position in criterios_ is the number stored in factor_.Criterios: 0 for eigenvalues, 1
    // for the percentage of variance, 2 for the number of factors.
    criterios_[0] = RadioAnalisis("CriterioValores", "Valores propios mayor o igual que 1.0", criterios);
    criterios_[1] = RadioAnalisis("CriterioVarianza", "% de varianza a explicar", criterios);
    criterios_[2] = RadioAnalisis("CriterioFactores", "Número de factores determinado", criterios);
    edit1_ = Edicion("Edit1", criterios);
    edit2_ = Edicion("Edit2", criterios);
    for (int i = 0; i < 3; ++i) {
        rejilla->addWidget(criterios_[static_cast<std::size_t>(i)], i, 0);
        // clicked comes from the user's action and not from setChecked, so code that marks a radio
        // must call CriteriosClick itself, as Mostrar does.
        connect(criterios_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, &TformFactorDlg::CriteriosClick);
    }
    // Each field shares the row of its criterion: edit1_ with index 1 and edit2_ with index 2. Row
    // 0 has none, because its threshold is fixed in the text.
    rejilla->addWidget(edit1_, 1, 1);
    rejilla->addWidget(edit2_, 2, 1);

    // Position 0 of valores_ is elimination and position 1 is substitution, the same numbers that
    // factor_.Valores holds.
    QGroupBox* valores = GrupoValoresPerdidos(this, valores_[0], valores_[1]);
    guardarPun_ = Casilla("GuardarPun", "Guardar puntuaciones factoriales (regresión)", this);
    mosGra_ = Casilla("MosGra", "Representación gráfica", this);
    auto* casillas = new QVBoxLayout;
    casillas->addWidget(guardarPun_);
    casillas->addWidget(mosGra_);
    casillas->addStretch(1);
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(criterios);
    opciones->addWidget(valores);
    opciones->addLayout(casillas);

    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(opciones);
    columna->addLayout(BarraInformacion(this, listboxVar_, "btnGuaTab"));
    findChild<QPushButton*>(QStringLiteral("btnEnsPro"))->setEnabled(listboxVar_->count() > 0);
    connect(aCol, &QPushButton::clicked, this, &TformFactorDlg::btnVarColClick);
    connect(deCol, &QPushButton::clicked, this, &TformFactorDlg::btnColVarClick);
    resize(640, 480);
}

void TformFactorDlg::Mostrar() {
    controles::LlenarListaVariables(listboxVar_, CandidatasFactorial());
    controles::LlenarListaVariables(listboxCol_, factor_.Variables);
    // Both settings index fixed arrays directly, so Criterios must lie between 0 and 2 and Valores
    // must be 0 or 1.
    criterios_[static_cast<std::size_t>(factor_.Criterios)]->setChecked(true);
    valores_[static_cast<std::size_t>(factor_.Valores)]->setChecked(true);
    edit1_->setText(QString::fromStdString(factor_.Edit1));
    edit2_->setText(QString::fromStdString(factor_.Edit2));
    guardarPun_->setChecked(factor_.GuardarPun);
    mosGra_->setChecked(factor_.MosGra);
    // Needed because setChecked above does not emit clicked; without it the number fields could
    // stay visible for the wrong criterion.
    CriteriosClick();
}

void TformFactorDlg::Tomar() {
    // The list is emptied and refilled through Anadir in the order of the choice. Without the
    // clear, a second Tomar would add to the variables of the first.
    factor_.Variables.clear();
    for (const int v : elector_.Elegidas()) factor_.Anadir(v);
    // Stores the index of the marked radio: with the third one marked, Criterios becomes 2. If
    // none were marked the earlier value would stay.
    for (int i = 0; i < 3; ++i)
        if (criterios_[static_cast<std::size_t>(i)]->isChecked()) factor_.Criterios = i;
    factor_.Valores = valores_[1]->isChecked() ? 1 : 0;
    // Both texts are stored even when hidden, so changing the criterion and returning to it does
    // not lose the number typed.
    factor_.Edit1 = edit1_->text().toStdString();
    factor_.Edit2 = edit2_->text().toStdString();
    factor_.GuardarPun = guardarPun_->isChecked();
    factor_.MosGra = mosGra_->isChecked();
}

void TformFactorDlg::CriteriosClick() {
    edit1_->setVisible(criterios_[1]->isChecked());
    edit2_->setVisible(criterios_[2]->isChecked());
}

void TformFactorDlg::btnVarColClick() { elector_.Elegir(); }

void TformFactorDlg::btnColVarClick() { elector_.Devolver(); }

// Besides giving the variables back it empties both number fields. The criterion, the
// missing-value choice and the check boxes are not reset.
void TformFactorDlg::btnRestClick() {
    elector_.DevolverTodas();
    edit1_->clear();
    edit2_->clear();
}

bool TformFactorDlg::AbrirInformacion(const std::string& fichero) {
    // The screen is stored first and shown again afterwards, whatever the result, so a setting the
    // reading leaves alone keeps its typed value.
    Tomar();
    const bool leida = factor_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TformFactorDlg::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return factor_.GuardarInformacion(fichero);
}

void TformFactorDlg::btnAceptarClick() {
    Tomar();
    AccionesAceptacion acciones = AccionesInterfaz();
    // The views change only when the scores were kept as variables.
    acciones.refrescar = [this, refrescar = acciones.refrescar](PasoAceptacion paso) {
        // refrescar here is the copy of the original action captured before the member was
        // replaced; calling acciones.refrescar instead would call this lambda again. The original
        // may be empty, hence the second test. GuardarPun is read when the step arrives, not when
        // the lambda is built.
        if (factor_.GuardarPun && refrescar) refrescar(paso);
    };
    factor_.Aceptar(acciones);
}
