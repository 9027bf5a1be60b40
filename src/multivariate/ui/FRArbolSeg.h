#pragma once
// "Resultado segmentación": the numbered result window of an AID or
// chi-square segmentation. Its page control "pantalla" holds the results
// text, the code table and the tree pages ("Segmento 1" and one page per
// segment shown apart); a menu per segment, zoom, printing of the active
// page or of all, copy, select all and sending to the results. In an
// interactive run it shows the tree while it grows and takes the finished
// result at the end; it owns the tree from then on.
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "multivariate/PaginasArbolSeg.h"
#include "multivariate/ResultadoArbolSeg.h"
#include "output/ui/VentanaImprimible.h"
#include "shell/ui/ComandosVentanaResultado.h"

class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class PanelRejillaTabla;
class TPaginaArbolSegQt;
class TFormPrinc;

class TFormArbolSeg : public QWidget, public VentanaResultado, public VentanaImprimible {
    Q_OBJECT
public:
    // The window over a tree that is still growing.
    TFormArbolSeg(Nodo& raiz, TipoSegmentacion tipo, int total, const std::string& dependiente,
                  QWidget* parent = nullptr);
    // The window over a finished segmentation, which it holds.
    explicit TFormArbolSeg(TResultadoArbolSeg& resultado, QWidget* parent = nullptr);
    ~TFormArbolSeg() override;

    // The finished result: the texts, the code table, the pages by levels.
    void Completar(TResultadoArbolSeg& resultado);
    // The first page laid out for the tree as it stands and repainted.
    void AjustarPagina();

    QString TituloVentana() const;
    QTabWidget* Pantalla() const { return pantalla_; }
    QPlainTextEdit* MemoRes() const { return memoRes_; }
    PanelRejillaTabla* TablaCod() const { return tablaCod_; }
    TPaginaArbolSegQt* PaginaArbol(int i) const { return paginasQt_[static_cast<std::size_t>(i)]; }
    int NumPaginasArbol() const { return static_cast<int>(paginasQt_.size()); }
    TPaginasArbolSeg& Paginas() { return paginas_; }
    QPushButton* Boton(const char* nombre) const;
    QMenu* MenuNodo() const { return menuNodo_; }
    Nodo* NodoActual() const { return actual_; }

    void btnZoomClick();
    void btnZoomMenosClick();
    void btnInfoClick();
    void btnImpClick();
    void Visualizar1Click();
    void MosOtraPagClick();
    void IrAtrasClick();
    // The menu of a node of the active tree page, its choices enabled.
    void MenuDeNodo(Nodo* nodo, const QPoint& donde);
    // A node of the page: its information, view-only; another page's: that page.
    void DobleClic(Nodo* nodo);
    void ImprimirTodo();
    void Copiar();
    void SeleccionarTodo();

    void Imprimir(bool& preguntar) override;
    void VistaPrevia() override {}
    void EnviarAResultados() override { btnInfoClick(); }
    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Otra; }
    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Montar();
    void AnadirPaginaQt(::PaginaArbol& pagina, const QString& titulo);
    TPaginaArbolSegQt* PaginaActiva() const;
    void ActualizarBotones();
    void ImprimirPagina(int indice);
    void ImprimirArbol(TPaginaArbolSegQt& pagina);

    Nodo& raiz_;
    TipoSegmentacion tipo_;
    int total_;
    std::string dependiente_;
    TResultadoArbolSeg* resultado_ = nullptr;
    TPaginasArbolSeg paginas_;
    QTabWidget* pantalla_ = nullptr;
    QPlainTextEdit* memoRes_ = nullptr;
    PanelRejillaTabla* tablaCod_ = nullptr;
    std::vector<TPaginaArbolSegQt*> paginasQt_;
    QMenu* menuNodo_ = nullptr;
    Nodo* actual_ = nullptr;
};

// Opens the window in the main window over a growing tree; null without a main window.
TFormArbolSeg* AbrirArbolSegmentacion(DatosSegmentacion& datos);
