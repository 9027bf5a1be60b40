/*
 * Lets the user build a table of numeric variables with the layout each one takes in a fixed
 * format, then hands it to the engine object formato_. The rows live in two places: rejilla_ holds
 * the cells being edited, and formato_.Filas is what gets saved and accepted. Tomar copies the
 * first into the second and Mostrar does the reverse. Deleting and pasting work on rejilla_ alone,
 * so formato_ is out of date until the next Tomar, which must come before any use of its rows.
 */
#include "transform/ui/FRFormatFixeDec.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/RejillaEdicion.h"

namespace {

constexpr int kAyudaFormatoFijo = 23;
constexpr int kTipoNumerico = 3;

// Gives study indices in ascending order, not names. The same indices fill the list and act as
// keys of longitudes_.
std::vector<int> VariablesNumericas() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i)
        if (TipoVariable(EstudioActual(), i) == kTipoNumerico) r.push_back(i);
    return r;
}

// The editor's moves go round the rows, and Left from the first two
// columns reaches the last column of the row above.
class ModeloFormatoFijo final : public ModeloDefinicion {
public:
    explicit ModeloFormatoFijo(TRejillaDefinicion& rejilla) : ModeloDefinicion(rejilla) { FijarFilasCirculares(true); }
    std::pair<int, int> Mover(int columna, int fila, int pasoColumna, int pasoFila) const override {
        // With a step of -1 this holds only in the column just after kColVariable. The base class
        // is then told the move starts at kColVariable itself, so it leaves for the row above
        // instead of stopping on the variable's name. Other moves pass through unchanged.
        const bool aLaAnterior = pasoColumna < 0 && columna + pasoColumna == kColVariable;
        return ModeloDefinicion::Mover(aLaAnterior ? kColVariable : columna, fila, pasoColumna, pasoFila);
    }
};

}  // namespace

TFormFormatFixeDec::TFormFormatFixeDec(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorFormatoFijo(), QStringLiteral("TFormFormatFixeDec"), kAyudaFormatoFijo,
                             {.bloquear = false}),
      rejilla_({"Variable", "Parte entera", "separador", "parte decimal", "destino"}, false, {128, 1024, 20, 20, 20},
               FilaConColumnas({kColVariable, kColEntera})),
      modelo_(std::make_unique<ModeloFormatoFijo>(rejilla_)),
      grid_(new TRejillaEdicion(this)),
      lbVars_(ListaVariablesMarco("lbVars", this, true)) {
    // The list, the measured lengths and the grid are filled after the layout exists. The geometry
    // is restored later still, since Montar ends by setting a default size.
    Montar();
    const std::vector<int> numericas = VariablesNumericas();
    controles::LlenarListaVariables(lbVars_, numericas);
    const std::vector<TLongitudesFormato> medidas = TFormatoFijo::MedirLongitudes(numericas);
    // Measurements come back in the order of the indices passed in, and are stored by study index.
    // With numeric variables 2 and 5, the second measurement goes under key 5. They are taken
    // once, when the dialog opens.
    for (std::size_t k = 0; k < numericas.size(); ++k) longitudes_[numericas[k]] = medidas[k];
    Mostrar();
    RestaurarGeometria(this, QStringLiteral("TFormFormatFixeDec"));
    TraducirFormulario(this);
}

TFormFormatFixeDec::~TFormFormatFixeDec() = default;

void TFormFormatFixeDec::Montar() {
    grid_->setObjectName(QStringLiteral("grid"));
    // The grid receives a plain pointer; modelo_ keeps the ownership.
    grid_->FijarModelo(modelo_.get());
    QPushButton* aRejilla = controles::Boton("btnVarCol", ">", this);
    QPushButton* quitar = controles::Boton("btnColVar", "<", this);
    QPushButton* copiar = BotonDialogo("Copiar", "btnCopiar", this, true);
    QPushButton* pegar = BotonDialogo("Pegar", "btnPegar", this, true);
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuaTab", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    QGroupBox* variables = controles::Grupo("grpVariables", "Variables", this);
    (new QVBoxLayout(variables))->addWidget(lbVars_);
    QVBoxLayout* flechas = ColumnaFlechas(aRejilla, quitar);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(variables);
    arriba->addLayout(flechas);
    arriba->addWidget(grid_, 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(arriba, 1);
    columna->addLayout(BarraAceptar(this, {copiar, pegar, restablecer, propiedades, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    // Captured by copy below, because this local is gone by the time a button is pressed.
    const PeticionInformacion peticion{};
    connect(guardar, &QPushButton::clicked, this, [this, peticion] {
        btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }, peticion);
    });
    connect(abrir, &QPushButton::clicked, this, [this, peticion] {
        btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }, peticion);
    });
    connect(propiedades, &QPushButton::clicked, this, [this] {
        // Uses the item that has the focus in the list, not the selected ones, and does nothing
        // when there is none.
        if (QListWidgetItem* foco = lbVars_->currentItem()) btnEnsProClick({foco->data(Qt::UserRole).toInt()});
    });
    connect(aRejilla, &QPushButton::clicked, this, &TFormFormatFixeDec::btnVarColClick);
    connect(quitar, &QPushButton::clicked, this, &TFormFormatFixeDec::btnColVarClick);
    connect(restablecer, &QPushButton::clicked, this, &TFormFormatFixeDec::btnRestClick);
    connect(copiar, &QPushButton::clicked, this, &TFormFormatFixeDec::btnCopiarClick);
    connect(pegar, &QPushButton::clicked, this, &TFormFormatFixeDec::btnPegarClick);
    // The grid's own copy and paste requests end in the same methods as the buttons.
    connect(grid_, &TRejillaEdicion::copiar, this, &TFormFormatFixeDec::btnCopiarClick);
    connect(grid_, &TRejillaEdicion::pegar, this, &TFormFormatFixeDec::btnPegarClick);
    resize(820, 460);
}

// Replaces all the cells with the engine's rows, so edits still only in rejilla_ are lost unless
// Tomar ran before.
void TFormFormatFixeDec::Mostrar() {
    std::vector<std::vector<std::string>> filas;
    for (const TFilaFormato& f : formato_.Filas) filas.emplace_back(std::begin(f.celdas), std::end(f.celdas));
    rejilla_.Cargar(filas);
    grid_->Refrescar();
}

void TFormFormatFixeDec::Tomar() {
    // A cell still open in the editor is not yet in rejilla_, so it is stored before the cells are
    // read.
    grid_->GuardarPendiente();
    formato_.Filas.clear();
    // Data rows start at 1, so grid row 1 becomes Filas[0].
    for (int fila = 1; fila < rejilla_.Filas(); ++fila) {
        TFilaFormato f;
        for (int c = 0; c < kNumColumnasFormato; ++c) f.celdas[c] = rejilla_.Celda(c, fila);
        // Blank rows are kept unless they come last, so the rows after them hold their position.
        // If rows 2 and 3 are blank and 3 is the last, row 2 stays and row 3 is dropped.
        if (fila < rejilla_.UltimaFila() || !f.Vacia()) formato_.Filas.push_back(f);
    }
}

// Adds one row for each selected variable, in list order, after the rows already there. The lookup
// in longitudes_ finds measured lengths because the list was filled from the same indices.
void TFormFormatFixeDec::btnVarColClick() {
    Tomar();
    for (int i = 0; i < lbVars_->count(); ++i) {
        QListWidgetItem* item = lbVars_->item(i);
        if (!item->isSelected()) continue;
        const int indice = item->data(Qt::UserRole).toInt();
        formato_.Filas.push_back(formato_.FilaDe(VariablePorIndice(indice)->Objeto->Nombre(), longitudes_[indice]));
        // Deselected once added, so that a second press does not add it again.
        item->setSelected(false);
    }
    Mostrar();
}

void TFormFormatFixeDec::btnColVarClick() {
    const SeleccionRejilla s = grid_->Selection();
    // Row 0 is never deleted: a selection from 0 to 2 removes rows 1 and 2.
    rejilla_.BorrarFilas(std::max(1, s.arriba), s.abajo);
    grid_->Refrescar();
}

// Empties the rows only; the lengths measured at the start stay valid for adding variables again.
void TFormFormatFixeDec::btnRestClick() {
    formato_.Filas.clear();
    Mostrar();
}

void TFormFormatFixeDec::btnCopiarClick() { CopiarTexto(rejilla_.CopiarBloque(grid_->Selection())); }

// With no text on the clipboard the grid is left untouched. Otherwise the view is refreshed before
// moving to the cell that rejilla_ gives as current after the paste.
void TFormFormatFixeDec::btnPegarClick() {
    const std::string texto = TextoCopiado();
    if (texto.empty()) return;
    rejilla_.PegarPorSeparadores(texto, grid_->Selection());
    grid_->Refrescar();
    grid_->IrA(rejilla_.Columna(), rejilla_.Fila(), false);
}

bool TFormFormatFixeDec::AbrirInformacion(const std::string& fichero) {
    // Mostrar reloads the grid even after a failed read, so the edits must already be in formato_
    // by then.
    Tomar();
    const bool leida = formato_.AbrirInformacion(fichero);
    Mostrar();
    // Rows count from 1 in the grid, so the number of rows is also the index of the last one: with
    // three rows read, the cursor goes to row 3.
    if (leida && !formato_.Filas.empty()) grid_->IrA(kColSeparador, static_cast<int>(formato_.Filas.size()), false);
    return leida;
}

std::string TFormFormatFixeDec::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return formato_.GuardarInformacion(fichero);
}

void TFormFormatFixeDec::btnAceptarClick() {
    Tomar();
    if (formato_.Aceptar(AccionesInterfaz())) return;
    // The rejected row counts from 0, so row 0 is grid row 1. A negative row names no cell, and
    // the cursor then stays where it was.
    if (const auto& r = formato_.Rechazo(); r && r->fila >= 0) grid_->IrA(r->columna, r->fila + 1, true);
}
