#include "multivariate/ui/FRAnacoFac.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ShellServices.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaEjes = 1000;

}  // namespace

TFormListaFactores::TFormListaFactores(QWidget* owner)
    : TDialogo(owner, QStringLiteral("TFormListaFactores"), kAyudaEjes),
      lista_(new QListWidget(this)),
      edit1_(new QLineEdit(this)),
      edit2_(new QLineEdit(this)),
      invX_(new QCheckBox(QStringLiteral("Inversion del eje X"), this)),
      invY_(new QCheckBox(QStringLiteral("Inversion del eje Y"), this)) {
    setWindowTitle(QStringLiteral("Elegir dimensiones a representar"));
    lista_->setObjectName(QStringLiteral("SrcList"));
    lista_->setSortingEnabled(true);
    for (int k = 1; k <= NumeroDimensiones; ++k) lista_->addItem(QStringLiteral("D%1").arg(k));
    if (lista_->count() > 0) lista_->setCurrentRow(0);
    InvertirX = false;
    InvertirY = false;
    edit1_->setObjectName(QStringLiteral("Edit1"));
    edit2_->setObjectName(QStringLiteral("Edit2"));
    invX_->setObjectName(QStringLiteral("InvX"));
    invY_->setObjectName(QStringLiteral("InvY"));
    for (QLineEdit* e : {edit1_, edit2_}) e->setReadOnly(true);
    QPushButton* ejeX = BotonDialogo(">", "btnEjeX", this);
    QPushButton* ejeY = BotonDialogo(">", "btnEjeY", this);
    auto* grupo = new QGroupBox(QStringLiteral("Lista de Dimensiones"), this);
    grupo->setObjectName(QStringLiteral("grpDimensiones"));
    auto* enGrupo = new QVBoxLayout(grupo);
    enGrupo->addWidget(lista_);
    auto* ejes = new QGridLayout;
    ejes->addWidget(new QLabel(QStringLiteral("Eje X :"), this), 0, 0);
    ejes->addWidget(ejeX, 0, 1);
    ejes->addWidget(edit1_, 0, 2);
    ejes->addWidget(new QLabel(QStringLiteral("Eje Y :"), this), 1, 0);
    ejes->addWidget(ejeY, 1, 1);
    ejes->addWidget(edit2_, 1, 2);
    ejes->addWidget(invX_, 2, 0, 1, 3);
    ejes->addWidget(invY_, 3, 0, 1, 3);
    ejes->setRowStretch(4, 1);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(grupo, 1);
    arriba->addLayout(ejes, 1);
    auto* capas = new QVBoxLayout(this);
    capas->addLayout(arriba, 1);
    capas->addLayout(BarraAceptar(this));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [] { MostrarAyuda(kAyudaEjes); });
    aceptar_ = findChild<QPushButton*>(QStringLiteral("btnAceptar"));
    aceptar_->setEnabled(false);
    connect(ejeX, &QPushButton::clicked, this, &TFormListaFactores::btnEjeXClick);
    connect(ejeY, &QPushButton::clicked, this, &TFormListaFactores::btnEjeYClick);
    connect(invX_, &QCheckBox::toggled, this, [](bool marcada) { InvertirX = marcada; });
    connect(invY_, &QCheckBox::toggled, this, [](bool marcada) { InvertirY = marcada; });
    resize(380, 260);
    TraducirFormulario(this);
}

void TFormListaFactores::Elegir(QLineEdit* campo) {
    const QList<QListWidgetItem*> elegidos = lista_->selectedItems();
    if (elegidos.isEmpty()) {
        MostrarError(Tr(QStringLiteral("No hay dimensiones seleccionadas")).toStdString(), windowTitle().toStdString());
        return;
    }
    if (!campo->text().isEmpty()) lista_->addItem(campo->text());
    campo->setText(elegidos.front()->text());
    delete lista_->takeItem(lista_->row(elegidos.front()));
    aceptar_->setEnabled(!edit1_->text().isEmpty() && !edit2_->text().isEmpty());
}

void TFormListaFactores::btnAceptarClick() {
    EjeX = edit1_->text();
    EjeY = edit2_->text();
    accept();
}
