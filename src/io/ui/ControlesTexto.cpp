/*
 * Builds three boxes of radio buttons for text files and turns the choices made in them into a
 * quote character and a separator. The Crear methods fill the pointers that the readers use
 * without a null test, so CrearComillas must come before Comillas, and CrearSeparadores before
 * Separador and Habilitar. The widgets belong to their boxes and the boxes to padre; the struct
 * deletes nothing.
 */
#include "io/ui/ControlesTexto.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The box owns the button, while the group keeps its members exclusive, so checking one unchecks
// the rest.
QRadioButton* Radio(const QString& texto, QGroupBox* grupo, QButtonGroup* botones) {
    auto* r = new QRadioButton(texto, grupo);
    botones->addButton(r);
    return r;
}

}  // namespace

QGroupBox* ControlesTexto::CrearTipo(QWidget* padre) {
    auto* grupo = new QGroupBox(QStringLiteral("Tipo de Texto"), padre);
    auto* botones = new QButtonGroup(grupo);
    auto* dentro = new QVBoxLayout(grupo);
    radioWindows = Radio(QStringLiteral("&Windows"), grupo, botones);
    radioMSDOS = Radio(QStringLiteral("MS-&DOS"), grupo, botones);
    dentro->addWidget(radioWindows);
    dentro->addWidget(radioMSDOS);
    radioWindows->setChecked(true);
    return grupo;
}

QGroupBox* ControlesTexto::CrearComillas(QWidget* padre) {
    auto* grupo = new QGroupBox(QStringLiteral("Columna de texto"), padre);
    auto* botones = new QButtonGroup(grupo);
    auto* dentro = new QVBoxLayout(grupo);
    radioComDob = Radio(QStringLiteral("Comillas &dobles ( \" )"), grupo, botones);
    radioComSim = Radio(QStringLiteral("Comillas &simples ( ' )"), grupo, botones);
    radioNada = Radio(QStringLiteral("&Nada"), grupo, botones);
    for (QRadioButton* r : {radioComDob, radioComSim, radioNada}) dentro->addWidget(r);
    radioComDob->setChecked(true);
    return grupo;
}

QGroupBox* ControlesTexto::CrearSeparadores(QWidget* padre) {
    auto* grupo = new QGroupBox(QStringLiteral("Separador de columnas"), padre);
    auto* botones = new QButtonGroup(grupo);
    auto* rejilla = new QGridLayout(grupo);
    radioTab = Radio(QStringLiteral("&Tabulador"), grupo, botones);
    radioPunCom = Radio(QStringLiteral("P&unto y coma ( ; )"), grupo, botones);
    radioComa = Radio(QStringLiteral("Co&ma ( , )"), grupo, botones);
    radioBlanco = Radio(QStringLiteral("&Blanco"), grupo, botones);
    radioOtro = Radio(QStringLiteral("&Otro"), grupo, botones);
    radioTamFij = Radio(QStringLiteral("Co&lumna tamaño fijo"), grupo, botones);
    editOtro = new QLineEdit(QStringLiteral("_"), grupo);
    // One UTF-16 unit at most, yet Separador can return more than one byte for it: "ñ" is two in
    // UTF-8.
    editOtro->setMaxLength(1);
    editTamFij = new QLineEdit(grupo);
    editTamFij->setMaxLength(3);
    rejilla->addWidget(radioTab, 0, 0);
    rejilla->addWidget(radioPunCom, 1, 0);
    rejilla->addWidget(radioComa, 2, 0);
    rejilla->addWidget(radioBlanco, 0, 1);
    rejilla->addWidget(radioOtro, 1, 1);
    rejilla->addWidget(radioTamFij, 2, 1);
    rejilla->addWidget(editOtro, 1, 2);
    rejilla->addWidget(editTamFij, 2, 2);
    radioTab->setChecked(true);
    return grupo;
}

char ControlesTexto::Comillas() const {
    return radioComDob->isChecked() ? '"' : radioComSim->isChecked() ? '\'' : 0;
}

// An empty result has two meanings, so a caller must look at radioTamFij to tell a fixed width
// from an "Otro" left blank.
std::string ControlesTexto::Separador() const {
    if (radioTab->isChecked()) return "\t";
    if (radioPunCom->isChecked()) return ";";
    if (radioComa->isChecked()) return ",";
    if (radioBlanco->isChecked()) return " ";
    return radioOtro->isChecked() ? editOtro->text().toStdString() : std::string();
}

// The Crear methods connect no signals and leave both fields enabled, so the owning dialog calls
// this after building and again when the choice changes.
void ControlesTexto::Habilitar() {
    editOtro->setEnabled(radioOtro->isChecked());
    editTamFij->setEnabled(radioTamFij->isChecked());
}
