/*
 * Shows a marginal table in a grid that is built once, in the constructor, and kept for the life
 * of the window. Printing, preview, results, copying and the Office queue all take that same grid,
 * so no output builds its own. The copies swap the bar text used on screen for a plain character
 * on their way out. The table is held by its use count from construction to destruction.
 */
#include "tables/ui/FRTablaBasMar.h"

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
#include "shell/Traduccion.h"
#include "shell/ui/Traductor.h"
#include "tables/CopiaTabla.h"
#include "tables/RejillaMarginalBasica.h"
#include "tables/ui/BotonesOffice.h"
#include "tables/ui/PanelRejillaTabla.h"
#include "tabulation/AbrirGraficoTablas.h"
#include "tabulation/TablaMarginal.h"

TformTablaBasMar::TformTablaBasMar(TTabBasMar* tabla, QWidget* parent) : QWidget(parent), tabla_(tabla) {
    setObjectName(QStringLiteral("TformTablaBasMar"));
    setWindowTitle(Tr(QString::fromUtf8(kTituloTablaMarginal)));
    // Paired with Soltar in the destructor; the pointer itself owns nothing.
    tabla_->Retener();
    panel_ = new PanelRejillaTabla(this, "gridTabla");
    auto* barra = new QHBoxLayout;
    // Adds the button to the bar and connects it with the window as context, so the connection
    // ends with the window.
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
    unir(BotonTabla(this, "btnCopEsp", "Copiar especial", "Copiar especial"), [this] {
        // Qt can be without a clipboard object, hence the test before the text is set.
        if (QClipboard* c = QGuiApplication::clipboard()) c->setText(QString::fromStdString(TextoCopiaEspecial()));
    });
    BotonesOffice(this, [barra](QPushButton* b) { barra->addWidget(b); }, panel_->Grid(),
                  [this]() -> const RejillaTexto& { return construida_.rejilla; });
    unir(BotonTabla(this, "btnInforme", "Resultados", "Pasar a la página de resultados"), [this] {
        Resultados().AgregarTabla(construida_.rejilla, tabla_->TituloTabla(), true, tabla_->TituloTabla());
    });
    barra->addStretch();
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->addWidget(panel_->Grid(), 1);
    capas->addLayout(barra);
    // The layout kept beside the grid is needed later by Peticion, so the whole result is stored
    // and the panel receives just the grid part.
    construida_ = LlenarRejillaMarginal(*tabla_, true);
    panel_->Mostrar(construida_.rejilla);
    resize(560, 420);
}

TformTablaBasMar::~TformTablaBasMar() { tabla_->Soltar(); }

TRejillaVirtual* TformTablaBasMar::gridTabla() const { return panel_->Grid(); }

QString TformTablaBasMar::TituloVentana() const {
    return Tr(QStringLiteral("Tabla")) + QLatin1Char(' ') + QString::fromStdString(tabla_->TituloTabla()) +
           QLatin1Char(' ');
}

// The panel does the replacement while it copies; the string constructor turns the single
// character into the one-character text it expects.
void TformTablaBasMar::CopiarSeleccion() { panel_->CopiarSeleccion(kBarraPantalla, std::string(1, kBarraTexto)); }

void TformTablaBasMar::SeleccionarTodo() { panel_->SeleccionarTodo(); }

// Applies the same bar replacement as CopiarSeleccion, to each part that CopiaEspecial passes in,
// headings included. The text arrives by value, so the grid on screen keeps its bars. Line breaks
// inside a cell are left as they are.
std::string TformTablaBasMar::TextoCopiaEspecial() const {
    return CopiaEspecial(construida_.rejilla, panel_->Grid()->Seleccion(), [](std::string t, ParteCopia) {
        ReemplazarTexto(t, kBarraPantalla, std::string(1, kBarraTexto));
        return t;
    });
}

// The job carries the general name of the marginal table, translated, while the page title is made
// from this table. The column and row lists come from the layout stored with the grid.
PeticionImpresion TformTablaBasMar::Peticion() const {
    PeticionImpresion p;
    p.esTabla = true;
    p.listas = construida_.disposicion.Listas();
    p.tituloTrabajo = Traducir(kTituloTablaMarginal);
    p.titulo = TituloMarginal(*tabla_);
    p.ajustarAnchos = true;
    return p;
}

// Prints at once, with no question about versions, as there is one grid; the flag passed in is
// left untouched.
void TformTablaBasMar::Imprimir(bool&) { ImprimirGrid(this, construida_.rejilla, Peticion()); }

void TformTablaBasMar::VistaPrevia() {
    TformVisPreGrid vista(this, construida_.rejilla, Peticion());
    // exec() blocks until the preview is closed, so the local dialog and the grid it was given
    // outlive its use.
    vista.exec();
}

void TformTablaBasMar::EnviarAResultados() { EnviarGridAResultados(construida_.rejilla, Peticion()); }

void TformTablaBasMar::btnGuardarClick() {
    std::string fichero, descripcion;
    // Both strings are filled by the dialog, and a false result means that nothing is written.
    if (PedirGuardarTabla(this, tabla_->TituloTabla(), fichero, descripcion)) tabla_->Guardar(fichero, descripcion);
}

ComandosVentana TformTablaBasMar::ComandosResultado() const { return ComandosCopiaYOffice(); }

// Each Office command ends in the same queue call, whatever the application; the file name is not
// used and other commands do nothing.
void TformTablaBasMar::EjecutarComando(ComandoVentana comando, const std::string&) {
    if (comando == ComandoVentana::Copiar) CopiarSeleccion();
    if (comando == ComandoVentana::SeleccionarTodo) SeleccionarTodo();
    if (EsExportacionOffice(comando)) EncolarOffice();
}

void TformTablaBasMar::EncolarOffice() {
    // The title goes in twice, as table title and as caption, because there is no version label to
    // add. The grid is queued as it was built, with the screen's bars.
    EncolarTablaOffice(construida_.rejilla, tabla_->TituloTabla(), tabla_->TituloTabla(), NumeroVentanaResultado(this),
                       "", "");
}
