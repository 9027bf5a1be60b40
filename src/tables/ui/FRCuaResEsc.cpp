/*
 * Edits the definition of a scales summary table and, on acceptance, computes it and hands it to
 * its result window. The rows live in definicion_ and the row list is only a picture of them,
 * redrawn after each change, while the texts and alignments stay in their widgets until Definicion
 * merges both into a copy. Saving, accepting and macro replay all start from that copy. A settings
 * file takes the opposite path, from parsed text into definicion_ and the widgets. The dialog is
 * registered both as a replayable macro step and as a menu command.
 */
#include "tables/ui/FRCuaResEsc.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QVBoxLayout>

#include "macros/PasosDialogo.h"
#include "macros/ui/DialogoReproducibleQt.h"
#include "macros/ui/DialogosInformacion.h"
#include "model/Variable.h"
#include "shell/ui/Botones.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "tables/ui/FRTabRes.h"

namespace {

QPushButton* Boton(QWidget* padre, const char* nombre, const char* texto) {
    auto* b = new QPushButton(Tr(QString::fromUtf8(texto)), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

// The group of a memo and its three alignment buttons.
QGroupBox* GrupoTexto(QWidget* padre, const char* titulo, const char* prefijo, QPlainTextEdit*& memo,
                      QRadioButton* (&radios)[3]) {
    auto* grupo = new QGroupBox(Tr(QString::fromUtf8(titulo)), padre);
    memo = new QPlainTextEdit(grupo);
    memo->setFixedHeight(48);
    // The position in these arrays is the alignment code used throughout: 0 left, 1 centre, 2
    // right. Marcado returns it and AlinearMemo reads it, so the order must not change.
    const char* textos[3] = {"Izquierda", "Centro", "Derecha"};
    const char* sufijos[3] = {"Izq", "Cen", "Der"};
    auto* filaRadios = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        // Radio buttons with the same parent exclude one another, so having the group box as
        // parent keeps the header's choice independent of the footer's.
        radios[i] = new QRadioButton(Tr(QString::fromUtf8(textos[i])), grupo);
        // Joins prefix and suffix into the object name, so "Cab" and "Izq" give "RadioCabIzq".
        radios[i]->setObjectName(QStringLiteral("Radio") + QString::fromLatin1(prefijo) + QString::fromLatin1(sufijos[i]));
        filaRadios->addWidget(radios[i]);
    }
    auto* capa = new QVBoxLayout(grupo);
    capa->addLayout(filaRadios);
    capa->addWidget(memo);
    return grupo;
}

// Takes one string per text block. An empty document still has one empty block, so a single blank
// line counts as no text and gives an empty vector; two blank lines are kept as two empty strings.
std::vector<std::string> Lineas(const QPlainTextEdit* memo) {
    std::vector<std::string> lineas;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) lineas.push_back(b.text().toStdString());
    if (lineas.size() == 1 && lineas.front().empty()) lineas.clear();
    return lineas;
}

void PonerLineas(QPlainTextEdit* memo, const std::vector<std::string>& lineas) {
    QStringList t;
    for (const std::string& l : lineas) t << QString::fromStdString(l);
    memo->setPlainText(t.join(QLatin1Char('\n')));
    memo->moveCursor(QTextCursor::Start);
}

// Gives the index of the checked button, or 2 (right) when none is checked.
int Marcado(QRadioButton* const (&radios)[3]) {
    for (int i = 0; i < 3; ++i)
        if (radios[i]->isChecked()) return i;
    return 2;
}

// Changes the document's default option and not the text, so the alignment applies to the whole
// memo and Lineas reads the same content as before.
void AlinearMemo(QPlainTextEdit* memo, int alineacion) {
    QTextOption o = memo->document()->defaultTextOption();
    o.setAlignment(alineacion == 0 ? Qt::AlignLeft : alineacion == 1 ? Qt::AlignHCenter : Qt::AlignRight);
    memo->document()->setDefaultTextOption(o);
}

}  // namespace

TFormCuaResEsc::TFormCuaResEsc(QWidget* parent, int tipoTabla) : QDialog(parent) {
    setObjectName(QStringLiteral("TFormCuaResEsc"));
    setWindowTitle(Tr(QString::fromUtf8(kTituloCuadroResumenEscalas)));
    definicion_.TipoTabla = tipoTabla;
    QGroupBox* cabecera = GrupoTexto(this, "Texto cabecera tabla", "Cab", memoCab_, cab_);
    QGroupBox* pie = GrupoTexto(this, "Texto pie tabla", "Pie", memoPie_, pie_);
    memoCab_->setObjectName(QStringLiteral("MemoCabTab"));
    memoPie_->setObjectName(QStringLiteral("MemoPieTab"));
    // The initial choices, header left and footer right, are set before the signals are connected,
    // so they do not trigger Alinear; the constructor calls it itself at the end.
    cab_[0]->setChecked(true);
    pie_[2]->setChecked(true);
    // Choosing another button toggles two of them, the old and the new, so Alinear runs twice; it
    // reads the current state each time, so the repetition changes nothing.
    for (QRadioButton* r : {cab_[0], cab_[1], cab_[2], pie_[0], pie_[1], pie_[2]})
        connect(r, &QRadioButton::toggled, this, &TFormCuaResEsc::Alinear);
    auto* grupoVar = new QGroupBox(Tr(QStringLiteral("Variables")), this);
    listaVar_ = new QListWidget(grupoVar);
    listaVar_->setObjectName(QStringLiteral("ListBoxVar"));
    listaVar_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listaVar_->setProperty("textosLargos", true);
    (new QVBoxLayout(grupoVar))->addWidget(listaVar_);
    auto* grupoFil = new QGroupBox(Tr(QStringLiteral("Filas")), this);
    listaFil_ = new QListWidget(grupoFil);
    listaFil_->setObjectName(QStringLiteral("listboxFil"));
    listaFil_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listaFil_->setProperty("textosLargos", true);
    (new QVBoxLayout(grupoFil))->addWidget(listaFil_);
    QPushButton* varFil = Boton(this, "btnVarFil", ">");
    QPushButton* filVar = Boton(this, "btnFilVar", "<");
    varFil->setFixedWidth(32);
    filVar->setFixedWidth(32);
    connect(varFil, &QPushButton::clicked, this, &TFormCuaResEsc::btnVarFilClick);
    connect(filVar, &QPushButton::clicked, this, &TFormCuaResEsc::btnFilVarClick);

    auto* botones = new QDialogButtonBox(this);
    QPushButton* rest = Boton(this, "btnRest", "Restablecer");
    QPushButton* abrir = Boton(this, "btnAbrir", "Abrir información");
    QPushButton* guardar = Boton(this, "btnGuaTab", "Guardar definición de tabla");
    botones->addButton(rest, QDialogButtonBox::ResetRole);
    botones->addButton(abrir, QDialogButtonBox::ActionRole);
    botones->addButton(guardar, QDialogButtonBox::ActionRole);
    AnadirAceptarCancelar(botones, this);
    connect(rest, &QPushButton::clicked, this, &TFormCuaResEsc::btnRestClick);
    connect(abrir, &QPushButton::clicked, this, &TFormCuaResEsc::btnAbrirClick);
    connect(guardar, &QPushButton::clicked, this, &TFormCuaResEsc::btnGuaTabClick);
    connect(botones, &QDialogButtonBox::accepted, this, &TFormCuaResEsc::btnAceptarClick);

    auto* medio = new QVBoxLayout;
    medio->addStretch();
    medio->addWidget(varFil);
    medio->addWidget(filVar);
    medio->addStretch();
    auto* listas = new QHBoxLayout;
    listas->addWidget(grupoVar);
    listas->addLayout(medio);
    listas->addWidget(grupoFil);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(cabecera);
    capas->addLayout(listas);
    capas->addWidget(pie);
    capas->addWidget(botones);
    // The memos start with the study's own header and footer texts. Edits made here are not
    // written back to those options.
    const TPropietats& o = EstudioActual().Opciones;
    memoCab_->setPlainText(QString::fromStdString(o.CapTex));
    memoPie_->setPlainText(QString::fromStdString(o.PeuTex));
    LlenarVariables();
    Alinear();
}

void TFormCuaResEsc::LlenarVariables() {
    listaVar_->clear();
    TEstudi& e = EstudioActual();
    for (int v = 0; v < e.NumVariables(); ++v) {
        auto* item = new QListWidgetItem(QString::fromStdString(e.Variable(v)->Nombre()), listaVar_);
        // Stores the variable's index in the study, which btnVarFilClick later passes to
        // AnadirVariable; the name is only for display.
        item->setData(Qt::UserRole, v);
    }
}

// Rebuilds the list from definicion_.Filas, so list row i is always Filas[i] after a redraw. Both
// arrow buttons rely on this match, so a change to Filas must be followed by this call.
void TFormCuaResEsc::MostrarFilas() {
    listaFil_->clear();
    for (const TEntradaTabula& f : definicion_.Filas) listaFil_->addItem(QString::fromStdString(f.Texto));
}

void TFormCuaResEsc::Alinear() {
    AlinearMemo(memoCab_, Marcado(cab_));
    AlinearMemo(memoPie_, Marcado(pie_));
}

// Adds the selected variables as rows and leaves them in the variable list, so they can be chosen
// again.
void TFormCuaResEsc::btnVarFilClick() {
    const std::size_t antes = definicion_.Filas.size();
    for (int i = 0; i < listaVar_->count(); ++i) {
        QListWidgetItem* item = listaVar_->item(i);
        if (!item->isSelected()) continue;
        item->setSelected(false);
        definicion_.AnadirVariable(item->data(Qt::UserRole).toInt());
    }
    MostrarFilas();
    // Selects just the rows that were added, however many there are: with 2 rows before and 5
    // after, rows 2, 3 and 4 are selected. It has to follow MostrarFilas, which clears the list
    // and its selection.
    for (std::size_t i = antes; i < definicion_.Filas.size(); ++i) listaFil_->item(static_cast<int>(i))->setSelected(true);
}

void TFormCuaResEsc::btnFilVarClick() {
    // Goes from the last row to the first so that erasing does not shift the rows still to be
    // checked. With rows 1 and 3 selected, 3 goes first and 1 keeps its place; the list widget
    // itself is unchanged until the redraw.
    for (int i = listaFil_->count() - 1; i >= 0; --i)
        if (listaFil_->item(i)->isSelected()) definicion_.Filas.erase(definicion_.Filas.begin() + i);
    MostrarFilas();
}

void TFormCuaResEsc::btnRestClick() {
    definicion_.Filas.clear();
    listaVar_->clear();
    MostrarFilas();
}

// definicion_ supplies the rows and the table type, while texts and alignments are read from the
// widgets now. The texts inside definicion_ may be out of date after typing, so callers should use
// this copy and not the member.
TDefinicionResumenEscalas TFormCuaResEsc::Definicion() const {
    TDefinicionResumenEscalas d = definicion_;
    d.Cabecera = Lineas(memoCab_);
    d.AlinCabecera = Marcado(cab_);
    d.Pie = Lineas(memoPie_);
    d.AlinPie = Marcado(pie_);
    return d;
}

bool TFormCuaResEsc::AbrirInformacion(const std::string& fichero) {
    LectorParametros lector;
    if (!lector.Abrir(fichero, kTituloCuadroResumenEscalas)) return false;
    // Parses into a separate object, so a file that cannot be read or understood leaves the dialog
    // as it was. The table type is carried over from the present definition before parsing.
    TDefinicionResumenEscalas leida;
    leida.TipoTabla = definicion_.TipoTabla;
    if (!leida.LeerTexto(lector.Lineas())) return false;
    definicion_ = leida;
    PonerLineas(memoCab_, leida.Cabecera);
    PonerLineas(memoPie_, leida.Pie);
    cab_[leida.AlinCabecera]->setChecked(true);
    pie_[leida.AlinPie]->setChecked(true);
    Alinear();
    MostrarFilas();
    return true;
}

void TFormCuaResEsc::btnGuaTabClick() {
    const QString fichero = PedirGuardarInformacion(this);
    if (!fichero.isEmpty()) Definicion().Escritor().Guardar(fichero.toStdString(), kTituloCuadroResumenEscalas);
}

void TFormCuaResEsc::btnAbrirClick() {
    const QString fichero = PedirAbrirInformacion(this);
    if (!fichero.isEmpty()) AbrirInformacion(fichero.toStdString());
}

void TFormCuaResEsc::btnAceptarClick() {
    // One snapshot serves for validation, calculation and the recorded step, so all three describe
    // the same table.
    const TDefinicionResumenEscalas d = Definicion();
    // As the other summary: no rows, nothing to do.
    if (d.Filas.empty() || !d.Validar()) return;
    // The early returns leave the dialog open with its contents, so the user can correct them and
    // try again.
    std::unique_ptr<TTabulacion> tabla = d.Definir();
    if (!tabla) return;
    // Ownership of the table passes on here, so tabla must not be used afterwards. The macro step
    // and the action are recorded only after this point, so an attempt that failed above leaves no
    // trace in either.
    MostrarCuadroResumenEscalas(std::move(tabla));
    const std::string texto = d.Escritor().Texto();
    GrabarPasoDialogo(texto, kPalabraCuadroResumen);
    AgregarAccionDialogo(kCodigoCuadroResumenEscalas, kAccionCuadroResumenEscalas, texto);
    accept();
}

namespace {

// Lets the macro system recreate the dialog and save its settings. It uses table type 0, as the
// menu command does, and writes the text from the same Escritor that btnAceptarClick records.
const RegistroDialogoMacro kMacro({.cabecera = kCabeceraCuadroResumen, .palabra = kPalabraCuadroResumen,
                                   .codigo = kCodigoCuadroResumenEscalas,
                                   .crear = Reproducible<TFormCuaResEsc>({.crear = [](const ContextoDialogo&) {
                                       return std::make_unique<TFormCuaResEsc>(PropietarioReproduccion(), 0);
                                   },
                                   .guardar = [](TFormCuaResEsc& d, const std::string& f) {
                                       d.Definicion().Escritor().Guardar(f, kCabeceraCuadroResumen);
                                   }}),
                                   .reconoce = EsTextoCuadroResumenEscalas});

const RegistroComandoMenu kCuadroResumen2({.menu = QStringLiteral("C.C."),
                                          .submenu = QStringLiteral("Novedades"),
                                          .posicion = 201,
                                          .texto = QStringLiteral("Cuadro Resumen Tipo 2"),
                                          .nombre = QStringLiteral("Cuadroresumen2"),
                                          .accion =
                                              [](TFormPrinc& p) {
                                                  // Repeats two of the conditions in habilitado, so
                                                  // the command does nothing without selected records
                                                  // or while a definition dialog is open, even if it
                                                  // is triggered when the menu state is stale.
                                                  if (NumRegistrosSeleccionados() <= 0 || DialogoDefinicionAbierto())
                                                      return;
                                                  TFormCuaResEsc dialogo(&p, 0);
                                                  dialogo.exec();
                                              },
                                          .habilitado = [](const TFormPrinc&) {
                                              return CurrentWorkspace().ModoInterno && EntradaEstudioActual() &&
                                                     NumRegistrosSeleccionados() > 0 && !DialogoDefinicionAbierto();
                                          }});

}  // namespace
