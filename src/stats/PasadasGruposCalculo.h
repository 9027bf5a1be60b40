#pragma once
// The passes of an analysis over the study's calculation groups: one per
// combination of codes (combination mode, the last group variable varying
// fastest), one per code of every group variable in study order (per-code
// mode), or one plain pass. Which mode an analysis tests first is its own.
// The records of every combination, or of every code of the variable at
// hand, are listed once before its passes; a pass then counts a record only
// when it belongs to it. What was built is freed on every way out.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class ModoPasada { Simple, PorCodigo, Combinacion };
// The mode tested first when both are on.
enum class PrimerModo { Combinaciones, Codigos };

class PasadaGrupo {
public:
    ModoPasada Modo() const { return modo_; }
    // The group variable and its code index in per-code mode; -1 and -1 in
    // combination mode; -1 and 0 in the plain pass.
    int Variable() const { return variable_; }
    int Codigo() const { return codigo_; }
    bool Repetida() const { return modo_ != ModoPasada::Simple; }
    const std::string& NombreVariable() const { return nombre_; }
    // The code's label without "^".
    const std::string& EtiquetaCodigo() const { return etiqueta_; }
    // " [ " + the combination's text + " ] " in combination mode.
    const std::string& TextoCombinacion() const { return combinacion_; }

    // The title suffix: the combination's text; in per-code mode apertura +
    // name + igual + label + cierre (" (" "VAR" " = " "etiqueta" " )"); empty
    // in the plain pass.
    std::string Sufijo(std::string_view apertura, std::string_view igual, std::string_view cierre) const;

    // The record counts in this pass.
    bool Incluye(int registro) const;
    // Visits the records of the active selection in order that count in
    // this pass, each made the current record; the visit answers false to stop.
    void RecorrerRegistros(const std::function<bool(int registro)>& visita) const;

private:
    friend class PasadasGruposCalculo;
    ModoPasada modo_ = ModoPasada::Simple;
    int variable_ = -1;
    int codigo_ = 0;
    std::string nombre_;
    std::string etiqueta_;
    std::string combinacion_;
    std::vector<char> incluidos_;  // empty in the plain pass: every record counts
};

class PasadasGruposCalculo {
public:
    // The mode by the study's calculation-group switches.
    explicit PasadasGruposCalculo(PrimerModo primero = PrimerModo::Combinaciones);
    ModoPasada Modo() const { return modo_; }

    // Runs the work once per pass; it answers false to stop the passes.
    // False when the combinations could not be made (their message was shown).
    using Trabajo = std::function<bool(const PasadaGrupo& pasada)>;
    bool Recorrer(const Trabajo& trabajo) const;

private:
    bool RecorrerCombinaciones(const Trabajo& trabajo) const;
    bool RecorrerCodigos(const Trabajo& trabajo) const;

    ModoPasada modo_;
};
