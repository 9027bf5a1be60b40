// The table library: framing, appending, listing, deleting, and refusing
// damaged or foreign files without changing them.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "shell/RecordingShell.h"
#include "tabulation/BibliotecaTablas.h"

namespace fs = std::filesystem;

namespace {

// The file is read in binary so that comparisons are byte for byte. A file that cannot be opened
// reads as an empty string.
std::string Leer(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void Escribir(const std::string& ruta, const std::string& bytes) {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f << bytes;
}

// Reads a 32-bit integer stored low byte first, starting from its highest byte: 0E 00 00 00 gives
// 14. The cast to unsigned char keeps bytes above 127 from spreading their sign. Four bytes must
// follow the given position.
std::int32_t Entero(const std::string& bytes, std::size_t en) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[en + static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(v);
}

// A body of n bytes, each its position's low byte plus the seed.
std::function<void(ByteWriter&)> Cuerpo(std::size_t n, int semilla) {
    // Size and seed are captured by value, so the writer stays valid after Cuerpo returns.
    // Cuerpo(7, 5) writes the bytes 5 to 11.
    return [n, semilla](ByteWriter& w) {
        for (std::size_t i = 0; i < n; ++i) w.WriteU8(static_cast<std::uint8_t>(i + static_cast<std::size_t>(semilla)));
    };
}

class Biblioteca : public ::testing::Test {
protected:
    void SetUp() override {
        std::string patron = (fs::temp_directory_path() / "biblioteca-XXXXXX").string();
        // mkdtemp replaces the X's inside patron itself, so the folder's name can be taken from it
        // only after this call.
        ASSERT_NE(::mkdtemp(patron.data()), nullptr);
        carpeta_ = patron;
        fichero_ = (carpeta_ / "tablas.tab").string();
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    // Four records of kinds 1, 8 (mode 2), 0 and 9 (mode 4).
    void Cuatro() {
        ASSERT_TRUE(AnadirTablaBiblioteca(fichero_, kTablaBasica, "Uno", Cuerpo(10, 1)));
        // For the two tabulation kinds the first body byte is the mode, which the list turns into
        // the text shown beside the title.
        ASSERT_TRUE(AnadirTablaBiblioteca(fichero_, kTablaTabulacion, "Dos", [](ByteWriter& w) {
            w.WriteU8(2);
            w.WriteI32(77);
        }));
        ASSERT_TRUE(AnadirTablaBiblioteca(fichero_, kTablaMarginales, "Tres", Cuerpo(3, 3)));
        ASSERT_TRUE(AnadirTablaBiblioteca(fichero_, kTablaTabulacionEstCeldas, "Cuatro", [](ByteWriter& w) {
            w.WriteU8(4);
        }));
    }
    // Counting the regular files in the folder shows whether an operation left a temporary file
    // beside the library.
    std::size_t Ficheros() const {
        std::size_t n = 0;
        for (const auto& e : fs::directory_iterator(carpeta_)) n += e.is_regular_file() ? 1 : 0;
        return n;
    }
    // At least one notice must have been recorded, because back() on an empty list is undefined.
    const AvisoGrabado& Ultimo() const { return shell_.Avisos().back(); }

    // The recorder must be declared before the object that installs it: members are built in this
    // order and destroyed in reverse, so the installation ends while the recorder still exists.
    RecordingShell shell_;
    ScopedShell instalado_{shell_};
    fs::path carpeta_;
    std::string fichero_;
};

TEST_F(Biblioteca, AppendCreatesThenGrowsAndEveryLengthFramesItsRecord) {
    ASSERT_TRUE(AnadirTablaBiblioteca(fichero_, kTablaBasica, "Primera", Cuerpo(5, 0)));
    std::string bytes = Leer(fichero_);
    // The header is a length byte and the six letters of the format. The record count follows at
    // offset 7 and the first record at 11.
    EXPECT_EQ(bytes.substr(0, 7), std::string("\x06TAB1.0", 7));
    EXPECT_EQ(Entero(bytes, 7), 1);
    // Length, kind, title "Primera", five body bytes.
    EXPECT_EQ(Entero(bytes, 11), 1 + 8 + 5);
    // The record's length fills offsets 11 to 14, so its kind is at 15. The length counts what
    // comes after itself: 1 for the kind, 8 for the title with its length byte, and 5 for the
    // body.
    EXPECT_EQ(bytes[15], kTablaBasica);

    // A title's length is stored in one byte, so the 300 letters are cut to 255.
    ASSERT_TRUE(AnadirTablaBiblioteca(fichero_, kTablaEscalas, std::string(300, 'x'), Cuerpo(2, 0)));
    bytes = Leer(fichero_);
    EXPECT_EQ(Entero(bytes, 7), 2);
    std::size_t pos = 11;
    // Each step skips the four length bytes and the record: 11 + 18 = 29, then 29 + 4 + 1 + 256 +
    // 2 = 292, which must be exactly the file's end.
    for (int i = 0; i < 2; ++i) pos += 4 + static_cast<std::size_t>(Entero(bytes, pos));
    EXPECT_EQ(pos, bytes.size());

    TBibliotecaTablas b;
    ASSERT_EQ(b.Abrir(fichero_), TBibliotecaTablas::Estado::Correcta);
    ASSERT_EQ(b.NumTablas(), 2);
    EXPECT_EQ(b.Registro(1).Titulo, std::string(255, 'x'));
    EXPECT_EQ(b.Registro(1).Tipo, kTablaEscalas);
    ByteReader r = b.Cuerpo(0);
    std::string cuerpo;
    ASSERT_TRUE(r.ReadBytes(5, cuerpo));
    // The explicit size is needed because the expected text begins with a zero byte, which would
    // otherwise end it at once.
    EXPECT_EQ(cuerpo, std::string("\0\1\2\3\4", 5));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_TRUE(shell_.Avisos().empty());
    EXPECT_EQ(Ficheros(), 1U);
}

TEST_F(Biblioteca, ListShowsKindNamesModesAndSkipsUnknownKinds) {
    Cuatro();
    // Kind 12 has no name, but its length still leads to the next record. The table after it
    // proves that an unknown kind hides nothing behind it.
    ASSERT_TRUE(AnadirTablaBiblioteca(fichero_, 12, "Futura", Cuerpo(40, 0)));
    ASSERT_TRUE(AnadirTablaBiblioteca(fichero_, kTablaContrasteTStudent, "Cola", Cuerpo(1, 9)));
    TBibliotecaTablas b;
    ASSERT_TRUE(b.AbrirAvisando(fichero_));
    ASSERT_EQ(b.NumTablas(), 6);
    const std::vector<std::string> lineas = {
        "Uno\tTabla básica",
        "Dos\tfrecuencias",
        "Tres\tBásica: Marginales",
        "Cuatro\testadísticos celdas",
        "Futura\tDesconocido",
        "Cola\tContraste T-Student",
    };
    for (int i = 0; i < 6; ++i) EXPECT_EQ(b.LineaLista(i), lineas[static_cast<std::size_t>(i)]) << i;
    // Kinds with a mode hand it over as the body's first byte.
    ByteReader dos = b.Cuerpo(1);
    std::uint8_t modo = 0;
    std::int32_t valor = 0;
    // The two reads must run in this order, and && guarantees it: first the mode byte, then the
    // integer.
    ASSERT_TRUE(dos.ReadU8(modo) && dos.ReadI32(valor));
    EXPECT_EQ(modo, 2);
    EXPECT_EQ(valor, 77);
    ByteReader cola = b.Cuerpo(5);
    std::uint8_t byte = 0;
    ASSERT_TRUE(cola.ReadU8(byte));
    EXPECT_EQ(byte, 9);
}

TEST_F(Biblioteca, ForeignFileIsNeitherChangedNorListed) {
    // Only the format text differs from a library's own. The length byte and the count of 1 are
    // well formed, so the refusal rests on that text.
    const std::string ajeno = std::string("\x06TAB4.0", 7) + std::string("\1\0\0\0", 4);
    Escribir(fichero_, ajeno);
    EXPECT_FALSE(AnadirTablaBiblioteca(fichero_, kTablaBasica, "T", Cuerpo(3, 0)));
    EXPECT_EQ(Ultimo().titulo, kTituloGuardarTabla);
    EXPECT_EQ(Ultimo().texto, "Incorrecto el fichero de tablas " + fichero_);
    EXPECT_EQ(Leer(fichero_), ajeno);

    TBibliotecaTablas b;
    EXPECT_FALSE(b.AbrirAvisando(fichero_));
    EXPECT_EQ(Ultimo().titulo, kTituloAbrirTablas);
    EXPECT_EQ(Ultimo().texto, "Incorrecto el formato del fichero " + fichero_);
    // The refused file leaves the object with no tables, so a list filled from it stays empty.
    EXPECT_EQ(b.NumTablas(), 0);
    EXPECT_FALSE(BorrarTablasBiblioteca(fichero_, {0}));
    EXPECT_EQ(Leer(fichero_), ajeno);

    const std::string falta = (carpeta_ / "no.tab").string();
    EXPECT_FALSE(b.AbrirAvisando(falta));
    EXPECT_EQ(Ultimo().texto, "No se puede abrir el fichero " + falta);
    EXPECT_FALSE(BorrarTablasBiblioteca(falta, {0}));
    // Asking to delete from a missing library must not create one.
    EXPECT_FALSE(fs::exists(falta));
}

TEST_F(Biblioteca, FailedAppendCutsTheFileBackAndKeepsTheCount) {
    Cuatro();
    const std::string viejo = Leer(fichero_);
    // By default a write past the size limit ends the process with this signal. Once it is
    // ignored, the write fails with an error that the append can handle.
    auto* senal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
    rlimit corto = limite;
    // The limit leaves room for 100 bytes while the body has 5000, so the append fails partway
    // through, after it may already have written something.
    corto.rlim_cur = viejo.size() + 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &corto), 0);
    const bool ok = AnadirTablaBiblioteca(fichero_, kTablaBasica, "Grande", Cuerpo(5000, 0));
    // Limit and signal are restored before any check, so that neither a failed check nor a later
    // test runs under them.
    setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, senal);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Ultimo().titulo, kTituloGuardarTabla);
    // rfind with position 0 tests only for a prefix, so whatever the message adds after the file
    // name is left open.
    EXPECT_EQ(Ultimo().texto.rfind("No se puede guardar la tabla en el fichero " + fichero_, 0), 0U);
    EXPECT_EQ(Leer(fichero_), viejo);
    TBibliotecaTablas b;
    EXPECT_EQ(b.Abrir(fichero_), TBibliotecaTablas::Estado::Correcta);
    EXPECT_EQ(b.NumTablas(), 4);
}

TEST_F(Biblioteca, ReadOnlyLibraryIsReportedAndUnchanged) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only files";
    Cuatro();
    const std::string viejo = Leer(fichero_);
    fs::permissions(fichero_, fs::perms::owner_read);
    EXPECT_FALSE(AnadirTablaBiblioteca(fichero_, kTablaBasica, "T", Cuerpo(3, 0)));
    EXPECT_EQ(Ultimo().texto.rfind("No se puede abrir el fichero " + fichero_, 0), 0U);
    EXPECT_EQ(Leer(fichero_), viejo);
}

TEST_F(Biblioteca, DeletingCopiesTheOtherRecordsByteForByte) {
    Cuatro();
    const std::string viejo = Leer(fichero_);
    TBibliotecaTablas antes;
    ASSERT_EQ(antes.Abrir(fichero_), TBibliotecaTablas::Estado::Correcta);
    // Cuts a record out of the old image together with its four length bytes, which Largo does not
    // count.
    auto registro = [&](int i) {
        const TRegistroBiblioteca& e = antes.Registro(i);
        return viejo.substr(e.Inicio, 4 + e.Largo);
    };
    // Repeated and out-of-range indices count once or not at all.
    ASSERT_TRUE(BorrarTablasBiblioteca(fichero_, {2, 0, 2, 9, -1}));
    const std::string nuevo = Leer(fichero_);
    // Records 1 and 3 remain in their old order under the same header, and the count drops to 2.
    EXPECT_EQ(nuevo, std::string("\x06TAB1.0", 7) + std::string("\2\0\0\0", 4) + registro(1) + registro(3));
    EXPECT_EQ(Ficheros(), 1U);
    ASSERT_FALSE(shell_.Progreso().empty());
    EXPECT_EQ(shell_.Progreso().front().texto, kTextoBorrandoTablas);
    // The first progress entry carries the number of records the library had before the deletion.
    EXPECT_EQ(shell_.Progreso().front().valor, 4);

    // Indices refer to the file as it now stands, so 0 and 1 are the former records 1 and 3.
    // Deleting them all leaves a valid library with a count of 0.
    ASSERT_TRUE(BorrarTablasBiblioteca(fichero_, {0, 1}));
    TBibliotecaTablas vacia;
    ASSERT_EQ(vacia.Abrir(fichero_), TBibliotecaTablas::Estado::Correcta);
    EXPECT_EQ(vacia.NumTablas(), 0);
}

// Every cut of a library, and every damaged count or length, is refused or
// listed up to the damage; nothing reads past the file, and the library is
// never rewritten from a damaged image.
TEST_F(Biblioteca, TruncatedOrDamagedFilesAreRefusedCleanly) {
    Cuatro();
    const std::string bueno = Leer(fichero_);
    const std::string cortado = (carpeta_ / "cortado.tab").string();
    for (std::size_t n = 0; n < bueno.size(); ++n) {
        Escribir(cortado, bueno.substr(0, n));
        TBibliotecaTablas b;
        EXPECT_NE(b.Abrir(cortado), TBibliotecaTablas::Estado::Correcta) << n;
        // A refused file may still list the records read before the damage, so each of them is
        // tried as well.
        for (int i = 0; i < b.NumTablas(); ++i) {
            b.LineaLista(i);
            ByteReader r = b.Cuerpo(i);
            // The end of each body must lie within the n bytes the file really has, whatever its
            // length field claims.
            EXPECT_LE(r.Offset() + r.Remaining(), n) << n;
        }
        EXPECT_FALSE(BorrarTablasBiblioteca(cortado, {0})) << n;
        EXPECT_EQ(Leer(cortado), bueno.substr(0, n)) << n;
    }
    // The fixed seed produces the same 600 damaged files on each run, so a failure can be
    // repeated.
    std::mt19937 azar(19);
    for (int vuelta = 0; vuelta < 600; ++vuelta) {
        std::string danado = bueno;
        const int cambios = 1 + static_cast<int>(azar() % 4);
        for (int k = 0; k < cambios; ++k) danado[azar() % danado.size()] = static_cast<char>(azar());
        Escribir(cortado, danado);
        TBibliotecaTablas b;
        // The state is not checked here: a change may hit a title or body, or write the byte that
        // was already there, and the file then still opens as correct. What must hold is that each
        // listed body can be read to its end.
        b.Abrir(cortado);
        for (int i = 0; i < b.NumTablas(); ++i) {
            b.LineaLista(i);
            ByteReader r = b.Cuerpo(i);
            std::string resto;
            EXPECT_TRUE(r.ReadBytes(r.Remaining(), resto));
            EXPECT_LE(r.Offset(), danado.size());
        }
    }
}

// After an append that answers true the new table lists last and reads back
// equal, after the records that were whole before it.
void EsperarNuevaAlFinal(const std::string& fichero, int enterosAntes, const std::string& contexto) {
    // The number of earlier whole records is also the index of the new one, since indices start at
    // 0.
    TBibliotecaTablas b;
    ASSERT_EQ(b.Abrir(fichero), TBibliotecaTablas::Estado::Correcta) << contexto;
    ASSERT_EQ(b.NumTablas(), enterosAntes + 1) << contexto;
    EXPECT_EQ(b.LineaLista(enterosAntes), "Nueva\tTabla básica") << contexto;
    ByteReader r = b.Cuerpo(enterosAntes);
    std::string cuerpo;
    ASSERT_TRUE(r.ReadBytes(r.Remaining(), cuerpo)) << contexto;
    std::string esperado;
    for (std::size_t i = 0; i < 7; ++i) esperado.push_back(static_cast<char>(i + 5));
    EXPECT_EQ(cuerpo, esperado) << contexto;
    // The new record must end exactly at the end of the file, so no remains of a dropped tail may
    // follow it.
    EXPECT_EQ(b.Registro(enterosAntes).Inicio + 4 + b.Registro(enterosAntes).Largo, Leer(fichero).size()) << contexto;
}

// What an interrupted append leaves: a whole record, or the start of one,
// after the counted records. Dropping it needs the user's leave; refused, the
// library is reported damaged and stays as it was.
TEST_F(Biblioteca, AStrayTailIsDroppedOnlyWithLeaveAndTheNewTableListsLast) {
    Cuatro();
    const std::string bueno = Leer(fichero_);
    ByteWriter suelto;
    // The block wraps a complete record in its length, so the first tail is a valid record that
    // the file's count does not include.
    const std::size_t marca = suelto.BeginBlock();
    suelto.WriteU8(kTablaBasica);
    EscribirCadenaTabla(suelto, "Perdida");
    suelto.WriteI32(5);
    suelto.EndBlock(marca);
    // The three tails are the whole record, its first six bytes (length, kind and the title's
    // length byte), and a single byte, too short even for a length.
    for (const std::string& cola : {suelto.Bytes(), suelto.Bytes().substr(0, 6), std::string("\x09", 1)}) {
        Escribir(fichero_, bueno + cola);
        shell_.AgregarRespuesta(kRespuestaNo);
        EXPECT_FALSE(AnadirTablaBiblioteca(fichero_, kTablaBasica, "Nueva", Cuerpo(7, 5)));
        EXPECT_EQ(Leer(fichero_), bueno + cola);
        ASSERT_GE(shell_.Avisos().size(), 2U);
        // After a refusal two notices follow each other: the question is the last but one, and the
        // report of the damaged file is the last.
        const AvisoGrabado& pregunta = shell_.Avisos()[shell_.Avisos().size() - 2];
        EXPECT_EQ(pregunta.tipo, TipoAviso::Pregunta);
        EXPECT_EQ(pregunta.texto, "El fichero de tablas tiene datos dañados al final " + fichero_ +
                                      "\r¿ Desea descartarlos y guardar la tabla ?");
        EXPECT_EQ(Ultimo().titulo, kTituloGuardarTabla);
        EXPECT_EQ(Ultimo().texto, "Incorrecto el formato del fichero " + fichero_);

        shell_.AgregarRespuesta(kRespuestaSi);
        ASSERT_TRUE(AnadirTablaBiblioteca(fichero_, kTablaBasica, "Nueva", Cuerpo(7, 5)));
        EsperarNuevaAlFinal(fichero_, 4, "tail of " + std::to_string(cola.size()));
        // The first 11 bytes are left out because the count in them rises from 4 to 5; the old
        // records after them must be unchanged.
        EXPECT_EQ(Leer(fichero_).substr(11, bueno.size() - 11), bueno.substr(11));
        EXPECT_EQ(Ficheros(), 1U);
    }
}

// A library cut at every offset: an append either answers false and leaves
// the file as it was, or answers true with the new table listed last.
TEST_F(Biblioteca, AppendingToACutLibraryNeverLosesTheNewTable) {
    Cuatro();
    const std::string bueno = Leer(fichero_);
    std::vector<std::size_t> finales;
    // Collects the offset where each record ends. For these four records the ends are 30, 44, 57
    // and 70, the last being the file's size.
    for (std::size_t pos = 11; pos < bueno.size(); pos += 4 + static_cast<std::size_t>(Entero(bueno, pos)))
        finales.push_back(pos + 4 + static_cast<std::size_t>(Entero(bueno, pos)));
    for (std::size_t n = 0; n < bueno.size(); ++n) {
        for (const int respuesta : {kRespuestaNo, kRespuestaSi}) {
            const std::string cortado = bueno.substr(0, n);
            Escribir(fichero_, cortado);
            // The answer is set as the default, not queued, because a cut inside the header may be
            // refused without a question, and a queued answer would then be left for the next
            // round.
            shell_.FijarRespuestaPorDefecto(respuesta);
            const bool ok = AnadirTablaBiblioteca(fichero_, kTablaBasica, "Nueva", Cuerpo(7, 5));
            const std::string contexto = "cut at " + std::to_string(n) + (respuesta == kRespuestaSi ? ", yes" : ", no");
            // Below 11 bytes header and count are incomplete, so even a yes cannot save the table.
            // From 11 on, each cut leaves fewer records than the count says, and the answer
            // decides.
            EXPECT_EQ(ok, respuesta == kRespuestaSi && n >= 11) << contexto;
            if (!ok) {
                EXPECT_EQ(Leer(fichero_), cortado) << contexto;
                continue;
            }
            int enteros = 0;
            // A record survives only if it ends at or before the cut. A cut at 50 keeps the two
            // ending at 30 and 44, and the new table becomes the third.
            for (const std::size_t f : finales) enteros += f <= n ? 1 : 0;
            EsperarNuevaAlFinal(fichero_, enteros, contexto);
        }
    }
}

TEST(BibliotecaNombre, DestinationFileTakesTheLibraryExtension) {
    // Only the last extension of the file's own name is replaced. A dot in a folder name does not
    // count, and a name that merely starts with a dot has no extension, so the new one is added to
    // it.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"/d/estudio.kcx", "/d/estudio.tab"},
        {"/d/estudio", "/d/estudio.tab"},
        {"/d.x/estudio", "/d.x/estudio.tab"},
        {"/d/.oculto", "/d/.oculto.tab"},
        {"salida.txt.bak", "salida.txt.tab"},
        {"tablas.tab", "tablas.tab"},
    };
    for (const auto& [fichero, esperado] : casos) EXPECT_EQ(FicheroBibliotecaDe(fichero), esperado) << fichero;
}

}  // namespace
