#include "multivariate/ui/FRFactores.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "model/ui/RejillaVirtual.h"
#include "output/ui/FRVisPreGrid.h"
#include "output/ui/ImprimirRejilla.h"
#include "shell/Traduccion.h"
#include "shell/ui/Botones.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "stats/ui/ComandosRejillaResultado.h"
#include "tables/ui/PanelRejillaTabla.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaFactorial = 53;

// The colour of a cell as the style prefix "T" + red, green and blue in hex.
std::string PrefijoColor(std::int32_t color) {
    char hex[7];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    return std::string("DT") + hex + "F";
}

RejillaTexto SolucionColoreada(const TAnalisisFactorial& a) {
    RejillaTexto g = a.Tablas().GridSolRot;
    for (int f = 0; f < g.Filas(); ++f)
        for (int c = 0; c < g.Columnas(); ++c)
            if (const std::int32_t color = a.ColorSolucionRotada(c, f)) g.PonerCelda(c, f, PrefijoColor(color) + g.Celda(c, f));
    return g;
}

// The header rows and columns with the selected block.
RejillaTexto BloqueSeleccionado(const RejillaTexto& r, const SeleccionRejilla& s) {
    std::vector<int> filas, columnas;
    for (int f = 0; f < r.filasFijas; ++f) filas.push_back(f);
    for (int c = 0; c < r.columnasFijas; ++c) columnas.push_back(c);
    for (int f = std::max(s.arriba, r.filasFijas); f <= s.abajo && f < r.Filas(); ++f) filas.push_back(f);
    for (int c = std::max(s.izquierda, r.columnasFijas); c <= s.derecha && c < r.Columnas(); ++c) columnas.push_back(c);
    RejillaTexto bloque(static_cast<int>(columnas.size()), static_cast<int>(filas.size()), r.columnasFijas, r.filasFijas);
    for (std::size_t f = 0; f < filas.size(); ++f)
        for (std::size_t c = 0; c < columnas.size(); ++c)
            bloque.PonerCelda(static_cast<int>(c), static_cast<int>(f), r.Celda(columnas[c], filas[f]));
    return bloque;
}

QPointer<TFormPrinc>& Principal() {
    static QPointer<TFormPrinc> principal;
    return principal;
}

bool AbrirFactorialPag(TResultadoVentana& resultado) {
    auto* r = dynamic_cast<TResultadoFactorial*>(&resultado);
    if (!r || !Principal()) return false;
    auto* ventana = new TFormFactorialPag(*r);
    Principal()->AgregarVentanaResultado(ventana, QString::fromStdString(ventana->Titulo()));
    return true;
}

const RegistroExtensionPrincipal kPrincipal({.creada = [](TFormPrinc& p) { Principal() = &p; }});
const RegistroVentanaResultado kVentana("TFormFactorialPag", AbrirFactorialPag);

}  // namespace

TFormFactorialPag::TFormFactorialPag(TResultadoFactorial& resultado, QWidget* parent)
    : QWidget(parent), resultado_(resultado), titulo_(resultado.Analisis().Titulo()) {
    resultado_.Retener();
    setObjectName(QStringLiteral("TFormFactorialPag"));
    setProperty("sinTraducir", true);  // the title is the analysis's own
    setWindowTitle(QString::fromStdString(titulo_));
    paginas_ = new QTabWidget(this);
    paginas_->setObjectName(QStringLiteral("PageControl1"));
    auto pagina = [this](const char* nombre, const char* texto) {
        auto* hoja = new QWidget(paginas_);
        auto* panel = new PanelRejillaTabla(hoja, nombre);
        auto* capa = new QVBoxLayout(hoja);
        capa->setContentsMargins(0, 0, 0, 0);
        capa->addWidget(panel->Grid());
        paginas_->addTab(hoja, QString::fromUtf8(texto));
        return panel;
    };
    factor_ = pagina("GridFactor", "Valores Propios");
    solRot_ = pagina("GridSolRot", "Solución Rotada");
    factor_->Mostrar(resultado_.Analisis().Tablas().GridFactor);
    solRot_->Mostrar(SolucionColoreada(resultado_.Analisis()));
    auto* barra = new QHBoxLayout;
    auto unir = [&](QPushButton* b, auto accion) {
        barra->addWidget(b);
        connect(b, &QPushButton::clicked, this, accion);
    };
    unir(BotonTabla(this, "btnCopEsp", "Copiar especial", "Copiar especial"), [this] { btnCopEspClick(); });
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
        unir(b, [this, destino] { EnviarSeleccionOffice(destino); });
    }
    unir(BotonTabla(this, "btnAyuda", "Ayuda", "Ayuda"), [] { MostrarAyuda(kAyudaFactorial); });
    barra->addStretch();
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->addLayout(barra);
    capas->addWidget(paginas_, 1);
    paginas_->setCurrentIndex(1);
    resize(720, 440);
}

TFormFactorialPag::~TFormFactorialPag() { resultado_.Soltar(); }

QPushButton* TFormFactorialPag::Boton(const char* nombre) const {
    return findChild<QPushButton*>(QString::fromLatin1(nombre));
}

PanelRejillaTabla* TFormFactorialPag::Activa() const { return paginas_->currentIndex() == 0 ? factor_ : solRot_; }

std::string TFormFactorialPag::TituloPagina() const {
    return (paginas_->currentIndex() == 0 ? Traducir("Valores propios") : Traducir(kTituloSolucionRotada)) + " - " +
           titulo_;
}

std::string TFormFactorialPag::Caption() const { return CaptionResultado(this, titulo_); }

void TFormFactorialPag::CopiarSeleccion() { Activa()->CopiarSeleccion(); }

void TFormFactorialPag::SeleccionarTodo() { Activa()->SeleccionarTodo(); }

void TFormFactorialPag::btnCopEspClick() { CopiarTexto(Activa()->Grid()->TextoSeleccion(1, 1)); }

void TFormFactorialPag::EnviarSeleccionOffice(DestinoOffice destino) {
    PanelRejillaTabla* p = Activa();
    ColaTablasOffice()(BloqueSeleccionado(p->Rejilla(), p->Grid()->Seleccion()), destino, Caption(),
                       NumeroVentanaResultado(this));
}

void TFormFactorialPag::ExportarOffice(DestinoOffice destino) {
    ColaTablasOffice()(solRot_->Rejilla(), destino, Caption(), NumeroVentanaResultado(this));
}

void TFormFactorialPag::ExportarTexto(const std::string& base, int modo) {
    ExportarTextoResultado(base, modo, Traducir(kTituloSolucionRotada), solRot_->Rejilla());
    ExportarTextoResultado(base, modo, Traducir("Valores propios"), factor_->Rejilla());
}

void TFormFactorialPag::Imprimir(bool&) { ImprimirGrid(this, Activa()->Rejilla(), PeticionTablaResultado(TituloPagina())); }

void TFormFactorialPag::ImprimirTodo() {
    const int activa = paginas_->currentIndex();
    paginas_->setCurrentIndex(1);
    bool preguntar = true;
    Imprimir(preguntar);
    paginas_->setCurrentIndex(activa);
}

void TFormFactorialPag::VistaPrevia() {
    TformVisPreGrid vista(this, Activa()->Rejilla(), PeticionTablaResultado(TituloPagina()));
    vista.exec();
}

void TFormFactorialPag::EnviarAResultados() {
    EnviarGridAResultados(solRot_->Rejilla(), PeticionTablaResultado(Traducir(kTituloSolucionRotada)));
}

ComandosVentana TFormFactorialPag::ComandosResultado() const { return ComandosRejillaResultado(); }

void TFormFactorialPag::EjecutarComando(ComandoVentana comando, const std::string& fichero) {
    switch (comando) {
        case ComandoVentana::Imprimir: ImprimirTodo(); break;
        default: EjecutarComandoRejilla(*this, comando, fichero, &TFormFactorialPag::ExportarOffice); break;
    }
}
