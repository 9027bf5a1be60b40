/*
 * Builds a dialog that moves variables between an available list and a chosen list, then hands the
 * chosen ones to the cleaning engine. The engine's Variables is the one record of what is chosen:
 * the arrows and the drags change it, and Mostrar redraws the right-hand list from it. The left
 * list is filled once, in the base constructor. A derived dialog calls Montar from its own
 * constructor, because the layout and the connections are made there and not in the base.
 */
#include "transform/ui/FrNetVar.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "tabulation/ui/ArrastreListas.h"
#include "transform/DicotoVar.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

// The form's bottom bar, its list view and "Cancelar Proceso": on the form,
// never shown. The accept bar's "Ayuda" joins it once that bar is built.
QHBoxLayout* BarraOculta(QDialog* d) {
    auto* barra = new QWidget(d);
    barra->setObjectName(QStringLiteral("pnlInferior"));
    auto* fila = new QHBoxLayout(barra);
    fila->addWidget(BotonDialogo("Enseña propiedades", "btnEnsPro", barra, true));
    fila->addWidget(BotonDialogo("Abrir información", "btnAbrir", barra, true));
    fila->addWidget(BotonDialogo("Guardar información", "btnGuardar", barra, true));
    fila->addWidget(BotonDialogo("Restablecer", "btnRest", barra, true));
    auto* vista = new QListWidget(barra);
    vista->setObjectName(QStringLiteral("ListView"));
    fila->addWidget(vista);
    fila->addWidget(BotonDialogo("Cancelar Proceso", "btnCancelarProceso", barra));
    barra->hide();
    return fila;
}

}  // namespace

// ordenSeleccion_ is built from *listboxVar_, so listboxVar_ must stay declared before it in the
// class.
TDialogoLimpieza::TDialogoLimpieza(QWidget* owner, TLimpiezaVariables& limpieza, const TDescriptorDialogo& descriptor,
                             const QString& nombre)
    : TDialogoTransformacion(owner, descriptor, nombre, 0, {}),
      limpieza_(limpieza),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      ordenSeleccion_(*listboxVar_) {
    // The same choice as dichotomising: types 1 to 5 that have a code.
    controles::LlenarListaVariables(listboxVar_, CandidatasDicotomizar());
}

// A null campos adds no row between the lists and the accept bar. The accept action calls
// btnAceptarClick, which reaches the derived Tomar through the virtual call.
void TDialogoLimpieza::Montar(QLayout* campos, std::initializer_list<QPushButton*> barra) {
    QPushButton* aDerecha = controles::Boton("btnVarCol", ">", this);
    QPushButton* aIzquierda = controles::Boton("btnColVar", "<", this);
    QVBoxLayout* flechas = ColumnaFlechas(aDerecha, aIzquierda);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(flechas);
    listas->addWidget(EnmarcarControl("grpLimpiar", "Variables a limpiar", listboxCol_, this), 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    if (campos) columna->addLayout(campos);
    columna->addLayout(BarraAceptar(this, barra));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    connect(aDerecha, &QPushButton::clicked, this, &TDialogoLimpieza::btnVarColClick);
    connect(aIzquierda, &QPushButton::clicked, this, &TDialogoLimpieza::btnColVarClick);
    // A drag does the same as the arrow buttons. Only the origin decides the direction, which is
    // enough because a drop on the list it came from is refused.
    new ArrastreListas(
        this, {listboxVar_, listboxCol_},
        [](const QListWidget* origen, const QListWidget* destino) { return origen != destino; },
        [this](QListWidget* origen, QListWidget*) {
            if (origen == listboxVar_) {
                btnVarColClick();
            } else {
                btnColVarClick();
            }
        });
    setWindowFlag(Qt::WindowStaysOnTopHint);
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TDialogoLimpieza::Mostrar() {
    controles::LlenarListaVariables(listboxCol_, limpieza_.Indices());
}

void TDialogoLimpieza::btnVarColClick() {
    // The names are added in the order they were selected, and the remembered selection is emptied
    // afterwards so the next move starts from nothing. Selecting the third variable and then the
    // first adds them in that order.
    for (const int indice : ordenSeleccion_.Indices()) limpieza_.Anadir(VariablePorIndice(indice)->Objeto->Nombre());
    ordenSeleccion_.Limpiar();
    Mostrar();
}

void TDialogoLimpieza::btnColVarClick() {
    // Rows are matched by their text, so listboxCol_ must show exactly the names kept in
    // Variables.
    for (const std::string& nombre : controles::TextosSeleccionados(listboxCol_))
        std::erase(limpieza_.Variables, nombre);
    Mostrar();
}

void TDialogoLimpieza::btnAceptarClick() {
    // The fields of a derived dialog must reach the engine before it runs.
    Tomar();
    limpieza_.Aceptar(AccionesInterfaz());
}

// Here limpieza_ is this class's own TNetVar, which hides the base's private reference of the same
// name.
TFormNetVar::TFormNetVar(QWidget* owner)
    : TDialogoLimpieza(owner, limpieza_, DescriptorNetVar(), QStringLiteral("TFormNetVar")) {
    QHBoxLayout* oculta = BarraOculta(this);
    Montar(nullptr, {});
    // findChild finds btnAyuda only after Montar has built the accept bar. Entering the hidden
    // bar's layout takes the button off the visible one.
    oculta->insertWidget(0, findChild<QPushButton*>(QStringLiteral("btnAyuda")));
    resize(560, 420);
}
