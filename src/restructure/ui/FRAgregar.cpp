/*
 * Edits the list of source variables to join, together with the name, type and options of the
 * result. The settings live in agregar_, while widths and fills are typed directly into the grid,
 * so the controls can be ahead of the engine. Each button handler therefore starts with Tomar,
 * which pulls the controls in, and those that change the settings end with Mostrar, which repaints
 * everything from the engine. A new handler that skipped Tomar would lose the user's unsaved
 * typing at the next repaint.
 */
#include "restructure/ui/FRAgregar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ui/ImageListBox.h"
#include "variables/ui/BarraInformacion.h"
#include "model/ui/StringGrid.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaAgregar = 21;
constexpr int kMaxNombre = 20;
constexpr int kColumnas = 3;
constexpr int kAnchos[kColumnas] = {130, 90, 130};

}  // namespace

TFormAgregar::TFormAgregar(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorAgregar(), QStringLiteral("TFormAgregar"), kAyudaAgregar,
                             {.bloquear = true}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      gridVar_(new TStringGrid(this)),
      editNomVar_(new QLineEdit(this)),
      comboTipo_(new QComboBox(this)),
      checkCod_(new QCheckBox(QStringLiteral("Codificar"), this)),
      checkOp_(new QCheckBox(QStringLiteral("Eliminar códigos no existentes"), this)),
      checkSustit_(new QCheckBox(QStringLiteral("Permitir sustituir"), this)) {
    agregar_.Restablecer();
    controles::LlenarListaVariables(listboxVar_, CandidatasAgregar());
    Montar();
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TFormAgregar::Montar() {
    gridVar_->setObjectName(QStringLiteral("gridVar"));
    gridVar_->SetColCount(kColumnas);
    gridVar_->SetFixedRows(1);
    gridVar_->SetFixedCols(1);
    for (int c = 0; c < kColumnas; ++c) gridVar_->SetColWidths(c, kAnchos[c]);
    gridVar_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
    editNomVar_->setObjectName(QStringLiteral("EditNomVar"));
    editNomVar_->setMaxLength(kMaxNombre);
    MayusculasAlTeclear(*editNomVar_);
    comboTipo_->setObjectName(QStringLiteral("ComboTipo"));
    // Tipo is stored as the position in this list, 0 for the numeric type and 1 for the
    // alphanumeric one, so changing the order of the items changes what a stored value means.
    comboTipo_->addItems({QStringLiteral("Numérica Ordinal"), QStringLiteral("Alfanumérica")});
    checkCod_->setObjectName(QStringLiteral("CheckCod"));
    checkOp_->setObjectName(QStringLiteral("CheckOp"));
    checkSustit_->setObjectName(QStringLiteral("CheckSustit"));
    // Clearing "Codificar" also clears the option that removes codes; ticking it again does not
    // bring that option back.
    connect(checkCod_, &QCheckBox::toggled, this, [this](bool activo) {
        if (!activo) checkOp_->setChecked(false);
    });
    QPushButton* derecha = controles::Boton("btnVarCol", ">", this);
    QPushButton* izquierda = controles::Boton("btnColVar", "<", this);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(derecha, izquierda));
    listas->addWidget(gridVar_, 2);
    QGroupBox* destino = controles::Grupo("grpDestino", "Variable destino", this);
    auto* campos = new QVBoxLayout(destino);
    campos->addWidget(editNomVar_);
    campos->addWidget(controles::Etiqueta("Tipo", destino));
    campos->addWidget(comboTipo_);
    auto* opciones = new QVBoxLayout;
    opciones->addWidget(checkCod_);
    opciones->addWidget(checkOp_);
    opciones->addWidget(checkSustit_);
    opciones->addStretch();
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(destino, 1);
    abajo->addLayout(opciones, 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(abajo);
    columna->addLayout(BarraInformacion(this, listboxVar_));
    connect(derecha, &QPushButton::clicked, this, &TFormAgregar::btnVarColClick);
    connect(izquierda, &QPushButton::clicked, this, &TFormAgregar::btnColVarClick);
    resize(700, 480);
}

void TFormAgregar::Mostrar() {
    const auto& filas = agregar_.Filas;
    // The grid keeps its header and at least one body row: no sources give 2 rows, three sources
    // give 4.
    gridVar_->SetRowCount(std::max<int>(static_cast<int>(filas.size()), 1) + 1);
    const char* cabecera[kColumnas] = {"Variable", "Tamaño", "Relleno"};
    for (int c = 0; c < kColumnas; ++c) gridVar_->SetCells(c, 0, Traducir(cabecera[c]));
    // With no sources the loop below writes nothing, so row 1 is blanked here; otherwise the last
    // removed source would stay visible and Tomar would read it back.
    for (int c = 0; c < kColumnas; ++c) gridVar_->SetCells(c, 1, {});
    for (std::size_t k = 0; k < filas.size(); ++k) {
        const int f = static_cast<int>(k) + 1;
        gridVar_->SetCells(0, f, filas[k].nombre);
        gridVar_->SetCells(1, f, filas[k].tamano);
        gridVar_->SetCells(2, f, filas[k].relleno);
    }
    editNomVar_->setText(QString::fromStdString(agregar_.Destino));
    comboTipo_->setCurrentIndex(agregar_.Tipo);
    // checkCod_ is set before checkOp_, because its toggled handler may clear checkOp_; in this
    // order the engine's value has the last word.
    checkCod_->setChecked(agregar_.Codificar);
    checkOp_->setChecked(agregar_.EliminarNoExistentes);
    checkSustit_->setChecked(agregar_.Sustituir);
}

void TFormAgregar::Tomar() {
    // The list is rebuilt from the grid at each call, so it must be emptied first or the sources
    // would double. Rows without a name are skipped, which keeps the blank placeholder row from
    // becoming a source.
    agregar_.Filas.clear();
    for (int f = 1; f < gridVar_->RowCount(); ++f)
        if (!gridVar_->Cells(0, f).empty())
            agregar_.Filas.push_back({gridVar_->Cells(0, f), gridVar_->Cells(1, f), gridVar_->Cells(2, f)});
    agregar_.Destino = editNomVar_->text().toStdString();
    // A combo box with nothing selected reports -1, which is stored as type 0.
    agregar_.Tipo = std::max(comboTipo_->currentIndex(), 0);
    agregar_.Codificar = checkCod_->isChecked();
    agregar_.EliminarNoExistentes = checkOp_->isChecked();
    agregar_.Sustituir = checkSustit_->isChecked();
}

// Mostrar does not refill listboxVar_, so the variables added stay on offer there; only their
// selection is cleared, after the indexes have been read.
void TFormAgregar::btnVarColClick() {
    Tomar();
    agregar_.AnadirVariables(controles::IndicesSeleccionados(listboxVar_));
    listboxVar_->clearSelection();
    Mostrar();
}

void TFormAgregar::btnColVarClick() {
    Tomar();
    // Grid row 1 is source 0 because of the header. With the header current the index passed is
    // -1, and with no current cell it is -2.
    agregar_.QuitarFila(gridVar_->currentRow() - 1);
    Mostrar();
}

void TFormAgregar::btnRestClick() {
    Tomar();
    agregar_.Restablecer();
    Mostrar();
}

// The repaint happens whether or not the reading succeeds, so the controls match whatever state
// the engine was left in, and the caller gets the engine's result.
bool TFormAgregar::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = agregar_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TFormAgregar::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return agregar_.GuardarInformacion(fichero);
}

void TFormAgregar::btnAceptarClick() {
    Tomar();
    agregar_.Aceptar(AccionesInterfaz());
}
