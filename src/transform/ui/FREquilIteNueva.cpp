/*
 * Shows the progress and results of an iterative weighting that runs in batches on an engine owned
 * by the caller. The first batch is queued by the first showEvent; later ones start from
 * btnAceptar_. Iterar runs on the interface thread: the engine reports through a callback that
 * updates the bars and the counter, and the marginals reached are written to the grid after the
 * batch. The buttons are enabled only between batches.
 */
#include "transform/ui/FREquilIteNueva.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "model/StringUtils.h"
#include "shell/ui/Traductor.h"
#include "transform/Equil.h"
#include "transform/EquilIte.h"
#include "variables/ui/ControlesDialogo.h"

namespace {

constexpr int kColumnaEquilibrada = 2;

}  // namespace

// motor is kept by reference, so it has to outlive the window. The grid gets one row for each
// entry of codigos, and that number does not change afterwards.
TformEquilIteNueva::TformEquilIteNueva(QWidget* owner, int parada, TIteracionEquilibrio& motor,
                                       const std::vector<std::string>& codigos, const std::vector<std::string>& teoricas)
    : TDialogo(owner, QStringLiteral("TformEquilIteNueva")),
      parada_(parada),
      motor_(motor),
      gridFrec_(new QTableWidget(static_cast<int>(codigos.size()), 3, this)),
      pbVar_(new QProgressBar(this)),
      pbReg_(new QProgressBar(this)),
      labelIteRea_(new QLabel(QStringLiteral("0"), this)),
      btnAceptar_(controles::Boton("btnAceptar", "&Seguir", this)),
      btnCancelar_(controles::Boton("btnCancelar", "&Terminar", this)) {
    setWindowTitle(QStringLiteral("Equilibrando por iteración"));
    Montar(codigos, teoricas);
    TraducirFormulario(this);
}

void TformEquilIteNueva::Montar(const std::vector<std::string>& codigos, const std::vector<std::string>& teoricas) {
    gridFrec_->setObjectName(QStringLiteral("gridFrec"));
    gridFrec_->setHorizontalHeaderLabels({QStringLiteral("Códigos"), QStringLiteral("Teórica"), QStringLiteral("Equilibr.")});
    gridFrec_->horizontalHeader()->setStretchLastSection(true);
    gridFrec_->verticalHeader()->hide();
    gridFrec_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (std::size_t f = 0; f < codigos.size(); ++f) {
        const int fila = static_cast<int>(f);
        gridFrec_->setItem(fila, 0, new QTableWidgetItem(QString::fromStdString(codigos[f])));
        // teoricas may be shorter than codigos: with 5 codes and 3 targets, the last two rows show
        // a blank target.
        gridFrec_->setItem(fila, 1, new QTableWidgetItem(QString::fromStdString(f < teoricas.size() ? teoricas[f] : "")));
        // Iterar writes to this cell without testing for null, so an empty item has to exist in
        // each row from the start.
        gridFrec_->setItem(fila, kColumnaEquilibrada, new QTableWidgetItem);
    }
    pbVar_->setObjectName(QStringLiteral("pbVar"));
    // The bar counts balanced variables. In Qt a range of 0 to 0 would show a busy indicator
    // instead of a percentage.
    pbVar_->setRange(0, motor_.NumBalanceadas());
    pbReg_->setObjectName(QStringLiteral("pbReg"));
    pbReg_->setRange(0, motor_.NumActivos());
    labelIteRea_->setObjectName(QStringLiteral("labelIteRea"));
    btnAceptar_->setDefault(true);
    // Both wait for the first batch, which starts once the window is shown.
    btnAceptar_->setEnabled(false);
    btnCancelar_->setEnabled(false);
    auto* progreso = new QGridLayout;
    progreso->addWidget(controles::Etiqueta("Variable:", this), 0, 0);
    progreso->addWidget(pbVar_, 0, 1);
    progreso->addWidget(controles::Etiqueta("Registros:", this), 1, 0);
    progreso->addWidget(pbReg_, 1, 1);
    QGroupBox* hechas = controles::Grupo("grpIteRea", "Iteraciones realizadas", this);
    (new QHBoxLayout(hechas))->addWidget(labelIteRea_);
    auto* botones = new QHBoxLayout;
    botones->addWidget(hechas);
    botones->addStretch();
    botones->addWidget(btnAceptar_);
    botones->addWidget(btnCancelar_);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(gridFrec_, 1);
    columna->addLayout(progreso);
    columna->addLayout(botones);
    connect(btnAceptar_, &QPushButton::clicked, this, &TformEquilIteNueva::Iterar);
    // Closing only ends the window's loop; nothing is undone here.
    connect(btnCancelar_, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 460);
}

void TformEquilIteNueva::showEvent(QShowEvent* evento) {
    TDialogo::showEvent(evento);
    // A window can receive several show events, for instance after being minimised; the flag keeps
    // a later one from starting another batch.
    if (iniciada_) return;
    iniciada_ = true;
    // A timer of 0 ms runs the batch once control is back in the event loop, not inside the show
    // event.
    QTimer::singleShot(0, this, &TformEquilIteNueva::Iterar);
}

void TformEquilIteNueva::Iterar() {
    // The callback below processes events, so a click during the batch would be delivered. With
    // both buttons disabled it can neither start Iterar inside itself nor close the window through
    // them.
    btnAceptar_->setEnabled(false);
    btnCancelar_->setEnabled(false);
    const int anulados = motor_.Iterar(parada_, [this](int variables, int iteraciones) {
        pbVar_->setValue(variables);
        // The records are not reported one by one; each report sets this bar straight to full.
        pbReg_->setValue(pbReg_->maximum());
        labelIteRea_->setText(QString::number(iteraciones));
        QCoreApplication::processEvents();
    });
    for (int f = 0; f < gridFrec_->rowCount(); ++f) {
        const auto k = static_cast<std::size_t>(f);
        // Rows beyond the engine's marginals show a marginal of zero.
        const double m = k < motor_.Marginales().size() ? motor_.Marginales()[k] : 0.0;
        gridFrec_->item(f, kColumnaEquilibrada)->setText(QString::fromStdString(FormatearReal(0, true, m)));
    }
    AvisarAnulados(anulados);
    btnAceptar_->setEnabled(true);
    btnCancelar_->setEnabled(true);
    // A disabled widget loses the focus, so it is given back here and the keyboard can ask for
    // another batch at once.
    btnAceptar_->setFocus();
}
