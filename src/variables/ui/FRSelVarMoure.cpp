/*
 * Asks for the target of a move by listing the study variables that are not in the excluded set.
 * Typed letters and digits are caught by the event filter and handed to busqueda_, which names the
 * row to make current. There is no Cancelar button, so callers tell the outcome by whether
 * Resultado is empty.
 */
#include "variables/ui/FRSelVarMoure.h"

#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "platform/Cp1252.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"

using namespace controles;

namespace {

const char kNombre[] = "TFormSelVarMoure";

}  // namespace

TFormSelVarMoure::TFormSelVarMoure(QWidget* owner, const std::vector<std::string>& fuera)
    : TDialogo(owner, QString::fromUtf8(kNombre)) {
    setWindowTitle(QStringLiteral("Mover variables a..."));
    const TEstudi& e = EstudioActual();
    std::vector<int> quedan;
    for (int i = 0; i < e.NumVariables(); ++i) {
        bool excluida = false;
        // Once one name matches, the || skips the remaining comparisons; an empty fuera keeps
        // every variable.
        for (const std::string& n : fuera) excluida = excluida || cp1252::EqualNoCase(n, e.NombreVariable(i));
        if (!excluida) quedan.push_back(i);
    }
    QGroupBox* grupo = Grupo("GrupoVariables", "Variables", this);
    lbVars_ = ListaVariables("lbVars", grupo, false);
    LlenarListaVariables(lbVars_, quedan);
    lbVars_->installEventFilter(this);
    (new QVBoxLayout(grupo))->addWidget(lbVars_);
    QPushButton* aceptar = Boton("btnAceptar", "&Aceptar", this);
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &TFormSelVarMoure::btnAceptarClick);
    connect(lbVars_, &QListWidget::itemDoubleClicked, this, &TFormSelVarMoure::btnAceptarClick);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(grupo, 1);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(aceptar);
    columna->addLayout(pie);
    resize(300, 400);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
}

// The names are read from the widget on each key, so the position the search returns is also a row
// of the list. A negative result leaves the current row as it was. The time comes in as a
// parameter, which lets the search tell quick typing from a new start.
void TFormSelVarMoure::FormKeyPress(char32_t tecla, double segundos) {
    std::vector<std::string> nombres;
    for (int i = 0; i < lbVars_->count(); ++i) nombres.push_back(lbVars_->item(i)->text().toStdString());
    const int fila = busqueda_.Tecla(tecla, segundos, nombres);
    if (fila >= 0) lbVars_->setCurrentRow(fila);
}

void TFormSelVarMoure::btnAceptarClick() {
    // Without a current entry the dialog still closes, with resultado_ empty.
    if (lbVars_->currentItem()) resultado_ = lbVars_->currentItem()->text().toStdString();
    accept();
}

bool TFormSelVarMoure::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == lbVars_ && evento->type() == QEvent::KeyPress) {
        const QString texto = static_cast<QKeyEvent*>(evento)->text();
        if (!texto.isEmpty() && texto.front().isLetterOrNumber()) {
            FormKeyPress(texto.toUcs4().front(), static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
            // Consuming the key keeps the keyboard search built into the list widget from moving
            // the row as well. Arrows, Enter and other keys that carry no letter or digit go on to
            // the base class.
            return true;
        }
    }
    return TDialogo::eventFilter(objeto, evento);
}
