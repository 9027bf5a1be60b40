/*
 * Lists the records that meet each row's condition, as tables in the results document. Leer and
 * Escritor carry the rows from and to the settings text, and Validar refuses unknown names and bad
 * conditions. Trabajar opens a results block, runs ValidarRegistros inside it and closes it. For
 * each row, Cumplen makes one flag per record and Tabla picks out the flagged ones. The work looks
 * the names up without checking them again, so Validar has to pass first. The current record is
 * shared state: the pass can move it, and ends by setting it to 0.
 */
#include "transform/Cleanup.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include "formula/Evaluador.h"
#include "macros/FicheroParametrosDialogo.h"
#include "output/DocumentoResultados.h"
#include "output/RejillaTexto.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

std::string Titulo() { return Traducir(kTituloCleanup); }

// The names of a variables cell; an empty last part (a cell ending in ";") is no name.
std::vector<std::string> Nombres(const std::string& celda) {
    std::vector<std::string> nombres = TEvaluador::SepararPuntoYComa(celda);
    // Only spaces are trimmed, not tabs. For " EDAD " the first other character is at 1 and the
    // last at 4, so 4 - 1 + 1 keeps four characters. A part made of spaces becomes empty, because
    // substr cannot start at npos.
    for (std::string& n : nombres) {
        const std::size_t a = n.find_first_not_of(' ');
        n = a == std::string::npos ? std::string() : n.substr(a, n.find_last_not_of(' ') - a + 1);
    }
    // A single empty part is dropped, and only at the end. One in the middle stays in the list, so
    // Validar looks it up like any other name.
    if (!nombres.empty() && nombres.back().empty()) nombres.pop_back();
    return nombres;
}

std::string DeFila(int fila) { return " " + std::to_string(fila); }

// Where the condition holds on each record; a run that fails on a record counts as false there.
std::vector<std::uint8_t> Cumplen(TEvaluador& evaluador, const std::string& condicion) {
    std::vector<std::uint8_t> cumple;
    const int n = NumRegistros();
    // The whole range goes in one call; only when that call fails are the records tried one by one
    // below.
    if (evaluador.EvaluarCondicionRegistros(condicion, 0, n, cumple)) return cumple;
    // The flags start again as n zeros, so nothing from the failed run remains.
    cumple.assign(static_cast<std::size_t>(n), 0);
    for (int r = 0; r < n; ++r) {
        // The evaluation below uses kActual, so the current record has to be set before it.
        FijarRegistroActual(r);
        bool si = false;
        // Both the call's success and its answer are needed, so a failure gives 0 for that record
        // and the loop goes on.
        cumple[static_cast<std::size_t>(r)] = evaluador.EvaluarCondicion(condicion, si, TEvaluador::kActual) && si;
    }
    return cumple;
}

// The table of one row: the running number and the variables of each record listed.
RejillaTexto Tabla(const std::vector<int>& variables, const std::vector<std::uint8_t>& cumple,
                   const std::vector<std::string>& nombres) {
    // Few records meet a condition: the flags are searched for the next one that does.
    std::vector<int> registros;
    const std::uint8_t* inicio = cumple.data();
    const std::uint8_t* fin = inicio + cumple.size();
    for (const std::uint8_t* p = inicio; p < fin; ++p) {
        // The search is for a byte equal to 1, so the flags must be 0 or 1. With flags 0, 1, 0, 0,
        // 1 it stops at 1 and 4, then returns null and the loop ends. The increment of p steps
        // past each hit.
        p = static_cast<const std::uint8_t*>(std::memchr(p, 1, static_cast<std::size_t>(fin - p)));
        if (!p) break;
        registros.push_back(static_cast<int>(p - inicio));
    }
    // One column more than the variables holds the running number, and one row more than the
    // records holds the names. With no hit the grid has just its header row, which
    // ValidarRegistros tests for.
    RejillaTexto t(static_cast<int>(variables.size()) + 1, static_cast<int>(registros.size()) + 1, 1, 1);
    for (std::size_t k = 0; k < nombres.size(); ++k) t.PonerCelda(static_cast<int>(k) + 1, 0, nombres[k]);
    for (std::size_t i = 0; i < registros.size(); ++i) {
        const int fila = static_cast<int>(i) + 1;
        // The number counts the rows of the table and is not the record's position: records 1 and
        // 4 are numbered 1 and 2.
        t.PonerCelda(0, fila, std::to_string(fila));
        for (std::size_t k = 0; k < variables.size(); ++k)
            t.PonerCelda(static_cast<int>(k) + 1, fila, LeerValor(registros[i], variables[k]));
    }
    return t;
}

}  // namespace

const TDescriptorDialogo& DescriptorCleanup() {
    static const TDescriptorDialogo d{
        .titulo = kTituloCleanup,
        .cabecera = kCabeceraCleanup,
        .palabra = "cleanup",
        .interprete = true,
        .codigo = 5,
        .nuncaSobrescribir = true,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::PasoMacro,
                  PasoAceptacion::Trabajo, PasoAceptacion::Modal, PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

std::vector<FilaValidacion> TCleanup::FilasUsadas() const {
    std::vector<FilaValidacion> filas = Filas;
    // Both cells have to be empty for the row to go. A blank row higher up stays, and Validar
    // refuses it for its empty condition.
    if (!filas.empty() && filas.back() == FilaValidacion{}) filas.pop_back();
    return filas;
}

EscritorParametros TCleanup::Escritor() const {
    EscritorParametros e(kCabeceraCleanup);
    e.LineaVacia();
    // The count written is one more than the rows that follow, so two rows write 3. Leer depends
    // on this when it reads n - 1 rows.
    e.Linea(std::to_string(Filas.size() + 1));
    for (const FilaValidacion& f : Filas) e.Linea(f.variables + "\t" + f.condicion);
    return e;
}

bool TCleanup::Leer(LectorParametros& l) {
    std::string linea;
    const std::string noContiene = MensajeNoContiene(l.Fichero(), Traducir("información de la depuración"));
    if (!l.LeerLinea(linea) || linea != kCabeceraCleanup) {
        MostrarError(noContiene, Titulo());
        return false;
    }
    // Takes the blank line that Escritor puts after the header.
    l.LeerLinea(linea);
    int n = 0;
    if (!l.LeerLinea(linea) || !LeerEnteroDeLinea(linea, n)) {
        MostrarError("'" + linea + "' " + Traducir("no es un valor entero válido"), Titulo());
        return false;
    }
    const std::size_t quedan = l.Lineas().size() - static_cast<std::size_t>(l.NumeroLinea());
    // A count of 3 needs two more lines. Testing n < 1 first keeps n - 1 from turning into a huge
    // unsigned number.
    if (n < 1 || static_cast<std::size_t>(n - 1) > quedan) {
        MostrarError(noContiene, Titulo());
        return false;
    }
    std::vector<FilaValidacion> filas;
    for (int k = 1; k < n && l.LeerLinea(linea); ++k) {
        const std::size_t tab = linea.find('\t');
        // A line without a tab is taken whole as the condition, with no variables.
        if (tab == std::string::npos)
            filas.push_back({.condicion = linea});
        else
            filas.push_back({linea.substr(0, tab), linea.substr(tab + 1)});
    }
    // Filas keeps at least one row after a load, the blank one for entry.
    if (filas.empty()) filas.emplace_back();
    // The rows are replaced only here, so a refused text leaves the earlier ones as they were.
    Filas = std::move(filas);
    return true;
}

std::optional<TRechazoDialogo> TCleanup::Validar() {
    const std::vector<FilaValidacion> filas = FilasUsadas();
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const int fila = static_cast<int>(i) + 1;
        const std::vector<std::string> nombres = Nombres(filas[i].variables);
        // A cell without names passes, and its table then shows just the running numbers. The
        // caption differs between the last name and the ones before it.
        for (std::size_t k = 0; k < nombres.size(); ++k)
            if (IndiceVariable(nombres[k]) < 0)
                return Rechazar(Traducir("Error en la lista de variables de la fila") + DeFila(fila),
                                Traducir(k + 1 < nombres.size() ? "Comprobar" : "Comprobar variables"), 1, fila);
        if (filas[i].condicion.empty() || !EsCondicionValida(filas[i].condicion))
            return Rechazar(Traducir("Error en la condición de la fila") + DeFila(fila),
                            Traducir("Comprobar condiciones"), 2, fila);
    }
    return std::nullopt;
}

void TCleanup::ValidarRegistros() const {
    const std::vector<FilaValidacion> filas = FilasUsadas();
    DocumentoResultados& resultados = Resultados();
    TformBarPro::Iniciar("Evaluando condiciones", static_cast<int>(filas.size()));
    resultados.AgregarTitulo(Traducir(kTituloResultadoCleanup));
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const std::vector<std::string> nombres = Nombres(filas[i].variables);
        std::vector<int> variables;
        // The indexes stay in step with nombres, since Tabla uses the same position for a heading
        // and its column.
        for (const std::string& n : nombres) variables.push_back(IndiceVariable(n));
        TEvaluador evaluador(&EstudioActual());
        const RejillaTexto tabla = Tabla(variables, Cumplen(evaluador, filas[i].condicion), nombres);
        // A condition that no record meets adds neither a table nor a count, though the progress
        // bar still advances.
        if (tabla.Filas() > 1) {
            resultados.AgregarTabla(tabla, filas[i].condicion, i + 1 == filas.size(), kTituloResultadoCleanup);
            resultados.AgregarTexto(std::to_string(tabla.Filas() - 1) + " " + Traducir("registros"));
        }
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    FijarRegistroActual(0);
}

bool TCleanup::Trabajar() {
    DocumentoResultados& resultados = Resultados();
    // The block is opened with the number of used rows, not with the number of tables that will
    // come out.
    resultados.AbrirBloque(static_cast<int>(FilasUsadas().size()));
    ValidarRegistros();
    resultados.CerrarBloque();
    return true;
}
