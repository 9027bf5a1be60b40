/*
 * Runs one dialog in two modes by building every control and then hiding the ones the mode does
 * not use. Mostrar fills the controls from escalas_ and Tomar writes them back, which happens
 * before settings are read, saved or run. In between, elector_ handles the two variable lists and
 * the alignment buttons format their memos, all without touching escalas_.
 */
#include "stats/ui/FREscalas.h"

#include <QCheckBox>
#include <algorithm>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/BarraInformacion.h"
#include "variables/ui/ControlesDialogo.h"

namespace {

constexpr int kAyudaEscalas = 38;
constexpr int kAyudaFiabilidad = 1008;
// The position is the alignment code used throughout: 0 left, 1 centre, 2 right. The same word
// serves as button caption and as object name suffix, giving for example "GrupoCabCentro".
// Reordering the entries would change what a stored alignment means.
constexpr const char* kAlineaciones[] = {"Izquierda", "Centro", "Derecha"};

// The caption is decoded as UTF-8 because it can hold accented letters, as in "Método Normal";
// object names here are plain ASCII. Casilla follows the same rule.
QRadioButton* Radio(const char* nombre, const char* texto, QWidget* padre) {
    auto* r = new QRadioButton(QString::fromUtf8(texto), padre);
    r->setObjectName(QString::fromLatin1(nombre));
    return r;
}

QCheckBox* Casilla(const char* nombre, const char* texto, QWidget* padre) {
    auto* c = new QCheckBox(QString::fromUtf8(texto), padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

// Codes other than 1 and 2 fall back to left.
Qt::Alignment Alineacion(int a) { return a == 1 ? Qt::AlignHCenter : a == 2 ? Qt::AlignRight : Qt::AlignLeft; }

// The whole text of the memo aligned.
void Alinear(QTextEdit* memo, int a) {
    QTextCursor cursor(memo->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat formato;
    formato.setAlignment(Alineacion(a));
    // Merging changes just the alignment of the existing paragraphs, as it is the one property set
    // in formato; their other block properties are kept.
    cursor.mergeBlockFormat(formato);
    // The default option covers paragraphs that carry no alignment of their own. It is read,
    // changed and set again so that its other settings survive.
    QTextOption opcion = memo->document()->defaultTextOption();
    opcion.setAlignment(Alineacion(a));
    memo->document()->setDefaultTextOption(opcion);
}

// Gives the position of the checked button, which is the alignment code, and 0 (left) when none is
// checked.
int Marcado(const std::array<QRadioButton*, 3>& botones) {
    for (std::size_t i = 0; i < botones.size(); ++i)
        if (botones[i]->isChecked()) return static_cast<int>(i);
    return 0;
}

}  // namespace

// elector_ takes references to both lists, so it must stay declared after them in the class:
// members are initialised in declaration order. RestaurarGeometria follows Montar, whose resize
// would otherwise replace the restored size.
TformEscalas::TformEscalas(QWidget* owner, ModoEscalas modo)
    : TDialogoTransformacion(owner, DescriptorEscalas(modo), QStringLiteral("TformEscalas"),
                             modo == ModoEscalas::Escalas ? kAyudaEscalas : kAyudaFiabilidad,
                             {.bloquear = true, .ocupado = true}),
      escalas_(modo),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxFil_(ListaVariablesMarco("listboxFil", this, true)),
      elector_(this, *listboxVar_, *listboxFil_, FormaElector::Copiar) {
    setWindowTitle(QString::fromUtf8(kTituloEscalas));
    setModal(false);
    // The dialog is modeless, so this flag keeps it in front while the user works in other
    // windows. It is set before the dialog is shown because changing window flags hides a visible
    // window.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    Montar();
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

// Builds the header or the footer block. The three buttons have the group as parent, which makes
// them exclusive among themselves and leaves the other block's choice alone. clic is the member
// function that receives the code of the pressed button.
QGroupBox* TformEscalas::GrupoTexto(const char* nombre, const char* titulo, QTextEdit* memo,
                                    std::array<QRadioButton*, 3>& botones, void (TformEscalas::*clic)(int)) {
    QGroupBox* grupo = controles::Grupo(nombre, titulo, this);
    memo->setParent(grupo);
    // Formatted text is pasted as plain text, in line with Tomar, which stores only the plain
    // text.
    memo->setAcceptRichText(false);
    memo->setFixedHeight(56);
    auto* radios = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::string(nombre) + kAlineaciones[i];
        botones[static_cast<std::size_t>(i)] = Radio(n.c_str(), kAlineaciones[i], grupo);
        radios->addWidget(botones[static_cast<std::size_t>(i)]);
        // clic and i are captured by value because they are gone when the click arrives. The
        // clicked signal fires on user action and not on setChecked, so Mostrar has to align the
        // memos itself.
        connect(botones[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, clic, i] { (this->*clic)(i); });
    }
    auto* fila = new QHBoxLayout(grupo);
    fila->addWidget(memo, 1);
    fila->addLayout(radios);
    return grupo;
}

void TformEscalas::Montar() {
    const bool escalas = escalas_.Modo() == ModoEscalas::Escalas;
    QPushButton* aFil = controles::Boton("btnVarFil", ">", this);
    QPushButton* deFil = controles::Boton("btnFilVar", "<", this);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(aFil, deFil));
    listas->addWidget(EnmarcarControl("grpFilas", "Filas", listboxFil_, this), 1);

    estudioGrp_ = controles::Grupo("EstudioGrp", "Estudios", this);
    auto* columnaMetodos = new QVBoxLayout(estudioGrp_);
    metodos_[0] = Radio("MetodoNormal", "Método Normal", estudioGrp_);
    metodos_[1] = Radio("MetodoCovarianzas", "Método de las covarianzas", estudioGrp_);
    for (QRadioButton* r : metodos_) columnaMetodos->addWidget(r);
    checkGraf_ = Casilla("CheckGraf", "Realizar gráfico de perfil", this);
    tipoSalida_ = controles::Grupo("TipoSalida", "Tipo de salida", this);
    auto* columnaSalida = new QVBoxLayout(tipoSalida_);
    editCheck_ = Casilla("EditCheck", "Salida al editor", tipoSalida_);
    tablaCheck_ = Casilla("TablaCheck", "Salida a una rejilla", tipoSalida_);
    columnaSalida->addWidget(editCheck_);
    columnaSalida->addWidget(tablaCheck_);
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(estudioGrp_);
    opciones->addWidget(checkGraf_);
    opciones->addWidget(tipoSalida_);
    opciones->addStretch(1);
    memoCab_ = new QTextEdit(this);
    memoCab_->setObjectName(QStringLiteral("MemoCabTab"));
    memoPie_ = new QTextEdit(this);
    memoPie_->setObjectName(QStringLiteral("MemoPieTab"));
    grupoCab_ = GrupoTexto("GrupoCab", "Texto cabecera tabla ", memoCab_, alineacionCab_, &TformEscalas::RadioCabIzqClick);
    grupoPie_ = GrupoTexto("GrupoPie", "Texto pie tabla ", memoPie_, alineacionPie_, &TformEscalas::RadioPieIzqClick);

    // Hidden controls still exist, so Mostrar and Tomar can use them in both modes without testing
    // for null.
    estudioGrp_->setVisible(!escalas);
    // The profile chart is offered only in scales mode and only while neither kind of calculation
    // group is reported. Tomar relies on this visibility to decide whether the tick counts.
    checkGraf_->setVisible(escalas && !GruposCalculoCom() && !GruposCalculoUni());
    tipoSalida_->setVisible(escalas);
    grupoCab_->setVisible(escalas);
    grupoPie_->setVisible(escalas);

    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(opciones);
    columna->addWidget(grupoCab_);
    columna->addWidget(grupoPie_);
    columna->addLayout(BarraInformacion(this, listboxVar_, "btnGuaTab"));
    findChild<QPushButton*>(QStringLiteral("btnEnsPro"))->setEnabled(listboxVar_->count() > 0);
    connect(aFil, &QPushButton::clicked, this, &TformEscalas::btnVarFilClick);
    connect(deFil, &QPushButton::clicked, this, &TformEscalas::btnFilVarClick);
    resize(600, escalas ? 560 : 420);
}

// The left list gets every study variable by index, so 4 variables give 0, 1, 2, 3; the right one
// gets the variables of the engine's rows, in row order.
void TformEscalas::Mostrar() {
    std::vector<int> todas(static_cast<std::size_t>(NumVariables()));
    for (std::size_t i = 0; i < todas.size(); ++i) todas[i] = static_cast<int>(i);
    std::vector<int> filas;
    for (const TFilaBasica& f : escalas_.Filas) filas.push_back(f.Variable);
    controles::LlenarListaVariables(listboxVar_, todas);
    controles::LlenarListaVariables(listboxFil_, filas);
    // Only the value 1 selects the covariance method; any other shows as the normal one, and the
    // next Tomar stores it as 0.
    metodos_[escalas_.Estudios == 1 ? 1 : 0]->setChecked(true);
    checkGraf_->setChecked(escalas_.CheckGraf);
    editCheck_->setChecked(escalas_.EditCheck);
    tablaCheck_->setChecked(escalas_.TablaCheck);
    memoCab_->setPlainText(QString::fromStdString(escalas_.CabTab));
    memoPie_->setPlainText(QString::fromStdString(escalas_.PieTab));
    // Clamped because the value indexes an array of three buttons.
    alineacionCab_[static_cast<std::size_t>(std::clamp(escalas_.AliCabTab, 0, 2))]->setChecked(true);
    alineacionPie_[static_cast<std::size_t>(std::clamp(escalas_.AliPieTab, 0, 2))]->setChecked(true);
    // Done after setPlainText, since Alinear formats the paragraphs present at that moment.
    Alinear(memoCab_, escalas_.AliCabTab);
    Alinear(memoPie_, escalas_.AliPieTab);
}

// Rebuilds the settings instead of patching them. Restablecer has to come first, as a later reset
// could undo values just taken; the fields written after it are the same ones Mostrar reads.
void TformEscalas::Tomar() {
    escalas_.Restablecer();
    for (const int i : elector_.Elegidas()) escalas_.Anadir(i);
    escalas_.Estudios = metodos_[1]->isChecked() ? 1 : 0;
    // isHidden tells whether the box itself was hidden, whereas isVisible would also be false
    // while the dialog is not yet on screen. A tick in a hidden box is stored as false.
    escalas_.CheckGraf = !checkGraf_->isHidden() && checkGraf_->isChecked();
    escalas_.EditCheck = editCheck_->isChecked();
    escalas_.TablaCheck = tablaCheck_->isChecked();
    escalas_.CabTab = memoCab_->toPlainText().toStdString();
    escalas_.PieTab = memoPie_->toPlainText().toStdString();
    escalas_.AliCabTab = Marcado(alineacionCab_);
    escalas_.AliPieTab = Marcado(alineacionPie_);
}

void TformEscalas::btnVarFilClick() { elector_.Elegir(); }

void TformEscalas::btnFilVarClick() { elector_.Devolver(); }

// Acts on the row list alone: the method, output choices, texts and alignments stay as they are,
// and the engine learns of the change at the next Tomar.
void TformEscalas::btnRestClick() { elector_.DevolverTodas(); }

void TformEscalas::RadioCabIzqClick(int alineacion) { Alinear(memoCab_, alineacion); }

void TformEscalas::RadioPieIzqClick(int alineacion) { Alinear(memoPie_, alineacion); }

// The controls are stored first and shown again whatever the outcome, so after a failed read the
// values the engine left alone come back.
bool TformEscalas::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = escalas_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TformEscalas::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return escalas_.GuardarInformacion(fichero);
}

void TformEscalas::btnAceptarClick() {
    Tomar();
    escalas_.Aceptar(AccionesInterfaz());
}
