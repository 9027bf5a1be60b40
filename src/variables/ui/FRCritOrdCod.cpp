/*
 * Asks for the order of two sort criteria with a pair of linked lists that always show opposite
 * choices after the user picks in either one. Elegir runs the dialog and returns just the first
 * list's index.
 */
#include "variables/ui/FRCritOrdCod.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/Traductor.h"
#include "variables/ui/ControlesVariables.h"

namespace {

// The item order is part of the result: index 0 is the label and 1 the value, and Elegir returns
// that index as it is.
QComboBox* Criterio(const char* nombre, int elegido, QWidget* padre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    c->addItems({QStringLiteral("Nombre/Etiqueta"), QStringLiteral("Valor")});
    c->setCurrentIndex(elegido);
    return c;
}

QGroupBox* Marco(const char* titulo, QComboBox* combo, QWidget* padre) {
    auto* g = new QGroupBox(QString::fromUtf8(titulo), padre);
    (new QVBoxLayout(g))->addWidget(combo);
    return g;
}

}  // namespace

TFormCritOrdCod::TFormCritOrdCod(QWidget* owner)
    : TDialogo(owner, QStringLiteral("TFormCritOrdCod")), cmb0_(Criterio("cmb0", 0, this)), cmb1_(Criterio("cmb1", 1, this)) {
    setWindowTitle(QStringLiteral("Criterio de ordenación para códigos"));
    auto* marcos = new QHBoxLayout;
    marcos->addWidget(Marco("1er criterio", cmb0_, this));
    marcos->addWidget(Marco("2º criterio", cmb1_, this));
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(marcos);
    columna->addLayout(BarraAceptar(this));
    findChild<QPushButton*>(QStringLiteral("btnAyuda"))->hide();
    // With two items, 1 - i is the other one: picking 1 here sets the second list to 0. The
    // activated signal fires only for a user's choice, not for setCurrentIndex, so the two
    // handlers do not call each other in a loop.
    connect(cmb0_, &QComboBox::activated, this, [this](int i) { cmb1_->setCurrentIndex(1 - i); });
    connect(cmb1_, &QComboBox::activated, this, [this](int i) { cmb0_->setCurrentIndex(1 - i); });
    ConectarBarraAceptar(this, [this] { accept(); });
    TraducirFormulario(this);
}

int TFormCritOrdCod::Elegir(QWidget* owner) {
    TFormCritOrdCod dialogo(owner);
    // Cancelling gives -1, which cannot be confused with a criterion because the list starts at 0
    // and has a choice from the outset.
    return dialogo.exec() == QDialog::Accepted ? dialogo.Cmb0()->currentIndex() : -1;
}
