// Pelmar studies. BM_LeerVariablesPelmar reads a generated variables file of
// 3,000 variables (categorical with eight codes, multiple, numeric with a
// format line, virtual with condition codes) into a fresh study and compares
// it with reading the same file's lines with the same line reader (bound 3).
// BM_ImportarPelmar imports 1,000,000 records of 200 variables, 150 read from
// their columns and 50 defined by two condition codes each, and compares it
// with a hand-written loop over the file's bytes that decodes the same fields
// and evaluates the same conditions, parsed beforehand, into plain vectors
// (bound 3). BM_ImportarPelmarPep imports the same records as a study of the
// later layout, its variables in a companion "QTV.BAR" file, and compares it
// with BM_ImportarPelmar's import (bound 1.5). See Medianas.h.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Medianas.h"
#include "formula/CompiladorCompartido.h"
#include "io/ImpPelmar.h"
#include "io/ImpPelmarLineas.h"
#include "io/ImpPelmarPep.h"
#include "platform/Files.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

constexpr int kVariables = 3000;
constexpr int kRegistros = 1000000;
// Read and conditioned variables add up to the 200 that the import is checked against; the
// conditioned ones are numbered after the read ones.
constexpr int kLeidas = 150;
constexpr int kCondicionadas = 50;

// Pads with blanks up to n and never cuts: a longer text is kept whole and would push the
// following fields to the right.
std::string Relleno(std::string texto, std::size_t n) {
    texto.resize(std::max(texto.size(), n), ' ');
    return texto;
}

std::string FicheroVariables() {
    std::string t;
    // Lines end in a carriage return alone, as do the generated records.
    const auto linea = [&t](const std::string& l) { t += l + "\r"; };
    // Next free record column. Each group of four variables takes 1 + 2 + 7 + 0 = 10 columns, so
    // V0 starts at 1, V1 at 2, V2 at 4 and V4 at 11.
    int columna = 1;
    for (int v = 0; v < kVariables; ++v) {
        const std::string nombre = "V" + std::to_string(v);
        switch (v % 4) {
            case 0:
                linea(Relleno(nombre, 19) + Relleno(std::to_string(columna), 6) + "Pregunta " + std::to_string(v));
                for (int c = 1; c <= 8; ++c) linea(" " + Relleno("Respuesta " + std::to_string(c), 20) + std::to_string(c));
                columna += 1;
                break;
            case 1:
                // The apostrophe before the column is what sets a multiple variable apart from the
                // categorical one above.
                linea(Relleno(nombre, 19) + Relleno("'" + std::to_string(columna), 6) + "Marcas " + std::to_string(v));
                for (int c = 1; c <= 5; ++c) linea(" " + Relleno("Marca " + std::to_string(c), 20) + std::to_string(c));
                columna += 2;
                break;
            case 2:
                linea(".fmt 9999'99");
                linea(Relleno(nombre, 19) + Relleno(std::to_string(columna), 6) + "Importe " + std::to_string(v));
                // Seven columns, the length of the format pattern.
                columna += 7;
                break;
            default:
                linea(Relleno(nombre, 19) + Relleno("", 6) + "Grupos " + std::to_string(v));
                // Conditions refer back to the categorical and the multiple variable of the same
                // group, already written: V3 gets "V0(1-3)+V1(2)" and then "V0(4,5)". It has no
                // column of its own, so the counter stays put.
                linea(" " + Relleno("Primero", 20) + "V" + std::to_string(v - 3) + "(1-3)+V" + std::to_string(v - 2) + "(2)");
                linea(" " + Relleno("Segundo", 20) + "V" + std::to_string(v - 3) + "(4,5)");
                break;
        }
    }
    linea(".end");
    return t;
}

// Variable k of the data study is read from column k + 2 (its codes 1 to 9);
// the conditioned variable d from "V<d>(1-3)+V<d+1>(5)" and "V<d+2>(7-9)".
std::string VariablesDatos() {
    std::string t;
    for (int k = 0; k < kLeidas; ++k) {
        t += Relleno("V" + std::to_string(k), 19) + Relleno(std::to_string(k + 2), 6) + "Leida\r";
        for (int c = 1; c <= 9; ++c) t += " " + Relleno("Codigo " + std::to_string(c), 20) + std::to_string(c) + "\r";
    }
    for (int d = 0; d < kCondicionadas; ++d) {
        t += Relleno("D" + std::to_string(d), 19) + Relleno("0", 6) + "Condicionada\r";
        t += " " + Relleno("Primero", 20) + "V" + std::to_string(d) + "(1-3)+V" + std::to_string(d + 1) + "(5)\r";
        t += " " + Relleno("Segundo", 20) + "V" + std::to_string(d + 2) + "(7-9)\r";
    }
    return t + ".end\r";
}

// A record is 'A' in column 1, 150 digits and a carriage return: 152 bytes, the kLeidas + 2
// reserved per record, so the text of 152,000,000 bytes grows without reallocating.
std::string RegistrosDatos() {
    std::string t;
    t.reserve(static_cast<std::size_t>(kRegistros) * (kLeidas + 2));
    std::uint32_t x = 12345;
    for (int r = 0; r < kRegistros; ++r) {
        t += 'A';
        for (int k = 0; k < kLeidas; ++k) {
            // Unsigned arithmetic wraps at 32 bits by definition, so the fixed seed yields the
            // same records on every run. The first step gives 3554416254, whose upper half 54236
            // leaves 2 modulo 9, so V0 of the first record is '3'.
            x = x * 1103515245u + 12345u;
            t += static_cast<char>('1' + (x >> 16) % 9);
        }
        t += '\r';
    }
    return t;
}

// The hand-written loop: the conditions as plain column ranges.
struct TerminoPlano {
    // Column counted from 1; both ends of the code range are included.
    int columna, desde, hasta;
};
struct CondicionPlana {
    TerminoPlano a, b;
    // False when the condition has a single term, and b is then ignored.
    bool dos;
};

// Fills one vector per variable, in record order, the read ones first and the conditioned ones
// from kLeidas on. Its conditions must be kept in step with VariablesDatos, or the comparison of
// values after the import fails.
void Referencia(const std::string& fichero, std::vector<std::vector<std::int32_t>>& columnas) {
    std::string bytes;
    files::ReadWholeFile(fichero, bytes);
    std::vector<std::vector<CondicionPlana>> condiciones(kCondicionadas);
    // V<k> sits in column k + 2, so for d = 0 the terms look at columns 2 and 3 for the first
    // condition and column 4 for the second.
    for (int d = 0; d < kCondicionadas; ++d)
        condiciones[static_cast<std::size_t>(d)] = {{{d + 2, 1, 3}, {d + 3, 5, 5}, true}, {{d + 4, 7, 9}, {0, 0, 0}, false}};
    columnas.assign(kLeidas + kCondicionadas, {});
    const auto cumple = [](const TerminoPlano& t, std::string_view r) {
        // A record too short to hold the column doesn't meet the condition.
        if (static_cast<std::size_t>(t.columna) > r.size()) return false;
        const int v = r[static_cast<std::size_t>(t.columna - 1)] - '0';
        return t.desde <= v && v <= t.hasta;
    };
    std::size_t inicio = 0;
    while (inicio < bytes.size()) {
        std::size_t fin = bytes.find('\r', inicio);
        // A last record without its carriage return runs to the end of the file.
        if (fin == std::string::npos) fin = bytes.size();
        const std::string_view r(bytes.data() + inicio, fin - inicio);
        for (int k = 0; k < kLeidas; ++k) {
            // Index k + 1 is column k + 2 counted from 1; beyond the record's end a blank is
            // taken, which becomes -5 below.
            const char c = static_cast<std::size_t>(k + 1) < r.size() ? r[static_cast<std::size_t>(k + 1)] : ' ';
            columnas[static_cast<std::size_t>(k)].push_back(c >= '0' && c <= '9' ? c - '0' : -5);
        }
        for (int d = 0; d < kCondicionadas; ++d) {
            std::int32_t v = -5;
            int numero = 1;
            // There is no early exit, so the last condition that holds wins: codes 2, 5 and 8 in
            // V0, V1 and V2 meet both, and D0 is 2. With none met it stays -5.
            for (const CondicionPlana& c : condiciones[static_cast<std::size_t>(d)]) {
                if (cumple(c.a, r) && (!c.dos || cumple(c.b, r))) v = numero;
                ++numero;
            }
            columnas[static_cast<std::size_t>(kLeidas + d)].push_back(v);
        }
        inicio = fin + 1;
    }
}

struct Entorno {
    Entorno() {
        char plantilla[] = "/tmp/bench-pelmar-XXXXXX";
        // mkdtemp writes the final name over the X's, so the template has to be a writable array.
        carpeta = mkdtemp(plantilla);
        ajustes = std::make_unique<ScopedSettingsFolder>(carpeta);
        IniciarEstudios();
        InstalarCompiladorCompartido();
        variables = carpeta + "/abcVAR.BAR";
        bien = files::WriteFileAtomically(variables, FicheroVariables());
    }
    // The two files of the data study, written when first asked for.
    bool Datos() {
        // The path doubles as the "already written" mark. It is set before writing, so a failed
        // write isn't tried again and later calls return the same false.
        if (datos.empty()) {
            datos = carpeta + "/xyzdefp.bar";
            pep = carpeta + "/pepdefp.bar";
            const std::string registros = RegistrosDatos();
            // Both layouts get identical variables and records, which is what lets their imported
            // values be compared.
            datosBien = files::WriteFileAtomically(carpeta + "/xyzVAR.BAR", VariablesDatos()) &&
                        files::WriteFileAtomically(carpeta + "/pepQTV.BAR", VariablesDatos()) &&
                        files::WriteFileAtomically(datos, registros) && files::WriteFileAtomically(pep, registros);
        }
        return datosBien;
    }
    ~Entorno() { std::filesystem::remove_all(carpeta); }

    ScopedWorkspace espacio;
    std::string carpeta;
    std::unique_ptr<ScopedSettingsFolder> ajustes;
    std::string variables;
    bool bien = false;
    std::string datos;
    std::string pep;
    bool datosBien = false;
};

// Built on first use and shared by the three benchmarks, so the large files are generated once;
// the folder is removed when the program ends.
Entorno& Datos() {
    static Entorno e;
    return e;
}

void BM_LeerVariablesPelmar(benchmark::State& state) {
    Entorno& d = Datos();
    bool bien = d.bien;
    std::unique_ptr<TEstudi> estudio;
    std::size_t bytes = 0;
    medianas::Comparar(
        state,
        {[&estudio] { estudio = std::make_unique<TEstudi>(); },
         [&] {
             EstudioMostrado mostrado(*estudio);
             TInformePelmarLineas informe;
             TImpPelmar imp(informe);
             // The reading comes first in the chain, so it runs in full even after an earlier
             // failure, while one failure in any run still leaves bien false.
             bien = imp.LeerVariables(d.variables) && estudio->NumVariables() == kVariables && bien;
         }},
        {nullptr, [&] {
             TLineasPelmar lineas;
             bien = lineas.Abrir(d.variables) && bien;
             // Adding up the lengths gives the plain reading a result, checked below to be
             // non-zero.
             std::string linea;
             while (lineas.LeerLinea(linea)) bytes += linea.size();
         }}, 3);
    if (!bien || bytes == 0) state.SkipWithError("the variables file was not read whole");
}

void BM_ImportarPelmar(benchmark::State& state) {
    Entorno& d = Datos();
    bool bien = d.Datos();
    std::vector<std::vector<std::int32_t>> columnas;
    medianas::Comparar(
        state,
        {[] { EstudioActual().Cerrar(); },
         [&] {
             TInformePelmarLineas informe;
             TImpPelmar imp(informe);
             bien = imp.Importar(d.datos, TImpPelmar::kModoPlano) && bien;
         }},
        {[&columnas] { columnas.clear(); }, [&] { Referencia(d.datos, columnas); }}, 3);
    // The study of the last import is still open here, since closing is done before a run and not
    // after it. One cell is compared with the loop's: the record at index 7 of D3.
    const TEstudi& e = EstudioActual();
    if (!bien || e.NumRegistros() != kRegistros || e.NumVariables() != kLeidas + kCondicionadas ||
        columnas.empty() || e.ValorCodificado(7, kLeidas + 3) != columnas[kLeidas + 3][7])
        state.SkipWithError("the records were not imported whole");
}

void BM_ImportarPelmarPep(benchmark::State& state) {
    Entorno& d = Datos();
    bool bien = d.Datos();
    std::int32_t primero = 0, pep = 0;
    medianas::Comparar(
        state,
        {[] { EstudioActual().Cerrar(); },
         [&] {
             TInformePelmarLineas informe;
             TImpPelmarPep imp(informe);
             bien = imp.Importar(d.pep) && bien;
             // Both sides import into the same current study, so the value is copied out before
             // the other side's preparation closes it.
             pep = EstudioActual().ValorCodificado(7, kLeidas + 3);
         }},
        {[] { EstudioActual().Cerrar(); },
         [&] {
             TInformePelmarLineas informe;
             TImpPelmar imp(informe);
             bien = imp.Importar(d.datos, TImpPelmar::kModoPlano) && bien;
             primero = EstudioActual().ValorCodificado(7, kLeidas + 3);
         }},
        1.5);
    if (!bien || EstudioActual().NumRegistros() != kRegistros || pep != primero)
        state.SkipWithError("the records were not imported whole");
}

}  // namespace

// A single iteration is asked for because the comparison helper repeats both sides itself and
// supplies the time.
BENCHMARK(BM_ImportarPelmarPep)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportarPelmar)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeerVariablesPelmar)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
