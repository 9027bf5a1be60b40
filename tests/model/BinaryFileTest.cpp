/*
 * Writes typed fields to a binary file, checks the bytes on disk and reads them back. The checked
 * bytes carry no type marks, so fields must be read in the order they were written. A created file
 * takes its place on disk only when it is closed with success; until then the old content remains.
 * The later tests feed lines to the text file reader, from memory and from disk, to check decoding
 * and the skipping of blank lines. The fixture gives each of its tests a folder of its own and
 * removes it afterwards.
 */
#include "model/BinaryFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Files.h"

namespace {

class BinaryFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs this writable string, and
        // dir_ can only be set after the call.
        std::string plantilla = (std::filesystem::temp_directory_path() / "celvane-bin-XXXXXX").string();
        ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
        dir_ = plantilla;
    }
    void TearDown() override {
        // With the error code overload, a failed removal is reported in ec instead of being
        // thrown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string Ruta(const std::string& nombre) const { return (dir_ / nombre).string(); }
    std::string Contenido(const std::string& nombre) const {
        std::string bytes;
        // Uses EXPECT because the fatal ASSERT form needs a function returning void. After a
        // failed read the test goes on with whatever is in bytes.
        EXPECT_TRUE(files::ReadWholeFile(Ruta(nombre), bytes));
        return bytes;
    }
    void Poner(const std::string& nombre, const std::string& bytes) const {
        // A fatal failure here leaves only Poner; the test that called it still continues.
        ASSERT_TRUE(files::WriteFileAtomically(Ruta(nombre), bytes));
    }

    std::filesystem::path dir_;
};

}  // namespace

TEST_F(BinaryFileTest, EveryFieldRoundTrips) {
    TFicheroBinario f;
    ASSERT_TRUE(CrearFicheroBinario(f, Ruta("a.bin")));
    EXPECT_TRUE(EscribirCaracter(f, 'Q'));
    EXPECT_TRUE(EscribirBooleano(f, true));
    // Only the low eight bits are kept: 0x1FE is stored as FE. In the same way the word 0x12345
    // below becomes 0x2345, stored as 45 23.
    EXPECT_TRUE(EscribirByte(f, 0x1FE));
    EXPECT_TRUE(EscribirEnteroCorto(f, -3));
    EXPECT_TRUE(EscribirPalabra(f, 0x12345));
    EXPECT_TRUE(EscribirEntero(f, -123456789));
    EXPECT_TRUE(EscribirReal(f, -1.0E300));
    // Stored in Windows-1252 behind a length byte, so these five characters take 1 + 5 bytes, with
    // the euro sign as 80.
    EXPECT_TRUE(EscribirCadena(f, "Año €"));
    EXPECT_TRUE(EscribirCadena(f, ""));
    ASSERT_TRUE(CerrarFicheroBinario(f));

    // The literal is split after \x05 because the A that follows would otherwise be read as part
    // of the hexadecimal escape. The eight zeros only hold the place of the real number.
    const std::string esperado = std::string("Q\x01\xFE\xFD\x45\x23", 6) + "\xEB\x32\xA4\xF8" +
                                 std::string(8, '\0') + "\x05" "A\xF1o \x80" + std::string(1, '\0');
    std::string bytes = Contenido("a.bin");
    // Must be fatal: with fewer than 18 bytes, substr(18) below would throw.
    ASSERT_EQ(bytes.size(), esperado.size());
    // The fields before the real take 1+1+1+1+2+4 = 10 bytes and the real takes 8, so the
    // comparison skips offsets 10 to 17. The real is checked by its value when read back.
    EXPECT_EQ(bytes.substr(0, 10), esperado.substr(0, 10));
    EXPECT_EQ(bytes.substr(18), esperado.substr(18));

    ASSERT_TRUE(AbrirFicheroBinario(f, Ruta("a.bin")));
    std::uint8_t c = 0, b = 0;
    bool flag = false;
    std::int8_t corto = 0;
    std::uint16_t palabra = 0;
    std::int32_t entero = 0;
    double real = 0;
    // Both start as "x" so that reading the empty text is seen to replace the old value.
    std::string texto = "x", vacio = "x";
    EXPECT_TRUE(LeerCaracter(f, c));
    EXPECT_TRUE(LeerBooleano(f, flag));
    EXPECT_TRUE(LeerByte(f, b));
    EXPECT_TRUE(LeerEnteroCorto(f, corto));
    EXPECT_TRUE(LeerPalabra(f, palabra));
    EXPECT_TRUE(LeerEntero(f, entero));
    EXPECT_TRUE(LeerReal(f, real));
    EXPECT_TRUE(LeerCadena(f, texto));
    EXPECT_TRUE(LeerCadena(f, vacio));
    EXPECT_EQ(c, 'Q');
    EXPECT_TRUE(flag);
    EXPECT_EQ(b, 0xFE);
    EXPECT_EQ(corto, -3);
    EXPECT_EQ(palabra, 0x2345);
    EXPECT_EQ(entero, -123456789);
    EXPECT_EQ(real, -1.0E300);
    EXPECT_EQ(texto, "Año €");
    EXPECT_EQ(vacio, "");
    EXPECT_TRUE(f.FinDeFichero());
    // A read at the end fails without spoiling the file object: closing it still succeeds.
    EXPECT_FALSE(LeerByte(f, b));
    EXPECT_TRUE(CerrarFicheroBinario(f));
}

TEST_F(BinaryFileTest, EmptyTextIsOneZeroByte) {
    TFicheroBinario f;
    ASSERT_TRUE(CrearFicheroBinario(f, Ruta("e.bin")));
    EXPECT_TRUE(EscribirCadena(f, ""));
    ASSERT_TRUE(CerrarFicheroBinario(f));
    EXPECT_EQ(Contenido("e.bin"), std::string(1, '\0'));
}

TEST_F(BinaryFileTest, ShortTextLimitCountsCharacters) {
    TFicheroBinario f;
    ASSERT_TRUE(CrearFicheroBinario(f, Ruta("s.bin")));
    EXPECT_TRUE(EscribirCadena(f, std::string(255, 'a')));
    // The length is held in one byte, so 255 is the most a text can have.
    EXPECT_FALSE(EscribirCadena(f, std::string(256, 'a')));
    std::string acentos;
    // Each "é" takes two bytes in UTF-8 but one when stored, so 255 of them fit although the
    // string holds 510 bytes.
    for (int i = 0; i < 255; ++i) acentos += "é";
    EXPECT_TRUE(EscribirCadena(f, acentos));
    EXPECT_FALSE(EscribirCadena(f, acentos + "é"));
    // Characters that Windows-1252 lacks do not make the write fail; each becomes a question mark.
    EXPECT_TRUE(EscribirCadena(f, "日本"));
    ASSERT_TRUE(CerrarFicheroBinario(f));

    const std::string bytes = Contenido("s.bin");
    // Two texts of 1 + 255 bytes and one of 1 + 2. The refused texts left nothing behind, not even
    // a length byte.
    ASSERT_EQ(bytes.size(), 256u + 256u + 3u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 255);
    EXPECT_EQ(static_cast<unsigned char>(bytes[256]), 255);
    EXPECT_EQ(static_cast<unsigned char>(bytes[257]), 0xE9);
    EXPECT_EQ(bytes.substr(512), "\x02??");
}

TEST_F(BinaryFileTest, ShortReadsFail) {
    struct Caso {
        const char* nombre;
        std::string bytes;
        // A plain function pointer is enough because the lambdas below capture nothing.
        bool (*leer)(TFicheroBinario&);
        std::size_t offsetFallo;
    };
    // A field of fixed size that is cut short leaves the position at 0. The cut text has already
    // used its length byte, so its position is 1.
    const Caso casos[] = {
        {"byte at end", "", [](TFicheroBinario& f) { std::uint8_t v; return LeerByte(f, v); }, 0},
        {"word", "\x01", [](TFicheroBinario& f) { std::uint16_t v; return LeerPalabra(f, v); }, 0},
        {"integer", "\x01\x02\x03", [](TFicheroBinario& f) { std::int32_t v; return LeerEntero(f, v); }, 0},
        {"real", "1234567", [](TFicheroBinario& f) { double v; return LeerReal(f, v); }, 0},
        {"text at end", "", [](TFicheroBinario& f) { std::string v; return LeerCadena(f, v); }, 0},
        {"text cut", "\x05" "abc", [](TFicheroBinario& f) { std::string v; return LeerCadena(f, v); }, 1},
    };
    for (const auto& c : casos) {
        Poner("r.bin", c.bytes);
        TFicheroBinario f;
        ASSERT_TRUE(AbrirFicheroBinario(f, Ruta("r.bin")));
        EXPECT_FALSE(c.leer(f)) << c.nombre;
        EXPECT_EQ(f.Posicion(), c.offsetFallo) << c.nombre;
    }
}

TEST_F(BinaryFileTest, OpenAndCreateFailures) {
    TFicheroBinario f;
    EXPECT_FALSE(AbrirFicheroBinario(f, Ruta("missing.bin")));
    // A folder cannot be opened or created as a file, and a missing parent folder is not made on
    // the way.
    EXPECT_FALSE(AbrirFicheroBinario(f, dir_.string()));
    EXPECT_FALSE(CrearFicheroBinario(f, Ruta("no/such/folder/x.bin")));
    EXPECT_FALSE(CrearFicheroBinario(f, dir_.string()));
    std::uint8_t b;
    // With no file open after the failures, reading, writing and closing return false.
    EXPECT_FALSE(LeerByte(f, b));
    EXPECT_FALSE(EscribirByte(f, 1));
    EXPECT_FALSE(CerrarFicheroBinario(f));
}

TEST_F(BinaryFileTest, DirectionIsFixedByHowTheFileWasOpened) {
    Poner("d.bin", "\x07");
    TFicheroBinario lectura;
    ASSERT_TRUE(AbrirFicheroBinario(lectura, Ruta("d.bin")));
    EXPECT_FALSE(EscribirByte(lectura, 1));
    EXPECT_FALSE(EscribirCadena(lectura, "x"));
    TFicheroBinario escritura;
    ASSERT_TRUE(CrearFicheroBinario(escritura, Ruta("w.bin")));
    std::uint8_t b;
    EXPECT_FALSE(LeerByte(escritura, b));
}

TEST_F(BinaryFileTest, OldFileStaysUntilClosed) {
    Poner("o.bin", "old");
    {
        TFicheroBinario f;
        ASSERT_TRUE(CrearFicheroBinario(f, Ruta("o.bin")));
        EXPECT_TRUE(EscribirEntero(f, 1));
        // Bytes written so far are not visible under the final name.
        EXPECT_EQ(Contenido("o.bin"), "old");
    }
    // Leaving the block without closing dropped the new content.
    EXPECT_EQ(Contenido("o.bin"), "old");
    TFicheroBinario f;
    ASSERT_TRUE(CrearFicheroBinario(f, Ruta("o.bin")));
    EXPECT_TRUE(EscribirByte(f, 'n'));
    f.Descartar();
    // Once discarded there is nothing left to put in place, so closing fails and the old file
    // stays.
    EXPECT_FALSE(CerrarFicheroBinario(f));
    EXPECT_EQ(Contenido("o.bin"), "old");
    // The same object can start again after a discard. Closing with nothing written is a success
    // and replaces "old" with an empty file.
    ASSERT_TRUE(CrearFicheroBinario(f, Ruta("o.bin")));
    ASSERT_TRUE(CerrarFicheroBinario(f));
    EXPECT_EQ(Contenido("o.bin"), "");
}

TEST(TextFileTest, LeerLineaNoVaciaSkipsBlankLines) {
    TFicheroTexto f;
    f.AbrirTexto("\n   \r\nabc  \r\nnext\n");
    // The empty line and the line of blanks are skipped, and the blanks after "abc" are trimmed.
    // Only lines up to the first useful one are consumed, so "next" is still there for LeerLinea.
    std::string linea;
    EXPECT_TRUE(LeerLineaNoVacia(f, linea));
    EXPECT_EQ(linea, "abc");
    std::string siguiente;
    EXPECT_TRUE(f.LeerLinea(siguiente));
    EXPECT_EQ(siguiente, "next");
    // At the end the text is cleared as well, so the earlier "abc" cannot be mistaken for a new
    // line.
    EXPECT_FALSE(LeerLineaNoVacia(f, linea));
    EXPECT_EQ(linea, "");
}

TEST(TextFileTest, BlankLinesOnlyGiveTheEmptyText) {
    TFicheroTexto f;
    f.AbrirTexto(" \n\t\n\r\n  ");
    std::string linea = "x";
    EXPECT_FALSE(LeerLineaNoVacia(f, linea));
    EXPECT_EQ(linea, "");
    EXPECT_TRUE(f.FinDeFichero());
}

TEST(TextFileTest, LinesAndEncodings) {
    struct Caso {
        const char* nombre;
        std::string bytes;
        std::vector<std::string> lineas;
    };
    // A final line end adds no empty line. Bytes that do not form UTF-8, such as F1 followed by
    // "a", are taken as Windows-1252, and a byte order mark is dropped.
    const Caso casos[] = {
        {"LF", "a\nb", {"a", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"empty", "", {}},
        {"UTF-8", "ca\xC3\xB1" "a\n", {"caña"}},
        {"byte order mark", "\xEF\xBB\xBF" "x\n", {"x"}},
        {"Windows-1252", "ca\xF1" "a\n\x80\n", {"caña", "€"}},
        {"inner blanks kept", " a b\n", {" a b"}},
    };
    for (const auto& c : casos) {
        TFicheroTexto f;
        f.AbrirTexto(c.bytes);
        std::vector<std::string> leidas;
        std::string linea;
        while (f.LeerLinea(linea)) leidas.push_back(linea);
        EXPECT_EQ(leidas, c.lineas) << c.nombre;
    }
}

TEST_F(BinaryFileTest, TextFileFromDisk) {
    Poner("t.txt", "\r\n  \r\nlinea \xE9\r\n");
    TFicheroTexto f;
    ASSERT_TRUE(f.Abrir(Ruta("t.txt")));
    std::string linea;
    EXPECT_TRUE(LeerLineaNoVacia(f, linea));
    EXPECT_EQ(linea, "linea é");
    // After a failed open the object behaves as a file at its end.
    EXPECT_FALSE(f.Abrir(Ruta("none.txt")));
    EXPECT_TRUE(f.FinDeFichero());
}
