#pragma once
// A named push button with its hint, as the forms' button bars build them:
// with the texts as given (forms that translate themselves afterwards pass
// the Spanish), or with the Spanish texts translated first (table windows).
#include <QString>

class QDialog;
class QDialogButtonBox;
class QPushButton;
class QWidget;

QPushButton* BotonTabla(const QString& texto, const char* nombre, QWidget* padre, const char* pista = nullptr);
// The texts are UTF-8; no hint when ayuda is null.
QPushButton* BotonTabla(QWidget* padre, const char* nombre, const char* texto, const char* ayuda);
// "&Aceptar" (the default button, "btnAceptar") and "&Cancelar" translated into the box;
// Cancelar rejects the dialog, what Aceptar does is the caller's.
void AnadirAceptarCancelar(QDialogButtonBox* caja, QDialog* dialogo, const char* nombreCancelar = "btnCancelar");
