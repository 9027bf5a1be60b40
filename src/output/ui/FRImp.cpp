/*
 * Shows a progress window that the user can't dismiss, and drives it for the printing code through
 * VentanaImpresionQt. Mostrar opens it, ProcesarEventos lets clicks in while the job runs, and
 * Cerrar ends it. Cancel only raises a shared flag, so the window stays until the printing code
 * calls Cerrar.
 */
#include "output/ui/FRImp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "output/ui/ImpresoraQt.h"
#include "shell/ui/Traductor.h"

TformImp::TformImp(QWidget* owner, const QString& titulo)
    : QDialog(owner), impresora_(new QLabel(this)), cancelar_(new QPushButton(QStringLiteral("&Cancelar"), this)) {
    setObjectName(QStringLiteral("formImp"));
    setWindowTitle(titulo);
    setProperty("sinTraducir", true);
    auto* etiqueta = new QLabel(QStringLiteral("Imprimiendo..."), this);
    etiqueta->setObjectName(QStringLiteral("labelImp"));
    impresora_->setObjectName(QStringLiteral("labelImpre"));
    impresora_->setProperty("sinTraducir", true);
    impresora_->setText(NombreImpresora());
    cancelar_->setObjectName(QStringLiteral("btnCancelar"));
    connect(cancelar_, &QPushButton::clicked, this, [] { CancelarImpresion() = true; });
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(etiqueta);
    columna->addWidget(impresora_);
    columna->addWidget(cancelar_, 0, Qt::AlignCenter);
    TraducirFormulario(this);
}

// The flag must be set before close(), because closeEvent refuses without it. deleteLater frees
// the window later, from the event loop, so its own pending handlers can finish.
void TformImp::Cerrar() {
    cerrar_ = true;
    close();
    deleteLater();
}

void TformImp::closeEvent(QCloseEvent* evento) {
    if (cerrar_)
        evento->accept();
    else
        evento->ignore();
}

// Escape reaches a dialog through reject, not closeEvent, so it needs the same guard.
void TformImp::reject() {
    if (cerrar_) QDialog::reject();
}

void VentanaImpresionQt::Mostrar(const std::string& titulo) {
    Cerrar();
    ventana_ = new TformImp(owner_, QString::fromStdString(titulo));
    ventana_->show();
    // Lets the window paint before the caller goes on with work that blocks the event loop.
    QApplication::processEvents();
}

void VentanaImpresionQt::Cerrar() {
    if (ventana_) ventana_->Cerrar();
    // The window deletes itself later; clearing the pointer makes a second Cerrar harmless, as in
    // Mostrar and the destructor.
    ventana_ = nullptr;
}

void VentanaImpresionQt::ProcesarEventos() { QApplication::processEvents(); }
