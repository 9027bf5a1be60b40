#pragma once
// The accept work of the group tabulation dialog, headless: the checks in
// their order (grouping variable, lists, group condition, selected records,
// uncoded variables, for kind 4 the cells), the temporary codes, the study's
// table texts, and the group tables once or per calculation-group
// combination or code; the macro step ("tabgrp") and the history entry
// (codes 43 to 47) of a definition that gave a table. Kind 4 runs as a
// statistics table whose columns are the cell variables, each keeping its
// within-group statistic, over bases given to the table; cell entries of
// another kind make the group table with statistics in cells.
#include <memory>
#include <string>
#include <vector>

#include "tabulation/AceptarTabulacion.h"
#include "tabulation/DefinicionTabulacionGrp.h"

inline constexpr const char* kPalabraMacroTabulaGrp = "tabgrp";
inline constexpr int kCodigoHistoricoTabulaGrp = 43;

class TAceptacionTabulaGrp {
public:
    explicit TAceptacionTabulaGrp(TDefinicionTabulacionGrp& definicion) : definicion_(definicion) {}
    ~TAceptacionTabulaGrp() { codificacion_.Quitar(); }
    TAceptacionTabulaGrp(const TAceptacionTabulaGrp&) = delete;
    TAceptacionTabulaGrp& operator=(const TAceptacionTabulaGrp&) = delete;

    // True when the tables ran (the dialog then closes); false after the
    // message of the check that stopped it, with the definition and the
    // study as they were.
    bool Aceptar();
    // Removes the codes that every accept gave; once.
    void Cerrar() { codificacion_.Quitar(); }
    // The last accept stopped at the group condition (its edit box takes the focus).
    bool CondicionIncorrecta() const { return condicionIncorrecta_; }

    EntregaTabla Destino;
    EntregaTablaCeldas DestinoCeldas;
    int TablasDefinidas() const { return tablas_; }
    // The caption of the history entry: the dialog's and "por grupos".
    std::string TituloHistorico() const;

private:
    bool Comprobar();
    void Tabular(const TListaTabula& columnas, const std::vector<TBaseDada>& dadas);
    // One table; false when the user cancelled.
    bool UnaTabla(const TListaTabula& columnas, const TListaTabula& filas, const std::vector<TBaseDada>& dadas,
                  int seleccionVariable, int seleccionCodigo, bool repetida);
    bool UnaTablaCeldas(const TListaTabula& columnas, const TListaTabula& filas, int seleccionVariable,
                        int seleccionCodigo, bool repetida);

    TDefinicionTabulacionGrp& definicion_;
    int tipoAceptar_ = 0;
    int tablas_ = 0;
    bool condicionIncorrecta_ = false;
    std::string variableGrupo_;
    TCodificacionTabula codificacion_;
};
