/*
 * Lets the user pick one variable name from a list, with a read-only field showing the current
 * pick. A click copies the item into the field, accepting copies the field into the string behind
 * VariableElegida, and Elegir copies that string to its caller. Because the string is shared by
 * the whole program, each acceptance overwrites the previous one, while a cancel leaves it alone.
 */
#include "variables/ui/FRSelUnaVar.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/SelVar.h"

namespace {

const char kNombre[] = "TFormSelUnaVar";

}  // namespace

// A function-local static is created on first use and lives until the program ends, so the
// returned reference stays valid after the form is gone.
std::string& VariableElegida() {
    static std::string nombre;
    return nombre;
}

TFormSelUnaVar::TFormSelUnaVar(QWidget* owner, const std::string& nombre)
    : TDialogo(owner, QString::fromUtf8(kNombre)),
      varSel_(new QLineEdit(QString::fromStdString(nombre), this)),
      lista_(new QListWidget(this)) {
    setWindowTitle(QStringLiteral("Selecciona una variable"));
    varSel_->setObjectName(QStringLiteral("VarSel"));
    // Typing is barred, so the text can come only from the list or from the name passed in.
    varSel_->setReadOnly(true);
    varSel_->setProperty("sinTraducir", true);
    lista_->setObjectName(QStringLiteral("ListBoxVar"));
    lista_->setProperty("sinTraducir", true);
    const TEstudi& e = EstudioActual();
    for (int i : VariablesElegiblesUna(e)) lista_->addItem(QString::fromStdString(e.NombreVariable(i)));
    auto* aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("btnAceptar"));
    aceptar->setDefault(true);
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(varSel_);
    columna->addWidget(lista_, 1);
    columna->addLayout(botones);
    connect(lista_, &QListWidget::itemClicked, this, &TFormSelUnaVar::ListBoxVarClick);
    // A double click does the same as a single one: it fills the field and leaves the dialog open.
    connect(lista_, &QListWidget::itemDoubleClicked, this, &TFormSelUnaVar::ListBoxVarClick);
    connect(aceptar, &QPushButton::clicked, this, &TFormSelUnaVar::btnAceptarClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    resize(260, 320);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
}

// On a cancel nombre keeps its value.
bool TFormSelUnaVar::Elegir(QWidget* owner, std::string& nombre) {
    TFormSelUnaVar dialogo(owner, nombre);
    if (dialogo.exec() != QDialog::Accepted) return false;
    nombre = VariableElegida();
    return true;
}

void TFormSelUnaVar::ListBoxVarClick() {
    if (QListWidgetItem* item = lista_->currentItem()) varSel_->setText(item->text());
}

void TFormSelUnaVar::btnAceptarClick() {
    // Accepting without having clicked an entry stores the text the field opened with.
    VariableElegida() = varSel_->text().toStdString();
    accept();
}
