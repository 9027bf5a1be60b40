/*
 * Stands in for a study in memory: the compiler asks it for names and types, and running code asks
 * it for loaders, the current record and the selection. Both sides use the same index into
 * columnas, so a position returned by ResolverNombre is also the one Cargador accepts. A test adds
 * columns with Anadir and sets registros, actual and fuera directly, since adding a column does
 * not change the record count. CondicionSobre then turns a condition text into compiled form
 * against that study.
 */
#pragma once
// A study of numeric columns for the formula variables' tests: names through
// the resolver, values through the access, texts in the executor's form.
#include <memory>
#include <string>
#include <vector>

#include "formula/CodComp.h"
#include "formula/CompExpAri.h"
#include "formula/CompiladorCompartido.h"
#include "formula/EjeCodCompAcceso.h"
#include "model/SpecialValues.h"
#include "platform/NumberFormat.h"

namespace prueba {

// Texts of values in the executor's form, as a study shows them.
inline std::string TextoDe(double v) {
    if (v == kMarcaGuion) return "-";
    if (v == kMarcaMas) return "+";
    if (v == kMarcaAmpersand) return "&";
    if (v <= kValorAusente) return "";
    return numfmt::FloatToStr(v);
}

// A study of numeric columns: names through the resolver, values through the access.
class EstudioFalso final : public TResolutorNombres, public AccesoValores {
public:
    class Columna : public CargadorVariable {
    public:
        Columna(std::string n, std::vector<double> v) : nombre(std::move(n)), valores(std::move(v)) {}
        // A record outside the column reads as absent, so columns may be shorter than registros;
        // Texto then gives an empty string.
        double Numero(int r) const override {
            return r >= 0 && r < static_cast<int>(valores.size()) ? valores[r] : kValorAusente;
        }
        void Texto(int r, std::string& destino) const override { destino = TextoDe(Numero(r)); }
        void Codigos(int, TIntegerList& destino) const override { destino.Clear(); }
        int NumRespuestas(int) const override { return 0; }
        int BuscarCodigoDeValor(const std::string&, int) const override { return -1; }
        std::string ValorNumericoCodigo(int) const override { return {}; }
        int CodigoDeValorNumerico(const std::string&) const override { return -1; }

        std::string nombre;
        std::vector<double> valores;
    };

    // Returns the new column's index, which is its position in columnas.
    int Anadir(std::unique_ptr<Columna> c) {
        columnas.push_back(std::move(c));
        return static_cast<int>(columnas.size()) - 1;
    }
    int Anadir(const std::string& nombre, std::vector<double> valores) {
        return Anadir(std::make_unique<Columna>(nombre, std::move(valores)));
    }

    // The two reserved names are matched exactly and before the columns, and get negative indices
    // that no column can have. An unknown name also leaves indice at -1, the index of REG_ACT, so
    // callers must go by the returned bool.
    bool ResolverNombre(const std::string& nombre, int& indice, int& clase) const override {
        if (nombre == "REG_ACT") { indice = -1; clase = 14; return true; }
        if (nombre == "RESULT") { indice = -2; clase = 3; return true; }
        indice = IndiceVariable(nombre);
        clase = 3;
        return indice >= 0;
    }
    int NumVariables() const override { return static_cast<int>(columnas.size()); }
    std::string NombreVariable(int i) const override { return Valida(i) ? columnas[i]->nombre : ""; }
    int TipoDato(int i) const override { return Valida(i) ? 3 : -1; }
    bool TieneValoresNumericos(int) const override { return false; }
    // Case is ignored through cp1252::Upper; among equal names the first column added wins.
    int IndiceVariable(const std::string& nombre) const override {
        for (int i = 0; i < NumVariables(); ++i) {
            if (cp1252::Upper(columnas[i]->nombre) == cp1252::Upper(nombre)) return i;
        }
        return -1;
    }
    std::string LeerValorActual(int i) const override {
        std::string t;
        if (Valida(i)) columnas[i]->Texto(actual, t);
        return t;
    }

    int NumRegistros() const override { return registros; }
    int NumRegistrosSeleccionados() const override { return registros; }
    bool RegistroSeleccionado(int r) const override {
        // Records beyond the end of fuera count as selected, so an empty vector selects them all.
        // With fuera = {false, true}, record 1 is out while 0 and 2 are in.
        return r >= 0 && (r >= static_cast<int>(fuera.size()) || !fuera[r]);
    }
    void MarcarSeleccionado(int, bool) override {}
    int RegistroActual() const override { return actual; }
    void FijarRegistroActual(int r) override { actual = r; }
    // The study keeps ownership. The pointer survives later calls to Anadir, because the vector
    // moves its unique_ptrs and not the columns.
    const CargadorVariable* Cargador(int v) override { return Valida(v) ? columnas[v].get() : nullptr; }
    void EscribirTexto(int, int, const std::string&) override {}
    void EscribirEntero(int, int, std::int32_t) override {}
    void EscribirNumero(int, int, double) override {}
    std::unique_ptr<CondicionRegistros> CompilarCondicion(const std::string&) override { return nullptr; }

    std::vector<std::unique_ptr<Columna>> columnas;
    std::vector<bool> fuera;  // records outside the selection
    int registros = 0;
    int actual = 0;

private:
    bool Valida(int i) const { return i >= 0 && i < NumVariables(); }
};

// A condition compiled against the fake study as a rule keeps it.
inline TCondicionCompilada CondicionSobre(EstudioFalso& estudio, const std::string& condicion) {
    TCompExpAri compilador(nullptr, &estudio);
    compilador.AsignarTexto("RESULT:=" + condicion + ";");
    compilador.Compilar();
    return CondicionDeCompilador(compilador);
}

}  // namespace prueba
