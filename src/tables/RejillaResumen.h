#pragma once
// The summary table's grid: one column per titled column of the definition,
// and for each named row one section per row block of the variable placed in
// it (a base line, the row's name and one row per code). The variables of the
// further columns stand on the rows whose first-column labels name codes of
// the same definitions.
#include "tables/CuadroResumen.h"
#include "shell/ShellServices.h"
#include "tables/ExportarTexto.h"
#include "tables/RejillaTabla.h"

inline constexpr const char* kTituloTablaResumen = "Cuadro Resumen";

// The figure shown: counts, or vertical percentages.
enum class VistaResumen { Frecuencias = 1, Verticales = 4 };

RejillaTabla LlenarRejillaResumen(TTabulacion& t, const TDefinicionResumen& definicion, VistaResumen vista);

// A summary table as its window receives it: the computed table and the
// definition cut to its titled columns and named rows; or a scales summary,
// whose table alone gives its layout.
class TCuadroResumen : public TResultadoVentana {
public:
    TCuadroResumen(std::unique_ptr<TTabulacion> tabla, TDefinicionResumen definicion);
    explicit TCuadroResumen(std::unique_ptr<TTabulacion> tabla);
    ~TCuadroResumen() override;
    TCuadroResumen(const TCuadroResumen&) = delete;
    TCuadroResumen& operator=(const TCuadroResumen&) = delete;

    std::string ClaseVentana() const override { return escalas_ ? "TFormTablaResEsc" : "TFormTablaRes"; }
    std::string TituloResultado() const override { return tabla_->Titulo; }
    void Retener() override { ++usos_; }
    void Soltar() override {
        if (--usos_ <= 0) delete this;
    }
    TTabulacion& Tabla() { return *tabla_; }
    const TDefinicionResumen& Definicion() const { return definicion_; }
    bool Escalas() const { return escalas_; }
    // The grid of the figure.
    RejillaTabla Construir(VistaResumen vista);

private:
    TTabulacion* tabla_;
    TDefinicionResumen definicion_;
    bool escalas_ = false;
    int usos_ = 0;
};

// Open the summary's window on the table; true when a window took it.
bool MostrarCuadroResumen(std::unique_ptr<TTabulacion> tabla, const TDefinicionResumen& definicion);
bool MostrarCuadroResumenEscalas(std::unique_ptr<TTabulacion> tabla);

// "Guardar ASCII" of the summary: a ".txt" name writes the counts to the name
// without extension + "_abs.txt" and the vertical percentages to + "_ver.txt";
// ".inf" the Ovidan table of the summary's table with the separator; any
// other name the grid as the window shows it.
ResultadoExportacion GuardarAsciiResumen(TCuadroResumen& cuadro, const RejillaTexto& mostrada,
                                         const std::string& fichero, bool anadir, const std::string& separador);
// Its default name in the folder: the first "Tabla_nnn" without either file.
std::string NombreAsciiResumen(const std::string& carpeta);
