/*
 * Generates many conditions at once from selected variables and lets the user edit them in a grid
 * before accepting. The model owns the rows, vista_ presents them to the grid, and the radio
 * buttons and check boxes are copied into the model just before each generation. Handlers that
 * change or accept the rows first make the grid store any cell still being edited, then work on
 * the model and refresh. The same dialog serves the study's bases or, when given a destination, a
 * set of edited codes.
 */
#include "variables/ui/FRDefBases.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/ImagenesTipos.h"

namespace {

const char kNombre[] = "TFormDefBases";

const RegistroComandoMenu kMenu({.menu = QStringLiteral("&Variables"), .posicion = 43,
                                 .texto = QStringLiteral("Asistente de bases"), .nombre = QStringLiteral("omAsistenteBases"),
                                 .accion = [](TFormPrinc& p) {
                                     // The action checks again for itself, since it also has to
                                     // refuse while the program is busy, which the enabling test
                                     // below does not look at.
                                     if (!EntradaEstudioActual() || ProgramaOcupado() || NumVariables() == 0) return;
                                     // The study view is refreshed only after an accepted dialog;
                                     // cancelling leaves it alone.
                                     if (TFormDefBases::EjecutarBases(&p)) p.RefrescarEstudio();
                                 },
                                 .habilitado = [](const TFormPrinc&) { return EntradaEstudioActual() && NumVariables() > 0; }});

// Makes a framed column of radio buttons and returns the frame, leaving the group in grupo. Ids
// follow the order of the texts from 0, so {" Y ", " O "} get 0 and 1. These ids go straight into
// the model and are compared with its constants, so reordering the texts changes their meaning.
// The list must not be empty, because button 0 is checked at the end.
QGroupBox* Radios(const char* titulo, const char* nombre, std::initializer_list<const char*> textos,
                  QButtonGroup*& grupo, QWidget* padre) {
    auto* caja = new QGroupBox(QString::fromUtf8(titulo), padre);
    caja->setObjectName(QString::fromUtf8(nombre));
    auto* columna = new QVBoxLayout(caja);
    // The frame is the parent of the group, so both are destroyed together.
    grupo = new QButtonGroup(caja);
    int k = 0;
    for (const char* t : textos) {
        auto* r = new QRadioButton(QString::fromUtf8(t), caja);
        grupo->addButton(r, k++);
        columna->addWidget(r);
    }
    grupo->button(0)->setChecked(true);
    return caja;
}

}  // namespace

// Without a destination the model is made in base mode; with one it works on the caller's codes.
// vista_ is built from the grid data inside modelo_, so modelo_ must stay declared before it: that
// order makes it exist first and be destroyed last.
TFormDefBases::TFormDefBases(QWidget* owner, TCodigosEditados* destino)
    : TDialogo(owner, QString::fromUtf8(kNombre), TDefBases::kContextoAyuda),
      modelo_(destino ? std::make_unique<TDefBases>(*destino) : std::make_unique<TDefBases>()),
      vista_(std::make_unique<ModeloDefinicion>(modelo_->Rejilla())),
      grid_(new TRejillaEdicion(this)),
      variables_(new TImageListBox(this)),
      checkNombre_(new QCheckBox(QStringLiteral("Mostrar nombre de las variables"), this)),
      checkCodigo_(new QCheckBox(QStringLiteral("Códigos de la primera Variable"), this)),
      btnCalc_(BotonDialogo("Calculadora", "btnCalc", this, true)) {
    setWindowTitle(QString::fromUtf8(TDefBases::kTitulo));
    // Must run before Opciones at the end, because it creates the radio groups that Opciones
    // reads.
    Construir();
    const TEstudi& e = EstudioActual();
    variables_->SetImageList(&ImagenesTiposVariable());
    // Rows are added in the order of the model's variable list, and btnAnaVarClick uses the row
    // number to index that same list. Sorting or filtering the widget alone would pick the wrong
    // variables.
    for (int i : modelo_->Variables()) {
        variables_->addItem(QString::fromStdString(e.NombreVariable(i)));
        variables_->AsignarImagen(variables_->count() - 1, ImagenTipoVariable(e.Variable(i)->TipoVisual()));
    }
    grid_->FijarModelo(vista_.get());
    AjustarColumnasFijas(*grid_);
    resize(900, 480);
    RestaurarGeometria(this, QString::fromUtf8(kNombre));
    TraducirFormulario(this);
    // Checking the first radio button in code does not emit idClicked, so the initial visibility
    // of the check box has to be set here.
    Opciones();
}

void TFormDefBases::Construir() {
    grid_->setObjectName(QStringLiteral("gridBases"));
    grid_->SetColWidths(0, 36);
    grid_->SetColWidths(1, 200);
    grid_->SetColWidths(2, 300);
    variables_->setObjectName(QStringLiteral("ImageListVar"));
    variables_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    variables_->setProperty("sinTraducir", true);
    variables_->setProperty("textosLargos", true);
    checkNombre_->setObjectName(QStringLiteral("CheckNombre"));
    checkCodigo_->setObjectName(QStringLiteral("CheckCodigo"));
    auto* marcoVariables = new QGroupBox(QStringLiteral("Variables"), this);
    (new QVBoxLayout(marcoVariables))->addWidget(variables_);
    auto* marcoDefiniciones = new QGroupBox(QStringLiteral("Definiciones de las bases"), this);
    (new QVBoxLayout(marcoDefiniciones))->addWidget(grid_);
    QPushButton* anadir = BotonDialogo(">>", "btnAnaVar", this);
    auto* centro = new QHBoxLayout;
    centro->addWidget(marcoVariables, 1);
    centro->addWidget(anadir);
    centro->addWidget(marcoDefiniciones, 3);
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(Radios("", "RadioSel", {"Unitarias", "Combinadas - todos los códigos", "Combinadas - código a código"},
                               radioSel_, this));
    opciones->addWidget(Radios("Operación de combinación", "RadioOpe", {" Y ", " O "}, radioOpe_, this));
    auto* casillas = new QVBoxLayout;
    casillas->addWidget(checkNombre_);
    casillas->addWidget(checkCodigo_);
    opciones->addLayout(casillas);
    opciones->addStretch();
    QPushButton* borrar = BotonDialogo("Eliminar", "btnBorrar", this, true);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(centro);
    columna->addLayout(opciones);
    columna->addLayout(BarraAceptar(this, {btnCalc_, borrar}));
    // The calculator writes into an open cell editor, so it starts disabled and follows the editor
    // signals connected below.
    btnCalc_->setEnabled(false);
    connect(anadir, &QPushButton::clicked, this, &TFormDefBases::btnAnaVarClick);
    connect(variables_, &QListWidget::itemDoubleClicked, this, &TFormDefBases::btnAnaVarClick);
    connect(borrar, &QPushButton::clicked, this, &TFormDefBases::btnBorrarClick);
    connect(btnCalc_, &QPushButton::clicked, this, &TFormDefBases::btnCalcClick);
    connect(radioSel_, &QButtonGroup::idClicked, this, &TFormDefBases::Opciones);
    // Only column 2, the wide one that holds the conditions, turns the calculator on. Opening an
    // editor on a name in column 1 leaves it off.
    connect(grid_, &TRejillaEdicion::editorAbierto, this, [this](int c) { btnCalc_->setEnabled(c == 2); });
    connect(grid_, &TRejillaEdicion::editorCerrado, this, [this] { btnCalc_->setEnabled(false); });
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [] { MostrarAyuda(TDefBases::kContextoAyuda); });
}

// Taking the codes of the first variable makes sense only when combining code by code, so the
// option is hidden in the other modes. Hiding does not uncheck it; btnAnaVarClick still passes its
// state on.
void TFormDefBases::Opciones() { checkCodigo_->setVisible(radioSel_->checkedId() == TDefBases::CombinadasCodigo); }

bool TFormDefBases::EjecutarBases(QWidget* owner) {
    TFormDefBases dialogo(owner);
    return dialogo.exec() == QDialog::Accepted;
}

// The dialog works on the caller's object by reference, so destino has to live until this returns.
bool TFormDefBases::EjecutarCodigos(QWidget* owner, TCodigosEditados& destino) {
    TFormDefBases dialogo(owner, &destino);
    return dialogo.exec() == QDialog::Accepted;
}

void TFormDefBases::btnAnaVarClick() {
    // An edit still open is stored first, so that the rows generated next do not leave it behind
    // in the editor.
    grid_->GuardarPendiente();
    std::vector<int> elegidas;
    // A selected row is a position in the model's list, not a study index. If that list were 4, 7,
    // 9, selecting rows 0 and 2 would generate from variables 4 and 9.
    for (int fila : Seleccionados(*variables_)) elegidas.push_back(modelo_->Variables()[static_cast<std::size_t>(fila)]);
    modelo_->RadioSel = radioSel_->checkedId();
    modelo_->RadioOpe = radioOpe_->checkedId();
    modelo_->CheckNombre = checkNombre_->isChecked();
    modelo_->CheckCodigo = checkCodigo_->isChecked();
    // The grid is redrawn only if the model reports that it generated something.
    if (modelo_->Generar(elegidas)) grid_->Refrescar();
}

void TFormDefBases::btnBorrarClick() {
    // The open editor is closed off before rows go away, as it belongs to a row that may be among
    // them.
    grid_->GuardarPendiente();
    const auto [arriba, abajo] = FilasSeleccionadas(*grid_);
    modelo_->Rejilla().BorrarFilas(arriba, abajo);
    grid_->Refrescar();
}

void TFormDefBases::btnCalcClick() { CalculadoraEnEditor(this, *grid_); }

void TFormDefBases::btnAceptarClick() {
    // A cell that cannot be stored keeps the dialog open, and the model is not asked to accept.
    if (!grid_->GuardarPendiente()) return;
    if (!modelo_->Aceptar()) {
        grid_->Refrescar();
        grid_->setFocus();
        // After a refusal the model's current column and row are where the user is taken, so the
        // focus lands on the cell the model points to. The refresh comes first so that the grid
        // already shows the model's present rows.
        grid_->IrA(modelo_->Rejilla().Columna(), modelo_->Rejilla().Fila(), false);
        return;
    }
    accept();
}
