#pragma once
// "Diferencia de tablas" without its window: the same rows (and, for cross
// tables, the same columns) tabulated once over the records of each of two
// wave conditions, the settings text, the checks and the run. The records of
// a wave are every record that meets its condition; the user's selection is
// the same afterwards, flags and texts, whatever the outcome. Both
// tabulations go to one result (window class "TFormTablaOla") that holds
// them through their user counts.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/ShellServices.h"
#include "tabulation/Tabulacion.h"
#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloOlas = "Diferencia de tablas";
inline constexpr const char* kCabeceraOlas = "Olas";
inline constexpr const char* kTituloVariablesColumnasOlas = "Variables de columnas";
inline constexpr const char* kTituloVariablesFilasOlas = "Variables de filas";

// 0 marginal tables, 1 cross tables.
inline constexpr int kOlasMarginales = 0;
inline constexpr int kOlasCruzadas = 1;

const TDescriptorDialogo& DescriptorOlas(int tipo);
// The roads to the two tables: the records of both waves marked in one pass
// over blocks of records and both tables counted in one pass over the
// records of either (the default), the marked records of each wave counted
// by its own table, or each condition selected in turn; the tests hold the
// three to the same tables.
enum class CaminoOlas { UnaPasada, PorMarcas, PorSelecciones };
void FijarCaminoOlas(CaminoOlas camino);
// The kind a settings text was written by: cross when it names a column variable.
int TipoOlasDeTexto(const std::vector<std::string>& lineas);

// Two finished wave tabulations and their conditions; each tabulation is held
// (its user count raised) while this object lives.
class TResultadoOlas : public TResultadoVentana {
public:
    TResultadoOlas(std::unique_ptr<TTabulacion> primera, std::unique_ptr<TTabulacion> segunda,
                   std::string condicion1, std::string condicion2);
    ~TResultadoOlas() override;
    TResultadoOlas(const TResultadoOlas&) = delete;
    TResultadoOlas& operator=(const TResultadoOlas&) = delete;

    std::string ClaseVentana() const override { return "TFormTablaOla"; }
    std::string TituloResultado() const override;
    void Retener() override { ++usos_; }
    void Soltar() override {
        if (--usos_ <= 0) delete this;
    }

    TTabulacion& Primera() const { return *primera_; }
    TTabulacion& Segunda() const { return *segunda_; }
    const std::string& Condicion1() const { return condicion1_; }
    const std::string& Condicion2() const { return condicion2_; }

private:
    TTabulacion* primera_;
    TTabulacion* segunda_;
    std::string condicion1_;
    std::string condicion2_;
    int usos_ = 0;
};

class TOlas : public TDialogoMarco {
public:
    explicit TOlas(int tipo);

    int Tipo() const { return tipo_; }
    // Study indices, in list order, each once.
    std::vector<int> Columnas;
    std::vector<int> Filas;
    std::string Condicion1;
    std::string Condicion2;

    // Appends the variables not listed yet, in the given order.
    static void Anadir(std::vector<int>& lista, const std::vector<int>& variables);
    // "Restablecer": the columns and both conditions emptied, the rows kept.
    void Restablecer();

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

    // The two tabulations over the two waves; none after the message that
    // says why. The selection is as it was on return.
    std::unique_ptr<TResultadoOlas> CalcularOlas() const;

protected:
    bool Trabajar() override;

private:
    // The entries of a list with the variables' bases (the whole base when none).
    static TListaTabula Entradas(const std::vector<int>& variables);
    // The rows (and columns) over the marked records, or over the selection
    // without marks; with dadas, from the counts of a twin's pass. No
    // message when a twin's counts could not be made.
    std::unique_ptr<TTabulacion> Tabular(const TListaTabula& columnas, const TListaTabula& filas,
                                         const TTabulacion::TRegistrosMarcados* marcados,
                                         const TTabulacion::TCuentasGemela* dadas, const char* error) const;
    // Wave ola's table (0 or 1), titled by its condition as the selection's.
    std::unique_ptr<TTabulacion> TabularOla(std::size_t ola, const TListaTabula& columnas, const TListaTabula& filas,
                                            const TTabulacion::TRegistrosMarcados* marcados,
                                            const TTabulacion::TCuentasGemela* dadas) const;
    bool SeleccionarOla(const std::string& condicion) const;
    // The two waves, each over the records its condition selects.
    bool TabularPorSelecciones(const TListaTabula& columnas, const TListaTabula& filas,
                               std::unique_ptr<TTabulacion>& primera, std::unique_ptr<TTabulacion>& segunda) const;
    // Both waves from one pass over the records of either (juntas, whose
    // gemela is set here), the first table's pass counting the second's;
    // none, with nothing shown, when that pass cannot count them.
    std::optional<bool> TabularJuntas(const TListaTabula& columnas, const TListaTabula& filas,
                                      TTabulacion::TRegistrosMarcados juntas,
                                      const TTabulacion::TRegistrosMarcados& deLaSegunda,
                                      std::unique_ptr<TTabulacion>& primera,
                                      std::unique_ptr<TTabulacion>& segunda) const;
    // The two waves over the records marked in one pass.
    bool TabularPorMarcas(const TListaTabula& columnas, const TListaTabula& filas,
                          std::unique_ptr<TTabulacion>& primera, std::unique_ptr<TTabulacion>& segunda) const;
    void LeerVariables(LectorParametros& lector, const char* mensaje, std::vector<int>& lista);

    int tipo_;
};
