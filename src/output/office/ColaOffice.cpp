/*
 * Collects tables and pictures in one queue for the whole program and writes them to Word, Excel
 * or PowerPoint in a single export. The export takes the queue over, writes the tables and then
 * the pictures through a common phase, and reaches each application through its own set of steps.
 * Consecutive entries with the same key share a document. If a session is open, everything goes
 * into it and no file is saved; otherwise each finished document is saved and listed among the
 * created files, which stay available to the caller afterwards.
 */
#include "output/office/ColaOffice.h"

#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "macros/FicherosUnicos.h"
#include "model/StringUtils.h"
#include "model/CeldaTabla.h"
#include "output/office/MsExcel.h"
#include "output/office/MsPPT.h"
#include "output/office/MsWord.h"
#include "output/office/OfficeComun.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"

namespace {

constexpr std::size_t kMaxTitulo = 200;
constexpr const char* kTituloCola = "MS Office";

struct TablaCola {
    RejillaTexto rejilla;
    // Neighbouring entries with the same key go to the same document, so the order of queueing
    // matters: keys 1, 2, 1 make three documents, not two.
    int clave = 0;
    std::string nombre, encabezado, textoEncima, textoDebajo;
};

struct ImagenCola {
    int clave = 0;
    // True when the queue is to delete fichero, after the export or when it is emptied without
    // one.
    bool borrar = false;
    std::string nombre, fichero, rotulo;
};

struct Cola {
    std::vector<TablaCola> tablas;
    std::vector<ImagenCola> imagenes;
};

// Made on first use and kept until the program ends, so callers from anywhere share the same
// queue.
Cola& LaCola() {
    static Cola cola;
    return cola;
}

void BorrarImagenes(const Cola& cola) {
    for (const ImagenCola& i : cola.imagenes) {
        // The error is taken and ignored: a file already gone must not stop the deletion of the
        // rest.
        std::error_code ec;
        if (i.borrar) std::filesystem::remove(i.fichero, ec);
    }
}

// The outcome of the exports. The files add up from one to the next until they are emptied or an
// export goes to an open session.
struct Creados {
    std::vector<FicheroCreado> ficheros;
    AplicacionOffice aplicacion = AplicacionOffice::Word;
    int exportacion = 0;
    bool mostrar = false;
    MostradorFicherosCreados mostrador;
};

Creados& LosCreados() {
    static Creados c;
    return c;
}

std::string Recortado(std::string texto) {
    RecortarBlancos(texto);
    return texto;
}

// The grid as it is exported: texts without their style prefix, a CR LF
// pair as a blank; a cell's lines (a count and its percentage, a base and
// the unweighted one, a figure and its letters) stay lines, the "¬" some
// windows write for them included.
RejillaTexto Copia(const RejillaTexto& origen) {
    RejillaTexto r(origen.Columnas(), origen.Filas(), origen.columnasFijas, origen.filasFijas);
    for (int f = 0; f < origen.Filas(); ++f)
        for (int c = 0; c < origen.Columnas(); ++c) {
            std::string texto = ContenidoCopiado(origen.Celda(c, f));
            // Pairs go first. If "¬" became CR before this, one followed by LF would form a new
            // pair and turn into a blank, losing the line.
            ReemplazarTexto(texto, "\r\n", " ");
            ReemplazarTexto(texto, "\xC2\xAC", "\r");
            r.PonerCelda(c, f, std::move(texto));
        }
    return r;
}

// The writer's steps of an export; each answers false with the reason in Motivo().
template <class W>
struct Exportador;

template <>
struct Exportador<TMsWord> {
    static bool Nuevo(TMsWord& w, bool sesion, bool primero) {
        // In an open session the first entry continues where the document stands, and later ones
        // begin a new page. Without a session each key gets a new document.
        return sesion ? (primero || w.NuevaPagina()) : w.CrearDocumento();
    }
    static bool Siguiente(TMsWord& w) { return w.NuevaPagina(); }
    static bool Tabla(TMsWord& w, const TablaCola& t, const RejillaTexto& g) {
        // The chain stops at the first step that fails, so the writer's reason is still that
        // step's.
        return w.EscribirEncabezado(t.encabezado) && w.EscribirParrafo(t.textoEncima) && w.EscribirRejilla(g) &&
               w.EscribirParrafo(t.textoDebajo);
    }
    static bool Imagen(TMsWord& w, const ImagenCola& i, std::string png) {
        return w.EscribirParrafo(i.rotulo) && w.AnadirImagenPng(std::move(png));
    }
    static bool Guardar(TMsWord& w, const std::string& f) { return w.GuardarDocumento(f); }
};

template <>
struct Exportador<TMsExcel> {
    // The position of the entry is not used: in a session even the first one gets its own sheet,
    // so the sheets already there are left alone.
    static bool Nuevo(TMsExcel& w, bool sesion, bool) {
        if (!sesion) return w.CrearLibro();
        w.NuevaHoja();
        return true;
    }
    static bool Siguiente(TMsExcel& w) {
        w.NuevaHoja();
        return true;
    }
    static bool Tabla(TMsExcel& w, const TablaCola& t, const RejillaTexto& g) {
        if (!w.NombrarHoja(t.encabezado)) return false;
        w.PonerCabecera(t.textoEncima, 2);
        // The second argument is 1 when there is a text above the table and 0 when there is none.
        if (!w.EscribirRejilla(g, t.textoEncima.empty() ? 0 : 1)) return false;
        w.PonerPie(t.textoDebajo, 2);
        return true;
    }
    static bool Imagen(TMsExcel& w, const ImagenCola& i, std::string png) {
        w.EscribirPieImagen(i.rotulo);
        return w.AnadirImagenPng(std::move(png));
    }
    static bool Guardar(TMsExcel& w, const std::string& f) { return w.GuardarLibro(f); }
};

template <>
struct Exportador<TMSPPT> {
    // As with sheets, the first entry of a session also gets a slide of its own.
    static bool Nuevo(TMSPPT& w, bool sesion, bool) { return sesion ? w.NuevaDiapositiva() : w.CrearPresentacion(); }
    static bool Siguiente(TMSPPT& w) { return w.NuevaDiapositiva(); }
    static bool Tabla(TMSPPT& w, const TablaCola& t, const RejillaTexto& g) {
        return w.EscribirTitulo(t.encabezado) && w.EscribirTexto(t.textoEncima) && w.EscribirRejilla(g) &&
               w.EscribirPie(t.textoDebajo);
    }
    static bool Imagen(TMSPPT& w, const ImagenCola& i, std::string png) {
        return w.EscribirRotulo(i.rotulo) && w.AnadirImagenPng(std::move(png));
    }
    static bool Guardar(TMSPPT& w, const std::string& f) { return w.GuardarPresentacion(f); }
};

template <class W>
W* SesionDe();
template <>
TMsWord* SesionDe<TMsWord>() { return SesionWord(); }
template <>
TMsExcel* SesionDe<TMsExcel>() { return SesionExcel(); }
template <>
TMSPPT* SesionDe<TMSPPT>() { return SesionPowerPoint(); }

// What writing one entry came to: written, skipped (a picture that does not
// read, named at the phase's end) or failed (the phase ends).
enum class Escritura { Hecha, Omitida, Fallida };

// One phase of the export (the tables or the pictures) over its entries.
template <class W, class Entrada>
class Fase {
public:
    // The phase keeps a reference to the writer, which must outlive it. sesion decides whether
    // documents are saved, and destino the extension of their files.
    Fase(W& w, bool sesion, AplicacionOffice destino) : w_(w), sesion_(sesion), destino_(destino) {}

    // False, with the failing or skipped entries and their reasons shown,
    // when one failed or was skipped. A document that got nothing is not saved.
    template <class Escribir>
    bool Recorrer(std::vector<Entrada>& entradas, const std::string& progreso, const char* hecho,
                  bool nuevaConClave, const Escribir& escribir) {
        const int total = static_cast<int>(entradas.size());
        Progreso(total, 0, progreso);
        // The first entry's key must differ from this value, since an equal one would be taken as
        // a continuation and no document would be opened.
        int anterior = -1;
        int escritas = 0;  // entries in the document being written
        bool bien = true;
        for (std::size_t k = 0; k < entradas.size() && bien; ++k) {
            Entrada& e = entradas[k];
            TformBarPro::Avanzar();
            // Keys 1, 1, 2 call Nuevo, Siguiente and Nuevo, and without a session save after the
            // second and third entries. Pictures pass nuevaConClave as false, so those with the
            // same key follow one another without a new page.
            if (e.clave == anterior) {
                bien = !nuevaConClave || Exportador<W>::Siguiente(w_);
            } else {
                bien = Exportador<W>::Nuevo(w_, sesion_, k == 0);
                escritas = 0;
            }
            // Nothing is written when the page or document could not be opened.
            const Escritura escrita = bien ? escribir(e) : Escritura::Fallida;
            bien = escrita != Escritura::Fallida;
            if (escrita == Escritura::Hecha) ++escritas;
            // The document is complete when the list ends or the next key differs, so it is saved
            // before the next entry replaces it in the writer.
            const bool ultimo = k + 1 == entradas.size() || entradas[k + 1].clave != e.clave;
            // Skipped entries do not count in escritas, so a document whose pictures were all
            // unreadable leaves no file. One good picture among them is enough to save it.
            if (bien && ultimo && !sesion_ && escritas > 0) bien = Guardar(e.nombre);
            if (!bien) {
                MostrarError(MensajeEntrada(e.nombre, motivo_), kTituloCola);
                break;
            }
            anterior = e.clave;
            // The name is read after saving, which may have changed it to that of the file made.
            Progreso(total, static_cast<int>(k) + 1, std::string(hecho) + " (" + e.nombre + ")");
        }
        TformBarPro::Terminar();
        if (!omitidas_.empty()) MostrarError(omitidas_, kTituloCola);
        // A skipped entry does not stop the loop, but it does make the result false.
        return bien && omitidas_.empty();
    }
    void Omitir(const std::string& nombre, const std::string& motivo) {
        omitidas_ += (omitidas_.empty() ? "" : "\r") + MensajeEntrada(nombre, motivo);
    }
    void Fallo(std::string motivo) { motivo_ = std::move(motivo); }
    const std::string& Motivo() const { return motivo_; }

private:
    // The writers show their own progress and close it: the export's display
    // comes back at its step with the text.
    static void Progreso(int total, int hechos, const std::string& texto) {
        // A writer may have closed the display while writing its entry. It is then opened again
        // and moved on to the entries done, so the count does not restart from zero.
        if (!TformBarPro::Activa()) {
            TformBarPro::Iniciar("Procesando...", total);
            TformBarPro::Avanzar(hechos);
        }
        TformBarPro::MostrarSubmensaje(texto);
    }

    bool Guardar(std::string& nombre) {
        const std::string carpeta = CarpetaDocumentosOffice();
        // The file is created first, to hold a name no other file has, and the writer then saves
        // over it. Several documents of the same name therefore do not overwrite each other.
        const std::string ruta = CrearFicheroUnico(carpeta, nombre, ExtensionOffice(destino_), "_", kPermisosDocumentoOffice);
        if (ruta.empty()) {
            motivo_ = "No se puede crear un fichero en la carpeta " + carpeta + ": " + files::MotivoError(errno);
            return false;
        }
        // nombre is also a result: it becomes the file's real name without extension, which the
        // progress text and the messages then show.
        nombre = std::filesystem::path(ruta).stem().string();
        if (!Exportador<W>::Guardar(w_, ruta)) {
            std::error_code ec;
            // The file made to hold the name is removed, so a failed save leaves no empty or
            // partial document.
            std::filesystem::remove(ruta, ec);
            motivo_ = w_.Motivo();
            return false;
        }
        LosCreados().ficheros.push_back({w_.Nombre(), ruta});
        return true;
    }

    static std::string MensajeEntrada(const std::string& nombre, const std::string& motivo) {
        return "No se ha podido exportar " + nombre + ": " + motivo;
    }

    W& w_;
    bool sesion_;
    AplicacionOffice destino_;
    std::string motivo_;
    std::string omitidas_;
};

template <class W>
bool Exportar(AplicacionOffice destino) {
    // The queue is taken whole and left empty before any writing. Entries are not kept for another
    // attempt if the export fails.
    Cola cola = std::exchange(LaCola(), Cola{});
    W* abierta = SesionDe<W>();
    std::unique_ptr<W> nueva;
    if (!abierta) nueva = std::make_unique<W>();
    // One writer serves both phases: the open session, or a new one that lasts until this function
    // returns.
    W& w = abierta ? *abierta : *nueva;
    Creados& creados = LosCreados();
    creados.aplicacion = destino;
    bool bien = true;
    if (!cola.tablas.empty()) {
        // Only an export with tables moves the number on; one with just pictures keeps it.
        ++creados.exportacion;
        Fase<W, TablaCola> fase(w, abierta != nullptr, destino);
        bien = fase.Recorrer(cola.tablas, "Exportando tablas " + numfmt::IntToStr(creados.exportacion),
                             "Tabla exportada", true, [&](const TablaCola& t) {
                                 // The grid is copied and cleaned here, one table at a time, so
                                 // the queue holds it as it was given.
                                 if (Exportador<W>::Tabla(w, t, Copia(t.rejilla))) return Escritura::Hecha;
                                 fase.Fallo(w.Motivo());
                                 return Escritura::Fallida;
                             });
    }
    if (!cola.imagenes.empty()) {
        Fase<W, ImagenCola> fase(w, abierta != nullptr, destino);
        // The phase is on the left of the && so that the pictures are still tried when the tables
        // failed. The result is true only if both went well.
        bien = fase.Recorrer(cola.imagenes, "Exportando imágenes", "Imagen exportada", false,
                             [&](const ImagenCola& i) {
                                 ImagenPng png;
                                 std::string motivo;
                                 // An unreadable picture is a fault of that file alone, so it is
                                 // skipped and the rest go on; a failure of the writer ends the
                                 // phase.
                                 if (!LeerFicheroPng(i.fichero, png, motivo)) {
                                     fase.Omitir(i.nombre, motivo);
                                     return Escritura::Omitida;
                                 }
                                 if (Exportador<W>::Imagen(w, i, std::move(png.bytes))) return Escritura::Hecha;
                                 fase.Fallo(w.Motivo());
                                 return Escritura::Fallida;
                             }) &&
               bien;
    }
    // After both phases and whatever their result, since the writing reads these files.
    BorrarImagenes(cola);
    if (abierta) {
        // An export to a session saves no files, so the list must not go on showing those of
        // earlier exports.
        creados.ficheros.clear();
    } else if (creados.mostrar && creados.mostrador) {
        // Called even when part of the export failed, so that the documents already saved can be
        // shown. The numbering then starts again.
        creados.mostrador();
        creados.exportacion = 0;
    }
    return bien;
}

}  // namespace

// A queue emptied without its export still deletes the pictures it was given.
void IniciarColaOffice() {
    BorrarImagenes(LaCola());
    LaCola() = Cola{};
}

void EncolarTablaOffice(const RejillaTexto& rejilla, const std::string& titulo, const std::string& encabezado,
                        int clave, const std::string& textoDebajo, const std::string& textoEncima) {
    // The two texts change places here: the parameters have the one below first, the fields the
    // one above.
    LaCola().tablas.push_back({rejilla, clave, NombreTablaOffice(titulo), encabezado, textoEncima, textoDebajo});
}

void EncolarGraficoOffice(const std::string& nombre, const std::string& fichero, const std::string& rotulo,
                          bool borrar, int clave) {
    // The path is stored, not the picture, so the file must stay in place until the export reads
    // it.
    LaCola().imagenes.push_back({clave, borrar, NombreFicheroOffice(nombre, "Imagen"), fichero, rotulo});
}

int NumeroElementosColaOffice() {
    const Cola& c = LaCola();
    // Counts one kind only: with three tables and two pictures the answer is 3, and the pictures
    // count when there are no tables.
    return static_cast<int>(c.tablas.empty() ? c.imagenes.size() : c.tablas.size());
}

bool ExportarColaOffice(AplicacionOffice destino) {
    switch (destino) {
        case AplicacionOffice::Word: return Exportar<TMsWord>(destino);
        case AplicacionOffice::Excel: return Exportar<TMsExcel>(destino);
        case AplicacionOffice::PowerPoint: return Exportar<TMSPPT>(destino);
    }
    return false;
}

// Puts the parts of a title in reverse. "T1 # Sexo [Total]" gives a = "T1", b = "Sexo" and c =
// "[Total]", and so "[Total]_Sexo_T1" goes to NombreFicheroOffice. Without "#", a is empty;
// without "[", b is empty and c is the whole title, so "Edad" gives "Edad_".
std::string NombreTablaOffice(const std::string& titulo) {
    const std::size_t almohadilla = titulo.find('#');
    const std::string a = almohadilla == std::string::npos ? std::string() : Recortado(titulo.substr(0, almohadilla));
    const std::string r =
        cp1252::Left(almohadilla == std::string::npos ? titulo : titulo.substr(almohadilla + 1), kMaxTitulo);
    const std::size_t corcheteR = r.find('[');
    const std::string b = corcheteR == std::string::npos ? std::string() : Recortado(r.substr(0, corcheteR));
    const std::size_t corchete = titulo.find('[');
    const std::string c =
        corchete == std::string::npos ? titulo : Recortado(cp1252::Left(titulo.substr(corchete), kMaxTitulo));
    return NombreFicheroOffice(c + "_" + (b.empty() ? std::string() : b + "_") + a, "Tabla");
}

// A reference, so the caller both reads the setting and changes it through this.
bool& MostrarFicherosCreados() { return LosCreados().mostrar; }
// This is the live list: the next export may add to it or empty it, so a caller that needs it for
// longer must copy it.
const std::vector<FicheroCreado>& FicherosCreados() { return LosCreados().ficheros; }
AplicacionOffice AplicacionFicherosCreados() { return LosCreados().aplicacion; }
void VaciarFicherosCreados() { LosCreados().ficheros.clear(); }
int NumeroExportacion() { return LosCreados().exportacion; }

void AbrirFicherosCreados(const std::vector<int>& indices) {
    const std::vector<FicheroCreado>& f = LosCreados().ficheros;
    // Positions outside the list are passed over, and the rest are opened in the order given.
    for (int i : indices)
        if (i >= 0 && static_cast<std::size_t>(i) < f.size()) AbrirDocumento(f[static_cast<std::size_t>(i)].ruta);
}

MostradorFicherosCreados InstalarMostradorFicherosCreados(MostradorFicherosCreados mostrador) {
    // The previous function is handed back, so a caller can put it in place again later. With an
    // empty one installed, exports show nothing at the end.
    return std::exchange(LosCreados().mostrador, std::move(mostrador));
}
