/*
 * Compares a variable library on disk with files put together byte by byte, in both directions.
 * The helpers build each field, Poner writes the bytes into a temporary folder, and the library's
 * Cargar, Guardar and BorrarEntrada work on that path. Two forms meet here: the file holds
 * Windows-1252 texts and a stored type number, while the entries in memory hold UTF-8 and an
 * internal type. A failed load must leave the library empty, so those tests put an entry in first.
 */
#include "model/LibreriaVariables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Files.h"

namespace {

// Little-endian fields of a library file, built by hand.
std::string Texto(const std::string& bytes) { return std::string(1, static_cast<char>(bytes.size())) + bytes; }
// Goes through an unsigned type so that negative counts can be built too: -1 gives four FF bytes.
std::string Entero(std::int32_t n) {
    const auto u = static_cast<std::uint32_t>(n);
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((u >> (8 * i)) & 0xFF);
    return s;
}
std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }

// Seven bytes: the length 6 and the six characters.
const std::string kMagia = Texto("QTL1.0");

// Two entries: "EDAD", stored type 8, with two codes; "P1" (Windows-1252 label), no codes.
std::string Fixture() {
    return kMagia + Entero(2) +
           Texto("EDAD") + Byte(8) + Texto("Edad del entrevistado") + Entero(2) +
               Texto("1_5") + Texto("Young") + Texto("6_9") + Texto("Old") +
           Texto("P1") + Byte(0) + Texto("Opini\xF3n \x80") + Entero(0);
}

class LibreriaVariablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string plantilla = (std::filesystem::temp_directory_path() / "celvane-qtl-XXXXXX").string();
        // mkdtemp replaces the X characters in place, which is why it needs the writable buffer
        // and why dir_ is set only afterwards.
        ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
        dir_ = plantilla;
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code form does not throw when the folder cannot be removed.
        std::filesystem::remove_all(dir_, ec);
    }
    std::string Ruta(const std::string& nombre = "lib.qtl") const { return (dir_ / nombre).string(); }
    void Poner(const std::string& bytes, const std::string& nombre = "lib.qtl") const {
        ASSERT_TRUE(files::WriteFileAtomically(Ruta(nombre), bytes));
    }
    std::string Contenido(const std::string& nombre = "lib.qtl") const {
        std::string bytes;
        // EXPECT and not ASSERT, because an ASSERT can only be used in a function returning void.
        EXPECT_TRUE(files::ReadWholeFile(Ruta(nombre), bytes));
        return bytes;
    }
    // A library holding one entry, so a failed load shows it was emptied.
    void Precargar() {
        lib_.Entradas().push_back({"X", 1, "", {}});
    }

    std::filesystem::path dir_;
    TLibVar lib_;
};

TEST_F(LibreriaVariablesTest, ReadsEveryFieldOfTheFixture) {
    Poner(Fixture());
    ASSERT_TRUE(lib_.Cargar(Ruta()));
    ASSERT_EQ(lib_.Count(), 2);
    const TEntradaLibVar& a = lib_.Entradas()[0];
    EXPECT_EQ(a.Nombre, "EDAD");
    // The file says 8; the library translates it to 13 on reading and back on saving.
    EXPECT_EQ(a.Tipo, 13);
    EXPECT_EQ(a.Etiqueta, "Edad del entrevistado");
    ASSERT_EQ(a.Codigos.size(), 2u);
    // A code is kept as definition, NUL, label. The length is given explicitly, 3 + 1 + 5 = 9,
    // since the constructor would otherwise stop at the NUL.
    EXPECT_EQ(a.Codigos[0], std::string("1_5\0Young", 9));
    EXPECT_EQ(a.Codigos[1], std::string("6_9\0Old", 7));
    const TEntradaLibVar& b = lib_.Entradas()[1];
    EXPECT_EQ(b.Nombre, "P1");
    // Bytes F3 and 80 of the file arrive as UTF-8.
    EXPECT_EQ(b.Etiqueta, "Opinión €");
    EXPECT_TRUE(b.Codigos.empty());
}

TEST_F(LibreriaVariablesTest, RewriteGivesTheSameBytes) {
    Poner(Fixture());
    ASSERT_TRUE(lib_.Cargar(Ruta()));
    ASSERT_TRUE(lib_.Guardar(Ruta("copia.qtl")));
    // Holds only if the type and the label are converted back exactly, the euro sign at byte 80
    // included.
    EXPECT_EQ(Contenido("copia.qtl"), Fixture());
}

TEST_F(LibreriaVariablesTest, WritesTheStoredTypeAndReadsTheInternalOne) {
    lib_.Entradas().push_back({"V", 13, "L", {TLibVar::LineaCodigo("1_5", "Young")}});
    ASSERT_TRUE(lib_.Guardar(Ruta()));
    EXPECT_EQ(Contenido(), kMagia + Entero(1) + Texto("V") + Byte(8) + Texto("L") + Entero(1) +
                               Texto("1_5") + Texto("Young"));
    TLibVar otra;
    ASSERT_TRUE(otra.Cargar(Ruta()));
    ASSERT_EQ(otra.Count(), 1);
    EXPECT_EQ(otra.Entradas()[0].Tipo, 13);
    EXPECT_EQ(otra.Entradas()[0].Codigos, lib_.Entradas()[0].Codigos);
}

TEST_F(LibreriaVariablesTest, EmptyLibraryIsElevenBytes) {
    ASSERT_TRUE(lib_.Guardar(Ruta()));
    EXPECT_EQ(Contenido(), kMagia + Entero(0));
    EXPECT_EQ(Contenido().size(), 11u);
    // Added after saving, so the load has an entry to remove; loading an empty library must
    // succeed and still replace the list.
    Precargar();
    EXPECT_TRUE(lib_.Cargar(Ruta()));
    EXPECT_EQ(lib_.Count(), 0);
}

TEST_F(LibreriaVariablesTest, CutsLongNamesAndLabelsOnReading) {
    Poner(kMagia + Entero(1) + Texto(std::string(30, 'N')) + Byte(1) + Texto(std::string(250, '\xE9')) +
          Entero(1) + Texto(std::string(240, 'D')) + Texto(""));
    ASSERT_TRUE(lib_.Cargar(Ruta()));
    const TEntradaLibVar& e = lib_.Entradas()[0];
    EXPECT_EQ(e.Nombre, std::string(20, 'N'));
    std::string e200;
    // The limit of 200 counts characters: in the file each é is one byte, in memory two, so the
    // expected label is 400 bytes long.
    for (int i = 0; i < 200; ++i) e200 += "é";
    EXPECT_EQ(e.Etiqueta, e200);
    // Code texts are kept whole.
    EXPECT_EQ(e.Codigos[0], std::string(240, 'D') + std::string(1, '\0'));
}

TEST_F(LibreriaVariablesTest, CodeTextsBeyondTheFieldLimitAreCutNotLost) {
    const std::string largo(300, 'D');
    lib_.Entradas().push_back({"V", 1, "L", {TLibVar::LineaCodigo(largo, "ok"), TLibVar::LineaCodigo("2", "b")}});
    ASSERT_TRUE(lib_.Guardar(Ruta()));
    TLibVar otra;
    ASSERT_TRUE(otra.Cargar(Ruta()));
    ASSERT_EQ(otra.Entradas()[0].Codigos.size(), 2u);
    // 255 is the most a length byte can express. That "ok" and the second code come back intact
    // shows that the length written matches the shortened text; otherwise the fields after it
    // would be read out of step.
    EXPECT_EQ(otra.Entradas()[0].Codigos[0], TLibVar::LineaCodigo(std::string(255, 'D'), "ok"));
    EXPECT_EQ(otra.Entradas()[0].Codigos[1], TLibVar::LineaCodigo("2", "b"));
}

TEST_F(LibreriaVariablesTest, EveryTruncationFailsAndEmpties) {
    const std::string bytes = Fixture();
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        Poner(bytes.substr(0, n));
        // Needed on every round, since the previous failed load has already emptied the library.
        Precargar();
        EXPECT_FALSE(lib_.Cargar(Ruta())) << "cut at " << n;
        EXPECT_EQ(lib_.Count(), 0) << "cut at " << n;
    }
}

TEST_F(LibreriaVariablesTest, BadHeadersFailAndEmpty) {
    struct Caso {
        const char* nombre;
        std::string bytes;
    };
    // Without its length byte the magic begins with Q, which read as a length asks for 81 bytes
    // where 9 remain. The huge counts have no data behind them. In the NUL definition the literal
    // is split before the 2, because "\02" would be read as a single octal escape.
    const Caso casos[] = {
        {"wrong magic", Texto("QTL1.1") + Entero(0)},
        {"magic without length byte", std::string("QTL1.0") + Entero(0)},
        {"study-looking header", std::string(16, '\0')},
        {"negative entry count", kMagia + Entero(-1)},
        {"huge entry count", kMagia + Entero(0x7FFFFFFF)},
        {"negative code count", kMagia + Entero(1) + Texto("V") + Byte(1) + Texto("") + Entero(-5)},
        {"huge code count", kMagia + Entero(1) + Texto("V") + Byte(1) + Texto("") + Entero(0x40000000)},
        // Found by fuzzing: a NUL inside a code's texts moved the split of the two on saving.
        {"NUL in a definition",
         kMagia + Entero(1) + Texto("V") + Byte(1) + Texto("") + Entero(1) + Texto(std::string("1\0" "2", 3)) + Texto("A")},
        {"NUL in a label",
         kMagia + Entero(1) + Texto("V") + Byte(1) + Texto("") + Entero(1) + Texto("1") + Texto(std::string("A\0B", 3))},
    };
    for (const Caso& c : casos) {
        Poner(c.bytes);
        Precargar();
        EXPECT_FALSE(lib_.Cargar(Ruta())) << c.nombre;
        EXPECT_EQ(lib_.Count(), 0) << c.nombre;
    }
}

TEST_F(LibreriaVariablesTest, MissingFileFailsAndEmpties) {
    Precargar();
    EXPECT_FALSE(lib_.Cargar(Ruta("nada.qtl")));
    EXPECT_EQ(lib_.Count(), 0);
}

TEST_F(LibreriaVariablesTest, UnwritableFolderAnswersFalse) {
    Precargar();
    // The folder "no" was never created, so the file cannot be written there.
    EXPECT_FALSE(lib_.Guardar((dir_ / "no" / "lib.qtl").string()));
}

TEST_F(LibreriaVariablesTest, DeletingAnEntryRewritesTheFile) {
    Poner(Fixture());
    ASSERT_TRUE(lib_.Cargar(Ruta()));
    // Deletes from the list and saves to the given path in one call. The second call uses index 0
    // again because P1 has moved up, and leaves the 11 bytes of an empty library.
    ASSERT_TRUE(lib_.BorrarEntrada(0, Ruta()));
    EXPECT_EQ(Contenido(), kMagia + Entero(1) + Texto("P1") + Byte(0) + Texto("Opini\xF3n \x80") + Entero(0));
    ASSERT_TRUE(lib_.BorrarEntrada(0, Ruta()));
    EXPECT_EQ(Contenido().size(), 11u);
    EXPECT_EQ(lib_.Count(), 0);
}

TEST_F(LibreriaVariablesTest, DeletingOutsideTheListChangesNothing) {
    Poner(Fixture());
    ASSERT_TRUE(lib_.Cargar(Ruta()));
    // With two entries, 2 is the first index outside the list. Neither the list nor the file may
    // change.
    EXPECT_FALSE(lib_.BorrarEntrada(2, Ruta()));
    EXPECT_FALSE(lib_.BorrarEntrada(-1, Ruta()));
    EXPECT_EQ(lib_.Count(), 2);
    EXPECT_EQ(Contenido(), Fixture());
}

}  // namespace
