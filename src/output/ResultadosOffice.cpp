/*
 * Writes the results into a Word document or an Excel workbook and saves it to a temporary file.
 * The public writes run through Escribir, which prepares the document, writes and, outside a
 * block, saves at once; between AbrirBloque and CerrarBloque the saving waits for the block's end.
 * Once prepared, the writes choose their branch by which of word_ and excel_ exists.
 * nuevaInstancia_ for Word and fila_ for Excel tell whether the document has been written to yet.
 * GuardarComo copies the last saved temporary file, not the document in memory.
 */
#include "output/ResultadosOffice.h"

#include <cstdio>

#include "output/TablasResultados.h"
#include "output/TextoHtml.h"
#include "output/office/MsExcel.h"
#include "output/office/MsWord.h"
#include "platform/Files.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"

namespace {

constexpr const char* kErrorVolcado = "Error volcando datos a cliente Office";
constexpr const char* kErrorFuente = "Error al leer Propiedades de Fuente (Visualización)";
constexpr const char* kExcesoWord = "Esta tabla excede el número máximo de columnas permitido por MsWord (63)";
constexpr const char* kExcesoExcel = "Esta tabla excede el número máximo de columnas permitido por MsExcel (255)";
// The heading the indexes take the place of.
constexpr const char* kMarcaIndice = "no val pa res, selimina al insertar, però ha de estar";

// COLORREF values of the Excel looks.
constexpr std::int32_t kRojo = 255;
constexpr std::int32_t kGranate = 128;
// A COLORREF holds red in its low byte and blue in its third, so 16711680, which is 0xFF0000, is
// pure blue.
constexpr std::int32_t kAzul = 16711680;
constexpr std::int32_t kVerde = 32768;
constexpr int kSubrayadoSimple = 2;

struct FuenteResultados {
    std::string nombre;
    int tam = 7;
    std::int32_t color = 0;
};

// The study's results font, the installed one standing in for it without a
// word; a name or size that cannot be used is reported and the default taken.
FuenteResultados LeerFuenteResultados() {
    if (FuenteEstudioIlegible()) MostrarError(kErrorFuente, "Error");
    const FuenteOffice f = FuenteDefectoOffice();
    // The colour comes from the study's options only when there is a current study entry;
    // otherwise it is 0.
    return {f.nombre, f.tam, EntradaEstudioActual() ? EstudioActual().Opciones.ColorFont : 0};
}

// The grid's fixed columns followed by columns desde to hasta.
RejillaTexto Pieza(const RejillaTexto& g, int desde, int hasta) {
    // With 2 fixed columns, desde 12 and hasta 20, the piece has 10 columns and source column 12
    // lands in column 2. Only the texts and the fixed counts are carried over; widths, heights,
    // font and colours are those of a new grid.
    const int fijas = std::min(g.columnasFijas, g.Columnas());
    RejillaTexto p(fijas + hasta - desde, g.Filas(), fijas, g.filasFijas);
    for (int r = 0; r < g.Filas(); ++r) {
        for (int c = 0; c < fijas; ++c) p.PonerCelda(c, r, g.Celda(c, r));
        for (int c = desde; c < hasta; ++c) p.PonerCelda(fijas + c - desde, r, g.Celda(c, r));
    }
    return p;
}

}  // namespace

ModoResultados ModoResultadosConfigurado() {
    const std::string modo = LeerIniCadena("Office", "ModoEditResult");
    if (modo == "1") return ModoResultados::Word;
    if (modo == "2") return ModoResultados::Excel;
    return ModoResultados::Html;
}

ResultadosOffice::ResultadosOffice(ModoResultados modo) : modo_(modo) {}

ResultadosOffice::~ResultadosOffice() {
    // The temporary file lives no longer than this object, so a path taken from Fichero() must not
    // be used after it.
    if (!fichero_.empty()) std::remove(fichero_.c_str());
}

// Returns to the state of a new object, apart from tam_, which Preparar sets with the next Word
// document. When the file is kept, its path stays in fichero_: the next save overwrites it and the
// destructor still removes it.
void ResultadosOffice::Reiniciar(bool olvidarFichero) {
    word_.reset();
    excel_.reset();
    nuevaInstancia_ = true;
    fila_ = 1;
    tablasBloque_ = 0;
    tablasEsperadas_ = 0;
    mostrado_ = false;
    enBloque_ = false;
    if (olvidarFichero && !fichero_.empty()) {
        std::remove(fichero_.c_str());
        fichero_.clear();
    }
}

// Starts the document when the mode needs a new one; separarBloque leaves an empty Excel row.
void ResultadosOffice::Preparar(bool separarBloque) {
    // nuevaInstancia_ stays true until the first write, so a document opened for a block that
    // wrote nothing is replaced by a fresh one.
    if (modo_ == ModoResultados::Word && (nuevaInstancia_ || !word_)) {
        const FuenteResultados f = LeerFuenteResultados();
        word_ = std::make_unique<TMsWord>();
        word_->NuevoDocumento(f.nombre, f.tam);
        word_->AsignarFuente(f.nombre, f.tam, f.color);
        tam_ = f.tam;
    } else if (modo_ == ModoResultados::Word) {
        // A document already in use is continued, so the write must start from its end.
        word_->IrAlFinal();
    } else if (fila_ == 1 || !excel_) {
        // Row 1 means that nothing has taken a row yet, so a new workbook loses no results.
        const FuenteResultados f = LeerFuenteResultados();
        excel_ = std::make_unique<TMsExcel>();
        excel_->NuevoLibro();
        excel_->AsignarFuente(f.nombre, f.tam, f.color);
        fila_ = 1;
    } else if (separarBloque) {
        ++fila_;
    }
}

void ResultadosOffice::AbrirBloque(int tablas) {
    // Blocks do not nest: a second call while one is open only updates the expected number of
    // tables, and the first CerrarBloque ends the block.
    tablasEsperadas_ = tablas;
    if (enBloque_) return;
    mostrado_ = false;
    Preparar(true);
    enBloque_ = true;
}

void ResultadosOffice::CerrarBloque() {
    if (!enBloque_) return;
    enBloque_ = false;
    if (modo_ == ModoResultados::Word && word_) {
        // Counted at the block's end, so the tables of the next block are written with the number
        // that stood before them.
        tablasBloque_ = word_->NumeroTablas();
        word_->SaltoPagina();
        const bool contenidos = LeerIniBool("Office", "IndiceContenidos");
        const bool tablas = LeerIniBool("Office", "IndiceTablas");
        // The heading is written only when at least one index follows to take its place.
        if (contenidos || tablas) word_->EscribirTitulo(kMarcaIndice);
        if (contenidos) word_->InsertarIndiceContenidos();
        if (tablas) word_->InsertarIndiceTablas();
        // The save at the block's end runs with default notices in place of the current ones,
        // which are put back afterwards so that later saves use them again.
        const TMsWord::AvisosGuardar avisos = word_->LeerAvisosGuardar();
        word_->PonerAvisosGuardar({});
        MostrarDocumentoOffice();
        word_->PonerAvisosGuardar(avisos);
        return;
    }
    MostrarDocumentoOffice();
}

void ResultadosOffice::Escrito() {
    if (avisos_) avisos_->Escrito();
}

// After a write: the notice, and outside a block the document at once.
void ResultadosOffice::FinEscritura() {
    Escrito();
    if (!enBloque_) MostrarDocumentoOffice();
}

const std::string& ResultadosOffice::Motivo() const {
    // Motivo returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string ninguno;
    if (word_) return word_->Motivo();
    return excel_ ? excel_->Motivo() : ninguno;
}

bool ResultadosOffice::GuardarEn(const std::string& fichero) {
    if (word_) return word_->GuardarComo(fichero);
    return excel_ && excel_->GuardarComo(fichero);
}

// The document into the temporary file (made once, exclusively); a failure
// is reported and leaves the file of the last good save.
void ResultadosOffice::MostrarDocumentoOffice() {
    Escrito();
    if (!word_ && !excel_) return;
    // The name is made at the first save and reused by the later ones, so the window can go on
    // with the same path.
    if (fichero_.empty())
        fichero_ = CrearFicheroTemporal(word_ ? "srvWordTmp" : "srvExcelTmp", &numeroFichero_,
                                        word_ ? ".docx" : ".xlsx", {});
    if (fichero_.empty()) {
        MostrarError(std::string(kErrorVolcado) + "\r" + Traducir("No se puede crear un fichero temporal"), "Error");
        return;
    }
    if (!GuardarEn(fichero_)) {
        MostrarError(std::string(kErrorVolcado) + "\r" + Motivo(), "Error");
        return;
    }
    // Reached only after a good save: mostrado_ stays false and the window hears nothing of a
    // document that could not be written.
    mostrado_ = true;
    if (avisos_) avisos_->DocumentoMostrado(fichero_);
}

bool ResultadosOffice::GuardarComo(const std::string& fichero) {
    // Without a temporary file there has been no save to copy, and the answer is false with no
    // message.
    if (fichero_.empty()) return false;
    // The bytes come from the temporary file, so writes made since the last good save, as in a
    // block still open, are not in the copy.
    std::string bytes, motivo;
    const std::string ruta = RutaConExtension(fichero, modo_ == ModoResultados::Excel ? ".xlsx" : ".docx");
    if (!files::ReadWholeFile(fichero_, bytes)) motivo = Traducir("No se puede leer") + " " + fichero_;
    else if (files::WriteFileAtomically(ruta, bytes, &motivo)) return true;
    MostrarError(std::string(kErrorVolcado) + "\r" + motivo, "Error");
    return false;
}

// The write on a prepared document, then the notice and outside a block the showing.
template <class Escritura>
void ResultadosOffice::Escribir(Escritura escritura) {
    // Inside a block AbrirBloque has already prepared the document, and the writes simply follow
    // one another.
    if (!enBloque_) Preparar(false);
    escritura();
    FinEscritura();
}

void ResultadosOffice::Texto(std::string_view texto) {
    if (texto.empty()) return;
    Escribir([&] {
        // Plain text goes to Word without a closing CR, unlike the bold and italic writes, so the
        // next text can continue the same paragraph. In Excel each call takes a row of its own.
        if (word_) EscribirWord(std::string(texto), false, 0);
        else if (excel_) excel_->EscribirCelda(fila_++, 1, std::string(texto));
    });
}

void ResultadosOffice::TextoNegrita(std::string_view texto) {
    if (texto.empty()) return;
    Escribir([&] {
        if (word_) EscribirWord(std::string(texto) + "\r", true, 0);
        else if (excel_) excel_->EscribirCeldaNegrita(fila_++, 1, std::string(texto));
    });
}

void ResultadosOffice::TextoCursiva(std::string_view texto) {
    if (texto.empty()) return;
    Escribir([&] {
        if (word_) EscribirWord(std::string(texto) + "\r", false, 0);
        else if (excel_) excel_->EscribirCeldaCursiva(fila_++, 1, std::string(texto));
    });
}

void ResultadosOffice::EscribirWord(const std::string& texto, bool negrita, std::int32_t color) {
    word_->EscribirTexto(texto, negrita, tam_, color, false);
    nuevaInstancia_ = false;
}

void ResultadosOffice::Titulo(std::string_view titulo) {
    if (modo_ == ModoResultados::Excel && titulo.empty()) return;
    // Taken before the write, since it must tell whether the document already held something. An
    // empty title then starts a new page in Word, but not at the top of an unused document.
    const bool enUso = !nuevaInstancia_ && word_;
    Escribir([&] {
        if (word_) {
            if (titulo.empty() && enUso) word_->SaltoPagina();
            word_->EscribirTitulo(std::string(titulo));
            nuevaInstancia_ = false;
        } else if (excel_) {
            excel_->EscribirCeldaNegrita(fila_, 1, std::string(titulo));
            excel_->ColorCelda(fila_, 1, kGranate);
            // fila_ advances only in the last of the three calls, so bold, colour and underline
            // reach the same cell.
            excel_->SubrayarCelda(fila_++, 1, kSubrayadoSimple);
        }
    });
}

void ResultadosOffice::Subtitulo(std::string_view texto) {
    Escribir([&] {
        if (word_) {
            EscribirWord(std::string(texto) + "\r", true, 0);
        } else if (excel_) {
            excel_->EscribirCeldaNegrita(fila_, 1, std::string(texto));
            excel_->ColorCelda(fila_++, 1, kAzul);
        }
    });
}

void ResultadosOffice::Error(std::string_view texto) {
    Escribir([&] { EscribirError(texto); });
}

// Writes without going through Escribir, because Tabla and Rejilla call it from inside a write; a
// nested Escribir outside a block would prepare and save the document a second time.
void ResultadosOffice::EscribirError(std::string_view texto) {
    if (word_) {
        EscribirWord(Traducir("Error: ") + std::string(texto) + "\r", true, kRojo);
    } else if (excel_) {
        excel_->EscribirCeldaNegrita(fila_, 1, std::string(texto));
        excel_->ColorCelda(fila_++, 1, kRojo);
    }
}

void ResultadosOffice::TablaWord(const RejillaTexto& g) {
    word_->EscribirTabla(g, tablasBloque_, tablasEsperadas_);
    nuevaInstancia_ = false;
}

// The grid from row R + 1, its first two rows and columns in bold, framed; R moves past it and an empty row.
void ResultadosOffice::Rejilla(const RejillaTexto& g) {
    // A grid of exactly 255 columns is still written; from 256 on, the error text takes its place.
    if (g.Columnas() > kColumnasExcel) {
        EscribirError(Traducir(kExcesoExcel));
        return;
    }
    TformBarPro::Iniciar(Traducir("Exportando a Microsoft Excel"), g.Filas());
    const int filas = excel_->EscribirTablaResultados(g, fila_ + 1, [this] {
        TformBarPro::Avanzar();
        Escrito();
    });
    TformBarPro::Terminar();
    // With fila_ at 6 and 10 rows reported, the table starts at row 7, fila_ becomes 18 and row 17
    // stays empty.
    fila_ += filas + 2;
}

void ResultadosOffice::Tabla(const RejillaTexto& g, std::string_view titulo) {
    if (g.Columnas() <= 0 || g.Filas() <= 0) return;
    Escribir([&] {
        if (word_) {
            // The caption comes before the width check, so for a table that is too wide the error
            // stands under its caption.
            word_->InsertarLeyenda(std::string(titulo));
            nuevaInstancia_ = false;
            if (g.Columnas() > kColumnasWord)
                EscribirError(Traducir(kExcesoWord));
            else
                TablaWord(g);
        } else if (excel_) {
            // The title takes a row of its own, and Rejilla then leaves one empty row between it
            // and the table.
            if (!titulo.empty()) {
                excel_->EscribirCeldaNegrita(fila_, 1, std::string(titulo));
                excel_->ColorCelda(fila_++, 1, kVerde);
            }
            Rejilla(g);
        }
    });
}

void ResultadosOffice::TablaHTML(const RejillaTexto& g, int limite) {
    if (g.Columnas() <= 0 || g.Filas() <= 0) return;
    Escribir([&] {
        for (const auto& [desde, hasta] : PiezasTabla(g.Columnas(), g.columnasFijas, limite)) {
            const RejillaTexto pieza = Pieza(g, desde, hasta);
            if (word_) {
                // Each piece gets a blank caption, as no title is passed for these tables.
                word_->InsertarLeyenda(" ");
                TablaWord(pieza);
            } else if (excel_) {
                Rejilla(pieza);
            }
        }
    });
}

// In Excel a result of 0 from InsertarImagen leaves fila_ where it was, and the next write takes
// the same row.
void ResultadosOffice::Imagen(std::string datos) {
    Escribir([&] {
        if (word_) {
            word_->InsertarImagen(std::move(datos));
            nuevaInstancia_ = false;
        } else if (excel_) {
            // The next write goes below the rows the picture covers.
            if (const int siguiente = excel_->InsertarImagen(std::move(datos), fila_)) fila_ = siguiente;
        }
    });
}
