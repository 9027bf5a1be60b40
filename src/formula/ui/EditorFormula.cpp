/*
 * Implements the formula text editor and the dialog frame built around it. Each change to the text
 * makes the highlighter scan the whole document and colour its lines, while the editor cuts back
 * additions that exceed the maximum length. The dialog feeds the editor from its keypad and its
 * lists, and selecting a variable refills the list of codes. A derived dialog first calls Montar,
 * which creates the layout and buttons, and then FormShow, which loads the expression and the
 * lists. The expression held by the dialog changes only on acceptance.
 */
#include "formula/ui/EditorFormula.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

#include "formula/AnaLex.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "study/Estudi.h"

namespace {

// Black is also the fallback for a value outside the cases, which is why Negro just leaves the
// switch.
QColor ColorQt(ColorFormula color) {
    switch (color) {
    case ColorFormula::Azul: return QColor(0, 0, 255);
    case ColorFormula::Rojo: return QColor(255, 0, 0);
    case ColorFormula::Granate: return QColor(128, 0, 0);
    case ColorFormula::Verde: return QColor(0, 128, 0);
    case ColorFormula::Negro: break;
    }
    return QColor(0, 0, 0);
}

// The position in the text of each code point's start, and the text's end.
std::vector<int> InicioCaracteres(const QString& texto) {
    std::vector<int> inicios;
    for (int i = 0; i < texto.size(); ++i) {
        // The second half of a surrogate pair belongs to the character already recorded. A letter,
        // a pair and a letter take 4 units and give 0, 1, 3 and the end, 4. A low surrogate with
        // no high one before it counts as a character of its own.
        if (texto.at(i).isLowSurrogate() && i > 0 && texto.at(i - 1).isHighSurrogate()) continue;
        inicios.push_back(i);
    }
    // The extra entry lets a span that ends after the last character be converted too, and means
    // the list is never empty.
    inicios.push_back(static_cast<int>(texto.size()));
    return inicios;
}

}  // namespace

// Colours every token; the whole text is scanned once per change, since a
// token may depend on what comes before it on other lines.
class ResaltadorFormula : public QSyntaxHighlighter {
public:
    // The document becomes the highlighter's parent and so its owner.
    explicit ResaltadorFormula(QTextDocument* documento) : QSyntaxHighlighter(documento) {}

protected:
    // Qt calls this for one line at a time, whereas the spans cover the whole text, so each span
    // is clipped to the line and made relative to its start. For a line starting at 5 with 10
    // characters, a span from 3 to 9 colours 4 characters from 0.
    void highlightBlock(const QString& bloque) override {
        Actualizar();
        const int inicio = currentBlock().position();
        const int fin = inicio + static_cast<int>(bloque.size());
        for (const Tramo& t : tramos_) {
            const int desde = std::max(t.inicio, inicio);
            const int hasta = std::min(t.fin, fin);
            // An empty intersection means that the span lies entirely on other lines.
            if (desde < hasta) setFormat(desde - inicio, hasta - desde, t.color);
        }
        // Qt goes on to the next line when the state of this one changes. Using a hash of the
        // whole text as the state therefore carries an edit on to the lines below, whose tokens
        // may have changed. The mask keeps it non-negative, since -1 is Qt's value for a line
        // without state.
        setCurrentBlockState(static_cast<int>(qHash(texto_) & 0x7FFFFFFF));
    }

private:
    // Offsets into the whole text in QString units, with fin excluded.
    struct Tramo {
        int inicio;
        int fin;
        QColor color;
    };

    void Actualizar() {
        const QString texto = document()->toPlainText();
        // The lines of an unchanged text share one scan. Requiring spans forces the scan while
        // there are none, as on the first call, when texto_ is still empty.
        if (texto == texto_ && !tramos_.empty()) return;
        texto_ = texto;
        tramos_.clear();
        const std::vector<int> inicios = InicioCaracteres(texto);
        // Turns a character index from the lexer into a QString offset; the two differ after a
        // surrogate pair. Indexes out of range are clamped to the start or the end of the text.
        const auto posicion = [&inicios](int caracter) {
            return inicios[static_cast<std::size_t>(std::clamp(caracter, 0, static_cast<int>(inicios.size()) - 1))];
        };
        for (const TTramoColor& t : ColorearFormula(texto.toStdString(), EstudioCalculadora()))
            tramos_.push_back({posicion(t.inicio), posicion(t.fin), ColorQt(t.color)});
    }

    // The text that tramos_ was computed from; both are replaced together.
    QString texto_;
    std::vector<Tramo> tramos_;
};

// The highlighter needs the document, which the base class has already created. Tab moves to the
// next control, so it does not type a tab into the formula. The length limit hangs on the
// document's own signal, so it covers typing, pasting and inserting from code alike.
EditorFormula::EditorFormula(QWidget* parent)
    : QPlainTextEdit(parent), resaltador_(new ResaltadorFormula(document())) {
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int posicion, int, int anadidos) { Limitar(posicion, anadidos); });
}

EditorFormula::~EditorFormula() = default;

std::string EditorFormula::Texto() const { return toPlainText().toStdString(); }

// With everything selected, the next key typed or text inserted replaces the loaded expression:
// after loading A+B, pressing 7 leaves just 7.
void EditorFormula::FijarTexto(const std::string& texto) {
    setPlainText(QString::fromStdString(RecortarACalculadora(texto)));
    selectAll();
}

bool EditorFormula::Insertar(const std::string& texto) {
    // The check comes before the edit, so a text that does not fit is refused whole, whereas typed
    // or pasted text is trimmed by Limitar.
    if (!CabeEnCalculadora(Texto(), texto)) return false;
    insertPlainText(QString::fromStdString(texto));
    return true;
}

void EditorFormula::Borrar() {
    // textCursor returns a copy, so the caret on screen has to be updated with setTextCursor at
    // the end. At the start of the text with no selection nothing is deleted.
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection())
        cursor.removeSelectedText();
    else if (cursor.position() > 0)
        cursor.deletePreviousChar();
    setTextCursor(cursor);
}

// Typing or pasting past the maximum loses the characters added last.
void EditorFormula::Limitar(int posicion, int anadidos) {
    // The removal below makes the document signal another change, and the flag stops that nested
    // call. A change that adds nothing cannot exceed the limit.
    if (limitando_ || anadidos <= 0) return;
    const QString texto = toPlainText();
    // The maximum counts characters, while positions in the document count QString units, so the
    // two lengths are kept apart.
    const std::size_t longitud = cp1252::Length(texto.toStdString());
    if (longitud <= static_cast<std::size_t>(kLongitudMaximaCalculadora)) return;
    std::size_t sobran = longitud - static_cast<std::size_t>(kLongitudMaximaCalculadora);
    // Keeps the end within the text if the reported addition runs past it.
    const int fin = std::min(posicion + anadidos, static_cast<int>(texto.size()));
    int desde = fin;
    // Steps back from the end of the addition, one character per excess one, taking a surrogate
    // pair as a unit. Pasting 10 letters at 500 into 1020 gives 1030, 6 over the 1024: desde goes
    // from 510 to 504 and the first 4 pasted letters stay. It stops at posicion, so text outside
    // the addition is not touched.
    while (sobran > 0 && desde > posicion) {
        --desde;
        if (texto.at(desde).isLowSurrogate() && desde > posicion) --desde;
        --sobran;
    }
    limitando_ = true;
    QTextCursor cursor(document());
    cursor.setPosition(desde);
    cursor.setPosition(fin, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    limitando_ = false;
}

// The highlighter keeps its colours in the layout of each line and not in the document's character
// formats, so they are looked up there, relative to the start of the line. A character without a
// format is black.
QColor EditorFormula::ColorEn(int posicion) const {
    const QTextBlock bloque = document()->findBlock(posicion);
    const int relativa = posicion - bloque.position();
    for (const QTextLayout::FormatRange& r : bloque.layout()->formats())
        if (relativa >= r.start && relativa < r.start + r.length) return r.format.foreground().color();
    return QColor(0, 0, 0);
}

// Creates the editor and the lists but does not fill them: Variables is pure virtual and cannot be
// reached until the derived constructor runs. Double-clicking a code is left for the derived class
// to connect.
TCalculadora::TCalculadora(QWidget* owner, const QString& nombre, bool logico, const std::string& expresion)
    : TDialogo(owner, nombre, kAyudaCalculadoras),
      logico_(logico),
      expresion_(expresion),
      editor_(new EditorFormula(this)),
      listboxVar_(new QListWidget(this)),
      listboxFun_(new QListWidget(this)),
      listboxCod_(new QListWidget(this)) {
    setObjectName(nombre);
    listboxVar_->setObjectName(QStringLiteral("listboxVar"));
    listboxFun_->setObjectName(QStringLiteral("listboxFun"));
    listboxCod_->setObjectName(QStringLiteral("listboxCod"));
    connect(listboxVar_, &QListWidget::currentRowChanged, this, [this] { MostrarCodigos(); });
    connect(listboxVar_, &QListWidget::itemDoubleClicked, this, &TCalculadora::listboxVarDblClick);
    connect(listboxFun_, &QListWidget::itemDoubleClicked, this, &TCalculadora::listboxFunDblClick);
}

TCalculadora::~TCalculadora() = default;

void TCalculadora::Montar(const QString& titulo, const QString& grupoEditor) {
    setWindowTitle(titulo);
    auto* principal = new QVBoxLayout(this);
    grupoEditor_ = new QGroupBox(grupoEditor, this);
    auto* cajaEditor = new QVBoxLayout(grupoEditor_);
    cajaEditor->addWidget(editor_);
    principal->addWidget(grupoEditor_, 2);

    auto* listas = new QHBoxLayout;
    CrearListas(listas);
    principal->addLayout(listas, 3);

    auto* inferior = new QHBoxLayout;
    inferior->addWidget(CrearTeclado());
    // Must exist before the first NuevoBoton call without a destination, which is the next line.
    herramientas_ = new QHBoxLayout;
    auto* borrar = NuevoBoton(QStringLiteral("btnBorrar"), QStringLiteral("Borrar"), QString());
    connect(borrar, &QPushButton::clicked, this, [this] { btnBorrarClick(); });
    auto* derecha = new QVBoxLayout;
    derecha->addLayout(herramientas_);
    derecha->addStretch();
    auto* aceptar = NuevoBoton(QStringLiteral("btnAceptar"), QStringLiteral("&Aceptar"), QString(), derecha);
    auto* cancelar = NuevoBoton(QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"), QString(), derecha);
    auto* ayuda = NuevoBoton(QStringLiteral("btnAyuda"), QStringLiteral("A&yuda"), QStringLiteral("Ayuda"), derecha);
    // NuevoBoton and the keypad turn autoDefault off, so this stays the button that Enter triggers
    // in the dialog.
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ayuda, &QPushButton::clicked, this, [this] { btnAyudaClick(); });
    inferior->addLayout(derecha);
    principal->addLayout(inferior);
    RestaurarGeometria(this, Nombre());
}

void TCalculadora::CrearListas(QHBoxLayout* fila) {
    const std::pair<const char*, QListWidget*> grupos[] = {
        {"Variables", listboxVar_}, {"Códigos", listboxCod_}, {"Funciones", listboxFun_}};
    for (const auto& [titulo, lista] : grupos) {
        auto* grupo = new QGroupBox(QString::fromUtf8(titulo), this);
        auto* caja = new QVBoxLayout(grupo);
        // The lists were created as children of the dialog; adding them to this layout moves them
        // into their group box.
        caja->addWidget(lista);
        fila->addWidget(grupo);
    }
}

// The set of keys depends on logico_. They fill rows of five in the order given, so the key with n
// = 7 goes to row 1, column 2.
QWidget* TCalculadora::CrearTeclado() {
    auto* teclado = new QWidget(this);
    auto* rejilla = new QGridLayout(teclado);
    rejilla->setSpacing(2);
    constexpr int kColumnas = 5;
    int n = 0;
    for (const TTeclaCalculadora& t : TeclasCalculadora(logico_)) {
        auto* boton = new QPushButton(QString::fromStdString(t.texto), teclado);
        boton->setObjectName(QString::fromUtf8(t.nombre));
        boton->setProperty("sinTraducir", true);
        boton->setAutoDefault(false);
        // Clicking a key does not take the focus from the editor.
        boton->setFocusPolicy(Qt::NoFocus);
        // The text is copied into the lambda, which outlives the loop variable.
        connect(boton, &QPushButton::clicked, this, [this, texto = t.texto] { Insertar(texto); });
        rejilla->addWidget(boton, n / kColumnas, n % kColumnas);
        botones_[boton->objectName()] = boton;
        ++n;
    }
    return teclado;
}

// Also registers the button under its name for Boton; a repeated name would replace the earlier
// entry. The map does not own the buttons, which are children of the dialog.
QPushButton* TCalculadora::NuevoBoton(const QString& nombre, const QString& texto, const QString& ayuda,
                                      QBoxLayout* destino) {
    auto* boton = new QPushButton(texto, this);
    boton->setObjectName(nombre);
    boton->setAutoDefault(false);
    if (!ayuda.isEmpty()) boton->setToolTip(ayuda);
    (destino ? destino : herramientas_)->addWidget(boton);
    botones_[nombre] = boton;
    return boton;
}

QAbstractButton* TCalculadora::Boton(const QString& nombre) const {
    const auto it = botones_.find(nombre);
    return it == botones_.end() ? nullptr : it->second;
}

// Starts again from the stored expression, dropping unaccepted edits, and rebuilds the lists.
// Without a study the variable list stays empty, but the functions are still listed.
void TCalculadora::FormShow() {
    editor_->FijarTexto(expresion_);
    listboxVar_->clear();
    const TEstudi* estudio = EstudioCalculadora();
    for (const TElementoVariable& v : estudio ? Variables(*estudio) : std::vector<TElementoVariable>()) {
        auto* item = new QListWidgetItem(QString::fromStdString(v.nombre), listboxVar_);
        // The study's index travels with the item because a derived class may leave variables out,
        // so the row number need not match it.
        item->setData(Qt::UserRole, v.indice);
        item->setToolTip(QString::fromStdString(v.texto));
    }
    listboxFun_->clear();
    for (const std::string& firma : FirmasFunciones()) listboxFun_->addItem(QString::fromStdString(firma));
    // The signatures show whole.
    listboxFun_->setMinimumWidth(listboxFun_->sizeHintForColumn(0) + 2 * listboxFun_->frameWidth() +
                                 listboxFun_->verticalScrollBar()->sizeHint().width());
    if (listboxVar_->count() > 0) listboxVar_->setCurrentRow(0);
    // An empty variable list selects no row and so sends no signal; this call covers that case.
    // Otherwise the codes are filled twice, without duplicates, since MostrarCodigos clears them
    // first.
    MostrarCodigos();
    FijarContextoAyuda(kAyudaCalculadoras);
}

int TCalculadora::VariableActual() const {
    const QListWidgetItem* item = listboxVar_->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

void TCalculadora::MostrarCodigos() {
    listboxCod_->clear();
    const TEstudi* estudio = EstudioCalculadora();
    if (!estudio) return;
    for (const std::string& linea : LineasCodigos(*estudio, VariableActual()))
        listboxCod_->addItem(QString::fromStdString(linea));
}

// The focus returns to the editor even when the text did not fit and nothing was inserted.
void TCalculadora::Insertar(const std::string& texto) {
    editor_->Insertar(texto);
    editor_->setFocus();
}

void TCalculadora::listboxVarDblClick(QListWidgetItem* item) {
    if (item) Insertar(NombreInsertado(item->text().toStdString()));
}

void TCalculadora::listboxFunDblClick(QListWidgetItem* item) {
    if (item) Insertar(FuncionInsertada(item->text().toStdString()));
}

void TCalculadora::btnBorrarClick() {
    editor_->Borrar();
    editor_->setFocus();
}

void TCalculadora::btnAyudaClick() { MostrarAyuda(kAyudaCalculadoras); }

void TCalculadora::Rechazar(const TRechazoCalculadora& rechazo) {
    MostrarError(rechazo.texto, rechazo.titulo);
    editor_->setFocus();
}

void TCalculadora::Aceptar(const std::string& texto) {
    // Stored before the dialog closes, so that Expresion already gives the new text when exec
    // returns. Cancelling skips this and leaves the original.
    expresion_ = texto;
    done(QDialog::Accepted);
}

