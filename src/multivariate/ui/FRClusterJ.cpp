/*
 * Puts the options of a hierarchical cluster analysis on screen and runs it. The object cluster_
 * holds the settings, while the controls are only a view of them: Mostrar copies settings to
 * controls and Tomar copies them back. Opening a settings file and accepting both go through
 * Tomar, the engine's call and Mostrar, in that order; saving needs only the first two. Montar has
 * to create the controls before either copy can run.
 */
#include "multivariate/ui/FRClusterJ.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "multivariate/ParametrosAnalisis.h"
#include "multivariate/ui/ControlesMultivariante.h"
#include "output/ui/FRGenRes.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/BarraInformacion.h"
#include "variables/ui/ControlesDialogo.h"

namespace {

constexpr int kAyudaCluster = 54;

}  // namespace

// The two lists are declared before elector_ in the class and so are built first, which matters
// because the elector is given references to them.
TFormClusterJ::TFormClusterJ(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorClusterJ(), QStringLiteral("TFormClusterJ"), kAyudaCluster,
                             {.bloquear = true, .ocupado = true}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      elector_(this, *listboxVar_, *listboxCol_, FormaElector::Copiar) {
    setWindowTitle(QString::fromUtf8(kTituloClusterJ));
    setModal(false);
    Montar();
    Mostrar();
    // Comes after Mostrar, which fills the list being counted. The button is looked up by its
    // object name and used without a test, so Montar must have created it under exactly this name.
    findChild<QPushButton*>(QStringLiteral("btnEnsPro"))->setEnabled(listboxVar_->count() > 0);
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

// Defined here, where TFormGenRes is a complete type. The header only declares that class, and the
// unique_ptr espera_ could not delete it from there.
TFormClusterJ::~TFormClusterJ() = default;

QWidget* TFormClusterJ::PanelOpciones() {
    auto* panel = new QWidget(this);
    // Each group fills a vector of radio buttons in the order of its texts, and the position is
    // the number kept in cluster_. Reordering the texts would change the meaning of stored
    // settings: "Distancia máxima" is 1 here.
    QGroupBox* metodo = GrupoRadios("Metodo", "Método de aglomeración",
                                    {"Distancia mínima", "Distancia máxima", "Agrupación de medianas",
                                     "Agrupación de centroides"},
                                    panel, metodo_);
    QGroupBox* distancia = GrupoRadios("Distancia", "Cálculo de distancias",
                                       {"Distancia euclídea", "Distancia euclídea al cuadrado"}, panel, distancia_);
    QGroupBox* tipo = GrupoRadios("TipoObj", "Tipo de objeto", {"Registros", "Variables"}, panel, tipoObj_);
    QGroupBox* valores = GrupoValoresPerdidos(panel, eliminar_, sustituir_);
    QGroupBox* id = controles::Grupo("grpVarID", "Variable identificación del cluster", panel);
    varID_ = new QLineEdit(id);
    varID_->setObjectName(QStringLiteral("VarID"));
    auto* filaId = new QHBoxLayout(id);
    filaId->addWidget(varID_, 1);
    filaId->addWidget(BotonAccion(this, "BtnBusVar", "Seleccionar variable", &TFormClusterJ::BtnBusVarClick));
    mosDist_ = CasillaAnalisis("MosDist", "Mostrar distancias", panel);
    mosCont_ = CasillaAnalisis("MosCont", "Mostrar contenidos de los clusters", panel);
    checkDendo_ = CasillaAnalisis("CheckDendo", "Mostrar dendograma", panel);
    checkVar_ = CasillaAnalisis("CheckVar", "Crear variable con", panel);
    checkInfor_ = CasillaAnalisis("CheckInfor", "Mostrar en la página de resultados", panel);
    // Uses clicked, which setChecked does not emit, so Mostrar and CheckInforClick can set the
    // boxes without starting this handler again. CheckVar is left out because creating the
    // variable does not depend on the report.
    for (QCheckBox* c : {mosDist_, mosCont_, checkDendo_, checkInfor_})
        connect(c, &QCheckBox::clicked, this, &TFormClusterJ::CheckInforClick);
    spinClus_ = new QSpinBox(panel);
    spinClus_->setObjectName(QStringLiteral("SpinClus"));
    // The range also bounds what Mostrar loads: setValue brings a setting outside it to the
    // nearest limit, and the next Tomar stores that limit.
    spinClus_->setRange(kMinClustersJ, kMaxClustersJ);
    auto* variable = new QHBoxLayout;
    variable->addWidget(checkVar_);
    variable->addWidget(spinClus_);
    variable->addWidget(controles::Etiqueta("cluster", panel));
    variable->addStretch(1);
    auto* salida = new QVBoxLayout;
    for (QCheckBox* c : {mosDist_, mosCont_, checkDendo_}) salida->addWidget(c);
    salida->addLayout(variable);
    salida->addWidget(checkInfor_);
    salida->addWidget(id);
    salida->addStretch(1);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(metodo);
    izquierda->addWidget(valores);
    auto* centro = new QVBoxLayout;
    centro->addWidget(distancia);
    centro->addWidget(tipo);
    centro->addStretch(1);
    auto* fila = new QHBoxLayout(panel);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addLayout(izquierda);
    fila->addLayout(centro);
    fila->addLayout(salida, 1);
    return panel;
}

void TFormClusterJ::Montar() { MontarListasAnalisis(this, listboxVar_, listboxCol_, PanelOpciones(), 780); }

// Fills every control from cluster_ and refills the left list from the study's current variables,
// so it can be called again at any time after Montar.
void TFormClusterJ::Mostrar() {
    controles::LlenarListaVariables(listboxVar_, VariablesNumericasOCodificadas());
    controles::LlenarListaVariables(listboxCol_, cluster_.Variables);
    MarcarRadio(metodo_, cluster_.Metodo);
    MarcarRadio(distancia_, cluster_.Distancia);
    MarcarRadio(tipoObj_, cluster_.TipoObj);
    (cluster_.Valores == 1 ? sustituir_ : eliminar_)->setChecked(true);
    varID_->setText(QString::fromStdString(cluster_.VarID));
    mosDist_->setChecked(cluster_.MosDist);
    mosCont_->setChecked(cluster_.MosCont);
    checkDendo_->setChecked(cluster_.CheckDendo);
    checkVar_->setChecked(cluster_.CheckVar);
    checkInfor_->setChecked(cluster_.CheckInfor);
    spinClus_->setValue(cluster_.SpinClus);
}

void TFormClusterJ::Tomar() {
    cluster_.Variables = elector_.Elegidas();
    cluster_.Metodo = RadioMarcado(metodo_);
    cluster_.Distancia = RadioMarcado(distancia_);
    cluster_.TipoObj = RadioMarcado(tipoObj_);
    cluster_.Valores = sustituir_->isChecked() ? 1 : 0;
    // Blanks around the name are dropped, so " ID " is stored as "ID" and a field of blanks counts
    // as empty.
    cluster_.VarID = varID_->text().trimmed().toStdString();
    cluster_.MosDist = mosDist_->isChecked();
    cluster_.MosCont = mosCont_->isChecked();
    cluster_.CheckDendo = checkDendo_->isChecked();
    cluster_.CheckVar = checkVar_->isChecked();
    cluster_.CheckInfor = checkInfor_->isChecked();
    cluster_.SpinClus = spinClus_->value();
}

void TFormClusterJ::btnVarColClick() { elector_.Elegir(); }

void TFormClusterJ::btnColVarClick() { elector_.Devolver(); }

void TFormClusterJ::BtnBusVarClick() { ElegirVariableCampo(this, varID_); }

// Empties the choice of variables and the identification field; the method, distance and output
// options keep their values.
void TFormClusterJ::btnRestClick() {
    elector_.DevolverTodas();
    varID_->clear();
}

// Keeps the rule that the three displays need the report. Clearing CheckInfor clears them, and
// ticking MosDist while CheckInfor is off runs this too and takes the tick away at once. Ticking
// CheckInfor again does not bring the earlier ticks back.
void TFormClusterJ::CheckInforClick() {
    if (checkInfor_->isChecked()) return;
    for (QCheckBox* c : {mosDist_, mosCont_, checkDendo_}) c->setChecked(false);
}

bool TFormClusterJ::AbrirInformacion(const std::string& fichero) {
    // Mostrar runs whether or not the file could be read. Taking the screen first means that
    // settings the read leaves alone return as the user had them, not as they were at the last
    // Tomar.
    Tomar();
    const bool leida = cluster_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TFormClusterJ::GuardarInformacion(const std::string& fichero) {
    // Without this the file would hold the settings of the last Tomar and miss later changes on
    // screen.
    Tomar();
    return cluster_.GuardarInformacion(fichero);
}

void TFormClusterJ::btnAceptarClick() {
    Tomar();
    // The notice is held in espera_, handed over here and released once Aceptar returns. The
    // lambda is passed instead of a value so that Creadas() can be asked when the action needs it,
    // not before the run has begun.
    const AccionesAceptacion acciones = AccionesInforme(AccionesInterfaz(), parentWidget(), espera_, cluster_.CheckInfor,
                                                        [this] { return !cluster_.Creadas().empty(); });
    cluster_.Aceptar(acciones);
    espera_.reset();
    // Shows the settings as the run left them and lists the study's variables afresh.
    Mostrar();
}
