// The main window's rows of the cluster dialogs (the hierarchical one shown
// without waiting, the k-means one modal), the dialogs as the macro interpreter and the history
// replay them, and the painter of the dendrogram's picture, as wide as the
// results window less 10 pixels.
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "macros/ui/DialogoReproducibleQt.h"
#include "multivariate/DendrogramaCluster.h"
#include "multivariate/ui/FRClusterJ.h"
#include "multivariate/ui/FRClusterK.h"
#include "output/ui/FREditor.h"
#include "output/ui/LienzoQt.h"
#include "shell/ui/ComandosMenu.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

// Both strings stand ahead of the registrations that read them, because the objects of one source
// file are initialised in the order they are defined.
const QString kAnalisis = QStringLiteral("A&nálisis");
const QString kClasificacion = QStringLiteral("&Clasificación");
// The width when the results window is not on screen.
constexpr int kAnchoSinResultados = 790;
// Narrower results are passed over: a viewport of 205 pixels gives 195 and is not used, while one
// of 210 gives exactly 200 and is.
constexpr int kAnchoMinimo = 200;

// Takes the first visible results window that is wide enough, in whatever order Qt lists the
// widgets, and falls back to the fixed width when none qualifies.
int AnchoDendrograma() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* editor = qobject_cast<TFormEditor*>(w); editor && editor->isVisible())
            if (const int ancho = editor->WebBrowser1()->viewport()->width() - 10; ancho >= kAnchoMinimo) return ancho;
    return kAnchoSinResultados;
}

// Returns the PNG bytes, or an empty string when the image cannot be encoded. The same width sizes
// the image and the layout, so the drawing fills the picture.
std::string PngDendrograma(const DatosDendrograma& datos) {
    const int ancho = AnchoDendrograma();
    QImage imagen(ancho, kAltoDendrograma, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background must be painted before the drawing.
    imagen.fill(Qt::white);
    {
        // The block ends the painter before the image is saved; the canvas, declared after the
        // painter it points to, is destroyed first.
        QPainter pintor(&imagen);
        LienzoQt lienzo(&pintor);
        DibujarDendrograma(ComponerDendrograma(datos, ancho), lienzo);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!imagen.save(&buffer, "PNG")) return {};
    return bytes.toStdString();
}

// The constant exists so that its initialiser runs at program start and installs the painter. Only
// the function is handed over then; widgets and images are touched when a dendrogram is actually
// requested.
const bool kPintorInstalado = [] {
    PintorDendrograma().Instalar(PngDendrograma);
    return true;
}();

const RegistroComandoMenu kClusterJ({.menu = kAnalisis,
                                     .submenu = kClasificacion,
                                     .posicion = 120,
                                     .texto = QStringLiteral("&Cluster jerárquico"),
                                     .nombre = QStringLiteral("omClusterJ"),
                                     .accion = AbrirSinEspera<TFormClusterJ>,
                                     .habilitado = DialogoLibre});

// sinEspera matches AbrirSinEspera in the menu row, so a replayed dialog opens the same way as one
// chosen from the menu.
const RegistroDialogoMacro kMacroClusterJ({.cabecera = kTituloClusterJ,
                                           .palabra = DescriptorClusterJ().palabra,
                                           .codigo = DescriptorClusterJ().codigo,
                                           .crear = Reproducible<TFormClusterJ>(),
                                           .sinEspera = true});

const RegistroComandoMenu kClusterK({.menu = kAnalisis,
                                     .submenu = kClasificacion,
                                     .posicion = 130,
                                     .texto = QStringLiteral("Cluster &K-Means (no jerárquico)"),
                                     .nombre = QStringLiteral("omKMeans"),
                                     .accion = AbrirModal<TFormClusterK>,
                                     .habilitado = DialogoLibre});

// sinEspera is left at its default here, in keeping with the modal opening of the k-means menu
// row.
const RegistroDialogoMacro kMacroClusterK({.cabecera = kTituloClusterK,
                                           .palabra = DescriptorClusterK().palabra,
                                           .codigo = DescriptorClusterK().codigo,
                                           .crear = Reproducible<TFormClusterK>()});

}  // namespace
