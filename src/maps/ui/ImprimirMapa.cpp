// Printing the thematic map window: the pages chosen in "Imprimir", one, two
// or four maps a sheet in the multi-page view, each sheet framed by the
// study's logo, header and footer, each map with its legend box when the
// legend is shown. A job that fails says so, naming the printer and why.
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <cmath>

#include "maps/ImpresionMapa.h"
#include "maps/ui/DecoracionPagina.h"
#include "maps/ui/DibujoMapa.h"
#include "maps/ui/FRTGGISMapa.h"
#include "maps/ui/FRTGGISSel.h"
#include "maps/ui/GloboMapa.h"
#include "output/ui/FRImprimir.h"
#include "output/ui/ImpresoraQt.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

namespace {

// Made for the device, so its metrics are in the printer's pixels rather than the screen's. A size
// of 0 or less in the options becomes 10 points.
QFont FuenteImpresion(QPaintDevice* dispositivo) {
    const TPropietats& o = EstudioActual().Opciones;
    QFont f(QString::fromStdString(o.FontNom), dispositivo);
    f.setPointSize(o.FontTam > 0 ? o.FontTam : 10);
    return f;
}

}  // namespace

void InformarFalloImpresion(const QPrinter& impresora, const std::string& motivo, const std::string& titulo) {
    // A job printed to a file is named by the file, any other by its printer.
    const QString destino = impresora.outputFileName().isEmpty() ? impresora.printerName() : impresora.outputFileName();
    MostrarError(Traducir(kTrabajoFallido) + " " + destino.toStdString() + ": " + Traducir(motivo), titulo);
}

// Draws the legend of the page the model is on, so the caller must have moved to that page first.
// The font is set before measuring because the box is sized from the row height h and from m, the
// widest of the title and the entries.
void TformTGGISMapa::CajaLeyendaImpresa(QPainter& p, const CuadroMapa& cuadro) {
    p.setFont(FuenteImpresion(p.device()));
    const QFontMetrics medidas = p.fontMetrics();
    const int h = medidas.boundingRect(QStringLiteral("hg")).height();
    const QString titulo = labBreaks_->text();
    int m = medidas.horizontalAdvance(titulo);
    for (const std::string& e : modelo_->Leyenda) m = std::max(m, medidas.horizontalAdvance(QString::fromStdString(e)));
    const CajaLeyendaMapa caja = CajaLeyenda(cuadro, static_cast<int>(modelo_->Leyenda.size()), h, m);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(QRect(QPoint(caja.izquierda, caja.arriba), QPoint(caja.derecha, caja.abajo)));
    // drawText places the baseline, so the ascent is added to a row's top here and for each entry.
    p.drawText(caja.xTitulo, caja.yTitulo + medidas.ascent(), titulo);
    int y = caja.yEntradas;
    for (const std::string& e : modelo_->Leyenda) {
        p.setBrush(ColorWindows(modelo_->ColorEntrada(e)));
        // Each row has its colour box from 20 to 120 pixels inside the left edge and its text from
        // 140. With h at 50, the third entry starts 100 pixels below the first.
        p.drawRect(QRect(QPoint(caja.izquierda + 20, y), QPoint(caja.izquierda + 120, y + h)));
        p.drawText(caja.izquierda + 140, y + medidas.ascent(), QString::fromStdString(e));
        y += h;
    }
}

// In the multi-page view it takes paginas in order, porHoja to a sheet: five pages at two a sheet
// make three sheets, the last with one map. Otherwise it prints a single sheet with the map as it
// stands, and paginas is not read. motivo is set only when the result is false.
bool TformTGGISMapa::ImprimirPaginas(QPrinter& impresora, const std::vector<int>& paginas, int porHoja,
                                     std::string& motivo) {
    QPainter p;
    if (!p.begin(&impresora)) {
        motivo = kSinComenzar;
        return false;
    }
    const int W = p.device()->width();
    const int H = p.device()->height();
    const bool multiple = modelo_->VistaMultiple;
    const int mapas = multiple ? porHoja : 1;
    std::size_t siguiente = 0;
    for (int hoja = 1; multiple ? siguiente < paginas.size() : hoja == 1; ++hoja) {
        // Beginning the painter already opens the first sheet, so newPage is asked for from the
        // second on.
        if (hoja > 1 && !impresora.newPage()) {
            motivo = kSinHoja;
            return false;
        }
        MarcoHojaMapa marco{W, H, 0, H, 0, 0};
        // Dots per inch divided by 2.54 gives dots per centimetre: 300 becomes about 118.
        DecorarHoja(p, marco, hoja, p.device()->logicalDpiX() / 2.54, 2.0, FuenteImpresion(p.device()));
        for (const CuadroMapa& c : ColocarMapas(mapas, W > H, marco)) {
            if (multiple) {
                // The pages can run out in the middle of a sheet; its remaining places stay blank.
                if (siguiente >= paginas.size()) break;
                // Must come before drawing, since the globe and the legend both show the window's
                // current page.
                IrAPagina(paginas[siguiente++]);
            }
            globe_->Renderizar(p, QRect(c.x, c.y, c.lado, c.lado));
            if (leyendaVisible_) CajaLeyendaImpresa(p, c);
        }
    }
    // Ending the painter finishes the job, so the printer's state is read after it.
    p.end();
    if (impresora.printerState() == QPrinter::Error) {
        motivo = kErrorImpresora;
        return false;
    }
    return true;
}

void TformTGGISMapa::btnImprimirClick() {
    // The title of the top-level window is preferred, which may be another widget than this one;
    // TituloVentana serves when it is empty.
    const QString titulo = window()->windowTitle().isEmpty() ? TituloVentana() : window()->windowTitle();
    TformImprimir eleccion(this, modelo_->PaginaActual, modelo_->NumPaginas, titulo);
    if (eleccion.exec() != QDialog::Accepted) return;
    const std::vector<int> paginas = eleccion.Posiciones();
    if (paginas.empty()) return;
    // The maps per sheet are asked only in the multi-page view with more than one page chosen.
    // Cancelling that question does not cancel the printing: it goes on with one map a sheet.
    int porHoja = 1;
    if (modelo_->VistaMultiple && paginas.size() > 1) {
        TFormTGGISImpPag hojas(this, static_cast<int>(paginas.size()), titulo);
        if (hojas.exec() == QDialog::Accepted) porHoja = hojas.MapasPorHoja();
    }
    // Giving up here, or getting no printer, ends quietly; only a job that was tried and failed is
    // reported.
    if (!ElegirImpresora(this)) return;
    std::unique_ptr<QPrinter> impresora = CrearImpresora();
    if (!impresora) return;
    impresora->setDocName(QString::fromUtf8(kTrabajoMapa));
    std::string motivo;
    if (!ImprimirPaginas(*impresora, paginas, porHoja, motivo)) InformarFalloImpresion(*impresora, motivo, titulo.toStdString());
    window()->raise();
    activateWindow();
}
