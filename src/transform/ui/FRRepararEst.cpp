/*
 * Runs a repair dialog in which the user types operations in a grid and one button takes them
 * through the steps of checking, executing and restoring. The engine, reparacion_, holds the rows
 * with their results and the current step; rejilla_ holds the texts of the grid, and modelo_
 * presents them to the widget. Tomar carries the typed columns into the engine and Mostrar writes
 * the engine's rows, results and button states back. Grid row f matches engine row f - 1, row 0
 * being the headings, and handlers that work on rows by number rely on Tomar to line the two up.
 */
#include "transform/ui/FRRepararEst.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "formula/Evaluador.h"
#include "model/CodComList.h"
#include "model/TextoRejilla.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"
#include "variables/ui/FRSelVar.h"
#include "variables/ui/RejillaEdicion.h"

namespace {

constexpr int kAyudaRepararEst = 12;
// The columns before this index are typed by the user; the rest show results, then one column for
// each extra variable.
constexpr int kTecleadas = 4;
constexpr int kLimite = 1024;
constexpr int kLimiteVariable = 255;
constexpr int kRectificacion = 3;

const std::vector<std::string> kTitulos = {"Identificador", "Variable",     "Filtro",         "Rectificación",
                                           "registros",     "Error",        "Datos antiguos", "Datos nuevos"};

// The typed columns only; moving past the orders goes to the next row's identifier.
class ModeloReparacion : public ModeloDefinicion {
public:
    using ModeloDefinicion::ModeloDefinicion;
    // The column test comes on top of the base rule, so a cell the base refuses stays closed in
    // the typed columns too.
    bool Editable(int columna, int fila) const override {
        return columna < kTecleadas && ModeloDefinicion::Editable(columna, fila);
    }
    // Steps from the last typed column to column 0 of the next row, and from column 0 backwards to
    // column 0 of the row above. From column 3 of row 2, one step right gives column 4, which
    // becomes column 0 of row 3; if row 2 is the last, the clamp keeps the cursor there, at column
    // 0.
    std::pair<int, int> Mover(int columna, int fila, int pasoColumna, int pasoFila) const override {
        int c = columna + pasoColumna;
        int f = fila + pasoFila;
        if (c >= kTecleadas) {
            c = 0;
            ++f;
        } else if (c < 0) {
            c = 0;
            --f;
        }
        // The inner max keeps the upper bound at 1 or more when the grid has nothing but its
        // headings; std::clamp is undefined if the upper bound is below the lower one.
        return {c, std::clamp(f, 1, std::max(1, Celdas().Filas() - 1))};
    }
};

// The fixed titles are translated, while the extras are variable names and go in as they are. The
// extra at index x thus has column 8 + x.
std::vector<std::string> Titulos(const std::vector<std::string>& extras) {
    std::vector<std::string> t;
    for (const std::string& x : kTitulos) t.push_back(Traducir(x));
    t.insert(t.end(), extras.begin(), extras.end());
    return t;
}

// One limit for each typed column, in column order, so its length must follow kTecleadas.
std::vector<int> Limites() { return {kLimite, kLimiteVariable, kLimite, kLimite}; }

const char* TextoPaso(PasoReparacion paso) {
    switch (paso) {
        case PasoReparacion::Ejecutar: return "&Ejecutar";
        case PasoReparacion::Restaurar: return "&Restaurar";
        default: return "&Comprobar";
    }
}

}  // namespace

// Montar has to come before Mostrar, which finds the buttons by name and fills the combo. Until
// something is opened, rejilla_ has the eight fixed columns, matching an engine without extras.
TformRepararEst::TformRepararEst(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorRepararEst(), QStringLiteral("TformRepararEst"), kAyudaRepararEst, {}),
      rejilla_(Titulos({}), false, Limites(), FilaConColumnas({kRectificacion})),
      modelo_(std::make_unique<ModeloReparacion>(rejilla_)),
      gridCod_(new TRejillaEdicion(this)),
      comboVarQue_(new QComboBox(this)) {
    // Set before the dialog is shown, because Qt hides a visible window when its flags change.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    Montar();
    Mostrar();
    RestaurarGeometria(this, QStringLiteral("TformRepararEst"));
    TraducirFormulario(this);
}

// Defined here, where the model's class is complete, as unique_ptr needs in order to delete it.
TformRepararEst::~TformRepararEst() = default;

QPushButton* TformRepararEst::Boton(const char* nombre) const {
    return findChild<QPushButton*>(QString::fromUtf8(nombre));
}

void TformRepararEst::Montar() {
    gridCod_->setObjectName(QStringLiteral("gridCod"));
    gridCod_->FijarModelo(modelo_.get());
    comboVarQue_->setObjectName(QStringLiteral("ComboBoxVarQue"));
    comboVarQue_->setProperty("sinTraducir", true);
    // Filled before its signal is connected below: adding the first item already changes the
    // current index, and would run ComboBoxVarQueChange on a half-built dialog.
    for (int i = 0; i < NumVariables(); ++i)
        comboVarQue_->addItem(QString::fromStdString(VariablePorIndice(i)->Objeto->Nombre()));
    const auto boton = [this](const char* texto, const char* nombre, void (TformRepararEst::*accion)()) {
        QPushButton* b = BotonDialogo(texto, nombre, this, true);
        connect(b, &QPushButton::clicked, this, accion);
        return b;
    };
    QPushButton* calculadora = BotonDialogo("Calculadora", "btnCalc", this, true);
    // The calculator writes into the cell editor that is open, so it stays disabled except while
    // an editor is open on column 2, the filter; the two editor signals below switch it.
    calculadora->setEnabled(false);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(controles::Etiqueta("Variable identificador", this));
    arriba->addWidget(comboVarQue_);
    arriba->addWidget(boton("Variables", "btnVariables", &TformRepararEst::btnVariablesClick));
    arriba->addWidget(boton("Cambiar entre códigos y sus nombres", "btnCamCodNom", &TformRepararEst::btnCamCodNomClick));
    arriba->addStretch();
    auto* herramientas = new QHBoxLayout;
    for (QPushButton* b : {boton("Eliminar", "btnBorrar", &TformRepararEst::btnBorrarClick),
                           boton("Copiar", "btnCopiar", &TformRepararEst::btnCopiarClick),
                           boton("Pegar", "btnPegar", &TformRepararEst::btnPegarClick), calculadora})
        herramientas->addWidget(b);
    herramientas->addStretch();
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuaTab", this, true);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(arriba);
    columna->addWidget(gridCod_, 1);
    columna->addLayout(herramientas);
    columna->addLayout(BarraAceptar(this, {abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    connect(abrir, &QPushButton::clicked, this,
            [this] { btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }); });
    connect(guardar, &QPushButton::clicked, this, [this] {
        btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }, {.hastaPrimerPunto = true});
    });
    connect(gridCod_, &TRejillaEdicion::copiar, this, &TformRepararEst::btnCopiarClick);
    connect(gridCod_, &TRejillaEdicion::pegar, this, &TformRepararEst::btnPegarClick);
    // Opening an editor counts as a change, even if nothing is typed. The engine is told at once
    // and Botones then shows the step it is in, so the accept button does not keep an outdated
    // caption.
    connect(gridCod_, &TRejillaEdicion::editorAbierto, this, [this, calculadora](int c) {
        calculadora->setEnabled(c == 2);
        reparacion_.Modificado();
        Botones();
    });
    connect(gridCod_, &TRejillaEdicion::editorCerrado, this, [calculadora] { calculadora->setEnabled(false); });
    connect(calculadora, &QPushButton::clicked, this, [this] { CalculadoraEnEditor(this, *gridCod_); });
    connect(comboVarQue_, &QComboBox::currentIndexChanged, this, [this] { ComboBoxVarQueChange(); });
    resize(1100, 560);
}

// Changes what is displayed, not what is stored: the engine's rows keep their values. A negative
// index, meaning an unknown variable, returns the value as it is.
std::string TformRepararEst::Visible(const std::string& valor, int variable) const {
    if (!etiquetas_ || variable < 0) return valor;
    std::string texto;
    TextoCodigosDeValor(variable, valor, false, texto, false);
    return texto;
}

// Rebuilds the grid with the current extras as columns, carrying over the four typed texts of each
// row but the last. Results are not carried over, nor is the last row: Mostrar, which calls this,
// writes both again from the engine. With five grid rows, 0 to 4, rows 1 to 3 are kept.
void TformRepararEst::Cabeceras() {
    const std::vector<std::string> titulos = Titulos(reparacion_.Extras);
    CeldasRejilla celdas = rejilla_.Celdas();
    std::vector<std::vector<std::string>> filas;
    for (int f = 1; f + 1 < celdas.Filas(); ++f) {
        std::vector<std::string> fila;
        for (int c = 0; c < kTecleadas; ++c) fila.push_back(celdas.Celda(c, f));
        filas.push_back(std::move(fila));
    }
    // Assigned over the same object, not replaced by a new one, because modelo_ was built on
    // rejilla_. The texts must have been copied out by now.
    rejilla_ = TRejillaDefinicion(titulos, false, Limites(), FilaConColumnas({kRectificacion}));
    rejilla_.Cargar(filas);
    gridCod_->SetColCount(static_cast<int>(titulos.size()));
}

// Stores the open edit first, then rebuilds the engine's rows from the grid, so afterwards there
// is one for each grid row below the headings.
void TformRepararEst::Tomar() {
    gridCod_->GuardarPendiente();
    // The cursor may be on a result column or on no cell at all; it is brought back to a typed
    // column and to row 1 or below.
    rejilla_.FijarActual(std::clamp(gridCod_->currentColumn(), 0, kTecleadas - 1), std::max(1, gridCod_->currentRow()));
    std::vector<FilaReparacion> filas;
    for (int f = 1; f < rejilla_.Filas(); ++f) {
        const auto k = static_cast<std::size_t>(f - 1);
        // Starts from the engine's existing row, so the record, counts, error and values of an
        // earlier step survive and just the typed texts are replaced. Grid row 3 takes Filas[2]; a
        // row the engine does not have yet starts blank.
        FilaReparacion fila = k < reparacion_.Filas.size() ? reparacion_.Filas[k] : FilaReparacion{};
        fila.identificador = rejilla_.Celda(0, f);
        fila.variable = rejilla_.Celda(1, f);
        fila.filtro = rejilla_.Celda(2, f);
        fila.rectificacion = rejilla_.Celda(3, f);
        filas.push_back(std::move(fila));
    }
    reparacion_.Filas = std::move(filas);
    reparacion_.Identificador = comboVarQue_->currentText().toStdString();
}

// Writes the engine over the grid, typed columns included, so edits not yet passed through Tomar
// are replaced. A change in the number of extras is noticed here by counting columns: two extras
// need 10, and a grid of 8 is rebuilt first.
void TformRepararEst::Mostrar() {
    if (rejilla_.Columnas() != static_cast<int>(kTitulos.size() + reparacion_.Extras.size())) Cabeceras();
    for (std::size_t k = 0; k < reparacion_.Filas.size(); ++k) {
        const FilaReparacion& f = reparacion_.Filas[k];
        const int fila = static_cast<int>(k) + 1;
        if (fila >= rejilla_.Filas()) rejilla_.InsertarFila(rejilla_.UltimaFila(), {});
        const int v = IndiceVariable(f.variable);
        // The count is left blank for a row with neither a record nor a count: registro -1 and
        // registros 0 give an empty cell, while registro 5 and registros 0 give "0".
        const std::vector<std::string> textos = {f.identificador, f.variable, f.filtro, f.rectificacion,
                                                 f.registro >= 0 || f.registros > 0 ? std::to_string(f.registros) : "",
                                                 f.error, Visible(f.antiguo, v), Visible(f.nuevo, v)};
        for (std::size_t c = 0; c < textos.size(); ++c) rejilla_.PonerCelda(static_cast<int>(c), fila, textos[c]);
        // A row may hold fewer extra values than there are extra columns, for instance when a
        // variable has just been added; the remaining cells are blanked.
        for (std::size_t x = 0; x < reparacion_.Extras.size(); ++x)
            rejilla_.PonerCelda(static_cast<int>(kTitulos.size() + x), fila,
                                x < f.extras.size() ? Visible(f.extras[x], IndiceVariable(reparacion_.Extras[x])) : "");
    }
    // Without the blocker, selecting the name would run ComboBoxVarQueChange, which reports a
    // change to the engine and calls Mostrar again. A name not in the list leaves the combo as it
    // is.
    const QSignalBlocker bloqueo(comboVarQue_);
    comboVarQue_->setCurrentText(QString::fromStdString(reparacion_.Identificador));
    Botones();
    gridCod_->Refrescar();
}

// Derives captions and enabled states from the engine's step alone, so it can be called after any
// change. In the restore step the grid is disabled and the cancel button reads as close; in the
// check step there is no switching between codes and names.
void TformRepararEst::Botones() {
    const PasoReparacion paso = reparacion_.Paso;
    Boton("btnAceptar")->setText(QString::fromStdString(Traducir(TextoPaso(paso))));
    Boton("btnCancelar")->setText(
        QString::fromStdString(Traducir(paso == PasoReparacion::Restaurar ? "&Cerrar" : "&Cancelar")));
    Boton("btnCamCodNom")->setEnabled(paso != PasoReparacion::Comprobar);
    gridCod_->setEnabled(paso != PasoReparacion::Restaurar);
}

bool TformRepararEst::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = reparacion_.AbrirInformacion(fichero);
    // The grid restarts with the fixed columns and the rows in use, and the engine's rows are cut
    // to the same number plus one blank row for entry. If the settings brought extras, Mostrar
    // finds the column count different and adds them. After a failed read the grid is not rebuilt.
    if (leida) {
        rejilla_ = TRejillaDefinicion(Titulos({}), false, Limites(), FilaConColumnas({kRectificacion}));
        std::vector<std::vector<std::string>> filas;
        for (int i = 0; i < reparacion_.NumFilasUsadas(); ++i) {
            const FilaReparacion& f = reparacion_.Filas[static_cast<std::size_t>(i)];
            filas.push_back({f.identificador, f.variable, f.filtro, f.rectificacion});
        }
        rejilla_.Cargar(filas);
        reparacion_.Filas.resize(static_cast<std::size_t>(reparacion_.NumFilasUsadas()));
        reparacion_.Filas.emplace_back();
    }
    Mostrar();
    return leida;
}

std::string TformRepararEst::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return reparacion_.GuardarInformacion(fichero);
}

bool TformRepararEst::btnAceptarClick() {
    // Kept from before Pulsar, which may move the engine to another step; the tests below concern
    // the step that was run.
    const PasoReparacion paso = reparacion_.Paso;
    // The grid is disabled in the restore step, so there are no new cell texts to take.
    if (paso != PasoReparacion::Restaurar) Tomar();
    if (etiquetas_ && paso == PasoReparacion::Restaurar) etiquetas_ = false;
    const bool hecho = reparacion_.Pulsar();
    Mostrar();
    if (hecho && paso == PasoReparacion::Restaurar) done(QDialog::Accepted);
    // done() has hidden the dialog after a successful restore, so the focus is set just when it is
    // still open.
    if (isVisible()) gridCod_->setFocus();
    return hecho;
}

void TformRepararEst::ComboBoxVarQueChange() {
    reparacion_.Identificador = comboVarQue_->currentText().toStdString();
    reparacion_.Modificado();
    Mostrar();
}

// Nothing is touched if the choice is cancelled. Otherwise the extras are replaced, not added to,
// and names that are not variables of the study are dropped, so each remaining one has an index
// from which to read values.
void TformRepararEst::btnVariablesClick() {
    std::string nombres;
    if (!TformSelVar::Elegir(this, TTiposVariable{}, true, nombres)) return;
    Tomar();
    reparacion_.Extras.clear();
    for (const std::string& n : TEvaluador::SepararPuntoYComa(nombres))
        if (IndiceVariable(n) >= 0) reparacion_.Extras.push_back(n);
    reparacion_.Modificado();
    Mostrar();
}

// Turning names on just redraws through Visible. Going back to codes also reads the data again for
// rows with a record: the extra values in either step, and the new value in the restore step
// alone. Rows whose registro is negative keep what they have.
void TformRepararEst::btnCamCodNomClick() {
    etiquetas_ = !etiquetas_;
    if (!etiquetas_)
        for (FilaReparacion& f : reparacion_.Filas) {
            const int v = IndiceVariable(f.variable);
            if (f.registro < 0) continue;
            if (reparacion_.Paso == PasoReparacion::Restaurar && v >= 0) f.nuevo = LeerValor(f.registro, v);
            for (std::size_t x = 0; x < reparacion_.Extras.size() && x < f.extras.size(); ++x)
                f.extras[x] = LeerValor(f.registro, IndiceVariable(reparacion_.Extras[x]));
        }
    Mostrar();
}

void TformRepararEst::btnBorrarClick() {
    if (Preguntar(Traducir("Se van a borrar las operaciones seleccionadas") + "\r" + Traducir("¿ Desea continuar ?"),
                  Traducir(kTituloRepararEst)) == kRespuestaNo)
        return;
    // The rows are erased by number from both the engine and the grid, so the two must match
    // first.
    Tomar();
    const SeleccionRejilla s = gridCod_->Selection();
    if (s.arriba >= 1 && s.arriba < rejilla_.UltimaFila()) {
        // The last grid row is never deleted. With rows 2 to 4 selected and 4 the last, abajo
        // becomes 3: the engine loses Filas[1] and Filas[2], and the grid loses rows 2 and 3.
        const int abajo = std::min(s.abajo, rejilla_.UltimaFila() - 1);
        reparacion_.Filas.erase(reparacion_.Filas.begin() + (s.arriba - 1), reparacion_.Filas.begin() + abajo);
        rejilla_.BorrarFilas(s.arriba, abajo);
    }
    reparacion_.Modificado();
    Mostrar();
}

// Copies whole rows, result and extra columns included, with the texts as displayed: names if
// names are being shown. Each cell is followed by a tab, the last one too, and the headings are
// skipped even when selected. With no rows to copy the clipboard keeps its content.
void TformRepararEst::btnCopiarClick() {
    Tomar();
    const SeleccionRejilla s = gridCod_->Selection();
    std::string texto;
    for (int f = std::max(1, s.arriba); f <= std::min(s.abajo, rejilla_.UltimaFila()); ++f) {
        for (int c = 0; c < rejilla_.Columnas(); ++c) texto += rejilla_.Celda(c, f) + "\t";
        texto += "\r\n";
    }
    if (!texto.empty()) CopiarTexto(texto);
}

void TformRepararEst::btnPegarClick() {
    const std::string texto = TextoCopiado();
    if (texto.empty()) return;
    Tomar();
    // The warning does not stop the paste.
    if (ContarCamposTab(texto) > rejilla_.Columnas())
        MostrarError(Traducir("El número de columnas en el portapapeles excede el número de columnas de la rejilla.") +
                         "\r" + Traducir("Por dicho motivo será recortado."),
                     Traducir(kTituloRepararEst));
    // A selection of several rows is replaced, the paste going in where it began; with a single
    // row the lines go in at the current row, which Tomar has just set in rejilla_.
    const SeleccionRejilla s = gridCod_->Selection();
    int fila = rejilla_.Fila();
    if (s.abajo > s.arriba && s.arriba >= 1) {
        rejilla_.BorrarFilas(s.arriba, s.abajo);
        fila = s.arriba;
    }
    CeldasRejilla celdas = rejilla_.Celdas();
    InsertarFilasRejilla(celdas, false, PartirLineas(texto), fila);
    // Fresh rows with the four typed texts alone: earlier results no longer match the rows after a
    // paste, and any pasted into the other columns are discarded.
    std::vector<FilaReparacion> filas;
    for (int f = 1; f < celdas.Filas(); ++f)
        filas.push_back({.identificador = celdas.Celda(0, f), .variable = celdas.Celda(1, f),
                         .filtro = celdas.Celda(2, f), .rectificacion = celdas.Celda(3, f)});
    reparacion_.Filas = std::move(filas);
    // Rebuilt from the rows the engine counts as used, so Filas has to be assigned before this.
    // Loading into a new grid also clears whatever the paste left in the result columns.
    rejilla_ = TRejillaDefinicion(Titulos(reparacion_.Extras), false, Limites(), FilaConColumnas({kRectificacion}));
    std::vector<std::vector<std::string>> tecleadas;
    for (int i = 0; i < reparacion_.NumFilasUsadas(); ++i) {
        const FilaReparacion& f = reparacion_.Filas[static_cast<std::size_t>(i)];
        tecleadas.push_back({f.identificador, f.variable, f.filtro, f.rectificacion});
    }
    rejilla_.Cargar(tecleadas);
    reparacion_.Modificado();
    Mostrar();
}
