/*
 * Shows the table's columns in one list and the chosen pairs in another, with buttons that
 * combine, delete and reset. Each action collects row numbers, hands them to pares_, which does
 * the work on the caller's lists, and then refills the pair list from it. The widgets hold no
 * pairs of their own, so a change to pares_ has to be followed by LlenarCombinaciones to be seen.
 */
#include "tables/ui/FRTestCol.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/Traductor.h"
#include "tables/ui/BotonesInformacion.h"

namespace {

// Fills the group box with a list that allows several rows to be selected at once. The group
// becomes the owner of both list and layout.
QListWidget* Lista(QGroupBox* grupo, const char* nombre) {
    auto* lista = new QListWidget(grupo);
    lista->setObjectName(QString::fromUtf8(nombre));
    lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    (new QVBoxLayout(grupo))->addWidget(lista);
    return lista;
}

// The label is translated, the object name is not, so the name can be used for lookup in any
// language.
QPushButton* Boton(QWidget* padre, const char* texto, const char* nombre) {
    auto* b = new QPushButton(Tr(QString::fromUtf8(texto)), padre);
    b->setObjectName(QString::fromUtf8(nombre));
    return b;
}

}  // namespace

// The second members come before the first ones in the parameters, while pares_ takes them the
// other way round. Both have the same type, so a swapped call would compile and turn every pair
// around. The lists must outlive the dialog.
TFormTestCol::TFormTestCol(QWidget* owner, TIntegerList& segundas, TIntegerList& primeras, int columnas)
    : QDialog(owner), pares_(primeras, segundas, columnas) {
    setObjectName(QStringLiteral("TFormTestCol"));
    setWindowTitle(Tr(QString::fromUtf8(kTituloParesColumnas)));
    auto* grupoColumnas = new QGroupBox(Tr(QStringLiteral("Columnas ")), this);
    columnas_ = Lista(grupoColumnas, "ListBoxCol1");
    auto* grupoComb = new QGroupBox(Tr(QStringLiteral("Combinación")), this);
    combinaciones_ = Lista(grupoComb, "ListBoxComb");
    QPushButton* combinar = Boton(this, "&Combinar", "btnComb");
    QPushButton* eliminar = Boton(this, "&Eliminar", "BitBtn2");
    QPushButton* restablecer = Boton(this, "Restablecer", "btnRest");
    // Opening goes through AbrirInformacion and not straight to pares_.Leer, because the pair list
    // has to be refilled after a read.
    const FilaBotonesInformacion botones = NuevaFilaBotonesInformacion(
        this, "Guardar definición de tabla", [this](const std::string& f) { pares_.Guardar(f); },
        [this](const std::string& f) { AbrirInformacion(f); });
    connect(combinar, &QPushButton::clicked, this, &TFormTestCol::btnCombClick);
    connect(eliminar, &QPushButton::clicked, this, &TFormTestCol::BitBtn2Click);
    connect(restablecer, &QPushButton::clicked, this, &TFormTestCol::btnRestClick);
    connect(botones.aceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(botones.cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* centro = new QVBoxLayout;
    centro->addStretch();
    centro->addWidget(combinar);
    centro->addWidget(eliminar);
    centro->addWidget(restablecer);
    centro->addStretch();
    auto* listas = new QHBoxLayout;
    listas->addWidget(grupoColumnas);
    listas->addLayout(centro);
    listas->addWidget(grupoComb);
    auto* capas = new QVBoxLayout(this);
    capas->addLayout(listas);
    capas->addLayout(botones.fila);
    // Row i stands for column i, counted from 0; btnCombClick relies on this when it passes row
    // numbers as column numbers.
    for (int i = 0; i < columnas; ++i) columnas_->addItem(QString::fromStdString(EtiquetaColumna(i)));
    LlenarCombinaciones();
}

// Rows follow the order of Etiquetas(), and BitBtn2Click passes their row numbers to Eliminar, so
// sorting or filtering the list would delete the wrong pairs.
void TFormTestCol::LlenarCombinaciones() {
    combinaciones_->clear();
    for (const std::string& e : pares_.Etiquetas()) combinaciones_->addItem(QString::fromStdString(e));
}

void TFormTestCol::btnCombClick() {
    std::vector<int> elegidas;
    // Walking the rows gives the columns in ascending order, whatever order they were clicked in:
    // selecting row 2 and then row 0 gives {0, 2}.
    for (int i = 0; i < columnas_->count(); ++i)
        if (columnas_->item(i)->isSelected()) elegidas.push_back(i);
    pares_.Combinar(elegidas);
    columnas_->clearSelection();
    LlenarCombinaciones();
}

void TFormTestCol::BitBtn2Click() {
    std::vector<int> elegidas;
    for (int i = 0; i < combinaciones_->count(); ++i)
        if (combinaciones_->item(i)->isSelected()) elegidas.push_back(i);
    // The row numbers are collected before anything is deleted, since the refill below discards
    // the rows and their selection.
    pares_.Eliminar(elegidas);
    LlenarCombinaciones();
}

void TFormTestCol::btnRestClick() {
    pares_.Restablecer();
    LlenarCombinaciones();
}

bool TFormTestCol::AbrirInformacion(const std::string& fichero) {
    const bool leido = pares_.Leer(fichero);
    // Runs after a failed read too, so the list shows what pares_ holds in either case.
    LlenarCombinaciones();
    return leido;
}
