#pragma once
// "Factorial de componentes" without its window: the analysis variables, the
// criterion (eigenvalues of at least 1, a share of the variance, a number of
// factors) with its two texts, the missing-value choice, the scores and the
// charts; the settings text "Factorial", the checks, and the run: one
// analysis per calculation-group pass (combinations first), whose result
// window opens when it completed with charts asked for and two components.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "multivariate/FactorialPag.h"
#include "shell/ShellServices.h"
#include "transform/MarcoDialogo.h"

class SalidaEstadisticos;

inline constexpr const char* kTituloFactorDlg = "Factorial de componentes";
inline constexpr const char* kCabeceraFactorial = "Factorial";
inline constexpr int kMaxVariablesFactorial = 150;

const TDescriptorDialogo& DescriptorFactorDlg();

// A finished analysis handed to its result window ("TFormFactorialPag").
class TResultadoFactorial : public TResultadoVentana {
public:
    explicit TResultadoFactorial(std::unique_ptr<TAnalisisFactorial> analisis) : analisis_(std::move(analisis)) {}
    std::string ClaseVentana() const override { return "TFormFactorialPag"; }
    std::string TituloResultado() const override { return analisis_->Titulo(); }
    void Retener() override { ++usos_; }
    void Soltar() override {
        if (--usos_ <= 0) delete this;
    }
    const TAnalisisFactorial& Analisis() const { return *analisis_; }

private:
    std::unique_ptr<TAnalisisFactorial> analisis_;
    int usos_ = 0;
};

class TFactorDlg : public TDialogoMarco {
public:
    TFactorDlg();

    std::vector<int> Variables{};  // listboxCol, in order
    int Criterios = 0;             // 0 eigenvalues >= 1, 1 share of the variance, 2 number of factors
    int Valores = 0;               // 0 "Eliminar registro", 1 "Sustituir por la media"
    std::string Edit1{};           // the percentage of variance
    std::string Edit2{};           // the number of factors
    bool GuardarPun = false;
    bool MosGra = true;
    // Where the reports go; the results document when none.
    SalidaEstadisticos* Salida = nullptr;

    // Appends the variable unless the list holds it.
    bool Anadir(int variable);
    // "Restablecer": the list and both texts emptied.
    void Restablecer();

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    PeticionFactorialPag Peticion() const;
};

// The study's variables the dialog offers: categorical (type 1) and numeric (type 3), in study order.
std::vector<int> CandidatasFactorial();
