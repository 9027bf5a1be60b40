/*
 * Lets the user pick the variables of one correlation kind and holds the choice twice, in the
 * widgets and in copear_. Mostrar writes copear_ to the widgets and Tomar reads them back, so
 * resetting, opening, saving and accepting start with Tomar, and all of these but saving end with
 * Mostrar. The kind is fixed on construction, and FormShow uses it to decide which controls are
 * visible.
 */
#include "stats/ui/FRCoPear.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ui/ImageListBox.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "stats/ui/ControlesAnalisis.h"
#include "study/EstudioActual.h"
#include "variables/ui/BarraInformacion.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaCoPear = 48;

bool Es(int tipo, std::initializer_list<int> tipos) { return std::find(tipos.begin(), tipos.end(), tipo) != tipos.end(); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// elector_ receives both lists, so they are created before it. FormShow needs the boxes built by
// Montar, and the stored geometry is restored after Montar has set its default size.
TformCoPearDlg::TformCoPearDlg(QWidget* owner, int tipo)
    : TDialogoTransformacion(owner, DescriptorCoPear(tipo), QStringLiteral("TformCoPearDlg"), kAyudaCoPear,
                             {.bloquear = true}),
      copear_(tipo),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      panelCol_(nullptr),
      btnVarCol_(controles::Boton("btnVarCol", ">", this)),
      btnColVar_(controles::Boton("btnColVar", "<", this)),
      edits_{},
      botones_{},
      cajas_{},
      unilateral_(new QRadioButton(QStringLiteral("Unilateral"), this)),
      bilateral_(new QRadioButton(QStringLiteral("Bilateral"), this)),
      elector_(this, *listboxVar_, *listboxCol_, FormaElector::Copiar) {
    Montar();
    Mostrar();
    FormShow();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TformCoPearDlg::Montar() {
    const char* nombresCaja[] = {"varBox1", "VarBox2", "VarBox3"};
    const char* titulosCaja[] = {"Variable 1", "Variable 2", "Variable 3"};
    const char* nombresEdit[] = {"EditVar1", "EditVar2", "EditVar3"};
    const char* nombresBoton[] = {"BotVar1", "BotVar2", "BotVar3"};
    auto* cajas = new QVBoxLayout;
    // Index n means the same box in the name arrays, edits_, botones_ and cajas_, and is the n
    // given to Elegir. The button is a child of the window, not of its box, so FormShow can hide
    // it alone.
    for (int n = 0; n < 3; ++n) {
        cajas_[n] = controles::Grupo(nombresCaja[n], titulosCaja[n], this);
        edits_[n] = new QLineEdit(cajas_[n]);
        edits_[n]->setObjectName(QString::fromLatin1(nombresEdit[n]));
        edits_[n]->setReadOnly(true);
        auto* fila = new QHBoxLayout(cajas_[n]);
        fila->addWidget(edits_[n]);
        botones_[n] = controles::Boton(nombresBoton[n], ">", this);
        auto* linea = new QHBoxLayout;
        linea->addWidget(botones_[n]);
        linea->addWidget(cajas_[n], 1);
        cajas->addLayout(linea);
    }
    connect(botones_[0], &QPushButton::clicked, this, &TformCoPearDlg::BotVar1Click);
    connect(botones_[1], &QPushButton::clicked, this, &TformCoPearDlg::BotVar2Click);
    connect(botones_[2], &QPushButton::clicked, this, &TformCoPearDlg::BotVar3Click);
    panelCol_ = EnmarcarControl("panelCol", "Variables a calcular", listboxCol_, this);
    QGroupBox* tipoProb = GrupoTipoProb(this, unilateral_, bilateral_);
    cajas->addWidget(panelCol_, 1);
    cajas->addWidget(tipoProb);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(btnVarCol_, btnColVar_));
    listas->addLayout(cajas, 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(BarraInformacion(this, listboxVar_));
    connect(btnVarCol_, &QPushButton::clicked, this, &TformCoPearDlg::btnVarColClick);
    connect(btnColVar_, &QPushButton::clicked, this, &TformCoPearDlg::btnColVarClick);
    resize(640, 480);
}

void TformCoPearDlg::FormShow() {
    const int tipo = copear_.Tipo();
    setWindowTitle(Q(Traducir(TituloCoPear(tipo))));
    const bool lista = Es(tipo, {4, 10});
    panelCol_->setVisible(lista);
    btnVarCol_->setVisible(lista);
    btnColVar_->setVisible(lista);
    // Kinds 1, 8 and 9 get two boxes with buttons, and kinds 2 and 3 get three. Kind 11 shows the
    // second box without its button, because that value is typed.
    botones_[0]->setVisible(Es(tipo, {1, 2, 3, 8, 9, 11}));
    cajas_[0]->setVisible(Es(tipo, {1, 2, 3, 8, 9, 11}));
    botones_[1]->setVisible(Es(tipo, {1, 2, 3, 8, 9}));
    cajas_[1]->setVisible(Es(tipo, {1, 2, 3, 8, 9, 11}));
    botones_[2]->setVisible(Es(tipo, {2, 3}));
    cajas_[2]->setVisible(Es(tipo, {2, 3}));
    edits_[1]->setReadOnly(tipo != 11);
    const auto titulos = [this](const char* a, const char* b, const char* c) {
        cajas_[0]->setTitle(Q(Traducir(a)));
        cajas_[1]->setTitle(Q(Traducir(b)));
        cajas_[2]->setTitle(Q(Traducir(c)));
    };
    // Kinds not named here keep the titles given in Montar.
    if (tipo == 2) titulos("Controlar para", "Variable dependiente", "Variables independientes");
    if (tipo == 3) titulos("Variable dependiente", "Variable independiente 1", "Variable independiente 2");
    if (tipo == 11) cajas_[1]->setTitle(Q(Traducir("Valor de control")));
}

void TformCoPearDlg::Mostrar() {
    std::vector<int> elegidas;
    // A name with a negative index is left out of the list, and so also out of Columnas at the
    // next Tomar.
    for (const std::string& nombre : copear_.Columnas)
        if (const int i = IndiceVariable(nombre); i >= 0) elegidas.push_back(i);
    controles::LlenarListaVariables(listboxVar_, CandidatasCoPear());
    controles::LlenarListaVariables(listboxCol_, elegidas);
    edits_[0]->setText(Q(copear_.Var1));
    edits_[1]->setText(Q(copear_.Var2));
    edits_[2]->setText(Q(copear_.Var3));
    (copear_.Bilateral ? bilateral_ : unilateral_)->setChecked(true);
}

// Columnas is emptied first, or each call would append the same names again. Item texts are stored
// as variable names, so the list must show bare names.
void TformCoPearDlg::Tomar() {
    copear_.Columnas.clear();
    for (int i = 0; i < listboxCol_->count(); ++i)
        copear_.Columnas.push_back(listboxCol_->item(i)->text().toStdString());
    copear_.Var1 = edits_[0]->text().toStdString();
    copear_.Var2 = edits_[1]->text().toStdString();
    copear_.Var3 = edits_[2]->text().toStdString();
    copear_.Bilateral = bilateral_->isChecked();
}

// If another box holds the name, this returns without a message and keeps the selection: with P1
// in box 0, Elegir(1) on P1 leaves box 1 as it was. After a successful choice the item is
// deselected.
void TformCoPearDlg::Elegir(int n) {
    QListWidgetItem* elegido = nullptr;
    for (int i = 0; i < listboxVar_->count() && !elegido; ++i)
        if (listboxVar_->item(i)->isSelected()) elegido = listboxVar_->item(i);
    if (!elegido) return;
    const QString nombre = elegido->text();
    for (int otra = 0; otra < 3; ++otra)
        if (otra != n && edits_[otra]->text() == nombre) return;
    edits_[n]->setText(nombre);
    elegido->setSelected(false);
}

void TformCoPearDlg::btnVarColClick() { elector_.Elegir(); }

void TformCoPearDlg::btnColVarClick() { elector_.Devolver(); }

// Tomar comes first so that any setting Restablecer leaves alone keeps its value on screen when
// Mostrar redraws.
void TformCoPearDlg::btnRestClick() {
    Tomar();
    copear_.Restablecer();
    Mostrar();
}

// Mostrar runs even after a failed read. As Tomar has stored the screen beforehand, whatever the
// read did not change is redrawn as the user left it.
bool TformCoPearDlg::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = copear_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TformCoPearDlg::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return copear_.GuardarInformacion(fichero);
}

void TformCoPearDlg::btnAceptarClick() {
    Tomar();
    AccionesAceptacion acciones = AccionesInterfaz();
    // For kind 4 the hide action is wrapped to restore the active window first. The capture copies
    // the old action before the assignment replaces it; calling acciones.ocultar inside would call
    // the wrapper itself.
    if (copear_.Tipo() == 4)
        acciones.ocultar = [this, ocultar = acciones.ocultar] {
            RestaurarVentanaActiva(parentWidget());
            ocultar();
        };
    copear_.Aceptar(acciones);
    Mostrar();
}
