#include "variables/ui/FRInfoUnCod.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ShellServices.h"
#include "shell/ui/Traductor.h"
#include "variables/ArbolCodigos.h"
#include "variables/GesCod.h"
#include "variables/ui/ControlesVariables.h"

namespace {

QLineEdit* Campo(const char* nombre, const std::string& texto, int limite, QWidget* padre) {
    auto* e = new QLineEdit(QString::fromStdString(texto), padre);
    e->setObjectName(QString::fromUtf8(nombre));
    e->setMaxLength(limite);
    e->setProperty("sinTraducir", true);
    return e;
}

}  // namespace

TFormInfoUnCod::TFormInfoUnCod(QWidget* owner, int tipoDato, const std::string& nombre, const std::string& definicion,
                               const std::string& valor)
    : TDialogo(owner, QStringLiteral("TFormInfoUnCod")),
      tipo_(tipoDato),
      editNom_(Campo("EditNom", nombre, TGesCod::kLimiteEtiqueta, this)),
      editDef_(Campo("EditDef", definicion, TGesCod::kLimiteDefinicion, this)),
      editVal_(Campo("EditVal", valor, TGesCod::kLimiteDefinicion, this)) {
    setWindowTitle(QString::fromUtf8(kTituloInfoCodigo));
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Nombre"), editNom_);
    campos->addRow(QStringLiteral("Valor"), editDef_);
    campos->addRow(QStringLiteral("Peso"), editVal_);
    const bool categorica = tipoDato == 1;
    campos->setRowVisible(2, categorica);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(campos);
    columna->addLayout(BarraAceptar(this));
    findChild<QPushButton*>(QStringLiteral("btnAyuda"))->hide();
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); });
    resize(420, categorica ? 200 : 177);
    TraducirFormulario(this);
}

bool TFormInfoUnCod::Editar(QWidget* owner, int tipoDato, std::string& nombre, std::string& definicion,
                            std::string& valor) {
    TFormInfoUnCod dialogo(owner, tipoDato, nombre, definicion, valor);
    if (dialogo.exec() != QDialog::Accepted) return false;
    nombre = dialogo.EditNom()->text().toStdString();
    definicion = dialogo.EditDef()->text().toStdString();
    valor = dialogo.EditVal()->text().toStdString();
    return true;
}

void TFormInfoUnCod::btnAceptarClick() {
    const int campo = ComprobarInfoCodigo(tipo_, editNom_->text().toStdString(), editDef_->text().toStdString());
    if (campo == 0) {
        accept();
        return;
    }
    (campo == 1 ? editNom_ : editDef_)->setFocus();
}
