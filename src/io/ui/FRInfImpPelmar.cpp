/*
 * Shows the running report of an import and holds its window open until the import ends. The
 * import writes through Anadir and CambiarUltima and calls Atender to keep the window alive. The
 * enabled state of btnImprimir_ doubles as the "ended" flag: closeEvent, reject and changeEvent
 * all read it, and Terminar sets it. Printing takes its text from the edit box through Lineas, so
 * the box is the only store of the report.
 */
#include "io/ui/FRInfImpPelmar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

#include "output/Impresora.h"
#include "output/ui/FRImp.h"
#include "output/ui/ImpresoraQt.h"
#include "output/ui/LienzoQt.h"
#include "shell/ShellServices.h"
#include "shell/ui/Botones.h"
#include "shell/ui/Traductor.h"

TformInfImpPelmar::TformInfImpPelmar(QWidget* owner)
    : QDialog(owner), panelInforme_(new QGroupBox(QStringLiteral("Informe"), this)),
      editInforme_(new QPlainTextEdit(panelInforme_)) {
    setObjectName(QStringLiteral("TformInfImpPelmar"));
    setWindowTitle(QStringLiteral("Importando de Pelmar DOS..."));
    setModal(false);
    // The window deletes itself when it closes, so it must be created with new, and pointers to it
    // are not valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    editInforme_->setObjectName(QStringLiteral("editInforme"));
    editInforme_->setReadOnly(true);
    editInforme_->setLineWrapMode(QPlainTextEdit::NoWrap);
    editInforme_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* informe = new QVBoxLayout(panelInforme_);
    informe->addWidget(editInforme_);
    panelInforme_->setObjectName(QStringLiteral("panelInforme"));
    auto* panelBot = new QWidget(this);
    panelBot->setObjectName(QStringLiteral("panelBot"));
    btnImprimir_ = BotonTabla(QStringLiteral("Imprimir"), "btnImprimir", panelBot, "Imprimir");
    btnCopiar_ = BotonTabla(QStringLiteral("Copiar"), "btnCopiar", panelBot, "Copiar");
    // Disabled means "still running" to the closing methods, so enabling this button anywhere but
    // in Terminar would let the window close in mid-import.
    btnImprimir_->setEnabled(false);
    btnCopiar_->setEnabled(false);
    auto* botones = new QHBoxLayout(panelBot);
    botones->addWidget(btnImprimir_);
    botones->addWidget(btnCopiar_);
    botones->addStretch();
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(panelInforme_);
    todo->addWidget(panelBot);
    connect(btnCopiar_, &QPushButton::clicked, this, &TformInfImpPelmar::btnCopiarClick);
    connect(btnImprimir_, &QPushButton::clicked, this, &TformInfImpPelmar::btnImprimirClick);
    resize(560, 420);
    TraducirFormulario(this);
}

void TformInfImpPelmar::Anadir(const std::string& linea) { editInforme_->appendPlainText(QString::fromStdString(linea)); }

// Rewrites the last line in place, as for a counter: after lines "A" and "B", passing "C" leaves
// "A" and "C". With an empty report there is nothing to replace, so the line is added.
void TformInfImpPelmar::CambiarUltima(const std::string& linea) {
    QTextBlock ultimo = editInforme_->document()->lastBlock();
    if (!ultimo.isValid() || editInforme_->document()->isEmpty()) {
        Anadir(linea);
        return;
    }
    // The cursor starts at the beginning of the block and selects to its end; insertText then
    // replaces that selection. It edits the document directly, so the read-only box does not
    // prevent it.
    QTextCursor cursor(ultimo);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(QString::fromStdString(linea));
}

// Delivers pending events from inside the import, so clicks and close requests can be handled
// before this returns.
void TformInfImpPelmar::Atender() { QApplication::processEvents(); }

void TformInfImpPelmar::Terminar(bool bien) {
    // Enabled even after a failed import, since otherwise the window could never be closed.
    btnImprimir_->setEnabled(true);
    btnCopiar_->setEnabled(bien);
}

// One entry for each text block; an empty report still has one block and gives a single empty
// string.
std::vector<std::string> TformInfImpPelmar::Lineas() const {
    std::vector<std::string> lineas;
    for (QTextBlock b = editInforme_->document()->firstBlock(); b.isValid(); b = b.next())
        lineas.push_back(b.text().toStdString());
    return lineas;
}

void TformInfImpPelmar::btnCopiarClick() { editInforme_->copy(); }

bool TformInfImpPelmar::Imprimir(TImpresora& impresora) { return ImprimirInformePelmar(impresora, Lineas()); }

void TformInfImpPelmar::btnImprimirClick() {
    if (!ElegirImpresora(this)) return;
    std::unique_ptr<QPrinter> impresora = CrearImpresora();
    if (!impresora) {
        MostrarError("No hay impresoras instaladas", "Impresora");
        return;
    }
    // The device and the window are declared before texto, so they are destroyed after it.
    DispositivoQt dispositivo(std::move(impresora));
    VentanaImpresionQt ventana(this);
    TImpresora texto(dispositivo, &ventana);
    Imprimir(texto);
}

void TformInfImpPelmar::closeEvent(QCloseEvent* evento) {
    if (btnImprimir_->isEnabled())
        evento->accept();
    else
        evento->ignore();
}

// Escape closes the window as the close box does, refused while it runs.
void TformInfImpPelmar::reject() {
    if (btnImprimir_->isEnabled()) QDialog::reject();
}

// While the import runs, losing activation brings the window back to the front without taking the
// focus; once it has ended, it may be covered.
void TformInfImpPelmar::changeEvent(QEvent* evento) {
    QDialog::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && !isActiveWindow() && !btnImprimir_->isEnabled() && isVisible())
        raise();
}
