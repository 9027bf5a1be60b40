#include "stats/ui/VentanaResultadoRejilla.h"

#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Misc.h"
#include "model/ui/RejillaVirtual.h"
#include "output/office/SesionesOffice.h"
#include "output/ui/FRVisPreGrid.h"
#include "output/ui/ImprimirRejilla.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Botones.h"
#include "stats/ExportacionRejilla.h"
#include "stats/ui/ComandosRejillaResultado.h"
#include "tables/ExportarTexto.h"
#include "tables/ui/PanelRejillaTabla.h"

bool OfrecerOfficeResultado() {
    bool antigua = false;
    return ColaTablasOffice().Hay() && HayOfficeInstalado(antigua);
}

ComandosVentana ComandosRejillaResultado() {
    ComandosVentana c = Comandos({ComandoVentana::Imprimir, ComandoVentana::Copiar, ComandoVentana::SeleccionarTodo,
                                  ComandoVentana::EnviarResultados, ComandoVentana::ExportarTexto});
    if (OfrecerOfficeResultado())
        c |= Comandos({ComandoVentana::ExportarExcel, ComandoVentana::ExportarWord, ComandoVentana::ExportarPowerPoint});
    return c;
}

void CopiarSeleccionResultado(DestinoOffice destino, const RejillaTexto& rejilla, const SeleccionRejilla& seleccion,
                              bool prefijos) {
    const AplicacionOffice aplicacion = destino == DestinoOffice::Excel  ? AplicacionOffice::Excel
                                        : destino == DestinoOffice::Word ? AplicacionOffice::Word
                                                                         : AplicacionOffice::PowerPoint;
    CopiarSeleccionAOffice(aplicacion, rejilla, seleccion, prefijos);
}

std::string CaptionResultado(const QWidget* ventana, const std::string& titulo) {
    for (const QWidget* w = ventana->parentWidget(); w; w = w->parentWidget())
        if (auto* marco = qobject_cast<const QMdiSubWindow*>(w)) return marco->windowTitle().toStdString();
    return titulo;
}

void ExportarTextoResultado(const std::string& base, int modo, const std::string& caption, const RejillaTexto& rejilla) {
    const ResultadoExportacion r = ExportarRejillaResultado(base, modo, caption, rejilla);
    if (!r.correcto) MostrarError(r.error, Traducir("Exportar a Ascii"));
}

PeticionImpresion PeticionTablaResultado(const std::string& titulo) {
    PeticionImpresion p;
    p.esTabla = true;
    p.tituloTrabajo = titulo;
    p.titulo = titulo;
    return p;
}

TVentanaResultadoRejilla::TVentanaResultadoRejilla(const std::string& titulo, RejillaTexto rejilla, QWidget* parent)
    : QWidget(parent), titulo_(titulo) {
    setObjectName(QStringLiteral("TVentanaResultadoRejilla"));
    setProperty("sinTraducir", true);  // the title is the analysis's own
    setWindowTitle(QString::fromStdString(titulo_));
    panel_ = new PanelRejillaTabla(this, "gridResultado");
    auto* barra = new QHBoxLayout;
    auto unir = [&](QPushButton* b, auto accion) {
        barra->addWidget(b);
        connect(b, &QPushButton::clicked, this, accion);
    };
    unir(BotonTabla(this, "btnImprimir", "Imprimir", "Imprimir"), [this] {
        bool preguntar = true;
        Imprimir(preguntar);
    });
    unir(BotonTabla(this, "btnInforme", "Resultados", "Pasar a la página de resultados"), [this] { EnviarAResultados(); });
    const bool office = OfrecerOfficeResultado();
    for (const BotonOfficeResultado& o : kBotonesOfficeResultado) {
        QPushButton* b = BotonTabla(this, o.nombre, o.texto, o.ayuda);
        b->setVisible(office);
        const DestinoOffice destino = o.destino;
        unir(b, [this, destino] { CopiarSeleccionResultado(destino, Rejilla(), panel_->Grid()->Seleccion(), true); });
    }
    barra->addStretch();
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->addWidget(panel_->Grid(), 1);
    capas->addLayout(barra);
    Mostrar(std::move(rejilla));
    resize(640, 420);
}

TVentanaResultadoRejilla::~TVentanaResultadoRejilla() = default;

const RejillaTexto& TVentanaResultadoRejilla::Rejilla() const { return panel_->Rejilla(); }

QPushButton* TVentanaResultadoRejilla::Boton(const char* nombre) const {
    return findChild<QPushButton*>(QString::fromLatin1(nombre));
}

void TVentanaResultadoRejilla::Mostrar(RejillaTexto rejilla) { panel_->Mostrar(std::move(rejilla)); }

void TVentanaResultadoRejilla::CopiarSeleccion() { panel_->CopiarSeleccion(); }

void TVentanaResultadoRejilla::SeleccionarTodo() { panel_->SeleccionarTodo(); }

std::string TVentanaResultadoRejilla::Caption() const {
    return CaptionResultado(this, titulo_);
}

void TVentanaResultadoRejilla::ExportarTexto(const std::string& base, int modo) {
    ExportarTextoResultado(base, modo, Caption(), Rejilla());
}

void TVentanaResultadoRejilla::EnviarOffice(DestinoOffice destino) {
    ColaTablasOffice()(Rejilla(), destino, titulo_, NumeroVentanaResultado(this));
}

PeticionImpresion TVentanaResultadoRejilla::Peticion() const { return PeticionTablaResultado(titulo_); }

void TVentanaResultadoRejilla::Imprimir(bool&) { ImprimirGrid(this, Rejilla(), Peticion()); }

void TVentanaResultadoRejilla::VistaPrevia() {
    TformVisPreGrid vista(this, Rejilla(), Peticion());
    vista.exec();
}

void TVentanaResultadoRejilla::EnviarAResultados() { EnviarGridAResultados(Rejilla(), Peticion()); }

ComandosVentana TVentanaResultadoRejilla::ComandosResultado() const { return ComandosRejillaResultado(); }

void TVentanaResultadoRejilla::EjecutarComando(ComandoVentana comando, const std::string& fichero) {
    EjecutarComandoRejilla(*this, comando, fichero, &TVentanaResultadoRejilla::EnviarOffice);
}
