#pragma once
// The results in Word or Excel mode: beside the HTML document, every write of
// the results goes into a Word document or an Excel workbook of our own
// writers, rewritten into a private temporary file at each block's end
// ("srvWordTmp", "srvExcelTmp"); the window names that file and opens it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "output/RejillaTexto.h"

class TMsExcel;
class TMsWord;

enum class ModoResultados { Html = 0, Word = 1, Excel = 2 };
// "Office" "ModoEditResult": "1" Word, "2" Excel, anything else HTML.
ModoResultados ModoResultadosConfigurado();

// What the window does for the Office results.
class AvisosResultadosOffice {
public:
    virtual ~AvisosResultadosOffice() = default;
    // After each write: the loading notice says the mode again.
    virtual void Escrito() = 0;
    // The Office file now holds the results up to the block's end.
    virtual void DocumentoMostrado(const std::string& fichero) = 0;
};

class ResultadosOffice {
public:
    // Excel's and Word's widest tables.
    static constexpr int kColumnasWord = 63;
    static constexpr int kColumnasExcel = 255;

    explicit ResultadosOffice(ModoResultados modo);
    ~ResultadosOffice();
    ResultadosOffice(const ResultadosOffice&) = delete;
    ResultadosOffice& operator=(const ResultadosOffice&) = delete;

    ModoResultados Modo() const { return modo_; }
    void FijarAvisos(AvisosResultadosOffice* avisos) { avisos_ = avisos; }
    // The temporary file of the last block's end; "" before.
    const std::string& Fichero() const { return fichero_; }
    bool NuevaInstanciaWord() const { return nuevaInstancia_; }
    int FilaExcel() const { return fila_; }
    bool DocumentoMostrado() const { return mostrado_; }
    const TMsWord* Word() const { return word_.get(); }
    const TMsExcel* Excel() const { return excel_.get(); }

    void AbrirBloque(int tablas);
    void CerrarBloque();
    bool EnBloque() const { return enBloque_; }

    void Texto(std::string_view texto);
    void TextoNegrita(std::string_view texto);
    void TextoCursiva(std::string_view texto);
    void Titulo(std::string_view titulo);
    void Subtitulo(std::string_view texto);
    void Error(std::string_view texto);
    // A grid of 0 columns or rows writes nothing.
    void Tabla(const RejillaTexto& rejilla, std::string_view titulo);
    // In pieces of at most limite columns, fixed ones included.
    void TablaHTML(const RejillaTexto& rejilla, int limite);
    // PNG bytes; another picture is skipped and counted in the writer.
    void Imagen(std::string datos);

    // New and printing: the document goes, the next block starts another.
    // olvidarFichero (New) also deletes the file of the last block; printing keeps it.
    void Reiniciar(bool olvidarFichero);
    // The current results into a file of the user's: false with the reason shown.
    bool GuardarComo(const std::string& fichero);

private:
    void Preparar(bool separarBloque);
    template <class Escritura>
    void Escribir(Escritura escritura);
    void EscribirWord(const std::string& texto, bool negrita, std::int32_t color);
    void EscribirError(std::string_view texto);
    void Escrito();
    void FinEscritura();
    void MostrarDocumentoOffice();
    void Rejilla(const RejillaTexto& rejilla);
    void TablaWord(const RejillaTexto& rejilla);
    bool GuardarEn(const std::string& fichero);
    const std::string& Motivo() const;

    ModoResultados modo_;
    AvisosResultadosOffice* avisos_ = nullptr;
    std::unique_ptr<TMsWord> word_;
    std::unique_ptr<TMsExcel> excel_;
    int tam_ = 7;
    bool nuevaInstancia_ = true;
    int fila_ = 1;
    int tablasBloque_ = 0;
    int tablasEsperadas_ = 0;
    bool mostrado_ = false;
    bool enBloque_ = false;
    std::string fichero_;
    int numeroFichero_ = 0;
};
