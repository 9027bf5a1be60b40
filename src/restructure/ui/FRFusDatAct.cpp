/*
 * Builds and runs the dialog that pairs key variables of the current study with those of an origin
 * study and picks the origin variables to update or to replace. The choices live in fusion_ and
 * the widgets only show them: the handlers that edit, open, save or accept call rejilla_.Tomar()
 * first, and those that change something end in Mostrar(), which repaints from fusion_. Reading
 * another origin file starts with a reset, whether the path was chosen or typed.
 */
#include "restructure/ui/FRFusDatAct.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "macros/ui/DialogoReproducibleQt.h"
#include "model/StringUtils.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "variables/ui/BarraInformacion.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaFusDatAct = 1000;

}  // namespace

// rejilla_ is built from references to fusion_.Origen, the lists and the grid, so it must stay
// declared after them in the class: members are initialised in declaration order, whatever order
// is written here.
TFormFusDatAct::TFormFusDatAct(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorFusDatAct(), QStringLiteral("TFormFusDatAct"), kAyudaFusDatAct,
                             {.bloquear = true}),
      etiNomEstAct_(new QLabel(this)),
      editArc_(new QLineEdit(this)),
      lbvarsact_(ListaVariablesMarco("lbvarsact", this, true)),
      lbvarsfus_(ListaVariablesMarco("lbvarsfus", this, true)),
      gridVars_(new TStringGrid(this)),
      lbVarAct_(ListaVariablesMarco("lbVarAct", this, true)),
      lbVarSus_(ListaVariablesMarco("lbVarSus", this, true)),
      rejilla_(fusion_.Origen, *lbvarsact_, *lbvarsfus_, *gridVars_, true) {
    // The addresses are handed over once, here, so ALista() and DesdeLista() edit these vectors in
    // place and the vectors must live as long as rejilla_.
    rejilla_.OcultarEnOrigen(&fusion_.Actualizar);
    rejilla_.OcultarEnOrigen(&fusion_.Sustituir);
    // The callback ignores the study it is given and saves through the main window. With no main
    // window, Guardar stays as the engine left it.
    if (TFormPrinc* principal = PrincipalDelDialogo(this))
        fusion_.Guardar = [principal](TEstudi&) { return principal->GuardarEstudioActual(); };
    Montar();
    // The reset also gives the lists their first contents, through Mostrar(). Translation comes
    // after Montar() because the buttons and frames do not exist before it.
    btnRestClick();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

// The field leaves its focus while the dialog is taken apart: nothing is read then.
TFormFusDatAct::~TFormFusDatAct() { disconnect(editArc_, nullptr, this, nullptr); }

void TFormFusDatAct::Montar() {
    editArc_->setObjectName(QStringLiteral("editArc"));
    editArc_->setMaxLength(260);
    QPushButton* examinar = BotonDialogo("Examinar", "btnExa", this);
    auto* centro = new QHBoxLayout;
    centro->addWidget(EnmarcarControl("grpVarsAct", "Variables", lbvarsact_, this), 1);
    centro->addLayout(FlechasFusion(this, {"botodreta3", ">", [this] { botodreta3Click(); }},
                                    {"botoesq3", "<", [this] { botoesq3Click(); }}));
    centro->addWidget(EnmarcarControl("grpVarsEmp", "Variables a emparejar", gridVars_, this), 2);
    // Mirrored with respect to the arrows on the left: the origin's list stands right of the grid,
    // so "<" fills column 1 and ">" empties it.
    centro->addLayout(FlechasFusion(this, {"botoesq4", "<", [this] { botoesq4Click(); }},
                                    {"botodreta4", ">", [this] { botodreta4Click(); }}));
    centro->addWidget(EnmarcarControl("grpVarsFus", "Variables", lbvarsfus_, this), 1);
    auto* destinos = new QVBoxLayout;
    auto* actualizar = new QHBoxLayout;
    // The lists to fill stand right of the origin's: the arrows point the way they move.
    actualizar->addLayout(FlechasFusion(this, {"botoesq1", ">", [this] { botoesq1Click(); }},
                                        {"botoDreta1", "<", [this] { botoDreta1Click(); }}));
    actualizar->addWidget(EnmarcarControl("grpVarAct", "Variables a Actualizar", lbVarAct_, this), 1);
    auto* sustituir = new QHBoxLayout;
    sustituir->addLayout(FlechasFusion(this, {"botoesq2", ">", [this] { botoesq2Click(); }},
                                       {"botoDreta2", "<", [this] { botoDreta2Click(); }}));
    sustituir->addWidget(EnmarcarControl("grpVarSus", "Variables a Sustituir", lbVarSus_, this), 1);
    destinos->addLayout(actualizar);
    destinos->addLayout(sustituir);
    centro->addLayout(destinos, 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(FilaEstudioActual(this, etiNomEstAct_));
    columna->addLayout(FilaFicheroFusion(this, "Estudio Origen", editArc_, examinar));
    columna->addLayout(centro, 1);
    columna->addLayout(BarraInformacion(this, lbvarsact_));
    connect(examinar, &QPushButton::clicked, this, &TFormFusDatAct::btnExaClick);
    // Qt emits this on Return as well as on loss of focus, so one typed path can arrive twice;
    // editArcExit() compares it with the loaded path to read it once.
    connect(editArc_, &QLineEdit::editingFinished, this, &TFormFusDatAct::editArcExit);
    resize(980, 520);
}

// Repaints from fusion_ alone, so a grid edit not yet taken by rejilla_.Tomar() is not in what it
// shows. Setting the path by code does not emit editingFinished, so no load starts from here.
void TFormFusDatAct::Mostrar() {
    rejilla_.Mostrar();
    editArc_->setText(QString::fromStdString(fusion_.Origen.Fichero()));
    const TEstudi& origen = fusion_.Origen.Estudio();
    for (auto [lista, nombres] : {std::pair{lbVarAct_, &fusion_.Actualizar}, std::pair{lbVarSus_, &fusion_.Sustituir}}) {
        std::vector<int> indices;
        // The engine keeps names, the list filler wants indices: each name is looked up again in
        // the origin loaded now, in the order the names were added.
        for (const std::string& n : *nombres) indices.push_back(origen.IndiceVariable(n));
        controles::LlenarListaVariables(lista, indices, origen);
    }
}

// Appends the selected origin names and skips those already there: with {A} stored and A and B
// selected, the result is {A, B}. The selection is read before Mostrar() refills the lists.
void TFormFusDatAct::ALista(std::vector<std::string>& nombres) {
    rejilla_.Tomar();
    for (const std::string& n : controles::TextosSeleccionados(lbvarsfus_))
        if (std::find(nombres.begin(), nombres.end(), n) == nombres.end()) nombres.push_back(n);
    Mostrar();
}

// Names are matched by text, not by row, so every copy of a selected name goes and the others keep
// their order.
void TFormFusDatAct::DesdeLista(TImageListBox& lista, std::vector<std::string>& nombres) {
    rejilla_.Tomar();
    for (const std::string& n : controles::TextosSeleccionados(&lista))
        nombres.erase(std::remove(nombres.begin(), nombres.end(), n), nombres.end());
    Mostrar();
}

// The reset comes before the read, and the repaint follows even when the read fails, so the screen
// shows what the engine then holds.
bool TFormFusDatAct::CargarFichero(const std::string& fichero) {
    btnRestClick();
    const bool leido = fusion_.Origen.Cargar(fichero);
    Mostrar();
    if (leido && lbvarsfus_->count() > 0) {
        lbvarsfus_->setCurrentRow(0);
        // Taking the focus from the path field can raise editingFinished; Mostrar() has already
        // put the engine's own path there, so editArcExit() finds no difference and does not load
        // again.
        lbvarsfus_->setFocus();
    }
    return leido;
}

void TFormFusDatAct::btnExaClick() {
    const QString fichero = PedirFichero(this, ModoFichero::Abrir, Tr(QStringLiteral("Fichero origen")), editArc_->text(),
                                         Tr(QStringLiteral("Estudios Quorva Tolmire")) + QStringLiteral(" (*.qtv *.kcx)"),
                                         QStringLiteral("qtv"));
    if (!fichero.isEmpty()) CargarFichero(fichero.toStdString());
}

void TFormFusDatAct::editArcExit() {
    std::string escrito = editArc_->text().toStdString();
    RecortarBlancos(escrito);
    // An emptied field keeps the present origin; only a different, non-blank path causes a read.
    if (!escrito.empty() && escrito != fusion_.Origen.Fichero()) CargarFichero(escrito);
}

void TFormFusDatAct::btnRestClick() {
    fusion_.Restablecer();
    Mostrar();
    if (lbvarsact_->count() > 0) lbvarsact_->setCurrentRow(0);
}

bool TFormFusDatAct::AbrirInformacion(const std::string& fichero) {
    rejilla_.Tomar();
    const bool leida = fusion_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TFormFusDatAct::GuardarInformacion(const std::string& fichero) {
    rejilla_.Tomar();
    return fusion_.GuardarInformacion(fichero);
}

void TFormFusDatAct::btnAceptarClick() {
    rejilla_.Tomar();
    // A refusal leaves the dialog's choices and the main window's study name as they were set;
    // only an accepted update renames the study as untitled.
    if (!fusion_.Aceptar(AccionesInterfaz())) return;
    if (TFormPrinc* principal = PrincipalDelDialogo(this)) principal->AsignarNombreEstudio(Tr(QString::fromUtf8(kSinTitulo)));
}
