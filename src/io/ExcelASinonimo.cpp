/*
 * Turns rows of three spreadsheet columns into synonym variables of one source variable.
 * ExcelASinonimo gathers the columns of the workbooks into three parallel vectors, GruposSinonimo
 * drops the rows that are not codes and cuts the rest into lists, and CrearSinonimo builds a
 * variable from a list. The row index is what ties a mark, a label and a definition together. The
 * study gets its first variable only after every workbook has been read and the columns agree, so
 * a failure before that adds nothing to it.
 */
#include "io/ExcelASinonimo.h"

#include <algorithm>

#include "io/LibroExcel.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"

namespace {

constexpr int kMaxValores = 75;

// Every "+" as ";"; more than 75 values become "99999" after the message.
std::string Definicion(const std::string& valor, const std::string& variable) {
    std::string d = valor;
    std::replace(d.begin(), d.end(), '+', ';');
    // n plus signs join n + 1 values: 74 of them mean 75 values and pass, 75 mean 76 values and
    // give the replacement. A ";" already in the cell is not counted.
    if (std::count(valor.begin(), valor.end(), '+') < kMaxValores) return d;
    std::string aviso = Traducir("La variable %s tiene algun código excesivamente largo; se sustituirá por 99999");
    if (const std::size_t i = aviso.find("%s"); i != std::string::npos) aviso.replace(i, 2, variable);
    MostrarError(aviso, "Error");
    return "99999";
}

// A synonym of the source named from the stem, carrying the codes listed.
void CrearSinonimo(TEstudi& e, int origen, const std::string& raiz, const GrupoSinonimo& g, const std::vector<int>& codigos) {
    const int v = e.CrearSinonimo(e.NombreNoUsado(raiz), false, e.VariablePorIndice(origen));
    // A synonym that cannot be created is skipped here without a message, and the caller goes on
    // with the next list.
    if (v < 0) return;
    TVariable& var = *e.Variable(v);
    for (int k : codigos)
        var.AnadirCodigo(g.etiquetas[static_cast<std::size_t>(k)], Definicion(g.definiciones[static_cast<std::size_t>(k)], var.Nombre()));
}

}  // namespace

// Works on its own copies, so the erasing does not reach the caller. The names ".A", "Title",
// ".B", "", ".C" give two lists, {.A, .B} and {.C}: a name without the leading dot is dropped and
// does not split a list, while an empty one does. The labels keep their dot.
bool GruposSinonimo(std::vector<std::string> marcas, std::vector<std::string> nombres,
                    std::vector<std::string> valores, std::vector<GrupoSinonimo>& grupos) {
    // Backwards, so that an erase does not shift the rows still to be visited. The other two
    // columns may be shorter than the names, hence the bounds tests.
    for (std::size_t i = nombres.size(); i-- > 0;) {
        if (nombres[i].empty() || nombres[i][0] == '.') continue;
        nombres.erase(nombres.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < marcas.size()) marcas.erase(marcas.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < valores.size()) valores.erase(valores.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (marcas.size() != nombres.size() || valores.size() != nombres.size()) {
        // Going on would put definitions under the wrong codes.
        MostrarError("El número de definiciones y de valores de códigos no concuerda", "Error");
        return false;
    }
    grupos.clear();
    TformBarPro::Iniciar("Delimitando variables", static_cast<int>(nombres.size()));
    bool abierto = false;
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        TformBarPro::Avanzar();
        if (nombres[i].empty()) {
            abierto = false;
            continue;
        }
        if (!abierto) grupos.emplace_back();
        abierto = true;
        GrupoSinonimo& g = grupos.back();
        g.etiquetas.push_back(nombres[i]);
        g.definiciones.push_back(valores[i]);
        // Taken after the push, so the size is the code's position from 1; ExcelASinonimo
        // subtracts the 1 again.
        if (marcas[i] == "C") g.marcados.push_back(static_cast<int>(g.etiquetas.size()));
    }
    TformBarPro::Terminar();
    return true;
}

bool ExcelASinonimo(TEstudi& e, const std::vector<std::string>& libros, int origen, const ColumnasSinonimo& columnas) {
    std::vector<std::string> marcas;
    std::vector<std::string> nombres;
    std::vector<std::string> valores;
    TformBarPro::Iniciar("Cargando Hojas Excel", static_cast<int>(libros.size()));
    for (const std::string& fichero : libros) {
        std::string motivo;
        const std::unique_ptr<LibroExcel> libro = LibroExcel::Abrir(fichero, motivo);
        std::vector<std::string> m, n, v;
        // The chain stops at the first failure, so libro is not used when the open failed and
        // motivo belongs to the step that did.
        if (!libro || !libro->LeerColumna(libro->HojaActiva(), columnas.marca, m, motivo) ||
            !libro->LeerColumna(libro->HojaActiva(), columnas.nombres, n, motivo) ||
            !libro->LeerColumna(libro->HojaActiva(), columnas.valores, v, motivo)) {
            TformBarPro::Terminar();
            MostrarError(Traducir("No se puede abrir el fichero") + " " + fichero + "\r" + motivo, "Excel a Sinónimo");
            return false;
        }
        // Nothing is inserted between workbooks: a list goes on into the next one unless a row
        // with an empty name separates them.
        marcas.insert(marcas.end(), m.begin(), m.end());
        nombres.insert(nombres.end(), n.begin(), n.end());
        valores.insert(valores.end(), v.begin(), v.end());
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    std::vector<GrupoSinonimo> grupos;
    if (!GruposSinonimo(std::move(marcas), std::move(nombres), std::move(valores), grupos)) return false;
    TformBarPro::Iniciar("Creando variables", static_cast<int>(grupos.size()));
    for (const GrupoSinonimo& g : grupos) {
        std::vector<int> todos(g.etiquetas.size());
        for (std::size_t k = 0; k < todos.size(); ++k) todos[k] = static_cast<int>(k);
        CrearSinonimo(e, origen, "S", g, todos);
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    // A second pass, so the variables of the full lists are created before the first "SC" one.
    TformBarPro::Iniciar("Creando variables C", static_cast<int>(grupos.size()));
    for (const GrupoSinonimo& g : grupos) {
        std::vector<int> marcados;
        for (int p : g.marcados) marcados.push_back(p - 1);
        if (!marcados.empty()) CrearSinonimo(e, origen, "SC", g, marcados);
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    return true;
}
