/*
 * Collects the variables to represent and two numeric axes, then runs the chart of means. Both
 * lists and both combos carry study variable indices, not positions, and grafico_ gathers the
 * choice: the arrow buttons edit its Columnas at once, while the axes are read only on accept. The
 * guard taken at construction is released in done, through which both accept and reject pass.
 */
#include "multivariate/ui/FRAnacoDlgGra.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaGraficoMedias = 6;

// Fills a combo with the numeric variables, keeping each variable's index as item data. If elegido
// is out of range the selection stays as Qt left it: with a single numeric variable, asking for
// item 1 leaves item 0, and with none the index is -1.
QComboBox* Eje(const char* nombre, const std::vector<int>& numericas, int elegido, QWidget* padre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setProperty("sinTraducir", true);
    for (int v : numericas) c->addItem(QString::fromStdString(EstudioActual().Variable(v)->Nombre()), v);
    if (elegido < c->count()) c->setCurrentIndex(elegido);
    return c;
}

}  // namespace

// Members are initialised in the order of their declaration, so numericas_ is ready before the two
// Eje calls read it; keep it declared ahead of the combos.
TFormAnacoDlgGra::TFormAnacoDlgGra(QWidget* owner)
    : TDialogo(owner, QStringLiteral("TFormAnacoDlgGra"), kAyudaGraficoMedias),
      guardia_(true, false),
      numericas_(VariablesNumericasGrafico()),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      comboX_(Eje("ComboEjeX", numericas_, 0, this)),
      comboY_(Eje("ComboEjeY", numericas_, 1, this)) {
    setWindowTitle(QString::fromUtf8(kTituloGraficoMedias));
    std::vector<int> todas(static_cast<std::size_t>(NumVariables()));
    for (std::size_t i = 0; i < todas.size(); ++i) todas[i] = static_cast<int>(i);
    controles::LlenarListaVariables(listboxVar_, todas);
    QPushButton* a = controles::Boton("btnVarCol2", ">", this);
    QPushButton* b = controles::Boton("btncolVar2", "<", this);
    connect(a, &QPushButton::clicked, this, &TFormAnacoDlgGra::btnVarCol2Click);
    connect(b, &QPushButton::clicked, this, &TFormAnacoDlgGra::btncolVar2Click);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(a, b));
    listas->addWidget(EnmarcarControl("grpRepresentar", "Representar", listboxCol_, this), 1);
    auto* ejes = new QHBoxLayout;
    ejes->addWidget(EnmarcarControl("grpEjeX", "Eje X", comboX_, this), 1);
    ejes->addWidget(EnmarcarControl("grpEjeY", "Eje Y", comboY_, this), 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(ejes);
    columna->addLayout(BarraAceptar(this));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [] { MostrarAyuda(kAyudaGraficoMedias); });
    resize(560, 420);
    TraducirFormulario(this);
}

TFormAnacoDlgGra::~TFormAnacoDlgGra() = default;

void TFormAnacoDlgGra::showEvent(QShowEvent* evento) {
    TDialogo::showEvent(evento);
    if (!SinEjes()) return;
    MostrarError(Traducir("No hay suficientes variables numéricas"), Traducir(kTituloGraficoMedias));
    // The rejection waits for the event loop, so the dialog is not closed from inside its own show
    // event; with this as context, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this] { reject(); });
}

void TFormAnacoDlgGra::done(int resultado) {
    guardia_.Soltar();
    TDialogo::done(resultado);
}

// Appends the selected variables that are not yet in Columnas, then leaves just the new ones
// selected on the right. With Columnas {4} and a selection of 2 and 4, Columnas becomes {4, 2} and
// only 2 is marked.
void TFormAnacoDlgGra::btnVarCol2Click() {
    std::vector<int> anadidas;
    for (int v : controles::IndicesSeleccionados(listboxVar_))
        if (std::find(grafico_.Columnas.begin(), grafico_.Columnas.end(), v) == grafico_.Columnas.end()) {
            grafico_.Columnas.push_back(v);
            anadidas.push_back(v);
        }
    controles::LlenarListaVariables(listboxCol_, grafico_.Columnas);
    for (int i = 0; i < listboxCol_->count(); ++i) {
        QListWidgetItem* item = listboxCol_->item(i);
        item->setSelected(std::find(anadidas.begin(), anadidas.end(), item->data(Qt::UserRole).toInt()) != anadidas.end());
    }
    listboxVar_->clearSelection();
}

// Removes by variable index, and refills the list only after the loop, once the selection has been
// used.
void TFormAnacoDlgGra::btncolVar2Click() {
    for (int v : controles::IndicesSeleccionados(listboxCol_))
        grafico_.Columnas.erase(std::remove(grafico_.Columnas.begin(), grafico_.Columnas.end(), v),
                                grafico_.Columnas.end());
    controles::LlenarListaVariables(listboxCol_, grafico_.Columnas);
}

void TFormAnacoDlgGra::Tomar() {
    // Stores the variable index kept in the item: with numeric variables 3 and 8, the second entry
    // gives 8. An empty combo gives -1.
    grafico_.EjeX = comboX_->currentIndex() >= 0 ? comboX_->currentData().toInt() : -1;
    grafico_.EjeY = comboY_->currentIndex() >= 0 ? comboY_->currentData().toInt() : -1;
}

void TFormAnacoDlgGra::btnAceptarClick() {
    Tomar();
    // A true result stops here, with the dialog still open and the choices kept.
    if (grafico_.Validar()) return;
    // The window is hidden before the run, but guardia_ is still held until accept reaches done.
    hide();
    EjecutarGraficoMedias(grafico_);
    accept();
}
