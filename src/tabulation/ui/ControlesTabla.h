#pragma once
// The controls the table dialogs build alike: a named button with its hint,
// and a variable list with the type pictures that selects several items.
class QPushButton;
class QString;
class QWidget;
class TImageListBox;

QPushButton* BotonTabla(const QString& texto, const char* nombre, QWidget* padre, const char* pista = nullptr);
TImageListBox* ListaVariablesTabla(const char* nombre, QWidget* padre);
