#pragma once
// "Árbol": the numbered result window of an answer tree, "Arbol de
// respuestas" + " " + the first variable + "-" + the last + "-[n]". Its
// page "Resultado" holds the text of every node, its page "Árbol" the tree
// (leaves with their own picture); a right press on a node opens its
// information. Print (both pages from the main window), copy and select all.
#include <QWidget>
#include <string>
#include <vector>

#include "multivariate/ArbolRespuestas.h"
#include "output/ui/VentanaImprimible.h"
#include "shell/ui/ComandosVentanaResultado.h"

class QPlainTextEdit;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

class TFormArbolResp : public QWidget, public VentanaResultado, public VentanaImprimible {
    Q_OBJECT
public:
    explicit TFormArbolResp(TResultadoArbolResp& resultado, QWidget* parent = nullptr);
    ~TFormArbolResp() override;

    QString TituloVentana() const;
    QTabWidget* Paginas() const { return paginas_; }
    QPlainTextEdit* Texto() const { return texto_; }
    QTreeWidget* Arbol() const { return arbol_; }
    // The node behind a tree item; null for none.
    const TNodoResp* NodoDe(const QTreeWidgetItem* item) const;
    // The tree as text: one line per node, a tab per level.
    std::vector<std::string> TextoArbol() const;
    void MostrarNodo(const QTreeWidgetItem* item);
    void ImprimirPagina(int pagina);
    void Copiar();
    void SeleccionarTodo();

    void Imprimir(bool& preguntar) override;
    void VistaPrevia() override {}
    void EnviarAResultados() override {}
    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Otra; }
    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

private:
    void Llenar(const TNodoResp& nodo, QTreeWidgetItem* padre);

    TResultadoArbolResp& resultado_;
    QTabWidget* paginas_ = nullptr;
    QPlainTextEdit* texto_ = nullptr;
    QTreeWidget* arbol_ = nullptr;
    std::vector<const TNodoResp*> nodos_;
};
