/*
 * Shows an answer tree result on two pages, its text lines and a tree widget built from its nodes.
 * Two static registrations tie it to the program: one records the main window on creation, the
 * other links AbrirResultado to this window class. The window works on the result by reference,
 * retaining it in the constructor and releasing it in the destructor. Tree items carry only an
 * index into nodos_, whose pointers lead into that result. Commands arrive through
 * EjecutarComando, and copying and selecting depend on the current page, where 0 is the text.
 */
#include "multivariate/ui/FRArbolResp.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "multivariate/ui/FRInfoNodoResp.h"
#include "multivariate/ui/ImpresionSegmentacion.h"
#include "shell/Traduccion.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Traductor.h"
#include "shell/ui/VentanasResultado.h"
#include "stats/ui/ComandosRejillaResultado.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"

namespace {

constexpr int kNodo = Qt::UserRole;

// A function-local static is built on first use, so it does not depend on the order in which
// static objects are initialised. The QPointer turns null when the main window is destroyed, which
// AbrirResultado tests.
QPointer<TFormPrinc>& Principal() {
    static QPointer<TFormPrinc> principal;
    return principal;
}

// Gives false, with no window created, when the result is of another type or there is no main
// window to hold it.
bool AbrirResultado(TResultadoVentana& resultado) {
    auto* r = dynamic_cast<TResultadoArbolResp*>(&resultado);
    if (!r || !Principal()) return false;
    auto* ventana = new TFormArbolResp(*r);
    Principal()->AgregarVentanaResultado(ventana, ventana->TituloVentana());
    FijarSeparadorNumero(ventana, QStringLiteral("-"));
    return true;
}

const RegistroExtensionPrincipal kPrincipal({.creada = [](TFormPrinc& p) { Principal() = &p; }});
const RegistroVentanaResultado kVentana(kClaseVentanaArbolResp, AbrirResultado);

// Writes the item first and then its children one level deeper. An item "A" at level 0 with a
// child "B" gives "A" and then a tab and "B".
void Lineas(const QTreeWidgetItem* item, int nivel, std::vector<std::string>& l) {
    l.push_back(std::string(static_cast<std::size_t>(nivel), '\t') + item->text(0).toStdString());
    for (int i = 0; i < item->childCount(); ++i) Lineas(item->child(i), nivel + 1, l);
}

// The study's font at its size + 2.
QFont FuenteArbol(const QFont& base) {
    QFont f = base;
    const TPropietats& o = EstudioActual().Opciones;
    // An empty family or a size of 0 or less keeps the value of base; a study size of 10 gives 12
    // points.
    if (!o.FontNom.empty()) f.setFamily(QString::fromStdString(o.FontNom));
    if (o.FontTam > 0) f.setPointSize(o.FontTam + 2);
    return f;
}

}  // namespace

TFormArbolResp::TFormArbolResp(TResultadoArbolResp& r, QWidget* parent) : QWidget(parent), resultado_(r) {
    // Balanced by Soltar in the destructor. nodos_, printing and the node dialog read the result
    // for as long as the window exists.
    resultado_.Retener();
    setObjectName(QStringLiteral("TFormArbolResp"));
    setWindowTitle(QStringLiteral("Árbol"));
    paginas_ = new QTabWidget(this);
    paginas_->setObjectName(QStringLiteral("PageControl1"));
    texto_ = new QPlainTextEdit(paginas_);
    texto_->setObjectName(QStringLiteral("Memo"));
    texto_->setReadOnly(true);
    texto_->setLineWrapMode(QPlainTextEdit::NoWrap);
    texto_->setFont(FuenteArbol(texto_->font()));
    QString lineas;
    for (const std::string& l : r.arbol.lineas) lineas += QString::fromStdString(l) + QLatin1Char('\n');
    texto_->setPlainText(lineas);
    arbol_ = new QTreeWidget(paginas_);
    arbol_->setObjectName(QStringLiteral("TreeView"));
    arbol_->setHeaderHidden(true);
    arbol_->setProperty("sinTraducir", true);
    arbol_->setProperty("textosLargos", true);
    arbol_->setFont(FuenteArbol(arbol_->font()));
    arbol_->setContextMenuPolicy(Qt::CustomContextMenu);
    // itemAt gives null over an empty area; NodoDe turns that into no node, so no dialog opens.
    connect(arbol_, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { MostrarNodo(arbol_->itemAt(p)); });
    // The root gets no item of its own: its children are the top level, which TextoArbol writes
    // without a tab.
    for (const auto& h : r.arbol.raiz->hijos) Llenar(*h, nullptr);
    arbol_->expandAll();
    paginas_->addTab(texto_, QStringLiteral("Resultado"));
    paginas_->addTab(arbol_, QStringLiteral("Árbol"));
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(paginas_);
    resize(800, 560);
    TraducirFormulario(this);
}

TFormArbolResp::~TFormArbolResp() { resultado_.Soltar(); }

void TFormArbolResp::Llenar(const TNodoResp& nodo, QTreeWidgetItem* padre) {
    auto* item = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(arbol_);
    item->setText(0, QString::fromStdString(nodo.texto));
    item->setIcon(0, style()->standardIcon(nodo.hoja ? QStyle::SP_FileIcon : QStyle::SP_DirIcon));
    // The index is the size of nodos_ before the push below, so the two lines must stay in this
    // order: the first item gets 0 and nodos_[0] is its node.
    item->setData(0, kNodo, static_cast<int>(nodos_.size()));
    nodos_.push_back(&nodo);
    for (const auto& h : nodo.hijos) Llenar(*h, item);
}

QString TFormArbolResp::TituloVentana() const { return QString::fromStdString(resultado_.TituloResultado()); }

const TNodoResp* TFormArbolResp::NodoDe(const QTreeWidgetItem* item) const {
    if (!item) return nullptr;
    const int i = item->data(0, kNodo).toInt();
    // The sign is checked before the cast, since a negative index would become a huge unsigned
    // one.
    return i >= 0 && i < static_cast<int>(nodos_.size()) ? nodos_[static_cast<std::size_t>(i)] : nullptr;
}

void TFormArbolResp::MostrarNodo(const QTreeWidgetItem* item) {
    if (const TNodoResp* n = NodoDe(item)) TFormInfoNodoResp(this, *n, resultado_.estadisticos).exec();
}

std::vector<std::string> TFormArbolResp::TextoArbol() const {
    std::vector<std::string> l;
    for (int i = 0; i < arbol_->topLevelItemCount(); ++i) Lineas(arbol_->topLevelItem(i), 0, l);
    return l;
}

void TFormArbolResp::ImprimirPagina(int pagina) {
    const std::string titulo = CaptionResultado(this, TituloVentana().toStdString());
    // Page 0 prints the stored lines; the tree page prints lines rebuilt from the items, with tabs
    // marking the levels.
    ImprimirTextoSegmentacion(this, pagina == 0 ? resultado_.arbol.lineas : TextoArbol(), titulo);
}

void TFormArbolResp::Imprimir(bool&) {
    const int activa = paginas_->currentIndex();
    for (int i = 0; i < paginas_->count(); ++i) {
        // Each page is made current while it prints, and the page the user had open comes back
        // after the loop.
        paginas_->setCurrentIndex(i);
        ImprimirPagina(i);
    }
    paginas_->setCurrentIndex(activa);
}

void TFormArbolResp::Copiar() {
    // On the text page only the selected text is copied; on the tree page the whole tree goes to
    // the clipboard, whatever is selected.
    if (paginas_->currentIndex() == 0) {
        texto_->copy();
        return;
    }
    QString texto;
    for (const std::string& l : TextoArbol()) texto += QString::fromStdString(l) + QStringLiteral("\r\n");
    QApplication::clipboard()->setText(texto);
}

void TFormArbolResp::SeleccionarTodo() {
    if (paginas_->currentIndex() == 0) texto_->selectAll();
}

// Each command listed here has a case in EjecutarComando; a new one needs both.
ComandosVentana TFormArbolResp::ComandosResultado() const {
    return Comandos({ComandoVentana::Imprimir, ComandoVentana::Copiar, ComandoVentana::SeleccionarTodo});
}

void TFormArbolResp::EjecutarComando(ComandoVentana comando, const std::string&) {
    // Imprimir takes its argument by reference, so a variable has to exist, though its value is
    // not read here.
    bool preguntar = false;
    switch (comando) {
        case ComandoVentana::Imprimir: Imprimir(preguntar); break;
        case ComandoVentana::Copiar: Copiar(); break;
        case ComandoVentana::SeleccionarTodo: SeleccionarTodo(); break;
        default: break;
    }
}
