#pragma once
// The general cross table: a banner of column header blocks, a stub of row
// header blocks and one contiguous matrix of doubles in which every column
// cell crosses every row cell. Definir builds the blocks and cells from the
// two lists of a table dialog, passes once over the selected records and
// derives totals, percentages, statistics and computed cells. Building a
// table never changes the study: bases that exist only for one table are
// given to the table (BasesDadas), not added to the study.
//
// Matrix indices: column 0 and row 0 hold the weighted margins, 1 the
// unweighted ones; header cells are numbered from 2, in the order they are
// made, separately on each side. Element (c, r) is c + r * NumColumnas.
// Every index of a block or cell here is 0-based; -1 means none.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/CodComList.h"
#include "model/Lists.h"
#include "model/SpecialValues.h"
#include "shell/ShellServices.h"
#include "study/Memoria.h"

class ByteReader;
class ByteWriter;
class TPasadaTabulacion;
class TVariable;

// Statistic codes of the table dialogs' entries.
enum CodigoEstadisticoEntrada : std::int32_t {
    kEntradaBase = 0,
    kEntradaSuma = 1,
    kEntradaMedia = 2,
    kEntradaMaximo = 3,
    kEntradaMinimo = 4,
    kEntradaDesviacion = 5,
    kEntradaVarianza = 6,
    kEntradaCoefVariacion = 7,
    kEntradaIntervalo = 8,
    kEntradaTStudent = 9,
    kEntradaCorrelacion = 10,
    kEntradaRatio = 11,
    kEntradaFrecuencias = 12,
    kEntradaPorcSuma = 25,
};

// Kinds of the statistic and special cells (class 1).
enum TipoCeldaTabla : std::uint8_t {
    kCeldaTotal = 0,
    kCeldaSuma = 1,
    kCeldaMedia = 2,
    kCeldaMaximo = 3,
    kCeldaMinimo = 4,
    kCeldaDesviacion = 5,
    kCeldaVarianza = 6,
    kCeldaCoefVariacion = 7,
    kCeldaIntervalo = 8,
    kCeldaTStudent = 9,
    kCeldaCorrelacion = 10,
    kCeldaRatio = 11,
    kCeldaCuenta = 12,
    kCeldaBaseEstadisticos = 13,
    kCeldaSumaCuadrados = 14,
    kCeldaDobleSuma = 15,
    kCeldaRespuestas = 16,
    kCeldaTotalNoPonderado = 17,
    kCeldaParN = 18,
    kCeldaParSuma = 19,
    kCeldaParCuadrados = 20,
    kCeldaParDobleSuma = 21,
    kCeldaValor = 22,
    kCeldaCalculada = 23,
    kCeldaBaseCodigo = 24,
    kCeldaPorcSuma = 25,
    kSinTipoForzado = 22,
};

// Cell classes.
inline constexpr std::uint8_t kClaseCodigo = 0;
inline constexpr std::uint8_t kClaseEstadistico = 1;

// Special answers as cell codes (class 0).
inline constexpr std::int32_t kCeldaNoDefinido = -1;
inline constexpr std::int32_t kCeldaGuion = -2;
inline constexpr std::int32_t kCeldaNc = -3;
inline constexpr std::int32_t kCeldaNs = -4;
inline constexpr std::int32_t kCeldaEspecialesAgrupados = -5;

inline constexpr const char* kNombreBaseTotal = "BASE TOTAL";
inline constexpr const char* kTextoErrorTabulacion = "No hay suficiente memoria o error al realizar la tabulación";
// Internal failure of the set-up, the pass or the closing steps.
inline constexpr int kErrorTabulacion = 1000;

// An entry of a table dialog's column, row or cell list.
struct TItemTabula {
    std::int32_t Variable = -1;
    // Bases under which the variable is tabulated: a study base index, -1 for
    // no base, or IndiceBaseDada(k) for the table's given base k.
    TIntegerList Bases;
    // Statistic codes (CodigoEstadisticoEntrada); empty means frequencies.
    TIntegerList Estadisticos;
    // 0 to 3 or -1; read only in the forced-kind mode.
    std::int32_t Tipo = -1;
    bool Salto = false;
};

// An entry with its caption as the dialog's list shows it.
struct TEntradaTabula {
    std::string Texto;
    TItemTabula Item;
};
using TListaTabula = std::vector<TEntradaTabula>;

// A base that exists only for one table: a name and a condition of the
// formula language (empty: every record).
struct TBaseDada {
    std::string Nombre;
    std::string Condicion;
};
constexpr std::int32_t IndiceBaseDada(int k) { return -2 - k; }
constexpr bool EsBaseDada(std::int32_t base) { return base <= -2; }
constexpr int PosicionBaseDada(std::int32_t base) { return -2 - base; }

// A header cell.
struct TDefCabTab {
    bool Acierto = false;
    bool Visible = false;
    bool Marca = false;
    bool Primera = false;
    bool Ultima = false;
    bool Recuento = false;
    // The range's index minus one for cells made per range; -1 otherwise.
    std::int32_t Rango = 0;
    double Minimo = 0.0;
    double Maximo = 0.0;
    std::int32_t BloqueParejo = 0;
    std::int32_t RangoParejo = 0;
    // Matrix index: column number in the banner, row number in the stub.
    std::int32_t Indice = 0;
    std::uint8_t Clase = kClaseCodigo;
    std::uint8_t Tipo = 0;
    std::string Texto;  // classes 2 and 3
    // Class 0: code index or special answer (kCeldaNoDefinido...). Class 1:
    // the contrast number (kind 23), the code-base (kind 24), else -1.
    std::int32_t Codigo = 0;
    // Kind 24: the cell's own matrix index (Indice is its code cell's).
    std::int32_t IndicePropio = 0;
    // Kind 24: the code it is the base of.
    std::int32_t CodigoBase = 0;
};

// A statistic cell of the kind: no code, no range, no pair, open bounds.
TDefCabTab CeldaEstadistico(std::uint8_t tipo, bool visible, bool recuento);

// A table contrast of a variable record, its formula parsed.
struct TContrasteTabla {
    std::string Nombre;
    std::string Formula;
    std::uint8_t Tipo = 0;
    TDoubleList Valores;
    TIntegerList Tipos;
    TIntegerList Operadores;
};

// What a table keeps of one tabulated variable, shared by its blocks.
struct TVarTab {
    static constexpr std::size_t kNumEtiquetas = 14;

    std::int32_t Variable = -1;
    std::string Nombre;
    std::uint8_t TipoVar = 0;
    std::string Texto;
    std::string Alias;
    std::int32_t NumClasif = 0;
    // Labels of categorical variables with numbers attached read "(n)-label".
    std::unique_ptr<TCodComList> Clasificacion;
    std::string TextoNS;
    std::string TextoNC;
    std::string TextoGuion;
    std::string TextoNoDef;
    std::string TextoAgrEsp;
    bool TieneRangos = false;
    std::vector<std::string> Rangos;
    // The label of the range a cell names: a cell keeps the range's index
    // minus one (-1 the first range). Empty without ranges or outside them.
    std::string EtiquetaRango(int rango) const;
    // Only with code grouping on.
    std::vector<std::string> NombresGrupos;
    TIntegerList PadresGrupos;
    TIntegerList GruposCodigos;
    bool MostrarInfBase = false;
    bool MostrarNombre = false;
    bool MostrarTexto = false;
    bool ModoRespuestas = false;
    bool PorcNoPonderado = false;
    std::vector<TContrasteTabla> Contrastes;
    bool CodigosConBases = false;
    TIntegerList AsigCodigos;
    TIntegerList AsigBases;
    TIntegerList AsigPonderadas;
    bool MostrarNomCodBases = false;
    // "Media" ... "Ratio", in the order of TTabulacion::Etiquetas.
    std::array<std::string, kNumEtiquetas> Etiquetas;
};

// A header block: one variable under one base and one weighting, or a base
// block (no variable).
struct TDefCabTabVar {
    std::vector<TDefCabTab> Celdas;
    std::int32_t PrimeraCelda = 0;
    // Shared with the variable's other blocks; null in a base block.
    TVarTab* RegVariable = nullptr;
    std::int32_t Variable = -1;
    // Study base, -1 for none, or a given base (IndiceBaseDada).
    std::int32_t Base = -1;
    std::string NombreBase;  // at most 128 characters
    std::int32_t VarPonderacion = -1;
    // "#" when the variable's own weighting is on without a weighting variable.
    std::string NombrePonderacion;
    std::int32_t Indice = 0;
    bool EnBase = false;
    bool ConFrecuencias = false;
    bool ConEstadisticos = false;
    bool Multiple = false;
    bool CategoriaConEstad = false;
    bool ConTStudent = false;
    bool ConCorrelacion = false;
    bool ConRatio = false;
    bool Salto = false;
    std::int32_t DecEst = 0;
    std::int32_t DecPor = 0;
    double Valor = kValorAusente;
    double Peso = kValorAusente;
};

// Computed cells waiting for another computed cell: block, contrast number.
struct TPendienteCalculada {
    std::int32_t Bloque = -1;
    std::int32_t Contraste = 0;
};

class TTabulacion : public TResultadoVentana {
public:
    // An empty table set up from the current study's options.
    TTabulacion();
    ~TTabulacion() override;
    TTabulacion(const TTabulacion&) = delete;
    TTabulacion& operator=(const TTabulacion&) = delete;

    // Builds and computes the table from a dialog's column and row lists.
    // seleccionVariable -1 for none; with one, only records whose value falls
    // in seleccionCodigo count. seleccionCodigo -1 restricts the records to the
    // current calculation-group combination. ordenVariableBase: row order
    // "Variable-base" (else "Base-variable"). False: no table was built (the
    // caller shows kTextoErrorTabulacion unless Resultado or Cancelada is
    // set); the study is unchanged either way.
    bool Definir(const TListaTabula& columnas, const TListaTabula& filas, int seleccionVariable,
                 int seleccionCodigo, bool ordenVariableBase);

    // ---- set-up pieces
    void AnadirBloqueBase(std::vector<TDefCabTabVar>& bloques, int base, int ponderacion, int& contador,
                          bool visible);
    // The table's record of the variable, made on the first request.
    TVarTab* RegistroVariable(int variable);
    // Display orders.
    void OrdenBaseVariable();
    void OrdenVariableBase(const TListaTabula& columnas, const TListaTabula& filas);
    // Beeps with the number and frees the matrix.
    void FalloCalculo(int numero);

    // ---- cells of a block
    // The block's cells and the block fields that depend on its variable and
    // entry; banner tells the side. False when a cell cannot be allocated.
    bool CrearCeldasBloque(std::vector<TDefCabTabVar>& bloques, int& contador, const TIntegerList& estadisticos,
                           bool banner, int tipoForzado, TDefCabTabVar& bloque);
    // Inserts the cells between the blocks listed for statistic 9, 10 or 11 of
    // the group starting at matrix index primeraCelda.
    void AnadirCeldasCruce(std::vector<TDefCabTabVar>& bloques, int primeraCelda, const std::vector<int>& lista,
                           int estadistico, int& contador);

    // ---- computation
    // The record pass and the closing steps; on return Matriz is filled, or
    // null after a failure or a cancel.
    void Tabular();
    // Group mode: the pass of the table already built visits these records
    // again, into the zeroed matrix, and the closing steps follow. False
    // (matrix freed) when there is no such pass or a closing step failed.
    // enCeros: the caller has left every element at 0 already.
    bool RepetirPasada(const std::vector<int>& registros, bool enCeros = false);
    // Frees the pass kept for RepetirPasada.
    void SoltarPasada();
    // The kept pass, which lists the rows and columns it and the closing
    // steps may have left other than zero (the matrix was all zeros before);
    // null without one or when other cells are seeded (extremes).
    const TPasadaTabulacion* PasadaConEscritas() const;
    // The kept pass's TPasadaTabulacion::CombinacionesDeValores; false without
    // one or when other cells are seeded.
    bool CombinacionesDeValores(std::span<const int> registros, std::vector<int>& combinaciones, int& cuantas);
    void OcultarVacias();
    void OrdenarCodigos();
    void PorcentajesMarginales();
    void Optimizar();
    // The derived statistic at the crossing of two cells (closing step 1).
    void EstadisticosCruce(int bloqueCol, int bloqueFil, int celdaFil, int celdaCol);

    // ---- computed cells: contrast number contraste (from 1) of a row block in
    // a matrix column (0 for the margin), or of a column block in a matrix row.
    // principal: the closing steps' main pass, where a computed cell may name
    // only the computed cells before it; a cell whose formula fails waits in
    // PendientesFil / PendientesCol for the retry.
    double CalcularCeldaFil(int bloqueFil, int columna, bool principal, int contraste);
    double CalcularCeldaCol(int bloqueCol, int fila, bool principal, int contraste);

    // ---- texts
    std::string ConstruirTitulo();
    std::string TituloBloqueFil(int bloque);
    std::string NombreBloqueFil(int bloque);
    std::string NombreBloqueCol(int bloque);
    std::string TextoBaseBloqueFil(int bloque);
    std::string TextoBaseBloqueCol(int bloque);
    std::string TextoPreguntaBloqueFil(int bloque);
    std::string TextoPreguntaBloqueCol(int bloque);
    std::string EtiquetaCodigo(int variable, int codigo);
    int NumElementosFil() const { return static_cast<int>(TextosFil.size()); }
    int NumElementosCol() const { return static_cast<int>(TextosCol.size()); }
    std::string NombreElementoFil(int indice) const;
    std::string NombreElementoCol(int indice) const;
    std::string NombreContrasteFil(int bloque, int contraste) const;
    std::string NombreContrasteCol(int bloque, int contraste) const;
    std::string NombreBaseCodigo(int indice) const;

    // ---- blocks and cells
    int NumBloquesCol() const { return static_cast<int>(BloquesCol.size()); }
    int NumBloquesFil() const { return static_cast<int>(BloquesFil.size()); }
    TDefCabTabVar* BloqueCol(int indice);
    TDefCabTabVar* BloqueFil(int indice);
    const TDefCabTabVar* BloqueCol(int indice) const;
    const TDefCabTabVar* BloqueFil(int indice) const;
    int BuscarBloqueCol(int variable, int base, int ponderacion) const;
    int BuscarBloqueFil(int variable, int base, int ponderacion) const;
    int NumCeldasCol(int bloque) const;
    int NumCeldasFil(int bloque) const;
    TDefCabTab* CeldaCol(int bloque, int celda);
    TDefCabTab* CeldaFil(int bloque, int celda);
    int NumCodigosBloqueCol(int bloque) const;
    int NumCodigosBloqueFil(int bloque) const;
    bool BloqueColVisible(int bloque) const;
    bool BloqueFilVisible(int bloque) const;
    TDefCabTab* BuscarCeldaEstadisticoFil(int bloque, int pareja, int tipo, int rango, int rangoPareja);
    TDefCabTab* BuscarCeldaEstadisticoCol(int bloque, int pareja, int tipo, int rango, int rangoPareja);
    void BorrarCeldaCol(int bloque, int celda);
    void BorrarCeldaFil(int bloque, int celda);
    void MoverCeldaCol(int bloque, int desde, int hasta);
    void MoverCeldaFil(int bloque, int desde, int hasta);
    void MoverBloqueCol(int desde, int hasta);
    void MoverBloqueFil(int desde, int hasta);

    // ---- values
    // 0 without a matrix; outside it the matrix's bounds failure.
    double Valor(int columna, int fila) const;
    void FijarValor(int columna, int fila, double valor);
    void SumarValor(int columna, int fila, double valor);
    double TotalBloqueFil(int columna, int bloque);
    double MediaColumnaBloque(int bloqueFil, int celdaCol);
    double DesviacionColumnaBloque(int bloqueFil, int celdaCol);
    double MediaFilaBloque(int bloqueCol, int celdaFil);
    double DesviacionFilaBloque(int bloqueCol, int celdaFil);
    double BaseRangoFil(int columna, int bloque, int rango);
    double SumaRangoFil(int columna, int bloque, int rango);
    double SumaCuadradosRangoFil(int columna, int bloque, int rango);
    double DobleSumaRangoFil(int columna, int bloque, int rango);
    double BaseRangoCol(int bloque, int fila, int rango);
    double SumaRangoCol(int bloque, int fila, int rango);
    double SumaCuadradosRangoCol(int bloque, int fila, int rango);
    double DobleSumaRangoCol(int bloque, int fila, int rango);

    // Frees the table unless windows still hold it (NumUsos above 0).
    static void Destruir(TTabulacion* tabla);
    // The chart window on the table, through the opener the interface
    // installs (tabulation/AbrirGraficoTabulacion.h); false when none opened.
    bool AbrirGrafico();

    // ---- output and the table library
    // The output step; the caller gives the table up. By the study's table
    // destination: 1, or forzarVentana, the table window (through the shell;
    // freed when no window takes it); 2 appended to the library of the
    // options' destination file and freed; any other value freed.
    void Mostrar(bool forzarVentana);
    // Appends the table to a library as a kind-8 record; false, after the
    // library's message, when it could not.
    bool Guardar(const std::string& fichero, const std::string& titulo) const;
    // Fills a new table from the body of a kind-8 record (from the mode byte
    // on); false when the body is damaged. The table is final: it is never
    // computed again.
    bool Cargar(ByteReader& r, const std::string& titulo);
    // The body of the kind-8 record.
    void EscribirCuerpo(ByteWriter& w) const;
    // The chunks of the section that follows the matrix.
    void GuardarPropiedades(ByteWriter& w) const;
    bool CargarPropiedades(ByteReader& r);
    void GuardarPropiedadesVariable(ByteWriter& w, const TVarTab& variable) const;
    bool CargarPropiedadesVariable(ByteReader& r, TVarTab& variable);

    // A window or recorder holding the table.
    std::string ClaseVentana() const override { return "TformTablaTab"; }
    std::string TituloResultado() const override { return Titulo; }
    void Retener() override { ++NumUsos; }
    void Soltar() override;

    // ---- fields
    std::unique_ptr<TMatDouble> Matriz;
    std::vector<TDefCabTabVar> BloquesFil;
    std::vector<TDefCabTabVar> BloquesCol;
    // Every distinct base of a block, in order of first use; -1 no base.
    TIntegerList Bases;
    // Bases given to this table only (IndiceBaseDada in the entries).
    std::vector<TBaseDada> BasesDadas;
    TIntegerList BasesCodigos;
    std::vector<std::string> NombresBasesCodigos;
    bool HayMaxMin = false;
    std::vector<std::string> TextosCol;
    std::vector<std::string> TextosFil;
    std::vector<std::unique_ptr<TVarTab>> Variables;
    std::vector<TPendienteCalculada> PendientesFil;
    std::vector<TPendienteCalculada> PendientesCol;
    bool AliTextCero = false;
    bool AliTextDos = false;
    bool EliFilTot = false;
    bool EliColTot = false;
    bool EliInfBas = false;
    bool MostrarProgreso = true;
    std::int32_t VarSeleccion = -1;
    std::int32_t CodSeleccion = 0;
    std::string NombreVarSeleccion;
    std::string TextoCodSeleccion;
    std::string LineaCab1;
    std::string LineaCab2;
    bool SinColumnas = false;
    bool HayEstadisticos = false;
    bool HayFrecuencias = false;
    bool HayFrecuenciasCol = false;
    bool HayFrecuenciasFil = false;
    bool HayOrden = false;
    bool HayBasesCodigos = false;
    std::int32_t DecEst = 0;
    std::int32_t DecPor = 0;
    bool TipoForzado = false;
    std::uint8_t ModoTabulacion = 0;
    std::string Titulo;
    std::string Cabecera;
    std::string Pie;
    std::uint8_t AlinCabecera = 0;
    std::uint8_t AlinPie = 0;
    bool EliTotsNoPon = false;
    std::int32_t VarPonderacion = -1;
    bool Resultado = false;
    // The user cancelled the record pass; no table was built.
    bool Cancelada = false;
    bool ModoGrupos = false;
    std::int32_t NumColumnas = 2;
    std::int32_t NumFilas = 2;
    TIntegerList OrdenFil;
    TIntegerList OrdenCol;
    // Significance options of the table window.
    bool IndicadorJhi = false;
    bool PruebaT = false;
    // The tests take n from the unweighted base.
    bool BaseReal = false;
    std::int32_t ReservaPrueba = 2;
    std::uint8_t AmbitoVariable = 1;
    TIntegerList ParesPrueba;
    TIntegerList ParesContra;
    std::uint8_t TipoEstadistico = kSinTipoForzado;
    // "Media", "Desviación", "Casos", "Casos válidos", "Máximo", "Mínimo",
    // "Suma", "%Suma", "Varianza", "Coef. de variación", "Intervalo de
    // confianza media", "Correlación", "T-Student", "Ratio".
    std::array<std::string, TVarTab::kNumEtiquetas> Etiquetas;
    bool PrioridadPonderacion = false;
    // Windows holding the table.
    std::int32_t NumUsos = 0;
    std::int32_t ReservadoVentana = 0;
    TIntegerList TiposIntra;
    // Copy of the study option that keeps totals out of the statistics.
    bool EliminarSubtotales = true;
    // Group mode: the records (selected ones) the pass visits in place of
    // the selection; with them the pass is kept for RepetirPasada.
    const std::vector<int>* RegistrosDados = nullptr;
    // A second table of the same columns and rows counted in another
    // table's pass (TRegistrosMarcados::gemela): its records' sums, as its
    // matrix before the closing steps, and per block (banner, then stub)
    // whether some record was in it. fallida when the pass could not count
    // it (weights, statistics, too many combinations of values): then the
    // pass stops and neither table is counted.
    struct TCuentasGemela {
        std::uint8_t bit = 2;
        std::vector<double> matriz;
        std::vector<std::uint8_t> bloques;
        bool fallida = false;
    };
    // The records the pass visits in place of the study's selection: those
    // whose byte holds bit, cuenta of them. With gemela, of those the ones
    // whose byte holds propio count in this table and the ones whose byte
    // holds gemela->bit in the twin's counts.
    struct TRegistrosMarcados {
        const std::vector<std::uint8_t>* bytes = nullptr;
        std::uint8_t bit = 1;
        int cuenta = 0;
        std::uint8_t propio = 0;
        TCuentasGemela* gemela = nullptr;
    };
    const TRegistrosMarcados* RegistrosMarcados = nullptr;
    // The counts of this table that a twin's pass made, taken in place of a
    // pass of its own.
    const TCuentasGemela* CuentasDadas = nullptr;

protected:
    void EstadisticosCruces();
    void EstadisticosMargenes();
    void ReintentarPendientes();

private:
    friend class TPasadaTabulacion;
    bool ComprobarEntradas(const TListaTabula& columnas, const TListaTabula& filas) const;
    bool ConstruirBanner(const TListaTabula& columnas);
    bool ConstruirStub(const TListaTabula& filas);
    bool ConstruirGrupo(const TListaTabula& entradas, bool banner, int base, int ponderacion, bool primero,
                        int& contador);
    void CerrarTabulacion();
    // The matrix and the blocks' marks from CuentasDadas.
    void TomarCuentasDadas();
    void SembrarExtremos();
    void PrimerCodigoComoBase();
    bool PasosFinales();
    void TotalesSobreRespuestas();
    void ConsolidarCompensaciones();
    // The derived statistic of a cell of a block, in the column (row block)
    // or the row (column block) of the other side's matrix index.
    double Estadistico(bool fila, int bloque, int celda, int otro, bool principal);
    double ValorAccesoRango(bool fila, int bloque, int otro, int rango, int tipo, int error);
    double MediaDesviacionBloque(bool fila, int bloque, int celda, bool desviacion, int error);
    void LiberarBloques();
    // The pieces of Cargar: records and blocks, the matrix, the last section.
    bool CargarRegistros(ByteReader& r);
    bool CargarMatriz(ByteReader& r);
    bool CargarSeccionPropiedades(ByteReader& r);

    // Flags of the contrast statistics named on each side ("S2" ... "S16").
    std::array<bool, 26> flagsCol_{};
    std::array<bool, 26> flagsFil_{};
    std::unique_ptr<TCodComList> clasifSeleccion_;
    // The compensation of each sum while the closing steps read them.
    std::vector<double> compensacion_;
    std::unique_ptr<TPasadaTabulacion> pasadaRepetible_;
};

// The text with every "$" removed.
std::string QuitarDolares(const std::string& texto);
// The name of a study base or of a given base; empty for -1.
std::string NombreBaseTabla(int base, const std::vector<TBaseDada>& dadas);
