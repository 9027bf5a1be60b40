/*
 * Asks for one of a list of languages and hands back its position. Elegir fills the dialog, runs
 * it modally and reads the index from the combo box. The static object at the end registers a
 * function that runs with the main window and installs Elegir as the language selector, so the
 * reading code needs no knowledge of this dialog.
 */
#include "io/ui/FRSelIdioma.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "io/ImpExpQue.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Traductor.h"

TFormSelIdioma::TFormSelIdioma(QWidget* owner)
    : TDialogo(owner, QStringLiteral("TFormSelIdioma")), cbIdiomas_(new QComboBox(this)) {
    cbIdiomas_->setObjectName(QStringLiteral("cbIdiomas"));
    cbIdiomas_->setEditable(false);
    // The languages' names are the file's own texts.
    cbIdiomas_->setProperty("sinTraducir", true);
    auto* btnAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnAceptar->setDefault(true);
    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(btnAceptar);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(new QLabel(QStringLiteral("Seleccione el idioma a cargar:"), this));
    columna->addWidget(cbIdiomas_);
    columna->addLayout(abajo);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormSelIdioma::btnAceptarClick);
    setWindowTitle(QStringLiteral("Seleccion de idioma"));
    resize(320, 120);
    TraducirFormulario(this);
}

// With nothing selected the index is -1 and the click is ignored.
void TFormSelIdioma::btnAceptarClick() {
    if (cbIdiomas_->currentIndex() >= 0) accept();
}

int TFormSelIdioma::Elegir(QWidget* owner, const std::vector<std::string>& entradas) {
    TFormSelIdioma selector(owner);
    for (const std::string& e : entradas) selector.cbIdiomas()->addItem(QString::fromStdString(e));
    // Must follow the filling: a combo box selects its first entry when it is added to an empty
    // list, and that would count as a choice.
    selector.cbIdiomas()->setCurrentIndex(-1);
    selector.exec();
    // Entries are added in order, so the index is also the position in entradas: 2 means
    // entradas[2], even when two names are equal.
    return selector.cbIdiomas()->currentIndex();
}

namespace {

// Every questionnaire read while the main window lives asks with this picker.
const RegistroExtensionPrincipal kSelectorIdioma({.creada = [](TFormPrinc& p) {
    // The installed function may outlive the window. QPointer turns null when the window is
    // destroyed, so the dialog would then open without an owner instead of using a dangling
    // pointer.
    QPointer<TFormPrinc> principal(&p);
    InstalarSelectorIdioma([principal](const std::vector<std::string>& entradas) {
        return TFormSelIdioma::Elegir(principal, entradas);
    });
}});

}  // namespace
