/*
 * Runs the calculated-variables dialog, where text from the lists, the keypad and the clipboard
 * goes into an expression grid. rejilla_ holds the rows and the current cell, and gridExp_ edits
 * it through modelo_. An edit follows a fixed order: Tomar stores the open editor's text and
 * copies the widget's cell into rejilla_, rejilla_ is changed, and Mostrar refreshes the widget
 * and moves it to rejilla_'s cell. calvar_ is the engine side: it receives the rows when saving or
 * accepting, and supplies them after a file is opened.
 */
#include "transform/ui/FRCalVar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "formula/AnaLex.h"
#include "macros/PasosDialogo.h"
#include "model/Misc.h"
#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/RejillaEdicion.h"

namespace {

constexpr int kAyudaCalVar = 7;
constexpr int kTipoVirtual = 14;
constexpr int kAnchoColumna = 215;


}  // namespace

// modelo_ is built on the grid inside rejilla_, so rejilla_ must be declared before it in the
// class and stay alive as long as it does.
TformCalVar::TformCalVar(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorCalVar(), QStringLiteral("TformCalVar"), kAyudaCalVar, {}),
      modelo_(std::make_unique<ModeloDefinicion>(rejilla_.Rejilla())),
      gridExp_(new TRejillaEdicion(this)),
      listboxVar_(ListaVariablesMarco("listboxVar", this, false)),
      listboxCod_(new QListWidget(this)),
      listboxFun_(new QListWidget(this)) {
    Montar();
    LlenarListaVariablesMarco(*listboxVar_, {kTipoVirtual}, true);
    if (listboxVar_->count() > 0) listboxVar_->setCurrentRow(0);
    // Called directly so that the code list is also set up when the variable list is empty and no
    // selection signal arrives.
    listboxVarClick();
    RestaurarGeometria(this, QStringLiteral("TformCalVar"));
    TraducirFormulario(this);
}

// Defined here because the header just forward-declares ModeloDefinicion, and unique_ptr needs the
// complete type to delete it.
TformCalVar::~TformCalVar() = default;

void TformCalVar::Montar() {
    gridExp_->setObjectName(QStringLiteral("gridExp"));
    gridExp_->FijarModelo(modelo_.get());
    gridExp_->SetColWidths(1, kAnchoColumna);
    gridExp_->SetColWidths(2, kAnchoColumna);
    listboxCod_->setObjectName(QStringLiteral("listboxCod"));
    listboxCod_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listboxFun_->setObjectName(QStringLiteral("listboxFun"));
    listboxFun_->setProperty("sinTraducir", true);
    listboxFun_->setProperty("textosLargos", true);

    auto* listas = new QVBoxLayout;
    listas->addWidget(listboxVar_, 2);
    listas->addWidget(listboxCod_, 1);
    listas->addWidget(listboxFun_, 1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(gridExp_, 1);
    derecha->addWidget(MontarTeclado());
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(listas, 1);
    arriba->addLayout(derecha, 2);

    const auto boton = [this](const char* texto, const char* nombre, void (TformCalVar::*accion)()) {
        QPushButton* b = BotonDialogo(texto, nombre, this, true);
        connect(b, &QPushButton::clicked, this, accion);
        return b;
    };
    QPushButton* ensPro = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    connect(ensPro, &QPushButton::clicked, this,
            [this] { btnEnsProClick(controles::IndicesSeleccionados(listboxVar_)); });
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuardar", this, true);
    // The base class handler is given the save step as a callback, which it can call with a file
    // name; the text that GuardarInformacion returns is dropped here.
    connect(guardar, &QPushButton::clicked, this,
            [this] { btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }); });
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    connect(abrir, &QPushButton::clicked, this,
            [this] { btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }); });
    auto* herramientas = new QHBoxLayout;
    for (QPushButton* b : {boton("Borrar expresión", "btnBorExp", &TformCalVar::btnBorExpClick),
                           boton("Copiar", "btnCopiar", &TformCalVar::btnCopiarClick),
                           boton("Pegar", "btnPegar", &TformCalVar::btnPegarClick),
                           boton("Duplicar la fila anterior", "btnDuplicar", &TformCalVar::btnDuplicarClick),
                           boton("Repetir anterior", "btnRep", &TformCalVar::btnRepClick),
                           boton("Restablecer", "btnRest", &TformCalVar::btnRestClick)})
        herramientas->addWidget(b);
    herramientas->addStretch();
    // derecha already holds the grid at 0 and the keypad at 1, so inserting at 1 puts the tool
    // buttons between the two.
    derecha->insertLayout(1, herramientas);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(arriba, 1);
    columna->addLayout(
        BarraAceptar(this, {boton("Seleccionar datos", "btnSelDat", &TformCalVar::btnSelDatClick), ensPro, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });

    connect(listboxVar_, &QListWidget::itemSelectionChanged, this, &TformCalVar::listboxVarClick);
    connect(listboxVar_, &QListWidget::itemDoubleClicked, this, &TformCalVar::listboxVarDblClick);
    connect(listboxFun_, &QListWidget::itemDoubleClicked, this, &TformCalVar::listboxFunDblClick);
    // The grid's own duplicate, copy and paste signals run the same handlers as the buttons, so
    // both routes behave alike.
    connect(gridExp_, &TRejillaEdicion::duplicar, this, &TformCalVar::btnDuplicarClick);
    connect(gridExp_, &TRejillaEdicion::copiar, this, &TformCalVar::btnCopiarClick);
    connect(gridExp_, &TRejillaEdicion::pegar, this, &TformCalVar::btnPegarClick);
    resize(900, 560);
}

QWidget* TformCalVar::MontarTeclado() {
    auto* teclado = new QWidget(this);
    QGridLayout* rejilla = TecladoCalculadora(*teclado, 5, [this](const std::string& t) { btnTeclaClick(t); },
                                              {{"<-", "btnBorrar", [this] { btnBorrarClick(); }},
                                               {"Códigos", "btnSubCod", [this] { btnSubCodClick(); }},
                                               {"Variables", "btnSubVar", [this] { btnSubVarClick(); }}});
    QPushButton* varCod = BotonDialogo("Gestionar por variable/por código", "btnVarCod", teclado, true);
    connect(varCod, &QPushButton::clicked, this, &TformCalVar::btnVarCodClick);
    // rowCount is the first row below the keys, and the button spans all 5 columns there.
    rejilla->addWidget(varCod, rejilla->rowCount(), 0, 1, 5);
    return teclado;
}

// The search is recursive, so it also finds the keys parented to the keypad widget. It returns
// null for an unknown name, and the callers here use the result at once: a name changed in Montar
// or MontarTeclado must be changed there too.
QPushButton* TformCalVar::Boton(const char* nombre) const {
    return findChild<QPushButton*>(QString::fromUtf8(nombre));
}

void TformCalVar::showEvent(QShowEvent* evento) {
    TDialogoTransformacion::showEvent(evento);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Leaving here keeps the user's mode and focus in that case.
    if (evento->spontaneous()) return;
    const bool centro = CurrentWorkspace().ModoCentroCalculo;
    Boton("btnVarCod")->setVisible(centro);
    Boton("btnDuplicar")->setVisible(centro);
    // Repeating needs both the centre mode and a file name to repeat from.
    Boton("btnRep")->setVisible(centro && !FicheroRepeticion(kRepeticionCalVar).empty());
    // btnVarCodClick flips the flag, so setting it to true first makes the dialog start with
    // false, the by-code mode, and lets one method set up the buttons and lists.
    porVariable_ = true;
    btnVarCodClick();
    LlenarLista(*listboxFun_, FirmasFunciones());
    listboxFun_->sortItems();
    gridExp_->setFocus();
}

// The pending edit is stored first, while the widget is still on the cell it belongs to. With no
// current cell Qt reports -1 for both, which becomes column 0, row 1; row 0 is the header and is
// not used as the current row.
void TformCalVar::Tomar() {
    gridExp_->GuardarPendiente();
    rejilla_.Rejilla().FijarActual(std::max(0, gridExp_->currentColumn()), std::max(1, gridExp_->currentRow()));
}

void TformCalVar::Mostrar() {
    gridExp_->Refrescar();
    // The position comes from rejilla_ and not from the widget, so when an operation moves the
    // current cell the widget follows.
    gridExp_->IrA(rejilla_.Rejilla().Columna(), rejilla_.Rejilla().Fila(), false);
}

void TformCalVar::Anadir(const std::string& texto) {
    Tomar();
    // The name column takes no text from the builders. The test has to follow Tomar, which is what
    // brings rejilla_'s column up to date.
    if (rejilla_.Rejilla().Columna() == TRejillaCalVar::kNombre) return;
    rejilla_.Anadir(texto);
    Mostrar();
}

bool TformCalVar::AbrirInformacion(const std::string& fichero) {
    if (!calvar_.AbrirInformacion(fichero)) {
        // After a failed read rejilla_ is reset if calvar_ holds no rows; otherwise it keeps what
        // it had. Either way the widget is redrawn and the caller gets false.
        if (calvar_.Filas.empty()) rejilla_.Restablecer();
        Mostrar();
        return false;
    }
    rejilla_.Cargar(calvar_.Filas);
    Mostrar();
    return true;
}

std::string TformCalVar::GuardarInformacion(const std::string& fichero) {
    Tomar();
    // calvar_ does not follow the edits, so the rows are copied over just before they are written.
    calvar_.Filas = rejilla_.Filas();
    return calvar_.GuardarInformacion(fichero);
}

void TformCalVar::btnAceptarClick() {
    Tomar();
    calvar_.Filas = rejilla_.Filas();
    if (calvar_.Aceptar(AccionesInterfaz())) return;
    // A refusal that names a row takes the user to the offending cell; one without a row (below 1)
    // leaves the position as it is.
    if (const auto& r = calvar_.Rechazo(); r && r->fila >= 1) gridExp_->IrA(r->columna, r->fila, false);
}

void TformCalVar::listboxVarClick() { LlenarCodigosVariable(*listboxCod_, *listboxVar_); }

void TformCalVar::listboxVarDblClick() {
    const QListWidgetItem* item = listboxVar_->currentItem();
    if (!item) return;
    Tomar();
    rejilla_.PonerVariable(item->text().toStdString());
    Mostrar();
}

void TformCalVar::listboxFunDblClick() {
    const QListWidgetItem* item = listboxFun_->currentItem();
    if (!item) return;
    const std::string firma = item->text().toStdString();
    const std::size_t abre = firma.find('(');
    Tomar();
    // Keeps the signature up to and including the opening bracket, ready for the arguments:
    // "F(a;b)" has it at index 1, so substr(0, 2) adds "F(". A signature without a bracket is
    // added whole.
    rejilla_.Anadir(abre == std::string::npos ? firma : firma.substr(0, abre + 1));
    Mostrar();
}

void TformCalVar::btnTeclaClick(const std::string& texto) { Anadir(texto); }

void TformCalVar::btnBorrarClick() {
    Tomar();
    rejilla_.BorrarCaracter();
    Mostrar();
}

void TformCalVar::btnSubCodClick() {
    Tomar();
    const QListWidgetItem* var = listboxVar_->currentItem();
    const std::vector<std::string> codigos = controles::TextosSeleccionados(listboxCod_);
    // Codes make sense just in the condition column, and need a current variable and at least one
    // selected code. The edit stored by Tomar is kept even when this returns.
    if (rejilla_.Rejilla().Columna() != TRejillaCalVar::kCondicion || !var || codigos.empty()) return;
    // The list item carries the variable's index under UserRole. The result is dereferenced
    // unchecked, so the list must hold indices of variables that still exist.
    const TVariable& v = *VariablePorIndice(var->data(Qt::UserRole).toInt())->Objeto;
    rejilla_.Anadir(CondicionDeCodigos(v.Nombre(), v.TipoVisual(), codigos));
    Mostrar();
}

void TformCalVar::btnSubVarClick() {
    std::string nombres;
    // Joins the names with semicolons, each first put in its formula form: A and B give "A;B".
    // With nothing selected the cell is not touched.
    for (const std::string& n : controles::TextosSeleccionados(listboxVar_))
        nombres += (nombres.empty() ? "" : ";") + NombreEnFormula(n);
    if (!nombres.empty()) Anadir(nombres);
}

// Swaps two modes. By variable, several variables can be selected and inserted, and the code list
// is disabled. By code, selection drops to a single variable, because the code list shows the
// codes that go with one variable. The two insert buttons replace each other accordingly.
void TformCalVar::btnVarCodClick() {
    porVariable_ = !porVariable_;
    Boton("btnSubVar")->setVisible(porVariable_);
    Boton("btnSubCod")->setVisible(!porVariable_);
    listboxCod_->setEnabled(!porVariable_);
    listboxVar_->setSelectionMode(porVariable_ ? QAbstractItemView::ExtendedSelection
                                               : QAbstractItemView::SingleSelection);
}

void TformCalVar::btnBorExpClick() {
    Tomar();
    const int fila = rejilla_.Rejilla().Fila();
    // The last row cannot be deleted, and the user is not even asked: with UltimaFila at 4, rows 1
    // to 3 can go.
    if (fila >= rejilla_.Rejilla().UltimaFila()) return;
    if (Preguntar(Traducir("¿ Está seguro que desea borrar la expresión ?"), Traducir(kTituloCalVar)) != kRespuestaSi)
        return;
    rejilla_.BorrarFila(fila);
    Mostrar();
}

void TformCalVar::btnCopiarClick() {
    Tomar();
    const std::string texto = rejilla_.Copiar();
    // An empty result leaves the clipboard's present content alone.
    if (!texto.empty()) CopiarTexto(texto);
}

void TformCalVar::btnPegarClick() {
    const std::string texto = TextoCopiado();
    // Checked before Tomar, so an empty clipboard ends here without storing the open edit or
    // changing the grid.
    if (texto.empty()) {
        MostrarError(Traducir("El portapapeles no contiene texto"), Traducir(kTituloCalVar));
        return;
    }
    Tomar();
    // A false result is a warning about too many columns and not a cancelled paste: the message
    // says the text will be cut, and the grid is redrawn in both cases.
    if (!rejilla_.Pegar(texto, gridExp_->Selection()))
        MostrarError(Traducir("El número de columnas en el portapapeles excede") + " " +
                         Traducir("el número de columnas de la rejilla") + "," + "\r" + Traducir("por lo que será recortado."),
                     Traducir(kTituloCalVar));
    Mostrar();
}

void TformCalVar::btnDuplicarClick() {
    Tomar();
    rejilla_.Duplicar();
    Mostrar();
}

// The file name is asked for again at the click, then it takes the same path as a file opened by
// hand.
void TformCalVar::btnRepClick() { AbrirInformacion(FicheroRepeticion(kRepeticionCalVar)); }

void TformCalVar::btnRestClick() {
    // No Tomar first, as the rows are about to be replaced. calvar_ keeps its old rows until the
    // next save or accept copies the grid over them.
    rejilla_.Restablecer();
    Mostrar();
}

void TformCalVar::btnSelDatClick() {
    // The method without arguments hides the base class one of the same name, so the call has to
    // name the base to reach the version that takes the message.
    TDialogoTransformacion::btnSelDatClick(Traducir("No se pueden calcular nuevas variables ya que") + " " +
                                           Traducir("No hay registros de datos activos"));
}
