/*
 * Writes the selected records as lines of text, with separators or in fixed-width columns.
 * AceptarExportacionTexto checks the options and calls ExportarTexto, which writes the optional
 * line of names and then one line per record, committing the file only when every write succeeded.
 * LineaNombresTexto and LineaRegistro walk the variables with the same filter and both append
 * through AnadirCampoTexto, which decides on padding, quotes and separator; a change to which
 * variables or positions are exported must reach both or the names no longer stand over their
 * data.
 */
#include "io/ExportacionTexto.h"

#include <vector>

#include "model/CodComList.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "platform/Cp850.h"
#include "platform/Files.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/Workspace.h"

namespace {

constexpr int kTipoMultiple = 2;
constexpr int kTipoCategorico = 1;
constexpr int kTipoAlfanumerico = 5;
constexpr int kTipoExpresion = 13;
constexpr int kTipoVirtual = 14;
// Indexed by position less 1: position 10 is "0", 11 is "X" and 12 is "Y".
constexpr const char kPosiciones[] = "1234567890XY";

bool Exportada(const TVariable& v) { return v.TipoDato() != kTipoExpresion && v.TipoDato() != kTipoVirtual; }

// 10 or 12 punch positions for a variable of export type 1 or 2 in the
// calculation-centre mode; 0 otherwise.
int Posiciones(const TVariable& v) {
    if (!CurrentWorkspace().ModoCentroCalculo) return 0;
    return v.TipoExportacion == 1 ? 10 : v.TipoExportacion == 2 ? 12 : 0;
}

// The width counts characters, not bytes. The text is cut first, so the subtraction cannot go
// below zero.
std::string Rellenar(const std::string& texto, std::size_t ancho) {
    std::string r = cp1252::Left(texto, ancho);
    r.append(ancho - cp1252::Length(r), ' ');
    return r;
}

// The flags joined by the separator (none with a fixed width).
std::string Unir(const std::string& flags, const OpcionesExportacionTexto& o) {
    // With ";" the flags "101" become "1;0;1", so each flag is a field of its own.
    if (o.tamanoFijo || flags.empty()) return flags;
    std::string r(1, flags[0]);
    for (std::size_t i = 1; i < flags.size(); ++i) r += o.separador + flags[i];
    return r;
}

// A categorical code 1 to 12 as its punch character.
std::string Perforacion(const std::string& valor, int posiciones) {
    // Compared as text: "10" gives "0", and "11" gives "X" with 12 positions but stays "11" with
    // 10. A value that matches none is returned unchanged.
    for (int n = 1; n <= posiciones; ++n)
        if (valor == std::to_string(n)) return std::string(1, kPosiciones[n - 1]);
    return valor;
}

std::vector<std::string> NombresMultiple(const TEstudi& e, const TVariable& v) {
    const int posiciones = Posiciones(v);
    std::vector<std::string> sufijos;
    if (posiciones > 0)
        for (int n = 0; n < posiciones; ++n) sufijos.emplace_back(1, kPosiciones[n]);
    else
        for (int i = 0; i < v.NumCodigos(); ++i) sufijos.push_back(v.DefinicionCodigo(i));
    // One clash changes the names of the whole variable, so they keep a common form: P1 with codes
    // 1 and 2, next to another variable called P1_2, gives P1_C_1 and P1_C_2.
    bool choca = false;
    for (const std::string& s : sufijos) choca = choca || e.IndiceVariable(v.Nombre() + "_" + s) >= 0;
    std::vector<std::string> nombres;
    for (const std::string& s : sufijos) nombres.push_back(v.Nombre() + (choca ? "_C_" : "_") + s);
    return nombres;
}

void QuitarSeparadoresFinales(std::string& linea, const OpcionesExportacionTexto& o) {
    // The test for an empty separator also keeps the loop finite, since an empty string would
    // match at the end of the line for ever.
    if (o.tamanoFijo || o.separador.empty()) return;
    const std::string& s = o.separador;
    // Removes the separators of all the empty fields at the end, not just the last one: "5;;;"
    // becomes "5", so a record's line may hold fewer fields than the line of names.
    while (linea.size() >= s.size() && linea.compare(linea.size() - s.size(), s.size(), s) == 0)
        linea.resize(linea.size() - s.size());
}

std::string LineaRegistro(const TEstudi& e, const OpcionesExportacionTexto& o) {
    std::string linea;
    for (int k = 0; k < e.NumVariables(); ++k) {
        const TVariable& v = *e.Variable(k);
        if (!Exportada(v)) continue;
        const std::string valor = e.LeerValorActual(k);
        if (v.TipoDato() == kTipoMultiple) {
            const int posiciones = Posiciones(v);
            const std::string flags = posiciones > 0 ? ValorMultipleABinarioPorNumero(k, posiciones, valor, 0)
                                                     : ValorMultipleABinario(k, valor, 0);
            // The joined flags contain the separator on purpose. Any other quoting mode would find
            // it there and wrap them all into a single quoted field.
            AnadirCampoTexto(linea, Unir(flags, o), Comillas::Nunca, o);
        } else if (v.TipoDato() == kTipoCategorico && Posiciones(v) > 0) {
            AnadirCampoTexto(linea, Perforacion(valor, Posiciones(v)), Comillas::No, o);
        } else {
            AnadirCampoTexto(linea, valor, v.TipoDato() == kTipoAlfanumerico ? Comillas::Si : Comillas::No, o);
        }
    }
    QuitarSeparadoresFinales(linea, o);
    return linea;
}

bool Escribir(files::AtomicFileWriter& w, const std::string& linea, const OpcionesExportacionTexto& o) {
    // The conversion to code page 850 is done on the finished line, so widths and separators have
    // already been worked out on the unconverted text.
    return w.Append((o.msdos ? cp850::Encode(linea) : linea) + "\n");
}

void FalloEscritura(const OpcionesExportacionTexto& o) {
    TformBarPro::Terminar();
    MostrarError(Traducir("Error al escribir en el fichero") + " " + o.fichero, "Exportación a fichero de texto");
}

}  // namespace

void AnadirCampoTexto(std::string& linea, const std::string& texto, Comillas comillas,
                      const OpcionesExportacionTexto& o) {
    if (o.tamanoFijo) {
        const std::size_t ancho = static_cast<std::size_t>(o.tamFijo);
        // The quotes count within the width: "Ana" in 8 columns is padded to 6 and gets one quote
        // on each side. Below 2 there is no room for them, and ancho - 2 would wrap around.
        if (comillas == Comillas::Si && o.comillas != 0 && ancho >= 2) {
            const std::string q(1, o.comillas);
            linea += cp1252::Left(q + Rellenar(texto, ancho - 2) + q, ancho);
        } else {
            linea += Rellenar(texto, ancho);
        }
        return;
    }
    // A field that holds the separator needs quotes to stay one field, so it gets them even where
    // none were asked for, with a double quote when no quote character is set.
    const bool contieneSeparador = comillas != Comillas::Nunca && !o.separador.empty() &&
                                   texto.find(o.separador) != std::string::npos;
    char q = 0;
    if (comillas == Comillas::Si && o.comillas != 0) q = o.comillas;
    else if (contieneSeparador) q = o.comillas != 0 ? o.comillas : '"';
    if (q == 0) {
        linea += texto;
    } else {
        linea += q;
        for (char c : texto) {
            linea += c;
            // A quote inside the text is doubled, so it is not taken for the closing one: a"b is
            // written as "a""b".
            if (c == q) linea += q;
        }
        linea += q;
    }
    // Added after every field, the last included; the functions that build the lines take the
    // surplus off.
    linea += o.separador;
}

std::string LineaNombresTexto(const TEstudi& e, const OpcionesExportacionTexto& o) {
    std::string linea;
    for (int k = 0; k < e.NumVariables(); ++k) {
        const TVariable& v = *e.Variable(k);
        if (!Exportada(v)) continue;
        if (v.TipoDato() == kTipoMultiple)
            for (const std::string& n : NombresMultiple(e, v)) AnadirCampoTexto(linea, n, Comillas::Si, o);
        else
            AnadirCampoTexto(linea, v.Nombre(), Comillas::Si, o);
    }
    // Takes off just the separator that followed the last name, unlike the data lines, which lose
    // the whole run at their end.
    if (!o.tamanoFijo && linea.size() >= o.separador.size()) linea.resize(linea.size() - o.separador.size());
    return linea;
}

bool ExportarTexto(TEstudi& e, const OpcionesExportacionTexto& o) {
    files::AtomicFileWriter w(o.fichero);
    if (!w.IsOpen()) {
        MostrarError(Traducir("No se puede crear el fichero") + " " + o.fichero, kTituloExportacionTexto);
        return false;
    }
    if (o.nombres && !Escribir(w, LineaNombresTexto(e, o), o)) {
        FalloEscritura(o);
        return false;
    }
    TformBarPro::Iniciar("Exportando a fichero de texto", e.NumRegistrosSeleccionados());
    const int actual = e.RegistroActual();
    bool bien = true;
    // Stops at the first failed write, and the reason for stopping stays in bien.
    for (bool hay = e.PrimerSeleccionado(); hay && bien; hay = e.SiguienteSeleccionado()) {
        bien = Escribir(w, LineaRegistro(e, o), o);
        TformBarPro::Avanzar();
    }
    // Placed before the result is tested, so the current record is restored on failure too.
    e.FijarRegistroActual(actual);
    // Commit is reached only when every line was written; its own failure is reported in the same
    // way.
    if (!bien || !w.Commit()) {
        FalloEscritura(o);
        return false;
    }
    TformBarPro::Terminar();
    return true;
}

// The options are taken by value, so the parsed width goes into this copy and not into the
// caller's. The text of the width is looked at only for fixed columns.
bool AceptarExportacionTexto(TEstudi& e, OpcionesExportacionTexto o, const std::string& tamFijo) {
    if (o.tamanoFijo &&
        Preguntar(Traducir("Ha seleccionado Vd. columnas de tamaño fijo.") + " " +
                      Traducir("Es posible que se pierda información para") + " " +
                      Traducir("aquellos datos con una longitud mayor de la") + " " +
                      Traducir("seleccionada por Vd.") + "\n" + Traducir("¿ Desea continuar ?"),
                  kTituloExportacionTexto) != kRespuestaSi)
        return false;
    if (e.NumRegistrosSeleccionados() == 0) {
        MostrarError("No hay registros de datos activos", kTituloExportacionTexto);
        return false;
    }
    if (o.tamanoFijo) {
        double ancho = 0.0;
        // Whole numbers from 1 up pass: "12" is accepted, "12.5" and "0" are refused.
        if (!numfmt::ParseNumber(tamFijo, '.', ancho) || ancho != static_cast<int>(ancho) || ancho < 1) {
            MostrarError("El número de tamaño fijo no es correcto", kTituloExportacionTexto);
            return false;
        }
        o.tamFijo = static_cast<int>(ancho);
    }
    return ExportarTexto(e, o);
}
