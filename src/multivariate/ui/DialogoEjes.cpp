/*
 * Lets the user move items from one list into two axis fields, with the caller's EjesElegidos as
 * the result. Both arrow buttons go through Elegir, which swaps the selected item with the field's
 * old one and decides whether btnAceptar is enabled. The inversion flags reach the caller at each
 * toggle, the axis names only in AceptarClick, so the caller's struct must outlive the window and
 * its x and y count only after an accept.
 */
#include "multivariate/ui/DialogoEjes.h"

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

TDialogoEjes::TDialogoEjes(QWidget* owner, const TextosDialogoEjes& textos, int cuantos, EjesElegidos& ejes)
    : TDialogo(owner, QString::fromLatin1(textos.nombre), textos.ayuda),
      textos_(textos),
      ejes_(ejes),
      lista_(new QListWidget(this)),
      edit1_(new QLineEdit(this)),
      edit2_(new QLineEdit(this)),
      invX_(new QCheckBox(QStringLiteral("Inversion del eje X"), this)),
      invY_(new QCheckBox(QStringLiteral("Inversion del eje Y"), this)) {
    setWindowTitle(QString::fromUtf8(textos.titulo));
    lista_->setObjectName(QStringLiteral("SrcList"));
    // Sorting is by text, so with ten or more items "D10" stands between "D1" and "D2".
    lista_->setSortingEnabled(textos.ordenada);
    for (int k = 1; k <= cuantos; ++k) lista_->addItem(QString::fromLatin1(textos.prefijo) + QString::number(k));
    if (lista_->count() > 0) lista_->setCurrentRow(0);
    // toggled fires only on a change, so a flag left true by the caller would stay true under an
    // unticked box.
    ejes_.invertirX = false;
    ejes_.invertirY = false;
    edit1_->setObjectName(QStringLiteral("Edit1"));
    edit2_->setObjectName(QStringLiteral("Edit2"));
    invX_->setObjectName(QStringLiteral("InvX"));
    invY_->setObjectName(QStringLiteral("InvY"));
    for (QLineEdit* e : {edit1_, edit2_}) e->setReadOnly(true);
    QPushButton* ejeX = BotonDialogo(">", textos.botonX, this);
    QPushButton* ejeY = BotonDialogo(">", textos.botonY, this);
    auto* grupo = new QGroupBox(QString::fromUtf8(textos.lista), this);
    grupo->setObjectName(QStringLiteral("grpLista"));
    auto* enGrupo = new QVBoxLayout(grupo);
    enGrupo->addWidget(lista_);
    auto* rejilla = new QGridLayout;
    rejilla->addWidget(new QLabel(QStringLiteral("Eje X :"), this), 0, 0);
    rejilla->addWidget(ejeX, 0, 1);
    rejilla->addWidget(edit1_, 0, 2);
    rejilla->addWidget(new QLabel(QStringLiteral("Eje Y :"), this), 1, 0);
    rejilla->addWidget(ejeY, 1, 1);
    rejilla->addWidget(edit2_, 1, 2);
    rejilla->addWidget(invX_, 2, 0, 1, 3);
    rejilla->addWidget(invY_, 3, 0, 1, 3);
    rejilla->setRowStretch(4, 1);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(grupo, 1);
    arriba->addLayout(rejilla, 1);
    auto* capas = new QVBoxLayout(this);
    capas->addLayout(arriba, 1);
    capas->addLayout(BarraAceptar(this));
    // ayuda is copied into the handler because textos is a reference that need not outlast the
    // constructor.
    ConectarBarraAceptar(this, [this] { AceptarClick(); }, [ayuda = textos.ayuda] { MostrarAyuda(ayuda); });
    aceptar_ = findChild<QPushButton*>(QStringLiteral("btnAceptar"));
    aceptar_->setEnabled(false);
    connect(ejeX, &QPushButton::clicked, this, &TDialogoEjes::BotonXClick);
    connect(ejeY, &QPushButton::clicked, this, &TDialogoEjes::BotonYClick);
    connect(invX_, &QCheckBox::toggled, this, [this](bool marcada) { ejes_.invertirX = marcada; });
    connect(invY_, &QCheckBox::toggled, this, [this](bool marcada) { ejes_.invertirY = marcada; });
    resize(380, 260);
    TraducirFormulario(this);
}

void TDialogoEjes::AceptarClick() {
    ejes_.x = edit1_->text();
    ejes_.y = edit2_->text();
    accept();
}

void TDialogoEjes::Elegir(QLineEdit* campo) {
    const QList<QListWidgetItem*> elegidos = lista_->selectedItems();
    if (elegidos.isEmpty()) {
        const std::string texto = Tr(QString::fromUtf8(textos_.sinSeleccion)).toStdString();
        if (textos_.mensaje)
            MostrarMensaje(texto, windowTitle().toStdString());
        else
            MostrarError(texto, windowTitle().toStdString());
        return;
    }
    // The old text goes back first and the row is looked up afterwards, since the insertion may
    // shift it. With D1 in the field and D3 chosen from D2, D3, the field ends with D3 and the
    // list with D2, D1, or D1, D2 when sorted.
    if (!campo->text().isEmpty()) lista_->addItem(campo->text());
    campo->setText(elegidos.front()->text());
    // takeItem hands over ownership, so the item has to be deleted here.
    delete lista_->takeItem(lista_->row(elegidos.front()));
    aceptar_->setEnabled(!edit1_->text().isEmpty() && !edit2_->text().isEmpty());
}
