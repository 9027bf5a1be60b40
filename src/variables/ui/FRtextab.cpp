/*
 * Edits the set of texts used in tabulation, one labelled field per text. The same index k ties
 * together the text, its label, its object name and its edit box, so the arrays must keep one
 * common order. Editar copies the texts in, runs the dialog and copies them back only after an
 * acceptance.
 */
#include "variables/ui/FRtextab.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

const char kNombre[] = "TFormtextab";
// Entries follow the order of TextosTab. More names than kNumTextosTab would not compile, but
// fewer would leave null pointers at the end and so fields without a name. Lookups by object name
// are case sensitive, so the mixed capitals matter.
const char* const kEdits[kNumTextosTab] = {"EditTextMedia", "EditTextDesTip", "EditTextCasos",  "EditTextCasosVal",
                                          "Edittextmax",   "Edittextmin",    "Edittextsum",    "Edittextporsum",
                                          "Edittextvar",   "Edittextcoefvar", "Edittextconfmed", "Edittextcofcorr",
                                          "Edittextstu",   "Edittextrat"};

}  // namespace

TFormtextab::TFormtextab(QWidget* owner, const TextosTab& textos) : TDialogo(owner, QString::fromUtf8(kNombre)) {
    setWindowTitle(QStringLiteral("Textos Tabulación"));
    auto* grupo = new QGroupBox(QStringLiteral("Textos de tabulación"), this);
    auto* filas = new QFormLayout(grupo);
    for (std::size_t k = 0; k < kNumTextosTab; ++k) {
        edits_[k] = new QLineEdit(QString::fromStdString(textos[k]), grupo);
        edits_[k]->setObjectName(QString::fromUtf8(kEdits[k]));
        filas->addRow(QString::fromUtf8(kEtiquetas[k]), edits_[k]);
    }
    auto* botones = new QDialogButtonBox(this);
    QPushButton* aceptar = botones->addButton(QStringLiteral("&Aceptar"), QDialogButtonBox::AcceptRole);
    aceptar->setObjectName(QStringLiteral("btnAceptar"));
    botones->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancelar"));
    // The button box emits accepted or rejected according to the role given to each button, not
    // its caption.
    connect(botones, &QDialogButtonBox::accepted, this, &TFormtextab::btnAceptarClick);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(grupo);
    columna->addWidget(botones);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
}

void TFormtextab::btnAceptarClick() {
    // The fields are gathered only here, so resultado_ does not follow the typing; the texts are
    // stored as typed, empty ones included.
    for (std::size_t k = 0; k < kNumTextosTab; ++k) resultado_[k] = edits_[k]->text().toStdString();
    accept();
}

// After a cancel textos is unchanged, since the dialog worked on its own copies in the edit boxes.
bool TFormtextab::Editar(QWidget* owner, TextosTab& textos) {
    TFormtextab dialogo(owner, textos);
    if (dialogo.exec() != QDialog::Accepted) return false;
    textos = dialogo.Resultado();
    return true;
}
