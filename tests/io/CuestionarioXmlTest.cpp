// The questionnaire part of XML studies (.QTX): documents written from a
// readable recipe, loaded through the XML document and read into the model.
#include <gtest/gtest.h>

#include <random>

#include "CuestionarioPrueba.h"
#include "IoTestSupport.h"
#include "io/ImpExpQue.h"
#include "platform/Cp1252.h"
#include "platform/DocumentoXml.h"

namespace {

// A variable element with every required child; extra goes after them.
std::string Variable(int id, const std::string& nombre, int tipo, const std::string& extra = "",
                     const std::string& maxim = "") {
    // The blanks around the 4 in long1 are deliberate: the first test expects Lon1 to be 4, so a
    // number must be accepted with spaces around it. maxim stays empty unless the caller gives
    // one, and the bad number case puts a word there.
    return "<v id=\"" + std::to_string(id) + "\">" + E("nomvar", nombre) + E("tipovar", std::to_string(tipo)) +
           E("tamcampgra", "2") + E("valintro", "&") + E("valoresperm", "1:9") + E("long1", " 4 ") + E("long2", "1") +
           E("maxim", maxim) + E("minim", "") + extra + "</v>";
}
std::string Idioma(int id, const std::string& descripcion, bool defecto) {
    return "<i id=\"" + std::to_string(id) + "\">" + E("descripcion", descripcion) + E("pagcodigos", "1252") +
           E("defecto", defecto ? "1" : "0") + E("activo", "1") + "</i>";
}
// idiomas goes in as it stands, so the caller passes the whole "idiomas" element, or "" for a
// document that has none. variables gets its wrapper here, so an empty string still gives a
// "variables" element, which is enough for a successful read.
std::string Documento(const std::string& idiomas, const std::string& variables) {
    return "<?xml version=\"1.0\"?>\n<estudioxml>" +
           E("cuestionario", E("estudio", E("nombre", "Ómnibus")) + idiomas + E("variables", variables)) +
           E("entrevistas", "") + "</estudioxml>";
}

// ESTADO with a code translated in languages 1 and 2, a jump, a filter and a check.
std::string Estado() {
    // Neither code has a text for language 0 or 3, and code 2 has none for language 2 either. The
    // tests rely on these gaps to see language 1 stand in for a missing translation.
    const std::string codigos =
        E("codigos", E("c", E("defcod", "1") + Traducciones("nomcod", {{1, "Activo"}, {2, "Active"}})) +
                         E("c", E("defcod", "2") + Traducciones("nomcod", {{1, "Baja"}})));
    // One jump goes to a reserved word and one to a real variable, since they are read
    // differently: "@RECHAZAR@" leaves an empty destination, "P2" is kept as text.
    const std::string saltos = E("saltos", E("s", E("nomvarsal", "@RECHAZAR@") + E("condicion", "ESTADO=2") +
                                                      E("descripcion", "fuera")) +
                                               E("s", E("nomvarsal", "P2") + E("condicion", "ESTADO=1") +
                                                          E("descripcion", "")));
    const std::string filtros =
        E("filtros", E("f", E("nomvarsal", "@FINALIZAR@") + E("condicion", "1=1") + E("descripcion", "d")));
    // Language 3 appears twice so that a test can tell whether the first or the last match is
    // kept. Language 1 is left out here, unlike in the codes.
    const std::string controles =
        E("controles", E("k", E("accion", "advertir") + E("condicion", "ESTADO>2") +
                                  Traducciones("mensaje", {{0, "cero"}, {2, "two"}, {3, "tres"}, {3, "tres bis"}})));
    return Variable(0, "ESTADO", 1,
                    Traducciones("textoextra", {{0, "Estado"}, {2, "State"}, {3, "Estat"}}) + codigos + saltos +
                        filtros + controles,
                    "9");
}

class CuestionarioXmlTest : public IoTest {
protected:
    // Creates the questionnaire and its variable list again before reading, so a test can call it
    // in a loop and each document starts from nothing. ElegirIdioma survives this, which lets a
    // test set the picker before the call.
    bool Leer(const std::string& texto, const std::string& nombre = "omnibus.qtx") {
        CrearCuestionario(c_, "", 3);
        CrearVariablesCuestionario(c_);
        return LeerCargado(texto, nombre);
    }
    // Reads on top of whatever c_ already holds, so variables are added after the existing ones.
    // The XML comes from the string; the path only has to carry a name, because the code of the
    // study is taken from it. A text that doesn't parse fails the test here but does not stop it.
    bool LeerCargado(const std::string& texto, const std::string& nombre = "omnibus.qtx") {
        DocumentoXml doc;
        EXPECT_TRUE(doc.CargarTexto(texto)) << doc.Descripcion();
        return LeerCuestionarioXML(c_, Ruta(nombre), doc.Documento());
    }
    // Dereferences the questionnaire directly, so Leer or CrearCuestionario must have run first in
    // the test.
    const TEstudioQue& Q() const { return *ObtenerCuestionario(c_); }

    ContextoCuestionario c_;
};

TEST_F(CuestionarioXmlTest, WithoutLanguagesTranslationsZeroAreTaken) {
    // ASSERT rather than EXPECT, because the lines below dereference the variables that a failed
    // read would not have created.
    ASSERT_TRUE(Leer(Documento("", Estado() + Variable(1, "P2", 3)))) << c_.Razon;
    EXPECT_EQ(Q().NomEst, "Ómnibus");
    EXPECT_EQ(Q().Codig, "omnibus");
    EXPECT_TRUE(Q().Idiomas.empty());
    ASSERT_EQ(NumVariablesCuestionario(c_), 2);
    const TVariableQue& v = *VariableCuestionario(c_, 0);
    EXPECT_EQ(v.TexExt, "Estado");
    EXPECT_EQ(v.Tipo, 1);
    EXPECT_EQ(v.TamCam, 2);
    EXPECT_EQ(v.Lon1, 4);
    EXPECT_EQ(v.Valores, "1:9");
    EXPECT_EQ(v.Max, 9);
    EXPECT_EQ(VariableCuestionario(c_, 1)->Max, 1);  // an empty "maxim" keeps the default
    EXPECT_EQ(VariableCuestionario(c_, 1)->Indice, 1);
    // ESTADO takes the translations of language 1 as well.
    EXPECT_EQ(NombreCodigoVarCuestionario(c_, 0, 0), "Activo");
    EXPECT_EQ(NombreCodigoVarCuestionario(c_, 0, 1), "Baja");
    // The reserved target becomes an empty destination, but the condition and the description of
    // the jump are still kept. The filter to "@FINALIZAR@" behaves in the same way.
    EXPECT_EQ(DestinoSaltoVarCuestionario(c_, 0, 0), "");
    EXPECT_EQ(CondSaltoVarCuestionario(c_, 0, 0), "ESTADO=2");
    EXPECT_EQ(DescSaltoVarCuestionario(c_, 0, 0), "fuera");
    EXPECT_EQ(DestinoSaltoVarCuestionario(c_, 0, 1), "P2");
    EXPECT_EQ(DestinoFiltroVarCuestionario(c_, 0, 0), "");
    EXPECT_EQ(DescFiltroVarCuestionario(c_, 0, 0), "d");
    EXPECT_EQ(MensajeControlVarCuestionario(c_, 0, 0), "cero");
    // The action "advertir" is what makes the control a warning.
    EXPECT_TRUE(ControlAdvierteVarCuestionario(c_, 0, 0));
}

TEST_F(CuestionarioXmlTest, OneLanguageTakesItsIdWithoutAsking) {
    int preguntas = 0;
    // The comma expression counts the call and then answers 0, so any question to the user shows
    // up in preguntas.
    c_.ElegirIdioma = [&](const std::vector<std::string>&) { return ++preguntas, 0; };
    ASSERT_TRUE(Leer(Documento(E("idiomas", Idioma(3, "Català", false)), Estado()))) << c_.Razon;
    EXPECT_EQ(preguntas, 0);
    ASSERT_EQ(Q().Idiomas.size(), 1u);
    EXPECT_EQ(Q().Idiomas[0].Id, 3);
    EXPECT_EQ(Q().Idiomas[0].PagCodigos, "1252");
    // The language is at position 0 of the list but has id 3. Matching by position would have
    // given "Estado", so "Estat" proves that the id is used.
    EXPECT_EQ(VariableCuestionario(c_, 0)->TexExt, "Estat");
    EXPECT_EQ(MensajeControlVarCuestionario(c_, 0, 0), "tres bis");  // the last match wins
    // The code has no text in language 3, so the one in language 1 is taken.
    EXPECT_EQ(NombreCodigoVarCuestionario(c_, 0, 0), "Activo");
}

// The picker lists the languages; the chosen one's own id selects the translations.
TEST_F(CuestionarioXmlTest, TwoLanguagesAskAndTakeTheChosenLanguagesId) {
    struct Caso {
        int eleccion;
        const char* texto;
        const char* codigo;
    };
    // Choice 1 is the second entry, English, whose id is 2, hence "State" and "Active". Choice 0
    // is Español with id 0: the variable has a text for it, the code does not and takes "Activo"
    // from language 1. A choice of -1 ends like choice 0, although English is the one marked as
    // default.
    const Caso casos[] = {{1, "State", "Active"}, {0, "Estado", "Activo"}, {-1, "Estado", "Activo"}};
    for (const Caso& caso : casos) {
        std::vector<std::string> entradas;
        // The picker holds references to entradas and caso, which live for one turn of the loop,
        // so it must be set again on each turn.
        c_.ElegirIdioma = [&](const std::vector<std::string>& e) { return entradas = e, caso.eleccion; };
        const std::string idiomas = E("idiomas", Idioma(0, "Español", false) + Idioma(2, "English", true));
        ASSERT_TRUE(Leer(Documento(idiomas, Estado()))) << c_.Razon;
        // The default language is only marked in the label; its position and its id are
        // unaffected.
        EXPECT_EQ(entradas, (std::vector<std::string>{"Español", "English(Defecto)"}));
        EXPECT_EQ(VariableCuestionario(c_, 0)->TexExt, caso.texto) << caso.eleccion;
        EXPECT_EQ(NombreCodigoVarCuestionario(c_, 0, 0), caso.codigo) << caso.eleccion;
        EXPECT_TRUE(Q().Idiomas[1].Defecto);
    }
}

TEST_F(CuestionarioXmlTest, AVariableAppendedAfterOthersCountsItsIdFromThem) {
    ASSERT_TRUE(Leer(Documento("", Variable(0, "A", 5))));
    // LeerCargado keeps A in the model. The ids 0 and 1 of this second document are therefore
    // counted from 1, and C ends at index 2.
    ASSERT_TRUE(LeerCargado(Documento("", Variable(0, "B", 5) + Variable(1, "C", 5))));
    ASSERT_EQ(NumVariablesCuestionario(c_), 3);
    EXPECT_EQ(VariableCuestionario(c_, 2)->NomVar, "C");
    EXPECT_EQ(VariableCuestionario(c_, 2)->Indice, 2);
}

// Each failure is shown with its reason and leaves the model as it was.
TEST_F(CuestionarioXmlTest, FailuresAreShownAndLeaveNothingHalfRead) {
    struct Caso {
        const char* nombre;
        std::string texto;
        const char* razon;
    };
    // Its id is 1, the right one after A, so the order check passes and the missing "tipovar" is
    // what stops the read.
    const std::string sinTipo = "<v id=\"1\">" + E("nomvar", "X") + "</v>";
    // Several cases put a valid A before the faulty variable, so the read fails when one variable
    // has already been accepted; the count of 0 below then shows that A was dropped too. After A
    // the only id in order is 1, which is why 5, -1 and 0 are all refused. Each razon is a
    // fragment to search for, not the whole message.
    const Caso casos[] = {
        {"no questionnaire", "<a><b/></a>", "Falta el elemento \"cuestionario\""},
        {"no variables", "<a><cuestionario/></a>", "Falta el elemento \"variables\""},
        {"a missing element", Documento("", Variable(0, "A", 5) + sinTipo), "\"tipovar\" en \"variables/v\""},
        {"a bad number", Documento("", Variable(0, "A", 5, "", "mucho")), "Número incorrecto en \"variables/v/maxim\""},
        {"an id past the variables", Documento("", Variable(0, "A", 5) + Variable(5, "B", 5)), "fuera de orden: 5"},
        {"an id before them", Documento("", Variable(0, "A", 5) + Variable(-1, "B", 5)), "fuera de orden: -1"},
        {"an id repeated", Documento("", Variable(0, "A", 5) + Variable(0, "B", 5)), "fuera de orden: 0"},
        {"languages without one", Documento("<idiomas> </idiomas>", Variable(0, "A", 5)), "no tiene idiomas"},
        {"a language without its id", Documento(E("idiomas", "<i>" + E("descripcion", "x") + "</i>"), ""),
         "Falta el atributo \"id\""},
        {"a translation without its text",
         Documento("", Variable(0, "A", 5, E("textoextra", "<t id=\"0\"/>"))), "\"traduccion\""},
    };
    for (const Caso& c : casos) {
        // shell_ gathers the notices of all the cases, so the count before each one is needed to
        // check that it adds exactly one.
        const std::size_t avisos = shell_.Avisos().size();
        // The preset name differs from the "Ómnibus" of the documents, so a read that failed after
        // storing the name would be noticed.
        CrearCuestionario(c_, "Nombre", 3);
        CrearVariablesCuestionario(c_);
        EXPECT_FALSE(LeerCargado(c.texto)) << c.nombre;
        EXPECT_NE(c_.Razon.find(c.razon), std::string::npos) << c.nombre << ": " << c_.Razon;
        EXPECT_EQ(NumVariablesCuestionario(c_), 0) << c.nombre;
        EXPECT_EQ(Q().NomEst, "Nombre") << c.nombre;
        ASSERT_EQ(shell_.Avisos().size(), avisos + 1) << c.nombre;
        EXPECT_EQ(shell_.Avisos().back().texto, std::string(kTextoErrorXml) + "\r" + c_.Razon);
        EXPECT_EQ(shell_.Avisos().back().titulo, "Abrir archivo");
    }
}

TEST_F(CuestionarioXmlTest, TheCodeIsTheFileNameCutBeforeItsExtension) {
    // "a.b.qtx" shows that the cut is not at the first dot, and "ola.qtx.qtx" that it is at the
    // first ".qtx". A name without the extension is kept whole.
    const std::pair<const char*, const char*> casos[] = {
        {"omnibus.qtx", "omnibus"}, {"ola.qtx.qtx", "ola"}, {"sin", "sin"}, {"a.b.qtx", "a.b"}};
    for (const auto& [fichero, codigo] : casos) {
        ASSERT_TRUE(Leer(Documento("", ""), fichero));
        EXPECT_EQ(Q().Codig, codigo) << fichero;
    }
}

// Windows-1252 declared, or not UTF-8 without a declaration, becomes UTF-8;
// a parse error says where.
TEST_F(CuestionarioXmlTest, TheDocumentIsReadInItsEncoding) {
    // The Ñ is one byte in Windows-1252 and two in UTF-8, so a wrong guess of the encoding would
    // change the name.
    const std::string cuerpo = "<a><cuestionario>" + E("variables", Variable(0, "AÑO", 5)) + "</cuestionario></a>";
    // The second declaration uses single quotes and blanks around the equals sign, which XML
    // allows. The third text declares nothing, and its lone Ñ byte before an O is not valid UTF-8,
    // so it has to be recognised from the bytes.
    const std::string casos[] = {
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>" + cp1252::Encode(cuerpo),
        "<?xml version='1.0' encoding = 'ISO-8859-1' ?>" + cp1252::Encode(cuerpo),
        cp1252::Encode(cuerpo),
        std::string(cp1252::kByteOrderMark) + "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + cuerpo,
    };
    for (const std::string& texto : casos) {
        ASSERT_TRUE(Leer(texto)) << texto;
        EXPECT_EQ(VariableCuestionario(c_, 0)->NomVar, "AÑO") << texto;
    }
    DocumentoXml doc;
    EXPECT_FALSE(doc.CargarTexto("<a>\n  <b>\n</a>"));
    EXPECT_TRUE(doc.FicheroLeido());
    EXPECT_EQ(doc.Linea(), 3);
    EXPECT_EQ(doc.Columna(), 3);
    EXPECT_FALSE(doc.Descripcion().empty());
    EXPECT_FALSE(doc.Cargar(Ruta("no-existe.qtx")));
    EXPECT_FALSE(doc.FicheroLeido());
}

TEST_F(CuestionarioXmlTest, TruncatedAndDamagedDocumentsAreRefusedCleanly) {
    const std::string bueno =
        Documento(E("idiomas", Idioma(0, "Español", true) + Idioma(2, "English", false)), Estado());
    // The undamaged document has two languages, so reading it asks for one. Answering 1 picks
    // English and leads through the search for language 2.
    c_.ElegirIdioma = [](const std::vector<std::string>&) { return 1; };
    // Cuts the document every 5 bytes, beginning with the empty text. n stays below the size, so
    // even the longest piece lacks the end of the closing tag.
    for (std::size_t n = 0; n < bueno.size(); n += 5) {
        DocumentoXml doc;
        CrearCuestionario(c_, "", 3);
        CrearVariablesCuestionario(c_);
        if (doc.CargarTexto(bueno.substr(0, n))) LeerCuestionarioXML(c_, Ruta("t.qtx"), doc.Documento());
    }
    // A fixed seed gives the same damage on every run, so a failure can be repeated.
    std::mt19937 azar(11);
    for (int i = 0; i < 300; ++i) {
        std::string danado = bueno;
        // The literal has 10 characters, and index 10 is its terminating zero, so a null byte is
        // also among the replacements. Three positions are changed, possibly the same one twice.
        for (int k = 0; k < 3; ++k) danado[azar() % danado.size()] = "<>/\"= a1-\xFF"[azar() % 11];
        DocumentoXml doc;
        CrearCuestionario(c_, "", 3);
        CrearVariablesCuestionario(c_);
        // Only damage that still parses reaches the reader. Its result is ignored, because a
        // change inside a text can leave a valid questionnaire; the test is that the call returns.
        if (doc.CargarTexto(danado)) LeerCuestionarioXML(c_, Ruta("t.qtx"), doc.Documento());
    }
}

}  // namespace
