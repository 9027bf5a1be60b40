/*
 * Shows a statistics table in a virtual grid above a row of buttons and sends it to the clipboard,
 * printer, results page, Office queue or a library. LlenarRejilla asks the derived window's
 * Construir for the grid, keeps it in construida_ and gives it to modelo_, which grid_ shows.
 * Preview, Office and the results button read construida_, so they give the view as last filled,
 * while Imprimir and EnviarAResultados go through Versiones. The constructor cannot fill the grid,
 * as Construir is pure virtual at that point; LlenarRejilla has to run once the derived window
 * exists.
 */
#include "tables/ui/VentanaTablaGeneral.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ui/RejillaVirtual.h"
#include "output/office/ColaOffice.h"
#include "output/ui/FRVisPreGrid.h"
#include "output/ui/ImprimirRejilla.h"
#include "shell/ShellServices.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "tables/ui/BotonesOffice.h"
#include "tables/MedidorTexto.h"
#include "tables/ui/ModeloTabla.h"
#include "tables/ui/PanelRejillaTabla.h"

namespace {

const QColor kColorFijo(0x6C, 0x90, 0xBD);  // the form's fixed colour 12423532
constexpr int kTamFuente = 11;
constexpr int kLadoBoton = 33;
const QColor kRojo(255, 0, 0);

}  // namespace

VentanaTablaGeneral::VentanaTablaGeneral(TResultadoVentana& tabla, const char* nombre, QWidget* parent)
    : QWidget(parent), tabla_(tabla) {
    setObjectName(QString::fromLatin1(nombre));
    // Paired with Soltar in the destructor; tabla_ is a plain reference, so this count is the
    // window's hold on the table.
    tabla_.Retener();
    modelo_ = new ModeloTabla(this);
    modelo_->FijarVaciarMarcasSueltas(true);
    grid_ = new TRejillaVirtual(this);
    grid_->setObjectName(QStringLiteral("gridTabla"));
    grid_->SetColorFijo(kColorFijo);
    grid_->installEventFilter(this);
    panel_ = new QHBoxLayout;
    panel_->setContentsMargins(4, 4, 4, 4);
    capas_ = new QVBoxLayout(this);
    capas_->setContentsMargins(0, 0, 0, 0);
    capas_->setSpacing(0);
    capas_->addWidget(grid_, 1);
    capas_->addLayout(panel_);
    Boton("btnVisPre", "Vista previa e imprimir", "Vista");
    connect(findChild<QPushButton*>(QStringLiteral("btnVisPre")), &QPushButton::clicked, this,
            &VentanaTablaGeneral::VistaPrevia);
    connect(Boton("btnGuardar", "Guardar", "Guardar"), &QPushButton::clicked, this,
            &VentanaTablaGeneral::btnGuardarClick);
    resize(1180, 520);
}

VentanaTablaGeneral::~VentanaTablaGeneral() {
    // Grid and model are both children of the window and go later, in QWidget's destructor;
    // detaching first keeps the grid from reaching a model already deleted.
    grid_->SetModelo(nullptr);
    tabla_.Soltar();
}

// Without a caption the hint serves as both. The button joins the panel at once, so buttons stand
// in the order of the calls.
QPushButton* VentanaTablaGeneral::Boton(const char* nombre, const char* hint, const char* caption) {
    QPushButton* b = BotonTabla(this, nombre, caption ? caption : hint, hint);
    AnadirBoton(b);
    return b;
}

void VentanaTablaGeneral::AnadirBoton(QPushButton* b) {
    b->setMinimumSize(kLadoBoton, kLadoBoton);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    panel_->addWidget(b);
}

// The state is read back from the palette: PintarVistas writes kRojo and this compares with the
// same constant, so another red would read as inactive.
bool VentanaTablaGeneral::BotonActivo(const QPushButton* boton) {
    return boton->palette().color(QPalette::ButtonText) == kRojo;
}

// Repaints the whole group, so the button that was red turns black; a null activo leaves them all
// black.
void VentanaTablaGeneral::PintarVistas(const std::vector<QPushButton*>& botones, QPushButton* activo) {
    for (QPushButton* b : botones) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, b == activo ? kRojo : QColor(0, 0, 0));
        b->setPalette(p);
    }
}

void VentanaTablaGeneral::BotonesFinales() {
    connect(Boton("btnCopEsp", "Copiar especial", "Copiar"), &QPushButton::clicked, this,
            &VentanaTablaGeneral::CopiarEspecial);
    // The grid is handed over as a function returning a reference to construida_.rejilla, so a
    // refill after this call is seen too.
    BotonesOffice(this, [this](QPushButton* b) { AnadirBoton(b); }, grid_,
                  [this]() -> const RejillaTexto& { return construida_.rejilla; });
    connect(Boton("btnInforme", "Pasar a la página de resultados", "Resultados"), &QPushButton::clicked, this,
            [this] { EnviarGridAResultados(construida_.rejilla, Peticion(Titulo(), construida_.disposicion)); });
}

QString VentanaTablaGeneral::TituloVentana() const {
    return Tr(QStringLiteral("Tabla")) + QLatin1Char(' ') + QString::fromStdString(Titulo()) + QLatin1Char(' ');
}

QFont VentanaTablaGeneral::FuenteRejilla() const {
    QFont fuente(QStringLiteral("Courier New"));
    fuente.setPixelSize(kTamFuente);
    return fuente;
}

RejillaTabla VentanaTablaGeneral::ConstruirOculta() { return Construir(MedidorFijo(), kTamFuente); }

void VentanaTablaGeneral::LlenarRejilla() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QFont fuente = FuenteRejilla();
    construida_ = Construir(MedidorQt(fuente), kTamFuente);
    modelo_->FijarFuente(fuente);
    modelo_->FijarColorFijo(kColorFijo);
    const RejillaTexto& r = construida_.rejilla;
    // The model is detached while its contents change and attached again before the sizes are set,
    // so the grid is not tied to a half-changed model.
    grid_->SetModelo(nullptr);
    modelo_->FijarRejilla(r);
    grid_->SetModelo(modelo_);
    grid_->SetFilasFijas(r.filasFijas);
    grid_->SetColumnasFijas(r.columnasFijas);
    grid_->SetAltoPorDefecto(r.altoDefecto);
    grid_->SetAnchoPorDefecto(r.anchoDefecto);
    // Heights left from the previous view go first, because the loop below sets just the rows that
    // differ: with a default of 18 and heights 18, 30, 18, only row 1 is set. Widths need no such
    // step, as every column gets one.
    grid_->QuitarAltosFilas();
    for (int c = 0; c < r.Columnas(); ++c) grid_->SetAnchoColumna(c, r.Ancho(c));
    for (int f = 0; f < r.Filas(); ++f)
        if (r.Alto(f) != r.altoDefecto) grid_->SetAltoFila(f, r.Alto(f));
    QApplication::restoreOverrideCursor();
}

// Keeps the built grid, which is printed and exported, in step with the model on screen. The
// argument order differs: for row 2, column 5 the built grid takes (5, 2) and the model (2, 5).
// Widths and heights are not set again here.
bool VentanaTablaGeneral::CambiarCelda(int fila, int columna, const std::string& texto) {
    if (construida_.rejilla.Celda(columna, fila) == texto) return false;
    construida_.rejilla.PonerCelda(columna, fila, texto);
    modelo_->PonerCelda(fila, columna, texto);
    return true;
}

void VentanaTablaGeneral::CopiarSeleccion() {
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(QString::fromStdString(grid_->TextoSeleccion(0, 0)));
}

void VentanaTablaGeneral::CopiarEspecial() {
    const std::string texto = grid_->TextoSeleccion(grid_->FilasFijas(), grid_->ColumnasFijas());
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(QString::fromStdString(texto));
}

// The bounds are inclusive: with 10 columns, 1 fixed, and 20 rows, 2 fixed, the block is columns 1
// to 9 and rows 2 to 19.
void VentanaTablaGeneral::SeleccionarTodo() {
    SeleccionRejilla s;
    s.izquierda = grid_->ColumnasFijas();
    s.arriba = grid_->FilasFijas();
    s.derecha = grid_->Columnas() - 1;
    s.abajo = grid_->Filas() - 1;
    grid_->SetSeleccion(s);
}

void VentanaTablaGeneral::GuardarEnBiblioteca(const std::string& fichero, const std::string& descripcion) {
    Guardar(fichero, descripcion);
}

void VentanaTablaGeneral::btnGuardarClick() {
    std::string fichero, descripcion;
    if (PedirGuardarTabla(this, Titulo(), fichero, descripcion)) GuardarEnBiblioteca(fichero, descripcion);
}

// The title comes from the caller, so each version prints under its own, while subtitle and page
// texts are asked of the window at the time of the call. No separator is put between title and
// subtitle.
PeticionImpresion VentanaTablaGeneral::Peticion(const std::string& titulo, const DisposicionTabla& disposicion) const {
    PeticionImpresion p;
    p.esTabla = true;
    p.listas = disposicion.Listas();
    p.tituloTrabajo = titulo;
    p.titulo = titulo + Subtitulo();
    p.ajustarAnchos = true;
    p.centrarPrimera = true;
    p.pagina = Pagina();
    return p;
}

void VentanaTablaGeneral::Imprimir(bool&) {
    for (const VersionTabla& v : Versiones())
        ImprimirGrid(this, v.tabla.rejilla, Peticion(v.titulo, v.tabla.disposicion));
}

void VentanaTablaGeneral::VistaPrevia() {
    TformVisPreGrid vista(this, construida_.rejilla, Peticion(Titulo(), construida_.disposicion));
    vista.exec();
}

void VentanaTablaGeneral::EnviarAResultados() {
    for (const VersionTabla& v : Versiones())
        EnviarGridAResultados(v.tabla.rejilla, Peticion(v.titulo, v.tabla.disposicion));
}

ComandosVentana VentanaTablaGeneral::ComandosResultado() const {
    return Comandos({ComandoVentana::Imprimir, ComandoVentana::Copiar, ComandoVentana::SeleccionarTodo,
                     ComandoVentana::EnviarResultados, ComandoVentana::ExportarExcel, ComandoVentana::ExportarWord,
                     ComandoVentana::ExportarPowerPoint});
}

void VentanaTablaGeneral::EncolarOffice() {
    EncolarTablaOffice(construida_.rejilla, Titulo(), Titulo(), NumeroVentanaResultado(this), "", "");
}

void VentanaTablaGeneral::EjecutarComando(ComandoVentana comando, const std::string&) {
    // Imprimir takes its flag by reference, hence a variable; its value is not read afterwards.
    bool preguntar = true;
    switch (comando) {
        case ComandoVentana::Imprimir: Imprimir(preguntar); break;
        case ComandoVentana::Copiar: CopiarSeleccion(); break;
        case ComandoVentana::SeleccionarTodo: SeleccionarTodo(); break;
        case ComandoVentana::EnviarResultados: EnviarAResultados(); break;
        case ComandoVentana::ExportarExcel:
        case ComandoVentana::ExportarWord:
        case ComandoVentana::ExportarPowerPoint: EncolarOffice(); break;
        default: break;
    }
}

// Returning true keeps a handled Ctrl key from the grid itself; a Ctrl key that TeclaControlTabla
// does not know goes on as usual.
bool VentanaTablaGeneral::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grid_ && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if ((tecla->modifiers() & Qt::ControlModifier) &&
            TeclaControlTabla(*grid_, tecla->key(), [this] { CopiarSeleccion(); }, [this] { SeleccionarTodo(); }))
            return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
