#pragma once
// The correlation and variance engine: one object for one computation of a
// kind (1 Pearson of every pair, 2 partial, 3 multiple, 4 matrix with its
// largest correlations, 5 and 6 analysis of variance, 7 point-biserial, 8
// Spearman, 9 Kendall's tau, 10 Kendall's W, 11 one-sample t) over the
// records of one calculation-group pass. It
// fills its result entries, a main grid and an auxiliary grid, and writes
// one titled block to the statistics output. A result that cannot be
// computed is an empty optional, never a number that could be a real one.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "output/RejillaTexto.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/RegistrosAnalisis.h"

class SalidaEstadisticos;
class TFormCoInfo;

inline constexpr const char* kTextoNoCalculado = "No se ha podido calcular correctamente.";
inline constexpr const char* kTextoGruposVacios = "Hay grupos que no poseen elementos.";
inline constexpr const char* kTextoErrorCelda = "Error";
inline constexpr const char* kTextoDesbordamiento = "Desbordameinto";

// Distributions of the significance.
enum class Distribucion { Normal = 1, ChiCuadrado = 2, T = 3, F = 4 };

// One result column or row: the coefficient (or sum of squares), whether it
// fell outside [-1, 1], its degrees of freedom, its test statistic and the
// cases shown beside it, with the weight total they round where a kind keeps it.
struct TEntradaCoInfo {
    std::optional<double> coeficiente{};
    bool desbordado = false;
    std::optional<int> grados{};
    std::optional<double> estadistico{};
    int casos = 0;
    double peso = 0.0;
};

// What one kind computes and shows.
class CalculoCoInfo {
public:
    virtual ~CalculoCoInfo() = default;
    // The items that are variables: all, or all but the last (the dependent
    // variable or the control value).
    virtual int ItemsAnalizados(int items) const { return items; }
    // Fills the entries; clears the computed flag when the whole result fails.
    virtual void Calcular(TFormCoInfo& info) = 0;
    // Fills the grids (the frame is already in the main grid).
    virtual void LlenarRejillas(TFormCoInfo& info) = 0;
    // A text written before the tables.
    virtual void EscribirPrevio(const TFormCoInfo&, SalidaEstadisticos&) const {}
};

// The computation of a kind; null for a kind not built.
std::unique_ptr<CalculoCoInfo> CrearCalculoCoInfo(int tipo);
// The kind's name, start of the title (untranslated).
std::string NombreTipoCoInfo(int tipo, const std::vector<std::string>& items);

class TFormCoInfo {
public:
    // items: the dialog's ordered texts; unilateral: "Unilateral" chosen.
    TFormCoInfo(std::vector<std::string> items, int tipo, bool unilateral, const PasadaGrupo& pasada);
    ~TFormCoInfo();
    TFormCoInfo(const TFormCoInfo&) = delete;
    TFormCoInfo& operator=(const TFormCoInfo&) = delete;

    // Computes, fills the grids and writes the block; false when the result
    // could not be computed (the block then says so).
    bool Calcular(SalidaEstadisticos& salida);

    int Tipo() const { return tipo_; }
    const std::vector<std::string>& Nombres() const { return nombres_; }
    const std::vector<std::string>& Etiquetas() const { return etiquetas_; }
    // The study indices of the analysed items, in item order.
    const std::vector<int>& Variables() const { return variables_; }
    int NumItems() const { return static_cast<int>(variables_.size()); }
    const RegistrosAnalisis& Registros() const { return registros_; }
    const PasadaGrupo& Pasada() const { return pasada_; }
    bool Unilateral() const { return unilateral_; }
    const std::string& Titulo() const { return titulo_; }

    bool Calculado() const { return calculado_; }
    void Fallar() { calculado_ = false; }

    std::vector<TEntradaCoInfo>& Entradas() { return entradas_; }
    const std::vector<TEntradaCoInfo>& Entradas() const { return entradas_; }
    // Kinds 2 and 3: the partial or multiple coefficient of every triple.
    std::vector<TEntradaCoInfo>& Parciales() { return parciales_; }
    const std::vector<TEntradaCoInfo>& Parciales() const { return parciales_; }
    double PesoTotal() const { return pesoTotal_; }
    void PonerPesoTotal(double w) { pesoTotal_ = w; }

    RejillaTexto& Rejilla() { return rejilla_; }
    const RejillaTexto& Rejilla() const { return rejilla_; }
    RejillaTexto& Auxiliar() { return auxiliar_; }
    const RejillaTexto& Auxiliar() const { return auxiliar_; }
    bool AuxiliarVisible() const { return auxiliarVisible_; }
    void MostrarAuxiliar() { auxiliarVisible_ = true; }

    // The number with the statistics decimals in a field of 5; a text that
    // does not read as a number as it stands.
    std::string FormatoCoeficiente(double x) const;
    std::string FormatoCoeficiente(const std::string& texto) const;
    // The same with four decimals more.
    std::string FormatoSignificacion(double x) const;
    // The significance of a statistic: empty when it cannot be computed;
    // t and normal one- or two-tailed as chosen, F and chi-square their upper tail.
    std::string Significacion(Distribucion d, double estadistico, double gl1, double gl2 = 0.0) const;
    std::optional<double> ValorSignificacion(Distribucion d, double estadistico, double gl1, double gl2 = 0.0) const;

private:
    void PonerTitulo();
    void PonerMarco();
    void Escribir(SalidaEstadisticos& salida, const std::string& fallo) const;

    int tipo_;
    bool unilateral_;
    const PasadaGrupo& pasada_;
    std::unique_ptr<CalculoCoInfo> calculo_;
    std::vector<std::string> nombres_;
    std::vector<std::string> etiquetas_;
    std::vector<int> variables_;
    RegistrosAnalisis registros_;
    std::vector<TEntradaCoInfo> entradas_;
    std::vector<TEntradaCoInfo> parciales_;
    double pesoTotal_ = 0.0;
    int decimales_ = 2;
    bool calculado_ = false;
    RejillaTexto rejilla_{6, 2};
    RejillaTexto auxiliar_{};
    bool auxiliarVisible_ = false;
    std::string titulo_;
};

// The tails of a settings text: "BILATERAL" or "UNILATERAL", and whether a
// line reads "BILATERAL" in any letter case.
const char* TextoColas(bool bilateral);
bool EsBilateral(std::string linea);

// A whole number, halves to the even neighbour.
int EnteroPar(double x);
// The first n characters of a UTF-8 text.
std::string PrimerosCaracteres(const std::string& texto, int n);
