/*
 * Shows the code bases attached to each code as a grid and edits them on modelo_, a working copy.
 * Each command takes the selected or current cells, asks for what it needs in another dialog,
 * changes the model and redraws the whole grid with FormShow. The dialogs for choosing a base can
 * also reach the base manager, whose result comes back through TrasGestionar while they are still
 * open, so cells may change under a command that is waiting. The study gets the attachments only
 * from btnAcceptarClick.
 */
#include "variables/ui/FRGesCodBas.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "macros/ui/DialogosInformacion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/FRBasesCod.h"
#include "variables/ui/FRNewCodBas.h"
#include "variables/ui/FRSelUnaVar.h"
#include "variables/ui/RejillaEdicion.h"
#include "variables/ui/SubdialogosPropsVar.h"

namespace {

const char kNombre[] = "TFormGesCodBas";

// Makes the dialog reachable under the button name "btnCodBas"; true is returned only on
// acceptance.
const RegistroSubdialogoPropsVar kCodigosBases("btnCodBas", [](QWidget* owner, const std::vector<int>& variables) {
    return TFormGesCodBas::Ejecutar(owner, variables);
});

}  // namespace

TFormGesCodBas::TFormGesCodBas(QWidget* owner, std::vector<int> lista)
    : TDialogo(owner, QString::fromUtf8(kNombre)), modelo_(std::move(lista)), grid_(new TStringGrid(this)), union_(new QButtonGroup(this)) {
    grid_->setObjectName(QStringLiteral("grid"));
    EstiloDefinicion(*grid_);
    // Commands work on a range of rows from arriba to abajo, so the selection has to be one
    // unbroken block.
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    struct Boton {
        const char* texto;
        const char* nombre;
        void (TFormGesCodBas::*accion)();
    };
    const Boton botones[] = {{"Nueva base", "btnNuevoCon", &TFormGesCodBas::btnNuevoConClick},
                             {"Modificar base", "btnModCon", &TFormGesCodBas::btnModConClick},
                             {"Borrar bases", "botoBorrar", &TFormGesCodBas::botoBorrarClick},
                             {"Gestionar Bases", "btnGesBases", &TFormGesCodBas::btnGesBasesClick},
                             {"Guardar definición de tabla", "btnGuaTab", &TFormGesCodBas::btnGuaTabClick},
                             {"Abrir información", "btnAbrir", &TFormGesCodBas::btnAbrirClick},
                             {"Asignar variable", "btnAsigVar", &TFormGesCodBas::btnAsigVarClick}};
    auto* barra = new QGridLayout;
    int k = 0;
    for (const Boton& b : botones) {
        QPushButton* boton = BotonDialogo(b.texto, b.nombre, this);
        connect(boton, &QPushButton::clicked, this, b.accion);
        // Seven buttons in rows of four take (0,0) to (1,2), for example k = 6 gives row 1, column
        // 2. The radio buttons go into the remaining place (1,3), so another button would collide
        // with them.
        barra->addWidget(boton, k / 4, k % 4);
        ++k;
    }
    auto* radios = new QHBoxLayout;
    for (const char* t : {"Nada", "Y", "O"}) {
        auto* r = new QRadioButton(QString::fromUtf8(t), this);
        // The size is read before the button is added, so the ids are 0 for "Nada", 1 for "Y" and
        // 2 for "O". btnAsigVarClick hands this id to the model, so the order of the texts
        // matters.
        union_->addButton(r, union_->buttons().size());
        radios->addWidget(r);
    }
    // One button is checked from the start and the group is exclusive, so checkedId never gives
    // -1.
    union_->button(0)->setChecked(true);
    barra->addLayout(radios, 1, 3);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(grid_);
    columna->addLayout(barra);
    columna->addLayout(BarraAceptar(this));
    findChild<QPushButton*>(QStringLiteral("btnAyuda"))->hide();
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { btnModConClick(); });
    ConectarBarraAceptar(this, [this] { btnAcceptarClick(); });
    resize(760, 420);
    RestaurarGeometria(this, QString::fromUtf8(kNombre));
    TraducirFormulario(this);
    // The title and the cells are set after TraducirFormulario, so that pass doesn't see them.
    // FormShow translates the one cell that needs it.
    setWindowTitle(QString::fromStdString(modelo_.Caption()));
    FormShow();
}

bool TFormGesCodBas::Ejecutar(QWidget* owner, const std::vector<int>& lista) {
    TFormGesCodBas dialogo(owner, lista);
    // By the time Valida is asked, the constructor has already filled the grid; an invalid model
    // only prevents the dialog from being shown.
    return dialogo.Modelo().Valida() && dialogo.exec() == QDialog::Accepted;
}

// Rebuilds the grid from the model: the old cells go first, then the column count is set, because
// it can change with the bases, and then widths and texts. Only the corner cell (0, 0) is
// translated; the others are shown as the model gives them.
void TFormGesCodBas::FormShow() {
    const CeldasRejilla celdas = modelo_.Celdas();
    grid_->clearContents();
    grid_->SetColCount(celdas.Columnas());
    for (int c = 0; c < celdas.Columnas(); ++c) grid_->SetColWidths(c, c == 0 ? 160 : 110);
    grid_->PonerCeldas(celdas);
    grid_->SetCells(0, 0, Tr(QString::fromStdString(celdas.Celda(0, 0))).toStdString());
    AjustarColumnasFijas(*grid_);
}

// Asks for a base for rows arriba to abajo and attaches it. The start value -1 means that no base
// is preselected, and cancelling leaves the rows as they were, apart from what TrasGestionar has
// already applied.
void TFormGesCodBas::NuevaBase(int arriba, int abajo) {
    int base = -1;
    bool ponderada = false;
    if (!TFormNewCodBas::Elegir(this, QString::fromStdString(modelo_.TextoVariables()),
                                QString::fromStdString(modelo_.TextoCodigos(arriba, abajo)), base, ponderada,
                                [this](const std::vector<int>& mapa) { TrasGestionar(mapa); }))
        return;
    modelo_.NuevaBase(arriba, abajo, base, ponderada);
    FormShow();
}

// Lets the model adjust its attachments to the edited bases by means of mapa, then redraws. It
// runs both from the button of this dialog and from inside the base chooser.
void TFormGesCodBas::TrasGestionar(const std::vector<int>& mapa) {
    modelo_.TrasGestionarBases(mapa);
    FormShow();
}

void TFormGesCodBas::btnNuevoConClick() {
    const SeleccionRejilla s = grid_->Selection();
    // Row 0 is the heading, so a selection of rows 0 to 3 becomes 1 to 3, and one of the heading
    // alone becomes row 1.
    NuevaBase(std::max(s.arriba, 1), std::max(s.abajo, 1));
}

void TFormGesCodBas::btnModConClick() {
    const int fila = grid_->currentRow();
    const int columna = grid_->currentColumn();
    // currentRow is -1 when no cell is current, so this test covers that case as well as the
    // heading. An empty list must stop here because front() is called on it next.
    if (fila < 1 || modelo_.Lista().empty()) return;
    int base = modelo_.BaseEnCelda(modelo_.Lista().front(), columna, fila);
    // A cell without a base turns the command into "Nueva base" for that single row. A double
    // click on an empty cell comes the same way.
    if (base < 0) {
        NuevaBase(fila, fila);
        return;
    }
    bool ponderada = modelo_.PonderadaEnCelda(columna, fila);
    // base and ponderada go in with the present values of the cell and come back with the chosen
    // ones.
    if (!TFormNewCodBas::Elegir(this, QString::fromStdString(modelo_.TextoVariables()),
                                QString::fromStdString(modelo_.TextoCodigos(fila, fila)), base, ponderada,
                                [this](const std::vector<int>& mapa) { TrasGestionar(mapa); }))
        return;
    // The cell is looked up again because TrasGestionar may have run while the chooser was open
    // and removed the base that was there.
    if (modelo_.BaseEnCelda(modelo_.Lista().front(), columna, fila) >= 0) modelo_.ModificarBase(columna, fila, base, ponderada);
    FormShow();
}

void TFormGesCodBas::botoBorrarClick() {
    if (modelo_.BorrarBases(grid_->Selection())) FormShow();
}

void TFormGesCodBas::btnAsigVarClick() {
    std::string nombre;
    if (!TFormSelUnaVar::Elegir(this, nombre)) return;
    const int otra = EstudioActual().IndiceVariable(nombre);
    // The chooser gives a name, which is turned into an index; a negative index means the study
    // has no such variable, and nothing is assigned.
    if (otra >= 0 && modelo_.AsignarVariable(otra, union_->checkedId())) FormShow();
}

void TFormGesCodBas::btnGesBasesClick() {
    std::vector<int> mapa;
    if (TformBasesCod::Ejecutar(this, mapa)) TrasGestionar(mapa);
}

void TFormGesCodBas::btnGuaTabClick() {
    const QString fichero = PedirGuardarInformacion(this);
    if (!fichero.isEmpty()) modelo_.GuardarInformacion(fichero.toStdString());
}

bool TFormGesCodBas::AbrirInformacion(const std::string& fichero) {
    const bool leido = modelo_.AbrirInformacion(fichero);
    // The grid is redrawn even when reading fails, so it shows whatever the model holds after the
    // attempt.
    FormShow();
    return leido;
}

void TFormGesCodBas::btnAbrirClick() {
    const QString fichero = PedirAbrirInformacion(this);
    if (!fichero.isEmpty()) AbrirInformacion(fichero.toStdString());
}

void TFormGesCodBas::btnAcceptarClick() {
    modelo_.Aceptar();
    accept();
}
