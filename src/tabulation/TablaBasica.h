#pragma once
// The basic cross table: column variables crossed with row blocks (a row
// variable under one base), counted in one pass into one matrix with a total
// column, a total row, three special items per variable besides its codes,
// a base and a valid row per block and the sums of the mean and deviation of
// numeric and multiple row variables. Built once by Calcular (or read once
// from the table library) and never computed again.
//
// Matrix: C = 1 + sum over the column variables of (codes + 3) columns,
// R = 1 + sum over the blocks of (codes + 9) rows; element (c, r) at
// r * C + c. Column variable a with first column f has item t at f + t; a
// block with first row g has its row argument r (-6 .. codes + 2) at
// g + 6 + r: -6 n, -5 sum, -4 twice the sum, -3 sum of squares, -2 base,
// -1 valid, 0..2 special items, 3 + k code k.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/ShellServices.h"
#include "study/Memoria.h"
#include "tabulation/RegistrosTabla.h"
#include "tabulation/TablasBasicas.h"

class ByteReader;
class ByteWriter;

// Cell-statistics flags of a basic table.
enum FlagEstadisticoCelda : std::uint8_t {
    kCeldaFre = 1,
    kCeldaPorVer = 2,
    kCeldaPorHor = 4,
    kCeldaPorTot = 8,
    kCeldaIndJhi = 16,
};

inline constexpr const char* kTituloTabulacionBasica = "Tabulación básica";
inline constexpr const char* kTextoNoSeEncuentraBase = "No se encuentra la base";

class TTabBas : public TResultadoVentana {
public:
    TTabBas() = default;
    ~TTabBas() override = default;
    TTabBas(const TTabBas&) = delete;
    TTabBas& operator=(const TTabBas&) = delete;

    // Builds, computes and titles the table. The rows are not changed. False
    // with nothing built when a variable or base is missing (Error() names
    // it), the matrix would be too large or memory runs out.
    bool Calcular(const std::vector<int>& columnas, const std::vector<TFilaBasica>& filas, int seleccionVariable,
                  int seleccionCodigo, std::uint8_t flagsCelda);
    const std::string& Error() const { return error_; }

    // The body of the kind-1 library record; Cargar refuses a damaged body.
    void EscribirCuerpo(ByteWriter& w) const;
    bool Cargar(ByteReader& r, const std::string& titulo);

    // ---- accessors (column variable a, row block b, item t)
    int NumVarCol() const { return columnas_.Count(); }
    int NumVarFil() const { return filas_.Count(); }
    std::string NombreVarCol(int a) const;
    std::string NombreVarFil(int b) const;
    const std::string& NombreVarColCompleto(int a) const { return columnas_.Elemento(a).Nombre; }
    const std::string& NombreVarFilCompleto(int b) const { return filas_.Elemento(b).Nombre; }
    const std::string& EtiquetaVarFil(int b) const { return filas_.Elemento(b).Texto; }
    const std::string& FiltroVarFil(int b) const { return filas_.Elemento(b).NombreBase; }
    int VariableFil(int b) const { return filas_.Elemento(b).Variable; }
    int TipoVarCol(int a) const { return columnas_.Elemento(a).TipoVar; }
    int TipoVarFil(int b) const { return filas_.Elemento(b).TipoVar; }
    int NumCodigosVarCol(int a) const { return columnas_.Elemento(a).NumCodigos; }
    int NumCodigosVarFil(int b) const { return filas_.Elemento(b).NumCodigos; }
    const TCodComList* CodComVarCol(int a) const { return columnas_.Elemento(a).Clasificacion.get(); }
    const TCodComList* CodComVarFil(int b) const { return filas_.Elemento(b).Clasificacion.get(); }
    std::string EtiquetaCodigoCol(int a, int codigo) const;
    std::string EtiquetaCodigoFil(int b, int codigo) const;
    const TVarColTab& VarCol(int a) const { return columnas_.Elemento(a); }
    const TVarFilTab& VarFil(int b) const { return filas_.Elemento(b); }

    // a = -1 the total column, b = -1 the total row.
    double Valor(int a, int itemCol, int itemFil, int b) const;
    void Sumar(int a, int itemCol, double valor, int itemFil, int b);
    double Media(int a, int itemCol, int b) const;
    double DesviacionTipica(int a, int itemCol, int b) const;
    // The base of the block's percentages in a column: its valid row, the
    // same whether or not base information is shown.
    double BasePorcentajes(int a, int itemCol, int b) const { return Valor(a, itemCol, -1, b); }
    double TotalGeneral() const { return Valor(-1, 0, 0, -1); }

    bool MostrarColumna(int a, int t) const;
    bool MostrarFila(int b, int t) const;
    int NumColumnasVisibles(int a) const;
    int NumFilasVisibles(int b) const;
    int AnchoColumna() const;
    std::string Titulo();

    const TMatDouble* Matriz() const { return matriz_.get(); }
    const TOpcionesTablaBasica& Opciones() const { return opciones_; }
    TOpcionesTablaBasica& Opciones() { return opciones_; }
    const TSeleccionTabla& Seleccion() const { return seleccion_; }
    std::uint8_t FlagsCelda() const { return flagsCelda_; }
    // The window switches the chi-square bit.
    void FijarFlagsCelda(std::uint8_t flags) { flagsCelda_ = flags; }
    const std::string& TextoFiltro() const { return textoFiltro_; }
    const std::string& TituloTabla() const { return titulo_; }


    // ---- output
    // Appends the table to a library under its kind; false after the
    // library's message.
    bool Guardar(const std::string& fichero, const std::string& titulo) const;
    std::string TituloResultado() const override { return titulo_; }
    void Retener() override { ++NumUsos; }
    // Frees a table made with new once no one holds it.
    void Soltar() override;
    std::string ClaseVentana() const override { return "TformTablaBas"; }

    std::int32_t NumUsos = 0;

private:
    bool Definir(const std::vector<int>& columnas, const std::vector<TFilaBasica>& filas);
    void Tabular();
    void Vaciar();
    int Columna(int a, int item) const;
    int Fila(int item, int b) const;

    TVarColTabList columnas_;
    TVarFilTabList filas_;
    std::unique_ptr<TMatDouble> matriz_;
    TOpcionesTablaBasica opciones_;
    TSeleccionTabla seleccion_;
    std::uint8_t flagsCelda_ = 0;
    std::string textoFiltro_;
    std::string titulo_;
    std::string error_;
    std::vector<int> basesFil_;
};
