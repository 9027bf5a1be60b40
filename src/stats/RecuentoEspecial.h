#pragma once
// What a special counts window shows (class "TFormAnaRec"): the distinct
// answers of one variable, or the combinations of the answers of several
// ("SEXO=1 Y ZONA=3"), over the records of one calculation-group pass, every
// record weighing 1. Keys lose their accents and surrounding blanks and are
// told apart without regard to case; each shows as first met. The window's
// options order and filter the kept keys without counting again.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "charts/GraficoRecuentos.h"
#include "output/RejillaTexto.h"
#include "shell/ShellServices.h"
#include "stats/PasadasGruposCalculo.h"

inline constexpr const char* kClaseRecuentoEspecial = "TFormAnaRec";
inline constexpr const char* kTextoNoHayValores = "No hay valores";
enum ColumnaRecuentoEspecial { kColClave, kColCuenta, kColPorcentajeClave, kColAcumuladoClave, kColumnasRecuentoEspecial };

// The counted keys in the order they were first met: each as first met
// (accents and blanks removed), its upper-case form that tells keys apart,
// and its count. The three lists run side by side.
class ClavesRecuento {
public:
    // Counts the key with weight 1.
    void Anadir(std::string_view clave);
    const std::vector<std::string>& Textos() const { return textos_; }
    const std::vector<std::string>& Plegadas() const { return plegadas_; }
    const std::vector<double>& Cuentas() const { return cuentas_; }

private:
    std::vector<std::string> textos_;
    std::vector<std::string> plegadas_;
    std::vector<double> cuentas_;
    std::unordered_map<std::string, std::size_t> indice_;
    std::string texto_;
    std::string plegada_;
};

class TRecuentoEspecial : public TResultadoVentana {
public:
    // agregado: one window for all the variables ("Agregadas"); separador:
    // text answers cut at the list separator.
    TRecuentoEspecial(std::vector<int> variables, const PasadaGrupo& pasada, bool agregado, bool separador);

    std::string ClaseVentana() const override { return kClaseRecuentoEspecial; }
    // The caption without the window number.
    std::string TituloResultado() const override;
    void Retener() override { ++usos_; }
    void Soltar() override {
        if (--usos_ <= 0) delete this;
    }

    // Counts the pass's records (it must be the pass given at creation), then
    // orders and shows the keys.
    void Contar(const PasadaGrupo& pasada);

    struct Entrada {
        std::string clave;
        std::string orden;  // the upper-case form in Windows-1252 bytes
        double cuenta = 0.0;
        int primera = 0;  // the position in which it was first met
        bool numero = false;
        double valor = 0.0;
    };
    const std::vector<Entrada>& Entradas() const { return entradas_; }
    double Total() const { return total_; }
    bool HayAlfanumericos() const { return alfanumericos_; }

    // "Ordenar por frecuencias": largest count first, equal counts in the
    // order first met; off: by value (texts without regard to case when text
    // answers were met, else numbers ascending and the other keys after them).
    void OrdenarPorFrecuencias(bool activo);
    // "sólo repetidos" and "sin especiales".
    void FijarFiltros(bool soloRepetidos, bool sinEspeciales);
    // "Ascendente/descendente": the current order reversed.
    void Invertir();
    bool PorFrecuencias() const { return porFrecuencias_; }

    // The grid: "Valor", "Frecuencia", "Porcentaje", "Porc. acum.", one data
    // row per key shown, one empty row when none is.
    const RejillaTexto& Rejilla() const { return rejilla_; }
    // Whether a row is shown; when not, the window says "No hay valores".
    bool HayFilas() const { return filasMostradas_ > 0; }

    bool Agregado() const { return agregado_; }
    // The first variable's name and label.
    const std::string& Nombres() const { return nombres_; }
    const std::string& Etiqueta() const { return etiqueta_; }

    // The selected cells, tab between cells, CR LF after each row.
    std::string TextoCopia(const SeleccionRejilla& s) const;
    // The headings of "Valor" and of the selected columns, then each selected
    // row's "Valor" and selected cells.
    std::string TextoCopiaEspecial(const SeleccionRejilla& s) const;
    // The chart's points: "Valor" and "Frecuencia" of the rows shown.
    std::vector<FilaRecuento> FilasGrafico() const;

private:
    void Ordenar();
    void MostrarRecuento();

    std::vector<int> variables_;
    bool agregado_;
    bool separador_;
    std::string nombres_;
    std::string etiqueta_;
    ModoPasada modo_;
    std::string grupo_;
    std::string combinacion_;
    int decPor_;
    std::vector<Entrada> entradas_;
    double total_ = 0.0;
    bool alfanumericos_ = false;
    bool porFrecuencias_ = false;
    bool soloRepetidos_ = false;
    bool sinEspeciales_ = false;
    RejillaTexto rejilla_;
    int filasMostradas_ = 0;
    int usos_ = 0;
};
