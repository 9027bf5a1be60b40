/*
 * Loads the current study's description into a memo, cuts it to the permitted length while the
 * user types or pastes, and stores it on acceptance. LimitarTexto runs on each text change and
 * guards itself with limitando_, since its own cut is a change too. Cancelling only rejects the
 * dialog, so the stored description stays as it was.
 */
#include "study/ui/FRDes.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "platform/Cp1252.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/DescripcionYCopia.h"
#include "study/EstudioActual.h"

namespace {

const char kNombre[] = "TformDes";

}  // namespace

TformDes::TformDes(QWidget* owner, std::function<void()> actualizar)
    : TDialogo(owner, QString::fromUtf8(kNombre)),
      actualizar_(std::move(actualizar)),
      memoTexto_(new QPlainTextEdit(this)),
      btnAceptar_(new QPushButton(QStringLiteral("&Aceptar"), this)),
      btnCancelar_(new QPushButton(QStringLiteral("&Cancelar"), this)) {
    setWindowTitle(QStringLiteral("Descripción del estudio"));
    auto* grupo = new QGroupBox(QStringLiteral("Texto descriptivo del estudio"), this);
    auto* dentro = new QVBoxLayout(grupo);
    dentro->addWidget(memoTexto_);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btnAceptar_);
    botones->addWidget(btnCancelar_);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(grupo);
    columna->addLayout(botones);
    btnAceptar_->setDefault(true);
    connect(btnAceptar_, &QPushButton::clicked, this, &TformDes::btnAceptarClick);
    connect(btnCancelar_, &QPushButton::clicked, this, &TformDes::btnCancelarClick);
    connect(memoTexto_, &QPlainTextEdit::textChanged, this, &TformDes::LimitarTexto);
    resize(420, 260);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
    // Comes after the textChanged connection, so the loaded text passes through LimitarTexto as
    // well.
    FormCreate();
}

void TformDes::FormCreate() { memoTexto_->setPlainText(QString::fromStdString(DescripcionEstudio())); }

// The memo holds at most 1024 characters, as the study's description does.
void TformDes::LimitarTexto() {
    // setPlainText below emits textChanged and enters this method again; the flag ends that inner
    // call at once.
    if (limitando_) return;
    const std::string texto = memoTexto_->toPlainText().toStdString();
    if (cp1252::Length(texto) <= kLongitudDescripcion) return;
    limitando_ = true;
    memoTexto_->setPlainText(QString::fromStdString(cp1252::Left(texto, kLongitudDescripcion)));
    // setPlainText leaves the cursor at the start, so without this the user would go on typing
    // before the text.
    memoTexto_->moveCursor(QTextCursor::End);
    limitando_ = false;
}

void TformDes::btnAceptarClick() {
    // Stored before actualizar_ is called, so that a callback reading the study finds the new
    // description.
    AceptarDescripcion(memoTexto_->toPlainText().toStdString());
    if (actualizar_) actualizar_();
    accept();
}

