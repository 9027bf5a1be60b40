/*
 * Shows a tabulation with statistics in cells, one statistic and one view at a time, with header
 * and footer memos around the grid. The base class VentanaEstadisticosCeldas runs the view buttons
 * and the combo and calls back into the overrides here, which pass the work to the table. The
 * selected statistic and view live in the table itself, so a grid is built from its current state.
 * Printing and sending to the results first ask for the views, then take one built version for
 * each statistic and view.
 */
#include "tables/ui/FRTablaEstCel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include "model/ui/RejillaVirtual.h"
#include "output/ui/ImprimirRejilla.h"
#include "shell/ShellServices.h"
#include "shell/ui/Botones.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/Traductor.h"
#include "model/CeldaTabla.h"
#include "tables/EdicionCelda.h"
#include "tables/RejillaEstCeldas.h"
#include "tables/RejillaGeneral.h"
#include "tables/ui/FRTextoCel.h"
#include "tables/ui/PanelRejillaTabla.h"
#include "tabulation/AbrirGraficoEstCeldas.h"
#include "tabulation/TabulacionEstCeldas.h"

namespace {

constexpr int kAnchoVentana = 1240;

constexpr int kAyudaEstCeldas = 1005;

}  // namespace

TFormImpTabEstCel::TFormImpTabEstCel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFormImpTabEstCel"));
    setWindowTitle(Tr(QStringLiteral("Imprimir tabulación")));
    auto* capas = new QVBoxLayout(this);
    // The names, captions and casillas_ share one index, which is also the view number used by
    // VersionesDe: 0 statistics, 1 vertical, 2 horizontal, 3 total. Reordering one alone would
    // send out the wrong views.
    const char* const nombres[] = {"CheckFrec", "CheckPorVer", "CheckPorHor", "CheckPorTot"};
    const char* const textos[] = {"Estadísticos", "% Verticales", "% Horizontales", "% Totales"};
    for (std::size_t i = 0; i < casillas_.size(); ++i) {
        casillas_[i] = new QCheckBox(Tr(QString::fromUtf8(textos[i])), this);
        casillas_[i]->setObjectName(QString::fromLatin1(nombres[i]));
        capas->addWidget(casillas_[i]);
    }
    // The statistics start checked, so accepting at once still yields output.
    casillas_[0]->setChecked(true);
    auto* botones = new QDialogButtonBox(this);
    AnadirAceptarCancelar(botones, this);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    capas->addWidget(botones);
}

std::array<bool, 4> TFormImpTabEstCel::Vistas() const {
    std::array<bool, 4> v{};
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = casillas_[i]->isChecked();
    return v;
}

TformTablaEstCel::TformTablaEstCel(TTabulaEstCel* tabla, QWidget* parent)
    : VentanaEstadisticosCeldas(*tabla, "TformTablaEstCel", parent), tabla_(tabla) {
    memoCab_ = MemoTabla(this);
    memoCab_->setObjectName(QStringLiteral("MemoCabTab"));
    memoPie_ = MemoTabla(this);
    memoPie_->setObjectName(QStringLiteral("MemoPieTab"));
    // Putting the header at 0 moves the item that was first to position 1, so inserting at 2
    // places the footer directly after it. The two calls depend on this order.
    Capas()->insertWidget(0, memoCab_);
    Capas()->insertWidget(2, memoPie_);
    BotonesFinales();
    connect(Boton("btnGraEst", "Guardar tabla frecuencias como estudio", "Estudio"), &QPushButton::clicked, this,
            &TformTablaEstCel::btnGraEstClick);
    // The opener is fetched at the click, not when the window is built, so it is the one in force
    // at that moment.
    connect(Boton("btnGraficos", "Gráficos", "Gráficos"), &QPushButton::clicked, this,
            [this] { AbridorGraficoEstCeldas()(*tabla_); });
    connect(Boton("btnAyuda", "Ayuda"), &QPushButton::clicked, this, [] { MostrarAyuda(kAyudaEstCeldas); });
    connect(gridTabla(), &TRejillaVirtual::DobleClic, this, &TformTablaEstCel::gridTablaDblClick);
    // Creates the combo that Iniciar fills, so it must come earlier.
    AnadirCombo();
    // Room for the chart button beside the others.
    resize(kAnchoVentana, height());
    LlenarMemos();
    // Comes last and from this constructor because it calls the virtual ElegirItem and, by filling
    // the grid, Construir. From the base constructor those calls would not reach the overrides
    // here, and tabla_ would not be set.
    Iniciar(ItemsEstadisticosCelda(*tabla_), tabla_->ConPorcentajes);
}

RejillaTabla TformTablaEstCel::Construir(const MedidorTexto& medidor, int tamFuente) {
    return RejillaTablaEstCel(*tabla_, medidor, tamFuente);
}

std::string TformTablaEstCel::Titulo() const { return tabla_->Titulo; }

bool TformTablaEstCel::Guardar(const std::string& fichero, const std::string& descripcion) {
    return tabla_->Guardar(fichero, descripcion);
}

bool TformTablaEstCel::CambiarVista(int vista) {
    // A false result makes ClickVista leave the buttons and the grid as they are.
    return CambiarVistaEstCeldas(*tabla_, tabla_->ConPorcentajes, static_cast<std::uint8_t>(vista));
}

bool TformTablaEstCel::ElegirItem(int item) { return ElegirItemEstCeldas(*tabla_, item); }

int TformTablaEstCel::VistaActual() const { return tabla_->ModoPorcentaje; }

void TformTablaEstCel::LlenarMemos() {
    QStringList cabecera;
    // The order is selection, layer, then header. Empty texts add no line, so a table without a
    // layer shows two lines and no blank between them.
    if (!tabla_->TextoSeleccion.empty()) cabecera << QString::fromStdString(tabla_->TextoSeleccion);
    if (!tabla_->TextoCapa.empty()) cabecera << QString::fromStdString(tabla_->TextoCapa);
    if (!tabla_->Cabecera.empty()) cabecera << QString::fromStdString(tabla_->Cabecera);
    PonerMemoTabla(memoCab_, cabecera, tabla_->AlinCabecera);
    QStringList pie;
    if (!tabla_->Pie.empty()) pie << QString::fromStdString(tabla_->Pie);
    PonerMemoTabla(memoPie_, pie, tabla_->AlinPie);
}

std::optional<TextosPagina> TformTablaEstCel::Pagina() const {
    TextosPagina p;
    // The texts come from the memos and the alignments from the table, so the output carries what
    // the window shows.
    p.cabecera = memoCab_->toPlainText().toStdString();
    p.alineacionCabecera = tabla_->AlinCabecera;
    p.pie = memoPie_->toPlainText().toStdString();
    p.alineacionPie = tabla_->AlinPie;
    return p;
}

std::vector<VersionTabla> TformTablaEstCel::Pedir() {
    TFormImpTabEstCel dialogo(this);
    // Cancelling gives an empty list, as does accepting with no view checked; the loops of both
    // callers then do nothing.
    if (dialogo.exec() != QDialog::Accepted) return {};
    return VersionesDe(dialogo.Vistas());
}

void TformTablaEstCel::Imprimir(bool&) {
    // Each version brings its own layout lists, so every request is made from the version being
    // printed. Two statistics in two views make four prints.
    for (const VersionTabla& v : Pedir()) ImprimirGrid(this, v.tabla.rejilla, Peticion(v.titulo, v.tabla.disposicion));
}

void TformTablaEstCel::EnviarAResultados() {
    for (const VersionTabla& v : Pedir())
        EnviarGridAResultados(v.tabla.rejilla, Peticion(v.titulo, v.tabla.disposicion));
}

void TformTablaEstCel::ExportarAscii(const std::string& base, int modo) {
    const ResultadoExportacion r = ExportarEstCeldas(*tabla_, base, modo, memoCab_->toPlainText().toStdString(),
                                                     memoPie_->toPlainText().toStdString());
    if (!r.correcto) MostrarError(r.error, Tr(QStringLiteral("Exportar a Ascii")).toStdString());
}

bool TformTablaEstCel::GuardarComoEstudio(const std::string& fichero) {
    // The combo's current text tells which statistic is saved.
    return GuardarEstCeldasComoEstudio(*tabla_, fichero, comboEst()->currentText().toStdString());
}

void TformTablaEstCel::btnGraEstClick() {
    const QString fichero = PedirFichero(this, ModoFichero::Guardar, Tr(QStringLiteral("Guardar Como")), {},
                                         Tr(QStringLiteral("Estudios Quorva Tolmire (*.qtv)")), QStringLiteral("qtv"));
    // An empty name means the file dialog was cancelled.
    if (!fichero.isEmpty()) GuardarComoEstudio(fichero.toStdString());
}

void TformTablaEstCel::gridTablaDblClick(int fila, int columna) {
    const RejillaTexto& r = Construida().rejilla;
    // A cell is fixed when its row or its column is. With two fixed rows and one fixed column, row
    // 5 column 0 can be edited, while row 2 column 1 is data and is ignored.
    if (fila >= r.filasFijas && columna >= r.columnasFijas) return;
    TFormTextoCel dialogo(this);
    // Celda takes the column first, the reverse of this method's parameters.
    dialogo.PonerTexto(r.Celda(columna, fila));
    if (dialogo.exec() == QDialog::Accepted) AplicarEdicion(fila, columna, dialogo.TextoCelda());
}

bool TformTablaEstCel::AplicarEdicion(int fila, int columna, const std::string& texto) {
    const RejillaTexto& r = Construida().rejilla;
    // Repeats the double click's test because this method is public and can be called without it;
    // data cells are refused with false.
    if (fila >= r.filasFijas && columna >= r.columnasFijas) return false;
    return CambiarCelda(fila, columna, texto);
}

ComandosVentana TformTablaEstCel::ComandosResultado() const {
    // Adds the text export to the base's commands. EjecutarComando handles that one here and
    // passes the others to the base, so the two must change together.
    return VentanaEstadisticosCeldas::ComandosResultado() | Comandos({ComandoVentana::ExportarTexto});
}

void TformTablaEstCel::EjecutarComando(ComandoVentana comando, const std::string& fichero) {
    if (comando == ComandoVentana::ExportarTexto)
        ExportarAscii(fichero, ModoExportacionVentanas());
    else
        VentanaEstadisticosCeldas::EjecutarComando(comando, fichero);
}
