/*
 * Builds the shared cross-table dialog and turns its clicks into edits of a definition that
 * belongs to the caller. The two target lists mirror that definition by position, row i standing
 * for entry i, so list and definition have to change together. Single moves update both in place,
 * while repeating, resetting and loading a file change the definition first and then redraw the
 * lists. The study's structure stays locked for the dialog's whole life, because rows and
 * definition refer to variables by index. Derived dialogs supply the file handling and the accept
 * step, which runs with the window hidden.
 */
#include "stats/ui/DialogoCruce.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "macros/ui/DialogosInformacion.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/RepeticionTablas.h"
#include "tabulation/ui/FRTabBas.h"
#include "tabulation/ui/LlenarListaVariables.h"
#include "variables/ui/FRProVar.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QListWidget* Lista(QWidget* padre, const char* nombre) {
    auto* l = new QListWidget(padre);
    l->setObjectName(QString::fromUtf8(nombre));
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setProperty("textosLargos", true);
    return l;
}

QPushButton* Boton(QWidget* padre, const char* nombre, const char* texto) {
    auto* b = new QPushButton(QString::fromUtf8(texto), padre);
    b->setObjectName(QString::fromUtf8(nombre));
    return b;
}

}  // namespace

// Keeps a reference to the definition, not a copy, so the definition must outlive the dialog and
// edits reach it at once, even if the user later cancels. The column and row lists start empty
// here; a definition that already has entries shows only after MostrarListas.
TDialogoCruce::TDialogoCruce(QWidget* owner, const char* nombre, const char* titulo, int ayuda,
                             TDefinicionTablaBasica& definicion, Repeticion repeticion)
    : TDialogo(owner, QString::fromUtf8(nombre), ayuda),
      definicion_(definicion),
      repeticion_(repeticion),
      ayuda_(ayuda),
      listboxVar_(Lista(this, "listboxVar")),
      listboxCol_(Lista(this, "listboxCol")),
      listboxFil_(Lista(this, "listboxFil")),
      btnRepCol_(Boton(this, "btnRepCol", "Repetir")),
      btnRepFil_(Boton(this, "btnRepFil", "Repetir")),
      cuerpo_(new QVBoxLayout) {
    setWindowTitle(QString::fromUtf8(titulo));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* grupoVar = new QGroupBox(QStringLiteral("Variables"), this);
    (new QVBoxLayout(grupoVar))->addWidget(listboxVar_);
    auto* grupoCol = new QGroupBox(QStringLiteral("Columnas"), this);
    (new QVBoxLayout(grupoCol))->addWidget(listboxCol_);
    auto* grupoFil = new QGroupBox(QStringLiteral("Filas"), this);
    (new QVBoxLayout(grupoFil))->addWidget(listboxFil_);
    btnRepCol_->setToolTip(QStringLiteral("Repite las columnas anteriores"));
    btnRepFil_->setToolTip(QStringLiteral("Repite las filas anteriores"));
    grupoCol->layout()->addWidget(btnRepCol_);
    grupoFil->layout()->addWidget(btnRepFil_);
    QPushButton* bases = Boton(this, "btnBases", "Bases...");
    bases->setToolTip(QStringLiteral("Asociar bases a variables"));
    grupoFil->layout()->addWidget(bases);
    connect(btnRepCol_, &QPushButton::clicked, this, &TDialogoCruce::btnRepColClick);
    connect(btnRepFil_, &QPushButton::clicked, this, &TDialogoCruce::btnRepFilClick);
    connect(bases, &QPushButton::clicked, this, &TDialogoCruce::btnBasesClick);

    auto* flechas = new QVBoxLayout;
    // Builds one arrow button and appends it to the arrow column, so the order of the calls below
    // is the order on screen: the pair for columns, a gap, then the pair for rows.
    const auto flecha = [&](const char* n, const char* texto, void (TDialogoCruce::*accion)()) {
        QPushButton* b = Boton(this, n, texto);
        b->setProperty("sinTraducir", true);
        b->setFixedWidth(32);
        connect(b, &QPushButton::clicked, this, accion);
        flechas->addWidget(b);
    };
    flechas->addStretch();
    flecha("btnVarCol", ">", &TDialogoCruce::btnVarColClick);
    flecha("btnColVar", "<", &TDialogoCruce::btnColVarClick);
    flechas->addSpacing(24);
    flecha("btnVarFil", ">", &TDialogoCruce::btnVarFilClick);
    flecha("btnFilVar", "<", &TDialogoCruce::btnFilVarClick);
    flechas->addStretch();
    auto* destino = new QVBoxLayout;
    destino->addWidget(grupoCol);
    destino->addWidget(grupoFil);
    auto* centro = new QHBoxLayout;
    centro->addWidget(grupoVar, 1);
    centro->addLayout(flechas);
    centro->addLayout(destino, 1);

    auto* herramientas = new QHBoxLayout;
    const auto boton = [&](const char* n, const char* texto, void (TDialogoCruce::*accion)()) {
        QPushButton* b = Boton(this, n, texto);
        connect(b, &QPushButton::clicked, this, accion);
        herramientas->addWidget(b);
    };
    boton("btnEnsPro", "Enseña propiedades", &TDialogoCruce::btnEnsProClick);
    boton("btnAbrir", "Abrir información", &TDialogoCruce::btnAbrirClick);
    boton("btnGuaTab", "Guardar información", &TDialogoCruce::btnGuaTabClick);
    boton("btnRest", "Restablecer", &TDialogoCruce::btnRestClick);
    herramientas->addStretch();

    auto* botones = new QDialogButtonBox(this);
    QPushButton* aceptar = botones->addButton(QStringLiteral("&Aceptar"), QDialogButtonBox::AcceptRole);
    QPushButton* cancelar = botones->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    QPushButton* ayudaBoton = botones->addButton(QStringLiteral("A&yuda"), QDialogButtonBox::HelpRole);
    aceptar->setObjectName(QStringLiteral("btnAceptar"));
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    ayudaBoton->setObjectName(QStringLiteral("btnAyuda"));
    aceptar->setDefault(true);
    // The click reaches the derived class's btnAceptarClick through the virtual call. It is only
    // connected here, because a pure virtual method must not be called while the base is being
    // constructed.
    connect(aceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ayudaBoton, &QPushButton::clicked, this, &TDialogoCruce::btnAyudaClick);

    auto* columna = new QVBoxLayout(this);
    columna->addLayout(herramientas);
    columna->addLayout(centro, 1);
    // Still empty at this point; what a derived constructor adds through Cuerpo() lands here,
    // between the lists and the buttons.
    columna->addLayout(cuerpo_);
    columna->addWidget(botones);
    connect(listboxVar_, &QListWidget::itemSelectionChanged, this, &TDialogoCruce::listboxVarClick);

    // Taken before the variables are listed, since from here on a row number in listboxVar_ is
    // used as the variable's index. Adding, deleting or moving a variable while the dialog lives
    // would make both the rows and the definition point at others.
    BloquearEstructura();
    for (int v = 0; v < NumVariables(); ++v) listboxVar_->addItem(Q(EstudioActual().Variable(v)->Nombre()));
    resize(620, 460);
    RestaurarGeometria(this, QString::fromUtf8(nombre));
    ActivarRepeticion();
}

// Releases the lock taken in the constructor. Doing it here covers every way of closing the
// dialog, accepted or cancelled.
TDialogoCruce::~TDialogoCruce() { DesbloquearEstructura(); }

// Each button is enabled only if the store has something to repeat in the pair of lists this
// dialog uses. The state is not refreshed by itself: the method must be called again after the
// store changes.
void TDialogoCruce::ActivarRepeticion() {
    const bool contraste = repeticion_ == Repeticion::Contraste;
    btnRepCol_->setEnabled(contraste ? RepeticionTablas().HayColumnasContraste() : RepeticionTablas().HayColumnas());
    btnRepFil_->setEnabled(contraste ? RepeticionTablas().HayFilasContraste() : RepeticionTablas().HayFilas());
}

// Redraws both lists in the definition's order, which restores the match between row and entry
// that the removal and bases buttons count on. Clearing also drops the user's selection in both
// lists.
void TDialogoCruce::MostrarListas() {
    listboxCol_->clear();
    listboxFil_->clear();
    for (int v : definicion_.Columnas) listboxCol_->addItem(Q(EstudioActual().Variable(v)->Nombre()));
    for (const TFilaBasica& f : definicion_.Filas) listboxFil_->addItem(Q(RotuloFilaBasica(f)));
}

// Numbers the selected variables in the order the user selected them.
void TDialogoCruce::listboxVarClick() { NumerarSeleccion(*listboxVar_, contadorSeleccion_); }

void TDialogoCruce::btnVarColClick() {
    for (int v : TomarSeleccionEnOrden(*listboxVar_, contadorSeleccion_)) {
        // A variable already among the columns is skipped and keeps its place. With columns 2 and
        // 5, selecting 5 and then 3 gives 2, 5, 3.
        if (std::find(definicion_.Columnas.begin(), definicion_.Columnas.end(), v) != definicion_.Columnas.end()) continue;
        definicion_.Columnas.push_back(v);
        listboxCol_->addItem(Q(EstudioActual().Variable(v)->Nombre()));
    }
}

// Takes the selected rows out of the list and the matching entries out of the vector in one call,
// so positions still agree afterwards.
void TDialogoCruce::btnColVarClick() { QuitarFilasSeleccionadas(*listboxCol_, definicion_.Columnas); }

void TDialogoCruce::btnVarFilClick() {
    // Only the rows added by this click end up selected, so the bases button can be pressed next
    // and applies to just those.
    listboxFil_->clearSelection();
    for (int v : TomarSeleccionEnOrden(*listboxVar_, contadorSeleccion_)) {
        const bool esta = std::any_of(definicion_.Filas.begin(), definicion_.Filas.end(),
                                      [v](const TFilaBasica& f) { return f.Variable == v; });
        if (esta) continue;
        // A new row begins with the single base -1 and is listed under the bare variable name.
        definicion_.Filas.push_back({v, {-1}});
        listboxFil_->addItem(Q(EstudioActual().Variable(v)->Nombre()));
        listboxFil_->item(listboxFil_->count() - 1)->setSelected(true);
    }
}

void TDialogoCruce::btnFilVarClick() { QuitarFilasSeleccionadas(*listboxFil_, definicion_.Filas); }

void TDialogoCruce::btnBasesClick() {
    // The row numbers are taken before the picker opens and index Filas directly, which holds
    // because list and vector share their order. With no row selected no picker appears.
    const std::vector<int> filas = FilasSeleccionadas(*listboxFil_);
    if (filas.empty()) return;
    TformBasesTabBas picker(this, BasesDeFilas(definicion_, filas));
    if (picker.exec() != QDialog::Accepted) return;
    // Every selected row receives the same set of bases, replacing what it had; cancelling the
    // picker leaves them all untouched.
    for (int i : filas) definicion_.Filas[static_cast<std::size_t>(i)].Bases = picker.Bases();
    // Labels depend on the bases, so they are rewritten in place. Unlike MostrarListas, this keeps
    // the selection, and the same rows can be given other bases straight away.
    for (std::size_t i = 0; i < definicion_.Filas.size(); ++i)
        listboxFil_->item(static_cast<int>(i))->setText(Q(RotuloFilaBasica(definicion_.Filas[i])));
}

// The repeat store works on the box form of the columns, so they are converted, changed and
// written back. DeCajas takes columns and rows together, hence the present rows are passed along
// with the new columns.
void TDialogoCruce::btnRepColClick() {
    TListaVariablesTabla columnas = CajaColumnas(definicion_);
    if (repeticion_ == Repeticion::Contraste) RepeticionTablas().RepetirColumnasContraste(columnas);
    else RepeticionTablas().RepetirColumnas(columnas);
    DeCajas(columnas, CajaFilas(definicion_), definicion_);
    MostrarListas();
}

void TDialogoCruce::btnRepFilClick() {
    TListaEnterosTabla filas = CajaFilas(definicion_);
    if (repeticion_ == Repeticion::Contraste) RepeticionTablas().RepetirFilasContraste(filas);
    else RepeticionTablas().RepetirFilas(filas);
    DeCajas(CajaColumnas(definicion_), filas, definicion_);
    MostrarListas();
}

void TDialogoCruce::btnEnsProClick() {
    // Selected row numbers serve directly as variable indices, since the list was filled with all
    // variables in study order.
    TformProVar::Mostrar(this, EstudioActual(), FilasSeleccionadas(*listboxVar_));
}

void TDialogoCruce::btnRestClick() {
    // Assigns through the reference, so the caller's definition itself is emptied; the variable
    // list and its selection stay as they are.
    definicion_ = {};
    MostrarListas();
}

void TDialogoCruce::btnAyudaClick() { MostrarAyuda(ayuda_); }

void TDialogoCruce::btnAbrirClick() {
    const QString fichero = PedirAbrirInformacion(this);
    // An empty name means no file was chosen, and the definition is left alone.
    if (fichero.isEmpty()) return;
    LeerFichero(fichero.toStdString());
    MostrarListas();
}

void TDialogoCruce::btnGuaTabClick() {
    const QString fichero = PedirGuardarInformacion(this);
    if (!fichero.isEmpty()) GuardarFichero(fichero.toStdString());
}

// Runs the accept with the window hidden. If it returns false the dialog comes back with its lists
// intact, but only if it was visible before, so a dialog run without being shown does not pop up.
// If it returns true, accept() closes with the OK result.
void TDialogoCruce::Aceptar(const std::function<bool()>& aceptar) {
    const bool visible = isVisible();
    hide();
    if (!aceptar()) {
        if (visible) show();
        return;
    }
    accept();
}

// The lambdas hold this dialog's pointer, so they must not be called after it is destroyed. The
// modal step only sets the result, whereas the closing step also ends the dialog through done.
AccionesAceptacion TDialogoCruce::AccionesInterfaz() {
    return {.ocultar = [this] { hide(); },
            .modal = [this] { setResult(QDialog::Accepted); },
            .cerrar = [this] { done(QDialog::Accepted); },
            .mostrar = [this] { show(); }};
}
