#pragma once
// "Depurar fichero" without its windows: the study's records checked against
// the entry rules of the chosen variables (the study's own check, in one of
// three modes), and the report of the problems found, whose marked lines are
// repaired with the dash (the direct modes) or "&" (the checks, and every
// line of the inverse mode). The settings text keeps the mode too, so that a
// replay checks and repairs as the user chose; a text without it checks in
// the direct mode.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/TextoRejilla.h"
#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloDepurarFich = "Depurar fichero";
inline constexpr const char* kCabeceraDepurarFich = "Depurar Fichero";
inline constexpr const char* kTextoCamposCorregidos = "campos corregidos";

const TDescriptorDialogo& DescriptorDepurarFich();

// The mode texts, in the mode's order.
const std::vector<std::string>& ModosDepuracion();

// The problems shown in "Información de depuración del estudio": one row per
// line of the check, marked for repair, with the values of extra variables.
class TInformeDepuracion {
public:
    static constexpr int kColumnas = 8;
    static constexpr int kColumnaReparar = 7;

    // reparar: the direct modes, whose lines other than checks get the dash.
    TInformeDepuracion(bool reparar, std::vector<std::string> lineas);

    const std::vector<std::string>& Lineas() const { return lineas_; }
    bool Marcada(int linea) const { return marcas_[static_cast<std::size_t>(linea)]; }
    // The grid: the header row, then a row per line; every line marked again.
    CeldasRejilla Rellenar();
    // Toggles the mark of a data row (from 1); the header row does not react.
    void Alternar(int fila);
    // The extra columns' variables, by name; unknown names are left out.
    void FijarExtras(const std::vector<std::string>& nombres);
    const std::vector<int>& Extras() const { return extras_; }
    // Writes the repair of every marked line, last to first, and drops those
    // lines; redraws the data grid when anything was written and says so
    // when no line is left. Answers how many values were written.
    int Reparar();

private:
    bool reparar_;
    std::vector<std::string> lineas_;
    std::vector<bool> marcas_;
    std::vector<int> extras_{};
};

class TDepurarFich : public TDialogoMarco {
public:
    TDepurarFich() : TDialogoMarco(DescriptorDepurarFich()) {}

    std::vector<std::string> Variables{};  // to check, in the order added
    int Modo = 0;
    // Shows the report of a check that found problems; the window's.
    std::function<void(TInformeDepuracion&)> MostrarInforme{};

    // Appends a name not yet chosen.
    void Anadir(const std::string& nombre);

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;
    // The check; the problem lines it found (none when the study is clean).
    std::vector<std::string> Depurar() const;

protected:
    bool Trabajar() override;
};
