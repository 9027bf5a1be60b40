#pragma once
// The program's file dialogs: Qt's own, never the desktop's, so that they
// speak the interface language with the rest of the program; big enough for
// their columns to show whole on a 1366 x 768 screen.
#include <QString>
#include <QStringList>
#include <memory>

class QFileDialog;
class QWidget;

enum class ModoFichero { Abrir, Guardar };

// The dialog, not shown, opening in carpeta (a folder, or a file name to
// propose). A save dialog adds sufijo to a name typed without an extension.
std::unique_ptr<QFileDialog> NuevoDialogoFichero(QWidget* owner, ModoFichero modo, const QString& titulo,
                                                 const QString& carpeta, const QString& filtro,
                                                 const QString& sufijo = {});
// Runs that dialog modally: the chosen file, or empty when cancelled.
QString PedirFichero(QWidget* owner, ModoFichero modo, const QString& titulo, const QString& carpeta,
                     const QString& filtro, const QString& sufijo = {});
// An open dialog that lets the user pick several existing files: the files
// chosen, or none when cancelled.
QStringList PedirFicheros(QWidget* owner, const QString& titulo, const QString& carpeta, const QString& filtro);
