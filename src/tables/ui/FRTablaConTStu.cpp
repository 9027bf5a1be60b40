/*
 * Shows the t contrasts of a table for one cross and one view at a time. The crosses list and the
 * view buttons set the state, and Construir turns the two into the grid on screen. Copying and
 * preview take that shown grid, heading edits included. Printing and sending to results walk
 * through every cross and view with grids built aside, and the Office queue does so for the
 * crosses in the active view, so these leave the window untouched.
 */
#include "tables/ui/FRTablaConTStu.h"

#include <QClipboard>
#include <QComboBox>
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
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Traductor.h"
#include "tables/CopiaTabla.h"
#include "tables/ExportarTexto.h"
#include "tables/ui/FRTextoCel.h"
#include "tables/ui/BotonesOffice.h"
#include "tables/ui/PanelRejillaTabla.h"
#include "tabulation/TablaContrasteT.h"

TformTablaConTStu::TformTablaConTStu(TTabConTStu* tabla, QWidget* parent)
    : QWidget(parent), tabla_(tabla), cruces_(CrucesContraste(*tabla)) {
    setObjectName(QStringLiteral("TformTablaConTStu"));
    setWindowTitle(Tr(QStringLiteral("Contraste T-Student")));
    // The use count taken here is given back in the destructor.
    tabla_->Retener();
    panel_ = new PanelRejillaTabla(this, "gridTabla");
    connect(panel_->Grid(), &TRejillaVirtual::DobleClic, this, &TformTablaConTStu::gridTablaDblClick);
    auto* barra = new QHBoxLayout;
    auto unir = [&](QPushButton* b, auto accion) {
        barra->addWidget(b);
        connect(b, &QPushButton::clicked, this, accion);
    };
    unir(BotonTabla(this, "btnVisPre", "Vista previa", "Vista previa e imprimir"), [this] { VistaPrevia(); });
    // The table holds either percentages or means, and this decides how the button of the values
    // view is labelled.
    const bool medias = !tabla_->Porcentajes();
    static const char* const kNombres[] = {"btn90", "btn95", "btn99", "btnTStu", "btnPorVer"};
    static const char* const kTextos[] = {"90%", "95%", "99%", "T-Student", "Porcentajes verticales"};
    static const char* const kAyudas[] = {"Contraste al 90 %", "Contraste al 95 %", "Contraste al 99 %", "T-Student",
                                          "Porcentajes verticales"};
    // The position is the view number itself, passed on to CambiarVista, so names, texts and help
    // must follow the order of the view constants.
    for (int v = 0; v < 5; ++v) {
        const bool m = medias && v == kVistaValores;
        botones_[static_cast<std::size_t>(v)] = BotonTabla(this, kNombres[v], m ? "M" : kTextos[v], m ? "Medias" : kAyudas[v]);
        unir(botones_[static_cast<std::size_t>(v)], [this, v] { CambiarVista(v); });
    }
    unir(BotonTabla(this, "btnCopEsp", "Copiar especial", "Copiar especial"), [this] {
        // The text function changes nothing, so the line breaks inside cells reach the clipboard.
        const std::string texto = CopiaEspecial(construida_.rejilla, panel_->Grid()->Seleccion(),
                                                [](std::string t, ParteCopia) { return t; });
        if (QClipboard* c = QGuiApplication::clipboard()) c->setText(QString::fromStdString(texto));
    });
    BotonesOffice(this, [barra](QPushButton* b) { barra->addWidget(b); }, panel_->Grid(),
                  [this]() -> const RejillaTexto& { return construida_.rejilla; });
    unir(BotonTabla(this, "btnInforme", "Resultados", "Pasar a la página de resultados"), [this] {
        Resultados().AgregarTabla(construida_.rejilla, tabla_->TituloTabla(), true, tabla_->TituloTabla());
    });
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("comboCruce"));
    combo_->setMinimumWidth(208);
    combo_->setProperty("sinTraducir", true);  // the crosses are the study's names
    // Items go in the order of cruces_, because Cruce() uses the list position as index into that
    // vector.
    for (const CruceContraste& c : cruces_) combo_->addItem(QString::fromStdString(c.texto), c.numero);
    barra->addWidget(combo_);
    barra->addStretch();
    // Connected after the items are in: Qt selects the first item when it is added and signals it,
    // which would call Construir too early.
    connect(combo_, &QComboBox::currentIndexChanged, this, &TformTablaConTStu::comboCruceChange);
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->addWidget(panel_->Grid(), 1);
    capas->addLayout(barra);
    // Needs the panel, the five buttons and the filled list, so it stays at the end.
    Construir();
    resize(640, 420);
}

TformTablaConTStu::~TformTablaConTStu() { tabla_->Soltar(); }

TRejillaVirtual* TformTablaConTStu::gridTabla() const { return panel_->Grid(); }

QString TformTablaConTStu::TituloVentana() const {
    return Tr(QStringLiteral("Tabla")) + QLatin1Char(' ') + QString::fromStdString(tabla_->TituloTabla()) +
           QLatin1Char(' ');
}

// An empty list has index -1, and then a default cross is returned. It is static so that the
// reference stays valid after the return.
const CruceContraste& TformTablaConTStu::Cruce() const {
    static const CruceContraste kNinguno;
    const int i = combo_->currentIndex();
    return i >= 0 && i < static_cast<int>(cruces_.size()) ? cruces_[static_cast<std::size_t>(i)] : kNinguno;
}

// Every change of cross or view ends here. The grid is built anew from the table, so heading texts
// edited by hand in the previous grid are gone.
void TformTablaConTStu::Construir() {
    construida_ = LlenarVistaContraste(*tabla_, Cruce(), vista_);
    panel_->Mostrar(construida_.rejilla);
    for (int v = 0; v < 5; ++v) MarcarBotonVista(botones_[static_cast<std::size_t>(v)], v == vista_);
}

void TformTablaConTStu::CambiarVista(int vista) {
    // Pressing the active button keeps the grid, and with it any edited headings.
    if (vista == vista_) return;
    vista_ = vista;
    Construir();
}

void TformTablaConTStu::comboCruceChange() {
    Construir();
    // Takes the focus from the list, so that the keyboard works on the grid again.
    panel_->Grid()->setFocus();
}

void TformTablaConTStu::gridTablaDblClick(int fila, int columna) {
    const RejillaTexto& r = panel_->Rejilla();
    // A cell is body when it lies past both the fixed rows and the fixed columns. With 2 fixed
    // rows and 1 fixed column, row 0 column 3 and row 5 column 0 can be edited, row 2 column 1
    // cannot.
    if (fila >= r.filasFijas && columna >= r.columnasFijas) return;
    TFormTextoCel dialogo(this);
    // The grid takes the column first, while this method and the panel take the row first.
    dialogo.PonerTexto(r.Celda(columna, fila));
    if (dialogo.exec() == QDialog::Accepted) AplicarEdicion(fila, columna, dialogo.TextoCelda());
}

// Tests the cell again because it can be called without the double click. Returns false for a body
// cell or an unchanged text, and true once the text is written.
bool TformTablaConTStu::AplicarEdicion(int fila, int columna, const std::string& texto) {
    const RejillaTexto& r = panel_->Rejilla();
    if ((fila >= r.filasFijas && columna >= r.columnasFijas) || r.Celda(columna, fila) == texto) return false;
    // The text is written twice, to the stored grid that copies and preview read and to the panel
    // that draws it; the two would differ if one were left out. The table itself is not changed.
    construida_.rejilla.PonerCelda(columna, fila, texto);
    panel_->PonerCelda(fila, columna, texto);
    return true;
}

void TformTablaConTStu::CopiarSeleccion() { panel_->CopiarSeleccion(); }

void TformTablaConTStu::SeleccionarTodo() { panel_->SeleccionarTodo(); }

// The text is made from the table and the view number, not from the shown grid, so edited headings
// do not appear in it. A failed write shows its error message and nothing more.
void TformTablaConTStu::ExportarAscii(const std::string& base, int modo) {
    const ResultadoExportacion r =
        EscribirExportacion(FicheroExportacionOtros(base, modo), TextoExportacionContraste(*tabla_, vista_), true);
    if (!r.correcto) MostrarError(r.error, Traducir("Exportar a Ascii"));
}

ComandosVentana TformTablaConTStu::ComandosResultado() const {
    return Comandos({ComandoVentana::Copiar, ComandoVentana::SeleccionarTodo, ComandoVentana::ExportarTexto,
                     ComandoVentana::ExportarExcel, ComandoVentana::ExportarWord, ComandoVentana::ExportarPowerPoint});
}

// One grid per cross in the active view, each line break written as "¬".
void TformTablaConTStu::EncolarOffice() {
    for (const CruceContraste& c : cruces_) {
        // A fresh copy for each cross, so the replacement below does not touch the grid on screen.
        RejillaTexto r = LlenarVistaContraste(*tabla_, c, vista_).rejilla;
        for (int f = 0; f < r.Filas(); ++f)
            for (int col = 0; col < r.Columnas(); ++col) {
                std::string texto = r.Celda(col, f);
                // The two bytes are the UTF-8 form of the sign: "Total\rbase" becomes
                // "Total¬base".
                ReemplazarTexto(texto, "\r", "\xC2\xAC");
                r.PonerCelda(col, f, std::move(texto));
            }
        // The cross goes into the caption after a line break, which tells apart the grids of one
        // table.
        EncolarTablaOffice(r, tabla_->TituloTabla(), tabla_->TituloTabla() + "\r" + c.texto, NumeroVentanaResultado(this),
                           "", "");
    }
}

void TformTablaConTStu::EjecutarComando(ComandoVentana comando, const std::string& fichero) {
    switch (comando) {
        case ComandoVentana::Copiar: CopiarSeleccion(); break;
        case ComandoVentana::SeleccionarTodo: SeleccionarTodo(); break;
        case ComandoVentana::ExportarTexto: ExportarAscii(fichero, ModoExportacionVentanas()); break;
        // The three applications share one call, as the queue receives the same grids for each.
        case ComandoVentana::ExportarExcel:
        case ComandoVentana::ExportarWord:
        case ComandoVentana::ExportarPowerPoint: EncolarOffice(); break;
        default: break;
    }
}

// The grid comes as a parameter because the one going out is often not the one shown; its layout
// must belong to the same build.
PeticionImpresion TformTablaConTStu::Peticion(const RejillaTabla& r, const std::string& titulo) const {
    PeticionImpresion p;
    p.esTabla = true;
    p.listas = r.disposicion.Listas();
    p.tituloTrabajo = titulo;
    p.titulo = titulo;
    p.ajustarAnchos = true;
    p.multiple = true;
    return p;
}

// Crosses outside, views inside: 2 crosses give 10 calls, the five views of the first cross before
// those of the second, and no crosses give none. Each grid and title is a temporary that dies when
// the call returns, so the output must use or copy them at once and not keep the references.
void TformTablaConTStu::RecorrerVistas(const std::function<void(const RejillaTabla&, const std::string&)>& salida) {
    for (const CruceContraste& c : cruces_)
        for (int v : {kVistaLetras90, kVistaLetras95, kVistaLetras99, kVistaT, kVistaValores})
            salida(LlenarVistaContraste(*tabla_, c, v), TituloVistaContraste(*tabla_, c, v));
}

void TformTablaConTStu::Imprimir(bool&) {
    RecorrerVistas([this](const RejillaTabla& r, const std::string& titulo) {
        ImprimirGrid(this, r.rejilla, Peticion(r, titulo));
    });
}

// Previews the shown cross and view alone, unlike printing, and uses the stored grid with its
// edited headings.
void TformTablaConTStu::VistaPrevia() {
    TformVisPreGrid vista(this, construida_.rejilla,
                          Peticion(construida_, TituloPreviaContraste(*tabla_, Cruce(), vista_)));
    vista.exec();
}

void TformTablaConTStu::EnviarAResultados() {
    // Goes in the same order as printing, one entry sent for each grid.
    RecorrerVistas([this](const RejillaTabla& r, const std::string& titulo) {
        EnviarGridAResultados(r.rejilla, Peticion(r, titulo));
    });
}
