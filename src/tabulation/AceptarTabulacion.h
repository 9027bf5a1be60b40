#pragma once
// The accept work of the tabulation dialog, headless: the checks in their
// order, the temporary coding of uncoded variables, the study's table texts,
// the tables once or per calculation-group combination or code, and the
// macro step and history entry of a definition that gave a table. The dialog
// (or a test, or a replay) fills the definition and calls Aceptar; Cerrar
// takes the temporary codes away when the dialog closes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tabulation/DefinicionTabulacion.h"

// Where a table that was defined goes; by default TTabulacion::Mostrar, by
// the study's table destination.
using EntregaTabla = std::function<void(std::unique_ptr<TTabulacion>)>;
// Where a "Clásica" cell table goes; by default TTabulaEstCel::Mostrar.
using EntregaTablaCeldas = std::function<void(std::unique_ptr<TTabulaEstCel>)>;

// ---- the steps the two tabulation dialogs' accepts share

// A table built goes to its destination, or by default to its Mostrar.
template <class Base, class Tabla>
void EntregarTabla(std::unique_ptr<Tabla> tabla, const std::function<void(std::unique_ptr<Base>)>& destino) {
    if (destino)
        destino(std::move(tabla));
    else
        tabla.release()->Mostrar(false);
}

// Kind 4 without columns, then no rows: the message and false.
bool ComprobarListasTabula(int tipo, const TListaTabula& columnas, const TListaTabula& filas);
// No selected record: the message and false.
bool ComprobarSeleccionTabula();
// A variable without codes that must not be processed: the message and false.
bool ComprobarCodificadasTabula(const TListaTabula& columnas, const TListaTabula& filas, const std::string& titulo);
// Every base of the lists exists and compiles; otherwise the first one is named.
bool ComprobarBasesTabula(const std::vector<const TListaTabula*>& listas, const std::string& titulo);
// No cell entry, or one without statistics: the message and false.
bool ComprobarCeldasTabula(const std::vector<TEntradaCeldaTabula>& celdas, const std::string& titulo);
// A pair statistic (T de Student, correlation, ratio) on one cell variable
// alone: the message and false.
bool ComprobarParesTabula(const std::vector<TEntradaCeldaTabula>& celdas, const std::string& titulo);
// The expression variables of the lists, each once.
TIntegerList ExpresionesTabula(const TListaTabula& columnas, const TListaTabula& filas,
                               const std::vector<TEntradaCeldaTabula>& celdas);
// The rows for one table of a repeated run: page breaks off.
TListaTabula CopiarFilasTabula(const TListaTabula& filas);

// The temporary codes of an accept: unit codes for the uncoded variables
// that count frequencies, the valid-cases code for those of the types
// conCasosValidos takes that give statistics; all taken away by Quitar.
class TCodificacionTabula {
public:
    void Codificar(const TListaTabula& columnas, const TListaTabula& filas, bool (*conCasosValidos)(int tipo));
    void Quitar();

private:
    std::vector<std::string> unitarias_;
    std::vector<std::string> rango_;
};

class TAceptacionTabula {
public:
    explicit TAceptacionTabula(TDefinicionTabulacion& definicion) : definicion_(definicion) {}
    ~TAceptacionTabula() { codificacion_.Quitar(); }
    TAceptacionTabula(const TAceptacionTabula&) = delete;
    TAceptacionTabula& operator=(const TAceptacionTabula&) = delete;

    // True when the tables ran (the dialog then closes); false after the
    // message of the check that stopped it, with the definition unchanged.
    bool Aceptar();
    // Removes the codes that every accept gave; once.
    void Cerrar() { codificacion_.Quitar(); }

    EntregaTabla Destino;
    EntregaTablaCeldas DestinoCeldas;
    // Tables defined by the last accept.
    int TablasDefinidas() const { return tablas_; }

private:
    bool Comprobar(const TListaTabula& columnas, const TListaTabula& filas) const;
    bool Tabular(const TListaTabula& columnas, const TListaTabula& filas, const std::vector<TBaseDada>& dadas);
    // One table; false when the user cancelled.
    bool UnaTabla(const TListaTabula& columnas, const TListaTabula& filas, const std::vector<TBaseDada>& dadas,
                  int seleccionVariable, int seleccionCodigo);
    void UnaTablaCeldas(const TListaTabula& columnas, const TListaTabula& filas, int seleccionVariable,
                        int seleccionCodigo);

    TDefinicionTabulacion& definicion_;
    int tipoAceptar_ = 0;
    int tablas_ = 0;
    // The cell entries of a "Clásica" run; empty otherwise.
    TListaCeldasTabula celdas_;
    TCodificacionTabula codificacion_;
};

// Cell tables ("Nueva"): the definition as a statistics table whose columns
// are the cell variables and whose column bases are given to the table, one
// for the total and one per code of each former column variable.
struct TablaCeldasNueva {
    TListaTabula Columnas;
    std::vector<TBaseDada> Bases;
};
TablaCeldasNueva ConvertirCeldasNueva(const TListaTabula& columnas, const std::vector<TEntradaCeldaTabula>& celdas);
// Cell tables ("Clásica"): the cell entries as [variable, statistic codes...].
TListaCeldasTabula EntradasCeldasClasica(const TDefinicionTabulacion& definicion);
