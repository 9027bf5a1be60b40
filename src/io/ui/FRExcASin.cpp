/*
 * Gathers a list of workbooks, a source variable and three column numbers, and hands them to
 * ExcelASinonimo to change the current study. The buttons edit the list, and accepting reads the
 * widgets directly, with no copy of the choices kept elsewhere. The window closes once the import
 * reports success.
 */
#include "io/ui/FRExcASin.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "io/ExcelASinonimo.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

namespace {

const char kNombre[] = "TFormExcASin";

}  // namespace

TFormExcASin::TFormExcASin(QWidget* owner, SelectorLibros selector)
    : TDialogo(owner, kNombre), selector_(std::move(selector)) {
    listBoxExc_ = new QListWidget(this);
    listBoxExc_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listBoxExc_->setProperty("textosLargos", true);
    auto* speedButton1 = new QPushButton(QStringLiteral("Cargar .xls"), this);
    auto* speedButton3 = new QPushButton(QStringLiteral("Borrar .xls"), this);
    comboBoxVar_ = new QComboBox(this);
    comboBoxVar_->setProperty("sinTraducir", true);  // the study's variable names
    const TEstudi& e = EstudioActual();
    // Variables are added in study order, so the index of an entry is the number of its variable.
    // SpeedButton2Click relies on this; sorting or filtering the list would pick the wrong
    // variable.
    for (int v = 0; v < e.NumVariables(); ++v) comboBoxVar_->addItem(QString::fromStdString(e.NombreVariable(v)));
    // Starts with nothing chosen, so the user has to pick a variable: accepting does nothing while
    // the index is negative.
    comboBoxVar_->setCurrentIndex(-1);
    const auto numero = [this](const QString& texto) {
        auto* edit = new QLineEdit(texto, this);
        // The pattern takes digits alone but also an empty field, so that it can be cleared while
        // typing; emptiness is tested on accepting.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        return edit;
    };
    labEditC_ = numero(QStringLiteral("4"));
    labEditNom_ = numero(QStringLiteral("5"));
    labEditVal_ = numero(QStringLiteral("6"));
    auto* speedButton2 = new QPushButton(QStringLiteral("Aceptar"), this);

    auto* botonesLista = new QVBoxLayout;
    botonesLista->addWidget(speedButton1);
    botonesLista->addWidget(speedButton3);
    botonesLista->addStretch();
    auto* lista = new QHBoxLayout;
    lista->addWidget(listBoxExc_, 1);
    lista->addLayout(botonesLista);
    auto* formulario = new QFormLayout;
    formulario->addRow(QStringLiteral("Selecciona variable origen:"), comboBoxVar_);
    formulario->addRow(QStringLiteral("C "), labEditC_);
    formulario->addRow(QStringLiteral("Nom Codis "), labEditNom_);
    formulario->addRow(QStringLiteral("Valor Codis "), labEditVal_);
    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(speedButton2);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(lista, 1);
    columna->addLayout(formulario);
    columna->addLayout(abajo);
    connect(speedButton1, &QPushButton::clicked, this, &TFormExcASin::SpeedButton1Click);
    connect(speedButton3, &QPushButton::clicked, this, &TFormExcASin::SpeedButton3Click);
    connect(speedButton2, &QPushButton::clicked, this, &TFormExcASin::SpeedButton2Click);
    resize(560, 460);
    // Comes after resize, so that a stored geometry can replace the default size.
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
    setWindowTitle(Tr(QStringLiteral("Excel a Sinónimo")));
}

void TFormExcASin::SpeedButton1Click() {
    QStringList libros;
    // An installed selector takes the place of the dialog. Either way a cancel leaves libros empty
    // and the list as it was.
    if (selector_) {
        libros = selector_();
    } else {
        const auto dialogo = NuevoDialogoFichero(this, ModoFichero::Abrir, Tr(QStringLiteral("Cargar .xls")), QString(),
                                                 Tr(QStringLiteral("Hoja Excel (*.xls *.xlsx)")));
        dialogo->setFileMode(QFileDialog::ExistingFiles);
        if (dialogo->exec() == QDialog::Accepted) libros = dialogo->selectedFiles();
    }
    // Books are appended to those already listed, and one loaded twice appears twice.
    listBoxExc_->addItems(libros);
}

// Deleting a QListWidgetItem takes it out of its list. selectedItems returns a separate list of
// pointers, so the deletions do not disturb the walk.
void TFormExcASin::SpeedButton3Click() { qDeleteAll(listBoxExc_->selectedItems()); }

// With no book, no variable or a blank column field it returns without a message and leaves the
// dialog open.
void TFormExcASin::SpeedButton2Click() {
    if (listBoxExc_->count() == 0 || comboBoxVar_->currentIndex() < 0 || labEditC_->text().isEmpty() ||
        labEditNom_->text().isEmpty() || labEditVal_->text().isEmpty())
        return;
    std::vector<std::string> libros;
    for (int i = 0; i < listBoxExc_->count(); ++i) libros.push_back(listBoxExc_->item(i)->text().toStdString());
    const ColumnasSinonimo columnas{labEditC_->text().toInt(), labEditNom_->text().toInt(), labEditVal_->text().toInt()};
    // On failure the dialog stays open with its entries, ready for another try.
    if (!ExcelASinonimo(EstudioActual(), libros, comboBoxVar_->currentIndex(), columnas)) return;
    // The cast gives null when the owner is not the main window; the refresh is then skipped and
    // the dialog still closes.
    if (auto* principal = qobject_cast<TFormPrinc*>(parentWidget())) principal->RefrescarEstudio();
    accept();
}
