/*
 * Puts a built grid on screen and handles its keys and copying, next to helpers for fonts, memos
 * and saving that table windows can share. In the panel, Mostrar measures the grid, gives it to
 * the model and sets the view's sizes from it. PonerCelda goes through Mostrar again, so an edit
 * gets fresh sizes as well.
 */
#include "tables/ui/PanelRejillaTabla.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "model/StringUtils.h"
#include "model/ui/RejillaVirtual.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"
#include "model/CeldaTabla.h"
#include "tables/RejillaTabla.h"
#include "tables/VistaTabla.h"
#include "tables/ui/FRDesTab.h"
#include "tables/ui/ModeloTabla.h"

namespace {

const QColor kColorFijo(0x6C, 0x90, 0xBD);  // the forms' fixed colour 12423532

QFont Negrita(QFont f) {
    f.setBold(true);
    return f;
}

constexpr int kAltoMemo = 34;

// 1 is centred and 2 right; any other value falls back to left.
Qt::Alignment Alineacion(int a) {
    if (a == 1) return Qt::AlignHCenter;
    return a == 2 ? Qt::AlignRight : Qt::AlignLeft;
}

}  // namespace

// Measures in bold, so a column fitted to this width also has room for its bold cells.
MedidorQt::MedidorQt(const QFont& fuente) : metricas_(Negrita(fuente)) {}

int MedidorQt::Ancho(std::string_view linea) const {
    // The length is passed along because a string_view need not end in a null character.
    return metricas_.horizontalAdvance(QString::fromUtf8(linea.data(), static_cast<qsizetype>(linea.size())));
}

// The study's font name and size win where they are set; an empty name keeps the family of base,
// and a size of 0 or less takes the general grid size.
QFont FuenteTablas(const QFont& base) {
    QFont fuente = base;
    const TPropietats& o = EstudioActual().Opciones;
    if (!o.FontNom.empty()) fuente.setFamily(QString::fromStdString(o.FontNom));
    fuente.setPointSize(o.FontTam > 0 ? o.FontTam : OpcionesRejilla().tamFuente);
    return fuente;
}

void MarcarBotonVista(QPushButton* b, bool activo) {
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    QPalette p = b->palette();
    // The text is bold in both states, so the colour alone tells them apart: red when active,
    // black otherwise.
    p.setColor(QPalette::ButtonText, activo ? QColor(255, 0, 0) : QColor(0, 0, 0));
    b->setPalette(p);
}

QPlainTextEdit* MemoTabla(QWidget* padre) {
    auto* m = new QPlainTextEdit(padre);
    m->setReadOnly(true);
    m->setFixedHeight(kAltoMemo);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return m;
}

void PonerMemoTabla(QPlainTextEdit* memo, const QStringList& lineas, int alineacion) {
    memo->setPlainText(lineas.join(QLatin1Char('\n')));
    QTextOption o = memo->document()->defaultTextOption();
    o.setAlignment(Alineacion(alineacion));
    memo->document()->setDefaultTextOption(o);
    // Hidden when there is no text at all. Two empty lines join to one line break, which is not
    // empty, so the memo stays visible.
    memo->setVisible(!memo->toPlainText().isEmpty());
}

// Asks for the description first and the file second. Both outputs are written after the second
// answer, so a cancel at either step leaves them untouched.
bool PedirGuardarTabla(QWidget* padre, const std::string& titulo, std::string& fichero, std::string& descripcion) {
    TformDesTab dialogo(padre);
    dialogo.PonerDescripcion(titulo);
    if (dialogo.exec() != QDialog::Accepted) return false;
    const QString f = PedirFichero(padre, ModoFichero::Guardar, Tr(QStringLiteral("Guardar tabla...")), {},
                                   Tr(QStringLiteral("Tablas Quorva Tolmire (*.tab)")), "tab");
    if (f.isEmpty()) return false;
    fichero = f.toStdString();
    descripcion = dialogo.Descripcion();
    return true;
}

// Handles the key of a Ctrl combination; the caller has to check the modifier. Arrows jump to the
// edge of the body and keep the other coordinate: with 2 fixed columns out of 10, Left goes to
// column 2 and Right to column 9. True means the key is used up.
bool TeclaControlTabla(TRejillaVirtual& grid, int tecla, const std::function<void()>& copiar,
                       const std::function<void()>& todo) {
    const int f = grid.FilaActual();
    const int c = grid.ColumnaActual();
    switch (tecla) {
        case Qt::Key_Left: grid.SetCeldaActual(f, grid.ColumnasFijas()); return true;
        case Qt::Key_Right: grid.SetCeldaActual(f, grid.Columnas() - 1); return true;
        case Qt::Key_Up: grid.SetCeldaActual(grid.FilasFijas(), c); return true;
        case Qt::Key_Down: grid.SetCeldaActual(grid.Filas() - 1, c); return true;
        case Qt::Key_C: copiar(); return true;
        case Qt::Key_A: todo(); return true;
        default: return false;
    }
}

PanelRejillaTabla::PanelRejillaTabla(QWidget* padre, const char* nombre) : QObject(padre) {
    grid_ = new TRejillaVirtual(padre);
    grid_->setObjectName(QString::fromLatin1(nombre));
    grid_->SetColorFijo(kColorFijo);
    grid_->installEventFilter(this);
    // The panel owns the model, while the grid belongs to padre.
    modelo_ = new ModeloTabla(this);
    modelo_->FijarColorFijo(kColorFijo);
    grid_->SetModelo(modelo_);
}

PanelRejillaTabla::~PanelRejillaTabla() {
    // The model is destroyed with the panel just after this body, so the grid has to let go of it
    // first.
    if (grid_) grid_->SetModelo(nullptr);
}

const RejillaTexto& PanelRejillaTabla::Rejilla() const { return modelo_->Rejilla(); }

void PanelRejillaTabla::Mostrar(RejillaTexto r) {
    const QFont fuente = FuenteTablas(grid_->font());
    MedirRejilla(r, MedidorQt(fuente), fuente.pointSize());
    // Set before FijarRejilla, because a font change sends no signal of its own; the model reset
    // makes the view read it.
    modelo_->FijarFuente(fuente);
    grid_->SetFilasFijas(r.filasFijas);
    grid_->SetColumnasFijas(r.columnasFijas);
    grid_->SetAltoPorDefecto(r.altoDefecto);
    // Below, just the rows that differ from the default height are set, so heights left from the
    // previous grid must go first.
    grid_->QuitarAltosFilas();
    // r is moved from here; the rest reads the model's copy through m.
    const RejillaTexto& m = (modelo_->FijarRejilla(std::move(r)), modelo_->Rejilla());
    for (int c = 0; c < m.Columnas(); ++c) grid_->SetAnchoColumna(c, m.Ancho(c));
    for (int f = 0; f < m.Filas(); ++f)
        if (m.Alto(f) != m.altoDefecto) grid_->SetAltoFila(f, m.Alto(f));
    // A grid without body cells has no cell to make current.
    if (m.Filas() > m.filasFijas && m.Columnas() > m.columnasFijas) grid_->SetCeldaActual(m.filasFijas, m.columnasFijas);
}

void PanelRejillaTabla::PonerCelda(int fila, int columna, const std::string& texto) {
    RejillaTexto r = modelo_->Rejilla();
    r.PonerCelda(columna, fila, texto);
    const int primeraFila = grid_->PrimeraFila();
    const int primeraColumna = grid_->PrimeraColumna();
    // Mostrar makes the first body cell current, so the edited cell and the scroll position are
    // put back afterwards, the scroll position last.
    Mostrar(std::move(r));
    grid_->SetCeldaActual(fila, columna);
    grid_->SetPrimeraFila(primeraFila);
    grid_->SetPrimeraColumna(primeraColumna);
}

// Cells are parted by tabs and each row, the last included, ends in CR LF: two rows of two give
// "a\tb\r\nc\td\r\n". The bounds checks clip a selection that reaches past the grid.
std::string PanelRejillaTabla::TextoSeleccionado() const {
    const SeleccionRejilla s = grid_->Seleccion();
    const RejillaTexto& r = modelo_->Rejilla();
    std::string texto;
    for (int f = s.arriba; f <= s.abajo && f < r.Filas(); ++f) {
        for (int c = s.izquierda; c <= s.derecha && c < r.Columnas(); ++c) {
            if (c > s.izquierda) texto += '\t';
            texto += ContenidoCopiado(r.Celda(c, f));
        }
        texto += "\r\n";
    }
    return texto;
}

void PanelRejillaTabla::CopiarSeleccion(const std::string& sustituir, const std::string& por) const {
    std::string texto = TextoSeleccionado();
    // Works on the joined text, so separators and line ends can match as well; an empty sustituir
    // means no replacement.
    if (!sustituir.empty()) ReemplazarTexto(texto, sustituir, por);
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(QString::fromStdString(texto));
}

void PanelRejillaTabla::SeleccionarTodo() { grid_->SeleccionarTodo(); }

bool PanelRejillaTabla::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grid_ && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Keys that TeclaControlTabla takes stop here and do not reach the grid; other Ctrl keys
        // go on to it.
        if ((tecla->modifiers() & Qt::ControlModifier) &&
            TeclaControlTabla(*grid_, tecla->key(), [this] { CopiarSeleccion(); }, [this] { SeleccionarTodo(); }))
            return true;
    }
    return QObject::eventFilter(objeto, evento);
}
