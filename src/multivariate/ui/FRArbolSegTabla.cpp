/*
 * Shows a finished table segmentation in a tabbed result window and lets the user print, copy or
 * send it. Two registrars at namespace scope tie the window to the program: one notes the main
 * window when it is created, the other offers AbrirResultado for this class of result. The
 * constructor retains the result, Montar fills the three pages from it once, and the destructor
 * releases it. Sending, copying and the print button go by the index of the active tab, and all
 * three take the tree's lines from TextoArbol.
 */
#include "multivariate/ui/FRArbolSegTabla.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/ui/RejillaVirtual.h"
#include "multivariate/ResultadoArbolSeg.h"
#include "multivariate/ui/ImpresionSegmentacion.h"
#include "output/DocumentoResultados.h"
#include "output/TextoHtml.h"
#include "output/ui/ImpresoraQt.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Traductor.h"
#include "shell/ui/VentanasResultado.h"
#include "stats/SalidaEstadisticos.h"
#include "stats/ui/ComandosRejillaResultado.h"
#include "tables/ui/PanelRejillaTabla.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaArbolTabla = 55;
// The values are tab indexes, so they must follow the order of the addTab calls in Montar. The
// enum is unscoped so that they compare directly with currentIndex().
enum PaginaVentana { kResultados = 0, kTabla = 1, kArbol = 2 };

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string T(const char* texto) { return Traducir(texto); }

// The pointer lives inside the function so that it is constructed on first use, whatever the order
// in which static objects of other units start. As a QPointer it turns null when the main window
// is destroyed, which AbrirResultado tests.
QPointer<TFormPrinc>& Principal() {
    static QPointer<TFormPrinc> principal;
    return principal;
}

// Returns false, with no window created, when the result is of another type or there is no main
// window. The cast is tested first because the registry hands over the base type.
bool AbrirResultado(TResultadoVentana& resultado) {
    auto* r = dynamic_cast<TResultadoArbolSegTabla*>(&resultado);
    if (!r || !Principal()) return false;
    auto* ventana = new TFormArbolSegTabla(*r);
    Principal()->AgregarVentanaResultado(ventana, ventana->PonerTitulo());
    return true;
}

const RegistroExtensionPrincipal kPrincipal({.creada = [](TFormPrinc& p) { Principal() = &p; }});
const RegistroVentanaResultado kVentana(kClaseVentanaArbolSegTabla, AbrirResultado);

}  // namespace

TFormArbolSegTabla::TFormArbolSegTabla(TResultadoArbolSegTabla& r, QWidget* parent)
    : QWidget(parent), resultado_(r) {
    // Paired with Soltar in the destructor. The window keeps only a reference and reads the result
    // again on each send or print, so the result has to outlive it.
    resultado_.Retener();
    setObjectName(QStringLiteral("TFormArbolSegTabla"));
    setWindowTitle(QStringLiteral("Resultado segmentación"));
    Montar();
    // Runs after Montar because the translation works on child widgets, which must exist by then.
    // The tree's own texts are marked "sinTraducir", since they come from the data.
    TraducirFormulario(this);
}

TFormArbolSegTabla::~TFormArbolSegTabla() { resultado_.Soltar(); }

void TFormArbolSegTabla::Montar() {
    pantalla_ = new QTabWidget(this);
    pantalla_->setObjectName(QStringLiteral("pantalla"));
    memoRes_ = new QPlainTextEdit(pantalla_);
    memoRes_->setObjectName(QStringLiteral("MemoRes"));
    memoRes_->setReadOnly(true);
    memoRes_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QString texto;
    for (const std::string& l : resultado_.resultados) texto += Q(l) + QLatin1Char('\n');
    memoRes_->setPlainText(texto);
    pantalla_->addTab(memoRes_, QStringLiteral("Resultados"));
    auto* tabla = new QWidget(pantalla_);
    tablaCod_ = new PanelRejillaTabla(tabla, "TablaCod");
    (new QVBoxLayout(tabla))->addWidget(tablaCod_->Grid());
    tablaCod_->Mostrar(resultado_.tablaCodigos);
    pantalla_->addTab(tabla, QStringLiteral("Tabla de códigos"));
    arbol_ = new QTreeWidget(pantalla_);
    arbol_->setObjectName(QStringLiteral("TreeView"));
    arbol_->setHeaderHidden(true);
    arbol_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    arbol_->setProperty("sinTraducir", true);
    arbol_->setProperty("textosLargos", true);
    pantalla_->addTab(arbol_, QStringLiteral("Árbol de segmentación"));
    LlenarArbol();
    // Hiding a tab does not renumber the others, so the tree stays at index 2 and kArbol remains
    // right. Removing the tab instead would shift it to 1.
    pantalla_->setTabVisible(kTabla, false);
    pantalla_->setCurrentIndex(kResultados);

    asterisco_ = new QLabel(QString::fromUtf8(kTextoAsterisco), this);
    asterisco_->setObjectName(QStringLiteral("LabelAsterisc"));
    asterisco_->setVisible(false);
    // Connected after the starting page is set, so the label's initial hidden state has to agree
    // with that page, as it does for kResultados. From then on the asterisk's note is visible only
    // with the tree.
    connect(pantalla_, &QTabWidget::currentChanged, this,
            [this](int i) { asterisco_->setVisible(i == kArbol); });
    auto* barra = new QHBoxLayout;
    QPushButton* imprimir = BotonDialogo("Imprimir", "btnImp", this);
    imprimir->setEnabled(HayImpresoras());
    QPushButton* ayuda = BotonDialogo("Ayuda", "btnAyuda", this);
    QPushButton* info = BotonDialogo("Enviar a la página de resultados", "btnInfo", this);
    connect(imprimir, &QPushButton::clicked, this, &TFormArbolSegTabla::btnImpClick);
    connect(ayuda, &QPushButton::clicked, this, [] { MostrarAyuda(kAyudaArbolTabla); });
    connect(info, &QPushButton::clicked, this, &TFormArbolSegTabla::btnInfoClick);
    for (QPushButton* b : {imprimir, ayuda, info}) barra->addWidget(b);
    barra->addWidget(asterisco_);
    barra->addStretch(1);
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(pantalla_, 1);
    columna->addLayout(barra);
    resize(800, 560);
}

// Items with children take the folder picture, the others the leaf's.
void TFormArbolSegTabla::LlenarArbol() {
    const QIcon iconos[2] = {style()->standardIcon(QStyle::SP_DirIcon), style()->standardIcon(QStyle::SP_FileIcon)};
    std::vector<QTreeWidgetItem*> padres;
    for (const ElementoEsquema& e : resultado_.esquema) {
        // padres holds the path from the root to the last item added. Cutting it to e.nivel leaves
        // the parent at the back, or nothing for a top item. With levels 0, 1, 2, 1 the last entry
        // cuts the path to one item and hangs from the first. A level may rise by at most one
        // between entries, and the first must be 0, or resize would pad the path with null
        // parents.
        padres.resize(static_cast<std::size_t>(e.nivel));
        auto* item = padres.empty() ? new QTreeWidgetItem(arbol_) : new QTreeWidgetItem(padres.back());
        item->setText(0, Q(e.texto));
        // The picture rests on the icon number in the outline entry, not on the items built here:
        // 0 takes the folder, any other value the file.
        item->setIcon(0, iconos[e.icono == 0 ? 0 : 1]);
        padres.push_back(item);
    }
    arbol_->expandAll();
}

QString TFormArbolSegTabla::PonerTitulo() const { return Q(T(kTituloArbolSegTabla)); }

QPushButton* TFormArbolSegTabla::Boton(const char* nombre) const {
    return findChild<QPushButton*>(QString::fromLatin1(nombre));
}

std::vector<std::string> TFormArbolSegTabla::TextoArbol() const {
    std::vector<std::string> l = TextoEsquema(resultado_.esquema);
    l.push_back("\r");
    l.push_back(T(kTextoAsterisco));
    return l;
}

// The text and table pages go through shared helpers, while the tree is written here as a block of
// its own. Its lines are escaped one by one before they enter the pre element, so a "<" in a
// segment's text stays text, and the element keeps the indentation and line breaks.
void TFormArbolSegTabla::btnInfoClick() {
    switch (pantalla_->currentIndex()) {
        case kResultados: {
            SalidaResultados salida;
            EnviarPaginaResultados(salida, resultado_.resultados);
            break;
        }
        case kTabla: EnviarTablaCodigos(tablaCod_->Rejilla()); break;
        default: {
            std::string pre = "<pre>";
            for (const std::string& l : TextoArbol()) pre += EscaparHtml(l) + "\n";
            DocumentoResultados& d = Resultados();
            d.AbrirBloque(0);
            d.AgregarTitulo(T(kTituloArbolSegTabla));
            d.AgregarHtml(pre + "</pre>");
            d.NuevaPagina();
            // Closes the block opened by AbrirBloque; the title, the tree and the page break must
            // all be written between the two calls.
            d.CerrarBloque();
        }
    }
}

// Takes the page as an argument instead of asking the tabs, so ImprimirTodo can print a page that
// the user did not choose. The progress bar is started and ended around the text page only, and
// the two calls must stay paired.
void TFormArbolSegTabla::ImprimirPagina(int indice) {
    if (indice == kResultados) {
        TformBarPro::Iniciar(T("Imprimiendo resultados"), 1);
        ImprimirTextoSegmentacion(this, resultado_.resultados, T("Resultados de la segmentación"));
        TformBarPro::Terminar();
    } else if (indice == kTabla) {
        ImprimirTablaCodigos(this, tablaCod_->Rejilla());
    } else {
        ImprimirTextoSegmentacion(this, TextoArbol(), CaptionResultado(this, PonerTitulo().toStdString()));
    }
}

void TFormArbolSegTabla::btnImpClick() { ImprimirPagina(pantalla_->currentIndex()); }

// Prints the text and then the code table, whose tab is hidden; the tree is printed through
// btnImpClick while its page is active. Restoring the page at the end also brings back the
// asterisk's note when the tree was on view, because currentChanged fires again.
void TFormArbolSegTabla::ImprimirTodo() {
    const int activa = pantalla_->currentIndex();
    for (int i : {kResultados, kTabla}) {
        pantalla_->setCurrentIndex(i);
        ImprimirPagina(i);
    }
    pantalla_->setCurrentIndex(activa);
}

void TFormArbolSegTabla::Copiar() {
    switch (pantalla_->currentIndex()) {
        case kResultados:
            // copy() takes only what is selected, so everything is selected first. This replaces
            // the user's own selection and leaves the whole text marked.
            memoRes_->selectAll();
            memoRes_->copy();
            break;
        case kTabla: QApplication::clipboard()->setText(Q(tablaCod_->Grid()->TextoSeleccion(1, 1))); break;
        default: {
            QString texto;
            for (const std::string& l : TextoArbol()) texto += Q(l) + QStringLiteral("\r\n");
            QApplication::clipboard()->setText(texto);
        }
    }
}

// The tree page has no selection of this kind, so the command does nothing there.
void TFormArbolSegTabla::SeleccionarTodo() {
    if (pantalla_->currentIndex() == kResultados) memoRes_->selectAll();
    else if (pantalla_->currentIndex() == kTabla) tablaCod_->SeleccionarTodo();
}

void TFormArbolSegTabla::Imprimir(bool&) { ImprimirTodo(); }

// This set and the switch in EjecutarComando have to be kept in step: a command offered here
// without a case there would fall into the default and do nothing.
ComandosVentana TFormArbolSegTabla::ComandosResultado() const {
    return Comandos({ComandoVentana::Imprimir, ComandoVentana::Copiar, ComandoVentana::SeleccionarTodo,
                     ComandoVentana::EnviarResultados});
}

void TFormArbolSegTabla::EjecutarComando(ComandoVentana comando, const std::string&) {
    switch (comando) {
        case ComandoVentana::Imprimir: ImprimirTodo(); break;
        case ComandoVentana::Copiar: Copiar(); break;
        case ComandoVentana::SeleccionarTodo: SeleccionarTodo(); break;
        case ComandoVentana::EnviarResultados: btnInfoClick(); break;
        default: break;
    }
}
