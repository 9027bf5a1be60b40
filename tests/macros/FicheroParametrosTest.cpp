#include "macros/FicheroParametrosDialogo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MacrosTestSupport.h"
#include "macros/Historico.h"
#include "macros/Macro.h"
#include "macros/PasosDialogo.h"

namespace {

using FicheroParametros = MacrosTest;

// What a dialog's text holds in the layouts the dialogs use: a title and a
// list closed by an empty line, a list closed by "FIN", flags and booleans.
struct Ajustes {
    std::vector<std::string> columnas;
    std::vector<std::string> condiciones;
    bool sustituir = false;
    bool nombres = false;
    bool operator==(const Ajustes&) const = default;
};

EscritorParametros Escritor(const Ajustes& a) {
    EscritorParametros e("Ponderación");
    e.LineaVacia();
    e.Linea("Variables de columnas");
    e.Lista(a.columnas, FinLista::LineaVacia);
    e.Linea("Condiciones");
    e.Lista(a.condiciones, FinLista::Fin);
    e.Indicador("SUSTIT", a.sustituir);
    e.Linea(TextoBooleano(a.nombres));
    return e;
}

bool LeerAjustes(LectorParametros& l, Ajustes& a) {
    std::string linea;
    if (!l.LeerCabecera("Ponderación", "no es de ponderación", "Ponderación")) return false;
    if (!l.LeerLineaNoVacia(linea) || linea != "Variables de columnas") return false;
    a.columnas = l.LeerLista(FinLista::LineaVacia);
    if (!l.LeerLineaNoVacia(linea) || linea != "Condiciones") return false;
    a.condiciones = l.LeerLista(FinLista::Fin);
    return l.LeerIndicador("SUSTIT", a.sustituir) && l.LeerLinea(linea) && LeerBooleanoDeLinea(linea, a.nombres);
}

TEST_F(FicheroParametros, DialogTextsComeBackAsTheyWereWritten) {
    const Ajustes casos[] = {
        {{}, {}, false, false},
        {{"P1"}, {"P1=1"}, true, true},
        {{"EDAD", "Año de nacimiento", "ÑANDÚ"}, {"EDAD>18 Y SEXO=1", "", "FINAL"}, false, true},
    };
    for (const Ajustes& c : casos) {
        const EscritorParametros e = Escritor(c);
        const std::string fichero = e.Guardar(Ruta("ajustes.txt"), "t");
        ASSERT_EQ(fichero, Ruta("ajustes.txt"));
        LectorParametros l;
        Ajustes leido;
        ASSERT_TRUE(l.Abrir(fichero, "t"));
        ASSERT_TRUE(LeerAjustes(l, leido)) << e.Texto();
        // An empty item stays inside a list that only "FIN" closes.
        EXPECT_EQ(leido, c) << e.Texto();
        EXPECT_TRUE(l.FinDeFichero());
    }
    EXPECT_TRUE(Errores().empty());
}

TEST_F(FicheroParametros, TextsAreWrittenInUtf8WithLfAndReadFromWindowsFiles) {
    EscritorParametros e("Ponderación");
    e.Linea("ÑU");
    EXPECT_EQ(Leer(e.Guardar(Ruta("u.txt"), "t")), "Ponderación\nÑU\n");

    // Windows-1252 bytes with CR LF, blank lines and trailing blanks before the header.
    const std::string ruta = Escribir("w.txt", "\r\n  \r\nPonderaci\xf3n \t\r\n\r\nVariables de columnas\r\nA\xd1O\r\n\r\n");
    LectorParametros l;
    ASSERT_TRUE(l.Abrir(ruta, "t"));
    EXPECT_TRUE(l.LeerCabecera("Ponderación", "no", "t"));
    EXPECT_EQ(l.NumeroLinea(), 3);
    std::string linea;
    ASSERT_TRUE(l.LeerLineaNoVacia(linea));
    EXPECT_EQ(linea, "Variables de columnas");
    EXPECT_EQ(l.LeerLista(FinLista::LineaVacia), std::vector<std::string>{"AÑO"});
}

// Texts whose values end in CR or start with a second byte order mark: a
// settings text, the history list and a macro library rewritten by a recorded
// step give back every value as it was first read; only line ends change.
TEST_F(FicheroParametros, ValuesEndingInCrOrStartingWithAMarkComeBackAsTheyWereRead) {
    const std::vector<std::string> reproductores = {
        "Cabecera\nacaba en CR\r\r\nfin\n",
        "Cabecera\r\ndos CR\r\r\r\n\r\r\nsin fin de l\xc3\xadnea\r\r",
        "\xEF\xBB\xBF\xEF\xBB\xBF" "Cabecera\nA\n",
        "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF\r\r\n\r\n",
    };
    for (const std::string& bytes : reproductores) {
        const std::vector<std::string> lineas = LineasDeTexto(bytes);
        ASSERT_FALSE(lineas.empty());
        EXPECT_EQ(LineasDeTexto(TextoDeLineas(lineas)), lineas) << bytes;

        EscritorParametros e(lineas[0]);
        for (std::size_t i = 1; i < lineas.size(); ++i) e.Linea(lineas[i]);
        LectorParametros l;
        ASSERT_TRUE(l.Abrir(e.Guardar(Ruta("ajustes.txt"), "t"), "t"));
        EXPECT_EQ(l.Lineas(), lineas) << bytes;

        const std::string mac = Escribir("libreria.mac", bytes);
        ASSERT_TRUE(TMacro::IniciarGrabacion(mac));
        GrabarPasoDialogo("Crear variable\nB\n", "crevar");
        TMacro::DetenerGrabacion();
        std::vector<std::string> esperadas = lineas;
        for (const char* l : {"", "<MACRO crevar>", "Crear variable", "B", "</MACRO>"}) esperadas.emplace_back(l);
        EXPECT_EQ(LineasDeTexto(Leer(mac)), esperadas) << bytes;
    }

    ASSERT_TRUE(files::MakeDirectories(Ruta("almacen")));
    Escribir("almacen/Historico de acciones.txt",
             "Historico de acciones\r\n\r\n6\r\nT\xc3\xadtulo\r\r\n/datos/ola1.kcx\r\r\n11#/datos/c.txt\r\r\n");
    THistorico historico(temporal_, Ruta("almacen"));
    ASSERT_TRUE(historico.Cargar());
    const std::vector<AccionHistorico> leidas = historico.Acciones();
    ASSERT_EQ(leidas.size(), 1U);
    EXPECT_EQ(leidas[0].titulo, "Título\r");
    EXPECT_EQ(leidas[0].estudio, "/datos/ola1.kcx\r");
    ASSERT_TRUE(historico.Guardar());
    THistorico otra(temporal_, Ruta("almacen"));
    ASSERT_TRUE(otra.Cargar());
    EXPECT_EQ(otra.Acciones(), leidas);
}

TEST_F(FicheroParametros, AWrongHeaderOrAMissingFileIsRefusedWithTheMessage) {
    struct Caso {
        const char* nombre;
        std::string texto;
        bool empiezaPor;
        bool acepta;
    };
    const Caso casos[] = {
        {"exact", "Normalizar\n", false, true},
        {"letter case counts", "NORMALIZAR\n", false, false},
        {"longer first line", "Normalizar variables\n", false, false},
        {"longer, begins with", "Normalizar variables\n", true, true},
        {"empty file", "", false, false},
        {"only blank lines", "\n \n\t\n", true, false},
    };
    for (const Caso& c : casos) {
        shell_.Limpiar();
        LectorParametros l;
        l.AbrirTexto(c.texto);
        const bool acepta = c.empiezaPor ? l.LeerCabeceraQueEmpiezaPor("Normalizar", "rechazo", "Normalizar")
                                         : l.LeerCabecera("Normalizar", "rechazo", "Normalizar");
        EXPECT_EQ(acepta, c.acepta) << c.nombre;
        EXPECT_EQ(Errores(), c.acepta ? std::vector<std::string>{} : std::vector<std::string>{"Normalizar|rechazo"})
            << c.nombre;
    }
    shell_.Limpiar();
    LectorParametros l;
    EXPECT_FALSE(l.Abrir(Ruta("no-existe.txt"), "Calcular"));
    EXPECT_EQ(Errores(), std::vector<std::string>{"Calcular|No se puede abrir el archivo " + Ruta("no-existe.txt")});
    EXPECT_TRUE(l.FinDeFichero());
    EXPECT_EQ(MensajeNoContiene("/a/b.txt", "información de normalización"),
              "El archivo /a/b.txt no contiene información de normalización");
}

// A text after its "#" is cut by characters, never inside one; a line that
// lacks the mark is refused with its number rather than losing a byte.
TEST_F(FicheroParametros, ATextAfterItsMarkIsCutByCharactersOrItsLineRefused) {
    std::string largo = "#";
    for (int i = 0; i < 120; ++i) largo += "É";
    std::string cien;
    for (int i = 0; i < 100; ++i) cien += "É";
    struct Caso {
        std::string texto;
        bool acepta;
        std::string leido;
    };
    const Caso casos[] = {
        {"\n#EDAD>30\n", true, "EDAD>30"},
        {"#\n", true, ""},
        {"\n\n", true, ""},
        {largo + "\n", true, cien},
        {"\nÉDAD>30\n", false, ""},
        {"EDAD>30\n", false, ""},
    };
    for (const Caso& c : casos) {
        shell_.Limpiar();
        LectorParametros l;
        l.AbrirTexto(c.texto, "f.txt");
        std::string leido = "antes";
        EXPECT_EQ(l.LeerTextoTrasAlmohadilla(leido, "Filtrar", 100), c.acepta) << c.texto;
        EXPECT_EQ(leido, c.leido) << c.texto;
        EXPECT_EQ(Errores(), c.acepta ? std::vector<std::string>{}
                                      : std::vector<std::string>{"Filtrar|La línea " +
                                                                 std::to_string(l.NumeroLinea()) +
                                                                 " del archivo f.txt no es correcta"})
            << c.texto;
    }
}

TEST_F(FicheroParametros, AFileThatCannotBeMadeIsReportedAndTheOldOneKept) {
    EscritorParametros e("Reemplazar");
    const std::string sinCarpeta = Ruta("falta/x.txt");
    EXPECT_EQ(e.Guardar(sinCarpeta, "Reemplazar"), "");
    EXPECT_EQ(Errores(), std::vector<std::string>{"Reemplazar|No se puede crear el archivo " + sinCarpeta});
    EXPECT_FALSE(files::FileExists(sinCarpeta));
}

TEST_F(FicheroParametros, WritersThatNeverOverwriteTakeTheFirstFreeNumberedName) {
    const std::string a = Escribir("a.txt", "viejo");
    Escribir("a001.txt", "viejo");
    EscritorParametros e("Reemplazar");
    EXPECT_EQ(e.Guardar(a, "t", true), Ruta("a002.txt"));
    EXPECT_EQ(Leer(a), "viejo");
    EXPECT_EQ(Leer(Ruta("a002.txt")), "Reemplazar\n");
    EXPECT_EQ(e.Guardar(Ruta("nuevo.txt"), "t", true), Ruta("nuevo.txt"));

    struct Caso {
        std::string fichero;
        std::string libre;
    };
    std::filesystem::create_directories(Ruta("c.d"));
    Escribir("c.d/x.y.txt", "");
    Escribir("c.d/sin", "");
    const Caso casos[] = {
        {Ruta("c.d/x.y.txt"), Ruta("c.d/x001.txt")},
        {Ruta("c.d/sin"), Ruta("c.d/sin001")},
        {Ruta("c.d/z.txt"), Ruta("c.d/z001.txt")},
    };
    for (const Caso& c : casos) EXPECT_EQ(NombreLibreParametros(c.fichero), c.libre) << c.fichero;
}

TEST_F(FicheroParametros, SaveProposesTheStudyNameCutAtItsDot) {
    EXPECT_EQ(NombrePropuestoInformacion("/datos/ola.2026.kcx"), "ola.2026-");
    EXPECT_EQ(NombrePropuestoInformacion("/datos/ola.2026.kcx", true), "ola-");
    EXPECT_EQ(NombrePropuestoInformacion("/da.tos/ola"), "ola-");
    EXPECT_EQ(NombrePropuestoInformacion("(Sin título)"), "(Sin título)-");
}

TEST_F(FicheroParametros, FlagsBooleansAndNumbersParseOnlyWhenWhole) {
    struct Caso {
        const char* linea;
        bool valido;
        bool valor;
    };
    for (const Caso& c : {Caso{"SUSTIT=1", true, true}, Caso{" SUSTIT = 0 ", false, false},
                          Caso{"SUSTIT= 0\r", true, false}, Caso{"SUSTIT=2", false, false},
                          Caso{"SUSTITX=1", false, false}, Caso{"SUSTIT", false, false},
                          Caso{"SUSTIT=", false, false}}) {
        bool v = !c.valor;
        EXPECT_EQ(LeerIndicadorDeLinea(c.linea, "SUSTIT", v), c.valido) << c.linea;
        if (c.valido) {
            EXPECT_EQ(v, c.valor) << c.linea;
        }
    }
    for (const Caso& c : {Caso{"True", true, true}, Caso{"false", true, false}, Caso{" TRUE ", true, true},
                          Caso{"1", true, true}, Caso{"0", true, false}, Caso{"Si", false, false},
                          Caso{"", false, false}}) {
        bool v = !c.valor;
        EXPECT_EQ(LeerBooleanoDeLinea(c.linea, v), c.valido) << c.linea;
        if (c.valido) {
            EXPECT_EQ(v, c.valor) << c.linea;
        }
    }
    struct Numero {
        const char* linea;
        bool valido;
        int valor;
    };
    for (const Numero& c : {Numero{"12", true, 12}, Numero{" -3 ", true, -3}, Numero{"+7", true, 7},
                            Numero{"1,5", false, 0}, Numero{"12a", false, 0}, Numero{"", false, 0},
                            Numero{"99999999999", false, 0}}) {
        int v = -99;
        EXPECT_EQ(LeerEnteroDeLinea(c.linea, v), c.valido) << c.linea;
        EXPECT_EQ(v, c.valido ? c.valor : -99) << c.linea;
    }
}

TEST_F(FicheroParametros, AVariableTheStudyLacksIsReportedAndSkipped) {
    CrearVariable("P1", 1);
    EXPECT_EQ(VariableDeTexto("P1", "No se ha encontrado la variable de columna", "Normalizar"), 0);
    EXPECT_EQ(VariableDeTexto("P9", "No se ha encontrado la variable de columna", "Normalizar"), -1);
    EXPECT_EQ(Avisos(TipoAviso::Informacion),
              std::vector<std::string>{"Normalizar|No se ha encontrado la variable de columna P9"});
}

}  // namespace
