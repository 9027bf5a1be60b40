// The fixed-column data of a structure text file: plain fields, card punches
// of tens and dozens, 0/1 columns, column-binary card columns and codes in
// slots, groups of variables read into their first member.
#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "formula/Evaluador.h"
#include "io/FormatoEstructura.h"
#include "io/ImpExpSTR.h"
#include "io/LectorColumnas.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/InterfazClaves.h"

namespace {

// An empty value or one of the three marks: a value without codes, to which nothing can be joined.
bool Marca(std::string_view v) { return v.empty() || v == "-" || v == "+" || v == "&"; }

// One variable as the reader takes it.
struct CampoSTR {
    int variable = 0;
    int primera = 0;
    int ultima = 0;
    int tipo = 0;
    int exportacion = 0;
    int objetivo = 0;  // the variable that takes what it reads
    // Place in the group, from 0. Multiplied by the punches per column it is added to the code, so
    // each member covers its own stretch of codes.
    int desplazamiento = 0;
    // True for the target as well, even when the group has no other member.
    bool miembro = false;
    std::string sufijo;  // after the last "_"
    std::string val0, valx, valy;
    int tamano = 0;  // slots of export type 4
    // Filled for type 2 only, in the order of the variable's codes; empty where a code gives no
    // value.
    std::vector<std::string> valoresCodigos;
    ComprobadorValor comprobador;
};

std::string Punzon(char c, const char* porDefecto) { return c != 0 ? std::string(1, c) : std::string(porDefecto); }

// The groups: variables named PREFIX_n of one export type 1, 2 or 3, the
// first in study order the target. Answers, per target, its prefix.
std::vector<std::pair<int, std::string>> Grupos(const TEstudi& e, std::vector<CampoSTR>& campos) {
    // (prefix, export type) -> (target, members so far)
    std::map<std::pair<std::string, int>, std::pair<int, int>> grupos;
    std::vector<std::pair<int, std::string>> renombrar;
    for (CampoSTR& c : campos) {
        const std::string& nombre = e.NombreVariable(c.variable);
        // The prefix ends at the first "_", while sufijo starts after the last one: Q_1_3 belongs
        // to group Q and has the suffix 3.
        const std::size_t guion = nombre.find('_');
        if (guion == std::string::npos || c.exportacion < 1 || c.exportacion > 3) continue;
        const auto clave = std::make_pair(nombre.substr(0, guion), c.exportacion);
        // try_emplace leaves an existing entry alone, so the first member stays the target. P_1,
        // P_2 and P_3 get the offsets 0, 1 and 2 by their order in the study, not by the number in
        // their names.
        const auto [it, nuevo] = grupos.try_emplace(clave, c.variable, 0);
        if (nuevo) renombrar.emplace_back(c.variable, clave.first);
        c.miembro = true;
        c.objetivo = it->second.first;
        c.desplazamiento = it->second.second++;
    }
    return renombrar;
}

std::vector<CampoSTR> Campos(TEstudi& e) {
    std::vector<CampoSTR> campos;
    for (int v = 0; v < e.NumVariables(); ++v) {
        const TVariable& var = *e.Variable(v);
        if (var.TipoVisual() == 13 || var.TipoVisual() == 14) continue;
        // The values are matched by position, so they must follow the order of the members in
        // CampoSTR.
        CampoSTR c{v, var.ColumnaInicial, var.ColumnaFinal, var.TipoVisual(), var.TipoExportacion, v, 0, false,
                   {}, Punzon(var.Val0, "0"), Punzon(var.ValX, "-"), Punzon(var.ValY, "&"), var.TamCampoGrabacion,
                   {}, ComprobadorValor(e, v)};
        const std::string& nombre = var.Nombre();
        c.sufijo = nombre.substr(nombre.rfind('_') == std::string::npos ? 0 : nombre.rfind('_') + 1);
        for (int k = 0; c.tipo == 2 && k < var.NumCodigos(); ++k) {
            // A 0/1 text with only column k marked asks for the value of that one code: k = 2
            // gives "001". A "&" is stored as empty so that DesdeCeros passes over it.
            const std::string valor = ValoresDeDicotomica(e, v, std::string(static_cast<std::size_t>(k), '0') + "1");
            c.valoresCodigos.push_back(valor == "&" ? std::string() : valor);
        }
        campos.push_back(std::move(c));
    }
    return campos;
}

std::string UnirCodigos(const std::set<long long>& codigos) {
    std::string t;
    for (long long c : codigos) t += (t.empty() ? "" : ";") + numfmt::IntToStr(c);
    return t;
}

// The 0/1 columns of a multiple variable: the values of the codes marked
// (mode 1) or their positions from 1 (mode 2); "&" when none is marked.
std::string DesdeCeros(const CampoSTR& c, const std::string& ceros, int modo) {
    std::string valor;
    bool marcado = false;
    // With "0101" and the values 10, 20, 30 and 40, mode 1 gives "20;40" and mode 2 "2;4". Mode 1
    // ends at the last code; mode 2 runs to the end of the columns, as a position needs no code.
    const std::size_t n = modo == 2 ? std::max(ceros.size(), c.valoresCodigos.size()) : c.valoresCodigos.size();
    for (std::size_t i = 0; i < n && i < ceros.size(); ++i) {
        if (ceros[i] != '1') continue;
        // Set before the value is looked at, so a marked column whose code has no value gives an
        // empty text and not "&".
        marcado = true;
        const std::string codigo = modo == 2 ? numfmt::IntToStr(static_cast<long long>(i) + 1) : c.valoresCodigos[i];
        if (!codigo.empty()) valor += (valor.empty() ? "" : ";") + codigo;
    }
    return marcado ? valor : "&";
}

enum class FinLectura { Bien, Rechazados, Parada };

// Reads each record into valores_, one text per study variable, and hands the records over in
// blocks. valores_ is reused for the next record, so every field must be set or cleared each time.
class LectorDatosSTR {
public:
    LectorDatosSTR(TEstudi& e, TFicheroColumnas& datos, std::vector<CampoSTR> campos, bool binarias, int modo)
        : e_(e), datos_(datos), campos_(std::move(campos)), binarias_(binarias), modo_(modo),
          valores_(static_cast<std::size_t>(e.NumVariables())) {}

    FinLectura Leer() {
        std::vector<int> variables;
        for (const CampoSTR& c : campos_) variables.push_back(c.variable);
        TBloqueColumnas bloque(e_, variables);
        ProgresoRegistros progreso;
        int enBloque = 0;
        std::string_view linea;
        while (datos_.Siguiente(linea)) {
            ++n_;
            const bool seguir = Registro(linea);
            // Copied only after the whole record is read, because later members of a group still
            // change the value of the first.
            for (std::size_t k = 0; k < campos_.size(); ++k) bloque.Poner(k, enBloque, Valor(campos_[k].variable));
            if (!seguir) {
                // The record at which the user stopped is kept too; enBloque has not counted it
                // yet, hence the + 1.
                bloque.Volcar(enBloque + 1);
                return FinLectura::Parada;
            }
            progreso.Registro(n_);
            if (++enBloque == TBloqueColumnas::kRegistros) {
                if (!bloque.Volcar(enBloque)) return FinLectura::Rechazados;
                enBloque = 0;
            }
        }
        return bloque.Volcar(enBloque) ? FinLectura::Bien : FinLectura::Rechazados;
    }

private:
    std::string& Valor(int v) { return valores_[static_cast<std::size_t>(v)]; }

    // Every variable of the record, in study order; false when the user
    // stopped at a bad value (the variables after it stay empty).
    bool Registro(std::string_view linea) {
        for (std::size_t k = 0; k < campos_.size(); ++k) {
            // Resetting each field at its own turn works for groups because the target is the
            // first member and comes before those that write to it. The other members keep this
            // "-".
            Valor(campos_[k].variable) = "-";
            if (Campo(campos_[k], linea)) continue;
            // These still hold the values of the previous record.
            for (std::size_t j = k + 1; j < campos_.size(); ++j) Valor(campos_[j].variable).clear();
            return false;
        }
        return true;
    }

    bool Pregunta(const CampoSTR& c) { return SeguirTrasDatoIncorrecto(n_, e_.NombreVariable(c.variable), c.primera); }

    // The common path: the field, checked for the variable's type.
    bool Comun(const CampoSTR& c, std::string valor) {
        // If the user goes on, the bad value becomes empty; if not, the "-" set by Registro stays.
        if (!c.comprobador.Valido(valor)) {
            if (!Pregunta(c)) return false;
            valor.clear();
        }
        Valor(c.variable) = std::move(valor);
        return true;
    }

    bool Campo(const CampoSTR& c, std::string_view linea) {
        // The special codings come first and each returns on its own; only Ranuras and Comun check
        // what they read with comprobador.
        const int perforaciones = PerforacionesPorColumna(c.exportacion);
        if (c.tipo == 1 && perforaciones > 0) {
            std::string campo = datos_.Campo(linea, c.primera, c.ultima);
            if (campo == c.val0) campo = "10";
            else if (campo == c.valx) campo = "11";
            else if (campo == c.valy) campo = "12";
            std::int32_t n = 0;
            // A member writes to the target only when it holds a number. With 12 punches per
            // column, a 3 in the second member gives 3 + 1 x 12 = 15; of several such members the
            // last one stays.
            if (!c.miembro) Valor(c.variable) = campo;
            else if (TextoAEntero(campo, n)) Valor(c.objetivo) = numfmt::IntToStr(n + static_cast<long long>(c.desplazamiento) * perforaciones);
            return true;
        }
        if ((c.tipo == 1 || c.tipo == 2) && c.exportacion == 3) {
            // Anything but "1" leaves the target as it is. Type 1 keeps the suffix of the last
            // marked member, while type 2 collects them: a target of "3" and the member Q_7 give
            // "3;7".
            if (datos_.Campo(linea, c.primera, c.ultima) != "1") return true;
            if (c.tipo == 1) Valor(c.objetivo) = c.sufijo;
            else Valor(c.objetivo) = AnadirCodigosMultiple(c.miembro ? Valor(c.objetivo) : std::string(), c.sufijo);
            return true;
        }
        if (c.tipo == 2 && perforaciones > 0) {
            std::string codigos = DecodificarColumnaBinaria(TFicheroColumnas::CampoBruto(linea, c.primera, c.ultima),
                                                            perforaciones, c.desplazamiento);
            // As a mark, "-" makes AnadirCodigosMultiple return the target's codes unchanged.
            if (codigos.empty()) codigos = "-";
            Valor(c.objetivo) = c.miembro ? AnadirCodigosMultiple(Valor(c.objetivo), codigos)
                                          : AnadirCodigosMultiple(std::string(), codigos);
            if (Valor(c.objetivo).empty()) Valor(c.objetivo) = "-";
            return true;
        }
        if (c.tipo == 2 && c.exportacion == 4) return Ranuras(c, linea);
        std::string campo = datos_.Campo(linea, c.primera, c.ultima);
        // An empty field skips DesdeCeros, which would make it "&", so it stays distinct from a
        // row of zeros.
        if (c.tipo == 2 && binarias_ && !campo.empty()) campo = DesdeCeros(c, campo, modo_);
        return Comun(c, std::move(campo));
    }

    // Codes in slots of the recording size, each checked.
    bool Ranuras(const CampoSTR& c, std::string_view linea) {
        // The loop advances by tamano and would not end with 0, so the user is asked instead and
        // the "-" stays.
        if (c.tamano < 1) return Pregunta(c);
        const std::string_view campo = TFicheroColumnas::CampoBruto(linea, c.primera, c.ultima);
        // With size 2, "12 3 ." has the slots "12", " 3" and " .", which give "3;12" when both
        // codes are valid. The last slot may be shorter.
        for (std::size_t i = 0; i < campo.size(); i += static_cast<std::size_t>(c.tamano)) {
            std::string ranura(campo.substr(i, static_cast<std::size_t>(c.tamano)));
            RecortarBlancos(ranura);
            if (ranura == ".") continue;
            if (!c.comprobador.Valido(ranura)) {
                // Going on drops this slot alone; stopping keeps the codes joined so far.
                if (!Pregunta(c)) return false;
                continue;
            }
            if (!Marca(ranura)) Valor(c.variable) = AnadirCodigosMultiple(Valor(c.variable), ranura);
        }
        return true;
    }

    TEstudi& e_;
    TFicheroColumnas& datos_;
    std::vector<CampoSTR> campos_;
    bool binarias_;
    int modo_;
    std::vector<std::string> valores_;
    int n_ = 0;
};

}  // namespace

std::string DecodificarColumnaBinaria(std::string_view campo, int perforaciones, int desplazamiento) {
    // The character "0" has the low bits 110000 and would read as two punches, so "00" is caught
    // here.
    if (campo.size() > 2 || campo == "00") return {};
    static constexpr int kPrimera[] = {-2, -1, 0, 1, 2, 3};  // "&", "-", "0" (offsets from P), 1, 2, 3
    std::string codigos;
    const auto anadir = [&](long long codigo) {
        codigos += (codigos.empty() ? "" : ";") + numfmt::IntToStr(codigo + static_cast<long long>(desplazamiento) * perforaciones);
    };
    for (std::size_t i = 0; i < campo.size(); ++i) {
        // With 12 punches per column, take "HA": H has the bits 001000, the third row, so 12; A
        // has 000001, the last row of the second character, so 4 + 5 = 9. The result is "12;9", or
        // "24;21" with offset 1, in row order and not sorted.
        const int bits = static_cast<unsigned char>(campo[i]) & 0x3F;
        for (int b = 5; b >= 0; --b) {
            if (!(bits & (1 << b))) continue;
            const int fila = 5 - b;
            if (i == 0) anadir(fila <= 2 ? perforaciones + kPrimera[fila] : kPrimera[fila]);
            else anadir(4 + fila);
        }
    }
    return codigos;
}

std::string AnadirCodigosMultiple(const std::string& valor, const std::string& codigos) {
    if (Marca(codigos)) return valor;
    std::set<long long> todos;
    const auto leer = [&todos](const std::string& texto) {
        for (const std::string& parte : TEvaluador::SepararPuntoYComa(texto)) {
            std::int32_t n = 0;
            // Parts that are not whole numbers are dropped; if none is left, the result is empty.
            if (TextoAEntero(parte, n)) todos.insert(n);
        }
    };
    // A mark in valor gives way to the codes: "-" and "5" give "5", while "3;12" and "7;3" give
    // "3;7;12".
    if (!Marca(valor)) leer(valor);
    leer(codigos);
    return UnirCodigos(todos);
}

bool TImpExpSTR::LeerDatos(const std::string& fichero, int modo) {
    TFicheroColumnas datos;
    if (!datos.Abrir(fichero)) {
        MostrarError(Traducir("No se puede abrir el archivo") + "\r" + fichero, kTituloImportacionDatos);
        return false;
    }
    TEstudi& e = EstudioActual();
    std::vector<CampoSTR> campos = Campos(e);
    std::vector<std::pair<std::string, std::string>> renombrar;  // (target's name, prefix)
    // Grupos also fills in the group data in campos, so it must run before miembros is collected
    // and campos is moved away. Names are kept, not indices, because the deletions below shift the
    // indices.
    for (const auto& [objetivo, prefijo] : Grupos(e, campos)) renombrar.emplace_back(e.NombreVariable(objetivo), prefijo);
    std::vector<int> miembros;
    for (const CampoSTR& c : campos)
        if (c.miembro && c.objetivo != c.variable) miembros.push_back(c.variable);
    const FinLectura fin = LectorDatosSTR(e, datos, std::move(campos), binarias_, modo).Leer();
    if (fin == FinLectura::Rechazados) MostrarError("No se pueden crear más registros", kTituloImportacionDatos);
    // After a stop or a refusal the members of the groups and their names stay as they were.
    if (fin != FinLectura::Bien) return false;
    // The indices are in ascending order, so going backwards keeps those still to be deleted
    // valid: of 4 and 5, 5 goes first.
    for (auto it = miembros.rbegin(); it != miembros.rend(); ++it) DelVariable(*it);
    for (const auto& [nombre, prefijo] : renombrar) SetNombreVariable(e.IndiceVariable(nombre), prefijo);
    e.Seleccionar("", "");
    return true;
}
