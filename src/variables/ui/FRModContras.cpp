#include "variables/ui/FRModContras.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/Traductor.h"
#include "variables/ui/ControlesVariables.h"

TFormModContras::TFormModContras(QWidget* owner, const TDefContras& comprobador, const TContrasteEditado& contraste)
    : TDialogo(owner, QStringLiteral("TFormModContras")),
      comprobador_(comprobador),
      editNom_(new QLineEdit(QString::fromStdString(contraste.nombre), this)),
      editExpr_(new QLineEdit(QString::fromStdString(contraste.expresion), this)),
      checkVis_(new QCheckBox(QStringLiteral("Visible"), this)) {
    setWindowTitle(QStringLiteral("Contraste"));
    editNom_->setObjectName(QStringLiteral("EditNom"));
    editNom_->setMaxLength(TDefContras::kMaxNombre);
    editNom_->setProperty("sinTraducir", true);
    editExpr_->setObjectName(QStringLiteral("EditExpr"));
    editExpr_->setMaxLength(TDefContras::kMaxExpresion);
    editExpr_->setProperty("sinTraducir", true);
    checkVis_->setObjectName(QStringLiteral("CheckVis"));
    checkVis_->setChecked(contraste.visible);
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Nombre"), editNom_);
    campos->addRow(QStringLiteral("Expresión"), editExpr_);
    campos->addRow(QString(), checkVis_);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(campos);
    columna->addLayout(BarraAceptar(this));
    findChild<QPushButton*>(QStringLiteral("btnAyuda"))->hide();
    ConectarBarraAceptar(this, [this] { btnAcceptarClick(); });
    resize(420, 160);
    TraducirFormulario(this);
}

TContrasteEditado TFormModContras::Contraste() const {
    return {editNom_->text().toStdString(), editExpr_->text().toStdString(), checkVis_->isChecked()};
}

bool TFormModContras::Editar(QWidget* owner, const TDefContras& comprobador, TContrasteEditado& contraste) {
    TFormModContras dialogo(owner, comprobador, contraste);
    if (dialogo.exec() != QDialog::Accepted) return false;
    contraste = dialogo.Contraste();
    return true;
}

void TFormModContras::btnAcceptarClick() {
    int campo = 0;
    if (comprobador_.Comprobar(Contraste(), &campo)) {
        accept();
        return;
    }
    (campo == 1 ? editNom_ : editExpr_)->setFocus();
}
