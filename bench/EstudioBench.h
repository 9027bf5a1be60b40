#pragma once
// The study of a benchmark: a settings folder of its own (removed at the
// end), a current study with the shared compiler, and the pieces most
// benchmarks fill it with: coded variables of random codes and every record
// selected.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "formula/CompiladorCompartido.h"
#include "model/VariableEntera.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"

class EstudioBench {
public:
    explicit EstudioBench(const std::string& nombre) {
        std::string plantilla = "/tmp/bench-" + nombre + "-XXXXXX";
        carpeta_ = mkdtemp(plantilla.data());
        ajustes_ = std::make_unique<ScopedSettingsFolder>(carpeta_);
        CrearEstudio();
        InstalarCompiladorCompartido();
    }
    ~EstudioBench() {
        LiberarEstudios();
        ajustes_.reset();
        std::filesystem::remove_all(carpeta_);
    }
    EstudioBench(const EstudioBench&) = delete;
    EstudioBench& operator=(const EstudioBench&) = delete;

    const std::string& Carpeta() const { return carpeta_; }

    // A categorical variable with codes 1..codigos (labelled etiqueta and the
    // number: "C1".."Cn") drawn at random.
    static int Categorica(const std::string& nombre, int codigos, int registros, std::mt19937& azar,
                          const std::string& etiqueta = "C") {
        std::uniform_int_distribution<int> codigo(1, codigos);
        const int i = CrearVariable(nombre, 1);
        auto& var = dynamic_cast<TVariableCatNom&>(*VariablePorIndice(i)->Objeto);
        for (int c = 1; c <= codigos; ++c) var.AnadirCodigo(etiqueta + std::to_string(c), std::to_string(c));
        for (int r = 0; r < registros; ++r) var.PonerValor(r, codigo(azar));
        return i;
    }
    static void SeleccionarTodos(int registros) {
        for (int r = 0; r < registros; ++r) EstudioActual().MarcarSeleccionado(r, true);
        EstudioActual().RecontarSeleccionados();
    }

private:
    std::string carpeta_;
    std::unique_ptr<ScopedSettingsFolder> ajustes_;
};
