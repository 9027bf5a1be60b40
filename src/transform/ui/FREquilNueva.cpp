/*
 * Lets the user choose variables, edit target quotas in a grid and launch a weighting, either with
 * crossed quotas or with direct ones solved by iteration. The engine object equil_ holds settings
 * and quota rows; Tomar fills it from the controls, Mostrar redraws everything from it and
 * MostrarRejilla redraws just the grid. Targets live in the grid's cells, edited through one
 * floating line edit whose keys pass through eventFilter, and reach the engine with Tomar. Changes
 * to the variables or the quota type call Invalidar; btnActClick asks the engine for fresh rows.
 * Accepting may open the iteration window through a callback.
 */
#include "transform/ui/FREquilNueva.h"

#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "macros/Macro.h"
#include "model/StringUtils.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "transform/ui/FREquilIteNueva.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaEquilibrar = 78;
// These positions have to match the order of the header labels set in Montar; column 0 holds the
// codes.
constexpr int kColumnaReal = 1;
constexpr int kColumnaTeorica = 2;
constexpr int kLargoTeorico = 10;
constexpr int kLargoDestino = 20;
constexpr int kLargoBase = 10;
constexpr int kMaxParada = 9999;

std::string Titulo() { return Traducir(kTituloEquilibrar); }

QString Texto(const std::string& t) { return QString::fromStdString(t); }

// QTableWidget gives null for a cell that was never filled, as in rows just added by setRowCount,
// so the item is created on first use. The table owns it from then on.
void Celda(QTableWidget& g, int fila, int columna, const std::string& texto) {
    if (QTableWidgetItem* c = g.item(fila, columna))
        c->setText(Texto(texto));
    else
        g.setItem(fila, columna, new QTableWidgetItem(Texto(texto)));
}

}  // namespace

// The target editor is a child of the grid's viewport, so the grid has to be created before it.
// This also puts the editor in the same coordinates as visualItemRect, which EditarTeorica uses to
// lay it over a cell.
TformEquilNueva::TformEquilNueva(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorEquilibrar(), QStringLiteral("TformEquilNueva"), kAyudaEquilibrar,
                             {.bloquear = false}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listBoxEquil_(ListaVariablesMarco("listBoxEquil", this, true)),
      radioCom_(new QRadioButton(QStringLiteral("Cuotas &cruzadas"), this)),
      radioIte_(new QRadioButton(QStringLiteral("Cuotas &directas"), this)),
      gridCod_(new QTableWidget(1, 3, this)),
      editTeorico_(new QLineEdit(gridCod_->viewport())),
      editVarDes_(new QLineEdit(this)),
      editParCad_(new QSpinBox(this)),
      checkPon_(new QCheckBox(QStringLiteral("Utilizar ponderación existente"), this)),
      editBasCal_(new QLineEdit(this)),
      checkBasCal_(new QCheckBox(QStringLiteral("Ac&tivar"), this)),
      elector_(this, *listboxVar_, *listBoxEquil_) {
    Montar();
    Mostrar();
    RestaurarGeometria(this, QStringLiteral("TformEquilNueva"));
    TraducirFormulario(this);
}

void TformEquilNueva::Montar() {
    radioCom_->setObjectName(QStringLiteral("radioCom"));
    radioIte_->setObjectName(QStringLiteral("radioIte"));
    gridCod_->setObjectName(QStringLiteral("gridCod"));
    gridCod_->setHorizontalHeaderLabels({QStringLiteral("Códigos"), QStringLiteral("Real"), QStringLiteral("Teórica")});
    gridCod_->horizontalHeader()->setStretchLastSection(true);
    gridCod_->verticalHeader()->hide();
    // The table's own editing is off: targets are typed in editTeorico_, so that GuardarTeorica
    // can check a value before it reaches the cell.
    gridCod_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridCod_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The filter sees the keys before the grid does, which lets Enter open the editor instead of
    // going on to the dialog's default handling.
    gridCod_->installEventFilter(this);
    editTeorico_->setObjectName(QStringLiteral("editTeorico"));
    editTeorico_->setMaxLength(kLargoTeorico);
    editTeorico_->hide();
    editTeorico_->installEventFilter(this);
    editVarDes_->setObjectName(QStringLiteral("editVarDes"));
    editVarDes_->setMaxLength(kLargoDestino);
    editParCad_->setObjectName(QStringLiteral("editParCad"));
    editParCad_->setRange(1, kMaxParada);
    checkPon_->setObjectName(QStringLiteral("CheckPon"));
    editBasCal_->setObjectName(QStringLiteral("editBasCal"));
    editBasCal_->setMaxLength(kLargoBase);
    checkBasCal_->setObjectName(QStringLiteral("checkBasCal"));
    QPushButton* derecha = controles::Boton("btnDer", ">", this);
    QPushButton* izquierda = controles::Boton("btnIzq", "<", this);
    QPushButton* actualizar = controles::Boton("btnAct", "Actualizar", this);
    actualizar->setToolTip(QStringLiteral("Actualizar"));
    QPushButton* copiar = controles::Boton("botoCopiar", "Copiar", this);
    QPushButton* pegar = controles::Boton("botoApegar", "Pegar", this);
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuardar", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);

    QGroupBox* variables = EnmarcarControl("grpVariables", "Variables", listboxVar_, this);
    QGroupBox* equilibrar = EnmarcarControl("grpEquilibrar", "Equilibrar", listBoxEquil_, this);
    auto* listas = new QHBoxLayout;
    listas->addWidget(variables, 1);
    listas->addLayout(ColumnaFlechas(derecha, izquierda));
    listas->addWidget(equilibrar, 1);
    QGroupBox* tipo = controles::Grupo("grpTipo", "Tipo", this);
    auto* capaTipo = new QVBoxLayout(tipo);
    capaTipo->addWidget(radioCom_);
    capaTipo->addWidget(radioIte_);
    auto* portapapeles = new QHBoxLayout;
    portapapeles->addWidget(actualizar);
    portapapeles->addStretch();
    portapapeles->addWidget(copiar);
    portapapeles->addWidget(pegar);
    auto* cuotas = new QVBoxLayout;
    cuotas->addWidget(tipo);
    cuotas->addWidget(gridCod_, 1);
    cuotas->addLayout(portapapeles);
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(listas, 1);
    arriba->addLayout(cuotas, 1);

    auto* parada = new QHBoxLayout;
    parada->addWidget(editParCad_);
    parada->addWidget(controles::Etiqueta("iteraciones", this));
    parada->addStretch();
    auto* base = new QHBoxLayout;
    base->addWidget(editBasCal_);
    base->addWidget(checkBasCal_);
    base->addStretch();
    auto* opciones = new QFormLayout;
    opciones->addRow(controles::Etiqueta("Variable destino:", this), editVarDes_);
    opciones->addRow(controles::Etiqueta("Parar cada:", this), parada);
    opciones->addRow(controles::Etiqueta("Base cálculo:", this), base);
    opciones->addRow(QString(), checkPon_);

    auto* columna = new QVBoxLayout(this);
    columna->addLayout(arriba, 1);
    columna->addLayout(opciones);
    columna->addLayout(BarraAceptar(this, {restablecer, propiedades, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    connect(guardar, &QPushButton::clicked, this, [this] {
        btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); });
    });
    connect(abrir, &QPushButton::clicked, this, [this] {
        btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); });
    });
    connect(propiedades, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* foco = listboxVar_->currentItem()) btnEnsProClick({foco->data(Qt::UserRole).toInt()});
    });
    connect(derecha, &QPushButton::clicked, this, &TformEquilNueva::btnDerClick);
    connect(izquierda, &QPushButton::clicked, this, &TformEquilNueva::btnIzqClick);
    connect(actualizar, &QPushButton::clicked, this, &TformEquilNueva::btnActClick);
    connect(restablecer, &QPushButton::clicked, this, &TformEquilNueva::btnRestClick);
    connect(copiar, &QPushButton::clicked, this, &TformEquilNueva::botoCopiarClick);
    connect(pegar, &QPushButton::clicked, this, &TformEquilNueva::botoApegarClick);
    // clicked is sent for the user's action and not for setChecked. With toggled, Mostrar would
    // call Invalidar each time it changed the type, just after the engine's rows had been set.
    connect(radioCom_, &QRadioButton::clicked, this, &TformEquilNueva::radioComClick);
    connect(radioIte_, &QRadioButton::clicked, this, &TformEquilNueva::radioComClick);
    // Changing the use of the existing weight recalculates the rows at once, as the update button
    // does.
    connect(checkPon_, &QCheckBox::clicked, this, &TformEquilNueva::btnActClick);
    // Moving in the grid closes the editor; EditarTeorica opens it again on its new cell.
    connect(gridCod_, &QTableWidget::currentCellChanged, editTeorico_, &QWidget::hide);
    connect(gridCod_, &QTableWidget::cellDoubleClicked, this, [this](int fila, int columna) {
        if (columna == kColumnaTeorica) EditarTeorica(fila);
    });
    // textEdited is not sent for setText, so the handler does not call itself. setText moves the
    // cursor to the end, hence the saved position: typing b between A and C gives "AbC" with the
    // cursor at 2, and after "ABC" is set it returns to 2 instead of staying at 3.
    connect(editVarDes_, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int cursor = editVarDes_->cursorPosition();
        editVarDes_->setText(t.toUpper());
        editVarDes_->setCursorPosition(cursor);
    });
    resize(900, 560);
}

// Redraws the whole form from the engine. Anything on screen that Tomar has not stored is lost, so
// callers that want to keep it call Tomar first.
void TformEquilNueva::Mostrar() {
    LlenarListasElegidas(*listboxVar_, *listBoxEquil_, CandidatasEquilibrar(), equil_.Variables);
    radioCom_->setChecked(equil_.Cruzadas);
    radioIte_->setChecked(!equil_.Cruzadas);
    // The number of iterations per stop applies to direct quotas only, so the box is disabled for
    // crossed ones.
    editParCad_->setEnabled(!equil_.Cruzadas);
    editVarDes_->setText(Texto(equil_.Destino));
    // The engine keeps this setting as text; ParadaCada gives it as a number.
    editParCad_->setValue(equil_.ParadaCada());
    checkPon_->setChecked(equil_.Ponderacion);
    editBasCal_->setText(Texto(equil_.Base));
    checkBasCal_->setChecked(equil_.ActivarBase);
    MostrarRejilla();
}

void TformEquilNueva::MostrarRejilla() {
    // The row under the editor may change or disappear, so the editor is closed and text not yet
    // stored in its cell is dropped.
    editTeorico_->hide();
    const std::vector<FilaCuota>& filas = equil_.Filas();
    // The longer of the two lists decides: 3 quota rows and 5 targets give 5 rows, the last two
    // with targets but blank codes and counts. With neither, one blank row remains, so that there
    // is still a cell to go to.
    const std::size_t n = std::max<std::size_t>({filas.size(), equil_.Teoricas.size(), 1});
    gridCod_->setRowCount(static_cast<int>(n));
    for (std::size_t k = 0; k < n; ++k) {
        const int fila = static_cast<int>(k);
        Celda(*gridCod_, fila, 0, k < filas.size() ? filas[k].codigos : std::string());
        Celda(*gridCod_, fila, kColumnaReal, k < filas.size() ? TEquilibrar::TextoReal(filas[k].real) : std::string());
        Celda(*gridCod_, fila, kColumnaTeorica, k < equil_.Teoricas.size() ? equil_.Teoricas[k] : std::string());
    }
}

// Copies the controls into the engine. Target text still in the open editor is not read, only what
// is in the cells.
void TformEquilNueva::Tomar() {
    std::vector<std::string> variables;
    for (int i = 0; i < listBoxEquil_->count(); ++i) variables.push_back(listBoxEquil_->item(i)->text().toStdString());
    // Compared before the old list is overwritten. An identical list keeps the rows already
    // calculated; a different order counts as a change, because vectors compare element by
    // element.
    if (variables != equil_.Variables) equil_.Invalidar();
    equil_.Variables = std::move(variables);
    equil_.Cruzadas = radioCom_->isChecked();
    // Upper case is applied again because the typing handler does not see text set by the program.
    equil_.Destino = editVarDes_->text().trimmed().toUpper().toStdString();
    equil_.Iteraciones = std::to_string(editParCad_->value());
    equil_.Base = editBasCal_->text().toStdString();
    equil_.ActivarBase = checkBasCal_->isChecked();
    equil_.Ponderacion = checkPon_->isChecked();
    // One entry is stored for each grid row, blanks included, so that entry k stays paired with
    // quota row k.
    equil_.Teoricas.clear();
    for (int f = 0; f < gridCod_->rowCount(); ++f) {
        const QTableWidgetItem* c = gridCod_->item(f, kColumnaTeorica);
        equil_.Teoricas.push_back(c ? c->text().toStdString() : std::string());
    }
}

// Refuses the whole move when the total would pass the limit. At 50, 48 chosen and 3 selected make
// 51 and nothing moves. The number is written out in the message, so it has to be changed together
// with kMaxVariablesEquilibrar.
void TformEquilNueva::btnDerClick() {
    int elegidas = 0;
    for (int i = 0; i < listboxVar_->count(); ++i) elegidas += listboxVar_->item(i)->isSelected() ? 1 : 0;
    if (elegidas + listBoxEquil_->count() > kMaxVariablesEquilibrar) {
        MostrarError(Traducir("El máximo de variables a equilibrar es 50"), Titulo());
        return;
    }
    elector_.Elegir();
    // The engine is told as soon as the rows move, without waiting for Tomar to notice the
    // difference.
    equil_.Invalidar();
}

void TformEquilNueva::btnIzqClick() {
    elector_.Devolver();
    equil_.Invalidar();
}

// Serves both radio buttons. The checked state is already the new one when clicked arrives, so
// radioIte_ can be read directly.
void TformEquilNueva::radioComClick() {
    equil_.Invalidar();
    editParCad_->setEnabled(radioIte_->isChecked());
}

// Tomar has to come first, so that the engine calculates with the variables, type and weight on
// screen; the grid is then redrawn from the result.
void TformEquilNueva::btnActClick() {
    Tomar();
    equil_.Actualizar();
    MostrarRejilla();
    // Leaves the first target current, so that Enter in the grid opens its editor.
    gridCod_->setCurrentCell(0, kColumnaTeorica);
    // Focus is requested only when the dialog is on screen, as this can also be called while it is
    // hidden.
    if (isVisible()) gridCod_->setFocus();
}

// No Tomar here, unlike the other handlers that redraw: the values on screen are meant to be
// discarded.
void TformEquilNueva::btnRestClick() {
    equil_.Restablecer();
    Mostrar();
}

// Opens the floating editor over the target cell of a row, with its text selected so that typing
// replaces it. A row without an item in that column is ignored, and filaEditada_ then keeps its
// former value.
void TformEquilNueva::EditarTeorica(int fila) {
    QTableWidgetItem* celda = gridCod_->item(fila, kColumnaTeorica);
    if (!celda) return;
    filaEditada_ = fila;
    // Must come before show: a change of current cell hides the editor through the connection made
    // in Montar.
    gridCod_->setCurrentCell(fila, kColumnaTeorica);
    // Scrolling comes before the rectangle is taken, since visualItemRect depends on the scroll
    // position.
    gridCod_->scrollToItem(celda);
    editTeorico_->setGeometry(gridCod_->visualItemRect(celda));
    editTeorico_->setText(celda->text());
    editTeorico_->selectAll();
    editTeorico_->show();
    editTeorico_->setFocus();
}

// Checks the editor's text without its outer blanks and stores it in the cell. On an error the
// message is shown, the cell keeps its old text and the editor keeps the focus; false tells
// eventFilter not to move on.
bool TformEquilNueva::GuardarTeorica() {
    std::string texto = editTeorico_->text().toStdString();
    RecortarBlancos(texto);
    if (const std::string error = ErrorValorTeorico(texto); !error.empty()) {
        MostrarError(error, Titulo());
        editTeorico_->setFocus();
        return false;
    }
    // Writes to the row the editor was opened on, which is remembered apart from the grid's
    // current row.
    Celda(*gridCod_, filaEditada_, kColumnaTeorica, texto);
    return true;
}

// Handles the keys of the grid and of the target editor; returning true stops a key from going
// further. Enter in the grid opens the editor on the current row. In the editor, Enter and Down
// store the value and go down, Up stores it and goes up, and Escape abandons it. Other keys and
// events go to the base class.
bool TformEquilNueva::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return TDialogoTransformacion::eventFilter(objeto, evento);
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    const bool intro = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    if (objeto == gridCod_ && intro && gridCod_->currentColumn() == kColumnaTeorica) {
        EditarTeorica(gridCod_->currentRow());
        return true;
    }
    if (objeto != editTeorico_) return TDialogoTransformacion::eventFilter(objeto, evento);
    // Consumed here, because a QDialog closes on Escape. The cell keeps the text it had before
    // editing.
    if (tecla == Qt::Key_Escape) {
        editTeorico_->hide();
        gridCod_->setFocus();
        return true;
    }
    if (!intro && tecla != Qt::Key_Up && tecla != Qt::Key_Down) return TDialogoTransformacion::eventFilter(objeto, evento);
    // A rejected value consumes the key, so the editor stays on the same row.
    if (!GuardarTeorica()) return true;
    const int ultima = gridCod_->rowCount() - 1;
    // Clamped to the grid: with 4 rows, Enter on row 3 gives min(3, 4) = 3 and Up on row 0 gives
    // max(0, -1) = 0. In both cases the same cell is opened again with the stored text.
    EditarTeorica(tecla == Qt::Key_Up ? std::max(0, filaEditada_ - 1) : std::min(ultima, filaEditada_ + 1));
    return true;
}

// Tomar runs first so that the copy carries the targets now in the grid, not those of the last
// update.
void TformEquilNueva::botoCopiarClick() {
    Tomar();
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(Texto(TextoCopiaTeoricas(equil_.Teoricas)));
}

void TformEquilNueva::botoApegarClick() {
    const QClipboard* c = QGuiApplication::clipboard();
    // No clipboard and a clipboard without text are treated alike: the message is shown and the
    // grid is untouched.
    const QString texto = c ? c->text() : QString();
    if (texto.isEmpty()) {
        MostrarError(Traducir("El portapapeles no contiene texto"), Titulo());
        return;
    }
    const std::vector<std::string> piezas = TeoricasPegadas(texto.toStdString());
    // The grid grows to fit the paste but does not shrink. Pasting 2 values over 5 rows replaces
    // the first two and keeps the other three; pasting 7 adds two rows. The engine receives the
    // values at the next Tomar.
    if (static_cast<int>(piezas.size()) > gridCod_->rowCount()) gridCod_->setRowCount(static_cast<int>(piezas.size()));
    for (std::size_t k = 0; k < piezas.size(); ++k) Celda(*gridCod_, static_cast<int>(k), kColumnaTeorica, piezas[k]);
}

// Runs the iteration window for the engine. exec blocks until it is closed, so the reference to
// motor and the local list of codes are needed no longer than this call. Codes and targets are
// matched by position.
void TformEquilNueva::Ventana(TIteracionEquilibrio& motor) {
    std::vector<std::string> codigos;
    for (const FilaCuota& f : equil_.Filas()) codigos.push_back(f.codigos);
    TformEquilIteNueva ventana(this, equil_.ParadaCada(), motor, codigos, equil_.Teoricas);
    ventana.exec();
}

void TformEquilNueva::btnAceptarClick() {
    Tomar();
    // A macro or the history runs one batch without the window.
    if (EjecutandoMacros() || ReproduciendoHistorico())
        equil_.VentanaIteracion = nullptr;
    else
        equil_.VentanaIteracion = [this](TIteracionEquilibrio& motor) { Ventana(motor); };
    // A successful accept needs nothing more here. Otherwise the grid and the quota type are
    // redrawn from the engine, so that the screen shows the state it stopped in.
    if (equil_.Aceptar(AccionesInterfaz())) return;
    MostrarRejilla();
    radioCom_->setChecked(equil_.Cruzadas);
    radioIte_->setChecked(!equil_.Cruzadas);
    // fila counts from 1, so a rejection in row 3 opens the editor on grid row 2, and 0 opens
    // none. This has to follow MostrarRejilla, which hides the editor and rebuilds the rows.
    if (const auto& r = equil_.Rechazo(); r && r->fila > 0) EditarTeorica(r->fila - 1);
}

// Mostrar runs even when the read fails, so the form matches the engine in either case. The
// earlier Tomar keeps the visible values for whatever the file does not change.
bool TformEquilNueva::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = equil_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

// Stores the settings as they are on screen, including targets edited since the last update.
std::string TformEquilNueva::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return equil_.GuardarInformacion(fichero);
}
