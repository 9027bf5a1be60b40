/*
 * Lets the user pick the variables of a hole count by copying them between two lists. The choice
 * lives in the right-hand list through elector_ and reaches holeCount_ only when Tomar runs, which
 * is before settings are read, saved or run.
 */
#include "stats/ui/FRHoleDlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "model/Variable.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "variables/ui/BarraInformacion.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaHoleCount = 45;

// Returns study indices of the variables whose type a hole count accepts, skipping null ones. If
// only variables 0 and 2 of four qualify, the result is 0, 2, so a position in this vector is not
// a variable index.
std::vector<int> Candidatas() {
    std::vector<int> indices;
    const TEstudi& e = EstudioActual();
    for (int v = 0; v < e.NumVariables(); ++v)
        if (const TVariable* variable = e.Variable(v); variable && TipoHoleCount(variable->TipoDato())) indices.push_back(v);
    return indices;
}

}  // namespace

// elector_ refers to both lists and so must stay declared after them. RestaurarGeometria follows
// Montar because the resize there would undo it.
TformHoleDlg::TformHoleDlg(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorHoleCount(), QStringLiteral("TformHoleDlg"), kAyudaHoleCount, {}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      elector_(this, *listboxVar_, *listboxCol_, FormaElector::Copiar) {
    setWindowTitle(QString::fromUtf8(kTituloHoleCount));
    Montar();
    Mostrar();
    RestaurarGeometria(this, QStringLiteral("TformHoleDlg"));
    TraducirFormulario(this);
}

void TformHoleDlg::Montar() {
    QPushButton* derecha = controles::Boton("btnVarCol", ">", this);
    QPushButton* izquierda = controles::Boton("btnColVar", "<", this);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(derecha, izquierda));
    listas->addWidget(EnmarcarControl("grpProcesar", "Variables a procesar", listboxCol_, this), 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(BarraInformacion(this, listboxVar_, "btnGuaTab"));
    connect(derecha, &QPushButton::clicked, this, &TformHoleDlg::btnVarColClick);
    connect(izquierda, &QPushButton::clicked, this, &TformHoleDlg::btnColVarClick);
    resize(640, 480);
}

void TformHoleDlg::Mostrar() {
    controles::LlenarListaVariables(listboxVar_, Candidatas());
    controles::LlenarListaVariables(listboxCol_, holeCount_.Variables);
}

// Replaces the whole vector, so variables returned to the left list drop out and an empty
// right-hand list gives an empty vector.
void TformHoleDlg::Tomar() { holeCount_.Variables = elector_.Elegidas(); }

void TformHoleDlg::btnVarColClick() { elector_.Elegir(); }

void TformHoleDlg::btnColVarClick() { elector_.Devolver(); }

// Empties the choice on screen only; holeCount_ keeps its variables until the next Tomar.
void TformHoleDlg::btnRestClick() { elector_.DevolverTodas(); }

bool TformHoleDlg::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = holeCount_.AbrirInformacion(fichero);
    // Shown even after a failed read, so the lists match what holeCount_ now holds.
    Mostrar();
    return leida;
}

std::string TformHoleDlg::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return holeCount_.GuardarInformacion(fichero);
}

void TformHoleDlg::btnAceptarClick() {
    Tomar();
    holeCount_.Aceptar(AccionesInterfaz());
}
