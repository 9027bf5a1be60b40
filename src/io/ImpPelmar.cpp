/*
 * Runs an import from the variables file to the finished study and answers the look-ups made along
 * the way. Importar reads variables, then data, then finishes the study, all on a new one that the
 * other methods reach through Estudio. Staged columns and codes sit in fichas_ under the same
 * index as the study's variable, so the two must stay in step. A condition being parsed receives
 * this object and asks PorNombre or PorColumna for the column, width and class it refers to.
 */
#include "io/ImpPelmar.h"

#include <filesystem>
#include <system_error>

#include "platform/Cp1252.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

bool MismoNombreAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The cast is needed because tolower is undefined for negative values, which accented
        // bytes would be where char is signed.
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (std::tolower(x) != std::tolower(y)) return false;
    }
    return true;
}

ClaseColumna ClaseDeTipo(int tipo) {
    switch (tipo) {
        case tipo_pelmar::kCategorica: return ClaseColumna::Categorica;
        case tipo_pelmar::kMultiple: return ClaseColumna::Multiple;
        case tipo_pelmar::kNumerica: case tipo_pelmar::kOrdinal: return ClaseColumna::Numerica;
        // Dates, times and texts end here, as does the 0 that Tipo gives for a variable that does
        // not exist.
        default: return ClaseColumna::Otra;
    }
}

}  // namespace

bool EsEtiquetaNoContesta(std::string_view etiqueta) {
    const std::string e = cp1252::Upper(etiqueta);
    return e == "N/C" || e == "N/S,N/C" || e == "NS/NC";
}

std::string FicheroCompaneroPelmar(const std::string& datos, const std::string& sufijo) {
    const std::filesystem::path ruta(datos);
    // "encuesta.dat" with "VAR.BAR" gives "encVAR.BAR".
    const std::string nombre = cp1252::Left(ruta.filename().string(), 3) + sufijo;
    const std::filesystem::path carpeta = ruta.parent_path();
    const std::filesystem::path exacto = carpeta / nombre;
    std::error_code ec;
    if (std::filesystem::exists(exacto, ec)) return exacto.string();
    // An empty folder means the current one, which the iterator needs as ".". With the error code,
    // a folder that cannot be listed ends the search instead of throwing.
    for (std::filesystem::directory_iterator it(carpeta.empty() ? "." : carpeta, ec), fin; !ec && it != fin;
         it.increment(ec))
        if (MismoNombreAscii(it->path().filename().string(), nombre)) return (carpeta / it->path().filename()).string();
    // With no match the exact path is returned all the same, so a result does not mean that the
    // file exists.
    return exacto.string();
}

TImpPelmar::TImpPelmar(TInformePelmar& informe) : informe_(informe), textos_(TTextosPelmar::DelAjuste()) {}

// Asked afresh at each call, because the current study changes during Importar; a kept reference
// could point to the wrong one.
TEstudi& TImpPelmar::Estudio() const { return EstudioActual(); }

int TImpPelmar::Tipo(int variable) const {
    const TVariable* v = Estudio().Variable(variable);
    return v ? v->TipoVisual() : 0;
}

std::string TImpPelmar::NombreEntreComillas(int variable) const {
    return "\"" + Estudio().NombreVariable(variable) + "\"";
}

bool TImpPelmar::Importar(const std::string& datos, std::uint8_t modo) {
    Modo = modo;
    TEstudi nuevo;
    {
        // The inner block ends the showing before the swap. Were nuevo still the current study
        // there, it would be swapped with itself and the import lost.
        EstudioMostrado mostrado(nuevo);
        variablesLeidas_ = LeerVariables(FicheroCompaneroPelmar(datos, "VAR.BAR"));
        // The data is not read when the variables failed, and variablesLeidas_ lets the caller
        // tell the two failures apart.
        if (!variablesLeidas_ || !LeerDatos(datos)) return false;
        TerminarEstudio();
    }
    EstudioActual().Intercambiar(nuevo);
    EstudioActual().Modificado = true;
    Informar(Traducir("Importación terminada."));
    return true;
}

bool TImpPelmar::LeerLinea(std::string_view& linea) {
    const bool hay = lineas_.LeerLinea(linea);
    // The end test looks at an unterminated last line too: where it starts is kept.
    if (hay || !linea.empty()) ultimaPosicion_ = lineas_.PosicionLinea();
    return hay;
}

int TImpPelmar::NumCodigos(int variable) const { return static_cast<int>(Ficha(variable).codigos.size()); }

// The index must lie between 0 and NumCodigos - 1; it is not checked here.
std::string TImpPelmar::EtiquetaCodigo(int variable, int indice) const {
    return Ficha(variable).codigos[static_cast<std::size_t>(indice)].etiqueta;
}

std::string TImpPelmar::DefinicionCodigo(int variable, int indice) const {
    return std::string(SinBlancos(Ficha(variable).codigos[static_cast<std::size_t>(indice)].definicion));
}

void TImpPelmar::PonerCodigo(int variable, int indice, const std::string& definicion, const std::string& etiqueta) {
    std::vector<CodigoPelmar>& codigos = fichas_[static_cast<std::size_t>(variable)].codigos;
    CodigoPelmar codigo{etiqueta, definicion.empty() ? "99999" : definicion == "." ? "10" : definicion};
    // A negative index appends too. With three codes, index 7 stores the new one at 3, not at 7.
    if (indice >= 0 && static_cast<std::size_t>(indice) < codigos.size())
        codigos[static_cast<std::size_t>(indice)] = std::move(codigo);
    else
        codigos.push_back(std::move(codigo));
}

int TImpPelmar::VariableEnColumna(int columna) const {
    for (std::size_t v = 0; v < fichas_.size(); ++v) {
        const FichaPelmar& f = fichas_[v];
        // A field at column 5 with width 3 covers 5, 6 and 7. The first test leaves out variables
        // without a column, which hold 0.
        if (f.columna > 0 && f.columna <= columna && columna < f.columna + f.ancho) return static_cast<int>(v);
    }
    return -1;
}

int TImpPelmar::IndiceVariablePelmar(std::string_view nombre) const {
    // Trimmed and upper-cased because nombres_ keeps its keys upper-cased.
    return nombres_.Buscar(cp1252::Upper(SinBlancos(nombre)));
}

bool TImpPelmar::PorNombre(std::string_view nombre, ReferenciaPelmar& r) const {
    const int v = IndiceVariablePelmar(nombre);
    if (v < 0) return false;
    r.columna = Ficha(v).columna;
    r.clase = ClaseDeTipo(Tipo(v));
    if (r.clase != ClaseColumna::Numerica) return true;
    // The width comes from the first variable that covers the column, which need not be the named
    // one. When none does, the result is false although columna and clase are already set.
    const int cubre = VariableEnColumna(r.columna);
    if (cubre < 0) return false;
    r.ancho = Ficha(cubre).ancho;
    return true;
}

bool TImpPelmar::PorColumna(int columna, bool multiple, ReferenciaPelmar& r) const {
    r.columna = columna;
    // An explicit multiple wins over whatever variable lies on the column, and r.ancho stays as
    // the caller had it.
    if (multiple) {
        r.clase = ClaseColumna::Multiple;
        return true;
    }
    const int cubre = VariableEnColumna(columna);
    r.clase = cubre < 0 ? ClaseColumna::Categorica : ClaseDeTipo(Tipo(cubre));
    if (cubre >= 0) r.ancho = Ficha(cubre).ancho;
    return true;
}

bool TImpPelmar::EsCondicion(const std::string& definicion) const {
    bool cumple = false;
    return EvaluarCondicion(definicion, cumple, nullptr);
}

bool TImpPelmar::EvaluarCondicion(const std::string& condicion, bool& cumple, const std::string* registro) const {
    TCondicionPelmar c;
    cumple = false;
    if (!c.Analizar(condicion, *this)) return false;
    // The result says the text parses; whether it holds goes to cumple alone, so callers must look
    // at both.
    cumple = registro && c.Cumple(*registro);
    return true;
}

bool TImpPelmar::EsCodigoCaracter(const std::string& definicion, const std::string* registro, bool& cumple) const {
    int columna = 0;
    char caracter = 0;
    cumple = false;
    // The "::" reaches the free function, which the member of the same name hides.
    if (!::EsCodigoCaracter(definicion, columna, caracter)) return false;
    // "25(X)" looks at index 24, so the record needs at least 25 characters. The bounds are tested
    // before the character is read.
    cumple = registro && static_cast<std::size_t>(columna) <= registro->size() && columna > 0 &&
             (*registro)[static_cast<std::size_t>(columna - 1)] == caracter && caracter != '&';
    return true;
}
