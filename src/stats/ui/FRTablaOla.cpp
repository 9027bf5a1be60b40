/*
 * Shows the comparison of two tabulations in a grid panel, with buttons and main-window commands
 * acting on it. LlenarRejilla computes the grid from both tabulations and the panel keeps it;
 * copying, printing, Office and results all read it back through Rejilla, so they give what is on
 * screen. Both tabulations are retained for the window's whole life, because the grid may be
 * computed again and charts opened at any time. Caption supplies the title for print, results and
 * Office alike.
 */
#include "stats/ui/FRTablaOla.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Misc.h"
#include "model/ui/RejillaVirtual.h"
#include "output/DocumentoResultados.h"
#include "output/ui/FRVisPreGrid.h"
#include "output/ui/ImprimirRejilla.h"
#include "shell/Traduccion.h"
#include "shell/ui/Botones.h"
#include "shell/ui/FRPrinc.h"
#include "stats/TablaOlas.h"
#include "stats/ui/ComandosRejillaResultado.h"
#include "stats/ui/FRGraOlas.h"
#include "tables/CopiaTabla.h"
#include "tables/ui/BotonesOffice.h"
#include "tables/ui/PanelRejillaTabla.h"
#include "tabulation/Tabulacion.h"
#include "shell/ShellServices.h"

namespace {

// Looks up the parent chain first, starting with the widget itself, and then among the top-level
// windows, since this window may have been created without a parent. Returns null when neither
// search finds a main window.
TFormPrinc* PrincipalDe(QWidget* desde) {
    for (QWidget* w = desde; w; w = w->parentWidget())
        if (auto* p = qobject_cast<TFormPrinc*>(w)) return p;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<TFormPrinc*>(w)) return p;
    return nullptr;
}

bool OfrecerOffice() {
    // The call needs a variable to write to; its value is not used here.
    bool antigua = false;
    return HayOfficeInstalado(antigua);
}

}  // namespace

TFormTablaOla::TFormTablaOla(TTabulacion& primera, TTabulacion& segunda, std::string condicion1,
                             std::string condicion2, QWidget* parent)
    : QWidget(parent),
      primera_(primera),
      segunda_(segunda),
      condicion1_(std::move(condicion1)),
      condicion2_(std::move(condicion2)) {
    // Each count taken here is given back once in the destructor. The members are references, so
    // these counts are the window's only claim on the tabulations.
    primera_.Retener();
    segunda_.Retener();
    setObjectName(QStringLiteral("TFormTablaOla"));
    setProperty("sinTraducir", true);
    setWindowTitle(TituloVentana());
    panel_ = new PanelRejillaTabla(this, "gridTabla");
    auto* barra = new QHBoxLayout;
    const auto unir = [&](QPushButton* b, auto accion) {
        barra->addWidget(b);
        connect(b, &QPushButton::clicked, this, accion);
    };
    unir(BotonTabla(this, "btnImprimir", "Vista preliminar", "Vista preliminar"), [this] { VistaPrevia(); });
    unir(BotonTabla(this, "btnGrafico", "Gráficos", "Gráficos"), [this] { btnGraficoClick(); });
    unir(BotonTabla(this, "btnCopEsp", "Copiar especial", "Copiar especial"), [this] { btnCopEspClick(); });
    // Asked once for the buttons, which are created in any case and merely hidden. The menu
    // commands ask again each time in ComandosResultado.
    const bool office = OfrecerOffice();
    // The grid is handed over as a function, so a click reads the grid the panel holds then. At
    // this point the panel is still unfilled.
    BotonesOffice(
        this,
        [barra, office](QPushButton* b) {
            b->setVisible(office);
            barra->addWidget(b);
        },
        panel_->Grid(), [this]() -> const RejillaTexto& { return Rejilla(); });
    unir(BotonTabla(this, "btnInforme", "Resultados", "Pasar a la página de resultados"), [this] { btnInformeClick(); });
    unir(BotonTabla(this, "btnAyuda", "Ayuda", "Ayuda"), [] { MostrarAyuda(ContextoAyuda()); });
    barra->addStretch();
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->addWidget(panel_->Grid(), 1);
    capas->addLayout(barra);
    LlenarRejilla();
    resize(640, 420);
}

TFormTablaOla::~TFormTablaOla() {
    primera_.Soltar();
    segunda_.Soltar();
}

QString TFormTablaOla::TituloVentana() const {
    return QString::fromStdString(Traducir("Tabla de olas") + " {" + condicion1_ + "} - {" + condicion2_ + "}");
}

// Refers to the panel's own grid; no second copy is kept here that could fall out of step.
const RejillaTexto& TFormTablaOla::Rejilla() const { return panel_->Rejilla(); }

QPushButton* TFormTablaOla::Boton(const char* nombre) const {
    return findChild<QPushButton*>(QString::fromLatin1(nombre));
}

// Computes everything afresh from the two tabulations, and also serves the font command.
void TFormTablaOla::LlenarRejilla() { panel_->Mostrar(RejillaOlas(primera_, segunda_)); }

void TFormTablaOla::CopiarSeleccion() { panel_->CopiarSeleccion(); }

void TFormTablaOla::SeleccionarTodo() { panel_->SeleccionarTodo(); }

std::string TFormTablaOla::TextoCopiaEspecial() const {
    // The same change applies to whatever part of the grid a cell belongs to, so the part argument
    // is ignored. Only the first CR goes: "a\rb\rc" becomes "a b\rc".
    return CopiaEspecial(Rejilla(), panel_->Grid()->Seleccion(), [](std::string texto, ParteCopia) {
        for (char& c : texto)
            if (c == '\r') {
                c = ' ';
                break;
            }
        return texto;
    });
}

void TFormTablaOla::btnCopEspClick() {
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(QString::fromStdString(TextoCopiaEspecial()));
}

void TFormTablaOla::btnGraficoClick() {
    TFormPrinc* principal = PrincipalDe(this);
    // Checked before the chart is created, so no window is left without an owner.
    if (!principal) return;
    auto* ventana = new TformGraOlas(primera_, segunda_);
    principal->AgregarVentanaResultado(ventana, ventana->TituloVentana());
    // The suffix is set only after the main window has taken the chart in under its plain title.
    FijarSufijoTitulo(ventana, ventana->SufijoTitulo());
}

void TFormTablaOla::btnInformeClick() {
    const std::string titulo = Caption();
    Resultados().AgregarTabla(Rejilla(), titulo, true, titulo);
}

std::string TFormTablaOla::Caption() const {
    return CaptionResultado(this, TituloVentana().toStdString());
}

// Print and preview share this request, so both carry the same title.
PeticionImpresion TFormTablaOla::Peticion() const {
    PeticionImpresion p;
    p.esTabla = true;
    p.tituloTrabajo = Caption();
    p.titulo = p.tituloTrabajo;
    return p;
}

void TFormTablaOla::Imprimir(bool&) { ImprimirGrid(this, Rejilla(), Peticion()); }

void TFormTablaOla::VistaPrevia() {
    TformVisPreGrid vista(this, Rejilla(), Peticion());
    vista.exec();
}

void TFormTablaOla::EnviarOffice(DestinoOffice destino) {
    ColaTablasOffice()(Rejilla(), destino, Caption(), NumeroVentanaResultado(this));
}

ComandosVentana TFormTablaOla::ComandosResultado() const {
    ComandosVentana c = Comandos({ComandoVentana::Imprimir, ComandoVentana::Copiar, ComandoVentana::SeleccionarTodo,
                                  ComandoVentana::Fuente, ComandoVentana::EnviarResultados});
    // Needs a queue to send to as well as an installed Office; otherwise the three exports are not
    // offered.
    if (ColaTablasOffice().Hay() && OfrecerOffice())
        c |= Comandos({ComandoVentana::ExportarExcel, ComandoVentana::ExportarWord, ComandoVentana::ExportarPowerPoint});
    return c;
}

// No command handled here writes a file, so the file name is ignored.
void TFormTablaOla::EjecutarComando(ComandoVentana comando, const std::string&) {
    // Only there because Imprimir takes a reference; its value has no effect.
    bool preguntar = true;
    switch (comando) {
        case ComandoVentana::Imprimir: Imprimir(preguntar); break;
        case ComandoVentana::Copiar: CopiarSeleccion(); break;
        case ComandoVentana::SeleccionarTodo: SeleccionarTodo(); break;
        // No font is chosen here: the grid is just filled and shown again.
        case ComandoVentana::Fuente: LlenarRejilla(); break;
        case ComandoVentana::EnviarResultados: btnInformeClick(); break;
        case ComandoVentana::ExportarExcel: EnviarOffice(DestinoOffice::Excel); break;
        case ComandoVentana::ExportarWord: EnviarOffice(DestinoOffice::Word); break;
        case ComandoVentana::ExportarPowerPoint: EnviarOffice(DestinoOffice::PowerPoint); break;
        // Commands that ComandosResultado does not announce are ignored.
        default: break;
    }
}
