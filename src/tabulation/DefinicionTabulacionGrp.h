#pragma once
// What the group tabulation dialog defines: the kinds, lists, bases,
// statistics, page breaks and table texts of the tabulation dialog, and the
// grouping variable (by name, as typed), the condition that keeps groups,
// the two methods and the default within-group statistic; each entry may
// carry its own within-group statistic (Tipo). The definition text
// "Tabulación grupos" saves, reopens and replays it; an entry's Tipo travels
// as a " I=" line after its statistics, which older texts lack (their
// entries read back without one). Every list operation of the dialog is
// here so that tests run it headless.
#include <string>
#include <vector>

#include "tabulation/DefinicionTabulacion.h"

inline constexpr const char* kCabeceraTabulacionGrp = "Tabulación grupos";

enum LadoTabulaGrp : int { kGrpColumnas = 0, kGrpFilas = 1, kGrpCeldas = 2 };

class TDefinicionTabulacionGrp : public TTextosTablaDialogo, public TextoDefinicion<TDefinicionTabulacionGrp> {
public:
    explicit TDefinicionTabulacionGrp(int tipo) : Tipo(tipo) {}

    int Tipo;
    bool OrdenVariableBase = true;
    std::string VariableGrupo;
    std::string SeleccionGrupo;
    // The default within-group statistic: 0 "Suma" to 3 "Mínimo".
    int Intra = 0;
    // 0 "Método 1", 1 "Método 2".
    int MetodoFrecuencias = 0;
    int MetodoEstadisticos = 0;
    TListaTabula Columnas;
    TListaTabula Filas;
    // Cell entries: the variable, its assigned bases, its statistic codes
    // (never 12) and its Tipo.
    TListaTabula Celdas;
    // Whether each list's statistics (between and within groups) may be
    // chosen: statistics on one list keep the other two without.
    bool Activo[3] = {true, true, true};

    std::string Titulo() const { return TituloDialogoTabula(Tipo); }
    TListaTabula& Lista(LadoTabulaGrp lado);
    const TListaTabula& Lista(LadoTabulaGrp lado) const;

    // Empties the three lists and allows statistics everywhere.
    void Restablecer();
    // Rewrites every caption (cells: statistics and within-group statistic).
    void ActualizarTextos();

    // Appends a new entry per variable the list lacks; with grupo (the
    // variables of one group) the column or row entries before and after the
    // group get page breaks. The positions added.
    std::vector<int> AnadirVariables(LadoTabulaGrp lado, const std::vector<int>& variables, bool grupo);
    // Removes the entries at those positions (ascending); frees the other
    // lists when the last entry with between-group statistics went.
    void Quitar(LadoTabulaGrp lado, const std::vector<int>& posiciones);
    // Whether each entry's variable takes statistics (3, 13, or 1 with class
    // marks); false after the message naming the first that does not.
    bool AdmitenEstadisticos(LadoTabulaGrp lado, const std::vector<int>& posiciones, bool intra) const;
    // The between-group codes of those entries, their union in order.
    TIntegerList EstadisticosDe(LadoTabulaGrp lado, const std::vector<int>& posiciones) const;
    void AsignarEstadisticos(LadoTabulaGrp lado, const std::vector<int>& posiciones, const TIntegerList& codigos);
    // The within-group statistics those entries carry, in list order.
    TIntegerList IntrasDe(LadoTabulaGrp lado, const std::vector<int>& posiciones) const;
    // tipo -1 clears them.
    void AsignarIntra(LadoTabulaGrp lado, const std::vector<int>& posiciones, int tipo);
    void AlternarSaltos(LadoTabulaGrp lado, const std::vector<int>& posiciones);
    void AsignarBases(LadoTabulaGrp lado, const std::vector<int>& posiciones, const TIntegerList& bases);

    // The three lists into the repeat memory of the tabulation dialogs.
    void Recordar() const;
    bool HayRepeticion(LadoTabulaGrp lado) const;
    // Refills the list; false after "No se pueden poner variables con estadísticos".
    bool Repetir(LadoTabulaGrp lado);

private:
    friend class TextoDefinicion<TDefinicionTabulacionGrp>;
    EscritorParametros Escritor() const;
    // Statistics put on (or taken off) one list close (or open) the others.
    void FijarLado(LadoTabulaGrp lado, bool conEstadisticos);
    bool Leer(LectorParametros& l, const std::string& fichero);
};

// A new cell entry: the variable, its assigned bases (or -1), no codes.
TEntradaTabula EntradaCeldaGrupo(int variable);
// The cell entries as the tabulation's: variable and codes.
std::vector<TEntradaCeldaTabula> CeldasDeEntradas(const TListaTabula& celdas);
