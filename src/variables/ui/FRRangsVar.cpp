/*
 * Edits the ranges in a grid that reaches modelo_ only through vista_, so the model holds the
 * texts and the grid just shows them. Ejecutar sets the order: validity check, notice, modal loop,
 * and the write to the variables once the dialog has been accepted. Leaving with Esc or cancelling
 * the merge question writes nothing, because the edits live in a local dialog object.
 */
#include "variables/ui/FRRangsVar.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/SubdialogosPropsVar.h"

namespace {

const char kNombre[] = "TFormRangsVar";

// Constructed during static initialisation, it pairs the button's name with the call that opens
// this dialog.
const RegistroSubdialogoPropsVar kRangos("botoRangs", [](QWidget* owner, const std::vector<int>& variables) {
    return TFormRangsVar::Ejecutar(owner, variables);
});

}  // namespace

TFormRangsVar::TFormRangsVar(QWidget* owner, std::vector<int> lista)
    : TDialogo(owner, QString::fromUtf8(kNombre), TRangsVar::kContextoAyuda),
      modelo_(std::move(lista)),
      vista_(std::make_unique<ModeloDefinicion>(modelo_.Rejilla(),
                                                [this](int c, int f, const std::string& t, bool comprobar) {
                                                    // The model's verdict goes back to the grid, so a
                                                    // text can be refused at the cell.
                                                    return modelo_.Guardar(c, f, t, comprobar);
                                                })),
      grid_(new TRejillaEdicion(this)) {
    grid_->setObjectName(QStringLiteral("gridRangs"));
    grid_->FijarModelo(vista_.get());
    grid_->SetColWidths(0, 36);
    grid_->SetColWidths(1, 159);
    grid_->SetColWidths(2, 292);
    AjustarColumnasFijas(*grid_);
    QPushButton* borrar = BotonDialogo("Eliminar", "btnBorrar", this, true);
    QPushButton* copiar = BotonDialogo("Copiar", "btnCopiar", this, true);
    QPushButton* pegar = BotonDialogo("Pegar", "btnPegar", this, true);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(grid_);
    columna->addLayout(BarraAceptar(this, {borrar, copiar, pegar}));
    connect(borrar, &QPushButton::clicked, this, &TFormRangsVar::btnBorrarClick);
    connect(copiar, &QPushButton::clicked, this, &TFormRangsVar::btnCopiarClick);
    connect(pegar, &QPushButton::clicked, this, &TFormRangsVar::btnPegarClick);
    connect(grid_, &TRejillaEdicion::copiar, this, &TFormRangsVar::btnCopiarClick);
    connect(grid_, &TRejillaEdicion::pegar, this, &TFormRangsVar::btnPegarClick);
    connect(grid_, &TRejillaEdicion::escape, this, &QDialog::reject);
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [] { MostrarAyuda(TRangsVar::kContextoAyuda); });
    grid_->Editor()->installEventFilter(this);
    resize(540, 340);
    // Follows resize, so 540 by 340 is just the size to start from when a geometry is restored.
    RestaurarGeometria(this, QString::fromUtf8(kNombre));
    TraducirFormulario(this);
    // Set after the translation pass, which therefore doesn't touch the model's caption.
    setWindowTitle(QString::fromStdString(modelo_.Caption()));
}

bool TFormRangsVar::Ejecutar(QWidget* owner, const std::vector<int>& lista) {
    TFormRangsVar dialogo(owner, lista);
    if (!dialogo.Modelo().Valida()) return false;
    dialogo.Modelo().Avisar();
    // The && keeps Escribir from running unless the dialog was accepted.
    return dialogo.exec() == QDialog::Accepted && dialogo.Escribir();
}

bool TFormRangsVar::Escribir() {
    // The mode used when the model needs no question; otherwise PreguntarMezcla receives it and
    // may change it.
    MezclaReglas mezcla = MezclaReglas::Sustituir;
    if (modelo_.PreguntarMezcla() &&
        !PreguntarMezcla(this, windowTitle(), TrMensaje(QString::fromUtf8(TRangsVar::kDiferentes)), mezcla))
        return false;
    modelo_.Escribir(mezcla);
    return true;
}

void TFormRangsVar::btnBorrarClick() { EliminarFilas(*grid_, modelo_); }

void TFormRangsVar::btnCopiarClick() { CopiarFilas(*grid_, modelo_); }

void TFormRangsVar::btnPegarClick() { PegarFilas(*grid_, modelo_); }

void TFormRangsVar::btnAceptarClick() {
    // The open cell must reach the model before Comprobar, or the check would run on the old text.
    // A refusal leaves the dialog open.
    if (!grid_->GuardarPendiente()) return;
    if (!modelo_.Comprobar()) {
        grid_->Refrescar();
        // After a failed check the cursor goes to the cell the model's grid now points at, ready
        // to edit.
        grid_->IrA(modelo_.Rejilla().Columna(), modelo_.Rejilla().Fila(), true);
        return;
    }
    accept();
}

void TFormRangsVar::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    TDialogo::keyPressEvent(evento);
}

// Esc closes the dialog even from the cell editor.
bool TFormRangsVar::eventFilter(QObject* objeto, QEvent* evento) {
    // A focused editor gets its keys before the dialog does, so keyPressEvent alone would not be
    // enough. Returning true consumes the key.
    if (objeto == grid_->Editor() && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return TDialogo::eventFilter(objeto, evento);
}
