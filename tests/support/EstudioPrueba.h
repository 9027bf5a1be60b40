#pragma once
// A current study built in a few lines for the tests of tables and analyses:
// variables of any type with their codes, records given as texts, bases as
// conditions, a weight, a selection, and the entries of a table dialog. It
// lives in a workspace and a recording shell of its own.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "formula/CompiladorCompartido.h"
#include "model/CodigoVir.h"
#include "model/Variable.h"
#include "shell/RecordingShell.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "tabulation/GruposCalculo.h"
#include "tabulation/Tabulacion.h"

class EstudioPrueba {
public:
    using Codigos = std::vector<std::pair<std::string, std::string>>;

    EstudioPrueba() {
        CrearEstudio();
        InstalarCompiladorCompartido();
    }
    ~EstudioPrueba() {
        LiberarGruposCombinados();
        LiberarCapas();
        InstalarCompiladorCondiciones({});
    }
    EstudioPrueba(const EstudioPrueba&) = delete;
    EstudioPrueba& operator=(const EstudioPrueba&) = delete;

    TEstudi& E() { return EstudioActual(); }
    TVariable& V(int indice) { return *E().Variable(indice); }
    RecordingShell& Shell() { return shell_; }

    // A variable of the type number with codes (label, definition).
    int Variable(const std::string& nombre, int tipo, const Codigos& codigos = {}) {
        const int v = E().CrearVariable(nombre, tipo);
        for (const auto& [etiqueta, definicion] : codigos) V(v).AnadirCodigo(etiqueta, definicion);
        return v;
    }
    // Codes "1".."n" labelled "C1".."Cn".
    static Codigos CodigosDel1Al(int n) {
        Codigos c;
        for (int i = 1; i <= n; ++i) c.emplace_back("C" + std::to_string(i), std::to_string(i));
        return c;
    }
    int Categorica(const std::string& nombre, int codigos) { return Variable(nombre, 1, CodigosDel1Al(codigos)); }

    // Records of values, one text per variable in study order ("" blank).
    void Registros(const std::vector<std::vector<std::string>>& filas) {
        for (const auto& fila : filas) {
            const int r = E().AnadirRegistro(true);
            for (std::size_t v = 0; v < fila.size(); ++v) E().EscribirValor(r, static_cast<int>(v), fila[v]);
        }
        E().RecontarSeleccionados();
    }
    // The values of one variable for the records from 0 on, adding records.
    void Valores(int variable, const std::vector<std::string>& textos) {
        for (std::size_t r = 0; r < textos.size(); ++r) {
            while (E().NumRegistros() <= static_cast<int>(r)) E().AnadirRegistro(true);
            E().EscribirValor(static_cast<int>(r), variable, textos[r]);
        }
        E().RecontarSeleccionados();
    }

    int Base(const std::string& nombre, const std::string& condicion) {
        AnadirOCambiarBase(nombre, condicion);
        return IndiceBase(nombre);
    }
    int BaseCodigos(const std::string& nombre, const std::string& condicion) {
        E().AnadirOCambiarBaseCodigos(nombre, condicion, true);
        return E().IndiceBaseCodigos(nombre);
    }
    void Ponderar(int variable) { FijarVariablePonderacion(variable); }
    void Seleccionar(const std::string& condicion) { E().Seleccionar(condicion, ""); }

    // A dialog entry: caption, variable, bases (-1 for none), statistic codes.
    TEntradaTabula Entrada(int variable, std::initializer_list<int> bases = {-1},
                           std::initializer_list<int> estadisticos = {}) {
        TEntradaTabula e;
        e.Texto = V(variable).Nombre();
        e.Item.Variable = variable;
        for (int b : bases) e.Item.Bases.Anadir(b);
        for (int s : estadisticos) e.Item.Estadisticos.Anadir(s);
        return e;
    }

private:
    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scoped_{shell_};
};
