#pragma once
// The macro recorder and the program's macro flags. While a macro is recorded
// (and not paused) every accepted dialog appends its settings text to the
// library as one block named after its keyword; while macro files run, or
// the history replays entries, no dialog enters the history.
#include <set>
#include <string>
#include <vector>

inline constexpr const char* kFicheroPasoMacro = "~macro1974.txt";

// The library being recorded.
class TMacro {
public:
    // Starts recording into the library file, kept when it exists (its block
    // names stay taken). False, and nothing recorded, when it cannot be read.
    static bool IniciarGrabacion(const std::string& libreria);
    static void DetenerGrabacion();
    static void PausarGrabacion(bool pausada);
    static bool Grabando() { return !libreria_.empty(); }
    static bool Pausada() { return pausada_; }
    static const std::string& Libreria() { return libreria_; }
    // The name a block of this keyword takes next: the keyword, or the keyword
    // followed by 1, 2 and so on when that name is in the library.
    static std::string NombreLibre(const std::string& palabra);
    // Appends the block of lines; false when the library cannot be written.
    static bool AgregarBloque(const std::string& nombre, const std::vector<std::string>& bloque);

private:
    static inline std::string libreria_;
    static inline bool pausada_ = false;
    static inline std::set<std::string> nombres_;
};

// On while a macro is recorded and not paused.
bool GrabandoMacro();
// Appends the settings file to the library being recorded: an empty line,
// "<MACRO " + name + ">", every line of the file, then "</MACRO>". A file
// that cannot be read is skipped.
void GrabarPasoMacro(const std::string& fichero, const std::string& palabra);

// The macro-running flag (macro files run) and the history-replay flag.
bool EjecutandoMacros();
bool ReproduciendoHistorico();

// Sets a flag for its lifetime; nested ones keep it set.
class MarcaEjecucionMacros {
public:
    MarcaEjecucionMacros() { ++cuenta_; }
    ~MarcaEjecucionMacros() { --cuenta_; }
    MarcaEjecucionMacros(const MarcaEjecucionMacros&) = delete;
    MarcaEjecucionMacros& operator=(const MarcaEjecucionMacros&) = delete;
    static bool Activa() { return cuenta_ > 0; }

private:
    static inline int cuenta_ = 0;
};

class MarcaReproduccionHistorico {
public:
    MarcaReproduccionHistorico() { ++cuenta_; }
    ~MarcaReproduccionHistorico() { --cuenta_; }
    MarcaReproduccionHistorico(const MarcaReproduccionHistorico&) = delete;
    MarcaReproduccionHistorico& operator=(const MarcaReproduccionHistorico&) = delete;
    static bool Activa() { return cuenta_ > 0; }

private:
    static inline int cuenta_ = 0;
};
