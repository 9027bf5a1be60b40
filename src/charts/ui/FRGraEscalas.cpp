/*
 * Lets the user pick which scale entries to contrast, and draws the profile of one entry as a
 * marked line chart. The dialog gathers names in its second list and turns them into elegidas_ on
 * accepting, which the caller then reads through Elegidas. The chart window is independent of the
 * dialog: it receives a computed profile and a name, and is filled completely in its constructor.
 */
#include "charts/ui/FRGraEscalas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "charts/ConfiguracionGrafico.h"
#include "charts/ui/ChartWidget.h"
#include "shell/Traduccion.h"
#include "shell/ui/Traductor.h"

namespace {

constexpr int kAyuda = 6;
constexpr std::uint32_t kBitPuntos = 0x100;
constexpr int kTamanoMarca = 5;

QListWidget* Lista(QWidget* padre, const char* nombre) {
    auto* l = new QListWidget(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setProperty("textosLargos", true);
    return l;
}

QGroupBox* Grupo(QWidget* padre, const char* titulo, QListWidget* lista) {
    auto* g = new QGroupBox(Tr(QString::fromUtf8(titulo)), padre);
    auto* capa = new QVBoxLayout(g);
    capa->addWidget(lista);
    return g;
}

QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

// The match covers the whole text and is case sensitive, so "Edad" does not count as present when
// the list holds "edad".
bool Contiene(const QListWidget* l, const QString& texto) { return !l->findItems(texto, Qt::MatchExactly).isEmpty(); }

}  // namespace

TFormGraEscDlg::TFormGraEscDlg(QWidget* owner, const std::vector<std::string>& escalas) : QDialog(owner) {
    setObjectName(QStringLiteral("TFormGraEscDlg"));
    setWindowTitle(Tr(QStringLiteral("Gráfico de perfil")));
    listBoxVar_ = Lista(this, "ListBoxVar");
    listBoxCon_ = Lista(this, "ListBoxCon");
    for (const std::string& n : VariablesContrasteEscalas(escalas)) listBoxVar_->addItem(QString::fromStdString(n));
    QPushButton* aCon = Boton(this, "btnVarFil", QStringLiteral(">"));
    QPushButton* aVar = Boton(this, "btnFilVar", QStringLiteral("<"));
    connect(aCon, &QPushButton::clicked, this, &TFormGraEscDlg::btnVarFilClick);
    connect(aVar, &QPushButton::clicked, this, &TFormGraEscDlg::btnFilVarClick);
    totalCheck_ = new QCheckBox(Tr(QStringLiteral("Con el total")), this);
    totalCheck_->setObjectName(QStringLiteral("TotalCheck"));
    // Setting the visibility explicitly here is what OKBtnClick later tests through isHidden to
    // decide whether the total can be chosen.
    totalCheck_->setVisible(TotalEscalasPosible(escalas));
    QPushButton* ok = Boton(this, "OKBtn", Tr(QStringLiteral("&Aceptar")));
    QPushButton* cancelar = Boton(this, "CancelBtn", Tr(QStringLiteral("&Cancelar")));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TFormGraEscDlg::OKBtnClick);
    connect(cancelar, &QPushButton::clicked, this, &TFormGraEscDlg::CancelBtnClick);

    auto* flechas = new QVBoxLayout;
    flechas->addStretch();
    flechas->addWidget(aCon);
    flechas->addWidget(aVar);
    flechas->addStretch();
    auto* listas = new QHBoxLayout;
    listas->addWidget(Grupo(this, "Variables", listBoxVar_));
    listas->addLayout(flechas);
    listas->addWidget(Grupo(this, "Variables a contrastar", listBoxCon_));
    auto* botones = new QHBoxLayout;
    botones->addWidget(totalCheck_);
    botones->addStretch();
    botones->addWidget(ok);
    botones->addWidget(cancelar);
    auto* capas = new QVBoxLayout(this);
    capas->addLayout(listas);
    capas->addLayout(botones);
}

// Copies the selected names and leaves them in the source list. The Contiene test keeps a name
// already chosen from entering twice, and the new ones are appended in list order, not in the
// order of selection.
void TFormGraEscDlg::btnVarFilClick() {
    for (int i = 0; i < listBoxVar_->count(); ++i) {
        const QListWidgetItem* item = listBoxVar_->item(i);
        if (item->isSelected() && !Contiene(listBoxCon_, item->text())) listBoxCon_->addItem(item->text());
    }
}

void TFormGraEscDlg::btnFilVarClick() {
    // The texts must be copied before the items are deleted. Deleting a QListWidgetItem also takes
    // it out of its list, so no separate removal is needed.
    for (const QListWidgetItem* item : listBoxCon_->selectedItems()) listBoxVar_->addItem(item->text());
    qDeleteAll(listBoxCon_->selectedItems());
}

void TFormGraEscDlg::OKBtnClick() {
    // Starting from empty keeps a second acceptance from adding to the entries of the first.
    elegidas_.clear();
    for (int i = 0; i < listBoxCon_->count(); ++i) elegidas_.push_back(listBoxCon_->item(i)->text().toStdString());
    // isHidden asks whether the box itself was hidden, whereas isVisible would also be false while
    // the dialog is not on screen. The total goes in after the loop, so it is the last entry: two
    // names and the total give three entries.
    if (!totalCheck_->isHidden() && totalCheck_->isChecked()) elegidas_.push_back(EntradaTotalEscalas());
    accept();
}

void TFormGraEscDlg::CancelBtnClick() {
    elegidas_.clear();
    reject();
}

TformGraEscalas::TformGraEscalas(const PerfilEscalas& perfil, const std::string& nombre, QWidget* parent)
    : MarcoGrafico("TformGraEscalas", kAyuda, parent), nombre_(nombre) {
    TChartFXCS& g = grafico()->Control();
    // The general configuration comes first, and the gallery, mask and marker size set below it
    // then prevail.
    ConfigurarGrafico(g, true, true);
    g.Gallery = kGalLineas;
    g.TypeMask &= ~kBitPuntos;
    g.MarkerSize = kTamanoMarca;
    LlenarGraficoPerfil(perfil, nombre_, g);
    grafico()->Actualizar();
}

QString TformGraEscalas::TituloVentana() const { return Tr(QStringLiteral("Gráfico")); }

QString TformGraEscalas::SufijoTitulo() const {
    return QString::fromStdString(" " + Traducir("de perfil de") + " " + nombre_);
}

// The title is read back from the control, so it depends on the chart having been filled, which
// the constructor does.
std::string TformGraEscalas::TituloResultados() const {
    return Traducir("Gráfico") + " " + grafico()->Control().GetTitle(2);
}
