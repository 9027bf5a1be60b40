#pragma once
// The file dialogs of the "Guardar información" and "Abrir información"
// buttons that every dialog with a settings text has: the usual filter,
// extension and titles unless the dialog gives its own, and the name that
// saving proposes (the current study's, cut at its dot, and "-").
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

inline constexpr const char* kTituloAbrirInformacion = "Abrir información";
inline constexpr const char* kTituloGuardarInformacion = "Guardar información";
inline constexpr const char* kFiltroInformacion = "Archivos de texto (*.txt)|*.txt|Todos los archivos (*.*)|*.*";

struct PeticionInformacion {
    QString filtro = QString::fromUtf8(kFiltroInformacion);
    QString extension = QStringLiteral("txt");
    QString titulo{};             // the usual title when empty
    bool hastaPrimerPunto = false;  // the proposed name is cut at the study's first "."
};

// Answers a file; empty when cancelled. Tests install one.
using SelectorInformacion = std::function<QString(bool guardar, const QString& propuesto)>;
void FijarSelectorInformacion(SelectorInformacion selector);
// Answers the files of an open dialog that takes several; tests install one.
using SelectorVariasInformaciones = std::function<QStringList()>;
void FijarSelectorVariasInformaciones(SelectorVariasInformaciones selector);

// "Guardar información": a file to write, starting from the proposed name.
QString PedirGuardarInformacion(QWidget* dialogo, const PeticionInformacion& peticion = {});
// "Abrir información": an existing file, the name field cleared.
QString PedirAbrirInformacion(QWidget* dialogo, const PeticionInformacion& peticion = {});
// "Abrir información" picking several existing files; none when cancelled.
QStringList PedirAbrirVariasInformaciones(QWidget* dialogo, const PeticionInformacion& peticion = {});
