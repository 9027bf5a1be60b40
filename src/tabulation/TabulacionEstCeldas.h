#pragma once
// The tabulation with statistics of numeric variables in its cells: coded
// column variables crossed with coded row variables, each under its bases,
// and in every crossing, for each cell variable, the sums from which its
// statistics are computed on demand.
//
// Columns: 0 the total; each column variable takes its four special items
// ("+", "&", "-", blank) and then its codes. Rows: 0 the total; each row
// variable takes its base row, its total row, the four special items and its
// codes. A cell holds one vector of 5n + 4 sums per cell variable (n cell
// variables), all in one arena: for variable a, 0 sum w·x, 1 sum w, 2 the
// largest x, 3 the smallest, 4 sum 2·w·x, 5 sum w·x², 5 + d and n + 4 + d the
// pair (a, a + d)'s sum w and sum w·x·y, 2n + 4 + b, 3n + 4 + b and 4n + 4 + b
// sum w·x, 2·w·x and w·x² over the records where b has a value.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/ShellServices.h"
#include "study/Memoria.h"
#include "tabulation/RegistrosTabla.h"
#include "tabulation/Tabulacion.h"

class ByteReader;
class ByteWriter;

// A cell list entry: [variable, statistic codes 0 to 11...].
using TListaCeldasTabula = std::vector<TIntegerList>;

class TTabulaEstCel : public TResultadoVentana {
public:
    TTabulaEstCel();
    ~TTabulaEstCel() override;
    TTabulaEstCel(const TTabulaEstCel&) = delete;
    TTabulaEstCel& operator=(const TTabulaEstCel&) = delete;

    // Builds and computes the table. seleccionVariable -1 for no layer
    // variable; then seleccionCodigo -1 means the current calculation-group
    // combination. False when the memory cannot be had (nothing is kept);
    // the caller shows kTextoErrorTabulacion under "Tabulación general". The
    // entries are only read.
    bool Calcular(const TListaTabula& columnas, const TListaTabula& filas, const TListaCeldasTabula& celdas,
                  int seleccionVariable, int seleccionCodigo, bool conPorcentajes);

    // The output step; the caller gives the table up: by the study's table
    // destination 1 (or forzarVentana) the table window, 2 the library of
    // the options' destination file, any other value freed.
    void Mostrar(bool forzarVentana);
    bool Guardar(const std::string& fichero, const std::string& titulo) const;
    // Fills a new table from the body of a kind-9 record (from the mode byte
    // on); false when the body is damaged.
    bool Cargar(ByteReader& r, const std::string& titulo);
    void EscribirCuerpo(ByteWriter& w) const;
    // Frees the table unless a window holds it.
    static void Liberar(TTabulaEstCel* tabla);

    std::string ClaseVentana() const override { return "TformTablaEstCel"; }
    std::string TituloResultado() const override { return Titulo; }
    void Retener() override { ++NumUsos; }
    void Soltar() override;

    // ---- accessors (0-based)
    int NumVarCol() const { return VarsCol.Count(); }
    int NumVarFil() const { return VarsFil.Count(); }
    int NumVarCel() const { return VarsCel.Count(); }
    std::string NombreVarCol(int i) const;
    std::string NombreVarFil(int i) const;
    std::string NombreVarCel(int i) const;
    int NumCodigosVarCol(int i) const { return VarsCol.Elemento(i).NumCodigos; }
    int NumCodigosVarFil(int i) const { return VarsFil.Elemento(i).NumCodigos; }
    std::string EtiquetaCodigoCol(int variable, int codigo) const;
    std::string EtiquetaCodigoFil(int variable, int codigo) const;
    int PrimeraColumnaVarCol(int i) const { return VarsCol.Elemento(i).Posicion; }
    int PrimeraFilaVarFil(int i) const { return VarsFil.Elemento(i).Posicion; }
    std::string FiltroVarCol(int i) const { return VarsCol.Elemento(i).NombreBase; }
    std::string FiltroVarFil(int i) const { return VarsFil.Elemento(i).NombreBase; }
    std::string TextoVarFil(int i) const { return VarsFil.Elemento(i).Texto; }
    bool SaltoCol(int i) const { return VarsCol.Elemento(i).Salto; }
    bool SaltoFil(int i) const { return VarsFil.Elemento(i).Salto; }
    int NumEstadisticosCel(int i) const { return VarsCel.Elemento(i).Estadisticos.Count(); }
    int EstadisticoCel(int i, int posicion) const { return VarsCel.Elemento(i).Estadisticos.Elemento(posicion); }
    // The statistic (code: statistic + 256 x partner) of cell variable a in
    // a matrix cell; the missing value where it cannot be computed, 0 for an
    // unknown statistic or outside the matrix.
    double Estadistico(int columna, int fila, int codigo, int a) const;
    bool MostrarColumna(int variable, int posicion, int a) const;
    bool MostrarFila(int variable, int posicion, int a) const;
    int NumColumnasVisibles(int variable) const;
    int NumFilasVisibles(int variable) const;
    int AnchoColumna() const;
    // The sums of cell variable a in a matrix cell (5n + 4 of them).
    const double* Sumas(int columna, int fila, int a) const;
    int LargoVector() const { return 5 * NumVarCel() + 4; }

    // ---- fields
    TVarFilTabList VarsCol;
    TVarFilTabList VarsFil;
    TVarTabGenList VarsCel;
    // NumColumnas x NumFilas x NumVarCel vectors, row by row.
    std::unique_ptr<TMemDouble> Arena;
    std::int32_t VarSeleccion = -1;
    std::int32_t CodSeleccion = 0;
    std::string NombreVarSeleccion;
    std::string TextoCodSeleccion;
    std::string TextoGrupos;
    bool BCNsForaBas = false;
    bool BCNcForaBas = false;
    bool BCGuioForaBas = false;
    bool BCNoDefForaBas = false;
    bool AliTextNoUno = false;
    bool AliTextFijo = true;
    bool AliTextUno = false;
    bool EliColSenseInf = false;
    bool EliFilSenseInf = false;
    bool EliColSenseInfEsp = false;
    bool EliFilSenseInfEsp = false;
    bool EliNomVar = false;
    bool EliTexExt = false;
    bool EliFilTot = false;
    bool EliColTot = false;
    bool EliInfBas = false;
    bool MosColNs = false;
    bool MosColNc = false;
    bool MosColFilt = false;
    bool MosColNoDefs = false;
    bool MosFilNs = false;
    bool MosFilNc = false;
    bool MosFilFilt = false;
    bool MosFilNoDef = false;
    std::int32_t DecEst = 0;
    std::int32_t DecPor = 0;
    bool Resultado = false;
    bool SinPonderar = false;
    std::int32_t EstadisticoIntra = -1;
    bool ConPorcentajes = false;
    std::uint8_t ModoPorcentaje = 0;
    std::int32_t VarCelActual = 0;
    std::int32_t EstadisticoActual = 0;
    std::string TextoSeleccion;
    std::string TextoCapa;
    std::int32_t NumUsos = 0;
    std::string Titulo;
    std::uint8_t ModoTabulacion = 4;
    std::string Cabecera;
    std::string Pie;
    std::uint8_t AlinCabecera = 0;
    std::uint8_t AlinPie = 0;
    bool MostrarProgreso = true;
    std::int32_t NumColumnas = 0;
    std::int32_t NumFilas = 0;
    // Group tabulation: the records (selected ones) the pass visits in place
    // of the selection; the layer and calculation-group filters still apply.
    const std::vector<int>* RegistrosDados = nullptr;

private:
    bool CrearRegistros(const TListaTabula& entradas, TVarFilTabList& registros, int espacio, std::int32_t& posicion);
    bool CrearArena();
    void EmparejarEstadisticos();
    void LeerOpciones();
    void Tabular();
    void HacerTitulo();
    bool Mostrada(const TVarFilTab& v, int posicion, int a, bool columnas) const;
    bool CargarRegistros(ByteReader& r, TVarFilTabList& registros);
    bool CargarArena(ByteReader& r);
};

inline constexpr const char* kTituloTabulacionGeneral = "Tabulación general";
