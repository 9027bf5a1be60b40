/*
 * Asks which pages to print and closes with OK only when the answer can be used. The page group
 * interprets the radio buttons and the interval, given the current page and the total from the
 * constructor; the resulting positions are kept for the caller to read after acceptance.
 */
#include "output/ui/FRImprimir.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/Traductor.h"

TformImprimir::TformImprimir(QWidget* owner, int paginaActual, int numPaginas, const QString& titulo)
    : QDialog(owner), actual_n_(paginaActual), total_(numPaginas), grupo_(new GrupoPaginas(this, true)),
      numero_(new QLabel) {
    setObjectName(QStringLiteral("formImprimir"));
    setWindowTitle(titulo);
    setProperty("sinTraducir", true);
    numero_->setObjectName(QStringLiteral("LabelNumPag"));
    numero_->setProperty("sinTraducir", true);
    // Only the label goes through Tr; the number is appended afterwards, as in "Número de páginas:
    // 12".
    numero_->setText(Tr(QStringLiteral("Número de páginas: ")) + QString::number(numPaginas));
    auto* botones = new QDialogButtonBox(this);
    QPushButton* aceptar = botones->addButton(QStringLiteral("&Aceptar"), QDialogButtonBox::AcceptRole);
    QPushButton* cancelar = botones->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    aceptar->setObjectName(QStringLiteral("btnAceptar"));
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    connect(botones, &QDialogButtonBox::accepted, this, &TformImprimir::btnAceptarClick);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(grupo_);
    todo->addWidget(numero_);
    todo->addWidget(botones);
    TraducirFormulario(this);
}

void TformImprimir::btnAceptarClick() {
    const PaginasElegidas r = grupo_->Elegir(actual_n_, total_, windowTitle());
    // A refused choice leaves the dialog open and the earlier positions untouched.
    if (!r.bien) return;
    // Stored before accept(), which ends the dialog and lets the caller read them.
    posiciones_ = r.posiciones;
    accept();
}
