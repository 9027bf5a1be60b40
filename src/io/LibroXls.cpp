// ".xls" workbooks (BIFF), read with FreeXL. FreeXL overruns its buffers on
// some damaged files, so every read runs in a child process that hands its
// texts back through a pipe: a child that dies, or says more than a sheet
// can hold, leaves the workbook refused and the program whole.
#include <freexl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <functional>

#include "io/LibroExcel.h"
#include "model/Misc.h"
#include "platform/NumberFormat.h"

namespace {

// A BIFF sheet holds at most 65536 rows of 256 columns.
constexpr unsigned int kMaxFilas = 65536;
// Also keeps a column index within the unsigned short that FreeXL takes.
constexpr unsigned int kMaxColumnas = 256;
// No child's answer is taken past this.
constexpr std::size_t kMaxRespuesta = std::size_t{1} << 30;
constexpr const char* kDanado = "damaged workbook";
// A child still reading after this is stopped (a damaged file can loop it).
constexpr unsigned int kSegundosHijo = 60;

// "YYYY-MM-DD", "YYYY-MM-DD hh:mm:ss" or "hh:mm:ss" as an OLE date; false on another text.
bool SerieDeTexto(const std::string& t, bool fecha, bool hora, double& serie) {
    // Parts not asked for stay 0, so a time alone gives just the fraction of a day and a date
    // alone a whole day.
    int a = 0, m = 0, d = 0, h = 0, n = 0, s = 0;
    double dia = 0.0;
    double tiempo = 0.0;
    if (fecha && (std::sscanf(t.c_str(), "%4d-%2d-%2d", &a, &m, &d) != 3 || !CodificarFecha(a, m, d, dia)))
        return false;
    // In "2024-03-05 14:30:00" the date and the space take 11 characters, so the time starts at
    // offset 11. A shorter text leaves an empty rest, which fails the time test below.
    const char* resto = fecha ? (t.size() > 11 ? t.c_str() + 11 : "") : t.c_str();
    if (hora && (std::sscanf(resto, "%2d:%2d:%2d", &h, &n, &s) != 3 || !CodificarHora(h, n, s, 0, tiempo)))
        return false;
    serie = dia + tiempo;
    return true;
}

// Reads from the sheet last selected in libro, so Elegir must have succeeded first. Row and column
// count from 0. An unreadable cell and an empty one both give an empty text.
std::string Texto(const void* libro, unsigned int fila, unsigned short columna) {
    FreeXL_CellValue v;
    if (freexl_get_cell_value(libro, fila, columna, &v) != FREEXL_OK) return {};
    double serie = 0.0;
    switch (v.type) {
        case FREEXL_CELL_INT: return numfmt::IntToStr(v.value.int_value);
        case FREEXL_CELL_DOUBLE: return TextoNumeroExcel(v.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT: return v.value.text_value ? v.value.text_value : "";
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME: {
            const std::string t = v.value.text_value ? v.value.text_value : "";
            const bool fecha = v.type != FREEXL_CELL_TIME;
            const bool hora = v.type != FREEXL_CELL_DATE;
            // A date text that cannot be parsed is passed on as it stands rather than lost.
            return SerieDeTexto(t, fecha, hora, serie) ? TextoFechaExcel(serie, fecha, hora) : t;
        }
        default: return {};
    }
}

// What a child does with the open workbook: the texts it answers, false when it cannot.
using Trabajo = std::function<bool(const void* libro, std::vector<std::string>& textos)>;

bool EscribirTodo(int fd, const void* datos, std::size_t n) {
    const char* p = static_cast<const char*>(datos);
    while (n > 0) {
        // A pipe can take fewer bytes than offered, so the loop goes on from where the last write
        // stopped.
        const ssize_t escrito = ::write(fd, p, n);
        if (escrito <= 0) return false;
        p += escrito;
        n -= static_cast<std::size_t>(escrito);
    }
    return true;
}

// In the child: each text as its length (4 bytes) and its bytes.
[[noreturn]] void Hijo(int fd, const std::string& fichero, const Trabajo& trabajo) {
    ::alarm(kSegundosHijo);
    const void* libro = nullptr;
    std::vector<std::string> textos;
    // The workbook is not closed: the process ends right after and the system takes back its
    // memory.
    bool bien = freexl_open(fichero.c_str(), &libro) == FREEXL_OK && trabajo(libro, textos);
    // A failed write ends the loop and gives exit status 1, so the parent discards the texts
    // already sent.
    for (std::size_t i = 0; bien && i < textos.size(); ++i) {
        // Sent in the machine's own byte order, since both ends of the pipe are the same program.
        const auto n = static_cast<std::uint32_t>(textos[i].size());
        bien = EscribirTodo(fd, &n, sizeof n) && EscribirTodo(fd, textos[i].data(), textos[i].size());
    }
    ::_exit(bien ? 0 : 1);
}

// Undoes the framing of Hijo: "7" and "ab" come as 4 + 1 + 4 + 2 = 11 bytes. A length or text cut
// short refuses the whole answer.
bool Descifrar(const std::string& bytes, std::vector<std::string>& textos) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        std::uint32_t n = 0;
        if (bytes.size() - pos < sizeof n) return false;
        // Copied byte by byte because a length can start at any offset, not just an aligned one.
        std::copy_n(bytes.data() + pos, sizeof n, reinterpret_cast<char*>(&n));
        pos += sizeof n;
        // Compared with what is left, not as pos + n, so a huge length cannot overflow the sum.
        if (bytes.size() - pos < n) return false;
        textos.emplace_back(bytes.data() + pos, n);
        pos += n;
    }
    return true;
}

// Runs the work on the file in a child; false with the reason when the child fails or dies.
bool EnHijo(const std::string& fichero, const Trabajo& trabajo, std::vector<std::string>& textos,
            std::string& motivo) {
    textos.clear();
    // Set beforehand so that every early return carries a reason; it is cleared just before
    // success.
    motivo = kDanado;
    int tubo[2];
    if (::pipe(tubo) != 0) return false;
    // Empties the stdio buffers before the fork, so the child does not inherit a copy of output
    // still waiting to be written.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(tubo[0]);
        ::close(tubo[1]);
        return false;
    }
    if (pid == 0) {
        ::close(tubo[0]);
        // Does not return, so the child never runs the parent's code below.
        Hijo(tubo[1], fichero, trabajo);
    }
    ::close(tubo[1]);
    std::string bytes;
    char bloque[1 << 16];
    bool cabe = true;
    // The loop ends when the last write end closes, which is why the parent closed its own copy
    // first. It must also come before waitpid: a child with more to say than the pipe holds would
    // block while the parent waited for it.
    for (ssize_t n = 0; (n = ::read(tubo[0], bloque, sizeof bloque)) > 0;) {
        // Once the limit is passed, the rest is still read but dropped, so the child can finish
        // writing. cabe never turns true again.
        cabe = cabe && bytes.size() + static_cast<std::size_t>(n) <= kMaxRespuesta;
        if (cabe) bytes.append(bloque, static_cast<std::size_t>(n));
    }
    ::close(tubo[0]);
    int estado = 0;
    // A signal can interrupt the wait; trying again collects the child's status and leaves no
    // zombie.
    while (::waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
    }
    // A child stopped by a signal, including that of its alarm, has not exited normally and fails
    // here, even if its texts arrived whole.
    if (!cabe || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0 || !Descifrar(bytes, textos)) return false;
    motivo.clear();
    return true;
}

// The sheet chosen in the child and its size, within what a BIFF sheet holds.
bool Elegir(const void* libro, int hoja, unsigned int& filas, unsigned short& columnas) {
    // The negative index is ruled out before the cast, which would turn -1 into 65535. The size is
    // asked after the selection because it is that of the active sheet.
    return hoja >= 0 && freexl_select_active_worksheet(libro, static_cast<unsigned short>(hoja)) == FREEXL_OK &&
           freexl_worksheet_dimensions(libro, &filas, &columnas) == FREEXL_OK && filas <= kMaxFilas &&
           columnas <= kMaxColumnas;
}

class LibroXls : public LibroExcel {
public:
    LibroXls(std::string fichero, std::vector<std::string> nombres)
        : fichero_(std::move(fichero)), nombres_(std::move(nombres)) {}

    std::vector<std::string> Hojas() const override { return nombres_; }
    int HojaActiva() const override { return 0; }
    bool LeerRango(int hoja, int colIni, int filIni, int colFin, int filFin, RangoCeldas& rango,
                   std::string& motivo) override;
    bool LeerColumna(int hoja, int columna, std::vector<std::string>& textos, std::string& motivo) override;

private:
    // The path is kept, not an open workbook: each read opens the file again in a new child, so it
    // must stay in place while this object is used.
    std::string fichero_;
    std::vector<std::string> nombres_;
};

// The child answers the rows and columns of the range inside the sheet, then their cells.
bool LibroXls::LeerRango(int hoja, int colIni, int filIni, int colFin, int filFin, RangoCeldas& rango,
                         std::string& motivo) {
    std::vector<std::string> textos;
    // The work runs in the child's copy of memory, so nothing it assigns to captured variables
    // reaches the parent. Whatever it finds must go into t, which comes back through the pipe as
    // textos.
    const bool bien = EnHijo(fichero_, [&](const void* libro, std::vector<std::string>& t) {
        unsigned int filas = 0;
        unsigned short columnas = 0;
        if (!Elegir(libro, hoja, filas, columnas)) return false;
        const int ultimaFila = std::min(filFin, static_cast<int>(filas));
        const int ultimaColumna = std::min(colFin, static_cast<int>(columnas));
        // With 10 rows in the sheet and rows 8 to 12 asked for, the last is 10 and 3 rows are
        // answered. A range that starts past the sheet answers 0, and the loops below do not run.
        t.push_back(numfmt::IntToStr(std::max(0, ultimaFila - filIni + 1)));
        t.push_back(numfmt::IntToStr(std::max(0, ultimaColumna - colIni + 1)));
        for (int f = filIni; f <= ultimaFila; ++f)
            for (int c = colIni; c <= ultimaColumna; ++c)
                t.push_back(Texto(libro, static_cast<unsigned int>(f - 1), static_cast<unsigned short>(c - 1)));
        return true;
    }, textos, motivo);
    if (!bien) return false;
    // The rectangle has the size asked for, filled with empty texts, so cells beyond the sheet's
    // edge stay empty and Celda can still be asked for them.
    rango = RangoCeldas{colFin - colIni + 1, filFin - filIni + 1, {}};
    rango.celdas.assign(static_cast<std::size_t>(rango.columnas) * static_cast<std::size_t>(rango.filas), {});
    // The first two texts are the counts; -1 stands for an answer too short to hold them.
    const int filas = textos.size() >= 2 ? std::atoi(textos[0].c_str()) : -1;
    const int columnas = textos.size() >= 2 ? std::atoi(textos[1].c_str()) : -1;
    // The copy below indexes by these counts, so they must fit the rectangle and agree with the
    // number of texts received.
    if (filas < 0 || columnas < 0 || filas > rango.filas || columnas > rango.columnas ||
        textos.size() != 2 + static_cast<std::size_t>(filas) * static_cast<std::size_t>(columnas)) {
        motivo = kDanado;
        return false;
    }
    // The two sides have different row widths. With 4 columns asked for and 2 in the sheet, row 2,
    // column 0 is read from textos[2 + 2 * 2 + 0], index 6, and stored in celdas[2 * 4 + 0], index
    // 8.
    for (int f = 0; f < filas; ++f)
        for (int c = 0; c < columnas; ++c)
            rango.celdas[static_cast<std::size_t>(f) * static_cast<std::size_t>(rango.columnas) +
                         static_cast<std::size_t>(c)] =
                std::move(textos[2 + static_cast<std::size_t>(f) * static_cast<std::size_t>(columnas) +
                                 static_cast<std::size_t>(c)]);
    return true;
}

bool LibroXls::LeerColumna(int hoja, int columna, std::vector<std::string>& textos, std::string& motivo) {
    return EnHijo(fichero_, [&](const void* libro, std::vector<std::string>& t) {
        unsigned int filas = 0;
        unsigned short columnas = 0;
        if (!Elegir(libro, hoja, filas, columnas)) return false;
        // One text for each row of the sheet, even when the column lies outside it, so that
        // columns read separately keep the same length.
        for (unsigned int f = 0; f < filas; ++f)
            t.push_back(columna >= 1 && columna <= columnas ? Texto(libro, f, static_cast<unsigned short>(columna - 1))
                                                            : std::string());
        return true;
    }, textos, motivo);
}

}  // namespace

std::unique_ptr<LibroExcel> AbrirLibroXls(const std::string& fichero, std::string& motivo) {
    std::vector<std::string> nombres;
    // Listing the sheet names also proves that FreeXL can open the file; if it cannot, no LibroXls
    // is made.
    const bool bien = EnHijo(fichero, [](const void* libro, std::vector<std::string>& t) {
        unsigned int hojas = 0;
        // Sheet indexes are passed as unsigned short, so a larger count would wrap in the cast
        // below.
        if (freexl_get_info(libro, FREEXL_BIFF_SHEET_COUNT, &hojas) != FREEXL_OK || hojas > 65535) return false;
        for (unsigned int i = 0; i < hojas; ++i) {
            const char* nombre = nullptr;
            if (freexl_get_worksheet_name(libro, static_cast<unsigned short>(i), &nombre) != FREEXL_OK) return false;
            t.emplace_back(nombre ? nombre : "");
        }
        return true;
    }, nombres, motivo);
    if (!bien) return nullptr;
    return std::make_unique<LibroXls>(fichero, std::move(nombres));
}
