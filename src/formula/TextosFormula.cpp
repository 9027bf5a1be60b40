/*
 * Builds the formula language's texts from constant tables, with one column per interface
 * language. Names and special words are copied from the chosen column, while signatures are stored
 * once, in Spanish, and rebuilt piece by piece for the other languages. That rebuilding looks each
 * piece up by its Spanish text, so the Spanish column serves both as a translation and as the key
 * of the tables. The result goes into the caller's list at fixed positions, and the module keeps
 * no state between calls.
 */
#include "formula/TextosFormula.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace {

// The three blocks are contiguous, so these constants and the table sizes must change together: 19
// + 69 names = 88, 88 + 6 words = 94, and 94 + 66 signatures = 160, which makes 159 the last
// position filled.
constexpr std::size_t kPrimerNombre = 19;
// Adding or removing a name shifts this start and the next one, and with them the position of each
// text that follows.
constexpr std::size_t kPrimeraPalabra = 88;
// Signatures do not follow the order of the names, so one position cannot be worked out from the
// other: ABS is at 19 and 94, but COND.MEDIA is at 24 and 101. NO, O and Y have a name and no
// signature.
constexpr std::size_t kPrimeraFirma = 94;
// Length the list must reach, not the number of texts filled here: positions 0 to 18 and 160 to
// 174 are left as the caller had them.
constexpr std::size_t kNumTextos = 175;

// The values index the columns of Traducciones, so their order must match that of the table rows.
// A new language goes before kNumIdiomas, which sizes the rows, and needs a column in each table.
enum Idioma { kEs, kEn, kCa, kPt, kNumIdiomas };

using Traducciones = std::array<std::string_view, kNumIdiomas>;

// Names of positions 19..87, in position order.
constexpr std::array<Traducciones, 69> kNombres = {{
    {"ABS", "ABS", "ABS", "ABS"},
    {"ACUMULADO", "ACCUMULATED", "ACUMULAT", "ACUMULADO"},
    {"AÑOS", "YEARS", "ANYS", "ANOS"},
    {"CAMBIA.ESCALA", "CHANGE.SCALE", "CANVIA.ESCALA", "MUDA.ESCALA"},
    {"CADENA", "STRING", "CADENA", "STRING"},
    {"COND.MEDIA", "COND.MEAN", "COND.MITJA", "COND.MEDIA"},
    {"COND.SUMA", "COND.SUM", "COND.SUMA", "COND.SOMA"},
    {"COND.MAX", "COND.MAX", "COND.MAX", "COND.MAX"},
    {"COND.MIN", "COND.MIN", "COND.MIN", "COND.MIN"},
    {"COND.DESVTIP", "COND.STDDEV", "COND.DESVTIP", "COND.DESVPAD"},
    {"COND.VARI", "COND.VARI", "COND.VARI", "COND.VARI"},
    {"CREARFECHA", "CREATEDATE", "CREARDATA", "CRIARDATA"},
    {"CREARHORA", "CREATETIME", "CREARHORA", "CRIARHORA"},
    {"DECIMALES", "DECIMALS", "DECIMALS", "DECIMAIS"},
    {"DESVTIP", "STDDEV", "DESVTIP", "DESVPAD"},
    {"DIAS", "DAYS", "DIES", "DIAS"},
    {"EXP", "EXP", "EXP", "EXP"},
    {"EXTRAEFECHA", "EXTRACTDATE", "EXTRAUDATA", "EXTRAIDATA"},
    {"EXTRAEHORA", "EXTRACTTIME", "EXTRAUHORA", "EXTRAIHORA"},
    {"FLOATTOSTR", "FLOATTOSTR", "FLOATTOSTR", "FLOATTOSTR"},
    {"GRUPOS", "GROUPS", "GRUPS", "GRUPOS"},
    {"HORAS", "HOURS", "HORES", "HORAS"},
    {"INDEFINIDA", "UNDEFINED", "INDEFINIDA", "INDEFINIDA"},
    {"INTTOSTR", "INTTOSTR", "INTTOSTR", "INTTOSTR"},
    {"LN", "LN", "LN", "LN"},
    {"LAST", "LAST", "LAST", "LAST"},
    {"LOG", "LOG", "LOG", "LOG"},
    {"MAX", "MAX", "MAX", "MAX"},
    {"MAXINDEX", "MAXINDEX", "MAXINDEX", "MAXINDEX"},
    {"MAXRANGO", "MAXRANGE", "MAXRANG", "MAXINTERVALO"},
    {"MEDIA", "MEAN", "MITJANA", "MEDIA"},
    {"MENCIONES", "MENTIONS", "MENCIONS", "MENÇOES"},
    {"MESES", "MONTHS", "MESOS", "MESES"},
    {"MIN", "MIN", "MIN", "MIN"},
    {"MININDEX", "MININDEX", "MININDEX", "MININDEX"},
    {"MINRANGO", "MINRANGE", "MINRANG", "MININTERVALO"},
    {"MINUTOS", "MINUTES", "MINUTS", "MINUTOS"},
    {"NO", "NOT", "NO", "NAO"},
    {"NUMALEATORIO", "RANDOMNUM", "NUMALEATORI", "NUMALEATORIO"},
    {"NUMERAR", "NUMBER", "NUMERAR", "NUMERAR"},
    {"O", "OR", "O", "OU"},
    {"POWER", "POWER", "POWER", "POTENCIA"},
    {"XPRODUCTO", "XPRODUCT", "XPRODUCTE", "PRODUCTO"},
    {"RAIZ.C", "ROOT.SQ", "ARREL.C", "RAIZ.C"},
    {"RAIZ.N", "ROOT.N", "ARREL.N", "RAIZ.N"},
    {"REDONDEA", "ROUND", "ARRODONEIX", "ARREDONDA"},
    {"ROUND", "ROUND", "ROUND", "ROUND"},
    {"SEGUNDOS", "SECONDS", "SEGONS", "SEGUNDOS"},
    {"SUBCADENA", "SUBSTRING", "SUBCADENA", "SUBSTRING"},
    {"SUBSTR", "SUBSTR", "SUBSTR", "SUBSTR"},
    {"SUMA", "SUM", "SUMA", "SOMA"},
    {"SUMAFECHA", "ADDDATE", "SUMADATA", "SOMADATA"},
    {"SUMAHORA", "ADDTIME", "SUMAHORA", "SOMAHORA"},
    {"STRTOINT", "STRTOINT", "STRTOINT", "STRTOINT"},
    {"STRTOFLOAT", "STRTOFLOAT", "STRTOFLOAT", "STRTOFLOAT"},
    {"TRUNCA", "TRUNC", "TRUNCA", "TRUNCA"},
    {"VALOR.MEDIA", "VALUE.MEAN", "VALOR.MITJANA", "VALOR.MEDIA"},
    {"VALOR.SUMA", "VALUE.SUM", "VALOR.SUMA", "VALOR.SOMA"},
    {"VALOR.MAX", "VALUE.MAX", "VALOR.MAX", "VALOR.MAX"},
    {"VALOR.MIN", "VALUE.MIN", "VALOR.MIN", "VALOR.MIN"},
    {"VALOR.DESVTIP", "VALUE.STDDEV", "VALOR.DESVTIP", "VALOR.DESVPAD"},
    {"VALOR.VARI", "VALUE.VARI", "VALOR.VARI", "VALOR.VARI"},
    {"VALOR.Z", "VALUE.Z", "VALOR.Z", "VALOR.Z"},
    {"VARIANZA", "VARIANCE", "VARIANZA", "VARIANCIA"},
    {"XSUMA", "XSUM", "XSUMA", "XSOMA"},
    {"XMEDIA", "XMEAN", "XMITJANA", "XMEDIA"},
    {"XDESVTIP", "XSTDDEV", "XDESVTIP", "XDESVPAD"},
    {"XVARIANZA", "XVARIANCE", "XVARIANZA", "XVARIANCIA"},
    {"Y", "AND", "I", "E"},
}};

// Special words of the date and time functions, positions 88..93.
constexpr std::array<Traducciones, 6> kPalabras = {{
    {"A", "Y", "A", "A"},
    {"Mes", "Mon", "Mes", "Mes"},
    {"D", "D", "D", "D"},
    {"H", "H", "H", "H"},
    {"Min", "Min", "Min", "Min"},
    {"S", "S", "S", "S"},
}};

// Signatures of positions 94..159 in the internal language; the other
// languages translate the function name, the placeholders and the quoted words.
constexpr std::array<std::string_view, 66> kFirmas = {
    "ABS(<Exp. Arit.>)",
    "ACUMULADO(<Var.>)",
    "AÑOS(<Fecha>;<Fecha>)",
    "CAMBIA.ESCALA(<Var.>;<Máximo>)",
    "CADENA(<Exp. Arit.>)",
    "COND.DESVTIP(<Exp. Arit.>;<Condición>)",
    "COND.MAX(<Exp. Arit.>;<Condición>)",
    "COND.MEDIA(<Exp. Arit.>;<Condición>)",
    "COND.MIN(<Exp. Arit.>;<Condición>)",
    "COND.SUMA(<Exp. Arit.>;<Condición>)",
    "COND.VARI(<Exp. Arit.>;<Condición>)",
    "CREARFECHA(<Exp. Arit.>;<Exp. Arit.>;<Exp. Arit.>)",
    "CREARHORA(<Exp. Arit.>;<Exp. Arit.>;<Exp. Arit.>)",
    "DECIMALES(<Exp. Arit.>)",
    "DESVTIP(<Exp. Arit.>;...;<Exp. Arit.>)",
    "DIAS(<Fecha>;<Fecha>)",
    "EXP(<Exp. Arit.>)",
    "EXTRAEFECHA(<Exp. Arit.>;\"A\" o \"Mes\" o \"D\")",
    "EXTRAEHORA(<Exp. Arit.>;\"H\" o \"Min\" o \"S\")",
    "FLOATTOSTR(<Exp. Arit.>)",
    "GRUPOS(<Var.>)",
    "HORAS(<Hora>;<Hora>)",
    "INDEFINIDA(<Var.>)",
    "INTTOSTR(<Exp. Arit.>)",
    "LAST(<Var. Mult.>)",
    "LN(<Exp. Arit.>)",
    "LOG(<Exp. Arit.>)",
    "MAX(<Exp. Arit.>;...;<Exp. Arit.>)",
    "MAXINDEX(<Exp. Arit.>;...;<Exp. Arit.>)",
    "MAXRANGO(<Var.>;...;<Var.>)",
    "MEDIA(<Exp. Arit.>;...;<Exp. Arit.>)",
    "MENCIONES(<Var.>)",
    "MESES(<Fecha>;<Fecha>)",
    "MIN(<Exp. Arit.>;...;<Exp. Arit.>)",
    "MININDEX(<Exp. Arit.>;...;<Exp. Arit.>)",
    "MINRANGO(<Var.>;...;<Var.>)",
    "MINUTOS(<Hora>;<Hora>)",
    "NUMALEATORIO(<Exp. Arit.>)",
    "NUMERAR(<Máximo>)",
    "POWER(<Exp. Arit.>)",
    "RAIZ.C(<Exp. Arit.>)",
    "RAIZ.N(<Núm.>;<Exp. Arit.>)",
    "REDONDEA(<Exp. Arit.>;<Núm. Dec.>)",
    "ROUND(<Exp. Arit.>)",
    "SEGUNDOS(<Hora>;<Hora>)",
    "SUBCADENA(<Var.>;<Cad. Car.>)",
    "SUBSTR(<Cad. Car.>;<Intervalo>)",
    "SUMA(<Exp. Arit.>;...;<Exp. Arit.>)",
    "SUMAFECHA(<Exp. Arit.>;<Exp. Arit.>;<Exp. Arit.>;\"A\" o \"Mes\" o \"D\")",
    "SUMAHORA(<Exp. Arit.>;<Exp. Arit.>;<Exp. Arit.>;\"H\" o \"Min\" o \"S\")",
    "STRTOINT(<Cad. Car.>)",
    "STRTOFLOAT(<Cad. Car.>)",
    "TRUNCA(<Exp. Arit.>)",
    "VALOR.DESVTIP(<Var.>)",
    "VALOR.MAX(<Var.>)",
    "VALOR.MEDIA(<Var.>)",
    "VALOR.MIN(<Var.>)",
    "VALOR.SUMA(<Var.>)",
    "VALOR.VARI(<Var.>)",
    "VALOR.Z(<Var.>)",
    "VARIANZA(<Exp. Arit.>;...;<Exp. Arit.>)",
    "XDESVTIP(<Exp. Arit.>;...;<Exp. Arit.>)",
    "XMEDIA(<Exp. Arit.>;...;<Exp. Arit.>)",
    "XSUMA(<Exp. Arit.>;...;<Exp. Arit.>)",
    "XVARIANZA(<Exp. Arit.>;...;<Exp. Arit.>)",
    "XPRODUCTO(<Exp. Arit.>;...;<Exp. Arit.>)",
};

// Placeholders of the signatures, and the word joining the quoted choices.
constexpr std::array<Traducciones, 12> kMarcadores = {{
    {"<Exp. Arit.>", "<Arit. Exp.>", "<Exp. Arit.>", "<Exp. Arit.>"},
    {"<Fecha>", "<Date>", "<Data>", "<Data>"},
    {"<Hora>", "<Time>", "<Hora>", "<Hora>"},
    {"<Condición>", "<Condition>", "<Condició>", "<Condição>"},
    {"<Cad. Car.>", "<Chr. str.>", "<Cad. Car.>", "<Cad. Car.>"},
    {"<Intervalo>", "<Interval>", "<Interval>", "<Intervalo>"},
    {"<Var. Mult.>", "<Mult. Var.>", "<Var. Mult.>", "<Var. Mult.>"},
    {"<Var.>", "<Var.>", "<Var.>", "<Var.>"},
    {"<Máximo>", "<Maximum>", "<Màxim>", "<Máximo>"},
    {"<Núm.>", "<Num.>", "<Núm.>", "<Núm.>"},
    {"<Núm. Dec.>", "<Dec. Num.>", "<Núm. Dec.>", "<Núm. Dec.>"},
    {" o ", " or ", " o ", " ou "},
}};

// The code is compared exactly, in lower case: "en" selects English, while "EN" or an empty code
// falls through to Spanish.
Idioma IdiomaDe(const std::string& codigo) {
    if (codigo == "en") return kEn;
    if (codigo == "ca") return kCa;
    if (codigo == "pt") return kPt;
    return kEs;
}

// Finds the row whose Spanish text equals interno and returns its column for the language; "DIAS"
// in English gives "DAYS". The result is a view, either into the constant table or of interno
// itself, so in the second case it lives no longer than the caller's text.
template <std::size_t N>
std::string_view Traducir(const std::array<Traducciones, N>& tabla, std::string_view interno, Idioma idioma) {
    // The search is linear and the first match wins, so a Spanish text repeated within a table
    // would hide the later row.
    for (const Traducciones& t : tabla) {
        if (t[kEs] == interno) return t[idioma];
    }
    // A text without a row stays in its internal form, so a missing translation shows up in
    // Spanish instead of leaving a gap.
    return interno;
}

// The text from pos up to and including the next closing character, or the
// rest of the text when there is none.
std::string_view Pieza(std::string_view texto, std::size_t pos, char cierre) {
    // The search starts after pos because a quoted word opens and closes with the same character;
    // starting at pos would find the opening quote. For "Mes" in quotes at pos 0, the closing
    // quote is at 4 and the piece has 5 characters.
    std::size_t fin = texto.find(cierre, pos + 1);
    return texto.substr(pos, fin == std::string_view::npos ? std::string_view::npos : fin - pos + 1);
}

// Translates the name before the parenthesis, then walks the rest and replaces the joining word,
// the placeholders and the quoted words; other characters, such as the parentheses, the semicolons
// and the dots, are copied. In English EXTRAEFECHA(<Exp. Arit.>;"A" o "Mes" o "D") becomes
// EXTRACTDATE(<Arit. Exp.>;"Y" or "Mon" or "D").
std::string TraducirFirma(std::string_view firma, Idioma idioma) {
    // The joining word is taken from the last row of kMarcadores, so new placeholders must be
    // added before that row.
    constexpr std::string_view kUnion = kMarcadores.back()[kEs];
    // Without a parenthesis abre is npos: the whole text is then looked up as a name and the loop
    // below does not run.
    std::size_t abre = firma.find('(');
    std::string out(Traducir(kNombres, firma.substr(0, abre), idioma));
    for (std::size_t i = abre; i < firma.size();) {
        std::string_view resto = firma.substr(i);
        // One character is the default step, so the loop advances even when no case below
        // recognises the text.
        std::string_view pieza = resto.substr(0, 1);
        // The joining word is matched with its surrounding spaces, so a letter "o" elsewhere is
        // not taken for it. Spaces inside a placeholder do not reach this test, because the
        // placeholder is consumed whole.
        if (resto.starts_with(kUnion)) {
            pieza = kUnion;
            out += kMarcadores.back()[idioma];
        } else if (resto[0] == '<') {
            // The angle brackets are part of the key, which keeps "<Núm.>" and "<Núm. Dec.>" apart
            // as two complete texts.
            pieza = Pieza(resto, 0, '>');
            out += Traducir(kMarcadores, pieza, idioma);
        } else if (resto[0] == '"' && resto.size() > 1) {
            // The size test above leaves a lone quote at the end to be copied as a plain
            // character, since it has no word to look up.
            pieza = Pieza(resto, 0, '"');
            out += '"';
            // The quotes are stripped for the lookup, as kPalabras holds bare words, and put back
            // around the translation. These words need their own table: "Y" is the English special
            // word for "A", but also the Spanish operator that kNombres turns into "AND".
            out += Traducir(kPalabras, pieza.substr(1, pieza.size() - 2), idioma);
            out += '"';
        } else {
            out += resto[0];
        }
        // Advances by the length of the Spanish piece, not by that of its translation: " o " moves
        // 3 characters even though " or " adds 4.
        i += pieza.size();
    }
    return out;
}

}  // namespace

// Each call overwrites the same 141 positions, so calling it again with another code switches the
// language of an existing list.
void RellenarTextosFormula(const std::string& idioma, std::vector<std::string>& textos) {
    // The list only grows: a longer one keeps its size and its extra texts, and after this line
    // each index written below is valid.
    if (textos.size() < kNumTextos) textos.resize(kNumTextos);
    const Idioma id = IdiomaDe(idioma);
    for (std::size_t i = 0; i < kNombres.size(); ++i) textos[kPrimerNombre + i] = kNombres[i][id];
    for (std::size_t i = 0; i < kPalabras.size(); ++i) textos[kPrimeraPalabra + i] = kPalabras[i][id];
    for (std::size_t i = 0; i < kFirmas.size(); ++i) {
        // The stored signatures are already the Spanish ones, so they are copied without being
        // taken apart.
        textos[kPrimeraFirma + i] = id == kEs ? std::string(kFirmas[i]) : TraducirFirma(kFirmas[i], id);
    }
}
