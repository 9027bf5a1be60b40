#pragma once
// Grids printed in the background and sent to the results in pages. A print
// copy of the grid is prepared (groups, lists and the study's print options)
// and handed to the print queue, where jobs print one after another on a
// thread of their own, each on its own copy; the interface thread owns the
// queue and is handed each finished job's queue work.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "output/PrintStringGridSpecial.h"
#include "output/RejillaTexto.h"
#include "output/TablasResultados.h"

class DocumentoResultados;
class TPropietats;

// The eight lists of a print: each may be empty.
struct ListasImpresion {
    std::vector<int> filasExpandidas;
    std::vector<int> filasOcultas;
    std::vector<int> filasTitulo;  // row 0 when empty
    std::vector<int> saltosFila;
    std::vector<int> saltosColumna;
    std::vector<int> tagsGruposFila;
    std::vector<int> iniciosGruposFila;
    std::vector<int> iniciosGruposColumna;
};

struct PeticionImpresion {
    bool esTabla = false;  // cells carry the table windows' style prefixes
    ListasImpresion listas;
    int altoFila = 1;      // printed lines of a default row
    std::string tituloTrabajo;
    std::string titulo;    // printed under the page header
    std::string subtitulo;  // printed under the title
    bool ajustarAnchos = false;
    bool centrarPrimera = false;
    bool multiple = false;
    // The page texts in place of the study's; in the results, the header
    // and footer of every page.
    std::optional<TextosPagina> pagina;
};

// Rules, fills, first page, font, page texts, margins in layout units,
// shares, cell switches and the logo of the study's options. The study's
// table header and footer are the last tabulation's, so no other grid takes them.
void AplicarOpcionesImpresion(TPrintStringGridSpecial& rejilla, const TPropietats& opciones);
std::unique_ptr<TPrintStringGridSpecial> PrepararCopia(const RejillaTexto& rejilla, const PeticionImpresion& p,
                                                      const TPropietats& opciones);

// Sends the grid to the results page by page, the column bands in the outer
// loop, each page a table titled "<title> (i/n)", inside one block.
// limite is not the study's: the pages are never cut again. False (after the
// message) when the grid gives no pages.
bool EnviarGridAResultados(DocumentoResultados& documento, const RejillaTexto& rejilla, const PeticionImpresion& p,
                           const TPropietats& opciones, const DispositivoImpresion& pagina);

// The job of one print: its own copy of the grid, printed on its thread.
class TImpThread {
public:
    using Fabrica = std::function<std::unique_ptr<DispositivoImpresion>()>;
    TImpThread(const TPrintStringGridSpecial& rejilla, Fabrica fabrica);
    const TPrintStringGridSpecial& Rejilla() const { return *rejilla_; }

private:
    friend class ColaImpresion;
    std::unique_ptr<TPrintStringGridSpecial> rejilla_;
    Fabrica fabrica_;
    std::thread hilo_;
    bool iniciado_ = false;
};

class ColaImpresion {
public:
    // Runs a piece of work on the interface thread.
    using Interfaz = std::function<void(std::function<void()>)>;
    // Makes the device for a job queued now; the device is made on the job's thread.
    using FuenteDispositivos = std::function<TImpThread::Fabrica()>;

    ColaImpresion() = default;
    ~ColaImpresion();
    ColaImpresion(const ColaImpresion&) = delete;
    ColaImpresion& operator=(const ColaImpresion&) = delete;

    void Instalar(FuenteDispositivos dispositivos, Interfaz interfaz);
    bool Instalada() const { return static_cast<bool>(interfaz_); }
    // A waiting job at the end of the queue; false when none could be made.
    bool Anadir(const TPrintStringGridSpecial& rejilla);
    // Starts the head job when it waits.
    void Reanudar();
    bool Vacia() const { return trabajos_.empty(); }
    std::size_t Trabajos() const { return trabajos_.size(); }
    // "Imprimiendo <title> <pages done>/<pages>" of the head job; empty with no jobs.
    std::string TextoEstado() const;
    // Stops the running job at its next page.
    void Cancelar();

private:
    void Terminado();
    std::deque<std::unique_ptr<TImpThread>> trabajos_;
    FuenteDispositivos dispositivos_;
    Interfaz interfaz_;
};

// The program's print queue.
ColaImpresion& ColaImpresionPrograma();
// Prepares the copy and queues it; the caller resumes the queue.
bool ImprimirGrid(const RejillaTexto& rejilla, const PeticionImpresion& p, const TPropietats& opciones);
bool LanzarImpresion(TPrintStringGridSpecial& copia);
void ReanudarColaImpresion();
