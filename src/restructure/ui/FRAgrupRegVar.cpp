/*
 * Distributes the study's variables among a grouping variable, a pivot, a fixed list and a related
 * list, then hands the request to the engine. agrupar_ holds the placement by name, and the arrow
 * handlers change it directly; Tomar brings in just the destination and the order option, the two
 * settings edited in the controls themselves. Mostrar then rebuilds all the lists from agrupar_.
 * Because that repaint overwrites the destination field, the arrow handlers call Tomar before
 * anything else.
 */
#include "restructure/ui/FRAgrupRegVar.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ui/ImageListBox.h"
#include "restructure/CopRegVar.h"
#include "restructure/ui/FRCopRegVar.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kMaxAgrupar = 20;
constexpr int kMaxDestino = 260;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The comparison is exact, so names that differ in case count as different.
bool Nombrada(const std::vector<std::string>& nombres, const std::string& nombre) {
    return std::find(nombres.begin(), nombres.end(), nombre) != nombres.end();
}

// An arrow button pair beside one target: the right one above, the left one below.
QHBoxLayout* ConFlechas(QPushButton* derecha, QPushButton* izquierda, QWidget* destino) {
    auto* fila = new QHBoxLayout;
    fila->addLayout(ColumnaFlechas(derecha, izquierda));
    fila->addWidget(destino, 1);
    return fila;
}

}  // namespace

// orden_ is built from *listboxVar_, and members are initialised in the order of their
// declaration, so it must stay declared after the list.
TFormAgrupRegVar::TFormAgrupRegVar(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorAgrupRegVar(), QStringLiteral("TFormAgrupRegVar"), kAyudaSubfichero,
                             {.bloquear = true}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      lbVarFixes_(ListaVariablesMarco("lbVarFixes", this, true)),
      lbVarRel_(ListaVariablesMarco("lbVarRel", this, true)),
      editAgru_(new QLineEdit(this)),
      editPivo_(new QLineEdit(this)),
      editArc_(new QLineEdit(this)),
      porCodigos_(new QRadioButton(QStringLiteral("Por códigos de la variable pivote"), this)),
      porRelacionadas_(new QRadioButton(QStringLiteral("Por variables relacionadas"), this)),
      orden_(*listboxVar_) {
    Montar();
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TFormAgrupRegVar::Montar() {
    editAgru_->setObjectName(QStringLiteral("editAgru"));
    // The grouping and pivot fields are filled by the arrows alone, and Tomar does not read them.
    // A name longer than the limit would be shown cut, while agrupar_ keeps it whole.
    editAgru_->setReadOnly(true);
    editAgru_->setMaxLength(kMaxAgrupar);
    editPivo_->setObjectName(QStringLiteral("Editpivo"));
    editPivo_->setReadOnly(true);
    editArc_->setObjectName(QStringLiteral("editArc"));
    editArc_->setMaxLength(kMaxDestino);
    porCodigos_->setObjectName(QStringLiteral("rbCodigos"));
    porRelacionadas_->setObjectName(QStringLiteral("rbRelacionadas"));
    listboxVar_->setProperty("textosLargos", true);
    lbVarFixes_->setProperty("textosLargos", true);
    lbVarRel_->setProperty("textosLargos", true);

    // The numbers in the button names do not follow the order on screen: pair 1 serves the
    // grouping variable, pair 3 the pivot, pair 2 the fixed list and pair 4 the related list.
    QPushButton* d1 = controles::Boton("botodreta1", ">", this);
    QPushButton* e1 = controles::Boton("botoesq1", "<", this);
    QPushButton* d3 = controles::Boton("botodreta3", ">", this);
    QPushButton* e3 = controles::Boton("botoesq3", "<", this);
    QPushButton* d2 = controles::Boton("botoDreta2", ">", this);
    QPushButton* e2 = controles::Boton("botoesq2", "<", this);
    QPushButton* d4 = controles::Boton("botoDreta4", ">", this);
    QPushButton* e4 = controles::Boton("botoesq4", "<", this);
    auto* derecha = new QVBoxLayout;
    derecha->addLayout(ConFlechas(d1, e1, EnmarcarControl("grpAgru", "Agrupar por", editAgru_, this)));
    derecha->addLayout(ConFlechas(d3, e3, EnmarcarControl("grpPivo", "Variable Pivote", editPivo_, this)));
    // Only the two list rows get a stretch factor, so extra height goes to them and not to the
    // single-line fields above.
    derecha->addLayout(ConFlechas(d2, e2, EnmarcarControl("grpFixes", "Variables Fijas", lbVarFixes_, this)), 1);
    derecha->addLayout(ConFlechas(d4, e4, EnmarcarControl("grpRel", "Variables Relacionadas", lbVarRel_, this)), 1);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(derecha, 1);

    QGroupBox* orden = controles::Grupo("panelorden", "Ordenar por:", this);
    auto* tipos = new QVBoxLayout(orden);
    // Adding both radio buttons to this layout makes them children of the same box, and Qt keeps
    // sibling radio buttons exclusive.
    tipos->addWidget(porCodigos_);
    tipos->addWidget(porRelacionadas_);
    QPushButton* examinar = BotonDialogo("Examinar", "btnExa", this, true);
    QHBoxLayout* destino = FilaDestinoSubfichero(editArc_, examinar, this);

    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "botoObrir", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "botoGuardar", this, true);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addWidget(orden);
    columna->addLayout(destino);
    columna->addLayout(BarraAceptar(this, {guardar, abrir, restablecer}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    connect(d1, &QPushButton::clicked, this, &TFormAgrupRegVar::botodreta1Click);
    connect(e1, &QPushButton::clicked, this, &TFormAgrupRegVar::botoesq1Click);
    connect(d3, &QPushButton::clicked, this, &TFormAgrupRegVar::botodreta3Click);
    connect(e3, &QPushButton::clicked, this, &TFormAgrupRegVar::botoesq3Click);
    connect(d2, &QPushButton::clicked, this, &TFormAgrupRegVar::botoDreta2Click);
    connect(e2, &QPushButton::clicked, this, &TFormAgrupRegVar::botoesq2Click);
    connect(d4, &QPushButton::clicked, this, &TFormAgrupRegVar::botoDreta4Click);
    connect(e4, &QPushButton::clicked, this, &TFormAgrupRegVar::botoesq4Click);
    connect(examinar, &QPushButton::clicked, this, &TFormAgrupRegVar::btnExaClick);
    connect(restablecer, &QPushButton::clicked, this, &TFormAgrupRegVar::btnRestClick);
    connect(guardar, &QPushButton::clicked, this, [this] {
        btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); });
    });
    connect(abrir, &QPushButton::clicked, this, [this] {
        btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); });
    });
    resize(700, 620);
}

// The variables not placed anywhere stay in "Variables"; the "PONDER" ones
// are preselected.
void TFormAgrupRegVar::Mostrar() {
    // The free variables are worked out afresh from all candidates, so a name taken out of a
    // target returns to the list without further bookkeeping. With candidates A, B, C and D,
    // grouping A and fixed list {C}, the list shows B and D.
    std::vector<int> libres;
    for (const int i : CandidatasSubfichero()) {
        const std::string nombre = VariablePorIndice(i)->Objeto->Nombre();
        if (nombre != agrupar_.Agrupar && nombre != agrupar_.Pivote && !Nombrada(agrupar_.Fijas, nombre) &&
            !Nombrada(agrupar_.Relacionadas, nombre))
            libres.push_back(i);
    }
    controles::LlenarListaVariables(listboxVar_, libres);
    // Clearing comes after the refill, so that no choice made on the former contents survives, and
    // before the preselection, so that it cannot undo what that selects.
    orden_.Limpiar();
    PreseleccionarPonderacion(*listboxVar_);
    // The engine keeps names but the lists are filled by variable index, hence the conversion.
    controles::LlenarListaVariables(lbVarFixes_, IndicesVariablesActuales(agrupar_.Fijas));
    controles::LlenarListaVariables(lbVarRel_, IndicesVariablesActuales(agrupar_.Relacionadas));
    editAgru_->setText(Q(agrupar_.Agrupar));
    editPivo_->setText(Q(agrupar_.Pivote));
    editArc_->setText(Q(agrupar_.Destino));
    // Qt refuses to uncheck the checked button of an exclusive pair. When PorCodigos turns false,
    // this line alone changes nothing; checking the other button below makes the switch.
    porCodigos_->setChecked(agrupar_.PorCodigos);
    porRelacionadas_->setChecked(!agrupar_.PorCodigos);
}

void TFormAgrupRegVar::Tomar() {
    agrupar_.Destino = editArc_->text().toStdString();
    agrupar_.PorCodigos = porCodigos_->isChecked();
}

// The selection is only read with Indices at first. It is consumed, and the window repainted, once
// the engine accepts it; after a refusal the user still has the same selection to correct.
void TFormAgrupRegVar::botodreta1Click() {
    Tomar();
    if (agrupar_.PonerAgrupacion(orden_.Indices())) {
        orden_.Tomar();
        Mostrar();
    }
}

// Emptying the name is enough to free the variable: Mostrar no longer finds it placed and lists it
// again.
void TFormAgrupRegVar::botoesq1Click() {
    Tomar();
    agrupar_.Agrupar.clear();
    Mostrar();
}

void TFormAgrupRegVar::botodreta3Click() {
    Tomar();
    if (agrupar_.PonerPivote(orden_.Indices())) {
        orden_.Tomar();
        Mostrar();
    }
}

void TFormAgrupRegVar::botoesq3Click() {
    Tomar();
    agrupar_.Pivote.clear();
    Mostrar();
}

// Here the selection is consumed at once, as no result of AnadirALista is examined; the repaint
// follows in every case.
void TFormAgrupRegVar::botoDreta2Click() {
    Tomar();
    TAgrupRegVar::AnadirALista(agrupar_.Fijas, orden_.Tomar());
    Mostrar();
}

void TFormAgrupRegVar::botoDreta4Click() {
    Tomar();
    TAgrupRegVar::AnadirALista(agrupar_.Relacionadas, orden_.Tomar());
    Mostrar();
}

// The list and the names must belong together, since items are matched by their text: with names
// {A, B, C} and B selected, {A, C} remains. Mostrar has to wait until the loop ends, because it
// refills the list whose items are being read.
void TFormAgrupRegVar::Quitar(TImageListBox& lista, std::vector<std::string>& nombres) {
    Tomar();
    for (QListWidgetItem* item : lista.selectedItems()) std::erase(nombres, item->text().toStdString());
    Mostrar();
}

void TFormAgrupRegVar::botoesq2Click() { Quitar(*lbVarFixes_, agrupar_.Fijas); }

void TFormAgrupRegVar::botoesq4Click() { Quitar(*lbVarRel_, agrupar_.Relacionadas); }

// The controls are not taken first, so a destination typed since the last Tomar is replaced by the
// engine's value.
void TFormAgrupRegVar::btnRestClick() {
    agrupar_.Restablecer();
    Mostrar();
}

// Only the field changes here; agrupar_.Destino follows at the next Tomar.
void TFormAgrupRegVar::btnExaClick() { editArc_->setText(PedirDestinoSubfichero(this, editArc_->text())); }

// Mostrar runs after a failed reading too, so the lists reflect what the engine holds in either
// case.
bool TFormAgrupRegVar::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = agrupar_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TFormAgrupRegVar::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return agrupar_.GuardarInformacion(fichero);
}

void TFormAgrupRegVar::btnAceptarClick() {
    Tomar();
    agrupar_.Aceptar(AccionesInterfaz());
}
