/*
 * Runs two replacement dialogs on one base that owns the edit grid, its model and the toolbar.
 * What the user edits lives in rejilla_, and the table widget only shows it: handlers call Tomar
 * to bring the open cell and the cursor into rejilla_, change it, then call Mostrar to redraw.
 * Accepting and saving go on through AlMotor to the engine; opening a file and a rejected accept
 * come back through DelMotor. Each derived dialog supplies its engine, its column titles, these
 * two conversions and its warning texts.
 */
#include "transform/ui/FRReem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "formula/AnaLex.h"
#include "formula/ui/FRCalLog.h"
#include "macros/PasosDialogo.h"
#include "model/Recortes.h"
#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "transform/RejillaCalVar.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/RejillaEdicion.h"

namespace {

constexpr int kAyudaReem = 8;
constexpr int kAyudaReemGan = 1015;
constexpr int kTipoVirtual = 14;

// Gives every column the same length limit. The count must equal the number of titles, so the base
// constructor takes it from the title list.
std::vector<int> Limites(std::size_t columnas) { return std::vector<int>(columnas, kLargoCeldaCalVar); }

// Columns count from 0. The replace grid is target, type, value, condition, multiple; the
// accumulation grid is target, source, condition, extra text, so its condition sits at 2 instead
// of 3. The title lists and the index-based copies in AlMotor and DelMotor depend on the same
// order, so moving a column means changing all of them.
constexpr int kColumnaTipo = 1;
constexpr int kColumnaCondicion = 3;
constexpr int kColumnaMultiple = 4;
constexpr int kColumnaCondicionGan = 2;
constexpr std::size_t kLargoInsertado = 1024;

constexpr int kCamposPegado = 5;

// The replacement grids. Enter (or Right) from the last cell of the last row
// gives a new row once the row holds the columns of completa. With a type
// column, the type is chosen from the type list and the multiple column is
// passed over on a row whose type is not "Múltiple"; Esc in the list goes
// on to the value.
class ModeloReem final : public ModeloRejilla {
public:
    // Keeps a reference to the dialog's grid, which must outlive the model. The rule for a
    // complete row depends on the layout: target and type with a type column, the target alone
    // without one.
    ModeloReem(TRejillaDefinicion& rejilla, bool conTipo)
        : rejilla_(rejilla),
          base_(rejilla),
          conTipo_(conTipo),
          completa_(FilaConColumnas(conTipo ? std::vector{0, 1} : std::vector{0})) {}

    CeldasRejilla Celdas() const override { return base_.Celdas(); }
    int ColumnasFijas() const override { return 0; }
    int Limite(int columna) const override { return base_.Limite(columna); }
    // The test on conTipo_ matters because column 1 of the accumulation grid holds a source
    // variable, which must not be offered the type names.
    std::vector<std::string> Opciones(int columna, int) const override {
        return conTipo_ && columna == kColumnaTipo ? NombresTiposReem() : std::vector<std::string>{};
    }
    // The text is stored before Mover is asked, so a type just chosen already decides whether the
    // multiple column counts. If a step right would land on a column no greater than this one, the
    // row has no further cell to visit, and on the last row that is the moment to add a new one. A
    // failed save, or one without comprobar, adds nothing.
    bool Guardar(int columna, int fila, const std::string& texto, bool comprobar) override {
        if (!base_.Guardar(columna, fila, texto, comprobar)) return false;
        if (comprobar && fila == rejilla_.UltimaFila() && Mover(columna, fila, 1, 0).first <= columna)
            rejilla_.CompletarUltima(completa_);
        return true;
    }
    std::optional<std::pair<int, int>> CeldaFallo() const override { return base_.CeldaFallo(); }
    // Escape in the type list moves from column 1 to column 2 of the same row; from other columns
    // the position stays as it was.
    std::pair<int, int> TrasEscapeLista(int columna, int fila) const override {
        return {conTipo_ && columna == kColumnaTipo ? kColumnaTipo + 1 : columna, fila};
    }
    // The row tested is the one arrived at, not the one left. Going right from column 3 on a row
    // that is not multiple, the base proposes column 4 and a second step right goes past it. Any
    // other move that would reach column 4 of such a row, say a step down into row 3, ends at
    // column 3 of that row.
    std::pair<int, int> Mover(int columna, int fila, int pasoColumna, int pasoFila) const override {
        const auto [c, f] = ModeloRejilla::Mover(columna, fila, pasoColumna, pasoFila);
        if (!conTipo_ || c != kColumnaMultiple || Multiple(f)) return {c, f};
        return pasoColumna > 0 ? ModeloRejilla::Mover(c, f, 1, 0) : std::pair{kColumnaCondicion, f};
    }

private:
    // Compares with the text the engine gives for type 2 instead of a literal, so the test follows
    // the names used in the type list. The cell is trimmed first, and an empty type counts as not
    // multiple.
    bool Multiple(int fila) const {
        std::string multiple;
        TextoTipoVariable(2, multiple);
        return rejilla_.CeldaRecortada(kColumnaTipo, fila) == multiple;
    }

    TRejillaDefinicion& rejilla_;
    ModeloDefinicion base_;
    bool conTipo_;
    TRejillaDefinicion::FilaCompleta completa_;
};

}  // namespace

// The derived classes pass their own motor_ member, which is not yet constructed while this
// constructor runs. Only the reference may be bound here; calling the engine has to wait until the
// derived constructor has begun its body.
TDialogoRejillaReemplazo::TDialogoRejillaReemplazo(QWidget* owner, const TDescriptorDialogo& descriptor,
                                                   TDialogoMarco& motor, const QString& nombre, int ayuda,
                                                   std::vector<std::string> titulos)
    : TDialogoTransformacion(owner, descriptor, nombre, ayuda, {}),
      motor_(motor),
      rejilla_(titulos, false, Limites(titulos.size()), FilaConColumnas({0, 1})),
      // Only the replace grid's five columns hold a type and a multiple column.
      modelo_(std::make_unique<ModeloReem>(rejilla_, rejilla_.Columnas() > kColumnaMultiple)),
      gridExp_(new TRejillaEdicion(this)),
      extras_(new QHBoxLayout) {
    gridExp_->setObjectName(QStringLiteral("gridExp"));
    gridExp_->FijarModelo(modelo_.get());
    const auto boton = [this](const char* texto, const char* nombreBoton, void (TDialogoRejillaReemplazo::*accion)()) {
        QPushButton* b = BotonDialogo(texto, nombreBoton, this, true);
        connect(b, &QPushButton::clicked, this, accion);
        return b;
    };
    auto* herramientas = new QHBoxLayout;
    for (QPushButton* b : {boton("Borrar expresión", "btnBorExp", &TDialogoRejillaReemplazo::btnBorExpClick),
                           boton("Copiar", "btnCopiar", &TDialogoRejillaReemplazo::btnCopiarClick),
                           boton("Pegar", "btnPegar", &TDialogoRejillaReemplazo::btnPegarClick),
                           boton("Duplicar la fila anterior", "btnDuplicar",
                                 &TDialogoRejillaReemplazo::btnDuplicarClick),
                           boton("Repetir anterior", "btnRep", &TDialogoRejillaReemplazo::btnRepClick),
                           boton("Restablecer", "btnRest", &TDialogoRejillaReemplazo::btnRestClick)})
        herramientas->addWidget(b);
    herramientas->addStretch();
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuardar", this, true);
    connect(guardar, &QPushButton::clicked, this,
            [this] { btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }); });
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    connect(abrir, &QPushButton::clicked, this,
            [this] { btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }); });
    auto* columna = new QVBoxLayout(this);
    // extras_ is still empty, and gridExp_ is in no layout at this point. Each derived constructor
    // places the grid, with its own controls around it, through Extras().
    columna->addLayout(extras_, 1);
    columna->addLayout(herramientas);
    columna->addLayout(BarraAceptar(
        this, {boton("Seleccionar datos", "btnSelDat", &TDialogoRejillaReemplazo::btnSelDatClick), abrir, guardar}));
    // The grid's copy, paste and duplicate signals end in the same handlers as the buttons, so
    // both routes take the pending edit first.
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    connect(gridExp_, &TRejillaEdicion::copiar, this, &TDialogoRejillaReemplazo::btnCopiarClick);
    connect(gridExp_, &TRejillaEdicion::pegar, this, &TDialogoRejillaReemplazo::btnPegarClick);
    connect(gridExp_, &TRejillaEdicion::duplicar, this, &TDialogoRejillaReemplazo::btnDuplicarClick);
    resize(900, 520);
}

TDialogoRejillaReemplazo::~TDialogoRejillaReemplazo() = default;

// Looks a button up by its object name among all descendants, and yields null when none matches.
// Callers here use the result directly, so renaming a button in a constructor means changing the
// string in each lookup too.
QPushButton* TDialogoRejillaReemplazo::Boton(const char* nombre) const {
    return findChild<QPushButton*>(QString::fromUtf8(nombre));
}

// Spontaneous events come from the window system, for example when a minimised window is restored;
// leaving early keeps the focus where the user had it. The visibility is worked out at each other
// show, and the repeat button needs both the mode and a repetition file name.
void TDialogoRejillaReemplazo::showEvent(QShowEvent* evento) {
    TDialogoTransformacion::showEvent(evento);
    if (evento->spontaneous()) return;
    const bool centro = CurrentWorkspace().ModoCentroCalculo;
    Boton("btnRep")->setVisible(centro && !FicheroRepeticion(kRepeticionReem).empty());
    Boton("btnDuplicar")->setVisible(centro);
    gridExp_->setFocus();
}

// Row 0 is the header, so data starts at 1. Only a blank last row, the entry row, is left out:
// with two filled rows and a blank third, two rows come back. Blank rows higher up are kept, so
// item i of the result is still grid row i + 1. A cell holding just a space counts as filled.
std::vector<std::vector<std::string>> TDialogoRejillaReemplazo::Filas() const {
    std::vector<std::vector<std::string>> filas;
    for (int f = 1; f < rejilla_.Filas(); ++f) {
        std::vector<std::string> fila;
        for (int c = 0; c < rejilla_.Columnas(); ++c) fila.push_back(rejilla_.Celda(c, f));
        const bool vacia = std::all_of(fila.begin(), fila.end(), [](const std::string& t) { return t.empty(); });
        if (f == rejilla_.UltimaFila() && vacia) break;
        filas.push_back(std::move(fila));
    }
    return filas;
}

// Changes rejilla_ alone and puts its cursor on the first data row. The caller has to follow with
// Mostrar for the table to show it.
void TDialogoRejillaReemplazo::Cargar(const std::vector<std::vector<std::string>>& filas) {
    rejilla_.Cargar(filas);
    rejilla_.FijarActual(0, 1);
}

// Must run before rejilla_ is read or changed, otherwise text still in the cell editor is missed.
// Qt reports -1 for both coordinates when no cell is current; the limits turn that into column 0,
// row 1, and also keep the cursor off the header.
void TDialogoRejillaReemplazo::Tomar() {
    gridExp_->GuardarPendiente();
    rejilla_.FijarActual(std::max(0, gridExp_->currentColumn()), std::max(1, gridExp_->currentRow()));
}

// The reverse of Tomar: the table is refreshed first, then moved to the cell rejilla_ holds as
// current.
void TDialogoRejillaReemplazo::Mostrar() {
    gridExp_->Refrescar();
    gridExp_->IrA(rejilla_.Columna(), rejilla_.Fila(), false);
}

// When reading fails, the rows in rejilla_ are not replaced by the engine's.
bool TDialogoRejillaReemplazo::AbrirInformacion(const std::string& fichero) {
    const bool leida = motor_.AbrirInformacion(fichero);
    if (leida) DelMotor();
    Mostrar();
    return leida;
}

std::string TDialogoRejillaReemplazo::GuardarInformacion(const std::string& fichero) {
    Tomar();
    AlMotor();
    return motor_.GuardarInformacion(fichero);
}

// After a rejection the engine's rows are loaded back into the grid. The jump to the offending
// cell has to come last, because Cargar resets the cursor to column 0, row 1 and Mostrar moves the
// table there. Rejections without a data row leave the cursor at that first cell.
void TDialogoRejillaReemplazo::btnAceptarClick() {
    Tomar();
    AlMotor();
    const bool aceptado = motor_.Aceptar(AccionesInterfaz());
    if (aceptado) return;
    DelMotor();
    Mostrar();
    if (const auto& r = Rechazo(); r && r->fila >= 1) gridExp_->IrA(r->columna, r->fila, false);
}

void TDialogoRejillaReemplazo::btnBorExpClick() {
    Tomar();
    const int fila = rejilla_.Fila();
    // The entry row cannot be deleted, so the question is not even asked there.
    if (fila >= rejilla_.UltimaFila()) return;
    if (Preguntar(Traducir("¿ Está seguro que desea borrar la expresión ?"), Traducir(kTituloReem)) != kRespuestaSi)
        return;
    rejilla_.BorrarFilas(fila, fila);
    Mostrar();
}

void TDialogoRejillaReemplazo::btnCopiarClick() {
    Tomar();
    const std::string texto = CopiarFilasFormula(rejilla_, kCamposPegado);
    // With nothing to copy, the clipboard keeps its previous contents.
    if (!texto.empty()) CopiarTexto(texto);
}

void TDialogoRejillaReemplazo::btnPegarClick() {
    const std::string texto = TextoCopiado();
    if (texto.empty()) {
        MostrarError(Traducir("El portapapeles no contiene texto"), Traducir(kTituloReem));
        return;
    }
    Tomar();
    // A false result brings the width warning, whose text announces a cut, not a refusal; that is
    // why the table is redrawn in both cases.
    if (!PegarFilasFormula(rejilla_, texto, gridExp_->Selection(), kCamposPegado))
        MostrarError(AvisoPegadoAncho(), windowTitle().toStdString());
    Mostrar();
}

void TDialogoRejillaReemplazo::btnDuplicarClick() {
    Tomar();
    DuplicarFilaFormula(rejilla_);
    Mostrar();
}

void TDialogoRejillaReemplazo::btnRepClick() { AbrirInformacion(FicheroRepeticion(kRepeticionReem)); }

// Empties the grid without asking. The engine keeps its earlier rows until the next AlMotor.
void TDialogoRejillaReemplazo::btnRestClick() {
    Cargar({});
    Mostrar();
}

void TDialogoRejillaReemplazo::btnSelDatClick() {
    TDialogoTransformacion::btnSelDatClick(SinRegistros(), Traducir(kTituloReem));
}

// ---- "Reemplazar"

TformReem::TformReem(QWidget* owner)
    : TDialogoRejillaReemplazo(owner, DescriptorReem(), motor_, QStringLiteral("TformReem"), kAyudaReem,
                               {"Variable destino", "Tipo", "Valor", "Condición", "Reemp. múltiples"}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, false)),
      listboxCod_(new QListWidget(this)),
      listboxFun_(new QListWidget(this)) {
    listboxCod_->setObjectName(QStringLiteral("listboxCod"));
    listboxCod_->setProperty("sinTraducir", true);
    listboxCod_->setProperty("textosLargos", true);
    listboxCod_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    gridExp()->Lista()->setObjectName(QStringLiteral("comboTipVar"));
    listboxFun_->setObjectName(QStringLiteral("listboxFun"));
    listboxFun_->setProperty("sinTraducir", true);
    listboxFun_->setProperty("textosLargos", true);
    auto* listas = new QVBoxLayout;
    listas->addWidget(listboxVar_, 2);
    listas->addWidget(listboxCod_, 1);
    listas->addWidget(listboxFun_, 1);
    auto* teclado = new QWidget(this);
    TecladoCalculadora(*teclado, 10, [this](const std::string& t) { btnTeclaClick(t); },
                       {{"<-", "btnBorrar", [this] { btnBorrarClick(); }},
                        {"Códigos", "btnSubCod", [this] { btnSubCodClick(); }}});
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(gridExp(), 1);
    derecha->addWidget(teclado);
    Extras()->addLayout(listas, 1);
    Extras()->addLayout(derecha, 3);
    connect(listboxFun_, &QListWidget::itemDoubleClicked, this, &TformReem::listboxFunDblClick);
    connect(listboxVar_, &QListWidget::currentRowChanged, this, &TformReem::MostrarCodigos);
    LlenarListaVariablesMarco(*listboxVar_, {kTipoVirtual}, true);
    if (listboxVar_->count() > 0) listboxVar_->setCurrentRow(0);
    // Called by hand because an empty variable list gives no row change to trigger it. It reaches
    // btnSubCod by name, so the keypad must already have been built.
    MostrarCodigos();
    connect(listboxVar_, &QListWidget::itemDoubleClicked, this, &TformReem::listboxVarDblClick);
    connect(gridExp(), &QTableWidget::currentCellChanged, this, &TformReem::HabilitarCodigos);
    connect(listboxCod_, &QListWidget::itemSelectionChanged, this, &TformReem::HabilitarCodigos);
    RestaurarGeometria(this, QStringLiteral("TformReem"));
    TraducirFormulario(this);
}

// The cursor's column decides the effect. On column 0 the name and type are written together,
// which satisfies the grid's own rule for a complete row (columns 0 and 1), so CompletarUltima can
// add the next entry row. From column 2 on, the name is appended as formula text. On the type
// column nothing happens.
void TformReem::listboxVarDblClick() {
    const QListWidgetItem* item = listboxVar_->currentItem();
    if (!item) return;
    Tomar();
    const TVariable& v = *VariablePorIndice(item->data(Qt::UserRole).toInt())->Objeto;
    const int columna = Rejilla().Columna();
    const int fila = Rejilla().Fila();
    if (columna == 0) {
        std::string tipo;
        TextoTipoVariable(v.TipoVisual(), tipo);
        Rejilla().PonerCelda(0, fila, v.Nombre());
        Rejilla().PonerCelda(1, fila, tipo);
        Rejilla().CompletarUltima();
        Mostrar();
    } else if (columna >= 2) {
        InsertarTexto(NombreEnFormula(v.Nombre()));
    }
}

void TformReem::showEvent(QShowEvent* evento) {
    TDialogoRejillaReemplazo::showEvent(evento);
    if (evento->spontaneous()) return;
    LlenarLista(*listboxFun_, FirmasFunciones());
    listboxFun_->sortItems();
}

// Works on the current cell of rejilla_, so the caller must have run Tomar. The text goes at the
// end of the cell, not at the caret. The limit applies to the joined text: a result of 1024 is
// accepted, while 1025 is refused whole and the cell stays unchanged. The focus returns to the
// grid so that typing can go on.
void TformReem::InsertarTexto(const std::string& texto) {
    const int columna = Rejilla().Columna();
    const int fila = Rejilla().Fila();
    const std::string nuevo = Rejilla().Celda(columna, fila) + texto;
    if (columna == kColumnaTipo || cp1252::Length(nuevo) > kLargoInsertado) return;
    Rejilla().PonerCelda(columna, fila, nuevo);
    Mostrar();
    gridExp()->setFocus();
}

void TformReem::btnTeclaClick(const std::string& texto) {
    Tomar();
    if (Rejilla().Columna() >= 2) InsertarTexto(texto);
}

void TformReem::btnBorrarClick() {
    Tomar();
    const int columna = Rejilla().Columna();
    const int fila = Rejilla().Fila();
    const std::string& celda = Rejilla().Celda(columna, fila);
    // Without this exit the length minus one below would go under zero. For "abc" the length is 3,
    // and the first 2 characters are kept.
    if (celda.empty()) return;
    Rejilla().PonerCelda(columna, fila, cp1252::Left(celda, cp1252::Length(celda) - 1));
    Mostrar();
    gridExp()->setFocus();
}

// Inserts the name up to and including the opening bracket, leaving the arguments to the user:
// "ABS(x)" has its bracket at 3, so the first 4 characters, "ABS(", go in. A signature without a
// bracket is inserted whole.
void TformReem::listboxFunDblClick() {
    const QListWidgetItem* item = listboxFun_->currentItem();
    Tomar();
    if (!item || Rejilla().Columna() != kColumnaCondicion) return;
    const std::string firma = item->text().toStdString();
    const std::size_t abre = firma.find('(');
    InsertarTexto(abre == std::string::npos ? firma : firma.substr(0, abre + 1));
}

void TformReem::MostrarCodigos() {
    LlenarCodigosVariable(*listboxCod_, *listboxVar_);
    HabilitarCodigos();
}

// Depends on two things, the grid's current column and the selection of codes, so it is connected
// to the change signals of both.
void TformReem::HabilitarCodigos() {
    Boton("btnSubCod")->setEnabled(gridExp()->currentColumn() == kColumnaCondicion &&
                                   !listboxCod_->selectedItems().isEmpty());
}

std::string TformReem::SinRegistros() const {
    return Traducir("No se pueden reemplazar datos ya que") + " " + Traducir("No hay registros de datos activos");
}

std::string TformReem::AvisoPegadoAncho() const {
    return Traducir("El número de columnas en el portapapeles excede") + Traducir(" el número de columnas de la") +
           " " + "\r" + Traducir("rejilla, por lo que será recortado.");
}

void TformReem::btnSubCodClick() {
    Tomar();
    const QListWidgetItem* var = listboxVar_->currentItem();
    const std::vector<std::string> codigos = controles::TextosSeleccionados(listboxCod_);
    // The state is checked again after Tomar, whatever the button showed, and the null test must
    // come before the variable is looked up from the item's data.
    if (Rejilla().Columna() != kColumnaCondicion || !var || codigos.empty()) return;
    const TVariable& v = *VariablePorIndice(var->data(Qt::UserRole).toInt())->Objeto;
    InsertarTexto(CondicionDeCodigos(v.Nombre(), v.TipoVisual(), codigos));
}

// Rebuilds the engine's rows from scratch. Indexing up to f[4] relies on Filas returning one text
// per title, five here, and the order must mirror the one in DelMotor.
void TformReem::AlMotor() {
    motor_.Filas.clear();
    for (const std::vector<std::string>& f : Filas()) motor_.Filas.push_back({f[0], f[1], f[2], f[3], f[4]});
}

void TformReem::DelMotor() {
    std::vector<std::vector<std::string>> filas;
    for (const TFilaReem& f : motor_.Filas) filas.push_back({f.destino, f.tipo, f.valor, f.condicion, f.multiple});
    Cargar(filas);
}

// ---- "Reemplazar por acumulación"

TformReemGan::TformReemGan(QWidget* owner)
    : TDialogoRejillaReemplazo(owner, DescriptorReemGan(), motor_, QStringLiteral("TformReemGan"), kAyudaReemGan,
                               {"Variable destino", "Variable origen", "Condición", "Texto extra"}),
      checkBorrado_(new QCheckBox(QStringLiteral("Borrar contenido destino"), this)),
      btnCalc_(BotonDialogo("Calculadora lógica", "btnCalc", this, true)) {
    checkBorrado_->setObjectName(QStringLiteral("CheckBorrado"));
    auto* pie = new QHBoxLayout;
    pie->addWidget(checkBorrado_);
    pie->addStretch();
    pie->addWidget(btnCalc_);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(gridExp(), 1);
    derecha->addLayout(pie);
    // The signal below fires only when the current cell changes, so the button needs a starting
    // state of its own.
    btnCalc_->setEnabled(false);
    connect(gridExp(), &QTableWidget::currentCellChanged, this,
            [this](int, int columna) { btnCalc_->setEnabled(columna == kColumnaCondicionGan); });
    connect(btnCalc_, &QPushButton::clicked, this, &TformReemGan::btnCalcClick);
    Extras()->addLayout(derecha);
    RestaurarGeometria(this, QStringLiteral("TformReemGan"));
    TraducirFormulario(this);
}

// The calculator starts from an empty text, and what it returns replaces the condition of the
// current row instead of being added to it. If it returns false, the grid is left as it was.
void TformReemGan::btnCalcClick() {
    Tomar();
    std::string condicion;
    if (!TformCalLog::Editar(this, condicion, false)) return;
    // Trimming only shortens the end, so cutting to the trimmed length is enough: "a=1" followed
    // by two blanks goes from 5 to 3.
    condicion.resize(SinBlancosFinales(condicion).size());
    const int fila = Rejilla().Fila();
    Rejilla().Guardar(kColumnaCondicionGan, fila, condicion);
    // Moves on to the target column of the following row, ready for the next replacement.
    Rejilla().FijarActual(0, fila + 1);
    Mostrar();
}

std::string TformReemGan::SinRegistros() const {
    return Traducir("No se pueden reemplazar datos ya que no hay registros de datos activos");
}

std::string TformReemGan::AvisoPegadoAncho() const {
    return Traducir("El número de columnas en el portapapeles excede el número de columnas de la rejilla.") + "\r" +
           Traducir(" Por lo tanto será recortado.");
}

void TformReemGan::AlMotor() {
    motor_.Filas.clear();
    for (const std::vector<std::string>& f : Filas()) motor_.Filas.push_back({f[0], f[1], f[2], f[3]});
    // The check box is part of the settings and travels with the rows, so saving, accepting and
    // opening a file all carry it; DelMotor sets it back.
    motor_.Borrado = checkBorrado_->isChecked();
}

void TformReemGan::DelMotor() {
    std::vector<std::vector<std::string>> filas;
    for (const TFilaReemGan& f : motor_.Filas) filas.push_back({f.destino, f.origen, f.condicion, f.extra});
    Cargar(filas);
    checkBorrado_->setChecked(motor_.Borrado);
}
