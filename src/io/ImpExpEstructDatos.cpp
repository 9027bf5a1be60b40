// The data half of a structure text file: one fixed-column line per selected
// record, each value fitted to its variable's columns.
#include <algorithm>

#include "io/FormatoEstructura.h"
#include "io/ImpExpEstruct.h"
#include "model/Lists.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/FicheroEstudio.h"
#include "study/Workspace.h"

namespace {

// The same test as in ImpExpEstruct.cpp. The two have to agree: a type skipped in one and not in
// the other would shift every later column of the data against the structure text.
bool Calculada(const TVariable& v) { return v.TipoVisual() == 13 || v.TipoVisual() == 14; }

// Values that TextoDatos leaves blank, outside multiple and type 5 variables. The whole value must
// be the mark, so "-5" is not one.
bool Marca(const std::string& valor) { return valor == "+" || valor == "&" || valor == "-"; }

// A positive whole number in plain digits.
bool Codigo(const std::string& valor, int& n) {
    // Accepts the same texts as EnteroPositivo, which decides the measured width; nine digits keep
    // std::stoi within an int.
    if (valor.empty() || valor.size() > 9 ||
        !std::all_of(valor.begin(), valor.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    n = std::stoi(valor);
    return n > 0;
}

// Zeros up to the width, after the sign of a negative number.
std::string ConCeros(const std::string& valor, int ancho) {
    // "7" in width 3 becomes "007" and "-5" in width 4 becomes "-005". A value already as wide or
    // wider comes back whole, to be cut by CampoDatos. An empty value would turn into all zeros,
    // so callers must sort it out first.
    const int faltan = ancho - static_cast<int>(cp1252::Length(valor));
    if (faltan <= 0) return valor;
    const std::size_t signo = !valor.empty() && valor[0] == '-' ? 1 : 0;
    return valor.substr(0, signo) + std::string(static_cast<std::size_t>(faltan), '0') + valor.substr(signo);
}

// Lines gather up to 1,048,576 bytes before a write, which saves a write per record without
// holding the whole file in memory.
constexpr std::size_t kBloqueEscritura = std::size_t{1} << 20;

}  // namespace

// The columns a variable takes: its own in manual columns (one per code for
// a multiple in the 0/1 form), else its width.
int TImpExpEstruct::AnchoDatos(int v) const {
    const TVariable& var = *estudio_.Variable(v);
    // A 0/1 multiple keeps its calculated width even in manual columns, as its subvariables are
    // numbered one by one from the initial column.
    if (!manual_ || (var.TipoVisual() == 2 && binario_)) return anchos_[static_cast<std::size_t>(v)];
    // A missing start or a reversed range gives 0 and so an empty field; 5 to 8 gives 4.
    if (var.ColumnaInicial <= 0 || var.ColumnaFinal < var.ColumnaInicial) return 0;
    return var.ColumnaFinal - var.ColumnaInicial + 1;
}

// Chooses the form of the value by the variable's type; the result may be shorter or longer than
// ancho, since CampoDatos does the fitting.
std::string TImpExpEstruct::TextoDatos(int v, int registro, int ancho) const {
    const TVariable& var = *estudio_.Variable(v);
    std::string valor = estudio_.LeerValor(registro, v);
    if (var.TipoVisual() == 2 && binario_) {
        if (CurrentWorkspace().ModoCentroCalculo && !manual_ && var.TipoExportacion != 0) {
            // One character per punch position, '1' where the record has the code. Codes 1 and 3
            // in width 12 give "101000000000". A code outside 1 to ancho is ignored, and a record
            // without a list of codes keeps all zeros.
            std::string posiciones(static_cast<std::size_t>(ancho), '0');
            if (const std::unique_ptr<TIntegerList> codigos = estudio_.CodigosRegistro(registro, v))
                for (int i = 0; i < codigos->Count(); ++i)
                    if (const int d = codigos->Elemento(i); d >= 1 && d <= ancho) posiciones[static_cast<std::size_t>(d - 1)] = '1';
            return posiciones;
        }
        // Reached in the calculation-centre mode by variables without an export type: a "-" fills
        // all the columns of the variable instead of being split into codes.
        if (CurrentWorkspace().ModoCentroCalculo && !manual_ && valor == "-") return std::string(static_cast<std::size_t>(ancho), '-');
        return CadenaDicotomica(estudio_, v, valor, "");
    }
    // These texts go out as they are, with their blanks and marks; trimming or zeros would change
    // their content.
    if (var.TipoVisual() == 2 || var.TipoVisual() == 5) return valor;
    RecortarBlancos(valor);
    int codigo = 0;
    // Comes before the zero filling, because the punched form is already the text that AnchoValor
    // measured.
    if (var.TipoVisual() == 1 && Centro(v) && Codigo(valor, codigo))
        return FormaPerforada(codigo, PerforacionesPorColumna(var.TipoExportacion));
    // Leaves the field blank for a value that is missing or a mark. Passed on to ConCeros, an
    // empty value in width 3 would read as "000", a real number.
    if (valor.empty() || Marca(valor)) return {};
    return ConCeros(valor, ancho);
}

// Encodes first and fits afterwards: in Windows-1252 a character is one byte, so the cut cannot
// split one. In width 4, "AB" gets two blanks and "ABCDE" becomes "ABCD". The cut happens after
// the count in perdidos and does not add to it.
std::string TImpExpEstruct::CampoDatos(int v, int registro, std::size_t* perdidos) const {
    const int ancho = AnchoDatos(v);
    std::string bytes = cp1252::Encode(TextoDatos(v, registro, ancho), perdidos);
    bytes.resize(static_cast<std::size_t>(std::max(ancho, 0)), ' ');
    return bytes;
}

// The length of a line in manual columns: a variable starting at 10 with width 3 reaches 12. It
// does not depend on the record, so all lines come out equally long; 0 when no variable has a
// starting column.
int TImpExpEstruct::UltimaColumna() const {
    int ultima = 0;
    for (int v = 0; v < estudio_.NumVariables(); ++v)
        if (!Calculada(*estudio_.Variable(v)) && estudio_.Variable(v)->ColumnaInicial > 0)
            ultima = std::max(ultima, estudio_.Variable(v)->ColumnaInicial + AnchoDatos(v) - 1);
    return ultima;
}

// Manual columns overwrite a line of blanks, so columns of no variable stay blank and a later
// variable wins where two overlap. Otherwise the fields are joined in variable order, which
// matches the structure text because that numbers the columns in the same order and with the same
// widths.
std::string TImpExpEstruct::LineaDatos(int registro, std::vector<bool>& perdidas) const {
    std::string linea;
    if (manual_) linea.assign(static_cast<std::size_t>(UltimaColumna()), ' ');
    for (int v = 0; v < estudio_.NumVariables(); ++v) {
        const TVariable& var = *estudio_.Variable(v);
        if (Calculada(var) || (manual_ && var.ColumnaInicial <= 0)) continue;
        std::size_t perdidos = 0;
        const std::string campo = CampoDatos(v, registro, &perdidos);
        // Set and not cleared, so the marks add up over all the records of the export.
        if (perdidos > 0) perdidas[static_cast<std::size_t>(v)] = true;
        if (!manual_) {
            linea += campo;
            continue;
        }
        // Columns count from 1 and string positions from 0. The limits on the length keep the
        // replacement from making the line longer, and a zero-width field at the very end is
        // skipped.
        const auto desde = static_cast<std::size_t>(var.ColumnaInicial - 1);
        if (desde < linea.size()) linea.replace(desde, std::min(campo.size(), linea.size() - desde), campo, 0,
                                                std::min(campo.size(), linea.size() - desde));
    }
    linea += '\n';
    return linea;
}

bool TImpExpEstruct::ExportarDatos(const std::string& fichero) {
    files::AtomicFileWriter w(fichero);
    if (!w.IsOpen()) {
        MostrarError(Traducir("No se puede crear el archivo") + " " + fichero, kTituloExportarEstructura);
        return false;
    }
    std::vector<bool> perdidas(static_cast<std::size_t>(estudio_.NumVariables()), false);
    std::string bloque;
    bool bien = true;
    TformBarPro::Iniciar("Exportando datos", estudio_.NumRegistrosSeleccionados());
    // Stops at the first failed write; unselected records leave no line.
    for (int r = 0; r < estudio_.NumRegistros() && bien; ++r) {
        if (!estudio_.RegistroSeleccionado(r)) continue;
        bloque += LineaDatos(r, perdidas);
        if (bloque.size() >= kBloqueEscritura) {
            bien = w.Append(bloque);
            bloque.clear();
        }
        TformBarPro::Avanzar();
    }
    // Ends the progress bar before any error message, on success and failure alike.
    TformBarPro::Terminar();
    // The order matters: the last, partly filled block is written and then the file is committed,
    // and an earlier failure skips both.
    if (!bien || !w.Append(bloque) || !w.Commit()) {
        MostrarError(w.Error(), kTituloExportarEstructura);
        return false;
    }
    // Names the variables where some character was lost in the encoding. That is a notice, not a
    // failure: the file is already in place and the result is true.
    std::vector<std::string> lugares;
    for (std::size_t v = 0; v < perdidas.size(); ++v)
        if (perdidas[v]) lugares.push_back(estudio_.NombreVariable(static_cast<int>(v)));
    AvisarPerdidas(lugares);
    return true;
}
