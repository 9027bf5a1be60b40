/*
 * Edits a list of table contrasts in a grid, with the model as working copy and the grid redrawn
 * from it after each change. Grid row 0 holds the headings, so contrast n sits in row n + 1, and
 * handlers differ in whether they pass rows or list indices to the model. Buttons, double clicks
 * and keys all end in the same handlers. Ejecutar checks the model before showing anything, and
 * accepting tells the model to finish before closing.
 */
#include "variables/ui/FRDefContras.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/FRModContras.h"
#include "variables/ui/RejillaEdicion.h"
#include "variables/ui/SubdialogosPropsVar.h"

namespace {

const char kNombre[] = "TFormDefContras";

const RegistroSubdialogoPropsVar kContrastes("btnContraste", [](QWidget* owner, const std::vector<int>& variables) {
    return TFormDefContras::Ejecutar(owner, variables);
});

}  // namespace

TFormDefContras::TFormDefContras(QWidget* owner, std::vector<int> lista)
    : TDialogo(owner, QString::fromUtf8(kNombre)), modelo_(std::move(lista)), grid_(new TStringGrid(this)) {
    setWindowTitle(QString::fromUtf8(TDefContras::kTitulo));
    grid_->setObjectName(QStringLiteral("GridContrast"));
    grid_->SetColCount(4);
    // Column 2 gets most of the width and the other three 80 pixels each.
    for (int c = 0; c < 4; ++c) grid_->SetColWidths(c, c == 2 ? 321 : 80);
    EstiloDefinicion(*grid_);
    // Delete and copy take a top and a bottom row, so only an unbroken block may be selected.
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid_->installEventFilter(this);
    // Pairs each button's text and object name with its handler, so the loop below can create and
    // connect them all in one place.
    struct Boton {
        const char* texto;
        const char* nombre;
        void (TFormDefContras::*accion)();
    };
    const Boton botones[] = {{"Nuevo contraste", "btnNuevoCon", &TFormDefContras::btnNuevoConClick},
                             {"Modificar contraste", "btnModCon", &TFormDefContras::btnModConClick},
                             {"Borrar contrastes", "botoBorrar", &TFormDefContras::botoBorrarClick},
                             {"Copiar", "btnCopiar", &TFormDefContras::btnCopiarClick},
                             {"Pegar", "btnPegar", &TFormDefContras::btnPegarClick}};
    auto* barra = new QHBoxLayout;
    for (const Boton& b : botones) {
        QPushButton* boton = BotonDialogo(b.texto, b.nombre, this, true);
        connect(boton, &QPushButton::clicked, this, b.accion);
        barra->addWidget(boton);
    }
    barra->addStretch();
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(grid_);
    columna->addLayout(barra);
    columna->addLayout(BarraAceptar(this));
    findChild<QPushButton*>(QStringLiteral("btnAyuda"))->hide();
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int fila) {
        // The last row stands for a new contrast. In a grid of 4 rows, a double click on row 3
        // creates one, while row 1 edits the contrast at index 0.
        if (fila >= grid_->RowCount() - 1)
            btnNuevoConClick();
        else
            btnModConClick();
    });
    ConectarBarraAceptar(this, [this] { btnAcceptarClick(); });
    resize(640, 340);
    RestaurarGeometria(this, QString::fromUtf8(kNombre));
    TraducirFormulario(this);
    FormShow();
}

bool TFormDefContras::Ejecutar(QWidget* owner, const std::vector<int>& lista) {
    TFormDefContras dialogo(owner, lista);
    // The check comes before exec, so a set of variables that the model rejects returns false
    // without a window appearing.
    if (!dialogo.Modelo().Valida()) return false;
    dialogo.Modelo().Avisar();
    return dialogo.exec() == QDialog::Accepted;
}

// Redraws the grid from the model. Headings and the whole of column 3 are written a second time
// through Tr, because they are interface words; the remaining cells keep the text the model gave.
// Column widths are adjusted last, once the final texts are in place.
void TFormDefContras::FormShow() {
    const CeldasRejilla celdas = modelo_.Celdas();
    grid_->clearContents();
    grid_->PonerCeldas(celdas);
    for (int c = 0; c < grid_->ColCount(); ++c)
        grid_->SetCells(c, 0, Tr(QString::fromStdString(celdas.Celda(c, 0))).toStdString());
    for (int f = 1; f < grid_->RowCount(); ++f)
        grid_->SetCells(3, f, Tr(QString::fromStdString(celdas.Celda(3, f))).toStdString());
    AjustarColumnasFijas(*grid_);
}

void TFormDefContras::btnNuevoConClick() {
    TContrasteEditado c;
    // The model is touched only after the editor is accepted, so cancelling leaves the list as it
    // was.
    if (!TFormModContras::Editar(this, modelo_, c)) return;
    modelo_.Nuevo(c);
    FormShow();
}

void TFormDefContras::btnModConClick() {
    // Converts a grid row to a list index. The heading row gives -1 and no current row gives -2,
    // and both stop at the next line.
    const int indice = grid_->currentRow() - 1;
    if (indice < 0) return;
    // Edits a copy, so a cancelled editor changes nothing. A row past the last contrast has none
    // to copy and starts from an empty one; with 2 contrasts, row 3 gives index 2 and takes that
    // path.
    TContrasteEditado c = indice < static_cast<int>(modelo_.Contrastes.size())
                              ? modelo_.Contrastes[static_cast<std::size_t>(indice)]
                              : TContrasteEditado();
    if (!TFormModContras::Editar(this, modelo_, c)) return;
    modelo_.Modificar(indice, c);
    FormShow();
}

void TFormDefContras::botoBorrarClick() {
    const SeleccionRejilla s = grid_->Selection();
    // These are grid rows counted with the heading, unlike the index that Modificar receives.
    modelo_.Borrar(s.arriba, s.abajo);
    FormShow();
}

void TFormDefContras::btnCopiarClick() {
    const SeleccionRejilla s = grid_->Selection();
    CopiarTexto(modelo_.Copiar(s.arriba, s.abajo));
}

void TFormDefContras::btnPegarClick() {
    const std::string texto = TextoCopiado();
    if (texto.empty()) return;
    // The target is never above row 1: with no current row (-1) or the heading (0), pasting goes
    // to the first contrast row. The grid is redrawn only if the model took the text.
    if (modelo_.Pegar(texto, std::max(grid_->currentRow(), 1))) FormShow();
}

void TFormDefContras::btnAcceptarClick() {
    modelo_.Aceptar();
    accept();
}

// Gives the grid Enter, Ctrl+C and Ctrl+V. Returning true ends the event here; otherwise Enter
// could go on to the dialog and press its default button, and the grid could run its own copy of a
// single cell. Other keys follow the normal path.
bool TFormDefContras::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grid_ && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool control = tecla->modifiers() & Qt::ControlModifier;
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            btnModConClick();
            return true;
        }
        if (control && tecla->key() == Qt::Key_C) {
            btnCopiarClick();
            return true;
        }
        if (control && tecla->key() == Qt::Key_V) {
            btnPegarClick();
            return true;
        }
    }
    return TDialogo::eventFilter(objeto, evento);
}
