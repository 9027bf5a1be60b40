/*
 * Runs the dialog that brings values of chosen variables from a second study into the current one,
 * matched through paired key variables. The state lives in fusion_ and the widgets are a view of
 * it: Tomar copies the widgets into it and Mostrar redraws them from it. Loading a file, resetting
 * and moving codes all run Tomar, then the change, then Mostrar, so text typed but not yet stored
 * survives the redraw. The key grid and its two variable lists go through rejilla_, which works on
 * fusion_.Origen, while the list of codes is handled here.
 */
#include "restructure/ui/FRFusionEsp.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "macros/ui/DialogoReproducibleQt.h"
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

constexpr int kAyudaFusionEsp = 14;

}  // namespace

// Members are built in the order the class declares them, so rejilla_ must stay declared after
// fusion_, the two lists and the grid, which it receives by reference.
TFormFusionEsp::TFormFusionEsp(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorFusionEsp(), QStringLiteral("TFormFusionEsp"), kAyudaFusionEsp,
                             {.bloquear = true}),
      etiNomEstAct_(new QLabel(this)),
      editFitFus_(new QLineEdit(this)),
      lbVarsAct_(ListaVariablesMarco("lbVarsAct", this, true)),
      lbVarsFus_(ListaVariablesMarco("lbVarsFus", this, true)),
      gridVars_(new TStringGrid(this)),
      lbCodFus_(ListaVariablesMarco("lbCodFus", this, true)),
      editNoLoc_(new QLineEdit(this)),
      editNomNoLoc_(new QLineEdit(this)),
      chkalfa_(new QCheckBox(QStringLiteral("En Alfanuméricas: añadir registros no encontrados"), this)),
      rejilla_(fusion_.Origen, *lbVarsAct_, *lbVarsFus_, *gridVars_, false) {
    // The engine saves through the main window, which saves its own current study, so the study
    // argument goes unused. With no main window the hook keeps its default.
    if (TFormPrinc* principal = PrincipalDelDialogo(this))
        fusion_.Guardar = [principal](TEstudi&) { return principal->GuardarEstudioActual(); };
    // Montar sets a default size, so the stored geometry has to be restored after it or it would
    // be overwritten. Translation comes last, once the widgets have their texts.
    Montar();
    Mostrar();
    if (lbVarsAct_->count() > 0) lbVarsAct_->setCurrentRow(0);
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TFormFusionEsp::Montar() {
    editFitFus_->setObjectName(QStringLiteral("editFitFus"));
    editNoLoc_->setObjectName(QStringLiteral("EditNoLoc"));
    editNomNoLoc_->setObjectName(QStringLiteral("EditNomNoLoc"));
    chkalfa_->setObjectName(QStringLiteral("Chkalfa"));
    QPushButton* examinar = BotonDialogo("Examinar", "btnExa", this);
    auto* centro = new QHBoxLayout;
    centro->addWidget(EnmarcarControl("grpVarsAct", "Variables", lbVarsAct_, this), 1);
    centro->addLayout(FlechasFusion(this, {"btnDer", ">", [this] { btnDerClick(); }},
                                    {"botoEsqAct", "<", [this] { botoEsqActClick(); }}));
    centro->addWidget(EnmarcarControl("grpVarsEmp", "Variables a emparejar", gridVars_, this), 2);
    centro->addLayout(FlechasFusion(this, {"botoSelFus", "<", [this] { botoSelFusClick(); }},
                                    {"botoDesSelFus", ">", [this] { botoDesSelFusClick(); }}));
    centro->addWidget(EnmarcarControl("grpVarsFus", "Variables", lbVarsFus_, this), 1);
    // These two names run opposite to their arrows: btnPasIzq is ">" and adds origin variables to
    // the codes, btnPasDer is "<" and takes them out. The arrows follow the layout, where the
    // codes stand to the right of the origin list.
    centro->addLayout(FlechasFusion(this, {"btnPasIzq", ">", [this] { btnPasIzqClick(); }},
                                    {"btnPasDer", "<", [this] { btnPasDerClick(); }}));
    centro->addWidget(EnmarcarControl("grpCodFus", "Variables código a fusionar", lbCodFus_, this), 1);
    auto* noLocalizado = new QFormLayout;
    noLocalizado->addRow(controles::Etiqueta("No localizado", this), editNoLoc_);
    noLocalizado->addRow(controles::Etiqueta("Nombre de los no localizados", this), editNomNoLoc_);
    auto* opciones = new QHBoxLayout;
    opciones->addLayout(noLocalizado, 1);
    opciones->addWidget(chkalfa_);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(FilaEstudioActual(this, etiNomEstAct_));
    columna->addLayout(FilaFicheroFusion(this, "Archivo a fusionar:", editFitFus_, examinar));
    columna->addLayout(centro, 1);
    columna->addLayout(opciones);
    columna->addLayout(BarraInformacion(this, lbVarsAct_));
    connect(examinar, &QPushButton::clicked, this, &TFormFusionEsp::btnExaClick);
    resize(1060, 520);
}

void TFormFusionEsp::Mostrar() {
    rejilla_.Mostrar();
    editFitFus_->setText(QString::fromStdString(fusion_.Origen.Fichero()));
    // Codes are kept as names and looked up again at each redraw, in the origin study and not the
    // current one. The list follows the order of Codigos, which btnPasDerClick relies on.
    std::vector<int> codigos;
    for (const std::string& n : fusion_.Codigos) codigos.push_back(fusion_.Origen.Estudio().IndiceVariable(n));
    controles::LlenarListaVariables(lbCodFus_, codigos, fusion_.Origen.Estudio());
    editNoLoc_->setText(QString::fromStdString(fusion_.NoLocalizado));
    editNomNoLoc_->setText(QString::fromStdString(fusion_.NombreNoLocalizado));
    chkalfa_->setChecked(fusion_.AnadirNoEncontrados);
}

// Codigos is not read back, because the handlers change it directly. The file field is not read
// either: Mostrar rewrites it from Origen.Fichero().
void TFormFusionEsp::Tomar() {
    rejilla_.Tomar();
    fusion_.NoLocalizado = editNoLoc_->text().toStdString();
    fusion_.NombreNoLocalizado = editNomNoLoc_->text().toStdString();
    fusion_.AnadirNoEncontrados = chkalfa_->isChecked();
}

void TFormFusionEsp::btnPasIzqClick() {
    Tomar();
    // The names are appended in the order the selection gives them, and must be read before the
    // selection is cleared and the lists are redrawn.
    for (const std::string& n : controles::TextosSeleccionados(lbVarsFus_)) fusion_.Codigos.push_back(n);
    lbVarsFus_->clearSelection();
    Mostrar();
}

void TFormFusionEsp::btnPasDerClick() {
    Tomar();
    std::vector<std::string> quedan;
    // Row i of the list stands for Codigos[i], so the rows left unselected give the names to keep.
    // With A, B, C and row 1 selected, A and C remain in that order.
    for (int i = 0; i < lbCodFus_->count(); ++i)
        if (!lbCodFus_->item(i)->isSelected()) quedan.push_back(fusion_.Codigos[static_cast<std::size_t>(i)]);
    fusion_.Codigos = quedan;
    Mostrar();
}

bool TFormFusionEsp::CargarFichero(const std::string& fichero) {
    Tomar();
    // Keys and codes on the origin side name variables of the previous file, so they are dropped
    // before the new one is read. They stay dropped if the read fails, and the redraw happens in
    // both cases.
    fusion_.Origen.ClavesFusion.clear();
    fusion_.Codigos.clear();
    const bool leido = fusion_.Origen.Cargar(fichero);
    Mostrar();
    if (leido && lbVarsFus_->count() > 0) {
        lbVarsFus_->setCurrentRow(0);
        lbVarsFus_->setFocus();
    }
    return leido;
}

void TFormFusionEsp::btnExaClick() {
    const QString fichero = PedirFichero(this, ModoFichero::Abrir, Tr(QStringLiteral("Fichero a fusionar")),
                                         editFitFus_->text(),
                                         Tr(QStringLiteral("Estudios Quorva Tolmire")) + QStringLiteral(" (*.qtv *.kcx)"),
                                         QStringLiteral("qtv"));
    // An empty name means the file dialog was cancelled, and the loaded study, keys and codes stay
    // as they were.
    if (!fichero.isEmpty()) CargarFichero(fichero.toStdString());
}

void TFormFusionEsp::btnRestClick() {
    Tomar();
    fusion_.Restablecer();
    Mostrar();
    if (lbVarsAct_->count() > 0) lbVarsAct_->setCurrentRow(0);
    // Focus moves only when the dialog is on screen, so a reset made while it is hidden changes
    // just the current row.
    if (isVisible()) lbVarsAct_->setFocus();
}

bool TFormFusionEsp::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = fusion_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TFormFusionEsp::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return fusion_.GuardarInformacion(fichero);
}

void TFormFusionEsp::btnAceptarClick() {
    Tomar();
    // When Aceptar returns false the study keeps its name. Only after it succeeds does the main
    // window give the study the untitled name.
    if (!fusion_.Aceptar(AccionesInterfaz())) return;
    if (TFormPrinc* principal = PrincipalDelDialogo(this)) principal->AsignarNombreEstudio(Tr(QString::fromUtf8(kSinTitulo)));
}
