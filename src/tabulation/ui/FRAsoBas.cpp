/*
 * Lets the user pick items from a list and writes the choice back into a list owned by the caller.
 * The base class builds the widgets and routes buttons and keys to virtual handlers, which each
 * picker overrides to fill its own list before closing with 1. The caller's list is held by
 * reference and must outlive the dialog; cancelling closes with 2 and never writes to it.
 */
#include "tabulation/ui/FRAsoBas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/Traductor.h"
#include "study/Workspace.h"
#include "tabulation/ListaVariablesTabulacion.h"
#include "tabulation/ui/ControlesTabla.h"

namespace {

// Gives the row numbers from top to bottom, whatever order the user selected them in.
std::vector<int> Elegidos(const QListWidget& lista) {
    std::vector<int> items;
    for (int i = 0; i < lista.count(); ++i)
        if (lista.item(i)->isSelected()) items.push_back(i);
    return items;
}

}  // namespace

TSelectorTabla::TSelectorTabla(QWidget* owner, const char* nombre, const char* grupo, const char* nombreLista,
                               const char* tercero)
    : QDialog(owner) {
    setObjectName(QString::fromUtf8(nombre));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QString::fromUtf8(grupo));
    auto* panel = new QGroupBox(QString::fromUtf8(grupo), this);
    lista_ = new QListWidget(panel);
    lista_->setObjectName(QString::fromUtf8(nombreLista));
    lista_->setProperty("sinTraducir", true);
    lista_->setSelectionMode(QAbstractItemView::MultiSelection);
    (new QVBoxLayout(panel))->addWidget(lista_);
    QPushButton* aceptar = BotonTabla(QStringLiteral("Aceptar"), "btnAceptar", this);
    QPushButton* cancelar = BotonTabla(QStringLiteral("Cancelar"), "btnCancelar", this);
    QPushButton* otro = BotonTabla(QString::fromUtf8(tercero), "SpeedButton1", this);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {aceptar, cancelar, otro}) botones->addWidget(b);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(panel);
    columna->addLayout(botones);
    // The handler is virtual and resolved at the click, when the derived picker is complete, so
    // its override runs.
    connect(aceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
    connect(cancelar, &QPushButton::clicked, this, &TSelectorTabla::btnCancelarClick);
    connect(otro, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
}

void TSelectorTabla::keyPressEvent(QKeyEvent* evento) {
    // Escape must end in btnCancelarClick, because QDialog's own handling would reject with 0
    // instead of the 2 callers expect.
    if (evento->key() == Qt::Key_Escape) return btnCancelarClick();
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) return btnAceptarClick();
    QDialog::keyPressEvent(evento);
}

TformAsoBas::TformAsoBas(QWidget* owner, TIntegerList& bases)
    : TSelectorTabla(owner, "TformAsoBas", "Bases", "listboxBases", "Total"), bases_(bases) {
    for (const std::string& b : ElementosSelectorBases()) lista_->addItem(QString::fromStdString(b));
    for (int item : ItemsDeBases(bases_)) lista_->item(item)->setSelected(true);
    // Connected after the stored bases are selected, so restoring them does not run the handler.
    connect(lista_, &QListWidget::itemSelectionChanged, this, &TformAsoBas::listboxBasesClick);
    TraducirFormulario(this);
}

void TformAsoBas::listboxBasesClick() {
    // At least one base stays selected: clearing the last one selects row 0. That emits the signal
    // again, and the nested call finds a selection and stops.
    if (lista_->selectedItems().isEmpty()) lista_->item(0)->setSelected(true);
}

void TformAsoBas::btnAceptarClick() {
    bases_ = BasesDeItems(Elegidos(*lista_));
    done(1);
}

void TformAsoBas::SpeedButton1Click() {
    // The rows selected on screen are ignored; the list becomes exactly {-1}.
    bases_.Clear();
    bases_.Anadir(-1);
    done(1);
}

TformAsoEst::TformAsoEst(QWidget* owner, TIntegerList& estadisticos)
    : TSelectorTabla(owner, "TformAsoEst", "Estadísticos", "listboxEst", "Ninguno"), estadisticos_(estadisticos) {
    for (const std::string& e : ElementosSelectorEstadisticos(CurrentWorkspace().ModoCentroCalculo))
        lista_->addItem(QString::fromStdString(e));
    // Numbers without a row are skipped, since item() would give null. With 13 rows (0 to 12) a
    // stored 13 is left unselected, and accepting then drops it from the list.
    for (int n : estadisticos_.Items())
        if (n >= 0 && n < lista_->count()) lista_->item(n)->setSelected(true);
    TraducirFormulario(this);
}

void TformAsoEst::btnAceptarClick() {
    estadisticos_.Clear();
    // Row numbers are stored as they are, so the order of the rows is the meaning of the stored
    // numbers.
    for (int item : Elegidos(*lista_)) estadisticos_.Anadir(item);
    done(1);
}

void TformAsoEst::SpeedButton1Click() {
    estadisticos_.Clear();
    done(1);
}
