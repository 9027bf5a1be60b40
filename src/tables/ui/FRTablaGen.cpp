/*
 * Implements the windows of the general tables: descriptives, statistics in rows or columns with a
 * percentages view, and statistics in cells with four views. Middle classes hold the view buttons
 * and state, while the final classes supply Construir and fill the grid at the end of their own
 * constructors. To produce versions for output, a window switches its view, builds a grid for each
 * one and then puts the state back. In the cell windows the view and the statistic are kept by the
 * table, in the two-view windows by the porcentajes_ flag.
 */
#include "tables/ui/FRTablaGen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "model/ui/RejillaVirtual.h"
#include "output/office/ColaOffice.h"
#include "shell/ShellServices.h"
#include "shell/ui/Traductor.h"

namespace {

constexpr int kAyudaDescriptivos = 46;
constexpr const char* kTituloEstCeldas = "Tabla general: estadísticos en celdas";

}  // namespace

// ---- descriptives

TformTablaGenFil::TformTablaGenFil(TTabGenFil* tabla, QWidget* parent)
    : VentanaDeTablaGeneral(tabla, "TformTablaGenFil", parent) {
    // The order of these calls sets the order on the panel: the common buttons, help, then the
    // stretch that takes up the remaining room.
    BotonesFinales();
    connect(Boton("btnAyuda", "Ayuda"), &QPushButton::clicked, this, [] { MostrarAyuda(kAyudaDescriptivos); });
    Panel()->addStretch();
    // Construir is virtual and reads tabla_, so the first fill waits until this constructor.
    LlenarRejilla();
}

RejillaTabla TformTablaGenFil::Construir(const MedidorTexto& medidor, int tamFuente) {
    return RejillaTablaGenFil(*tabla_, medidor, tamFuente);
}

std::vector<VersionTabla> TformTablaGenFil::Versiones() {
    // There is just one view, so the list holds a single version.
    return {{Tr(QStringLiteral("Tabla general filas")).toStdString(), ConstruirOculta()}};
}

// ---- statistics and percentage views

VentanaEstadisticosPorcentajes::VentanaEstadisticosPorcentajes(TResultadoVentana& tabla, const char* nombre,
                                                               bool conPorcentajes, const char* titulo, QWidget* parent)
    : VentanaTablaGeneral(tabla, nombre, parent), tituloImpresion_(titulo) {
    btnEst_ = Boton("btnEst", "Estadísticos", "E");
    btnPor_ = Boton("btnPor", "Porcentajes", "%");
    // The enabled state doubles as the record of whether the table has percentages; btnPorClick
    // and Versiones test the button instead of a separate field.
    btnPor_->setEnabled(conPorcentajes);
    PintarVistas({btnEst_, btnPor_}, btnEst_);
    connect(btnEst_, &QPushButton::clicked, this, &VentanaEstadisticosPorcentajes::btnEstClick);
    connect(btnPor_, &QPushButton::clicked, this, &VentanaEstadisticosPorcentajes::btnPorClick);
    BotonesFinales();
    Panel()->addStretch();
}

void VentanaEstadisticosPorcentajes::btnEstClick() {
    // A click on the view already shown returns early and saves a rebuild.
    if (!porcentajes_) return;
    porcentajes_ = false;
    PintarVistas({btnEst_, btnPor_}, btnEst_);
    LlenarRejilla();
}

void VentanaEstadisticosPorcentajes::btnPorClick() {
    // The enabled test also covers direct calls, which do not pass through the button.
    if (porcentajes_ || !btnPor_->isEnabled()) return;
    porcentajes_ = true;
    PintarVistas({btnEst_, btnPor_}, btnPor_);
    LlenarRejilla();
}

std::vector<VersionTabla> VentanaEstadisticosPorcentajes::Versiones() {
    // ConstruirOculta takes no view, so porcentajes_ is switched before each build and restored at
    // the end. Without the restore, the next refill of the window could show a different view from
    // the painted button.
    const bool antes = porcentajes_;
    const std::string titulo = Tr(QString::fromUtf8(tituloImpresion_.c_str())).toStdString();
    std::vector<VersionTabla> v;
    porcentajes_ = false;
    v.push_back({titulo + " (" + Tr(QStringLiteral("Est.")).toStdString() + ")", ConstruirOculta()});
    // Tables without percentages give one version, "(Est.)"; the others give two, with "(Por.)"
    // second.
    if (btnPor_->isEnabled()) {
        porcentajes_ = true;
        v.push_back({titulo + " (" + Tr(QStringLiteral("Por.")).toStdString() + ")", ConstruirOculta()});
    }
    porcentajes_ = antes;
    return v;
}

TformTablaGenEstFil::TformTablaGenEstFil(TTabGenEstFil* tabla, QWidget* parent)
    : VentanaDeTablaGeneral(tabla, "TformTablaGenEstFil", tabla->CalPor, "Tabla general: estadísticos en filas",
                            parent) {
    // Filled here because during the base constructor Construir would not yet resolve to this
    // class.
    LlenarRejilla();
}

RejillaTabla TformTablaGenEstFil::Construir(const MedidorTexto& medidor, int tamFuente) {
    return RejillaTablaGenEstFil(*tabla_, Porcentajes(), medidor, tamFuente);
}

TformTablaGenEstCol::TformTablaGenEstCol(TTabGenEstCol* tabla, QWidget* parent)
    : VentanaDeTablaGeneral(tabla, "TformTablaGenEstCol", tabla->CalPor, "Tabla general: estadísticos en columnas",
                            parent) {
    // As with the rows window, the first fill has to wait for this class's own constructor.
    LlenarRejilla();
}

RejillaTabla TformTablaGenEstCol::Construir(const MedidorTexto& medidor, int tamFuente) {
    return RejillaTablaGenEstCol(*tabla_, Porcentajes(), medidor, tamFuente);
}

// ---- statistics in cells

VentanaEstadisticosCeldas::VentanaEstadisticosCeldas(TResultadoVentana& tabla, const char* nombre, QWidget* parent)
    : VentanaTablaGeneral(tabla, nombre, parent) {
    // The position in vistas_ is the view number given to CambiarVista and used to index the
    // requested views, so the buttons must stay in this order.
    vistas_ = {Boton("btnEst", "Estadísticos", "E"), Boton("btnPorVer", "Porcentajes verticales", "%V"),
               Boton("btnPorHor", "Porcentajes horizontales", "%H"), Boton("btnPorTot", "Porcentajes totales", "%T")};
    // v is captured by value, so each button keeps its own number after the loop ends.
    for (int v = 0; v < static_cast<int>(vistas_.size()); ++v)
        connect(vistas_[static_cast<std::size_t>(v)], &QPushButton::clicked, this, [this, v] { ClickVista(v); });
    PintarVistas(vistas_, vistas_[0]);
}

void VentanaEstadisticosCeldas::AnadirCombo() {
    comboEst_ = new QComboBox(this);
    comboEst_->setObjectName(QStringLiteral("comboEst"));
    // Its items are made of translated captions and the study's names.
    comboEst_->setProperty("sinTraducir", true);
    comboEst_->setMinimumWidth(228);
    QPalette p = comboEst_->palette();
    p.setColor(QPalette::Text, QColor(0, 0, 128));
    comboEst_->setPalette(p);
    Panel()->addStretch();
    Panel()->addWidget(comboEst_);
    // The activated signal comes from the user's choice and not from setCurrentIndex, so filling
    // the combo in Iniciar does not trigger comboEstChange.
    connect(comboEst_, &QComboBox::activated, this, &VentanaEstadisticosCeldas::comboEstChange);
}

void VentanaEstadisticosCeldas::Iniciar(const std::vector<std::string>& items, bool conPorcentajes) {
    // Starts at 1 because the statistics view is available with or without percentages.
    for (std::size_t v = 1; v < vistas_.size(); ++v) vistas_[v]->setEnabled(conPorcentajes);
    for (const std::string& item : items) comboEst_->addItem(QString::fromStdString(item));
    // Needs AnadirCombo to have run. With no items the index is -1, meaning no selection.
    comboEst_->setCurrentIndex(items.empty() ? -1 : 0);
    ElegirItem(0);
    LlenarRejilla();
}

void VentanaEstadisticosCeldas::ClickVista(int vista) {
    // The test order matters: CambiarVista alters the table, so it is not called for a disabled
    // view. If it refuses, the buttons and grid stay as they were.
    if (!vistas_[static_cast<std::size_t>(vista)]->isEnabled() || !CambiarVista(vista)) return;
    PintarVistas(vistas_, vistas_[static_cast<std::size_t>(vista)]);
    LlenarRejilla();
}

void VentanaEstadisticosCeldas::comboEstChange() {
    // A new statistic is shown from the statistics view, so the view goes back first. If the item
    // is then refused, the grid is not filled again and the focus goes to the window.
    ClickVista(kVistaEstadisticos);
    if (!ElegirItem(comboEst_->currentIndex())) {
        setFocus();
        return;
    }
    gridTabla()->setFocus();
    LlenarRejilla();
}

std::vector<VersionTabla> VentanaEstadisticosCeldas::VersionesDe(const std::array<bool, 4>& pedidas) {
    // The loops below change the table's own statistic and view, so both are noted here to be
    // restored afterwards.
    const int item = comboEst_->currentIndex();
    const int vista = VistaActual();
    // The empty first entry is not read, as view 0 uses the bare title.
    static const char* const kSufijos[] = {nullptr, "Ver", "Hor", "Total"};
    std::vector<VersionTabla> versiones;
    for (int i = 0; i < comboEst_->count(); ++i) {
        ElegirItem(i);
        const std::string base =
            Tr(QString::fromUtf8(kTituloEstCeldas)).toStdString() + " " + comboEst_->itemText(i).toStdString();
        for (int v = 0; v < static_cast<int>(vistas_.size()); ++v) {
            // A requested view is dropped when its button is disabled. With three statistics,
            // percentages available and {true, false, true, false} requested, the result is six
            // versions: plain and "% Hor" for each statistic.
            if (!pedidas[static_cast<std::size_t>(v)] || !vistas_[static_cast<std::size_t>(v)]->isEnabled()) continue;
            CambiarVista(v);
            const std::string titulo = v == 0 ? base : base + " % " + Tr(QString::fromUtf8(kSufijos[v])).toStdString();
            versiones.push_back({titulo, ConstruirOculta()});
        }
    }
    // Puts the table back in step with the combo and the painted button, neither of which the
    // loops touched.
    ElegirItem(item);
    CambiarVista(vista);
    return versiones;
}

void VentanaEstadisticosCeldas::EncolarOffice() {
    std::array<bool, 4> vistas{};
    const int actual = VistaActual();
    // Marks just the view on screen, though VersionesDe still covers every statistic. A view of 2
    // marks the third entry; 0 or anything outside 1 to 3 marks the first.
    vistas[actual > 0 && actual < 4 ? static_cast<std::size_t>(actual) : 0] = true;
    // A window without page texts queues its tables with an empty header and footer.
    const TextosPagina pagina = Pagina().value_or(TextosPagina{});
    for (const VersionTabla& v : VersionesDe(vistas))
        EncolarTablaOffice(v.tabla.rejilla, Titulo(), v.titulo, NumeroVentanaResultado(this), pagina.pie,
                           pagina.cabecera);
}

TformTablaGenEstCel::TformTablaGenEstCel(TTabGenEstCel* tabla, QWidget* parent)
    : VentanaDeTablaGeneral(tabla, "TformTablaGenEstCel", parent) {
    BotonesFinales();
    // The combo must exist before Iniciar, which adds its items, selects the first and fills the
    // grid.
    AnadirCombo();
    Iniciar(ItemsEstadisticosCelda(*tabla_), tabla_->CalPor);
}

RejillaTabla TformTablaGenEstCel::Construir(const MedidorTexto& medidor, int tamFuente) {
    // No view is passed because the table already holds it, set through CambiarVista and
    // ElegirItem.
    return RejillaTablaGenEstCel(*tabla_, medidor, tamFuente);
}

bool TformTablaGenEstCel::CambiarVista(int vista) {
    return CambiarVistaEstCeldas(*tabla_, tabla_->CalPor, static_cast<std::uint8_t>(vista));
}

bool TformTablaGenEstCel::ElegirItem(int item) { return ElegirItemEstCeldas(*tabla_, item); }

// Read from the table, not from a copy in the window, so it follows each CambiarVista.
int TformTablaGenEstCel::VistaActual() const { return tabla_->ModoPorcentaje; }
