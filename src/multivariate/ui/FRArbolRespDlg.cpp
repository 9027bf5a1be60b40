/*
 * Lets the user choose, in order, the coded variables of an answer tree and whether statistics are
 * calculated. arbol_ holds the settings and the controls mirror them: Tomar copies from the
 * controls to arbol_, Mostrar the other way. The list buttons act through elector_ alone, so
 * arbol_ lags behind the screen until Tomar runs, which is why opening, saving and accepting all
 * start with it.
 */
#include "multivariate/ui/FRArbolRespDlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "variables/ui/BarraInformacion.h"
#include "variables/ui/ControlesDialogo.h"

namespace {

constexpr int kAyudaArbolResp = 57;

// The study's variables that have codes, in study order.
std::vector<int> ConCodigos() {
    std::vector<int> v;
    for (int i = 0; i < NumVariables(); ++i)
        if (EstudioActual().Variable(i)->NumCodigos() > 0) v.push_back(i);
    return v;
}

}  // namespace

// Members are initialised in declaration order, so the class must keep both lists declared before
// elector_, which is built from them.
TformArbolRespDlg::TformArbolRespDlg(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorArbolResp(), QStringLiteral("TformArbolRespDlg"), kAyudaArbolResp,
                             {.bloquear = true}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      elector_(this, *listboxVar_, *listboxCol_, FormaElector::Copiar, Qt::RightButton),
      checkEst_(new QCheckBox(QStringLiteral("Calcular estadísticos"), this)) {
    setWindowTitle(QString::fromStdString(Traducir(kTituloArbolResp)));
    checkEst_->setObjectName(QStringLiteral("CheckEst"));
    QPushButton* aCol = controles::Boton("btnVarCol", ">", this);
    QPushButton* deCol = controles::Boton("btnColVar", "<", this);
    connect(aCol, &QPushButton::clicked, this, &TformArbolRespDlg::btnVarColClick);
    connect(deCol, &QPushButton::clicked, this, &TformArbolRespDlg::btnColVarClick);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(aCol, deCol));
    listas->addWidget(EnmarcarControl("grpEstudiar", "Variables a estudiar", listboxCol_, this), 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addWidget(checkEst_);
    columna->addLayout(BarraInformacion(this, listboxVar_, "btnGuaTab"));
    // The button is used straight from the lookup, so one with this name must already exist under
    // the dialog. It is disabled when no variable of the study has codes.
    findChild<QPushButton*>(QStringLiteral("btnEnsPro"))->setEnabled(!ConCodigos().empty());
    resize(600, 440);
    Mostrar();
    // Comes after resize, which sets the default size and would otherwise override the restored
    // one.
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TformArbolRespDlg::Mostrar() {
    // The left list is refilled with every coded variable, chosen ones included, because choosing
    // copies a variable instead of moving it.
    controles::LlenarListaVariables(listboxVar_, ConCodigos());
    controles::LlenarListaVariables(listboxCol_, arbol_.Variables);
    checkEst_->setChecked(arbol_.CheckEst);
}

void TformArbolRespDlg::Tomar() {
    arbol_.Variables = elector_.Elegidas();
    arbol_.CheckEst = checkEst_->isChecked();
}

void TformArbolRespDlg::btnVarColClick() { elector_.Elegir(); }

void TformArbolRespDlg::btnColVarClick() { elector_.Devolver(); }

void TformArbolRespDlg::btnRestClick() { elector_.DevolverTodas(); }

bool TformArbolRespDlg::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = arbol_.AbrirInformacion(fichero);
    // Runs whether or not the file was read, so the controls match what arbol_ holds after a
    // failure too.
    Mostrar();
    return leida;
}

std::string TformArbolRespDlg::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return arbol_.GuardarInformacion(fichero);
}

void TformArbolRespDlg::btnAceptarClick() {
    // Without this the engine would run on the settings of the last Tomar or file, not on those on
    // screen.
    Tomar();
    arbol_.Aceptar(AccionesInterfaz());
}
