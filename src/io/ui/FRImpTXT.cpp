/*
 * Gathers the import options from the dialog's controls, shows how the file would be split and
 * runs the import. Opciones is the one place where controls become an OpcionesTexto, and loading,
 * preview, validation and import all take their values from it. CargarFichero opens the file into
 * texto_ and sets cargado_, which the later steps test before they use the text. A change of code
 * page or encoding loads the file again, while quote and separator choices only cut the loaded
 * text anew. ActualizarVistaPrevia refills the grid without any message; Comprobar makes the same
 * checks but reports the failure and moves the focus.
 */
#include "io/ui/FRImpTXT.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QVBoxLayout>

#include "model/ui/StringGrid.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

namespace {

// The same name goes to the base class and to RestaurarGeometria, so both know the form by one
// key.
const char kNombre[] = "TformImpTxt";

// Surrounding blanks are dropped and the whole remainder must be a number: " 12 " gives 12, while
// "12a" and an empty box give 0.
int Numero(const QLineEdit* edit) {
    bool bien = false;
    const int n = edit->text().trimmed().toInt(&bien);
    return bien ? n : 0;
}

// The length is counted in UTF-8 bytes, so only a single ASCII character is taken. An empty box,
// or one character of several bytes such as "€" (three), gives porDefecto.
char Caracter(const QLineEdit* edit, char porDefecto) {
    const std::string t = edit->text().toStdString();
    return t.size() == 1 ? t[0] : porDefecto;
}

}  // namespace

// The order matters: the controls are built first, then geometry, translation and title are set,
// then the signals are connected, and the first load comes last because it reads nearly every
// control through Opciones.
TformImpTxt::TformImpTxt(QWidget* owner, bool refrescar, const QString& fichero)
    : TDialogo(owner, kNombre), refrescar_(refrescar), fichero_(fichero) {
    memoTexImp_ = new QPlainTextEdit(this);
    memoTexImp_->setReadOnly(true);
    memoTexImp_->setLineWrapMode(QPlainTextEdit::NoWrap);
    gridResImp_ = new TStringGrid(this);
    gridResImp_->SetFixedRows(1);
    gridResImp_->SetFixedCols(1);
    panelCol_ = new QLabel(this);
    panelLin_ = new QLabel(this);
    btnRest_ = new QPushButton(QStringLiteral("Restablecer"), this);
    btnAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
    btnCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);

    auto* muestra = new QGroupBox(QStringLiteral("Muestra - 100 primeras líneas"), this);
    auto* enMuestra = new QVBoxLayout(muestra);
    enMuestra->addWidget(memoTexImp_);
    auto* caret = new QHBoxLayout;
    caret->addWidget(new QLabel(QStringLiteral("Columna:"), muestra));
    caret->addWidget(panelCol_);
    caret->addWidget(new QLabel(QStringLiteral("Línea:"), muestra));
    caret->addWidget(panelLin_);
    caret->addStretch();
    caret->addWidget(new QLabel(QStringLiteral("Codificación:"), muestra));
    cmbCodificacion_ = new QComboBox(muestra);
    cmbCodificacion_->setObjectName(QStringLiteral("cmbCodificacion"));
    // Opciones casts the position in this list straight to Codificacion, so the order of the
    // entries must follow the values of that enumeration. The list is filled before its signal is
    // connected, so filling it loads nothing.
    cmbCodificacion_->addItems({QStringLiteral("Automática"), QStringLiteral("UTF-8"), QStringLiteral("Windows-1252")});
    caret->addWidget(cmbCodificacion_);
    lblCodificacion_ = new QLabel(muestra);
    lblCodificacion_->setObjectName(QStringLiteral("lblCodificacion"));
    caret->addWidget(lblCodificacion_);
    enMuestra->addLayout(caret);
    auto* resultado =
        new QGroupBox(QStringLiteral("Resultado de la importación - Muestra de los 100 primeros registros"), this);
    (new QVBoxLayout(resultado))->addWidget(gridResImp_);

    auto* botones = new QHBoxLayout;
    botones->addWidget(btnRest_);
    botones->addStretch();
    botones->addWidget(btnAceptar_);
    botones->addWidget(btnCancelar_);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(CrearOpciones());
    columna->addWidget(muestra, 1);
    columna->addWidget(resultado, 1);
    columna->addLayout(botones);

    btnAceptar_->setDefault(true);
    connect(btnRest_, &QPushButton::clicked, this, &TformImpTxt::btnRestClick);
    connect(btnAceptar_, &QPushButton::clicked, this, &TformImpTxt::btnAceptarClick);
    connect(btnCancelar_, &QPushButton::clicked, this, &QDialog::reject);
    connect(memoTexImp_, &QPlainTextEdit::cursorPositionChanged, this, &TformImpTxt::ActualizarCursor);
    resize(900, 680);
    // Comes after resize, so that 900 x 680 is only the starting size and a restored geometry can
    // replace it.
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
    // Set after the form has been translated, and only the fixed part goes through Tr, so the file
    // name is shown as it was given.
    setWindowTitle(Tr(QString::fromUtf8(kTituloImportacionTexto)) + QStringLiteral(" - ") + fichero);
    Conectar();
    // Until here OpcionCambiada returns at once. From now on a toggled radio button acts on the
    // file, so the first load is made explicitly below.
    listo_ = true;
    c_.Habilitar();
    CargarFichero();
    // Fills the column and line labels for the starting position, without waiting for the caret to
    // move.
    ActualizarCursor();
}

QWidget* TformImpTxt::CrearOpciones() {
    auto* panel = new QWidget(this);
    auto* fila = new QHBoxLayout(panel);
    fila->setContentsMargins(0, 0, 0, 0);
    auto* lineas = new QWidget(panel);
    auto* enLineas = new QFormLayout(lineas);
    editLinNomVar_ = new QLineEdit(lineas);
    // Three digits at most. The box starts empty, which Numero reads as 0, while the first
    // imported line starts at 1.
    editLinNomVar_->setMaxLength(3);
    editPriLin_ = new QLineEdit(QStringLiteral("1"), lineas);
    editPriLin_->setMaxLength(3);
    enLineas->addRow(QStringLiteral("Línea con nombres de variables:"), editLinNomVar_);
    enLineas->addRow(QStringLiteral("Primera línea importada:"), editPriLin_);
    fila->addWidget(c_.CrearTipo(panel));
    fila->addWidget(lineas);
    fila->addWidget(c_.CrearComillas(panel));
    fila->addWidget(CrearSeparadores());
    // The filter lets eventFilter take Enter in these boxes before it can reach the default
    // button.
    for (QLineEdit* e : {editLinNomVar_, editPriLin_}) e->installEventFilter(this);
    return panel;
}

QWidget* TformImpTxt::CrearSeparadores() {
    auto* panel = new QWidget(this);
    auto* columna = new QHBoxLayout(panel);
    columna->setContentsMargins(0, 0, 0, 0);
    // This call has to come before any use of c_.editTamFij or c_.editOtro in this method, since
    // it builds the separator controls.
    QGroupBox* grupo = c_.CrearSeparadores(panel);
    c_.editTamFij->setText(QStringLiteral("4"));
    auto* separadores = new QGroupBox(QStringLiteral("Separadores"), panel);
    auto* enSeparadores = new QFormLayout(separadores);
    // The decimal and list characters start from the workspace's regional profile. btnRestClick
    // leaves these two boxes alone.
    const RegionalProfile& r = CurrentWorkspace().Regional;
    edDecimales_ = new QLineEdit(QString(QChar(r.decimal)), separadores);
    edListas_ = new QLineEdit(QString(QChar(r.list)), separadores);
    for (QLineEdit* e : {edDecimales_, edListas_}) e->setMaxLength(1);
    enSeparadores->addRow(QStringLiteral("Decimales"), edDecimales_);
    enSeparadores->addRow(QStringLiteral("Listas"), edListas_);
    for (QLineEdit* e : {c_.editOtro, c_.editTamFij, edDecimales_, edListas_}) e->installEventFilter(this);
    columna->addWidget(grupo);
    columna->addWidget(separadores);
    return panel;
}

// The choices refresh the preview once every control exists.
void TformImpTxt::Conectar() {
    // Moving from one radio button to another emits toggled twice, once for the button released
    // and once for the one taken. OpcionCambiada has to cope with both calls.
    for (QRadioButton* r : {c_.radioWindows, c_.radioMSDOS, c_.radioComDob, c_.radioComSim, c_.radioNada, c_.radioTab,
                            c_.radioPunCom, c_.radioComa, c_.radioBlanco, c_.radioOtro, c_.radioTamFij})
        connect(r, &QRadioButton::toggled, this, &TformImpTxt::OpcionCambiada);
    // Any character but a point or a comma turns into a comma as it is typed. An empty box is let
    // through so that the user can delete and retype; edDecimalesExit fills it later. textEdited
    // fires for the user's typing only, so the setText here does not call the handler again.
    connect(edDecimales_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!t.isEmpty() && t != QStringLiteral(".") && t != QStringLiteral(",")) edDecimales_->setText(QStringLiteral(","));
    });
    // Same scheme for the list separator: a comma or a semicolon stays, and anything else becomes
    // a semicolon.
    connect(edListas_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!t.isEmpty() && t != QStringLiteral(",") && t != QStringLiteral(";")) edListas_->setText(QStringLiteral(";"));
    });
    // Another encoding changes how the bytes are read, so the file is loaded again rather than
    // just cut anew.
    connect(cmbCodificacion_, &QComboBox::currentIndexChanged, this, [this] { CargarFichero(); });
    connect(edDecimales_, &QLineEdit::editingFinished, this, &TformImpTxt::edDecimalesExit);
    connect(edListas_, &QLineEdit::editingFinished, this, &TformImpTxt::edListasExit);
}

OpcionesTexto TformImpTxt::Opciones() const {
    OpcionesTexto o;
    o.fichero = fichero_.toStdString();
    o.msdos = c_.radioMSDOS->isChecked();
    // currentIndex is -1 when nothing is selected; max turns that into 0, the first entry.
    o.codificacion = static_cast<Codificacion>(std::max(0, cmbCodificacion_->currentIndex()));
    o.lineaNombres = Numero(editLinNomVar_);
    o.primeraLinea = Numero(editPriLin_);
    o.comillas = c_.Comillas();
    o.tamanoFijo = c_.radioTamFij->isChecked();
    o.tamFijo = Numero(c_.editTamFij);
    o.separador = c_.Separador();
    // The fallbacks match those of edDecimalesExit and edListasExit, so an empty box gives the
    // same option before and after the focus leaves it.
    o.decimal = Caracter(edDecimales_, ',');
    o.lista = Caracter(edListas_, ';');
    return o;
}

// An empty file name is not an error: nothing is opened and no message appears. A failed opening
// shows its message, and in both cases cargado_ stays false, so the sample, the encoding label and
// the preview come out blank instead of keeping the former text.
void TformImpTxt::CargarFichero() {
    std::string mensaje;
    cargado_ = !fichero_.isEmpty() && texto_.Abrir(fichero_.toStdString(), Opciones(), mensaje);
    if (!fichero_.isEmpty() && !cargado_) MostrarError(mensaje, kTituloImportacionTexto);
    QStringList lineas;
    if (cargado_)
        for (const std::string& l : PrimerasLineas(texto_)) lineas << QString::fromStdString(l);
    lblCodificacion_->setText(cargado_ ? QString::fromStdString(TextoCodificacion(texto_)) : QString());
    // The encoding list can be used only while the MS-DOS code page is not chosen.
    cmbCodificacion_->setEnabled(!c_.radioMSDOS->isChecked());
    memoTexImp_->setPlainText(lineas.join(u'\n'));
    ActualizarVistaPrevia();
}

// Used where the user expects an answer: on Aceptar and on Enter in the separator and width boxes.
// The options are checked before the sample is read, and muestra is meaningful only when the
// result is true.
bool TformImpTxt::Comprobar(MuestraTexto& muestra) {
    std::string mensaje;
    const OpcionesTexto o = Opciones();
    const CampoOpciones campo = ValidarOpcionesTexto(o, mensaje);
    if (campo != CampoOpciones::Ninguno) {
        MostrarError(mensaje, kTituloVerResultados);
        // Each failed option leads to its own box; any field not named here sends the focus to the
        // list separator.
        QLineEdit* foco = campo == CampoOpciones::PrimeraLinea ? editPriLin_
                          : campo == CampoOpciones::LineaNombres ? editLinNomVar_
                          : campo == CampoOpciones::Otro         ? c_.editOtro
                          : campo == CampoOpciones::TamanoFijo   ? c_.editTamFij
                                                                 : edListas_;
        foco->setFocus();
        return false;
    }
    // cargado_ is tested first, so LeerMuestra never works on a file that failed to open; both
    // cases give the same message.
    if (!cargado_ || !LeerMuestra(o, texto_, muestra)) {
        MostrarError(kTextoLineasInsuficientes, kTituloVerResultados);
        return false;
    }
    return true;
}

void TformImpTxt::ActualizarVistaPrevia() {
    MuestraTexto muestra;
    std::string mensaje;
    const OpcionesTexto o = Opciones();
    // Starts as one row with one empty cell. With no file, invalid options or too short a sample
    // the grid is thus cleared to 1 x 1, and filas[0] below exists. A filled preview must likewise
    // have at least one row, since the first one sets the number of columns.
    std::vector<std::vector<std::string>> filas(1, std::vector<std::string>(1));
    if (cargado_ && ValidarOpcionesTexto(o, mensaje) == CampoOpciones::Ninguno && LeerMuestra(o, texto_, muestra))
        filas = VistaPrevia(o, muestra);
    gridResImp_->SetRowCount(static_cast<int>(filas.size()));
    gridResImp_->SetColCount(static_cast<int>(filas[0].size()));
    for (std::size_t f = 0; f < filas.size(); ++f)
        for (std::size_t c = 0; c < filas[f].size(); ++c)
            gridResImp_->SetCells(static_cast<int>(c), static_cast<int>(f), filas[f][c]);
    gridResImp_->resizeColumnsToContents();
}

void TformImpTxt::ActualizarCursor() {
    const QTextCursor c = memoTexImp_->textCursor();
    // Qt counts both positions from 0 and the labels from 1, so a caret at the start of the text
    // shows 1 and 1.
    panelCol_->setText(QString::number(c.positionInBlock() + 1));
    panelLin_->setText(QString::number(c.blockNumber() + 1));
}

// Depends on sender(), so it tells the code page buttons apart only when it runs from their
// signal; a direct call takes the path of the quotes and separators.
void TformImpTxt::OpcionCambiada() {
    if (!listo_) return;
    c_.Habilitar();
    if (sender() == c_.radioMSDOS || sender() == c_.radioWindows) {
        // Only the button that has become checked loads the file; the one released at the same
        // time does nothing, so a change loads once.
        if (qobject_cast<QRadioButton*>(sender())->isChecked()) CargarFichero();
        return;
    }
    // Quotes and separators decide where a record ends.
    std::string mensaje;
    if (cargado_) texto_.Cortar(Opciones(), mensaje);
    ActualizarVistaPrevia();
}

// Moves the first imported line below the names line when needed: with names on 3 and data from 2,
// data moves to 4; with data from 5 nothing changes.
void TformImpTxt::editLinNomVarEnter() {
    const int nombres = Numero(editLinNomVar_);
    if (Numero(editPriLin_) <= nombres) editPriLin_->setText(QString::number(nombres + 1));
    ActualizarVistaPrevia();
}

// The mirror case, where the names line gives way: data from 3 with names on 4 puts names on 2.
// Data from 1 with names on 1 gives 0, and max keeps an empty or zero first line from producing
// -1.
void TformImpTxt::editPriLinEnter() {
    const int primera = Numero(editPriLin_);
    if (Numero(editLinNomVar_) >= primera) editLinNomVar_->setText(QString::number(std::max(0, primera - 1)));
    ActualizarVistaPrevia();
}

void TformImpTxt::edDecimalesExit() {
    if (edDecimales_->text().isEmpty()) edDecimales_->setText(QStringLiteral(","));
}

void TformImpTxt::edListasExit() {
    if (edListas_->text().isEmpty()) edListas_->setText(QStringLiteral(";"));
}

// Returning true consumes Enter, so the key neither presses the default Aceptar button nor reaches
// the edit. The two line boxes adjust each other; the other filtered boxes are validated with
// messages before the preview is refreshed.
bool TformImpTxt::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (objeto == editLinNomVar_) {
                editLinNomVarEnter();
            } else if (objeto == editPriLin_) {
                editPriLinEnter();
            } else {
                MuestraTexto muestra;
                if (Comprobar(muestra)) ActualizarVistaPrevia();
            }
            return true;
        }
    }
    return TDialogo::eventFilter(objeto, evento);
}

// Setting the radio buttons runs OpcionCambiada only for those that really change, and setting the
// boxes triggers no refresh at all. The last call therefore draws the preview even when every
// button already had its default.
void TformImpTxt::btnRestClick() {
    c_.radioWindows->setChecked(true);
    editLinNomVar_->setText(QStringLiteral("1"));
    editPriLin_->setText(QStringLiteral("2"));
    c_.radioComDob->setChecked(true);
    c_.radioTab->setChecked(true);
    c_.editOtro->setText(QStringLiteral("_"));
    c_.editTamFij->setText(QStringLiteral("8"));
    c_.Habilitar();
    ActualizarVistaPrevia();
}

void TformImpTxt::btnAceptarClick() {
    MuestraTexto muestra;
    if (!Comprobar(muestra)) return;
    TEstudi nuevo;
    // The import works on a local study, so a failure returns with the current one untouched and
    // the dialog still open.
    if (!ImportarTexto(nuevo, Opciones())) return;
    // The exchange comes before the refresh so that the main window redraws from the imported
    // study.
    EstudioActual().Intercambiar(nuevo);
    if (refrescar_) {
        MarcarModificado(true);
        // With an owner that is not the main window the cast gives null: the study is still marked
        // as modified, but no views or recent files are updated.
        if (auto* principal = qobject_cast<TFormPrinc*>(parentWidget())) {
            principal->RefrescarEstudio();
            principal->RegistrarFicheroReciente(fichero_);
        }
    }
    accept();
}
