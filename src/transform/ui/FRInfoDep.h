#pragma once
// "Información de depuración del estudio": the problems of a study check, one
// row each, the rows to repair marked "X" (a double click toggles the mark),
// the values of extra variables as further columns, the repair of the marked
// rows, copy and print. The report and its repair are the engine's
// (transform/DepurarFich.h).
#include "shell/ui/Dialogo.h"
#include "transform/DepurarFich.h"

class QLabel;
class TStringGrid;

class TFormInfoDep : public TDialogo {
    Q_OBJECT
public:
    TFormInfoDep(QWidget* owner, TInformeDepuracion& informe);

    // The grid filled again from the report's lines, every row marked.
    void Rellenar();
    void gridInfoDblClick(int fila);
    void btnRepararClick();
    // The extra columns: the variables chosen with the picker.
    void btnListaVarClick();
    void btnCopiarClick();
    void btnImprimirClick();
    void SeleccionarDatos();

    TStringGrid* gridInfo() const { return gridInfo_; }
    QLabel* PanelBotones() const { return panel_; }
    const TInformeDepuracion& Informe() const { return informe_; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    TInformeDepuracion& informe_;
    TStringGrid* gridInfo_;
    QLabel* panel_;
};
