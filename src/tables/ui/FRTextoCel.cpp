/*
 * Edits the text of one cell in a small plain-text dialog. PonerTexto must run before the dialog
 * is shown: it keeps the full cell text and fills the memo with the content alone. After OK,
 * TextoCelda joins the kept text's style with what was typed.
 */
#include "tables/ui/FRTextoCel.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "shell/ui/Botones.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "model/CeldaTabla.h"
#include "tables/EdicionCelda.h"
#include "tables/ui/ModeloTabla.h"

TFormTextoCel::TFormTextoCel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFormTextoCel"));
    setWindowTitle(Tr(QStringLiteral("Cambiar texto celda")));
    memo_ = new QTextEdit(this);
    memo_->setObjectName(QStringLiteral("MemoTexto"));
    // Pasted formatting is dropped, as the result is read as plain text.
    memo_->setAcceptRichText(false);
    memo_->setMinimumSize(313, 89);
    auto* botones = new QDialogButtonBox(this);
    AnadirAceptarCancelar(botones, this);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(memo_);
    capas->addWidget(botones);
    memo_->setFocus();
}

void TFormTextoCel::PonerTexto(const std::string& texto) {
    anterior_ = texto;
    const EstiloCelda e = LeerEstiloCelda(texto);
    QFont f = memo_->font();
    const TPropietats& o = EstudioActual().Opciones;
    if (!o.FontNom.empty()) f.setFamily(QString::fromStdString(o.FontNom));
    // Two points larger than in the grid: a study size of 10 is edited at 12.
    if (o.FontTam > 0) f.setPointSize(o.FontTam + 2);
    f.setBold(e.negrita);
    f.setItalic(e.cursiva);
    memo_->setFont(f);
    // Set before the text, because setPlainText inserts with the current character format.
    if (e.colorTexto >= 0) memo_->setTextColor(ColorDeCelda(e.colorTexto));
    QStringList lineas;
    for (const std::string& l : LineasEdicion(texto)) lineas << QString::fromStdString(l);
    memo_->setPlainText(lineas.join(QLatin1Char('\n')));
    memo_->moveCursor(QTextCursor::Start);
}

std::string TFormTextoCel::TextoCelda() const {
    return TextoEditado(anterior_, memo_->toPlainText().toStdString());
}
