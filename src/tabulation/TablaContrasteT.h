#pragma once
// The Student t contrast table: coded column variables crossed with row
// entries (a row variable under one base), holding the sums from which its
// window contrasts columns: vertical percentages of the row codes, means of
// a numeric row variable (independent samples) or means of the differences
// between two numeric row variables of one base (dependent samples).
//
// Matrix: column 0 the total, column variable a from its first column f,
// class b at f + b (0 "+"/"&", 1 "-", 2 blank or no code, 3 + k code k).
// Row 0 the header; entry e from its first row h, with its row offset r at
// h + r + 2 (percentages: -2 base, -1 valid, class c), h + r + 6
// (independent means: -6 n, -5 sum, -4 twice the sum, -3 sum of squares,
// -2 base, -1 valid) or h + r + 4E + 2 (dependent means over E entries:
// -4k-6 .. -4k-3 the four sums of the differences with partner k, -2 base,
// -1 valid).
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

class TTabConTStu;
// The table's output by the study's destination: its window (or with
// forzarVentana), the destination file's library, or nothing.
void MostrarTablaContrasteT(std::unique_ptr<TTabConTStu> t, bool forzarVentana);

inline constexpr const char* kTituloContrasteTStudent = "Contraste de T-Student";

class TTabConTStu : public TResultadoVentana {
public:
    enum class Modo { Porcentajes, MediasIndependientes, MediasDependientes };

    TTabConTStu() = default;
    ~TTabConTStu() override = default;
    TTabConTStu(const TTabConTStu&) = delete;
    TTabConTStu& operator=(const TTabConTStu&) = delete;

    // Builds and computes the table; the rows are not changed. With the
    // percentages flag off the independent flag chooses independent (on) or
    // dependent (off) means. False, nothing built, when there is no column
    // or no row entry, a variable or base is missing (Error() names it), the
    // matrix would be too large or memory runs out.
    bool Calcular(const std::vector<int>& columnas, const std::vector<TFilaBasica>& filas, int seleccionVariable,
                  int seleccionCodigo, bool porcentajes, bool independientes);
    const std::string& Error() const { return error_; }

    // The body of the kind-6 library record.
    void EscribirCuerpo(ByteWriter& w) const;
    bool Cargar(ByteReader& r, const std::string& titulo);

    Modo ModoTabla() const;
    bool Porcentajes() const { return porcentajes_; }
    bool Independientes() const { return independientes_; }
    int NumVarCol() const { return columnas_.Count(); }
    int NumVarFil() const { return filas_.Count(); }
    std::string NombreVarCol(int a) const { return columnas_.Elemento(a).Nombre; }
    std::string NombreVarFil(int e) const { return filas_.Elemento(e).Nombre; }
    const std::string& EtiquetaVarFil(int e) const { return filas_.Elemento(e).Texto; }
    const std::string& FiltroVarFil(int e) const { return filas_.Elemento(e).NombreBase; }
    int NumCodigosVarCol(int a) const { return columnas_.Elemento(a).NumCodigos; }
    int NumCodigosVarFil(int e) const { return filas_.Elemento(e).NumCodigos; }
    const TCodComList* ClasificacionVarCol(int a) const { return columnas_.Elemento(a).Clasificacion.get(); }
    const TCodComList* ClasificacionVarFil(int e) const { return filas_.Elemento(e).Clasificacion.get(); }
    std::string EtiquetaCodigoCol(int a, int codigo) const;
    std::string EtiquetaCodigoFil(int e, int codigo) const;

    // a = -1 the total column, e = -1 the header row; the missing value
    // outside the matrix.
    double Valor(int a, int clase, int r, int e) const;
    double Media(int a, int clase, int e) const;
    double DesviacionTipica(int a, int clase, int e) const;
    double MediaDiferencias(int a, int clase, int k, int e) const;
    double DesviacionTipicaDiferencias(int a, int clase, int k, int e) const;
    bool MostrarColumna(int a, int clase) const;
    bool MostrarFila(int e, int clase) const;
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
    std::string ClaseVentana() const override { return "TformTablaConTStu"; }

    std::int32_t NumUsos = 0;

private:
    bool Definir(const std::vector<int>& columnas, const std::vector<TFilaBasica>& filas);
    int FilasEntrada(int codigos) const;
    int Desplazamiento() const;
    void Vaciar();

    TVarColTabList columnas_;
    TVarFilTabList filas_;
    std::vector<int> basesFil_;
    std::unique_ptr<TMatDouble> matriz_;
    TOpcionesTablaBasica opciones_;
    TSeleccionTabla seleccion_;
    bool porcentajes_ = false;
    bool independientes_ = false;
    std::string textoFiltro_;
    std::string titulo_;
    std::string error_;
};
