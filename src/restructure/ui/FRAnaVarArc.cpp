#include "restructure/ui/FRAnaVarArc.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Files.h"
#include "restructure/EstudioOrigen.h"
#include "restructure/ui/RejillaClavesFusion.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "transform/ui/DialogoTransformacion.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/FRSelVar.h"

namespace {

constexpr int kAyudaAnaVarArc = 1000;
constexpr int kLongitudNombre = 20;

QLineEdit* CampoNombre(const char* nombre, QWidget* padre) {
    auto* campo = new QLineEdit(padre);
    campo->setObjectName(QString::fromUtf8(nombre));
    campo->setMaxLength(kLongitudNombre);
    MayusculasAlTeclear(*campo);
    return campo;
}

QHBoxLayout* Fila(QWidget* campo, QPushButton* boton) {
    auto* fila = new QHBoxLayout;
    fila->addWidget(campo, 1);
    if (boton) fila->addWidget(boton);
    return fila;
}

}  // namespace

TformVarFicFus::TformVarFicFus(QWidget* owner, int, const std::string& fichero)
    : TDialogo(owner, QStringLiteral("TformVarFicFus")), fichero_(fichero), lista_(new QListWidget(this)) {
    lista_->setObjectName(QStringLiteral("listboxVar"));
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(lista_, 1);
    columna->addLayout(BarraAceptar(this));
    ConectarBarraAceptar(this, [this] { accept(); }, {});
    findChild<QPushButton*>(QStringLiteral("btnAyuda"))->hide();
    connect(lista_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    setWindowTitle(QStringLiteral("Variables del fichero a fusionar"));
    resize(360, 420);
    TraducirFormulario(this);
}

bool TformVarFicFus::Cargar() {
    cargado_ = true;
    if (!LeerEstudioOrigen(estudio_, fichero_)) {
        MostrarError(Traducir("No se puede abrir el fichero") + " " + fichero_, Traducir("Fusionar estudios"));
        return false;
    }
    LlenarLista(*lista_, LineasVariablesFichero(estudio_));
    if (lista_->count() > 0) lista_->setCurrentRow(0);
    return true;
}

void TformVarFicFus::showEvent(QShowEvent* evento) {
    TDialogo::showEvent(evento);
    if (!cargado_) Cargar();
}

std::string TformVarFicFus::Nombre() const {
    const QListWidgetItem* item = lista_->currentItem();
    return item ? NombreDeLineaVariable(item->text().toStdString()) : std::string();
}

TformAnaVarArc::TformAnaVarArc(QWidget* owner)
    : TDialogo(owner, QStringLiteral("TformAnaVarArc"), kAyudaAnaVarArc),
      editNomArc_(new QLineEdit(this)),
      editVar_(CampoNombre("editVar", this)),
      editVarDes_(CampoNombre("editVarDes", this)),
      checkVarCon_(new QCheckBox(QStringLiteral("Utilizar variable contador"), this)),
      editVarConEstAct_(CampoNombre("editVarConEstAct", this)),
      editVarConArc_(CampoNombre("editVarConArc", this)),
      btnVarConEstAct_(BotonDialogo("Seleccionar variable", "btnVarConEstAct", this)),
      btnVarConArc_(BotonDialogo("Seleccionar variable", "btnVarConArc", this)) {
    Montar();
    checkVarConClick();
    setWindowTitle(QStringLiteral("Recuperar variable"));
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TformAnaVarArc::Montar() {
    editNomArc_->setObjectName(QStringLiteral("editNomArc"));
    checkVarCon_->setObjectName(QStringLiteral("checkVarCon"));
    QPushButton* examinar = BotonDialogo("Examinar", "btnNomArc", this);
    QPushButton* variable = BotonDialogo("Seleccionar variable", "btnVar", this);
    QGroupBox* archivo = controles::Grupo("grpNomArc", "Nombre de archivo que contiene la variable", this);
    new QVBoxLayout(archivo);
    static_cast<QVBoxLayout*>(archivo->layout())->addLayout(Fila(editNomArc_, examinar));
    QGroupBox* anadir = controles::Grupo("grpVar", "Variable a añadir", this);
    new QVBoxLayout(anadir);
    static_cast<QVBoxLayout*>(anadir->layout())->addLayout(Fila(editVar_, variable));
    QGroupBox* destino = controles::Grupo("grpVarDes", "Nombre de la variable destino", this);
    new QVBoxLayout(destino);
    static_cast<QVBoxLayout*>(destino->layout())->addLayout(Fila(editVarDes_, nullptr));
    QGroupBox* contador = controles::Grupo("grpVarCon", "Variable contador", this);
    auto* filas = new QVBoxLayout(contador);
    filas->addWidget(checkVarCon_);
    filas->addWidget(EnmarcarControl("grpVarConEstAct", "Variable del estudio actual", editVarConEstAct_, this));
    filas->addWidget(btnVarConEstAct_);
    filas->addWidget(EnmarcarControl("grpVarConArc", "Variable del archivo", editVarConArc_, this));
    filas->addWidget(btnVarConArc_);
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    auto* columna = new QVBoxLayout(this);
    for (QWidget* w : {static_cast<QWidget*>(archivo), static_cast<QWidget*>(anadir), static_cast<QWidget*>(destino),
                       static_cast<QWidget*>(contador)})
        columna->addWidget(w);
    columna->addLayout(BarraAceptar(this, {restablecer}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, {});
    // The dialog has a help context but no help button.
    findChild<QPushButton*>(QStringLiteral("btnAyuda"))->hide();
    connect(examinar, &QPushButton::clicked, this, &TformAnaVarArc::btnNomArcClick);
    connect(variable, &QPushButton::clicked, this, &TformAnaVarArc::btnVarClick);
    connect(btnVarConEstAct_, &QPushButton::clicked, this, &TformAnaVarArc::btnVarConEstActClick);
    connect(btnVarConArc_, &QPushButton::clicked, this, &TformAnaVarArc::btnVarConArcClick);
    connect(checkVarCon_, &QCheckBox::toggled, this, &TformAnaVarArc::checkVarConClick);
    connect(restablecer, &QPushButton::clicked, this, &TformAnaVarArc::btnRestClick);
    connect(editVar_, &QLineEdit::textChanged, this, [this](const QString& texto) {
        editVarDes_->setText(QString::fromStdString(EstudioActual().NombreVariableLibre(texto.toStdString())));
    });
    resize(520, 480);
}

void TformAnaVarArc::btnNomArcClick() {
    const QString fichero =
        PedirFichero(this, ModoFichero::Abrir, Tr(QStringLiteral("Nombre de archivo que contiene la variable")),
                     editNomArc_->text(), Tr(QStringLiteral("Estudios Quorva Tolmire")) + QStringLiteral(" (*.qtv)"),
                     QStringLiteral("qtv"));
    if (fichero.isEmpty()) return;
    editNomArc_->setText(fichero);
    editNomArc_->setFocus();
}

std::string TformAnaVarArc::ElegirDelFichero(int numero) {
    const std::string fichero = editNomArc_->text().toStdString();
    if (!files::FileExists(fichero)) {
        MostrarError(Traducir("No se encuentra el archivo") + " \r" + fichero, Traducir("Recuperar variable"));
        return {};
    }
    TformVarFicFus picker(this, numero, fichero);
    picker.setWindowTitle(Tr(QStringLiteral("Variables del archivo")));
    return picker.exec() == QDialog::Accepted ? picker.Nombre() : std::string();
}

void TformAnaVarArc::ElegidaDelFichero(const std::string& nombre, bool contador) {
    if (nombre.empty()) return;
    if (contador) {
        editVarConArc_->setText(QString::fromStdString(nombre));
        return;
    }
    editVar_->setText(QString::fromStdString(nombre));
    editVar_->setFocus();
}

void TformAnaVarArc::btnVarClick() { ElegidaDelFichero(ElegirDelFichero(0), false); }
void TformAnaVarArc::btnVarConArcClick() { ElegidaDelFichero(ElegirDelFichero(3), true); }

void TformAnaVarArc::btnVarConEstActClick() {
    std::string nombre;
    if (TformSelVar::Elegir(this, TiposVariable({3}), false, nombre)) editVarConEstAct_->setText(QString::fromStdString(nombre));
}

void TformAnaVarArc::checkVarConClick() {
    const bool activo = checkVarCon_->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(editVarConEstAct_), static_cast<QWidget*>(editVarConArc_),
                       static_cast<QWidget*>(btnVarConEstAct_), static_cast<QWidget*>(btnVarConArc_)})
        w->setEnabled(activo);
    if (activo) editVarConEstAct_->setFocus();
}

void TformAnaVarArc::btnRestClick() {
    editNomArc_->clear();
    editVar_->clear();
    editVarDes_->clear();
    editNomArc_->setFocus();
}

void TformAnaVarArc::btnAceptarClick() {
    recuperar_.Fichero = editNomArc_->text().toStdString();
    recuperar_.Variable = editVar_->text().toStdString();
    recuperar_.Destino = editVarDes_->text().toStdString();
    recuperar_.UsarContador = checkVarCon_->isChecked();
    recuperar_.ContadorActual = editVarConEstAct_->text().toStdString();
    recuperar_.ContadorArchivo = editVarConArc_->text().toStdString();
    if (const auto campo = recuperar_.Aceptar()) {
        (*campo == CampoAnaVarArc::ContadorActual  ? editVarConEstAct_
         : *campo == CampoAnaVarArc::ContadorArchivo ? editVarConArc_
                                                     : editNomArc_)
            ->setFocus();
        return;
    }
    if (TFormPrinc* principal = PrincipalDelDialogo(this)) principal->RefrescarEstudio();
    accept();
}
