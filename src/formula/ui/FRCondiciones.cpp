/*
 * Lays out a small dialog with two text fields and passes the condition through the logical
 * calculator when asked. The calculator works on a copy of the text, which returns to the field
 * only when the user accepts there. The closing button accepts the dialog, and the fields can be
 * reached through the accessors.
 */
#include "formula/ui/FRCondiciones.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "formula/ui/FRCalLog.h"
#include "shell/ui/Traductor.h"

TFormCondiciones::TFormCondiciones(QWidget* owner)
    : QDialog(owner), edCondicion_(new QLineEdit(this)), edResultado_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("TFormCondiciones"));
    setWindowTitle(QStringLiteral("Form Condiciones"));
    auto* principal = new QVBoxLayout(this);
    auto* campos = new QFormLayout;
    auto* condicion = new QHBoxLayout;
    condicion->addWidget(edCondicion_, 1);
    auto* calc = new QPushButton(QStringLiteral("..."), this);
    calc->setObjectName(QStringLiteral("btnCalc"));
    calc->setToolTip(QStringLiteral("Calculadora"));
    calc->setProperty("sinTraducir", true);
    condicion->addWidget(calc);
    campos->addRow(QStringLiteral("Condición"), condicion);
    campos->addRow(QStringLiteral("Resultado"), edResultado_);
    principal->addLayout(campos);

    auto* botones = new QHBoxLayout;
    // These two have no action.
    for (const char* texto : {"¿Funcionará?", "¿DesFuncionará?"}) {
        // The texts hold letters outside ASCII, so the bytes are decoded as UTF-8.
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setEnabled(false);
        botones->addWidget(b);
    }
    botones->addStretch();
    auto* chapar = new QPushButton(QStringLiteral("&Chapar"), this);
    chapar->setObjectName(QStringLiteral("btnChapar"));
    botones->addWidget(chapar);
    principal->addLayout(botones);

    connect(calc, &QPushButton::clicked, this, [this] { btnCalcClick(); });
    connect(chapar, &QPushButton::clicked, this, &QDialog::accept);
    TraducirFormulario(this);
}

void TFormCondiciones::btnCalcClick() {
    std::string condicion = edCondicion_->text().toStdString();
    // Editar runs with its default validation, so an accepted condition has passed the logical
    // check; on cancel the field keeps what it held.
    if (TformCalLog::Editar(this, condicion)) edCondicion_->setText(QString::fromStdString(condicion));
}
