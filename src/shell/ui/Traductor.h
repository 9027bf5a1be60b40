#pragma once
// The translation component of every form: captions, texts, hints, titles,
// tab names and list items pass through the interface language's dictionary.
// The Spanish text is kept on each object, so a form can be translated again
// when the language changes.
#include <QString>
#include <QStringList>
#include <string>

class QObject;
class QWidget;

// Makes codigo the interface language of the running program: the program's
// catalogues, the formula texts, the regional separators and Qt's own
// catalogue (the texts of its file dialogs and standard buttons), which
// windows open meanwhile take at once. A missing catalogue gives Spanish.
void AplicarIdioma(const std::string& codigo);
// The Qt catalogue loaded for the interface language; empty when none.
QString CatalogoQt();

// The text in the interface language.
QString Tr(const QString& espanol);
// A message in the interface language: whole, or each line that has an entry.
QString TrMensaje(const QString& espanol);
// Translates the form and everything in it.
void TraducirFormulario(QWidget* formulario);
// The Spanish texts that TraducirFormulario translates in the form.
QStringList TextosTraducibles(QWidget* formulario);
