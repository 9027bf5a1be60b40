/*
 * Edits a recoding: pairs of source and target variables in one grid, and the codes with their
 * values and conditions in another. The pair grid writes directly into recod_.Pares, whereas the
 * code grid works on codigos_, a separate table that Mostrar loads from recod_.Codigos and Tomar
 * copies back. Handlers that end in Mostrar therefore call Tomar first, except the restore button,
 * which means to discard the entries. A rejected accept takes the user to the offending cell.
 */
#include "transform/ui/FRRecodVar.h"

#include <QCheckBox>
#include <QLabel>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Recortes.h"
#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "platform/Cp1252.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/RejillaEdicion.h"

namespace {

constexpr int kAyudaRecodVar = 11;
constexpr int kLargoNombre = 20;
constexpr int kLargoNombreIndefinido = 20;
constexpr int kLargoValorIndefinido = 10;
constexpr int kTiposOfrecidos[] = {1, 2, 3};
constexpr int kAnchoCondicion = 260;
// A pasted name is cut to 128 characters; a value and a condition to what
// their editors hold, so that opening the cell loses nothing.
const std::vector<int> kLargosPegado = {128, 32, 2048};

std::string TextoTipo(int tipo) {
    // A type of zero or less has no display name and gives an empty cell.
    std::string texto;
    if (tipo > 0) TextoTipoVariable(tipo, texto);
    return texto;
}

// The pair grid over the engine's pairs: the target's name (typed upper case)
// and its type's display name; an empty grid shows one empty row.
class ModeloPares final : public ModeloRejilla {
public:
    explicit ModeloPares(TRecodVar& recod) : recod_(recod) {}

    CeldasRejilla Celdas() const override {
        // The heading plus one row per pair, with at least two rows: no pairs and one pair both
        // give 2, three pairs give 4.
        CeldasRejilla c(2, std::max<int>(2, static_cast<int>(recod_.Pares.size()) + 1));
        c.PonerCelda(0, 0, Traducir("Nombre de variable"));
        c.PonerCelda(1, 0, Traducir("Tipo de variable"));
        for (std::size_t i = 0; i < recod_.Pares.size(); ++i) {
            c.PonerCelda(0, static_cast<int>(i) + 1, recod_.Pares[i].destino);
            c.PonerCelda(1, static_cast<int>(i) + 1, TextoTipo(recod_.Pares[i].tipo));
        }
        return c;
    }
    int ColumnasFijas() const override { return 0; }
    // The type is chosen from the list only for a new target of a source
    // whose type is below 3 or above 13.
    bool Editable(int columna, int fila) const override {
        // Par returns null for the heading and for the blank row of an empty grid, so neither can
        // be edited.
        const TParRecod* p = Par(fila);
        return p && (columna == 0 || (columna == 1 && TipoElegible(*p)));
    }
    std::vector<std::string> Opciones(int columna, int fila) const override {
        if (columna != 1 || !Editable(columna, fila)) return {};
        std::vector<std::string> tipos;
        // The options use the same texts as the cells, which Guardar turns back into a type
        // through TipoVariablePorNombre.
        for (const int tipo : kTiposOfrecidos) tipos.push_back(TextoTipo(tipo));
        return tipos;
    }
    int Limite(int) const override { return kLargoNombre; }
    bool Guardar(int columna, int fila, const std::string& texto, bool) override {
        if (!Editable(columna, fila)) return true;
        TParRecod& p = recod_.Pares[static_cast<std::size_t>(fila - 1)];
        if (columna == 1) {
            // A text that names no type leaves the pair's type as it was.
            if (const int tipo = TipoVariablePorNombre(texto); tipo > 0) p.tipo = tipo;
            return true;
        }
        p.destino = cp1252::Upper(SinBlancosFinales(texto));
        // A target with the source's own name takes the source's type, whatever was chosen before.
        // For a source EDAD of type 1, typing "edad " stores "EDAD" and sets the type to 1. The
        // comparison comes after the upper-casing for that reason.
        if (p.destino == VariablePorIndice(p.fuente)->Objeto->Nombre()) p.tipo = TipoVariable(EstudioActual(), p.fuente);
        return true;
    }
    // Left from the first row's name stays there; the type's moves go to
    // column 0 (of the same row leftwards, of the next one, if any, rightwards).
    std::pair<int, int> Mover(int columna, int fila, int pasoColumna, int pasoFila) const override {
        if (columna == 0 && fila == 1 && pasoColumna < 0) return {0, 1};
        return ModeloRejilla::Mover(columna, fila, pasoColumna, pasoFila);
    }

private:
    // Grid rows count from 1 and pairs from 0. The pointer is good only until Pares is next
    // changed.
    const TParRecod* Par(int fila) const {
        if (fila < 1 || fila > static_cast<int>(recod_.Pares.size())) return nullptr;
        return &recod_.Pares[static_cast<std::size_t>(fila - 1)];
    }
    static bool TipoElegible(const TParRecod& p) {
        const int tipoFuente = TipoVariable(EstudioActual(), p.fuente);
        // A negative index means the study has no variable with the target's name. For such a
        // target, a source of type 2 or 14 lets the type be chosen, while one of type 3 or 13 does
        // not.
        return IndiceVariable(p.destino) < 0 && (tipoFuente < 3 || tipoFuente > 13);
    }

    TRecodVar& recod_;
};

// The code grid: an empty condition opened on a row with a value starts as
// the source compared with that value.
class ModeloCodigos final : public ModeloRejilla {
public:
    // Wraps the general definition model over the same table and changes just two things: the text
    // an editor opens with and the trimming on saving.
    explicit ModeloCodigos(TRejillaDefinicion& rejilla) : rejilla_(rejilla), base_(rejilla) {}

    CeldasRejilla Celdas() const override { return base_.Celdas(); }
    int ColumnasFijas() const override { return base_.ColumnasFijas(); }
    int Limite(int columna) const override { return base_.Limite(columna); }
    std::string TextoEditor(int columna, int fila) const override {
        const std::string& valor = rejilla_.Celda(1, fila);
        // With the value 5 and no condition, the editor opens on the source marker followed by
        // "=5". This is only a proposal: the cell stays empty until Guardar stores the text.
        if (columna == 2 && rejilla_.Celda(2, fila).empty() && !valor.empty())
            return std::string(kMarcaFuente) + "=" + valor;
        return rejilla_.Celda(columna, fila);
    }
    bool Guardar(int columna, int fila, const std::string& texto, bool comprobar) override {
        return base_.Guardar(columna, fila, std::string(SinBlancosFinales(texto)), comprobar);
    }

private:
    TRejillaDefinicion& rejilla_;
    ModeloDefinicion base_;
};

QGroupBox* Enmarcar(const char* nombre, const char* titulo, QLayout* contenido, QWidget* padre) {
    QGroupBox* grupo = controles::Grupo(nombre, titulo, padre);
    grupo->setLayout(contenido);
    return grupo;
}

}  // namespace

// The two models keep references to recod_ and codigos_, so the grids always read the current data
// and need only a refresh after a change. The three limits are the lengths for name, value and
// condition.
TformRecodVar::TformRecodVar(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorRecodVar(), QStringLiteral("TformRecodVar"), kAyudaRecodVar, {}),
      codigos_({"Nombre de códigos", "Valores", "Condiciones para códigos"}, false, {255, 32, 2048},
               FilaConColumnas({0, 1, 2})),
      modeloPares_(std::make_unique<ModeloPares>(recod_)),
      modeloCodigos_(std::make_unique<ModeloCodigos>(codigos_)),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      gridVar_(new TRejillaEdicion(this)),
      gridCod_(new TRejillaEdicion(this)),
      checkInd_(new QCheckBox(QStringLiteral("Código indefinido"), this)),
      editNomCodInd_(new QLineEdit(this)),
      editValCodInd_(new QLineEdit(this)),
      btnCalc_(BotonDialogo("Calculadora lógica", "btnCalc", this, true)) {
    // Montar comes first because Mostrar refreshes grids that must already have their models, and
    // because its default size would overwrite the restored geometry.
    Montar();
    LlenarListaVariablesMarco(*listboxVar_, {});
    Mostrar();
    RestaurarGeometria(this, QStringLiteral("TformRecodVar"));
    TraducirFormulario(this);
}

TformRecodVar::~TformRecodVar() = default;

void TformRecodVar::Montar() {
    gridVar_->setObjectName(QStringLiteral("gridVar"));
    gridVar_->FijarModelo(modeloPares_.get());
    gridCod_->setObjectName(QStringLiteral("gridCod"));
    gridCod_->FijarModelo(modeloCodigos_.get());
    gridCod_->SetColWidths(2, kAnchoCondicion);
    checkInd_->setObjectName(QStringLiteral("checkInd"));
    editNomCodInd_->setObjectName(QStringLiteral("editNomCodInd"));
    editNomCodInd_->setMaxLength(kLargoNombreIndefinido);
    editValCodInd_->setObjectName(QStringLiteral("editValCodInd"));
    editValCodInd_->setMaxLength(kLargoValorIndefinido);
    // The calculator writes into an open condition editor, so its button is off until the grid
    // reports one.
    btnCalc_->setEnabled(false);

    // Creates a button already connected to a method of the dialog; it suits only handlers without
    // arguments. Buttons that pass on an argument are connected separately below.
    const auto boton = [this](const char* texto, const char* nombre, void (TformRecodVar::*accion)()) {
        QPushButton* b = BotonDialogo(texto, nombre, this, true);
        connect(b, &QPushButton::clicked, this, accion);
        return b;
    };
    auto* flechas = new QVBoxLayout;
    flechas->addStretch();
    flechas->addWidget(boton(">", "btnDer", &TformRecodVar::btnDerClick));
    flechas->addWidget(boton("<", "btnIzq", &TformRecodVar::btnIzqClick));
    flechas->addStretch();
    auto* variables = new QVBoxLayout;
    variables->addWidget(listboxVar_);
    auto* pares = new QVBoxLayout;
    pares->addWidget(gridVar_, 1);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(Enmarcar("grpVariables", "Variables", variables, this), 1);
    arriba->addLayout(flechas);
    arriba->addWidget(Enmarcar("grpRecodificar", "Recodificar", pares, this), 2);

    auto* herramientas = new QHBoxLayout;
    herramientas->addWidget(btnCalc_);
    for (QPushButton* b : {boton("Borrar códigos", "btnBorCod", &TformRecodVar::btnBorCodClick),
                           boton("Copiar", "btnCopiar", &TformRecodVar::btnCopiarClick),
                           boton("Pegar", "btnPegar", &TformRecodVar::btnPegarClick)})
        herramientas->addWidget(b);
    herramientas->addStretch();
    auto* codigos = new QVBoxLayout;
    codigos->addWidget(gridCod_, 1);
    codigos->addLayout(herramientas);
    auto* indefinido = new QHBoxLayout;
    indefinido->addWidget(checkInd_);
    auto* campos = new QFormLayout;
    campos->addRow(controles::Etiqueta("Nombre:", this), editNomCodInd_);
    campos->addRow(controles::Etiqueta("Valor:", this), editValCodInd_);
    indefinido->addLayout(campos);
    indefinido->addStretch();
    codigos->addLayout(indefinido);

    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    connect(propiedades, &QPushButton::clicked, this,
            [this] { btnEnsProClick(controles::IndicesSeleccionados(listboxVar_)); });
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuardar", this, true);
    connect(guardar, &QPushButton::clicked, this,
            [this] { btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }); });
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    connect(abrir, &QPushButton::clicked, this,
            [this] { btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }); });
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(arriba, 1);
    columna->addWidget(Enmarcar("grpCodigos", "Códigos", codigos, this), 1);
    columna->addLayout(BarraAceptar(
        this, {boton("Restablecer", "btnRest", &TformRecodVar::btnRestClick), propiedades, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });

    // Uses clicked, which setChecked does not emit; that is why Mostrar calls checkIndClick
    // itself.
    connect(checkInd_, &QCheckBox::clicked, this, &TformRecodVar::checkIndClick);
    // Column 2 is the condition. Opening a name or a value keeps the calculator off.
    connect(gridCod_, &TRejillaEdicion::editorAbierto, this, [this](int c) { btnCalc_->setEnabled(c == 2); });
    connect(gridCod_, &TRejillaEdicion::editorCerrado, this, [this] { btnCalc_->setEnabled(false); });
    connect(btnCalc_, &QPushButton::clicked, this, [this] { CalculadoraEnEditor(this, *gridCod_); });
    // The grid's own copy and paste requests share the buttons' handlers, so both routes store
    // pending text and apply the same limits.
    connect(gridCod_, &TRejillaEdicion::copiar, this, &TformRecodVar::btnCopiarClick);
    connect(gridCod_, &TRejillaEdicion::pegar, this, &TformRecodVar::btnPegarClick);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(860, 620);
}

void TformRecodVar::Mostrar() {
    std::vector<std::vector<std::string>> filas;
    for (const TCodigoRecod& c : recod_.Codigos) filas.push_back({c.nombre, c.valor, c.condicion});
    // codigos_ is replaced whole, so any code not yet taken by Tomar is lost here. It must be
    // loaded before gridCod_ is refreshed.
    codigos_.Cargar(filas);
    gridVar_->Refrescar();
    gridCod_->Refrescar();
    checkInd_->setChecked(recod_.Indefinido);
    editNomCodInd_->setText(QString::fromStdString(recod_.NombreIndefinido));
    editValCodInd_->setText(QString::fromStdString(recod_.ValorIndefinido));
    checkIndClick();
}

void TformRecodVar::Tomar() {
    // Text in an open editor is stored first. In the pair grid it goes straight to recod_.Pares,
    // which needs no further copying; in the code grid it goes to codigos_, which the loop below
    // reads.
    gridVar_->GuardarPendiente();
    gridCod_->GuardarPendiente();
    recod_.Codigos.clear();
    // Row 0 is the heading, so the definitions run from 1 to NumDefiniciones() inclusive.
    for (int f = 1; f <= codigos_.NumDefiniciones(); ++f)
        recod_.Codigos.push_back({codigos_.Celda(0, f), codigos_.Celda(1, f), codigos_.Celda(2, f)});
    recod_.Indefinido = checkInd_->isChecked();
    recod_.NombreIndefinido = editNomCodInd_->text().toStdString();
    recod_.ValorIndefinido = editValCodInd_->text().toStdString();
}

void TformRecodVar::btnDerClick() {
    // Without this, Mostrar would reload the code grid from an older recod_.Codigos and lose the
    // codes typed since.
    Tomar();
    recod_.AnadirPares(controles::IndicesSeleccionados(listboxVar_));
    // Leaves nothing selected, so a second click does not send the same variables again.
    listboxVar_->clearSelection();
    Mostrar();
}

void TformRecodVar::btnIzqClick() {
    Tomar();
    const auto [arriba, abajo] = FilasSeleccionadas(*gridVar_);
    const int n = static_cast<int>(recod_.Pares.size());
    // Grid rows are counted from 1 and abajo is included: with three pairs and rows 2 to 3
    // selected, the range runs from begin() + 1 to begin() + 3. The minimum keeps the end within
    // the pairs, and with no pairs the blank row 1 fails the test.
    if (arriba >= 1 && arriba <= n)
        recod_.Pares.erase(recod_.Pares.begin() + (arriba - 1), recod_.Pares.begin() + std::min(abajo, n));
    Mostrar();
}

void TformRecodVar::btnBorCodClick() {
    Tomar();
    const auto [arriba, abajo] = FilasSeleccionadas(*gridCod_);
    codigos_.BorrarFilas(arriba, abajo);
    // Only the grid is refreshed. Mostrar would reload codigos_ from recod_.Codigos, which was
    // taken before the deletion, and bring the rows back.
    gridCod_->Refrescar();
}

void TformRecodVar::btnCopiarClick() {
    // Stores the open editor's text so that the copied block contains it.
    gridCod_->GuardarPendiente();
    const std::string texto = codigos_.CopiarBloque(gridCod_->Selection());
    // An empty block leaves the clipboard as it was.
    if (!texto.empty()) CopiarTexto(texto);
}

void TformRecodVar::btnPegarClick() {
    const std::string texto = TextoCopiado();
    if (texto.empty()) return;
    // Done before pasting, so that text still in an editor is not stored afterwards over a pasted
    // cell.
    gridCod_->GuardarPendiente();
    // Qt gives -1 for the current row and column when there is no current cell; the limits turn
    // that into column 0, row 1, the first name below the heading.
    codigos_.FijarActual(std::max(0, gridCod_->currentColumn()), std::max(1, gridCod_->currentRow()));
    // The row rule given here looks at name and value only, whereas the one codigos_ was built
    // with includes the condition as well.
    codigos_.PegarPorSeparadores(texto, gridCod_->Selection(), kLargosPegado, FilaConColumnas({0, 1}));
    gridCod_->Refrescar();
    // The paste may leave codigos_ on another cell, and the grid follows it there.
    gridCod_->IrA(codigos_.Columna(), codigos_.Fila(), false);
}

void TformRecodVar::checkIndClick() {
    editNomCodInd_->setEnabled(checkInd_->isChecked());
    editValCodInd_->setEnabled(checkInd_->isChecked());
    // During construction the dialog is not yet visible and the focus stays put. Afterwards a call
    // from Mostrar moves it to the name as well, if the box is checked.
    if (checkInd_->isChecked() && isVisible()) editNomCodInd_->setFocus();
}

void TformRecodVar::btnRestClick() {
    listboxVar_->clearSelection();
    // Tomar is left out on purpose of the reset: what is on screen is replaced by the restored
    // settings.
    recod_.Restablecer();
    Mostrar();
}

bool TformRecodVar::AbrirInformacion(const std::string& fichero) {
    // The current entries go into recod_ first, so parts the reading leaves alone survive the
    // Mostrar below, which runs even when the reading fails.
    Tomar();
    const bool leida = recod_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TformRecodVar::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return recod_.GuardarInformacion(fichero);
}

void TformRecodVar::btnAceptarClick() {
    // Also stores any cell still being edited, so the engine judges exactly what the user sees.
    Tomar();
    if (recod_.Aceptar(AccionesInterfaz())) return;
    // A rejection may carry no position, or a row below 1, and then the cursor stays where it is.
    // Otherwise RechazoEnPares tells which grid the position belongs to: column 2, row 3 outside
    // the pairs is the condition of the third code.
    if (const auto& r = recod_.Rechazo(); r && r->fila >= 1)
        (recod_.RechazoEnPares() ? gridVar_ : gridCod_)->IrA(r->columna, r->fila, true);
}
