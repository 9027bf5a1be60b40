/*
 * Writes the selected records into a table through an EscritorTabla, with one field per variable
 * or per code. CamposExportacion lays out the fields, and a field's position in that list is also
 * the number used to fill it, so definition and writing must go through the same list.
 * ExportarTablaBaseDatos defines the fields, creates the table, writes the rows and closes it, in
 * that order. Code ranges are parsed once before the rows, while conditions are evaluated on the
 * study's current record, which the row loop moves and puts back at the end.
 */
#include "io/ExportacionBaseDatos.h"

#include <algorithm>
#include <cmath>

#include "formula/Evaluador.h"
#include "model/SpecialValues.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

constexpr std::size_t kNombreCampo = 10;
constexpr int kMaxLista = 2048;

int Digitos(int n) { return static_cast<int>(numfmt::IntToStr(n).size()); }

// Contents that carry no number; EscribirCampo leaves a numeric field unwritten for them.
bool Especial(const std::string& t) { return t.empty() || t == "&" || t == "-" || t == "+"; }

// The ranges (low, high pairs) of a multiple variable's codes, read once.
std::vector<std::vector<double>> RangosCodigos(const TVariable& v) {
    std::vector<std::vector<double>> rangos;
    for (int c = 0; c < v.NumCodigos(); ++c) {
        std::vector<double> limites;
        int pos = 1;
        int cuenta = kMaxLista;
        // A definition that cannot be read gets an empty list, which no answer matches, so its
        // field is 0 in each row. The entry is still added, to keep the index equal to the code's.
        if (!TEvaluador::LeerListaRangosEnteros(v.DefinicionCodigo(c), pos, limites, cuenta)) limites.clear();
        rangos.push_back(std::move(limites));
    }
    return rangos;
}

// Both ends count: with limits {1, 3, 7, 7} the answers 3 and 7 match and 5 does not. One matching
// answer is enough, and no answers give false.
bool EnRangos(const std::vector<double>& limites, const std::vector<std::int32_t>& respuestas) {
    for (std::int32_t r : respuestas)
        for (std::size_t i = 0; i + 1 < limites.size(); i += 2)
            if (r >= limites[i] && r <= limites[i + 1]) return true;
    return false;
}

// One record's value of a field.
void EscribirCampo(const TEstudi& e, const CampoExportado& c, int campo, const std::vector<std::vector<double>>& rangos,
                   const std::vector<std::int32_t>& respuestas, EscritorTabla& tabla) {
    const int r = e.RegistroActual();
    const TVariable& v = *e.Variable(c.variable);
    const int tipo = v.TipoVisual();
    // A code's field is written in either case, as 1 or 0. A multiple variable is tested against
    // its parsed ranges; otherwise the code's definition is a condition on the current record, and
    // one that cannot be evaluated counts as 0.
    if (c.codigo >= 0) {
        bool cumple = false;
        if (tipo == 2) cumple = EnRangos(rangos[static_cast<std::size_t>(c.codigo)], respuestas);
        else if (!EvaluarCondicionActual(v.DefinicionCodigo(c.codigo), cumple)) cumple = false;
        tabla.PonerNumero(campo, cumple ? 1 : 0);
        return;
    }
    if (tipo == 13) {
        const double x = e.ValorActualRedondeado(c.variable);
        if (std::isfinite(x) && x > kUmbralMarca) tabla.PonerNumero(campo, x);
        return;
    }
    const std::string texto = e.LeerValor(r, c.variable);
    // Text is written as it stands, so a "-" stays in a text field, while in the other types it
    // leaves the field as NuevaFila left it.
    if (tipo == 5) tabla.PonerTexto(campo, texto);
    else if (!Especial(texto)) tabla.PonerNumero(campo, tipo == 1 ? e.ValorCodificado(r, c.variable) : e.ValorNumerico(r, c.variable));
}

}  // namespace

// The root is cut by the digits of the number of codes, not of this code, so it is the same for
// all the codes of a variable. "SATISFACC" with 12 codes: 2 + 9 + 1 exceeds 10, the root keeps 10
// - 2 - 2 = 6 characters, and code 7 gives "SATISF_7", code 12 "SATISF_12".
std::string NombreCampoCodigo(const std::string& nombre, int numCodigos, int numero) {
    const int digitos = Digitos(numCodigos);
    std::string raiz = nombre;
    if (static_cast<std::size_t>(digitos) + cp1252::Length(nombre) + 1 > kNombreCampo) {
        raiz = cp1252::Left(nombre, kNombreCampo);
        raiz = cp1252::Left(raiz, kNombreCampo - static_cast<std::size_t>(digitos) - 2);
    }
    return raiz + "_" + numfmt::IntToStr(numero);
}

std::vector<CampoExportado> CamposExportacion(const TEstudi& e, bool& exportable) {
    std::vector<CampoExportado> campos;
    exportable = false;
    for (int i = 0; i < e.NumVariables(); ++i) {
        const TVariable& v = *e.Variable(i);
        const std::string nombre = e.NombreVariable(i);
        const std::string alternativo = "V_" + numfmt::IntToStr(i + 1);
        const int tipo = v.TipoVisual();
        // Set by the type alone: a type that gets no field below also makes the study exportable,
        // so a true flag does not promise a non-empty list.
        if (tipo != 2 || v.NumCodigos() > 0) exportable = true;
        if (tipo == 2 || tipo == 14) {
            for (int k = 0; k < v.NumCodigos(); ++k)
                campos.push_back({NombreCampoCodigo(nombre, v.NumCodigos(), k + 1),
                                  alternativo + "_" + numfmt::IntToStr(k + 1), TipoCampoEscrito::Entero, 0, i, k});
            continue;
        }
        TipoCampoEscrito t;
        switch (tipo) {
            case 1: t = TipoCampoEscrito::Entero; break;
            case 3:
            case 4:
            case 13: t = TipoCampoEscrito::Real; break;
            case 5: t = TipoCampoEscrito::Texto; break;
            case 6: t = TipoCampoEscrito::Fecha; break;
            case 7: t = TipoCampoEscrito::Hora; break;
            default: continue;
        }
        campos.push_back({nombre, alternativo, t, v.Longitud, i, -1});
    }
    return campos;
}

bool ExportarTablaBaseDatos(TEstudi& e, EscritorTabla& tabla) {
    bool exportable = false;
    const std::vector<CampoExportado> campos = CamposExportacion(e, exportable);
    TformBarPro::Iniciar("Creando la tabla", e.NumVariables() + 1);
    if (!exportable) {
        TformBarPro::Terminar();
        MostrarError("Las variables del estudio no son válidas para exportación a base de datos", kTituloExpBaseDatos);
        return false;
    }
    bool definidos = true;
    int variable = -1;
    for (const CampoExportado& c : campos) {
        // The alternative name is tried only after the variable's own is refused. Once both fail,
        // the && keeps the remaining fields from being defined.
        definidos = definidos && (tabla.DefinirCampo(c.nombre, c.tipo, c.longitud) ||
                                  tabla.DefinirCampo(c.alternativo, c.tipo, c.longitud));
        // Advances one step per variable rather than per field, catching up over variables without
        // fields: fields of variables 0, 0 and 3 advance 1, 0 and 3 steps.
        for (; variable < c.variable; ++variable) TformBarPro::Avanzar();
    }
    std::string error;
    if (!definidos || !tabla.Crear(error)) {
        TformBarPro::Terminar();
        MostrarError(Traducir("Problemas al intentar crear la tabla. Probablemente el número") + "\r" +
                         Traducir("de campos sea excesivamente elevado.") + (error.empty() ? "" : "\r" + error),
                     kTituloExpBaseDatos);
        return false;
    }
    TformBarPro::Terminar();
    std::vector<std::vector<std::vector<double>>> rangos(static_cast<std::size_t>(e.NumVariables()));
    // Testing for code 0 parses each multiple variable once, whatever its number of codes. The
    // outer index is the variable's; the entries of other variables stay empty.
    for (const CampoExportado& c : campos)
        if (c.codigo == 0 && e.Variable(c.variable)->TipoVisual() == 2)
            rangos[static_cast<std::size_t>(c.variable)] = RangosCodigos(*e.Variable(c.variable));
    TformBarPro::Iniciar("Exportando datos", e.NumRegistrosSeleccionados());
    // Walking the selection moves the current record, so its position is kept here and restored
    // after the loop.
    const int actual = e.RegistroActual();
    std::vector<std::int32_t> respuestas;
    for (bool hay = e.PrimerSeleccionado(); hay; hay = e.SiguienteSeleccionado()) {
        tabla.NuevaFila();
        // The fields of a variable are consecutive, so its answers are read at the first of them
        // and reused for the rest. Starting each row at -1 forces a new read for the new record.
        int ultima = -1;
        for (std::size_t k = 0; k < campos.size(); ++k) {
            const CampoExportado& c = campos[k];
            if (c.variable != ultima && c.codigo >= 0 && e.Variable(c.variable)->TipoVisual() == 2)
                respuestas = e.Respuestas(e.RegistroActual(), c.variable);
            ultima = c.variable;
            EscribirCampo(e, c, static_cast<int>(k), rangos[static_cast<std::size_t>(c.variable)], respuestas, tabla);
        }
        tabla.GuardarFila();
        TformBarPro::Avanzar();
    }
    e.FijarRegistroActual(actual);
    TformBarPro::Terminar();
    if (!tabla.Cerrar(error)) {
        MostrarError(Traducir("No se ha podido guardar la tabla") + "\r" + error, kTituloExpBaseDatos);
        return false;
    }
    // Lost characters only bring a notice; the export still counts as done.
    if (tabla.CaracteresPerdidos() > 0)
        MostrarMensaje(Traducir("Algunos caracteres no caben en el juego de caracteres de la tabla y se han escrito como "
                                "\"?\"") + ": " + numfmt::IntToStr(static_cast<std::int64_t>(tabla.CaracteresPerdidos())),
                       kTituloExpBaseDatos);
    return true;
}

// Escrita() stays false when the user does not answer yes, when no writer is obtained for the
// path, or when the export itself fails. The question comes before the writer is created.
TExpBaseDatos::TExpBaseDatos(const std::string& ruta) {
    if (files::FileExists(ruta) &&
        Preguntar(Traducir("Al sobreescribir el archivo de datos perderá") + " " + Traducir("toda la información que contiene.") +
                      "\r" + Traducir("¿ Desea continuar ?"),
                  kTituloExpBaseDatos) != kRespuestaSi)
        return;
    std::unique_ptr<EscritorTabla> tabla = NuevoEscritorTabla(ruta);
    if (!tabla) return;
    CursorEsperaScoped espera;
    escrita_ = ExportarTablaBaseDatos(EstudioActual(), *tabla);
}
