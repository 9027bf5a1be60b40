#pragma once
// The history of actions: every accepted dialog of a study enters its caption,
// its action code and a copy of its settings text, so the user can reopen an
// entry filled or run entries again. The entries' files live in the history
// folder (the temporary folder) until the history is saved, which moves them
// to its own storage beside the "Historico de acciones" list.
#include <functional>
#include <string>
#include <utility>
#include <vector>

inline constexpr const char* kSeccionHistorial = "Historial";
inline constexpr const char* kClaveConsultar = "Consultar";
inline constexpr const char* kClaveMaximo = "Maximo";
inline constexpr int kMaximoPorDefecto = 100;
inline constexpr const char* kNombreListaHistorico = "Historico de acciones.txt";
inline constexpr const char* kCabeceraListaHistorico = "Historico de acciones";
// The number before "#" in every entry text.
inline constexpr const char* kPrefijoEntrada = "11";
// The study entries: their captions are not made unique and their files are the studies.
inline constexpr int kCodigoEstudioAbierto = 93;

// The three texts of an entry, as distinct types so that no call can swap them.
struct TextoEntrada {
    explicit TextoEntrada(std::string t) : texto(std::move(t)) {}
    std::string texto;
};
struct TituloAccion {
    explicit TituloAccion(std::string t) : texto(std::move(t)) {}
    std::string texto;
};
struct FicheroAccion {
    explicit FicheroAccion(std::string r) : ruta(std::move(r)) {}
    std::string ruta;
};

struct AccionHistorico {
    int codigo = -1;
    std::string texto;    // "11" + "#" + the settings file's path
    std::string titulo;   // unique among the entries
    std::string fichero;  // the settings file
    std::string estudio;  // the current study's file name when it was added
    bool operator==(const AccionHistorico&) const = default;
};

// "11" + "#" + path.
std::string TextoEntradaDe(const std::string& fichero);
// The path after "#", with Windows separators turned to "/"; empty without "#".
std::string FicheroDeEntrada(const std::string& texto);
// Codes 93 and 94.
bool EsEntradaEstudio(int codigo);

class THistorico {
public:
    // carpeta: the folder of new entries' files (with its trailing "/");
    // almacen: the folder the saved history lives in.
    THistorico(std::string carpeta, std::string almacen);

    // "Historial": "Consultar" (on unless "0") and "Maximo".
    void LeerConfiguracion();
    void GuardarConfiguracion() const;
    bool Activo() const { return activo_; }
    void FijarActivo(bool activo) { activo_ = activo; }
    int Maximo() const { return maximo_; }
    void FijarMaximo(int maximo) { maximo_ = maximo < 1 ? 1 : maximo; }

    const std::string& Carpeta() const { return carpeta_; }
    const std::string& Almacen() const { return almacen_; }
    // The folder (made when missing) + the cleaned caption + ".txt", made
    // unique with "_1", "_2"...: "." ":" "/" dropped, "=" "[" "]" to blanks,
    // trimmed, blanks to "_" and "__" to "_".
    std::string NombreFicheroAccion(const std::string& titulo) const;
    // Another entry of the current study has a file of the same lines, each
    // compared after trimming blanks.
    bool ExisteAccionIgual(const std::string& fichero) const;
    // False, adding nothing, when the history holds its maximum. The caption
    // is made unique with "[n]" (not for the study entries); the entry keeps
    // the current study's file name.
    bool AgregarAccion(int codigo, const TextoEntrada& texto, const TituloAccion& titulo, const FicheroAccion& fichero);
    // Deletes the entry, and its settings file when that lies in the history
    // folder or the storage (never a study's file, nor any other).
    void EliminarAccion(int indice);
    const std::vector<AccionHistorico>& Acciones() const { return acciones_; }
    bool Modificado() const { return modificado_; }
    // Called after every change of the entries (the history view).
    void FijarAlCambiar(std::function<void()> alCambiar) { alCambiar_ = std::move(alCambiar); }

    // Moves the entries' files of the history folder into the storage
    // (rewriting what follows "#") and writes the list; false, with the
    // message shown and nothing lost, when a file cannot be moved or the list
    // written. Files elsewhere stay where they are.
    bool Guardar();
    // Reads the saved list; an absent list is an empty history. Entries whose
    // files lie outside the history folder and the storage are named to the
    // user. False when the list cannot be read.
    bool Cargar();
    // The ".txt" files of the history folder, deleted at start-up.
    void LimpiarCarpeta() const;
    // At start-up: the settings, the folder emptied, the saved list loaded.
    void IniciarPrograma();

private:
    void Cambiado();
    // The entry's settings file lies in the history folder or the storage,
    // the only files the history moves or deletes.
    bool FicheroPropio(const AccionHistorico& accion) const;
    bool MoverAlAlmacen(AccionHistorico& accion);
    void AvisarFicherosAjenos() const;

    std::string carpeta_;
    std::string almacen_;
    bool activo_ = true;
    int maximo_ = kMaximoPorDefecto;
    bool modificado_ = false;
    std::vector<AccionHistorico> acciones_;
    std::function<void()> alCambiar_;
};

// Where the program saves its history: "Historial" beside the settings file
// of the product's key.
std::string CarpetaAlmacenHistorico();

// The program's history; none in tests that install none.
THistorico* HistoricoActual();
THistorico* InstalarHistorico(THistorico* historico);

class HistoricoInstalado {
public:
    explicit HistoricoInstalado(THistorico& h) : anterior_(InstalarHistorico(&h)) {}
    ~HistoricoInstalado() { InstalarHistorico(anterior_); }
    HistoricoInstalado(const HistoricoInstalado&) = delete;
    HistoricoInstalado& operator=(const HistoricoInstalado&) = delete;

private:
    THistorico* anterior_;
};
