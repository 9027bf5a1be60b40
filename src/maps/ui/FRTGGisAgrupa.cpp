/*
 * Offers the given field names in a combo box and returns the position of the chosen one, so the
 * caller can map it back to its own list.
 */
#include "maps/ui/FRTGGisAgrupa.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "shell/ui/Botones.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

const char kNombre[] = "TFormTGGisAgrupa";
constexpr int kAyuda = 60;

}  // namespace

TFormTGGisAgrupa::TFormTGGisAgrupa(QWidget* owner, const std::vector<std::string>& campos)
    : TDialogo(owner, kNombre, kAyuda) {
    auto* grupo = new QGroupBox(QStringLiteral("Campo de agrupación"), this);
    cbCampos_ = new QComboBox(grupo);
    cbCampos_->setObjectName(QStringLiteral("cbCampos"));
    // The names are shown translated, which is why Elegido() gives a position and not the text;
    // the order of campos must be kept for it to match.
    for (const std::string& c : campos) cbCampos_->addItem(Tr(QString::fromStdString(c)));
    cbCampos_->setProperty("sinTraducir", true);
    // An empty list leaves nothing selected, and Elegido() then returns -1.
    cbCampos_->setCurrentIndex(campos.empty() ? -1 : 0);
    (new QVBoxLayout(grupo))->addWidget(cbCampos_);
    auto* caja = new QDialogButtonBox(this);
    AnadirAceptarCancelar(caja, this);
    connect(caja, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(grupo);
    columna->addWidget(caja);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
    setWindowTitle(Tr(QStringLiteral("Agrupación de campos GIS")));
}

int TFormTGGisAgrupa::Elegido() const { return cbCampos_->currentIndex(); }
