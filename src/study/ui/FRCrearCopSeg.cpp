/*
 * Builds and runs the dialog that makes a backup copy of the current study and can add a counter
 * variable on the way. The constructor creates the widgets, restores the geometry, translates the
 * form and then proposes a counter name. The tick box and the name field both lead to
 * ComprobarAceptar, which decides whether the accept button is enabled. Accepting packs the
 * choices into a request for CrearCopiaSeguridad, together with a way to ask for the file and the
 * callback that refreshes the variables; its result decides whether the dialog closes.
 */
#include "study/ui/FRCrearCopSeg.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/Arranque.h"
#include "shell/GestionEstudios.h"
#include "shell/ShellServices.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/DescripcionYCopia.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

// Passed to the base dialog and used again to restore the geometry, so both must keep the same
// text.
const char kNombre[] = "TformCrearCopSeg";
constexpr int kLongitudNombre = 20;

const char* const kExplicacion[] = {
    "A continuación se va a realizar una copia de seguridad del estudio actual.",
    "",
    "Opcionalmente puede crear una variable contador, para ser usada ",
    "posteriormente al cargar variables individuales de este estudio. Active la opción",
    "'Crear una variable contador' para realizar esta tarea.",
    "",
    "La variable contador quedará almacenada tanto en el estudio actual como en",
    "el estudio de copia de seguridad.",
};

QString Explicacion() {
    QStringList lineas;
    // Each line is translated on its own, so a sentence spread over two lines is two separate
    // texts. Empty lines bypass the translation and stay as blank lines.
    for (const char* linea : kExplicacion) lineas << (*linea ? Tr(QString::fromUtf8(linea)) : QString());
    return lineas.join(u'\n');
}

}  // namespace

TformCrearCopSeg::TformCrearCopSeg(QWidget* owner, SelectorCopia selector, std::function<void()> actualizarVariables)
    : TDialogo(owner, kNombre, kAyudaCopiaSeguridad),
      selector_(std::move(selector)),
      actualizarVariables_(std::move(actualizarVariables)),
      editMen_(new QPlainTextEdit(this)),
      checkCrearVar_(nullptr),
      editCrearVar_(nullptr),
      btnAceptar_(new QPushButton(QStringLiteral("&Aceptar"), this)),
      btnCancelar_(new QPushButton(QStringLiteral("&Cancelar"), this)),
      btnAyuda_(new QPushButton(QStringLiteral("A&yuda"), this)) {
    setWindowTitle(QString::fromUtf8(kTituloCopiaSeguridad));
    editMen_->setReadOnly(true);
    editMen_->setPlainText(Explicacion());
    // Lets eventFilter see the explanation receive the focus and pass it on.
    editMen_->installEventFilter(this);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (QPushButton* b : {btnAceptar_, btnCancelar_, btnAyuda_}) botones->addWidget(b);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(editMen_);
    // Creates checkCrearVar_ and editCrearVar_, which are null until now, so it has to run before
    // FormShow fills in the name.
    columna->addWidget(CrearGrupoContador());
    columna->addLayout(botones);
    btnAceptar_->setDefault(true);
    connect(btnAceptar_, &QPushButton::clicked, this, &TformCrearCopSeg::btnAceptarClick);
    connect(btnCancelar_, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAyuda_, &QPushButton::clicked, this, &TformCrearCopSeg::btnAyudaClick);
    resize(520, 330);
    RestaurarGeometria(this, kNombre);
    // Comes after all the widgets exist and before FormShow, so the proposed variable name is not
    // yet there to be translated.
    TraducirFormulario(this);
    FormShow();
}

QWidget* TformCrearCopSeg::CrearGrupoContador() {
    auto* grupo = new QGroupBox(QStringLiteral("Crear variable contador"), this);
    checkCrearVar_ = new QCheckBox(QStringLiteral("C&rear una variable contador"), grupo);
    editCrearVar_ = new QLineEdit(grupo);
    editCrearVar_->setMaxLength(kLongitudNombre);
    // Matches the tick box, which starts unticked; checkCrearVarClick keeps the two in step from
    // then on.
    editCrearVar_->setEnabled(false);
    auto* etiqueta = new QLabel(QStringLiteral("Nombre de variable:"), grupo);
    etiqueta->setBuddy(editCrearVar_);
    auto* nombre = new QHBoxLayout;
    nombre->addWidget(etiqueta);
    nombre->addWidget(editCrearVar_);
    auto* dentro = new QVBoxLayout(grupo);
    dentro->addWidget(checkCrearVar_);
    dentro->addLayout(nombre);
    connect(checkCrearVar_, &QCheckBox::toggled, this, &TformCrearCopSeg::checkCrearVarClick);
    // Also fires when FormShow sets the text, which is harmless: the box is unticked then, so the
    // accept button stays enabled.
    connect(editCrearVar_, &QLineEdit::textChanged, this, &TformCrearCopSeg::ComprobarAceptar);
    return grupo;
}

// Blocks until the dialog closes and answers its result code. The empty selector makes
// PedirFichero show the real save dialog.
int TformCrearCopSeg::Create(QWidget* owner, std::function<void()> actualizarVariables) {
    TformCrearCopSeg dialogo(owner, {}, std::move(actualizarVariables));
    return dialogo.exec();
}

// Called once by the constructor, so the name is proposed once for each dialog object.
void TformCrearCopSeg::FormShow() {
    editCrearVar_->setText(QString::fromStdString(NombreVariableLibre(kRaizContador)));
    FijarContextoAyuda(kAyudaCopiaSeguridad);
}

// The explanation never keeps the focus.
void TformCrearCopSeg::editMenEnter() { btnAceptar_->setFocus(); }

bool TformCrearCopSeg::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == editMen_ && evento->type() == QEvent::FocusIn) editMenEnter();
    // The event is passed on even after the focus has moved, so the text box still handles it as
    // usual.
    return QDialog::eventFilter(objeto, evento);
}

void TformCrearCopSeg::checkCrearVarClick() {
    const bool activa = checkCrearVar_->isChecked();
    // Enabling comes before setFocus because a disabled field cannot take the focus.
    editCrearVar_->setEnabled(activa);
    if (activa) editCrearVar_->setFocus();
    ComprobarAceptar();
}

// A counter needs a name.
void TformCrearCopSeg::ComprobarAceptar() {
    // Without a counter the name does not matter. With one, a name made only of blanks counts as
    // missing.
    btnAceptar_->setEnabled(!checkCrearVar_->isChecked() || !editCrearVar_->text().trimmed().isEmpty());
}

// The save dialog opens in the study's folder (the last folder for an untitled study).
QString TformCrearCopSeg::PedirFichero() {
    // A selector given to the constructor replaces the save dialog altogether, so the copy can run
    // without asking the user.
    if (selector_) return selector_();
    const TEstudi& estudio = EstudioActual();
    const QString carpeta = EstudioSinTitulo(estudio)
                                ? QString::fromStdString(LeerUltimaCarpeta())
                                : QFileInfo(QString::fromStdString(estudio.NombreFichero)).absolutePath();
    // This product's studies are ".kcx" files; the sibling's are ".qtv".
    const bool propio = CurrentWorkspace().ModoPrograma == 1;
    const QString filtro = propio ? Tr(QStringLiteral("Estudios")) + QStringLiteral(" (*.kcx)")
                                  : Tr(QStringLiteral("Estudios de Quorva Tolmire (*.qtv)"));
    // The leading :: is needed: inside the class, the plain name would find this method and not
    // the free function.
    return ::PedirFichero(this, ModoFichero::Guardar, Tr(QString::fromUtf8(kTituloCopiaSeguridad)), carpeta, filtro,
                          propio ? QStringLiteral("kcx") : QStringLiteral("qtv"));
}

void TformCrearCopSeg::btnAceptarClick() {
    PeticionCopia peticion;
    peticion.crearContador = checkCrearVar_->isChecked();
    peticion.nombreContador = editCrearVar_->text().toStdString();
    peticion.titulo = windowTitle().toStdString();
    // The file question is handed over as a callable, so it is asked when CrearCopiaSeguridad
    // calls it and not before.
    const ResultadoCopia r = CrearCopiaSeguridad(
        peticion, [this] { return PedirFichero().toStdString(); }, actualizarVariables_);
    // Both of these results close the dialog as accepted, including NoGuardada. Any other leaves
    // it open with the choices intact, so the user can try again or cancel.
    if (r == ResultadoCopia::Guardada || r == ResultadoCopia::NoGuardada) accept();
}

void TformCrearCopSeg::btnAyudaClick() { MostrarAyuda(kAyudaCopiaSeguridad); }

