// The all-windows test (see VentanasPrueba.h): the registry, the checks of a
// shown window and the test that runs them over every registration.
#include "VentanasPrueba.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMetaMethod>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <filesystem>
#include <set>
#include <gtest/gtest.h>

#include "PintadoRejilla.h"
#include "model/ui/RejillaVirtual.h"
#include "model/ui/StringGrid.h"
#include "platform/TempFolder.h"
#include "shell/Arranque.h"
#include "shell/GestionEstudios.h"
#include "shell/RecordingShell.h"
#include "shell/Traduccion.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace fs = std::filesystem;

namespace {

// The list is built at the first call, so a registration made during static initialization in
// another source finds it ready whatever the order of the sources.
std::vector<VentanaPrueba>& Registro() {
    static std::vector<VentanaPrueba> registro;
    return registro;
}

// ---- the checks

using Problemas = std::set<std::string>;

std::string Nombre(const QWidget* w) {
    std::string nombre = w->metaObject()->className();
    if (!w->objectName().isEmpty()) nombre += " " + w->objectName().toStdString();
    return nombre;
}

// Medidas(80, 95) gives " (80 px of 95)": what the widget has, then what it needs.
std::string Medidas(int tiene, int necesita) {
    return " (" + std::to_string(tiene) + " px of " + std::to_string(necesita) + ")";
}

void Anotar(Problemas& p, const QWidget* w, const QString& texto, const std::string& que) {
    p.insert(Nombre(w) + " \"" + texto.toStdString() + "\": " + que);
}

// A wrapping label may be narrower than its full text, so its width is held to the minimum hint
// and its height to what the text takes once wrapped at the present width. Other labels need their
// whole size hint.
void ComprobarEtiqueta(const QLabel& l, Problemas& p) {
    if (l.text().isEmpty()) return;
    const int ancho = l.wordWrap() ? l.minimumSizeHint().width() : l.sizeHint().width();
    const int alto = l.wordWrap() ? l.heightForWidth(l.width()) : l.sizeHint().height();
    if (l.width() < ancho) Anotar(p, &l, l.text(), "cut sideways" + Medidas(l.width(), ancho));
    if (l.height() < alto) Anotar(p, &l, l.text(), "cut below" + Medidas(l.height(), alto));
}

// The width a button's text needs: a check box or radio button its whole
// size hint; a push button its text (with the mnemonic) and icon inside the
// frame, a pixel either side.
int AnchoBoton(const QAbstractButton& b) {
    if (qobject_cast<const QCheckBox*>(&b) || qobject_cast<const QRadioButton*>(&b) ||
        qobject_cast<const QToolButton*>(&b))
        return b.sizeHint().width();
    const int texto = b.fontMetrics().size(Qt::TextShowMnemonic, b.text()).width();
    const int icono = b.icon().isNull() ? 0 : b.iconSize().width() + 4;
    // A text of 50 px with a 16 px icon and a frame of 2 px needs 50 + 20 + 4 + 2 = 76 px.
    return texto + icono + 2 * b.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &b) + 2;
}

void ComprobarBoton(const QAbstractButton& b, Problemas& p) {
    if (b.text().isEmpty()) return;
    const int ancho = AnchoBoton(b);
    if (b.width() < ancho) Anotar(p, &b, b.text(), "cut sideways" + Medidas(b.width(), ancho));
    // The height is held to one line of the font, not to the size hint, so a button lower than the
    // style would like passes while its text fits.
    const int alto = b.fontMetrics().height();
    if (b.height() < alto) Anotar(p, &b, b.text(), "cut below" + Medidas(b.height(), alto));
}

// Whether a signal of the object reaches a receiver (QObject keeps that test protected).
struct Receptores : QObject {
    // Naming the protected member through the derived struct gives a pointer to a member of
    // QObject, which can then be applied to an object that is not a Receptores.
    static bool Alguno(const QObject& o, std::initializer_list<QMetaMethod> senales) {
        for (const QMetaMethod& s : senales)
            if ((o.*(&Receptores::isSignalConnected))(s)) return true;
        return false;
    }
};

// A visible, enabled push or tool button that no handler, menu or action
// answers does nothing when pressed.
void ComprobarRespuesta(const QAbstractButton& b, Problemas& p) {
    // Check boxes and radio buttons are left out: they change their own state when pressed, so
    // they do something even with no receiver.
    if (!b.isEnabled() || (!qobject_cast<const QPushButton*>(&b) && !qobject_cast<const QToolButton*>(&b))) return;
    if (auto* pb = qobject_cast<const QPushButton*>(&b); pb && pb->menu()) return;
    if (auto* tb = qobject_cast<const QToolButton*>(&b)) {
        // A tool button can act through its default action, so a menu on that action or a receiver
        // of its signals counts as an answer, as does a receiver of the button's own triggered
        // signal.
        const QAction* a = tb->defaultAction();
        if (tb->menu() || (a && (a->menu() || Receptores::Alguno(*a, {QMetaMethod::fromSignal(&QAction::triggered),
                                                                        QMetaMethod::fromSignal(&QAction::toggled)}))))
            return;
        if (Receptores::Alguno(*tb, {QMetaMethod::fromSignal(&QToolButton::triggered)})) return;
    }
    if (Receptores::Alguno(b, {QMetaMethod::fromSignal(&QAbstractButton::clicked),
                               QMetaMethod::fromSignal(&QAbstractButton::pressed),
                               QMetaMethod::fromSignal(&QAbstractButton::released),
                               QMetaMethod::fromSignal(&QAbstractButton::toggled)}))
        return;
    // A button with an icon and no text is named by its tool tip, so that the message still tells
    // which one it is.
    Anotar(p, &b, b.text().isEmpty() ? b.toolTip() : b.text(), "is enabled and nothing answers it");
}

void ComprobarGrupo(const QGroupBox& g, Problemas& p) {
    if (g.title().isEmpty()) return;
    const int ancho = g.minimumSizeHint().width();
    if (g.width() < ancho) Anotar(p, &g, g.title(), "title cut" + Medidas(g.width(), ancho));
}

// The size hint is the room for all the tabs side by side. A narrower bar has to scroll or shorten
// them, so the message lists all the tab texts, joined by a bar sign.
void ComprobarPestanas(const QTabBar& t, Problemas& p) {
    const int ancho = t.sizeHint().width();
    if (t.width() >= ancho) return;
    QStringList textos;
    for (int i = 0; i < t.count(); ++i) textos << t.tabText(i);
    Anotar(p, &t, textos.join(u'|'), "tabs do not fit" + Medidas(t.width(), ancho));
}

void ComprobarCabecera(const QHeaderView& h, Problemas& p) {
    if (!h.model()) return;
    const int n = h.count();
    for (int i = 0; i < n; ++i) {
        if (h.isSectionHidden(i)) continue;
        const QString texto = h.model()->headerData(i, h.orientation()).toString();
        if (texto.isEmpty()) continue;
        // The style is asked for the size because it adds its own margins to the text. The option
        // has to carry the section's text and font, since the contents size passed is empty.
        QStyleOptionHeader opcion;
        opcion.initFrom(&h);
        opcion.section = i;
        opcion.text = texto;
        opcion.fontMetrics = h.fontMetrics();
        const QSize necesita = h.style()->sizeFromContents(QStyle::CT_HeaderSection, &opcion, QSize(), &h);
        const int tiene = h.sectionSize(i);
        // A section's size runs along the header: a width in a horizontal header, a height in a
        // vertical one. The need is taken in the same direction.
        const int pide = h.orientation() == Qt::Horizontal ? necesita.width() : necesita.height();
        if (tiene < pide) Anotar(p, &h, texto, "header cut" + Medidas(tiene, pide));
    }
}

// The fixed cells of a text grid are its headers; they are drawn bold.
void ComprobarRejilla(const TStringGrid& g, Problemas& p) {
    // Measured in bold because bold text is usually wider; the grid's plain font could pass a
    // heading that is cut when drawn.
    QFont negrita = g.font();
    negrita.setBold(true);
    const QFontMetrics metricas(negrita);
    for (int f = 0; f < g.FixedRows(); ++f) {
        for (int c = 0; c < g.ColCount(); ++c) {
            if (g.isColumnHidden(c) || g.ColWidths(c) <= 0) continue;
            const QString texto = QString::fromStdString(g.Cells(c, f));
            int ancho = 0;
            for (const QString& linea : texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
                ancho = std::max(ancho, metricas.horizontalAdvance(linea));
            // The widest line of the cell decides, with 4 px to spare: a line of 60 px passes in a
            // column of 64 and is reported in one of 63.
            if (ancho > 0 && g.ColWidths(c) < ancho + 4)
                Anotar(p, &g, texto, "fixed cell cut" + Medidas(g.ColWidths(c), ancho + 4));
        }
    }
}

// Every line of every cell in view is painted.
void ComprobarRejillaVirtual(TRejillaVirtual& g, Problemas& p) {
    for (const std::string& celda : CeldasNoPintadasEnteras(g)) p.insert(Nombre(&g) + " " + celda);
}

void ComprobarLista(const QListView& l, Problemas& p) {
    // A list whose dynamic property textosLargos is true is exempt, as its items may be longer
    // than the view. An empty list has nothing to measure.
    if (l.property("textosLargos").toBool() || !l.model() || l.model()->rowCount(l.rootIndex()) == 0) return;
    const int ancho = l.sizeHintForColumn(l.modelColumn());
    if (ancho <= l.viewport()->width()) return;
    QString mayor;
    // Looks for the item behind the column's width to name it in the message; when several are
    // equally wide the last one is named.
    for (int r = 0; r < l.model()->rowCount(l.rootIndex()); ++r) {
        const QModelIndex i = l.model()->index(r, l.modelColumn(), l.rootIndex());
        if (l.sizeHintForIndex(i).width() == ancho) mayor = i.data().toString();
    }
    Anotar(p, &l, mayor, "item cut" + Medidas(l.viewport()->width(), ancho));
}

// A listing shown without wrapping must not need scrolling sideways.
void ComprobarListado(const QPlainTextEdit& t, Problemas& p) {
    // Editable, wrapped and textosLargos texts are exempt. For the others the scroll bar's maximum
    // is the width out of sight: a viewport of 400 px and a maximum of 60 report 400 px of 460.
    if (!t.isReadOnly() || t.lineWrapMode() != QPlainTextEdit::NoWrap || t.property("textosLargos").toBool()) return;
    if (t.horizontalScrollBar()->maximum() > 0)
        Anotar(p, &t, t.toPlainText().section(u'\n', 0, 0), "listing cut sideways" +
               Medidas(t.viewport()->width(), t.viewport()->width() + t.horizontalScrollBar()->maximum()));
}

void ComprobarMenus(const QMenuBar& m, Problemas& p) {
    for (QAction* a : m.actions()) {
        if (!a->isVisible() || a->isSeparator()) continue;
        // An entry that does not fit in the bar goes to its extension menu, and its rectangle is
        // then empty or outside the bar.
        const QRect r = m.actionGeometry(a);
        if (r.isEmpty() || !m.rect().contains(r)) Anotar(p, &m, a->text(), "menu hidden in the overflow");
    }
}

void ComprobarDesplazamiento(const QScrollArea& a, Problemas& p) {
    if (a.horizontalScrollBar()->maximum() > 0)
        Anotar(p, &a, QString(), "the form scrolls sideways" + Medidas(a.viewport()->width(), a.widget() ? a.widget()->width() : 0));
}

// Inside a multiple-document area live other windows, checked as their own.
bool EnAreaDocumentos(const QWidget* w, const QWidget* ventana) {
    // The walk up stops at the window under check, so an area that holds this window itself does
    // not exclude its widgets.
    for (const QWidget* a = w->parentWidget(); a && a != ventana; a = a->parentWidget())
        if (qobject_cast<const QMdiArea*>(a)) return true;
    return false;
}

// The tests are not exclusive: a widget goes through each check whose class it derives from, so a
// button gets both its size and its response checked.
void ComprobarWidget(QWidget& w, Problemas& p) {
    if (auto* l = qobject_cast<const QLabel*>(&w)) ComprobarEtiqueta(*l, p);
    if (auto* b = qobject_cast<const QAbstractButton*>(&w)) {
        ComprobarBoton(*b, p);
        ComprobarRespuesta(*b, p);
    }
    if (auto* g = qobject_cast<const QGroupBox*>(&w)) ComprobarGrupo(*g, p);
    if (auto* t = qobject_cast<const QTabBar*>(&w)) ComprobarPestanas(*t, p);
    if (auto* h = qobject_cast<const QHeaderView*>(&w)) ComprobarCabecera(*h, p);
    if (auto* r = qobject_cast<const TStringGrid*>(&w)) ComprobarRejilla(*r, p);
    if (auto* r = qobject_cast<TRejillaVirtual*>(&w)) ComprobarRejillaVirtual(*r, p);
    if (auto* l = qobject_cast<const QListView*>(&w)) ComprobarLista(*l, p);
    if (auto* m = qobject_cast<const QMenuBar*>(&w)) ComprobarMenus(*m, p);
    if (auto* t = qobject_cast<const QPlainTextEdit*>(&w)) ComprobarListado(*t, p);
    if (auto* a = qobject_cast<const QScrollArea*>(&w)) ComprobarDesplazamiento(*a, p);
}

// Pending events run first so that the layout of a page just brought up is done before anything is
// measured. Widgets of other top-level windows, such as child dialogs, and those on hidden pages
// are passed over.
void ComprobarVisibles(QWidget& ventana, Problemas& p) {
    QApplication::processEvents();
    for (QWidget* w : ventana.findChildren<QWidget*>()) {
        if (w->window() != &ventana || !w->isVisibleTo(&ventana) || EnAreaDocumentos(w, &ventana)) continue;
        ComprobarWidget(*w, p);
    }
}

void Mostrar(QWidget& ventana) {
    ventana.show();
    // Handling events can post further ones, such as layout requests after the show, so several
    // rounds are run before the sizes are read.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

}  // namespace

std::vector<std::string> ProblemasDeVentana(QWidget& ventana) {
    Problemas p;
    const QSize limite(kAnchoUtil, kAltoUtil);
    // Both sizes count: a window may open small enough by chance of its contents, yet its minimum
    // hint tells whether it could be made to fit.
    for (const auto& [que, medida] : {std::pair{"is", ventana.size()}, {"cannot shrink below", ventana.minimumSizeHint()}})
        if (medida.width() > limite.width() || medida.height() > limite.height())
            p.insert(Nombre(&ventana) + std::string(" ") + que + " " + std::to_string(medida.width()) + " x " +
                     std::to_string(medida.height()) + ", over the room of a 1366 x 768 screen (" +
                     std::to_string(limite.width()) + " x " + std::to_string(limite.height()) + ")");
    if ((qobject_cast<QDialog*>(&ventana) || qobject_cast<QMainWindow*>(&ventana)) && ventana.windowTitle().isEmpty())
        p.insert(Nombre(&ventana) + " has no title");
    ComprobarVisibles(ventana, p);
    // Every page of every tab widget, one at a time.
    for (QTabWidget* paginas : ventana.findChildren<QTabWidget*>()) {
        if (!paginas->isVisibleTo(&ventana) || EnAreaDocumentos(paginas, &ventana)) continue;
        const int actual = paginas->currentIndex();
        for (int i = 0; i < paginas->count(); ++i) {
            paginas->setCurrentIndex(i);
            ComprobarVisibles(ventana, p);
        }
        // The first page goes back before the next tab widget is tried, so the pages of one are
        // not checked with another left on its last page.
        paginas->setCurrentIndex(actual);
    }
    // The set has dropped the repeats: a button outside the tabs is checked again with each page
    // but reported once. The result comes out in alphabetical order.
    return {p.begin(), p.end()};
}

ContextoVentana::ContextoVentana() = default;
// Defined in this source, where FRPrinc.h is included, because destroying what principal_ holds
// needs the complete TFormPrinc.
ContextoVentana::~ContextoVentana() = default;

// The main window is made at the first request and kept, so factories that never ask for it do not
// pay for it, and later calls get the same one.
TFormPrinc& ContextoVentana::Principal() {
    if (!principal_) principal_ = std::make_unique<TFormPrinc>();
    return *principal_;
}

const std::vector<VentanaPrueba>& VentanasPrueba() { return Registro(); }

// The place in the list is the test's parameter, so registrations must be made before Google Test
// expands the parameters in InitGoogleTest.
RegistroVentanaPrueba::RegistroVentanaPrueba(std::string nombre, FabricaVentana fabrica, TextosVentana textos) {
    Registro().push_back({std::move(nombre), std::move(fabrica), textos});
}

namespace {

// A private settings folder, workspace and temporary folder; a copy of the
// demo study open as the current study; messages recorded, not shown.
class AllWindows : public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so it needs the string's own buffer. The
        // folder then holds the settings, the temporary files and the study.
        std::string plantilla = (fs::temp_directory_path() / "ventanas-XXXXXX").string();
        ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
        dir_ = plantilla;
        settings_ = std::make_unique<ScopedSettingsFolder>(dir_ + "/user", dir_ + "/machine");
        workspace_ = std::make_unique<ScopedWorkspace>();
        FijarCarpetaTemporal(tempfolder::CreatePrivateFolder(dir_));
        PrepararConfiguracion(1);
        const std::string demo = dir_ + "/demo.kcx";
        // The windows work on a copy, so whatever they save leaves the program's demo study as it
        // was for the next test.
        fs::copy_file(fs::path(CarpetaDatos().toStdString()) / "demo.kcx", demo);
        IniciarEstudios();
        ASSERT_TRUE(AbrirEstudio(EstudioActual(), demo));
    }
    void TearDown() override {
        // The language is shared by the whole program and the test ends in Portuguese, so Spanish
        // is put back for whatever runs next.
        AplicarIdioma("es");
        LiberarEstudios();
        FijarCarpetaTemporal("");
        // The workspace goes before the settings, the reverse of how they were made, and the
        // folder is removed last, once its users have been released.
        workspace_.reset();
        settings_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    std::string dir_;
    RecordingShell shell_;
    // Must stay declared after shell_: it refers to it, so it has to be built after it and
    // destroyed before it.
    ScopedShell instalado_{shell_};
    // Held by pointer because the folder's path is known only once SetUp has made it, and so that
    // TearDown can choose when to let go.
    std::unique_ptr<ScopedSettingsFolder> settings_;
    std::unique_ptr<ScopedWorkspace> workspace_;
};

// The Spanish texts of the window without an entry in a catalogue, as entries to fill.
std::string SinTraduccion(QWidget& ventana) {
    std::string faltan;
    for (const char* codigo : {"en", "ca", "pt"}) {
        // A fresh dictionary for each language, so that an entry found in one catalogue cannot
        // hide its absence from the next.
        Diccionario d;
        d.CargarCarpeta((CarpetaIdiomas() + "/" + codigo).toStdString());
        for (const QString& t : TextosTraducibles(&ventana))
            if (!d.Contiene(t.toStdString()))
                faltan += std::string(codigo) + ": msgid \"" + t.toStdString() + "\"\n";
    }
    return faltan;
}

TEST_P(AllWindows, FitAndShowTheirTexts) {
    const VentanaPrueba& registrada = VentanasPrueba()[GetParam()];
    for (const char* codigo : {"es", "en", "ca", "pt"}) {
        SCOPED_TRACE(std::string("language ") + codigo);
        // The main window takes the language of the settings.
        EscribirIniCadena("Internes", "lang", codigo);
        AplicarIdioma(codigo);
        // Declared before the window, so it is destroyed after it: a window whose factory used the
        // main window from the context never outlives that main window.
        ContextoVentana contexto;
        std::unique_ptr<QWidget> ventana = registrada.fabrica(contexto);
        ASSERT_NE(ventana, nullptr);
        Mostrar(*ventana);
        std::string problemas;
        for (const std::string& linea : ProblemasDeVentana(*ventana)) problemas += "  " + linea + "\n";
        EXPECT_TRUE(problemas.empty()) << registrada.nombre << " in " << codigo << ":\n" << problemas;
        // Done in the Spanish round alone, when the window shows the source texts that the
        // catalogues are keyed by, and for windows registered with texts of their own.
        if (std::string(codigo) == "es" && registrada.textos == TextosVentana::Propios) {
            const std::string faltan = SinTraduccion(*ventana);
            EXPECT_TRUE(faltan.empty()) << registrada.nombre << " texts without a translation:\n" << faltan;
        }
    }
}

std::string NombreDePrueba(const ::testing::TestParamInfo<std::size_t>& info) {
    std::string nombre = VentanasPrueba()[info.param].nombre;
    // Google Test takes letters, digits and underscores in these names: "Tabla (1)" becomes
    // "Tabla__1_". Two registered names must not become equal this way, as duplicate test names
    // are refused.
    for (char& c : nombre)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return nombre;
}

std::vector<std::size_t> Indices() {
    std::vector<std::size_t> indices(VentanasPrueba().size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = i;
    return indices;
}

// Indices() runs when InitGoogleTest expands the parameters, after static initialization, and so
// sees all the registrations made during it.
INSTANTIATE_TEST_SUITE_P(Registered, AllWindows, ::testing::ValuesIn(Indices()), NombreDePrueba);
// A program that links this source without registering a window has no parameters here; without
// this line Google Test would report that as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AllWindows);

}  // namespace
