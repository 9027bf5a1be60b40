#pragma once
// The report of a Pelmar import: the lines the importers write while they
// read, shown by the report window ("Importando de Pelmar DOS...") or kept
// in memory by a run without one; and its print on the text printer, which
// refuses a printed line narrower than the longest report line.
#include <string>
#include <vector>

class TImpresora;

inline constexpr const char* kTituloImportarVariablesPelmar = "Importar variables Pelmar 90";

class TInformePelmar {
public:
    virtual ~TInformePelmar() = default;
    virtual void Anadir(const std::string& linea) = 0;
    // Replaces the last line (adds one when there is none).
    virtual void CambiarUltima(const std::string& linea) = 0;
    // Lets a window show what was written; called at a throttled rate.
    virtual void Atender() {}
};

// The report as a list of lines.
class TInformePelmarLineas : public TInformePelmar {
public:
    void Anadir(const std::string& linea) override { lineas_.push_back(linea); }
    void CambiarUltima(const std::string& linea) override;
    const std::vector<std::string>& Lineas() const { return lineas_; }

private:
    std::vector<std::string> lineas_;
};

// Prints the lines as "Informe de importación Pelmar DOS", starting a page
// before a line when only one is left on the page and more follow. When a
// printed line holds fewer characters than the longest report line the job
// is abandoned, nothing printed, and the error "No hay suficientes columnas
// para imprimir(Mínimo N)..." is shown; the answer is then false.
bool ImprimirInformePelmar(TImpresora& impresora, const std::vector<std::string>& lineas);
