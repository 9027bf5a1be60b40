/*
 * Repairs single values of the data file from a list of rows, each naming a questionnaire, a
 * variable, an optional filter and the orders to apply. One button leads through the steps held in
 * Paso: the check validates the rows and finds the record of each, the execution applies the
 * orders, and the restore writes the old values back. The check leaves the record and its old
 * value in each row, and the two later steps rely on them, so neither can run without it. An edit
 * between check and execution sends the dialog back to the check.
 */
#include "transform/RepararEst.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <unordered_map>

#include "formula/Evaluador.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/CodComList.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "study/ServiciosRejilla.h"

namespace {

constexpr int kTipoMultiple = 2;
constexpr int kRegistrosPorAvance = 100;
// Cells a row has in the settings text: identifier, variable, filter and order.
constexpr int kColumnasTecleadas = 4;

std::string Titulo() { return Traducir(kTituloRepararEst); }

// Takes off blanks and TABs at both ends; a text made only of them gives an empty one. The second
// search cannot fail, since the first has already found another character.
std::string Recortar(const std::string& texto) {
    const std::size_t a = texto.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    return texto.substr(a, texto.find_last_not_of(" \t") - a + 1);
}

std::string EnLinea(const char* mensaje, int fila) { return Traducir(mensaje) + " " + std::to_string(fila); }

bool EsMultiple(int variable) { return VariablePorIndice(variable)->Objeto->TipoVisual() == kTipoMultiple; }

// The whole trimmed text must be an integer that fits in 32 bits: " -3 " is read, while "12a",
// "1.5", "+3" and an empty text are not. After a false result the output must not be used, as
// "12a" leaves 12 in it.
bool LeerEntero(const std::string& texto, std::int32_t& valor) {
    const std::string t = Recortar(texto);
    const auto [p, error] = std::from_chars(t.data(), t.data() + t.size(), valor);
    return !t.empty() && error == std::errc() && p == t.data() + t.size();
}

// The codes of a multiple value, or none when a part is no integer.
std::optional<std::vector<std::int32_t>> Codigos(const std::string& valor) {
    std::vector<std::int32_t> codigos;
    for (const std::string& parte : TEvaluador::SepararPuntoYComa(valor)) {
        // Empty parts are skipped, so "1;;3" gives 1 and 3. An empty value gives an empty list,
        // not a failure, which lets a code be added to it.
        if (Recortar(parte).empty()) continue;
        std::int32_t n = 0;
        if (!LeerEntero(parte, n)) return std::nullopt;
        codigos.push_back(n);
    }
    return codigos;
}

std::string Unir(const std::vector<std::int32_t>& codigos) {
    std::string texto;
    // The reverse of Codigos: 1 and 3 give "1;3", and an empty list gives an empty text.
    for (const std::int32_t c : codigos) texto += (texto.empty() ? "" : ";") + std::to_string(c);
    return texto;
}

// Empty fields are kept, so the cells stay in their columns: a line with n TABs always gives n + 1
// fields.
std::vector<std::string> PartirTab(const std::string& linea) {
    std::vector<std::string> campos;
    std::size_t desde = 0;
    for (std::size_t tab = linea.find('\t'); tab != std::string::npos; tab = linea.find('\t', desde)) {
        campos.push_back(linea.substr(desde, tab - desde));
        desde = tab + 1;
    }
    campos.push_back(linea.substr(desde));
    return campos;
}

}  // namespace

const TDescriptorDialogo& DescriptorRepararEst() {
    static const TDescriptorDialogo d{.titulo = kTituloRepararEst,
                                      .cabecera = kCabeceraRepararEst,
                                      .palabra = "reparar",
                                      .interprete = true,
                                      .codigo = 33,
                                      .orden = {PasoAceptacion::Trabajo, PasoAceptacion::PasoMacro,
                                                PasoAceptacion::Historico},
                                      .historico = kHistoricoRepararEst};
    return d;
}

TRepararEst::TRepararEst()
    : TDialogoMarco(DescriptorRepararEst()), RectificarFiltrado([] {
          // The question is held in a member that Buscar calls for each dashed value it finds;
          // only the "Sí" answer lets the row go on.
          return Preguntar(Traducir("Se ha encontrado un dato filtrado") + "\r" +
                               Traducir("¿Desea rectificarlo de todos modos?"),
                           Titulo()) == kRespuestaSi;
      }) {
    // The first variable is the identifier until another is set; a study without variables leaves
    // it as it was.
    if (NumVariables() > 0) Identificador = VariablePorIndice(0)->Objeto->Nombre();
}

int TRepararEst::NumFilasUsadas() const {
    int n = static_cast<int>(Filas.size());
    // Only one row, the last, can be left out for having no identifier. One without it further up
    // is counted, and Validar refuses it.
    if (n > 0 && Filas.back().identificador.empty()) --n;
    return n;
}

std::vector<std::string> TRepararEst::PartirOrdenes(const std::string& texto) {
    const std::string todo = Recortar(texto);
    const char signo = todo.empty() ? '\0' : todo.front();
    // A first sign is carried to the parts that have none: "+1;2;-3" gives "+1", "+2" and "-3". It
    // is the sign of the first part that is carried, not that of the part before, so "+1;-2;3"
    // ends in "+3". With no sign at the front, parts stay as typed and Validar refuses those
    // without one.
    const bool conSigno = signo == '+' || signo == '-' || signo == '=';
    std::vector<std::string> ordenes;
    for (const std::string& parte : TEvaluador::SepararPuntoYComa(todo)) {
        std::string item = Recortar(parte);
        if (conSigno && !item.empty() && item.front() != '+' && item.front() != '-' && item.front() != '=')
            item.insert(item.begin(), signo);
        ordenes.push_back(item);
    }
    return ordenes;
}

EscritorParametros TRepararEst::Escritor() const {
    EscritorParametros e(kCabeceraRepararEst);
    e.LineaVacia();
    e.Linea(std::to_string(Extras.size()));
    for (const std::string& x : Extras) e.Linea(x);
    e.LineaVacia();
    e.Linea(Identificador);
    e.LineaVacia();
    // The count is one more than the rows, and the last row is written twice, or a blank one when
    // there are none. Leer takes the count less one, so two rows are stored as 3 and three lines,
    // and the third is left unread.
    e.Linea(std::to_string(Filas.size() + 1));
    const auto linea = [](const FilaReparacion& f) {
        return f.identificador + "\t" + f.variable + "\t" + f.filtro + "\t" + f.rectificacion;
    };
    for (const FilaReparacion& f : Filas) e.Linea(linea(f));
    e.Linea(Filas.empty() ? std::string("\t\t\t") : linea(Filas.back()));
    return e;
}

// Everything is read into local variables first and the members change only after the last
// refusal, so a text that is turned down leaves the dialog as it was.
bool TRepararEst::Leer(LectorParametros& l) {
    std::string linea;
    const auto rechazo = [] {
        MostrarError(Traducir("El fichero no contiene información de reparación-codificación"), Titulo());
        return false;
    };
    if (!l.LeerLineaNoVacia(linea) || linea != kCabeceraRepararEst) return rechazo();
    // Lines still to be read. Both counts are held against it, so a count larger than the text can
    // supply is refused before its loop starts.
    const auto quedan = [&l] { return l.Lineas().size() - static_cast<std::size_t>(l.NumeroLinea()); };
    int k = 0;
    // The first read passes the blank line that Escritor puts there and the second takes the
    // count. The reads further down pair with the written lines in the same way, so the two
    // methods must change together.
    if (!l.LeerLinea(linea) || !l.LeerLinea(linea) || !LeerEnteroDeLinea(linea, k) || k < 0 ||
        static_cast<std::size_t>(k) > quedan())
        return rechazo();
    std::vector<std::string> extras;
    for (int i = 0; i < k && l.LeerLinea(linea); ++i) extras.push_back(linea);
    std::string identificador;
    int n = 0;
    if (!l.LeerLinea(linea) || !l.LeerLinea(identificador) || !l.LeerLinea(linea) || !l.LeerLinea(linea) ||
        !LeerEnteroDeLinea(linea, n) || n < 1 || static_cast<std::size_t>(n - 1) > quedan())
        return rechazo();
    std::vector<FilaReparacion> filas;
    for (int f = 1; f < n && l.LeerLinea(linea); ++f) {
        std::vector<std::string> campos = PartirTab(linea);
        // A short line is filled up with empty cells and a long one loses the extra ones, so the
        // four indexes below always exist.
        campos.resize(kColumnasTecleadas);
        filas.push_back({.identificador = campos[0], .variable = campos[1], .filtro = campos[2],
                         .rectificacion = campos[3]});
    }
    // There is always at least one row, even when the text holds none.
    if (filas.empty()) filas.emplace_back();
    Extras.clear();
    // Extra variables that the study does not have are dropped without notice, and an unknown
    // identifier leaves the current one in place.
    for (const std::string& x : extras)
        if (IndiceVariable(x) >= 0) Extras.push_back(x);
    if (IndiceVariable(identificador) >= 0) Identificador = identificador;
    Filas = std::move(filas);
    Modificado();
    return true;
}

// Stops at the first fault, row by row. Later tests lean on earlier ones: the number of orders and
// the codes can be judged only once the variable is known to exist.
std::optional<TRechazoDialogo> TRepararEst::Validar() {
    const std::string titulo = Titulo();
    for (int i = 0; i < NumFilasUsadas(); ++i) {
        const FilaReparacion& f = Filas[static_cast<std::size_t>(i)];
        const int fila = i + 1;
        if (f.identificador.empty()) return Rechazar(EnLinea("Falta el cuestionario en la línea", fila), titulo);
        const int v = IndiceVariable(f.variable);
        if (v < 0) return Rechazar(EnLinea("Error en la variable de la línea", fila), titulo);
        if (!f.filtro.empty() && !EsCondicionValida(f.filtro))
            return Rechazar(EnLinea("Error en la expresión de la línea", fila), titulo);
        if (Recortar(f.rectificacion).empty())
            return Rechazar(EnLinea("Falta la orden de rectificación en la línea", fila), titulo);
        const std::vector<std::string> ordenes = PartirOrdenes(f.rectificacion);
        // Several orders make sense only for a multiple variable: "+1;2" is refused for one of
        // another kind.
        if (ordenes.size() > 1 && !EsMultiple(v))
            return Rechazar(EnLinea("La orden de rectificación sólo puede tener un parámetro en la línea", fila),
                            titulo);
        for (const std::string& o : ordenes) {
            if (o.empty() || (o.front() != '+' && o.front() != '-' && o.front() != '='))
                return Rechazar(EnLinea("La orden de rectificación no es correcta en la línea", fila), titulo);
            std::int32_t n = 0;
            // What follows the sign must be an integer by itself, so "=-3" is read and "++3" is
            // not.
            if (!LeerEntero(o.substr(1), n))
                return Rechazar(Traducir("El valor") + " " + o + " " +
                                    EnLinea("no tiene un valor entero correcto en la línea", fila),
                                titulo);
            // The number is turned back into text, so "+05" is looked up as 5. This refusal is
            // shown and built here, not through Rechazar like those above.
            if (CodigoDeValorNumerico(std::to_string(n), v) < 0) {
                const std::string texto = Traducir("El valor") + " " + std::to_string(n) + " " +
                                          EnLinea("no está codificado en la línea", fila);
                MostrarMensaje(texto, titulo);
                return TRechazoDialogo{texto, titulo};
            }
        }
    }
    return std::nullopt;
}

void TRepararEst::Buscar(int usadas) {
    const int identificador = IndiceVariable(Identificador);
    std::unordered_map<std::string, std::vector<int>> porValor;
    // Only the identifiers asked for get an entry, and rows with the same one share it. A single
    // pass over the records then serves all the rows, instead of one pass for each.
    for (int f = 0; f < usadas; ++f) porValor.try_emplace(Filas[static_cast<std::size_t>(f)].identificador);
    const int n = NumRegistros();
    TformBarPro::Iniciar("Comprobando registros", n / kRegistrosPorAvance);
    for (int r = 0; r < n; ++r) {
        // Without a valid identifier variable no record is matched, and Comprobar reports each row
        // as having none.
        if (identificador >= 0)
            if (const auto it = porValor.find(LeerValor(r, identificador)); it != porValor.end())
                it->second.push_back(r);
        if ((r + 1) % kRegistrosPorAvance == 0) TformBarPro::Avanzar();
    }
    for (int f = 0; f < usadas; ++f) {
        FilaReparacion& fila = Filas[static_cast<std::size_t>(f)];
        const int v = IndiceVariable(fila.variable);
        for (const int r : porValor[fila.identificador]) {
            if (!fila.filtro.empty()) {
                // The filter is evaluated on the current record, so that has to be set first. A
                // filter that cannot be evaluated counts as not met.
                FijarRegistroActual(r);
                bool cumple = false;
                if (!EvaluarCondicionActual(fila.filtro, cumple) || !cumple) continue;
            }
            // With several matches the last one overwrites the record and the old value. This does
            // no harm because Comprobar turns a count above one into an error, so a kept record is
            // used only when it is the single match.
            ++fila.registros;
            fila.registro = r;
            fila.antiguo = LeerValor(r, v);
            fila.extras.clear();
            for (const std::string& x : Extras) fila.extras.push_back(LeerValor(r, IndiceVariable(x)));
            if (fila.antiguo == "-" && !RectificarFiltrado()) fila.error = Traducir("Filtrado");
        }
    }
    TformBarPro::Terminar();
}

bool TRepararEst::Comprobar() {
    const int usadas = NumFilasUsadas();
    // Results of an earlier check are cleared in all the rows, the unused last one included, so no
    // old record or error outlives an edit.
    for (FilaReparacion& f : Filas) {
        f.registros = 0;
        f.error.clear();
        f.antiguo.clear();
        f.nuevo.clear();
        f.registro = -1;
        f.extras.clear();
    }
    // The search runs only on valid rows, as it reads each row's variable without testing that it
    // exists.
    bool correcto = !Validar().has_value();
    if (correcto) {
        Buscar(usadas);
        for (int i = 0; i < usadas; ++i) {
            FilaReparacion& f = Filas[static_cast<std::size_t>(i)];
            // The count errors replace a "Filtrado" left by the search.
            if (f.registros > 1) f.error = Traducir("Hay más de un registro");
            if (f.registros == 0) f.error = Traducir("No hay registros");
            correcto = correcto && f.error.empty();
        }
    }
    if (!correcto) MostrarError(Traducir(kTextoHayErrores), Titulo());
    Paso = correcto ? PasoReparacion::Ejecutar : PasoReparacion::Comprobar;
    return correcto;
}

// The orders are applied in turn to a copy of the value, and the record is written once at the
// end, only if the result is valid. For a multiple "1;3", the orders "+2" and "-3" give "1;3;2"
// and then "1;2". A false result means that nothing was written.
bool TRepararEst::AplicarOrdenes(int registro, int variable, const std::vector<std::string>& ordenes) const {
    const bool multiple = EsMultiple(variable);
    std::string valor = LeerValor(registro, variable);
    for (const std::string& o : ordenes) {
        if (o.empty()) continue;
        const std::string resto = o.substr(1);
        if (o.front() == '=') {
            valor = resto;
        } else if (multiple) {
            std::int32_t n = 0;
            // The codes are read again for each order, because an earlier one may have changed the
            // text. A value with a part that is no integer takes neither "+" nor "-" and stays as
            // it is.
            std::optional<std::vector<std::int32_t>> codigos = Codigos(valor);
            if (!codigos || !LeerEntero(resto, n)) continue;
            const auto donde = std::find(codigos->begin(), codigos->end(), n);
            if (o.front() == '+' && donde == codigos->end()) codigos->push_back(n);
            // The sign is tested before the iterator, which matters: after the push_back above,
            // the iterator may no longer be valid.
            if (o.front() == '-' && donde != codigos->end()) codigos->erase(donde);
            valor = Unir(*codigos);
        } else if (o.front() == '+') {
            // A variable that is not multiple holds one value, so "+" replaces it just as "="
            // does, and "-" empties it only when it holds that very value: "-3" clears 3 and
            // leaves 4.
            valor = resto;
        } else if (o.front() == '-' && Recortar(valor) == Recortar(resto)) {
            valor.clear();
        }
    }
    if (!ValorTextoValido(valor, variable)) return false;
    EscribirValor(registro, variable, valor);
    return true;
}

bool TRepararEst::Trabajar() {
    for (int i = 0; i < NumFilasUsadas(); ++i) {
        FilaReparacion& f = Filas[static_cast<std::size_t>(i)];
        const int v = IndiceVariable(f.variable);
        // Takes the record that the check found for the row. On a failure, the rows before this
        // one are put back; the failing row needs no undoing, since AplicarOrdenes writes only on
        // success. If row index 2 fails, rows 1 and 0 are restored.
        if (f.registro < 0 || v < 0 || !AplicarOrdenes(f.registro, v, PartirOrdenes(f.rectificacion))) {
            MostrarError(EnLinea("Ha habido un error al ejecutar la línea", i + 1), Titulo());
            EscribirAntiguos(i);
            Paso = PasoReparacion::Comprobar;
            return false;
        }
        // The new value is read back from the study, so the row shows what was really stored.
        f.nuevo = LeerValor(f.registro, v);
    }
    if (NumFilasUsadas() > 0) MarcarModificado(true);
    MostrarMensaje(Traducir("Fichero rectificado"), Titulo());
    ActualizarRejilla(false);
    Paso = PasoReparacion::Restaurar;
    return true;
}

bool TRepararEst::Ejecutar() { return Aceptar(); }

void TRepararEst::EscribirAntiguos(int filas) {
    // Counts down and stops after row 0. The old values all date from the check, before any write,
    // so two rows on the same record and variable put back the same original.
    for (int i = filas; i-- > 0;) {
        const FilaReparacion& f = Filas[static_cast<std::size_t>(i)];
        const int v = IndiceVariable(f.variable);
        if (f.registro >= 0 && v >= 0) EscribirValor(f.registro, v, f.antiguo);
    }
}

void TRepararEst::Restaurar() {
    EscribirAntiguos(NumFilasUsadas());
    MostrarMensaje(Traducir("Fichero restaurado"), Titulo());
    ActualizarRejilla(false);
}

void TRepararEst::Modificado() {
    // A check is good only for the rows it saw, so after an edit the next press checks again
    // instead of executing.
    if (Paso == PasoReparacion::Ejecutar) Paso = PasoReparacion::Comprobar;
}

bool TRepararEst::Pulsar() {
    // Without active records all three steps are refused, and Paso stays where it was.
    if (NumRegistrosSeleccionados() == 0) {
        MostrarError(Traducir("No hay registros de datos activos"), Titulo());
        return false;
    }
    // The same button does all the steps; Comprobar and Trabajar set the one that the next press
    // will take.
    switch (Paso) {
        case PasoReparacion::Comprobar: return Comprobar();
        case PasoReparacion::Ejecutar: return Ejecutar();
        case PasoReparacion::Restaurar: Restaurar(); return true;
    }
    return false;
}
