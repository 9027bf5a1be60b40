/*
 * Builds the dialog that gathers the variables and the five text criteria for removing codes, all
 * kept in limpieza_. The constructor hands limpieza_ to the base dialog and then passes the base
 * the group of fields and two extra buttons to lay out. Tomar carries the texts from the fields
 * into limpieza_, and the restore button empties both sides before showing the result.
 */
#include "transform/ui/FRNetCod.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

QLineEdit* Campo(const char* nombre, QWidget* padre) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromUtf8(nombre));
    return e;
}

}  // namespace

TFormNetCod::TFormNetCod(QWidget* owner)
    : TDialogoLimpieza(owner, limpieza_, DescriptorNetCod(), QStringLiteral("TFormNetCod")),
      editFrec_(Campo("EditFrec", this)),
      editCod_(Campo("EditCod", this)),
      editComb_(Campo("EditComb", this)),
      editNocod_(Campo("EditNocod", this)),
      editNoComb_(Campo("EditNoComb", this)) {
    QGroupBox* grupo = controles::Grupo("grpEliminar", "Eliminar los códigos", this);
    auto* filas = new QFormLayout(grupo);
    filas->addRow(controles::Etiqueta("Con frecuencia <=", this), editFrec_);
    filas->addRow(controles::Etiqueta("Que contengan el código", this), editCod_);
    filas->addRow(controles::Etiqueta("Que contengan la combinación", this), editComb_);
    filas->addRow(controles::Etiqueta("Que NO contengan el código", this), editNocod_);
    filas->addRow(controles::Etiqueta("Que NO contengan la combinación", this), editNoComb_);
    auto* campos = new QVBoxLayout;
    campos->addWidget(grupo);
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    connect(restablecer, &QPushButton::clicked, this, &TFormNetCod::btnRestClick);
    connect(propiedades, &QPushButton::clicked, this, [this] {
        // The item's user data holds the variable's index. With no current item in the list the
        // click does nothing.
        if (QListWidgetItem* foco = listboxVar()->currentItem()) btnEnsProClick({foco->data(Qt::UserRole).toInt()});
    });
    Montar(campos, {restablecer, propiedades});
    resize(620, 560);
}

void TFormNetCod::Tomar() {
    // Trimming turns a field that holds only blanks into the empty string. The frequency travels
    // as text like the others, so " 5 " is passed on as "5".
    limpieza_.Frecuencia = editFrec_->text().trimmed().toStdString();
    limpieza_.Codigo = editCod_->text().trimmed().toStdString();
    limpieza_.Combinacion = editComb_->text().trimmed().toStdString();
    limpieza_.NoCodigo = editNocod_->text().trimmed().toStdString();
    limpieza_.NoCombinacion = editNoComb_->text().trimmed().toStdString();
}

void TFormNetCod::btnRestClick() {
    // The variables are cleared in limpieza_ but the texts only in their widgets. In this class
    // the five strings of limpieza_ change when Tomar next reads the fields.
    limpieza_.Variables.clear();
    for (QLineEdit* e : {editFrec_, editCod_, editComb_, editNocod_, editNoComb_}) e->clear();
    Mostrar();
}
