#pragma once
// What the table dialogs remember for their "Repetir" buttons, for the whole
// run and never on disk. TRepParTab keeps the last accepted column, row and
// cell entries of each dialog family as texts that name variables and bases,
// so a repeat after the study changed finds them again by name and drops
// those that are gone. TUltTabBas keeps the last basic table's columns and
// rows by index, for the Student t contrast dialog.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Lists.h"
#include "tabulation/Tabulacion.h"

// A list entry naming one variable (the basic tables' column lists).
struct TEntradaVariableTabla {
    std::string Texto;
    std::int32_t Variable = -1;
};
using TListaVariablesTabla = std::vector<TEntradaVariableTabla>;

// A list entry carrying [variable, bases...] (basic rows) or
// [variable, statistic codes...] (cells).
struct TEntradaListaTabla {
    std::string Texto;
    TIntegerList Lista;
};
using TListaEnterosTabla = std::vector<TEntradaListaTabla>;

// The caption of a tabulation entry: the name, "  (Filtro)" (banner) or
// "  (Base)" (stub) unless its bases are the single -1, "  (Estad)" with
// statistics, the within-group statistic ("  (Suma)", "  (Media)",
// "  (Máximo)", "  (Mínimo)" for Tipo 0 to 3) and "  (Salto)" with a page
// break.
std::string RotuloEntradaTabula(const std::string& nombre, const TItemTabula& item, bool banner);
// "Suma", "Media", "Máximo", "Mínimo" for 0 to 3; null otherwise.
const char* NombreIntra(int tipo);
// A cell entry's caption: the name, "  (Estad)" when it has codes.
std::string RotuloEntradaCelda(const std::string& nombre, const TIntegerList& lista);
// A basic row's caption: the name, "  (B)" unless its bases are the single -1.
std::string RotuloFilaBasica(const std::string& nombre, const TIntegerList& lista);

class TRepParTab {
public:
    // The kept lists, in order.
    enum Lista {
        kColumnas,
        kFilas,
        kColumnasContraste,
        kFilasContraste,
        kColumnasGeneral,
        kColumnasTabulacion,
        kFilasTabulacion,
        kCeldas,
        kNumListas
    };

    // Basic table family: column names (an empty box keeps the list) and
    // rows [variable, bases...] (always replaced).
    void GuardarColumnas(const TListaVariablesTabla& caja) { GuardarNombres(kColumnas, caja); }
    bool HayColumnas() const { return Hay(kColumnas); }
    void RepetirColumnas(TListaVariablesTabla& caja) { RepetirNombres(kColumnas, caja); }
    void GuardarFilas(const TListaEnterosTabla& caja) { GuardarFilasBasicas(kFilas, caja); }
    bool HayFilas() const { return Hay(kFilas); }
    void RepetirFilas(TListaEnterosTabla& caja) { RepetirFilasBasicas(kFilas, caja); }

    // Student t contrast dialog, as the basic family.
    void GuardarColumnasContraste(const TListaVariablesTabla& caja) { GuardarNombres(kColumnasContraste, caja); }
    bool HayColumnasContraste() const { return Hay(kColumnasContraste); }
    void RepetirColumnasContraste(TListaVariablesTabla& caja) { RepetirNombres(kColumnasContraste, caja); }
    void GuardarFilasContraste(const TListaEnterosTabla& caja) { GuardarFilasBasicas(kFilasContraste, caja); }
    bool HayFilasContraste() const { return Hay(kFilasContraste); }
    void RepetirFilasContraste(TListaEnterosTabla& caja) { RepetirFilasBasicas(kFilasContraste, caja); }

    // General table dialog's columns: cell entries [variable, codes...]; an
    // empty box keeps the list.
    void GuardarColumnasGeneral(const TListaEnterosTabla& caja) { GuardarCeldasEn(kColumnasGeneral, caja); }
    bool HayColumnasGeneral() const { return Hay(kColumnasGeneral); }
    bool ColumnasGeneralConEstadisticos() const { return CeldasConEstadisticosEn(kColumnasGeneral); }
    void RepetirColumnasGeneral(TListaEnterosTabla& caja) { RepetirCeldasEn(kColumnasGeneral, caja); }

    // Tabulation dialogs' columns and rows (always replaced).
    void GuardarColumnasTabulacion(const TListaTabula& caja) { GuardarTabulacion(kColumnasTabulacion, caja); }
    bool HayColumnasTabulacion() const { return Hay(kColumnasTabulacion); }
    bool ColumnasConEstadisticos() const { return TabulacionConEstadisticos(kColumnasTabulacion); }
    void RepetirColumnasTabulacion(TListaTabula& caja) { RepetirTabulacion(kColumnasTabulacion, caja, true); }
    void GuardarFilasTabulacion(const TListaTabula& caja) { GuardarTabulacion(kFilasTabulacion, caja); }
    bool HayFilasTabulacion() const { return Hay(kFilasTabulacion); }
    bool FilasConEstadisticos() const { return TabulacionConEstadisticos(kFilasTabulacion); }
    void RepetirFilasTabulacion(TListaTabula& caja) { RepetirTabulacion(kFilasTabulacion, caja, false); }

    // Cells of the tabulation and general table dialogs: cell entries; an
    // empty box keeps the list.
    void GuardarCeldas(const TListaEnterosTabla& caja) { GuardarCeldasEn(kCeldas, caja); }
    bool HayCeldas() const { return Hay(kCeldas); }
    bool CeldasConEstadisticos() const { return CeldasConEstadisticosEn(kCeldas); }
    void RepetirCeldas(TListaEnterosTabla& caja) { RepetirCeldasEn(kCeldas, caja); }

    // The kept texts of a list (fields ended by kSeparador).
    const std::vector<std::string>& Guardada(Lista lista) const { return listas_[lista]; }
    static constexpr char kSeparador = '\xFF';

private:
    bool Hay(Lista lista) const { return !listas_[lista].empty(); }
    void GuardarNombres(Lista lista, const TListaVariablesTabla& caja);
    void RepetirNombres(Lista lista, TListaVariablesTabla& caja);
    void GuardarFilasBasicas(Lista lista, const TListaEnterosTabla& caja);
    void RepetirFilasBasicas(Lista lista, TListaEnterosTabla& caja);
    void GuardarCeldasEn(Lista lista, const TListaEnterosTabla& caja);
    void RepetirCeldasEn(Lista lista, TListaEnterosTabla& caja);
    bool CeldasConEstadisticosEn(Lista lista) const;
    void GuardarTabulacion(Lista lista, const TListaTabula& caja);
    void RepetirTabulacion(Lista lista, TListaTabula& caja, bool banner);
    bool TabulacionConEstadisticos(Lista lista) const;

    std::array<std::vector<std::string>, kNumListas> listas_;
};

class TUltTabBas {
public:
    // The basic table's columns (entries carry variable indices) and rows
    // (entries carry [variable, bases...]).
    void Recordar(const TListaVariablesTabla& columnas, const TListaEnterosTabla& filas);
    // Drops columns and rows whose variable is gone or has no codes, and
    // bases beyond the study's.
    void Depurar();
    // Depurar, then appends the kept columns and rows to the boxes.
    void Restaurar(TListaVariablesTabla& columnas, TListaEnterosTabla& filas);

    struct Fila {
        std::int32_t Variable = -1;
        TIntegerList Bases;
    };
    const TIntegerList& Columnas() const { return columnas_; }
    const std::vector<Fila>& Filas() const { return filas_; }

private:
    TIntegerList columnas_;
    std::vector<Fila> filas_;
};

// The run's one memory of each kind.
TRepParTab& RepeticionTablas();
TUltTabBas& UltimaTablaBasica();
