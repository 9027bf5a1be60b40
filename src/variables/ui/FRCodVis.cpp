/*
 * Drives a dialog that moves codes between a visible and an invisible list, with the model holding
 * the truth and the two list widgets only showing it. Each move button changes the model, refills
 * both lists through Llenar and then puts a selection back, so no handler edits list items
 * directly. The constructor fills the lists once if the model opens, and accepting hands over to
 * the model before the dialog closes. Tooltips over either list come from the model too.
 */
#include "variables/ui/FRCodVis.h"

#include <QEvent>
#include <QGridLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/SubdialogosPropsVar.h"

namespace {

const char kNombre[] = "TFormCodVis";

// Being at namespace scope, this object is built during static initialisation, and its lambda
// opens the dialog over the variables it is given.
const RegistroSubdialogoPropsVar kVisibles("btnCodVis", [](QWidget* owner, const std::vector<int>& variables) {
    return TFormCodVis::Ejecutar(owner, variables);
});

QListWidget* Lista(const char* nombre, QWidget* padre) {
    auto* l = new QListWidget(padre);
    l->setObjectName(QString::fromUtf8(nombre));
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The rows are codes of the study and not interface texts; eventFilter hands the same text
    // back to the model to find the hint.
    l->setProperty("sinTraducir", true);
    l->setProperty("textosLargos", true);
    return l;
}

}  // namespace

TFormCodVis::TFormCodVis(QWidget* owner, std::vector<int> lista)
    : TDialogo(owner, QString::fromUtf8(kNombre)),
      modelo_(std::move(lista)),
      src_(Lista("SrcList", this)),
      dst_(Lista("DstList", this)),
      incluir_(BotonDialogo(">", "IncludeBtn", this)),
      incluirTodos_(BotonDialogo(">>", "IncAllBtn", this)),
      excluir_(BotonDialogo("<", "ExcludeBtn", this)),
      excluirTodos_(BotonDialogo("<<", "ExAllBtn", this)) {
    setWindowTitle(QString::fromUtf8(TCodVis::kTitulo));
    auto* centro = new QVBoxLayout;
    centro->addStretch();
    for (QPushButton* b : {incluir_, incluirTodos_, excluir_, excluirTodos_}) centro->addWidget(b);
    centro->addStretch();
    auto* rejilla = new QGridLayout;
    rejilla->addWidget(new QLabel(QStringLiteral("Códigos visibles"), this), 0, 0);
    rejilla->addWidget(new QLabel(QStringLiteral("Códigos invisibles"), this), 0, 2);
    rejilla->addWidget(src_, 1, 0);
    rejilla->addLayout(centro, 1, 1);
    rejilla->addWidget(dst_, 1, 2);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(rejilla);
    columna->addLayout(BarraAceptar(this));
    // This dialog has no help button. The lookup result is used unchecked, so it must come after
    // BarraAceptar has created the bar.
    findChild<QPushButton*>(QStringLiteral("btnAyuda"))->hide();
    // Qt delivers the mouse and tooltip events of a scrolling list to its viewport, so the filter
    // goes there and not on the list.
    for (QListWidget* l : {src_, dst_}) l->viewport()->installEventFilter(this);
    connect(incluir_, &QPushButton::clicked, this, &TFormCodVis::IncludeBtnClick);
    connect(incluirTodos_, &QPushButton::clicked, this, &TFormCodVis::IncAllBtnClick);
    connect(excluir_, &QPushButton::clicked, this, &TFormCodVis::ExcludeBtnClick);
    connect(excluirTodos_, &QPushButton::clicked, this, &TFormCodVis::ExAllBtnClick);
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); });
    resize(480, 320);
    RestaurarGeometria(this, QString::fromUtf8(kNombre));
    TraducirFormulario(this);
    if (modelo_.Abrir()) Llenar();
}

bool TFormCodVis::Ejecutar(QWidget* owner, const std::vector<int>& lista) {
    TFormCodVis dialogo(owner, lista);
    return dialogo.exec() == QDialog::Accepted;
}

// Redraws both lists from the model and enables each pair of buttons only when its source list has
// rows. With every code hidden, src_ is empty and both hide buttons go grey while the other two
// work.
void TFormCodVis::Llenar() {
    LlenarLista(*src_, modelo_.Visibles);
    LlenarLista(*dst_, modelo_.Invisibles);
    incluir_->setEnabled(src_->count() > 0);
    incluirTodos_->setEnabled(src_->count() > 0);
    excluir_->setEnabled(dst_->count() > 0);
    excluirTodos_->setEnabled(dst_->count() > 0);
}

void TFormCodVis::IncludeBtnClick() {
    // The selection is read before Llenar refills the lists, and its first entry is kept as the
    // place to select again afterwards.
    const std::vector<int> sel = Seleccionados(*src_);
    if (sel.empty()) return;
    modelo_.Ocultar(sel);
    Llenar();
    ReseleccionarTrasTraspaso(*src_, sel.front());
}

void TFormCodVis::IncAllBtnClick() {
    modelo_.OcultarTodos();
    Llenar();
    // No earlier row is left to return to, so -1 is passed in place of a position.
    ReseleccionarTrasTraspaso(*src_, -1);
}

void TFormCodVis::ExcludeBtnClick() {
    const std::vector<int> sel = Seleccionados(*dst_);
    if (sel.empty()) return;
    modelo_.Mostrar(sel);
    Llenar();
    ReseleccionarTrasTraspaso(*dst_, sel.front());
}

void TFormCodVis::ExAllBtnClick() {
    modelo_.MostrarTodos();
    Llenar();
    ReseleccionarTrasTraspaso(*dst_, -1);
}

void TFormCodVis::btnAceptarClick() {
    modelo_.Aceptar();
    accept();
}

bool TFormCodVis::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::ToolTip) {
        for (QListWidget* l : {src_, dst_}) {
            if (objeto != l->viewport()) continue;
            const QListWidgetItem* item = l->itemAt(static_cast<QHelpEvent*>(evento)->pos());
            // itemAt gives null over the blank area below the rows; the empty text that results
            // makes QToolTip hide any tip still showing.
            const std::string pista = item ? modelo_.Pista(item->text().toStdString()) : std::string();
            QToolTip::showText(static_cast<QHelpEvent*>(evento)->globalPos(), QString::fromStdString(pista), l);
            return true;
        }
    }
    return TDialogo::eventFilter(objeto, evento);
}
