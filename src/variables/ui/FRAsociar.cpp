#include "variables/ui/FRAsociar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "variables/AsociarVariables.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/SubdialogosPropsVar.h"

using namespace controles;

namespace {

// "&Aceptar" (default, OK) and "&Cancelar" (Cancel) at the right of a row.
QHBoxLayout* PieAceptarCancelar(QDialog* dialogo, const char* aceptar, const char* cancelar) {
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    QPushButton* si = Boton(aceptar, "&Aceptar", dialogo);
    si->setDefault(true);
    QPushButton* no = Boton(cancelar, "&Cancelar", dialogo);
    QObject::connect(no, &QPushButton::clicked, dialogo, &QDialog::reject);
    pie->addWidget(si);
    pie->addWidget(no);
    return pie;
}

// A fixed frame at least that wide that still shows every text whole.
void FijarMarco(QDialog* dialogo, int ancho) {
    dialogo->setMinimumWidth(ancho);
    dialogo->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace

// ---- "Número de copias"

TFormNumCopias::TFormNumCopias(QWidget* owner) : TDialogo(owner, QStringLiteral("TFormNumCopias")) {
    setWindowTitle(QStringLiteral("Número de copias"));
    spinCop_ = new QSpinBox(this);
    spinCop_->setObjectName(QStringLiteral("SpinCop"));
    spinCop_->setRange(1, kMaxCopias);
    spinCop_->setValue(1);
    spinCop_->installEventFilter(this);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(Etiqueta("Se va copiar la/s variable/s desde el portapapeles", this));
    columna->addWidget(spinCop_);
    QHBoxLayout* pie = PieAceptarCancelar(this, "BitBtn2", "BitBtn1");
    connect(findChild<QPushButton*>(QStringLiteral("BitBtn2")), &QPushButton::clicked, this, &QDialog::accept);
    columna->addLayout(pie);
    FijarMarco(this, 322);
    TraducirFormulario(this);
}

int TFormNumCopias::Copias() const { return spinCop_->value(); }

// Enter in the number field presses "&Aceptar".
bool TFormNumCopias::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == spinCop_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            spinCop_->interpretText();
            accept();
            return true;
        }
    }
    return TDialogo::eventFilter(objeto, evento);
}

// ---- "Bloc de Gravació"

TFormBlocGrav::TFormBlocGrav(QWidget* owner, std::vector<int> variables)
    : TDialogo(owner, QStringLiteral("TFormBlocGrav")), variables_(std::move(variables)) {
    setWindowTitle(QStringLiteral("Bloc de Gravació"));
    QGroupBox* grupo = Grupo("GrupoBloc", "Nom del Bloc", this);
    editBloc_ = new QLineEdit(grupo);
    editBloc_->setObjectName(QStringLiteral("editBloc"));
    editBloc_->setText(QString::fromStdString(BloquePropuesto(variables_)));
    (new QVBoxLayout(grupo))->addWidget(editBloc_);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(grupo);
    columna->addLayout(PieAceptarCancelar(this, "btnAcceptar", "btnCancelar"));
    connect(findChild<QPushButton*>(QStringLiteral("btnAcceptar")), &QPushButton::clicked, this,
            &TFormBlocGrav::btnAcceptarClick);
    FijarMarco(this, 319);
    TraducirFormulario(this);
}

void TFormBlocGrav::showEvent(QShowEvent* evento) {
    TDialogo::showEvent(evento);
    editBloc_->setFocus();
    editBloc_->selectAll();
}

void TFormBlocGrav::btnAcceptarClick() {
    editBloc_->setText(QString::fromStdString(AsignarBloque(variables_, editBloc_->text().toStdString())));
    accept();
}

// ---- "Asociar grupo"

TFormAsoGrp::TFormAsoGrp(QWidget* owner, std::vector<int> variables)
    : TDialogo(owner, QStringLiteral("TFormAsoGrp"), kContextoAyuda), variables_(std::move(variables)) {
    QGroupBox* grupo = Grupo("GrupoGrupo", "Grupo", this);
    comboGrup_ = new QComboBox(grupo);
    comboGrup_->setObjectName(QStringLiteral("ComboGrup"));
    comboGrup_->setProperty("sinTraducir", true);
    botoGrups_ = Boton("botoGrups", "&Grupos", grupo);
    botoGrups_->setEnabled(static_cast<bool>(SubdialogoPropsVar("botoGrups")));
    connect(botoGrups_, &QPushButton::clicked, this, &TFormAsoGrp::botoGrupsClick);
    auto* fila = new QHBoxLayout(grupo);
    fila->addWidget(comboGrup_, 1);
    fila->addWidget(botoGrups_);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(grupo);
    columna->addLayout(PieAceptarCancelar(this, "btnAcceptar", "btnCancelar"));
    connect(findChild<QPushButton*>(QStringLiteral("btnAcceptar")), &QPushButton::clicked, this,
            &TFormAsoGrp::btnAcceptarClick);
    FijarMarco(this, 282);
    TraducirFormulario(this);
    setWindowTitle(QString::fromStdString(TituloAsociarGrupo(variables_)));
    LlenarGrupos(true);
}

void TFormAsoGrp::LlenarGrupos(bool comun) {
    comboGrup_->clear();
    for (const std::string& entrada : EntradasGrupos()) comboGrup_->addItem(QString::fromStdString(entrada));
    ColorBoton(botoGrups_, NumGrupos(EstudioActual()) > 0);
    const std::vector<int> primera = variables_.empty() ? std::vector<int>{} : std::vector<int>{variables_.front()};
    comboGrup_->setCurrentIndex(EntradaGrupoInicial(comun ? variables_ : primera));
}

void TFormAsoGrp::botoGrupsClick() {
    if (const AbridorSubdialogo abrir = SubdialogoPropsVar("botoGrups")) abrir(this, variables_);
    LlenarGrupos(false);
}

void TFormAsoGrp::btnAcceptarClick() {
    AsignarGrupoVariables(variables_, comboGrup_->currentIndex());
    accept();
}
