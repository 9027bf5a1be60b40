/*
 * Runs the modal K-means dialog as a two-way bridge between its controls and the settings object
 * cluster_. Mostrar writes the settings into the controls and Tomar reads them back, so opening,
 * saving and accepting call Tomar before handing over to cluster_. K is the exception: it reaches
 * cluster_ through a signal of its spin box and Tomar leaves it alone. The controls have to be
 * built by Montar before either method may run, since both use the control pointers without
 * testing them.
 */
#include "multivariate/ui/FRClusterK.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "multivariate/ParametrosAnalisis.h"
#include "multivariate/ui/ControlesMultivariante.h"
#include "multivariate/ui/FRClustKIni.h"
#include "output/ui/FRGenRes.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/BarraInformacion.h"
#include "variables/ui/ControlesDialogo.h"

namespace {

constexpr int kAyudaCluster = 54;

QSpinBox* Numero(const char* nombre, int minimo, int maximo, QWidget* padre) {
    auto* s = new QSpinBox(padre);
    s->setObjectName(QString::fromLatin1(nombre));
    // The maximum is never below the minimum: with a single selected record, Numero("SpinCluster",
    // 2, 1, ...) gives the range 2 to 2.
    s->setRange(minimo, std::max(minimo, maximo));
    return s;
}

}  // namespace

// The two lists are created before elector_, which takes them by reference, so the declaration
// order of these members in the class matters.
TFormClusterK::TFormClusterK(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorClusterK(), QStringLiteral("TFormClusterK"), kAyudaCluster,
                             {.bloquear = true}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      elector_(this, *listboxVar_, *listboxCol_, FormaElector::Copiar, Qt::RightButton) {
    setWindowTitle(QString::fromUtf8(kTituloClusterK));
    // The engine calls back here when it needs the user's starting centres. The window is modal
    // and its exec() result is not looked at: what the user gave is read from Centros() alone. The
    // lambda holds this, which is sound because cluster_ is a member and cannot outlive the
    // dialog.
    cluster_.PedirCentros = [this](const std::vector<std::string>& columnas, int K) {
        TFormClustKIni ventana(this, columnas, K);
        ventana.exec();
        return std::optional(ventana.Centros());
    };
    Montar();
    Mostrar();
    // Stands after Mostrar, which fills the list being counted.
    findChild<QPushButton*>(QStringLiteral("btnEnsPro"))->setEnabled(listboxVar_->count() > 0);
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

// Defined here, where FRGenRes.h is included, because destroying the unique_ptr espera_ needs the
// complete TFormGenRes type that the header only declares.
TFormClusterK::~TFormClusterK() = default;

QWidget* TFormClusterK::PanelOpciones() {
    auto* panel = new QWidget(this);
    // The stored Metodo is matched to these radios through metodo_, so changing the order of the
    // texts would change the meaning of saved settings. The same holds for the distances below.
    QGroupBox* metodo = GrupoRadios("Metodo", "Selección de cluster iniciales",
                                    {"Los K primeros", "Los K aleatorios", "Los K con la máxima distancia",
                                     "Los K obtenidos del jerárquico", "Los K introducidos por el usuario"},
                                    panel, metodo_);
    QGroupBox* distancia =
        GrupoRadios("Distancia", "Cálculo de distancias", {"Euclídea", "Euclídea al cuadrado", "Chi cuadrado"}, panel,
                    distancia_);
    QGroupBox* valores = GrupoValoresPerdidos(panel, eliminar_, sustituir_);
    // Numero sets the range before the signal is connected. The jump of the new box from 0 to its
    // minimum of 2 therefore does not overwrite the K held in cluster_.
    spinCluster_ = Numero("SpinCluster", 2, NumRegistrosSeleccionados(), panel);
    // K goes to the settings as the user sets it; a K read from a file that the box cannot show stays for the checks.
    connect(spinCluster_, &QSpinBox::valueChanged, this, [this](int k) { cluster_.SpinCluster = k; });
    spinIter_ = Numero("SpinIter", kMinPasesKMeans, kMaxPasesKMeans, panel);
    checkDens_ = CasillaAnalisis("CheckDens", "Seleccionar los K más numerosos", panel);
    QGroupBox* opciones = controles::Grupo("grpOpciones", "Opciones", panel);
    auto* lineas = new QVBoxLayout(opciones);
    checkMosEle_ = CasillaAnalisis("CheckMosEle", "Mostrar elementos de los clusters", opciones);
    checkVar_ = CasillaAnalisis("CheckVar", "Crear variables", opciones);
    checkMen_ = CasillaAnalisis("CheckMen", "Calcular soluciones intermedias", opciones);
    for (QCheckBox* c : {checkMosEle_, checkVar_, checkMen_}) lineas->addWidget(c);
    QGroupBox* id = controles::Grupo("grpVarID", "Variable identificación del cluster", panel);
    varID_ = new QLineEdit(id);
    varID_->setObjectName(QStringLiteral("VarID"));
    QPushButton* buscar = BotonAccion(this, "BtnBusVar", "...", &TFormClusterK::BtnBusVarClick);
    buscar->setToolTip(QString::fromUtf8("Seleccionar variable"));
    auto* filaId = new QHBoxLayout(id);
    filaId->addWidget(varID_, 1);
    filaId->addWidget(buscar);
    auto* numeros = new QGridLayout;
    numeros->addWidget(controles::Etiqueta("Número de clusters", panel), 0, 0);
    numeros->addWidget(spinCluster_, 0, 1);
    numeros->addWidget(controles::Etiqueta("Iteraciones máximas", panel), 1, 0);
    numeros->addWidget(spinIter_, 1, 1);
    numeros->addWidget(checkDens_, 2, 0, 1, 2);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(metodo);
    izquierda->addWidget(valores);
    auto* centro = new QVBoxLayout;
    centro->addWidget(distancia);
    centro->addLayout(numeros);
    centro->addStretch(1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(opciones);
    derecha->addWidget(id);
    derecha->addStretch(1);
    auto* fila = new QHBoxLayout(panel);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addLayout(izquierda);
    fila->addLayout(centro);
    fila->addLayout(derecha, 1);
    return panel;
}

// PanelOpciones runs as an argument of this call, so all the option controls exist once Montar
// returns.
void TFormClusterK::Montar() { MontarListasAnalisis(this, listboxVar_, listboxCol_, PanelOpciones(), 800); }

void TFormClusterK::Mostrar() {
    controles::LlenarListaVariables(listboxVar_, VariablesNumericasOCodificadas());
    controles::LlenarListaVariables(listboxCol_, cluster_.Variables);
    MarcarRadio(metodo_, cluster_.Metodo);
    MarcarRadio(distancia_, cluster_.Distancia);
    (cluster_.Valores == 1 ? sustituir_ : eliminar_)->setChecked(true);
    {
        // setValue clamps to the range of the box and would report the clamped number. With 20
        // selected records and a stored K of 50 the box shows 20, and without the blocker the
        // connected lambda would write that 20 over the 50.
        const QSignalBlocker bloqueo(spinCluster_);
        spinCluster_->setValue(cluster_.SpinCluster);
    }
    // A pass limit outside the range of the box is clamped here, and the next Tomar stores the
    // clamped value, unlike K.
    spinIter_->setValue(cluster_.SpinIter);
    checkDens_->setChecked(cluster_.CheckDens);
    checkMosEle_->setChecked(cluster_.CheckMosEle);
    checkVar_->setChecked(cluster_.CheckVar);
    checkMen_->setChecked(cluster_.CheckMen);
    varID_->setText(QString::fromStdString(cluster_.VarID));
}

// Reads every setting back except SpinCluster. Taking it from the box would replace a K that the
// box cannot show by the clamped one on screen.
void TFormClusterK::Tomar() {
    cluster_.Variables = elector_.Elegidas();
    cluster_.Metodo = RadioMarcado(metodo_);
    cluster_.Distancia = RadioMarcado(distancia_);
    cluster_.Valores = sustituir_->isChecked() ? 1 : 0;
    cluster_.SpinIter = spinIter_->value();
    cluster_.CheckDens = checkDens_->isChecked();
    cluster_.CheckMosEle = checkMosEle_->isChecked();
    cluster_.CheckVar = checkVar_->isChecked();
    cluster_.CheckMen = checkMen_->isChecked();
    cluster_.VarID = varID_->text().trimmed().toStdString();
}

void TFormClusterK::btnVarColClick() { elector_.Elegir(); }

void TFormClusterK::btnColVarClick() { elector_.Devolver(); }

void TFormClusterK::BtnBusVarClick() { ElegirVariableCampo(this, varID_); }

void TFormClusterK::btnRestClick() { elector_.DevolverTodas(); }

bool TFormClusterK::AbrirInformacion(const std::string& fichero) {
    // Whatever the reading leaves untouched keeps the values on screen, because they are stored
    // first. Mostrar then runs whether or not the file was read.
    Tomar();
    const bool leida = cluster_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TFormClusterK::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return cluster_.GuardarInformacion(fichero);
}

void TFormClusterK::btnAceptarClick() {
    Tomar();
    // The last lambda is evaluated when called, not here, so it sees the variables that the run
    // itself has created.
    cluster_.Aceptar(AccionesInforme(AccionesInterfaz(), parentWidget(), espera_, true,
                                     [this] { return !cluster_.Creadas().empty(); }));
    // Drops the notice if it is still held. Mostrar then asks for the candidate variables again,
    // so the list follows a run that has added some.
    espera_.reset();
    Mostrar();
}
