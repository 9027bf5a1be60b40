/*
 * Lets the user pick one of three treatments for code labels and type its texts, with a TTracod
 * model holding the state behind the widgets. Control runs in a fixed circle: Leer copies the
 * edits into the model, the model does the work, and Mostrar writes the result back to the
 * widgets. Marking a box, reading a settings file, saving one and accepting all begin with Leer,
 * because the model knows nothing of typed text until then. The check boxes are not read back: the
 * model's Marcada decides which one is on.
 */
#include "variables/ui/FRtracod.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "macros/RegistroDialogos.h"
#include "macros/ui/DialogoReproducibleQt.h"
#include "macros/ui/DialogosInformacion.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/ControlesVariables.h"

namespace {

const char kNombre[] = "TFormtracod";

// The limit counts characters and also applies to setText, so a longer text coming from the model
// is cut when shown, and the next Leer takes the cut text back into the model.
QLineEdit* Campo(const char* nombre, int limite, QWidget* padre) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromUtf8(nombre));
    e->setMaxLength(limite);
    e->setProperty("sinTraducir", true);
    return e;
}

QCheckBox* Opcion(const char* texto, const char* nombre, QWidget* padre) {
    auto* c = new QCheckBox(QString::fromUtf8(texto), padre);
    c->setObjectName(QString::fromUtf8(nombre));
    return c;
}

// Its steps are passed over by the macro interpreter and never replayed.
const RegistroDialogoMacro kMacro({.cabecera = TTracod::kCabecera,
                                   .crear = Reproducible<TFormtracod>({.crear = [](const ContextoDialogo&) {
                                       // The constructor needs a variable besides the owner, so
                                       // the dialog is built by hand here; the context is not
                                       // used.
                                       return std::make_unique<TFormtracod>(PropietarioReproduccion(), std::string());
                                   }}),
                                   .interprete = false});

}  // namespace

// Every widget gets the dialog as its parent, which frees it; the members are plain pointers to
// them.
TFormtracod::TFormtracod(QWidget* owner, const std::string& variable)
    : TDialogo(owner, QString::fromUtf8(kNombre)),
      modelo_(variable),
      checkeli_(Opcion("Eliminar", "Checkeli", this)),
      checkCon_(Opcion("Conservar", "CheckCon", this)),
      checksus_(Opcion("Sustituir", "Checksus", this)),
      texteli_(Campo("Texteli", 500, this)),
      textdesde_(Campo("textdesde", 500, this)),
      texthasta_(Campo("texthasta", 50, this)),
      textquitar_(Campo("textquitar", 500, this)),
      textponer_(Campo("textponer", 500, this)),
      notaHasta_(new QLabel(QStringLiteral("$ hasta fin de texto"), this)) {
    setWindowTitle(QString::fromUtf8(TTracod::kTitulo));
    auto* rejilla = new QGridLayout;
    rejilla->addWidget(checkeli_, 0, 0);
    rejilla->addWidget(new QLabel(QStringLiteral("Cadena :"), this), 0, 1);
    rejilla->addWidget(texteli_, 0, 2, 1, 3);
    rejilla->addWidget(checkCon_, 1, 0);
    rejilla->addWidget(new QLabel(QStringLiteral("Desde:"), this), 1, 1);
    rejilla->addWidget(textdesde_, 1, 2);
    rejilla->addWidget(new QLabel(QStringLiteral("hasta:"), this), 1, 3);
    rejilla->addWidget(texthasta_, 1, 4);
    rejilla->addWidget(notaHasta_, 2, 4);
    rejilla->addWidget(checksus_, 3, 0);
    rejilla->addWidget(new QLabel(QStringLiteral("Cadena :"), this), 3, 1);
    rejilla->addWidget(textquitar_, 3, 2);
    rejilla->addWidget(new QLabel(QStringLiteral("por: "), this), 3, 3);
    rejilla->addWidget(textponer_, 3, 4);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this);
    QPushButton* guardar = BotonDialogo("Guardar definición de tabla", "btnGuaTabTra", this);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(rejilla);
    columna->addLayout(BarraAceptar(this, {abrir, guardar}));
    // The button is found by its object name and used without a null test, so one with that name
    // must exist by now.
    findChild<QPushButton*>(QStringLiteral("btnAyuda"))->hide();
    const std::pair<QCheckBox*, TTracod::Opcion> opciones[] = {
        {checkeli_, TTracod::Opcion::Eliminar}, {checkCon_, TTracod::Opcion::Conservar}, {checksus_, TTracod::Opcion::Sustituir}};
    // The option is copied into each lambda, as the loop's own names are gone by the time a box is
    // toggled.
    for (const auto& [caja, opcion] : opciones)
        connect(caja, &QCheckBox::toggled, this, [this, o = opcion](bool marcado) { Marcar(o, marcado); });
    connect(abrir, &QPushButton::clicked, this, &TFormtracod::btnAbrirClick);
    connect(guardar, &QPushButton::clicked, this, &TFormtracod::btnGuaTabTraClick);
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); });
    TraducirFormulario(this);
    Mostrar();
}

// On cancel tratamiento is left as the caller passed it.
bool TFormtracod::Elegir(QWidget* owner, const std::string& variable, TTratamientoCodigos& tratamiento) {
    TFormtracod dialogo(owner, variable);
    if (dialogo.exec() != QDialog::Accepted) return false;
    tratamiento = dialogo.Modelo().Tratamiento();
    return true;
}

// Takes all five texts, those of disabled edits included. Mostrar rewrites every edit from the
// model, so a change to the model without this call first would wipe what was typed.
void TFormtracod::Leer() {
    modelo_.Texteli = texteli_->text().toStdString();
    modelo_.textdesde = textdesde_->text().toStdString();
    modelo_.texthasta = texthasta_->text().toStdString();
    modelo_.textquitar = textquitar_->text().toStdString();
    modelo_.textponer = textponer_->text().toStdString();
}

void TFormtracod::Mostrar() {
    // setChecked emits toggled when it changes a box. With this flag up Marcar ignores those
    // signals; without it, unchecking Eliminar while showing Sustituir would reach the model as a
    // click by the user.
    mostrando_ = true;
    using O = TTracod::Opcion;
    checkeli_->setChecked(modelo_.Marcada == O::Eliminar);
    checkCon_->setChecked(modelo_.Marcada == O::Conservar);
    checksus_->setChecked(modelo_.Marcada == O::Sustituir);
    const std::pair<QLineEdit*, const std::string*> campos[] = {
        {texteli_, &modelo_.Texteli},     {textdesde_, &modelo_.textdesde}, {texthasta_, &modelo_.texthasta},
        {textquitar_, &modelo_.textquitar}, {textponer_, &modelo_.textponer}};
    for (const auto& [campo, texto] : campos) campo->setText(QString::fromStdString(*texto));
    texteli_->setEnabled(modelo_.Habilitado(O::Eliminar));
    textdesde_->setEnabled(modelo_.Habilitado(O::Conservar));
    texthasta_->setEnabled(modelo_.Habilitado(O::Conservar));
    textquitar_->setEnabled(modelo_.Habilitado(O::Sustituir));
    textponer_->setEnabled(modelo_.Habilitado(O::Sustituir));
    notaHasta_->setVisible(modelo_.Marcada == O::Conservar);
    mostrando_ = false;
}

// Passes a user's click to the model and shows what the model made of it, so the rule on which
// boxes may be on together stays in TTracod.
void TFormtracod::Marcar(TTracod::Opcion opcion, bool marcado) {
    if (mostrando_) return;
    Leer();
    modelo_.Marcar(opcion, marcado);
    Mostrar();
    using O = TTracod::Opcion;
    // The focus comes after Mostrar because a disabled edit cannot take it, and Mostrar is what
    // enables the edits of the marked option. With no option marked the focus stays where it is.
    if (modelo_.Marcada == O::Eliminar) texteli_->setFocus();
    if (modelo_.Marcada == O::Conservar) textdesde_->setFocus();
    if (modelo_.Marcada == O::Sustituir) textquitar_->setFocus();
}

// Mostrar runs whether or not the file was read, so the widgets match the model in both cases.
bool TFormtracod::AbrirInformacion(const std::string& fichero) {
    Leer();
    const bool leido = modelo_.AbrirInformacion(fichero);
    Mostrar();
    return leido;
}

void TFormtracod::btnAbrirClick() {
    const QString fichero = PedirAbrirInformacion(this);
    if (!fichero.isEmpty()) AbrirInformacion(fichero.toStdString());
}

void TFormtracod::btnGuaTabTraClick() {
    PeticionInformacion peticion;
    peticion.hastaPrimerPunto = true;
    const QString fichero = PedirGuardarInformacion(this, peticion);
    // An empty name means that no file was chosen. The edits are read only after this, and
    // Comprobar is not asked, so an incomplete definition can be passed on for saving.
    if (fichero.isEmpty()) return;
    Leer();
    modelo_.GuardarInformacion(fichero.toStdString());
}

void TFormtracod::btnAceptarClick() {
    Leer();
    if (!modelo_.Comprobar()) {
        using O = TTracod::Opcion;
        // CampoVacio picks the slot and must be 0 or 1. With Conservar marked, 0 puts the focus on
        // textdesde_ and 1 on texthasta_; the dialog then stays open.
        QLineEdit* campos[2] = {modelo_.Marcada == O::Eliminar   ? texteli_
                                : modelo_.Marcada == O::Conservar ? textdesde_
                                                                   : textquitar_,
                                modelo_.Marcada == O::Conservar ? texthasta_ : textponer_};
        campos[modelo_.CampoVacio()]->setFocus();
        return;
    }
    accept();
}
