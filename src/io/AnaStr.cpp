/*
 * Turns a structure text into a study by recursive descent. TAnaStr holds the results and a fresh
 * work study for each run; TAnalizadorStr keeps one symbol ahead in sim_, and its section methods
 * use the shared readers here for lists, key bodies and values. The first error is stored in
 * TAnaStr and stops the reading, after which the loops end on error_. Only a create run with a
 * target and no error hands the work study over, so a failed run leaves the target as it was.
 */
#include "io/AnaStr.h"

#include <algorithm>
#include <array>

#include "io/AnaStrAnalizador.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kTituloImportacion = "Importación de datos";
constexpr int kErrorGeneral = 26;
constexpr int kErrorVersion = 28;

// The position is the error number, so entries may not be moved or removed; the empty texts hold
// places 25 and 32.
constexpr std::array<const char*, 38> kMensajes = {
    "Error en la definición de props. de Fuente (Estudio - Visualización)",
    "Error en la definición de de props. de Gráficos (Estudio - Visualización)",
    "Error en la definición de de props. de Otros (Estudio - Visualización)",
    "Error en la definición de props. Generales (Estudio)",
    "Error en la definición de props. de Página (Estudio)",
    "Error en la definición de Bases (Estudio - Tabulación)",
    "Error en la definición de Alineación (Estudio - Tabulación)",
    "Error en la definición de Ponderación (Estudio - Tabulación)",
    "Error en la definición de props. de Estadísticos básicos (Estudio - Tabulación)",
    "Error en la definición de props. de Variables múltiples (Estudio - Tabulación)",
    "Error en la definición de props. de Vars. no codificadas (Estudio - Tabulación)",
    "Error en la definición de props. de Base de Cálculo (Estudio - Tabulación)",
    "Error en la definición de props. de Eliminar (Estudio - Tabulación)",
    "Error en la definición de props. de Mostrar (Estudio - Tabulación)",
    "Error en la definición de props. de Variable",
    "Error en la definición de Códigos de Variable",
    "Error en la definición de Saltos de Variable",
    "Error en la definición de Filtros de Variable",
    "Error en la definición de Controles de Variable",
    "Error en la definición de props. Grabación de Variable",
    "Error en la definición de props. Generales de Variable",
    "Error en la definición de Rangos de Variable",
    "Error en la definición de props. de Tabulación",
    "Error en la definición de props. de Visualización del Estudio",
    "Error en la definición de Ordenación de Códigos de la Variable",
    "",
    "Error general",
    "Error: el tipo de las variables no es correcto",
    "Versión incorrecta de fichero",
    "Definición de número incorrecta",
    "Definición de columna de variable incorrecta",
    "Error en la definición de Marcas de clase de Variable",
    "",
    "El grupo especificado no existe",
    "Definición de grupo incorrecta",
    "Valor de código incorrecto para el tipo de código esperado",
    "Error en la definición de códigos comunes",
    "La variable no ha sido definida todavía",
};

// The progress display of one run, ended on every path.
class ProgresoAnalisis {
public:
    ProgresoAnalisis(int modo, int total) {
        TformBarPro::Iniciar(modo == TAnaStr::kCrear ? "Creando el estudio" : "Analizando el fichero", total);
    }
    ~ProgresoAnalisis() { TformBarPro::Terminar(); }
    ProgresoAnalisis(const ProgresoAnalisis&) = delete;
    ProgresoAnalisis& operator=(const ProgresoAnalisis&) = delete;
};

}  // namespace

std::string MensajeErrorAnaStr(int numero) {
    // Valid numbers run from 0 to 37. The test comes before the cast, which would turn a negative
    // number into a huge index.
    if (numero < 0 || numero >= static_cast<int>(kMensajes.size())) return {};
    return kMensajes[static_cast<std::size_t>(numero)];
}

TAnaStr::TAnaStr(TEstudi* destino) : destino_(destino), trabajo_(std::make_unique<TEstudi>()) {}

TAnaStr::~TAnaStr() = default;

bool TAnaStr::HayColumnas() const {
    return std::any_of(columnas_.begin(), columnas_.end(), [](const auto& c) { return c.first != 0; });
}

void TAnaStr::AnalizarTexto(const std::string& texto, int modo, int totalProgreso) {
    // Each run starts from an empty study and cleared results, so nothing of an earlier run mixes
    // in.
    trabajo_ = std::make_unique<TEstudi>();
    columnas_.clear();
    hayError_ = false;
    // Zero is also the number of the font section's error, so hayError_, and not numError_, tells
    // whether a run failed.
    numError_ = inicioError_ = finError_ = lineaError_ = 0;
    ProgresoAnalisis progreso(modo, totalProgreso);
    TAnalizadorStr(*this, *trabajo_, texto).Ejecutar();
    if (hayError_ || modo != kCrear || !destino_) return;
    // The target takes the whole definition; the options the study file
    // cannot hold stay with it until it is saved.
    destino_->Intercambiar(*trabajo_);
    destino_->Modificado = true;
}

bool TAnaStr::AnalizarFichero(const std::string& nombre, int modo) {
    std::string bytes;
    if (!files::ReadWholeFile(nombre, bytes)) {
        // An unreadable file returns before AnalizarTexto, so the results of the previous run
        // stay.
        MostrarError(Traducir("Error al cargar fichero") + " " + nombre, kTituloImportacion);
        return false;
    }
    const std::string texto = cp1252::DecodeTextFile(bytes);
    const int lineas = static_cast<int>(std::count(texto.begin(), texto.end(), '\n'));
    // A text with three line ends gives a total of 3; one with none still gives 1.
    AnalizarTexto(texto, modo, std::max(lineas, 1));
    // True says only that the analysis ran; whether the text was correct is told by HayError.
    return true;
}

TAnalizadorStr::TAnalizadorStr(TAnaStr& anaStr, TEstudi& trabajo, std::string_view texto)
    : anaStr_(anaStr), trabajo_(trabajo), lexico_(texto) {
    lexico_.AlPasarLinea = [] { TformBarPro::Avanzar(); };
}

void TAnalizadorStr::Siguiente() {
    // After an error the lexer is not called again, so the methods can unwind through here without
    // reading on.
    if (error_) {
        sim_ = SimboloStr{};
        return;
    }
    // The lexer returns 0 for a good symbol, otherwise the error number to keep.
    if (const int numero = lexico_.Siguiente(sim_)) Error(numero);
}

bool TAnalizadorStr::Esperar(TipoSimbolo t, int error) {
    if (!Es(t)) {
        Error(error);
        return false;
    }
    // True means only that the expected symbol was there: this read of the next one may itself set
    // error_.
    Siguiente();
    return true;
}

TAnalizadorStr::Lugar TAnalizadorStr::LugarActual() const { return {sim_.inicio, sim_.fin, lexico_.Lineas()}; }

void TAnalizadorStr::Error(int numero) { ErrorEn(numero, LugarActual()); }

void TAnalizadorStr::ErrorEn(int numero, const Lugar& lugar) {
    // The first error wins; calls made later, while the methods unwind, change nothing.
    if (error_) return;
    error_ = true;
    anaStr_.hayError_ = true;
    anaStr_.numError_ = numero;
    anaStr_.inicioError_ = static_cast<int>(lexico_.Caracter(lugar.inicio));
    anaStr_.finError_ = static_cast<int>(lexico_.Caracter(lugar.fin));
    anaStr_.lineaError_ = lugar.linea;
    // With the columns cleared HayColumnas is false, so no data are offered after a failed run.
    anaStr_.columnas_.clear();
    sim_ = SimboloStr{};
}

bool TAnalizadorStr::LeerTexto(int error, std::string& texto) {
    if (!Es(TipoSimbolo::Cadena)) {
        Error(error);
        return false;
    }
    texto = sim_.texto;
    Siguiente();
    return true;
}

bool TAnalizadorStr::LeerValor(const ClaveStr& clave, int error, ValorStr& valor) {
    if (clave.tipo == TipoValorStr::Texto) return LeerTexto(error, valor.texto);
    if (!Es(TipoSimbolo::Numero)) {
        Error(error);
        return false;
    }
    std::int32_t n = 0;
    const bool entero = EnteroDeSimbolo(sim_, n);
    switch (clave.tipo) {
        // Bandera needs an integer above 0, so -1 is off. Interruptor is off for the integer 0
        // only, so -1 is on, and so is a number that is no integer.
        case TipoValorStr::Bandera: valor.si = entero && n > 0; break;
        case TipoValorStr::Interruptor: valor.si = !entero || n != 0; break;
        case TipoValorStr::Decimal: valor.real = sim_.primero; break;
        case TipoValorStr::Entero:
        case TipoValorStr::Color:
        // A number that is no integer is not an error: the key takes its default.
        case TipoValorStr::Texto: valor.entero = entero ? n : clave.defecto; break;
    }
    Siguiente();
    return true;
}

// A section keyword may stand without a body. In PAGINA GENERALES { ... } the first section is
// empty, and the second keyword stays in sim_ for the loop of Ejecutar.
bool TAnalizadorStr::SinCuerpo() const {
    if (Es(TipoSimbolo::Fin)) return true;
    if (!Es(TipoSimbolo::Palabra)) return false;
    switch (sim_.palabra) {
        case Pal::VARIABLES:
        case Pal::DEFCODIGOS:
        case Pal::TABULACION:
        case Pal::PAGINA:
        case Pal::VISUALIZACION:
        case Pal::GENERALES: return true;
        default: return false;
    }
}

// Reads elements between braces, separated by commas; an empty pair of braces is allowed. After a
// comma elemento runs again, so a closing brace there is met by elemento, which has to report it.
void TAnalizadorStr::Lista(int error, const std::function<void()>& elemento) {
    if (!Esperar(TipoSimbolo::AbreLlave, error)) return;
    if (Es(TipoSimbolo::CierraLlave)) {
        Siguiente();
        return;
    }
    for (;;) {
        elemento();
        if (error_ || !Es(TipoSimbolo::Coma)) break;
        Siguiente();
    }
    Esperar(TipoSimbolo::CierraLlave, error);
}

void TAnalizadorStr::CuerpoClaves(std::span<const ClaveStr> claves, int error, bool enVariable,
                                  const std::function<bool()>& otros) {
    if (!Esperar(TipoSimbolo::AbreLlave, error)) return;
    while (!error_ && Es(TipoSimbolo::Palabra)) {
        const auto clave = std::find_if(claves.begin(), claves.end(),
                                        [this](const ClaveStr& c) { return c.palabra == sim_.palabra; });
        if (clave == claves.end()) {
            // otros must read past what it claims before it returns true, or the loop would meet
            // the same word again. A word that nobody claims ends the loop and is reported where
            // the closing brace was expected.
            if (otros && otros()) continue;
            break;
        }
        Siguiente();
        ValorStr valor;
        if (!Esperar(TipoSimbolo::Igual, error) || !LeerValor(*clave, error, valor)) return;
        // A key without a variable setter goes to the study's options even inside a variable body,
        // as COLTOT does.
        if (!enVariable || !clave->variable) {
            if (clave->estudio) clave->estudio(trabajo_.Opciones, valor);
            continue;
        }
        for (int i : bloque_.indices)
            if (TVariable* v = trabajo_.Variable(i)) clave->variable(*v, valor, bloque_.tipo);
    }
    Esperar(TipoSimbolo::CierraLlave, error);
}

void TAnalizadorStr::Ejecutar() {
    // The definition is built and compiled against the work study.
    EstudioMostrado mostrado(trabajo_);
    Siguiente();
    // The symbol's text comes without its quotes, and any letter case passes.
    if (!Es(TipoSimbolo::Cadena) || cp1252::Upper(sim_.texto) != "VER 4.0") {
        Error(kErrorVersion);
        return;
    }
    Siguiente();
    while (!error_ && !Es(TipoSimbolo::Fin)) {
        if (!Es(TipoSimbolo::Palabra)) {
            Error(kErrorGeneral);
            break;
        }
        // Sections may come in any order and may repeat. Each handler starts on its own keyword
        // and has to move past it, or this loop would not advance.
        switch (sim_.palabra) {
            case Pal::VARIABLES: BloqueVariables(); break;
            case Pal::DEFCODIGOS: BloqueCodigosComunes(); break;
            case Pal::TABULACION: SeccionTabulacion(false); break;
            case Pal::PAGINA: SeccionPagina(); break;
            case Pal::VISUALIZACION: SeccionVisualizacion(); break;
            case Pal::GENERALES: SeccionGenerales(); break;
            default: Error(kErrorGeneral); break;
        }
    }
    // Comes last so that the conditions are compiled when all the variables of the text exist.
    if (!error_) DefinirBases();
}
