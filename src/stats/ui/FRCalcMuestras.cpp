/*
 * Runs a sample-size dialog by passing values between widgets and plain structs: Datos and
 * Segmentos read the fields and the grid, the engine's functions check or compute on those copies,
 * and PonerDatos and PonerSegmentos write them back. Three flags steer the signals: modificado_
 * records unsaved edits, comprobando_ stops a check from starting inside another, and llenando_
 * silences the grid handler during a fill. Writing to the widgets can itself raise modificado_, so
 * code that needs it false clears it last.
 */
#include "stats/ui/FRCalcMuestras.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "macros/ui/DialogosInformacion.h"
#include "output/ui/FRVisPreGrid.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaCalculoMuestras = 0;
const QString kColorCalculado = QStringLiteral("background-color: rgb(192, 220, 192);");
enum ColumnaSegmento { kTexto = 0, kPoblacion = 1, kMuestra = 2 };

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// One selected cell is enough for its row to count. Ranges are inclusive at both ends: one from
// row 1 to row 3 holds rows 1, 2 and 3.
bool FilaSeleccionada(const QTableWidget& grid, int fila) {
    const QList<QTableWidgetSelectionRange> rangos = grid.selectedRanges();
    return std::any_of(rangos.begin(), rangos.end(), [fila](const QTableWidgetSelectionRange& r) {
        return fila >= r.topRow() && fila <= r.bottomRow();
    });
}

}  // namespace

// Montar comes first because the later steps need its controls, and its default size must not
// override the restored geometry. Etiquetar labels the single starting row, which no
// PonerSegmentos call has labelled yet.
TformCalcMuestras::TformCalcMuestras(QWidget* owner)
    : TDialogo(owner, QStringLiteral("TformCalcMuestras"), kAyudaCalculoMuestras),
      poblacion_(new QLineEdit(this)),
      probabilidadP_(new QLineEdit(QStringLiteral("50"), this)),
      probabilidadQ_(new QLineEdit(QStringLiteral("50"), this)),
      error_(new QLineEdit(this)),
      muestra_(new QLineEdit(this)),
      confianza_{},
      grid_(new QTableWidget(1, 3, this)) {
    setWindowTitle(QString::fromUtf8(kTituloCalculoMuestras));
    Montar();
    RestaurarGeometria(this, QStringLiteral("TformCalcMuestras"));
    TraducirFormulario(this);
    Etiquetar();
    // Checking the default confidence button in Montar has already fired its handler and set the
    // flag; without this reset an untouched window would ask to be saved on closing.
    modificado_ = false;
}

void TformCalcMuestras::Montar() {
    poblacion_->setObjectName(QStringLiteral("edPoblacion"));
    poblacion_->setMaxLength(9);
    probabilidadP_->setObjectName(QStringLiteral("edProbabilP"));
    probabilidadP_->setMaxLength(3);
    probabilidadQ_->setObjectName(QStringLiteral("edProbabilQ"));
    probabilidadQ_->setReadOnly(true);
    error_->setObjectName(QStringLiteral("edError"));
    error_->setMaxLength(6);
    muestra_->setObjectName(QStringLiteral("edMuestra"));
    muestra_->setMaxLength(6);
    QGroupBox* datos = controles::Grupo("grpDatos", "Datos muestra", this);
    auto* formulario = new QFormLayout(datos);
    formulario->addRow(controles::Etiqueta("Tamaño población:", datos), poblacion_);
    auto* confianza = new QHBoxLayout;
    for (int k = 0; k < kNumConfianzas; ++k) {
        confianza_[k] = new QRadioButton(QString::fromUtf8(TextoConfianza(k)), datos);
        confianza->addWidget(confianza_[k]);
        // A change of level fires this twice, for the button going off and the one going on; only
        // the latter marks the change, while the colour is cleared both times.
        connect(confianza_[k], &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado) modificado_ = true;
            Colorear(std::nullopt);
        });
    }
    confianza_[1]->setChecked(true);
    formulario->addRow(controles::Etiqueta("Nivel confianza (%):", datos), confianza);
    formulario->addRow(controles::Etiqueta("Probabilidad p (%):", datos), probabilidadP_);
    formulario->addRow(controles::Etiqueta("Probabilidad q (%):", datos), probabilidadQ_);
    formulario->addRow(controles::Etiqueta("Nivel error (%):", datos), error_);
    formulario->addRow(controles::Etiqueta("Tamaño muestra:", datos), muestra_);
    const std::pair<QLineEdit*, CampoMuestra> campos[] = {{poblacion_, CampoMuestra::Poblacion},
                                                          {probabilidadP_, CampoMuestra::ProbabilidadP},
                                                          {error_, CampoMuestra::Error},
                                                          {muestra_, CampoMuestra::Muestra}};
    for (const auto& [campo, cual] : campos) {
        connect(campo, &QLineEdit::editingFinished, this, [this, c = cual] { ComprobarAlSalir(c); });
        // textEdited answers to typing but not to setText, so PonerDatos can refill these fields
        // without marking a change or clearing the colour here.
        connect(campo, &QLineEdit::textEdited, this, [this] {
            modificado_ = true;
            Colorear(std::nullopt);
        });
    }
    grid_->setObjectName(QStringLiteral("gridMuestra"));
    grid_->setHorizontalHeaderLabels({QStringLiteral("Texto"), QStringLiteral("Población"), QStringLiteral("Muestra")});
    grid_->setColumnWidth(kTexto, 160);
    grid_->setColumnWidth(kPoblacion, 70);
    grid_->setColumnWidth(kMuestra, 70);
    grid_->verticalHeader()->setMinimumWidth(75);
    // An edited label is upper-cased and cut to 255 characters, the other cells to 9. llenando_
    // keeps this out while PonerSegmentos writes cells, which would otherwise start another fill
    // inside the first.
    connect(grid_, &QTableWidget::cellChanged, this, [this](int fila, int columna) {
        if (llenando_) return;
        if (QTableWidgetItem* i = grid_->item(fila, columna)) {
            // setText would emit cellChanged again and re-enter this handler; the blocker stops
            // the grid's signals, while the model still updates the view.
            const QSignalBlocker bloqueo(grid_);
            i->setText(columna == kTexto ? i->text().left(255).toUpper() : i->text().left(9));
        }
        modificado_ = true;
        // Comes last because it may rebuild the rows through PonerSegmentos, which deletes the old
        // items, the edited one included.
        CompletarFilas();
    });
    QPushButton* calcular = BotonDialogo("C&alcular", "btnCalcular", this);
    QPushButton* borrar = BotonDialogo("Eliminar", "btnBorrar", this);
    QPushButton* copiar = BotonDialogo("Copiar", "btnCopiar", this);
    QPushButton* pegar = BotonDialogo("Pegar", "btnPegar", this);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuardar", this);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this);
    QPushButton* vista = BotonDialogo("Vista previa e imprimir", "btnVisPre", this);
    QPushButton* ayuda = BotonDialogo("Ayuda", "btnAyuda", this);
    QPushButton* cerrar = BotonDialogo("&Cerrar", "btnCerrar", this);
    cerrar_ = cerrar;
    // This context limits the shortcuts to when the grid or a child of it has the focus, so the
    // line edits keep their own copy and paste.
    auto* copiarAtajo = new QShortcut(QKeySequence::Copy, grid_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    auto* pegarAtajo = new QShortcut(QKeySequence::Paste, grid_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(copiarAtajo, &QShortcut::activated, this, &TformCalcMuestras::btnCopiarClick);
    connect(pegarAtajo, &QShortcut::activated, this, &TformCalcMuestras::btnPegarClick);
    connect(calcular, &QPushButton::clicked, this, &TformCalcMuestras::btnCalcularClick);
    connect(borrar, &QPushButton::clicked, this, &TformCalcMuestras::btnBorrarClick);
    connect(copiar, &QPushButton::clicked, this, &TformCalcMuestras::btnCopiarClick);
    connect(pegar, &QPushButton::clicked, this, &TformCalcMuestras::btnPegarClick);
    connect(vista, &QPushButton::clicked, this, &TformCalcMuestras::btnVisPreClick);
    connect(cerrar, &QPushButton::clicked, this, &TformCalcMuestras::btnCerrarClick);
    connect(ayuda, &QPushButton::clicked, this, [] { MostrarAyuda(ContextoAyuda()); });
    connect(guardar, &QPushButton::clicked, this, [this] {
        PeticionInformacion p;
        const QString f = PedirGuardarInformacion(this, p);
        if (!f.isEmpty()) GuardarInformacion(S(f));
    });
    connect(abrir, &QPushButton::clicked, this, [this] {
        const QString f = PedirAbrirInformacion(this);
        if (!f.isEmpty()) AbrirInformacion(S(f));
    });
    auto* segmentos = new QHBoxLayout;
    segmentos->addWidget(grid_, 1);
    auto* botonesGrid = new QVBoxLayout;
    for (QPushButton* b : {borrar, copiar, pegar}) botonesGrid->addWidget(b);
    botonesGrid->addStretch();
    segmentos->addLayout(botonesGrid);
    auto* barra = new QHBoxLayout;
    for (QPushButton* b : {calcular, abrir, guardar, vista}) barra->addWidget(b);
    barra->addStretch();
    barra->addWidget(ayuda);
    barra->addWidget(cerrar);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(datos);
    columna->addLayout(segmentos, 1);
    columna->addLayout(barra);
    resize(620, 560);
}

// Segmentos has no line edit and would fall into the default together with Muestra, so Fallo tests
// for it before calling this.
QLineEdit* TformCalcMuestras::Campo(CampoMuestra campo) const {
    switch (campo) {
        case CampoMuestra::Poblacion: return poblacion_;
        case CampoMuestra::ProbabilidadP: return probabilidadP_;
        case CampoMuestra::Error: return error_;
        default: return muestra_;
    }
}

DatosMuestra TformCalcMuestras::Datos() const {
    DatosMuestra d;
    d.poblacion = S(poblacion_->text().trimmed());
    d.probabilidadP = S(probabilidadP_->text().trimmed());
    d.probabilidadQ = S(probabilidadQ_->text().trimmed());
    d.error = S(error_->text().trimmed());
    d.muestra = S(muestra_->text().trimmed());
    for (int k = 0; k < kNumConfianzas; ++k)
        if (confianza_[k]->isChecked()) d.confianza = k;
    return d;
}

// d.confianza must be a valid index of confianza_, as it picks the button directly. If that button
// was not yet checked, its handler marks a change and clears the colour, so callers settle both
// after this call.
void TformCalcMuestras::PonerDatos(const DatosMuestra& d) {
    poblacion_->setText(Q(d.poblacion));
    probabilidadP_->setText(Q(d.probabilidadP));
    probabilidadQ_->setText(Q(d.probabilidadQ));
    error_->setText(Q(d.error));
    muestra_->setText(Q(d.muestra));
    confianza_[d.confianza]->setChecked(true);
}

// Returns one entry per grid row, empty ones included. A cell never filled has no item and is read
// as an empty string.
std::vector<SegmentoMuestra> TformCalcMuestras::Segmentos() const {
    std::vector<SegmentoMuestra> s;
    const auto celda = [this](int f, int c) {
        const QTableWidgetItem* i = grid_->item(f, c);
        return i ? S(i->text()) : std::string();
    };
    for (int f = 0; f < grid_->rowCount(); ++f) s.push_back({celda(f, kTexto), celda(f, kPoblacion), celda(f, kMuestra)});
    return s;
}

// Replaces the rows with s while the cell handler is kept out. The grid owns the new items and
// deletes those they replace, so an item pointer obtained earlier must not be used afterwards.
void TformCalcMuestras::PonerSegmentos(const std::vector<SegmentoMuestra>& s) {
    llenando_ = true;
    grid_->setRowCount(std::max<int>(1, static_cast<int>(s.size())));
    for (std::size_t f = 0; f < s.size(); ++f) {
        const int fila = static_cast<int>(f);
        grid_->setItem(fila, kTexto, new QTableWidgetItem(Q(s[f].texto)));
        grid_->setItem(fila, kPoblacion, new QTableWidgetItem(Q(s[f].poblacion)));
        auto* muestra = new QTableWidgetItem(Q(s[f].muestra));
        muestra->setFlags(muestra->flags() & ~Qt::ItemIsEditable);
        grid_->setItem(fila, kMuestra, muestra);
    }
    llenando_ = false;
    Etiquetar();
}

void TformCalcMuestras::Etiquetar() {
    QStringList etiquetas;
    for (int f = 0; f < grid_->rowCount(); ++f) etiquetas << Q(EtiquetaSegmento(f + 1));
    grid_->setVerticalHeaderLabels(etiquetas);
}

// With one filled row the grid grows to two; a further edit in the first row adds nothing, because
// the second is still empty.
void TformCalcMuestras::CompletarFilas() {
    const std::vector<SegmentoMuestra> s = Segmentos();
    if (s.empty() || s.back().Vacio()) return;
    std::vector<SegmentoMuestra> nuevos = s;
    nuevos.emplace_back();
    PonerSegmentos(nuevos);
}

void TformCalcMuestras::Fallo(const FalloMuestra& f) {
    MostrarError(f.mensaje, Traducir(kTituloCalculoMuestras));
    if (f.foco == CampoMuestra::Segmentos) grid_->setFocus();
    else Campo(f.foco)->setFocus();
}

// An empty optional equals none of the three identifiers, so nullopt clears them all; passing
// Error colours that field and clears the other two.
void TformCalcMuestras::Colorear(std::optional<CampoMuestra> campo) {
    for (CampoMuestra c : {CampoMuestra::Poblacion, CampoMuestra::Error, CampoMuestra::Muestra})
        Campo(c)->setStyleSheet(campo == c ? kColorCalculado : QString());
}

// Leaving a field for "Cerrar" checks nothing.
void TformCalcMuestras::ComprobarAlSalir(CampoMuestra campo) {
    // Fallo shows a message and moves the focus, which can make a field emit editingFinished
    // again; comprobando_ drops such nested calls, so one mistake does not set off a chain of
    // messages.
    if (comprobando_ || (cerrar_ && cerrar_->hasFocus())) return;
    comprobando_ = true;
    DatosMuestra d = Datos();
    std::optional<FalloMuestra> fallo;
    switch (campo) {
        case CampoMuestra::Poblacion: fallo = ComprobarPoblacion(d.poblacion); break;
        case CampoMuestra::Muestra: fallo = ComprobarMuestra(d.muestra); break;
        case CampoMuestra::ProbabilidadP: fallo = ComprobarProbabilidad(d); break;
        default: fallo = ComprobarError(d.error); break;
    }
    // PonerDatos shows whatever the check changed in d. That is no edit by the user, so the flag
    // gets back its earlier value.
    const bool modificado = modificado_;
    PonerDatos(d);
    modificado_ = modificado;
    if (fallo) Fallo(*fallo);
    comprobando_ = false;
}

// Works in two stages: the main fields are computed and shown first, and they stay even if the
// segments then fail their check. A failure in CalcularMuestra returns before anything is written.
void TformCalcMuestras::btnCalcularClick() {
    DatosMuestra d = Datos();
    std::optional<CampoMuestra> calculado;
    if (const auto fallo = CalcularMuestra(d, calculado)) {
        Fallo(*fallo);
        return;
    }
    PonerDatos(d);
    Colorear(calculado);
    modificado_ = true;
    std::vector<SegmentoMuestra> s = Segmentos();
    if (!HaySegmentos(s)) return;
    if (const auto fallo = ComprobarSegmentos(s)) {
        Fallo(*fallo);
        return;
    }
    // The question is put only when the sums differ, and any answer but 6 leaves the grid as it
    // was.
    if (SumaPoblacionesDifiere(s, d.poblacion) &&
        Preguntar(Traducir("La suma de las poblaciones de los segmentos y el tamaño total de población es diferente") +
                      " " + Traducir("¿ Desea continuar ?"),
                  Traducir("Borrar")) != 6)
        return;
    DistribuirSegmentos(s, d.poblacion, d.muestra);
    PonerSegmentos(s);
}

// Rebuilds the grid from the rows that stay. With four rows and rows 0 and 2 selected, row 1 and
// the last row remain, so the grid ends with two.
void TformCalcMuestras::btnBorrarClick() {
    if (Preguntar(Traducir("Se van a borrar los segmentos") + " " + Traducir("¿ Desea continuar ?"), Traducir("Borrar")) != 6)
        return;
    modificado_ = true;
    std::vector<SegmentoMuestra> s = Segmentos();
    std::vector<SegmentoMuestra> quedan;
    const int ultima = static_cast<int>(s.size()) - 1;
    for (int f = 0; f < static_cast<int>(s.size()); ++f) {
        const bool seleccionada = FilaSeleccionada(*grid_, f);
        // The last row is kept even when selected, so quedan has an element for back() below,
        // which then empties it as the entry row.
        if (f == ultima || !seleccionada) quedan.push_back(s[static_cast<std::size_t>(f)]);
    }
    quedan.back() = {};
    PonerSegmentos(quedan);
}

void TformCalcMuestras::btnCopiarClick() {
    const std::vector<SegmentoMuestra> s = Segmentos();
    std::string texto;
    for (int f = 0; f < static_cast<int>(s.size()); ++f) {
        const bool seleccionada = FilaSeleccionada(*grid_, f);
        if (seleccionada) texto += s[static_cast<std::size_t>(f)].texto + "\t" + s[static_cast<std::size_t>(f)].poblacion + "\r\n";
    }
    CopiarTexto(texto);
}

// Deals the fields out across the columns from the current row down, or from row 0 if no cell is
// current. Pasted at row 0, the fields A, 10, 4 and B fill row 0 with the first three and put B in
// the label of row 1.
void TformCalcMuestras::btnPegarClick() {
    const std::string texto = TextoCopiado();
    if (texto.empty()) return;
    std::vector<SegmentoMuestra> s = Segmentos();
    std::size_t fila = static_cast<std::size_t>(std::max(0, grid_->currentRow()));
    int columna = kTexto;
    std::size_t i = 0;
    // Characters below 32 separate fields. The casts to unsigned char matter: where char is
    // signed, the bytes of accented letters are negative and would pass for separators.
    while (i < texto.size()) {
        while (i < texto.size() && static_cast<unsigned char>(texto[i]) < 32) ++i;
        if (i >= texto.size()) break;
        std::size_t fin = i;
        while (fin < texto.size() && static_cast<unsigned char>(texto[fin]) >= 32) ++fin;
        std::string campo = texto.substr(i, fin - i);
        i = fin;
        // Adds rows when the paste runs past the end. destino is taken afterwards because resize
        // may move the elements and invalidate an earlier reference.
        if (s.size() <= fila) s.resize(fila + 1);
        SegmentoMuestra& destino = s[fila];
        if (columna == kTexto) destino.texto = cp1252::Left(campo, 20);
        else if (columna == kPoblacion) destino.poblacion = cp1252::Left(campo, 1024);
        else destino.muestra = cp1252::Left(campo, 1024);
        if (++columna > kMuestra) {
            columna = kTexto;
            ++fila;
        }
    }
    // Adds the empty entry row by hand, since PonerSegmentos silences the cell handler that would
    // otherwise call CompletarFilas and set modificado_.
    if (!s.back().Vacio()) s.emplace_back();
    modificado_ = true;
    PonerSegmentos(s);
}

// The change mark is cleared only after a successful write, so a failed save still counts as
// unsaved.
bool TformCalcMuestras::GuardarInformacion(const std::string& fichero) {
    if (!GuardarCalculoMuestras(fichero, Datos(), Segmentos())) return false;
    modificado_ = false;
    return true;
}

// Reads into locals, so a failed read leaves the window as it was. modificado_ is cleared at the
// end because PonerDatos may set it through the radio buttons.
bool TformCalcMuestras::AbrirInformacion(const std::string& fichero) {
    DatosMuestra d;
    std::vector<SegmentoMuestra> s;
    if (!AbrirCalculoMuestras(fichero, d, s)) return false;
    PonerDatos(d);
    PonerSegmentos(s);
    Colorear(std::nullopt);
    modificado_ = false;
    return true;
}

void TformCalcMuestras::btnVisPreClick() {
    const ImpresionMuestras impresion = RejillaImpresionMuestras(Datos(), Segmentos());
    PeticionImpresion p;
    p.esTabla = true;
    p.titulo = Traducir(kTituloImpresionMuestras);
    p.tituloTrabajo = p.titulo;
    p.listas.iniciosGruposFila = impresion.grupos;
    p.listas.tagsGruposFila.assign(impresion.grupos.size(), -1);
    TformVisPreGrid vista(this, impresion.rejilla, p);
    vista.AsignarTituloImpresion(Q(p.titulo));
    vista.exec();
}

// Answer 2 keeps the window open, 6 goes through the save dialog, and the others close without
// saving. reject() also leads here, so Escape and the title bar's close button ask the same
// question.
void TformCalcMuestras::btnCerrarClick() {
    if (modificado_) {
        const int r = PreguntarCancelar(Traducir("Se han modificado datos del cálculo de muestras") + "\n" +
                                            Traducir("¿ Desea guardarlo ?"),
                                        Traducir("Guardar cálculo"));
        if (r == 2) return;
        if (r == 6) {
            PeticionInformacion p;
            const QString f = PedirGuardarInformacion(this, p);
            if (!f.isEmpty()) GuardarInformacion(S(f));
        }
    }
    modificado_ = false;
    // Calls done and not reject, because this class overrides reject to call this very method and
    // the two would recurse without end.
    done(QDialog::Rejected);
}
