/*
 * Shows a debugging report as a grid where the user marks lines by double click, repairs them,
 * adds variables to the listing, copies and prints. The report belongs to the caller and holds the
 * lines and their marks; the grid is only a view of it. Actions that may change the lines
 * therefore change the report first and then call Rellenar to rebuild the grid.
 */
#include "transform/ui/FRInfoDep.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "formula/Evaluador.h"
#include "model/ui/Rejilla.h"
#include "model/ui/StringGrid.h"
#include "output/ui/ImprimirRejilla.h"
#include "shell/Traduccion.h"
#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/FRSelVar.h"

namespace {

constexpr const char* kTituloInfoDep = "Información de depuración del estudio";

}  // namespace

// The report is kept by reference, so it must outlive the dialog, and marks and repairs made here
// remain in the caller's object.
TFormInfoDep::TFormInfoDep(QWidget* owner, TInformeDepuracion& informe)
    : TDialogo(owner, QStringLiteral("TFormInfoDep")),
      informe_(informe),
      gridInfo_(new TStringGrid(this)),
      panel_(new QLabel(this)) {
    setWindowTitle(QString::fromStdString(Traducir(kTituloInfoDep)));
    gridInfo_->setObjectName(QStringLiteral("gridInfo"));
    panel_->setObjectName(QStringLiteral("PanelBotones"));
    QPushButton* reparar = BotonDialogo("&Reparar", "btnReparar", this);
    QPushButton* lista = BotonDialogo("Variables", "btnListaVar", this);
    QPushButton* copiar = BotonDialogo("Copiar", "btnCopiar", this);
    QPushButton* imprimir = BotonDialogo("Imprimir", "btnImprimir", this);
    QPushButton* aceptar = BotonDialogo("&Aceptar", "btnAceptar", this);
    auto* barra = new QHBoxLayout;
    for (QPushButton* b : {reparar, lista, copiar, imprimir}) barra->addWidget(b);
    barra->addWidget(panel_, 1);
    barra->addWidget(aceptar);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(gridInfo_, 1);
    columna->addLayout(barra);
    connect(reparar, &QPushButton::clicked, this, &TFormInfoDep::btnRepararClick);
    connect(lista, &QPushButton::clicked, this, &TFormInfoDep::btnListaVarClick);
    connect(copiar, &QPushButton::clicked, this, &TFormInfoDep::btnCopiarClick);
    connect(imprimir, &QPushButton::clicked, this, &TFormInfoDep::btnImprimirClick);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(gridInfo_, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) { gridInfoDblClick(fila); });
    // Turns off editing in the cells, so a double click marks the line instead of opening an
    // editor.
    gridInfo_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Rellenar();
    resize(1000, 560);
    TraducirFormulario(this);
}

// Asks the report for its cells again and resizes the grid to their columns before putting them
// in. Row 0 and column 0 are fixed as headings, so the data starts at row 1, column 1.
void TFormInfoDep::Rellenar() {
    const CeldasRejilla celdas = informe_.Rellenar();
    gridInfo_->SetColCount(celdas.Columnas());
    gridInfo_->SetFixedRows(1);
    gridInfo_->SetFixedCols(1);
    gridInfo_->PonerCeldas(celdas);
    AjustarRejilla(*gridInfo_, false, EstudioActual().Opciones);
    gridInfo_->SetLineas({});
}

// Row 0 holds the headings and can't be marked. The mark is changed in the report and then read
// back for the "X", so only one cell is redrawn. Alternar gets the grid row and Marcada a position
// counted from zero: row 3 gives Alternar(3) and Marcada(2).
void TFormInfoDep::gridInfoDblClick(int fila) {
    if (fila < 1) return;
    informe_.Alternar(fila);
    gridInfo_->SetCells(TInformeDepuracion::kColumnaReparar, fila, informe_.Marcada(fila - 1) ? "X" : "");
}

void TFormInfoDep::btnRepararClick() {
    const int corregidos = informe_.Reparar();
    panel_->setText(QString::number(corregidos) + QLatin1Char(' ') +
                    QString::fromStdString(Traducir(kTextoCamposCorregidos)));
    // With no lines left there is nothing more to repair, so the dialog closes as accepted;
    // otherwise the grid is rebuilt from the remaining lines.
    if (informe_.Lineas().empty()) {
        accept();
        return;
    }
    Rellenar();
}

void TFormInfoDep::btnListaVarClick() {
    std::string nombres;
    // Cancelling keeps the extra variables as they were. An accepted choice arrives as one text
    // separated by semicolons and is split before it reaches the report.
    if (!TformSelVar::Elegir(this, TTiposVariable{}, true, nombres)) return;
    informe_.FijarExtras(TEvaluador::SepararPuntoYComa(nombres));
    Rellenar();
}

void TFormInfoDep::btnCopiarClick() { CopiarSeleccionRejilla(*gridInfo_, 1, 1); }

void TFormInfoDep::btnImprimirClick() {
    PeticionImpresion peticion;
    peticion.tituloTrabajo = windowTitle().toStdString();
    peticion.titulo = peticion.tituloTrabajo;
    ImprimirGrid(this, RejillaDeTabla(*gridInfo_), peticion);
}

// Selects the data without the headings, as left, top, right and bottom: 5 columns by 10 rows give
// {1, 1, 4, 9}. With fewer than two rows or columns there is no data cell, so the selection is
// left alone.
void TFormInfoDep::SeleccionarDatos() {
    if (gridInfo_->RowCount() < 2 || gridInfo_->ColCount() < 2) return;
    gridInfo_->SetSelection({1, 1, gridInfo_->ColCount() - 1, gridInfo_->RowCount() - 1});
}

// Ctrl+C copies and Ctrl+E selects all the data; both return early so that the base class doesn't
// handle the key as well. Other keys still reach it.
void TFormInfoDep::keyPressEvent(QKeyEvent* evento) {
    if (evento->modifiers() & Qt::ControlModifier) {
        if (evento->key() == Qt::Key_C) {
            btnCopiarClick();
            return;
        }
        if (evento->key() == Qt::Key_E) {
            SeleccionarDatos();
            return;
        }
    }
    TDialogo::keyPressEvent(evento);
}
