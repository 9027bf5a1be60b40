/*
 * Shows help pages in one shared, non-modal window that is created on demand and deletes itself
 * when closed. A guarded pointer holds that window and turns null on its deletion, so the next
 * request builds a new one, while a request with the window still open just changes its page.
 * Position and size are restored in the constructor and saved in the destructor.
 */
#include "shell/ui/FRAyuda.h"

#include <QApplication>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

QPointer<TFormAyuda>& Ventana() {
    static QPointer<TFormAyuda> ventana;
    return ventana;
}

}  // namespace

TFormAyuda::TFormAyuda(QWidget* parent) : QDialog(parent), navegador_(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Ayuda"));
    setModal(false);
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(navegador_);
    navegador_->setOpenExternalLinks(false);
    // The default size comes before the restore, so that a saved geometry has the last word.
    resize(640, 480);
    RestaurarGeometria(this, QStringLiteral("TFormAyuda"));
    TraducirFormulario(this);
}

TFormAyuda::~TFormAyuda() { GuardarGeometria(this, QStringLiteral("TFormAyuda")); }

void TFormAyuda::AbrirPagina(int contexto) {
    navegador_->setSource(QUrl::fromLocalFile(PaginaAyuda(contexto)));
}

void TFormAyuda::Mostrar(int contexto) {
    QPointer<TFormAyuda>& ventana = Ventana();
    if (!ventana) {
        // The parent is whichever window is active at this moment, and destroying that parent
        // takes the help window with it.
        ventana = new TFormAyuda(QApplication::activeWindow());
        ventana->setAttribute(Qt::WA_DeleteOnClose);
    }
    ventana->AbrirPagina(contexto);
    ventana->show();
    ventana->raise();
}

TFormAyuda* TFormAyuda::Actual() { return Ventana(); }
