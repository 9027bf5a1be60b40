/*
 * Shows a finished hole count in a grid and routes it to the printer, the clipboard, text files
 * and Office. Static objects register the window type, and AbrirHoleCount later turns a result
 * into a window inside the main one. The Office buttons send the selected cells, whereas the
 * window commands for Office, printing and text work on the whole grid. Preview, printing and
 * sending to results share the page description made by Peticion.
 */
#include "stats/ui/FRHoleCount.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Misc.h"
#include "model/TextoRejilla.h"
#include "model/ui/RejillaVirtual.h"
#include "output/ui/FRVisPreGrid.h"
#include "output/ui/ImprimirRejilla.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Botones.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/VentanasResultado.h"
#include "stats/ExportacionRejilla.h"
#include "stats/ui/ComandosRejillaResultado.h"
#include "tables/ExportarTexto.h"
#include "tables/ui/PanelRejillaTabla.h"
#include "variables/ui/ControlesVariables.h"

namespace {

struct BotonOffice {
    const char* nombre;
    const char* texto;
    DestinoOffice destino;
};
// The constructor makes one button per row, so another destination needs just a row here.
const BotonOffice kBotonesOffice[] = {
    {"btnExcel", "Enviar a Excel", DestinoOffice::Excel},
    {"btnWord", "Pasar a Word", DestinoOffice::Word},
    {"btnPPT", "Pasar a PowerPoint", DestinoOffice::PowerPoint},
};

bool HayOffice() {
    bool antigua = false;
    return HayOfficeInstalado(antigua);
}

// The local static is created on first use, so it is ready whatever the order in which static
// objects are set up. QPointer turns null when the main window is destroyed, which AbrirHoleCount
// checks.
QPointer<TFormPrinc>& Principal() {
    static QPointer<TFormPrinc> principal;
    return principal;
}

// Returns false for a result of another type, or when there is no main window to hold the new one.
bool AbrirHoleCount(TResultadoVentana& resultado) {
    auto* r = dynamic_cast<TResultadoHoleCount*>(&resultado);
    if (!r || !Principal()) return false;
    auto* ventana = new TFormHoleCount(r->Rejilla());
    Principal()->AgregarVentanaResultado(ventana, QString::fromUtf8(kTituloVentanaHoleCount));
    return true;
}

// Nothing else here refers to these two objects; constructing them is what does the registering,
// so they must stay even though they look unused.
const RegistroExtensionPrincipal kPrincipal({.creada = [](TFormPrinc& p) { Principal() = &p; }});
const RegistroVentanaResultado kVentana("TFormHoleCount", AbrirHoleCount);

}  // namespace

TFormHoleCount::TFormHoleCount(RejillaHoleCount recuento, QWidget* parent)
    : QWidget(parent), recuento_(std::move(recuento)) {
    setObjectName(QStringLiteral("TFormHoleCount"));
    setWindowTitle(QString::fromUtf8(kTituloVentanaHoleCount));
    panel_ = new PanelRejillaTabla(this, "gridRecuento");
    auto* barra = new QHBoxLayout;
    auto unir = [&](QPushButton* b, auto accion) {
        barra->addWidget(b);
        connect(b, &QPushButton::clicked, this, accion);
    };
    unir(BotonDialogo("Vista previa e imprimir", "btnVisPre", this), [this] { btnVisPreClick(); });
    unir(BotonDialogo("Copiar especial", "btnCopEsp", this), [this] { btnCopEspClick(); });
    const bool office = HayOffice();
    for (const BotonOffice& o : kBotonesOffice) {
        QPushButton* b = BotonDialogo(o.texto, o.nombre, this);
        // Without Office the buttons are hidden but still created, so Boton finds them by name
        // either way.
        b->setVisible(office);
        const DestinoOffice destino = o.destino;
        // Passes the selection, unlike EnviarOffice, which queues the full grid.
        unir(b, [this, destino] { CopiarSeleccionResultado(destino, Rejilla(), panel_->Grid()->Seleccion(), false); });
    }
    barra->addStretch();
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->addLayout(barra);
    capas->addWidget(panel_->Grid(), 1);
    panel_->Mostrar(recuento_.rejilla);
    resize(900, 420);
}

TFormHoleCount::~TFormHoleCount() = default;

// Returns the panel's grid, so what is printed or exported is what the panel holds; recuento_ is
// still needed for its block starts.
const RejillaTexto& TFormHoleCount::Rejilla() const { return panel_->Rejilla(); }

QPushButton* TFormHoleCount::Boton(const char* nombre) const {
    return findChild<QPushButton*>(QString::fromLatin1(nombre));
}

std::string TFormHoleCount::Caption() const {
    return CaptionResultado(this, kTituloVentanaHoleCount);
}

void TFormHoleCount::CopiarSeleccion() { CopiarTexto(panel_->Grid()->TextoSeleccion(0, 0)); }

void TFormHoleCount::SeleccionarTodo() { panel_->SeleccionarTodo(); }

void TFormHoleCount::btnCopEspClick() { CopiarTexto(panel_->Grid()->TextoSeleccion(1, 2)); }

PeticionImpresion TFormHoleCount::Peticion(const std::string& titulo) const {
    PeticionImpresion p;
    p.esTabla = false;
    p.tituloTrabajo = titulo;
    p.titulo = titulo;
    p.listas.iniciosGruposFila = recuento_.iniciosBloques;
    // One tag per row group keeps both lists the same length: 3 blocks give -1, -1, -1.
    p.listas.tagsGruposFila.assign(recuento_.iniciosBloques.size(), -1);
    // Every column from 1 on starts its own group, so 4 columns give 1, 2, 3. Column 0 is left
    // out, and a grid with a single column yields no groups.
    for (int c = 1; c < Rejilla().Columnas(); ++c) p.listas.iniciosGruposColumna.push_back(c);
    return p;
}

void TFormHoleCount::btnVisPreClick() {
    std::string titulo = Caption();
    // Drops everything from the first bracket, then trailing spaces and hyphens: "HoleCount - [3]"
    // is cut to "HoleCount - " and ends as "HoleCount".
    if (const std::size_t p = titulo.find('['); p != std::string::npos) titulo.erase(p);
    while (!titulo.empty() && (titulo.back() == ' ' || titulo.back() == '-')) titulo.pop_back();
    TformVisPreGrid vista(this, Rejilla(), Peticion(titulo));
    vista.exec();
}

// The flag is ignored and left unchanged. The job carries the fixed window title, whereas the
// preview uses the trimmed caption.
void TFormHoleCount::Imprimir(bool&) { ImprimirGrid(this, Rejilla(), Peticion(kTituloVentanaHoleCount)); }

void TFormHoleCount::EnviarAResultados() { EnviarGridAResultados(Rejilla(), Peticion(kTituloVentanaHoleCount)); }

void TFormHoleCount::EnviarOffice(DestinoOffice destino) {
    ColaTablasOffice()(Rejilla(), destino, Caption(), NumeroVentanaResultado(this));
}

void TFormHoleCount::ExportarTexto(const std::string& base, int modo) {
    ExportarTextoResultado(base, modo, Caption(), Rejilla());
}

ComandosVentana TFormHoleCount::ComandosResultado() const {
    return Comandos({ComandoVentana::Imprimir, ComandoVentana::Copiar, ComandoVentana::SeleccionarTodo,
                     ComandoVentana::EnviarResultados, ComandoVentana::ExportarTexto, ComandoVentana::ExportarExcel,
                     ComandoVentana::ExportarWord, ComandoVentana::ExportarPowerPoint});
}

// The shared dispatcher gets EnviarOffice as a member pointer. A command added to
// ComandosResultado must also be one that the dispatcher handles.
void TFormHoleCount::EjecutarComando(ComandoVentana comando, const std::string& fichero) {
    EjecutarComandoRejilla(*this, comando, fichero, &TFormHoleCount::EnviarOffice);
}
