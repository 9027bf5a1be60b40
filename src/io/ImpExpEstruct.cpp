/*
 * Builds the text that describes a study's variables and the columns of their data, writes it to a
 * file and offers the data file that goes with it. A pass over the selected records first fixes
 * each variable's width; a running column, handed by reference from variable to variable, then
 * turns the widths into column ranges while the lines gather in one string. The 0/1 and
 * manual-column flags, the widths and the list of grouped variables stay in the object afterwards.
 * The data export reads the flags and the widths, so TextoEstructura has to run before it on the
 * same object.
 */
#include "io/ImpExpEstruct.h"

#include <algorithm>
#include <filesystem>

#include "io/FormatoEstructura.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/Workspace.h"

namespace {

constexpr int kMaxAgrupadasMostradas = 8;
// Names of the punch positions, indexed from 0: position 10 is "0", 11 is "X" and 12 is "Y".
// LineasBinarias indexes it up to PerforacionesPorColumna, which therefore must not exceed 12.
constexpr const char* kPosiciones[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "X", "Y"};

bool Calculada(const TVariable& v) { return v.TipoVisual() == 13 || v.TipoVisual() == 14; }

// Columns count from 1, so a 0 at either end stands for no columns. 5 and 5 give "5", 5 and 7 give
// "5_7".
std::string Columnas(int primera, int ultima) {
    if (primera == 0 || ultima == 0) return "0";
    if (primera == ultima) return numfmt::IntToStr(primera);
    return numfmt::IntToStr(primera) + "_" + numfmt::IntToStr(ultima);
}

void Linea(std::string& t, const std::string& linea) {
    t += linea;
    t += '\n';
}

// At most nine digits pass, since 999999999 still fits an int and std::stoi then cannot throw. A
// sign, a blank or a decimal point fails the test; "007" gives 7, and "0" is refused by the last
// comparison.
bool EnteroPositivo(const std::string& valor, int& n) {
    if (valor.empty() || valor.size() > 9 || !std::all_of(valor.begin(), valor.end(), [](char c) {
            return c >= '0' && c <= '9';
        }))
        return false;
    n = std::stoi(valor);
    return n > 0;
}

}  // namespace

TImpExpEstruct::TImpExpEstruct(TEstudi& estudio) : estudio_(estudio) {}

// True when the workspace is in calculation-centre mode and the variable's export type has punch
// positions; an index without a variable gives false.
bool TImpExpEstruct::Centro(int v) const {
    const TVariable* var = estudio_.Variable(v);
    return CurrentWorkspace().ModoCentroCalculo && var && PerforacionesPorColumna(var->TipoExportacion) > 0;
}

int TImpExpEstruct::AnchoValor(int v, int registro) const {
    const std::string valor = estudio_.LeerValor(registro, v);
    int codigo = 0;
    // A category code is measured in its punched form because TextoDatos writes that form; both
    // have to choose it alike or the field would not fit its columns. Other values count
    // characters, not UTF-8 bytes, as each takes one byte in the data file.
    if (estudio_.Variable(v)->TipoVisual() == 1 && Centro(v) && EnteroPositivo(valor, codigo))
        return static_cast<int>(
            FormaPerforada(codigo, PerforacionesPorColumna(estudio_.Variable(v)->TipoExportacion)).size());
    return static_cast<int>(cp1252::Length(valor));
}

// The widest value of the selected records; expression and virtual variables
// take none, multiple ones in the 0/1 form one column per code or position.
void TImpExpEstruct::CalcularAnchos() {
    const int n = estudio_.NumVariables();
    // The starting width of 1 leaves a column to a measured variable whose values are all empty,
    // or when no record is selected.
    anchos_.assign(static_cast<std::size_t>(n), 1);
    // Variables whose width depends on the values. The other widths are settled here once, so the
    // pass over the records reads no more than it needs.
    std::vector<int> medidas;
    for (int v = 0; v < n; ++v) {
        const TVariable& var = *estudio_.Variable(v);
        int& ancho = anchos_[static_cast<std::size_t>(v)];
        if (Calculada(var))
            ancho = 0;
        else if (var.TipoVisual() == 2 && binario_)
            ancho = Centro(v) ? PerforacionesPorColumna(var.TipoExportacion) : var.NumCodigos();
        else
            medidas.push_back(v);
    }
    TformBarPro::Iniciar("Calculando longitudes máximas", estudio_.NumRegistrosSeleccionados());
    // The bar was started with the number of selected records, so it advances for those alone.
    for (int r = 0; r < estudio_.NumRegistros(); ++r) {
        if (!estudio_.RegistroSeleccionado(r)) continue;
        for (int v : medidas) anchos_[static_cast<std::size_t>(v)] = std::max(anchos_[static_cast<std::size_t>(v)], AnchoValor(v, r));
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
}

std::string TImpExpEstruct::TextoEstructura(bool binario) {
    // Both flags are set before CalcularAnchos, which reads binario_ to choose between counting
    // codes and measuring values. The grouped names are cleared so that a second call does not add
    // to those of the first.
    binario_ = binario;
    manual_ = estudio_.Opciones.NoColumnat != 0;
    agrupadas_.clear();
    CalcularAnchos();
    std::string t;
    int columna = 1;
    for (int v = 0; v < estudio_.NumVariables(); ++v) Variable(v, columna, t);
    return t;
}

// Appends the header line of one variable and its indented detail lines, and moves columna past
// the columns it takes. A multiple in 0/1 form is replaced by its subvariables and gets no line of
// its own, so its jumps, filters and checks are not written.
void TImpExpEstruct::Variable(int v, int& columna, std::string& t) {
    const TVariable& var = *estudio_.Variable(v);
    const int ancho = anchos_[static_cast<std::size_t>(v)];
    if (var.TipoVisual() == 2 && binario_) {
        LineasBinarias(v, manual_ ? var.ColumnaInicial : columna, t);
        // The width is one column per subvariable, so the next variable starts right after the
        // last of them. In manual columns the running value is not used.
        columna += ancho;
        return;
    }
    std::string columnas;
    if (manual_) {
        columnas = Columnas(var.ColumnaInicial, var.ColumnaFinal);
    } else if (ancho > 0 && !Calculada(var)) {
        // The range includes both ends, hence the -1. With columna at 1, widths 2 and 3 give "1_2"
        // and "3_5", and columna ends at 6.
        columnas = Columnas(columna, columna + ancho - 1);
        columna += ancho;
    } else {
        columnas = "0";
    }
    // The header starts in the first column and the lines that belong to it start with a blank.
    Linea(t, var.Nombre() + "=" + columnas + "=" + LetraEstructura(var));
    if (var.TipoVisual() == 13) Linea(t, " " + var.Expresion());
    if (!var.Texto().empty()) Linea(t, " TE=" + var.Texto());
    if (!var.BloqueGrabacion().empty()) Linea(t, " *BQ=" + var.BloqueGrabacion());
    for (int k = 0; k < estudio_.NumSaltos(v); ++k)
        Linea(t, " *S1=" + estudio_.VariableDestinoSalto(v, k) + "=" + estudio_.CondicionSalto(v, k));
    for (int k = 0; k < estudio_.NumFiltros(v); ++k)
        Linea(t, " *S2=" + estudio_.VariableFiltro(v, k) + "=" + estudio_.CondicionFiltro(v, k));
    for (int k = 0; k < estudio_.NumControles(v); ++k) Linea(t, " *C=" + estudio_.CondicionControl(v, k));
    for (int k = 0; k < var.NumCodigos(); ++k) Linea(t, " " + var.EtiquetaCodigoDirecta(k) + "=" + var.DefinicionCodigo(k));
}

// One categorical 0/1 variable per code (NAME_DEF, or NAME_C_DEF when a
// variable of another kind has that name), or per punch position.
void TImpExpEstruct::LineasBinarias(int v, int inicio, std::string& t) {
    const TVariable& var = *estudio_.Variable(v);
    const auto subvariable = [&](const std::string& nombre, int k, const std::string& etiqueta) {
        // Each subvariable takes one column: with inicio 10, the one for k = 2 is at 12. Without a
        // starting column all of them get "0".
        Linea(t, nombre + "=" + (inicio > 0 ? numfmt::IntToStr(inicio + k) : std::string("0")) + "=C");
        Linea(t, " TE=" + etiqueta);
        Linea(t, " " + Traducir("No") + "=0");
        Linea(t, " " + Traducir("Sí") + "=1");
    };
    if (Centro(v)) {
        const int posiciones = PerforacionesPorColumna(var.TipoExportacion);
        for (int k = 0; k < posiciones; ++k) {
            // Codes are looked up by the position's number, not its name: the position named "0"
            // is searched as "10". A position without a code is still written, labelled with its
            // own name, so that the columns stay complete.
            const int codigo = PosicionCodigoDefinicion(estudio_, v, numfmt::IntToStr(k + 1));
            subvariable(var.Nombre() + "_" + kPosiciones[k], k,
                        codigo >= 0 ? var.EtiquetaCodigoDirecta(codigo) : std::string(kPosiciones[k]));
        }
        return;
    }
    // One clash changes the prefix for the whole variable, which keeps its subvariables named
    // alike. If P1 has codes 1 and 2 and a numeric P1_2 exists, the names become P1_C_1 and
    // P1_C_2. A clash with another multiple variable does not count.
    std::string prefijo = var.Nombre() + "_";
    for (int k = 0; k < var.NumCodigos(); ++k) {
        const std::string definicion = var.DefinicionCodigo(k);
        // A ";" or "_" marks a definition that groups values. The search stops at the first one,
        // so the variable enters the list once; its lines are still written below, and
        // ExportarEstructura reports it.
        if (definicion.find_first_of(";_") != std::string::npos) {
            agrupadas_.push_back(var.Nombre());
            break;
        }
        const TVariable* otra = estudio_.Variable(estudio_.IndiceVariable(var.Nombre() + "_" + definicion));
        if (otra && otra->TipoVisual() != 2) prefijo = var.Nombre() + "_C_";
    }
    for (int k = 0; k < var.NumCodigos(); ++k)
        subvariable(prefijo + var.DefinicionCodigo(k), k, var.EtiquetaCodigoDirecta(k));
}

bool TImpExpEstruct::ExportarEstructura(const std::string& fichero) {
    const bool binario = Preguntar("¿Desea guardar las variables múltiples en formato binario (0/1)?", "") == kRespuestaSi;
    // The text is complete before the file is touched, and building it also fills the grouped
    // names checked further down.
    const std::string texto = TextoEstructura(binario);
    if (!files::WriteFileAtomically(fichero, texto)) {
        MostrarError(Traducir("No se puede crear el fichero") + " " + fichero, kTituloExportarEstructura);
        return false;
    }
    // Checked after the write, so the structure file remains, but the data are not offered. With
    // ten names the message shows the first eight and then "...".
    if (!agrupadas_.empty()) {
        std::string m = Traducir("Se han encontrado variables con códigos que contienen agrupaciones:") + "\r\r";
        for (std::size_t i = 0; i < agrupadas_.size() && i < kMaxAgrupadasMostradas; ++i) m += agrupadas_[i] + "\r";
        if (agrupadas_.size() > kMaxAgrupadasMostradas) m += "...\r";
        m += "\r           - " + Traducir("La importación no ha finalizado con éxito") + " -";
        MostrarError(m, "Códigos no válidos");
        return false;
    }
    // Just the last extension changes: "a.v2.str" gives "a.v2.txt".
    const std::string datos = std::filesystem::path(fichero).replace_extension(".txt").string();
    // Declining the data counts as success, because the structure is already written.
    if (Preguntar(Traducir("¿ Desea guardar también los datos en el fichero ?") + "\r[ " + datos + " ]",
                  kTituloExportarEstructura) != kRespuestaSi)
        return true;
    return ExportarDatos(datos);
}
