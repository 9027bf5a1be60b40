#include "restructure/ui/FRBinProd.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/Variable.h"
#include "restructure/AuxiliaresTestProd.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/ControlesVariables.h"

TFormBinProd::TFormBinProd(QWidget* owner, const TVariable& variable)
    : TDialogo(owner, QStringLiteral("TFormBinProd")),
      variable_(variable),
      completa_(new QRadioButton(QStringLiteral("Binarización Completa"), this)),
      parcial_(new QRadioButton(QStringLiteral("Binarización Parcial"), this)),
      edNumCond_(new QLineEdit(this)),
      gridCod_(new QTableWidget(0, 2, this)) {
    setWindowTitle(QStringLiteral("Condiciones de Binarización"));
    completa_->setObjectName(QStringLiteral("Completa"));
    parcial_->setObjectName(QStringLiteral("Parcial"));
    edNumCond_->setObjectName(QStringLiteral("EdNumCond"));
    gridCod_->setObjectName(QStringLiteral("gridCod"));
    gridCod_->setHorizontalHeaderLabels({QStringLiteral("Nombre"), QStringLiteral("Valor")});
    gridCod_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridCod_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridCod_->horizontalHeader()->setStretchLastSection(true);
    completa_->setChecked(true);
    edNumCond_->hide();
    gridCod_->hide();
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(completa_);
    columna->addWidget(parcial_);
    columna->addWidget(edNumCond_);
    columna->addWidget(gridCod_, 1);
    columna->addLayout(BarraAceptar(this));
    ConectarBarraAceptar(this, [this] { accept(); });
    connect(completa_, &QRadioButton::toggled, this, &TFormBinProd::RadioClick);
    connect(gridCod_, &QTableWidget::cellClicked, this, [this](int fila, int) { gridCodClick(fila); });
    resize(360, 400);
    RestaurarGeometria(this, QStringLiteral("TFormBinProd"));
    TraducirFormulario(this);
}

void TFormBinProd::RadioClick() {
    const bool parcial = parcial_->isChecked();
    edNumCond_->setVisible(parcial);
    gridCod_->setVisible(parcial);
    if (!parcial) return;
    gridCod_->setRowCount(variable_.NumCodigos());
    for (int c = 0; c < variable_.NumCodigos(); ++c) {
        gridCod_->setItem(c, 0, new QTableWidgetItem(QString::fromStdString(variable_.EtiquetaCodigo(c))));
        gridCod_->setItem(c, 1, new QTableWidgetItem(QString::fromStdString(variable_.DefinicionCodigo(c))));
    }
}

void TFormBinProd::gridCodClick(int fila) {
    const QTableWidgetItem* item = gridCod_->item(fila, 1);
    if (!item) return;
    edNumCond_->setText(QString::fromStdString(
        AnadirCodigoCaja(edNumCond_->text().toStdString(), item->text().toStdString())));
}

std::vector<std::string> TFormBinProd::Codigos() const {
    return CodigosBinarizacion(parcial_->isChecked(), edNumCond_->text().toStdString());
}
