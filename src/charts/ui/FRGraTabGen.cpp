/*
 * Fills and drives the chart windows of the general tables, which share a list of entries and a
 * chart control. Each constructor builds its entry vector from the table, fills the list with the
 * texts in the same order, draws once and then configures the chart. From then on the list
 * position is the index into that vector, and the Rellenar overrides turn it into a call to the
 * table's drawing function. The view in force is state of the window, set through Marcar before a
 * redraw so that the drawing finds it. The cell window also writes the chosen variable and
 * statistic into the table itself, so its drawing and its percentage check depend on that table
 * state.
 */
#include "charts/ui/FRGraTabGen.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "charts/ConfiguracionGrafico.h"
#include "charts/DibujoGraficoTabla.h"
#include "charts/TChartFXCS.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/Traductor.h"
#include "tables/ExportarTexto.h"
#include "tables/RejillaGeneral.h"
#include "tables/ui/FRDesTab.h"
#include "tabulation/TablaGeneralEstCel.h"
#include "tabulation/TablaGeneralEstCol.h"
#include "tabulation/TablaGeneralEstFil.h"
#include "tabulation/TablaGeneralFil.h"
#include "tabulation/TablaGeneralRegistros.h"

namespace {

constexpr int kAyuda = 1013;

// The description, then the library file (proposed from the title); the
// table appended to it.
void GuardarGrafico(QWidget* padre, const std::string& titulo,
                    const std::function<bool(const std::string&, const std::string&)>& guardar) {
    // The dialog for describing tables is reused here with its own title and label text. The label
    // is the first QLabel found among its children, and a dialog without one keeps going
    // unchanged.
    TformDesTab descripcion(padre);
    descripcion.setWindowTitle(Tr(QStringLiteral("Guardar gráfico")));
    if (auto* etiqueta = descripcion.findChild<QLabel*>())
        etiqueta->setText(Tr(QStringLiteral("Descripción del gráfico:")));
    descripcion.PonerDescripcion(titulo);
    // Cancelling here ends the whole save before a file is asked for.
    if (descripcion.exec() != QDialog::Accepted) return;
    // The file name proposed comes from the description as the user left it, not from the title
    // passed in. A description that gives an empty name leads to a file dialog with no proposal
    // instead of a bare ".grf".
    const std::string nombre = ComponenteFichero(descripcion.Descripcion());
    const QString fichero = PedirFichero(padre, ModoFichero::Guardar, Tr(QStringLiteral("Guardar gráfico")),
                                         nombre.empty() ? QString() : QString::fromStdString(nombre + ".grf"),
                                         Tr(QStringLiteral("Gráficos Quorva Tolmire (*.grf)")), "grf");
    if (!fichero.isEmpty()) guardar(fichero.toStdString(), descripcion.Descripcion());
}

}  // namespace

// Only the view buttons are made here. Dibujar is pure virtual and belongs to the derived class,
// so the first drawing has to wait until that class calls Iniciar.
GraficoGeneralEstadisticos::GraficoGeneralEstadisticos(TResultadoVentana& tabla, const char* nombre, QWidget* parent)
    : GraficoDeTabla(tabla, nombre, kAyuda, parent) {
    btnAbs_ = BotonVista("btnAbs", "Absolutos", "A");
    btnPor_ = BotonVista("btnPor", "Porcentajes", "%");
    connect(btnAbs_, &QPushButton::clicked, this, &GraficoGeneralEstadisticos::btnAbsClick);
    connect(btnPor_, &QPushButton::clicked, this, &GraficoGeneralEstadisticos::btnPorClick);
}

void GraficoGeneralEstadisticos::Iniciar(std::vector<EntradaGraficoGeneral> entradas, bool porcentajes) {
    // The vector is stored before the list is filled, because Rellenar and btnPorClick index it
    // with the list position. Both must keep the same order and length.
    entradas_ = std::move(entradas);
    std::vector<std::string> textos;
    for (const EntradaGraficoGeneral& e : entradas_) textos.push_back(e.texto);
    LlenarLista(textos);
    // The view is set before the first Redibujar, since Dibujar reads it through Absolutos().
    Marcar(true);
    btnPor_->setEnabled(porcentajes);
    Redibujar(true, true);
    ConfigurarGrafico(Control(), true, true);
}

// Keeps three things in step: the flag, the marked button and the view held by the chart control.
// It does not redraw, so callers follow it with Redibujar.
void GraficoGeneralEstadisticos::Marcar(bool absolutos) {
    absolutos_ = absolutos;
    MarcarVistas({btnAbs_, btnPor_}, absolutos ? btnAbs_ : btnPor_);
    FijarVistaEstadistico(Control(), absolutos);
}

void GraficoGeneralEstadisticos::btnAbsClick() {
    Marcar(true);
    Redibujar(false, true);
}

void GraficoGeneralEstadisticos::btnPorClick() {
    const int k = comboVar()->currentIndex();
    // An empty list gives index -1, which must not reach the cast to size_t.
    if (k < 0 || k >= static_cast<int>(entradas_.size())) return;
    // The entry's number is translated into its statistic to decide. A refused click returns
    // before Marcar, so button, flag and drawing all stay as they were.
    if (!AdmitePorcentaje(EstadisticoEntrada(entradas_[static_cast<std::size_t>(k)].numero))) return;
    Marcar(false);
    Redibujar(false, true);
}

void GraficoGeneralEstadisticos::comboVarChange() {
    // The new entry's statistic may not admit percentages, so the view goes back to absolutes
    // before drawing rather than carrying over the percentage view of the previous entry.
    Marcar(true);
    Redibujar(true, true);
}

void GraficoGeneralEstadisticos::Rellenar(bool arriba, bool izquierdo) {
    const int k = comboVar()->currentIndex();
    if (k < 0 || k >= static_cast<int>(entradas_.size())) return;
    Dibujar(entradas_[static_cast<std::size_t>(k)], arriba, izquierdo);
}

TformGraTabGenEstFil::TformGraTabGenEstFil(TTabGenEstFil& tabla, QWidget* parent)
    : GraficoGeneralEstadisticos(tabla, "TformGraTabGenEstFil", parent), tabla_(tabla) {
    // Called from this constructor's body because by then tabla_ is bound and the virtual Dibujar
    // resolves to this class.
    Iniciar(EntradasGraficoGenEstFil(tabla_), tabla_.CalPor);
}

void TformGraTabGenEstFil::Dibujar(const EntradaGraficoGeneral& e, bool arriba, bool izquierdo) {
    DibujarGraficoGenEstFil(tabla_, e, Absolutos(), arriba, izquierdo, Control());
}

TformGraTabGenEstCol::TformGraTabGenEstCol(TTabGenEstCol& tabla, QWidget* parent)
    : GraficoGeneralEstadisticos(tabla, "TformGraTabGenEstCol", parent), tabla_(tabla) {
    btnGuardar_ = BotonPanel("btnGuardar", "Guardar", "Guardar");
    // The button asks for description and file and then calls the public Guardar, which can also
    // be called directly with both values and shows no dialog of its own.
    connect(btnGuardar_, &QPushButton::clicked, this, [this] {
        GuardarGrafico(this, tabla_.Titulo, [this](const std::string& f, const std::string& d) { return Guardar(f, d); });
    });
    Iniciar(EntradasGraficoGenEstCol(tabla_), tabla_.CalPor);
}

bool TformGraTabGenEstCol::Guardar(const std::string& fichero, const std::string& descripcion) const {
    return GuardarTablaGeneral(fichero, descripcion, tabla_);
}

void TformGraTabGenEstCol::Dibujar(const EntradaGraficoGeneral& e, bool arriba, bool izquierdo) {
    DibujarGraficoGenEstCol(tabla_, e, Absolutos(), arriba, izquierdo, Control());
}

TformGraTabGenFil::TformGraTabGenFil(TTabGenFil& tabla, QWidget* parent)
    : GraficoDeTabla(tabla, "TformGraTabGenFil", kAyuda, parent), tabla_(tabla) {
    btnGuardar_ = BotonPanel("btnGuardar", "Guardar", "Guardar");
    connect(btnGuardar_, &QPushButton::clicked, this, [this] {
        GuardarGrafico(this, tabla_.Titulo, [this](const std::string& f, const std::string& d) { return Guardar(f, d); });
    });
    entradas_ = EntradasGraficoGenFil(tabla_);
    std::vector<std::string> textos;
    for (const EntradaGraficoGeneral& e : entradas_) textos.push_back(e.texto);
    LlenarLista(textos);
    // The flags have no effect on what this window draws: its Rellenar ignores both, as
    // descriptives have no absolutes or percentages view to choose.
    Redibujar(true, false);
    ConfigurarGrafico(Control(), true, true);
}

bool TformGraTabGenFil::Guardar(const std::string& fichero, const std::string& descripcion) const {
    return GuardarTablaGeneral(fichero, descripcion, tabla_);
}

void TformGraTabGenFil::Rellenar(bool, bool) {
    const int k = comboVar()->currentIndex();
    if (k < 0 || k >= static_cast<int>(entradas_.size())) return;
    DibujarGraficoGenFil(tabla_, entradas_[static_cast<std::size_t>(k)], Control());
}

TformGraTabGenEstCel::TformGraTabGenEstCel(TTabGenEstCel& tabla, QWidget* parent)
    : GraficoCuatroVistas(tabla, "TformGraTabGenEstCel", kAyuda, true, parent), tabla_(tabla) {
    for (QPushButton* b : {btnVer(), btnHor(), btnTot()}) b->setEnabled(tabla_.CalPor);
    estadisticos_ = EstadisticosGraficoGenEstCel(tabla_);
    comboEst_ = ListaPanel("comboEst");
    for (const EstadisticoGraficoCelda& e : estadisticos_) comboEst_->addItem(QString::fromStdString(e.texto));
    // The table is given the first variable and statistic before the first drawing, because
    // AdmiteVista reads the statistic from the table. With no statistics the table keeps what it
    // had.
    if (!estadisticos_.empty()) {
        comboEst_->setCurrentIndex(0);
        tabla_.VarCelActual = estadisticos_.front().variable;
        tabla_.EstadisticoActual = estadisticos_.front().estadistico;
    }
    // Connected after the list is filled and positioned, so that building it does not run
    // comboEstChange on a window still under construction.
    connect(comboEst_, &QComboBox::currentIndexChanged, this, &TformGraTabGenEstCel::comboEstChange);
    LlenarLista(EntradasGraficoGenEstCel(tabla_));
    Marcar(VistaTablaGrafico::Absolutos);
    Redibujar(true, true);
    ConfigurarGrafico(Control(), true, true);
}

bool TformGraTabGenEstCel::AdmiteVista(VistaTablaGrafico vista) const {
    // Absolutes pass without looking at the statistic. The check reads the table and not comboEst,
    // so whoever changes the statistic must write it to the table.
    return vista == VistaTablaGrafico::Absolutos || AdmitePorcentaje(tabla_.EstadisticoActual);
}

void TformGraTabGenEstCel::comboEstChange() {
    const int k = comboEst_->currentIndex();
    if (k < 0 || k >= static_cast<int>(estadisticos_.size())) return;
    // Absolutes are marked first, so a percentage view is not left in force for a new statistic
    // that may not admit it. The table is then updated, and only after that is the chart redrawn.
    Marcar(VistaTablaGrafico::Absolutos);
    tabla_.VarCelActual = estadisticos_[static_cast<std::size_t>(k)].variable;
    tabla_.EstadisticoActual = estadisticos_[static_cast<std::size_t>(k)].estadistico;
    Redibujar(false, true);
}

void TformGraTabGenEstCel::comboVarChange() {
    Marcar(VistaTablaGrafico::Absolutos);
    Redibujar(true, true);
}

void TformGraTabGenEstCel::Rellenar(bool arriba, bool izquierdo) {
    DibujarGraficoGenEstCel(tabla_, comboVar()->currentIndex(), Vista(), arriba, izquierdo, Control());
}
