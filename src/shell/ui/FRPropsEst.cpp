/*
 * Lets the user edit a study's options on five tabbed pages, working on a private copy until the
 * dialog is accepted. Each control is registered next to a pointer to the option member it edits,
 * so one loop per control type loads the values and another reads them back. Colour buttons are
 * the exception: they write to the copy as soon as a colour is chosen. Accepting reads the
 * controls, applies the copy to the caller's options and saves these to the configuration. The
 * pages must exist before the controls, and the controls before the first load.
 */
#include "shell/ui/FRPropsEst.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

// Given both to the base dialog and to the page assembly, so the two identify the form by the same
// name.
const char kNombre[] = "TFormPropsEst";

// Colours are kept as the study file stores them: red in the low byte.
QColor ColorDe(std::int32_t valor) {
    // 0xFF8040 gives red 0x40, green 0x80 and blue 0xFF. The bits above the low 24 are ignored.
    return QColor(valor & 0xFF, (valor >> 8) & 0xFF, (valor >> 16) & 0xFF);
}

// The inverse of ColorDe for the low 24 bits; the top byte comes out as zero and any transparency
// is lost.
std::int32_t ValorDe(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

void PintarBoton(QPushButton* boton, std::int32_t valor) {
    // name() gives the colour as #rrggbb, the form a style sheet accepts.
    boton->setStyleSheet(QStringLiteral("background-color: %1").arg(ColorDe(valor).name()));
}

}  // namespace

// The caller's options are held by reference and must outlive the dialog, while editadas_ is a
// separate copy, so leaving without accepting discards the edits. The base class and the tab
// widget are ready before any page is built.
TFormPropsEst::TFormPropsEst(QWidget* owner, TPropietats& opciones, int pagina)
    : TDialogo(owner, kNombre, kAyudaPropsEst), opciones_(opciones), editadas_(opciones), paginas_(new QTabWidget(this)) {
    setWindowTitle(QStringLiteral("Opciones de estudio"));
    // The order of these titles fixes the page indexes, so it must agree with the kPag constants
    // that the builders pass to Formulario.
    for (const char* titulo : {"Tabulación", "Página", "Visualización", "Gráficos", "General"}) {
        auto* hoja = new QWidget(paginas_);
        new QVBoxLayout(hoja);
        paginas_->addTab(hoja, QString::fromUtf8(titulo));
    }
    CrearTabulacion();
    CrearPagina();
    CrearVisualizacion();
    CrearGraficos();
    CrearGeneral();
    // Comes after the other builders, so a check box that shares a group with other controls is
    // placed below them.
    CrearCasillas();
    // The stretch pushes the groups to the top of each page. A group added after this would land
    // beneath the empty space.
    for (int i = 0; i < paginas_->count(); ++i) static_cast<QVBoxLayout*>(Pagina(i)->layout())->addStretch();

    MontarDialogoPaginas(this, paginas_, pagina, kNombre, [this] { btnAceptarClick(); },
                         [this] { btnAyudaClick(); });
    // Must follow the building of the controls: it needs them to exist, and Formulario finds
    // groups by their untranslated titles, so translating earlier could make it create a second
    // box for the same group.
    TraducirFormulario(this);
    FormShow();
}

TFormPropsEst::~TFormPropsEst() = default;

QWidget* TFormPropsEst::Pagina(int indice) { return paginas_->widget(indice); }

// The form of a group box of a page, made the first time it is asked for.
QFormLayout* TFormPropsEst::Formulario(int pagina, const QString& grupo) {
    // The group title is the key within a page, so two callers that pass the same text share one
    // box, and a spelling difference makes another. Only direct children are searched.
    QWidget* hoja = Pagina(pagina);
    for (QGroupBox* caja : hoja->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly))
        if (caja->title() == grupo) return static_cast<QFormLayout*>(caja->layout());
    auto* caja = new QGroupBox(grupo, hoja);
    auto* form = new QFormLayout(caja);
    hoja->layout()->addWidget(caja);
    return form;
}

void TFormPropsEst::CrearCasillas() {
    // The yes/no options come from a table that gives page, group, title and member, so a new one
    // needs a row there and no code here.
    for (const OpcionSiNo& o : OpcionesSiNoEstudio()) {
        QFormLayout* f = Formulario(o.pagina, QString::fromUtf8(o.grupo));
        auto* casilla = new QCheckBox(QString::fromUtf8(o.titulo), f->parentWidget());
        f->addRow(casilla);
        casillas_.push_back({o.campo, casilla});
    }
}

QSpinBox* TFormPropsEst::NuevoEntero(QFormLayout* f, const QString& titulo, std::int32_t TPropietats::*campo,
                                     int min, int max) {
    auto* caja = new QSpinBox(f->parentWidget());
    // The spin box clamps what it is given, and Leer stores what it shows. A stored 20 in an
    // option limited to 0..15 appears as 15 and is kept as 15 on accepting.
    caja->setRange(min, max);
    f->addRow(titulo, caja);
    enteros_.push_back({campo, caja});
    return caja;
}

QComboBox* TFormPropsEst::NuevaLista(QFormLayout* f, const QString& titulo, std::uint8_t TPropietats::*campo,
                                     const QStringList& elementos, const std::vector<int>& valores) {
    auto* lista = new QComboBox(f->parentWidget());
    // Each entry carries its stored code as item data, so code and position may differ: with the
    // codes {0, 2} the second entry stores 2. valores needs at least as many elements as
    // elementos.
    for (int i = 0; i < elementos.size(); ++i) lista->addItem(elementos[i], valores[static_cast<std::size_t>(i)]);
    f->addRow(titulo, lista);
    listas_.push_back({campo, lista});
    return lista;
}

// Registering the pair is what connects the field to the option; a control left out of textos_
// would be neither loaded nor saved.
QLineEdit* TFormPropsEst::NuevoTexto(QFormLayout* f, const QString& titulo, std::string TPropietats::*campo) {
    auto* texto = new QLineEdit(f->parentWidget());
    f->addRow(titulo, texto);
    textos_.push_back({campo, texto});
    return texto;
}

// The pointer goes into editadas_ and is kept by the click handler and by colores_, so its target
// must stay in place for the life of the dialog.
QPushButton* TFormPropsEst::NuevoColor(QFormLayout* f, const QString& titulo, std::int32_t* color) {
    auto* boton = new QPushButton(f->parentWidget());
    boton->setFixedWidth(60);
    f->addRow(titulo, boton);
    colores_.emplace_back(boton, color);
    connect(boton, &QPushButton::clicked, this, [this, boton, color] {
        const QColor elegido = QColorDialog::getColor(ColorDe(*color), this);
        // Cancelling the colour dialog gives an invalid colour, and the option and the button then
        // stay as they were.
        if (!elegido.isValid()) return;
        *color = ValorDe(elegido);
        PintarBoton(boton, *color);
    });
    return boton;
}

void TFormPropsEst::CrearTabulacion() {
    QFormLayout* decimales = Formulario(kPagTabulacion, QStringLiteral("Decimales"));
    NuevoEntero(decimales, QStringLiteral("En estadísticos"), &TPropietats::DecEst, 0, 15);
    NuevoEntero(decimales, QStringLiteral("En porcentajes"), &TPropietats::DecPer, 0, 15);
    QFormLayout* texto = Formulario(kPagTabulacion, QStringLiteral("Alineación del texto en filas"));
    // Right alignment is stored as 2, not 1, so the code cannot be taken from the position in the
    // list.
    NuevaLista(texto, QStringLiteral("Alineación"), &TPropietats::AliText,
               {QStringLiteral("Izquierda"), QStringLiteral("Derecha")}, {0, 2});
    QFormLayout* pond = Formulario(kPagTabulacion, QStringLiteral("Ponderación"));
    NuevaLista(pond, QStringLiteral("Prioridad"), &TPropietats::PriorPon,
               {QStringLiteral("Filas sobre columnas"), QStringLiteral("Columnas sobre filas")}, {0, 1});
}

void TFormPropsEst::CrearPagina() {
    QFormLayout* papel = Formulario(kPagPagina, QStringLiteral("Papel"));
    auto* tam = NuevoTexto(papel, QStringLiteral("Tamaño"), &TPropietats::PaperTam);
    // The limit also cuts text set from code, so a longer stored value would be shown, and on
    // accepting saved, with its first 32 characters.
    tam->setMaxLength(32);
    NuevoEntero(papel, QStringLiteral("Orientación (0 vertical, 1 horizontal)"), &TPropietats::PaperOr, 0, 1);
    NuevoEntero(papel, QStringLiteral("Primera página"), &TPropietats::PriPag, 0, 99999);
    QFormLayout* margenes = Formulario(kPagPagina, QStringLiteral("Márgenes (cm)"));
    // The four margins differ only in title and member, so a table drives one loop. Being float,
    // they have a list of their own, apart from the integer fields.
    const std::pair<const char*, float TPropietats::*> campos[] = {
        {"Superior", &TPropietats::MarSup}, {"Inferior", &TPropietats::MarInf},
        {"Izquierdo", &TPropietats::MarEsq}, {"Derecho", &TPropietats::MarDre}};
    for (const auto& [titulo, campo] : campos) {
        auto* caja = new QDoubleSpinBox(margenes->parentWidget());
        caja->setRange(0.0, 30.0);
        // Values are rounded to two decimals when they are loaded, so a stored 1.234 becomes 1.23
        // once the dialog is accepted.
        caja->setDecimals(2);
        caja->setSingleStep(0.1);
        margenes->addRow(QString::fromUtf8(titulo), caja);
        margenes_.push_back({campo, caja});
    }
    // The same three texts serve the header and the footer; both pass the codes 0, 1 and 2 in this
    // order.
    const QStringList alineaciones = {QStringLiteral("Izquierda"), QStringLiteral("Centro"), QStringLiteral("Derecha")};
    QFormLayout* cabecera = Formulario(kPagPagina, QStringLiteral("Cabecera y pie"));
    NuevoTexto(cabecera, QStringLiteral("Cabecera"), &TPropietats::CapTex);
    NuevaLista(cabecera, QStringLiteral("Alineación de la cabecera"), &TPropietats::CapAli, alineaciones, {0, 1, 2});
    NuevoTexto(cabecera, QStringLiteral("Pie"), &TPropietats::PeuTex);
    NuevaLista(cabecera, QStringLiteral("Alineación del pie"), &TPropietats::PeuAli, alineaciones, {0, 1, 2});
}

void TFormPropsEst::CrearVisualizacion() {
    QFormLayout* tablas = Formulario(kPagVisualizacion, QStringLiteral("Tablas"));
    NuevoEntero(tablas, QStringLiteral("Columnas a truncar"), &TPropietats::ColsTrunc, 0, 9999);
    NuevoEntero(tablas, QStringLiteral("% mínimo de columnas por página"), &TPropietats::PerMinCol, 0, 100);
    NuevoEntero(tablas, QStringLiteral("% mínimo de filas por página"), &TPropietats::PerMinFil, 0, 100);
    // The codes start at 1. A stored 0 matches no entry, so the list shows no choice and the
    // option keeps its 0.
    NuevaLista(tablas, QStringLiteral("Destino de las tablas"), &TPropietats::DesTaules,
               {QStringLiteral("Ventana"), QStringLiteral("Fichero")}, {1, 2});
    NuevoTexto(tablas, QStringLiteral("Fichero de tablas"), &TPropietats::FitxerDesTaules);
    QFormLayout* fuente = Formulario(kPagVisualizacion, QStringLiteral("Fuente"));
    NuevoTexto(fuente, QStringLiteral("Nombre"), &TPropietats::FontNom);
    NuevoEntero(fuente, QStringLiteral("Tamaño"), &TPropietats::FontTam, 1, 96);
    QFormLayout* fondos = Formulario(kPagVisualizacion, QStringLiteral("Colores de las celdas"));
    // The address is taken from editadas_ and not from opciones_; otherwise a choice would reach
    // the study even if the dialog were cancelled.
    NuevoColor(fondos, QStringLiteral("Cabeceras"), &editadas_.ColorFondoCap);
    NuevoColor(fondos, QStringLiteral("Datos"), &editadas_.ColorFondoDades);
}

void TFormPropsEst::CrearGraficos() {
    QFormLayout* colores = Formulario(kPagGraficos, QStringLiteral("Colores"));
    NuevoColor(colores, QStringLiteral("Fondo"), &editadas_.ColorFon);
    // One button per element of ColorSer, numbered from 1 while the index starts at 0: the button
    // labelled 3 edits ColorSer[2].
    for (std::size_t i = 0; i < editadas_.ColorSer.size(); ++i) {
        QPushButton* boton = NuevoColor(colores, QStringLiteral("Serie"), &editadas_.ColorSer[i]);
        boton->setText(QString::number(i + 1));
        boton->setProperty("sinTraducir", true);
    }
}

void TFormPropsEst::CrearGeneral() {
    QFormLayout* guardar = Formulario(kPagGeneral, QStringLiteral("Guardar"));
    // The lower limit of 1 means that a stored 0 is shown as 1 and saved as 1 on accepting.
    NuevoEntero(guardar, QStringLiteral("Cada (minutos)"), &TPropietats::GuardarMin, 1, 999);
    QFormLayout* grab = Formulario(kPagGeneral, QStringLiteral("Grabación"));
    NuevaLista(grab, QStringLiteral("Tipo de grabación"), &TPropietats::TipusGrav,
               {QStringLiteral("Básica"), QStringLiteral("Simple"), QStringLiteral("Especial"),
                QStringLiteral("Rejilla")},
               {0, 1, 2, 3});
    NuevaLista(grab, QStringLiteral("Tipo de grabación del centro de cálculo"), &TPropietats::TipusGravNDD,
               {QStringLiteral("Normal"), QStringLiteral("Decenas"), QStringLiteral("Docenas")}, {0, 1, 2});
    auto* intro = NuevoTexto(grab, QStringLiteral("Valor al pulsar Intro"), &TPropietats::IntGra);
    intro->setMaxLength(8);
    NuevaLista(grab, QStringLiteral("Códigos no definidos"), &TPropietats::DlgCodNoDef,
               {QStringLiteral("No aceptar"), QStringLiteral("Aceptar"), QStringLiteral("Aceptar y Añadir")},
               {0, 1, 2});
    QFormLayout* office = Formulario(kPagGeneral, QStringLiteral("Exportación a Office"));
    NuevaLista(office, QStringLiteral("División de la tabulación"), &TPropietats::ExpOffice,
               {QStringLiteral("No dividir"), QStringLiteral("Variable a variable"), QStringLiteral("Por columnas"),
                QStringLiteral("Por filas")},
               {0, 1, 2, 3});
}

// Loads every registered control from editadas_. The constructor calls it last, because a control
// added afterwards would keep its default and Leer would then write that default over the option.
void TFormPropsEst::FormShow() {
    FijarContextoAyuda(kAyudaPropsEst);
    for (const auto& e : casillas_) e.widget->setChecked(editadas_.*e.campo);
    for (const auto& e : enteros_) e.widget->setValue(editadas_.*e.campo);
    for (const auto& e : textos_) e.widget->setText(QString::fromStdString(editadas_.*e.campo));
    for (const auto& e : margenes_) e.widget->setValue(static_cast<double>(editadas_.*e.campo));
    for (const auto& e : listas_) {
        const int i = e.widget->findData(static_cast<int>(editadas_.*e.campo));
        // An unknown code leaves the list with no selection, and Leer uses that to keep the stored
        // value. An alignment code of 1, for example, matches neither 0 nor 2, so it survives an
        // accept untouched.
        e.widget->setCurrentIndex(i >= 0 ? i : -1);
    }
    for (const auto& [boton, color] : colores_) PintarBoton(boton, *color);
}

// A list left without a choice keeps the option as it was.
void TFormPropsEst::Leer() {
    // Copies the controls back into editadas_, not into the study. Colours are missing here
    // because their buttons have already written them.
    for (const auto& e : casillas_) editadas_.*e.campo = e.widget->isChecked();
    for (const auto& e : enteros_) editadas_.*e.campo = e.widget->value();
    for (const auto& e : textos_) editadas_.*e.campo = e.widget->text().toStdString();
    for (const auto& e : margenes_) editadas_.*e.campo = static_cast<float>(e.widget->value());
    for (const auto& e : listas_)
        if (e.widget->currentIndex() >= 0) editadas_.*e.campo = static_cast<std::uint8_t>(e.widget->currentData().toInt());
}

// The order matters: the controls are read first, then the copy is applied to opciones_, and the
// configuration is saved from opciones_ once it holds the result.
void TFormPropsEst::btnAceptarClick() {
    Leer();
    AplicarOpcionesEstudio(editadas_, opciones_);
    GuardarOpcionesEnConfiguracion(opciones_);
    accept();
}

void TFormPropsEst::btnAyudaClick() { MostrarAyuda(kAyudaPropsEst); }

// Finds the control registered for a member by comparing member pointers, and gives null if the
// dialog has no control for it. The callers name the field and widget types; the list type is
// deduced from the argument.
template <class Campo, class Widget, class Lista>
static Widget* Buscar(const Lista& lista, Campo TPropietats::*campo) {
    for (const auto& e : lista)
        if (e.campo == campo) return e.widget;
    return nullptr;
}

// This lookup and the ones below give access to a control by the option it edits, each searching
// the list of its own type. A value changed through the control reaches the options only when the
// dialog is accepted.
QCheckBox* TFormPropsEst::Casilla(bool TPropietats::*campo) const { return Buscar<bool, QCheckBox>(casillas_, campo); }
QSpinBox* TFormPropsEst::Entero(std::int32_t TPropietats::*campo) const {
    return Buscar<std::int32_t, QSpinBox>(enteros_, campo);
}
QComboBox* TFormPropsEst::Lista(std::uint8_t TPropietats::*campo) const {
    return Buscar<std::uint8_t, QComboBox>(listas_, campo);
}
QLineEdit* TFormPropsEst::Texto(std::string TPropietats::*campo) const {
    return Buscar<std::string, QLineEdit>(textos_, campo);
}
QDoubleSpinBox* TFormPropsEst::Margen(float TPropietats::*campo) const {
    return Buscar<float, QDoubleSpinBox>(margenes_, campo);
}
