#include "entry/ui/FRRejilla.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "entry/BloqueoRegistros.h"
#include "entry/OrdenesDatos.h"
#include "entry/TextosDatos.h"
#include "entry/ui/FRIrReg.h"
#include "entry/ui/ModeloDatos.h"
#include "model/VariableFisica.h"
#include "model/ui/MiscUi.h"
#include "model/ui/RejillaVirtual.h"
#include "platform/NumberFormat.h"
#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

constexpr QRgb kColorFijo = qRgb(0xEF, 0x9A, 0x5A);
constexpr int kAltoFila = 18;
constexpr int kMargenNumeros = 16;

TFormRejilla* ventanaActual = nullptr;

}  // namespace

TFormRejilla::TFormRejilla(QWidget* parent)
    : QWidget(parent),
      modelo_(new TModeloDatos(this)),
      rejilla_(new TRejillaVirtual(this)),
      estadoSeleccion_(new QLabel(this)),
      estadoVerificacion_(new QLabel(QStringLiteral("Verificación de datos"), this)),
      lineaVariable_(new QLabel(this)),
      verEtiquetas_(new QCheckBox(QStringLiteral("Ver etiquetas"), this)) {
    setObjectName(QStringLiteral("FormRejilla"));
    setWindowTitle(QStringLiteral("Tabla de datos"));
    rejilla_->setObjectName(QStringLiteral("rejillaDatos"));
    rejilla_->SetColorFijo(QColor(kColorFijo));
    rejilla_->SetAltoPorDefecto(kAltoFila);
    rejilla_->SetModelo(modelo_);
    estadoSeleccion_->setProperty("sinTraducir", true);
    lineaVariable_->setProperty("sinTraducir", true);
    estadoVerificacion_->setStyleSheet(QStringLiteral("QLabel { color: maroon; font-weight: bold; }"));
    estadoVerificacion_->hide();
    verEtiquetas_->setObjectName(QStringLiteral("verEtiquetas"));

    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(estadoSeleccion_, 1);
    cabecera->addWidget(estadoVerificacion_);
    cabecera->addWidget(verEtiquetas_);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(2, 2, 2, 2);
    capa->addLayout(cabecera);
    capa->addWidget(rejilla_, 1);
    capa->addWidget(lineaVariable_);

    auto* copiar = new QAction(this);
    copiar->setShortcut(QKeySequence::Copy);
    copiar->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copiar, &QAction::triggered, this, &TFormRejilla::Copiar);
    auto* pegar = new QAction(this);
    pegar->setShortcut(QKeySequence::Paste);
    pegar->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(pegar, &QAction::triggered, this, &TFormRejilla::Pegar);
    addActions({copiar, pegar});

    connect(verEtiquetas_, &QCheckBox::toggled, modelo_, &TModeloDatos::SetEtiquetas);
    connect(rejilla_, &TRejillaVirtual::CeldaActualCambiada, this, &TFormRejilla::CeldaActualCambiada);
    connect(rejilla_, &TRejillaVirtual::EdicionAceptada, this, &TFormRejilla::EdicionAceptada);

    actualizarAnterior_ = InstalarActualizarRejilla([this](bool remapear) { Actualizar(remapear); });
    textoLineaAnterior_ = InstalarTextoLineaDeVariable([this](int variable) {
        const TEntradaDatos* entrada = modelo_->Entrada();
        return entrada ? entrada->TextoLinea(variable) : std::string();
    });
    TraducirFormulario(this);
    Actualizar(true);
    ventanaActual = this;
}

TFormRejilla::~TFormRejilla() {
    InstalarActualizarRejilla(std::move(actualizarAnterior_));
    InstalarTextoLineaDeVariable(std::move(textoLineaAnterior_));
    if (ventanaActual == this) ventanaActual = nullptr;
}

TFormRejilla* FormRejillaActual() { return ventanaActual; }

void TFormRejilla::Actualizar(bool remapear) {
    if (remapear) {
        modelo_->Remapear();
        AjustarColumnas();
        AplicarFuenteEstudio();
        if (TModeloDatos::HayEstudio() && modelo_->Registros() > 0)
            rejilla_->SetCeldaActual(modelo_->Fila(std::min(RegistroActual(), modelo_->Registros() - 1)),
                                     std::max(rejilla_->ColumnaActual(), 1));
    } else {
        modelo_->Refrescar();
    }
    MostrarEstado();
}

void TFormRejilla::AjustarColumnas() {
    if (!TModeloDatos::HayEstudio()) return;
    const TEstudi& e = EstudioActual();
    const QFontMetrics metricas(rejilla_->font());
    rejilla_->SetAnchoColumna(0, metricas.horizontalAdvance(QString::fromStdString(TextoNumeroRegistro(e.NumRegistros()))) +
                                     kMargenNumeros);
    for (std::size_t k = 0; k < modelo_->Variables().size(); ++k)
        if (const TVariable* v = e.Variable(modelo_->Variables()[k]))
            rejilla_->SetAnchoColumna(static_cast<int>(k) + 1, v->AnchoColumna);
}

void TFormRejilla::AplicarFuenteEstudio() {
    if (!TModeloDatos::HayEstudio() || EstudioActual().Opciones.FontNom.empty()) return;
    QFont fuente = rejilla_->font();
    fuente.setFamily(QString::fromStdString(EstudioActual().Opciones.FontNom));
    rejilla_->setFont(fuente);
}

void TFormRejilla::MostrarEstado() {
    const TEntradaDatos* entrada = modelo_->Entrada();
    estadoVerificacion_->setVisible(entrada && entrada->Verificando());
    if (!TModeloDatos::HayEstudio()) {
        estadoSeleccion_->clear();
        return;
    }
    estadoSeleccion_->setText(QString::fromStdString(TextoEstadoSeleccion(EstudioActual())));
}

void TFormRejilla::CeldaActualCambiada(int fila, int columna) {
    modelo_->EntrarEnFila(fila);
    const int variable = modelo_->Variable(columna);
    if (!TModeloDatos::HayEstudio() || variable < 0) {
        lineaVariable_->clear();
        return;
    }
    const TVariable* v = EstudioActual().Variable(variable);
    if (!v) return;
    std::string linea = v->Nombre();
    if (!v->Texto().empty()) linea += " - " + v->Texto();
    const auto* f = dynamic_cast<const TVariableFisica*>(v);
    if (f && !f->ComentarioGrabacion.empty()) linea += "   " + f->ComentarioGrabacion;
    lineaVariable_->setText(QString::fromStdString(linea));
}

// The entry goes to the variable the rules leave next; past the last one, to
// the first asked variable of the next record (or of a new one).
void TFormRejilla::EdicionAceptada(int, int) {
    TEntradaDatos* entrada = modelo_->Entrada();
    if (!entrada) return;
    const TResultadoEntrada& r = modelo_->UltimoResultado();
    int fila = modelo_->Fila(r.registro);
    int variable = r.siguiente;
    if (variable >= EstudioActual().NumVariables()) {
        ++fila;
        if (fila >= modelo_->rowCount()) return;
        rejilla_->SetCeldaActual(fila, rejilla_->ColumnaActual());
        variable = entrada->SiguientePregunta(0);
    }
    const int columna = modelo_->Columna(variable);
    if (columna > 0) rejilla_->SetCeldaActual(fila, columna);
    const auto* f = dynamic_cast<const TVariableFisica*>(EstudioActual().Variable(variable));
    if (f && f->SenalSonora) QApplication::beep();
    MostrarEstado();
}

bool TFormRejilla::IrARegistro(int numero) {
    if (!TModeloDatos::HayEstudio() || !::IrARegistro(EstudioActual(), numero)) return false;
    rejilla_->SetCeldaActual(modelo_->Fila(numero - 1), std::max(rejilla_->ColumnaActual(), 1));
    return true;
}

void TFormRejilla::IrAlRegistro() {
    if (!TModeloDatos::HayEstudio()) return;
    if (NumRegistros() == 0) {
        IrARegistro(1);
        return;
    }
    TformIrReg dialogo(this, NumRegistros(), RegistroActual() + 1);
    if (dialogo.exec() != QDialog::Rejected) IrARegistro(dialogo.Numero());
}

void TFormRejilla::BloquearSeleccion(bool bloquear) {
    if (!TModeloDatos::HayEstudio()) return;
    const SeleccionRejilla s = rejilla_->Seleccion();
    const int primero = modelo_->Registro(s.arriba);
    const int ultimo = modelo_->Registro(std::min(s.abajo, modelo_->Registros()));
    if (primero < 0 || ultimo < 0) return;
    BloquearRegistros(EstudioActual(), primero, ultimo, bloquear);
    modelo_->Refrescar();
    MostrarEstado();
}

bool TFormRejilla::Verificando() const { return modelo_->Entrada() && modelo_->Entrada()->Verificando(); }

void TFormRejilla::SetVerificando(bool verificando) {
    if (TEntradaDatos* entrada = modelo_->Entrada()) entrada->SetVerificando(verificando);
    modelo_->Refrescar();
    MostrarEstado();
}

void TFormRejilla::Copiar() {
    const std::string texto = rejilla_->TextoSeleccion(0, 0);
    if (!texto.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(texto));
}

void TFormRejilla::Pegar() {
    TEntradaDatos* entrada = modelo_->Entrada();
    const int fila = rejilla_->FilaActual();
    if (!entrada || fila < 1) return;
    const int registro = modelo_->FilaNueva(fila) ? modelo_->Registros() : modelo_->Registro(fila);
    std::vector<int> variables;
    for (int c = std::max(rejilla_->ColumnaActual(), 1); c < modelo_->columnCount(); ++c)
        variables.push_back(modelo_->Variable(c));
    PegarTexto(*entrada, registro, variables, TMiscUi::TextoPortapapeles());
    modelo_->RegistrosCambiados();
    MostrarEstado();
}
