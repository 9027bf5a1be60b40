/*
 * Ties a result window to a count it is handed by reference: the check boxes and the order button
 * change the count's state, and MostrarRecuento then shows its grid again. Copying, printing,
 * export, the chart and the Office queue also take their data from the count rather than from the
 * widgets. The constructor creates the panel before Montar lays it out, and a first message about
 * an empty count waits for the window to be shown.
 */
#include "stats/ui/FRAnaRec.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "charts/AbrirGraficosAnalisis.h"
#include "model/ui/RejillaVirtual.h"
#include "output/ui/FRVisPreGrid.h"
#include "output/ui/ImprimirRejilla.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Botones.h"
#include "stats/ExportacionRejilla.h"
#include "stats/ui/ComandosRejillaResultado.h"
#include "tables/ExportarTexto.h"
#include "tables/ui/PanelRejillaTabla.h"

namespace {

constexpr int kAyudaRecuentos = 44;
constexpr const char* kTituloRecuentos = "Recuentos";

void AlPortapapeles(const std::string& texto) { QApplication::clipboard()->setText(QString::fromStdString(texto)); }

// The caption is translated here, on creation, since the constructor makes no later translation
// pass over the form.
QCheckBox* Casilla(const char* nombre, const char* texto, QWidget* padre) {
    auto* c = new QCheckBox(QString::fromStdString(Traducir(texto)), padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

}  // namespace

TFormAnaRec::TFormAnaRec(TRecuentoEspecial& recuento, QWidget* parent)
    : QWidget(parent),
      recuento_(recuento),
      checkOrd_(Casilla("CheckOrd", "Ordenar por frecuencias", this)),
      checkRep_(Casilla("CheckRep", "sólo repetidos", this)),
      checkEsp_(Casilla("CheckEsp", "sin especiales", this)) {
    // Paired with Soltar in the destructor: a C++ reference keeps nothing alive by itself, so the
    // one hold taken here must be given back exactly once.
    recuento_.Retener();
    setObjectName(QStringLiteral("TFormAnaRec"));
    setProperty("sinTraducir", true);  // the caption is the count's own
    setWindowTitle(TituloVentana());
    // Must come before Montar, which puts panel_->Grid() into the layout; the initializer list
    // leaves panel_ unset.
    panel_ = new PanelRejillaTabla(this, "gridRecuento");
    Montar();
    FijarContextoAyuda(kAyudaRecuentos);
    panel_->Mostrar(recuento_.Rejilla());
    // The width has a floor of 4 * 110 + 35 = 475: a narrower window grows to it and a wider one
    // keeps its own. The height becomes 321 either way.
    resize(std::max(width(), 4 * 110 + 35), 291 + 30);
}

TFormAnaRec::~TFormAnaRec() { recuento_.Soltar(); }

void TFormAnaRec::Montar() {
    auto* opciones = new QHBoxLayout;
    for (QCheckBox* c : {checkOrd_, checkRep_, checkEsp_}) opciones->addWidget(c);
    opciones->addStretch();
    // Qt emits clicked for a click but not for setChecked, so code that sets a box must call the
    // handler itself.
    connect(checkOrd_, &QCheckBox::clicked, this, &TFormAnaRec::CheckOrdClick);
    connect(checkRep_, &QCheckBox::clicked, this, &TFormAnaRec::CheckRepClick);
    connect(checkEsp_, &QCheckBox::clicked, this, &TFormAnaRec::CheckRepClick);
    auto* barra = new QHBoxLayout;
    auto unir = [&](QPushButton* b, auto accion) {
        barra->addWidget(b);
        connect(b, &QPushButton::clicked, this, accion);
    };
    unir(BotonTabla(this, "btnOrden", "Orden", "Ascendente/descendente"), [this] { btnOrdenClick(); });
    unir(BotonTabla(this, "btnGrafico", "Gráficos", "Gráficos"), [this] { btnGraficoClick(); });
    unir(BotonTabla(this, "btnCopEsp", "Copiar", "Copiar especial"), [this] { btnCopEspClick(); });
    // Without Office the buttons are still created and just hidden, so Boton finds them by name in
    // both cases.
    const bool office = OfrecerOfficeResultado();
    for (const BotonOfficeResultado& o : kBotonesOfficeResultado) {
        QPushButton* b = BotonTabla(this, o.nombre, o.texto, o.ayuda);
        b->setVisible(office);
        const DestinoOffice destino = o.destino;
        unir(b, [this, destino] {
            CopiarSeleccionResultado(destino, recuento_.Rejilla(), panel_->Grid()->Seleccion(), true);
        });
    }
    unir(BotonTabla(this, "btnAyuda", "Ayuda", "Ayuda"), [] { MostrarAyuda(kAyudaRecuentos); });
    barra->addStretch();
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->addLayout(opciones);
    capas->addWidget(panel_->Grid(), 1);
    capas->addLayout(barra);
}

QPushButton* TFormAnaRec::Boton(const char* nombre) const { return findChild<QPushButton*>(QString::fromLatin1(nombre)); }

void TFormAnaRec::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // Qt sends a show event each time the window is shown again, and the flag keeps the message to
    // the first. The zero timer lets this event finish before the message opens; with this window
    // as its context, the call is dropped if the window is destroyed first.
    if (mostrada_) return;
    mostrada_ = true;
    if (!recuento_.HayFilas())
        QTimer::singleShot(0, this, [this] { MostrarMensaje(Traducir(kTextoNoHayValores), Caption()); });
}

void TFormAnaRec::MostrarRecuento() {
    // The grid is refreshed before the message, so the user sees the emptied grid behind it.
    panel_->Mostrar(recuento_.Rejilla());
    if (!recuento_.HayFilas()) MostrarMensaje(Traducir(kTextoNoHayValores), Caption());
}

void TFormAnaRec::CheckOrdClick() {
    recuento_.OrdenarPorFrecuencias(checkOrd_->isChecked());
    MostrarRecuento();
}

void TFormAnaRec::CheckRepClick() {
    // Both filters are sent together: ticking "sólo repetidos" while "sin especiales" is on passes
    // (true, true), so neither box undoes the other.
    recuento_.FijarFiltros(checkRep_->isChecked(), checkEsp_->isChecked());
    MostrarRecuento();
}

void TFormAnaRec::btnOrdenClick() {
    recuento_.Invertir();
    MostrarRecuento();
}

void TFormAnaRec::btnCopEspClick() { AlPortapapeles(recuento_.TextoCopiaEspecial(panel_->Grid()->Seleccion())); }

void TFormAnaRec::btnGraficoClick() {
    AbrirGraficoRecuentos(recuento_.Etiqueta(), recuento_.FilasGrafico(), recuento_.Agregado());
}

void TFormAnaRec::CopiarSeleccion() { AlPortapapeles(recuento_.TextoCopia(panel_->Grid()->Seleccion())); }

void TFormAnaRec::SeleccionarTodo() { panel_->SeleccionarTodo(); }

std::string TFormAnaRec::Caption() const {
    return CaptionResultado(this, recuento_.TituloResultado());
}

void TFormAnaRec::ExportarTexto(const std::string& base, int modo) {
    ExportarTextoResultado(base, modo, Caption(), recuento_.Rejilla());
}

void TFormAnaRec::EncolarOffice(DestinoOffice destino) {
    ColaTablasOffice()(recuento_.Rejilla(), destino, Caption(), NumeroVentanaResultado(this));
}

PeticionImpresion TFormAnaRec::Peticion() const { return PeticionTablaResultado(Traducir(kTituloRecuentos)); }

void TFormAnaRec::Imprimir(bool&) { ImprimirGrid(this, recuento_.Rejilla(), Peticion()); }

void TFormAnaRec::VistaPrevia() {
    // exec returns when the preview closes, so a local object is enough and is gone before its
    // parent.
    TformVisPreGrid vista(this, recuento_.Rejilla(), Peticion());
    vista.exec();
}

void TFormAnaRec::EnviarAResultados() { EnviarGridAResultados(recuento_.Rejilla(), Peticion()); }

ComandosVentana TFormAnaRec::ComandosResultado() const { return ComandosRejillaResultado(); }

void TFormAnaRec::EjecutarComando(ComandoVentana comando, const std::string& fichero) {
    EjecutarComandoRejilla(*this, comando, fichero, &TFormAnaRec::EncolarOffice);
}
