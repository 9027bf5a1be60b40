// A study built from a generated XML study of 50,000 interviews of 100
// variables (categories, numbers, texts, dates and multiple answers; about
// 200 MB). BM_EstudioXML reports the medians of five imports and of five
// plain pugixml parses of the same file (read into a buffer of its own
// each time, as the import reads it), and their ratio (bound 3, and the
// import at most 10 s). See Medianas.h.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <pugixml.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "Medianas.h"
#include "formula/CompiladorCompartido.h"
#include "io/ImpExpQue.h"
#include "platform/Files.h"
#include "study/EstudioActual.h"
#include "study/ImportacionCuestionario.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

constexpr int kEntrevistas = 50000;
constexpr int kVariables = 100;

std::string E(const std::string& nombre, const std::string& contenido) {
    return "<" + nombre + ">" + contenido + "</" + nombre + ">";
}

// Types by position: category, number, text, date, multiple.
int Tipo(int v) {
    static constexpr int kTipos[] = {1, 1, 3, 3, 5, 6, 2, 1, 3, 1};
    return kTipos[v % 10];
}

std::string Nombre(int v) { return "PREGUNTA_" + std::to_string(1000 + v); }

std::string Valor(int r, int v) {
    const int x = (r * 7919 + v * 104729) % 1000;
    switch (Tipo(v)) {
        case 1: return std::to_string(x % 9 + 1);
        case 3: return std::to_string(x) + "," + std::to_string(x % 100);
        case 5: return "Respuesta abierta número " + std::to_string(x) + " del entrevistado";
        case 6: return "20" + std::to_string(10 + x % 10) + "-0" + std::to_string(1 + x % 9) + "-1" + std::to_string(x % 9);
        default: return std::to_string(x % 5 + 1) + ";" + std::to_string(x % 3 + 6);
    }
}

bool EscribirXml(const std::string& ruta) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(ruta.c_str(), "wb"), &std::fclose);
    if (!f) return false;
    std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<estudio><cuestionario>" +
                    E("estudio", E("nombre", "Generado")) + "<variables>";
    for (int v = 0; v < kVariables; ++v) {
        std::string codigos;
        for (int c = 1; c <= 9 && (Tipo(v) == 1 || Tipo(v) == 2); ++c)
            codigos += E("c", E("defcod", std::to_string(c)) +
                                  E("nomcod", "<t id=\"0\">" + E("traduccion", "Código " + std::to_string(c)) + "</t>"));
        t += "<v id=\"" + std::to_string(v) + "\">" + E("nomvar", Nombre(v)) + E("tipovar", std::to_string(Tipo(v))) +
             E("tamcampgra", "40") + E("valintro", "") + E("valoresperm", "") + E("long1", "40") +
             E("long2", Tipo(v) == 3 ? "2" : "0") + E("maxim", "") + E("minim", "") + E("codigos", codigos) + "</v>\n";
    }
    t += "</variables></cuestionario>\n<entrevistas>\n";
    for (int r = 0; r < kEntrevistas; ++r) {
        t += "<entrevista>";
        for (int v = 0; v < kVariables; ++v) t += E(Nombre(v), Valor(r, v));
        t += "</entrevista>\n";
        if (std::fwrite(t.data(), 1, t.size(), f.get()) != t.size()) return false;
        t.clear();
    }
    t += "</entrevistas></estudio>\n";
    return std::fwrite(t.data(), 1, t.size(), f.get()) == t.size();
}

struct Entorno {
    Entorno() {
        // Freed memory stays with the process, so that neither pass pays for
        // pages the other gave back: the import builds fewer nodes than the
        // plain parse, which would otherwise find no freed pages of its size.
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        char plantilla[] = "/tmp/bench-estudio-cuestionario-XXXXXX";
        carpeta = mkdtemp(plantilla);
        ajustes = std::make_unique<ScopedSettingsFolder>(carpeta);
        IniciarEstudios();
        InstalarCompiladorCompartido();
        InstalarLectorCuestionario(LeerCuestionarioParaEstudio);
        xml = carpeta + "/generado.qtx";
        bien = EscribirXml(xml);
    }
    ~Entorno() { std::filesystem::remove_all(carpeta); }

    ScopedWorkspace espacio;
    std::string carpeta;
    std::unique_ptr<ScopedSettingsFolder> ajustes;
    std::string xml;
    bool bien = false;
};

Entorno& Datos() {
    static Entorno e;
    return e;
}

void BM_EstudioXML(benchmark::State& state) {
    Entorno& d = Datos();
    std::unique_ptr<TEstudi> estudio;
    std::size_t nodos = 0;
    bool bien = d.bien;
    medianas::Comparar(state,
                       {[&estudio] { estudio = std::make_unique<TEstudi>(); },
                        [&] { bien = bien && ImportarCuestionarioXML(*estudio, d.xml); }},
                       {{}, [&] {
                            std::string bytes;
                            bien = bien && files::ReadWholeFile(d.xml, bytes);
                            pugi::xml_document doc;
                            bien = bien && doc.load_buffer_inplace(bytes.data(), bytes.size());
                            nodos += static_cast<std::size_t>(doc.document_element() ? 1 : 0);
                        }}, 3);
    if (!bien || estudio->NumRegistros() != kEntrevistas || estudio->NumVariables() != kVariables)
        state.SkipWithError("the XML study did not import whole");
    benchmark::DoNotOptimize(nodos);
    state.counters["limite"] = 3.0;
    state.counters["limite_ms"] = 10000.0;
    state.counters["megabytes"] = static_cast<double>(std::filesystem::file_size(d.xml)) / 1.0e6;
}

}  // namespace

BENCHMARK(BM_EstudioXML)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
