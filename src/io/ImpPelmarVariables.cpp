// The variables file: name, base and variable lines, each variable's block
// of codes and marks, and the pending format, synonym and mark lines.
#include <algorithm>
#include <optional>

#include "io/ImpPelmar.h"
#include "io/ImpPelmarFichero.h"
#include "model/Misc.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

constexpr int kTipoCategorica = tipo_pelmar::kCategorica;
constexpr int kTipoMultiple = tipo_pelmar::kMultiple;
constexpr int kTipoNumerica = tipo_pelmar::kNumerica;
constexpr int kTipoAlfanumerica = tipo_pelmar::kAlfanumerica;
constexpr int kTipoFecha = tipo_pelmar::kFecha;
constexpr int kTipoHora = tipo_pelmar::kHora;
constexpr int kTipoExpresion = tipo_pelmar::kExpresion;
constexpr int kTipoVirtual = tipo_pelmar::kVirtual;
// Not the type of a variable that gets created: CrearVariables splits it into a date and a time.
constexpr int kTipoFechaHora = kTipoFechaHoraPelmar;
constexpr std::size_t kMaxTexto = 1024;
constexpr int kMaxAnchoNumerico = 15;
constexpr std::size_t kCodigosPorBloque = 8;
// Variables are reserved for at the rate of one per so many bytes of the file, up to a cap.
constexpr std::size_t kBytesPorVariable = 128;
constexpr std::size_t kMaxReserva = 20000;

bool Empieza(std::string_view t, std::string_view prefijo) { return t.starts_with(prefijo); }

// A code definition of the file as its variable's type reads it: for
// categorical, multiple and numeric variables a lone "." "&" or "-" is 10, 12
// or 11 and a letter that is no condition's variable name is its number
// (A = 13); "," is the list separator and an empty definition 99999.
void DefinicionDeTipo(std::string& d, int tipo) {
    // A lone digit, the most common, stays.
    if (d.size() == 1 && d.front() >= '0' && d.front() <= '9') return;
    // "A" is character 65, and 65 - 52 = 13. A bracket in the text means a condition such as
    // SEXO(1), which keeps its letters.
    if (tipo == kTipoCategorica || tipo == kTipoMultiple || tipo == kTipoNumerica) {
        if (d == ".") d = "10";
        else if (d == "&") d = "12";
        else if (d == "-") d = "11";
        else if (!d.empty() && d.front() >= 'A' && d.front() <= 'Z' && d.find_first_of("([{") == std::string::npos)
            d = std::to_string(d.front() - 52);
    }
    // The empty test comes after the conversions above and holds for variables of any type.
    if (d.empty()) d = "99999";
    else if (d.find(',') != std::string::npos) std::replace(d.begin(), d.end(), ',', TMisc::SeparadorLista().front());
}

// 0 stands for a width not fixed by the type; numeric and alphanumeric variables receive theirs
// from the format in CrearVariables.
int AnchoDeTipo(int tipo, bool fechaSurelo, bool mitadHora) {
    switch (tipo) {
        case kTipoCategorica: return 1;
        case kTipoMultiple: return 2;
        case kTipoFecha: return fechaSurelo ? 8 : 6;
        case kTipoHora: return mitadHora ? 4 : 6;
        default: return 0;
    }
}

}  // namespace


// Fails only when the file cannot be opened; problems in its lines go to the report and reading
// goes on. fichas_ runs parallel to the study's variables, so position v describes variable v, and
// nombres_ leads from an upper-cased name to that same v.
bool TImpPelmar::LeerVariables(const std::string& fichero) {
    if (!lineas_.Abrir(fichero)) {
        MostrarError(Traducir("No se puede abrir el fichero") + " " + fichero, kTituloImportarVariablesPelmar);
        return false;
    }
    Informar(Traducir("Importando variables..."));
    Informar("");
    fichas_.clear();
    nombres_.Vaciar();
    // A file of 1,280,000 bytes reserves for 10,000 variables on top of those the study already
    // has.
    const std::size_t reserva =
        static_cast<std::size_t>(Estudio().NumVariables()) + std::min(lineas_.Tamano() / kBytesPorVariable, kMaxReserva);
    fichas_.reserve(reserva);
    nombres_.Reservar(reserva);
    // Variables already in the study are entered first, so that a repeated name is noticed and
    // references in the file can find them.
    for (int v = 0; v < Estudio().NumVariables(); ++v) {
        fichas_.push_back({Estudio().NombreVariable(v)});
        nombres_.Anadir(cp1252::Upper(Estudio().NombreVariable(v)), v);
    }
    // Has to be set before reading starts, because the callback below uses it to fetch the last
    // line read.
    ultimaPosicion_ = 0;
    LeerNivelSuperiorPelmar(
        [this](std::string_view& linea) {
            const bool hay = LeerLinea(linea);
            // The block's lines may read over the reader's room.
            if (lineas_.UltimaSinNulos()) linea = nivelSuperior_.assign(linea);
            // The top level stops after ".end" or at the file's end, and tests the last line read.
            if (!hay || linea.starts_with(".end")) ultimaLinea_ = lineas_.LineaEn(ultimaPosicion_).substr(0, 4);
            return hay;
        },
        ultimaLinea_, 6, textos_, informe_,
        [this](std::string_view linea, const std::string& nombre) { LineaBase(linea, nombre); },
        [this](std::string_view linea, const std::string& nombre, PendientePelmar& pendiente) {
            LineaVariable(linea, nombre, pendiente);
        });
    return true;
}

void TImpPelmar::LineaBase(std::string_view linea, const std::string& nombre) {
    // A total base is left out before any translation.
    const std::string_view condicion = CondicionBasePelmar(linea);
    if (Empieza(condicion, "TOTAL") || nombre == "BASE TOTAL") return;
    // The text as written is kept apart from its translation so that the message can quote it.
    const std::string escrita = Oem(condicion);
    const std::string traducida = TraducirCondicion(escrita);
    TEstudi& e = Estudio();
    // The order of the two tests matters: the last base is the one just added only if AnadirBase
    // succeeded.
    if (!e.AnadirBase(nombre, traducida) || e.DefinicionBase(e.NumBases() - 1) == "0=1")
        Informar(Traducir("ERROR: En la definición de la base") + " " + nombre + " \"" + escrita + "\"");
}

// Settles the variable's type from its line, its block and the pending lines, then creates it. "+"
// in column 20 outranks everything, then comes a mark in the block, then the special names of
// kModoSurelo, then the pending format, and last the way the column is written.
void TImpPelmar::LineaVariable(std::string_view linea, const std::string& nombre, PendientePelmar& pendiente) {
    // After "+" the rest of the line is a formula, so it has neither column nor label to read.
    const bool mas = linea.size() >= 20 && linea[19] == '+';
    // Only digits and a leading "'" count in the column: its bytes need no decoding.
    const std::string_view columna = mas ? std::string_view() : SinBlancosFinales(Columnas(linea, 20, 24));
    const std::string etiqueta = mas ? std::string() : Oem(SinBlancosFinales(DesdeColumna(linea, 26)));
    // Kept upper-cased as written, looked up trimmed as well.
    std::string clave = cp1252::Upper(nombre);
    // A view into clave, so clave must not change while it is in use.
    const std::string_view recortada = SinBlancos(clave);
    const bool repetida = recortada.size() == clave.size() ? nombres_.Buscar(clave) >= 0
                                                           : IndiceVariablePelmar(recortada) >= 0;
    if (repetida) Informar(Traducir("Variable repetida") + " " + nombre);
    int tipo = 0;
    if (Modo == kModoSurelo && nombre == "FECHA") tipo = kTipoFecha;
    if (Modo == kModoSurelo && (nombre == "HORA INICIAL" || nombre == "HORA FINAL")) tipo = kTipoHora;
    // The block is read even for a repeated name or a synonym, which create nothing; otherwise its
    // code lines would reach the top level and be reported as lines without a variable name.
    LeerBloqueCodigos();
    const Bloque& bloque = bloque_;
    if (bloque.marca != 0) tipo = bloque.marca;
    if (mas) tipo = kTipoExpresion;
    if (tipo == 0) {
        // With a format, a "'" in it means numeric and its absence alphanumeric. Without one, an
        // empty column is virtual, "'12" multiple and "12" categorical.
        if (pendiente.formato)
            tipo = pendiente.formato->find('\'') != std::string::npos ? kTipoNumerica : kTipoAlfanumerica;
        else
            tipo = columna.empty() ? kTipoVirtual : columna.front() == '\'' ? kTipoMultiple : kTipoCategorica;
    }
    if (pendiente.sinonimo || repetida) return;
    if (tipo == kTipoExpresion) {
        const int v = Crear(nombre, clave, tipo, etiqueta, true);
        // The formula is stored decoded but untranslated.
        if (v >= 0) fichas_[static_cast<std::size_t>(v)].formula = Oem(DesdeColumna(linea, 21));
        return;
    }
    CrearVariables(nombre, clave, tipo, columna, etiqueta, pendiente);
}

// Fills bloque_, which is reused from variable to variable and therefore emptied first. codigos
// and propios grow together, one entry each per code, and Crear depends on that.
void TImpPelmar::LeerBloqueCodigos() {
    Bloque& bloque = bloque_;
    bloque.codigos.clear();
    bloque.propios.clear();
    bloque.marca = 0;
    std::string_view linea;
    while (LeerLinea(linea)) {
        if (linea.empty()) continue;
        // A code line (a blank first) never ends the block.
        if (linea.front() == ' ') {
            // Room for a usual block at once (the list may have gone to the last variable).
            if (bloque.codigos.capacity() == 0) bloque.codigos.reserve(kCodigosPorBloque);
            CodigoPelmar& c = bloque.codigos.emplace_back();
            textos_.OemEn(EtiquetaCodigoPelmar(linea), c.etiqueta);
            textos_.OemEn(DefinicionCodigoPelmar(linea), c.definicion);
            // Marks the definition as still raw: Crear converts it once the type is known, which
            // may be settled by a mark further down the block.
            bloque.propios.push_back(true);
            continue;
        }
        // A line "=NAME" appends the codes of a variable that is already known. It must be tested
        // before FinDeBloquePelmar, which would take "=" for the start of another variable.
        if (linea.front() == '=') {
            const std::string origen = Oem(SinBlancos(linea.substr(1)));
            const int v = IndiceVariablePelmar(origen);
            if (v < 0) {
                Informar(Traducir("No se pueden repetir códigos de") + " " + origen);
                continue;
            }
            for (const CodigoPelmar& c : Ficha(v).codigos) {
                // These definitions were already converted for their own variable, so they are
                // flagged false and Crear leaves them alone.
                bloque.codigos.push_back({c.etiqueta, c.definicion.empty() ? "99999" : c.definicion});
                bloque.propios.push_back(false);
            }
            continue;
        }
        // The line belongs to the top level, so it is handed back to be read again there.
        if (FinDeBloquePelmar(linea)) {
            RetrocederLinea();
            break;
        }
        // If the block has several marks the last one counts; a line that is no mark gives 0 and
        // does not disturb an earlier one.
        if (const int marca = TipoDeMarcaPelmar(Oem(linea.substr(0, 3)))) bloque.marca = marca;
    }
}

void TImpPelmar::CrearVariables(const std::string& nombre, std::string_view clave, int tipo, std::string_view columna,
                                const std::string& etiqueta, const PendientePelmar& pendiente) {
    // A date with time becomes two variables, the second named with a "*" added. The first call
    // copies the block's codes and the second takes them, so their order cannot be swapped without
    // moving the last argument too.
    if (tipo == kTipoFechaHora) {
        const int fecha = Crear(nombre, clave, kTipoFecha, etiqueta, false);
        const int hora = Crear(nombre + "*", std::string(clave) + "*", kTipoHora, etiqueta, true);
        // Crear can enlarge fichas_, so indexes are kept across the two calls and entries are
        // reached afterwards.
        if (fecha >= 0) FijarColumna(fecha, columna, 0);
        if (hora < 0) return;
        fichas_[static_cast<std::size_t>(hora)].mitadHora = true;
        fichas_[static_cast<std::size_t>(hora)].ancho = AnchoDeTipo(kTipoHora, false, true);
        // With the date in column 10, the time is read from column 17.
        FijarColumna(hora, columna, 7);
        return;
    }
    const int v = Crear(nombre, clave, tipo, etiqueta, true);
    // A virtual variable has no column, and FijarColumna would report it as an error.
    if (v < 0 || tipo == kTipoVirtual) return;
    FichaPelmar& f = fichas_[static_cast<std::size_t>(v)];
    if (tipo == kTipoNumerica || tipo == kTipoAlfanumerica) {
        // The width is the number of characters in the format, limited to 15 for a numeric
        // variable; a numeric variable typed by a mark alone, with no format, gets 0.
        int ancho = pendiente.formato ? static_cast<int>(cp1252::Length(*pendiente.formato)) : 0;
        if (tipo == kTipoNumerica) ancho = std::min(ancho, kMaxAnchoNumerico);
        f.ancho = ancho;
        Estudio().Variable(v)->TamCampo = ancho;
    }
    // The type is multiple only when LineaVariable saw a "'" at the front, so there is a character
    // to drop and substr stays within the text.
    FijarColumna(v, tipo == kTipoMultiple ? columna.substr(1) : columna, 0);
}

// Creates the variable in the study and its entry in fichas_, and returns its index or -1. ultima
// says that no other variable will need the block's codes.
int TImpPelmar::Crear(const std::string& nombre, std::string_view clave, int tipo, const std::string& etiqueta,
                      bool ultima) {
    const int v = CrearVariablePelmar(nombre, tipo, etiqueta);
    if (v < 0) return -1;
    // Cuts or extends the list to v entries so that the new one lands at position v, matching the
    // study.
    fichas_.resize(static_cast<std::size_t>(v));
    FichaPelmar& ficha = fichas_.emplace_back();
    ficha.nombre = nombre;
    ficha.ancho = AnchoDeTipo(tipo, Modo == kModoSurelo && nombre == "FECHA", false);
    // The last variable of the block takes its list whole.
    if (ultima)
        ficha.codigos.swap(bloque_.codigos);
    else
        ficha.codigos = bloque_.codigos;
    // propios stays in bloque_ when the codes are swapped out, and its positions still match.
    // Converting the variable's own list leaves the block's raw definitions intact for a second
    // variable of another type.
    for (std::size_t i = 0; i < ficha.codigos.size(); ++i)
        if (bloque_.propios[i]) DefinicionDeTipo(ficha.codigos[i].definicion, tipo);
    // From here on, later lines can refer to this variable or be found to repeat it.
    nombres_.Anadir(clave, v);
    return v;
}

// A column that is not a plain number leaves 0 and a message in the report; the variable itself
// remains.
void TImpPelmar::FijarColumna(int variable, std::string_view texto, int desplazamiento) {
    int columna = 0;
    FichaPelmar& f = fichas_[static_cast<std::size_t>(variable)];
    if (NumeroNatural(texto, columna)) {
        f.columna = columna + desplazamiento;
        return;
    }
    f.columna = 0;
    Informar(Traducir("Error: Posición de la variable") + " " + f.nombre);
}

int CrearVariablePelmar(const std::string& nombre, int tipo, const std::string& etiqueta) {
    TEstudi& e = EstudioActual();
    std::string legible;
    // The study receives this name, while the entry made by Crear keeps the one written in the
    // file.
    e.NombreLegible(nombre, legible);
    const int v = e.CrearVariable(legible, tipo);
    if (v < 0) return v;
    TVariable* variable = e.Variable(v);
    // A label the study does not accept is shortened to kMaxTexto rather than dropped.
    if (TVariable::TextoValido(etiqueta))
        variable->SetTexto(etiqueta);
    else
        variable->SetTexto(cp1252::Left(etiqueta, kMaxTexto));
    return v;
}

void InformarLineaDesconocida(std::string_view linea, const TTextosPelmar& textos, TInformePelmar& informe) {
    informe.Anadir(Traducir("Línea desconocida") + ": " + textos.Oem(linea));
}

// Expects decoded text: the caller cuts three raw bytes and then decodes them, so a mark with "Ö"
// can be longer than three bytes here. 0 means no mark.
int TipoDeMarcaPelmar(std::string_view tres) {
    if (tres == ".*M") return kTipoFecha;
    if (tres == ".*L") return kTipoHora;
    if (tres == ".*D") return kTipoFechaHora;
    for (std::string_view numerica : {".*Ö", ".*R", ".*U", ".*I", ".*ö"})
        if (tres == numerica) return kTipoNumerica;
    return 0;
}

// Two forms count: a closing parenthesis with one or two blanks before "FILTRO", unless "+" in
// column 20 makes the line an expression, or "FILTRO" on the line named BASE TOTAL.
bool EsLineaBasePelmar(std::string_view linea, std::string_view nombre) {
    // Either form needs "FILTRO" past column 20.
    if (linea.find("FILTRO", 20) == std::string_view::npos) return false;
    const bool mas = linea.size() >= 20 && linea[19] == '+';
    const auto despues = [&](std::string_view texto) { return linea.find(texto, 20) != std::string_view::npos; };
    return (!mas && (despues(") FILTRO") || despues(")  FILTRO"))) || (despues("FILTRO") && nombre == "BASE TOTAL");
}

// "SEXO(1) FILTRO" from column 20 gives "SEXO(1)"; without the word, the whole rest of the line is
// the condition.
std::string_view CondicionBasePelmar(std::string_view linea) {
    const std::string_view condicion = SinBlancosFinales(DesdeColumna(linea, 20));
    return SinBlancos(condicion.substr(0, condicion.find("FILTRO")));
}

// A line starting with neither "." nor a blank is the next variable or base. Other "." lines stay
// in the block, as marks, and an empty line does not end it.
bool FinDeBloquePelmar(std::string_view linea) {
    return Empieza(linea, ".fmt") || Empieza(linea, ".rad") || Empieza(linea, ".syn") || Empieza(linea, ".end") ||
           (!linea.empty() && linea.front() != '.' && linea.front() != ' ');
}

// Column 1 is the blank that identifies a code line, so the label starts at 2.
std::string_view EtiquetaCodigoPelmar(std::string_view linea) { return SinBlancosFinales(Columnas(linea, 2, 21)); }

std::string_view DefinicionCodigoPelmar(std::string_view linea) { return SinBlancos(DesdeColumna(linea, 22)); }

// Sorts the lines into bases, variables and pending lines, and leaves the work to the callbacks.
// ultima must stay a reference: leer may update the text behind it during the loop, as
// LeerVariables does, and it is tested only after the loop.
void LeerNivelSuperiorPelmar(const std::function<bool(std::string_view&)>& leer, const std::string& ultima,
                             int columnaFormato, const TTextosPelmar& textos, TInformePelmar& informe,
                             const std::function<void(std::string_view, const std::string&)>& base,
                             const std::function<void(std::string_view, const std::string&, PendientePelmar&)>& variable,
                             bool avisarDesconocidas) {
    PendientePelmar pendiente;
    std::string_view linea;
    const auto sinNombre = [&] {
        informe.Anadir(Traducir("Error: No encontrado nombre de variable:"));
        informe.Anadir(textos.Oem(linea));
    };
    while (leer(linea)) {
        if (Empieza(linea, ".end")) break;
        if (linea.empty()) continue;
        if (Empieza(linea, ".fmt")) {
            // A format still waiting means no variable came after it; that is reported, and the
            // new format takes its place.
            if (pendiente.formato) sinNombre();
            pendiente.formato = textos.Oem(DesdeColumna(linea, columnaFormato));
        } else if (Empieza(linea, ".syn")) {
            pendiente.sinonimo = true;
        } else if (linea.front() == '.') {
            // ".rad" is a known line with no effect here, so it raises no warning.
            if (avisarDesconocidas && !Empieza(linea, ".rad")) InformarLineaDesconocida(linea, textos, informe);
        } else if (linea.front() == ' ') {
            sinNombre();
        } else {
            const std::string nombre = textos.Oem(SinBlancosFinales(Columnas(linea, 1, 19)));
            // A base does not use up the pending lines; they wait for the next variable.
            if (EsLineaBasePelmar(linea, nombre)) {
                base(linea, nombre);
                continue;
            }
            variable(linea, nombre, pendiente);
            // Format and synonym apply to one variable only.
            pendiente = {};
        }
    }
    if (!Empieza(ultima, ".end")) informe.Anadir(Traducir("Error: No encontrado el final del fichero") + " (.end...)");
}
