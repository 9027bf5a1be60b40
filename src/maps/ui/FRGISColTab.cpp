/*
 * Offers the column names in a list and reports the chosen one by its index in the vector passed
 * in. The caller runs the dialog and, once it is accepted, reads Elegida(), which looks at the
 * list's current selection.
 */
#include "maps/ui/FRGISColTab.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "shell/ui/Botones.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

const char kNombre[] = "TFormGISColTab";
constexpr int kAyuda = 60;

}  // namespace

TFormGISColTab::TFormGISColTab(QWidget* owner, int actual, const std::vector<std::string>& columnas)
    : TDialogo(owner, kNombre, kAyuda) {
    listBoxSel_ = new QListWidget(this);
    listBoxSel_->setObjectName(QStringLiteral("ListBoxSel"));
    listBoxSel_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listBoxSel_->setProperty("sinTraducir", true);
    listBoxSel_->setProperty("textosLargos", true);
    for (const std::string& c : columnas) listBoxSel_->addItem(QString::fromStdString(c));
    // An index outside the list, such as -1 for no current column, preselects nothing.
    if (actual >= 0 && actual < listBoxSel_->count()) listBoxSel_->item(actual)->setSelected(true);
    auto* caja = new QDialogButtonBox(this);
    AnadirAceptarCancelar(caja, this);
    connect(caja, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(listBoxSel_, 1);
    columna->addWidget(caja);
    resize(360, 320);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
    setWindowTitle(Tr(QStringLiteral("Columna de tabla")));
}

// The list allows several rows to be selected, but only the topmost counts: with rows 2 and 5
// selected the result is 2. It returns -1 when none is, so callers must check before indexing.
int TFormGISColTab::Elegida() const {
    for (int i = 0; i < listBoxSel_->count(); ++i)
        if (listBoxSel_->item(i)->isSelected()) return i;
    return -1;
}
