// Questionnaire files. BM_LeerCuestionarioTexto reads a generated keyword
// text of 2,000 questions, each with its variable of 20 codes, into the
// questionnaire model and compares it with reading the file's lines into
// strings (bound 3). BM_LeerCuestionarioXML loads and reads the XML form of
// the same questionnaire in three languages and compares it with pugixml's
// parse of the file and a walk of every node (bound 2). See Medianas.h.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Medianas.h"
#include "io/ImpExpQue.h"
#include "platform/DocumentoXml.h"
#include "platform/Files.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

// Builds one synthetic questionnaire in two formats, writes both to a temporary folder and times
// the readers against plain passes over the same files. The constants fix the size of both files
// and also the variable count that a read must produce. The first benchmark to ask for the shared
// environment creates it, and it lasts until the program ends. Each benchmark remakes its context
// in the preparation step, reads in the measured step and keeps a success flag, so a failed write
// or read ends as a benchmark error.
constexpr int kPreguntas = 2000;
constexpr int kCodigos = 20;
constexpr int kIdiomas = 3;

// Every key list ends with FIN=#, so an empty list still yields that one line.
std::string Claves(std::initializer_list<std::string> claves) {
    std::string t;
    for (const std::string& c : claves) t += c + "\r\n";
    return t + "FIN=#\r\n";
}

std::string TextoCuestionario() {
    std::string t = "STUDI\r\n{\r\nDEFINE\r\n{\r\n" + Claves({"FONTNAME=Arial", "COLOR=255"});
    const std::string visual = "VISCOMP\r\n{\r\n" + Claves({"POSX=10", "POSY=20"}) + "}\r\n";
    for (int v = 0; v < kPreguntas; ++v) {
        const std::string n = std::to_string(v);
        // Inside DEFINE a VAR block has braces and carries the full definition; the VAR under
        // QUEST further down is only a reference by name, with neither braces nor FIN.
        t += "VAR\r\n{\r\n" + visual +
             Claves({"NOMVAR=P" + n, "TYPE=Categoría", "TEXEXT=Pregunta número " + n, "TAMCAM=2", "LON1=2"});
        for (int c = 1; c <= kCodigos; ++c)
            t += "CODE\r\n{\r\n" + Claves({"NOMCOD=Respuesta " + std::to_string(c), "DEFCOD=" + std::to_string(c)}) +
                 Claves({}) + "}\r\n";
        // Each variable jumps to the next one: for v = 0 the target is P1 and the condition is
        // P0=1. Target and condition sit in two separate key lists, each with its own FIN.
        t += "JUMP\r\n{\r\n" + Claves({"NOMVAR=P" + std::to_string(v + 1)}) + Claves({"CONDICION=P" + n + "=1"}) +
             "}\r\n}\r\n";
    }
    // The first brace closes DEFINE. PAGE, QUESTIONS and STUDI stay open until the three braces of
    // the return statement.
    t += "}\r\nQUESTIONS\r\n{\r\n" + Claves({"NOMEST=Generado", "CODIG=G", "CLAVE=1"}) + "PAGE\r\n{\r\n" + visual;
    for (int v = 0; v < kPreguntas; ++v)
        t += "QUEST\r\n{\r\n" + visual + Claves({"NOMPRE=P" + std::to_string(v)}) + "VAR\r\nNOMVAR=P" +
             std::to_string(v) + "\r\nTEXT\r\n{\r\n" + visual + Claves({"TEXTO=¿Qué opina?"}) + "}\r\n}\r\n";
    return t + "}\r\n}\r\n}\r\n";
}

// The content goes in unescaped because it is often nested markup, so plain text passed here must
// not contain < or &.
std::string E(const std::string& nombre, const std::string& contenido) {
    return "<" + nombre + ">" + contenido + "</" + nombre + ">";
}

// Gives one t element per language, numbered from 1, with the number added to the text:
// "Respuesta" becomes "Respuesta (1)", "Respuesta (2)" and "Respuesta (3)".
std::string Traducido(const std::string& nombre, const std::string& texto) {
    std::string t;
    for (int i = 1; i <= kIdiomas; ++i)
        t += "<t id=\"" + std::to_string(i) + "\">" + E("traduccion", texto + " (" + std::to_string(i) + ")") + "</t>";
    return E(nombre, t);
}

std::string XmlCuestionario() {
    std::string idiomas;
    // Language ids start at 1 and only the first is marked as default; variable ids below start at
    // 0.
    for (int i = 1; i <= kIdiomas; ++i)
        idiomas += "<idioma id=\"" + std::to_string(i) + "\">" + E("descripcion", "Idioma " + std::to_string(i)) +
                   E("pagcodigos", "1252") + E("defecto", i == 1 ? "1" : "0") + E("activo", "1") + "</idioma>";
    std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<estudio><cuestionario>" +
                    E("estudio", E("nombre", "Generado")) + E("idiomas", idiomas) + "<variables>";
    for (int v = 0; v < kPreguntas; ++v) {
        const std::string n = std::to_string(v);
        std::string codigos;
        for (int c = 1; c <= kCodigos; ++c)
            codigos += E("codigo", E("defcod", std::to_string(c)) + Traducido("nomcod", "Respuesta"));
        t += "<variable id=\"" + n + "\">" + E("nomvar", "P" + n) + E("tipovar", "1") + E("tamcampgra", "2") +
             E("valintro", "") + E("valoresperm", "") + E("long1", "2") + E("long2", "0") + E("maxim", "") +
             E("minim", "") + Traducido("textoextra", "Pregunta " + n) + E("codigos", codigos) +
             E("saltos", E("salto", E("nomvarsal", "P" + std::to_string(v + 1)) + E("condicion", "P" + n + "=1") +
                                        E("descripcion", ""))) +
             "</variable>\n";
    }
    return t + "</variables></cuestionario></estudio>";
}

struct Entorno {
    Entorno() {
        // mkdtemp replaces the X characters in place, so the template has to be a writable array;
        // the member string then keeps its own copy of the path.
        char plantilla[] = "/tmp/bench-cuestionario-XXXXXX";
        carpeta = mkdtemp(plantilla);
        ajustes = std::make_unique<ScopedSettingsFolder>(carpeta);
        texto = carpeta + "/generado.que";
        xml = carpeta + "/generado.qtx";
        // True only if both files were written; a failure on the first skips the second. The
        // benchmarks start their own flag from this value.
        bien = files::WriteFileAtomically(texto, TextoCuestionario()) &&
               files::WriteFileAtomically(xml, XmlCuestionario());
    }
    // This body runs before the members are destroyed, so the folder is already gone when the
    // settings scope and then the workspace end.
    ~Entorno() { std::filesystem::remove_all(carpeta); }

    ScopedWorkspace espacio;
    std::string carpeta;
    std::unique_ptr<ScopedSettingsFolder> ajustes;
    std::string texto;
    std::string xml;
    bool bien = false;
};

// Built on the first call and shared, so the files are generated once, whichever benchmarks run.
Entorno& Datos() {
    static Entorno e;
    return e;
}

// The callers pass mode 1 for the keyword text and 3 for the XML. The language callback answers 1
// whatever list it gets, so a read that asks for a language needs no user.
void NuevoCuestionario(ContextoCuestionario& c, std::uint8_t modo) {
    CrearCuestionario(c, "", modo);
    CrearVariablesCuestionario(c);
    c.ElegirIdioma = [](const std::vector<std::string>&) { return 1; };
}

void BM_LeerCuestionarioTexto(benchmark::State& state) {
    Entorno& d = Datos();
    bool bien = d.bien;
    ContextoCuestionario c;
    std::size_t lineas = 0;
    // The context outlives the single runs, so the preparation step renews it before each read.
    // Once the flag is false, the && stops later runs from reading at all, and the times then mean
    // nothing; the error set afterwards reports that.
    medianas::Comparar(
        state, {[&] { NuevoCuestionario(c, 1); },
                [&] { bien = bien && LeerCuestionarioTexto(c, d.texto) && NumVariablesCuestionario(c) == kPreguntas; }},
        {{}, [&] {
             std::string bytes;
             files::ReadWholeFile(d.texto, bytes);
             std::string linea;
             for (std::size_t i = 0; i < bytes.size();) {
                 // The minimum turns "not found" into the end of the buffer, so a last line
                 // without a newline is still taken. For "a\r\nb" the first line is "a\r" with fin
                 // = 2, then i = 3 gives "b" with fin = 4, and i = 5 ends the loop.
                 const std::size_t fin = std::min(bytes.find('\n', i), bytes.size());
                 linea.assign(bytes, i, fin - i);
                 // Adds up characters, not lines; the sum only keeps the splitting from being
                 // optimized away.
                 lineas += linea.size();
                 i = fin + 1;
             }
         }}, 3);
    if (!bien) state.SkipWithError("the keyword text did not read");
    benchmark::DoNotOptimize(lineas);
    // Repeats the bound passed to Comparar above, so the two have to change together.
    state.counters["limite"] = 3.0;
}

// Sums the lengths of names and values over the subtree, depth first; attributes are not visited.
// A null sibling ends the loop, so a leaf adds just its own text.
std::size_t Recorrer(const pugi::xml_node& n) {
    std::size_t total = std::char_traits<char>::length(n.name()) + std::char_traits<char>::length(n.value());
    for (pugi::xml_node h = n.first_child(); h; h = h.next_sibling()) total += Recorrer(h);
    return total;
}

void BM_LeerCuestionarioXML(benchmark::State& state) {
    Entorno& d = Datos();
    bool bien = d.bien;
    ContextoCuestionario c;
    std::size_t nodos = 0;
    medianas::Comparar(
        state, {[&] { NuevoCuestionario(c, 3); },
                [&] {
                    // The document is local to the measured step, so parsing, filling the model
                    // and freeing the tree all count towards the time.
                    DocumentoXml doc;
                    bien = bien && doc.Cargar(d.xml) && LeerCuestionarioXML(c, d.xml, doc.Documento()) &&
                           NumVariablesCuestionario(c) == kPreguntas;
                }},
        {{}, [&] {
             // The in-place parse modifies this buffer and leaves the tree pointing into it, so
             // the buffer is declared before the document and destroyed after it.
             std::string bytes;
             files::ReadWholeFile(d.xml, bytes);
             pugi::xml_document doc;
             doc.load_buffer_inplace(bytes.data(), bytes.size());
             nodos += Recorrer(doc);
         }}, 2);
    if (!bien) state.SkipWithError("the XML questionnaire did not read");
    benchmark::DoNotOptimize(nodos);
    state.counters["limite"] = 2.0;
}

// One iteration is enough because the comparison repeats the runs itself; without the fixed count
// the library could repeat the whole comparison to fill its minimum time.
BENCHMARK(BM_LeerCuestionarioTexto)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LeerCuestionarioXML)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
