/*
 * Builds Qt's own file dialog in one place and runs it for one file or for several.
 * NuevoDialogoFichero sets the mode first and then adjusts the inner views, and both Pedir
 * functions start from its result, which they own and destroy on return.
 */
#include "shell/ui/DialogoFichero.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QTreeView>

namespace {

constexpr int kAncho = 860;
constexpr int kAlto = 540;

// The name takes the room left by the size, type and date columns, which
// keep the width of their contents and titles.
void AjustarColumnas(QFileDialog& dialogo) {
    // Found by the object name Qt gives its inner view; if there is none, the columns keep Qt's
    // layout.
    auto* vista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!vista) return;
    QHeaderView* cabecera = vista->header();
    cabecera->setStretchLastSection(false);
    cabecera->setSectionResizeMode(QHeaderView::ResizeToContents);
    // This must follow the call for all sections, which would otherwise overwrite the stretch of
    // column 0.
    cabecera->setSectionResizeMode(0, QHeaderView::Stretch);
}

// The places on the left show their names whole.
void AjustarLugares(QFileDialog& dialogo) {
    auto* lugares = dialogo.findChild<QListView*>(QStringLiteral("sidebar"));
    if (!lugares) return;
    // Room for the widest name, the frame on both sides and a vertical scroll bar: 150 + 2 * 1 +
    // 14 gives a minimum of 166.
    lugares->setMinimumWidth(lugares->sizeHintForColumn(0) + 2 * lugares->frameWidth() +
                             lugares->verticalScrollBar()->sizeHint().width());
}

}  // namespace

std::unique_ptr<QFileDialog> NuevoDialogoFichero(QWidget* owner, ModoFichero modo, const QString& titulo,
                                                 const QString& carpeta, const QString& filtro,
                                                 const QString& sufijo) {
    auto dialogo = std::make_unique<QFileDialog>(owner, titulo, carpeta, filtro);
    // This comes before the adjustments below because the inner widgets they look for belong to
    // Qt's own dialog, not to a native one.
    dialogo->setOption(QFileDialog::DontUseNativeDialog);
    dialogo->setViewMode(QFileDialog::Detail);
    if (modo == ModoFichero::Guardar) {
        dialogo->setAcceptMode(QFileDialog::AcceptSave);
        dialogo->setFileMode(QFileDialog::AnyFile);
        dialogo->setDefaultSuffix(sufijo);
    } else {
        dialogo->setFileMode(QFileDialog::ExistingFile);
    }
    AjustarColumnas(*dialogo);
    AjustarLugares(*dialogo);
    dialogo->resize(kAncho, kAlto);
    return dialogo;
}

QString PedirFichero(QWidget* owner, ModoFichero modo, const QString& titulo, const QString& carpeta,
                     const QString& filtro, const QString& sufijo) {
    const std::unique_ptr<QFileDialog> dialogo = NuevoDialogoFichero(owner, modo, titulo, carpeta, filtro, sufijo);
    // Cancelling and accepting without a selection both give an empty string, so callers have one
    // case to test.
    if (dialogo->exec() != QDialog::Accepted || dialogo->selectedFiles().isEmpty()) return {};
    return dialogo->selectedFiles().front();
}

QStringList PedirFicheros(QWidget* owner, const QString& titulo, const QString& carpeta, const QString& filtro) {
    const std::unique_ptr<QFileDialog> dialogo = NuevoDialogoFichero(owner, ModoFichero::Abrir, titulo, carpeta, filtro);
    // Replaces the single-file mode that the builder set for opening, before the dialog runs.
    dialogo->setFileMode(QFileDialog::ExistingFiles);
    if (dialogo->exec() != QDialog::Accepted) return {};
    return dialogo->selectedFiles();
}
