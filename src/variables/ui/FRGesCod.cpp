/*
 * Builds the code-editing dialog and carries out its commands on modelo_, the working copy that
 * both the grid and the tree show. The grid reads and writes cells through Vista, while the tree
 * is given a pointer to the copy itself. Commands on selected rows first make the grid store the
 * text still open in its editor, then act on the model; those that change it end in Refrescar,
 * which brings both views up to date. Closing goes through the model as well: Aceptar and Cancelar
 * can each refuse, and the dialog then stays open.
 */
#include "variables/ui/FRGesCod.h"

#include <QHBoxLayout>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/ArbolCodigosUi.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/FRCritOrdCod.h"
#include "variables/ui/FRDefBases.h"
#include "variables/ui/FRRepCod.h"
#include "variables/ui/FRtracod.h"
#include "variables/ui/SubdialogosPropsVar.h"

namespace {

const char kNombre[] = "TFormGesCod";

// Ties the button name "botoCodis" to this dialog through a static object, so nothing here calls
// it by name. The function answers true only when the user accepted.
const RegistroSubdialogoPropsVar kCodigos("botoCodis", [](QWidget* owner, const std::vector<int>& variables) {
    return TFormGesCod::Ejecutar(owner, variables);
});

}  // namespace

// The grid's view of the working copy.
class TFormGesCod::Vista : public ModeloRejilla {
public:
    explicit Vista(TGesCod& m) : m_(m) {}
    CeldasRejilla Celdas() const override { return m_.Celdas(); }
    int Limite(int columna) const override { return m_.Limite(columna); }
    std::string TextoEditor(int columna, int fila) const override { return m_.TextoEditor(columna, fila); }
    // The trailing flag of the grid's interface is ignored: a cell is stored the same way whatever
    // its value.
    bool Guardar(int columna, int fila, const std::string& texto, bool) override {
        return m_.Guardar(columna, fila, texto);
    }
    // The pair is (columna, fila), the same order that IrA takes in btnAceptarClick. This view
    // always returns a pair, never an empty optional.
    std::optional<std::pair<int, int>> CeldaFallo() const override {
        return std::pair{m_.UltimoFallo().columna, m_.UltimoFallo().fila};
    }

private:
    TGesCod& m_;
};

// modelo_ must be declared before vista_ in the class, because Vista binds a reference to it while
// the members are being built.
TFormGesCod::TFormGesCod(QWidget* owner, std::vector<int> lista)
    : TDialogo(owner, QString::fromUtf8(kNombre), TGesCod::kContextoAyuda),
      modelo_(std::move(lista)),
      vista_(std::make_unique<Vista>(modelo_)),
      grid_(new TRejillaEdicion(this)),
      arbol_(new TArbolCodigos(this, true)),
      btnCalc_(BotonDialogo("Calculadora", "btnCalc", this, true)),
      btnDefVir_(BotonDialogo("Códigos variables virtuales", "btnDefVir", this, true)) {
    setWindowTitle(QString::fromUtf8(TGesCod::kTitulo));
    grid_->setObjectName(QStringLiteral("gridCod"));
    grid_->FijarModelo(vista_.get());
    const bool categorica = modelo_.Categorica();
    // A categorical variable gets a fourth column. The widths add up to 36+296+87+74 = 493 pixels
    // with it and 36+225+125 = 386 without it.
    const std::vector<int> anchos = categorica ? std::vector<int>{36, 296, 87, 74} : std::vector<int>{36, 225, 125};
    for (std::size_t c = 0; c < anchos.size(); ++c) grid_->SetColWidths(static_cast<int>(c), anchos[c]);
    AjustarColumnasFijas(*grid_);
    arbol_->FijarCodigos(&modelo_.Copia());
    Construir();
    // The default size comes before RestaurarGeometria; set afterwards, it would overwrite
    // whatever geometry that call restores.
    resize(860, 480);
    RestaurarGeometria(this, QString::fromUtf8(kNombre));
    TraducirFormulario(this);
}

// Defaulted here and not in the header because unique_ptr needs the complete Vista to delete it,
// and Vista is defined only in this file.
TFormGesCod::~TFormGesCod() = default;

void TFormGesCod::Construir() {
    struct Boton {
        const char* texto;
        const char* nombre;
        void (TFormGesCod::*accion)();
    };
    const Boton comandos[] = {
        {"Eliminar", "btnBorrar", &TFormGesCod::btnBorrarClick},
        {"Copiar", "btnCopiar", &TFormGesCod::btnCopiarClick},
        {"Pegar", "btnPegar", &TFormGesCod::btnPegarClick},
        {"Ordenación de códigos", "botoOrd", &TFormGesCod::botoOrdClick},
        {"Repetir códigos de otra variable", "btnRepCod", &TFormGesCod::btnRepCodClick},
        {"Pegar", "btnPegarEsp", &TFormGesCod::btnPegarEspClick},
        {"Mayúsculas <--> Minúsculas", "BtnMayMin", &TFormGesCod::BtnMayMinClick},
        {"Limpiar códigos", "limpcod", &TFormGesCod::limpcodClick},
    };
    auto* barra = new QGridLayout;
    int k = 0;
    for (const Boton& b : comandos) {
        QPushButton* boton = BotonDialogo(b.texto, b.nombre, this, true);
        connect(boton, &QPushButton::clicked, this, b.accion);
        // Four buttons to a row: the eight commands fill rows 0 and 1 (k = 5 goes to row 1, column
        // 1), which leaves row 2 free for the two buttons added below. A ninth command would land
        // on btnCalc_ at (2, 0).
        barra->addWidget(boton, k / 4, k % 4);
        ++k;
    }
    barra->addWidget(btnCalc_, 2, 0);
    barra->addWidget(btnDefVir_, 2, 1);
    btnCalc_->setEnabled(false);
    btnDefVir_->setVisible(modelo_.Virtual());
    connect(btnCalc_, &QPushButton::clicked, this, &TFormGesCod::btnCalcClick);
    connect(btnDefVir_, &QPushButton::clicked, this, &TFormGesCod::btnDefVirClick);

    QPushButton* nuevoGrupo = BotonDialogo("Nueva grupo", "botoNewGrp", this, true);
    QPushButton* borrarGrupo = BotonDialogo("Eliminar código o grupo", "btnBorrarGrp", this, true);
    QPushButton* grupos = BotonDialogo("Mostrar/ocultar grupos", "btnGrupos", this, true);
    connect(nuevoGrupo, &QPushButton::clicked, arbol_, &TArbolCodigos::NuevoGrupo);
    connect(borrarGrupo, &QPushButton::clicked, arbol_, &TArbolCodigos::BorrarSeleccionado);
    connect(grupos, &QPushButton::clicked, this, &TFormGesCod::btnGruposClick);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(arbol_);
    izquierda->addWidget(nuevoGrupo);
    izquierda->addWidget(borrarGrupo);
    izquierda->addWidget(grupos);
    auto* centro = new QHBoxLayout;
    centro->addLayout(izquierda, 1);
    centro->addWidget(grid_, 2);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(centro);
    columna->addLayout(barra);
    columna->addLayout(BarraAceptar(this));
    // These buttons are looked up by object name, so the lookups must follow BarraAceptar, which
    // makes them; before it findChild would return null.
    connect(findChild<QPushButton*>(QStringLiteral("btnAceptar")), &QPushButton::clicked, this,
            &TFormGesCod::btnAceptarClick);
    connect(findChild<QPushButton*>(QStringLiteral("btnCancelar")), &QPushButton::clicked, this,
            &TFormGesCod::btnCancelarClick);
    connect(findChild<QPushButton*>(QStringLiteral("btnAyuda")), &QPushButton::clicked, this,
            [] { MostrarAyuda(TGesCod::kContextoAyuda); });
    // The calculator writes into the open cell editor, so its button is enabled only while the
    // definition column of a virtual variable is being edited. Any closing of the editor disables
    // it again.
    connect(grid_, &TRejillaEdicion::editorAbierto, this,
            [this](int c) { btnCalc_->setEnabled(c == TGesCod::kColDefinicion && modelo_.Virtual()); });
    connect(grid_, &TRejillaEdicion::editorCerrado, this, [this] { btnCalc_->setEnabled(false); });
    connect(grid_, &TRejillaEdicion::copiar, this, &TFormGesCod::btnCopiarClick);
    connect(grid_, &TRejillaEdicion::pegar, this, &TFormGesCod::btnPegarClick);
    connect(grid_, &TRejillaEdicion::escape, this, &TFormGesCod::btnCancelarClick);
    connect(grid_, &TRejillaEdicion::filaMovida, this, &TFormGesCod::FilaMovida);
    // Only the grid is redrawn here. Refrescar would also rebuild the tree that has just sent the
    // signal.
    connect(arbol_, &TArbolCodigos::cambiado, this, [this] { grid_->Refrescar(); });
}

bool TFormGesCod::Ejecutar(QWidget* owner, const std::vector<int>& lista) {
    TFormGesCod dialogo(owner, lista);
    // With a model that is not valid, the && stops before exec: the dialog never appears and the
    // answer is false, the same as for a cancel.
    return dialogo.Modelo().Valida() && dialogo.exec() == QDialog::Accepted;
}

void TFormGesCod::Refrescar() {
    grid_->Refrescar();
    // isHidden tells whether the tree itself was hidden, whereas isVisible would also be false
    // while the dialog is not yet on screen. A hidden tree is left out of date, and btnGruposClick
    // rebuilds it when it is shown again.
    if (!arbol_->isHidden()) arbol_->Reconstruir();
}

void TFormGesCod::btnBorrarClick() {
    grid_->GuardarPendiente();
    const auto [arriba, abajo] = FilasSeleccionadas(*grid_);
    if (modelo_.Eliminar(arriba, abajo)) Refrescar();
}

void TFormGesCod::btnCopiarClick() {
    grid_->GuardarPendiente();
    const auto [arriba, abajo] = FilasSeleccionadas(*grid_);
    CopiarTexto(modelo_.Copiar(arriba, abajo));
}

void TFormGesCod::btnPegarClick() {
    const std::string texto = TextoCopiado();
    // An empty clipboard ends the command before the editor is touched. If the grid can't store
    // the pending text, nothing is pasted, since the redraw would replace the text the user still
    // has to correct.
    if (texto.empty() || !grid_->GuardarPendiente()) return;
    const auto [arriba, abajo] = FilasSeleccionadas(*grid_);
    modelo_.Pegar(texto, arriba, abajo);
    Refrescar();
}

void TFormGesCod::btnPegarEspClick() {
    const std::string texto = TextoCopiado();
    if (texto.empty() || !grid_->GuardarPendiente()) return;
    const auto [arriba, abajo] = FilasSeleccionadas(*grid_);
    modelo_.PegarEspecial(texto, arriba, abajo);
    Refrescar();
}

void TFormGesCod::btnCalcClick() { CalculadoraEnEditor(this, *grid_); }

void TFormGesCod::botoOrdClick() {
    const int criterio = TFormCritOrdCod::Elegir(this);
    // A negative criterion means that nothing was chosen, so the order of the codes stays as it
    // is.
    if (criterio < 0) return;
    modelo_.Ordenar(criterio);
    Refrescar();
}

void TFormGesCod::btnRepCodClick() {
    if (!grid_->GuardarPendiente()) return;
    // The data type of the copy is passed to the chooser, and a negative answer leaves the codes
    // alone.
    const int variable = TformRepCod::Elegir(this, -1, modelo_.Copia().TipoDato());
    if (variable < 0) return;
    modelo_.RepetirCodigos(variable);
    Refrescar();
}

void TFormGesCod::BtnMayMinClick() {
    modelo_.CambiarMayusculas();
    Refrescar();
}

void TFormGesCod::limpcodClick() {
    TTratamientoCodigos tratamiento;
    const TVariable* v = modelo_.Referencia();
    // The reference variable only supplies the name shown in the chooser. Without one, or when the
    // chooser is cancelled, no label is treated.
    if (!v || !TFormtracod::Elegir(this, v->Nombre(), tratamiento)) return;
    modelo_.TratarEtiquetas(tratamiento);
    Refrescar();
}

void TFormGesCod::btnDefVirClick() {
    if (!grid_->GuardarPendiente()) return;
    // The bases dialog is given the working copy and not the study's variable, so what it does can
    // still be dropped with Cancelar.
    if (TFormDefBases::EjecutarCodigos(this, modelo_.Copia())) Refrescar();
}

void TFormGesCod::btnGruposClick() {
    // Passing isHidden to setVisible flips the state. The rebuild on showing catches up with the
    // changes that Refrescar skipped meanwhile.
    arbol_->setVisible(arbol_->isHidden());
    if (!arbol_->isHidden()) arbol_->Reconstruir();
}

void TFormGesCod::FilaMovida(int desde, int hasta) {
    // Pending text belongs to a row number from before the move, so it has to be stored first; if
    // that is refused, the row isn't moved.
    if (!grid_->GuardarPendiente()) return;
    modelo_.MoverFila(desde, hasta);
    Refrescar();
}

void TFormGesCod::btnAceptarClick() {
    if (!grid_->GuardarPendiente()) return;
    // When the model refuses, the cursor goes to the cell it recorded as the failure and the
    // dialog stays open for the correction.
    if (!modelo_.Aceptar()) {
        grid_->setFocus();
        grid_->IrA(modelo_.UltimoFallo().columna, modelo_.UltimoFallo().fila, true);
        return;
    }
    accept();
}

void TFormGesCod::btnCancelarClick() {
    // Escape in the grid arrives here too, so both ways out ask the model before closing.
    if (modelo_.Cancelar()) reject();
}
