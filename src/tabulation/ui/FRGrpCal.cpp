/*
 * Edits which study variables form calculation groups and in which modes. All state lives in
 * definicion_: each handler changes it and then calls Mostrar, which rewrites both lists and both
 * check boxes from it. List rows are matched to variables by position alone, so the lists must be
 * refilled whenever the vectors change. A definition can also be read from or saved to a file, and
 * accepting hands it to Aceptar, which decides whether the dialog may close.
 */
#include "tabulation/ui/FRGrpCal.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "macros/ui/DialogosInformacion.h"
#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "tabulation/ui/ArrastreListas.h"
#include "tabulation/ui/ControlesTabla.h"
#include "variables/ui/FRProVar.h"
#include "variables/ui/ImagenesTipos.h"

namespace {

const char kNombre[] = "TformGrpCal";

// Row i ends up showing variables[i], the correspondence Elegidas depends on, so no index may be
// skipped. Each index must name an existing variable, because the result of VariablePorIndice is
// dereferenced unchecked.
void Llenar(TImageListBox* lista, const std::vector<int>& variables) {
    lista->clear();
    // Pictures are assigned by row number, so the old ones are removed along with the rows they
    // belonged to.
    lista->BorrarImagenes();
    for (int v : variables) {
        const TVariable& var = *VariablePorIndice(v)->Objeto;
        lista->addItem(QString::fromStdString(var.Nombre()));
        lista->AsignarImagen(lista->count() - 1, ImagenTipoVariable(var.TipoVisual()));
    }
}

}  // namespace

TformGrpCal::TformGrpCal(QWidget* owner)
    : TDialogo(owner, QString::fromUtf8(kNombre), kContextoAyuda), definicion_(TDefinicionGruposCalculo::DelEstudio()) {
    setWindowTitle(QString::fromUtf8(kTituloGruposCalculo));
    auto* grupoVar = new QGroupBox(QStringLiteral("Variables"), this);
    auto* grupoCal = new QGroupBox(QStringLiteral("Grupos cálculo"), this);
    listboxVar = ListaVariablesTabla("listboxVar", grupoVar);
    listboxGruCal = ListaVariablesTabla("listboxGruCal", grupoCal);
    (new QVBoxLayout(grupoVar))->addWidget(listboxVar);
    (new QVBoxLayout(grupoCal))->addWidget(listboxGruCal);
    QPushButton* der = BotonTabla(QStringLiteral(">"), "btnDer", this, "Pasar variables a grupos de cálculo");
    QPushButton* izq = BotonTabla(QStringLiteral("<"), "btnIzq", this, "Eliminar variables de grupos de cálculo");
    der->setProperty("sinTraducir", true);
    izq->setProperty("sinTraducir", true);
    auto* flechas = new QVBoxLayout;
    flechas->addStretch();
    flechas->addWidget(der);
    flechas->addWidget(izq);
    flechas->addStretch();
    auto* listas = new QHBoxLayout;
    listas->addWidget(grupoVar, 1);
    listas->addLayout(flechas);
    listas->addWidget(grupoCal, 1);
    checkActOpc = new QCheckBox(QStringLiteral("Grupos unitarios"), this);
    checkActOpc->setObjectName(QStringLiteral("checkActOpc"));
    CheckActCom = new QCheckBox(QStringLiteral("Grupos combinados"), this);
    CheckActCom->setObjectName(QStringLiteral("CheckActCom"));
    auto* modos = new QHBoxLayout;
    modos->addWidget(checkActOpc);
    modos->addWidget(CheckActCom);
    modos->addStretch();
    QPushButton* ayuda = BotonTabla(QStringLiteral("Ayuda"), "btnAyuda", this, "Ayuda");
    QPushButton* ensPro = BotonTabla(QStringLiteral("Enseña propiedades"), "btnEnsPro", this, "Enseña propiedades");
    QPushButton* rest = BotonTabla(QStringLiteral("Restablecer"), "btnRest", this, "Restablecer");
    QPushButton* guardar = BotonTabla(QStringLiteral("Guardar definición de tabla"), "btnGuaTab", this, "Guardar definición de tabla");
    QPushButton* abrir = BotonTabla(QStringLiteral("Abrir información"), "btnAbrir", this, "Abrir información");
    btnAceptar = BotonTabla(QStringLiteral("&Aceptar"), "btnAceptar", this);
    QPushButton* cancelar = BotonTabla(QStringLiteral("&Cancelar"), "btnCancelar", this);
    btnAceptar->setDefault(true);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {ayuda, ensPro, rest, guardar, abrir}) botones->addWidget(b);
    botones->addStretch();
    botones->addWidget(btnAceptar);
    botones->addWidget(cancelar);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(modos);
    columna->addLayout(botones);

    connect(der, &QPushButton::clicked, this, &TformGrpCal::btnDerClick);
    connect(izq, &QPushButton::clicked, this, &TformGrpCal::btnIzqClick);
    // The clicked signal comes from the user only. Mostrar calls setChecked, which would fire
    // toggled and lead back into the handlers.
    connect(checkActOpc, &QCheckBox::clicked, this, &TformGrpCal::checkActOpcClick);
    connect(CheckActCom, &QCheckBox::clicked, this, &TformGrpCal::CheckActComClick);
    connect(rest, &QPushButton::clicked, this, &TformGrpCal::btnRestClick);
    connect(ensPro, &QPushButton::clicked, this, &TformGrpCal::btnEnsProClick);
    connect(guardar, &QPushButton::clicked, this, &TformGrpCal::btnGuaTabClick);
    connect(abrir, &QPushButton::clicked, this, &TformGrpCal::btnAbrirClick);
    connect(ayuda, &QPushButton::clicked, this, [] { MostrarAyuda(kContextoAyuda); });
    connect(btnAceptar, &QPushButton::clicked, this, &TformGrpCal::btnAceptarClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // A drop is accepted only between two different lists, and SoltarEn turns it into the matching
    // arrow button's action.
    new ArrastreListas(
        this, {listboxVar, listboxGruCal}, [](const QListWidget* o, const QListWidget* d) { return o != d; },
        [this](QListWidget* o, QListWidget* d) { SoltarEn(o, d); });
    Mostrar();
    RestaurarGeometria(this, QString::fromUtf8(kNombre));
    TraducirFormulario(this);
}

// Must follow every change of definicion_. Refilling the lists also loses the selection, so
// handlers read the selected rows before they change anything.
void TformGrpCal::Mostrar() {
    Llenar(listboxVar, definicion_.Variables);
    Llenar(listboxGruCal, definicion_.Grupo);
    checkActOpc->setChecked(definicion_.Unitarios);
    CheckActCom->setChecked(definicion_.Combinados);
    // Whether a mode can be ticked is also decided by the definition, so the enabled state is
    // refreshed together with the ticks.
    checkActOpc->setEnabled(definicion_.UnitariosActivo);
    CheckActCom->setEnabled(definicion_.CombinadosActivo);
}

// Translates selected rows into variable indices. The vector must be the one the list was filled
// from: with variables {4, 7, 9} and rows 0 and 2 selected the result is {4, 9}.
std::vector<int> TformGrpCal::Elegidas(const QListWidget* lista, const std::vector<int>& variables) const {
    std::vector<int> elegidas;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->isSelected()) elegidas.push_back(variables[static_cast<std::size_t>(i)]);
    return elegidas;
}

void TformGrpCal::btnDerClick() {
    // Elegidas returns its own vector, so Pasar can rearrange definicion_.Variables without
    // disturbing the indices it was given.
    definicion_.Pasar(Elegidas(listboxVar, definicion_.Variables));
    Mostrar();
}

void TformGrpCal::btnIzqClick() {
    definicion_.Quitar(Elegidas(listboxGruCal, definicion_.Grupo));
    Mostrar();
}

void TformGrpCal::checkActOpcClick() {
    // The definition takes the new state and Mostrar then shows what it made of it, including any
    // effect on the other mode.
    definicion_.MarcarUnitarios(checkActOpc->isChecked());
    Mostrar();
}

void TformGrpCal::CheckActComClick() {
    definicion_.MarcarCombinados(CheckActCom->isChecked());
    Mostrar();
}

void TformGrpCal::btnRestClick() {
    definicion_.Restablecer();
    Mostrar();
}

void TformGrpCal::btnEnsProClick() {
    // Takes the selection of the variables list only; rows selected in the groups list are not
    // shown.
    TformProVar::Mostrar(this, EstudioActual(), Elegidas(listboxVar, definicion_.Variables));
}

bool TformGrpCal::AbrirInformacion(const std::string& fichero) {
    const bool leido = definicion_.Leer(fichero);
    // Done after reading, because only then are the groups known, and done even when the reading
    // failed.
    if (reabrir_) definicion_.CompletarVariables();
    // The mark serves for one reading; the next file is read without completing the list.
    reabrir_ = false;
    Mostrar();
    return leido;
}

// Only prepares the state: the widgets keep their old content until AbrirInformacion reads the
// text and calls Mostrar.
void TformGrpCal::PrepararReapertura() {
    definicion_.Vaciar();
    reabrir_ = true;
}

void TformGrpCal::btnGuaTabClick() {
    const QString fichero = PedirGuardarInformacion(this, {.hastaPrimerPunto = true});
    // An empty name means no file was chosen, and nothing is written.
    if (!fichero.isEmpty()) definicion_.Guardar(fichero.toStdString());
}

void TformGrpCal::btnAbrirClick() {
    const QString fichero = PedirAbrirInformacion(this);
    if (fichero.isEmpty()) return;
    // A file opened by the user starts from a restored definition, whereas a direct call to
    // AbrirInformacion reads over the current one. With no file chosen the function has already
    // returned and the definition is untouched.
    definicion_.Restablecer();
    AbrirInformacion(fichero.toStdString());
}

void TformGrpCal::btnAceptarClick() {
    // When the definition is not accepted the dialog stays open with its content.
    if (definicion_.Aceptar()) accept();
}

// What moves is the whole selection of the source list, just as with the arrow buttons. Other
// pairs of lists do nothing.
void TformGrpCal::SoltarEn(QListWidget* origen, QListWidget* destino) {
    if (origen == listboxVar && destino == listboxGruCal) btnDerClick();
    if (origen == listboxGruCal && destino == listboxVar) btnIzqClick();
}
