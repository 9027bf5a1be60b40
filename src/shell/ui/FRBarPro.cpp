/*
 * Draws progress in two ways: a panel meant to sit inside another window, and a separate window
 * that the user cannot dismiss. Both are started with a text and a maximum and then moved forward,
 * the panel by absolute position and the window one step at a time. The panel shows texts as it
 * receives them, while the window passes them through the message translation.
 */
#include "shell/ui/FRBarPro.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "shell/ui/Traductor.h"

TformBarProPanel::TformBarProPanel(QWidget* parent)
    : QWidget(parent), etiqueta1_(new QLabel(this)), etiqueta2_(new QLabel(this)), barra_(new QProgressBar(this)) {
    setObjectName(QStringLiteral("TformBarPro"));
    setProperty("sinTraducir", true);
    etiqueta1_->setProperty("sinTraducir", true);
    etiqueta2_->setProperty("sinTraducir", true);
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(2, 0, 2, 0);
    fila->addWidget(etiqueta1_);
    fila->addWidget(barra_, 1);
    fila->addWidget(etiqueta2_);
    barra_->setTextVisible(false);
    barra_->setMinimumWidth(200);
    // Starts the panel with its bar and labels hidden until there is something to show.
    Terminar();
}

void TformBarProPanel::Iniciar(const QString& titulo, int maximo) {
    etiqueta1_->setText(titulo);
    etiqueta1_->show();
    etiqueta2_->clear();
    etiqueta2_->hide();
    // Qt draws a range of 0 to 0 as an endless busy bar, so a maximum of 0 or less becomes 1 and
    // the bar stands still at 0.
    barra_->setRange(0, maximo > 0 ? maximo : 1);
    barra_->setValue(0);
    barra_->show();
    show();
}

void TformBarProPanel::Posicion(int posicion) { barra_->setValue(posicion); }

void TformBarProPanel::MostrarMensaje(const QString& texto) {
    // The bar stays hidden until the next Iniciar; the second label is left as it was.
    barra_->hide();
    etiqueta1_->setText(texto);
    etiqueta1_->show();
}

void TformBarProPanel::MostrarSubmensaje(const QString& texto) {
    etiqueta2_->setText(texto);
    etiqueta2_->show();
}

void TformBarProPanel::Terminar() {
    barra_->setValue(barra_->maximum());
    barra_->hide();
    etiqueta1_->hide();
    etiqueta2_->hide();
}

TFormBarPro2::TFormBarPro2(QWidget* owner) : QDialog(owner), texto_(new QLabel(this)), barra_(new QProgressBar(this)) {
    setWindowTitle(QStringLiteral("Procesando..."));
    // Goes with the ignored close event and the empty reject(), which stop the other ways of
    // closing, Escape among them.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    texto_->setProperty("sinTraducir", true);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(texto_);
    columna->addWidget(barra_);
    barra_->setTextVisible(false);
    setMinimumWidth(320);
    TraducirFormulario(this);
}

void TFormBarPro2::Iniciar(const QString& texto, int maximo) {
    texto_->setText(TrMensaje(texto));
    barra_->setRange(0, maximo > 0 ? maximo : 1);
    barra_->setValue(0);
    setModal(false);
    show();
}

void TFormBarPro2::Avanzar() {
    // Extra steps are harmless: after Iniciar with 3, the third call fills the bar and a fourth
    // changes nothing.
    if (barra_->value() < barra_->maximum()) barra_->setValue(barra_->value() + 1);
}

void TFormBarPro2::MostrarTexto(const QString& texto) {
    texto_->setText(TrMensaje(texto));
    // Paints at once, because a caller busy with a long task may not return to the event loop
    // soon.
    texto_->repaint();
}

void TFormBarPro2::closeEvent(QCloseEvent* evento) { evento->ignore(); }
