/*
 * One dialog body serves jumps, filters and checks: the Clase given by each small subclass selects
 * widths, object names, the help label and whether column 2 is edited through a combo box. Typed
 * cells reach modelo_ through vista_, while the combo writes to it directly in GuardarTipo.
 * Aceptar first gathers both kinds of pending input, then checks the rules. The variables are
 * written afterwards, by Escribir, when the modal loop has ended with acceptance.
 */
#include "variables/ui/FRReglasVar.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "formula/ui/FRInfoComp.h"
#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/SubdialogosPropsVar.h"

namespace {

using Clase = TReglasEntrada::Clase;

// These three static objects pair each button's name with its dialog before any of them can be
// opened.
const RegistroSubdialogoPropsVar kSaltos("botoBots", [](QWidget* o, const std::vector<int>& v) {
    return TformSalVar::Ejecutar(o, v);
});
const RegistroSubdialogoPropsVar kFiltros("botoFiltres", [](QWidget* o, const std::vector<int>& v) {
    return TformFilVar::Ejecutar(o, v);
});
const RegistroSubdialogoPropsVar kControles("botoControls", [](QWidget* o, const std::vector<int>& v) {
    return TformConVar::Ejecutar(o, v);
});

constexpr const char* kAyudaDestino =
    "En la variable de destino ponga el nombre de la variable, un '?' para indicar la siguiente o blanco para el\r"
    "siguiente registro.";

}  // namespace

TDialogoReglas::TDialogoReglas(QWidget* owner, Clase clase, std::vector<int> lista, const QString& nombre)
    : TDialogo(owner, nombre, TReglasEntrada::Ayuda(clase)),
      modelo_(clase, std::move(lista)),
      vista_(std::make_unique<ModeloDefinicion>(modelo_.Rejilla(), [this](int c, int f, const std::string& t, bool) {
          modelo_.Guardar(c, f, t);
          return true;
      })),
      grid_(new TRejillaEdicion(this)),
      cmbTipoCon_(new QComboBox(grid_->viewport())),
      btnCalc_(BotonDialogo("Calculadora", "btnCalc", this, true)),
      btnCodComp_(BotonDialogo("Código compilado", clase == Clase::Controles ? "SpeedButton1" : "btnCodComp", this, true)) {
    const bool controles = clase == Clase::Controles;
    grid_->setObjectName(QString::fromUtf8(controles ? "gridCon" : clase == Clase::Saltos ? "gridSaltoA" : "gridSaltarSi"));
    grid_->FijarModelo(vista_.get());
    const std::vector<int> anchos = controles ? std::vector<int>{36, 146, 102, 218}
                                              : std::vector<int>{39, 119, 165, clase == Clase::Saltos ? 175 : 174};
    for (std::size_t c = 0; c < anchos.size(); ++c) grid_->SetColWidths(static_cast<int>(c), anchos[c]);
    AjustarColumnasFijas(*grid_);
    cmbTipoCon_->setObjectName(QStringLiteral("cmbTipoCon"));
    for (const std::string& t : TReglasEntrada::TiposControl()) cmbTipoCon_->addItem(QString::fromStdString(t));
    cmbTipoCon_->hide();
    cmbTipoCon_->installEventFilter(this);
    QPushButton* borrar = BotonDialogo("Eliminar", "btnBorrar", this, true);
    QPushButton* copiar = BotonDialogo("Copiar", "btnCopiar", this, true);
    QPushButton* pegar = BotonDialogo("Pegar", "btnPegar", this, true);
    btnCalc_->setEnabled(false);
    // The compiled code is offered only in this workspace mode; the button exists either way, so
    // the layout and connections need no special case.
    btnCodComp_->setVisible(CurrentWorkspace().ModoCentroCalculo);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(grid_);
    if (!controles) {
        auto* ayuda = new QLabel(QString::fromUtf8(kAyudaDestino), this);
        ayuda->setWordWrap(true);
        columna->addWidget(ayuda);
    }
    columna->addLayout(BarraAceptar(this, {borrar, copiar, pegar, btnCalc_, btnCodComp_}));
    connect(borrar, &QPushButton::clicked, this, &TDialogoReglas::btnBorrarClick);
    connect(copiar, &QPushButton::clicked, this, &TDialogoReglas::btnCopiarClick);
    connect(pegar, &QPushButton::clicked, this, &TDialogoReglas::btnPegarClick);
    connect(btnCalc_, &QPushButton::clicked, this, &TDialogoReglas::btnCalcClick);
    connect(btnCodComp_, &QPushButton::clicked, this, &TDialogoReglas::btnCodCompClick);
    connect(grid_, &TRejillaEdicion::copiar, this, &TDialogoReglas::btnCopiarClick);
    connect(grid_, &TRejillaEdicion::pegar, this, &TDialogoReglas::btnPegarClick);
    // For checks the calculator is enabled in whichever column is opened; for jumps and filters
    // only in column 2, so opening column 1 leaves it disabled. For checks, column 2 then swaps
    // the text editor for the combo.
    connect(grid_, &TRejillaEdicion::editorAbierto, this, [this, controles](int c) {
        btnCalc_->setEnabled(controles || c == 2);
        if (controles && c == 2) AbrirTipo(grid_->currentRow());
    });
    connect(grid_, &TRejillaEdicion::editorCerrado, this, [this] { btnCalc_->setEnabled(false); });
    // activated is emitted for a choice by the user, not for the setCurrentIndex in AbrirTipo, so
    // opening the combo stores nothing.
    connect(cmbTipoCon_, &QComboBox::activated, this, [this] { GuardarTipo(false); });
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { MostrarAyuda(modelo_.ContextoAyuda()); });
    resize(620, 360);
    RestaurarGeometria(this, nombre);
    TraducirFormulario(this);
    FormShow();
}

void TDialogoReglas::FormShow() { setWindowTitle(QString::fromStdString(modelo_.Caption())); }

// Returns false without showing anything when the model isn't valid. Once accepted it returns true
// whatever is answered to the merge question, as Escribir reports no result.
bool TDialogoReglas::Ejecutar() {
    if (!modelo_.Valida()) return false;
    modelo_.Avisar();
    if (exec() != QDialog::Accepted) return false;
    Escribir();
    return true;
}

void TDialogoReglas::Escribir() {
    // Adding is the starting mode here, whereas the ranges dialog starts from replacing. It
    // applies as it stands when no question is needed.
    MezclaReglas mezcla = MezclaReglas::Anadir;
    if (modelo_.PreguntarMezcla() &&
        !PreguntarMezcla(this, windowTitle(), TrMensaje(QString::fromUtf8(modelo_.TextoMezcla())), mezcla))
        return;
    modelo_.Escribir(mezcla);
}

// Lays the combo over column 2 of the row and remembers the row in filaTipo_, where -1 means that
// no combo is open. A cell text that is not in the list, such as an empty one, selects the first
// entry.
void TDialogoReglas::AbrirTipo(int fila) {
    filaTipo_ = fila;
    grid_->Editor()->hide();
    const QString texto = QString::fromStdString(modelo_.Rejilla().Celda(2, fila));
    const int item = cmbTipoCon_->findText(texto);
    cmbTipoCon_->setCurrentIndex(item < 0 ? 0 : item);
    cmbTipoCon_->setGeometry(grid_->visualRect(grid_->model()->index(fila, 2)));
    cmbTipoCon_->show();
    cmbTipoCon_->setFocus();
}

void TDialogoReglas::GuardarTipo(bool mover) {
    if (filaTipo_ < 0) return;
    const int fila = filaTipo_;
    // Cleared before hide(), because hiding the focused combo sends FocusOut and the event filter
    // calls this method again. With fila 3 open, the nested call sees -1 and returns, so row 3 is
    // stored once.
    filaTipo_ = -1;
    cmbTipoCon_->hide();
    // AbrirTipo only hid the grid's own editor, so its edit is dropped before the combo's text is
    // stored.
    grid_->Descartar();
    modelo_.Guardar(2, fila, cmbTipoCon_->currentText().toStdString());
    grid_->Refrescar();
    // Only Enter asks for the move to the next column; losing focus or picking with the mouse
    // stays put.
    if (mover) grid_->IrA(3, fila, true);
}

void TDialogoReglas::btnBorrarClick() { EliminarFilas(*grid_, modelo_); }

void TDialogoReglas::btnCopiarClick() { CopiarFilas(*grid_, modelo_); }

void TDialogoReglas::btnPegarClick() { PegarFilas(*grid_, modelo_); }

void TDialogoReglas::btnCalcClick() { CalculadoraEnEditor(this, *grid_); }

void TDialogoReglas::btnCodCompClick() {
    const int fila = grid_->currentRow();
    // A rule without text in its deciding column, 1 for checks and 2 for the others, has nothing
    // to show.
    if (modelo_.Rejilla().Celda(modelo_.Tipo() == Clase::Controles ? 1 : 2, fila).empty()) return;
    // Grid rows count from 1 below the heading and rules from 0, so grid row 3 asks for rule 2.
    const std::string compilado = modelo_.CodigoCompilado(fila - 1);
    if (!compilado.empty()) TFormInfoComp::Mostrar(this, compilado);
}

bool TDialogoReglas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == cmbTipoCon_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Consumed here, so that Enter confirms the type and does not also press the dialog's
        // default button.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            GuardarTipo(true);
            return true;
        }
    }
    // Opening the drop-down list takes the focus from the combo as well; without the view check
    // the combo would close before anything could be picked.
    if (objeto == cmbTipoCon_ && evento->type() == QEvent::FocusOut && !cmbTipoCon_->view()->isVisible())
        GuardarTipo(false);
    return TDialogo::eventFilter(objeto, evento);
}

void TDialogoReglas::btnAceptarClick() {
    // Does nothing when no combo is open. Both pending inputs must be stored before Comprobar
    // reads the model.
    GuardarTipo(false);
    grid_->GuardarPendiente();
    if (!modelo_.Comprobar()) {
        grid_->Refrescar();
        grid_->setFocus();
        grid_->IrA(modelo_.Rejilla().Columna(), modelo_.Rejilla().Fila(), true);
        return;
    }
    // Accepting without changes leaves the study's flag as it was.
    if (modelo_.Cambiado()) EstudioActual().Modificado = true;
    accept();
}

TformSalVar::TformSalVar(QWidget* owner, std::vector<int> lista)
    : TDialogoReglas(owner, Clase::Saltos, std::move(lista), QStringLiteral("TformSalVar")) {}
bool TformSalVar::Ejecutar(QWidget* owner, const std::vector<int>& lista) {
    TformSalVar d(owner, lista);
    // The qualified name is required: the static Ejecutar of this class hides the inherited one.
    // The same holds for the two classes below.
    return d.TDialogoReglas::Ejecutar();
}

TformFilVar::TformFilVar(QWidget* owner, std::vector<int> lista)
    : TDialogoReglas(owner, Clase::Filtros, std::move(lista), QStringLiteral("TformFilVar")) {}
bool TformFilVar::Ejecutar(QWidget* owner, const std::vector<int>& lista) {
    TformFilVar d(owner, lista);
    return d.TDialogoReglas::Ejecutar();
}

TformConVar::TformConVar(QWidget* owner, std::vector<int> lista)
    : TDialogoReglas(owner, Clase::Controles, std::move(lista), QStringLiteral("TformConVar")) {}
bool TformConVar::Ejecutar(QWidget* owner, const std::vector<int>& lista) {
    TformConVar d(owner, lista);
    return d.TDialogoReglas::Ejecutar();
}
