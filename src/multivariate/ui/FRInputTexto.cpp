/*
 * Asks for one line of text and leaves it in a static member, which outlives the dialog. Closing
 * without accepting leaves that member empty, just as accepting an empty field does, so only the
 * dialog's result tells the two apart.
 */
#include "multivariate/ui/FRInputTexto.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "shell/ui/Traductor.h"
#include "variables/ui/ControlesVariables.h"

TFormInputTexto::TFormInputTexto(QWidget* owner)
    : TDialogo(owner, QStringLiteral("TFormInputTexto")), edit_(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Introduce el título"));
    TituloGrafico.clear();
    edit_->setObjectName(QStringLiteral("EditTexto"));
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Título"), edit_);
    auto* capas = new QVBoxLayout(this);
    capas->addLayout(campos);
    capas->addLayout(BarraAceptar(this));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); });
    resize(420, 110);
    TraducirFormulario(this);
}

void TFormInputTexto::btnAceptarClick() {
    // Stored before accept(), so the title is in place when a modal caller gets control back.
    TituloGrafico = edit_->text();
    accept();
}
