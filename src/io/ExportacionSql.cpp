/*
 * Copies the selected records into new SQL tables through a ConexionSql. DisposicionSql turns the
 * variables into cleaned, unique columns and spreads them over as many tables as the column limit
 * needs; SentenciaCrearTabla words each table. ExportarSql checks the names against the database,
 * creates all the tables, and then walks the selection once per table, with Valor converting each
 * cell. A column's variable and code indexes are the link back to the study, so they must stay
 * valid from the layout to the last row.
 */
#include "io/ExportacionSql.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string_view>

#include "formula/Evaluador.h"
#include "model/Misc.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"

namespace {

constexpr std::size_t kMaxLista = 1024;

// The two strings run in parallel, one plain letter per accented one: "Ó" is at index 13 and
// kBases[13] is "o". A letter added to one needs its partner at the same index in the other. 0
// means not found.
char32_t Vocal(char32_t c) {
    constexpr std::u32string_view kAcentos = U"ÀÁàáÈÉèéÍÏíïÒÓòóÚÜúüÑñ";
    constexpr std::string_view kBases = "aaaaeeeeiiiioooouuuunn";
    const std::size_t i = kAcentos.find(c);
    return i == std::u32string_view::npos ? 0 : static_cast<char32_t>(kBases[i]);
}

bool EsLetra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool EsValido(char c) { return EsLetra(c) || (c >= '0' && c <= '9') || c == '_'; }

std::string Tipo(int tipo) {
    switch (tipo) {
        case 1:
        case 2: return "INT";
        case 3:
        case 4:
        case 13: return "FLOAT";
        case 5: return "TEXT";
        case 6: return "DATE";
        case 7: return "TIME";
        // An empty name tells DisposicionSql to give the variable no column.
        default: return {};
    }
}

// A name the table does not hold yet: "_2", "_3" ... after the cleaned one.
std::string Unico(const std::string& nombre, std::set<std::string>& usados) {
    // Compared in upper case, so "Edad" and "EDAD" clash and the second becomes "EDAD_2". Each try
    // starts again from the original name, so suffixes do not pile up, and the name is cut to make
    // room: with 40 characters, "_2" follows the first 38.
    std::string n = nombre;
    for (int k = 2; !usados.insert(cp1252::Upper(n)).second; ++k)
        n = cp1252::Left(nombre, kMaxNombreSql - 1 - std::to_string(k).size()) + "_" + std::to_string(k);
    return n;
}

bool Especial(const std::string& t) { return t.empty() || t == "&" || t == "-" || t == "+"; }

// A multiple variable's code column's ranges (low, high pairs), read once
// for every record; empty for another column.
std::vector<double> LimitesCodigo(const TEstudi& e, const ColumnaSql& c) {
    std::vector<double> limites;
    const TVariable& var = *e.Variable(c.variable);
    // Tested before the definition is asked for, because the columns of other types have -1 as
    // their code.
    if (var.TipoDato() != 2) return limites;
    int pos = 1;
    int cuenta = static_cast<int>(kMaxLista);
    TEvaluador::LeerListaRangosEnteros(var.DefinicionCodigo(c.codigo), pos, limites, cuenta);
    return limites;
}

// The result starts as null, and each early return of v unchanged means a NULL in the table. Text
// and multiple variables are settled first, so they do not become null: an empty text is written
// as one blank, and a code column holds 1 or 0.
ValorSql Valor(const TEstudi& e, const ColumnaSql& c, const std::vector<double>& limites, int registro) {
    ValorSql v;
    std::string t = e.LeerValor(registro, c.variable);
    RecortarBlancos(t);
    const TVariable& var = *e.Variable(c.variable);
    const int tipo = var.TipoDato();
    if (tipo == 5) {
        v.tipo = ValorSql::Tipo::Texto;
        v.texto = t.empty() ? " " : t;
        return v;
    }
    if (tipo == 2) {
        std::vector<double> valores;
        // Positions count from 1.
        int pos = 1;
        int cuenta = static_cast<int>(kMaxLista);
        TEvaluador::LeerListaEnteros(t, pos, valores, cuenta);
        bool tiene = false;
        // Both ends of a range count, and a single value inside any range makes the 1.
        for (const double x : valores)
            for (std::size_t k = 0; k + 1 < limites.size(); k += 2) tiene = tiene || (x >= limites[k] && x <= limites[k + 1]);
        v.tipo = ValorSql::Tipo::Entero;
        v.entero = tiene ? 1 : 0;
        return v;
    }
    if (Especial(t)) return v;
    double x = 0.0;
    // A date that cannot be read falls through to the return for types 6 and 7 below, which keeps
    // it from being treated as a number.
    if (tipo == 6 && TextoAFecha(t, x)) {
        int a = 0, m = 0, d = 0;
        if (!DecodificarFecha(x, a, m, d)) return v;
        char fecha[16];
        // Year first with padding: 5 March 2024 gives "2024-03-05".
        std::snprintf(fecha, sizeof fecha, "%04d-%02d-%02d", a, m, d);
        v.tipo = ValorSql::Tipo::Texto;
        v.texto = fecha;
        return v;
    }
    if (tipo == 7 && TextoAFechaHora(t, x)) {
        v.tipo = ValorSql::Tipo::Texto;
        v.texto = HoraATexto(x);
        return v;
    }
    if (tipo == 6 || tipo == 7) return v;
    x = e.ValorNumerico(registro, c.variable);
    // Non-finite numbers and those down at -1e299 or below stay null.
    if (!std::isfinite(x) || x <= -1e299) return v;
    if (tipo == 1) {
        v.tipo = ValorSql::Tipo::Entero;
        // Rounds to the nearest integer, halves away from zero, where a plain cast would cut the
        // decimals.
        v.entero = static_cast<long long>(std::llround(x));
    } else {
        v.tipo = ValorSql::Tipo::Real;
        v.real = x;
    }
    return v;
}

}  // namespace

// "1ª Año" becomes "1__Ano" and then "V1__Ano". The comparison with "LOCAL" is exact, so "Local"
// passes unchanged.
std::string LimpiarNombreSql(const std::string& nombre) {
    const std::string base = nombre == "LOCAL" ? "XLOCAL" : nombre;
    std::string r;
    for (std::size_t pos = 0; pos < base.size();) {
        const char32_t c = cp1252::NextCodePoint(base, pos);
        if (c == U' ') r += '_';
        else if (c < 0x80 && EsValido(static_cast<char>(c))) r += static_cast<char>(c);
        else if (const char32_t v = Vocal(c)) r += static_cast<char>(v);
        else r += '_';
    }
    // Put in before the cut, so the result keeps to the limit with the "V" included. An empty name
    // becomes "V".
    if (r.empty() || !EsLetra(r.front())) r.insert(r.begin(), 'V');
    return r.substr(0, kMaxNombreSql);
}

std::string IdentificadorSql(const std::string& nombre) {
    std::string r = "\"";
    for (char c : nombre) r += c == '"' ? std::string("\"\"") : std::string(1, c);
    return r + "\"";
}

// Bytes and characters agree here, since a byte outside ASCII fails EsValido. A digit or "_" may
// come first, unlike in a cleaned column name.
bool NombreTablaSqlValido(const std::string& nombre) {
    return !nombre.empty() && nombre.size() <= kMaxNombreSql && std::all_of(nombre.begin(), nombre.end(), EsValido);
}

std::vector<TablaSql> DisposicionSql(const TEstudi& e, const std::string& tabla) {
    std::vector<ColumnaSql> columnas;
    for (int v = 0; v < e.NumVariables(); ++v) {
        const TVariable& var = *e.Variable(v);
        const std::string tipo = Tipo(var.TipoDato());
        if (tipo.empty()) continue;
        const std::string nombre = LimpiarNombreSql(var.Nombre());
        if (var.TipoDato() != 2) {
            columnas.push_back({nombre, tipo, v, -1});
            continue;
        }
        for (int c = 0; c < var.NumCodigos(); ++c) {
            const std::string sufijo = "_" + std::to_string(c + 1);
            // The name gives way to the suffix: 40 characters with code 12 keep 37 and end in
            // "_12".
            columnas.push_back({cp1252::Left(nombre, kMaxNombreSql - sufijo.size()) + sufijo, tipo, v, c});
        }
    }
    std::vector<TablaSql> tablas;
    std::set<std::string> usados;
    for (ColumnaSql& c : columnas) {
        // A new table starts when the last is full: 260 columns give 255 in name_1 and 5 in
        // name_2, and the codes of one variable may fall on both sides. The used names start
        // afresh because they need to be unique only within their table.
        if (tablas.empty() || tablas.back().columnas.size() == kMaxColumnasSql) {
            tablas.push_back({tabla + "_" + std::to_string(tablas.size() + 1), {}});
            usados.clear();
        }
        c.nombre = Unico(c.nombre, usados);
        tablas.back().columnas.push_back(std::move(c));
    }
    return tablas;
}

std::string SentenciaCrearTabla(const TablaSql& t) {
    std::string s = "CREATE TABLE " + IdentificadorSql(t.nombre) + " (";
    for (std::size_t k = 0; k < t.columnas.size(); ++k)
        s += (k > 0 ? ", " : "") + IdentificadorSql(t.columnas[k].nombre) + " " + t.columnas[k].tipo;
    return s + ")";
}

bool ExportarSql(TEstudi& e, ConexionSql& conexion, const std::string& tabla, std::string& motivo) {
    const std::vector<TablaSql> tablas = DisposicionSql(e, tabla);
    if (tablas.empty()) {
        motivo = Traducir("Las variables del estudio no son válidas para exportación a base de datos");
        return false;
    }
    std::vector<std::string> existentes;
    if (!conexion.Tablas(existentes, motivo)) return false;
    // Done before the first CREATE. The name as given also counts as taken, although the tables
    // made carry a suffix, and case is ignored.
    for (const TablaSql& t : tablas)
        for (const std::string& x : existentes)
            if (cp1252::Upper(x) == cp1252::Upper(t.nombre) || cp1252::Upper(x) == cp1252::Upper(tabla)) {
                motivo = Traducir("Ya existe una tabla con ese mismo nombre en la Base de Datos");
                return false;
            }
    for (const TablaSql& t : tablas)
        if (!conexion.Ejecutar(SentenciaCrearTabla(t), motivo)) return false;
    const int actual = e.RegistroActual();
    for (std::size_t k = 0; k < tablas.size(); ++k) {
        const TablaSql& t = tablas[k];
        TformBarPro::Iniciar(Traducir("Exportando datos") + ": " + Traducir("Tabla") + " " + std::to_string(k + 1),
                             e.NumRegistrosSeleccionados());
        std::vector<std::vector<double>> limites;
        // Parallel to t.columnas: limites[j] belongs to column j, empty unless it is a code's
        // column.
        for (const ColumnaSql& c : t.columnas) limites.push_back(LimitesCodigo(e, c));
        std::vector<std::vector<ValorSql>> filas;
        // Each table takes the records in the same selection order, so row n handed over for one
        // table is the same record as row n for another. A table's rows are all held in memory
        // until Insertar receives them together.
        for (bool hay = e.PrimerSeleccionado(); hay; hay = e.SiguienteSeleccionado()) {
            std::vector<ValorSql> fila;
            for (std::size_t j = 0; j < t.columnas.size(); ++j)
                fila.push_back(Valor(e, t.columnas[j], limites[j], e.RegistroActual()));
            filas.push_back(std::move(fila));
            TformBarPro::Avanzar();
        }
        TformBarPro::Terminar();
        if (!conexion.Insertar(t, filas, motivo)) {
            // The walk has moved the current record, so this exit restores it just as the normal
            // end does.
            e.FijarRegistroActual(actual);
            return false;
        }
    }
    e.FijarRegistroActual(actual);
    return true;
}
