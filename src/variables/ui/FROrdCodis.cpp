#include "variables/ui/FROrdCodis.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

const char kNombre[] = "TFormOrdCodis";

QPushButton* Boton(const char* texto, const char* nombre, QWidget* padre) {
    auto* b = new QPushButton(QString::fromUtf8(texto), padre);
    b->setObjectName(QString::fromUtf8(nombre));
    return b;
}

}  // namespace

TFormOrdCodis::TFormOrdCodis(QWidget* owner, std::vector<int> lista)
    : TDialogo(owner, QString::fromUtf8(kNombre), TOrdCodis::kContextoAyuda),
      modelo_(std::move(lista)),
      src_(new QListWidget(this)),
      dst_(new QListWidget(this)),
      incluir_(Boton(">", "IncludeBtn", this)),
      incluirTodos_(Boton(">>", "IncAllBtn", this)),
      excluir_(Boton("<", "ExcludeBtn", this)),
      excluirTodos_(Boton("<<", "ExAllBtn", this)) {
    setWindowTitle(QString::fromUtf8(TOrdCodis::kTitulo));
    for (auto [lista, nombre] : {std::pair{src_, "SrcList"}, std::pair{dst_, "DstList"}}) {
        lista->setObjectName(QString::fromUtf8(nombre));
        lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
        lista->setProperty("sinTraducir", true);
        lista->installEventFilter(this);
    }
    auto* centro = new QVBoxLayout;
    centro->addStretch();
    for (QPushButton* b : {incluir_, incluirTodos_, excluir_, excluirTodos_}) centro->addWidget(b);
    centro->addStretch();
    auto* rejilla = new QGridLayout;
    rejilla->addWidget(new QLabel(QStringLiteral("Códigos considerados"), this), 0, 0);
    rejilla->addWidget(new QLabel(QStringLiteral("Códigos no considerados"), this), 0, 2);
    rejilla->addWidget(src_, 1, 0);
    rejilla->addLayout(centro, 1, 1);
    rejilla->addWidget(dst_, 1, 2);
    QPushButton* ok = Boton("&Aceptar", "OKBtn", this);
    QPushButton* cancelar = Boton("&Cancelar", "CancelBtn", this);
    QPushButton* ayuda = Boton("Ayuda", "btnAyuda", this);
    ok->setDefault(true);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (QPushButton* b : {ok, cancelar, ayuda}) botones->addWidget(b);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(rejilla);
    columna->addLayout(botones);
    connect(incluir_, &QPushButton::clicked, this, &TFormOrdCodis::IncludeBtnClick);
    connect(incluirTodos_, &QPushButton::clicked, this, &TFormOrdCodis::IncAllBtnClick);
    connect(excluir_, &QPushButton::clicked, this, &TFormOrdCodis::ExcludeBtnClick);
    connect(excluirTodos_, &QPushButton::clicked, this, &TFormOrdCodis::ExcAllBtnClick);
    connect(ok, &QPushButton::clicked, this, &TFormOrdCodis::OKBtnClick);
    connect(cancelar, &QPushButton::clicked, this, &TFormOrdCodis::CancelBtnClick);
    connect(ayuda, &QPushButton::clicked, this, [] { MostrarAyuda(TOrdCodis::kContextoAyuda); });
    resize(420, 300);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
}

bool TFormOrdCodis::Abrir() {
    if (!modelo_.Abrir()) return false;
    setWindowTitle(QString::fromStdString(modelo_.Titulo()));
    Llenar();
    return true;
}

bool TFormOrdCodis::Ejecutar(QWidget* owner, const std::vector<int>& lista, bool& cambiado) {
    cambiado = false;
    TFormOrdCodis dialogo(owner, lista);
    if (!dialogo.Abrir()) return false;
    const bool aceptado = dialogo.exec() == QDialog::Accepted;
    cambiado = aceptado && dialogo.Modelo().Cambiado();
    return aceptado;
}

void TFormOrdCodis::Llenar() {
    for (auto [lista, textos] : {std::pair{src_, &modelo_.Considerados}, std::pair{dst_, &modelo_.NoConsiderados}}) {
        lista->clear();
        for (const std::string& t : *textos) lista->addItem(QString::fromStdString(t));
    }
    SetButtons();
}

void TFormOrdCodis::SetButtons() {
    incluir_->setEnabled(src_->count() > 0);
    incluirTodos_->setEnabled(src_->count() > 0);
    excluir_->setEnabled(dst_->count() > 0);
    excluirTodos_->setEnabled(dst_->count() > 0);
}

std::vector<int> TFormOrdCodis::Seleccion(const QListWidget* lista) {
    std::vector<int> filas;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->isSelected()) filas.push_back(i);
    return filas;
}

void TFormOrdCodis::Reseleccionar(QListWidget* lista, int primera) {
    lista->setFocus();
    const int fila = TOrdCodis::SeleccionTrasMover(primera, lista->count());
    if (fila >= 0) lista->setCurrentRow(fila, QItemSelectionModel::ClearAndSelect);
}

void TFormOrdCodis::IncludeBtnClick() {
    const std::vector<int> sel = Seleccion(src_);
    modelo_.Incluir(sel);
    Llenar();
    Reseleccionar(src_, sel.empty() ? -1 : sel.front());
}

void TFormOrdCodis::ExcludeBtnClick() {
    const std::vector<int> sel = Seleccion(dst_);
    modelo_.Excluir(sel);
    Llenar();
    Reseleccionar(dst_, sel.empty() ? -1 : sel.front());
}

void TFormOrdCodis::IncAllBtnClick() {
    modelo_.IncluirTodos();
    Llenar();
    Reseleccionar(src_, -1);
}

void TFormOrdCodis::ExcAllBtnClick() {
    modelo_.ExcluirTodos();
    Llenar();
    Reseleccionar(dst_, -1);
}

void TFormOrdCodis::SrcListEnter() {
    incluir_->setEnabled(true);
    incluirTodos_->setEnabled(true);
    excluir_->setEnabled(false);
    excluirTodos_->setEnabled(false);
}

void TFormOrdCodis::DstListEnter() {
    incluir_->setEnabled(false);
    incluirTodos_->setEnabled(false);
    excluir_->setEnabled(true);
    excluirTodos_->setEnabled(true);
}

void TFormOrdCodis::OKBtnClick() {
    modelo_.Aceptar();
    accept();
}

void TFormOrdCodis::CancelBtnClick() {
    modelo_.Cancelar();
    reject();
}

bool TFormOrdCodis::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn && objeto == src_) SrcListEnter();
    if (evento->type() == QEvent::FocusIn && objeto == dst_) DstListEnter();
    return TDialogo::eventFilter(objeto, evento);
}
