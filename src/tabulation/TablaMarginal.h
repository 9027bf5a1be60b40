#pragma once
// The marginal table of the basic tabulation, also the table of the scales
// analysis: each row variable under each of its bases counted alone, with
// the sums of its mean and deviation kept in the block. Special answers
// leave a block by the variable's own "outside the base" flags.
//
// Matrix: one column, R = 1 + sum over the blocks of (codes + 5) rows; a
// block with first row g has its base at g (0 for the total base), its
// valid count at g + 1, items 0..2 at g + 2 .. g + 4 and code k at g + 5 + k.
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

inline constexpr const char* kTituloTablaMarginal = "Tabla básica: Cálculo de marginales";

// A row block of a marginal table: the row record and its four sums.
struct TVarFilTabBasMar : TVarFilTab {
    double BaseEstadisticos = 0.0;
    double Suma = 0.0;
    double DobleSuma = 0.0;
    double SumaCuadrados = 0.0;
};
using TVarFilTabBasMarList = TListaRegistrosTabla<TVarFilTabBasMar>;

// How the scales window takes the table: with the t page, kept open as a
// grid, sent to the results, with the profile chart made at once. A saved
// table opens with the t page as a grid; the scales dialog gives its choices.
struct TVentanaEscalas {
    bool tStudent = true;
    bool rejilla = true;
    bool editor = false;
    bool perfil = false;
};

class TTabBasMar : public TResultadoVentana {
public:
    TTabBasMar() = default;
    ~TTabBasMar() override = default;
    TTabBasMar(const TTabBasMar&) = delete;
    TTabBasMar& operator=(const TTabBasMar&) = delete;

    // As TTabBas::Calcular without columns.
    bool Calcular(const std::vector<TFilaBasica>& filas, int seleccionVariable, int seleccionCodigo);
    const std::string& Error() const { return error_; }

    // The body of the kind-0 (kind-7 with the scales flag) library record.
    void EscribirCuerpo(ByteWriter& w) const;
    bool Cargar(ByteReader& r, const std::string& titulo);
    // The record kind this table is saved as.
    std::uint8_t TipoRegistro() const { return Escalas ? 7 : 0; }

    int NumVars() const { return bloques_.Count(); }
    std::string NombreVar(int b) const;
    const std::string& NombreVarCompleto(int b) const { return bloques_.Elemento(b).Nombre; }
    const std::string& EtiquetaVar(int b) const { return bloques_.Elemento(b).Texto; }
    const std::string& FiltroVar(int b) const { return bloques_.Elemento(b).NombreBase; }
    int TipoVar(int b) const { return bloques_.Elemento(b).TipoVar; }
    int NumCodigosVar(int b) const { return bloques_.Elemento(b).NumCodigos; }
    const TCodComList* CodComVar(int b) const { return bloques_.Elemento(b).Clasificacion.get(); }
    std::string EtiquetaCodigo(int b, int codigo) const;
    int PrimeraFila(int b) const { return bloques_.Elemento(b).Posicion; }
    const TVarFilTabBasMar& Var(int b) const { return bloques_.Elemento(b); }

    double TotalGeneral() const { return Leer(0); }
    double Base(int b) const { return Leer(PrimeraFila(b)); }
    double Total(int b) const { return Leer(PrimeraFila(b) + 1); }
    double ValorEspecial(int b, int j) const { return Leer(PrimeraFila(b) + 2 + j); }
    double ValorCodigo(int b, int k) const { return Leer(PrimeraFila(b) + 5 + k); }
    double BaseEstadisticos(int b) const { return bloques_.Elemento(b).BaseEstadisticos; }
    double Media(int b) const;
    double DesviacionTipica(int b) const;
    int NumFilasVisibles(int b) const;
    std::string Titulo();

    const TMatDouble* Matriz() const { return matriz_.get(); }
    const TOpcionesTablaBasica& Opciones() const { return opciones_; }
    const TSeleccionTabla& Seleccion() const { return seleccion_; }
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
    std::string ClaseVentana() const override { return Escalas ? "TformTablaEscalas" : "TformTablaBasMar"; }

    std::int32_t NumUsos = 0;
    // Shown in the scales window and saved as kind 7.
    bool Escalas = false;
    TVentanaEscalas VentanaEscalas{};

private:
    double Leer(int fila) const { return matriz_ ? matriz_->Leer(0, fila) : 0.0; }
    void Vaciar();

    TVarFilTabBasMarList bloques_;
    std::unique_ptr<TMatDouble> matriz_;
    TOpcionesTablaBasica opciones_;
    TSeleccionTabla seleccion_;
    std::string textoFiltro_;
    std::string titulo_;
    std::string error_;
};
