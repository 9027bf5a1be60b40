/*
 * Keeps a single notice window alive through one shared guarded pointer. The constructor replaces
 * the previous notice, showing it pushes a busy cursor, and destroying it pops that cursor, so
 * whoever opens a notice must end with CerrarActual or a delete.
 */
#include "output/ui/FRGenRes.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "output/PegarResultados.h"

namespace {

// QPointer turns null by itself when the window is destroyed, even by its owner, so Actual never
// returns a dangling pointer.
QPointer<TFormGenRes>& Referencia() {
    static QPointer<TFormGenRes> actual;
    return actual;
}

}  // namespace

TFormGenRes::TFormGenRes(QWidget* owner) : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint), label_(new QLabel(this)) {
    setObjectName(QStringLiteral("TFormGenRes"));
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setProperty("sinTraducir", true);
    label_->setAlignment(Qt::AlignCenter);
    QFont fuente(QStringLiteral("Arial"));
    fuente.setBold(true);
    label_->setFont(fuente);
    label_->setStyleSheet(QStringLiteral("color: navy"));
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(label_);
    resize(360, 80);
    // The old notice goes first, so its destructor restores its cursor; deleting null does
    // nothing.
    delete Referencia().data();
    Referencia() = this;
}

TFormGenRes::~TFormGenRes() {
    if (cursor_) QApplication::restoreOverrideCursor();
}

TFormGenRes* TFormGenRes::Actual() { return Referencia().data(); }

void TFormGenRes::CerrarActual() { delete Referencia().data(); }

void TFormGenRes::MostrarCargando(const QString& modo) {
    label_->setText(QString::fromStdString(TextoCargando(modo.toStdString())));
}

void TFormGenRes::MostrarGenerando(const QString& modo) {
    label_->setText(QString::fromStdString(TextoGenerando(modo.toStdString())));
}

void TFormGenRes::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // Override cursors stack, and show events can repeat: the flag keeps one push for the one pop
    // in the destructor.
    if (!cursor_) QApplication::setOverrideCursor(Qt::BusyCursor);
    cursor_ = true;
}
