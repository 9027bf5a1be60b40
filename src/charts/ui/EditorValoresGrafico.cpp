/*
 * Shows a chart's values in an editable grid and writes them back on request: row 0 holds the
 * point legends, column 0 the series legends, and the other cells one value each. The constructor
 * copies the model into cell texts, and from then on the dialog works on those texts alone.
 * Guardar, called by the owner once the dialog is accepted, parses them into a model. Display,
 * checking and saving share the workspace's decimal sign, so a text the grid accepts is read the
 * same way when saved.
 */
#include "charts/ui/EditorValoresGrafico.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/NumberFormat.h"
#include "shell/ui/Botones.h"
#include "shell/ui/Traductor.h"
#include "study/Workspace.h"

namespace {

char Decimal() { return CurrentWorkspace().Regional.decimal; }

// A value that can't be drawn, such as a missing one, becomes an empty cell.
QString Texto(double v) {
    return ValorDibujable(v) ? QString::fromStdString(numfmt::FloatToStr(v, Decimal())) : QString();
}

// A cell without an item yields null in Qt; this reads it as empty text.
QString Celda(const QTableWidget* t, int fila, int col) {
    const QTableWidgetItem* i = t->item(fila, col);
    return i ? i->text() : QString();
}

}  // namespace

EditorValoresGrafico::EditorValoresGrafico(const ChartModel& g, QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("EditorValoresGrafico"));
    setWindowTitle(Tr(QStringLiteral("Editor de datos")));
    rejilla_ = new QTableWidget(g.NSeries() + 1, g.NValues() + 1, this);
    rejilla_->setObjectName(QStringLiteral("rejillaValores"));
    rejilla_->horizontalHeader()->hide();
    rejilla_->verticalHeader()->hide();
    for (int p = 0; p < g.NValues(); ++p) rejilla_->setItem(0, p + 1, new QTableWidgetItem(QString::fromStdString(g.LeyendaPunto(p))));
    for (int s = 0; s < g.NSeries(); ++s) {
        rejilla_->setItem(s + 1, 0, new QTableWidgetItem(QString::fromStdString(g.LeyendaSerie(s))));
        for (int p = 0; p < g.NValues(); ++p) rejilla_->setItem(s + 1, p + 1, new QTableWidgetItem(Texto(g.Valor(s, p))));
    }
    // Keeps each value cell's text as its last good one, to be restored when an entry is refused.
    // It runs before the connection below, so filling the grid doesn't set off the check.
    for (int s = 1; s < rejilla_->rowCount(); ++s)
        for (int p = 1; p < rejilla_->columnCount(); ++p)
            rejilla_->item(s, p)->setData(Qt::UserRole, rejilla_->item(s, p)->text());
    // A value cell takes a number or nothing; any other text is refused and the cell keeps its value.
    connect(rejilla_, &QTableWidget::itemChanged, this, [](QTableWidgetItem* i) {
        if (i->row() == 0 || i->column() == 0) return;
        double v = 0;
        const QString texto = i->text().trimmed();
        // Both branches change the item and so emit itemChanged again. The second pass finds valid
        // text equal to what is stored, and as setting an equal value emits nothing, it ends
        // there.
        if (texto.isEmpty() || numfmt::ParseNumber(texto.toStdString(), Decimal(), v))
            i->setData(Qt::UserRole, i->text());
        else
            i->setText(i->data(Qt::UserRole).toString());
    });
    auto* esquina = new QTableWidgetItem;
    esquina->setFlags(Qt::NoItemFlags);
    rejilla_->setItem(0, 0, esquina);
    auto* botones = new QDialogButtonBox(this);
    AnadirAceptarCancelar(botones, this);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(rejilla_);
    capas->addWidget(botones);
    resize(640, 360);
}

void EditorValoresGrafico::Guardar(ChartModel& g) const {
    const int series = rejilla_->rowCount() - 1;
    const int puntos = rejilla_->columnCount() - 1;
    std::vector<double> x;
    // The X values aren't in the grid, so they are copied out before the model is reopened and put
    // back afterwards. That works only if the model has the grid's size; otherwise they are not
    // carried over.
    const bool conX = g.HayValoresX() && g.NSeries() == series && g.NValues() == puntos;
    for (int s = 0; conX && s < series; ++s)
        for (int p = 0; p < puntos; ++p) x.push_back(g.ValorX(s, p));
    g.AbrirValores(series, puntos);
    if (conX) g.AbrirValoresX(series, puntos);
    for (int p = 0; p < puntos; ++p) g.FijarLeyendaPunto(p, Celda(rejilla_, 0, p + 1).toStdString());
    for (int s = 0; s < series; ++s) {
        g.FijarLeyendaSerie(s, Celda(rejilla_, s + 1, 0).toStdString());
        for (int p = 0; p < puntos; ++p) {
            double v = 0;
            const std::string t = Celda(rejilla_, s + 1, p + 1).trimmed().toStdString();
            // A cell that doesn't parse gets no FijarValor, so that value stays as AbrirValores
            // left it.
            if (numfmt::ParseNumber(t, Decimal(), v)) g.FijarValor(s, p, v);
            // X values were collected series by series: with 4 points, series 2 and point 1 are at
            // 2 * 4 + 1 = 9.
            if (conX) g.FijarValorX(s, p, x[static_cast<std::size_t>(s * puntos + p)]);
        }
    }
    g.CerrarValores();
    g.CerrarValoresX();
}
