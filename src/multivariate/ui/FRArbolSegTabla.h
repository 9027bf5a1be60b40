#pragma once
// "Arbol de segmentación de tabla Jhi²": the numbered result window of a
// chi-square segmentation of a table, holding its tree. The page control
// "pantalla" shows the description of every segment ("Resultados"), the
// code table (its tab hidden, printed with the rest) and the tree as an
// outline; printing of the active page or of all, copy, select all and
// sending the active page to the results.
#include <QWidget>
#include <string>
#include <vector>

#include "multivariate/ResultadoArbolJhi.h"
#include "output/ui/VentanaImprimible.h"
#include "shell/ui/ComandosVentanaResultado.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class PanelRejillaTabla;

class TFormArbolSegTabla : public QWidget, public VentanaResultado, public VentanaImprimible {
    Q_OBJECT
public:
    explicit TFormArbolSegTabla(TResultadoArbolSegTabla& resultado, QWidget* parent = nullptr);
    ~TFormArbolSegTabla() override;

    QString PonerTitulo() const;
    QTabWidget* Pantalla() const { return pantalla_; }
    QPlainTextEdit* MemoRes() const { return memoRes_; }
    PanelRejillaTabla* TablaCod() const { return tablaCod_; }
    QTreeWidget* TreeView() const { return arbol_; }
    QLabel* LabelAsterisc() const { return asterisco_; }
    QPushButton* Boton(const char* nombre) const;
    // The outline as text, then a line with a CR and the asterisk's line.
    std::vector<std::string> TextoArbol() const;

    void btnInfoClick();
    void btnImpClick();
    void ImprimirTodo();
    void Copiar();
    void SeleccionarTodo();

    void Imprimir(bool& preguntar) override;
    void VistaPrevia() override {}
    void EnviarAResultados() override { btnInfoClick(); }
    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Otra; }
    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

private:
    void Montar();
    void LlenarArbol();
    void ImprimirPagina(int indice);

    TResultadoArbolSegTabla& resultado_;
    QTabWidget* pantalla_ = nullptr;
    QPlainTextEdit* memoRes_ = nullptr;
    PanelRejillaTabla* tablaCod_ = nullptr;
    QTreeWidget* arbol_ = nullptr;
    QLabel* asterisco_ = nullptr;
};
