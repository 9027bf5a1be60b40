#include "shell/ui/Recursos.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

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
    if (v[2] > 0 && v[3] > 0) ventana->setGeometry(v[0], v[1], v[2], v[3]);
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

void MontarDialogoPaginas(QDialog* dialogo, QTabWidget* paginas, int pagina, const QString& nombre,
                          const std::function<void()>& aceptar, const std::function<void()>& ayuda) {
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
