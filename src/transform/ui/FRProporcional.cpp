#include "transform/ui/FRProporcional.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "formula/ui/FRCalLog.h"
#include "model/ui/ImageListBox.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaProporcional = 1017;

}  // namespace

TformProporcional::TformProporcional(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorProporcional(), QStringLiteral("TformProporcional"), kAyudaProporcional,
                             {}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxVarProp_(ListaVariablesMarco("listboxVarProp", this, true)),
      gridVar_(new QTableWidget(1, 1, this)),
      checkNueva_(new QCheckBox(QStringLiteral("Crear en nuevas variables"), this)),
      editDecimales_(new QLineEdit(this)),
      editBase_(new QLineEdit(this)),
      editFiltro_(new QLineEdit(this)),
      condicionSeleccion_(CondicionSeleccion()) {
    Montar();
    Mostrar();
    RestaurarGeometria(this, QStringLiteral("TformProporcional"));
    TraducirFormulario(this);
}

void TformProporcional::Montar() {
    gridVar_->setObjectName(QStringLiteral("gridVar"));
    gridVar_->setHorizontalHeaderLabels({QStringLiteral("Nombre de variable")});
    gridVar_->horizontalHeader()->setStretchLastSection(true);
    checkNueva_->setObjectName(QStringLiteral("CheckNueva"));
    editDecimales_->setObjectName(QStringLiteral("EditDecimales"));
    editDecimales_->setMaxLength(1);
    editDecimales_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]?")), this));
    editBase_->setObjectName(QStringLiteral("EditBase"));
    editFiltro_->setObjectName(QStringLiteral("editFiltro"));
    QPushButton* derecha = controles::Boton("btnDer", ">", this);
    QPushButton* izquierda = controles::Boton("btnIzq", "<", this);
    QPushButton* calculadora = controles::Boton("btnCalc", "Definir selección", this);
    QPushButton* seleccionar = BotonDialogo("Seleccionar datos", "btnSelDat", this, true);
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuardar", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    QGroupBox* variables = controles::Grupo("grpVariables", "Variables", this);
    (new QVBoxLayout(variables))->addWidget(listboxVar_);
    QGroupBox* elegidas = controles::Grupo("grpProporcionar", "Variables a proporcionar", this);
    (new QVBoxLayout(elegidas))->addWidget(listboxVarProp_);
    QVBoxLayout* flechas = ColumnaFlechas(derecha, izquierda);
    auto* listas = new QHBoxLayout;
    listas->addWidget(variables, 1);
    listas->addLayout(flechas);
    listas->addWidget(elegidas, 1);
    listas->addWidget(gridVar_, 1);
    auto* opciones = new QFormLayout;
    opciones->addRow(QString(), checkNueva_);
    opciones->addRow(controles::Etiqueta("Nº decimales:", this), editDecimales_);
    opciones->addRow(controles::Etiqueta("Base proporción:", this), editBase_);
    opciones->addRow(QString(), controles::Etiqueta("(puede ser constante o nombre de variable)", this));
    QGroupBox* filtro = controles::Grupo("grpFiltro", "Condición que debe cumplirse para proporcionar ", this);
    auto* capaFiltro = new QHBoxLayout(filtro);
    capaFiltro->addWidget(editFiltro_, 1);
    capaFiltro->addWidget(calculadora);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(opciones);
    columna->addWidget(filtro);
    columna->addLayout(BarraAceptar(this, {seleccionar, restablecer, propiedades, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    const PeticionInformacion peticion{};
    connect(guardar, &QPushButton::clicked, this, [this, peticion] {
        btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }, peticion);
    });
    connect(abrir, &QPushButton::clicked, this, [this, peticion] {
        btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }, peticion);
    });
    connect(propiedades, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* foco = listboxVar_->currentItem()) btnEnsProClick({foco->data(Qt::UserRole).toInt()});
    });
    connect(calculadora, &QPushButton::clicked, this, [this] {
        std::string condicion = editFiltro_->text().toStdString();
        if (TformCalLog::Editar(this, condicion)) editFiltro_->setText(QString::fromStdString(condicion));
    });
    connect(derecha, &QPushButton::clicked, this, &TformProporcional::btnDerClick);
    connect(izquierda, &QPushButton::clicked, this, &TformProporcional::btnIzqClick);
    connect(restablecer, &QPushButton::clicked, this, &TformProporcional::btnRestClick);
    connect(seleccionar, &QPushButton::clicked, this, &TformProporcional::btnSelDatClick);
    connect(checkNueva_, &QCheckBox::toggled, this, [this] { CheckNuevaClick(); });
    MayusculasAlTeclear(*editBase_);
    resize(820, 520);
}

void TformProporcional::CheckNuevaClick() { gridVar_->setEnabled(checkNueva_->isChecked()); }

void TformProporcional::Mostrar() {
    LlenarListasElegidas(*listboxVar_, *listboxVarProp_, CandidatasProporcionar(), proporcion_.Variables);
    gridVar_->setRowCount(std::max<int>(1, static_cast<int>(proporcion_.Destinos.size())));
    for (int f = 0; f < gridVar_->rowCount(); ++f) {
        const auto k = static_cast<std::size_t>(f);
        gridVar_->setItem(f, 0, new QTableWidgetItem(QString::fromStdString(
                                    k < proporcion_.Destinos.size() ? proporcion_.Destinos[k] : std::string())));
    }
    checkNueva_->setChecked(proporcion_.Nuevas);
    CheckNuevaClick();
    editDecimales_->setText(QString::fromStdString(proporcion_.Decimales));
    editBase_->setText(QString::fromStdString(proporcion_.Base));
    editFiltro_->setText(QString::fromStdString(proporcion_.Condicion));
}

void TformProporcional::Tomar() {
    proporcion_.Variables.clear();
    for (int i = 0; i < listboxVarProp_->count(); ++i) proporcion_.Variables.push_back(listboxVarProp_->item(i)->text().toStdString());
    proporcion_.Destinos.clear();
    for (int f = 0; f < gridVar_->rowCount(); ++f) {
        const QTableWidgetItem* item = gridVar_->item(f, 0);
        proporcion_.Destinos.push_back(item ? item->text().trimmed().toUpper().toStdString() : std::string());
    }
    if (proporcion_.Destinos.size() == 1 && proporcion_.Destinos[0].empty() && proporcion_.Variables.empty())
        proporcion_.Destinos.clear();
    proporcion_.Nuevas = checkNueva_->isChecked();
    proporcion_.Decimales = editDecimales_->text().toStdString();
    proporcion_.Base = editBase_->text().toStdString();
    proporcion_.Condicion = editFiltro_->text().trimmed().toStdString();
}

void TformProporcional::btnDerClick() {
    Tomar();
    if (proporcion_.Variables.empty()) proporcion_.Destinos.clear();
    for (int i = 0; i < listboxVar_->count(); ++i) {
        if (!listboxVar_->item(i)->isSelected()) continue;
        const std::string nombre = listboxVar_->item(i)->text().toStdString();
        proporcion_.Destinos.resize(proporcion_.Variables.size());
        proporcion_.Variables.push_back(nombre);
        proporcion_.Destinos.push_back(NombreVariableLibre(nombre));
    }
    Mostrar();
}

void TformProporcional::btnIzqClick() {
    Tomar();
    for (int i = listboxVarProp_->count() - 1; i >= 0; --i) {
        if (!listboxVarProp_->item(i)->isSelected()) continue;
        const auto k = static_cast<std::size_t>(i);
        proporcion_.Variables.erase(proporcion_.Variables.begin() + i);
        if (k < proporcion_.Destinos.size()) proporcion_.Destinos.erase(proporcion_.Destinos.begin() + i);
    }
    Mostrar();
}

void TformProporcional::btnRestClick() {
    proporcion_.Restablecer();
    Mostrar();
}

void TformProporcional::btnSelDatClick() {
    TDialogoTransformacion::btnSelDatClick(
        Traducir("No se pueden proporcionalizar datos ya que no hay registros de datos activos"));
    condicionSeleccion_ = CondicionSeleccion();
}

bool TformProporcional::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = proporcion_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TformProporcional::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return proporcion_.GuardarInformacion(fichero);
}

void TformProporcional::btnAceptarClick() {
    Tomar();
    proporcion_.Aceptar(AccionesInterfaz());
}

void TformProporcional::done(int resultado) {
    Seleccionar(condicionSeleccion_, DescripcionSeleccion());
    TDialogoTransformacion::done(resultado);
}
