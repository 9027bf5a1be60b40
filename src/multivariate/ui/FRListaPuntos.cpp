/*
 * Shows the given lines in a list box, one item per line, with a button that accepts the dialog.
 * The lines are copied into the items during construction, so the caller's vector need not outlive
 * it.
 */
#include "multivariate/ui/FRListaPuntos.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/Traductor.h"
#include "variables/ui/ControlesVariables.h"

TListaPuntos::TListaPuntos(QWidget* owner, const std::vector<std::string>& lineas)
    : TDialogo(owner, QStringLiteral("TListaPuntos")), lista_(new QListWidget(this)) {
    lista_->setObjectName(QStringLiteral("ListBox1"));
    // The lines are the analysis's own labels.
    lista_->setProperty("textosLargos", true);
    // Order and duplicates are kept: row n of the list is lineas[n].
    for (const std::string& l : lineas) lista_->addItem(QString::fromStdString(l));
    QPushButton* aceptar = BotonDialogo("&Aceptar", "btnAceptar", this);
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(lista_, 1);
    auto* barra = new QHBoxLayout;
    barra->addStretch();
    barra->addWidget(aceptar);
    capas->addLayout(barra);
    resize(420, 320);
    TraducirFormulario(this);
}
