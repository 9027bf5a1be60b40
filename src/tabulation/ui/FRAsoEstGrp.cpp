/*
 * Picks statistics for the group tabulation, with several choices or just one depending on intra_.
 * Stored codes are not row numbers: ItemsSelectorGrupos turns them into rows on opening and
 * CodigosSelectorGrupos turns rows back on accepting, both with the same intra_ flag.
 */
#include "tabulation/ui/FRAsoEstGrp.h"

#include <QListWidget>

#include "shell/ui/Traductor.h"
#include "tabulation/TabGrpEstCel.h"

TformAsoEstGrp::TformAsoEstGrp(QWidget* owner, TIntegerList& estadisticos, bool intra)
    : TSelectorTabla(owner, "TformAsoEstGrp", "Estadísticos", "listboxEst", "Ninguno"),
      estadisticos_(estadisticos),
      intra_(intra) {
    for (const std::string& e : ElementosSelectorGrupos(intra_)) lista_->addItem(QString::fromStdString(e));
    if (intra_) lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    // With one choice the last item of the list stays chosen.
    for (int item : ItemsSelectorGrupos(estadisticos_, intra_)) {
        // In single selection each setCurrentRow replaces the row chosen before.
        if (intra_) lista_->setCurrentRow(item);
        else lista_->item(item)->setSelected(true);
    }
    TraducirFormulario(this);
}

void TformAsoEstGrp::btnAceptarClick() {
    std::vector<int> elegidos;
    for (int i = 0; i < lista_->count(); ++i)
        if (lista_->item(i)->isSelected()) elegidos.push_back(i);
    // The caller's list is replaced whole, so codes whose rows are no longer selected disappear.
    estadisticos_ = CodigosSelectorGrupos(elegidos, intra_);
    done(1);
}

void TformAsoEstGrp::SpeedButton1Click() {
    estadisticos_.Clear();
    done(1);
}
