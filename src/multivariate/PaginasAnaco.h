#pragma once
// The result window of a simple correspondence analysis without its window
// (class "TFormAnacoPag"): over a basic table, a table of means or sums, or
// the current study's data, it assembles the table, removes the codes with
// too few cases, runs the core and writes the report; then it holds the
// three tables the window pages show ("Datos" until the window is
// finished), the texts its copy, print, report and text export take, and
// the source that the maps' legend names.
#include <memory>
#include <string>
#include <vector>

#include "multivariate/Anaco.h"
#include "multivariate/DatosAnaco.h"
#include "multivariate/MapaFactorial.h"
#include "output/ImpresionRejillas.h"
#include "shell/ShellServices.h"

class SalidaEstadisticos;
class TTabBas;
class TTabGenEstFil;

inline constexpr const char* kTituloVentanaAnaco = "Análisis de correspondencias simple";
inline constexpr const char* kTituloAnalisisAnaco = "Análisis de correspondencia";
inline constexpr const char* kClaseVentanaAnaco = "TFormAnacoPag";

// The pages of the window that hold tables, in page order.
enum class PaginaAnaco { Datos = 0, Dimensiones = 1, Contribuciones = 2, Coordenadas = 3 };

struct OpcionesAnaco {
    bool mostrarTabulacion = true;  // "Mostrar tabulación": the report shows the table
    bool representacion = true;     // "Representación gráfica": the window opens its maps
    OpcionesDatosAnaco datos;
};

class TAnalisisAnaco : public TResultadoVentana {
public:
    // Each holds its source table (its use count raised) until freed.
    // eleccion: 0 counts, 4 column percentages; tipo: kAnacoMedias or kAnacoSumas.
    static std::unique_ptr<TAnalisisAnaco> CrearTablaBasica(TTabBas& tabla, int eleccion, const OpcionesAnaco& o,
                                                            std::vector<int> estados);
    static std::unique_ptr<TAnalisisAnaco> CrearTablaEstadisticos(TTabGenEstFil& tabla, int tipo,
                                                                  const OpcionesAnaco& o, std::vector<int> estados);
    static std::unique_ptr<TAnalisisAnaco> CrearMatrizFichero(bool representacion);
    ~TAnalisisAnaco() override;
    TAnalisisAnaco(const TAnalisisAnaco&) = delete;
    TAnalisisAnaco& operator=(const TAnalisisAnaco&) = delete;

    // The table from its source, the counts, the core with the progress
    // display, "Valor propio" rewritten as 100 times the eigenvalue with the
    // study's decimals; then the report, or the failure's line. False when
    // the table was refused or the core failed.
    bool Calcular(SalidaEstadisticos& salida);
    // The finished window: K from the dimension table, whose last empty row
    // goes, and the "Datos" grid freed. With "Representación gráfica" and
    // fewer than two dimensions the results say so and the answer is false
    // (the window closes).
    bool Presentar(SalidaEstadisticos& salida);

    bool Correcto() const { return correcto_; }
    int Codigo() const { return resultado_.codigo; }
    int Dimensiones() const { return dimensiones_; }
    const ResultadoAnaco& Resultado() const { return resultado_; }
    const CuentasAnaco& Cuentas() const { return cuentas_; }
    const std::vector<int>& Estados() const { return estados_; }
    int Tipo() const { return tipo_; }
    bool Representacion() const { return opciones_.representacion; }
    bool MostrarTabulacion() const { return opciones_.mostrarTabulacion; }
    const std::string& TextoFuente() const { return textoFuente_; }
    // The basic table the analysis came from; null for the other sources.
    const TTabBas* TablaBasica() const { return tablaBasica_; }
    // The points of the maps, read from the coordinate table, with the
    // legend: the basic table's column and row variables; from a table of
    // statistics the named lines of both blocks; from the study's data the
    // variables (its rows are records).
    PuntosFactoriales PuntosMapas() const;

    bool TieneDatos() const { return datos_ != nullptr; }
    const RejillaTexto& Rejilla(PaginaAnaco pagina) const;

    // "Análisis de correspondencia simple" + two blanks + the source text.
    std::string Titulo() const;
    // The report of a successful analysis.
    void Informe(SalidaEstadisticos& salida) const;
    // "Pasar a la página de resultados" on a table page.
    void InformePagina(PaginaAnaco pagina, SalidaEstadisticos& salida) const;
    // The print of a table page; "Datos" prints nothing (an empty title).
    PeticionImpresion PeticionPagina(PaginaAnaco pagina) const;
    // The three tables under their titles, as the text export appends them.
    std::string TextoExportacion() const;
    // The title each table takes out of the window ("Dimensiones" ...).
    static std::string NombrePagina(PaginaAnaco pagina);

    std::string ClaseVentana() const override { return kClaseVentanaAnaco; }
    std::string TituloResultado() const override { return Titulo(); }
    void Retener() override { ++usos_; }
    void Soltar() override {
        if (--usos_ <= 0) delete this;
    }

private:
    TAnalisisAnaco() = default;
    bool SeleccionarDatos(SalidaEstadisticos& salida);

    TTabBas* tablaBasica_ = nullptr;
    TTabGenEstFil* tablaEstadisticos_ = nullptr;
    int tipo_ = kAnacoFrecuencias;
    OpcionesAnaco opciones_;
    std::string textoFuente_;
    std::vector<int> estados_;
    CuentasAnaco cuentas_;
    ResultadoAnaco resultado_;
    RejillasAnaco rejillas_;
    std::unique_ptr<RejillaTexto> datos_;
    bool correcto_ = false;
    int dimensiones_ = 0;
    int decimales_ = 2;
    int usos_ = 0;
};
