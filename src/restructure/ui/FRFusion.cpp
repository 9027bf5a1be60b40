/*
 * Builds and runs the dialog that matches key variables of the current study with those of a
 * second study to be merged, by buttons or by drag and drop. Column 0 of the grid holds the
 * current study's keys and column 1 the other's; names in the same row form a pair. Tomar() copies
 * the controls into fusion_ and Mostrar() does the reverse, so handlers that load, reset, open,
 * save or accept take first and repaint afterwards if the engine's state changed. Drops end in the
 * same handlers as the arrow buttons, and eventFilter() drives the dragging and the selections of
 * the lists.
 */
#include "restructure/ui/FRFusion.h"
#include "restructure/ui/RejillaClavesFusion.h"

#include <QApplication>
#include <QCheckBox>
#include <QDrag>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "macros/ui/DialogoReproducibleQt.h"
#include "model/StringUtils.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "shell/Traduccion.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/FRProVar.h"

namespace {

constexpr int kAyudaFusion = 13;
// Also the minimum: Mostrar() never sets fewer rows than this, however few keys there are.
constexpr int kFilasIniciales = 13;
// Marks a drag as started by this kind of dialog; the data under it is empty, since the drop looks
// only at the source widget.
const char kMimeFusion[] = "application/x-celvane-fusion";

QRadioButton* Opcion(const char* nombre, const char* texto, QWidget* padre) {
    auto* b = new QRadioButton(QString::fromUtf8(texto), padre);
    b->setObjectName(QString::fromUtf8(nombre));
    return b;
}

// Radio buttons exclude those that share their parent. The four are created on the dialog itself,
// so each pair must move into its own group, or choosing one for a study would clear the choice
// for the other.
QGroupBox* GrupoRegistros(const char* nombre, QRadioButton* todos, QRadioButton* coincidentes, QWidget* padre) {
    QGroupBox* g = controles::Grupo(nombre, "Registros", padre);
    todos->setParent(g);
    coincidentes->setParent(g);
    auto* columna = new QVBoxLayout(g);
    columna->addWidget(todos);
    columna->addWidget(coincidentes);
    return g;
}

// Gives -1 for an empty column. Gaps do not end the search: cells "A", "", "C", "" give 2.
int UltimaFila(const TStringGrid& g, int columna) {
    int ultima = -1;
    for (int f = 0; f < g.RowCount(); ++f)
        if (!g.Cells(columna, f).empty()) ultima = f;
    return ultima;
}

}  // namespace

// One class serves two dialogs. conRepeticiones picks the descriptor and the object name, under
// which the geometry is restored, and it also reaches the engine, which Montar() asks whether to
// show the repetitions box.
TformFusion::TformFusion(QWidget* owner, bool conRepeticiones)
    : TDialogoTransformacion(owner, conRepeticiones ? DescriptorFusionTotal() : DescriptorFusion(),
                             conRepeticiones ? QStringLiteral("TformFusionTotal") : QStringLiteral("TformFusion"),
                             kAyudaFusion, {.bloquear = true}),
      fusion_(conRepeticiones),
      etiNomEstAct_(new QLabel(this)),
      lbVarsAct_(ListaVariablesMarco("lbVarsAct", this, true)),
      lbVarsFus_(ListaVariablesMarco("lbVarsFus", this, true)),
      editFitFus_(new QLineEdit(this)),
      gridVars_(new TStringGrid(this)),
      todosAct_(Opcion("todosEstAct", "Todos", this)),
      coincAct_(Opcion("coincEstAct", "Sólo coincidentes", this)),
      todosFus_(Opcion("todosEstFus", "Todos", this)),
      coincFus_(Opcion("coincEstFus", "Sólo coincidentes", this)),
      checkRep_(new QCheckBox(QStringLiteral("Comprobar repeticiones"), this)),
      nombreRaton_(new QLabel(this)) {
    if (TFormPrinc* principal = PrincipalDelDialogo(this))
        fusion_.Guardar = [principal](TEstudi&) { return principal->GuardarEstudioActual(); };
    // Montar() must come before Mostrar(): it gives the grid the two columns that Mostrar() writes
    // to.
    Montar();
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TformFusion::Montar() {
    editFitFus_->setObjectName(QStringLiteral("editFitFus"));
    editFitFus_->setReadOnly(true);
    gridVars_->setObjectName(QStringLiteral("gridVars"));
    gridVars_->SetColCount(2);
    gridVars_->SetRowCount(kFilasIniciales);
    gridVars_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without mouse tracking cellEntered would come only while a button is held, and the name
    // under the pointer would not be shown.
    gridVars_->setMouseTracking(true);
    gridVars_->setProperty("textosLargos", true);
    checkRep_->setObjectName(QStringLiteral("CheckRep"));
    // When hidden, the box still carries its value: Mostrar() sets it and Tomar() reads it back,
    // so Comprobar passes through unchanged.
    checkRep_->setVisible(!fusion_.ConRepeticiones());
    nombreRaton_->setObjectName(QStringLiteral("etiVarRaton"));
    nombreRaton_->setProperty("sinTraducir", true);

    QPushButton* der = controles::Boton("btnDer", ">", this);
    QPushButton* izq = controles::Boton("botoEsqAct", "<", this);
    QPushButton* selFus = controles::Boton("botoSelFus", "<", this);
    QPushButton* desSelFus = controles::Boton("botoDesSelFus", ">", this);
    QPushButton* examinar = BotonDialogo("Examinar", "btnExa", this);
    auto* centro = new QHBoxLayout;
    centro->addWidget(EnmarcarControl("grpVarsAct", "Variables", lbVarsAct_, this), 1);
    centro->addLayout(ColumnaFlechas(der, izq));
    centro->addWidget(EnmarcarControl("grpVarsEmp", "Variables a emparejar", gridVars_, this), 2);
    centro->addLayout(ColumnaFlechas(selFus, desSelFus));
    centro->addWidget(EnmarcarControl("grpVarsFus", "Variables", lbVarsFus_, this), 1);
    auto* registros = new QHBoxLayout;
    registros->addWidget(GrupoRegistros("chkEstAct", todosAct_, coincAct_, this));
    registros->addWidget(checkRep_);
    registros->addStretch();
    registros->addWidget(GrupoRegistros("chkEstFus", todosFus_, coincFus_, this));
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuardar", this, true);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(FilaEstudioActual(this, etiNomEstAct_));
    columna->addLayout(FilaFicheroFusion(this, "Archivo a fusionar:", editFitFus_, examinar));
    columna->addLayout(centro, 1);
    columna->addLayout(registros);
    columna->addWidget(nombreRaton_);
    columna->addLayout(BarraAceptar(this, {restablecer, propiedades, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    connect(der, &QPushButton::clicked, this, &TformFusion::btnDerClick);
    connect(izq, &QPushButton::clicked, this, &TformFusion::botoEsqActClick);
    connect(selFus, &QPushButton::clicked, this, &TformFusion::botoSelFusClick);
    connect(desSelFus, &QPushButton::clicked, this, &TformFusion::botoDesSelFusClick);
    connect(examinar, &QPushButton::clicked, this, &TformFusion::btnExaClick);
    connect(restablecer, &QPushButton::clicked, this, &TformFusion::btnRestClick);
    connect(propiedades, &QPushButton::clicked, this, [this] {
        // Unless the merge list has the focus at this moment, the current study's list is used,
        // even if the focus is in the grid. List and study are chosen together because the item's
        // user data is an index into the study that filled the list.
        const bool fusion = lbVarsFus_->hasFocus();
        TImageListBox* lista = fusion ? lbVarsFus_ : lbVarsAct_;
        if (QListWidgetItem* item = lista->currentItem())
            TformProVar::Mostrar(this, fusion ? fusion_.Estudio() : EstudioActual(),
                                 {item->data(Qt::UserRole).toInt()});
    });
    // The signal gives row then column, while Cells() takes column then row.
    connect(gridVars_, &QTableWidget::cellEntered, this, [this](int fila, int columna) {
        nombreRaton_->setText(QString::fromStdString(gridVars_->Cells(columna, fila)));
    });
    connect(guardar, &QPushButton::clicked, this,
            [this] { btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }); });
    connect(abrir, &QPushButton::clicked, this,
            [this] { btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }); });
    for (QAbstractItemView* vista : std::initializer_list<QAbstractItemView*>{lbVarsAct_, lbVarsFus_, gridVars_}) {
        vista->viewport()->setAcceptDrops(true);
        // Mouse and drag events of an item view reach its viewport, not the view, so the filter
        // goes there; focus events reach the view itself, hence the second installation on the two
        // lists.
        vista->viewport()->installEventFilter(this);
    }
    // Entering one list clears the other's selection.
    lbVarsAct_->installEventFilter(this);
    lbVarsFus_->installEventFilter(this);
    resize(760, 520);
}

// Shows the candidates that are not yet keys: with candidates A, B, C and key B, the list holds A
// and C. It reads fusion_ and not the grid, so the keys must be stored there before the call.
void TformFusion::LlenarListaActual() {
    std::vector<int> libres;
    for (const int i : CandidatasFusion(EstudioActual()))
        if (std::find(fusion_.ClavesActual.begin(), fusion_.ClavesActual.end(), EstudioActual().NombreVariable(i)) ==
            fusion_.ClavesActual.end())
            libres.push_back(i);
    controles::LlenarListaVariables(lbVarsAct_, libres, EstudioActual());
}

void TformFusion::LlenarListaFusion() {
    const TEstudi& f = fusion_.Estudio();
    std::vector<int> libres;
    for (const int i : CandidatasFusion(f))
        if (std::find(fusion_.ClavesFusion.begin(), fusion_.ClavesFusion.end(), f.NombreVariable(i)) ==
            fusion_.ClavesFusion.end())
            libres.push_back(i);
    controles::LlenarListaVariables(lbVarsFus_, libres, f);
}

// The rows are set before the columns are written, because PonerColumna() drops names beyond the
// last row and the next Tomar() would then lose them. Keys numbering 5 and 20 give 20 rows; 5 and
// 3 give 13. Of each radio pair the wanted button is checked, which unchecks its partner;
// unchecking the active one would have no effect.
void TformFusion::Mostrar() {
    LlenarListaActual();
    LlenarListaFusion();
    gridVars_->SetRowCount(std::max<int>(kFilasIniciales, static_cast<int>(std::max(fusion_.ClavesActual.size(),
                                                                                      fusion_.ClavesFusion.size()))));
    PonerColumna(0, fusion_.ClavesActual);
    PonerColumna(1, fusion_.ClavesFusion);
    editFitFus_->setText(QString::fromStdString(fusion_.Fichero()));
    (fusion_.TodosActual ? todosAct_ : coincAct_)->setChecked(true);
    (fusion_.TodosFusion ? todosFus_ : coincFus_)->setChecked(true);
    checkRep_->setChecked(fusion_.Comprobar);
}

// Replaces both key lists with what the grid shows, so a change made to ClavesActual or
// ClavesFusion before this call is lost unless it was also painted. Reading one button of each
// radio pair is enough, as they exclude each other.
void TformFusion::Tomar() {
    fusion_.ClavesActual = Columna(0);
    fusion_.ClavesFusion = Columna(1);
    fusion_.TodosActual = todosAct_->isChecked();
    fusion_.TodosFusion = todosFus_->isChecked();
    fusion_.Comprobar = checkRep_->isChecked();
}

// Blank cells between names are kept as empty strings, so that a position in the vector remains
// the grid row and pairs stay aligned; only the empty tail is left out. "A", "", "C", "" gives
// three entries.
std::vector<std::string> TformFusion::Columna(int columna) const {
    std::vector<std::string> nombres;
    const int ultima = UltimaFila(*gridVars_, columna);
    for (int f = 0; f <= ultima; ++f) {
        std::string nombre = gridVars_->Cells(columna, f);
        RecortarBlancos(nombre);
        nombres.push_back(nombre);
    }
    return nombres;
}

// Writes the whole column, blanking the rows after the last name, so nothing remains from a longer
// earlier list.
void TformFusion::PonerColumna(int columna, const std::vector<std::string>& nombres) {
    for (int f = 0; f < gridVars_->RowCount(); ++f)
        gridVars_->SetCells(columna, f, static_cast<std::size_t>(f) < nombres.size() ? nombres[static_cast<std::size_t>(f)] : "");
}

// Adds the selected names after the last filled row, in list order, without filling gaps above.
// With crecer the grid gains rows; without it the names that do not fit stay in the list. For 13
// rows, 12 of them filled, and 3 names selected, the first case ends with 15 rows and the second
// takes one name.
void TformFusion::AColumna(TImageListBox& lista, int columna, bool crecer) {
    std::vector<std::string> nombres = Columna(columna);
    for (int i = 0; i < lista.count(); ++i) {
        if (!lista.item(i)->isSelected()) continue;
        if (!crecer && static_cast<int>(nombres.size()) >= gridVars_->RowCount()) break;
        nombres.push_back(lista.item(i)->text().toStdString());
    }
    if (static_cast<int>(nombres.size()) > gridVars_->RowCount()) gridVars_->SetRowCount(static_cast<int>(nombres.size()));
    (columna == 0 ? fusion_.ClavesActual : fusion_.ClavesFusion) = nombres;
    PonerColumna(columna, nombres);
    // Comes after the keys are stored in fusion_, since the refill leaves out the names found
    // there.
    if (columna == 0)
        LlenarListaActual();
    else
        LlenarListaFusion();
}

// Takes the rows selected in the grid out of the given column; which column the selection lies in
// does not matter. Later names move up while the other column stays, so pairs below change: from
// A, B, C, D with rows 1 and 2 selected remain A, D, and D now faces row 1.
void TformFusion::AListaDesdeColumna(int columna) {
    std::vector<std::string> nombres = Columna(columna);
    const SeleccionRejilla s = gridVars_->Selection();
    // Cuts the selection at the last name, as it may reach into empty rows. With no names this is
    // -1 and nothing is erased.
    const int hasta = std::min(s.abajo, static_cast<int>(nombres.size()) - 1);
    if (s.arriba <= hasta) nombres.erase(nombres.begin() + s.arriba, nombres.begin() + hasta + 1);
    (columna == 0 ? fusion_.ClavesActual : fusion_.ClavesFusion) = nombres;
    PonerColumna(columna, nombres);
    // The names returned go to the end of the list, after the others.
    TImageListBox* lista = columna == 0 ? lbVarsAct_ : lbVarsFus_;
    const TEstudi& estudio = columna == 0 ? EstudioActual() : fusion_.Estudio();
    std::vector<int> orden;
    // The present order of the list is kept and the returned variables follow it: with 4 and 0
    // shown and 2 given back, the list becomes 4, 0, 2. The order lasts until the next full refill
    // by Mostrar() or AColumna().
    for (int i = 0; i < lista->count(); ++i) orden.push_back(lista->item(i)->data(Qt::UserRole).toInt());
    for (const int i : CandidatasFusion(estudio))
        if (std::find(orden.begin(), orden.end(), i) == orden.end() &&
            std::find(nombres.begin(), nombres.end(), estudio.NombreVariable(i)) == nombres.end())
            orden.push_back(i);
    controles::LlenarListaVariables(lista, orden, estudio);
    // Leaves the erased rows, so that the old selection does not act on the names that moved up
    // into them.
    gridVars_->setCurrentCell(0, 0);
    lista->setFocus();
}

void TformFusion::btnDerClick() { AColumna(*lbVarsAct_, 0, true); }
void TformFusion::botoSelFusClick() { AColumna(*lbVarsFus_, 1, false); }
void TformFusion::botoEsqActClick() { AListaDesdeColumna(0); }
void TformFusion::botoDesSelFusClick() { AListaDesdeColumna(1); }

// The current study's keys and the options survive a change of file. The merge keys name variables
// of the previous file, so they are dropped, and only after Tomar(), which would otherwise read
// them back from the grid.
bool TformFusion::CargarFichero(const std::string& fichero) {
    Tomar();
    fusion_.ClavesFusion.clear();
    const bool leido = fusion_.Cargar(fichero);
    Mostrar();
    if (leido && lbVarsFus_->count() > 0) {
        lbVarsFus_->setCurrentRow(0);
        lbVarsFus_->setFocus();
    }
    return leido;
}

void TformFusion::btnExaClick() {
    const QString fichero = PedirFichero(this, ModoFichero::Abrir, Tr(QStringLiteral("Fichero a fusionar")),
                                         editFitFus_->text(),
                                         Tr(QStringLiteral("Estudios Quorva Tolmire")) + QStringLiteral(" (*.qtv *.kcx)"));
    if (!fichero.isEmpty()) CargarFichero(fichero.toStdString());
}

void TformFusion::btnRestClick() {
    // Taken first so that whatever Vaciar() does not touch is repainted as the user left it.
    Tomar();
    fusion_.Vaciar();
    Mostrar();
    if (lbVarsAct_->count() > 0) lbVarsAct_->setCurrentRow(0);
    // The constructor's caller may reset the dialog before showing it; focus is moved only once it
    // is on screen.
    if (isVisible()) lbVarsAct_->setFocus();
}

bool TformFusion::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = fusion_.AbrirInformacion(fichero);
    // Repainted whether or not the settings could be read, so that controls and engine agree
    // again.
    Mostrar();
    return leida;
}

std::string TformFusion::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return fusion_.GuardarInformacion(fichero);
}

void TformFusion::btnAceptarClick() {
    Tomar();
    // A false result ends here with the study name untouched; the dialog still holds the choices
    // for another try.
    if (!fusion_.Aceptar(AccionesInterfaz())) return;
    if (TFormPrinc* principal = PrincipalDelDialogo(this)) principal->AsignarNombreEstudio(Tr(QString::fromUtf8(kSinTitulo)));
}

// The cell under the drop plays no part: names dropped on the grid go to the end of their study's
// column. From the grid, the list that receives the drop decides which column gives up the
// selected rows.
void TformFusion::Soltar(const QAbstractItemView* origen, const QAbstractItemView* destino) {
    if (destino == gridVars_) {
        if (origen == lbVarsAct_) btnDerClick();
        if (origen == lbVarsFus_) botoSelFusClick();
    } else if (origen == gridVars_) {
        if (destino == lbVarsAct_) botoEsqActClick();
        if (destino == lbVarsFus_) botoDesSelFusClick();
    }
}

bool TformFusion::eventFilter(QObject* objeto, QEvent* evento) {
    // Handled before the viewport test, as it concerns the lists themselves. Returning false lets
    // the list process its own focus change.
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == lbVarsAct_) lbVarsFus_->clearSelection();
        if (objeto == lbVarsFus_) lbVarsAct_->clearSelection();
        return false;
    }
    // The filtered object is a viewport here, so its parent is the view; events of the lists
    // themselves fail this test and pass on.
    auto* vista = qobject_cast<QAbstractItemView*>(objeto->parent());
    if (!vista || (vista != lbVarsAct_ && vista != lbVarsFus_ && vista != gridVars_)) return false;
    switch (evento->type()) {
        case QEvent::MouseButtonPress:
            // Remembers where a possible drag starts; the view still receives the press and makes
            // its selection.
            pulsado_ = static_cast<QMouseEvent*>(evento)->position().toPoint();
            return false;
        case QEvent::MouseMove: {
            const auto* e = static_cast<QMouseEvent*>(evento);
            // A drag needs the left button, a selection and enough travel. With a start distance
            // of 10, a press at (50, 20) moved to (54, 23) counts 7 and does nothing, while (57,
            // 24) counts 11 and starts it.
            if (!(e->buttons() & Qt::LeftButton) || !vista->selectionModel()->hasSelection() ||
                (e->position().toPoint() - pulsado_).manhattanLength() < QApplication::startDragDistance())
                return false;
            auto* drag = new QDrag(vista);
            auto* datos = new QMimeData;
            datos->setData(QString::fromUtf8(kMimeFusion), QByteArray());
            drag->setMimeData(datos);
            // Blocks until the drop or a cancel, so Soltar() has already run when it returns. The
            // true that follows keeps the view from also using the movement to extend its
            // selection.
            drag->exec(Qt::MoveAction);
            return true;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Both drag events derive from QDropEvent, so one cast serves the two cases.
            auto* e = static_cast<QDropEvent*>(evento);
            const auto* origen = qobject_cast<QAbstractItemView*>(e->source());
            // The inequality asks for exactly one end to be the grid: list to grid and grid to
            // list pass, list to list and grid to grid do not. The source is null for a drag from
            // another application, which is refused.
            const bool acepta = origen && e->mimeData()->hasFormat(QString::fromUtf8(kMimeFusion)) &&
                                (vista == gridVars_) != (origen == gridVars_);
            if (acepta)
                e->acceptProposedAction();
            else
                e->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(evento);
            Soltar(qobject_cast<QAbstractItemView*>(e->source()), vista);
            e->acceptProposedAction();
            return true;
        }
        case QEvent::Leave:
            // No cellEntered comes when the pointer leaves the grid, so the last name would stay
            // on the label.
            if (vista == gridVars_) nombreRaton_->clear();
            return false;
        default: return false;
    }
}
