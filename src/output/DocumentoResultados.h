#pragma once
// The results document: one HTML text that gathers the titles, texts, tables,
// errors and pictures of the whole run, always ending with "</page></body>",
// every insertion going right before that closing. Writers open a block,
// write and close it; only the close inserts the block and shows it. Result
// objects (titles, subtitles, tables, pictures) keep their offsets and unique
// names for the information tree and for deletion.
//
// Two kinds of write: markup (AgregarHtml, the writers' own tags) and data
// text (every other call), which is escaped; "<BR>" stays a line break.
// Offsets count bytes of the UTF-8 text. The window that shows the document
// installs itself as its VistaResultados.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "output/RejillaTexto.h"
#include "output/TablasResultados.h"

class AvisosResultadosOffice;
class ResultadosOffice;
class TPropietats;
enum class ModoResultados;

enum TipoObjetoResultado { kObjetoTitulo = 0, kObjetoSubtitulo = 1, kObjetoTabla = 2, kObjetoImagen = 3 };

struct ObjetoResultado {
    int tipo = kObjetoTitulo;
    std::size_t inicio = 0;  // bytes before the object's first byte
    std::size_t fin = 0;     // bytes up to and including its last byte
    std::string nombre;
};

// A node of the results branch: its parent is another node's position or -1
// for the results node itself.
struct NodoResultado {
    std::string texto;
    int imagen = 0;
    int indice = 0;
    int padre = -1;
};

struct ImagenResultado {
    std::string fichero;  // full path in the temporary folder
    std::string datos;    // the bytes handed in
};

class VistaResultados {
public:
    virtual ~VistaResultados() = default;
    // The page now shows texto; desde is where the part added since the last
    // refresh begins, or npos when the text changed otherwise.
    virtual void PaginaRefrescada(const std::string& texto, std::size_t desde) = 0;
    virtual void MostrarVentana() = 0;
    // A minimised window is maximised (maximizar) or restored, then raised.
    virtual void TraerAlFrente(bool maximizar) = 0;
    virtual void AgregarNodo(const std::string& texto, int indice) = 0;
    virtual void ArbolResultados(const std::vector<NodoResultado>& nodos) = 0;
};

class DocumentoResultados {
public:
    static constexpr std::string_view kCierre = "</page></body>";

    DocumentoResultados();
    ~DocumentoResultados();
    DocumentoResultados(const DocumentoResultados&) = delete;
    DocumentoResultados& operator=(const DocumentoResultados&) = delete;

    void FijarVista(VistaResultados* vista) { vista_ = vista; }
    // In Word or Excel mode every write also goes to the Office results; a
    // mode set again starts them afresh. Null in HTML mode. A block opened
    // after the setting changed starts the Office results of the new mode.
    void FijarModoOffice(ModoResultados modo);
    void FijarAvisosOffice(AvisosResultadosOffice* avisos);
    ResultadosOffice* Office() const { return office_.get(); }
    VistaResultados* Vista() const { return vista_; }
    // The initial text, no objects, pictures, lines or block; the logo forgotten.
    // With borrarImagenes the picture files of the document are deleted.
    void Reiniciar(bool borrarImagenes);

    const std::string& Texto() const { return texto_; }
    // Changed since it was made, reset, loaded or marked saved.
    bool Modificado() const { return texto_ != guardado_; }
    void MarcarGuardado() { guardado_ = texto_; }
    const std::string& Bloque() const { return bloque_; }
    bool EnBloque() const { return enBloque_; }
    int TablasEsperadas() const { return tablasEsperadas_; }
    const std::vector<ObjetoResultado>& Objetos() const { return objetos_; }
    const std::vector<ImagenResultado>& Imagenes() const { return imagenes_; }
    // The buffer file that holds the text of the last refresh ("" before).
    const std::string& FicheroBuffer() const { return buffer_; }

    void AbrirBloque(int tablas);
    void CerrarBloque();
    void AgregarHtml(std::string_view marcado);
    void AgregarTexto(std::string_view texto);
    void EscribirTexto(std::string_view texto) { AgregarTexto(texto); }
    void AgregarTextoNegrita(std::string_view texto);
    void AgregarTextoCursiva(std::string_view texto);
    void AgregarTitulo(std::string_view titulo);
    void AgregarSubtitulo(std::string_view texto);
    void AgregarError(std::string_view texto);
    void NuevaPagina();
    void AgregarLinea(std::string linea);
    void VolcarLineas();
    // Lines kept as they are, in a monospaced block (plain lines in Office).
    void AgregarLineasFijas(const std::vector<std::string>& lineas);
    // Takes the picture's bytes; alineacion 0 left, 1 centre, 2 right. False
    // when no picture file could be made (nothing is written then).
    bool AgregarImagen(std::string datos, int alineacion, bool registrar);
    // A picture under a title, centred and registered, shown at once.
    bool AgregarImagenTitulada(std::string_view titulo, std::string datos);

    // Tables; limite is the widest piece in columns, fixed ones included, or
    // -1 for the study's column limit. A coloured table carries the header
    // and footer it is given, none by default.
    void AgregarTabla(const RejillaTexto& rejilla, std::string_view titulo, bool mostrar, std::string_view nombre,
                      int limite = -1, const TextosPagina& textos = {});
    void AgregarTablaGrid(const RejillaTexto& rejilla, std::string_view titulo, bool mostrar,
                          std::string_view nombre) {
        AgregarTabla(rejilla, titulo, mostrar, nombre);
    }
    void AgregarTablaHTML(const RejillaTexto& rejilla, bool mostrar, std::string_view nombre);
    void AgregarTablaTranspuesta(const RejillaTexto& rejilla, std::string_view titulo, bool mostrar, int grupo,
                                 std::string_view nombre);

    std::vector<NodoResultado> NodosArbol() const;
    void ActualizarArbolResultados();
    void EliminarObjeto(int indice);
    void SeleccionarObjeto(int) {}

    // Replaces the text (normalised to end with the closing); the objects go,
    // since their offsets meant the old text.
    void CargarTexto(std::string texto);
    // The pictures of a text just loaded, whose files the document now owns.
    void CargarImagenes(std::vector<ImagenResultado> imagenes);
    // The work of the page refresh: the buffer file, then the view.
    void Refrescar();

    // The study's options and file name that the writers read.
    const TPropietats& Opciones() const;

private:
    std::size_t Final() const { return texto_.size() - kCierre.size(); }
    std::size_t Posicion() const { return Final() + (enBloque_ ? bloque_.size() : 0); }
    void Insertar(std::string_view html);
    void Escribir(std::string_view html);
    void InsertarLogotipo();
    std::string NombreUnico(std::string_view nombre) const;
    void Registrar(int tipo, std::size_t inicio, std::size_t fin, std::string nombre);
    // Coloured pieces with the texts given, plain ones without.
    void AgregarPiezas(const RejillaTexto& rejilla, std::string_view nombre, const TextosPagina* coloreada,
                       bool mostrar, int limite);

    // The Office results, unless a table's own title is being written.
    ResultadosOffice* Espejo() const { return callado_ ? nullptr : office_.get(); }

    VistaResultados* vista_ = nullptr;
    std::unique_ptr<ResultadosOffice> office_;
    AvisosResultadosOffice* avisosOffice_ = nullptr;
    int callado_ = 0;
    std::string texto_;
    std::string guardado_;
    std::string bloque_;
    bool enBloque_ = false;
    int tablasEsperadas_ = 0;
    std::vector<ObjetoResultado> objetos_;
    std::unordered_map<std::string, int> nombres_;  // lower-case name -> entries
    std::vector<ImagenResultado> imagenes_;
    std::vector<std::string> temporales_;
    int contadorImagenes_ = 0;
    bool logoInsertado_ = false;
    std::string logoEstudio_;
    std::vector<std::string> lineas_;
    std::string buffer_;
    int contadorBuffer_ = 0;
    std::size_t refrescado_ = 0;
    bool soloAnadido_ = false;
};

// The one results document of the program, which the results window shows.
DocumentoResultados& Resultados();

// A text as the document wants it: trailing blanks and line ends, "</html>",
// "</body>" and "</page>" at the end dropped, then "</page></body>" appended.
std::string NormalizarDocumento(std::string texto);
// The initial text: head, title "Informe", body and the first page marker.
std::string DocumentoInicial();
