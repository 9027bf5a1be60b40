/*
 * Runs a dialog where rows pair a list of variables with a condition. rejilla_ is the working copy
 * that gridCond_ edits through modelo_, and cleanup_ is the engine's copy. Tomar stores the open
 * edit and rebuilds cleanup_'s rows from the grid, DelMotor goes the other way after a file is
 * read, and Mostrar renumbers and redraws. Whatever saves, opens or accepts calls Tomar first, so
 * that cleanup_ matches the screen.
 */
#include "transform/ui/FRCleanup.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "model/TextoRejilla.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/RejillaEdicion.h"

namespace {

constexpr int kAyudaCleanup = 73;
// Column 0 holds the row number that Numerar writes, so the editable data starts at column 1.
constexpr int kVariables = 1;
constexpr int kCondicion = 2;
constexpr int kColumnasPegado = 3;

}  // namespace

TFormCleanup::TFormCleanup(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorCleanup(), QStringLiteral("TFormCleanup"), kAyudaCleanup, {}),
      rejilla_({"", "Variables", "Condiciones"}, true, {0, 0, 0}, FilaConColumnas({kVariables, kCondicion})),
      modelo_(std::make_unique<ModeloDefinicion>(rejilla_,
                                                 [this](int columna, int fila, const std::string& texto, bool) {
                                                     // Runs when the grid hands over an edited cell. The
                                                     // rows are numbered again afterwards in case storing
                                                     // the text changed how many there are; returning
                                                     // true accepts whatever was typed.
                                                     rejilla_.Guardar(columna, fila, texto);
                                                     Numerar();
                                                     return true;
                                                 })),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      gridCond_(new TRejillaEdicion(this)),
      btnCalc_(BotonDialogo("Calculadora", "btnCalc", this, true)) {
    Montar();
    LlenarListaVariablesMarco(*listboxVar_, {});
    Mostrar();
    RestaurarGeometria(this, QStringLiteral("TFormCleanup"));
    TraducirFormulario(this);
}

TFormCleanup::~TFormCleanup() = default;

void TFormCleanup::Montar() {
    gridCond_->setObjectName(QStringLiteral("gridCond"));
    gridCond_->FijarModelo(modelo_.get());
    gridCond_->SetColWidths(0, 32);
    gridCond_->SetColWidths(kVariables, 82);
    gridCond_->SetColWidths(kCondicion, 271);
    QPushButton* pasar = controles::Boton("btnPasarVar", ">>", this);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuardar", this, true);
    QPushButton* copiar = BotonDialogo("Copiar", "btnCopiar", this, true);
    QPushButton* pegar = BotonDialogo("Pegar", "btnPegar", this, true);
    // Starts disabled because no editor is open yet; the two editor signals connected below switch
    // it from then on.
    btnCalc_->setEnabled(false);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    auto* flechas = new QVBoxLayout;
    flechas->addStretch();
    flechas->addWidget(pasar);
    flechas->addStretch();
    arriba->addLayout(flechas);
    arriba->addWidget(EnmarcarControl("grpCondiciones", "Condiciones", gridCond_, this), 2);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(arriba, 1);
    columna->addLayout(BarraAceptar(this, {abrir, guardar, copiar, pegar, btnCalc_}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    connect(pasar, &QPushButton::clicked, this, &TFormCleanup::btnPasarVarClick);
    connect(copiar, &QPushButton::clicked, this, &TFormCleanup::btnCopiarClick);
    connect(pegar, &QPushButton::clicked, this, &TFormCleanup::btnPegarClick);
    connect(gridCond_, &TRejillaEdicion::copiar, this, &TFormCleanup::btnCopiarClick);
    connect(gridCond_, &TRejillaEdicion::pegar, this, &TFormCleanup::btnPegarClick);
    // The calculator writes into the open cell editor, so it is available just while a condition
    // is being edited: opening column 2 enables it, opening column 1 disables it, and so does
    // closing the editor.
    connect(gridCond_, &TRejillaEdicion::editorAbierto, this,
            [this](int columna) { btnCalc_->setEnabled(columna == kCondicion); });
    connect(gridCond_, &TRejillaEdicion::editorCerrado, this, [this] { btnCalc_->setEnabled(false); });
    connect(btnCalc_, &QPushButton::clicked, this, [this] { CalculadoraEnEditor(this, *gridCond_); });
    connect(guardar, &QPushButton::clicked, this,
            [this] { btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }); });
    connect(abrir, &QPushButton::clicked, this,
            [this] { btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }); });
    resize(820, 520);
}

void TFormCleanup::showEvent(QShowEvent* evento) {
    TDialogoTransformacion::showEvent(evento);
    if (!evento->spontaneous()) gridCond_->setFocus();
}

// GuardarPendiente comes first because the text still in the editor has to be in rejilla_ before
// the rows are copied. The current cell is held at 1 or more both ways, away from the number
// column and the header. cleanup_ is then rebuilt whole: 4 grid rows, header included, give 3
// entries, blank ones among them.
void TFormCleanup::Tomar() {
    gridCond_->GuardarPendiente();
    rejilla_.FijarActual(std::max(1, gridCond_->currentColumn()), std::max(1, gridCond_->currentRow()));
    cleanup_.Filas.clear();
    for (int f = 1; f < rejilla_.Filas(); ++f)
        cleanup_.Filas.push_back({rejilla_.Celda(kVariables, f), rejilla_.Celda(kCondicion, f)});
}

void TFormCleanup::Numerar() {
    for (int f = 1; f < rejilla_.Filas(); ++f) rejilla_.PonerCelda(0, f, std::to_string(f));
}

void TFormCleanup::Mostrar() {
    Numerar();
    gridCond_->Refrescar();
    gridCond_->IrA(rejilla_.Columna(), rejilla_.Fila(), false);
}

void TFormCleanup::DelMotor() {
    std::vector<std::vector<std::string>> filas;
    // FilasUsadas supplies the rows here, not the raw Filas. The position goes back to the first
    // variables cell, since the old one may lie beyond the rows just loaded.
    for (const FilaValidacion& f : cleanup_.FilasUsadas()) filas.push_back({f.variables, f.condicion});
    rejilla_.Cargar(filas);
    rejilla_.FijarActual(kVariables, 1);
}

bool TFormCleanup::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = cleanup_.AbrirInformacion(fichero);
    // The grid is reloaded after a successful read and otherwise keeps the rows the user typed.
    if (leida) DelMotor();
    Mostrar();
    return leida;
}

std::string TFormCleanup::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return cleanup_.GuardarInformacion(fichero);
}

void TFormCleanup::btnPasarVarClick() {
    const std::vector<std::string> nombres = controles::TextosSeleccionados(listboxVar_);
    if (nombres.empty()) return;
    std::string texto;
    // Builds one cell text with semicolons between the names, so A and B become "A;B".
    for (const std::string& n : nombres) texto += (texto.empty() ? "" : ";") + n;
    listboxVar_->clearSelection();
    Tomar();
    // Goes to the variables column of the current row, whichever column the user was in, and
    // replaces the text there instead of adding to it. Tomar has to come first, as it sets that
    // row.
    rejilla_.Guardar(kVariables, rejilla_.Fila(), texto);
    Mostrar();
}

void TFormCleanup::btnCopiarClick() {
    Tomar();
    const SeleccionRejilla s = gridCond_->Selection();
    std::string texto;
    // Clips the selection to the data rows, so the header is left out. Each row becomes variables,
    // a tab, the condition and a line end; the row number is not copied.
    for (int f = std::max(1, s.arriba); f <= std::min(s.abajo, rejilla_.UltimaFila()); ++f)
        texto += rejilla_.Celda(kVariables, f) + "\t" + rejilla_.Celda(kCondicion, f) + "\r\n";
    if (!texto.empty()) CopiarTexto(texto);
}

void TFormCleanup::btnPegarClick() {
    const std::string texto = TextoCopiado();
    if (texto.empty()) return;
    Tomar();
    // Too many columns is just announced; the paste goes on after the message.
    if (ContarCamposTab(texto) > kColumnasPegado)
        MostrarError(Traducir("El número de columnas en el portapapeles excede") + Traducir(" el número de columnas de la") +
                         " " + "\r" + Traducir("rejilla, por lo que será recortado."),
                     Traducir(kTituloResultadoCleanup));
    const SeleccionRejilla s = gridCond_->Selection();
    int fila = rejilla_.Fila();
    // A selection of several rows is replaced: with rows 2 to 4 selected, those three are deleted
    // and the text goes in at row 2. With a single row nothing is deleted and the text goes in at
    // the current row.
    if (s.abajo > s.arriba && s.arriba >= 1) {
        rejilla_.BorrarFilas(s.arriba, s.abajo);
        fila = s.arriba;
    }
    // The insertion works on a copy of the cells, which is then loaded back into rejilla_.
    // cleanup_ is not updated here; the next Tomar does that.
    CeldasRejilla celdas = rejilla_.Celdas();
    InsertarFilasRejilla(celdas, true, PartirLineas(texto), fila);
    std::vector<std::vector<std::string>> filas;
    // Takes the rows between the header and the last one, which is left out: with 5 grid rows,
    // rows 1 to 3 are reloaded.
    for (int f = 1; f + 1 < celdas.Filas(); ++f) filas.push_back({celdas.Celda(kVariables, f), celdas.Celda(kCondicion, f)});
    rejilla_.Cargar(filas);
    rejilla_.FijarActual(kVariables, fila);
    Mostrar();
}

void TFormCleanup::btnAceptarClick() {
    // Without this the engine would work on the rows of the last Tomar and miss a condition still
    // open in the editor.
    Tomar();
    cleanup_.Aceptar(AccionesInterfaz());
}
