/*
 * Collects what is needed to rank variables: the list to use, the kind of rank, the order, the
 * destination and the treatment of special values. rangos_ holds the settings; Tomar reads them
 * from the widgets and Mostrar puts them back. The arrows work on the lists alone through
 * elector_, so rangos_ learns of a change in the chosen variables only at the next Tomar, which
 * saving, opening and accepting call first.
 */
#include "transform/ui/FRRang.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "macros/FicheroParametrosDialogo.h"
#include "model/ui/ImageListBox.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaRangos = 31;
// The position of each text is the value of its TipoRango, as the index is cast to and from that
// type. A reordering here must be matched in the enumeration.
constexpr const char* kTipos[] = {"Rangos", "Rangos medios", "Rangos con repetición", "Rangos de Quenouille"};

}  // namespace

// The type buttons start as null pointers and are created in Montar, so Mostrar, which checks one
// of them, can only run after it. elector_ needs both lists built and is therefore declared last.
TformRang::TformRang(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorRangos(), QStringLiteral("TformRang"), kAyudaRangos, {}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      tipo_{},
      ascendente_(new QRadioButton(QStringLiteral("De menor a mayor"), this)),
      descendente_(new QRadioButton(QStringLiteral("De mayor a menor"), this)),
      mismas_(new QRadioButton(QStringLiteral("En las mismas"), this)),
      otras_(new QRadioButton(QStringLiteral("En otras"), this)),
      checkEsp_(new QCheckBox(QStringLiteral("Incluir valores especiales en el cálculo"), this)),
      elector_(this, *listboxVar_, *listboxCol_, FormaElector::Copiar) {
    Montar();
    Mostrar();
    RestaurarGeometria(this, QStringLiteral("TformRang"));
    TraducirFormulario(this);
}

void TformRang::Montar() {
    checkEsp_->setObjectName(QStringLiteral("CheckEsp"));
    QPushButton* derecha = controles::Boton("btnVarCol", ">", this);
    QPushButton* izquierda = controles::Boton("btnColVar", "<", this);
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuaTab", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    QGroupBox* variables = EnmarcarControl("grpVariables", "Variables", listboxVar_, this);
    QGroupBox* utilizar = EnmarcarControl("grpUtilizar", "Variables a utilizar", listboxCol_, this);
    auto* listas = new QHBoxLayout;
    listas->addWidget(variables, 1);
    listas->addLayout(ColumnaFlechas(derecha, izquierda));
    listas->addWidget(utilizar, 1);
    QGroupBox* tipo = controles::Grupo("RadioTip", "Tipo", this);
    auto* capaTipo = new QGridLayout(tipo);
    for (int k = 0; k < 4; ++k) {
        tipo_[k] = new QRadioButton(QString::fromUtf8(kTipos[k]), tipo);
        // Fills by columns: k = 0 and 1 go to rows 0 and 1 of the first column, 2 and 3 to the
        // same rows of the second.
        capaTipo->addWidget(tipo_[k], k % 2, k / 2);
        // Uses clicked, which setChecked does not emit. Thus Mostrar can show stored settings
        // without RadioTipClick changing their order and destination.
        connect(tipo_[k], &QRadioButton::clicked, this, &TformRang::RadioTipClick);
    }
    QGroupBox* orden = controles::Grupo("RadioOrden", "Orden", this);
    auto* capaOrden = new QVBoxLayout(orden);
    // Adding the buttons to this layout makes the group box their parent. Qt makes radio buttons
    // with a common parent exclusive, so order and destination need separate boxes; under the
    // dialog itself the four would form one group.
    capaOrden->addWidget(ascendente_);
    capaOrden->addWidget(descendente_);
    QGroupBox* resultado = controles::Grupo("RadioResult", "Resultado", this);
    auto* capaResultado = new QVBoxLayout(resultado);
    capaResultado->addWidget(mismas_);
    capaResultado->addWidget(otras_);
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(tipo, 2);
    opciones->addWidget(orden, 1);
    opciones->addWidget(resultado, 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(opciones);
    columna->addWidget(checkEsp_);
    columna->addLayout(BarraAceptar(this, {restablecer, propiedades, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    PeticionInformacion peticion{};
    // Macro files are offered besides the usual information files, both for saving and for
    // opening.
    peticion.filtro = QString::fromUtf8(kFiltroInformacion) + QStringLiteral("|Macros(*.mac)|*.mac");
    peticion.hastaPrimerPunto = true;
    connect(guardar, &QPushButton::clicked, this, [this, peticion] {
        btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }, peticion);
    });
    connect(abrir, &QPushButton::clicked, this, [this, peticion] {
        btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }, peticion);
    });
    connect(propiedades, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* foco = listboxVar_->currentItem()) btnEnsProClick({foco->data(Qt::UserRole).toInt()});
    });
    connect(derecha, &QPushButton::clicked, this, &TformRang::btnVarColClick);
    connect(izquierda, &QPushButton::clicked, this, &TformRang::btnColVarClick);
    connect(restablecer, &QPushButton::clicked, this, &TformRang::btnRestClick);
    resize(720, 520);
}

void TformRang::Mostrar() {
    // Lists every candidate, chosen or not, because elector_ copies variables across instead of
    // moving them.
    controles::LlenarListaVariables(listboxVar_, CandidatasRangos());
    std::vector<int> elegidas;
    // Names the study no longer has are left out of the list, and the next Tomar drops them from
    // rangos_ too: {A, B} with B gone shows A and is then read back as {A}.
    for (const std::string& nombre : rangos_.Variables)
        if (const int i = IndiceVariable(nombre); i >= 0) elegidas.push_back(i);
    controles::LlenarListaVariables(listboxCol_, elegidas);
    tipo_[static_cast<int>(rangos_.Tipo)]->setChecked(true);
    (rangos_.Descendente ? descendente_ : ascendente_)->setChecked(true);
    (rangos_.EnOtras ? otras_ : mismas_)->setChecked(true);
    checkEsp_->setChecked(rangos_.Especiales);
}

void TformRang::Tomar() {
    rangos_.Variables.clear();
    for (int i = 0; i < listboxCol_->count(); ++i) rangos_.Variables.push_back(listboxCol_->item(i)->text().toStdString());
    // Tipo keeps its former value if no button is checked.
    for (int k = 0; k < 4; ++k)
        if (tipo_[k]->isChecked()) rangos_.Tipo = static_cast<TipoRango>(k);
    rangos_.Descendente = descendente_->isChecked();
    rangos_.EnOtras = otras_->isChecked();
    rangos_.Especiales = checkEsp_->isChecked();
}

void TformRang::btnVarColClick() { elector_.Elegir(); }

void TformRang::btnColVarClick() { elector_.Devolver(); }

// Empties the chosen variables only; type, order, destination and special values stay as they are.
void TformRang::btnRestClick() { elector_.DevolverTodas(); }

void TformRang::RadioTipClick() {
    // Choosing ranks with repetition presets ascending order and other variables as destination.
    // The other types return here and leave both choices alone, and nothing is disabled, so the
    // user can still change them afterwards.
    if (!tipo_[static_cast<int>(TipoRango::Repeticion)]->isChecked()) return;
    ascendente_->setChecked(true);
    otras_->setChecked(true);
}

bool TformRang::AbrirInformacion(const std::string& fichero) {
    // Taking the widgets first keeps the current entries in whatever the reading does not replace,
    // and the lists are shown again even if it fails.
    Tomar();
    const bool leida = rangos_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TformRang::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return rangos_.GuardarInformacion(fichero);
}

void TformRang::btnAceptarClick() {
    Tomar();
    rangos_.Aceptar(AccionesInterfaz());
}
