/*
 * Puts the engine object depurado_ on screen and passes the user's edits back to it. Most handlers
 * follow one path: Tomar reads the widgets into depurado_, an engine call changes it, and Mostrar
 * rewrites the widgets from it. Mostrar overwrites what is on screen, so an edit that has not been
 * taken first is lost. The filter is the exception, as its text goes to the engine while it is
 * typed. The flag mostrando_ keeps the signals raised by Mostrar from being handled as user input.
 * Closing puts the record selection back before the frame's own close runs.
 */
#include "transform/ui/FRFiltrarVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "study/ServiciosRejilla.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaFiltrarVar = 17;
constexpr int kMaxNombreDestino = 20;
constexpr int kMaxNombreCodigo = 20;
constexpr int kMaxValorCodigo = 150;
// Applied in Tomar when the cell text is read, since no maximum length is set on the table's
// cells, unlike the line edits.
constexpr int kMaxCodigoNuevo = 1024;
// The one column the user may edit; MostrarTabla locks the others and Tomar reads back only this
// one.
constexpr int kColumnaNuevo = 1;
const char* const kCabeceras[] = {"Nombre de códigos", "Códigos nuevos", "Casos nuevos", "Casos anterior",
                                  "Códigos antiguos"};

QString Q(const std::string& t) { return QString::fromStdString(t); }
std::string S(const QString& t) { return t.toStdString(); }

// A type of zero or less means there is none yet and gives an empty label.
QString TextoTipo(int tipo) {
    std::string t;
    if (tipo > 0) TextoTipoVariable(tipo, t);
    return Q(t);
}

// Editable combo with the study's variables as they are when the dialog is built. NoInsert keeps
// typed names out of the list.
QComboBox* ComboVariables(const char* nombre, QWidget* padre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    for (int i = 0; i < NumVariables(); ++i) c->addItem(Q(VariablePorIndice(i)->Objeto->Nombre()));
    // Adding the first item to an empty combo selects it, so the index and the text are cleared to
    // start with no variable chosen.
    c->setCurrentIndex(-1);
    c->setEditText({});
    return c;
}

QLineEdit* Edicion(const char* nombre, int maximo, QWidget* padre) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromUtf8(nombre));
    e->setMaxLength(maximo);
    return e;
}

QString Cuenta(double n) { return Q(numfmt::IntToStr(static_cast<std::int64_t>(std::llround(n)))); }

}  // namespace

TFormFiltrarVar::TFormFiltrarVar(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorFiltrarVar(), QStringLiteral("TFormFiltrarVar"), kAyudaFiltrarVar,
                             {.ocupado = true}),
      comboVarOri_(ComboVariables("comboVarOri", this)),
      comboVarDes_(ComboVariables("comboVarDes", this)),
      labelVarOri_(new QLabel(this)),
      labelVarDes_(new QLabel(this)),
      labelCasos_(new QLabel(this)),
      btnCamTip_(controles::Boton("btnCamTip", "Cambia el tipo de variable", this)),
      editFiltro_(Edicion("editFiltro", 32767, this)),
      gridCod_(new QTableWidget(1, 5, this)),
      checkNoFil_(new QCheckBox(QStringLiteral("Transformar los que no cumplen filtro"), this)),
      editNomNoFil_(Edicion("editNomNoFil", kMaxNombreCodigo, this)),
      editCodNoFil_(Edicion("editCodNoFil", kMaxValorCodigo, this)),
      checkNoDef_(new QCheckBox(QStringLiteral("Transformar los no definidos"), this)),
      editNomNoDef_(Edicion("editNomNoDef", kMaxNombreCodigo, this)),
      editCodNoDef_(Edicion("editCodNoDef", kMaxValorCodigo, this)),
      checkSustit_(new QCheckBox(QStringLiteral("Permitir sustituir"), this)) {
    // Montar comes first because Mostrar writes to the finished layout. The size set at the end of
    // Montar is only the default, so the stored geometry has to be restored after it.
    Montar();
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TFormFiltrarVar::Montar() {
    labelVarOri_->setObjectName(QStringLiteral("labelVarOri"));
    labelVarDes_->setObjectName(QStringLiteral("labelVarDes"));
    labelCasos_->setObjectName(QStringLiteral("labelCasos"));
    gridCod_->setObjectName(QStringLiteral("gridCod"));
    checkNoFil_->setObjectName(QStringLiteral("checkNoFil"));
    checkNoDef_->setObjectName(QStringLiteral("checkNoDef"));
    checkSustit_->setObjectName(QStringLiteral("CheckSustit"));
    // lineEdit() is null on a combo that is not editable, so this relies on ComboVariables having
    // made it editable.
    comboVarDes_->lineEdit()->setMaxLength(kMaxNombreDestino);
    QStringList cabeceras;
    for (const char* c : kCabeceras) cabeceras << Q(Traducir(c));
    gridCod_->setHorizontalHeaderLabels(cabeceras);
    QFont negrita = gridCod_->horizontalHeader()->font();
    negrita.setBold(true);
    gridCod_->horizontalHeader()->setFont(negrita);
    gridCod_->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { color: white; background-color: #404040; }"));
    gridCod_->verticalHeader()->setVisible(false);
    // Typing on a cell starts the edit at once. These triggers cover the whole table; the item
    // flags set in MostrarTabla limit them to the new codes.
    gridCod_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);

    QGroupBox* origen = controles::Grupo("grpOrigen", "Variable origen", this);
    auto* capaOrigen = new QVBoxLayout(origen);
    capaOrigen->addWidget(comboVarOri_);
    capaOrigen->addWidget(labelVarOri_);
    QGroupBox* destino = controles::Grupo("grpDestino", "Variable destino", this);
    auto* capaDestino = new QVBoxLayout(destino);
    capaDestino->addWidget(comboVarDes_);
    capaDestino->addWidget(labelVarDes_);
    capaDestino->addWidget(btnCamTip_);
    auto* variables = new QHBoxLayout;
    variables->addWidget(origen);
    variables->addWidget(destino);

    QPushButton* calc = controles::Boton("btnCalc", "Definir selección", this);
    QPushButton* aplicar = controles::Boton("btnAplicar", "A&plicar", this);
    auto* filtro = new QHBoxLayout;
    filtro->addWidget(controles::Etiqueta("Filtro o valores permitidos", this));
    filtro->addWidget(editFiltro_, 1);
    filtro->addWidget(calc);
    filtro->addWidget(aplicar);

    // Builds the two boxes that share one shape: a check box over a name and a code. The box
    // always carries a QFormLayout, which the cast below depends on.
    const auto grupo = [this](const char* nombre, const char* titulo, QCheckBox* caja, QLineEdit* n, QLineEdit* c) {
        QGroupBox* g = controles::Grupo(nombre, titulo, this);
        auto* capa = new QFormLayout(g);
        capa->addRow(caja);
        capa->addRow(controles::Etiqueta("Nombre:", this), n);
        capa->addRow(controles::Etiqueta("Código:", this), c);
        return g;
    };
    auto* grupos = new QHBoxLayout;
    grupos->addWidget(grupo("grpNoFil", "No cumplen filtro", checkNoFil_, editNomNoFil_, editCodNoFil_));
    QGroupBox* noDef = grupo("grpNoDef", "No definidos", checkNoDef_, editNomNoDef_, editCodNoDef_);
    // Only the box of undefined values has this extra option, so it is added after the shared part
    // is built.
    static_cast<QFormLayout*>(noDef->layout())->addRow(checkSustit_);
    grupos->addWidget(noDef);

    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuardar", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(variables);
    columna->addLayout(filtro);
    columna->addWidget(labelCasos_);
    columna->addWidget(gridCod_, 1);
    columna->addLayout(grupos);
    columna->addLayout(BarraAceptar(this, {restablecer, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });

    // Mostrar sets this text too. Without the test, the change handler would call Mostrar, which
    // would raise the signal and enter the handler again.
    connect(comboVarOri_, &QComboBox::currentTextChanged, this, [this] {
        if (!mostrando_) comboVarOriChange();
    });
    connect(comboVarDes_, &QComboBox::currentTextChanged, this, [this] {
        if (!mostrando_) comboVarDesChange();
    });
    // This is the only place where typed filter text reaches the engine, as Tomar does not read
    // it. Mostrar is not called, so the field is not rewritten under the user's cursor.
    connect(editFiltro_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!mostrando_) depurado_.CambiarFiltro(S(t));
    });
    // Each check box enables its own pair of fields. That part also runs while Mostrar is working;
    // only the move of the focus is kept for a real click.
    for (QCheckBox* caja : {checkNoFil_, checkNoDef_})
        connect(caja, &QCheckBox::toggled, this, [this, caja](bool marcado) {
            QLineEdit* nombre = caja == checkNoFil_ ? editNomNoFil_ : editNomNoDef_;
            QLineEdit* codigo = caja == checkNoFil_ ? editCodNoFil_ : editCodNoDef_;
            nombre->setEnabled(marcado);
            codigo->setEnabled(marcado);
            if (marcado && !mostrando_) nombre->setFocus();
        });
    connect(btnCamTip_, &QPushButton::clicked, this, &TFormFiltrarVar::btnCamTipClick);
    connect(calc, &QPushButton::clicked, this, &TFormFiltrarVar::btnCalcClick);
    connect(aplicar, &QPushButton::clicked, this, [this] { btnAplicarClick(); });
    connect(restablecer, &QPushButton::clicked, this, &TFormFiltrarVar::btnRestClick);
    connect(guardar, &QPushButton::clicked, this, [this] {
        btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); });
    });
    connect(abrir, &QPushButton::clicked, this, [this] {
        btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); });
    });
    resize(760, 620);
}

// Row f of the table stands for Filas[f], and Tomar relies on that match. With no rows in the
// engine, one blank locked row is shown, with empty counts instead of zeros.
void TFormFiltrarVar::MostrarTabla() {
    const int filas = std::max<int>(1, static_cast<int>(depurado_.Filas.size()));
    gridCod_->setRowCount(filas);
    for (int f = 0; f < filas; ++f) {
        const bool hay = f < static_cast<int>(depurado_.Filas.size());
        const TFilaDepurado fila = hay ? depurado_.Filas[static_cast<std::size_t>(f)] : TFilaDepurado{};
        const QString textos[] = {Q(fila.etiqueta), Q(fila.nuevo), hay ? Cuenta(fila.casosNuevos) : QString(),
                                  hay ? Cuenta(fila.casosAnterior) : QString(), Q(fila.definicion)};
        for (int c = 0; c < 5; ++c) {
            auto* celda = new QTableWidgetItem(textos[c]);
            // Qt items are editable by default, so the flag is removed from every column but the
            // new codes, and from the whole filler row.
            if (c != kColumnaNuevo || !hay) celda->setFlags(celda->flags() & ~Qt::ItemIsEditable);
            // The table owns the item and deletes the one it replaces, so a cell pointer must not
            // be kept across a call to Mostrar.
            gridCod_->setItem(f, c, celda);
        }
    }
    gridCod_->resizeColumnsToContents();
}

// Writes the whole engine state to the widgets with mostrando_ set. Anything the user typed and
// Tomar has not read is replaced here.
void TFormFiltrarVar::Mostrar() {
    mostrando_ = true;
    comboVarOri_->setEditText(Q(depurado_.Origen));
    comboVarDes_->setEditText(Q(depurado_.Destino));
    // A name that matches no variable, such as one half typed, gives a negative index and a blank
    // type label.
    const int o = IndiceVariable(depurado_.Origen);
    labelVarOri_->setText(o >= 0 ? TextoTipo(VariablePorIndice(o)->Objeto->TipoVisual()) : QString());
    labelVarDes_->setText(TextoTipo(depurado_.TipoDestino));
    btnCamTip_->setEnabled(depurado_.PuedeCambiarTipo());
    editFiltro_->setText(Q(depurado_.Filtro));
    labelCasos_->setText(Q(depurado_.LineaCasos));
    MostrarTabla();
    checkNoFil_->setChecked(depurado_.NoFiltro.marcado);
    editNomNoFil_->setText(Q(depurado_.NoFiltro.nombre));
    editCodNoFil_->setText(Q(depurado_.NoFiltro.codigo));
    checkNoDef_->setChecked(depurado_.NoDefinido.marcado);
    editNomNoDef_->setText(Q(depurado_.NoDefinido.nombre));
    editCodNoDef_->setText(Q(depurado_.NoDefinido.codigo));
    // The toggled signal is raised only when the state changes. On first display an unmarked box
    // set to unmarked raises nothing, so the fields are enabled or disabled here as well.
    for (QLineEdit* e : {editNomNoFil_, editCodNoFil_}) e->setEnabled(depurado_.NoFiltro.marcado);
    for (QLineEdit* e : {editNomNoDef_, editCodNoDef_}) e->setEnabled(depurado_.NoDefinido.marcado);
    checkSustit_->setChecked(depurado_.Sustituir);
    mostrando_ = false;
}

// Reads back the new codes and the two groups of fields, but not the source, target or filter,
// which have their own handlers. Call it before an engine call that may alter Filas, while table
// rows and engine rows still match.
void TFormFiltrarVar::Tomar() {
    for (std::size_t f = 0; f < depurado_.Filas.size(); ++f)
        if (const QTableWidgetItem* celda = gridCod_->item(static_cast<int>(f), kColumnaNuevo))
            depurado_.Filas[f].nuevo = S(celda->text()).substr(0, kMaxCodigoNuevo);
    depurado_.NoFiltro = {checkNoFil_->isChecked(), S(editNomNoFil_->text()), S(editCodNoFil_->text())};
    depurado_.NoDefinido = {checkNoDef_->isChecked(), S(editNomNoDef_->text()), S(editCodNoDef_->text())};
    depurado_.Sustituir = checkSustit_->isChecked();
}

// Runs on each change of the text, so partly typed names reach the engine too, in upper case. The
// edits are taken first because Mostrar redraws everything.
void TFormFiltrarVar::comboVarOriChange() {
    Tomar();
    depurado_.ElegirOrigen(S(comboVarOri_->currentText().toUpper()));
    Mostrar();
}

void TFormFiltrarVar::comboVarDesChange() {
    Tomar();
    depurado_.ElegirDestino(S(comboVarDes_->currentText().toUpper()));
    Mostrar();
}

void TFormFiltrarVar::btnCamTipClick() {
    Tomar();
    depurado_.CambiarTipo();
    Mostrar();
}

// A cancelled condition returns empty and leaves the filter as it was. Otherwise the new filter is
// shown and applied at once, as if the button had been pressed.
void TFormFiltrarVar::btnCalcClick() {
    const auto condicion = PedirCondicion(depurado_.Filtro);
    if (!condicion) return;
    depurado_.CambiarFiltro(*condicion);
    Mostrar();
    btnAplicarClick();
}

// Takes a row from 0. Call it after Mostrar, which replaces the items and would discard the cell
// being edited.
void TFormFiltrarVar::EditarCelda(int fila) {
    gridCod_->setCurrentCell(fila, kColumnaNuevo);
    if (QTableWidgetItem* celda = gridCod_->item(fila, kColumnaNuevo)) gridCod_->editItem(celda);
}

// Shows the result and refreshes the data grid whether or not the engine accepts. Success opens
// the first new code for editing; a refusal moves the focus to the field at fault.
bool TFormFiltrarVar::btnAplicarClick() {
    Tomar();
    const bool hecho = depurado_.Aplicar();
    Mostrar();
    ActualizarRejilla(true);
    if (hecho) {
        EditarCelda(0);
    } else {
        QWidget* foco[] = {comboVarOri_, comboVarDes_, editFiltro_};
        // The index follows the array above: 0 is the source, 1 the target and 2 the filter. Any
        // other value leaves the focus where it is.
        if (const int f = depurado_.FocoRechazo(); f >= 0 && f < 3) foco[f]->setFocus();
    }
    return hecho;
}

// The edits are not taken, since Mostrar replaces them with the reset state.
void TFormFiltrarVar::btnRestClick() {
    depurado_.Restablecer();
    Mostrar();
}

// Shown even when the read fails, so that the widgets always match what the engine now holds.
bool TFormFiltrarVar::AbrirInformacion(const std::string& fichero) {
    const bool leida = depurado_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

// The edits are taken first so that the saved text includes codes typed since the last redraw.
std::string TFormFiltrarVar::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return depurado_.GuardarInformacion(fichero);
}

void TFormFiltrarVar::btnAceptarClick() {
    Tomar();
    AccionesAceptacion interfaz = AccionesInterfaz();
    // Replaces the frame's own callback so that, when the engine asks for the dialog to be shown,
    // its widgets are also refilled from the current state.
    interfaz.mostrar = [this] {
        show();
        Mostrar();
    };
    if (!depurado_.Aceptar(interfaz)) {
        Mostrar();
        // The rejected row counts from 1 and the table from 0: row 3 opens table row 2. Zero or
        // less names no row, and no editor is opened.
        if (const auto& celda = depurado_.Rechazo(); celda && celda->fila > 0) EditarCelda(celda->fila - 1);
    }
}

// Accepting and cancelling a Qt dialog both end here, so the selection comes back either way. It
// is restored before the refresh so that the grid is redrawn with it, and the base call comes last
// because it closes the dialog.
void TFormFiltrarVar::done(int resultado) {
    depurado_.RestaurarSeleccion();
    ActualizarRejilla(true);
    controles::RefrescarPrincipal(this);
    TDialogoTransformacion::done(resultado);
}
