/*
 * Keeps a hand-made chart in two forms, the value table tabla_ and the chart control, and moves
 * values between them. Since values can be edited in the chart, the button handlers first read
 * them back with LeerValoresGrafico, then change the table and draw it again with Redibujar.
 * Drawing without that read would overwrite what was typed. A chart starts either from AsignarTipo
 * with an example table or from AbrirFichero, and fichero_ decides whether saving asks for a path.
 */
#include "charts/ui/FRGraMan.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "charts/ConfiguracionGrafico.h"
#include "charts/FicheroGrafico.h"
#include "charts/ui/ChartWidget.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Botones.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

namespace {

constexpr int kAyuda = 1014;
constexpr const char* kContinuar = "¿ Desea continuar ?";

// Without a current study there are no options to read, so the example values get 0 decimals.
int DecimalesEstudio() { return EntradaEstudioActual() ? EstudioActual().Opciones.DecEst : 0; }

QSpinBox* Contador(QWidget* padre, const char* nombre, int valor) {
    auto* s = new QSpinBox(padre);
    s->setObjectName(QString::fromLatin1(nombre));
    // The range must precede the value: a QSpinBox starts with a maximum of 99, so setting 150
    // first would leave 99.
    s->setRange(1, kMaxDimensionManual);
    s->setValue(valor);
    return s;
}

}  // namespace

TformColSerGraMan::TformColSerGraMan(int columnas, int series, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TformColSerGraMan"));
    setWindowTitle(Tr(QStringLiteral("Columnas y series de gráfico manual")));
    editNumCol_ = Contador(this, "editNumCol", columnas);
    editNumSer_ = Contador(this, "editNumSer", series);
    auto* campos = new QFormLayout;
    campos->addRow(Tr(QStringLiteral("Número de columnas:")), editNumCol_);
    campos->addRow(Tr(QStringLiteral("Número de series:")), editNumSer_);
    auto* botones = new QDialogButtonBox(this);
    AnadirAceptarCancelar(botones, this);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* capas = new QVBoxLayout(this);
    capas->addLayout(campos);
    capas->addWidget(botones);
}

TformGraMan::TformGraMan(QWidget* parent)
    : MarcoGrafico("TformGraMan", kAyuda, parent), decimales_(DecimalesEstudio()), azar_(std::random_device{}()) {
    btnDim_ = Boton("btnDim", "Fijar columnas y series", "Dimensiones", &TformGraMan::btnDimClick);
    Boton("btnAnaVal", "Añadir valor", "+ Valor", &TformGraMan::btnAnaValClick);
    Boton("btnEliVal", "Eliminar valor", "- Valor", &TformGraMan::btnEliValClick);
    Boton("btnAnaSer", "Añadir serie", "+ Serie", &TformGraMan::btnAnaSerClick);
    Boton("btnEliSer", "Eliminar serie", "- Serie", &TformGraMan::btnEliSerClick);
    ConfigurarGrafico(grafico()->Control(), false, true);
    CfxToolBar& barra = grafico()->Control().ToolBars[0];
    barra.FijarItem(kBarraEditor, true);
    barra.FijarItem(kBarraGuardarImagen, true);
    grafico()->Actualizar();
}

// Joins creating the panel button and connecting its click, so each handler is given as a member
// function pointer.
QPushButton* TformGraMan::Boton(const char* nombre, const char* hint, const char* caption,
                                void (TformGraMan::*accion)()) {
    QPushButton* b = BotonPanel(nombre, hint, caption);
    connect(b, &QPushButton::clicked, this, accion);
    return b;
}

void TformGraMan::AsignarTipo(const std::string& nombre) {
    const int codigo = CodigoTipoManual(nombre);
    // Code 0 stands for a name that is not known. Leaving here keeps the present kind, table and
    // drawing.
    if (codigo == 0) return;
    tipo_ = codigo;
    TChartFXCS& g = grafico()->Control();
    // The same code serves as a bit to add to the mask and as the gallery to select, so the kind
    // is enabled before it is chosen.
    g.TypeMask |= static_cast<std::uint32_t>(codigo);
    g.Gallery = codigo;
    tabla_ = EjemploGraficoManual(codigo, decimales_, azar_);
    Redibujar();
}

bool TformGraMan::AbrirFichero(const std::string& fichero) {
    TChartFXCS& g = grafico()->Control();
    // The configuration runs before Import so that it does not overwrite what the file brings.
    ConfigurarGrafico(g, false, false);
    if (!grafico()->Import(8, fichero)) return false;
    // The path, kind and table are replaced only once Import has succeeded; on failure these three
    // keep their earlier contents.
    fichero_ = fichero;
    tipo_ = 0;
    tabla_ = {};
    // The kind has to be in the table before the values are read, because the reading function
    // receives tabla_. Points without X values are given 0, like the other galleries.
    tabla_.tipo = g.Gallery == kGalPuntos && g.HayValoresX() ? kGalPuntos : 0;
    LeerValoresGrafico();
    return true;
}

std::string TformGraMan::TituloFuente() const { return grafico()->Control().GetTitle(2); }

QString TformGraMan::TituloVentana() const { return Tr(QStringLiteral("Gráfico")) + QLatin1Char(' ') + Tr(NombreGaleria(tipo_)); }

// The suffix stays empty while the chart has no file, so a new chart shows only its kind.
void TformGraMan::ActualizarTitulo() {
    FijarSufijoTitulo(this, fichero_.empty() ? QString() : QLatin1Char(' ') + QString::fromStdString(TituloFuente()));
}

std::string TformGraMan::TituloResultados() const { return Traducir("Gráfico") + " " + TituloFuente(); }

void TformGraMan::Redibujar() {
    DibujarGraficoManual(tabla_, grafico()->Control());
    grafico()->Actualizar();
}

// The leading :: selects the free function; without it the name would resolve to this method,
// which takes no arguments. The old table goes in as well as the chart, and the result replaces
// it.
void TformGraMan::LeerValoresGrafico() { tabla_ = ::LeerValoresGrafico(grafico()->Control(), tabla_); }

void TformGraMan::btnDimClick() {
    // Reading first makes the dialog open with the counts the chart has now. After Cancel the
    // table keeps the values just read and nothing is redrawn.
    LeerValoresGrafico();
    TformColSerGraMan dialogo(tabla_.P(), tabla_.S(), this);
    if (dialogo.exec() != QDialog::Accepted) return;
    FijarDimensiones(dialogo.editNumCol()->value(), dialogo.editNumSer()->value());
}

// Works on tabla_ as it stands and does not read the chart, so a direct caller must call
// LeerValoresGrafico first to keep typed values.
bool TformGraMan::FijarDimensiones(int columnas, int series) {
    if (!DimensionarGraficoManual(tabla_, columnas, series)) {
        MostrarError(Traducir("El número de columnas y de series va de 1 a 9999"), Caption().toStdString());
        return false;
    }
    Redibujar();
    return true;
}

void TformGraMan::btnAnaValClick() {
    LeerValoresGrafico();
    AnadirValorManual(tabla_);
    Redibujar();
}

// Does not remove anything itself: the caller has already tried the removal on a copy and passes
// its outcome in quedan. When that is false only the message appears and the question is never
// asked.
bool TformGraMan::ConfirmarBorrado(bool quedan, const char* unica, const char* pregunta, const std::string& ultimo) {
    const std::string caption = Caption().toStdString();
    if (!quedan) {
        MostrarMensaje(Traducir(unica), caption);
        return false;
    }
    return Preguntar(Traducir(pregunta) + " " + ultimo + "\r" + Traducir(kContinuar), caption) == kRespuestaSi;
}

void TformGraMan::btnEliValClick() {
    LeerValoresGrafico();
    // The removal is made on a copy, so answering No leaves tabla_ whole. With five columns the
    // copy is the shortened one, while the question still names the fifth from tabla_. That table
    // must hold at least one column even for the refusal, since back() is evaluated before the
    // call.
    TablaGraficoManual menos = tabla_;
    const bool quedan = EliminarValorManual(menos);
    if (!ConfirmarBorrado(quedan, "No se puede borrar la única columna", "Se van a borrar los valores", tabla_.columnas.back()))
        return;
    tabla_ = std::move(menos);
    Redibujar();
}

void TformGraMan::btnAnaSerClick() {
    // The kind is tested before the values are read, so a refused request touches neither table
    // nor chart.
    if (UnaSerieManual(tabla_.tipo)) {
        MostrarMensaje(Traducir("No se pueden crear más series en este tipo de gráfico") + "\r" +
                           Traducir("ya que sólo será representada la primera."),
                       Traducir("Aviso"));
        return;
    }
    LeerValoresGrafico();
    AnadirSerieManual(tabla_);
    Redibujar();
}

void TformGraMan::btnEliSerClick() {
    LeerValoresGrafico();
    // Same scheme as btnEliValClick, with filas holding the series names; it too must not be
    // empty.
    TablaGraficoManual menos = tabla_;
    const bool quedan = EliminarSerieManual(menos);
    if (!ConfirmarBorrado(quedan, "No se pueden borrar la última serie", "Se van a borrar la serie", tabla_.filas.back()))
        return;
    tabla_ = std::move(menos);
    Redibujar();
}

// A chart that has a file is written over it without asking. An empty choice in the file dialog
// returns false and saves nothing, with no message from here.
bool TformGraMan::Guardar() {
    if (!fichero_.empty()) return GuardarComo(fichero_);
    const QString elegido = PedirFichero(this, ModoFichero::Guardar, Tr(QStringLiteral("Guardar gráfico")), QString(),
                                         Tr(QStringLiteral("Gráficos (*.chd)")), QStringLiteral("chd"));
    return !elegido.isEmpty() && GuardarComo(elegido.toStdString());
}

bool TformGraMan::GuardarComo(const std::string& fichero) {
    std::string error;
    if (!GuardarFicheroGrafico(grafico()->Control(), fichero, error)) {
        MostrarError(error, "Guardar gráfico");
        return false;
    }
    // The path is adopted only after a successful write, so a failed one leaves later saves going
    // to the earlier file. From here on Guardar no longer asks.
    fichero_ = fichero;
    return true;
}

// Guardar is added to the base window's commands. EjecutarComando must handle what is added here,
// as it passes the others to the base.
ComandosVentana TformGraMan::ComandosResultado() const {
    ComandosVentana c = MarcoGrafico::ComandosResultado();
    c.set(static_cast<std::size_t>(ComandoVentana::Guardar));
    return c;
}

void TformGraMan::EjecutarComando(ComandoVentana comando, const std::string& fichero) {
    if (comando == ComandoVentana::Guardar) Guardar();
    else MarcoGrafico::EjecutarComando(comando, fichero);
}
