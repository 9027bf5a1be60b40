/*
 * Edits two sets of settings: where each cell statistic sits in a small grid, and which table
 * statistics are switched on. The cell dialog works on its own copy of the layout, redraws the
 * grid from it after each change and writes it only on accepting. The table dialog keeps its state
 * in the check boxes and gathers them on accepting. During static initialisation a hook is also
 * installed through which the cell dialog can be opened without its caller knowing this class.
 */
#include "tabulation/ui/FREstCel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <map>

#include "shell/ShellServices.h"
#include "shell/ui/Traductor.h"

namespace {

constexpr int kAyuda = 1000;
constexpr int kAyudaTabla = 49;
// Indexed by statistic number, like kMenu below, so both must keep the order of
// NombreEstadisticoCelda: entry e describes the button and the menu action that place statistic e.
constexpr std::array<const char*, kNumEstadisticosCelda> kPistas = {"Absolutos", "% Verticales", "% Horizontales",
                                                                   "Totales"};
constexpr std::array<const char*, kNumEstadisticosCelda> kMenu = {"Frecuencia absoluta", "Porcentajes verticales",
                                                                 "Porcentajes horizontales", "Porcentajes totales"};

// Only the cancel button is connected here. The accept button does not close the dialog by itself,
// so each caller connects it to a handler that can save first and decide whether to close. The
// three buttons handed back are owned by the box.
QDialogButtonBox* Botones(QDialog* d, QPushButton*& aceptar, QPushButton*& rest, QPushButton*& ayuda) {
    auto* b = new QDialogButtonBox(d);
    rest = b->addButton(QStringLiteral("Restablecer"), QDialogButtonBox::ResetRole);
    ayuda = b->addButton(QStringLiteral("Ayuda"), QDialogButtonBox::HelpRole);
    aceptar = b->addButton(QStringLiteral("&Aceptar"), QDialogButtonBox::AcceptRole);
    QPushButton* cancelar = b->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    aceptar->setObjectName(QStringLiteral("btnAceptar"));
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    rest->setObjectName(QStringLiteral("btnRest"));
    ayuda->setObjectName(QStringLiteral("btnAyuda"));
    aceptar->setDefault(true);
    QObject::connect(cancelar, &QPushButton::clicked, d, &QDialog::reject);
    return b;
}

}  // namespace

TformEstCel::TformEstCel(QWidget* owner)
    : TDialogo(owner, QStringLiteral("TformEstCel"), kAyuda),
      disposicion_(TDisposicionEstCel::Leer()),
      tabla_(new QTableWidget(kLadoDisposicion, kLadoDisposicion, this)),
      indJhi_(new QCheckBox(QStringLiteral("&Indicativo Jhi cuadrado"), this)) {
    setWindowTitle(QStringLiteral("Estadísticos de celda"));
    tabla_->setObjectName(QStringLiteral("TablaEst"));
    tabla_->horizontalHeader()->hide();
    tabla_->verticalHeader()->hide();
    tabla_->horizontalHeader()->setDefaultSectionSize(40);
    tabla_->verticalHeader()->setDefaultSectionSize(24);
    tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Four sections of 40 by 24 pixels plus 4 for the frame, 164 by 100 in all; it has to follow
    // the section sizes set above.
    tabla_->setFixedSize(4 * 40 + 4, 4 * 24 + 4);
    QFont negrita = tabla_->font();
    negrita.setBold(true);
    tabla_->setFont(negrita);
    // Colocar writes to the current cell, so one is chosen before the user has clicked anything.
    tabla_->setCurrentCell(0, 0);
    tabla_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(this);
    std::array<QAction*, kNumEstadisticosCelda> acciones{};
    for (int e = 0; e < kNumEstadisticosCelda; ++e) {
        acciones[static_cast<std::size_t>(e)] = menu->addAction(QString::fromUtf8(kMenu[static_cast<std::size_t>(e)]));
        // e is captured by value; a reference to the loop variable would dangle by the time the
        // action is triggered.
        connect(acciones[static_cast<std::size_t>(e)], &QAction::triggered, this, [this, e] { Colocar(e); });
    }
    menu->addSeparator();
    // -1 stands for no statistic, so placing it empties the current cell.
    connect(menu->addAction(QStringLiteral("Eliminar")), &QAction::triggered, this, [this] { Colocar(-1); });
    connect(tabla_, &QWidget::customContextMenuRequested, this, [this, menu, acciones](const QPoint& p) {
        const QModelIndex i = tabla_->indexAt(p);
        // The right-clicked cell becomes the current one before the menu opens, because the
        // actions work on the current cell. A click outside the cells leaves the current one as it
        // was.
        if (i.isValid()) tabla_->setCurrentCell(i.row(), i.column());
        // Refreshed at each opening, since the layout may have changed through the buttons since
        // the last one.
        for (int e = 0; e < kNumEstadisticosCelda; ++e)
            acciones[static_cast<std::size_t>(e)]->setEnabled(!disposicion_.Colocado(e));
        menu->popup(tabla_->viewport()->mapToGlobal(p));
    });

    auto* paneles = new QHBoxLayout;
    for (int e = 0; e < kNumEstadisticosCelda; ++e) {
        auto* b = new QPushButton(QString::fromUtf8(NombreEstadisticoCelda(e)), this);
        b->setObjectName(QStringLiteral("btn") + QString::fromUtf8(NombreEstadisticoCelda(e)));
        b->setToolTip(QString::fromUtf8(kPistas[static_cast<std::size_t>(e)]));
        b->setProperty("sinTraducir", true);
        connect(b, &QPushButton::clicked, this, [this, e] { Colocar(e); });
        paneles_[static_cast<std::size_t>(e)] = b;
        paneles->addWidget(b);
    }
    auto* basura = new QPushButton(QStringLiteral("Eliminar"), this);
    basura->setObjectName(QStringLiteral("Basura"));
    connect(basura, &QPushButton::clicked, this, [this] { Colocar(-1); });
    paneles->addWidget(basura);

    auto* rejilla = new QGridLayout;
    auto* columna = new QLabel(QStringLiteral("COLUMNA"), this);
    rejilla->addWidget(columna, 0, 1, Qt::AlignCenter);
    auto* fila = new QLabel(QStringLiteral("F\nI\nL\nA"), this);
    fila->setProperty("sinTraducir", true);
    rejilla->addWidget(fila, 1, 0);
    rejilla->addWidget(tabla_, 1, 1);

    QPushButton* aceptar = nullptr;
    QPushButton* rest = nullptr;
    QPushButton* ayuda = nullptr;
    QDialogButtonBox* botones = Botones(this, aceptar, rest, ayuda);
    // Botones makes a help button for both dialogs; this one does not show it.
    ayuda->hide();
    connect(aceptar, &QPushButton::clicked, this, &TformEstCel::btnAceptarClick);
    connect(rest, &QPushButton::clicked, this, &TformEstCel::btnRestClick);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(rejilla);
    todo->addLayout(paneles);
    todo->addWidget(indJhi_);
    todo->addWidget(botones);
    indJhi_->setChecked(disposicion_.IndicadorJhi);
    TraducirFormulario(this);
    // Comes after the loop that fills paneles_, because ActualizarBotones dereferences every
    // entry.
    Mostrar();
}

// Redraws the whole grid from disposicion_, which is the only source of what the cells show. The
// table deletes the item it held when a new one is set in its place.
void TformEstCel::Mostrar() {
    for (int x = 0; x < kLadoDisposicion; ++x)
        for (int y = 0; y < kLadoDisposicion; ++y)
            tabla_->setItem(y, x, new QTableWidgetItem(QString::fromUtf8(NombreEstadisticoCelda(disposicion_.En(x, y)))));
    ActualizarBotones();
}

// A statistic already in the grid has its button disabled, so to move it the user first removes it
// from its cell.
void TformEstCel::ActualizarBotones() {
    for (int e = 0; e < kNumEstadisticosCelda; ++e) paneles_[static_cast<std::size_t>(e)]->setEnabled(!disposicion_.Colocado(e));
}

void TformEstCel::Colocar(int estadistico) {
    // Without a current cell the table answers -1, which becomes 0, so the statistic goes to the
    // first column or row.
    const int x = std::max(tabla_->currentColumn(), 0);
    const int y = std::max(tabla_->currentRow(), 0);
    disposicion_.Colocar(x, y, estadistico);
    Mostrar();
}

// Changes only the dialog's copy and the check box; the stored settings stay as they were until
// btnAceptarClick writes them.
void TformEstCel::btnRestClick() {
    const TDisposicionEstCel d = TDisposicionEstCel::PorDefecto();
    disposicion_ = d;
    indJhi_->setChecked(false);
    Mostrar();
}

void TformEstCel::btnAceptarClick() {
    // The check box is read only here, so the flag inside disposicion_ may lag behind the screen
    // until this point.
    disposicion_.IndicadorJhi = indJhi_->isChecked();
    // When the layout cannot be written the error is shown and the dialog stays open, with the
    // user's layout intact.
    if (!disposicion_.Escribir()) {
        MostrarError(kTextoSinEstadisticos, windowTitle().toStdString());
        return;
    }
    accept();
    // Reached only after a successful write, so what is applied is what was stored.
    AplicarEstadisticosCelda();
}

TformEstTab::TformEstTab(QWidget* owner) : TDialogo(owner, QStringLiteral("TformEstTab"), kAyudaTabla) {
    setWindowTitle(QStringLiteral("Estadísticos de tabla"));
    auto* todo = new QVBoxLayout(this);
    std::map<std::string, QVBoxLayout*> grupos;
    const std::array<bool, kNumEstadisticosTabla> valores = LeerEstadisticosTabla();
    // One index i ties together the description, the stored value and the check box;
    // btnAceptarClick relies on the same order to write the values back.
    for (std::size_t i = 0; i < kNumEstadisticosTabla; ++i) {
        const TEstadisticoTabla& e = EstadisticosTabla()[i];
        // A reference to the map's slot: a group met for the first time gives null, and the
        // assignment below stores its new layout in the map. The boxes thus appear in the order
        // their groups are first met, not in the map's alphabetical order, and a later statistic
        // of a known group joins the existing box.
        QVBoxLayout*& g = grupos[e.Grupo];
        if (!g) {
            auto* caja = new QGroupBox(QString::fromUtf8(e.Grupo), this);
            g = new QVBoxLayout(caja);
            todo->addWidget(caja);
        }
        casillas_[i] = new QCheckBox(QString::fromUtf8(e.Casilla), this);
        casillas_[i]->setObjectName(QStringLiteral("check") + QString::fromUtf8(e.Clave));
        casillas_[i]->setChecked(valores[i]);
        g->addWidget(casillas_[i]);
    }
    QPushButton* aceptar = nullptr;
    QPushButton* rest = nullptr;
    QPushButton* ayuda = nullptr;
    todo->addWidget(Botones(this, aceptar, rest, ayuda));
    connect(aceptar, &QPushButton::clicked, this, &TformEstTab::btnAceptarClick);
    connect(rest, &QPushButton::clicked, this, &TformEstTab::btnRestClick);
    connect(ayuda, &QPushButton::clicked, this, [] { MostrarAyuda(kAyudaTabla); });
    TraducirFormulario(this);
}

// Every box is unticked on screen only; cancelling afterwards still keeps the stored values.
void TformEstTab::btnRestClick() {
    for (QCheckBox* c : casillas_) c->setChecked(false);
}

void TformEstTab::btnAceptarClick() {
    std::array<bool, kNumEstadisticosTabla> v{};
    for (std::size_t i = 0; i < kNumEstadisticosTabla; ++i) v[i] = casillas_[i]->isChecked();
    // All the values are written together, the unticked ones as false.
    EscribirEstadisticosTabla(v);
    accept();
}

namespace {

// The table windows ask for the dialog through the engine's hook, over the active window.
const bool kPedirInstalado = [] {
    // Only the function is installed at start-up; the active window is looked up and the dialog
    // built at each call.
    InstalarPedirEstadisticosCelda([] {
        TformEstCel d(QApplication::activeWindow());
        // The dialog is accepted only after its layout was written, so true tells the caller that
        // new settings are stored.
        return d.exec() == QDialog::Accepted;
    });
    return true;
}();

}  // namespace
