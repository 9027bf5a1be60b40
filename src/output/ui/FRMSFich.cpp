/*
 * Lists the files created by the Office output and opens the ones the user picks. At program start
 * a callback is installed that creates the window on demand, fills it from FicherosCreados and
 * runs it modally. Closing it empties both the window's list and the shared one, so each showing
 * starts from the files created since.
 */
#include "output/ui/FRMSFich.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "output/office/ColaOffice.h"
#include "shell/ui/Traductor.h"

TFormMSFich::TFormMSFich(QWidget* owner) : QDialog(owner), lista_(new QListWidget(this)) {
    setObjectName(QStringLiteral("TFormMSFich"));
    setWindowTitle(QStringLiteral("Ficheros creados"));
    lista_->setObjectName(QStringLiteral("ListBoxFich"));
    lista_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lista_->setProperty("textosLargos", true);
    connect(lista_, &QListWidget::itemDoubleClicked, this, &TFormMSFich::ListBoxFichDblClick);
    auto* botones = new QDialogButtonBox(this);
    QPushButton* aceptar = botones->addButton(QStringLiteral("&Aceptar"), QDialogButtonBox::AcceptRole);
    aceptar->setObjectName(QStringLiteral("btnAceptar"));
    aceptar->setDefault(true);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(lista_, 1);
    columna->addWidget(botones);
    resize(420, 300);
    TraducirFormulario(this);
}

void TFormMSFich::AnadirFichero(const QString& texto) { lista_->addItem(texto); }

void TFormMSFich::Llenar() {
    lista_->clear();
    // Keeps the order of FicherosCreados, because row numbers are later used as positions in it.
    for (const FicheroCreado& f : FicherosCreados()) AnadirFichero(QString::fromStdString(f.nombre));
}

// Opens the whole selection, not just the row clicked: with rows 0 and 2 selected it passes {0,
// 2}.
void TFormMSFich::ListBoxFichDblClick() {
    std::vector<int> elegidos;
    for (int i = 0; i < lista_->count(); ++i)
        if (lista_->item(i)->isSelected()) elegidos.push_back(i);
    AbrirFicherosCreados(elegidos);
}

// OK, Escape and the close button all end in done, so the clean-up belongs here.
void TFormMSFich::done(int resultado) {
    lista_->clear();
    VaciarFicherosCreados();
    QDialog::done(resultado);
}

namespace {

// Initialising this constant installs the callback before main; no widget is built until the
// callback runs.
const bool kMostradorInstalado = [] {
    InstalarMostradorFicherosCreados([] {
        static QPointer<TFormMSFich> ventana;
        // The active window owns the dialog and may destroy it; QPointer then reads null and a new
        // one is made.
        if (!ventana) ventana = new TFormMSFich(QApplication::activeWindow());
        ventana->Llenar();
        ventana->exec();
    });
    return true;
}();

}  // namespace
