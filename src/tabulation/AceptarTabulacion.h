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

class TAceptacionTabula {
public:
    explicit TAceptacionTabula(TDefinicionTabulacion& definicion) : definicion_(definicion) {}
    ~TAceptacionTabula() { Cerrar(); }
    TAceptacionTabula(const TAceptacionTabula&) = delete;
    TAceptacionTabula& operator=(const TAceptacionTabula&) = delete;

    // True when the tables ran (the dialog then closes); false after the
    // message of the check that stopped it, with the definition unchanged.
    bool Aceptar();
    // Removes the codes that every accept gave; once.
    void Cerrar();

    EntregaTabla Destino;
    EntregaTablaCeldas DestinoCeldas;
    // Tables defined by the last accept.
    int TablasDefinidas() const { return tablas_; }

private:
    bool Comprobar(const TListaTabula& columnas, const TListaTabula& filas) const;
    bool ComprobarCeldas() const;
    bool ComprobarPares() const;
    void Codificar(const TListaTabula& columnas, const TListaTabula& filas);
    void FijarTextosEstudio() const;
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
    std::vector<std::string> codificadasUnitarias_;
    std::vector<std::string> codificadasRango_;
};

// Cell tables ("Nueva"): the definition as a statistics table whose columns
// are the cell variables and whose column bases are given to the table, one
// for the total and one per code of each former column variable.
struct TablaCeldasNueva {
    TListaTabula Columnas;
    std::vector<TBaseDada> Bases;
};
TablaCeldasNueva ConvertirCeldasNueva(const TDefinicionTabulacion& definicion);
// Cell tables ("Clásica"): the cell entries as [variable, statistic codes...].
TListaCeldasTabula EntradasCeldasClasica(const TDefinicionTabulacion& definicion);
