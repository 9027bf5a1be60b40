/*
 * Serves a file to ReadStat through its input handlers and corrects the character table of
 * portable files on the way. Instalar registers the object as the context of every handler, so it
 * must outlive the parsing. Abrir resets the state and, for a portable file, lets Enmendar list
 * the bytes to change; Leer then puts them into the data it delivers, and the file itself stays
 * unchanged. This relies on posicion_ matching the place in the file, which Buscar and Leer
 * maintain.
 */
#include "io/EntradaReadStat.h"

#include <algorithm>
#include <array>

namespace {

// A portable file starts with 200 bytes of title and the 256 bytes of its
// character table, in lines of 80 characters; the table's filler is the
// character at place 64, the digit zero.
constexpr int kTitulo = 200;
constexpr int kTabla = 256;
constexpr int kCero = 64;
constexpr int kLinea = 80;
// The file is read a megabyte at a time.
constexpr std::size_t kBuffer = std::size_t{1} << 20;

EntradaReadStat& Entrada(void* ctx) { return *static_cast<EntradaReadStat*>(ctx); }

}  // namespace

EntradaReadStat::~EntradaReadStat() {
    // Runs before the members are destroyed, so the stream's buffer still exists while it closes.
    if (f_) std::fclose(f_);
}

void EntradaReadStat::Instalar(readstat_parser_t* parser) {
    readstat_set_open_handler(parser, &EntradaReadStat::Abrir);
    readstat_set_close_handler(parser, &EntradaReadStat::Cerrar);
    readstat_set_seek_handler(parser, &EntradaReadStat::Buscar);
    readstat_set_read_handler(parser, &EntradaReadStat::Leer);
    readstat_set_update_handler(parser, &EntradaReadStat::Avanzar);
    readstat_set_io_ctx(parser, this);
}

int EntradaReadStat::Abrir(const char* ruta, void* ctx) {
    EntradaReadStat& e = Entrada(ctx);
    if (e.f_) std::fclose(e.f_);
    e.f_ = std::fopen(ruta, "rb");
    e.posicion_ = 0;
    e.enmiendas_.clear();
    if (!e.f_) return -1;
    e.buffer_.resize(kBuffer);
    // The buffer must be set before anything else is done with the stream, and buffer_ may be
    // resized only because the former stream is closed by then.
    std::setvbuf(e.f_, e.buffer_.data(), _IOFBF, e.buffer_.size());
    if (std::fseek(e.f_, 0, SEEK_END) != 0 || (e.tamano_ = std::ftell(e.f_)) < 0 || std::fseek(e.f_, 0, SEEK_SET) != 0)
        return -1;
    if (e.portable_) e.Enmendar();
    return 0;
}

int EntradaReadStat::Cerrar(void* ctx) {
    EntradaReadStat& e = Entrada(ctx);
    const int r = e.f_ ? std::fclose(e.f_) : 0;
    e.f_ = nullptr;
    return r == 0 ? 0 : -1;
}

readstat_off_t EntradaReadStat::Buscar(readstat_off_t desplazamiento, readstat_io_flags_t desde, void* ctx) {
    EntradaReadStat& e = Entrada(ctx);
    const int origen = desde == READSTAT_SEEK_SET ? SEEK_SET : desde == READSTAT_SEEK_CUR ? SEEK_CUR : SEEK_END;
    if (!e.f_ || std::fseek(e.f_, static_cast<long>(desplazamiento), origen) != 0) return -1;
    e.posicion_ = std::ftell(e.f_);
    return e.posicion_;
}

ssize_t EntradaReadStat::Leer(void* destino, size_t bytes, void* ctx) {
    EntradaReadStat& e = Entrada(ctx);
    if (!e.f_) return -1;
    const std::size_t leidos = std::fread(destino, 1, bytes, e.f_);
    // Fewer bytes than asked is normal at the end of the file; only a stream error counts as
    // failure.
    if (leidos < bytes && std::ferror(e.f_)) return -1;
    auto* datos = static_cast<char*>(destino);
    const long fin = e.posicion_ + static_cast<long>(leidos);
    // Offsets are absolute. With a correction at 300, a read of 100 bytes from 256 changes
    // datos[44].
    for (const auto& [donde, byte] : e.enmiendas_)
        if (donde >= e.posicion_ && donde < fin) datos[donde - e.posicion_] = byte;
    e.posicion_ = fin;
    return static_cast<ssize_t>(leidos);
}

readstat_error_t EntradaReadStat::Avanzar(long, readstat_progress_handler avance, void* usuario, void* ctx) {
    const EntradaReadStat& e = Entrada(ctx);
    if (avance && e.tamano_ > 0 &&
        avance(static_cast<double>(e.posicion_) / static_cast<double>(e.tamano_), usuario) != READSTAT_HANDLER_OK)
        return READSTAT_ERROR_USER_ABORT;
    return READSTAT_OK;
}

// Finds the table's bytes by their offsets, as ReadStat counts them: line
// ends are no characters, and a short line's missing characters are blanks
// that stand nowhere in the file. Then notes each later place of a byte
// already seen.
void EntradaReadStat::Enmendar() {
    constexpr int kTotal = kTitulo + kTabla;
    std::array<long, kTotal> donde{};
    std::array<char, kTotal> bytes{};
    int caracter = 0;
    int columna = 0;
    long offset = 0;
    // The offset advances for line ends too, since continue still runs the increment; caracter
    // does not.
    for (int c = 0; caracter < kTotal && (c = std::fgetc(f_)) != EOF; ++offset) {
        if (c == '\r') continue;
        if (c == '\n') {
            // A line of 75 characters gets five blanks, marked -1 because they have no byte to
            // correct.
            for (; columna < kLinea && caracter < kTotal; ++columna, ++caracter) {
                donde[static_cast<std::size_t>(caracter)] = -1;
                bytes[static_cast<std::size_t>(caracter)] = ' ';
            }
            columna = 0;
            continue;
        }
        donde[static_cast<std::size_t>(caracter)] = offset;
        bytes[static_cast<std::size_t>(caracter)] = static_cast<char>(c);
        ++caracter;
        ++columna;
    }
    // Abrir left posicion_ at 0, so the first read has to start there.
    std::fseek(f_, 0, SEEK_SET);
    if (caracter < kTotal) return;
    const char relleno = bytes[kTitulo + kCero];
    std::array<bool, 256> visto{};
    for (int i = 0; i < kTabla; ++i) {
        const auto k = static_cast<std::size_t>(kTitulo + i);
        const auto b = static_cast<unsigned char>(bytes[k]);
        // The first place of a byte keeps it and later ones become filler. If places 74 and 150
        // hold the same byte, only 150 is changed.
        if (visto[b] && i != kCero && bytes[k] != relleno && donde[k] >= 0) enmiendas_.emplace_back(donde[k], relleno);
        visto[b] = true;
    }
}
