#pragma once
// What the code executor reads and writes of a study: records, selection flags,
// the current record, one typed loader per variable, the write-back and the
// conditions of the conditional statistics. The study implements it; tests use
// a fake.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/ListaGeneral.h"

class TIntegerList;

// One variable's values by record, already in the executor's form. Record -1 is
// the record being typed in the data grid.
class CargadorVariable {
public:
    virtual ~CargadorVariable() = default;

    // The number at the record. A mark the variable reports (its own equivalent
    // values included) is the executor's reserved double: kMarcaMas "+",
    // kMarcaAmpersand "&", kMarcaGuion "-", kMarcaBlanco blank (formula/CodComp.h);
    // no value is -1.0E300.
    virtual double Numero(int registro) const = 0;
    // Numero of the records desde to desde + cuenta - 1, into destino.
    virtual void Numeros(int desde, int cuenta, double* destino) const {
        for (int i = 0; i < cuenta; ++i) destino[i] = Numero(desde + i);
    }
    // The value's text as the study reads it (LeerValor); destino is replaced.
    virtual void Texto(int registro, std::string& destino) const = 0;
    // The entry byte of records 0 .. registros - 1 when the variable keeps one
    // byte per record and records of one entry read the same number, that
    // number of each entry e in numeros[e]; null otherwise (or when fewer
    // records are stored). Valid until the variable changes.
    virtual const std::uint8_t* Entradas(int /*registros*/, std::vector<double>& /*numeros*/) const {
        return nullptr;
    }
    // The stored numbers of records 0 .. registros - 1 when each is the
    // record's number or, as that number is, a mark at or below -1.65E308;
    // null otherwise (or when fewer records are stored). Valid until the
    // variable changes.
    virtual const double* NumerosGuardados(int /*registros*/) const { return nullptr; }
    // The record's answers of a multiple variable (its numbers) or a virtual
    // one (its code numbers), the marks as kEnteroNS, kEnteroNC, kEnteroGuion
    // and kEnteroVacio; empty for other types. destino is replaced.
    virtual void Codigos(int registro, TIntegerList& destino) const = 0;
    // Answers at the record of a multiple or virtual variable, the variable's
    // exclusion list not counted and a lone mark counting 0; 0 for other types.
    virtual int NumRespuestas(int registro) const = 0;

    // The first code at or after desde whose definition contains the value
    // text; -1 when none.
    virtual int BuscarCodigoDeValor(const std::string& valor, int desde) const = 0;
    // The number attached to a code, as text; empty when none.
    virtual std::string ValorNumericoCodigo(int codigo) const = 0;
    // The code that contains the number written as text; -1 when none.
    virtual int CodigoDeValorNumerico(const std::string& valor) const = 0;
};

// One variable's write-back by record, typed once for the variable. An empty
// text empties the value.
class EscritorVariable {
public:
    virtual ~EscritorVariable() = default;
    virtual void Texto(int registro, const std::string& texto) = 0;
    virtual void Entero(int registro, std::int32_t valor) = 0;
    virtual void Numero(int registro, double valor) = 0;
    // The write-back of records desde .. desde + n - 1 in one call: a value at
    // or below -1.0E300 empties its record as Texto with the empty text does;
    // any other goes through Numero, or with enteros through Entero (each
    // value is then a whole number within 32 bits). An access whose variable
    // takes a whole column at once answers faster; the results are the same.
    // The values are the caller's scratch: a writer may change them.
    virtual void Bloque(int desde, std::span<double> valores, bool enteros) {
        static const std::string kVacio;
        for (std::size_t k = 0; k < valores.size(); ++k) {
            const int registro = desde + static_cast<int>(k);
            const double v = valores[k];
            if (v <= -1.0E300) {
                Texto(registro, kVacio);
            } else if (enteros) {
                Entero(registro, static_cast<std::int32_t>(v));
            } else {
                Numero(registro, v);
            }
        }
    }
    // Bloque of numbers (enteros false) that are each finite and above
    // -1.0E300, or -1.0E300 for an empty record, and whether any is empty: a
    // writer that would make what may not be stored empty has nothing to
    // change, nor one that marks empty records where none is.
    virtual void BloqueAlmacenable(int desde, std::span<double> valores, bool /*vacios*/) {
        Bloque(desde, valores, false);
    }
    // Where the caller may put the numbers of records desde .. desde + cuenta
    // - 1 in the column's final storage, then give them with
    // BloqueAlmacenable at that place, as the only write until then; null
    // when the writer has no such storage. Room not given so is dropped.
    virtual double* Espacio(int /*desde*/, std::size_t /*cuenta*/) { return nullptr; }
    // Bloque of cuenta values, record desde + k taking
    // valores[claves.Clave(desde + k)]; every empty value (at or below
    // -1.0E300) is some record's. The values are the caller's scratch.
    virtual void PorClaves(int desde, int cuenta, const ClavesEntradas& claves, std::span<double> valores,
                           bool enteros) {
        std::vector<double> porRegistro(static_cast<std::size_t>(std::max(cuenta, 0)));
        for (std::size_t k = 0; k < porRegistro.size(); ++k)
            porRegistro[k] = valores[claves.Clave(static_cast<std::size_t>(desde) + k)];
        Bloque(desde, porRegistro, enteros);
    }
    // From Retener to Soltar the caller writes each record at most once, in
    // ascending records, and reads nothing of the variable: a writer may
    // gather the numbers in storage of the column's final size and give it
    // to the column at Soltar, stored exactly as the writes one by one store
    // them.
    virtual void Retener() {}
    virtual void Soltar() {}
    // The write-back of valores[k] into record registros[k], the records
    // ascending, as Bloque writes each of them. The values are the caller's
    // scratch.
    virtual void Dispersos(std::span<const int> registros, std::span<double> valores, bool enteros) {
        // Runs of consecutive records go in one call each.
        std::size_t inicio = 0;
        for (std::size_t k = 1; k <= registros.size(); ++k) {
            if (k < registros.size() && registros[k] == registros[k - 1] + 1) continue;
            Bloque(registros[inicio], valores.subspan(inicio, k - inicio), enteros);
            inicio = k;
        }
    }
};

// A condition compiled once (with a compiler of its own) for many records.
class CondicionRegistros {
public:
    virtual ~CondicionRegistros() = default;
    // True when the condition holds at the record. May move the current record.
    virtual bool Cumple(int registro) = 0;
};

class AccesoValores {
public:
    virtual ~AccesoValores() = default;

    virtual int NumRegistros() const = 0;
    virtual int NumRegistrosSeleccionados() const = 0;
    virtual bool RegistroSeleccionado(int registro) const = 0;
    virtual void MarcarSeleccionado(int registro, bool seleccionado) = 0;
    virtual int RegistroActual() const = 0;
    virtual void FijarRegistroActual(int registro) = 0;

    // The loader of the variable at that index; null when there is none. It
    // stays valid until the study's variables change.
    virtual const CargadorVariable* Cargador(int variable) = 0;

    // Write-back. An empty text empties the value.
    virtual void EscribirTexto(int registro, int variable, const std::string& texto) = 0;
    virtual void EscribirEntero(int registro, int variable, std::int32_t valor) = 0;
    virtual void EscribirNumero(int registro, int variable, double valor) = 0;
    // The typed writer of the variable at that index, valid as long as its
    // loader; null when the access has none, so the executor writes through
    // the three calls above.
    virtual EscritorVariable* Escritor(int /*variable*/) { return nullptr; }

    // The condition text compiled as "RESULT:=" + text + ";"; null when it does
    // not compile. Never uses the shared compiler.
    virtual std::unique_ptr<CondicionRegistros> CompilarCondicion(const std::string& texto) = 0;
};

// Write-back of one variable through the access's calls.
class EscritorPorAcceso final : public EscritorVariable {
public:
    EscritorPorAcceso(AccesoValores& acceso, int variable) : acceso_(&acceso), variable_(variable) {}
    void Texto(int registro, const std::string& texto) override { acceso_->EscribirTexto(registro, variable_, texto); }
    void Entero(int registro, std::int32_t valor) override { acceso_->EscribirEntero(registro, variable_, valor); }
    void Numero(int registro, double valor) override { acceso_->EscribirNumero(registro, variable_, valor); }

private:
    AccesoValores* acceso_;
    int variable_;
};
