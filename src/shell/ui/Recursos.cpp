#include "shell/ui/Recursos.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "platform/NumberFormat.h"
#include "study/ProgramSettings.h"

QString CarpetaDatos() {
    const QString junto = QCoreApplication::applicationDirPath() + QStringLiteral("/data");
    if (QFileInfo(junto + QStringLiteral("/lang")).isDir()) return junto;
    return QStringLiteral(CELVANE_SOURCE_DATA_DIR);
}

QString CarpetaIdiomas() { return CarpetaDatos() + QStringLiteral("/lang"); }

QString PaginaAyuda(int contexto) {
    const QString carpeta = CarpetaDatos() + QStringLiteral("/help/");
    const QString pagina = carpeta + QString::number(contexto) + QStringLiteral(".html");
    return contexto > 0 && QFileInfo(pagina).isFile() ? pagina : carpeta + QStringLiteral("index.html");
}

namespace {

std::string Clave(const QString& nombre) { return "Geo" + nombre.toStdString(); }

}  // namespace

void RestaurarGeometria(QWidget* ventana, const QString& nombre) {
    const QStringList partes = QString::fromStdString(LeerIniCadena("Internes", Clave(nombre))).split(u';');
    if (partes.size() != 4) return;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = partes[i].toInt(&ok);
        if (!ok) return;
    }
    if (v[2] <= 0 || v[3] <= 0) return;
    // Kept on a larger screen, it still opens whole on this one.
    QRect g(v[0], v[1], v[2], v[3]);
    const QScreen* pantalla = QGuiApplication::screenAt(g.center());
    if (!pantalla) pantalla = QGuiApplication::primaryScreen();
    if (pantalla) {
        const QRect libre = pantalla->availableGeometry();
        g.setSize(g.size().boundedTo(libre.size()));
        g.moveLeft(std::clamp(g.left(), libre.left(), libre.right() + 1 - g.width()));
        g.moveTop(std::clamp(g.top(), libre.top(), libre.bottom() + 1 - g.height()));
    }
    ventana->setGeometry(g);
}

void GuardarGeometria(const QWidget* ventana, const QString& nombre) {
    const QRect g = ventana->geometry();
    std::string texto;
    for (int valor : {g.x(), g.y(), g.width(), g.height()}) {
        if (!texto.empty()) texto += ';';
        texto += numfmt::FloatToStr(valor);
    }
    EscribirIniCadena("Internes", Clave(nombre), texto);
}

namespace {

// A page that scrolls down when the screen is too low for it, never sideways:
// it asks for the width its contents need.
class PaginaDesplazable : public QScrollArea {
public:
    explicit PaginaDesplazable(QWidget* contenido) {
        setWidget(contenido);
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    QSize minimumSizeHint() const override {
        QSize s = QScrollArea::minimumSizeHint();
        if (widget())
            s.setWidth(widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth());
        return s;
    }
    QSize sizeHint() const override {
        QSize s = QScrollArea::sizeHint();
        s.setWidth(std::max(s.width(), minimumSizeHint().width()));
        return s;
    }
};

}  // namespace

void MontarDialogoPaginas(QDialog* dialogo, QTabWidget* paginas, int pagina, const QString& nombre,
                          const std::function<void()>& aceptar, const std::function<void()>& ayuda) {
    for (int i = 0; i < paginas->count(); ++i) {
        QWidget* hoja = paginas->widget(i);
        const QString titulo = paginas->tabText(i);
        paginas->removeTab(i);
        paginas->insertTab(i, new PaginaDesplazable(hoja), titulo);
    }
    auto* botones = new QDialogButtonBox(dialogo);
    botones->addButton(QStringLiteral("&Aceptar"), QDialogButtonBox::AcceptRole);
    botones->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    botones->addButton(QStringLiteral("A&yuda"), QDialogButtonBox::HelpRole);
    QObject::connect(botones, &QDialogButtonBox::accepted, dialogo, aceptar);
    QObject::connect(botones, &QDialogButtonBox::rejected, dialogo, &QDialog::reject);
    QObject::connect(botones, &QDialogButtonBox::helpRequested, dialogo, ayuda);
    auto* columna = new QVBoxLayout(dialogo);
    columna->addWidget(paginas);
    columna->addWidget(botones);
    paginas->setCurrentIndex(pagina >= 0 && pagina < paginas->count() ? pagina : 0);
    RestaurarGeometria(dialogo, nombre);
}
