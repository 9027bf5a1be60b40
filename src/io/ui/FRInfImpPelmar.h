#pragma once
// "Importando de Pelmar DOS...": the report of a Pelmar import, written line
// by line while it runs and kept in view over the main window meanwhile. It
// refuses to close until the import has ended (Terminar); then the report
// can be printed on the text printer and its selection copied.
#include <QDialog>
#include <string>
#include <vector>

#include "io/ImpPelmarInforme.h"

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

class TformInfImpPelmar : public QDialog, public TInformePelmar {
    Q_OBJECT
public:
    explicit TformInfImpPelmar(QWidget* owner);

    QGroupBox* panelInforme() const { return panelInforme_; }
    QPlainTextEdit* editInforme() const { return editInforme_; }
    QPushButton* btnImprimir() const { return btnImprimir_; }
    QPushButton* btnCopiar() const { return btnCopiar_; }

    void Anadir(const std::string& linea) override;
    void CambiarUltima(const std::string& linea) override;
    void Atender() override;
    // The import has ended: printing and, when it went well, copying open up.
    void Terminar(bool bien);
    std::vector<std::string> Lineas() const;

    void btnCopiarClick();
    // On the given printer; false when nothing was printed.
    bool Imprimir(TImpresora& impresora);

protected:
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void reject() override;

private:
    void btnImprimirClick();

    QGroupBox* panelInforme_;
    QPlainTextEdit* editInforme_;
    QPushButton* btnImprimir_;
    QPushButton* btnCopiar_;
};
