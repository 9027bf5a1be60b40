/*
 * Lets the user choose a group variable, the variables to compute, a condition, statistics and an
 * output, all kept in funciones_, the engine's settings object. Tomar copies the widgets into
 * funciones_ and Mostrar copies it back to them. The handlers that change the settings call Tomar,
 * make their change and call Mostrar, so half-typed text survives the redraw. The group and the
 * list of variables are not read back by Tomar, because the buttons change them directly in
 * funciones_. The check boxes are found by object name, so Montar has to run before Mostrar or
 * Tomar.
 */
#include "transform/ui/FRFunGrpDlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "formula/ui/FRCalLog.h"
#include "macros/ui/DialogosInformacion.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaFunGrp = 32;

// One check box of the functions group: the object name it is looked up by and the caption it
// shows.
struct Casilla {
    const char* nombre;
    const char* texto;
};
// The order matters twice: it gives the place of each box in the grid, and the run of statistics
// must follow the order of funciones_.Estadisticos. A box inserted among the statistics without a
// matching change in the engine would shift the ones after it.
constexpr Casilla kCasillas[] = {
    {"CheckIdent", "Identificar"}, {"CheckIdentCod", "Identificar con valor"},
    {"CheckSuma", "Suma"},         {"CheckMax", "Máximo"},
    {"CheckMin", "Mínimo"},        {"CheckMed", "Media"},
    {"CheckDesv", "Desv. Típ."},   {"CheckVar", "Varianza"},
    {"CheckCasos", "Casos"},       {"CheckOrdAs", "Orden ascendente"},
    {"CheckOrdDes", "Orden descendente"}, {"CheckAcu", "Acumular"}};
// Statistic e sits at kCasillas[2 + e], after the two identification boxes: e = 0 is "CheckSuma"
// and e = 6 is "CheckCasos".
constexpr int kPrimerEstadistico = 2;

}  // namespace

// ordenSeleccion_ is built from *listboxVar_, so listboxVar_ must stay declared before it in the
// class: members are initialised in declaration order, not in the order written here.
TformFunGrpDlg::TformFunGrpDlg(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorFunGrp(), QStringLiteral("TformFunGrpDlg"), kAyudaFunGrp, {}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      editVarGrp_(new QLineEdit(this)),
      editConSel_(new QLineEdit(this)),
      editPlantVar_(new QLineEdit(this)),
      radioActual_(new QRadioButton(QStringLiteral("Estudio actual"), this)),
      radioNuevo_(new QRadioButton(QStringLiteral("Nuevo estudio"), this)),
      checkGrpCal_(new QCheckBox(QStringLiteral("Utilizar grupos de cálculo"), this)),
      ordenSeleccion_(*listboxVar_) {
    // Montar creates and names the check boxes that Mostrar looks up; with the order swapped,
    // Casilla would return null and Mostrar would dereference it.
    Montar();
    LlenarListaVariablesMarco(*listboxVar_, {});
    Mostrar();
    // Gives the engine a way to ask for the path of the study to write without depending on
    // widgets. The lambda captures this, so it can only be called while the dialog exists.
    funciones_.ElegirFichero = [this] {
        return PedirGuardarInformacion(this, {.filtro = QStringLiteral("Estudios Quorva Tolmire (*.qtv)|*.qtv"),
                                              .extension = QStringLiteral("qtv"),
                                              .titulo = QString::fromStdString(Traducir("Guardar Como"))})
            .toStdString();
    };
    RestaurarGeometria(this, QStringLiteral("TformFunGrpDlg"));
    TraducirFormulario(this);
}

// Searches the dialog's descendants, so it also finds the boxes nested in the functions group. An
// unknown name gives null, and the callers here don't test for it, so the names they pass must
// match kCasillas exactly.
QCheckBox* TformFunGrpDlg::Casilla(const char* nombre) const {
    return findChild<QCheckBox*>(QString::fromUtf8(nombre));
}

void TformFunGrpDlg::Montar() {
    editVarGrp_->setObjectName(QStringLiteral("EditVarGrp"));
    editVarGrp_->setReadOnly(true);
    editConSel_->setObjectName(QStringLiteral("EditConSel"));
    editPlantVar_->setObjectName(QStringLiteral("EditPlantVar"));
    radioActual_->setObjectName(QStringLiteral("RadioSal0"));
    radioNuevo_->setObjectName(QStringLiteral("RadioSal1"));
    checkGrpCal_->setObjectName(QStringLiteral("CheckGrpCal"));
    QPushButton* aGrupo = controles::Boton("btnVarCol", ">", this);
    QPushButton* sinGrupo = controles::Boton("btnColVar", "<", this);
    QPushButton* elegir = controles::Boton("btnSelVarCal", ">", this);
    QPushButton* quitar = controles::Boton("btnDesVarCal", "<", this);
    QPushButton* calculadora = controles::Boton("btnCalc", "Calculadora", this);
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuaTab", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);

    QGroupBox* grupo = controles::Grupo("grpGrupo", "Variable de grupo", this);
    auto* capaGrupo = new QHBoxLayout(grupo);
    capaGrupo->addWidget(aGrupo);
    capaGrupo->addWidget(sinGrupo);
    capaGrupo->addWidget(editVarGrp_, 1);
    QGroupBox* calcular = controles::Grupo("grpCalcular", "Variable para calcular", this);
    auto* capaCalcular = new QHBoxLayout(calcular);
    QVBoxLayout* flechas = ColumnaFlechas(elegir, quitar);
    capaCalcular->addLayout(flechas);
    capaCalcular->addWidget(listboxCol_, 1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(grupo);
    derecha->addWidget(calcular, 1);
    auto* listas = new QHBoxLayout;
    listas->addWidget(listboxVar_, 1);
    listas->addLayout(derecha, 1);

    QGroupBox* funciones = controles::Grupo("grpFunciones", "Funciones", this);
    auto* rejilla = new QGridLayout(funciones);
    int k = 0;
    // The leading :: is needed because inside the class Casilla means the lookup method, which
    // hides the struct of the same name.
    for (const ::Casilla& c : kCasillas) {
        auto* caja = new QCheckBox(QString::fromUtf8(c.texto), funciones);
        caja->setObjectName(QString::fromUtf8(c.nombre));
        // Fills the grid downwards, four boxes to a column: k = 6, "CheckDesv", goes to row 6 % 4
        // = 2, column 6 / 4 = 1. The twelve boxes make three full columns.
        rejilla->addWidget(caja, k % 4, k / 4);
        ++k;
    }
    QGroupBox* salida = controles::Grupo("RadioSal", "Salida", this);
    auto* capaSalida = new QVBoxLayout(salida);
    // Adding the radio buttons to this layout moves them from the dialog to the group box. Qt
    // makes radio buttons with the same parent exclusive, so these two form a pair of their own.
    capaSalida->addWidget(radioActual_);
    capaSalida->addWidget(radioNuevo_);
    auto* campos = new QFormLayout;
    auto* condicion = new QHBoxLayout;
    condicion->addWidget(editConSel_, 1);
    condicion->addWidget(calculadora);
    campos->addRow(controles::Etiqueta("Condición", this), condicion);
    campos->addRow(controles::Etiqueta("Plantilla variable destino: ", this), editPlantVar_);
    campos->addRow(QString(), checkGrpCal_);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(funciones, 1);
    abajo->addWidget(salida);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(campos);
    columna->addLayout(abajo);
    columna->addLayout(BarraAceptar(this, {restablecer, propiedades, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    // The handler receives the writing step as a callback that takes the path; the text returned
    // by GuardarInformacion is dropped here.
    connect(guardar, &QPushButton::clicked, this,
            [this] { btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }); });
    connect(abrir, &QPushButton::clicked, this,
            [this] { btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }); });
    connect(propiedades, &QPushButton::clicked, this, [this] {
        // Uses the current row, the one with the keyboard focus, which need not be the selected
        // one; with no current row the button does nothing.
        if (QListWidgetItem* foco = listboxVar_->currentItem()) btnEnsProClick({foco->data(Qt::UserRole).toInt()});
    });
    connect(aGrupo, &QPushButton::clicked, this, &TformFunGrpDlg::btnVarColClick);
    connect(sinGrupo, &QPushButton::clicked, this, &TformFunGrpDlg::btnColVarClick);
    connect(elegir, &QPushButton::clicked, this, &TformFunGrpDlg::btnSelVarCalClick);
    connect(quitar, &QPushButton::clicked, this, &TformFunGrpDlg::btnDesVarCalClick);
    connect(restablecer, &QPushButton::clicked, this, &TformFunGrpDlg::btnRestClick);
    connect(calculadora, &QPushButton::clicked, this, &TformFunGrpDlg::btnCalcClick);
    QCheckBox* ident = Casilla("CheckIdent");
    QCheckBox* identValor = Casilla("CheckIdentCod");
    // The two ways of identifying exclude each other, but both may be off, which is why they are
    // check boxes and not radio buttons. The signal is clicked, which setChecked doesn't emit, so
    // neither unchecking the partner nor a call to Mostrar sets off these handlers.
    connect(ident, &QCheckBox::clicked, this, [identValor](bool marcada) {
        if (marcada) identValor->setChecked(false);
    });
    connect(identValor, &QCheckBox::clicked, this, [ident](bool marcada) {
        if (marcada) ident->setChecked(false);
    });
    resize(760, 560);
}

// Asks GruposCalculoUni() again each time the dialog is shown, so the box doesn't keep the enabled
// state it was given when the dialog was built.
void TformFunGrpDlg::showEvent(QShowEvent* evento) {
    checkGrpCal_->setEnabled(GruposCalculoUni());
    TDialogoTransformacion::showEvent(evento);
}

// Rewrites every field from funciones_, so an edit that hasn't gone through Tomar is lost. Callers
// that must keep what was typed call Tomar first.
void TformFunGrpDlg::Mostrar() {
    editVarGrp_->setText(QString::fromStdString(funciones_.Grupo));
    std::vector<int> elegidas;
    // The list is filled by variable index, so the stored names are translated here, keeping their
    // order. A name with a negative index is not listed, but it stays in funciones_.Variables.
    for (const std::string& nombre : funciones_.Variables)
        if (const int i = IndiceVariable(nombre); i >= 0) elegidas.push_back(i);
    controles::LlenarListaVariables(listboxCol_, elegidas);
    editConSel_->setText(QString::fromStdString(funciones_.Condicion));
    Casilla("CheckIdent")->setChecked(funciones_.Identificar);
    Casilla("CheckIdentCod")->setChecked(funciones_.IdentificarValor);
    for (int e = 0; e < kNumEstadisticosGrupo; ++e)
        Casilla(kCasillas[kPrimerEstadistico + e].nombre)->setChecked(funciones_.Estadisticos[e]);
    Casilla("CheckOrdAs")->setChecked(funciones_.OrdenAscendente);
    Casilla("CheckOrdDes")->setChecked(funciones_.OrdenDescendente);
    Casilla("CheckAcu")->setChecked(funciones_.Acumular);
    // RadioSal takes 0 as the current study and any other number as a new one, so the values of
    // SalidaGrupos have to follow that numbering.
    RadioSal(static_cast<int>(funciones_.Salida))->setChecked(true);
    checkGrpCal_->setChecked(funciones_.UsarGruposCalculo);
    checkGrpCal_->setEnabled(GruposCalculoUni());
    editPlantVar_->setText(QString::fromStdString(funciones_.Plantilla));
}

// Reads the fields the user can edit freely. The group is skipped because its edit is read-only,
// and the variables because only the arrow buttons, or opening a settings file, change them.
void TformFunGrpDlg::Tomar() {
    funciones_.Condicion = editConSel_->text().trimmed().toStdString();
    funciones_.Identificar = Casilla("CheckIdent")->isChecked();
    funciones_.IdentificarValor = Casilla("CheckIdentCod")->isChecked();
    for (int e = 0; e < kNumEstadisticosGrupo; ++e)
        funciones_.Estadisticos[e] = Casilla(kCasillas[kPrimerEstadistico + e].nombre)->isChecked();
    funciones_.OrdenAscendente = Casilla("CheckOrdAs")->isChecked();
    funciones_.OrdenDescendente = Casilla("CheckOrdDes")->isChecked();
    funciones_.Acumular = Casilla("CheckAcu")->isChecked();
    const SalidaGrupos salida = radioNuevo_->isChecked() ? SalidaGrupos::NuevoEstudio : SalidaGrupos::EstudioActual;
    // A chosen file belongs to the output it was chosen for, so changing the output forgets it.
    // The comparison must come before Salida is overwritten. Going from "Estudio actual" to "Nuevo
    // estudio" clears Fichero; calling Tomar again with the same radio button keeps it.
    if (salida != funciones_.Salida) funciones_.Fichero.clear();
    funciones_.Salida = salida;
    funciones_.UsarGruposCalculo = checkGrpCal_->isChecked();
    funciones_.Plantilla = editPlantVar_->text().trimmed().toStdString();
}

void TformFunGrpDlg::btnVarColClick() {
    Tomar();
    const std::vector<int>& orden = ordenSeleccion_.Indices();
    // With nothing selected the current group is kept; btnColVarClick is what clears it.
    if (orden.empty()) return;
    const std::string nombre = VariablePorIndice(orden.front())->Objeto->Nombre();
    // A variable already chosen for computing can't become the group too: the message is shown and
    // the former group stays.
    if (std::find(funciones_.Variables.begin(), funciones_.Variables.end(), nombre) != funciones_.Variables.end()) {
        MostrarMensaje(Traducir("Variable ya seleccionada"), windowTitle().toStdString());
        return;
    }
    funciones_.Grupo = nombre;
    for (int i = 0; i < listboxVar_->count(); ++i)
        if (listboxVar_->item(i)->data(Qt::UserRole).toInt() == orden.front()) listboxVar_->item(i)->setSelected(false);
    Mostrar();
}

void TformFunGrpDlg::btnColVarClick() {
    Tomar();
    funciones_.Grupo.clear();
    Mostrar();
}

void TformFunGrpDlg::btnSelVarCalClick() {
    Tomar();
    // Walks the variables in the order they were selected, not in list order, so that order is the
    // one in which they are offered to Anadir.
    for (const int indice : ordenSeleccion_.Indices()) funciones_.Anadir(VariablePorIndice(indice)->Objeto->Nombre());
    // Cleared only after the loop, which still needs the order, so that a second press doesn't
    // offer the same variables again.
    ordenSeleccion_.Limpiar();
    Mostrar();
}

void TformFunGrpDlg::btnDesVarCalClick() {
    Tomar();
    // Removal goes by the text of the selected rows, so the rows must show the bare variable name
    // for it to match the stored one. Names that are not found are ignored.
    for (const std::string& nombre : controles::TextosSeleccionados(listboxCol_)) std::erase(funciones_.Variables, nombre);
    Mostrar();
}

void TformFunGrpDlg::btnRestClick() {
    // Taken first so that any setting Restablecer leaves alone keeps what is on screen instead of
    // going back to an older value.
    Tomar();
    funciones_.Restablecer();
    Mostrar();
}

void TformFunGrpDlg::btnCalcClick() {
    std::string condicion = editConSel_->text().toStdString();
    // The calculator works on a copy of the text, so cancelling leaves the condition as it was. An
    // accepted one goes only to the edit and reaches funciones_ at the next Tomar.
    if (!TformCalLog::Editar(this, condicion)) return;
    editConSel_->setText(QString::fromStdString(condicion));
    editConSel_->setCursorPosition(editConSel_->text().size());
}

// The fields are taken before reading, so a setting the reading doesn't touch keeps its value on
// screen. Mostrar runs even when the reading fails, which keeps the widgets in step with
// funciones_; the result tells the caller which case it was.
bool TformFunGrpDlg::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = funciones_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TformFunGrpDlg::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return funciones_.GuardarInformacion(fichero);
}

void TformFunGrpDlg::btnAceptarClick() {
    // Without this the engine would work with the settings of the last button pressed and miss
    // later typing and ticks.
    Tomar();
    funciones_.Aceptar(AccionesInterfaz());
}
