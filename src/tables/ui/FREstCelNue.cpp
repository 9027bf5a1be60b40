/*
 * Lets the user choose the chi-square indicator and the Student test settings for table cells, and
 * hands the accepted choice back in public fields. The widgets hold the state: Estado gathers them
 * into one EstadisticosCelda, from which validation, saving and macro recording work, and Cargar
 * does the reverse. The Student check box governs the other test controls, so CheckIndStuClick has
 * to follow each change of it. The pair lists belong to the caller and are changed through stored
 * pointers, so they must outlive the dialog.
 */
#include "tables/ui/FREstCelNue.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "macros/FicheroParametrosDialogo.h"
#include "macros/PasosDialogo.h"
#include "macros/ui/DialogoReproducibleQt.h"
#include "platform/Files.h"
#include "shell/ShellServices.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "macros/ui/DialogosInformacion.h"
#include "study/ProgramSettings.h"
#include "tables/ui/BotonesInformacion.h"
#include "tables/ui/FRTestCol.h"

namespace {

constexpr const char* kTitulo = "Estadísticos de celda";
// The boxes in their grid places: first line 67, 80, 95, 99; second 68.27, 90, 95.45, 99.73.
constexpr const char* kEtiquetasNiveles[kNumNiveles] = {"67 %", "68.27 %", "80 %", "90 %",
                                                        "95 %", "95.45 %", "99 %", "99.73 %"};
constexpr int kFilaNivel[kNumNiveles] = {0, 1, 0, 1, 0, 1, 0, 1};
constexpr int kColumnaNivel[kNumNiveles] = {0, 0, 1, 1, 2, 2, 3, 3};

// Returns the two new buttons through a and b. Sharing the box as parent is what makes them
// exclude each other, apart from the dialog's other pairs; neither starts checked, so the
// constructor has to pick one.
QGroupBox* Par(QWidget* padre, QRadioButton*& a, QRadioButton*& b, const char* ta, const char* tb) {
    auto* g = new QGroupBox(padre);
    auto* capa = new QHBoxLayout(g);
    a = new QRadioButton(Tr(QString::fromUtf8(ta)), g);
    b = new QRadioButton(Tr(QString::fromUtf8(tb)), g);
    capa->addWidget(a);
    capa->addWidget(b);
    return g;
}

}  // namespace

TFormEstCelNue::TFormEstCelNue(QWidget* owner, std::vector<int>* paresContra, std::vector<int>* paresPrueba,
                               int numFilas, int numColumnas, int reservaPrueba, int, bool pruebaT,
                               bool indicadorJhi)
    : QDialog(owner), contra_(paresContra), prueba_(paresPrueba), numFilas_(numFilas), numColumnas_(numColumnas),
      ponderado_(VariablePonderacion() != -1) {
    setObjectName(QStringLiteral("TFormEstCelNue"));
    setWindowTitle(Tr(QString::fromUtf8(kTitulo)));
    indJhi_ = new QCheckBox(Tr(QStringLiteral("&Indicativo  X²")), this);
    indStu_ = new QCheckBox(Tr(QStringLiteral("Prueba de significación : t-Student")), this);
    direccion_ = Par(this, columnas_, filas_, "Entre columnas", "Entre filas");
    colas_ = Par(this, unaCola_, dosColas_, "Una Cola", "Dos Colas");
    auto* grupoNiveles = new QGroupBox(this);
    auto* rejilla = new QGridLayout(grupoNiveles);
    for (std::size_t i = 0; i < kNumNiveles; ++i) {
        niveles_[i] = new QCheckBox(QString::fromUtf8(kEtiquetasNiveles[i]), grupoNiveles);
        rejilla->addWidget(niveles_[i], kFilaNivel[i], kColumnaNivel[i]);
        // toggled also fires for changes made by code, so the limit in NivelClick holds for Cargar
        // as well.
        connect(niveles_[i], &QCheckBox::toggled, this, [this, i] { NivelClick(i); });
    }
    base_ = Par(this, basePonderada_, baseReal_, "Base ponderada", "Base real");
    auto* ambito = new QGroupBox(this);
    auto* capaAmbito = new QHBoxLayout(ambito);
    colVar_ = new QRadioButton(Tr(QStringLiteral("Columna de Variable")), ambito);
    colTab_ = new QRadioButton(ambito);
    test_ = new QPushButton(Tr(QStringLiteral("Columna de tabla")), ambito);
    test_->setFlat(true);
    test_->setToolTip(Tr(QStringLiteral("Columnas a testear")));
    test_->setVisible(prueba_ != nullptr);
    capaAmbito->addWidget(colVar_);
    capaAmbito->addWidget(colTab_);
    capaAmbito->addWidget(test_);
    capaAmbito->addStretch();
    const FilaBotonesInformacion botones = NuevaFilaBotonesInformacion(
        this, kTituloGuardarInformacion,
        [this](const std::string& f) { EscritorEstadisticosCelda(Estado()).Guardar(f, kTitulo, true); },
        [this](const std::string& f) { AbrirInformacion(f); });
    auto* capas = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{indJhi_, indStu_, direccion_, colas_, grupoNiveles, base_, ambito})
        capas->addWidget(w);
    capas->addLayout(botones.fila);
    connect(indStu_, &QCheckBox::toggled, this, &TFormEstCelNue::CheckIndStuClick);
    connect(test_, &QPushButton::clicked, this, &TFormEstCelNue::btnTestClick);
    connect(botones.aceptar, &QPushButton::clicked, this, &TFormEstCelNue::btnAceptarClick);
    connect(botones.cancelar, &QPushButton::clicked, this, &QDialog::reject);

    columnas_->setChecked(true);
    dosColas_->setChecked(true);
    basePonderada_->setChecked(true);
    ReservaPrueba = reservaPrueba;
    indJhi_->setChecked(indicadorJhi);
    indStu_->setChecked(pruebaT);
    // Called directly because setChecked(false) on a box already clear emits no toggled, and the
    // dependent controls would stay enabled.
    CheckIndStuClick();
    AmbitoVariable = LeerIniBool("TabIAna", "CalIndStu") ? 1 : 0;
    (AmbitoVariable == 1 ? colVar_ : colTab_)->setChecked(true);
    // Closed to direct clicks; the table scope is entered through the flat button beside it, whose
    // handler checks this one from code.
    colTab_->setEnabled(false);
}

void TFormEstCelNue::CheckIndStuClick() {
    const bool on = indStu_->isChecked();
    for (QCheckBox* n : niveles_) {
        n->setEnabled(on);
        // Levels are cleared, while direction, tails, base and scope are just greyed and keep
        // their choice for when the test is switched on again.
        if (!on) n->setChecked(false);
    }
    direccion_->setEnabled(on);
    colas_->setEnabled(on);
    // Needs both the test and a weighting variable; Estado reports this enabled state as
    // baseHabilitada.
    base_->setEnabled(on && ponderado_);
    colVar_->setEnabled(on);
    test_->setEnabled(on);
}

// Keeps at most two levels. With 67 and 95 checked, checking 99 finds otros = 2 and takes 99 back;
// with one other checked, otros is 1 and it stays. The unchecking calls this method again, which
// then ends at its first line.
void TFormEstCelNue::NivelClick(std::size_t i) {
    if (!niveles_[i]->isChecked()) return;
    int otros = 0;
    for (std::size_t k = 0; k < kNumNiveles; ++k)
        if (k != i && niveles_[k]->isChecked()) ++otros;
    if (otros > 1) niveles_[i]->setChecked(false);
}

EstadisticosCelda TFormEstCelNue::Estado() const {
    EstadisticosCelda e;
    e.indicadorJhi = indJhi_->isChecked();
    e.pruebaT = indStu_->isChecked();
    e.entreFilas = filas_->isChecked();
    e.unaCola = unaCola_->isChecked();
    for (std::size_t i = 0; i < kNumNiveles; ++i) e.niveles[i] = niveles_[i]->isChecked();
    e.baseHabilitada = base_->isEnabled();
    e.baseReal = baseReal_->isChecked();
    e.columnaVariable = colVar_->isChecked();
    if (prueba_ && contra_) {
        e.paresPrueba = *prueba_;
        e.paresContra = *contra_;
    }
    return e;
}

void TFormEstCelNue::Cargar(const EstadisticosCelda& e) {
    indJhi_->setChecked(e.indicadorJhi);
    indStu_->setChecked(e.pruebaT);
    CheckIndStuClick();
    // Without the test the other settings are left as they are; the levels were already cleared by
    // CheckIndStuClick.
    if (!e.pruebaT) return;
    (e.entreFilas ? filas_ : columnas_)->setChecked(true);
    (e.unaCola ? unaCola_ : dosColas_)->setChecked(true);
    // Clearing first keeps the two-level limit from rejecting the loaded ones: with 67 and 95
    // still checked, loading 90 and 99 would lose both in NivelClick.
    for (QCheckBox* n : niveles_) n->setChecked(false);
    for (std::size_t i = 0; i < kNumNiveles; ++i)
        if (e.niveles[i]) niveles_[i]->setChecked(true);
    if (e.baseHabilitada) {
        // Overrides CheckIndStuClick, which leaves the box disabled when there is no weighting
        // variable.
        base_->setEnabled(true);
        (e.baseReal ? baseReal_ : basePonderada_)->setChecked(true);
    }
    (e.columnaVariable ? colVar_ : colTab_)->setChecked(true);
    if (!e.columnaVariable && prueba_ && contra_) {
        prueba_->insert(prueba_->end(), e.paresPrueba.begin(), e.paresPrueba.end());
        contra_->insert(contra_->end(), e.paresContra.begin(), e.paresContra.end());
    }
}

// The pairs chosen in the pair dialog are the caller's from now on.
void TFormEstCelNue::btnTestClick() {
    colVar_->setChecked(false);
    // setChecked works on a disabled button too, and it unchecks colVar_ because both share the
    // same box.
    colTab_->setChecked(true);
    if (!prueba_ || !contra_) return;
    TIntegerList primeras, segundas;
    // The direction picks the count: rows for "Entre filas", otherwise columns. The lists go in as
    // segundas, primeras, and come out as primeras for prueba_ and segundas for contra_.
    TFormTestCol pares(this, segundas, primeras, filas_->isChecked() ? numFilas_ : numColumnas_);
    pares.exec();
    *prueba_ = primeras.Items();
    *contra_ = segundas.Items();
}

void TFormEstCelNue::btnAceptarClick() {
    const EstadisticosCelda e = Estado();
    std::string mensaje;
    // A refusal shows the engine's message and leaves the dialog open with the result fields
    // untouched.
    if (!AceptarEstadisticosCelda(e, mensaje)) {
        MostrarError(mensaje, kTitulo);
        return;
    }
    IndicadorJhi = e.indicadorJhi;
    PruebaT = e.pruebaT;
    // A real base checked in a disabled box does not count.
    BaseReal = e.baseReal && e.baseHabilitada;
    AmbitoVariable = e.columnaVariable ? 1 : 0;
    GrabarPasoDialogo(TextoEstadisticosCelda(e), kPalabraEstadisticosCelda);
    accept();
}

bool TFormEstCelNue::AbrirInformacion(const std::string& fichero) {
    LectorParametros l;
    if (!l.Abrir(fichero, kTitulo)) return false;
    EstadisticosCelda e = Estado();
    // Cargar appends pairs to the caller's lists. Those from Estado are in these lists already, so
    // they are emptied here to keep them from being added a second time.
    e.paresPrueba.clear();
    e.paresContra.clear();
    if (!LeerEstadisticosCelda(l, e, kTitulo)) return false;
    Cargar(e);
    return true;
}

namespace {

// Replay builds the dialog without pair lists, so the pair button is hidden and the counts of 1
// are never used: btnTestClick returns before reading them.
const RegistroDialogoMacro kMacro({.cabecera = kCabeceraEstadisticosCelda, .palabra = kPalabraEstadisticosCelda,
                                   .crear = Reproducible<TFormEstCelNue>({.crear = [](const ContextoDialogo&) {
                                       return std::make_unique<TFormEstCelNue>(PropietarioReproduccion(), nullptr,
                                                                               nullptr, 1, 1, 2, 1, false, false);
                                   },
                                   .guardar = [](TFormEstCelNue& d, const std::string& f) {
                                       files::WriteFileAtomically(f, TextoEstadisticosCelda(d.Estado()));
                                   }})});

}  // namespace
