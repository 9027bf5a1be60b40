#include "entry/ui/FRResLisDat.h"

#include <QAbstractTableModel>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFont>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>
#include <cmath>

#include "entry/PaginasListado.h"
#include "entry/TextosDatos.h"
#include "model/ui/RejillaVirtual.h"
#include "shell/ShellServices.h"
#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

constexpr QRgb kColorFijo = qRgb(0xEF, 0x9A, 0x5A);
constexpr const char* kTituloImprimir = "Imprimiendo la lista de datos";

bool HayEstudio() { return !EstudiosLiberados() && EntradaEstudioActual() != nullptr; }

// The listed records over the variables the study had when the list was made:
// row 0 the names, column 0 the record numbers. A record or variable the study
// no longer has shows empty.
class ModeloLista : public QAbstractTableModel {
public:
    ModeloLista(std::vector<int> registros, int variables, bool etiquetas)
        : registros_(std::move(registros)), variables_(variables), etiquetas_(etiquetas) {}

    int rowCount(const QModelIndex& padre) const override {
        return padre.isValid() ? 0 : 1 + static_cast<int>(registros_.size());
    }
    int columnCount(const QModelIndex& padre) const override { return padre.isValid() ? 0 : 1 + variables_; }
    QVariant data(const QModelIndex& i, int rol) const override {
        if (!i.isValid() || !HayEstudio()) return {};
        if (rol == Qt::FontRole && (i.row() == 0 || i.column() == 0)) {
            QFont negrita;
            negrita.setBold(true);
            return negrita;
        }
        if (rol != Qt::DisplayRole) return {};
        const TEstudi& e = EstudioActual();
        const int v = i.column() - 1;
        const int r = i.row() == 0 ? -1 : registros_[static_cast<std::size_t>(i.row() - 1)];
        if (i.row() == 0) return v >= 0 ? QString::fromStdString(e.NombreVariable(v)) : QString();
        if (v < 0) return QString::fromStdString(TextoNumeroRegistro(r));
        if (r >= e.NumRegistros() || v >= e.NumVariables()) return QString();
        return QString::fromStdString(TextoCeldaDatos(e, r, v, etiquetas_));
    }

private:
    std::vector<int> registros_;
    int variables_;
    bool etiquetas_;
};

}  // namespace

TformResLisDat::TformResLisDat(QWidget* parent, std::vector<int> registros, bool etiquetas)
    : QWidget(parent),
      modelo_(std::make_unique<ModeloLista>(std::move(registros), HayEstudio() ? NumVariables() : 0, etiquetas)),
      rejilla_(new TRejillaVirtual(this)) {
    setObjectName(QStringLiteral("formResLisDat"));
    setWindowTitle(QString::fromUtf8(kTitulo));
    rejilla_->setObjectName(QStringLiteral("rejillaLista"));
    rejilla_->SetColorFijo(QColor(kColorFijo));
    rejilla_->SetModelo(modelo_.get());
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(rejilla_);
    if (HayEstudio()) {
        const TEstudi& e = EstudioActual();
        for (int v = 0; v < e.NumVariables(); ++v) rejilla_->SetAnchoColumna(v + 1, e.Variable(v)->AnchoColumna);
    }
    AplicarFuenteVentana();
    TraducirFormulario(this);
}

TformResLisDat::~TformResLisDat() { rejilla_->SetModelo(nullptr); }

void TformResLisDat::CopiarVentana() {
    const std::string texto = rejilla_->TextoSeleccion(1, 1);
    if (!texto.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(texto));
}

void TformResLisDat::SeleccionarTodoVentana() { rejilla_->SeleccionarTodo(); }

void TformResLisDat::AplicarFuenteVentana() {
    if (!HayEstudio()) return;
    const TPropietats& opciones = EstudioActual().Opciones;
    QFont fuente = rejilla_->font();
    if (!opciones.FontNom.empty()) fuente.setFamily(QString::fromStdString(opciones.FontNom));
    if (opciones.FontTam > 0) fuente.setPointSize(opciones.FontTam);
    rejilla_->setFont(fuente);
    rejilla_->viewport()->update();
}

void TformResLisDat::ImprimirVentana() {
    QPrinter impresora;
    QPrintDialog dialogo(&impresora, this);
    if (dialogo.exec() == QDialog::Accepted) Imprimir(impresora);
}

bool TformResLisDat::Imprimir(QPrinter& impresora) {
    QPainter lienzo;
    if (!lienzo.begin(&impresora)) return false;
    const double escala = static_cast<double>(impresora.logicalDpiX()) / std::max(logicalDpiX(), 1);
    std::vector<int> anchos;
    for (int c = 0; c < rejilla_->Columnas(); ++c)
        anchos.push_back(static_cast<int>(std::lround(rejilla_->AnchoColumna(c) * escala)));
    const int alto = static_cast<int>(std::lround(rejilla_->AltoPorDefecto() * escala));
    const QRect pagina = impresora.pageLayout().paintRectPixels(impresora.resolution());
    const std::vector<TPaginaListado> paginas =
        PaginarListado(anchos, alto, rejilla_->Filas() - 1, pagina.width(), pagina.height());
    lienzo.setFont(rejilla_->font());
    TformBarPro::Iniciar(this, kTituloImprimir, static_cast<int>(paginas.size()));
    const auto celda = [&](int fila, int columna, int x, int y) {
        const QRect r(x, y, anchos[static_cast<std::size_t>(columna)], alto);
        lienzo.drawRect(r);
        lienzo.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                        QString::fromStdString(rejilla_->TextoCelda(fila, columna)));
    };
    for (std::size_t p = 0; p < paginas.size(); ++p) {
        if (p > 0) impresora.newPage();
        const TPaginaListado& pg = paginas[p];
        for (int f = -1; f <= pg.ultimaFila - pg.primeraFila; ++f) {
            const int fila = f < 0 ? 0 : pg.primeraFila + f + 1;
            const int y = (f + 1) * alto;
            int x = 0;
            celda(fila, 0, x, y);
            x += anchos.front();
            for (int c = pg.primeraColumna; c <= pg.ultimaColumna; ++c) {
                celda(fila, c, x, y);
                x += anchos[static_cast<std::size_t>(c)];
            }
        }
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    return lienzo.end();
}

void TformResLisDat::contextMenuEvent(QContextMenuEvent* evento) {
    QMenu menu(this);
    menu.addAction(Tr(QStringLiteral("&Copiar")), this, &TformResLisDat::CopiarVentana);
    menu.addAction(Tr(QStringLiteral("S&eleccionar todo")), this, &TformResLisDat::SeleccionarTodoVentana);
    menu.addAction(Tr(QStringLiteral("&Imprimir...")), this, [this] { ImprimirVentana(); });
    menu.exec(evento->globalPos());
}
