#include "io/ui/FRExpTxt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

namespace {

const char kNombre[] = "TformExpTxt";

}  // namespace

TformExpTxt::TformExpTxt(QWidget* owner, const QString& fichero) : TDialogo(owner, kNombre), fichero_(fichero) {
    auto* tipo = new QGroupBox(QStringLiteral("Tipo de Texto"), this);
    auto* enTipo = new QVBoxLayout(tipo);
    radioWindows_ = new QRadioButton(QStringLiteral("&Windows"), tipo);
    radioMSDOS_ = new QRadioButton(QStringLiteral("MS-&DOS"), tipo);
    enTipo->addWidget(radioWindows_);
    enTipo->addWidget(radioMSDOS_);
    checkNomVar_ = new QCheckBox(QStringLiteral("Incluir nombres de variables"), this);
    auto* texto = new QGroupBox(QStringLiteral("Columna de texto"), this);
    auto* enTexto = new QVBoxLayout(texto);
    radioComDob_ = new QRadioButton(QStringLiteral("Comillas &dobles ( \" )"), texto);
    radioComSim_ = new QRadioButton(QStringLiteral("Comillas &simples ( ' )"), texto);
    radioNada_ = new QRadioButton(QStringLiteral("&Nada"), texto);
    for (QRadioButton* r : {radioComDob_, radioComSim_, radioNada_}) enTexto->addWidget(r);

    auto* restablecer = new QPushButton(QStringLiteral("Restablecer"), this);
    auto* aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    auto* botones = new QHBoxLayout;
    botones->addWidget(restablecer);
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(tipo);
    arriba->addWidget(texto);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(arriba);
    columna->addWidget(checkNomVar_);
    columna->addWidget(CrearSeparadores());
    columna->addLayout(botones);
    aceptar->setDefault(true);
    connect(restablecer, &QPushButton::clicked, this, &TformExpTxt::btnRestClick);
    connect(aceptar, &QPushButton::clicked, this, &TformExpTxt::btnAceptarClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    btnRestClick();
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
    setWindowTitle(Tr(QString::fromUtf8(kTituloExportacionTexto)) + QStringLiteral(" ") + fichero);
}

QWidget* TformExpTxt::CrearSeparadores() {
    auto* grupo = new QGroupBox(QStringLiteral("Separador de columnas"), this);
    auto* rejilla = new QGridLayout(grupo);
    auto* botones = new QButtonGroup(grupo);
    const auto radio = [&](const QString& texto, int fila, int col) {
        auto* r = new QRadioButton(texto, grupo);
        botones->addButton(r);
        rejilla->addWidget(r, fila, col);
        connect(r, &QRadioButton::toggled, this, &TformExpTxt::Habilitar);
        return r;
    };
    radioTab_ = radio(QStringLiteral("&Tabulador"), 0, 0);
    radioPunCom_ = radio(QStringLiteral("P&unto y coma ( ; )"), 1, 0);
    radioComa_ = radio(QStringLiteral("Co&ma ( , )"), 2, 0);
    radioBlanco_ = radio(QStringLiteral("&Blanco"), 0, 1);
    radioOtro_ = radio(QStringLiteral("&Otro"), 1, 1);
    radioTamFij_ = radio(QStringLiteral("Co&lumna tamaño fijo"), 2, 1);
    editOtro_ = new QLineEdit(grupo);
    editOtro_->setMaxLength(1);
    editTamFij_ = new QLineEdit(grupo);
    editTamFij_->setMaxLength(3);
    rejilla->addWidget(editOtro_, 1, 2);
    rejilla->addWidget(editTamFij_, 2, 2);
    return grupo;
}

void TformExpTxt::Habilitar() {
    editOtro_->setEnabled(radioOtro_->isChecked());
    editTamFij_->setEnabled(radioTamFij_->isChecked());
}

void TformExpTxt::btnRestClick() {
    radioWindows_->setChecked(true);
    checkNomVar_->setChecked(true);
    radioComDob_->setChecked(true);
    radioTab_->setChecked(true);
    editOtro_->setText(QStringLiteral("_"));
    editTamFij_->setText(QStringLiteral("8"));
    Habilitar();
}

OpcionesExportacionTexto TformExpTxt::Opciones() const {
    OpcionesExportacionTexto o;
    o.fichero = fichero_.toStdString();
    o.msdos = radioMSDOS_->isChecked();
    o.nombres = checkNomVar_->isChecked();
    o.comillas = radioComDob_->isChecked() ? '"' : radioComSim_->isChecked() ? '\'' : 0;
    o.tamanoFijo = radioTamFij_->isChecked();
    if (radioTab_->isChecked()) o.separador = "\t";
    else if (radioPunCom_->isChecked()) o.separador = ";";
    else if (radioComa_->isChecked()) o.separador = ",";
    else if (radioBlanco_->isChecked()) o.separador = " ";
    else if (radioOtro_->isChecked()) o.separador = editOtro_->text().isEmpty() ? "_" : editOtro_->text().toStdString();
    return o;
}

void TformExpTxt::btnAceptarClick() {
    if (AceptarExportacionTexto(EstudioActual(), Opciones(), editTamFij_->text().trimmed().toStdString())) accept();
}
