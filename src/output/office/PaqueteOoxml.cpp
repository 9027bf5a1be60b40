/*
 * Holds an Office package in memory as a list of named parts, read from a zip file and written
 * back through libzip. Leer fills the list, Parte and Poner look up and replace parts, and
 * NombreLibre finds a name for a new one. Guardar has Empaquetar build the whole zip in memory and
 * only then writes the file. Operations that fail return false with the reason in motivo; danado_
 * separately marks a package in which a part could not be read.
 */
#include "output/office/PaqueteOoxml.h"

#include <zip.h>

#include <memory>

#include "platform/Files.h"
#include "platform/NumberFormat.h"

namespace {

// No part is read past this, whatever the package says of it.
constexpr zip_uint64_t kMaxParte = zip_uint64_t{512} << 20;
constexpr zip_int64_t kMaxPartes = 100000;

struct CerrarZip {
    // Discarding closes the archive without writing anything, which suits one opened only to read.
    void operator()(zip_t* z) const { zip_discard(z); }
};

std::string TextoError(zip_error_t* e) { return zip_error_strerror(e); }

std::string TextoError(int codigo) {
    zip_error_t e;
    zip_error_init_with_code(&e, codigo);
    // The text is copied before zip_error_fini, which frees the string that libzip handed out.
    std::string texto = TextoError(&e);
    zip_error_fini(&e);
    return texto;
}

// The part read to its end, where the zip checks its CRC, and closed; false
// with libzip's reason for a damaged part.
bool LeerParte(zip_t* zip, zip_uint64_t indice, zip_uint64_t tamano, std::string& bytes, std::string& motivo) {
    zip_file_t* f = zip_fopen_index(zip, indice, 0);
    if (!f) {
        motivo = zip_strerror(zip);
        return false;
    }
    // The buffer takes its size from what the zip declares; Leer has already refused sizes above
    // kMaxParte.
    bytes.assign(static_cast<std::size_t>(tamano), '\0');
    zip_uint64_t leidos = 0;
    zip_int64_t n = 0;
    char resto = 0;
    while (leidos < tamano && (n = zip_fread(f, bytes.data() + leidos, tamano - leidos)) > 0)
        leidos += static_cast<zip_uint64_t>(n);
    // Past the last byte the stream must end: only there is the CRC compared.
    if (n >= 0 && leidos == tamano) n = zip_fread(f, &resto, 1);
    const bool bien = n == 0 && leidos == tamano;
    // A part shorter or longer than declared is no libzip error, so it gets the general reason.
    if (!bien) motivo = n < 0 ? zip_file_strerror(f) : "Archivo incorrecto";
    const int cierre = zip_fclose(f);
    // An error on closing counts only after a good read; otherwise the first reason stands.
    if (cierre != 0 && bien) {
        motivo = TextoError(cierre);
        return false;
    }
    return bien;
}

}  // namespace

bool PaqueteOoxml::Leer(const std::string& fichero, std::string& motivo) {
    // The old contents go first, so a package that fails to open leaves no earlier parts behind.
    partes_.clear();
    danado_ = false;
    int codigo = 0;
    std::unique_ptr<zip_t, CerrarZip> zip(zip_open(fichero.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo));
    if (!zip) {
        motivo = TextoError(codigo);
        return false;
    }
    const zip_int64_t n = zip_get_num_entries(zip.get(), 0);
    if (n < 0 || n > kMaxPartes) {
        motivo = "Archivo incorrecto";
        return false;
    }
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
            !(st.valid & ZIP_STAT_NAME) || st.size > kMaxParte) {
            motivo = "Archivo incorrecto";
            return false;
        }
        std::string nombre = st.name;
        // Names ending in "/" are folder entries and hold no part.
        if (!nombre.empty() && nombre.back() == '/') continue;
        std::string bytes;
        if (!LeerParte(zip.get(), static_cast<zip_uint64_t>(i), st.size, bytes, motivo)) {
            motivo = nombre + ": " + motivo;
            partes_.clear();
            danado_ = true;
            return false;
        }
        partes_.emplace_back(std::move(nombre), std::move(bytes));
    }
    // Every Office package has this part, so an ordinary zip is refused here, without being marked
    // as damaged.
    if (!Parte("[Content_Types].xml")) {
        motivo = "Archivo incorrecto";
        return false;
    }
    return true;
}

// Names are compared exactly, case included. The pointer leads into partes_ and must not be kept
// across a call to Poner or Leer.
const std::string* PaqueteOoxml::Parte(const std::string& nombre) const {
    for (const auto& [n, bytes] : partes_)
        if (n == nombre) return &bytes;
    return nullptr;
}

void PaqueteOoxml::Poner(const std::string& nombre, std::string bytes) {
    for (auto& [n, b] : partes_)
        if (n == nombre) {
            // A replaced part keeps its place in the list, and so in the zip.
            b = std::move(bytes);
            return;
        }
    partes_.emplace_back(nombre, std::move(bytes));
}

std::string PaqueteOoxml::NombreLibre(const std::string& prefijo, const std::string& sufijo) const {
    // Takes the lowest free number, gaps included: with 1 and 3 in use it gives 2.
    for (int i = 1;; ++i) {
        std::string nombre = prefijo + numfmt::IntToStr(i) + sufijo;
        if (!Parte(nombre)) return nombre;
    }
}

bool PaqueteOoxml::Empaquetar(std::string& bytes, std::string& motivo) const {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* memoria = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!memoria) {
        motivo = TextoError(&error);
        zip_error_fini(&error);
        return false;
    }
    // zip_close gives up one reference to the source. This second one keeps the finished bytes
    // readable afterwards, until the zip_source_free at the end.
    zip_source_keep(memoria);
    zip_t* zip = zip_open_from_source(memoria, ZIP_TRUNCATE, &error);
    bool ok = zip != nullptr;
    if (!ok) motivo = TextoError(&error);
    zip_error_fini(&error);
    for (std::size_t i = 0; ok && i < partes_.size(); ++i) {
        const auto& [nombre, datos] = partes_[i];
        // libzip does not copy the bytes, it reads them during zip_close, so partes_ must not
        // change before that.
        zip_source_t* s = zip_source_buffer(zip, datos.data(), datos.size(), 0);
        if (!s || zip_file_add(zip, nombre.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // zip_file_add takes over the source only when it succeeds; after a failure it is
            // still ours to free.
            if (s) zip_source_free(s);
            motivo = zip_strerror(zip);
            ok = false;
        }
    }
    if (ok && zip_close(zip) != 0) {
        motivo = zip_strerror(zip);
        ok = false;
    }
    // A failed zip_close leaves the archive open, so it is discarded here as after any other
    // failure.
    if (!ok && zip) zip_discard(zip);
    if (ok && zip_source_open(memoria) == 0) {
        // The position at the end gives the zip's length; the source is then wound back to be read
        // from the start.
        zip_source_seek(memoria, 0, SEEK_END);
        const zip_int64_t largo = zip_source_tell(memoria);
        zip_source_seek(memoria, 0, SEEK_SET);
        bytes.assign(static_cast<std::size_t>(largo > 0 ? largo : 0), '\0');
        ok = largo >= 0 && zip_source_read(memoria, bytes.data(), bytes.size()) == largo;
        zip_source_close(memoria);
        if (!ok) motivo = "No se puede empaquetar el documento";
    }
    zip_source_free(memoria);
    return ok;
}

bool PaqueteOoxml::Guardar(const std::string& fichero, std::string& motivo) const {
    std::string bytes;
    if (!Empaquetar(bytes, motivo)) return false;
    // The file is reached only with a complete zip, so a failure while packing leaves an earlier
    // file as it was.
    return files::WriteFileAtomically(fichero, bytes, &motivo);
}
