#pragma once
// The value editor of a chart: a grid whose first row holds the point
// legends, whose first column holds the series legends and whose cells hold
// the values (an empty cell is an empty value; a text that is no number is
// refused, the cell keeping its value). Guardar writes it back with
// the same counts; X values are kept.
#include <QDialog>

#include "charts/ChartModel.h"

class QTableWidget;

class EditorValoresGrafico : public QDialog {
    Q_OBJECT

public:
    EditorValoresGrafico(const ChartModel& g, QWidget* padre = nullptr);
    QTableWidget* Rejilla() const { return rejilla_; }
    void Guardar(ChartModel& g) const;

private:
    QTableWidget* rejilla_ = nullptr;
};
