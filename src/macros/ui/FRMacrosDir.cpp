/*
 * Lists the macro files of one folder with check boxes and hands the ticked ones to the
 * interpreter one after another. FijarCarpeta sets the folder, the rows and the state of the run
 * button together. Running joins the folder text with each row's name again, so the two must come
 * from the same call. The outcome stays in ejecutados_ and salir_ for the caller to read.
 */
#include "macros/ui/FRMacrosDir.h"

#include <QDir>
#include <memory>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "macros/EjecutarMacro.h"
#include "macros/Macro.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

const char kNombre[] = "TFormMacrosDirectorio";

}  // namespace

TFormMacrosDirectorio::TFormMacrosDirectorio(QWidget* owner, SelectorCarpeta selector)
    : TDialogo(owner, QString::fromUtf8(kNombre)),
      selector_(std::move(selector)),
      editCarpeta_(new QLineEdit(this)),
      lista_(new QListWidget(this)),
      btnCarpeta_(new QPushButton(QStringLiteral("&Directorio..."), this)),
      btnEjecutar_(new QPushButton(QStringLiteral("&Ejecutar"), this)),
      btnCerrar_(new QPushButton(QStringLiteral("&Cerrar"), this)) {
    setWindowTitle(QStringLiteral("Ficheros de macros de un directorio"));
    editCarpeta_->setReadOnly(true);
    editCarpeta_->setProperty("sinTraducir", true);
    lista_->setProperty("sinTraducir", true);
    auto* carpeta = new QHBoxLayout;
    carpeta->addWidget(new QLabel(QStringLiteral("Directorio:"), this));
    carpeta->addWidget(editCarpeta_, 1);
    carpeta->addWidget(btnCarpeta_);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btnEjecutar_);
    botones->addWidget(btnCerrar_);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(carpeta);
    columna->addWidget(new QLabel(QStringLiteral("Ficheros a ejecutar:"), this));
    columna->addWidget(lista_, 1);
    columna->addLayout(botones);
    btnEjecutar_->setDefault(true);
    // Stays off until FijarCarpeta finds a file to run.
    btnEjecutar_->setEnabled(false);
    connect(btnCarpeta_, &QPushButton::clicked, this, &TFormMacrosDirectorio::btnCarpetaClick);
    connect(btnEjecutar_, &QPushButton::clicked, this, &TFormMacrosDirectorio::btnEjecutarClick);
    connect(btnCerrar_, &QPushButton::clicked, this, &QDialog::reject);
    resize(460, 340);
    RestaurarGeometria(this, QString::fromUtf8(kNombre));
    TraducirFormulario(this);
}

void TFormMacrosDirectorio::FijarCarpeta(const QString& carpeta) {
    editCarpeta_->setText(carpeta);
    lista_->clear();
    const QStringList nombres = QDir(carpeta).entryList({QStringLiteral("*.mac"), QStringLiteral("*.eje"),
                                                         QStringLiteral("*.txt")},
                                                        QDir::Files, QDir::Name);
    for (const QString& n : nombres) {
        // Passing the list to the constructor already inserts the item. The check state has to be
        // set too, since an item without one shows no box.
        auto* item = new QListWidgetItem(n, lista_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // Depends on files being listed, not on ticks: with every box cleared the button still works,
    // and a run then leaves ejecutados_ at 0.
    btnEjecutar_->setEnabled(!nombres.isEmpty());
}

void TFormMacrosDirectorio::btnCarpetaClick() {
    const QString actual = editCarpeta_->text();
    QString carpeta;
    // A selector given to the constructor takes the place of the file dialog, so a folder can be
    // supplied without showing one.
    if (selector_) {
        carpeta = selector_(actual);
    } else {
        const std::unique_ptr<QFileDialog> d = NuevoDialogoFichero(this, ModoFichero::Abrir, windowTitle(), actual, {});
        d->setFileMode(QFileDialog::Directory);
        d->setOption(QFileDialog::ShowDirsOnly);
        if (d->exec() == QDialog::Accepted && !d->selectedFiles().isEmpty()) carpeta = d->selectedFiles().front();
    }
    // An empty answer means the choice was cancelled; the current folder and its ticks are kept.
    if (!carpeta.isEmpty()) FijarCarpeta(carpeta);
}

void TFormMacrosDirectorio::btnEjecutarClick() {
    // Both results are reset first, so they describe this run alone.
    ejecutados_ = 0;
    salir_ = false;
    // Lives until the method returns, so the mark covers the whole batch and not one file at a
    // time.
    MarcaEjecucionMacros marca;
    const QDir carpeta(editCarpeta_->text());
    for (int i = 0; i < lista_->count() && !salir_; ++i) {
        const QListWidgetItem* item = lista_->item(i);
        if (item->checkState() != Qt::Checked) continue;
        const ResultadoMacro r = EjecutarMacro(carpeta.filePath(item->text()).toStdString());
        // Counted before the result is examined, so a file that stops is included. With three
        // ticked files and the second incomplete, ejecutados_ ends at 2 and the third is not run.
        ++ejecutados_;
        salir_ = r.salir;
        if (!r.completa) break;
    }
    // The dialog closes itself only when a macro asked to end the program; after a normal or
    // interrupted run it stays open.
    if (salir_) accept();
}
