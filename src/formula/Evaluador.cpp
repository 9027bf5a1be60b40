/*
 * Compiles formula text and runs it against a study, and reads typed values, ranges and lists out
 * of text. An evaluator keeps the last program loaded in its compiler; its calls first make sure
 * the wanted text is the one loaded, then run it, and a flag plus a cached copy of the text decide
 * whether a compile can be skipped. The scanners keep no state of their own: they move the
 * caller's position only on success, so larger ones are built by trying smaller ones in turn.
 * Selecting by condition puts one more step between compile and run, in which the expression
 * variables named are computed and held. The free functions at the end use a short-lived evaluator
 * or demand that a scanner consume the whole text.
 */
#include "formula/Evaluador.h"

#include <algorithm>
#include <exception>
#include <new>
#include <stdexcept>
#include <utility>

#include "formula/AnaLex.h"
#include "formula/CompiladorCompartido.h"
#include "formula/EjeCodComp.h"
#include "formula/Funciones.h"
#include "model/Misc.h"
#include "model/VariableFisica.h"
#include "model/SpecialValues.h"
#include "model/StringUtils.h"
#include "platform/ByteStream.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

// Distinct from '-', which the number scanners take as a sign, so "-5_-2" reads as one range from
// -5 to -2.
constexpr char kCaracterRango = '_';
constexpr char kComillas = '"';
// Digits a double carries exactly; typed numbers with more are refused.
constexpr int kMaxDigitosSignificativos = 15;
// Counts ranges, not limits: a full numeric list fills its vector with 2048 values.
constexpr int kMaxRangos = 1024;
constexpr int kMaxRangosCadenas = 512;
// Held as doubles so that a scanned value can be tested before it is cast; casting a double
// outside the target range is undefined behaviour.
constexpr double kMaxEntero32 = 2147483647.0;
constexpr double kMinEntero32 = -2147483648.0;

// The same condition gives the same text, which is what lets a type check and a later run share
// one compile.
std::string Programa(const std::string& condicion) { return "RESULT:=" + condicion + ";"; }

char SeparadorLista() { return CurrentWorkspace().Regional.list; }

// The byte at a 1-based position; 0 outside the text.
char En(std::string_view t, int pos) {
    // The 0 stops digit loops at the end of the text without a separate length test.
    return pos >= 1 && pos <= static_cast<int>(t.size()) ? t[static_cast<std::size_t>(pos - 1)] : '\0';
}

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// The digits from pos on, as text; pos moves past them.
std::string_view Digitos(std::string_view t, int& pos) {
    // Expects pos between 1 and size + 1, because substr throws when its start lies beyond the
    // text. At size + 1, or on a byte that is no digit, the result is empty and pos stays.
    const int inicio = pos;
    while (EsDigito(En(t, pos))) ++pos;
    return t.substr(static_cast<std::size_t>(inicio - 1), static_cast<std::size_t>(pos - inicio));
}

// Leading zeros do not count but later ones do: "00120" has 3 significant digits and "000" has
// none.
int Significativos(std::string_view digitos) {
    const std::size_t primero = digitos.find_first_not_of('0');
    return primero == std::string_view::npos ? 0 : static_cast<int>(digitos.size() - primero);
}

bool Entero32(double v) { return v >= kMinEntero32 && v <= kMaxEntero32; }

// One range of a type: "a", "a_b", "a_" or "_b".
template <typename T, typename Lector>
bool LeerRango(std::string_view t, int& pos, T& bajo, T& alto, Lector leer, const T& abiertoBajo,
               const T& abiertoAlto, bool conOrden) {
    // With 5 as the number, "5" gives 5 to 5, "5_" gives 5 to abiertoAlto and "_5" gives
    // abiertoBajo to 5. On false only pos is sure to be unchanged: bajo and alto have already been
    // written when the order check refuses a range such as "7_3".
    int p = pos;
    T a{};
    T b{};
    if (leer(t, p, a)) {
        bajo = a;
        if (!TEvaluador::LeerCaracter(t, p, kCaracterRango)) {
            alto = a;
        } else {
            // A failed leer leaves p just past the "_", so "5_x" reads as an open range that stops
            // at the x. It is up to the caller to notice the text left over.
            alto = leer(t, p, b) ? b : abiertoAlto;
        }
    } else if (TEvaluador::LeerCaracter(t, p, kCaracterRango) && leer(t, p, b)) {
        bajo = abiertoBajo;
        alto = b;
    } else {
        // A lone "_" also ends here, since a range needs at least one end.
        return false;
    }
    if (conOrden && alto < bajo) return false;
    pos = p;
    return true;
}

// Up to cuenta items separated by sep; a separator after the last item is
// consumed; at least one item.
template <typename Lector>
bool LeerLista(std::string_view t, int& pos, int& cuenta, char sep, Lector leerItem) {
    // cuenta carries the maximum in and the number read out, so a caller must set it again before
    // each call. It is overwritten even when the answer is false, with 0 then.
    const int maximo = cuenta;
    int p = pos;
    int n = 0;
    while (n < maximo && leerItem(t, p)) {
        ++n;
        // Leaving here means the list ended without a separator. In "1;2;x" the separator after
        // the 2 is consumed, the x fails as an item, and the call still succeeds with n = 2 and
        // the position on the x.
        if (!TEvaluador::LeerCaracter(t, p, sep)) break;
    }
    cuenta = n;
    if (n == 0) return false;
    pos = p;
    return true;
}

// Texts compare in Windows-1252 order.
struct TextoOrdenado {
    std::string texto;
    friend bool operator<(const TextoOrdenado& a, const TextoOrdenado& b) {
        // This order is not that of the UTF-8 bytes: the euro sign is 0x80 in Windows-1252, before
        // the acute e at 0xE9, yet its UTF-8 form starts with 0xE2 and that of the e with 0xC3.
        // LeerRango needs no operator other than this one.
        return cp1252::Compare(a.texto, b.texto) < 0;
    }
};

double FechaAbiertaAlta() { return CodificarFecha(3000, 12, 31); }

// Limits are stored flat, low then high, so range i sits at 2 * i and 2 * i + 1. With ";" as list
// separator, "1_3;7" gives 1, 3, 7, 7.
template <typename Lector>
bool ListaRangosNumericos(std::string_view t, int& pos, std::vector<double>& limites, int& cuenta,
                          Lector leerRango) {
    limites.clear();
    return LeerLista(t, pos, cuenta, SeparadorLista(), [&](std::string_view s, int& p) {
        double bajo = 0.0;
        double alto = 0.0;
        if (!leerRango(s, p, bajo, alto)) return false;
        limites.push_back(bajo);
        limites.push_back(alto);
        return true;
    });
}

// A value is stored only once its item has been read, so the size of valores matches the cuenta
// handed back, and both are 0 on failure.
template <typename Lector>
bool ListaNumeros(std::string_view t, int& pos, std::vector<double>& valores, int& cuenta, char sep,
                  Lector leer) {
    valores.clear();
    return LeerLista(t, pos, cuenta, sep, [&](std::string_view s, int& p) {
        double v = 0.0;
        if (!leer(s, p, v)) return false;
        valores.push_back(v);
        return true;
    });
}

// The whole trimmed text is one list of ranges.
template <typename Limites, typename Lector>
bool EsListaCompleta(const std::string& texto, int maximo, Lector leerLista) {
    std::string t = texto;
    RecortarBlancos(t);
    int pos = 1;
    int cuenta = maximo;
    Limites limites;
    // A list scanner also succeeds on a readable beginning, so the end position must be checked
    // too. That test refuses stray text and lists longer than maximo, whose remaining items stay
    // unread, while one trailing separator passes because LeerLista consumes it.
    return leerLista(t, pos, limites, cuenta) && pos == static_cast<int>(t.size()) + 1;
}

// An integer filling the whole part, within 32 bits.
bool EnteroCompleto(std::string_view parte, std::int32_t& valor) {
    // An empty part, a blank or any trailing character makes this false, and valor is then left
    // alone.
    int p = 1;
    double v = 0.0;
    if (!TEvaluador::LeerEntero(parte, p, v) || p != static_cast<int>(parte.size()) + 1 || !Entero32(v)) {
        return false;
    }
    valor = static_cast<std::int32_t>(v);
    return true;
}

// The result has at least one part: an empty text gives one empty part, and "a;;b" gives "a", ""
// and "b". The parts are views into t, so the text behind it must outlive them.
std::vector<std::string_view> Partes(std::string_view t, char sep) {
    std::vector<std::string_view> partes;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t fin = t.find(sep, inicio);
        partes.push_back(t.substr(inicio, fin == std::string_view::npos ? std::string_view::npos : fin - inicio));
        if (fin == std::string_view::npos) break;
        inicio = fin + 1;
    }
    return partes;
}

}  // namespace

// ---- evaluation

TEvaluador::TEvaluador(TEstudi* estudio) : estudio_(estudio) {}

// Defined here because unique_ptr needs the complete TCompiladorEstudio to destroy it, and the
// header only declares that class forward.
TEvaluador::~TEvaluador() = default;

// Once created, the compiler is never replaced, so an evaluator made without a study does not move
// to another one when the current study changes later.
TCompiladorEstudio& TEvaluador::Compilador() {
    if (!compilador_) compilador_ = std::make_unique<TCompiladorEstudio>(estudio_ ? estudio_ : &EstudioActual());
    return *compilador_;
}

bool TEvaluador::Compilar(const std::string& texto) {
    TCompExpAri& c = Compilador().Compilador();
    // Both tests are needed: the flag says the loaded program has no errors, the source says it
    // belongs to this text. A text that failed is compiled again when it comes back through here,
    // since the flag is false.
    if (compilado_ && c.TextoFuente() == texto) return true;
    // Cleared before the new text goes in, so that a compile that fails or throws does not leave
    // the flag vouching for the earlier program.
    compilado_ = false;
    c.AsignarTexto(texto);
    c.Compilar();
    if (c.TieneErrores()) return false;
    compilado_ = true;
    cache_ = texto;
    return true;
}

bool TEvaluador::Ejecutar(int modo, double& valor) {
    // valor is not touched, so compiling only through EvaluarExpresion reports success together
    // with the missing value set there.
    if (modo < 0) return true;
    try {
        TEjeCodComp& ejecutor = Compilador().Ejecutor();
        ejecutor.EjecutarRegistros(0, modo);
        valor = ejecutor.ResultadoEjecucion();
        return true;
    } catch (const std::exception&) {
        // An error while running becomes a plain false. The program stays marked as compiled, so
        // the next call with the same text runs it again without compiling.
        valor = kValorAusente;
        return false;
    }
}

bool TEvaluador::EvaluarExpresion(const std::string& texto, double& valor, int modo) {
    valor = kValorAusente;
    Compilador().Compilador().AsignarProgreso(false);
    return Compilar(texto) && Ejecutar(modo, valor);
}

bool TEvaluador::EvaluarExpresionConProgreso(const std::string& texto, double& valor, int modo) {
    if (!Compilar(texto)) return false;
    valor = kValorAusente;
    return Ejecutar(modo, valor);
}

bool TEvaluador::EvaluarCondicion(const std::string& condicion, bool& cumple, int modo) {
    double v = kValorAusente;
    const bool exito = EvaluarExpresion(Programa(condicion), v, modo);
    // Taken from the value alone: after a failure v is still the missing value, which gives false,
    // and so does a result such as 2 or 0.5.
    cumple = v == 1.0;
    return exito;
}

bool TEvaluador::EvaluarProgramaRegistros(const std::string& programa, int desde, int cuenta,
                                          std::vector<std::uint8_t>& cumple) {
    Compilador().Compilador().AsignarProgreso(false);
    if (!Compilar(programa)) {
        cumple.clear();
        return false;
    }
    // The resize is inside the try as well, so running out of memory for the answers ends like a
    // failed run, with cumple empty.
    try {
        // Every answer is written over what cumple held, so it is not cleared first.
        cumple.resize(static_cast<std::size_t>(std::max(cuenta, 0)));
        Compilador().Ejecutor().EvaluarRegistros(desde, cuenta, cumple.data());
        return true;
    } catch (const std::exception&) {
        cumple.clear();
        return false;
    }
}

bool TEvaluador::EvaluarCondicionRegistros(const std::string& condicion, int desde, int cuenta,
                                           std::vector<std::uint8_t>& cumple) {
    const std::string programa = Programa(condicion);
    // The type check compiles the program and leaves it loaded, so the run after it finds the same
    // text and does not compile again.
    if (EsExpresionLogica(programa) && EvaluarProgramaRegistros(programa, desde, cuenta, cumple)) return true;
    // Needed when the type check refuses the condition, because cumple then still holds what the
    // caller passed in.
    cumple.clear();
    return false;
}

bool TEvaluador::EvaluarCompilado(const std::string& compilado, double& valor, int modo) {
    valor = kValorAusente;
    if (compilado.empty()) return false;
    std::string fuente;
    ByteReader cabecera(compilado);
    if (!cabecera.ReadText(fuente)) return false;
    TCompExpAri& c = Compilador().Compilador();
    c.AsignarProgreso(false);
    // The stored source identifies the program: when it equals the one already loaded, the stored
    // code is not loaded again. This keeps evaluating the same form for many records cheap.
    if (!compilado_ || c.TextoFuente() != fuente) {
        compilado_ = false;
        // A second reader is needed because cabecera has already moved past the source, while the
        // load starts from the first byte of the stored form.
        ByteReader r(compilado);
        if (!c.CargarDeStream(r)) return false;
        cache_ = fuente;
        compilado_ = true;
    }
    return Ejecutar(modo, valor);
}

bool TEvaluador::EvaluarCondicionCompilada(const std::string& compilado, bool& cumple, int modo) {
    double v = kValorAusente;
    const bool exito = EvaluarCompilado(compilado, v, modo);
    cumple = v == 1.0;
    return exito;
}

bool TEvaluador::EsDeTipo(const std::string& texto, bool logico) {
    TCompExpAri& c = Compilador().Compilador();
    c.AsignarProgreso(false);
    // cache_ alone is not enough. If A compiles and B then fails in Compilar, cache_ still says A
    // while the compiler holds B; comparing the source as well forces A to be compiled again.
    if (texto != cache_ || c.TextoFuente() != texto) {
        c.AsignarTexto(texto);
        c.Compilar();
        compilado_ = !c.TieneErrores();
        // Stored even after errors, unlike in Compilar, so asking whether a faulty text is numeric
        // and then whether it is logical compiles it once.
        cache_ = texto;
    }
    // A text that does not compile is neither numeric nor logical. Numeric here means whatever
    // result type is not logical.
    return compilado_ && (c.TipoResultado() == kTipoLogico) == logico;
}

bool TEvaluador::EsExpresionNumerica(const std::string& texto) { return EsDeTipo(texto, false); }

bool TEvaluador::EsExpresionLogica(const std::string& texto) { return EsDeTipo(texto, true); }

int TEvaluador::TipoResultado() const { return compilador_ ? compilador_->Compilador().TipoResultado() : 0; }

TIntegerList TEvaluador::VariablesDeExpresion(const std::string& texto) const {
    TIntegerList indices;
    if (texto.empty()) return indices;
    const TEstudi& estudio = estudio_ ? *estudio_ : EstudioActual();
    TAnaLex lex;
    lex.Iniciar(texto + " ");
    lex.SiguienteToken();
    // Each token moves the scan on; the bound only guards against a stuck scan.
    for (int vueltas = 0; lex.Token() != kTokFin && vueltas <= lex.LongitudTexto(); ++vueltas) {
        // Quoted texts are looked up too, so a text constant equal to a variable's name counts as
        // naming it. Words that the study does not know give a negative index and are dropped.
        if (lex.Token() == kTokIdentificador || lex.Token() == kTokCadena) {
            const int indice = estudio.IndiceVariable(lex.TextoToken());
            if (indice >= 0) indices.Anadir(indice);
        }
        lex.SiguienteToken();
    }
    return indices;
}

std::vector<std::string> TEvaluador::SepararPuntoYComa(const std::string& texto) {
    std::vector<std::string> partes;
    // Each view is copied into a string of its own, so the result does not depend on texto staying
    // alive.
    for (std::string_view p : Partes(texto, ';')) partes.emplace_back(p);
    return partes;
}

// ---- scanners

bool TEvaluador::LeerCaracter(std::string_view t, int& pos, char c) {
    // '\0' is refused because En also returns it outside the text; without that test, looking for
    // it would succeed at the end and move pos beyond it.
    if (pos < 1 || En(t, pos) != c || c == '\0') return false;
    ++pos;
    return true;
}

bool TEvaluador::LeerDigito(std::string_view t, int& pos, int& digito) {
    const char c = En(t, pos);
    if (!EsDigito(c)) return false;
    digito = c - '0';
    ++pos;
    return true;
}

bool TEvaluador::LeerNatural(std::string_view t, int& pos, double& valor) {
    if (pos < 1) return false;
    int p = pos;
    const std::string_view digitos = Digitos(t, p);
    // Too long a number fails as a whole instead of being cut: "1234567890123456" has 16
    // significant digits and is refused, while extra leading zeros do no harm.
    if (digitos.empty() || Significativos(digitos) > kMaxDigitosSignificativos) return false;
    double v = 0.0;
    // At most 15 significant digits keep the value below 10^15, under the 2^53 up to which a
    // double holds every integer, so no step rounds.
    for (char c : digitos) v = v * 10.0 + (c - '0');
    valor = v;
    pos = p;
    return true;
}

bool TEvaluador::LeerEntero(std::string_view t, int& pos, double& valor) {
    int p = pos;
    // A minus is the one sign accepted, and it must touch the digits: "+5" and "- 5" both fail.
    const bool negativo = LeerCaracter(t, p, '-');
    double v = 0.0;
    if (!LeerNatural(t, p, v)) return false;
    valor = negativo ? -v : v;
    pos = p;
    return true;
}

bool TEvaluador::LeerReal(std::string_view t, int& pos, double& valor) {
    return LeerRealSep(t, pos, valor, CurrentWorkspace().Regional.decimal);
}

// The first sign negates the whole, the integer part may carry its own.
bool TEvaluador::LeerRealSep(std::string_view t, int& pos, double& valor, char decimal) {
    int p = pos;
    const bool negativo = LeerCaracter(t, p, '-');
    const bool negativoEntero = LeerCaracter(t, p, '-');
    std::string texto(Digitos(t, p));
    // The integer part is required, so ".5" is not a number here.
    if (texto.empty()) return false;
    std::string significativos = texto;
    int q = p;
    // q tries the decimal part and p follows only if digits come after the separator. In "5," with
    // a decimal comma the number is 5 and the comma stays unread for the caller.
    if (LeerCaracter(t, q, decimal)) {
        const std::string_view decimales = Digitos(t, q);
        if (!decimales.empty()) {
            texto += '.';
            texto += decimales;
            significativos += decimales;
            p = q;
        }
    }
    double v = 0.0;
    // The digits on both sides of the point are counted together, without leading zeros: "0.00123"
    // uses 3 of the 15. The text parsed has '.' whatever decimal is, matching the separator passed
    // to ParseNumber.
    if (Significativos(significativos) > kMaxDigitosSignificativos || !numfmt::ParseNumber(texto, '.', v)) {
        return false;
    }
    // Two signs cancel out: "--5" gives 5 and "-5" gives -5. LeerEntero refuses the first form.
    valor = negativo != negativoEntero ? -v : v;
    pos = p;
    return true;
}

bool TEvaluador::LeerFecha(std::string_view t, int& pos, double& fecha) {
    const char sep = CurrentWorkspace().Regional.date;
    int p = pos;
    double partes[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && !LeerCaracter(t, p, sep)) return false;
        // LeerNatural lets 15 digits through, so the cap keeps each part within int for the casts
        // below.
        if (!LeerNatural(t, p, partes[i]) || partes[i] > 99999.0) return false;
    }
    const std::string orden = TMisc::OrdenFecha();
    int dia = 0;
    int mes = 0;
    int anyo = 0;
    for (int i = 0; i < 3; ++i) {
        const int n = static_cast<int>(partes[i]);
        // Positions past the end of the order text count as the year, as does a letter other than
        // D or M. With the order "DMA", 5, 3 and 24 become day 5, month 3 and year 24.
        const char letra = i < static_cast<int>(orden.size()) ? orden[static_cast<std::size_t>(i)] : 'A';
        if (letra == 'D') dia = n;
        else if (letra == 'M') mes = n;
        else anyo = n;
    }
    // Short years fall between 1950 and 2049: 49 becomes 2049, 50 becomes 1950 and 99 becomes
    // 1999. From 100 on, the year is taken as written.
    if (anyo < 50) anyo += 2000;
    else if (anyo < 100) anyo += 1900;
    double valor = 0.0;
    if (!TMisc::FechaValida(dia, mes, anyo) || !CodificarFecha(anyo, mes, dia, valor)) return false;
    fecha = valor;
    pos = p;
    return true;
}

bool TEvaluador::LeerHora(std::string_view t, int& pos, double& hora) {
    const char sep = TMisc::SeparadorHora().front();
    int p = pos;
    double partes[3] = {0.0, 0.0, 0.0};
    if (!LeerNatural(t, p, partes[0])) return false;
    for (int i = 1; i < 3; ++i) {
        int q = p;
        // Minutes and seconds are optional and stay 0 when absent, so "8" is 8:00:00. A separator
        // without digits after it is left unread, since p moves only when both were found.
        if (!LeerCaracter(t, q, sep) || !LeerNatural(t, q, partes[i])) break;
        p = q;
    }
    // Tested as doubles, before the casts to int, because the parts may have up to 15 digits.
    if (partes[0] > 23.0 || partes[1] > 59.0 || partes[2] > 59.0) return false;
    double valor = 0.0;
    if (!CodificarHora(static_cast<int>(partes[0]), static_cast<int>(partes[1]), static_cast<int>(partes[2]), 0,
                       valor)) {
        return false;
    }
    hora = valor;
    pos = p;
    return true;
}

bool TEvaluador::LeerCaracterCadena(std::string_view t, int& pos) {
    if (pos < 1 || pos > static_cast<int>(t.size()) || En(t, pos) == kComillas) return false;
    std::size_t i = static_cast<std::size_t>(pos - 1);
    // Steps over one whole character, which may take several bytes, so pos does not stop in the
    // middle of a UTF-8 sequence. The index here is 0-based, hence the shift by one on both sides.
    cp1252::NextCodePoint(t, i);
    pos = static_cast<int>(i) + 1;
    return true;
}

// Two double quotes in a row stand for one quote inside the text.
bool TEvaluador::LeerTextoCadena(std::string_view t, int& pos, std::string& texto) {
    const int inicio = pos;
    int p = pos;
    std::string leido;
    for (;;) {
        const int antes = p;
        if (LeerCaracterCadena(t, p)) {
            leido.append(t.substr(static_cast<std::size_t>(antes - 1), static_cast<std::size_t>(p - antes)));
        } else if (p + 1 <= static_cast<int>(t.size()) && En(t, p) == kComillas && En(t, p + 1) == kComillas) {
            leido += kComillas;
            p += 2;
        } else {
            // Reached at the end of the text or at a quote that is not doubled; that quote is not
            // consumed, so LeerCadena can take it as the closing one.
            break;
        }
    }
    if (p == inicio) return false;
    texto = std::move(leido);
    pos = p;
    return true;
}

bool TEvaluador::LeerCadena(std::string_view t, int& pos, std::string& texto) {
    int p = pos;
    std::string contenido;
    // Reads into a local text, so a missing closing quote leaves texto as it was. The input "a""b"
    // with its outer quotes gives a"b.
    if (!LeerCaracter(t, p, kComillas) || !LeerTextoCadena(t, p, contenido) || !LeerCaracter(t, p, kComillas)) {
        return false;
    }
    texto = std::move(contenido);
    pos = p;
    return true;
}

bool TEvaluador::LeerAbreParentesis(std::string_view t, int& pos) {
    // The three kinds are interchangeable, and the caller is not told which one was read.
    return LeerCaracter(t, pos, '(') || LeerCaracter(t, pos, '[') || LeerCaracter(t, pos, '{');
}

bool TEvaluador::LeerCierraParentesis(std::string_view t, int& pos) {
    return LeerCaracter(t, pos, ')') || LeerCaracter(t, pos, ']') || LeerCaracter(t, pos, '}');
}

bool TEvaluador::LeerRangoEnteros(std::string_view t, int& pos, double& bajo, double& alto) {
    return LeerRango(t, pos, bajo, alto, LeerEntero, kAbiertoBajo, kAbiertoAlto, true);
}

bool TEvaluador::LeerRangoReales(std::string_view t, int& pos, double& bajo, double& alto) {
    return LeerRango(t, pos, bajo, alto, LeerReal, kAbiertoBajo, kAbiertoAlto, true);
}

bool TEvaluador::LeerRangoFechas(std::string_view t, int& pos, double& bajo, double& alto) {
    return LeerRango(t, pos, bajo, alto, LeerFecha, kFechaAbiertaBaja, FechaAbiertaAlta(), true);
}

bool TEvaluador::LeerRangoHoras(std::string_view t, int& pos, double& bajo, double& alto) {
    // Order is not checked for hours, so a range may cross midnight: "22_6" comes back with bajo
    // at 22:00 and alto at 6:00. Code that uses the limits must expect bajo above alto.
    return LeerRango(t, pos, bajo, alto, LeerHora, kHoraAbiertaBaja, kHoraAbiertaAlta, false);
}

bool TEvaluador::LeerRangoCadenas(std::string_view t, int& pos, std::string& bajo, std::string& alto) {
    const auto leer = [](std::string_view s, int& p, TextoOrdenado& v) { return LeerCadena(s, p, v.texto); };
    TextoOrdenado b;
    TextoOrdenado a;
    // The open high end is defined as a single Windows-1252 byte and decoded, since the limits are
    // handled as UTF-8 texts.
    const TextoOrdenado abiertoAlto{cp1252::Decode(std::string(1, static_cast<char>(kByteTextoAbiertoAlto)))};
    if (!LeerRango(t, pos, b, a, leer, TextoOrdenado{}, abiertoAlto, true)) return false;
    // The caller's texts change only on success, unlike the limits of the numeric ranges.
    bajo = std::move(b.texto);
    alto = std::move(a.texto);
    return true;
}

bool TEvaluador::LeerListaEnteros(std::string_view t, int& pos, std::vector<double>& valores, int& cuenta) {
    return ListaNumeros(t, pos, valores, cuenta, SeparadorLista(), LeerEntero);
}

bool TEvaluador::LeerListaReales(std::string_view t, int& pos, std::vector<double>& valores, int& cuenta) {
    return ListaNumeros(t, pos, valores, cuenta, SeparadorLista(), LeerReal);
}

bool TEvaluador::LeerListaEnterosSep(std::string_view t, int& pos, std::vector<double>& valores, int& cuenta,
                                     char separador) {
    return ListaNumeros(t, pos, valores, cuenta, separador, LeerEntero);
}

bool TEvaluador::LeerListaRangosEnteros(std::string_view t, int& pos, std::vector<double>& limites, int& cuenta) {
    return ListaRangosNumericos(t, pos, limites, cuenta, LeerRangoEnteros);
}

bool TEvaluador::LeerListaRangosReales(std::string_view t, int& pos, std::vector<double>& limites, int& cuenta) {
    return ListaRangosNumericos(t, pos, limites, cuenta, LeerRangoReales);
}

bool TEvaluador::LeerListaRangosFechas(std::string_view t, int& pos, std::vector<double>& limites, int& cuenta) {
    return ListaRangosNumericos(t, pos, limites, cuenta, LeerRangoFechas);
}

bool TEvaluador::LeerListaRangosHoras(std::string_view t, int& pos, std::vector<double>& limites, int& cuenta) {
    return ListaRangosNumericos(t, pos, limites, cuenta, LeerRangoHoras);
}

bool TEvaluador::LeerListaRangosCadenas(std::string_view t, int& pos, std::vector<std::string>& limites,
                                        int& cuenta) {
    limites.clear();
    // A separator between quotes belongs to the text, because the item scanner consumes the quoted
    // text whole. With ";" as separator, "a;b";"c" holds two ranges, not three.
    return LeerLista(t, pos, cuenta, SeparadorLista(), [&](std::string_view s, int& p) {
        std::string bajo;
        std::string alto;
        if (!LeerRangoCadenas(s, p, bajo, alto)) return false;
        limites.push_back(std::move(bajo));
        limites.push_back(std::move(alto));
        return true;
    });
}

bool TEvaluador::LeerListaCodigos(std::string_view t, TIntegerList& codigos) {
    codigos.Clear();
    // Parts are not trimmed and an empty one is no code, so an empty text or a trailing separator
    // gives false, unlike in the LeerLista scanners. Codes found before the bad part stay in
    // codigos.
    for (std::string_view parte : Partes(t, SeparadorLista())) {
        std::int32_t codigo = 0;
        // The marks count only as a whole part: "-" alone is a code, while "-5" goes on to be read
        // as an integer.
        if (parte == "&") codigo = kEnteroNC;
        else if (parte == "+") codigo = kEnteroNS;
        else if (parte == "-") codigo = kEnteroGuion;
        else if (!EnteroCompleto(parte, codigo)) return false;
        // Repeats are dropped and the order of first appearance is kept: "3;3;1" gives 3 and 1.
        if (codigos.Posicion(codigo) < 0) codigos.Anadir(codigo);
    }
    return true;
}

namespace {

// The expression variables a condition names hold their values over all
// records while it lives, computed before anything rewrites the flags.
class ExpresionesCalculadas {
public:
    ExpresionesCalculadas(TEstudi& estudio, const TEvaluador& evaluador, const std::string& condicion)
        : estudio_(estudio), expresiones_(evaluador.VariablesDeExpresion(condicion)) {
        estudio_.CalcularExpresiones(expresiones_, true);
    }
    // Runs on every way out of the scope, early returns and exceptions included, so the values are
    // not left held after a failed run.
    ~ExpresionesCalculadas() { estudio_.CalcularExpresiones(expresiones_, false); }
    // A copy would switch the same variables off a second time, while the other object still
    // relies on them.
    ExpresionesCalculadas(const ExpresionesCalculadas&) = delete;
    ExpresionesCalculadas& operator=(const ExpresionesCalculadas&) = delete;

private:
    TEstudi& estudio_;
    // Kept so that the destructor switches off the very list that the constructor switched on.
    TIntegerList expresiones_;
};

}  // namespace

// The condition is evaluated over the block first and the flags taken whole
// from it, so a failure leaves them as they were.
bool SeleccionarPorCondicion(TEstudi& estudio, const std::string& condicion) {
    TEvaluador evaluador(&estudio);
    // Assigns REG_ACT and not RESULT; the answers can still be collected because
    // EvaluarProgramaRegistros reads the program's first variable, whatever its name.
    const std::string programa = "REG_ACT:=" + condicion + ";";
    double valor = kValorAusente;
    // Compiling alone first means a faulty condition returns before any expression variable is
    // computed over the records.
    if (!evaluador.EvaluarExpresion(programa, valor, TEvaluador::kSoloCompilar)) return false;
    const int n = estudio.NumRegistros();
    std::vector<std::uint8_t> cumple;
    {
        // The inner block ends the hold on the expression variables before the selection flags are
        // replaced below.
        const ExpresionesCalculadas calculadas(estudio, evaluador, condicion);
        if (!evaluador.EvaluarProgramaRegistros(programa, 0, n, cumple)) return false;
    }
    // Flags past the last record stay as they are.
    const std::vector<std::uint8_t>& flags = estudio.Seleccion().Bytes();
    // With 100 records and 128 flags, the last 28 old flags are appended to the 100 new ones.
    if (flags.size() > cumple.size()) cumple.insert(cumple.end(), flags.begin() + n, flags.end());
    estudio.Seleccion().IntercambiarBytes(cumple);
    return true;
}

bool RegistrosQueCumplen(TEstudi& estudio, const std::string& condicion, std::vector<std::uint8_t>& cumple) {
    cumple.clear();
    TEvaluador evaluador(&estudio);
    // Checked before the expression variables are computed, so a condition that is invalid or not
    // logical costs only a compile.
    if (!evaluador.EsExpresionLogica(Programa(condicion))) return false;
    const ExpresionesCalculadas calculadas(estudio, evaluador, condicion);
    // The run finishes before calculadas is destroyed, since the returned value is worked out
    // first.
    return evaluador.EvaluarCondicionRegistros(condicion, 0, estudio.NumRegistros(), cumple);
}

// ---- one-shot helpers

bool EsCondicionValida(const std::string& condicion) {
    TEvaluador evaluador;
    return evaluador.EsExpresionLogica(Programa(condicion));
}

bool EvaluarCondicionActual(const std::string& condicion, bool& cumple) {
    TEvaluador evaluador;
    double v = kValorAusente;
    // The type describes the last compile, so it is asked after the evaluation. A numeric formula
    // that yields 1 is refused here, whereas EvaluarCondicion would accept it.
    const bool exito = evaluador.EvaluarExpresion(Programa(condicion), v, TEvaluador::kActual) &&
                       evaluador.TipoResultado() == kTipoLogico;
    cumple = exito && v == 1.0;
    return exito;
}

bool EvaluarExpresionActual(const std::string& programa, double& valor) {
    TEvaluador evaluador;
    // A logical program has already run when the type test fails, so valor may hold its result
    // although the answer is false.
    return evaluador.EvaluarExpresion(programa, valor, TEvaluador::kActual) &&
           evaluador.TipoResultado() != kTipoLogico;
}

bool EvaluarCondicionCompiladaActual(const std::string& compilado, bool& cumple) {
    TEvaluador evaluador;
    return evaluador.EvaluarCondicionCompilada(compilado, cumple, TEvaluador::kActual);
}

bool EsFechaValida(const std::string& texto, double& fecha) {
    int pos = 1;
    double v = 0.0;
    // No trimming is done: a blank before or after the date makes it false, and fecha then keeps
    // its value.
    if (!TEvaluador::LeerFecha(texto, pos, v) || pos != static_cast<int>(texto.size()) + 1) return false;
    fecha = v;
    return true;
}

bool EsHoraValida(const std::string& texto, double& hora) {
    int pos = 1;
    double v = 0.0;
    if (!TEvaluador::LeerHora(texto, pos, v) || pos != static_cast<int>(texto.size()) + 1) return false;
    hora = v;
    return true;
}

bool LeerListaEnterosPuntoYComa(const std::string& texto, TIntegerList& lista) {
    lista.Clear();
    const std::vector<std::string_view> partes = Partes(texto, ';');
    for (std::size_t i = 0; i < partes.size(); ++i) {
        // An empty text has a single empty part, which is also the last, so it succeeds with an
        // empty list. An empty part in the middle does not: "4;;7" returns false with 4 in the
        // list.
        if (partes[i].empty() && i + 1 == partes.size()) break;
        std::int32_t v = 0;
        if (!EnteroCompleto(partes[i], v)) return false;
        lista.Anadir(v);
    }
    return true;
}

bool EsListaRangosEnteros(const std::string& texto) {
    return EsListaCompleta<std::vector<double>>(texto, kMaxRangos, TEvaluador::LeerListaRangosEnteros);
}

bool EsListaRangosReales(const std::string& texto) {
    return EsListaCompleta<std::vector<double>>(texto, kMaxRangos, TEvaluador::LeerListaRangosReales);
}

bool EsListaRangosFechas(const std::string& texto) {
    return EsListaCompleta<std::vector<double>>(texto, kMaxRangos, TEvaluador::LeerListaRangosFechas);
}

bool EsListaRangosHoras(const std::string& texto) {
    return EsListaCompleta<std::vector<double>>(texto, kMaxRangos, TEvaluador::LeerListaRangosHoras);
}

bool EsListaRangosCadenas(const std::string& texto) {
    return EsListaCompleta<std::vector<std::string>>(texto, kMaxRangosCadenas, TEvaluador::LeerListaRangosCadenas);
}

bool ExpandirListaRangosEnteros(const std::string& texto, TIntegerList& lista) {
    std::string t = texto;
    RecortarBlancos(t);
    int pos = 1;
    int cuenta = kMaxRangos;
    std::vector<double> limites;
    if (!TEvaluador::LeerListaRangosEnteros(t, pos, limites, cuenta) || pos != static_cast<int>(t.size()) + 1) {
        return false;
    }
    // Every limit is tested before anything is expanded, which also makes the casts below valid.
    for (double v : limites) {
        if (!Entero32(v)) return false;
    }
    // Expanded apart first, so a failure adds nothing.
    try {
        TIntegerList nuevos;
        for (std::size_t i = 0; i + 1 < limites.size(); i += 2) {
            const auto bajo = static_cast<std::int64_t>(limites[i]);
            const auto alto = static_cast<std::int64_t>(limites[i + 1]);
            // The counter has 64 bits because a range may end at 2147483647; in 32 bits the
            // increment after that value would overflow before the loop could stop. Overlapping
            // ranges are not merged: "1_3;2" passes 1, 2, 3, 2 to the list.
            for (std::int64_t v = bajo; v <= alto; ++v) nuevos.Anadir(static_cast<std::int32_t>(v));
        }
        for (int i = 0; i < nuevos.Count(); ++i) lista.Anadir(nuevos.Elemento(i));
    } catch (const std::bad_alloc&) {
        // A range can pass the limit check and still be enormous: -2147483648_2147483647 asks for
        // 4294967296 integers. Running out of room is reported as false instead of an exception.
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}
