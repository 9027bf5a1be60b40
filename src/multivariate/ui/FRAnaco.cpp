#include "multivariate/ui/FRAnaco.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "model/Misc.h"
#include "model/ui/RejillaVirtual.h"
#include "output/ui/FRVisPreGrid.h"
#include "output/ui/ImprimirRejilla.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Botones.h"
#include "stats/SalidaEstadisticos.h"
#include "stats/ui/ComandosRejillaResultado.h"
#include "tables/ExportarTexto.h"
#include "tables/ui/BotonesOffice.h"
#include "tables/ui/PanelRejillaTabla.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaAnaco = 1006;
constexpr PaginaAnaco kPaginas[] = {PaginaAnaco::Dimensiones, PaginaAnaco::Contribuciones, PaginaAnaco::Coordenadas};

std::size_t Indice(PaginaAnaco p) { return static_cast<std::size_t>(p) - 1; }

}  // namespace

TFormAnacoPag::TFormAnacoPag(TAnalisisAnaco& analisis, QWidget* parent)
    : QWidget(parent), analisis_(analisis), paginas_(new QTabWidget(this)) {
    analisis_.Retener();
    setObjectName(QStringLiteral("TFormAnacoPag"));
    setProperty("sinTraducir", true);  // the title is the analysis's own
    setWindowTitle(TituloVentana());
    paginas_->setObjectName(QStringLiteral("PageControl1"));
    static const char* const kNombres[] = {"GridFactores", "GridContri", "GridCoor"};
    for (PaginaAnaco p : kPaginas) {
        auto* hoja = new QWidget(paginas_);
        auto* panel = new PanelRejillaTabla(hoja, kNombres[Indice(p)]);
        paneles_[Indice(p)] = panel;
        auto* l = new QVBoxLayout(hoja);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(panel->Grid());
        paginas_->addTab(hoja, QString::fromStdString(TAnalisisAnaco::NombrePagina(p)));
    }
    auto* barra = new QHBoxLayout;
    const auto unir = [&](QPushButton* b, auto accion) {
        barra->addWidget(b);
        connect(b, &QPushButton::clicked, this, accion);
    };
    unir(BotonTabla(this, "btnCopEsp", "Copiar especial", "Copiar especial"), [this] { btnCopEspClick(); });
    unir(BotonTabla(this, "btnImprimir", "Imprimir", "Imprimir"), [this] { btnImprimirClick(); });
    unir(BotonTabla(this, "btnVisPre", "Vista previa", "Vista previa"), [this] { btnVisPreClick(); });
    unir(BotonTabla(this, "btnInforme", "Resultados", "Pasar a la página de resultados"), [this] { btnInformeClick(); });
    const bool office = OfrecerOfficeResultado();
    BotonesOffice(
        this,
        [&](QPushButton* b) {
            b->setVisible(office);
            barra->addWidget(b);
        },
        [this] { return Panel(PaginaActiva())->Grid(); }, [this]() -> const RejillaTexto& { return Panel(PaginaActiva())->Rejilla(); });
    unir(BotonTabla(this, "btnAyuda", "Ayuda", "Ayuda"), [] { MostrarAyuda(kAyudaAnaco); });
    barra->addStretch();
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->addLayout(barra);
    capas->addWidget(paginas_, 1);
    connect(paginas_, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    AspectoRejillas();
    resize(760, 460);
}

TFormAnacoPag::~TFormAnacoPag() { analisis_.Soltar(); }

PanelRejillaTabla* TFormAnacoPag::Panel(PaginaAnaco pagina) const {
    return pagina == PaginaAnaco::Datos ? nullptr : paneles_[Indice(pagina)];
}

QPushButton* TFormAnacoPag::Boton(const char* nombre) const { return findChild<QPushButton*>(QString::fromLatin1(nombre)); }

QString TFormAnacoPag::TituloVentana() const { return QString::fromStdString(analisis_.Titulo()); }

std::string TFormAnacoPag::Caption() const { return CaptionResultado(this, analisis_.Titulo()); }

PaginaAnaco TFormAnacoPag::PaginaActiva() const {
    const int i = paginas_->currentIndex();
    return i >= 0 && i < 3 ? kPaginas[i] : PaginaAnaco::Dimensiones;
}

bool TFormAnacoPag::event(QEvent* evento) {
    if (evento->type() == QEvent::WindowActivate) FijarContextoAyuda(kAyudaAnaco);
    if (evento->type() == QEvent::WindowDeactivate) FijarContextoAyuda(0);
    return QWidget::event(evento);
}

void TFormAnacoPag::PageControl1Change() {
    const bool tabla = paginas_->currentIndex() < 3;
    Boton("btnVisPre")->setEnabled(tabla);
    Boton("btnCopEsp")->setEnabled(tabla);
}

void TFormAnacoPag::AspectoRejillas() {
    for (PaginaAnaco p : kPaginas) paneles_[Indice(p)]->Mostrar(analisis_.Rejilla(p));
}

void TFormAnacoPag::Copiar() { CopiarTexto(Panel(PaginaActiva())->Grid()->TextoSeleccion(0, 0)); }

void TFormAnacoPag::SeleccionarTodo() { Panel(PaginaActiva())->SeleccionarTodo(); }

void TFormAnacoPag::btnCopEspClick() {
    const RejillaTexto& g = analisis_.Rejilla(PaginaActiva());
    CopiarTexto(Panel(PaginaActiva())->Grid()->TextoSeleccion(g.filasFijas, g.columnasFijas));
}

void TFormAnacoPag::btnVisPreClick() {
    const PaginaAnaco p = PaginaActiva();
    TformVisPreGrid vista(this, analisis_.Rejilla(p), analisis_.PeticionPagina(p));
    vista.exec();
}

void TFormAnacoPag::btnImprimirClick() {
    const PaginaAnaco p = PaginaActiva();
    ImprimirGrid(this, analisis_.Rejilla(p), analisis_.PeticionPagina(p));
}

void TFormAnacoPag::Imprimir(bool&) {
    const int activa = paginas_->currentIndex();
    for (PaginaAnaco p : kPaginas) ImprimirGrid(this, analisis_.Rejilla(p), analisis_.PeticionPagina(p));
    paginas_->setCurrentIndex(activa);
}

void TFormAnacoPag::btnInformeClick() {
    SalidaResultados salida;
    analisis_.InformePagina(PaginaActiva(), salida);
}

void TFormAnacoPag::EnviarAResultados() {
    for (PaginaAnaco p : kPaginas) {
        PeticionImpresion peticion = analisis_.PeticionPagina(p);
        peticion.titulo = TAnalisisAnaco::NombrePagina(p);
        EnviarGridAResultados(analisis_.Rejilla(p), peticion);
    }
}

void TFormAnacoPag::ExportarOffice(DestinoOffice destino) {
    const std::string titulo = Traducir(kTituloAnalisisAnaco) + " " + analisis_.TextoFuente();
    for (PaginaAnaco p : kPaginas) ColaTablasOffice()(analisis_.Rejilla(p), destino, titulo, NumeroVentanaResultado(this));
}

void TFormAnacoPag::GuardarTexto(const std::string& base, int modo) {
    const ResultadoExportacion r = EscribirExportacion(FicheroExportacionOtros(base, modo), analisis_.TextoExportacion(), true);
    if (!r.correcto) MostrarError(r.error, Traducir("Exportar a Ascii"));
}

ComandosVentana TFormAnacoPag::ComandosResultado() const {
    return ComandosRejillaResultado() | Comandos({ComandoVentana::Fuente});
}

void TFormAnacoPag::EjecutarComando(ComandoVentana comando, const std::string& fichero) {
    bool preguntar = true;
    switch (comando) {
    case ComandoVentana::Imprimir: Imprimir(preguntar); break;
    case ComandoVentana::Copiar: Copiar(); break;
    case ComandoVentana::SeleccionarTodo: SeleccionarTodo(); break;
    case ComandoVentana::Fuente: AspectoRejillas(); break;
    case ComandoVentana::EnviarResultados: EnviarAResultados(); break;
    case ComandoVentana::ExportarTexto: GuardarTexto(fichero, ModoExportacionVentanas()); break;
    case ComandoVentana::ExportarExcel: ExportarOffice(DestinoOffice::Excel); break;
    case ComandoVentana::ExportarWord: ExportarOffice(DestinoOffice::Word); break;
    case ComandoVentana::ExportarPowerPoint: ExportarOffice(DestinoOffice::PowerPoint); break;
    default: break;
    }
}
