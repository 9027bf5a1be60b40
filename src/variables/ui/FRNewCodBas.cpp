#include "variables/ui/FRNewCodBas.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "formula/ui/FRCalLog.h"
#include "shell/ui/Traductor.h"
#include "variables/BasesTabulacion.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/FRBasesCod.h"

TFormNewCodBas::TFormNewCodBas(QWidget* owner, int base, bool ponderada)
    : TDialogo(owner, QStringLiteral("TFormNewCodBas")),
      modelo_(base, ponderada),
      combo_(new QComboBox(this)),
      checkPon_(new QCheckBox(QStringLiteral("Ponderada"), this)),
      radio_(new QButtonGroup(this)),
      editNom_(new QLineEdit(this)),
      editDef_(new QLineEdit(this)),
      btnCalc_(BotonDialogo("Calculadora lógica", "btnCalc", this)),
      labelVariables_(new QLabel(this)),
      labelCodigos_(new QLabel(this)) {
    setWindowTitle(QString::fromUtf8(TNewCodBas::kTitulo));
    combo_->setObjectName(QStringLiteral("ComboBas"));
    combo_->setProperty("sinTraducir", true);
    checkPon_->setObjectName(QStringLiteral("CheckPon"));
    checkPon_->setChecked(ponderada);
    for (QLineEdit* e : {editNom_, editDef_}) e->setProperty("sinTraducir", true);
    editNom_->setObjectName(QStringLiteral("EditNom"));
    editNom_->setMaxLength(TDefinicionBases::kLimiteNombre);
    editDef_->setObjectName(QStringLiteral("EditDef"));
    editDef_->setMaxLength(TDefinicionBases::kLimiteCondicion);
    for (QLabel* l : {labelVariables_, labelCodigos_}) l->setProperty("sinTraducir", true);
    auto* caja = new QGroupBox(QStringLiteral("Base"), this);
    auto* radios = new QHBoxLayout(caja);
    for (const char* t : {"Existente", "Crear una nueva"}) {
        auto* r = new QRadioButton(QString::fromUtf8(t), caja);
        radio_->addButton(r, radio_->buttons().size());
        radios->addWidget(r);
    }
    auto* campos = new QFormLayout;
    campos->addRow(combo_);
    campos->addRow(QStringLiteral("Nombre"), editNom_);
    auto* condicion = new QHBoxLayout;
    condicion->addWidget(editDef_);
    condicion->addWidget(btnCalc_);
    campos->addRow(QStringLiteral("Condición"), condicion);
    QPushButton* definir = BotonDialogo("Definir bases", "btnGesBas", this);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(labelVariables_);
    columna->addWidget(labelCodigos_);
    columna->addWidget(caja);
    columna->addLayout(campos);
    columna->addWidget(checkPon_);
    columna->addLayout(BarraAceptar(this, {definir}));
    findChild<QPushButton*>(QStringLiteral("btnAyuda"))->hide();
    findChild<QPushButton*>(QStringLiteral("btnAceptar"))->setObjectName(QStringLiteral("BitBtn1"));
    connect(radio_, &QButtonGroup::idClicked, this, &TFormNewCodBas::RadioNuevaClick);
    connect(combo_, &QComboBox::currentIndexChanged, this, &TFormNewCodBas::ComboBasChange);
    connect(btnCalc_, &QPushButton::clicked, this, &TFormNewCodBas::btnCalcClick);
    connect(definir, &QPushButton::clicked, this, &TFormNewCodBas::btnGesBasClick);
    connect(findChild<QPushButton*>(QStringLiteral("BitBtn1")), &QPushButton::clicked, this,
            &TFormNewCodBas::BitBtn1Click);
    connect(findChild<QPushButton*>(QStringLiteral("btnCancelar")), &QPushButton::clicked, this, &QDialog::reject);
    LlenarCombo();
    radio_->button(modelo_.CrearNueva ? 1 : 0)->setChecked(true);
    RadioNuevaClick();
    resize(480, 280);
    TraducirFormulario(this);
}

bool TFormNewCodBas::Elegir(QWidget* owner, const QString& variables, const QString& codigos, int& base,
                            bool& ponderada, const TrasGestionar& trasGestionar) {
    TFormNewCodBas dialogo(owner, base, ponderada);
    dialogo.trasGestionar_ = trasGestionar;
    dialogo.LabelVariables()->setText(variables);
    dialogo.LabelCodigos()->setText(codigos);
    if (dialogo.exec() != QDialog::Accepted) return false;
    base = dialogo.Modelo().Base;
    ponderada = dialogo.CheckPon()->isChecked();
    return true;
}

void TFormNewCodBas::LlenarCombo() {
    const QSignalBlocker bloqueo(combo_);
    combo_->clear();
    for (const std::string& n : TNewCodBas::Nombres()) combo_->addItem(QString::fromStdString(n));
    combo_->setCurrentIndex(modelo_.Base);
}

void TFormNewCodBas::RadioNuevaClick() {
    if (combo_->count() == 0) radio_->button(1)->setChecked(true);
    modelo_.CrearNueva = radio_->checkedId() == 1;
    combo_->setEnabled(!modelo_.CrearNueva);
    editNom_->setEnabled(modelo_.CrearNueva);
    editDef_->setEnabled(modelo_.CrearNueva);
    btnCalc_->setEnabled(modelo_.CrearNueva);
    if (modelo_.CrearNueva) {
        editNom_->clear();
        editDef_->clear();
    } else {
        ComboBasChange();
    }
}

void TFormNewCodBas::ComboBasChange() {
    modelo_.Base = combo_->currentIndex();
    if (modelo_.CrearNueva) return;
    const TNewCodBas elegida(modelo_.Base, false);
    editNom_->setText(QString::fromStdString(elegida.Nombre));
    editDef_->setText(QString::fromStdString(elegida.Condicion));
}

void TFormNewCodBas::btnCalcClick() {
    std::string texto = editDef_->text().toStdString();
    if (TformCalLog::Editar(this, texto)) editDef_->setText(QString::fromStdString(texto));
}

void TFormNewCodBas::btnGesBasClick() {
    std::vector<int> mapa;
    if (!TformBasesCod::Ejecutar(this, mapa)) return;
    const int base = modelo_.Base;
    modelo_.Base = base >= 0 && base < static_cast<int>(mapa.size()) ? mapa[static_cast<std::size_t>(base)] : -1;
    if (trasGestionar_) trasGestionar_(mapa);
    LlenarCombo();
}

void TFormNewCodBas::BitBtn1Click() {
    modelo_.Nombre = editNom_->text().toStdString();
    modelo_.Condicion = editDef_->text().toStdString();
    if (!modelo_.Aceptar()) return;
    LlenarCombo();
    accept();
}
