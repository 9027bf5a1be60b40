/*
 * Shows one basic cross table as a grid, in a single version or as the combined view, and sends
 * the grid on to print, preview, results, clipboard or Office. A version button has the grid built
 * from the table and hands it to Mostrar, which keeps grid and version number together; printing,
 * preview and copying then read that pair instead of rebuilding. Printing first asks which
 * versions go out, and the accepted choice lives in one object shared by the windows. A change in
 * the cell statistics settings comes in through a function installed at load time, which visits
 * the open windows.
 */
#include "tables/ui/FRTablaBas.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/StringUtils.h"
#include "model/ui/RejillaVirtual.h"
#include "output/DocumentoResultados.h"
#include "output/office/ColaOffice.h"
#include "output/ui/FRVisPreGrid.h"
#include "output/ui/ImprimirRejilla.h"
#include "shell/ui/Traductor.h"
#include "tables/CombinadaBasica.h"
#include "tables/CopiaTabla.h"
#include "tables/RejillaBasica.h"
#include "tables/ui/BotonesOffice.h"
#include "tables/ui/PanelRejillaTabla.h"
#include "study/ProgramSettings.h"
#include "tabulation/AbrirGraficoTablas.h"
#include "tabulation/EstadisticosCelda.h"
#include "tabulation/TablaBasica.h"

namespace {

constexpr int kNumVersiones = 4;
// Slot of the combined view's button in versiones_, which is not its version number; code that
// goes between buttons and versions swaps it for kVerCombinada.
constexpr int kBotonCombinada = 4;

// "Estadísticos de celda" accepted anywhere reaches every open basic table window.
const bool kAplicarInstalado = [] {
    // Runs during static initialisation, so the hook is set without any window having been made.
    // The bool exists just to give the lambda something to initialise.
    InstalarAplicarEstadisticosCelda(AplicarOpcionesCeldaBas);
    return true;
}();

}  // namespace

void AplicarOpcionesCeldaBas() {
    // Qt's list holds every widget of the application, children included, so the cast picks out
    // the table windows and the rest are passed over.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* v = qobject_cast<TformTablaBas*>(w)) v->AplicarOpcionesCelda();
}

EleccionTablasImprimir& TablasImprimirRecordadas() {
    // Built at the first call with the defaults of the struct, so the five choices start checked.
    // Callers get a reference, and writing through it changes what the next dialog shows.
    static EleccionTablasImprimir e;
    return e;
}

TFormQueTabImp::TFormQueTabImp(QWidget* owner) : TDialogo(owner, QStringLiteral("TFormQueTabImp")) {
    setWindowTitle(Tr(QStringLiteral("Tablas a imprimir")));
    // Texts, names and boxes share one order: absolutes, verticals, horizontals, totals, combined.
    // btnRestClick and btnAceptarClick rely on the same positions, so a new choice has to go into
    // the same place in each.
    static const char* const kTextos[] = {"Imprimir tabla absolutos", "Imprimir tabla verticales",
                                          "Imprimir tabla horizontales", "Imprimir tabla totales",
                                          "Imprimir tablas combinadas"};
    static const char* const kNombres[] = {"CheckAbs", "CheckVer", "CheckHor", "CheckTot", "CheckCom"};
    auto* capas = new QVBoxLayout(this);
    for (std::size_t i = 0; i < casillas_.size(); ++i) {
        casillas_[i] = new QCheckBox(Tr(QString::fromUtf8(kTextos[i])), this);
        casillas_[i]->setObjectName(QString::fromLatin1(kNombres[i]));
        capas->addWidget(casillas_[i]);
    }
    auto* botones = new QHBoxLayout;
    auto* rest = new QPushButton(Tr(QStringLiteral("Restablecer")), this);
    rest->setObjectName(QStringLiteral("btnRest"));
    auto* aceptar = new QPushButton(Tr(QStringLiteral("&Aceptar")), this);
    aceptar->setObjectName(QStringLiteral("btnAceptar"));
    aceptar->setDefault(true);
    auto* cancelar = new QPushButton(Tr(QStringLiteral("&Cancelar")), this);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    botones->addWidget(rest);
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    capas->addLayout(botones);
    connect(rest, &QPushButton::clicked, this, &TFormQueTabImp::btnRestClick);
    connect(aceptar, &QPushButton::clicked, this, &TFormQueTabImp::btnAceptarClick);
    // Cancelling goes straight to reject, so the remembered choices stay as they were.
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The boxes have no state of their own at the start; this loads the remembered one.
    btnRestClick();
}

// Goes back to the last accepted choice, not to everything checked. If the totals were unchecked
// at the last accept, this unchecks them again.
void TFormQueTabImp::btnRestClick() {
    const EleccionTablasImprimir& e = TablasImprimirRecordadas();
    const bool valores[] = {e.abs, e.ver, e.hor, e.tot, e.com};
    for (std::size_t i = 0; i < casillas_.size(); ++i) casillas_[i]->setChecked(valores[i]);
}

void TFormQueTabImp::btnAceptarClick() {
    EleccionTablasImprimir& e = TablasImprimirRecordadas();
    // Filled by position, so the order must be that of the struct's members. It is stored before
    // accept() because Imprimir reads the remembered choice, not the boxes, once the dialog has
    // closed.
    e = {casillas_[0]->isChecked(), casillas_[1]->isChecked(), casillas_[2]->isChecked(), casillas_[3]->isChecked(),
         casillas_[4]->isChecked()};
    accept();
}

TformTablaBas::TformTablaBas(TTabBas* tabla, QWidget* parent) : QWidget(parent), tabla_(tabla) {
    setObjectName(QStringLiteral("TformTablaBas"));
    setWindowTitle(Tr(QStringLiteral("Tabulación básica")));
    // Taken here and given back in the destructor, one for one; the window keeps a bare pointer,
    // so this count is its hold on the table.
    tabla_->Retener();
    panel_ = new PanelRejillaTabla(this, "gridTabla");
    auto* barra = new QHBoxLayout;
    // Puts a button on the bar and ties its action to this window as context, so Qt drops the
    // connection when the window goes and the captured this is not used afterwards.
    auto unir = [&](QPushButton* b, auto accion) {
        barra->addWidget(b);
        connect(b, &QPushButton::clicked, this, accion);
    };
    unir(BotonTabla(this, "btnVisPre", "Vista previa", "Vista previa e imprimir"), [this] { VistaPrevia(); });
    unir(BotonTabla(this, "btnGraficos", "Gráficos", "Gráficos"), [this] {
        AbrirGraficoTabla(*tabla_);
        panel_->Grid()->setFocus();
    });
    unir(BotonTabla(this, "btnGuardar", "Guardar", "Guardar"), [this] { btnGuardarClick(); });
    unir(BotonTabla(this, "btnCopEsp", "Copiar especial", "Copiar especial"), [this] { btnCopEspClick(); });
    BotonesOffice(this, [barra](QPushButton* b) { barra->addWidget(b); }, panel_->Grid(),
                  [this]() -> const RejillaTexto& { return construida_.rejilla; });
    unir(BotonTabla(this, "btnInforme", "Resultados", "Pasar a la página de resultados"), [this] { btnInformeClick(); });
    unir(BotonTabla(this, "btnEstCel", "Estadísticos de celda", "Estadísticos de celda"), [] { PedirEstadisticosCelda(); });
    static const char* const kNombres[] = {"btnFre", "btnPorVer", "btnPorHor", "btnPorTot", "btnTodo"};
    static const char* const kTextos[] = {"&ABS", "&VER", "&HOR", "&TOT", "&Combinados"};
    static const char* const kAyudas[] = {"Absolutos", "Porcentajes verticales", "Porcentajes horizontales",
                                          "Porcentajes totales", "Combinación de estadísticos"};
    for (int i = 0; i <= kBotonCombinada; ++i) {
        versiones_[static_cast<std::size_t>(i)] = BotonTabla(this, kNombres[i], kTextos[i], kAyudas[i]);
        // Slots 0 to 3 are their own version numbers and the last slot stands for the combined
        // view: slot 2 calls MostrarVersion(2), slot 4 calls MostrarVersion(kVerCombinada).
        const int version = i == kBotonCombinada ? kVerCombinada : i;
        unir(versiones_[static_cast<std::size_t>(i)], [this, version] { MostrarVersion(version); });
    }
    barra->addStretch();
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->addWidget(panel_->Grid(), 1);
    capas->addLayout(barra);
    // The first build comes after the panel and the version buttons exist, since Mostrar writes to
    // both.
    vista_ = VersionInicialBasica(*tabla_);
    vistaAnterior_ = vista_;
    Mostrar(LlenarRejillaBasica(*tabla_, vista_, true), vista_);
    resize(640, 420);
}

TformTablaBas::~TformTablaBas() { tabla_->Soltar(); }

TRejillaVirtual* TformTablaBas::gridTabla() const { return panel_->Grid(); }

// Takes a version number, not a slot: 0 to 3 or kVerCombinada. The index is not checked, so
// another number could fall outside the array or on an empty slot.
QPushButton* TformTablaBas::BotonVersion(int version) const {
    return versiones_[static_cast<std::size_t>(version == kVerCombinada ? kBotonCombinada : version)];
}

QString TformTablaBas::TituloVentana() const {
    return Tr(QStringLiteral("Tabla")) + QLatin1Char(' ') + QString::fromStdString(tabla_->TituloTabla()) +
           QLatin1Char(' ');
}

// The one place where the shown grid is replaced. The grid must be the one built for the given
// version, because Peticion takes its title from vista_ and its layout from construida_.
void TformTablaBas::Mostrar(RejillaTabla r, int vista) {
    vista_ = vista;
    construida_ = std::move(r);
    panel_->Mostrar(construida_.rejilla);
    for (int i = 0; i <= kBotonCombinada; ++i)
        MarcarBotonVista(versiones_[static_cast<std::size_t>(i)], (i == kBotonCombinada ? kVerCombinada : i) == vista_);
}

// Asking for the single version already shown does not rebuild it; the combined view has its own
// path and its own check.
void TformTablaBas::MostrarVersion(int version) {
    if (version == kVerCombinada) {
        btnTodoClick();
        return;
    }
    vistaAnterior_ = vista_;
    if (vista_ == version) return;
    Mostrar(LlenarRejillaBasica(*tabla_, version, true), version);
}

void TformTablaBas::btnTodoClick() {
    if (vista_ == kVerCombinada) return;
    // The composition is read from the settings at each build, so a change made since the last one
    // is picked up here.
    Mostrar(ComponerCombinada(*tabla_, ComposicionCombinada::Leer()), kVerCombinada);
}

void TformTablaBas::AplicarOpcionesCelda() {
    // Must be read before the flags are written below, or the two values could not differ.
    const bool antes = (tabla_->FlagsCelda() & kCeldaIndJhi) != 0;
    const bool ahora = LeerIniBool("EstCel", "IndJhi");
    // Clears the one bit and sets it again from the setting; the table's other cell flags keep
    // their values.
    tabla_->FijarFlagsCelda(static_cast<std::uint8_t>((tabla_->FlagsCelda() & ~kCeldaIndJhi) | (ahora ? kCeldaIndJhi : 0)));
    if (vista_ == kVerCombinada) {
        // btnTodoClick returns at once when the combined view is shown, so the view number is
        // moved away first to force the recomposition.
        vista_ = kVerAbsolutos;
        btnTodoClick();
    } else if (vista_ == kVerVerticales && antes != ahora) {
        Mostrar(LlenarRejillaBasica(*tabla_, kVerVerticales, true), kVerVerticales);
    }
}

void TformTablaBas::CopiarSeleccion() { panel_->CopiarSeleccion(); }

void TformTablaBas::SeleccionarTodo() { panel_->SeleccionarTodo(); }

std::string TformTablaBas::TextoCopiaEspecial() const {
    // The grid's line breaks are "\r", which would split a copied row. Heading rows and the corner
    // lose them, while fixed cells beside the body get a space: "Muy\rbien" becomes "Muybien" in
    // the first case and "Muy bien" in the second. Body cells pass unchanged.
    return CopiaEspecial(construida_.rejilla, panel_->Grid()->Seleccion(),
                         [](std::string t, ParteCopia parte) {
                             if (parte == ParteCopia::FilaFija || parte == ParteCopia::Esquina)
                                 BorrarCaracter(t, U'\r');
                             else if (parte == ParteCopia::CeldaFija)
                                 CambiarCaracter(t, U'\r', U' ');
                             return t;
                         });
}

void TformTablaBas::btnCopEspClick() {
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(QString::fromStdString(TextoCopiaEspecial()));
}

// Describes the grid now shown, so a caller that wants another version must go through Mostrar
// first.
PeticionImpresion TformTablaBas::Peticion() const {
    PeticionImpresion p;
    p.esTabla = true;
    p.listas = construida_.disposicion.Listas();
    p.tituloTrabajo = TituloVersionBasica(*tabla_, vista_, ComposicionCombinada::Leer());
    p.titulo = p.tituloTrabajo;
    p.ajustarAnchos = true;
    p.multiple = vista_ == kVerCombinada;
    return p;
}

// Each chosen version is put in the window before it is printed, because Peticion reads the shown
// state. Afterwards a single version is rebuilt if the last one printed was different. Example:
// with horizontals shown and absolutes and verticals chosen, ultima ends at 1 and recordada is 2,
// so the horizontals come back.
void TformTablaBas::ImprimirVersiones(const EleccionTablasImprimir& e) {
    int recordada = vista_;
    if (!e.abs) recordada = kVerAbsolutos;
    const bool elegidas[] = {e.abs, e.ver, e.hor, e.tot};
    // Minus one matches no version and means nothing has been printed yet.
    int ultima = -1;
    for (int v = 0; v < kNumVersiones; ++v) {
        // The loop counter is both the position in elegidas and the version number passed to the
        // builder.
        if (!elegidas[v]) continue;
        Mostrar(LlenarRejillaBasica(*tabla_, v, true), v);
        ImprimirGrid(this, construida_.rejilla, Peticion());
        ultima = v;
    }
    if (e.com) {
        Mostrar(ComponerCombinada(*tabla_, ComposicionCombinada::Leer()), kVerCombinada);
        ImprimirGrid(this, construida_.rejilla, Peticion());
        ultima = kVerCombinada;
    }
    if (recordada != kVerCombinada && recordada != ultima) Mostrar(LlenarRejillaBasica(*tabla_, recordada, true), recordada);
}

void TformTablaBas::Imprimir(bool&) {
    // The choice is read after the dialog is accepted; cancelling prints nothing and leaves the
    // window alone.
    TFormQueTabImp d(this);
    if (d.exec() == QDialog::Accepted) ImprimirVersiones(TablasImprimirRecordadas());
}

void TformTablaBas::VistaPrevia() {
    TformVisPreGrid vista(this, construida_.rejilla, Peticion());
    vista.exec();
}

void TformTablaBas::EnviarAResultados() { EnviarGridAResultados(construida_.rejilla, Peticion()); }

void TformTablaBas::btnInformeClick() {
    // Adds the grid straight to the results document under the table's title, while
    // EnviarAResultados goes through a print request with the version's title.
    Resultados().AgregarTabla(construida_.rejilla, tabla_->TituloTabla(), true, tabla_->TituloTabla());
}

void TformTablaBas::btnGuardarClick() {
    std::string fichero, descripcion;
    // The dialog fills both strings; when it returns false nothing is saved.
    if (PedirGuardarTabla(this, tabla_->TituloTabla(), fichero, descripcion)) tabla_->Guardar(fichero, descripcion);
}

ComandosVentana TformTablaBas::ComandosResultado() const { return ComandosCopiaYOffice(); }

// The file name is not used here, and a command that matches none of the three tests is ignored.
void TformTablaBas::EjecutarComando(ComandoVentana comando, const std::string&) {
    if (comando == ComandoVentana::Copiar) CopiarSeleccion();
    if (comando == ComandoVentana::SeleccionarTodo) SeleccionarTodo();
    if (EsExportacionOffice(comando)) EncolarOffice();
}

// The absolute, vertical and horizontal versions; the total percentages are not exported.
void TformTablaBas::EncolarOffice() {
    // Indexed by version number, so the labels must follow the order from kVerAbsolutos to
    // kVerHorizontales. The grids are built aside and the window keeps its view.
    static const char* const kEtiquetas[] = {"Absolutos", "% Verticales", "% Horizontales"};
    const std::string titulo = tabla_->TituloTabla();
    for (int v = kVerAbsolutos; v <= kVerHorizontales; ++v)
        EncolarTablaOffice(LlenarRejillaBasica(*tabla_, v, true).rejilla, titulo, titulo + "\r" + kEtiquetas[v],
                           NumeroVentanaResultado(this), "", "");
}
