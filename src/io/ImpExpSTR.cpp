/*
 * Turns a structure text into a study and, once all of it has been read, swaps that study with the
 * current one. LineasStr splits the text, takes the macros off the top and hands out the remaining
 * lines with the macros applied; one line can be given back. LectorStr reads a header, checks it
 * and creates the variable, then takes the indented lines below it until another header turns up,
 * which goes back for the next turn. A failed step shows its message and answers false, and that
 * false travels up to LeerEstructura, which then leaves the current study alone.
 */
#include "io/ImpExpSTR.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "formula/Evaluador.h"
#include "model/MotivoNombre.h"
#include "model/StringUtils.h"
#include "model/VariableFisica.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/InterfazClaves.h"

namespace {

// Names are cut to this length before the duplicate check, so two names that agree in their first
// 20 characters count as the same variable.
constexpr std::size_t kMaxNombre = 20;
constexpr std::size_t kMaxTexto = 255;
// Beyond any data line a column could stand in.
constexpr double kMaxColumna = 1 << 24;

struct LetraStr {
    std::string_view letra;
    int tipo;
    int exportacion;
};
// The whole letter is compared, so the order of the entries is free. The digit after C or M
// becomes the export type, by which the data reader chooses how to decode the columns.
constexpr std::array<LetraStr, 17> kLetras = {{{"C", 1, 0},  {"C1", 1, 1}, {"C2", 1, 2}, {"C3", 1, 3}, {"M", 2, 0},
                                                {"M1", 2, 1}, {"M2", 2, 2}, {"M3", 2, 3}, {"M4", 2, 4}, {"N", 3, 0},
                                                {"NM", 3, 0}, {"NO", 4, 0}, {"A", 5, 0},  {"F", 6, 0},  {"H", 7, 0},
                                                {"E", 13, 0}, {"V", 14, 0}}};

// The attribute lines, in the order the format gives them; those marked
// repeat, the others stand once.
struct Atributo {
    std::string_view prefijo;
    bool repetido;
};
// The position in this table is the phase that Lineas walks through and that the switch in
// Atributo tests, so a new entry or another order must be carried over to that switch.
constexpr std::array<Atributo, 9> kAtributos = {{{" TE=", false},
                                                  {" *BQ=", false},
                                                  {" *VP=", false},
                                                  {" *VD=", false},
                                                  {" *VI=", false},
                                                  {" *TG=", false},
                                                  {" *S1=", true},
                                                  {" *S2=", true},
                                                  {" *C=", true}}};
constexpr std::size_t kFaseCodigos = kAtributos.size();

std::string Recortado(std::string t) {
    RecortarBlancos(t);
    return t;
}

// A code definition of the variable's type; any definition for the types
// that have no list of their own.
bool DefinicionValida(int tipo, const std::string& definicion) {
    switch (tipo) {
        case 1:
        case 2: return EsListaRangosEnteros(definicion);
        case 3:
        case 4:
        case 13: return EsListaRangosReales(definicion);
        case 5: return EsListaRangosCadenas(definicion);
        case 6: return EsListaRangosFechas(definicion);
        case 7: return EsListaRangosHoras(definicion);
        case 14: {
            // The condition is run only to learn whether it can be evaluated; its outcome in
            // cumple is thrown away.
            bool cumple = false;
            return EvaluarCondicionActual(definicion, cumple);
        }
        default: return true;
    }
}

// The lines of the file, macros applied, read one non-empty line at a time.
class LineasStr {
public:
    explicit LineasStr(const std::string& texto) {
        std::size_t pos = 0;
        // With <=, a text ending in a line break closes with an empty line, which Leer skips.
        // After the last line pos is one past the size, which ends the loop.
        while (pos <= texto.size()) {
            const std::size_t fin = std::min(texto.find('\n', pos), texto.size());
            lineas_.push_back(texto.substr(pos, fin - pos));
            pos = fin + 1;
        }
        LeerMacros();
    }
    // The next line that is not empty once its characters below 33 at the
    // end are cut; none at the end of the file.
    std::optional<std::string> Leer() {
        // The line given back already has its macros applied, and numero_ still belongs to it.
        if (pendiente_) return std::exchange(pendiente_, std::nullopt);
        while (siguiente_ < lineas_.size()) {
            std::string l = lineas_[siguiente_++];
            RecortarDerecha(l);
            if (l.empty()) continue;
            // siguiente_ has already moved on, so it equals the number counted from 1; empty lines
            // are counted too.
            numero_ = static_cast<int>(siguiente_);
            for (const auto& [nombre, valor] : macros_) ReemplazarTexto(l, "<!" + nombre + "!>", valor);
            return l;
        }
        return std::nullopt;
    }
    // The line read goes back, to be read again.
    void Devolver(std::string linea) { pendiente_ = std::move(linea); }
    // The number (from 1) of the last line read.
    int Numero() const { return numero_; }

private:
    // Lines holding "<!--" at the top: after it and one more character, NAME=VALUE.
    void LeerMacros() {
        // Reading through Leer applies to each definition the macros found before it. The block
        // ends at the first line without the mark; further down "<!--" has no special meaning.
        while (std::optional<std::string> l = Leer()) {
            const std::size_t marca = l->find("<!--");
            if (marca == std::string::npos) {
                Devolver(std::move(*l));
                return;
            }
            // The min keeps substr within the line when nothing follows the mark. In "<!--
            // LANG=es" marca is 0, so the definition is "LANG=es".
            const std::string definicion = l->substr(std::min(marca + 5, l->size()));
            const std::size_t igual = definicion.find('=');
            if (igual == std::string::npos) continue;
            const std::string nombre = Recortado(definicion.substr(0, igual));
            if (!nombre.empty()) macros_.emplace_back(nombre, definicion.substr(igual + 1));
        }
    }

    std::vector<std::string> lineas_;
    std::size_t siguiente_ = 0;
    int numero_ = 0;
    std::optional<std::string> pendiente_;
    std::vector<std::pair<std::string, std::string>> macros_;
};

// Reads the variables of the text into the study (the current one meanwhile).
class LectorStr {
public:
    LectorStr(const std::string& texto, TEstudi& estudio) : lineas_(texto), estudio_(estudio) {}

    // False after reporting the first bad line.
    bool Leer() {
        while (std::optional<std::string> cabecera = lineas_.Leer())
            if (!Variable(*cabecera)) return false;
        return true;
    }
    bool HayMultiples() const { return hayMultiples_; }

private:
    // The message with the line's number, and why on a line of its own.
    bool Fallo(const std::string& mensaje, const std::string& motivo = {}) {
        // The number is that of the last line read, so a check must report before another line is
        // taken.
        MostrarError(Traducir(mensaje) + " " + numfmt::IntToStr(lineas_.Numero()) + (motivo.empty() ? "" : "\r" + motivo),
                     kTituloImportarEstructura);
        return false;
    }

    bool Variable(const std::string& cabecera) {
        const std::size_t igual = cabecera.find('=');
        // Exactly two "=" are required, which also guarantees that both searches for "=" in this
        // method find one.
        if (static_cast<unsigned char>(cabecera[0]) <= 32 || std::count(cabecera.begin(), cabecera.end(), '=') != 2)
            return Fallo("Error en la línea de nombre de variable");
        const std::string nombre = cp1252::Left(cp1252::Upper(Recortado(cabecera.substr(0, igual))), kMaxNombre);
        if (estudio_.IndiceVariable(nombre) >= 0) return Fallo("Variable repetida en la línea");
        // A '-' or '.' in the name counts as '_' for this check alone; the variable is created
        // with the name as written.
        std::string normalizado = nombre;
        std::replace(normalizado.begin(), normalizado.end(), '-', '_');
        std::replace(normalizado.begin(), normalizado.end(), '.', '_');
        if (const std::string motivo = MotivoNombreNoValido(normalizado); !motivo.empty())
            return Fallo("Error en la línea de nombre de variable", motivo);
        const std::size_t segundo = cabecera.find('=', igual + 1);
        const std::string columnas = cabecera.substr(igual + 1, segundo - igual - 1);
        int pos = 1;
        double primera = 0;
        double ultima = 0;
        // pos counts from 1 and must end one past the last character, otherwise something followed
        // the range. The bounds are tested as doubles here, so the later casts to int cannot
        // overflow.
        if (!TEvaluador::LeerRangoEnteros(columnas, pos, primera, ultima) ||
            pos != static_cast<int>(columnas.size()) + 1 || !(primera >= 0 && primera <= ultima && ultima <= kMaxColumna))
            return Fallo("Posición de variable errónea en la línea");
        const std::string letra = cp1252::Upper(Recortado(cabecera.substr(segundo + 1)));
        const auto l = std::find_if(kLetras.begin(), kLetras.end(), [&](const LetraStr& x) { return x.letra == letra; });
        if (l == kLetras.end()) return Fallo("Tipo de variable errónea en la línea");
        std::string expresion;
        // Type 13 has its expression on the line right after the header, before any attribute;
        // substr(1) drops the indentation. It is evaluated before the variable itself is created.
        if (l->tipo == 13) {
            const std::optional<std::string> siguiente = lineas_.Leer();
            if (siguiente) expresion = siguiente->substr(1);
            double valor = 0;
            if (!siguiente || !EvaluarExpresionActual("RESULT:=" + expresion + ";", valor))
                return Fallo("Expresión aritmética incorrecta en la línea");
        }
        const int indice = estudio_.CrearVariable(nombre, l->tipo);
        if (indice < 0) {
            MostrarError(Traducir("No hay memoria para crear más variables"), kTituloImportarEstructura);
            return false;
        }
        // Only the plain letter M counts; M1 to M4 carry an export type and do not raise the 0/1
        // question.
        hayMultiples_ = hayMultiples_ || letra == "M";
        Propiedades(*estudio_.Variable(indice), *l, static_cast<int>(primera), static_cast<int>(ultima), expresion);
        return Lineas(indice, l->tipo);
    }

    static void Propiedades(TVariable& v, const LetraStr& l, int primera, int ultima, const std::string& expresion) {
        // Both end columns count: 10 to 12 is a width of 3. That gives type 3 a length of 8 and 3
        // decimals, and type 4 a length of 4 and 3 decimals.
        const int ancho = ultima - primera + 1;
        v.TipoExportacion = static_cast<std::uint8_t>(l.exportacion);
        switch (l.tipo) {
            case 3:
                v.Longitud = std::max(ancho, 8);
                v.SetDecimales(std::max(ancho, 2));
                break;
            case 4:
                v.Longitud = std::max(ancho, 4);
                v.SetDecimales(ancho);
                break;
            case 5:
                // A text of 3 columns gets a length of 150, one of 10 columns a length of 10.
                v.Longitud = ancho < 4 ? 150 : ancho;
                v.SetDecimales(0);
                break;
            case 13:
                v.SetDecimales(std::max(ancho, 2));
                v.SetTexto2(expresion);
                break;
            default: break;
        }
        v.ColumnaInicial = primera;
        v.ColumnaFinal = ultima;
    }

    // The indented lines that follow the header: attributes, then codes.
    bool Lineas(int indice, int tipo) {
        // The phase only grows. After " TE=" it is 1; " *VP=" then moves it to 2 and leaves it at
        // 3; " *S1=" moves it to 6, where it stays for repeats. A line that fits no prefix from
        // the phase onwards takes it to kFaseCodigos, and the variable's remaining lines are all
        // read as codes, even one that begins like an attribute.
        std::size_t fase = 0;
        while (std::optional<std::string> linea = lineas_.Leer()) {
            // The cast keeps accented letters, which may be negative as plain char, above 32.
            if (static_cast<unsigned char>((*linea)[0]) > 32) {
                lineas_.Devolver(std::move(*linea));
                break;
            }
            while (fase < kFaseCodigos && linea->rfind(kAtributos[fase].prefijo, 0) != 0) ++fase;
            if (fase < kFaseCodigos) {
                Atributo(indice, fase, linea->substr(kAtributos[fase].prefijo.size()));
                if (!kAtributos[fase].repetido) ++fase;
                continue;
            }
            if (!Codigo(indice, tipo, *linea)) return false;
        }
        return true;
    }

    void Atributo(int indice, std::size_t fase, const std::string& valor) {
        TVariable& v = *estudio_.Variable(indice);
        const std::string recortado = Recortado(valor);
        // The split is at the first "="; without one, antes is the whole value and despues is
        // empty.
        const std::size_t igual = valor.find('=');
        const std::string antes = valor.substr(0, igual);
        const std::string despues = igual == std::string::npos ? std::string() : valor.substr(igual + 1);
        std::int32_t n = 0;
        switch (fase) {
            case 0: v.SetTexto(cp1252::Left(valor, kMaxTexto)); break;
            case 1: v.SetBloqueGrabacion(recortado); break;
            case 2: v.SetValoresValidos(recortado); break;
            case 3: v.SetTexto2(recortado); break;
            case 4:
                if (auto* f = dynamic_cast<TVariableFisica*>(&v)) f->SetTextoActual(recortado);
                break;
            case 5:
                // Text that is not a whole number leaves the size as it was. For export type 4
                // this size is the slot width that the data reader steps by.
                if (TextoAEntero(recortado, n)) v.TamCampoGrabacion = n;
                break;
            case 6: estudio_.AnadirSalto(indice, antes, despues, false, ""); break;
            case 7: estudio_.AnadirFiltro(indice, antes, despues, false, ""); break;
            default: estudio_.AnadirControl(indice, valor, false, "", 0); break;
        }
    }

    bool Codigo(int indice, int tipo, const std::string& linea) {
        const std::size_t igual = linea.find('=');
        // The first character is the indentation. In " Yes=1" igual is 4, so the label is the 3
        // characters from position 1 and the definition is "1"; a further "=" stays in the
        // definition.
        const std::string etiqueta = cp1252::Left(linea.substr(1, igual == std::string::npos ? std::string::npos : igual - 1), kMaxTexto);
        const std::string definicion = igual == std::string::npos ? std::string() : cp1252::Left(linea.substr(igual + 1), kMaxTexto);
        if (igual == std::string::npos || !DefinicionValida(tipo, definicion))
            return Fallo("Error en la definición del código de la línea");
        estudio_.Variable(indice)->AnadirCodigo(etiqueta, definicion);
        return true;
    }

    LineasStr lineas_;
    TEstudi& estudio_;
    bool hayMultiples_ = false;
};

std::string ConExtension(const std::string& fichero, const char* extension) {
    return std::filesystem::path(fichero).replace_extension(extension).string();
}

}  // namespace

TImpExpSTR::TImpExpSTR(const std::string& fichero)
    : estructura_(ConExtension(fichero, ".str")), datos_(ConExtension(fichero, ".txt")) {}

bool TImpExpSTR::LeerEstructura() {
    std::string bytes;
    if (!files::ReadWholeFile(estructura_, bytes)) {
        MostrarError(Traducir("No se puede abrir el archivo") + " \r" + estructura_, kTituloImportarEstructura);
        return false;
    }
    // The new study is filled apart, so a failure half way leaves nothing of it in the current
    // one.
    TEstudi nuevo;
    LectorStr lector(cp1252::DecodeTextFile(bytes), nuevo);
    {
        // Expressions and conditions are evaluated against the current study, so the new one has
        // to take that place while it is read. The inner block ends this before EstudioActual() is
        // called for the swap.
        EstudioMostrado mostrado(nuevo);
        if (!lector.Leer()) return false;
    }
    EstudioActual().Intercambiar(nuevo);
    EstudioActual().Modificado = true;
    // Without a letter M nothing is asked and the answer is false. LeerDatos of this same object
    // uses it, so it counts only for data read after this call.
    binarias_ = lector.HayMultiples() &&
                Preguntar("¿Desea cargar las variables múltiples en formato binario (0/1)?", "") == kRespuestaSi;
    return true;
}
