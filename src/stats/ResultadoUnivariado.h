#pragma once
// What a univariate result window shows (class "TformResAnaUni"): in kind 1
// the descriptives grid (labels in column 0, one column per variable, rows 1
// to 17), in kind 2 the frequency table of one variable with its quartile
// marks. It keeps the key list it was last given (kind 2, for its order
// button), the modes of each variable with several, the order and the
// transposition, and gives the texts the window's copy, mode list and chart
// take.
#include <map>
#include <string>
#include <vector>

#include "charts/GraficoRecuentos.h"
#include "output/RejillaTexto.h"
#include "shell/ShellServices.h"
#include "stats/CalculoUnivariado.h"
#include "stats/PasadasGruposCalculo.h"

inline constexpr const char* kClaseResultadoUnivariado = "TformResAnaUni";
enum ColumnaRecuento { kColValor, kColFrecuencia, kColPorcentaje, kColAcumulado, kColCuartiles, kColumnasRecuento };

class TResultadoUnivariado : public TResultadoVentana {
public:
    // nombres: the variable's name, or the first, " - " and the last.
    TResultadoUnivariado(int tipo, std::string nombres, std::string etiqueta, const PasadaGrupo& pasada);

    std::string ClaseVentana() const override { return kClaseResultadoUnivariado; }
    // The caption without the window number.
    std::string TituloResultado() const override;
    void Retener() override { ++usos_; }
    void Soltar() override {
        if (--usos_ <= 0) delete this;
    }

    int Tipo() const { return tipo_; }
    const std::string& Nombres() const { return nombres_; }
    const std::string& Etiqueta() const { return etiqueta_; }
    // "Descriptivos" or "Recuentos": the print and results title.
    std::string TituloImpresion() const;

    // Kind 1: the variable's column at position p, its quartile rows and,
    // with a whole base, its modes; kind 2: its counts, the key list kept.
    void MostrarDescriptivos(TVariableUnivariada variable, const std::string& nombre, int posicion);
    // Kind 2: the frequency table in the order given.
    void MostrarRecuento(ListaClaves lista, bool ascendente, double base);
    // The counts again in the other order (kind 2).
    void btnOrdenClick();
    bool Ascendente() const { return ascendente_; }
    // Rows and columns of the descriptives grid exchanged.
    void Trasponer();
    bool Traspuesta() const { return traspuesta_; }

    // The grid of the kind.
    const RejillaTexto& Rejilla() const { return tipo_ == 1 ? descriptivos_ : recuento_; }
    const RejillaTexto& Descriptivos() const { return descriptivos_; }
    const RejillaTexto& Recuento() const { return recuento_; }

    // The variable position whose mode cell this is, or -1.
    int VariableDeCeldaModa(int columna, int fila) const;
    // The cell of the mode row of a variable position.
    void CeldaModa(int posicion, int& columna, int& fila) const;
    const std::vector<double>* Modas(int posicion) const;
    // The variable position whose mode button shows: the grid holds one
    // variable with several modes; -1 otherwise.
    int VariableBotonModa() const;
    // A cell's text, the mode list (joined by the list separator) in a mode cell.
    std::string TextoCelda(int columna, int fila) const;
    // The selected cells, tab between cells, CR LF after each row.
    std::string TextoCopia(const SeleccionRejilla& s) const;
    // Kind 1 from the top-left corner to the selection's end; kind 2 the
    // headings of the selected columns, then the selected rows.
    std::string TextoCopiaEspecial(const SeleccionRejilla& s) const;
    // The chart's points: the "Valor" and "Frecuencia" of every data row.
    std::vector<FilaRecuento> FilasGrafico() const;

private:
    int tipo_;
    std::string nombres_;
    std::string etiqueta_;
    ModoPasada modo_;
    std::string grupo_;        // code mode: group variable's name "=" code label
    std::string combinacion_;  // combination mode: its text
    int decEst_;
    int decPor_;
    RejillaTexto descriptivos_;
    RejillaTexto recuento_;
    ListaClaves claves_{};
    double base_ = 0.0;
    bool ascendente_ = true;
    bool traspuesta_ = false;
    std::map<int, std::vector<double>> modas_{};
    int usos_ = 0;
};

// The window's names text: one variable's name, or the first " - " the last;
// every "$" removed.
std::string NombresUnivariado(const std::vector<std::string>& nombres);
