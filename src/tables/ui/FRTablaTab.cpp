/*
 * Shows a tabulation in a virtual grid between its header and footer memos, and lets the user edit
 * cells, switch percentages on and export. LlenarRejilla builds the grid from the table, the view
 * and the current options, keeps it in construida_ and passes it to modelo_, from which grid_
 * draws. A cell edit is written to both copies but not to the table, so the next LlenarRejilla
 * replaces it. The table is held from the constructor to the destructor.
 */
#include "tables/ui/FRTablaTab.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/TextoRejilla.h"
#include "model/ui/RejillaVirtual.h"
#include "shell/ShellServices.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "model/CeldaTabla.h"
#include "tables/ConstructorRejilla.h"
#include "tables/EdicionCelda.h"
#include "tables/ExportarTexto.h"
#include "tables/MedidorTexto.h"
#include "tables/ui/BotonesOffice.h"
#include "tables/ui/DialogoGuardarAscii.h"
#include "tables/ui/FRGesTabla.h"
#include "tables/ui/FRSelTotalFicTabla.h"
#include "tables/ui/FRTextoCel.h"
#include "tables/ui/ModeloTabla.h"
#include "tables/ui/PanelRejillaTabla.h"
#include "tabulation/AbrirGraficoTablas.h"
#include "tabulation/Tabulacion.h"

namespace {

// Used both as a result of TipoTabla and as the low bits written into ModoTabulacion, so the two
// uses must keep the same value.
constexpr int kTipoEstadisticos = 3;
const QColor kColorFijo(0x6C, 0x90, 0xBD);  // the form's fixed colour 12423532

}  // namespace

// vista_ is worked out in the initializer list, so VistaInicial sees the table before the body
// rewrites its ModoTabulacion.
TformTablaTab::TformTablaTab(TTabulacion* tabla, QWidget* parent)
    : QWidget(parent), tabla_(tabla), vista_(VistaInicial(*tabla)) {
    setObjectName(QStringLiteral("TformTablaTab"));
    tabla_->Retener();
    // Keeps the top bit and replaces the other seven with 3, so 0x84 becomes 0x83 and 0x04 becomes
    // 0x03. This alters the table itself, not a copy, and comes before TipoTabla is asked below.
    if (vista_.esTipo4) tabla_->ModoTabulacion = static_cast<std::uint8_t>((tabla_->ModoTabulacion & 0x80) | kTipoEstadisticos);
    memoCab_ = MemoTabla(this);
    memoCab_->setObjectName(QStringLiteral("MemoCabTab"));
    modelo_ = new ModeloTabla(this);
    grid_ = new TRejillaVirtual(this);
    grid_->setObjectName(QStringLiteral("gridTabla"));
    grid_->SetColorFijo(kColorFijo);
    // Lets eventFilter see the grid's keys before the grid does, which the Ctrl shortcuts depend
    // on.
    grid_->installEventFilter(this);
    memoPie_ = MemoTabla(this);
    memoPie_->setObjectName(QStringLiteral("MemoPieTab"));
    checkPor_ = new QCheckBox(Tr(QStringLiteral("Calcular porcentajes")), this);
    checkPor_->setObjectName(QStringLiteral("CheckPor"));
    const int tipo = TipoTabla(*tabla_);
    // While hidden, the box cannot be ticked by the user, so LlenarRejilla goes on reading it as
    // unchecked for the other table types.
    checkPor_->setVisible(vista_.esTipo4 || tipo == 1 || tipo == kTipoEstadisticos);
    connect(checkPor_, &QCheckBox::toggled, this, &TformTablaTab::CheckPorClick);
    btnGuardarAscii_ = new QPushButton(Tr(QStringLiteral("Guardar ASCII")), this);
    btnGuardarAscii_->setObjectName(QStringLiteral("btnGuardarASCII"));
    btnGuardarAscii_->setVisible(CurrentWorkspace().ModoInterno);
    connect(btnGuardarAscii_, &QPushButton::clicked, this, &TformTablaTab::btnGuardarASCIIClick);
    btnGesTab_ = new QPushButton(Tr(QStringLiteral("Gestión de la tabla")), this);
    btnGesTab_->setObjectName(QStringLiteral("btnGesTab"));
    btnGesTab_->setVisible(CurrentWorkspace().ModoInterno);
    connect(btnGesTab_, &QPushButton::clicked, this, &TformTablaTab::btnGesTabClick);
    btnGuardar_ = new QPushButton(Tr(QStringLiteral("Guardar")), this);
    btnGuardar_->setObjectName(QStringLiteral("btnGuardar"));
    connect(btnGuardar_, &QPushButton::clicked, this, &TformTablaTab::btnGuardarClick);
    btnCopEsp_ = new QPushButton(Tr(QStringLiteral("Copiar especial")), this);
    btnCopEsp_->setObjectName(QStringLiteral("btnCopEsp"));
    connect(btnCopEsp_, &QPushButton::clicked, this, &TformTablaTab::btnCopEspClick);
    btnInforme_ = new QPushButton(Tr(QStringLiteral("Resultados")), this);
    btnInforme_->setObjectName(QStringLiteral("btnInforme"));
    btnInforme_->setToolTip(Tr(QStringLiteral("Pasar a la página de resultados")));
    connect(btnInforme_, &QPushButton::clicked, this, &TformTablaTab::btnInformeClick);
    btnEstFrec_ = new QPushButton(Tr(QStringLiteral("Calcular estadísticos de frecuencias")), this);
    btnEstFrec_->setObjectName(QStringLiteral("btnEstFrec"));
    btnEstFrec_->setVisible(vista_.ventanaFrecuencias);
    connect(btnEstFrec_, &QPushButton::clicked, this, &TformTablaTab::btnEstFrecClick);
    btnGraficos_ = new QPushButton(Tr(QStringLiteral("Gráficos")), this);
    btnGraficos_->setObjectName(QStringLiteral("btnGraficos"));
    connect(btnGraficos_, &QPushButton::clicked, this, [this] { tabla_->AbrirGrafico(); });
    auto* grafCol = new QPushButton(Tr(QStringLiteral("Gráficos XY")), this);
    grafCol->setObjectName(QStringLiteral("btnGrafCol"));
    connect(grafCol, &QPushButton::clicked, this, [this] { AbrirSeleccionGraficoXY(*tabla_); });
    connect(grid_, &TRejillaVirtual::DobleClic, this, &TformTablaTab::gridTablaDblClick);

    auto* botones = new QHBoxLayout;
    botones->addWidget(btnGuardar_);
    botones->addWidget(btnCopEsp_);
    // Returns the model's grid at the time of the call, so cells edited since the last build are
    // included.
    BotonesOffice(this, [botones](QPushButton* b) { botones->addWidget(b); }, grid_,
                  [this]() -> const RejillaTexto& { return modelo_->Rejilla(); });
    botones->addWidget(btnInforme_);
    botones->addWidget(btnEstFrec_);
    botones->addWidget(btnGraficos_);
    botones->addWidget(grafCol);
    botones->addWidget(checkPor_);
    botones->addWidget(btnGuardarAscii_);
    botones->addWidget(btnGesTab_);
    botones->addWidget(CrearBotonesEstudioTabla(this, *tabla_));
    botones->addStretch();
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(0);
    capas->addWidget(memoCab_);
    capas->addWidget(grid_, 1);
    capas->addWidget(memoPie_);
    capas->addLayout(botones);
    LlenarMemos();
    // The grid takes the model first: taking it forgets the widths and heights.
    grid_->SetModelo(modelo_);
    LlenarRejilla();
    resize(640, 420);
}

// modelo_ and grid_ are both children, deleted after this body by QWidget's destructor. Detaching
// the model first means the grid does not depend on the order in which they go. Soltar pairs with
// Retener in the constructor.
TformTablaTab::~TformTablaTab() {
    grid_->SetModelo(nullptr);
    tabla_->Soltar();
}

QString TformTablaTab::TituloVentana() const {
    return Tr(QStringLiteral("Tabla")) + QLatin1Char(' ') + QString::fromStdString(tabla_->Titulo) + QLatin1Char(' ');
}

// Filling and refitting both measure with this font, so their widths and heights agree.
QFont TformTablaTab::FuenteRejilla() const { return FuenteTablas(grid_->font()); }

void TformTablaTab::LlenarRejilla() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const OpcionesRejilla opciones = OpcionesRejillaActuales(*tabla_);
    const QFont fuente = FuenteRejilla();
    fuenteAplicada_ = fuente;
    // Stored in vista_ rather than passed once, because GuardarAsciiEn exports with the same view
    // later.
    vista_.calcularPorcentajes = checkPor_->isChecked();
    // The leading :: is needed: without it the name would find this member function, which takes
    // no arguments.
    construida_ = ::LlenarRejilla(*tabla_, vista_, opciones, MedidorQt(fuente));
    modelo_->FijarFuente(fuente);
    modelo_->FijarColorFijo(kColorFijo);
    const RejillaTexto& r = construida_.rejilla;
    grid_->SetFilasFijas(r.filasFijas);
    grid_->SetColumnasFijas(r.columnasFijas);
    grid_->SetAltoPorDefecto(r.altoDefecto);
    // Ten times the font size, so size 9 gives 90. The loop below then gives each column of the
    // grid its own width.
    grid_->SetAnchoPorDefecto(10 * opciones.tamFuente);
    modelo_->FijarRejilla(r);
    // Heights from the previous build must go first, because the loop below skips rows of default
    // height. With a default of 20 and rows of 20, 35 and 20, just the middle one is set; an old
    // height on another row would otherwise stay. Columns need no such reset, as all of them are
    // set.
    grid_->QuitarAltosFilas();
    for (int c = 0; c < r.Columnas(); ++c) grid_->SetAnchoColumna(c, r.Ancho(c));
    for (int f = 0; f < r.Filas(); ++f)
        if (r.Alto(f) != r.altoDefecto) grid_->SetAltoFila(f, r.Alto(f));
    QApplication::restoreOverrideCursor();
}

// Empty texts are left out rather than added as blank lines, so a table without any of them gives
// the memo an empty list.
void TformTablaTab::LlenarMemos() {
    QStringList cabecera;
    // The selection line first, then the layer line.
    if (!tabla_->LineaCab2.empty()) cabecera << QString::fromStdString(tabla_->LineaCab2);
    if (!tabla_->LineaCab1.empty()) cabecera << QString::fromStdString(tabla_->LineaCab1);
    if (!tabla_->Cabecera.empty()) cabecera << QString::fromStdString(tabla_->Cabecera);
    PonerMemoTabla(memoCab_, cabecera, tabla_->AlinCabecera);
    QStringList pie;
    if (!tabla_->Pie.empty()) pie << QString::fromStdString(tabla_->Pie);
    PonerMemoTabla(memoPie_, pie, tabla_->AlinPie);
}

void TformTablaTab::CheckPorClick() { LlenarRejilla(); }

// Takes row then column, while CeldaEditable and RejillaTexto::Celda take the column first. Both
// are plain ints, so the compiler will not notice a swap.
bool TformTablaTab::Editable(int fila, int columna) const {
    const RejillaTexto& r = modelo_->Rejilla();
    return CeldaEditable(TipoTabla(*tabla_), tabla_->EliColTot, r.columnasFijas, r.filasFijas, r.Columnas(),
                         r.Filas(), columna, fila);
}

void TformTablaTab::gridTablaDblClick(int fila, int columna) {
    if (!Editable(fila, columna)) return;
    TFormTextoCel dialogo(this);
    // The dialog gets the cell's stored text, not what ContenidoCelda makes of it for measuring.
    // Cancelling leaves the cell as it was.
    dialogo.PonerTexto(modelo_->Rejilla().Celda(columna, fila));
    if (dialogo.exec() == QDialog::Accepted) AplicarEdicion(fila, columna, dialogo.TextoCelda());
}

// Checks Editable again, so a direct call obeys the same rule as the double click. It returns true
// when the cell changed; unchanged text returns false and causes no refit.
bool TformTablaTab::AplicarEdicion(int fila, int columna, const std::string& texto) {
    if (!Editable(fila, columna) || modelo_->Rejilla().Celda(columna, fila) == texto) return false;
    // The model draws the cell and construida_ keeps the matching copy, so both must be written.
    // Their arguments run in opposite orders: row first here, column first in the next call.
    modelo_->PonerCelda(fila, columna, texto);
    construida_.rejilla.PonerCelda(columna, fila, texto);
    Reajustar(fila, columna);
    return true;
}

void TformTablaTab::Reajustar(int fila, int columna) {
    const MedidorQt medidor(FuenteRejilla());
    const RejillaTexto& r = modelo_->Rejilla();
    int ancho = 0;
    // Measures each line of each cell in the column, header rows included, and adds 4 of margin. A
    // widest line of 90 asks for 94.
    for (int f = 0; f < r.Filas(); ++f)
        for (const std::string& l : LineasCelda(ContenidoCelda(r.Celda(columna, f))))
            ancho = std::max(ancho, medidor.Ancho(l) + 4);
    // The column can grow but not shrink: a need of 54 leaves a width of 80 alone, and 94 widens
    // it. A width the user has enlarged is kept in the same way.
    grid_->SetAnchoColumna(columna, std::max(ancho, grid_->AnchoColumna(columna)));
    int lineas = 1;
    // The row is as tall as its cell with the most lines, and counts at least one. Two lines of
    // height 15 ask for 2 * 15 + 4 = 34, which again applies only if the row is lower than that.
    for (int c = 0; c < r.Columnas(); ++c)
        lineas = std::max(lineas, static_cast<int>(LineasCelda(ContenidoCelda(r.Celda(c, fila))).size()));
    grid_->SetAltoFila(fila, std::max(lineas * medidor.AltoLinea() + 4, grid_->AltoFila(fila)));
}

void TformTablaTab::GuardarAsciiEn(const std::string& fichero, bool anadir, const std::string& separador) {
    // Exports the model's grid, so edited cells go out as shown, along with the view of the last
    // build.
    const ResultadoExportacion r = GuardarAscii(*tabla_, vista_, modelo_->Rejilla(), fichero, anadir, separador);
    if (!r.correcto) MostrarError(r.error, "Guardar ASCII");
}

void TformTablaTab::btnGuardarASCIIClick() {
    DestinoAscii destino;
    if (PedirGuardarAscii(this, NombreAsciiPorDefecto(QDir::currentPath().toStdString()), destino))
        GuardarAsciiEn(destino.fichero, destino.anadir, destino.separador);
}

void TformTablaTab::btnGesTabClick() {
    TFormGesTabla dialogo(this, *tabla_);
    // The dialog works on the table itself, so the grid has to be built again after accepting;
    // cell edits made before are replaced.
    if (dialogo.exec() == QDialog::Accepted) LlenarRejilla();
}

bool TformTablaTab::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grid_ && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Tests just the Ctrl bit, so combinations such as Ctrl+Shift are offered too. Returning
        // true keeps a handled key from the grid; other keys go on to it as usual.
        if ((tecla->modifiers() & Qt::ControlModifier) &&
            TeclaControlTabla(*grid_, tecla->key(), [this] { CopiarSeleccion(); }, [this] { SeleccionarTodo(); }))
            return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
