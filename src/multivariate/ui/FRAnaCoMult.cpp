/*
 * Edits the settings of a multiple correspondence analysis kept in analisis_, which also runs it.
 * The arrow buttons and the right-button drags change analisis_.Columnas directly and refill the
 * second list from it, so that its rows and Columnas stay in the same order. The four check boxes
 * are copied in by Tomar and written back by Mostrar, and the accept passes a callback that asks
 * which of the chosen variables are active.
 */
#include "multivariate/ui/FRAnaCoMult.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "multivariate/ui/FRAnacoMultAct.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "tabulation/ui/ArrastreListas.h"
#include "variables/ui/BarraInformacion.h"
#include "variables/ui/ControlesDialogo.h"

namespace {

constexpr int kAyudaAnacoMultiple = 1000;

// Variables without codes are left out, so a row number in the first list is not a variable's
// index.
std::vector<int> ConCodigos() {
    std::vector<int> v;
    for (int i = 0; i < NumVariables(); ++i)
        if (EstudioActual().Variable(i)->NumCodigos() != 0) v.push_back(i);
    return v;
}

QCheckBox* Casilla(const char* nombre, const char* texto, QWidget* padre) {
    auto* c = new QCheckBox(QString::fromUtf8(texto), padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

}  // namespace

TformAnaCoMult::TformAnaCoMult(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorAnacoMultiple(), QStringLiteral("TformAnaCoMult"), kAyudaAnacoMultiple,
                             {.bloquear = true}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)) {
    setWindowTitle(QString::fromUtf8(kTituloDialogoAnacoMultiple));
    Montar();
    Mostrar();
    Boton("btnEnsPro")->setEnabled(listboxVar_->count() > 0);
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

TformAnaCoMult::~TformAnaCoMult() = default;

QPushButton* TformAnaCoMult::Boton(const char* nombre) const {
    return findChild<QPushButton*>(QString::fromLatin1(nombre));
}

void TformAnaCoMult::Montar() {
    QPushButton* anadir = controles::Boton("btnVarCol2", ">", this);
    QPushButton* quitar = controles::Boton("btncolVar2", "<", this);
    connect(anadir, &QPushButton::clicked, this, &TformAnaCoMult::btnVarCol2Click);
    connect(quitar, &QPushButton::clicked, this, &TformAnaCoMult::btncolVar2Click);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(anadir, quitar));
    listas->addWidget(EnmarcarControl("grpSeleccionadas", "Seleccionadas", listboxCol_, this), 1);
    checkRej_ = Casilla("CheckRej", "Salida a rejilla", this);
    checkInfor_ = Casilla("CheckInfor", "Salida a la página de resultados", this);
    checkVar_ = Casilla("CheckVar", "Crear variables", this);
    mosGra_ = Casilla("MosGra", "Representación gráfica", this);
    // The chart needs the grid: unticking the grid unticks it, and the next handler undoes a tick
    // given without the grid. The untick fires toggled again, with marcada false, and stops there.
    connect(checkRej_, &QCheckBox::toggled, this, [this](bool marcada) {
        if (!marcada) mosGra_->setChecked(false);
    });
    connect(mosGra_, &QCheckBox::toggled, this, [this](bool marcada) {
        if (marcada && !checkRej_->isChecked()) mosGra_->setChecked(false);
    });
    auto* casillas = new QHBoxLayout;
    for (QCheckBox* c : {checkRej_, checkInfor_, checkVar_, mosGra_}) casillas->addWidget(c);
    casillas->addStretch();
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(casillas);
    columna->addLayout(BarraInformacion(this, listboxVar_, "btnGuaTab"));
    // With two lists, a drag between different ones can only add or remove, so the source alone
    // decides which handler runs.
    new ArrastreListas(
        this, {listboxVar_, listboxCol_}, [](const QListWidget* origen, const QListWidget* destino) { return origen != destino; },
        [this](QListWidget* origen, QListWidget*) {
            if (origen == listboxVar_)
                btnVarCol2Click();
            else
                btncolVar2Click();
        },
        Qt::RightButton);
    resize(600, 480);
}

void TformAnaCoMult::Mostrar() {
    controles::LlenarListaVariables(listboxVar_, ConCodigos());
    controles::LlenarListaVariables(listboxCol_, analisis_.Columnas);
    // checkRej_ goes before mosGra_: in the other order, with both stored as true and both boxes
    // still unticked, the handler on mosGra_ would find no grid and undo the chart's tick.
    checkRej_->setChecked(analisis_.CheckRej);
    checkInfor_->setChecked(analisis_.CheckInfor);
    checkVar_->setChecked(analisis_.CheckVar);
    mosGra_->setChecked(analisis_.MosGra);
}

void TformAnaCoMult::Tomar() {
    analisis_.CheckRej = checkRej_->isChecked();
    analisis_.CheckInfor = checkInfor_->isChecked();
    analisis_.CheckVar = checkVar_->isChecked();
    analisis_.MosGra = mosGra_->isChecked();
}

void TformAnaCoMult::btnVarCol2Click() {
    // Rows from this count on are the newly added ones, selected below so that the opposite arrow
    // can take them back at once.
    const int antes = listboxCol_->count();
    for (int v : controles::IndicesSeleccionados(listboxVar_)) analisis_.Anadir(v);
    listboxVar_->clearSelection();
    controles::LlenarListaVariables(listboxCol_, analisis_.Columnas);
    for (int i = antes; i < listboxCol_->count(); ++i) listboxCol_->item(i)->setSelected(true);
}

void TformAnaCoMult::btncolVar2Click() {
    const std::vector<int> posiciones = controles::PosicionesSeleccionadas(listboxCol_);
    // From the back, so that an erase does not shift the positions still to be handled; with 0 and
    // 2 selected of three, 2 goes first and then 0, leaving the middle one.
    for (auto p = posiciones.rbegin(); p != posiciones.rend(); ++p) analisis_.Columnas.erase(analisis_.Columnas.begin() + *p);
    controles::LlenarListaVariables(listboxCol_, analisis_.Columnas);
}

void TformAnaCoMult::btnRestClick() {
    analisis_.Restablecer();
    // Only the list is refilled; the check boxes keep their ticks, which the next Tomar writes
    // into analisis_ again.
    controles::LlenarListaVariables(listboxCol_, analisis_.Columnas);
}

bool TformAnaCoMult::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = analisis_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TformAnaCoMult::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return analisis_.GuardarInformacion(fichero);
}

void TformAnaCoMult::btnAceptarClick() {
    Tomar();
    // Emptied first so that a replay does not reuse the callback of an earlier accept.
    analisis_.SeleccionarActivas = {};
    if (preguntarActivas_)
        analisis_.SeleccionarActivas = [this](const TDialogoAnacoMultiple&, std::vector<int>& activas) {
            // The names are read when the engine asks, in row order, so the window's lines follow
            // Columnas.
            std::vector<std::string> nombres;
            for (int i = 0; i < listboxCol_->count(); ++i) nombres.push_back(listboxCol_->item(i)->text().toStdString());
            TFormAnacoMultAct ventana(this, nombres);
            if (ventana.exec() != QDialog::Accepted) return false;
            activas = ventana.ListaActivas();
            return true;
        };
    analisis_.Aceptar(AccionesInterfaz());
}

void TformAnaCoMult::Reproducir() {
    // Lowered for this accept alone; the next manual one asks again.
    preguntarActivas_ = false;
    btnAceptarClick();
    preguntarActivas_ = true;
}
