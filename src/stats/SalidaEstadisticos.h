#pragma once
// Where a statistics dialog writes its results: one block of titles,
// subtitles, lines and tables. The program's sink writes to the results
// document (Resultados()); tests take the recording sink, which keeps every
// call as a line. A line break inside a table cell is the output mode's:
// "<BR>" in HTML, a carriage return in Word, a line feed in Excel.
#include <string>
#include <string_view>
#include <vector>

#include "output/RejillaTexto.h"

class DocumentoResultados;

// The setting "Office" / "ModoEditResult".
enum class ModoSalida { Html = 0, Word = 1, Excel = 2, PowerPoint = 3 };
// The setting's mode; HTML for a missing or unknown value.
ModoSalida ModoSalidaConfigurado();
// "<BR>" for HTML, LF for Excel, CR for Word and PowerPoint.
std::string_view SaltoCelda(ModoSalida modo);

class SalidaEstadisticos {
public:
    virtual ~SalidaEstadisticos() = default;
    // The mode the sink writes in.
    virtual ModoSalida Modo() const = 0;
    std::string_view Salto() const { return SaltoCelda(Modo()); }

    virtual void AbrirBloque(int objetos) = 0;
    virtual void CerrarBloque() = 0;
    virtual void AgregarTitulo(std::string_view texto) = 0;
    virtual void AgregarSubtitulo(std::string_view texto) = 0;
    // An empty text is a blank line.
    virtual void AgregarTexto(std::string_view texto) = 0;
    virtual void AgregarNegrita(std::string_view texto) = 0;
    virtual void AgregarCursiva(std::string_view texto) = 0;
    virtual void AgregarError(std::string_view texto) = 0;
    virtual void NuevaPagina() = 0;
    // The grid under the title (none when empty), named nombre.
    virtual void AgregarTabla(const RejillaTexto& rejilla, std::string_view titulo, std::string_view nombre,
                              bool mostrar) = 0;
    // Lines kept as they are, in a monospaced block.
    virtual void AgregarLineasFijas(const std::vector<std::string>& lineas) = 0;
    // A picture (PNG bytes) centred under its title, outside any block.
    virtual void AgregarImagen(std::string_view titulo, std::string datos) = 0;

    // The work grid transposed: its rows become columns, its fixed columns
    // stay, and every grupo data columns of a row become one cell whose
    // texts are joined by the mode's line break.
    void AgregarTablaAgrupada(const RejillaTexto& trabajo, std::string_view titulo, std::string_view nombre,
                              int grupo);
};

// A block open for its lifetime: it is closed on every way out.
class BloqueSalida {
public:
    BloqueSalida(SalidaEstadisticos& salida, int objetos) : salida_(salida) { salida_.AbrirBloque(objetos); }
    ~BloqueSalida() { salida_.CerrarBloque(); }
    BloqueSalida(const BloqueSalida&) = delete;
    BloqueSalida& operator=(const BloqueSalida&) = delete;

private:
    SalidaEstadisticos& salida_;
};

// The results document; it writes HTML whatever the setting says, since
// the document is the only target built.
class SalidaResultados : public SalidaEstadisticos {
public:
    SalidaResultados();
    explicit SalidaResultados(DocumentoResultados& documento) : documento_(documento) {}

    ModoSalida Modo() const override { return ModoSalida::Html; }
    void AbrirBloque(int objetos) override;
    void CerrarBloque() override;
    void AgregarTitulo(std::string_view texto) override;
    void AgregarSubtitulo(std::string_view texto) override;
    void AgregarTexto(std::string_view texto) override;
    void AgregarNegrita(std::string_view texto) override;
    void AgregarCursiva(std::string_view texto) override;
    void AgregarError(std::string_view texto) override;
    void NuevaPagina() override;
    void AgregarTabla(const RejillaTexto& rejilla, std::string_view titulo, std::string_view nombre,
                      bool mostrar) override;
    void AgregarLineasFijas(const std::vector<std::string>& lineas) override;
    void AgregarImagen(std::string_view titulo, std::string datos) override;

private:
    DocumentoResultados& documento_;
};

// Keeps every call as one line: "bloque 3", "titulo T", "texto ...",
// "error ...", "tabla T|nombre" followed by one line per grid row, cells
// joined by "|" (cell line breaks as they stand), "fijo ..." per monospaced
// line, "imagen T" (its bytes kept apart), "fin bloque".
class SalidaGrabada : public SalidaEstadisticos {
public:
    explicit SalidaGrabada(ModoSalida modo = ModoSalida::Html) : modo_(modo) {}

    ModoSalida Modo() const override { return modo_; }
    void AbrirBloque(int objetos) override;
    void CerrarBloque() override;
    void AgregarTitulo(std::string_view texto) override { Anotar("titulo", texto); }
    void AgregarSubtitulo(std::string_view texto) override { Anotar("subtitulo", texto); }
    void AgregarTexto(std::string_view texto) override { Anotar("texto", texto); }
    void AgregarNegrita(std::string_view texto) override { Anotar("negrita", texto); }
    void AgregarCursiva(std::string_view texto) override { Anotar("cursiva", texto); }
    void AgregarError(std::string_view texto) override { Anotar("error", texto); }
    void NuevaPagina() override { lineas_.emplace_back("pagina"); }
    void AgregarTabla(const RejillaTexto& rejilla, std::string_view titulo, std::string_view nombre,
                      bool mostrar) override;
    void AgregarLineasFijas(const std::vector<std::string>& lineas) override;
    void AgregarImagen(std::string_view titulo, std::string datos) override;

    const std::vector<std::string>& Lineas() const { return lineas_; }
    const std::vector<std::string>& Imagenes() const { return imagenes_; }
    // The blocks still open.
    int BloquesAbiertos() const { return abiertos_; }
    std::vector<std::string> Errores() const;

private:
    void Anotar(std::string_view clase, std::string_view texto);

    ModoSalida modo_;
    std::vector<std::string> lineas_;
    std::vector<std::string> imagenes_;
    int abiertos_ = 0;
};
