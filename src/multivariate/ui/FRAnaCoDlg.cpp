/*
 * Shows and edits the settings of a correspondence analysis that the engine object anaco_ holds
 * and runs. The arrow buttons and the drags change its Columnas and Filas at once, while the check
 * boxes and minimums stay in the widgets until Tomar copies them. Mostrar goes the other way and
 * overwrites the widgets, so a handler that must keep the user's ticks calls Tomar before it. The
 * accept hands the engine a callback that opens the state window, except in a replay or when the
 * rows come from the file.
 */
#include "multivariate/ui/FRAnaCoDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "multivariate/ui/FRAnacoAct.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "tabulation/ui/ArrastreListas.h"
#include "variables/ui/BarraInformacion.h"
#include "variables/ui/ControlesDialogo.h"

namespace {

constexpr int kAyudaAnaco = 52;
// The position in this array is the id of the radio button and the number passed to
// CambiarEleccion, so the order has to agree with the engine's kEleccion constants.
constexpr const char* kElecciones[] = {"Frecuencias", "Medias", "Sumas", "Fichero actual", "% Verticales"};

std::vector<int> Todas() {
    std::vector<int> v(static_cast<std::size_t>(NumVariables()));
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int>(i);
    return v;
}

// The list's entries again from the variables, with their texts; the rows
// after primera selected.
void Llenar(TImageListBox* lista, const std::vector<int>& variables, const std::function<std::string(int)>& texto,
            int primera = -1) {
    // Row i is taken to be variables[i], so the fill must give one row per variable in the same
    // order. With five variables and primera 3 the rows 3 and 4 end up selected; the default -1
    // selects none.
    controles::LlenarListaVariables(lista, variables);
    for (int i = 0; i < lista->count(); ++i) {
        lista->item(i)->setText(QString::fromStdString(texto(variables[static_cast<std::size_t>(i)])));
        lista->item(i)->setSelected(primera >= 0 && i >= primera);
    }
}

void QuitarSeleccionadas(const QListWidget* lista, std::vector<int>& variables) {
    const std::vector<int> posiciones = controles::PosicionesSeleccionadas(lista);
    // Erasing from the back keeps the positions still to come valid, given that they arrive in
    // ascending order: from {10, 20, 30, 40} with 1 and 3 selected, 40 goes first, then 20.
    for (auto p = posiciones.rbegin(); p != posiciones.rend(); ++p) variables.erase(variables.begin() + *p);
}

}  // namespace

TformAnaCoDlg::TformAnaCoDlg(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorAnaco(), QStringLiteral("TformAnaCoDlg"), kAyudaAnaco, {.bloquear = true}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      listboxFil_(ListaVariablesMarco("listboxFil", this, true)),
      orden_(*listboxVar_) {
    setWindowTitle(QString::fromUtf8(kTituloDialogoAnaco));
    Montar();
    Mostrar();
    Boton("btnEnsPro")->setEnabled(listboxVar_->count() > 0);
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

TformAnaCoDlg::~TformAnaCoDlg() = default;

// Gives null for a name no child bears; the callers here dereference the result at once, so a
// button renamed in Montar must be renamed in MostrarControles too.
QPushButton* TformAnaCoDlg::Boton(const char* nombre) const { return findChild<QPushButton*>(QString::fromLatin1(nombre)); }

QGroupBox* TformAnaCoDlg::PanelMinimo(const char* nombre, const char* texto, QCheckBox*& caja, QSpinBox*& spin) {
    QGroupBox* panel = controles::Grupo(nombre, "", this);
    caja = new QCheckBox(QString::fromUtf8(texto), panel);
    // nombre is turned into a std::string because == between two const char* would compare
    // addresses, not text.
    caja->setObjectName(nombre == std::string("PanelEliCol") ? QStringLiteral("CheckCol") : QStringLiteral("CheckFil"));
    spin = new QSpinBox(panel);
    spin->setObjectName(nombre == std::string("PanelEliCol") ? QStringLiteral("SpinCol") : QStringLiteral("SpinFil"));
    // setValue clamps to this range, so a stored 0 would show as 1 and the next Tomar would store
    // the 1.
    spin->setRange(1, 1000);
    auto* fila = new QHBoxLayout(panel);
    fila->addWidget(caja);
    fila->addWidget(spin);
    fila->addWidget(new QLabel(QStringLiteral("casos"), panel));
    fila->addStretch();
    return panel;
}

void TformAnaCoDlg::Montar() {
    const auto flecha = [this](const char* nombre, const char* texto, void (TformAnaCoDlg::*accion)()) {
        QPushButton* b = controles::Boton(nombre, texto, this);
        connect(b, &QPushButton::clicked, this, accion);
        return b;
    };
    auto* flechasCol = new QVBoxLayout;
    auto* flechasFil = new QVBoxLayout;
    flechasCol->addStretch();
    // Each list has two pairs of arrows wired to the same handlers; MostrarControles leaves one
    // pair visible, according to what the rows hold.
    flechasCol->addWidget(flecha("btnVarCol", ">", &TformAnaCoDlg::btnVarColClick));
    flechasCol->addWidget(flecha("btnVarCol2", ">", &TformAnaCoDlg::btnVarColClick));
    flechasCol->addWidget(flecha("btnColVar", "<", &TformAnaCoDlg::btnColVarClick));
    flechasCol->addWidget(flecha("btncolVar2", "<", &TformAnaCoDlg::btnColVarClick));
    flechasCol->addStretch();
    flechasFil->addStretch();
    flechasFil->addWidget(flecha("btnVarFil2", ">", &TformAnaCoDlg::btnVarFilClick));
    flechasFil->addWidget(flecha("btnVarFil", ">", &TformAnaCoDlg::btnVarFilClick));
    flechasFil->addWidget(flecha("btnFilVar2", "<", &TformAnaCoDlg::btnFilVarClick));
    flechasFil->addWidget(flecha("btnFilVar", "<", &TformAnaCoDlg::btnFilVarClick));
    flechasFil->addStretch();
    auto* listas = new QGridLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 0, 0, 2, 1);
    listas->addLayout(flechasCol, 0, 1);
    listas->addLayout(flechasFil, 1, 1);
    listas->addWidget(EnmarcarControl("grpColumnas", "Columnas", listboxCol_, this), 0, 2);
    listas->addWidget(EnmarcarControl("grpFilas", "Filas", listboxFil_, this), 1, 2);
    listas->setColumnStretch(0, 1);
    listas->setColumnStretch(2, 1);

    QGroupBox* grupo = controles::Grupo("grpEleccion", "Los datos de fila serán...", this);
    auto* radios = new QGridLayout(grupo);
    eleccion_ = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(kElecciones[i]), grupo);
        r->setObjectName(QStringLiteral("eleccion%1").arg(i));
        eleccion_->addButton(r, i);
        radios->addWidget(r, i / 3, i % 3);
    }
    // idClicked comes from a user's click and not from setChecked, so Mostrar can tick a button
    // without running eleccionClick again.
    connect(eleccion_, &QButtonGroup::idClicked, this, &TformAnaCoDlg::eleccionClick);
    mosDat_ = new QCheckBox(QStringLiteral("Mostrar tabulación"), this);
    mosDat_->setObjectName(QStringLiteral("MosDat"));
    checkRej_ = new QCheckBox(QStringLiteral("Salida a rejilla"), this);
    checkRej_->setObjectName(QStringLiteral("CheckRej"));
    mosGra_ = new QCheckBox(QStringLiteral("Representación gráfica"), this);
    mosGra_->setObjectName(QStringLiteral("MosGra"));
    auto* casillas = new QVBoxLayout;
    for (QCheckBox* c : {mosDat_, checkRej_, mosGra_}) casillas->addWidget(c);
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(grupo, 1);
    opciones->addLayout(casillas);
    panelCol_ = PanelMinimo("PanelEliCol", "Eliminar columnas con menos de", checkCol_, spinCol_);
    panelFil_ = PanelMinimo("PanelEliFil", "Eliminar filas con menos de", checkFil_, spinFil_);

    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(opciones);
    columna->addWidget(panelCol_);
    columna->addWidget(panelFil_);
    columna->addLayout(BarraInformacion(this, listboxVar_, "btnGuaTab"));
    new ArrastreListas(
        this, {listboxVar_, listboxCol_, listboxFil_},
        [this](const QListWidget* origen, const QListWidget* destino) { return Acepta(origen, destino); },
        [this](QListWidget* origen, QListWidget* destino) { Soltar(origen, destino); }, Qt::LeftButton);
    resize(640, 600);
}

// Drops go from the variables to columns or rows and back, not straight between columns and rows,
// and none is taken while the rows come from the current file.
bool TformAnaCoDlg::Acepta(const QListWidget* origen, const QListWidget* destino) const {
    if (anaco_.Eleccion() == kEleccionFichero) return false;
    return origen == listboxVar_ ? destino != listboxVar_ : destino == listboxVar_;
}

void TformAnaCoDlg::Soltar(QListWidget* origen, QListWidget* destino) {
    // Acepta has ruled out the other pairs, so the last branch of each test needs no check. The
    // handlers act on the list's selected rows, as the arrows do.
    if (origen == listboxVar_) {
        if (destino == listboxCol_)
            btnVarColClick();
        else
            btnVarFilClick();
    } else if (origen == listboxCol_) {
        btnColVarClick();
    } else {
        btnFilVarClick();
    }
}

void TformAnaCoDlg::MostrarControles() {
    const int e = anaco_.Eleccion();
    if (e != kEleccionFichero) {
        // The names are crossed: btnVarCol without the 2 goes with the frequency kinds, but among
        // the rows it is btnVarFil2 that does.
        const bool estadisticos = EleccionEstadisticos(e);
        for (const char* b : {"btnVarCol", "btnColVar", "btnVarFil2", "btnFilVar2"}) Boton(b)->setVisible(!estadisticos);
        for (const char* b : {"btnVarCol2", "btncolVar2", "btnVarFil", "btnFilVar"}) Boton(b)->setVisible(estadisticos);
    }
    panelCol_->setVisible(EleccionFrecuencias(e));
    panelFil_->setVisible(e == kEleccionFrecuencias);
}

void TformAnaCoDlg::Mostrar() {
    controles::LlenarListaVariables(listboxVar_, Todas());
    Llenar(listboxCol_, anaco_.Columnas, [](int v) { return EstudioActual().Variable(v)->Nombre(); });
    Llenar(listboxFil_, anaco_.Filas, [this](int v) { return anaco_.TextoFila(v); });
    eleccion_->button(anaco_.Eleccion())->setChecked(true);
    mosDat_->setChecked(anaco_.MosDat);
    checkRej_->setChecked(anaco_.CheckRej);
    mosGra_->setChecked(anaco_.MosGra);
    checkCol_->setChecked(anaco_.MinimoColumnas.activo);
    spinCol_->setValue(anaco_.MinimoColumnas.casos);
    checkFil_->setChecked(anaco_.MinimoFilas.activo);
    spinFil_->setValue(anaco_.MinimoFilas.casos);
    MostrarControles();
}

// The choice, Columnas and Filas are missing because their handlers change anaco_ directly; the
// minimums are copied even while their panel is hidden.
void TformAnaCoDlg::Tomar() {
    anaco_.MosDat = mosDat_->isChecked();
    anaco_.CheckRej = checkRej_->isChecked();
    anaco_.MosGra = mosGra_->isChecked();
    anaco_.MinimoColumnas = {checkCol_->isChecked(), spinCol_->value()};
    anaco_.MinimoFilas = {checkFil_->isChecked(), spinFil_->value()};
}

void TformAnaCoDlg::btnVarColClick() {
    // The old size marks the first new row: with two columns and two added, rows 2 and 3 are
    // selected; when nothing is added, no row is.
    const int antes = static_cast<int>(anaco_.Columnas.size());
    for (int v : orden_.Tomar()) anaco_.AnadirColumna(v);
    Llenar(listboxCol_, anaco_.Columnas, [](int v) { return EstudioActual().Variable(v)->Nombre(); }, antes);
}

void TformAnaCoDlg::btnVarFilClick() {
    const int antes = static_cast<int>(anaco_.Filas.size());
    for (int v : orden_.Tomar()) anaco_.AnadirFila(v);
    Llenar(listboxFil_, anaco_.Filas, [this](int v) { return anaco_.TextoFila(v); }, antes);
}

void TformAnaCoDlg::btnColVarClick() {
    QuitarSeleccionadas(listboxCol_, anaco_.Columnas);
    Llenar(listboxCol_, anaco_.Columnas, [](int v) { return EstudioActual().Variable(v)->Nombre(); });
}

void TformAnaCoDlg::btnFilVarClick() {
    QuitarSeleccionadas(listboxFil_, anaco_.Filas);
    Llenar(listboxFil_, anaco_.Filas, [this](int v) { return anaco_.TextoFila(v); });
}

void TformAnaCoDlg::btnRestClick() {
    // No Tomar here: the values in the widgets are the ones to be dropped.
    anaco_.Restablecer();
    Mostrar();
}

void TformAnaCoDlg::eleccionClick(int eleccion) {
    // Without this the ticks and minimums not yet copied would be lost when Mostrar rewrites the
    // widgets.
    Tomar();
    anaco_.CambiarEleccion(eleccion);
    Mostrar();
}

bool TformAnaCoDlg::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = anaco_.AbrirInformacion(fichero);
    // Runs after a failed read too, so the window shows whatever state the engine is left in.
    Mostrar();
    return leida;
}

std::string TformAnaCoDlg::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return anaco_.GuardarInformacion(fichero);
}

void TformAnaCoDlg::btnAceptarClick() {
    Tomar();
    if (anaco_.Eleccion() == kEleccionFichero) {
        // This choice bypasses Aceptar and the state question: the window is hidden for the run
        // and then closed as accepted.
        hide();
        anaco_.AnalizarFichero();
        accept();
        return;
    }
    // Cleared at each accept, or a replay would still find the callback set by an earlier manual
    // one.
    anaco_.SeleccionarEstados = {};
    if (preguntarEstados_)
        anaco_.SeleccionarEstados = [this](const TDialogoAnaco& d, std::vector<int>& estados) {
            TFormAnacoAct seleccion(this, d.Eleccion(), d.Filas, d.Columnas);
            if (seleccion.exec() != QDialog::Accepted) return false;
            estados = seleccion.ListaEstados();
            return true;
        };
    anaco_.Aceptar(AccionesInterfaz());
    Mostrar();
}

void TformAnaCoDlg::Reproducir() {
    // The flag is down for this one accept only, so the next click on the button asks again.
    preguntarEstados_ = false;
    btnAceptarClick();
    preguntarEstados_ = true;
}
