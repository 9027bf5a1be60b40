// The records of a study with a companion file: every variable's value text
// on the record, in study order (filters, unions and formulas read the ones
// before them), gathered per variable and written through the bulk setters.
#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <cmath>
#include <optional>

#include "io/ImpPelmarPep.h"
#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

// Records decoded before Decodificar has them written, so that many value slots per variable is
// the most held in memory at once. A file of 10000 records is written as 4096, 4096 and, by the
// last call in LeerDatos, 1808.
constexpr int kTanda = 4096;
// In a table of codes by byte: the byte's value is no code (the text path serves).
constexpr std::int32_t kSinCodigo = std::numeric_limits<std::int32_t>::min();

// A text read as a whole number or as a number with the given decimal separator.
std::optional<double> Numero(std::string_view t, char decimal) {
    // Each decimal separator becomes "." because from_chars reads only that, whatever the locale:
    // with "," as separator "3,5" gives 3.5. The whole text must be used up, so "1,2,3" gives
    // nothing, and neither does a lone "-", "+" or "&". The words from_chars takes for infinity or
    // not-a-number are turned away by isfinite.
    t = SinBlancos(t);
    if (t.empty()) return std::nullopt;
    std::string punto(t);
    std::replace(punto.begin(), punto.end(), decimal, '.');
    double x = 0;
    const auto [fin, error] = std::from_chars(punto.data(), punto.data() + punto.size(), x);
    if (error != std::errc() || fin != punto.data() + punto.size() || !std::isfinite(x)) return std::nullopt;
    return x;
}

}  // namespace

// The operations of a formula, read once: operands are variables (by their
// exact column) or constants, applied strictly from left to right.
struct FormulaPep {
    // One operand with the operator that joins it to the result so far. A variable of 0 or more
    // wins over the constant; with variable -1 and constant 0 the operand counts 0, which is how
    // an unreadable one is kept.
    struct Paso {
        char operador = '+';
        int variable = -1;
        double constante = 0;
    };
    std::vector<Paso> pasos;
    bool cero = false;  // a character no operand begins with: the result is 0
};

// Plans every variable once, then decodes record after record into runs of values and writes the
// runs in batches. The place of a field in campos_ is its variable's number in the study, and
// valores_ and avisados_ use the same numbers, so the study must not gain or lose variables while
// a reader lives. It is a friend of TImpPelmarPep because it uses that class's OEM texts, year
// pivot and report.
class TLectorRegistrosPep {
public:
    explicit TLectorRegistrosPep(TImpPelmarPep& imp);
    void Decodificar(std::string_view registro);
    void Volcar();

private:
    // A value text as the code or number the single writer would store; none
    // for a text it reads otherwise.
    std::optional<double> ValorTipado(const std::string& texto, bool codigo) const;

    // What Plan works out for a variable, on top of the inherited runs: codigos or numeros for a
    // typed field, textos for the others. Except for filters, which store nothing, each decoded
    // record adds exactly one entry to the field's run, so that the n-th entry belongs to the n-th
    // record of the batch.
    struct Campo : ValoresPelmar {
        int variable = 0;
        int tipo = 0;
        FichaPelmarPep::Clase clase = FichaPelmarPep::Clase::Normal;
        int columna = 0;
        int ancho = 0;
        // Empty on a filter whose condition could not be analysed; such a filter holds nothing
        // back.
        std::optional<TCondicionPelmar> filtro{};
        // One entry per code, in the order of the codes, since the place plus one is the value
        // stored. A condition that cannot be analysed stays as an empty entry to keep the places
        // of those after it.
        std::vector<std::optional<TCondicionPelmar>> condiciones{};
        std::vector<RangosTexto> validos{};
        // Variable numbers in the order the union names them, which is the order of its numbers in
        // the result.
        std::vector<int> miembros{};
        FormulaPep formula{};
        // Codes and numbers typed as they are decoded; the texts the single
        // writer reads otherwise, by their place in the run.
        bool tipada = false;
        // A one-column categorical field: its code by the byte at the column.
        std::vector<std::int32_t> codigoDeByte{};
        // A union or a formula reads its value on the record.
        bool leida = false;
    };

    void Plan(Campo& c);
    void TablaDeBytes(Campo& c);
    void Guardar(std::size_t i, std::string texto);
    void GuardarCodigo(std::size_t i, std::int32_t codigo);
    FormulaPep LeerFormula(const std::string& texto, const std::string& nombre);
    std::string Valor(Campo& c, std::string_view r);
    bool Valido(const Campo& c, std::string_view campo) const;
    std::string Numerico(const Campo& c, std::string_view r) const;
    std::string Categorico(Campo& c, std::string_view r) const;
    // The positions (1-based) of the codes whose conditions hold, "&" for none;
    // the last of them as a code, empty for none.
    std::string Posiciones(const Campo& c, std::string_view r) const;
    std::int32_t UltimaQueCumple(const Campo& c, std::string_view r) const;
    std::string Union(const Campo& c) const;
    double Formula(const Campo& c);

    TImpPelmarPep& imp_;
    TEstudi& estudio_;
    std::vector<Campo> campos_;
    // Filled just for fields marked leida, as copying every value text would be waste. The texts
    // are those a union or a formula parses again, so they carry the decimal separator of the
    // program and not the file's ".".
    std::vector<std::string> valores_;  // of the record being decoded
    std::vector<bool> avisados_;        // formulas whose operand was no number, told once
    char separador_;
    char decimal_;
    // This count less volcados_ is the number of records waiting in the runs.
    int decodificados_ = 0;
    int volcados_ = 0;
};

// Works in three passes over the fields. All must be planned before leida can be set, because a
// union or a formula points at other fields by number, and the byte tables come last because they
// decode through the valid ranges that Plan gathers.
TLectorRegistrosPep::TLectorRegistrosPep(TImpPelmarPep& imp)
    : imp_(imp), estudio_(EstudioActual()), separador_(TMisc::SeparadorLista().front()),
      decimal_(TMisc::SeparadorDecimal().front()) {
    for (int v = 0; v < estudio_.NumVariables(); ++v) {
        Campo c;
        c.variable = v;
        Plan(c);
        campos_.push_back(std::move(c));
    }
    valores_.resize(campos_.size());
    avisados_.assign(campos_.size(), false);
    for (const Campo& c : campos_) {
        for (int m : c.miembros) campos_[static_cast<std::size_t>(m)].leida = true;
        for (const FormulaPep::Paso& p : c.formula.pasos)
            if (p.variable >= 0) campos_[static_cast<std::size_t>(p.variable)].leida = true;
    }
    for (Campo& c : campos_) {
        // Unions and formulas are left out whatever their type: their values are built as text and
        // go through the text run.
        c.tipada = c.clase == FichaPelmarPep::Clase::Normal &&
                   (c.tipo == tipo_pelmar::kCategorica || c.tipo == tipo_pelmar::kNumerica);
        // A single column can hold just 256 different bytes, so its decoding can be done
        // beforehand. Column 0 means the codes come from conditions, which no single byte decides.
        if (c.tipo == tipo_pelmar::kCategorica && c.columna > 0 && c.ancho <= 1) TablaDeBytes(c);
    }
}

// Every byte decoded once as the field of a record that holds it.
void TLectorRegistrosPep::TablaDeBytes(Campo& c) {
    // The made-up record is blank up to the field's column and has the byte there, so the ordinary
    // Categorico gives the answer and the table cannot differ from it. With "A" valid, byte 65
    // gives "13" and the entry 13. A byte whose text is no whole code keeps kSinCodigo, and
    // Decodificar then takes the text path.
    c.codigoDeByte.assign(256, kSinCodigo);
    std::string registro(static_cast<std::size_t>(c.columna), ' ');
    for (int b = 0; b < 256; ++b) {
        registro.back() = static_cast<char>(b);
        const std::optional<double> x = ValorTipado(Categorico(c, registro), true);
        if (x) c.codigoDeByte[static_cast<std::size_t>(b)] = static_cast<std::int32_t>(*x);
    }
}

// Adds one value to the field's run. The copy for unions and formulas has to come first, since the
// text is moved away below.
void TLectorRegistrosPep::Guardar(std::size_t i, std::string texto) {
    Campo& c = campos_[i];
    if (c.leida) valores_[i] = texto;
    if (!c.tipada) {
        c.textos.push_back(std::move(texto));
        return;
    }
    const bool codigo = c.tipo == tipo_pelmar::kCategorica;
    const std::optional<double> x = ValorTipado(texto, codigo);
    // Taken before the push, so it is the place of the slot about to be added. A text that cannot
    // be typed goes to sueltos with that place while the slot gets the empty mark, which keeps the
    // run in step with the records.
    const int k = static_cast<int>(codigo ? c.codigos.size() : c.numeros.size());
    if (!x) c.sueltos.emplace_back(k, std::move(texto));
    if (codigo) c.codigos.push_back(x ? static_cast<std::int32_t>(*x) : kEnteroVacio);
    else c.numeros.push_back(x.value_or(kMarcaVacio));
}

// The way in for values that are already codes, with no text to parse. For a field others read it
// turns the code back into the text ValorTipado would take for it, so that Union sees "-" or "&"
// as marks here too.
void TLectorRegistrosPep::GuardarCodigo(std::size_t i, std::int32_t codigo) {
    Campo& c = campos_[i];
    c.codigos.push_back(codigo);
    if (!c.leida) return;
    switch (codigo) {
        case kEnteroGuion: valores_[i] = "-"; break;
        case kEnteroNC: valores_[i] = "&"; break;
        case kEnteroNS: valores_[i] = "+"; break;
        case kEnteroVacio: valores_[i].clear(); break;
        default: valores_[i] = numfmt::IntToStr(codigo); break;
    }
}

// Decides, once per variable, how Valor and Decodificar will treat it, and reports names, formulas
// and valid-value lines that cannot be used, so those messages come once and not on every record.
void TLectorRegistrosPep::Plan(Campo& c) {
    const FichaPelmarPep& f = imp_.Ficha(c.variable);
    const std::string nombre = estudio_.NombreVariable(c.variable);
    c.tipo = estudio_.Variable(c.variable)->TipoVisual();
    c.clase = f.clase;
    c.columna = f.columna;
    c.ancho = f.ancho;
    if (c.clase == FichaPelmarPep::Clase::Filtro) {
        TCondicionPelmar condicion;
        // A filter has its condition in the variable's own text; the condition finds the variables
        // it mentions through imp_.
        if (condicion.Analizar(estudio_.Variable(c.variable)->Texto(), imp_)) c.filtro = std::move(condicion);
        return;
    }
    if (c.clase == FichaPelmarPep::Clase::Union) {
        const std::string nombres = f.extra.empty() ? std::string() : f.extra.front();
        std::size_t inicio = 0;
        // The "<=" lets the last name through: for "P1,P2" the pieces end at 2 and 5, and the
        // start then becomes 6, past the size of 5. An empty piece, from an empty list or a
        // trailing comma, is not reported.
        while (inicio <= nombres.size()) {
            const std::size_t fin = std::min(nombres.find(',', inicio), nombres.size());
            const std::string_view miembro = SinBlancos(std::string_view(nombres).substr(inicio, fin - inicio));
            const int m = imp_.IndiceVariablePelmar(miembro);
            if (m >= 0)
                c.miembros.push_back(m);
            else if (!miembro.empty())
                imp_.Informar(Traducir("La unión nombra una variable que no existe") + ": " + nombre + " " +
                              std::string(miembro));
            inicio = fin + 1;
        }
        return;
    }
    if (c.clase == FichaPelmarPep::Clase::Formula) {
        c.formula = LeerFormula(f.extra.empty() ? std::string() : f.extra.front(), nombre);
        return;
    }
    // Without a column, the definitions of the codes are conditions on the record and not values
    // of a field.
    if (c.columna == 0 && (c.tipo == tipo_pelmar::kCategorica || c.tipo == tipo_pelmar::kMultiple)) {
        for (const CodigoPelmar& codigo : f.codigos) {
            TCondicionPelmar condicion;
            if (condicion.Analizar(SinBlancos(codigo.definicion), imp_))
                c.condiciones.emplace_back(std::move(condicion));
            else
                c.condiciones.emplace_back(std::nullopt);
        }
    }
    if (c.tipo != tipo_pelmar::kCategorica && c.tipo != tipo_pelmar::kNumerica) return;
    // Valid-value lines replace the code definitions as the test of a field; the definitions serve
    // just when there are no lines. A bad line is reported, while a definition that is not a list
    // of ranges is passed over in silence.
    const bool lineas = !f.extra.empty();
    for (const std::string& linea : lineas ? f.extra : std::vector<std::string>{}) {
        RangosTexto rangos;
        if (LeerRangosTexto(linea, rangos))
            c.validos.push_back(std::move(rangos));
        else
            imp_.Informar(Traducir("Línea de valores válidos incorrecta") + ": " + nombre + " \"" + linea + "\"");
    }
    if (lineas) return;
    for (const CodigoPelmar& codigo : f.codigos) {
        RangosTexto rangos;
        if (LeerRangosTexto(SinBlancos(codigo.definicion), rangos)) c.validos.push_back(std::move(rangos));
    }
}

// Reads operand, operator, operand and so on. For 12+13*"2" the steps are + column 12, + column 13
// and * 2; with 3 and 4 on the record Formula gets 0+3, then 7, then 14. An empty text gives no
// steps and so the value 0.
FormulaPep TLectorRegistrosPep::LeerFormula(const std::string& texto, const std::string& nombre) {
    FormulaPep f;
    std::size_t p = 0;
    // The first operand is added to a result that starts at 0, so it needs no case of its own.
    char operador = '+';
    while (p < texto.size()) {
        FormulaPep::Paso paso;
        paso.operador = operador;
        if (std::isdigit(static_cast<unsigned char>(texto[p]))) {
            std::size_t q = p;
            while (q < texto.size() && std::isdigit(static_cast<unsigned char>(texto[q]))) ++q;
            int columna = 0;
            NumeroNatural(std::string_view(texto).substr(p, q - p), columna);
            // Bare digits are a column and not a number; constants come in quotes. The column must
            // be the very first one of a variable. If none begins there the step stays with
            // constant 0, so a "*" before it makes the result so far 0.
            paso.variable = imp_.VariableEnColumnaExacta(columna);
            if (paso.variable < 0)
                imp_.Informar(Traducir("Operando de fórmula que no se puede leer, que cuenta 0") + ": " + nombre + " " +
                              std::string(texto.substr(p, q - p)));
            p = q;
        } else if (texto[p] == '"') {
            const std::size_t cierre = texto.find('"', p + 1);
            // Without a closing quote the constant runs to the end of the text.
            const std::string constante = texto.substr(p + 1, cierre == std::string::npos ? std::string::npos : cierre - p - 1);
            // Constants are written in the file with ".", whatever separator the program uses for
            // values.
            const std::optional<double> x = Numero(constante, '.');
            if (!x)
                imp_.Informar(Traducir("Operando de fórmula que no se puede leer, que cuenta 0") + ": " + nombre + " \"" +
                              constante + "\"");
            paso.constante = x.value_or(0);
            p = cierre == std::string::npos ? texto.size() : cierre + 1;
        } else {
            imp_.Informar(Traducir("Fórmula incorrecta, que vale 0") + ": " + nombre + " " + texto);
            // Sets the whole formula to 0, including the steps already read before this character.
            f.cero = true;
            return f;
        }
        f.pasos.push_back(paso);
        // The first character after an operand that is no operator ends the formula; what follows
        // is not read.
        if (p >= texto.size() || std::string_view("*+-/").find(texto[p]) == std::string_view::npos) break;
        operador = texto[p++];
    }
    return f;
}

// Gives each field that is not a filter one value for this record, by the cheapest way its plan
// allows: the byte table, the conditions straight to a code, or the text from Valor.
void TLectorRegistrosPep::Decodificar(std::string_view r) {
    ++decodificados_;
    for (std::size_t i = 0; i < campos_.size(); ++i) {
        Campo& c = campos_[i];
        if (c.clase == FichaPelmarPep::Clase::Filtro) {
            // When the condition holds, or could not be analysed, the fields after the filter are
            // decoded as usual. Filters do not nest: with the order F1, A, B, F2, C and F1
            // failing, A and B get "-", and F2 is then judged on its own.
            if (!c.filtro || c.filtro->Cumple(r)) continue;
            // Everything up to the next filter holds "-" on this record.
            for (++i; i < campos_.size() && campos_[i].clase != FichaPelmarPep::Clase::Filtro; ++i) Guardar(i, "-");
            // The inner loop stopped on the next filter or past the end, and the outer loop adds
            // one; stepping back keeps that filter from being skipped.
            --i;
            continue;
        }
        // A record that ends before the column reads as a blank there, which the table has decoded
        // like any other byte.
        if (!c.codigoDeByte.empty()) {
            const auto b = static_cast<std::size_t>(c.columna) <= r.size()
                               ? static_cast<unsigned char>(r[static_cast<std::size_t>(c.columna - 1)])
                               : static_cast<unsigned char>(' ');
            if (const std::int32_t codigo = c.codigoDeByte[b]; codigo != kSinCodigo) {
                GuardarCodigo(i, codigo);
                continue;
            }
        }
        // Unions and formulas are not typed, so they do not enter here even with column 0.
        if (c.tipo == tipo_pelmar::kCategorica && c.columna == 0 && c.tipada) {
            GuardarCodigo(i, UltimaQueCumple(c, r));
            continue;
        }
        Guardar(i, Valor(c, r));
    }
    // Checked after the last field, when every run has its value for this record; writing in the
    // middle would leave the runs with different lengths.
    if (decodificados_ - volcados_ >= kTanda) Volcar();
}

// Gives the value as the text a user would type, with the program's own separators. The lambda
// cuts a text that begins with "-" or "&" down to that one character, so a field of dashes becomes
// the plain mark.
std::string TLectorRegistrosPep::Valor(Campo& c, std::string_view r) {
    const auto marca = [](std::string v) {
        if (!v.empty() && (v.front() == '-' || v.front() == '&')) v.resize(1);
        return v;
    };
    if (c.clase == FichaPelmarPep::Clase::Union) return Union(c);
    if (c.clase == FichaPelmarPep::Clase::Formula) return numfmt::FloatToStr(Formula(c), decimal_);
    switch (c.tipo) {
        case tipo_pelmar::kNumerica: return Numerico(c, r);
        case tipo_pelmar::kCategorica: return Categorico(c, r);
        case tipo_pelmar::kMultiple: {
            if (c.columna == 0) return Posiciones(c, r);
            return CodigosPunzonesPelmar(PunzonesPelmar(r, c.columna), separador_, 0);
        }
        case tipo_pelmar::kAlfanumerica: {
            // Just the trailing blanks go; leading ones are part of the value. A field left empty
            // becomes "&".
            std::string v = imp_.textos_.Oem(SinBlancosFinales(Columnas(r, c.columna, c.columna + c.ancho - 1)));
            return v.empty() ? "&" : marca(std::move(v));
        }
        case tipo_pelmar::kFecha: {
            // The file has year, month, day in two columns each and the result is day, month,
            // year: "240317" gives 17, 03 and the full year Anyo makes of 24. Padding to six keeps
            // the substr calls within the text when the record is short. Two characters that are
            // no number follow "19" as they are.
            std::string seis(Columnas(r, c.columna, c.columna + 5));
            seis.resize(6, ' ');
            int anyo = 0;
            const std::string s = TMisc::SeparadorFecha();
            const std::string siglo = NumeroNatural(seis.substr(0, 2), anyo) ? numfmt::IntToStr(imp_.textos_.Anyo(anyo))
                                                                               : "19" + seis.substr(0, 2);
            return marca(seis.substr(4, 2) + s + seis.substr(2, 2) + s + siglo);
        }
        case tipo_pelmar::kHora: {
            // Four columns, hours then minutes: "0930" gives "09:30". A short record is padded
            // with blanks for the same reason as a date.
            std::string cuatro(Columnas(r, c.columna, c.columna + 3));
            cuatro.resize(4, ' ');
            return marca(cuatro.substr(0, 2) + ":" + cuatro.substr(2, 2));
        }
        default: return {};
    }
}

// An empty field is never valid. With neither codes nor valid-value lines any other text is, but
// if there are some and none could be read as ranges, nothing is. It asks the importer's card for
// codes and lines on each call, so these must still be there while data is read; TerminarEstudio,
// which clears them, has to come later.
bool TLectorRegistrosPep::Valido(const Campo& c, std::string_view campo) const {
    if (campo.empty()) return false;
    if (c.validos.empty() && imp_.Ficha(c.variable).codigos.empty() && imp_.Ficha(c.variable).extra.empty()) return true;
    return std::any_of(c.validos.begin(), c.validos.end(), [campo](const RangosTexto& r) { return EnRangosTexto(campo, r); });
}

std::string TLectorRegistrosPep::Numerico(const Campo& c, std::string_view r) const {
    const std::string_view campo = SinBlancosFinales(Columnas(r, c.columna, c.columna + c.ancho - 1));
    // Tested on the field as the file has it, before any character is changed, since the ranges
    // are written in the file's own terms.
    if (!Valido(c, campo)) return "&";
    std::string v(campo);
    // The search for "-" starts at the second character, so "-5" stays a negative number while
    // "5-3" becomes 11. An "&" anywhere gives 12.
    if (v == ".") v = "10";
    else if (v.find('-', 1) != std::string::npos) v = "11";
    else if (v.find('&') != std::string::npos) v = "12";
    std::replace(v.begin(), v.end(), '.', decimal_);
    v = std::string(SinBlancos(v));
    TodoMarcaPelmar(v);
    return v;
}

// Turns the field into the number of its code. ReescribirCodigos applies the same conversions to
// the code definitions, so a change to either needs the same change in the other, or values would
// stop matching their codes.
std::string TLectorRegistrosPep::Categorico(Campo& c, std::string_view r) const {
    std::string v = imp_.textos_.Oem(SinBlancosFinales(Columnas(r, c.columna, c.columna + c.ancho - 1)));
    if (!Valido(c, v)) return "&";
    // In one column the codes go on after the digits: "." is 10, "-" is 11, "&" is 12, and the
    // letters follow from "A", 65 - 52 = 13, to "Z", 90 - 52 = 38. A "-" that is not among the
    // valid values has already left above as the mark "&".
    if (c.ancho <= 1) {
        if (v == ".") v = "10";
        else if (v == "-") v = "11";
        else if (v == "&") v = "12";
        else if (v.size() == 1 && v[0] >= 'A' && v[0] <= 'Z') v = numfmt::IntToStr(v[0] - 52);
    } else if (v == "-") {
        // Numbers too long for the field, so they cannot meet a real code: for a width of 2, "-"
        // gives 998 and "&" gives 999.
        v = std::string(static_cast<std::size_t>(c.ancho), '9') + "8";
    } else if (v == "&") {
        v = std::string(static_cast<std::size_t>(c.ancho) + 1, '9');
    }
    v = std::string(SinBlancos(v));
    TodoMarcaPelmar(v);
    return v;
}

// With the first and third conditions true and ";" as separator the result is "1;3". A condition
// that could not be analysed never counts as true but still takes up its number.
std::string TLectorRegistrosPep::Posiciones(const Campo& c, std::string_view r) const {
    std::string v;
    for (std::size_t k = 0; k < c.condiciones.size(); ++k) {
        if (!c.condiciones[k] || !c.condiciones[k]->Cumple(r)) continue;
        if (!v.empty()) v += separador_;
        v += numfmt::IntToStr(static_cast<std::int64_t>(k + 1));
    }
    return v.empty() ? "&" : v;
}

// Goes through all the conditions without stopping, because a later one that holds replaces an
// earlier one.
std::int32_t TLectorRegistrosPep::UltimaQueCumple(const Campo& c, std::string_view r) const {
    std::int32_t codigo = kEnteroVacio;
    for (std::size_t k = 0; k < c.condiciones.size(); ++k)
        if (c.condiciones[k] && c.condiciones[k]->Cumple(r)) codigo = static_cast<std::int32_t>(k + 1);
    return codigo;
}

// Joins the members' different numbers in the order they first appear. Marks count just when there
// is no number, and then the last one stays: "3", "-", "3", "7" give 3 and 7, while "-", "&" give
// "&". Members with no value at all give an empty text.
std::string TLectorRegistrosPep::Union(const Campo& c) const {
    std::vector<double> numeros;
    std::string marca;
    for (int m : c.miembros) {
        const std::string& valor = valores_[static_cast<std::size_t>(m)];
        if (valor == "-" || valor == "&") {
            marca = valor;
        } else if (const std::optional<double> x = Numero(valor, decimal_);
                   x && std::find(numeros.begin(), numeros.end(), *x) == numeros.end()) {
            numeros.push_back(*x);
        }
    }
    if (numeros.empty()) return marca;
    std::string v;
    for (double x : numeros) v += (v.empty() ? "" : std::string(1, separador_)) + numfmt::FloatToStr(x, decimal_);
    return v;
}

// An operand that is no number, such as the "-" left by a failing filter, counts 0 and is reported
// the first time for each formula, not on every record.
double TLectorRegistrosPep::Formula(const Campo& c) {
    if (c.formula.cero) return 0;
    double resultado = 0;
    for (const FormulaPep::Paso& paso : c.formula.pasos) {
        double x = paso.constante;
        if (paso.variable >= 0) {
            const std::optional<double> valor = Numero(valores_[static_cast<std::size_t>(paso.variable)], decimal_);
            if (!valor && !avisados_[static_cast<std::size_t>(c.variable)]) {
                avisados_[static_cast<std::size_t>(c.variable)] = true;
                imp_.Informar(Traducir("Operando de fórmula que no se puede leer, que cuenta 0") + ": " +
                              estudio_.NombreVariable(c.variable) + " " + estudio_.NombreVariable(paso.variable));
            }
            x = valor.value_or(0);
        }
        switch (paso.operador) {
            case '+': resultado += x; break;
            case '-': resultado -= x; break;
            case '*': resultado *= x; break;
            // Dividing by 0 sets the result to 0 and the steps go on from there: 10/0+5 gives 5.
            default: resultado = x == 0 ? 0 : resultado / x; break;
        }
    }
    return resultado;
}

void TLectorRegistrosPep::Volcar() {
    const int n = decodificados_ - volcados_;
    // Nothing may be waiting when the number of records is an exact multiple of the batch, and
    // LeerDatos calls this all the same.
    if (n <= 0) return;
    // Read before the new records are added, so it is the number of the first of them and the runs
    // start there.
    const int desde = estudio_.NumRegistros();
    if (estudio_.AnadirRegistros(n) < 0) return;
    for (Campo& c : campos_) c.Volcar(estudio_, c.variable, desde);
    volcados_ = decodificados_;
}

// An empty text and the single characters "-", "&" and "+" become the marks, in their whole-number
// or decimal form. A code must be a whole number of 0 or more that fits in 32 bits: "012" gives
// 12, while "1.5", "-3" or a number too large give nothing and stay as text.
std::optional<double> TLectorRegistrosPep::ValorTipado(const std::string& t, bool codigo) const {
    if (t.empty()) return codigo ? kEnteroVacio : kMarcaVacio;
    if (t.size() == 1 && (t[0] == '-' || t[0] == '&' || t[0] == '+')) {
        if (codigo) return t[0] == '-' ? kEnteroGuion : t[0] == '&' ? kEnteroNC : kEnteroNS;
        return t[0] == '-' ? kMarcaGuion : t[0] == '&' ? kMarcaNC : kMarcaNS;
    }
    if (codigo) {
        std::int32_t n = 0;
        const auto [fin, error] = std::from_chars(t.data(), t.data() + t.size(), n);
        if (error != std::errc() || fin != t.data() + t.size() || n < 0) return std::nullopt;
        return n;
    }
    return Numero(t, decimal_);
}

// The reader plans from the variables as they are when it is built, so LeerVariables must have run
// and TerminarEstudio must not. The last Volcar writes the records left over from the final,
// partly filled batch.
bool TImpPelmarPep::LeerDatos(const std::string& fichero) {
    TLectorRegistrosPep lector(*this);
    if (!LeerRegistrosPelmar(fichero, TLineasPelmar::Corte::RetornoONulo, informe_,
                             [&lector](std::string_view registro) { lector.Decodificar(registro); }))
        return false;
    lector.Volcar();
    return true;
}
