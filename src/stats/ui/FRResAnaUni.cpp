/*
 * Shows one univariate result in a grid above a row of buttons, with a small drop-down button laid
 * by hand over the mode cell. Reordering or transposing changes the shared result object first,
 * and Refrescar then shows its grid again and puts the drop-down back on its cell. Printing, text
 * export and the results page read the result's grid at the moment of the call, while the copies
 * also pass the grid's selection. Opening the mode popup disables the drop-down, and the popup's
 * hiding enables it again through ModasCerradas.
 */
#include "stats/ui/FRResAnaUni.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "charts/AbrirGraficosAnalisis.h"
#include "model/Misc.h"
#include "model/ui/RejillaVirtual.h"
#include "output/ui/FRVisPreGrid.h"
#include "output/ui/ImprimirRejilla.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Botones.h"
#include "stats/ExportacionRejilla.h"
#include "stats/ui/ComandosRejillaResultado.h"
#include "tables/ExportarTexto.h"
#include "tables/FormatoTabla.h"
#include "tables/ui/PanelRejillaTabla.h"

namespace {

// One help context for both the window and its "Ayuda" button, so the two must stay the same
// number.
constexpr int kAyudaResultado = 1006;

void AlPortapapeles(const std::string& texto) { QApplication::clipboard()->setText(QString::fromStdString(texto)); }

}  // namespace

TformLisMod::TformLisMod(TformResAnaUni& ventana, const std::vector<double>& modas)
    : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint), ventana_(&ventana), lista_(new QListWidget(this)) {
    setObjectName(QStringLiteral("TformLisMod"));
    setWindowTitle(QString::fromStdString(Traducir("Moda")));
    // No parent owns the popup, so closing it is what frees it. The window behind it may go first,
    // which is why it is held in a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    lista_->setObjectName(QStringLiteral("listboxModas"));
    for (const double m : modas) lista_->addItem(QString::fromStdString(TextoGeneral(m)));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(lista_);
    // The popup filters its own events to catch the moment it hides, however it was dismissed.
    installEventFilter(this);
}

bool TformLisMod::eventFilter(QObject* objeto, QEvent* evento) {
    // Without this call the drop-down would stay disabled after the first list. A null ventana_
    // means the result window is already gone and there is nothing to enable.
    if (objeto == this && evento->type() == QEvent::Hide && ventana_) ventana_->ModasCerradas();
    return QWidget::eventFilter(objeto, evento);
}

TformResAnaUni::TformResAnaUni(TResultadoUnivariado& resultado, QWidget* parent)
    : QWidget(parent), resultado_(resultado) {
    // Paired with Soltar in the destructor: the result is only a reference here, and this count is
    // the window's claim on it.
    resultado_.Retener();
    setObjectName(QStringLiteral("TformResAnaUni"));
    setProperty("sinTraducir", true);  // the caption is the analysis's own
    setWindowTitle(TituloVentana());
    panel_ = new PanelRejillaTabla(this, resultado_.Tipo() == 1 ? "gridDescribe" : "gridRecuento");
    // A child of the viewport, so the rectangles RectanguloDeCelda gives can be used as its
    // position without conversion. It stays hidden until ColocarBotonModa finds a visible cell.
    btnModa_ = new QToolButton(panel_->Grid()->viewport());
    btnModa_->setObjectName(QStringLiteral("btnModa"));
    btnModa_->setArrowType(Qt::DownArrow);
    btnModa_->hide();
    connect(btnModa_, &QToolButton::clicked, this, &TformResAnaUni::btnModaClick);
    Montar();
    // Installed once panel_ exists, because eventFilter reads it on each event. The grid gives the
    // key presses and its viewport the resizes.
    panel_->Grid()->installEventFilter(this);
    panel_->Grid()->viewport()->installEventFilter(this);
    // The drop-down is no part of the grid's contents, so a scroll has to move it by hand.
    for (QScrollBar* barra : {panel_->Grid()->horizontalScrollBar(), panel_->Grid()->verticalScrollBar()})
        connect(barra, &QScrollBar::valueChanged, this, &TformResAnaUni::ColocarBotonModa);
    FijarContextoAyuda(kAyudaResultado);
    Refrescar();
    AjustarTamano();
}

TformResAnaUni::~TformResAnaUni() { resultado_.Soltar(); }

// Builds the button row for the result's kind. The help button comes before "Trasponer" in the
// descriptives and last in the frequency table, hence its two places in the code.
void TformResAnaUni::Montar() {
    auto* barra = new QHBoxLayout;
    // The actions run long after this method has returned, so they may capture only this and
    // copies, not references to locals.
    auto unir = [&](QPushButton* b, auto accion) {
        barra->addWidget(b);
        connect(b, &QPushButton::clicked, this, accion);
    };
    const bool descriptivos = resultado_.Tipo() == 1;
    if (!descriptivos) {
        unir(BotonTabla(this, "btnOrden", "Orden", "Ascendente/descendente"), [this] { btnOrdenClick(); });
        unir(BotonTabla(this, "btnGrafico", "Gráficos", "Gráficos"), [this] { btnGraficoClick(); });
    }
    unir(BotonTabla(this, "btnCopEsp", "Copiar", "Copiar especial"), [this] { btnCopEspClick(); });
    if (descriptivos) {
        unir(BotonTabla(this, "btnAyuda", "Ayuda", "Ayuda"), [this] { btnAyudaClick(); });
        unir(BotonTabla(this, "btnRest", "Trasponer", "Trasponer información"), [this] { btnRestClick(); });
    }
    const bool office = OfrecerOfficeResultado();
    for (const BotonOfficeResultado& o : kBotonesOfficeResultado) {
        QPushButton* b = BotonTabla(this, o.nombre, o.texto, o.ayuda);
        // The Office buttons are created even when they are not offered, so Boton finds them by
        // name in either case.
        b->setVisible(office);
        const DestinoOffice destino = o.destino;
        unir(b, [this, destino, descriptivos] {
            CopiarSeleccionResultado(destino, resultado_.Rejilla(), panel_->Grid()->Seleccion(), !descriptivos);
        });
    }
    if (!descriptivos) unir(BotonTabla(this, "btnAyuda", "Ayuda", "Ayuda"), [this] { btnAyudaClick(); });
    barra->addStretch();
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->addWidget(panel_->Grid(), 1);
    capas->addLayout(barra);
}

// Kind 2 gets a fixed height of 291 and a width of at least 585. Kind 1 measures its columns, so
// the grid must already be filled, which is why the constructor calls this after Refrescar.
void TformResAnaUni::AjustarTamano() {
    TRejillaVirtual& g = *panel_->Grid();
    if (resultado_.Tipo() == 2) {
        resize(std::max(width(), 5 * 110 + 35), 251 + 40);
        return;
    }
    // Up to four columns count in full, and five at most: 3 columns give 3, and 8 give 5. With
    // three columns of 100 the sum is 335, which the minimum raises to 360.
    const int columnas = std::min(g.Columnas(), g.Columnas() <= 4 ? g.Columnas() : 5);
    int ancho = 35;
    for (int c = 0; c < columnas; ++c) ancho += g.AnchoColumna(c);
    resize(std::max(ancho, 360), 18 * g.AltoPorDefecto() + 80);
}

QPushButton* TformResAnaUni::Boton(const char* nombre) const {
    return findChild<QPushButton*>(QString::fromLatin1(nombre));
}

// The mode cell may have moved with the new grid, so the drop-down is placed after the grid is
// shown, not before.
void TformResAnaUni::Refrescar() {
    panel_->Mostrar(resultado_.Rejilla());
    ColocarBotonModa();
}

// Runs after each refresh, scroll and resize, so it must cope with having no mode cell to point
// at.
void TformResAnaUni::ColocarBotonModa() {
    const int posicion = resultado_.VariableBotonModa();
    QRect celda;
    if (posicion >= 0) {
        int columna = 0, fila = 0;
        resultado_.CeldaModa(posicion, columna, fila);
        celda = panel_->Grid()->RectanguloDeCelda(fila, columna);
    }
    // An untouched QRect is empty too, so this covers both a negative position and a cell with no
    // rectangle to show.
    if (celda.isEmpty()) {
        btnModa_->hide();
        return;
    }
    // A square as tall as the cell, flush with its right edge. QRect::right() is the last pixel
    // inside, hence the + 1: a cell at left 100, width 80 and height 20 has right 179, and the
    // button covers 160 to 179.
    btnModa_->setGeometry(celda.right() - celda.height() + 1, celda.top(), celda.height(), celda.height());
    btnModa_->show();
    btnModa_->raise();
}

void TformResAnaUni::btnOrdenClick() {
    resultado_.btnOrdenClick();
    Refrescar();
}

void TformResAnaUni::btnRestClick() {
    resultado_.Trasponer();
    Refrescar();
}

void TformResAnaUni::btnCopEspClick() { AlPortapapeles(resultado_.TextoCopiaEspecial(panel_->Grid()->Seleccion())); }

// Asks for the position again and returns without a popup if there is none or it has no list of
// modes.
void TformResAnaUni::btnModaClick() {
    const int posicion = resultado_.VariableBotonModa();
    const std::vector<double>* modas = posicion >= 0 ? resultado_.Modas(posicion) : nullptr;
    if (!modas) return;
    int columna = 0, fila = 0;
    resultado_.CeldaModa(posicion, columna, fila);
    panel_->Grid()->setFocus();
    const QRect celda = panel_->Grid()->RectanguloDeCelda(fila, columna);
    auto* lista = new TformLisMod(*this, *modas);
    // A top-level popup needs screen coordinates, so the cell's lower left corner is mapped from
    // the viewport.
    lista->setGeometry(QRect(panel_->Grid()->viewport()->mapToGlobal(celda.bottomLeft()), QSize(celda.width(), 120)));
    // Keeps a second list from being opened while this one shows; ModasCerradas undoes it.
    btnModa_->setEnabled(false);
    lista->show();
}

void TformResAnaUni::ModasCerradas() { btnModa_->setEnabled(true); }

void TformResAnaUni::btnGraficoClick() {
    AbrirGraficoRecuentos(resultado_.Etiqueta(), resultado_.FilasGrafico(), false);
}

void TformResAnaUni::btnAyudaClick() { MostrarAyuda(kAyudaResultado); }

void TformResAnaUni::CopiarSeleccion() { AlPortapapeles(resultado_.TextoCopia(panel_->Grid()->Seleccion())); }

void TformResAnaUni::SeleccionarTodo() { panel_->SeleccionarTodo(); }

std::string TformResAnaUni::Caption() const {
    return CaptionResultado(this, resultado_.TituloResultado());
}

void TformResAnaUni::ExportarTexto(const std::string& base, int modo) {
    ExportarTextoResultado(base, modo, Caption(), resultado_.Rejilla());
}

void TformResAnaUni::EncolarOffice(DestinoOffice destino) {
    ColaTablasOffice()(resultado_.Rejilla(), destino, Caption(), NumeroVentanaResultado(this));
}

PeticionImpresion TformResAnaUni::Peticion() const { return PeticionTablaResultado(resultado_.TituloImpresion()); }

// The flag is neither read nor changed here.
void TformResAnaUni::Imprimir(bool&) { ImprimirGrid(this, resultado_.Rejilla(), Peticion()); }

void TformResAnaUni::VistaPrevia() {
    TformVisPreGrid vista(this, resultado_.Rejilla(), Peticion());
    vista.exec();
}

void TformResAnaUni::EnviarAResultados() { EnviarGridAResultados(resultado_.Rejilla(), Peticion()); }

ComandosVentana TformResAnaUni::ComandosResultado() const { return ComandosRejillaResultado(); }

// The Office queue is passed as a member pointer, so the shared command code can call this
// window's EncolarOffice with the destination it picks.
void TformResAnaUni::EjecutarComando(ComandoVentana comando, const std::string& fichero) {
    EjecutarComandoRejilla(*this, comando, fichero, &TformResAnaUni::EncolarOffice);
}

// Ctrl+C copies with the mode lists; resizing places the mode button again.
bool TformResAnaUni::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == panel_->Grid() && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->matches(QKeySequence::Copy)) {
            CopiarSeleccion();
            // Stops the event here, so the grid's own key handling does not see the copy shortcut
            // and cannot replace the text just put on the clipboard.
            return true;
        }
    }
    if (objeto == panel_->Grid()->viewport() && evento->type() == QEvent::Resize)
        ColocarBotonModa();
    return QWidget::eventFilter(objeto, evento);
}

void TformResAnaUni::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    ColocarBotonModa();
}
