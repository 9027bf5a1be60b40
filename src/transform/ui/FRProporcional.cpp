/*
 * Edits the settings for turning variables into proportions: which variables, the destination
 * names, decimals, base and condition. proporcion_ holds them all; Tomar copies the widgets into
 * it and Mostrar fills the widgets from it, so handlers that move variables or open a file call
 * Tomar, change proporcion_ and then call Mostrar. The destination grid is the exception, since
 * its model writes straight into proporcion_.Destinos. Variables and Destinos are matched by
 * position. The data selection remembered at opening is applied again whenever the dialog closes.
 */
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
#include <QVBoxLayout>
#include <algorithm>

#include "formula/CompNomVar.h"
#include "formula/ui/FRCalLog.h"
#include "model/StringUtils.h"
#include "model/ui/ImageListBox.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/RejillaEdicion.h"

namespace {

constexpr int kAyudaProporcional = 1017;
constexpr int kLargoDestino = 20;

// The destination names, one row per variable to proportionalise (one empty
// row when there is none). Enter and Right at the end keep the editor on its
// row and warn of a name the study already has; leaving the editor accepts
// only a name the name compiler gives back whole.
class ModeloDestinos final : public ModeloRejilla {
public:
    // Keeps a reference to the vector, not a copy: what the grid stores is at once in the caller's
    // list, which must outlive the model. The vector may grow or shrink meanwhile, as no element
    // address is kept.
    explicit ModeloDestinos(std::vector<std::string>& destinos) : destinos_(destinos) {}

    CeldasRejilla Celdas() const override {
        // One column, and a heading row above the names: three names give 4 rows, none gives 2,
        // the heading and a blank row.
        CeldasRejilla c(1, std::max<int>(1, static_cast<int>(destinos_.size())) + 1);
        c.PonerCelda(0, 0, "Nombre de variable");
        for (std::size_t i = 0; i < destinos_.size(); ++i) c.PonerCelda(0, static_cast<int>(i) + 1, destinos_[i]);
        return c;
    }
    int ColumnasFijas() const override { return 0; }
    bool Editable(int columna, int fila) const override {
        // While every name is empty no cell can be edited. With {"", "A"} rows 1 and 2 both open;
        // with {"", ""} neither does. The range test on fila also protects the index fila - 1 used
        // in Guardar.
        const bool algunNombre = std::any_of(destinos_.begin(), destinos_.end(), [](auto& d) { return !d.empty(); });
        return algunNombre && columna == 0 && fila >= 1 && fila <= static_cast<int>(destinos_.size());
    }
    int Limite(int) const override { return kLargoDestino; }
    bool Guardar(int columna, int fila, const std::string& texto, bool comprobar) override {
        // A cell that cannot be edited is reported as saved with nothing stored, so the blank row
        // of an empty grid never reaches destinos_.
        if (!Editable(columna, fila)) return true;
        std::string nombre = cp1252::Upper(texto);
        RecortarDerecha(nombre);
        // The name is stored before the study is searched for it, so the message that follows is a
        // warning and does not undo the change.
        destinos_[static_cast<std::size_t>(fila - 1)] = nombre;
        if (comprobar && IndiceVariable(nombre) >= 0)
            MostrarMensaje(Traducir("El nombre de la variable ya existe en el estudio"), Traducir(kTituloProporcional));
        return true;
    }
    std::pair<int, int> Mover(int columna, int fila, int pasoColumna, int pasoFila) const override {
        // Any step to the right stays on the same cell, as the grid has a single column; other
        // moves follow the general rule.
        if (pasoColumna > 0) return {columna, fila};
        return ModeloRejilla::Mover(columna, fila, pasoColumna, pasoFila);
    }
    bool Salir(int columna, int fila, const std::string& texto) override {
        std::string nombre = cp1252::Upper(texto);
        RecortarBlancos(nombre);
        // Length and form are judged after trimming both ends. A good name goes through Guardar
        // with comprobar false, so leaving the cell gives no message about an existing name. A bad
        // one shows the error and leaves the former name in destinos_.
        if (static_cast<int>(cp1252::Length(nombre)) <= kLargoDestino && NombreVariableCorrecto(nombre))
            return Guardar(columna, fila, nombre, false);
        MostrarError(Traducir("Debe definir un nombre correcto para la variable"), Traducir(kTituloProporcional));
        return true;
    }

private:
    std::vector<std::string>& destinos_;
};

}  // namespace

// The model is given proporcion_.Destinos, so proporcion_ must stay declared before it.
// condicionSeleccion_ takes the selection in force at opening, which done() needs later.
TformProporcional::TformProporcional(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorProporcional(), QStringLiteral("TformProporcional"), kAyudaProporcional,
                             {}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxVarProp_(ListaVariablesMarco("listboxVarProp", this, true)),
      modeloDestinos_(std::make_unique<ModeloDestinos>(proporcion_.Destinos)),
      gridVar_(new TRejillaEdicion(this)),
      checkNueva_(new QCheckBox(QStringLiteral("Crear en nuevas variables"), this)),
      editDecimales_(new QLineEdit(this)),
      editBase_(new QLineEdit(this)),
      editFiltro_(new QLineEdit(this)),
      condicionSeleccion_(CondicionSeleccion()) {
    // Montar gives the grid its model and sets a default size, so it precedes both Mostrar, which
    // refreshes the grid, and the restoring of the geometry, which the default size would
    // overwrite.
    Montar();
    Mostrar();
    RestaurarGeometria(this, QStringLiteral("TformProporcional"));
    TraducirFormulario(this);
}

// Defined here because the header only forward-declares ModeloRejilla, and unique_ptr needs the
// complete type to delete it.
TformProporcional::~TformProporcional() = default;

void TformProporcional::Montar() {
    gridVar_->setObjectName(QStringLiteral("gridVar"));
    // The grid receives a plain pointer; modeloDestinos_ keeps the ownership.
    gridVar_->FijarModelo(modeloDestinos_.get());
    gridVar_->horizontalHeader()->setStretchLastSection(true);
    MayusculasAlTeclear(*gridVar_->Editor());
    checkNueva_->setObjectName(QStringLiteral("CheckNueva"));
    editDecimales_->setObjectName(QStringLiteral("EditDecimales"));
    editDecimales_->setMaxLength(1);
    // The optional digit lets the field be emptied, so the decimals are either "" or one of "0" to
    // "9".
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
    // peticion is captured by value because it is a local of Montar and is gone by the time the
    // button is clicked.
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
        // The calculator works on a copy of the condition, and the field changes only when Editar
        // returns true.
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

void TformProporcional::CheckNuevaClick() {
    // Unchecking only disables the grid. The names stay in Destinos and reappear usable when the
    // box is checked again.
    gridVar_->setEnabled(checkNueva_->isChecked());
    gridVar_->viewport()->update();
}

void TformProporcional::Mostrar() {
    LlenarListasElegidas(*listboxVar_, *listboxVarProp_, CandidatasProporcionar(), proporcion_.Variables);
    gridVar_->Refrescar();
    checkNueva_->setChecked(proporcion_.Nuevas);
    // Called explicitly because toggled is not emitted when setChecked leaves the state as it was,
    // and the grid would then keep its former enabled state.
    CheckNuevaClick();
    editDecimales_->setText(QString::fromStdString(proporcion_.Decimales));
    editBase_->setText(QString::fromStdString(proporcion_.Base));
    editFiltro_->setText(QString::fromStdString(proporcion_.Condicion));
}

// The variables are read again in list order, while Destinos is not rebuilt, as the grid's model
// has already written there.
void TformProporcional::Tomar() {
    proporcion_.Variables.clear();
    for (int i = 0; i < listboxVarProp_->count(); ++i) proporcion_.Variables.push_back(listboxVarProp_->item(i)->text().toStdString());
    // Stores the text of an editor still open; it must come before the trimming below, which would
    // otherwise miss that name. Guardar strips only trailing blanks, so leading ones are removed
    // here.
    gridVar_->GuardarPendiente();
    for (std::string& d : proporcion_.Destinos) RecortarBlancos(d);
    proporcion_.Nuevas = checkNueva_->isChecked();
    proporcion_.Decimales = editDecimales_->text().toStdString();
    proporcion_.Base = editBase_->text().toStdString();
    proporcion_.Condicion = editFiltro_->text().trimmed().toStdString();
}

void TformProporcional::btnDerClick() {
    Tomar();
    // With no variables left to pair with, any remaining names are dropped so that the first new
    // variable gets the first row.
    if (proporcion_.Variables.empty()) proporcion_.Destinos.clear();
    for (int i = 0; i < listboxVar_->count(); ++i) {
        if (!listboxVar_->item(i)->isSelected()) continue;
        const std::string nombre = listboxVar_->item(i)->text().toStdString();
        // Restores the pairing by position before adding. With Variables {A, B} and Destinos {X},
        // Destinos becomes {X, ""} and the new variable and its name both land at index 2. Surplus
        // names are cut in the same way.
        proporcion_.Destinos.resize(proporcion_.Variables.size());
        proporcion_.Variables.push_back(nombre);
        proporcion_.Destinos.push_back(NombreVariableLibre(nombre));
    }
    Mostrar();
}

void TformProporcional::btnIzqClick() {
    Tomar();
    // Goes backwards so that an erasure does not shift rows still to be visited: with rows 1 and 3
    // selected, 3 goes first and 1 keeps its place. The list itself is refilled only by Mostrar,
    // so its row numbers match Variables throughout.
    for (int i = listboxVarProp_->count() - 1; i >= 0; --i) {
        if (!listboxVarProp_->item(i)->isSelected()) continue;
        const auto k = static_cast<std::size_t>(i);
        proporcion_.Variables.erase(proporcion_.Variables.begin() + i);
        // Destinos can be shorter than Variables, in which case the row has no name to remove.
        if (k < proporcion_.Destinos.size()) proporcion_.Destinos.erase(proporcion_.Destinos.begin() + i);
    }
    Mostrar();
}

void TformProporcional::btnRestClick() {
    // Tomar is not called, since the entries on screen are to be discarded.
    proporcion_.Restablecer();
    Mostrar();
}

void TformProporcional::btnSelDatClick() {
    TDialogoTransformacion::btnSelDatClick(
        Traducir("No se pueden proporcionalizar datos ya que no hay registros de datos activos"));
    // Taken again so that a selection made from this dialog is the one done() applies, not the one
    // from the opening.
    condicionSeleccion_ = CondicionSeleccion();
}

bool TformProporcional::AbrirInformacion(const std::string& fichero) {
    // Brings proporcion_ up to date first, so that settings the reading leaves alone return to the
    // screen as typed. Mostrar runs whether or not the reading succeeds.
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
    // QDialog's accept() and reject() both end in done(), so the selection is applied again on
    // either way out, before the base closes the dialog.
    Seleccionar(condicionSeleccion_, DescripcionSeleccion());
    TDialogoTransformacion::done(resultado);
}
