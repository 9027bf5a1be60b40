// Writes the bundled demo study: a generated survey of 2,000 interviews.
// The output depends only on the seed and the study writer, so the file is
// replaced only when its bytes change. Usage: generar_demo <file.kcx>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "study/Estudi.h"
#include "study/FicheroEstudio.h"
#include "study/ProgramSettings.h"

namespace {

constexpr int kEntrevistas = 2000;
constexpr std::uint32_t kSemilla = 20061;

struct Pregunta {
    const char* nombre;
    int tipo;
    const char* texto;
    std::vector<const char*> codigos;
};

const std::vector<const char*> kEscala = {"Muy insatisfecho", "Insatisfecho", "Indiferente", "Satisfecho",
                                          "Muy satisfecho"};

const std::vector<Pregunta> kPreguntas = {
    {"SEXO", 1, "Sexo", {"Hombre", "Mujer"}},
    {"EDAD", 1, "Grupo de edad", {"18 a 29 años", "30 a 44 años", "45 a 64 años", "65 años y más"}},
    {"REGION", 1, "Región", {"Norte", "Sur", "Este", "Oeste", "Centro"}},
    {"MARCAS", 2, "Marcas conocidas", {"Marca A", "Marca B", "Marca C", "Marca D", "Marca E"}},
    {"SAT_PRECIO", 4, "Satisfacción con el precio", kEscala},
    {"SAT_CALIDAD", 4, "Satisfacción con la calidad", kEscala},
    {"SAT_ATENCION", 4, "Satisfacción con la atención", kEscala},
    {"INGRESOS", 3, "Ingresos mensuales del hogar (euros)", {}},
    {"PESO", 3, "Ponderación por sexo y edad", {}},
};
enum Columna { kSexo, kEdad, kRegion, kMarcas, kSatPrecio, kSatCalidad, kSatAtencion, kIngresos, kPeso };

// Population shares of the sex and age cells (men then women, by age group).
constexpr double kPoblacion[2][4] = {{0.10, 0.13, 0.16, 0.10}, {0.10, 0.13, 0.17, 0.11}};
// How often each brand is known.
constexpr double kConocimiento[5] = {0.85, 0.62, 0.48, 0.30, 0.12};

// Own draws from the generator's raw numbers: the distributions of the
// standard library may differ between implementations.
class Azar {
public:
    int Entero(int n) { return static_cast<int>(motor_() % static_cast<std::uint32_t>(n)); }
    double Uniforme() { return (static_cast<double>(motor_()) + 0.5) / 4294967296.0; }
    double Normal() { return std::sqrt(-2.0 * std::log(Uniforme())) * std::cos(6.283185307179586 * Uniforme()); }

private:
    std::mt19937 motor_{kSemilla};
};

void DefinirPreguntas(TEstudi& e) {
    for (const Pregunta& p : kPreguntas) {
        const int v = e.CrearVariable(p.nombre, p.tipo);
        e.Variable(v)->SetTexto(p.texto);
        for (std::size_t c = 0; c < p.codigos.size(); ++c)
            e.Variable(v)->AnadirCodigo(p.codigos[c], std::to_string(c + 1));
    }
    e.Variable(kIngresos)->SetDecimales(0);
    e.Variable(kPeso)->SetDecimales(4);
}

// Satisfaction leans on a personal mood so that the three scales correlate.
int Escala(Azar& azar, double animo) {
    const double x = 3.4 + animo + 0.8 * azar.Normal();
    return std::clamp(static_cast<int>(std::lround(x)), 1, 5);
}

std::string Marcas(Azar& azar, int edad) {
    std::string texto;
    for (int m = 0; m < 5; ++m) {
        const double p = kConocimiento[m] * (m >= 3 && edad == 0 ? 1.6 : 1.0);
        if (azar.Uniforme() < p) texto += (texto.empty() ? "" : ";") + std::to_string(m + 1);
    }
    return texto;
}

double Ingresos(Azar& azar, int edad, int region) {
    const double base = 1500.0 + 350.0 * std::min(edad, 2) + (region == 4 ? 400.0 : 0.0);
    return std::round(base * std::exp(0.45 * azar.Normal()));
}

void Entrevistar(TEstudi& e, Azar& azar, int r, std::vector<int>& celda) {
    const int sexo = azar.Entero(2);
    const int edad = azar.Entero(4);
    const int region = azar.Entero(5);
    const double animo = 0.6 * azar.Normal();
    e.EscribirValor(r, kSexo, std::to_string(sexo + 1));
    e.EscribirValor(r, kEdad, std::to_string(edad + 1));
    e.EscribirValor(r, kRegion, std::to_string(region + 1));
    e.EscribirValor(r, kMarcas, Marcas(azar, edad));
    for (int v : {kSatPrecio, kSatCalidad, kSatAtencion}) e.EscribirValor(r, v, std::to_string(Escala(azar, animo)));
    if (azar.Uniforme() < 0.08)
        e.EscribirValor(r, kIngresos, "");
    else
        e.EscribirValorNumerico(r, kIngresos, Ingresos(azar, edad, region));
    celda[static_cast<std::size_t>(r)] = sexo * 4 + edad;
}

// Each interview weighs its cell's population share over its sample share.
void Ponderar(TEstudi& e, const std::vector<int>& celda) {
    std::vector<int> cuenta(8, 0);
    for (int c : celda) ++cuenta[static_cast<std::size_t>(c)];
    for (std::size_t r = 0; r < celda.size(); ++r) {
        const int c = celda[r];
        const double peso = kPoblacion[c / 4][c % 4] * kEntrevistas / cuenta[static_cast<std::size_t>(c)];
        e.EscribirValorNumerico(static_cast<int>(r), kPeso, std::round(peso * 10000.0) / 10000.0);
    }
    e.Opciones.VarPon = kPeso;
    e.Opciones.Pon = true;
}

void Generar(TEstudi& e) {
    e.Descripcion = "Encuesta de demostración: satisfacción y conocimiento de marcas (datos generados)";
    DefinirPreguntas(e);
    Azar azar;
    std::vector<int> celda(kEntrevistas, 0);
    for (int r = 0; r < kEntrevistas; ++r) Entrevistar(e, azar, e.AnadirRegistro(true), celda);
    Ponderar(e, celda);
}

// Writes under a scratch name beside the target and replaces it only when the bytes differ.
bool Escribir(TEstudi& e, const std::string& destino) {
    const std::string nuevo = destino + ".nuevo.kcx";
    if (!GuardarEstudio(e, nuevo, true)) return false;
    std::string antes;
    std::string ahora;
    const bool igual = files::ReadWholeFile(destino, antes) && files::ReadWholeFile(nuevo, ahora) && antes == ahora;
    if (igual) return std::remove(nuevo.c_str()) == 0;
    return std::rename(nuevo.c_str(), destino.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: generar_demo <file.kcx>\n";
        return 2;
    }
    // Default settings only, whatever the user's are.
    std::string ajustes = (std::filesystem::temp_directory_path() / "generar-demo-XXXXXX").string();
    if (::mkdtemp(ajustes.data()) == nullptr) return 1;
    bool ok = false;
    {
        const ScopedSettingsFolder aislado(ajustes, ajustes);
        TEstudi estudio;
        Generar(estudio);
        ok = Escribir(estudio, std::filesystem::absolute(argv[1]).string());
    }
    std::error_code ec;
    std::filesystem::remove_all(ajustes, ec);
    if (!ok) std::cerr << "generar_demo: cannot write " << argv[1] << "\n";
    return ok ? 0 : 1;
}
