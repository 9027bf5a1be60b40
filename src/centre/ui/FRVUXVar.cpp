/*
 * Lets the user pick variables into an editable three-column grid and hands the resulting rows to
 * the engine object vux_. The rows live in two places: Tomar copies the grid into vux_.Filas and
 * Mostrar rebuilds the grid from them. Handlers that work on the present rows call Tomar first, so
 * text typed in the cells is not lost, then change vux_.Filas and call Mostrar. Grid row f always
 * matches Filas[f - 1], because row 0 holds the headings.
 */
#include "centre/ui/FRVUXVar.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "centre/ui/RejillaCentro.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyuda = 1000;
constexpr int kColumnaNombre = 0;
constexpr int kColumnaCodigo = 1;
constexpr int kColumnaValor = 2;

}  // namespace

TFormVUXVar::TFormVUXVar(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorVUXVar(), QStringLiteral("TFormVUXVar"), kAyuda, {}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      gridVar_(new TStringGrid(this)) {
    // Montar comes before Mostrar because it gives the grid the three columns that Mostrar fills;
    // translation runs last, when all the controls exist.
    Montar();
    Mostrar();
    RestaurarGeometria(this, QStringLiteral("TFormVUXVar"));
    TraducirFormulario(this);
}

void TFormVUXVar::Montar() {
    gridVar_->setObjectName(QStringLiteral("gridVar"));
    gridVar_->SetColCount(3);
    // One heading row and one blank row: the grid keeps at least these two, even with no variable
    // chosen.
    gridVar_->SetRowCount(2);
    gridVar_->SetFixedRows(1);
    gridVar_->SetFixedCols(1);
    gridVar_->SetFixedColor(Qt::white);
    for (int c = 0; c < 3; ++c) gridVar_->SetColWidths(c, 110);
    QPushButton* derecha = controles::Boton("btnVarCol", ">", this);
    QPushButton* izquierda = controles::Boton("btnColVar", "<", this);
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuaTab", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    QGroupBox* variables = EnmarcarControl("panelVariables", "Variables", listboxVar_, this);
    auto* listas = new QHBoxLayout;
    listas->addWidget(variables, 1);
    listas->addLayout(ColumnaFlechas(derecha, izquierda));
    listas->addWidget(gridVar_, 2);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(BarraAceptar(this, {restablecer, propiedades, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    PeticionInformacion peticion{};
    peticion.hastaPrimerPunto = true;
    connect(guardar, &QPushButton::clicked, this,
            [this, peticion] { btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }, peticion); });
    connect(abrir, &QPushButton::clicked, this,
            [this, peticion] { btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }, peticion); });
    connect(propiedades, &QPushButton::clicked, this, [this] {
        // Each list item carries its variable's index under Qt::UserRole; with no current item the
        // click does nothing.
        if (QListWidgetItem* foco = listboxVar_->currentItem()) btnEnsProClick({foco->data(Qt::UserRole).toInt()});
    });
    connect(derecha, &QPushButton::clicked, this, &TFormVUXVar::btnVarColClick);
    connect(izquierda, &QPushButton::clicked, this, &TFormVUXVar::btnColVarClick);
    connect(restablecer, &QPushButton::clicked, this, &TFormVUXVar::btnRestClick);
    resize(720, 480);
}

void TFormVUXVar::Fila(int fila, const FilaVUX& f) {
    gridVar_->SetCells(kColumnaNombre, fila, f.variable);
    gridVar_->SetCells(kColumnaCodigo, fila, f.definicion);
    gridVar_->SetCells(kColumnaValor, fila, f.valor);
}

void TFormVUXVar::Mostrar() {
    controles::LlenarListaVariables(listboxVar_, CandidatasVUX());
    // One row more than the data for the headings, and never fewer than 2: no rows or one row give
    // 2, three rows give 4.
    gridVar_->SetRowCount(std::max<int>(2, static_cast<int>(vux_.Filas.size()) + 1));
    gridVar_->SetCells(kColumnaNombre, 0, Traducir("Variable"));
    gridVar_->SetCells(kColumnaCodigo, 0, Traducir("Código"));
    gridVar_->SetCells(kColumnaValor, 0, Traducir("Marca"));
    // With no rows in vux_ the loop below writes nothing, so row 1 is blanked here or it would
    // keep the text of a removed variable.
    Fila(1, {});
    for (std::size_t k = 0; k < vux_.Filas.size(); ++k) Fila(static_cast<int>(k) + 1, vux_.Filas[k]);
    // Runs on every refresh because the row count may have changed; it also gives empty fixed
    // cells an item, which the bold loop below needs.
    EditarCeldasLibres(*gridVar_);
    QFont negrita = gridVar_->font();
    negrita.setBold(true);
    // EsFija takes column then row, while item takes row then column.
    for (int f = 0; f < gridVar_->RowCount(); ++f)
        for (int c = 0; c < gridVar_->ColCount(); ++c)
            if (gridVar_->EsFija(c, f) && gridVar_->item(f, c)) gridVar_->item(f, c)->setFont(negrita);
}

// Reads every row under the headings, blank ones included, so an untouched grid yields one empty
// FilaVUX rather than an empty list.
void TFormVUXVar::Tomar() {
    vux_.Filas.clear();
    for (int f = 1; f < gridVar_->RowCount(); ++f)
        vux_.Filas.push_back({gridVar_->Cells(kColumnaNombre, f), gridVar_->Cells(kColumnaCodigo, f),
                              gridVar_->Cells(kColumnaValor, f)});
}

// The chosen variables in list order, each once; the first empty row is used first.
void TFormVUXVar::btnVarColClick() {
    // Starting from a blank grid, Tomar yields one empty row; choosing two variables puts the
    // first in that row and appends the second, so the grid ends with 3 rows including the
    // headings.
    Tomar();
    for (const int v : controles::IndicesSeleccionados(listboxVar_)) {
        const FilaVUX nueva = FilaNuevaVUX(v);
        // Rows are matched by variable name alone, so a variable already in the grid keeps the
        // definition and value typed there.
        const auto igual = [&](const FilaVUX& f) { return f.variable == nueva.variable; };
        if (std::any_of(vux_.Filas.begin(), vux_.Filas.end(), igual)) continue;
        const auto vacia = std::find_if(vux_.Filas.begin(), vux_.Filas.end(),
                                        [](const FilaVUX& f) { return f.variable.empty(); });
        if (vacia != vux_.Filas.end())
            *vacia = nueva;
        else
            vux_.Filas.push_back(nueva);
    }
    listboxVar_->clearSelection();
    Mostrar();
}

void TFormVUXVar::btnColVarClick() {
    // The grid is read before the row check, so edits reach vux_ even when no row can be removed.
    Tomar();
    const int fila = gridVar_->currentRow();
    // currentRow is -1 with no current cell and 0 on the headings; neither is a data row.
    if (fila < 1 || fila > static_cast<int>(vux_.Filas.size())) return;
    // The last remaining row is blanked instead of erased, which keeps the one blank row the grid
    // shows.
    if (vux_.Filas.size() == 1)
        vux_.Filas.front() = {};
    else
        vux_.Filas.erase(vux_.Filas.begin() + (fila - 1));
    Mostrar();
}

void TFormVUXVar::btnRestClick() {
    // No Tomar here: the typed text is to be discarded.
    vux_.Filas.clear();
    Mostrar();
}

bool TFormVUXVar::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = vux_.AbrirInformacion(fichero);
    // The grid is redrawn whatever the reading returned, so it shows what vux_ holds after the
    // attempt.
    Mostrar();
    return leida;
}

std::string TFormVUXVar::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return vux_.GuardarInformacion(fichero);
}

void TFormVUXVar::btnAceptarClick() {
    // Trimming stops at one row, so Filas keeps an entry even when all are blank; empty rows
    // between filled ones are kept.
    Tomar();
    // The empty last rows a person leaves are no rows of the text.
    while (vux_.Filas.size() > 1 && vux_.Filas.back().variable.empty()) vux_.Filas.pop_back();
    vux_.Aceptar(AccionesInterfaz());
}
