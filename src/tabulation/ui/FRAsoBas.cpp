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

namespace {

QPushButton* Boton(const char* texto, const char* nombre, QWidget* padre) {
    auto* b = new QPushButton(QString::fromUtf8(texto), padre);
    b->setObjectName(QString::fromUtf8(nombre));
    return b;
}

// The raised panel with the group box, its list and the three buttons.
QListWidget* Montar(QDialog& d, const char* grupo, const char* nombreLista, const char* tercero,
                    QPushButton*& aceptar, QPushButton*& cancelar, QPushButton*& otro) {
    d.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    d.setWindowTitle(QString::fromUtf8(grupo));
    auto* panel = new QGroupBox(QString::fromUtf8(grupo), &d);
    auto* lista = new QListWidget(panel);
    lista->setObjectName(QString::fromUtf8(nombreLista));
    lista->setProperty("sinTraducir", true);
    lista->setSelectionMode(QAbstractItemView::MultiSelection);
    auto* interior = new QVBoxLayout(panel);
    interior->addWidget(lista);
    aceptar = Boton("Aceptar", "btnAceptar", &d);
    cancelar = Boton("Cancelar", "btnCancelar", &d);
    otro = Boton(tercero, "SpeedButton1", &d);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {aceptar, cancelar, otro}) botones->addWidget(b);
    auto* columna = new QVBoxLayout(&d);
    columna->addWidget(panel);
    columna->addLayout(botones);
    return lista;
}

std::vector<int> Elegidos(const QListWidget& lista) {
    std::vector<int> items;
    for (int i = 0; i < lista.count(); ++i)
        if (lista.item(i)->isSelected()) items.push_back(i);
    return items;
}

}  // namespace

TformAsoBas::TformAsoBas(QWidget* owner, TIntegerList& bases) : QDialog(owner), bases_(bases) {
    setObjectName(QStringLiteral("TformAsoBas"));
    QPushButton *aceptar = nullptr, *cancelar = nullptr, *total = nullptr;
    lista_ = Montar(*this, "Bases", "listboxBases", "Total", aceptar, cancelar, total);
    for (const std::string& b : ElementosSelectorBases()) lista_->addItem(QString::fromStdString(b));
    for (int item : ItemsDeBases(bases_)) lista_->item(item)->setSelected(true);
    connect(lista_, &QListWidget::itemSelectionChanged, this, &TformAsoBas::listboxBasesClick);
    connect(aceptar, &QPushButton::clicked, this, &TformAsoBas::btnAceptarClick);
    connect(cancelar, &QPushButton::clicked, this, &TformAsoBas::btnCancelarClick);
    connect(total, &QPushButton::clicked, this, &TformAsoBas::SpeedButton1Click);
    TraducirFormulario(this);
}

void TformAsoBas::listboxBasesClick() {
    if (lista_->selectedItems().isEmpty()) lista_->item(0)->setSelected(true);
}

void TformAsoBas::btnAceptarClick() {
    bases_ = BasesDeItems(Elegidos(*lista_));
    done(1);
}

void TformAsoBas::SpeedButton1Click() {
    bases_.Clear();
    bases_.Anadir(-1);
    done(1);
}

void TformAsoBas::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) return btnCancelarClick();
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) return btnAceptarClick();
    QDialog::keyPressEvent(evento);
}

TformAsoEst::TformAsoEst(QWidget* owner, TIntegerList& estadisticos) : QDialog(owner), estadisticos_(estadisticos) {
    setObjectName(QStringLiteral("TformAsoEst"));
    QPushButton *aceptar = nullptr, *cancelar = nullptr, *ninguno = nullptr;
    lista_ = Montar(*this, "Estadísticos", "listboxEst", "Ninguno", aceptar, cancelar, ninguno);
    for (const std::string& e : ElementosSelectorEstadisticos(CurrentWorkspace().ModoCentroCalculo))
        lista_->addItem(QString::fromStdString(e));
    for (int n : estadisticos_.Items())
        if (n >= 0 && n < lista_->count()) lista_->item(n)->setSelected(true);
    connect(aceptar, &QPushButton::clicked, this, &TformAsoEst::btnAceptarClick);
    connect(cancelar, &QPushButton::clicked, this, &TformAsoEst::btnCancelarClick);
    connect(ninguno, &QPushButton::clicked, this, &TformAsoEst::SpeedButton1Click);
    TraducirFormulario(this);
}

void TformAsoEst::btnAceptarClick() {
    estadisticos_.Clear();
    for (int item : Elegidos(*lista_)) estadisticos_.Anadir(item);
    done(1);
}

void TformAsoEst::SpeedButton1Click() {
    estadisticos_.Clear();
    done(1);
}

void TformAsoEst::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) return btnCancelarClick();
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) return btnAceptarClick();
    QDialog::keyPressEvent(evento);
}
