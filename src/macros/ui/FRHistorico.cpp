/*
 * Shows the entries of a THistorico in a tree and passes the user's actions back to it. Actualizar
 * builds the rows in the history's order, so a row's index is also the entry's index, and that
 * index is what opening, running and deleting hand over. A callback registered in the constructor
 * refreshes the rows when the history changes. The history is held by reference and must outlive
 * the window, whose destructor still calls it.
 */
#include "macros/ui/FRHistorico.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "macros/Historico.h"
#include "macros/ReproducirHistorico.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

const char kNombre[] = "TFormHistorico";
constexpr int kMaximoAcciones = 10000;

}  // namespace

TFormHistorico::TFormHistorico(QWidget* owner, THistorico& historico)
    : QWidget(owner, Qt::Tool),
      historico_(historico),
      lista_(new QTreeWidget(this)),
      checkActivo_(new QCheckBox(QStringLiteral("&Registrar las acciones"), this)),
      spinMaximo_(new QSpinBox(this)),
      btnAbrir_(new QPushButton(QStringLiteral("&Abrir"), this)),
      btnEjecutar_(new QPushButton(QStringLiteral("&Ejecutar"), this)),
      btnEliminar_(new QPushButton(QStringLiteral("E&liminar"), this)),
      btnGuardar_(new QPushButton(QStringLiteral("&Guardar"), this)),
      btnCerrar_(new QPushButton(QStringLiteral("&Cerrar"), this)) {
    setObjectName(QString::fromUtf8(kNombre));
    setWindowTitle(QStringLiteral("Histórico de acciones"));
    lista_->setObjectName(QStringLiteral("listaAcciones"));
    lista_->setProperty("sinTraducir", true);  // the entries' captions
    lista_->setHeaderLabels({Tr(QStringLiteral("Acción")), Tr(QStringLiteral("Estudio"))});
    lista_->setRootIsDecorated(false);
    lista_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lista_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Set before valueChanged is connected: raising the minimum to 1 moves the box off its initial
    // 0, and a connected handler would write that 1 to the history as its limit.
    spinMaximo_->setRange(1, kMaximoAcciones);
    auto* limite = new QHBoxLayout;
    limite->addWidget(checkActivo_);
    limite->addStretch();
    limite->addWidget(new QLabel(QStringLiteral("Máximo de acciones:"), this));
    limite->addWidget(spinMaximo_);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {btnAbrir_, btnEjecutar_, btnEliminar_, btnGuardar_}) botones->addWidget(b);
    botones->addStretch();
    botones->addWidget(btnCerrar_);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(lista_, 1);
    columna->addLayout(limite);
    columna->addLayout(botones);
    connect(lista_, &QTreeWidget::itemSelectionChanged, this, &TFormHistorico::HabilitarBotones);
    connect(lista_, &QTreeWidget::itemDoubleClicked, this, &TFormHistorico::btnAbrirClick);
    connect(btnAbrir_, &QPushButton::clicked, this, &TFormHistorico::btnAbrirClick);
    connect(btnEjecutar_, &QPushButton::clicked, this, &TFormHistorico::btnEjecutarClick);
    connect(btnEliminar_, &QPushButton::clicked, this, &TFormHistorico::btnEliminarClick);
    connect(btnGuardar_, &QPushButton::clicked, this, &TFormHistorico::btnGuardarClick);
    connect(btnCerrar_, &QPushButton::clicked, this, &QWidget::close);
    connect(checkActivo_, &QCheckBox::clicked, this, &TFormHistorico::checkActivoClick);
    connect(spinMaximo_, &QSpinBox::valueChanged, this, &TFormHistorico::spinMaximoChange);
    // The lambda captures this, so the destructor replaces it with an empty function. While the
    // window is hidden changes are skipped, and the rows stay as they were until the next
    // Actualizar.
    historico_.FijarAlCambiar([this] {
        if (isVisible()) Actualizar();
    });
    resize(520, 360);
    RestaurarGeometria(this, QString::fromUtf8(kNombre));
    TraducirFormulario(this);
    Actualizar();
}

TFormHistorico::~TFormHistorico() {
    historico_.FijarAlCambiar({});
    GuardarGeometria(this, QString::fromUtf8(kNombre));
}

void TFormHistorico::Actualizar() {
    lista_->clear();
    for (const AccionHistorico& a : historico_.Acciones()) {
        // The second column shows just the file name; the tooltip keeps the full path, which tells
        // apart studies of the same name in different folders.
        auto* item = new QTreeWidgetItem(
            {QString::fromStdString(a.titulo), QFileInfo(QString::fromStdString(a.estudio)).fileName()});
        item->setToolTip(1, QString::fromStdString(a.estudio));
        lista_->addTopLevelItem(item);
    }
    // Without the blocker, setValue would emit valueChanged and spinMaximoChange would write to
    // the history in the middle of a refresh. The check box needs none: it is connected through
    // clicked, which setChecked does not emit.
    const QSignalBlocker bloqueo(spinMaximo_);
    checkActivo_->setChecked(historico_.Activo());
    spinMaximo_->setValue(historico_.Maximo());
    // The new rows start unselected, so the buttons that need a selection are turned off here.
    HabilitarBotones();
}

std::vector<int> TFormHistorico::Seleccionados() const {
    std::vector<int> indices;
    for (QTreeWidgetItem* item : lista_->selectedItems()) indices.push_back(lista_->indexOfTopLevelItem(item));
    // selectedItems promises no row order. Sorting makes the entries run from top to bottom and
    // lets btnEliminarClick walk the indices backwards.
    std::sort(indices.begin(), indices.end());
    return indices;
}

void TFormHistorico::HabilitarBotones() {
    const std::size_t n = Seleccionados().size();
    btnAbrir_->setEnabled(n == 1);
    btnEjecutar_->setEnabled(n > 0);
    btnEliminar_->setEnabled(n > 0);
}

void TFormHistorico::btnAbrirClick() {
    const std::vector<int> indices = Seleccionados();
    // A double click arrives here without passing through the button, so its enabled state is no
    // guarantee that exactly one row is selected.
    if (indices.size() != 1) return;
    if (AbrirAccion(historico_, indices.front())) emit EstudioCambiado();
}

void TFormHistorico::btnEjecutarClick() {
    const std::vector<int> indices = Seleccionados();
    if (indices.empty()) return;
    // One entry that ran is enough for the signal, even if others of the selection did not.
    if (EjecutarAcciones(historico_, indices).ejecutadas > 0) emit EstudioCambiado();
}

void TFormHistorico::btnEliminarClick() {
    std::vector<int> indices = Seleccionados();
    // Deletes from the highest index down, because removing an entry shifts those after it. With 1
    // and 3 selected, 3 goes first and 1 still names the same entry. The indices are a copy, so a
    // refresh set off by the callback in mid-loop does not disturb them.
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) historico_.EliminarAccion(*it);
    Actualizar();
}

void TFormHistorico::btnGuardarClick() { historico_.Guardar(); }

void TFormHistorico::checkActivoClick() { historico_.FijarActivo(checkActivo_->isChecked()); }

void TFormHistorico::spinMaximoChange() { historico_.FijarMaximo(spinMaximo_->value()); }
