/*
 * Rebuilds a list of block openings from the text on every edit and keeps, in lineas_, the line
 * number of each opening, so that a click on a row can move the cursor there. The rows and lineas_
 * are filled in the same pass and must stay in step. Running goes through the disk: the
 * interpreter gets the path of the saved file, not the editor's contents.
 */
#include "macros/ui/FREditMacro.h"

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>

#include "macros/EjecutarMacro.h"
#include "macros/LibreriaMacros.h"
#include "shell/ui/Traductor.h"

TFormEditMacro::TFormEditMacro(QWidget* parent)
    : EditorTexto(parent, QString::fromUtf8(kTituloEditMacro), QString::fromUtf8(kFiltroMacros)),
      bloques_(new QListWidget(this)) {
    setObjectName(QStringLiteral("TFormEditMacro"));
    setWindowTitle(QString::fromUtf8(kTituloEditMacro));
    bloques_->setObjectName(QStringLiteral("listaBloques"));
    bloques_->setProperty("sinTraducir", true);
    Barra()->addSeparator();
    Barra()->addAction(QStringLiteral("E&jecutar"), this, &TFormEditMacro::btnEjecutarClick);
    auto* division = new QSplitter(Qt::Horizontal, this);
    division->addWidget(bloques_);
    division->addWidget(Memo());
    division->setStretchFactor(1, 1);
    division->setSizes({140, 500});
    // The cast is unchecked: it relies on the base class having installed a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addWidget(division, 1);
    connect(Memo(), &QPlainTextEdit::textChanged, this, &TFormEditMacro::ActualizarBloques);
    connect(bloques_, &QListWidget::itemClicked, this, &TFormEditMacro::listaBloquesClick);
    resize(640, 420);
    TraducirFormulario(this);
}

void TFormEditMacro::ActualizarBloques() {
    bloques_->clear();
    lineas_.clear();
    const QStringList lineas = Memo()->toPlainText().split(QLatin1Char('\n'));
    for (int i = 0; i < lineas.size(); ++i) {
        const std::string l = lineas[i].toStdString();
        if (!EsAperturaBloque(l)) continue;
        bloques_->addItem(QString::fromStdString(NombreBloque(l)));
        lineas_.push_back(i);
    }
}

void TFormEditMacro::listaBloquesClick() {
    const int fila = bloques_->currentRow();
    // currentRow is -1 when no row is current.
    if (fila < 0 || fila >= static_cast<int>(lineas_.size())) return;
    QTextCursor cursor(Memo()->document()->findBlockByNumber(lineas_[static_cast<std::size_t>(fila)]));
    Memo()->setTextCursor(cursor);
    Memo()->centerCursor();
    Memo()->setFocus();
}

bool TFormEditMacro::btnEjecutarClick() {
    // The save is attempted only for unnamed or modified text, and a failed save returns before
    // anything runs.
    if ((Fichero().isEmpty() || Memo()->document()->isModified()) && !btnGuardarClick()) return false;
    const ResultadoMacro r = EjecutarMacro(Fichero().toStdString());
    emit MacroEjecutada(r.salir);
    return r.completa;
}
