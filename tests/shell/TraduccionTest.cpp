/*
 * Checks the interface translations read from .po catalogues. Diccionario parses the text of a
 * catalogue and looks up Spanish texts, giving back the Spanish when it has no usable entry. On
 * top of it, CargarIdiomaInterfaz picks a language folder and sets the process-wide dictionary
 * used by the free Traducir and TraducirMensaje. The last test reads the catalogues of the program
 * itself.
 */
#include "shell/Traduccion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include "RutasPrueba.h"

namespace {

namespace fs = std::filesystem;

struct CasoPo {
    // Becomes part of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* nombre;
    const char* po;
    const char* espanol;
    // Equals espanol where the entry must not be used.
    const char* esperado;
};

class CatalogoTest : public ::testing::TestWithParam<CasoPo> {};

TEST_P(CatalogoTest, Translates) {
    Diccionario d;
    d.CargarTexto(GetParam().po);
    EXPECT_EQ(d.Traducir(GetParam().espanol), GetParam().esperado);
}

// An empty or fuzzy msgstr leaves the Spanish text, and a plural entry answers with msgstr[0]. The
// header has an empty msgid, and its content must not become the translation of an empty text. The
// byte F3 followed by n is not valid UTF-8, so that catalogue must be read as Windows-1252, where
// it is ó. A byte order mark must not hide the first msgid.
INSTANTIATE_TEST_SUITE_P(
    Entradas, CatalogoTest,
    ::testing::Values(
        CasoPo{"Simple", "msgid \"Salir\"\nmsgstr \"Exit\"\n", "Salir", "Exit"},
        CasoPo{"Multilinea", "msgid \"\"\n\"Abrir \"\n\"estudio\"\nmsgstr \"\"\n\"Open \"\n\"study\"\n",
               "Abrir estudio", "Open study"},
        CasoPo{"Escapes", "msgid \"Di \\\"sí\\\"\\n\"\nmsgstr \"Say \\\"yes\\\"\\n\"\n", "Di \"sí\"\n",
               "Say \"yes\"\n"},
        CasoPo{"CRLF", "msgid \"Sí\"\r\nmsgstr \"Yes\"\r\n", "Sí", "Yes"},
        CasoPo{"SinTraduccion", "msgid \"Ayuda\"\nmsgstr \"\"\n", "Ayuda", "Ayuda"},
        CasoPo{"Difusa", "#, fuzzy\nmsgid \"Ayuda\"\nmsgstr \"Help\"\n", "Ayuda", "Ayuda"},
        CasoPo{"Cabecera", "msgid \"\"\nmsgstr \"Content-Type: text/plain\"\n", "", ""},
        CasoPo{"Plural", "msgid \"fichero\"\nmsgid_plural \"ficheros\"\nmsgstr[0] \"file\"\nmsgstr[1] \"files\"\n",
               "fichero", "file"},
        CasoPo{"EntradasSinBlanco", "msgid \"Sí\"\nmsgstr \"Yes\"\nmsgid \"No\"\nmsgstr \"Nope\"\n", "No", "Nope"},
        CasoPo{"Comentarios", "# a note\n#: FRPrinc.cpp\nmsgid \"No\"\nmsgstr \"Nope\"\n", "No", "Nope"},
        CasoPo{"Ausente", "msgid \"Sí\"\nmsgstr \"Yes\"\n", "Otro", "Otro"},
        CasoPo{"Windows1252", "msgid \"Informaci\xF3n\"\nmsgstr \"Information\"\n", "Información", "Information"},
        CasoPo{"BOM", "\xEF\xBB\xBFmsgid \"Sí\"\nmsgstr \"Yes\"\n", "Sí", "Yes"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Catalogo, BadLinesAreSkippedAndCounted) {
    Diccionario d;
    std::size_t malas = 0;
    // The three bad lines are the quoted text with no keyword before it, the stray word and the
    // msgid without quotes. The entries around them must still load.
    d.CargarTexto("\"suelta\"\nmsgid \"Uno\"\nmsgstr \"One\"\nbasura\nmsgid sin comillas\nmsgid \"Dos\"\nmsgstr \"Two\"\n",
                  &malas);
    EXPECT_EQ(malas, 3u);
    EXPECT_EQ(d.Traducir("Uno"), "One");
    EXPECT_EQ(d.Traducir("Dos"), "Two");
    EXPECT_EQ(d.Tamano(), 2u);
}

TEST(Catalogo, UnterminatedTextIsABadLine) {
    Diccionario d;
    std::size_t malas = 0;
    d.CargarTexto("msgid \"Uno\nmsgstr \"One\"\n", &malas);
    // Only the broken msgid counts; the msgstr after it is well formed but has no key, so no entry
    // results.
    EXPECT_EQ(malas, 1u);
    EXPECT_FALSE(d.Contiene("Uno"));
}

TEST(Catalogo, MissingFileIsReported) {
    Diccionario d;
    EXPECT_FALSE(d.CargarFichero("/nonexistent/celvane.po"));
}

struct CasoMensaje {
    const char* nombre;
    const char* espanol;
    const char* esperado;
};

class MensajeTest : public ::testing::TestWithParam<CasoMensaje> {};

// A message translates whole when it has an entry, else line by line, each
// line break kept as it was.
TEST_P(MensajeTest, TranslatesWholeOrByLine) {
    Diccionario d;
    // The third key holds a CR between its lines, so it matches only a message with that same
    // break. With LF or CRLF the lookup falls to the single lines, giving Save and Continue? with
    // the break between them untouched.
    d.CargarTexto(
        "msgid \"Guardar\"\nmsgstr \"Save\"\n"
        "msgid \"¿ Desea continuar ?\"\nmsgstr \"Continue?\"\n"
        "msgid \"Guardar\\r¿ Desea continuar ?\"\nmsgstr \"Save now?\"\n");
    EXPECT_EQ(d.TraducirMensaje(GetParam().espanol), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Mensajes, MensajeTest,
    ::testing::Values(CasoMensaje{"Entero", "Guardar\r¿ Desea continuar ?", "Save now?"},
                      CasoMensaje{"LineaLF", "Guardar\n¿ Desea continuar ?", "Save\nContinue?"},
                      CasoMensaje{"LineaCRLF", "Guardar\r\n¿ Desea continuar ?", "Save\r\nContinue?"},
                      CasoMensaje{"LineaAjena", "Fichero a.cps\r¿ Desea continuar ?", "Fichero a.cps\rContinue?"},
                      CasoMensaje{"LineasVacias", "\nGuardar\n\n", "\nSave\n\n"},
                      CasoMensaje{"SaltoFinalCR", "Guardar\r", "Save\r"},
                      CasoMensaje{"SinEntrada", "Otro texto", "Otro texto"},
                      CasoMensaje{"Vacio", "", ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoCodigo {
    const char* codigo;
    bool valido;
};

class CodigoIdiomaTest : public ::testing::TestWithParam<CasoCodigo> {};

// The code is used as a folder name, so dots and slashes must be refused. The accepted shape is
// two or three small letters, with an optional underscore and two capitals: pt_BR passes, while
// pt_br, pt_ and engl do not.
TEST_P(CodigoIdiomaTest, OnlyPlainCodesNameAFolder) {
    EXPECT_EQ(CodigoIdiomaValido(GetParam().codigo), GetParam().valido) << GetParam().codigo;
}

INSTANTIATE_TEST_SUITE_P(Codigos, CodigoIdiomaTest,
                         ::testing::Values(CasoCodigo{"en", true}, CasoCodigo{"ast", true},
                                           CasoCodigo{"pt_BR", true}, CasoCodigo{"", false},
                                           CasoCodigo{"e", false}, CasoCodigo{"EN", false},
                                           CasoCodigo{"..", false}, CasoCodigo{"../en", false},
                                           CasoCodigo{"en/", false}, CasoCodigo{"pt_br", false},
                                           CasoCodigo{"pt_", false}, CasoCodigo{"engl", false}));

class IdiomasTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "idiomas-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        // The interface language outlives the test, so Spanish is put back before the folder goes.
        CargarIdiomaInterfaz(dir_, "es");
        fs::remove_all(dir_);
    }
    // Writes the main catalogue of a language folder. The stream is a temporary, so the file is
    // closed and complete by the end of the statement.
    void Catalogo(const std::string& codigo, const std::string& texto) const {
        fs::create_directories(dir_ + "/" + codigo);
        std::ofstream(dir_ + "/" + codigo + "/" + kNombreCatalogo) << texto;
    }
    std::string dir_;
};

TEST_F(IdiomasTest, ListsSpanishAndTheFoldersWithACatalogue) {
    Catalogo("pt", "");
    Catalogo("en", "");
    Catalogo("Bad Name", "");
    fs::create_directories(dir_ + "/ca");  // no catalogue
    // The result is sorted and includes es without a folder. An empty catalogue is enough to be
    // listed; a folder without one, or with a name that is not a valid code, is left out.
    EXPECT_EQ(IdiomasDisponibles(dir_), (std::vector<std::string>{"en", "es", "pt"}));
    EXPECT_EQ(IdiomasDisponibles(dir_ + "/missing"), (std::vector<std::string>{"es"}));
}

TEST_F(IdiomasTest, TheInterfaceLanguageTranslatesAndFallsBackToSpanish) {
    Catalogo("en", "msgid \"Salir\"\nmsgstr \"Exit\"\n");
    ASSERT_TRUE(CargarIdiomaInterfaz(dir_, "en"));
    EXPECT_EQ(IdiomaInterfaz(), "en");
    EXPECT_EQ(Traducir("Salir"), "Exit");
    EXPECT_EQ(Traducir("Abrir"), "Abrir");
    EXPECT_EQ(TraducirMensaje("Abrir\nSalir"), "Abrir\nExit");

    // A failed load does not keep the previous language: English is dropped and the interface
    // returns to Spanish.
    EXPECT_FALSE(CargarIdiomaInterfaz(dir_, "ca"));
    EXPECT_EQ(IdiomaInterfaz(), "es");
    EXPECT_EQ(Traducir("Salir"), "Salir");

    // This path leads back to the real en folder, so a file lookup would succeed; only the check
    // of the code can refuse it.
    EXPECT_FALSE(CargarIdiomaInterfaz(dir_, "../" + fs::path(dir_).filename().string() + "/en"));
    EXPECT_EQ(IdiomaInterfaz(), "es");
}

TEST_F(IdiomasTest, EveryCatalogueOfTheFolderIsLoadedWithTheMainOne) {
    Catalogo("en", "msgid \"Salir\"\nmsgstr \"Exit\"\n");
    std::ofstream(dir_ + "/en/tabulation.po") << "msgid \"Tabla\"\nmsgstr \"Table\"\n";
    // Same format but another extension, so its entry must stay unknown.
    std::ofstream(dir_ + "/en/notes.txt") << "msgid \"Nota\"\nmsgstr \"Note\"\n";
    ASSERT_TRUE(CargarIdiomaInterfaz(dir_, "en"));
    EXPECT_EQ(Traducir("Salir"), "Exit");
    EXPECT_EQ(Traducir("Tabla"), "Table");
    EXPECT_EQ(Traducir("Nota"), "Nota");

    fs::create_directories(dir_ + "/pt");
    std::ofstream(dir_ + "/pt/tabulation.po") << "msgid \"Tabla\"\nmsgstr \"Tabela\"\n";
    // A secondary catalogue alone does not make a language: without the main file the load fails,
    // and nothing from the folder is used.
    EXPECT_FALSE(CargarIdiomaInterfaz(dir_, "pt"));
    EXPECT_EQ(Traducir("Tabla"), "Tabla");
}

// The catalogues shipped with the program parse cleanly and translate.
TEST(CatalogosDelPrograma, ParseWithoutBadLines) {
    // Climbs three levels from the test data. lexically_normal removes the .. parts by text alone,
    // without looking at the disk.
    const fs::path lang = (fs::path(RutaDatosPrueba()) / ".." / ".." / ".." / "data" / "lang").lexically_normal();
    for (const char* codigo : {"en", "ca", "pt"}) {
        Diccionario d;
        // All catalogues of a language go into one dictionary, as successive CargarTexto calls add
        // to it.
        for (const auto& entrada : fs::directory_iterator(lang / codigo)) {
            if (entrada.path().extension() != ".po") continue;
            std::ifstream in(entrada.path(), std::ios::binary);
            ASSERT_TRUE(in) << entrada.path();
            const std::string texto((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Starts at a wrong value, so a count that was never written fails the check.
            std::size_t malas = 99;
            d.CargarTexto(texto, &malas);
            EXPECT_EQ(malas, 0u) << entrada.path();
        }
        EXPECT_NE(d.Traducir("Opciones de estudio"), "Opciones de estudio") << codigo;
    }
}

}  // namespace
