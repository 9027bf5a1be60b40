#pragma once
// The data counter: how many values each variable of a study holds, and the
// count most variables share (the reference).
#include <string>
#include <vector>

class TEstudi;

class TContador {
public:
    // Recounts the variables of the current study.
    void Contar();
    void Contar(const TEstudi& estudio);
    // The first name equal to it without regard to case gets n; then n is tallied.
    void Anotar(const std::string& nombre, int n);
    // The distinct count with the highest frequency (the first met on a tie);
    // -1 when there are no variables.
    int ValorReferencia() const;
    // The reference as the dialog shows it: empty for -1.
    std::string TextoReferencia() const;
    // The count is not -1 and its text differs from the reference text.
    bool EsDiferente(int indice) const;
    int NumDiferentes() const;
    // The count as the dialog shows it: "-" for -1, empty out of range.
    std::string TextoCuenta(int indice) const;

    const std::vector<std::string>& Nombres() const { return nombres_; }
    const std::vector<int>& Cuentas() const { return cuentas_; }
    const std::vector<int>& Distintos() const { return distintos_; }
    const std::vector<int>& Frecuencias() const { return frecuencias_; }

private:
    void Vaciar();

    std::vector<std::string> nombres_;
    std::vector<int> cuentas_;
    std::vector<int> distintos_;
    std::vector<int> frecuencias_;
};

// One row of the data counts dialog: the variable's number from 1, the display
// name of its data type (found by name in the current study), its name and count.
struct FilaContador {
    std::string numero;
    std::string tipo;
    std::string nombre;
    std::string cuenta;
};

// One row per name. With soloDiferentes the count is shown only where its text
// differs from the reference text ("-" included), and is empty elsewhere.
std::vector<FilaContador> FilasContador(const TContador& contador, bool soloDiferentes);
