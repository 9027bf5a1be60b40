/*
 * Supplies the logic behind an arithmetic and a logical formula calculator: what can be picked,
 * the text each pick inserts, the check of the finished expression and its colouring. The
 * insertion helpers work on plain strings, quoting names and codes so that the lexer reads them
 * back as single tokens. The two checks evaluate the text first and recompile it for an error
 * position when that evaluation fails, so a refusal can say where the problem lies. That
 * recompilation uses the study of the current workspace entry, while the variable and code lists
 * take the study as a parameter.
 */
#include "formula/Calculadoras.h"

#include <algorithm>

#include "formula/AnaLex.h"
#include "formula/CompExpAri.h"
#include "formula/CompiladorCompartido.h"
#include "formula/Evaluador.h"
#include "formula/MensajesError.h"
#include "model/Variable.h"
#include "platform/ByteStream.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/Workspace.h"

namespace {

constexpr int kTipoVisualVirtual = 14;
// Both calculators compile their text as the program "RESULT:=" text ";".
const std::string kPrefijoPrograma = "RESULT:=";
constexpr int kErrorIdentificadorNoDefinido = 72;
constexpr int kTipoDatoFecha = 6;
constexpr int kTipoDatoHora = 7;

// A string whose contents name a variable of the study gets the identifier colour, because names
// with spaces are inserted in quotes. Without a study no string can be matched, so strings stay
// green. Keywords, operators and marks fall through to black.
ColorFormula ColorDeToken(const TTokenLex& t, const TEstudi* estudio) {
    switch (t.tipo) {
    case kTokIdentificador: return ColorFormula::Azul;
    case kTokNumero: return ColorFormula::Rojo;
    case kTokRango:
    case kTokRangoCadena: return ColorFormula::Granate;
    case kTokCadena:
        return estudio && estudio->IndiceVariable(t.texto) >= 0 ? ColorFormula::Azul : ColorFormula::Verde;
    default: return ColorFormula::Negro;
    }
}

}  // namespace

// The result is null when the workspace has no current entry, so callers must test it before use.
TEstudi* EstudioCalculadora() {
    const TEntradaEstudio* entrada = CurrentWorkspace().EntradaActual;
    return entrada ? entrada->Estudio() : nullptr;
}

std::vector<TElementoVariable> VariablesCalculadora(const TEstudi& estudio, const TIntegerList& excluidas,
                                                    int propia) {
    std::vector<TElementoVariable> elementos;
    for (int i = 0; i < estudio.NumVariables(); ++i) {
        const TVariable* v = estudio.Variable(i);
        if (!v || i == propia || excluidas.Posicion(i) >= 0) continue;
        // The study index travels with the element because list positions drift once variables are
        // skipped: with four variables, propia 1 and excluidas {3}, the elements carry 0 and 2.
        elementos.push_back({v->Nombre(), v->Texto(), i});
    }
    return elementos;
}

std::vector<std::string> LineasCodigos(const TEstudi& estudio, int variable) {
    std::vector<std::string> lineas;
    const TVariable* v = estudio.Variable(variable);
    if (!v) return lineas;
    const bool virtual_ = v->TipoVisual() == kTipoVisualVirtual;
    for (int c = 0; c < NumCodigos(estudio, variable); ++c) {
        // Codes of a virtual variable are identified by their 1-based ordinal, others by their
        // definition. The tab added below is what ParteCodigo splits on to get this part back.
        const std::string parte = virtual_ ? numfmt::IntToStr(c + 1) : DefinicionCodigo(estudio, variable, c);
        lineas.push_back(TextoCodigo(estudio, variable, c) + "\t" + parte);
    }
    return lineas;
}

std::string ParteCodigo(const std::string& linea) {
    const std::size_t tab = linea.find('\t');
    return tab == std::string::npos ? std::string() : linea.substr(tab + 1);
}

std::string NombreInsertado(const std::string& nombre) {
    // A bare name with a space would be scanned as separate tokens; in quotes it is one string
    // token.
    return nombre.find(' ') == std::string::npos ? nombre : "\"" + nombre + "\"";
}

std::string FuncionInsertada(const std::string& firma) {
    const std::size_t abre = firma.find('(');
    // The opening parenthesis is kept and the parameters dropped, so "F(x;y)" inserts "F(" ready
    // for the arguments. A signature without parentheses is inserted whole.
    return abre == std::string::npos ? firma : firma.substr(0, abre + 1);
}

std::string VariablesInsertadas(const std::vector<std::string>& nombres) {
    std::string texto;
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        if (i > 0) texto += ';';
        texto += NombreInsertado(nombres[i]);
    }
    return texto;
}

// Builds a comparison with a list of codes: name A, definitions 1 and 2 and separator ',' give
// A=(1,2). For date and time variables each code is quoted, giving A=("1","2"). With no
// definitions the result is empty, without even the name.
std::string CodigosInsertados(const std::string& nombre, int tipoDato, const std::vector<std::string>& definiciones,
                              char separadorLista) {
    if (definiciones.empty()) return {};
    const bool comillas = tipoDato == kTipoDatoFecha || tipoDato == kTipoDatoHora;
    std::string codigos;
    for (std::size_t i = 0; i < definiciones.size(); ++i) {
        if (i > 0) codigos += separadorLista;
        codigos += comillas ? "\"" + definiciones[i] + "\"" : definiciones[i];
    }
    return NombreInsertado(nombre) + "=(" + codigos + ")";
}

// The limit counts characters, not UTF-8 bytes, so an accented letter counts as one. A result of
// exactly the maximum length still fits.
bool CabeEnCalculadora(const std::string& texto, const std::string& insercion) {
    return cp1252::Length(texto) + cp1252::Length(insercion) <= static_cast<std::size_t>(kLongitudMaximaCalculadora);
}

std::string RecortarACalculadora(const std::string& texto) {
    return cp1252::Left(texto, static_cast<std::size_t>(kLongitudMaximaCalculadora));
}

// Pairs each button name with the text it inserts. The logical keywords start from their internal
// Spanish names and are translated, so that the inserted word is the one used by the interface
// language. The comparison, quote and underscore keys are added just for the logical calculator.
std::vector<TTeclaCalculadora> TeclasCalculadora(bool logico) {
    std::vector<TTeclaCalculadora> teclas = {
        {"btn7", "7"}, {"btn8", "8"}, {"btn9", "9"}, {"btnMas", " + "},  {"btnAbrPar", "("},
        {"btn4", "4"}, {"btn5", "5"}, {"btn6", "6"}, {"btnMenos", " - "}, {"btnCerPar", ")"},
        {"btn1", "1"}, {"btn2", "2"}, {"btn3", "3"}, {"btnPor", " * "},  {"btnPunto", "."},
        {"btn0", "0"}, {"btnComa", ","}, {"btnPuntoComa", ";"}, {"btnDiv", " / "}, {"btnArroba", "@"},
        {"btnEle", " ^ "}, {"btnY", TraducirFormulaAIdioma(" Y ")}, {"btnO", TraducirFormulaAIdioma(" O ")},
        {"btnNO", TraducirFormulaAIdioma(" NO ")},
    };
    if (logico) {
        teclas.insert(teclas.end(), {{"btnMenor", "<"}, {"btnMayor", ">"}, {"btnIgual", "="}, {"btnCom", "\""},
                                     {"btnSub", "_"}});
    }
    return teclas;
}

// Returns an empty string when there is no current study or the text compiles without errors;
// otherwise it describes the first error.
std::string DetalleCompilacion(const std::string& texto) {
    TEstudi* estudio = EstudioCalculadora();
    if (!estudio) return {};
    TCompiladorEstudio compilador(estudio);
    TCompExpAri& c = compilador.Compilador();
    c.SetRecogerMensajes(false);
    c.AsignarTexto(kPrefijoPrograma + texto + ";");
    c.Compilar();
    if (!c.TieneErrores() || c.Errores().empty()) return {};
    const TErrorLex& e = c.Errores().front();
    const int largo = static_cast<int>(cp1252::Length(texto));
    const int prefijo = static_cast<int>(cp1252::Length(kPrefijoPrograma));
    // Positions are 1-based characters of the user's text.
    const auto enTexto = [&](int p) { return numfmt::FloatToStr(std::clamp(p - prefijo, 1, largo + 1)); };
    // An unknown identifier is quoted as typed, from the source rather than the upper-cased token
    // text. Its inicio is 0-based, hence the + 1 before conversion.
    if (e.numero == kErrorIdentificadorNoDefinido)
        return Traducir("Variable desconocida:") + " " + c.FuenteEntre(e.inicio, e.fin) + " (" +
               Traducir("posición") + " " + enTexto(e.inicio + 1) + ")";
    return Traducir("Posición") + " " + enTexto(e.posicion) + ": " + Traducir(MensajeError(e.numero));
}

namespace {

// The refusal, with what the compiler found when the text does not compile.
TRechazoCalculadora Rechazo(const char* texto, const char* titulo, const std::string& expresion) {
    const std::string detalle = DetalleCompilacion(expresion);
    return {detalle.empty() ? std::string(texto) : std::string(texto) + "\r" + detalle, titulo};
}

}  // namespace

std::optional<TRechazoCalculadora> ComprobarExpresionLogica(const std::string& texto, bool validar) {
    bool cumple = false;
    // An empty optional means accepted. With validar false the text is accepted unevaluated;
    // otherwise what counts is whether evaluation succeeds, and the truth value in cumple is
    // ignored.
    if (!validar || EvaluarCondicionActual(texto, cumple)) return std::nullopt;
    return Rechazo("La expresión lógica no es correcta", "Expresión lógica", texto);
}

std::optional<TRechazoCalculadora> ComprobarExpresionAritmetica(const std::string& texto,
                                                               const std::vector<std::string>& prohibidas) {
    double valor = 0.0;
    // The computed value is discarded. This check comes before the search for forbidden names, so
    // a text that fails both is reported as incorrect.
    if (!EvaluarExpresionActual(kPrefijoPrograma + texto + ";", valor))
        return Rechazo("La expresión aritmética no es correcta", "Expresión aritmética", texto);
    if (ContieneVariablePropia(texto, prohibidas))
        return TRechazoCalculadora{"La expresión aritmética no puede contener a la propia variable",
                                   "Expresión aritmética"};
    return std::nullopt;
}

bool ContieneVariablePropia(const std::string& texto, const std::vector<std::string>& nombres) {
    const std::string mayusculas = cp1252::Upper(texto);
    return std::any_of(nombres.begin(), nombres.end(), [&mayusculas](const std::string& n) {
        // Both sides are upper-cased, so case makes no difference. Empty names must be skipped
        // because find locates an empty string in every text, which would refuse every expression.
        return !n.empty() && mayusculas.find(cp1252::Upper(n)) != std::string::npos;
    });
}

std::vector<std::string> NombresProhibidos(const TEstudi& estudio, const TIntegerList& excluidas, int propia) {
    std::vector<std::string> nombres;
    const auto anadir = [&](int indice) {
        // Indices outside the study add nothing, so a propia of -1 stands for no variable of its
        // own.
        if (indice >= 0 && indice < estudio.NumVariables()) nombres.push_back(estudio.NombreVariable(indice));
    };
    anadir(propia);
    for (int indice : excluidas.Items())
        if (indice != propia) anadir(indice);
    return nombres;
}

std::vector<TTramoColor> ColorearFormula(const std::string& texto, const TEstudi* estudio) {
    std::vector<TTramoColor> tramos;
    // The extra blank goes at the end, so token offsets still match the caller's text. Spans are
    // 0-based character ranges with an exclusive end, not byte offsets.
    for (const TTokenLex& t : TokenizarFormula(texto + " "))
        tramos.push_back({t.inicio, t.fin, ColorDeToken(t, estudio)});
    return tramos;
}

TListadoCompilado ListadoCompilado(const std::string& compilado, TEstudi* estudio) {
    TListadoCompilado listado;
    // The source text sits at the start of the compiled data. It is read through its own reader so
    // that the compiler below can load the same bytes from the beginning.
    ByteReader fuente(compilado);
    fuente.ReadText(listado.fuente);
    TCompiladorEstudio compilador(estudio);
    ByteReader r(compilado);
    // When loading fails the listing keeps the source text and has no code lines.
    if (!compilador.Compilador().CargarDeStream(r)) return listado;
    const std::string texto = compilador.Compilador().ListadoCodigo();
    std::size_t desde = 0;
    // Splits at carriage returns. A final one adds no empty line, so "A\rB\r" gives A and B, while
    // two in a row give an empty line between them.
    while (desde < texto.size()) {
        std::size_t cr = texto.find('\r', desde);
        if (cr == std::string::npos) cr = texto.size();
        listado.lineas.push_back(texto.substr(desde, cr - desde));
        desde = cr + 1;
    }
    return listado;
}

std::vector<std::string> VariablesNumeradas(const TEstudi& estudio) {
    std::vector<std::string> lineas;
    // The number shown is the variable's study index, counted from 0.
    for (int i = 0; i < estudio.NumVariables(); ++i) lineas.push_back(numfmt::IntToStr(i) + ".- " + estudio.NombreVariable(i));
    return lineas;
}
