/*
 * Builds a modal box with a read-only text area above a default accept button. Lines are appended
 * after construction, when the translation pass has already run, so they appear exactly as the
 * caller passes them.
 */
#include "shell/ui/FRMemoInfo.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ShellServices.h"
#include "shell/ui/Traductor.h"

TFormMemoInfo::TFormMemoInfo(QWidget* owner)
    : QDialog(owner), memo_(new QPlainTextEdit(this)), aceptar_(new QPushButton(QStringLiteral("&Aceptar"), this)) {
    setObjectName(QStringLiteral("TFormMemoInfo"));
    setWindowTitle(QString::fromUtf8(kTituloInformacion));
    setModal(true);
    memo_->setObjectName(QStringLiteral("MemoInfo"));
    memo_->setReadOnly(true);
    // Long lines keep to one row and scroll sideways, which preserves any column layout in them.
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    aceptar_->setObjectName(QStringLiteral("btnAceptar"));
    aceptar_->setDefault(true);
    connect(aceptar_, &QPushButton::clicked, this, &TFormMemoInfo::btnAceptarClick);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(memo_, 1);
    columna->addWidget(aceptar_, 0, Qt::AlignRight);
    resize(480, 320);
    TraducirFormulario(this);
}

// Read-only mode stops the user's typing but not this call, which adds a new paragraph at the end.
void TFormMemoInfo::AgregarLinea(const QString& linea) { memo_->appendPlainText(linea); }
