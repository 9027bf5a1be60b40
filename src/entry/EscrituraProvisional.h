#pragma once
// A value written into the study only so that the entry rules can be run on
// the record that holds it. Unless confirmed, the destructor puts back exactly
// what was there: the stored value, the column width the write may have
// widened, the modified flags, and for a record created for the write the
// whole record (the record-order counters included).
#include <cstdint>
#include <string>
#include <vector>

class TEstudi;

class TEscrituraProvisional {
public:
    // registro == NumRegistros() appends a record first; false from Valida()
    // when that failed.
    TEscrituraProvisional(TEstudi& estudio, int registro, int variable, const std::string& texto);
    ~TEscrituraProvisional();
    TEscrituraProvisional(const TEscrituraProvisional&) = delete;
    TEscrituraProvisional& operator=(const TEscrituraProvisional&) = delete;

    bool Valida() const { return registro_ >= 0; }
    // The record written (the new one's index when one was appended).
    int Registro() const { return registro_; }
    bool RegistroNuevo() const { return nuevo_; }
    void Confirmar() { confirmada_ = true; }

private:
    void GuardarCelda();
    void RestaurarCelda();

    TEstudi& estudio_;
    int registro_ = -1;
    int variable_;
    bool nuevo_ = false;
    bool confirmada_ = false;
    bool estudioModificado_;
    bool variableModificada_ = false;
    std::int32_t anchoColumna_ = 0;
    // The stored value in the form of its variable's class.
    enum class Forma { Ninguna, Entero, Real, Logico, Multiple, Texto } forma_ = Forma::Ninguna;
    std::int32_t entero_ = 0;
    double real_ = 0.0;
    std::string texto_;
    // Counters of the record-order variables before a record was appended.
    std::vector<double> contadores_;
};
