/*
 * Shows the text export options and hands them to the engine. The constructor builds the controls
 * through the shared c_ group, connects them and then fills in the defaults with btnRestClick.
 * Nothing is kept in step while the user edits: Opciones reads the widgets afresh when
 * btnAceptarClick asks for them.
 */
#include "io/ui/FRExpTxt.h"

#include <QCheckBox>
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
    checkNomVar_ = new QCheckBox(QStringLiteral("Incluir nombres de variables"), this);
    auto* restablecer = new QPushButton(QStringLiteral("Restablecer"), this);
    auto* aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    auto* botones = new QHBoxLayout;
    botones->addWidget(restablecer);
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(c_.CrearTipo(this));
    arriba->addWidget(c_.CrearComillas(this));
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(arriba);
    columna->addWidget(checkNomVar_);
    columna->addWidget(c_.CrearSeparadores(this));
    columna->addLayout(botones);
    aceptar->setDefault(true);
    // These connections follow the layout code because the c_ radio pointers are used here and
    // must already point to created buttons.
    for (QRadioButton* r : {c_.radioTab, c_.radioPunCom, c_.radioComa, c_.radioBlanco, c_.radioOtro, c_.radioTamFij})
        connect(r, &QRadioButton::toggled, this, [this] { c_.Habilitar(); });
    connect(restablecer, &QPushButton::clicked, this, &TformExpTxt::btnRestClick);
    connect(aceptar, &QPushButton::clicked, this, &TformExpTxt::btnAceptarClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    btnRestClick();
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
    setWindowTitle(Tr(QString::fromUtf8(kTituloExportacionTexto)) + QStringLiteral(" ") + fichero);
}

void TformExpTxt::btnRestClick() {
    c_.radioWindows->setChecked(true);
    checkNomVar_->setChecked(true);
    c_.radioComDob->setChecked(true);
    c_.radioTab->setChecked(true);
    c_.editOtro->setText(QStringLiteral("_"));
    c_.editTamFij->setText(QStringLiteral("8"));
    // Called explicitly because setChecked on a button that is already checked emits no toggled
    // signal, so the connections alone could miss this reset.
    c_.Habilitar();
}

OpcionesExportacionTexto TformExpTxt::Opciones() const {
    OpcionesExportacionTexto o;
    o.fichero = fichero_.toStdString();
    o.msdos = c_.radioMSDOS->isChecked();
    o.nombres = checkNomVar_->isChecked();
    o.comillas = c_.Comillas();
    o.tamanoFijo = c_.radioTamFij->isChecked();
    o.separador = c_.Separador();
    // An empty "other" box falls back to "_", the same text btnRestClick puts there.
    if (c_.radioOtro->isChecked() && o.separador.empty()) o.separador = "_";
    return o;
}

// The width goes along as trimmed text, unparsed, beside the options. A false result leaves the
// dialog open with the user's choices intact.
void TformExpTxt::btnAceptarClick() {
    if (AceptarExportacionTexto(EstudioActual(), Opciones(), c_.editTamFij->text().trimmed().toStdString())) accept();
}
