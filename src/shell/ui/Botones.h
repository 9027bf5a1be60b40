#pragma once
// A named push button with its hint, as the forms' button bars build them:
// with the texts as given (forms that translate themselves afterwards pass
// the Spanish), or with the Spanish texts translated first (table windows).
#include <QString>

class QPushButton;
class QWidget;

QPushButton* BotonTabla(const QString& texto, const char* nombre, QWidget* padre, const char* pista = nullptr);
// The texts are UTF-8; no hint when ayuda is null.
QPushButton* BotonTabla(QWidget* padre, const char* nombre, const char* texto, const char* ayuda);
