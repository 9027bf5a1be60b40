#pragma once
// "Abrir tablas": the tables of a table library with their descriptions and
// kinds; the chosen ones open in their windows, print, or leave the file.
#include <QDialog>
#include <string>
#include <vector>

#include "tables/AbrirTablas.h"

class QTreeWidget;
class TFormPrinc;

class TformAbrTab : public QDialog {
    Q_OBJECT
public:
    // tablas: the file is a table library (the browser's only mode in use).
    TformAbrTab(TFormPrinc* principal, bool tablas, const std::string& fichero);

    // Lists the library; false when it could not, and the dialog then closes.
    bool FormShow();
    void btnAceptarClick();
    void listboxTablasDblClick();
    void btnBorrarClick();
    void btnImprimirClick();

    QTreeWidget* ListboxTablas() const { return lista_; }
    const TNavegadorTablas& Navegador() const { return navegador_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    // The chosen entries in ascending order; empty after the message.
    std::vector<int> Elegidas();
    void Llenar();
    void ImprimirTabla(int i, bool& preguntar);

    TFormPrinc* principal_;
    std::string fichero_;
    TNavegadorTablas navegador_;
    QTreeWidget* lista_;
    bool listada_ = false;
};

// Opens the browser on the file modally; nothing for an empty file.
void AbrirLibreriaTablas(TFormPrinc* principal, const std::string& fichero);
