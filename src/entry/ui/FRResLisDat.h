#pragma once
// "Lista de datos": a listing of records of the current study over all its
// variables, a numbered result window of the table kind. It answers the
// result-window commands caption (through the main window's numbering),
// print, copy, select all and the study's font, each through its own routine,
// and none of the Office, results or text exports. Its own buttons choose the
// variables listed as columns and send the listing to the results. The
// listing keeps the record numbers it lists and reads their values from the
// study when drawn. TformLisDat is the same window.
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/FuncionInstalada.h"

class ModeloListaDatos;
class QPrinter;
class TRejillaVirtual;

class TformResLisDat : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kTitulo = "Lista de datos";

    // The records listed, in order; with etiquetas the values show as code labels.
    TformResLisDat(QWidget* parent, std::vector<int> registros, bool etiquetas);
    ~TformResLisDat() override;

    // The selected cells with the header row and the record numbers, as
    // tab-separated text on the clipboard.
    void CopiarVentana();
    // Every listed cell.
    void SeleccionarTodoVentana();
    // The study's display font, drawn again.
    void AplicarFuenteVentana();
    // Asks for a printer and prints the whole listing.
    void ImprimirVentana();
    // Prints on the printer given, the header row and the record numbers on
    // every page; false when the printer could not start.
    bool Imprimir(QPrinter& impresora);
    // Asks the picker for the variables to list and lists them in its order.
    void ElegirColumnas();
    // "Ordenar tabla de datos": the sort dialog installed over the records,
    // then the listing drawn again.
    void OrdenarTabla();
    // Lists these study variables as the columns, in this order.
    void MostrarColumnas(std::vector<int> variables);
    // The listing as it is shown, one table titled "Lista de datos" in a block
    // of the results, with the loading notice meanwhile.
    void EnviarAResultados();

    TRejillaVirtual* Rejilla() const { return rejilla_; }

protected:
    void contextMenuEvent(QContextMenuEvent* evento) override;

private:
    void AplicarAnchos();

    std::unique_ptr<ModeloListaDatos> modelo_;
    TRejillaVirtual* rejilla_;
};

using TformLisDat = TformResLisDat;

// The sort dialog the listing's button opens, shown modally with the listing
// as owner; the transformation dialogs install it.
FuncionInstalada<void(QWidget*)>& DialogoOrdenarTabla();
