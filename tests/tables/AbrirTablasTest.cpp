// The saved-tables browser without its window: listing up to the first
// damaged record, opening chosen records in their windows whatever the
// study's destination, deleting records or the whole file, and a fuzzed
// library that never reads outside itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "../support/EstudioPrueba.h"
#include "tables/AbrirTablas.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps zeros and line ends, so the result compares byte for byte with what was
// written. A file that cannot be opened gives an empty string.
std::string Leer(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Truncates first, so a shorter damaged copy keeps no tail of the library it replaces. The stream
// closes on return, before the browser opens the file.
void Escribir(const std::string& ruta, const std::string& bytes) {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f << bytes;
}

// Gives a test its own temporary folder, a small study, and a recording shell whose windows and
// warnings are read back.
class Navegador : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so the pattern must be a writable string ending in
        // them.
        std::string patron = (fs::temp_directory_path() / "navegador-XXXXXX").string();
        ASSERT_NE(::mkdtemp(patron.data()), nullptr);
        carpeta_ = patron;
        fichero_ = (carpeta_ / "tablas.tab").string();
        s_ = p_.Categorica("S", 2);
        a_ = p_.Categorica("A", 3);
        p_.Registros({{"1", "1"}, {"1", "2"}, {"2", "3"}, {"2", "2"}});
        // Inside the folder, so a test can see whether opening a table writes to the study's
        // destination: the first test checks that destino.tab does not appear.
        p_.E().Opciones.FitxerDesTaules = (carpeta_ / "destino.kcx").string();
    }
    void TearDown() override {
        p_.Shell().Limpiar();
        fs::remove_all(carpeta_);
    }
    // Five general tables "T0".."T4"; T2 is a frequencies table.
    void Cinco() {
        // Guardar appends, so record i is titled Ti. Even tables cross S with A, odd ones S with
        // itself. A failed ASSERT leaves this helper but not the test that called it.
        for (int i = 0; i < 5; ++i) {
            TTabulacion t;
            ASSERT_TRUE(t.Definir({p_.Entrada(s_)}, {p_.Entrada(i % 2 == 0 ? a_ : s_)}, -1, 0, false));
            t.ModoTabulacion = i == 2 ? 2 : 0;
            ASSERT_TRUE(t.Guardar(fichero_, "T" + std::to_string(i)));
        }
    }
    std::vector<std::string> Titulos(const TNavegadorTablas& n) const {
        std::vector<std::string> t;
        for (int i = 0; i < n.NumTablas(); ++i) t.push_back(n.Registro(i).Titulo);
        return t;
    }
    // Needs at least one recorded warning: back() on an empty list is undefined behaviour.
    const AvisoGrabado& Ultimo() { return p_.Shell().Avisos().back(); }

    EstudioPrueba p_;
    fs::path carpeta_;
    std::string fichero_;
    int s_ = 0, a_ = 0;
};

TEST_F(Navegador, ChosenRecordsOpenInTheirWindowsEvenWhenTablesGoToTheLibrary) {
    Cinco();
    p_.E().Opciones.DesTaules = 2;
    TNavegadorTablas n;
    ASSERT_TRUE(n.Listar(fichero_));
    ASSERT_EQ(n.NumTablas(), 5);
    EXPECT_EQ(n.Linea(2), "T2\tfrecuencias");
    EXPECT_EQ(n.AbrirTabla(1), AperturaTabla::Mostrada);
    EXPECT_EQ(n.AbrirTabla(3), AperturaTabla::Mostrada);
    const auto& ventanas = p_.Shell().Ventanas();
    ASSERT_EQ(ventanas.size(), 2u);
    EXPECT_EQ(ventanas[0].clase, "TformTablaTab");
    EXPECT_EQ(ventanas[0].titulo, "T1");
    EXPECT_EQ(ventanas[1].titulo, "T3");
    EXPECT_FALSE(fs::exists(carpeta_ / "destino.tab"));
    EXPECT_TRUE(p_.Shell().Avisos().empty());
}

TEST_F(Navegador, ARecordItsReaderRefusesIsReportedAndTheOthersStillOpen) {
    Cinco();
    // Both records have a sound length, kind and title, so Listar counts them: 5 + 2 = 7. Their
    // bodies are what the readers refuse, and that shows when the table is opened.
    ASSERT_TRUE(AnadirTablaBiblioteca(fichero_, kTablaBasica, "Rota", [](ByteWriter& w) { w.WriteI32(-7); }));
    ASSERT_TRUE(AnadirTablaBiblioteca(fichero_, kTablaGeneralDescriptivos, "Vacía", [](ByteWriter&) {}));
    TNavegadorTablas n;
    ASSERT_TRUE(n.Listar(fichero_));
    ASSERT_EQ(n.NumTablas(), 7);
    EXPECT_EQ(n.AbrirTabla(5), AperturaTabla::NoCargada);
    EXPECT_EQ(Ultimo().titulo, kTituloAbrirTablas);
    EXPECT_EQ(Ultimo().texto, "No hay memoria para cargar la tabla Rota");
    EXPECT_EQ(n.AbrirTabla(6), AperturaTabla::NoCargada);
    EXPECT_EQ(Ultimo().texto, "No hay memoria para cargar la tabla Vacía");
    EXPECT_EQ(n.AbrirTabla(0), AperturaTabla::Mostrada);
    EXPECT_EQ(p_.Shell().Ventanas().size(), 1u);
}

// Each damage: what is listed, and the message (empty: none).
TEST_F(Navegador, DamagedLibrariesListWhatTheyCanAndSayWhereTheyStopped) {
    Cinco();
    const std::string bueno = Leer(fichero_);
    TBibliotecaTablas b;
    ASSERT_EQ(b.Abrir(fichero_), TBibliotecaTablas::Estado::Correcta);
    // Offsets come from the intact library, opened before the loop overwrites the file. Inicio
    // points at a record's four-byte length; the kind byte follows at Inicio + 4.
    auto inicio = [&](int i) { return b.Registro(i).Inicio; };
    auto conByte = [&](std::size_t en, char c) {
        std::string s = bueno;
        s[en] = c;
        return s;
    };
    // Writes v lowest byte first, as the library stores its integers: 0x7FFFFFF0 goes in as F0 FF
    // FF 7F. The size does not change, so the other offsets still hold.
    auto conEntero = [&](std::size_t en, std::uint32_t v) {
        std::string s = bueno;
        for (int k = 0; k < 4; ++k) s[en + static_cast<std::size_t>(k)] = static_cast<char>((v >> (8 * k)) & 0xFF);
        return s;
    };
    const std::string f = fichero_;
    // The table number counts from 1 and Registro from 0: damage at inicio(3) leaves T0 to T2
    // listed and names table 4.
    const std::string parada = "Incorrecto el formato del fichero " + f + "\rLectura detenida en la tabla ";
    struct Caso {
        const char* nombre;
        std::string bytes;
        bool lista;
        int tablas;
        std::string aviso;
    };
    // The header takes 11 bytes: a length byte of 6, the characters TAB1.0 and the count at offset
    // 7, so offset 4 is the 1. A bad header names no table. Damage in a record keeps the ones
    // before it, and Listar returns false if there are none. The empty library passes its length,
    // 11, because the literal alone would end at its first zero.
    const std::vector<Caso> casos = {
        {"another magic", conByte(4, '2'), false, 0, "Incorrecto el formato del fichero " + f},
        {"a negative count", conEntero(7, 0xFFFFFFFFu), false, 0, "Incorrecto el formato del fichero " + f},
        {"a count far beyond the bytes", conEntero(7, 0x7FFFFFFFu), true, 5, parada + "6"},
        {"a length past the end", conEntero(inicio(3), 0x7FFFFFF0u), true, 3, parada + "4"},
        {"a negative length", conEntero(inicio(1), 0x80000000u), true, 1, parada + "2"},
        {"a kind beyond 9", conByte(inicio(2) + 4, 12), true, 2, parada + "3"},
        {"the first record cut", bueno.substr(0, inicio(0) + 6), false, 0, parada + "1"},
        {"a description longer than its record", conEntero(inicio(4), 3), true, 4, parada + "5"},
        {"an empty library", std::string("\x06TAB1.0\0\0\0\0", 11), true, 0, ""},
    };
    for (const Caso& c : casos) {
        Escribir(fichero_, c.bytes);
        // Drops the previous case's warnings, so the count of one below belongs to this case.
        p_.Shell().Limpiar();
        TNavegadorTablas n;
        EXPECT_EQ(n.Listar(fichero_), c.lista) << c.nombre;
        EXPECT_EQ(n.NumTablas(), c.tablas) << c.nombre;
        if (c.aviso.empty()) {
            EXPECT_TRUE(p_.Shell().Avisos().empty()) << c.nombre;
        } else {
            ASSERT_EQ(p_.Shell().Avisos().size(), 1u) << c.nombre;
            EXPECT_EQ(Ultimo().texto, c.aviso) << c.nombre;
            EXPECT_EQ(Ultimo().titulo, kTituloAbrirTablas) << c.nombre;
        }
        // Listing must not alter the file. Comparing inside EXPECT_TRUE keeps a failure from
        // printing the whole binary library.
        EXPECT_TRUE(Leer(fichero_) == c.bytes) << c.nombre;
    }
    TNavegadorTablas n;
    EXPECT_FALSE(n.Listar((carpeta_ / "no.tab").string()));
    EXPECT_EQ(Ultimo().texto, "No se puede abrir el fichero " + (carpeta_ / "no.tab").string());
}

TEST_F(Navegador, DeletingSomeRecordsKeepsTheOthersInOrderAndAllRemovesTheFile) {
    Cinco();
    TNavegadorTablas n;
    ASSERT_TRUE(n.Listar(fichero_));
    // Starts as true so the check below proves that Borrar sets it to false while records remain.
    bool fichero = true;
    ASSERT_TRUE(n.Borrar({1, 3}, fichero));
    EXPECT_FALSE(fichero);
    ASSERT_TRUE(n.Listar(fichero_));
    EXPECT_EQ(Titulos(n), (std::vector<std::string>{"T0", "T2", "T4"}));
    // The library is the folder's one entry, so the rewrite left no temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(carpeta_), fs::directory_iterator()), 1);

    // Indices refer to the latest listing, where T0, T2 and T4 are 0, 1 and 2.
    ASSERT_TRUE(n.Borrar({0, 1, 2}, fichero));
    EXPECT_TRUE(fichero);
    EXPECT_FALSE(fs::exists(fichero_));
    EXPECT_TRUE(p_.Shell().Avisos().empty());
}

TEST_F(Navegador, AFailedDeleteLeavesTheLibraryAsItWas) {
    Cinco();
    TNavegadorTablas n;
    ASSERT_TRUE(n.Listar(fichero_));
    // The file was damaged after it was listed: nothing is rewritten.
    const std::string danado = Leer(fichero_).substr(0, n.Registro(4).Inicio + 8);
    // The cut falls 8 bytes into the fifth record, while n still holds five records from the
    // intact file.
    Escribir(fichero_, danado);
    bool fichero = true;
    EXPECT_FALSE(n.Borrar({0}, fichero));
    EXPECT_FALSE(fichero);
    EXPECT_EQ(Ultimo().titulo, kTituloBorrarTablas);
    EXPECT_EQ(Ultimo().texto, "No se pueden borrar las tablas seleccionadas");
    EXPECT_TRUE(Leer(fichero_) == danado);
    EXPECT_EQ(std::distance(fs::directory_iterator(carpeta_), fs::directory_iterator()), 1);

    // Every listed record of a library damaged beyond them: the file stays.
    ASSERT_TRUE(n.Listar(fichero_));
    ASSERT_EQ(n.NumTablas(), 4);
    // The selection covers the four listed records but not the damaged fifth; removing the file
    // would lose bytes that were not listed.
    EXPECT_FALSE(n.Borrar({0, 1, 2, 3}, fichero));
    EXPECT_FALSE(fichero);
    EXPECT_TRUE(Leer(fichero_) == danado);
}

// Mutated and cut libraries of real records: every listed record is read
// by its kind's reader within the file, and what a reader refuses is told.
TEST_F(Navegador, FuzzedLibrariesNeverReadOutsideThemselves) {
    Cinco();
    ASSERT_TRUE(AnadirTablaBiblioteca(fichero_, kTablaMarginales, "M", [](ByteWriter& w) { w.WriteI32(1); }));
    const std::string bueno = Leer(fichero_);
    // With a fixed seed mt19937 repeats its sequence, so a failing round can be replayed.
    std::mt19937 azar(25);
    for (int vuelta = 0; vuelta < 400; ++vuelta) {
        std::string danado = bueno;
        if (vuelta % 4 == 3) {
            // One round in four cuts the file to between 0 and size - 1 bytes; the others keep the
            // size and overwrite one to six positions, which may repeat.
            danado.resize(azar() % bueno.size());
        } else {
            const int cambios = 1 + static_cast<int>(azar() % 6);
            for (int k = 0; k < cambios; ++k) danado[azar() % danado.size()] = static_cast<char>(azar());
        }
        Escribir(fichero_, danado);
        p_.Shell().Limpiar();
        TNavegadorTablas n;
        n.Listar(fichero_);
        int refusadas = 0;
        for (int i = 0; i < n.NumTablas(); ++i) {
            EXPECT_LE(n.Registro(i).Tipo, kUltimoTipoConocido);
            EXPECT_LE(n.Registro(i).Cuerpo + n.Registro(i).LargoCuerpo, danado.size());
            refusadas += n.AbrirTabla(i) == AperturaTabla::NoCargada ? 1 : 0;
        }
        int avisos = 0;
        // Matches the opening words because Listar may have added its own warning about the
        // format.
        for (const AvisoGrabado& a : p_.Shell().Avisos())
            avisos += a.texto.rfind("No hay memoria para cargar la tabla", 0) == 0 ? 1 : 0;
        EXPECT_EQ(avisos, refusadas) << vuelta;
    }
}

}  // namespace
