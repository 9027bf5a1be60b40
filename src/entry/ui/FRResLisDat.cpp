#include "entry/ui/FRResLisDat.h"

#include <QAbstractTableModel>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <numeric>

#include "entry/PaginasListado.h"
#include "entry/TextosDatos.h"
#include "model/ui/RejillaVirtual.h"
#include "output/DocumentoResultados.h"
#include "output/RejillaTexto.h"
#include "output/ui/FRGenRes.h"
#include "shell/PropsSistema.h"
#include "shell/ShellServices.h"
#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "variables/ui/FRSelVar.h"

namespace {

constexpr QRgb kColorFijo = qRgb(0xEF, 0x9A, 0x5A);
constexpr const char* kTituloImprimir = "Imprimiendo la lista de datos";

bool HayEstudio() { return !EstudiosLiberados() && EntradaEstudioActual() != nullptr; }

// The grid's cells as its fixed header row and record column show them.
RejillaTexto RejillaMostrada(const TRejillaVirtual& rejilla) {
    RejillaTexto texto(rejilla.Columnas(), rejilla.Filas(), 1, 1);
    for (int f = 0; f < rejilla.Filas(); ++f)
        for (int c = 0; c < rejilla.Columnas(); ++c) texto.PonerCelda(c, f, rejilla.TextoCelda(f, c));
    return texto;
}

std::vector<int> TodasLasVariables() {
    std::vector<int> variables(HayEstudio() ? static_cast<std::size_t>(NumVariables()) : 0);
    std::iota(variables.begin(), variables.end(), 0);
    return variables;
}

}  // namespace

// The listed records over the chosen variables: row 0 the names, column 0
// the record numbers. A record or variable the study no longer has shows empty.
class ModeloListaDatos : public QAbstractTableModel {
public:
    ModeloListaDatos(std::vector<int> registros, std::vector<int> variables, bool etiquetas)
        : registros_(std::move(registros)), variables_(std::move(variables)), etiquetas_(etiquetas) {}

    const std::vector<int>& Variables() const { return variables_; }
    void FijarVariables(std::vector<int> variables) {
        beginResetModel();
        variables_ = std::move(variables);
        endResetModel();
    }

    int rowCount(const QModelIndex& padre) const override {
        return padre.isValid() ? 0 : 1 + static_cast<int>(registros_.size());
    }
    int columnCount(const QModelIndex& padre) const override {
        return padre.isValid() ? 0 : 1 + static_cast<int>(variables_.size());
    }
    QVariant data(const QModelIndex& i, int rol) const override {
        if (!i.isValid() || !HayEstudio()) return {};
        if (rol == Qt::FontRole && (i.row() == 0 || i.column() == 0)) {
            QFont negrita;
            negrita.setBold(true);
            return negrita;
        }
        if (rol != Qt::DisplayRole) return {};
        const TEstudi& e = EstudioActual();
        const int v = i.column() == 0 ? -1 : variables_[static_cast<std::size_t>(i.column() - 1)];
        const int r = i.row() == 0 ? -1 : registros_[static_cast<std::size_t>(i.row() - 1)];
        if (v >= e.NumVariables()) return QString();
        if (i.row() == 0) return v >= 0 ? QString::fromStdString(e.NombreVariable(v)) : QString();
        if (v < 0) return QString::fromStdString(TextoNumeroRegistro(r));
        if (r >= e.NumRegistros()) return QString();
        return QString::fromStdString(TextoCeldaDatos(e, r, v, etiquetas_));
    }

private:
    std::vector<int> registros_;
    std::vector<int> variables_;
    bool etiquetas_;
};

TformResLisDat::TformResLisDat(QWidget* parent, std::vector<int> registros, bool etiquetas)
    : QWidget(parent),
      modelo_(std::make_unique<ModeloListaDatos>(std::move(registros), TodasLasVariables(), etiquetas)),
      rejilla_(new TRejillaVirtual(this)) {
    setObjectName(QStringLiteral("formResLisDat"));
    setWindowTitle(QString::fromUtf8(kTitulo));
    rejilla_->setObjectName(QStringLiteral("rejillaLista"));
    rejilla_->SetColorFijo(QColor(kColorFijo));
    rejilla_->SetModelo(modelo_.get());
    auto* columnas = new QPushButton(QStringLiteral("Columnas"), this);
    columnas->setObjectName(QStringLiteral("btnColumnas"));
    columnas->setToolTip(QStringLiteral("Seleccionar variables"));
    auto* enviar = new QPushButton(QStringLiteral("Resultados"), this);
    enviar->setObjectName(QStringLiteral("btnInforme"));
    enviar->setToolTip(QStringLiteral("Pasar a la página de resultados"));
    auto* ordenar = new QPushButton(QStringLiteral("Ordenar"), this);
    ordenar->setObjectName(QStringLiteral("btnOrdenar"));
    ordenar->setToolTip(QStringLiteral("Ordenar tabla de datos"));
    connect(columnas, &QPushButton::clicked, this, &TformResLisDat::ElegirColumnas);
    connect(ordenar, &QPushButton::clicked, this, &TformResLisDat::OrdenarTabla);
    connect(enviar, &QPushButton::clicked, this, &TformResLisDat::EnviarAResultados);
    auto* botones = new QHBoxLayout;
    botones->addWidget(columnas);
    botones->addWidget(enviar);
    botones->addWidget(ordenar);
    botones->addStretch();
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    capa->addLayout(botones);
    capa->addWidget(rejilla_);
    AplicarAnchos();
    AplicarFuenteVentana();
    TraducirFormulario(this);
}

TformResLisDat::~TformResLisDat() { rejilla_->SetModelo(nullptr); }

FuncionInstalada<void(QWidget*)>& DialogoOrdenarTabla() {
    static FuncionInstalada<void(QWidget*)> dialogo;
    return dialogo;
}

void TformResLisDat::OrdenarTabla() {
    DialogoOrdenarTabla()(this);
    rejilla_->viewport()->update();
}

void TformResLisDat::AplicarAnchos() {
    if (!HayEstudio()) return;
    const TEstudi& e = EstudioActual();
    const std::vector<int>& variables = modelo_->Variables();
    for (std::size_t c = 0; c < variables.size(); ++c)
        if (variables[c] < e.NumVariables())
            rejilla_->SetAnchoColumna(static_cast<int>(c) + 1, e.Variable(variables[c])->AnchoColumna);
}

void TformResLisDat::ElegirColumnas() {
    if (!HayEstudio()) return;
    TformSelVar selector(this, TTiposVariable(), true);
    if (selector.exec() == QDialog::Accepted) MostrarColumnas(selector.Indices());
}

void TformResLisDat::MostrarColumnas(std::vector<int> variables) {
    modelo_->FijarVariables(std::move(variables));
    AplicarAnchos();
    rejilla_->viewport()->update();
}

void TformResLisDat::EnviarAResultados() {
    DocumentoResultados& resultados = Resultados();
    resultados.AbrirBloque(1);
    {
        TFormGenRes espera(this);
        espera.MostrarCargando(QString::number(LeerOpcionesSistema().modoEditResult));
        espera.show();
        resultados.AgregarTabla(RejillaMostrada(*rejilla_), kTitulo, true, kTitulo);
    }
    resultados.CerrarBloque();
}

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
    menu.addAction(Tr(QStringLiteral("Columnas")), this, &TformResLisDat::ElegirColumnas);
    menu.addAction(Tr(QStringLiteral("Pasar a la página de resultados")), this, &TformResLisDat::EnviarAResultados);
    menu.exec(evento->globalPos());
}
