#pragma once
// The results window "Resultados": the results document shown in a text
// browser, its menu (New, Open, Save, Close, Print), the delete and paste
// commands of the main window, and the results branch of the information
// tree. In Word or Excel mode a line above the page names the Office file
// of the results, which "Abrir en la aplicación de Office" opens. It lives for the whole run beside the main window; the document is
// the engine's (Resultados()), which every writer of results fills.
#include <QString>
#include <QTextBrowser>
#include <QWidget>
#include <functional>

#include "output/DocumentoResultados.h"
#include "output/ResultadosOffice.h"
#include "shell/ui/VentanasPermanentes.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTreeWidgetItem;
class TFormPrinc;

// Loads the document's pictures from their files, whatever blanks follow the name.
class TNavegadorResultados : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int tipo, const QUrl& nombre) override;
};

// Asks for a results file: to save (true) or to open, with the chosen filter
// index (0 page, 1 report) in and out; empty when cancelled.
using SelectorFicheroResultados = std::function<QString(bool guardar, int& filtro)>;

class TFormEditor : public QWidget,
                    public VistaResultados,
                    public AvisosResultadosOffice,
                    public TAbreFicherosPropios {
    Q_OBJECT
public:
    explicit TFormEditor(TFormPrinc* principal);
    ~TFormEditor() override;

    TNavegadorResultados* WebBrowser1() const { return navegador_; }
    QMenu* PopupMenu1() const { return popup_; }
    // The study's column limit, renewed at creation, at every showing and by the option dialogs.
    int LimiteColumnas = 10;

    void FormCreate();
    void FormShow();
    void Nuevo1Click();
    void AbrirClick();
    void GuardarClick();
    void c1Click();
    void Imprimir1Click();
    // True when the results were written.
    bool btnGuardarClick();
    // Pages and reports replace the results (a modified document is offered
    // its save first); studies and table libraries open as the main window
    // opens them, the results kept.
    void btnAbrirClick();
    void AbrirFicherosPropios() override { btnAbrirClick(); }
    void Borrar();
    void Pegar();
    // The macro command "ABRIR INFORME".
    bool CargarDocumento(const std::string& fichero);
    void FijarSelectorFichero(SelectorFicheroResultados selector) { selector_ = std::move(selector); }
    // The Office files asked for by Open and Save (filter 0 Word, 1 Excel).
    void FijarSelectorOffice(SelectorFicheroResultados selector) { selectorOffice_ = std::move(selector); }
    QLabel* LineaOffice() const { return lineaOffice_; }
    QAction* AbrirEnOffice() const { return abrirEnOffice_; }
    void AbrirEnOfficeClick();

    // The document's view.
    void PaginaRefrescada(const std::string& texto, std::size_t desde) override;
    void MostrarVentana() override;
    void TraerAlFrente(bool maximizar) override;
    void AgregarNodo(const std::string& texto, int indice) override;
    void ArbolResultados(const std::vector<NodoResultado>& nodos) override;

    // The Office results.
    void Escrito() override;
    void DocumentoMostrado(const std::string& fichero) override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void CrearMenu();
    void LeerModo();
    void MenuArbol(const QPoint& punto);
    QString PedirFichero(bool guardar, int& filtro);
    QString PedirFicheroOffice(bool guardar);
    void MostrarLineaOffice();
    bool GuardarAntesDeReemplazar();
    QTreeWidgetItem* NuevoNodo(const QString& texto, int indice, int imagen);

    TFormPrinc* principal_;
    TNavegadorResultados* navegador_;
    QMenuBar* barra_;
    QMenu* popup_;
    QLabel* lineaOffice_;
    QAction* abrirEnOffice_ = nullptr;
    std::size_t mostrado_ = std::string::npos;
    SelectorFicheroResultados selector_;
    SelectorFicheroResultados selectorOffice_;
};

// The main window's results window; null before it is made.
TFormEditor* FormEditorDe(const TFormPrinc& principal);
