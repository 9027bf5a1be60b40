/*
 * Builds the code-grouping dialog and turns its clicks into changes on agrupacion_, which holds
 * the group names, the table rows and the replace option. The widgets are a view of that state:
 * Tomar copies the check box into agrupacion_, a handler edits its lists, and Mostrar redraws the
 * group list, the table and the check box from it. A kind is edited through one combo box that
 * floats over the clicked cell, with filaTipo_ remembering which row it serves. Opening, saving
 * and accepting are passed on to agrupacion_.
 */
#include "transform/ui/FRAgrupCod.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaAgrupCod = 0;
constexpr int kColumnaTipo = 2;
// Kept untranslated here; Mostrar translates them each time it writes row 0.
constexpr const char* kCabeceras[] = {"Origen", "Grupos", "Tipo total"};

// Names that IndiceVariable does not find (a negative result) are dropped, so the result can be
// shorter than the input and its positions need not match those of nombres.
std::vector<int> Indices(const std::vector<std::string>& nombres) {
    std::vector<int> r;
    for (const std::string& n : nombres)
        if (const int i = IndiceVariable(n); i >= 0) r.push_back(i);
    return r;
}

}  // namespace

// The combo's parent is the grid's viewport, so grid_ has to be initialised before cmbTipus_. That
// parent also lets StringGridClick place the combo with a cell rectangle as it comes, since both
// use viewport coordinates.
TFormAgrupCod::TFormAgrupCod(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorAgrupCod(), QStringLiteral("TFormAgrupCod"), kAyudaAgrupCod, {}),
      listBoxOri_(ListaVariablesMarco("ListBoxOri", this, true)),
      listBoxGrup_(ListaVariablesMarco("ListBoxGrup", this, false)),
      grid_(new TStringGrid(this)),
      cmbTipus_(new QComboBox(grid_->viewport())),
      chkSubs_(new QCheckBox(QStringLiteral("Reemplazar variables"), this)) {
    Montar();
    // The origin list is filled once, here; Mostrar refills the group list but leaves this one
    // alone.
    controles::LlenarListaVariables(listBoxOri_, CandidatasAgrupar(false));
    Mostrar();
    RestaurarGeometria(this, QStringLiteral("TFormAgrupCod"));
    TraducirFormulario(this);
}

void TFormAgrupCod::Montar() {
    grid_->setObjectName(QStringLiteral("StringGrid"));
    grid_->SetColCount(3);
    grid_->SetFixedRows(1);
    cmbTipus_->setObjectName(QStringLiteral("cmbTipus"));
    // The items carry the translated kind, and that same text is what gets stored in a row's tipo.
    // StringGridClick turns it back into an index with TipoTotalDeTexto.
    for (const char* tipo : kTiposTotal) cmbTipus_->addItem(QString::fromStdString(Traducir(tipo)));
    cmbTipus_->hide();
    chkSubs_->setObjectName(QStringLiteral("chkSubs"));

    const auto boton = [this](const char* texto, const char* nombre, void (TFormAgrupCod::*accion)()) {
        QPushButton* b = BotonDialogo(texto, nombre, this, true);
        connect(b, &QPushButton::clicked, this, accion);
        return b;
    };
    auto* flechas = new QVBoxLayout;
    flechas->addStretch();
    flechas->addWidget(boton(">", "btnAGrup", &TFormAgrupCod::btnAGrupClick));
    flechas->addWidget(boton("<", "btnLleva", &TFormAgrupCod::btnLlevaClick));
    flechas->addStretch();
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpOrigen", "Variables origen", listBoxOri_, this), 1);
    listas->addLayout(flechas);
    listas->addWidget(EnmarcarControl("grpGrupos", "Variables con grupos", listBoxGrup_, this), 1);
    auto* tabla = new QHBoxLayout;
    auto* botonesTabla = new QVBoxLayout;
    botonesTabla->addWidget(boton("Añadir a la tabla", "btnATaula", &TFormAgrupCod::btnATaulaClick));
    botonesTabla->addWidget(boton("Quitar de la tabla", "btnLlevaTaula", &TFormAgrupCod::btnLlevaTaulaClick));
    botonesTabla->addWidget(chkSubs_);
    botonesTabla->addStretch();
    tabla->addWidget(grid_, 1);
    tabla->addLayout(botonesTabla);

    // "Enseña propiedades" has no action in this dialog.
    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    propiedades->setEnabled(false);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuaTab", this, true);
    connect(guardar, &QPushButton::clicked, this,
            [this] { btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }); });
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    connect(abrir, &QPushButton::clicked, this,
            [this] { btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }); });
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(tabla, 1);
    columna->addLayout(BarraAceptar(
        this, {boton("Restablecer", "btnRest", &TFormAgrupCod::btnRestClick), propiedades, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); });

    connect(grid_, &QTableWidget::cellClicked, this, &TFormAgrupCod::StringGridClick);
    // activated fires on a user's choice and not on setCurrentIndex, so preselecting a kind in
    // StringGridClick does not run cmbTipusSelect.
    connect(cmbTipus_, &QComboBox::activated, this, &TFormAgrupCod::cmbTipusSelect);
    resize(760, 560);
}

void TFormAgrupCod::Mostrar() {
    controles::LlenarListaVariables(listBoxGrup_, Indices(agrupacion_.Grupos));
    // One header row plus the job rows, with at least one row under the header: 0 jobs give 2 grid
    // rows, 3 jobs give 4. Grid row r shows Filas[r - 1], an offset the click handlers undo.
    CeldasRejilla celdas(3, static_cast<int>(std::max<std::size_t>(agrupacion_.Filas.size(), 1)) + 1);
    for (int c = 0; c < 3; ++c) celdas.PonerCelda(c, 0, Traducir(kCabeceras[c]));
    for (std::size_t f = 0; f < agrupacion_.Filas.size(); ++f) {
        const TFilaAgrupCod& fila = agrupacion_.Filas[f];
        const int r = static_cast<int>(f) + 1;
        celdas.PonerCelda(0, r, fila.origen);
        celdas.PonerCelda(1, r, fila.grupos);
        celdas.PonerCelda(2, r, fila.tipo);
    }
    grid_->PonerCeldas(celdas);
    chkSubs_->setChecked(agrupacion_.Reemplazar);
}

// The check box has no handler of its own, so its state reaches agrupacion_ here. It has to run
// before Mostrar, which sets the box from agrupacion_ and would otherwise undo the user's tick.
void TFormAgrupCod::Tomar() {
    agrupacion_.Reemplazar = chkSubs_->isChecked();
}

void TFormAgrupCod::btnAGrupClick() {
    Tomar();
    for (const std::string& nombre : controles::TextosSeleccionados(listBoxOri_)) agrupacion_.AnadirGrupo(nombre);
    listBoxOri_->clearSelection();
    Mostrar();
}

void TFormAgrupCod::btnLlevaClick() {
    const int fila = listBoxGrup_->currentRow();
    // In a Qt list the current item can be unselected, so both are tested; currentRow is -1 when
    // there is no current item.
    if (fila < 0 || !listBoxGrup_->currentItem()->isSelected()) return;
    Tomar();
    // Looked up by text and not by row, because Indices may have skipped names and a list row is
    // then not an index into Grupos.
    agrupacion_.Grupos.erase(
        std::find(agrupacion_.Grupos.begin(), agrupacion_.Grupos.end(), listBoxGrup_->currentItem()->text().toStdString()));
    Mostrar();
    // Keeps a row current so that several groups can be removed in a run. Removing row 2 of 3
    // leaves 2 rows, and min(2, 1) moves to row 1, the new last one.
    if (listBoxGrup_->count() > 0) listBoxGrup_->setCurrentRow(std::min(fila, listBoxGrup_->count() - 1));
}

void TFormAgrupCod::btnATaulaClick() {
    const QListWidgetItem* grupo = listBoxGrup_->currentItem();
    if (!grupo || !grupo->isSelected()) {
        MostrarMensaje(Traducir("Seleccione una variable grupo"), Traducir("Selección grupo"));
        return;
    }
    Tomar();
    // New rows take the kind the combo holds, even while it is hidden: the first item at the
    // start, later the one last picked or last preselected by a click on a kind cell.
    const std::string tipo = cmbTipus_->currentText().toStdString();
    for (const std::string& origen : controles::TextosSeleccionados(listBoxOri_)) {
        TFilaAgrupCod fila{origen, grupo->text().toStdString(), tipo};
        // A first row with an empty origin counts as a placeholder and is overwritten. With such a
        // row and A and B selected, A replaces it and B is appended, since the front row now has
        // an origin.
        if (!agrupacion_.Filas.empty() && agrupacion_.Filas.front().origen.empty())
            agrupacion_.Filas.front() = fila;
        else
            agrupacion_.Filas.push_back(fila);
    }
    listBoxOri_->clearSelection();
    listBoxGrup_->clearSelection();
    Mostrar();
}

void TFormAgrupCod::btnLlevaTaulaClick() {
    Tomar();
    const SeleccionRejilla s = grid_->Selection();
    const int n = static_cast<int>(agrupacion_.Filas.size());
    // Clips the selection to the job rows, leaving out the header and the blank filler row. With 4
    // jobs and grid rows 2 to 3 selected, elements 1 and 2 are erased; with no jobs abajo is at
    // most 0 and nothing is erased.
    const int arriba = std::max(1, s.arriba);
    const int abajo = std::min(n, s.abajo);
    if (arriba <= abajo)
        agrupacion_.Filas.erase(agrupacion_.Filas.begin() + (arriba - 1), agrupacion_.Filas.begin() + abajo);
    // After the erase filaTipo_ may point at a different job, so the combo is closed.
    cmbTipus_->hide();
    Mostrar();
}

void TFormAgrupCod::btnRestClick() {
    agrupacion_.Restablecer();
    cmbTipus_->hide();
    Mostrar();
}

void TFormAgrupCod::StringGridClick(int fila, int columna) {
    // The upper bound also rejects the filler row shown when there are no jobs, which has no
    // element in Filas behind it.
    if (columna != kColumnaTipo || fila < 1 || fila > static_cast<int>(agrupacion_.Filas.size())) {
        cmbTipus_->hide();
        return;
    }
    filaTipo_ = fila;
    const QRect celda = grid_->visualItemRect(grid_->item(fila, columna));
    cmbTipus_->setGeometry(celda);
    const int k = TipoTotalDeTexto(agrupacion_.Filas[static_cast<std::size_t>(fila - 1)].tipo);
    // A kind text that is not recognised gives a negative index and shows the first kind; the row
    // keeps its own text until the user picks one.
    cmbTipus_->setCurrentIndex(std::max(0, k));
    cmbTipus_->show();
}

void TFormAgrupCod::cmbTipusSelect() {
    // filaTipo_ starts at -1 and rows can be removed after it was set, so it is checked again
    // before it is used as an index.
    if (filaTipo_ >= 1 && filaTipo_ <= static_cast<int>(agrupacion_.Filas.size()))
        agrupacion_.Filas[static_cast<std::size_t>(filaTipo_ - 1)].tipo = cmbTipus_->currentText().toStdString();
    cmbTipus_->hide();
    Mostrar();
}

bool TFormAgrupCod::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = agrupacion_.AbrirInformacion(fichero);
    // Redrawn whether or not the read succeeded, so the widgets match whatever agrupacion_ now
    // holds.
    Mostrar();
    return leida;
}

std::string TFormAgrupCod::GuardarInformacion(const std::string& fichero) {
    // The rows are already in agrupacion_, as each edit writes there directly; just the check box
    // has to be fetched before saving.
    Tomar();
    return agrupacion_.GuardarInformacion(fichero);
}

void TFormAgrupCod::btnAceptarClick() {
    Tomar();
    cmbTipus_->hide();
    agrupacion_.Aceptar(AccionesInterfaz());
}
