/*
 * Shows a summary table as a grid between a header memo and a footer memo, with a row of buttons
 * below. LlenarRejilla has the summary construct the grid for the current view and keeps the
 * result in construida_. The preview, the results page, the special copy and the text export read
 * that stored grid, while the Office queue constructs fresh ones. Changes of view or of table
 * therefore have to end in LlenarRejilla. The registrations at the end let the shell open the
 * window, which needs a living main form.
 */
#include "tables/ui/FRTablaRes.h"

#include <QApplication>
#include <QPointer>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ui/RejillaVirtual.h"
#include "output/ui/FRVisPreGrid.h"
#include "output/ui/ImprimirRejilla.h"
#include "shell/ShellServices.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Traductor.h"
#include "shell/ui/VentanasResultado.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "tables/ColaOfficeTabla.h"
#include "tables/CopiaTabla.h"
#include "tables/ui/BotonesOffice.h"
#include "tables/ui/DialogoGuardarAscii.h"
#include "tables/ui/FRGesTabla.h"
#include "tables/ui/FRSelTotalFicTabla.h"
#include "tables/ui/PanelRejillaTabla.h"
#include "tabulation/AbrirGraficoTablas.h"
#include "tabulation/Tabulacion.h"

namespace {

// Splitting an empty string would give a list with one empty line, so empty text is passed as an
// empty list instead. Alignment 0 is used on screen; the table's own alignments travel in
// Peticion.
QPlainTextEdit* Memo(QWidget* padre, const char* nombre, const std::string& texto) {
    QPlainTextEdit* m = MemoTabla(padre);
    m->setObjectName(QString::fromLatin1(nombre));
    PonerMemoTabla(m, texto.empty() ? QStringList() : QString::fromStdString(texto).split(QLatin1Char('\n')), 0);
    return m;
}

}  // namespace

TFormTablaRes::TFormTablaRes(TCuadroResumen* cuadro, QWidget* parent) : QWidget(parent), cuadro_(cuadro) {
    setObjectName(QStringLiteral("TFormTablaRes"));
    // The button lambdas below go through cuadro_ when clicked, so this use must last as long as
    // the window. The destructor gives it back.
    cuadro_->Retener();
    TTabulacion& t = cuadro_->Tabla();
    std::string cabecera = t.Cabecera;
    // Each non-empty line is put in front of what is already there, so the last one handled ends
    // up on top. With LineaCab1 "A", LineaCab2 "B" and Cabecera "C" the result is A, B, C on three
    // lines; empty parts leave no blank line.
    for (const std::string* linea : {&t.LineaCab2, &t.LineaCab1})
        if (!linea->empty()) cabecera = *linea + (cabecera.empty() ? "" : "\n" + cabecera);
    memoCab_ = Memo(this, "MemoCabTab", cabecera);
    memoPie_ = Memo(this, "MemoPieTab", t.Pie);
    panel_ = new PanelRejillaTabla(this, "gridTabla");
    checkver_ = new QCheckBox(Tr(QStringLiteral("Calcular verticales")), this);
    checkver_->setObjectName(QStringLiteral("Checkver"));
    connect(checkver_, &QCheckBox::toggled, this, &TFormTablaRes::CheckverClick);
    QPushButton* visPre = BotonTabla(this, "SpeedButton1", "Vista previa e imprimir", "Vista previa e imprimir");
    QPushButton* guardar = BotonTabla(this, "btnGuardar", "Guardar", "Guardar");
    QPushButton* copEsp = BotonTabla(this, "btnCopEsp", "Copiar especial", "Copiar especial");
    QPushButton* informe =
        BotonTabla(this, "btnInforme", "Pasar a la página de resultados", "Pasar a la página de resultados");
    btnAscii_ = BotonTabla(this, "btnGuardarASCII", "Guardar ASCII", "Guardar ASCII");
    btnAscii_->setVisible(CurrentWorkspace().ModoInterno);
    QPushButton* ficTabla = BotonTabla(this, "sbFicTabla", "Fichero tabla", "Seleccionar datos fichero tabla");
    QPushButton* gesTab = BotonTabla(this, "btnGesTab", "Gestión de la tabla", "Gestión de la tabla");
    QPushButton* graficos = BotonTabla(this, "btnGraficos", "Gráficos", "Gráficos");
    connect(graficos, &QPushButton::clicked, this, [this] { cuadro_->Tabla().AbrirGrafico(); });
    QPushButton* grafCol = BotonTabla(this, "btnGrafCol", "Gráficos XY", "Gráficos XY");
    connect(grafCol, &QPushButton::clicked, this, [this] { AbrirSeleccionGraficoXY(cuadro_->Tabla()); });
    connect(visPre, &QPushButton::clicked, this, &TFormTablaRes::btnVisPreClick);
    connect(guardar, &QPushButton::clicked, this, &TFormTablaRes::btnGuardarClick);
    connect(copEsp, &QPushButton::clicked, this, &TFormTablaRes::btnCopEspClick);
    connect(informe, &QPushButton::clicked, this, &TFormTablaRes::EnviarAResultados);
    connect(btnAscii_, &QPushButton::clicked, this, &TFormTablaRes::btnGuardarASCIIClick);
    connect(ficTabla, &QPushButton::clicked, this, [this] {
        TFormSelTotalFicTabla dialogo(cuadro_->Tabla(), this);
        dialogo.exec();
    });
    connect(gesTab, &QPushButton::clicked, this, &TFormTablaRes::btnGesTabClick);

    auto* botones = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{visPre, guardar, copEsp}) botones->addWidget(w);
    // The lambda hands over construida_ as it is when called, so the Office buttons follow a later
    // change of view. Adding the buttons through the layout callback here places them right after
    // "Copiar especial".
    BotonesOffice(this, [botones](QPushButton* b) { botones->addWidget(b); }, panel_->Grid(),
                  [this]() -> const RejillaTexto& { return construida_.rejilla; });
    for (QWidget* w : std::initializer_list<QWidget*>{informe, graficos, grafCol, checkver_, btnAscii_, ficTabla, gesTab})
        botones->addWidget(w);
    botones->addStretch();
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(0);
    capas->addWidget(memoCab_);
    capas->addWidget(panel_->Grid(), 1);
    capas->addWidget(memoPie_);
    capas->addLayout(botones);
    // Needs panel_ to exist already. vista_ starts as Frecuencias, which matches the unchecked
    // box.
    LlenarRejilla();
    resize(640, 420);
}

// Pairs with Retener in the constructor. The child widgets are deleted after this body, by
// QWidget's destructor, so they must not reach for the summary while they go.
TFormTablaRes::~TFormTablaRes() { cuadro_->Soltar(); }

// The base constructor has already built the whole window and filled the grid; what changes here
// is the object name it had set.
TFormTablaResEsc::TFormTablaResEsc(TCuadroResumen* cuadro, QWidget* parent) : TFormTablaRes(cuadro, parent) {
    setObjectName(QStringLiteral("TFormTablaResEsc"));
}

QString TFormTablaRes::TituloVentana() const {
    return Tr(QStringLiteral("Tabla")) + QLatin1Char(' ') + Tr(QString::fromStdString(cuadro_->TituloResultado())) +
           QLatin1Char(' ');
}

// Qt stacks override cursors, so an early return added between the two cursor calls would leave
// the wait cursor on. construida_ is replaced before the panel shows it, which keeps the shown
// grid and the exported one the same.
void TFormTablaRes::LlenarRejilla() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    construida_ = cuadro_->Construir(vista_);
    panel_->Mostrar(construida_.rejilla);
    QApplication::restoreOverrideCursor();
}

void TFormTablaRes::CopiarSeleccion() { panel_->CopiarSeleccion(); }

TRejillaVirtual* TFormTablaRes::gridTabla() const { return panel_->Grid(); }

// The selection's coordinates come from the panel and are applied to construida_. They fit because
// both date from the same LlenarRejilla.
void TFormTablaRes::btnCopEspClick() {
    const std::string texto = CopiaEspecial(construida_.rejilla, panel_->Grid()->Seleccion(),
                                            ReglaCopiaNumeros(CurrentWorkspace().Regional.decimal));
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(QString::fromStdString(texto));
}

void TFormTablaRes::btnGuardarClick() {
    panel_->Grid()->setFocus();
    std::string fichero, descripcion;
    if (PedirGuardarTabla(this, cuadro_->Tabla().Titulo, fichero, descripcion))
        cuadro_->Tabla().Guardar(fichero, descripcion);
}

void TFormTablaRes::SeleccionarTodo() { panel_->SeleccionarTodo(); }

void TFormTablaRes::CheckverClick() {
    vista_ = checkver_->isChecked() ? VistaResumen::Verticales : VistaResumen::Frecuencias;
    LlenarRejilla();
}

// Header and footer texts are read back from the memos, so the page carries what the window shows,
// while title and alignments come from the table. The lists belong to the last grid built, so the
// request must go out together with construida_.
PeticionImpresion TFormTablaRes::Peticion() const {
    const TTabulacion& t = cuadro_->Tabla();
    PeticionImpresion p;
    p.esTabla = true;
    p.listas = construida_.disposicion.Listas();
    p.tituloTrabajo = t.Titulo;
    p.ajustarAnchos = true;
    TextosPagina pagina;
    pagina.cabecera = memoCab_->toPlainText().toStdString();
    pagina.alineacionCabecera = t.AlinCabecera;
    pagina.pie = memoPie_->toPlainText().toStdString();
    pagina.alineacionPie = t.AlinPie;
    p.pagina = pagina;
    return p;
}

void TFormTablaRes::btnVisPreClick() {
    TformVisPreGrid vista(this, construida_.rejilla, Peticion());
    vista.exec();
}

void TFormTablaRes::EnviarAResultados() { EnviarGridAResultados(construida_.rejilla, Peticion()); }

void TFormTablaRes::EncolarOffice(bool excel) {
    const TPropietats& o = EstudioActual().Opciones;
    const DestinoColaTabla destino{cuadro_->Tabla().Titulo, NumeroVentanaResultado(this),
                                   memoPie_->toPlainText().toStdString(),
                                   CabeceraConPonderacion(memoCab_->toPlainText().toStdString(), cuadro_->Tabla())};
    // Bit 1 asks for the counts and bit 2 for the vertical percentages. For Excel, 3 queues the
    // percentages and then the counts, 2 just the percentages, and 0 nothing; the other targets
    // are fixed at 1. The check box plays no part, since each grid is constructed anew.
    const int contenido = excel ? o.ContenidoExpOffice : 1;
    if (excel && (contenido & 2))
        EncolarPartesOffice(cuadro_->Construir(VistaResumen::Verticales), "% Verticales", o.ExpOffice, destino);
    if (contenido & 1)
        EncolarPartesOffice(cuadro_->Construir(VistaResumen::Frecuencias), "Absolutos", o.ExpOffice, destino);
}

ComandosVentana TFormTablaRes::ComandosResultado() const { return ComandosCopiaYOffice(); }

void TFormTablaRes::EjecutarComando(ComandoVentana comando, const std::string&) {
    if (comando == ComandoVentana::Copiar) CopiarSeleccion();
    if (comando == ComandoVentana::SeleccionarTodo) SeleccionarTodo();
    if (EsExportacionOffice(comando)) EncolarOffice(comando == ComandoVentana::ExportarExcel);
}

void TFormTablaRes::btnGesTabClick() {
    TFormGesTabla dialogo(this, cuadro_->Tabla());
    if (dialogo.exec() == QDialog::Accepted) LlenarRejilla();
}

void TFormTablaRes::GuardarAsciiEn(const std::string& fichero, bool anadir, const std::string& separador) {
    const ResultadoExportacion r = GuardarAsciiResumen(*cuadro_, construida_.rejilla, fichero, anadir, separador);
    if (!r.correcto) MostrarError(r.error, "Guardar ASCII");
}

void TFormTablaRes::btnGuardarASCIIClick() {
    DestinoAscii destino;
    if (PedirGuardarAscii(this, NombreAsciiResumen(QDir::currentPath().toStdString()), destino))
        GuardarAsciiEn(destino.fichero, destino.anadir, destino.separador);
}

namespace {

// A static inside a function is made on first use, so it is ready whatever order the registrations
// run in. The QPointer becomes null by itself when the main form is destroyed, and
// AbrirCuadroResumen tests for that.
QPointer<TFormPrinc>& Principal() {
    static QPointer<TFormPrinc> principal;
    return principal;
}

// Serves both registered names: the window class is chosen by Escalas(), not by the name asked
// for. It returns false, creating nothing, when the result is not a summary or there is no main
// form.
bool AbrirCuadroResumen(TResultadoVentana& resultado) {
    auto* cuadro = dynamic_cast<TCuadroResumen*>(&resultado);
    if (!cuadro || !Principal()) return false;
    TFormTablaRes* ventana = cuadro->Escalas() ? new TFormTablaResEsc(cuadro) : new TFormTablaRes(cuadro);
    Principal()->AgregarVentanaResultado(ventana, ventana->TituloVentana());
    return true;
}

// These objects work through their constructors, at program start, so they matter even though
// nothing refers to them by name.
const RegistroExtensionPrincipal kPrincipal({.creada = [](TFormPrinc& p) { Principal() = &p; }});
const RegistroVentanaResultado kVentana("TFormTablaRes", AbrirCuadroResumen);
const RegistroVentanaResultado kVentanaEscalas("TFormTablaResEsc", AbrirCuadroResumen);

}  // namespace
