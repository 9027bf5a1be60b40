// The questionnaire keyword text (.QUE): files written from a readable recipe
// of blocks, read into the model and checked through its accessors.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "CuestionarioPrueba.h"
#include "IoTestSupport.h"
#include "io/ImpExpQue.h"
#include "platform/Cp1252.h"

namespace {

// Even with no arguments this gives a complete block with its "FIN=#" line, because variables,
// pages, questions and their parts all open with one. Operation blocks follow that line, still
// inside the braces.
std::string Visual(const std::vector<std::string>& claves = {}, const std::string& operaciones = "") {
    return Bloque("VISCOMP", Claves(claves) + operaciones);
}
std::string Cuestionario(const std::vector<std::string>& definicion, const std::string& variables,
                         const std::vector<std::string>& claves, const std::string& bloques) {
    return Bloque("STUDI", Bloque("DEFINE", Claves(definicion) + variables) + Bloque("QUESTIONS", Claves(claves) + bloques));
}

// Default values come both as VALDEF key lines and as a VALDEF block, and the reader gathers them
// in one list of three. CODE, VALDEF and REFTAB have an empty expression part, so they still carry
// a second "FIN=#".
std::string Sexo() {
    const std::string opecond = Expresion("OPECOND", {"ACTION=Mostrar", "PARAM=P1", "ANTES=False"}, {"CONDICION=1=1"});
    return Bloque("VAR", Visual({"NOMBRE=#", "POSX=1,5", "FONTSIZE=12"}, opecond) +
                             Claves({"NOMVAR=SEXO", "TYPE=Categoría", "TEXEXT=Sexo del entrevistado", "TAMCAM=1",
                                     "VALDEF=1", "VALDEF=2", "SENSON=True", "VALORES=1,2", "VALINTRO=&"}) +
                             Expresion("CODE", {"NOMCOD=Hombre", "DEFCOD=1"}, {}) +
                             Expresion("CODE", {"NOMCOD=Mujer", "DEFCOD=2"}, {}) +
                             Expresion("JUMP", {"NOMVAR=EDAD"}, {"CODIGO=uno", "CODIGO=dos", "CONDICION=SEXO=1",
                                                                 "DESCRIPCION=salta"}) +
                             Expresion("FILTER", {"NOMVAR=P1"}, {"CONDICION=SEXO=2", "DESCRIPCION=filtra"}) +
                             Expresion("CONTROL", {"MENSAJE=Revise el sexo"}, {"CONDICION=SEXO>2"}) +
                             Expresion("VALDEF", {"VALDEF=3", "SISTEMA=True"}, {}) +
                             Expresion("REFTAB", {"NOMCODREF=N", "DEFCODREF=D", "CONDSQLCODREF=C"}, {}));
}

std::string Edad() {
    // The block word is in lower case with blanks after it and must still open a variable. In
    // VARCOD=V=1 the value starts after the first equals sign, so it is "V=1".
    return Bloque("var  ", Visual() + Claves({"NOMVAR=EDAD", "TYPE=Numérica métrica", "TAMCAM=3", "LON1=3", "LON2=1",
                                              "VARCOD=V=1", "CUOTAS=2", "MARCAMPAG=True", " NOMBRE=ignorada"}));
}

std::string Pregunta() {
    // The picture data is cut in the middle of a byte: "424" and "D0102" have to be joined before
    // decoding, which gives 42 4D 01 02.
    const std::string imagen = Bloque("IMAGE", Visual() + Claves({"TIPO=0", "IMATAMX=2", "IMAGEN=424", "IMAGEN=D0102",
                                                                   "EXTERNA=False", "AJUST=False"}));
    // VAR inside a question is a bare word and one NOMVAR line, without braces, and refers to a
    // variable defined earlier. The spelling of a true value matters and differs by key:
    // AUTOPLAY=True and VOZ=true read as false, REPEAT=TRUE and WINDOW=TRUE as true. PALABRA opens
    // no block known to these tests, and the read succeeds with it there.
    return Bloque("QUEST", Visual({"FONTNAME=Arial"}) +
                               Claves({"NOMPRE=P1", "NUMPRE2=4", "SONIDO=True", "WAVE=41424", "WAVE=34", "VOZ=true"}) +
                               "VAR\r\nNOMVAR=sexo\r\n" + "VAR\r\nNOMVAR=NADA\r\n" +
                               Bloque("TEXT", Visual({"VISIBLE=true"}) + Claves({"TEXTO=Hola=adiós", "NUMTEX=2"})) +
                               Bloque("BUTTON", Visual() + Claves({"TEXTO=Sí", "VALOR=1"})) + imagen +
                               Bloque("SOUND", Visual() + Claves({"FICHERO=..\\otra\\son.wav", "AUTOPLAY=True",
                                                                  "REPEAT=TRUE"})) +
                               Bloque("VIDEO", Visual() + Claves({"FICHERO=vid.avi", "WINDOW=TRUE", "NUMVID=3"})) +
                               "PALABRA\r\n");
}

std::string Completo() {
    // The order of these blocks matters: the reader takes them in a fixed sequence, so a PAGE
    // moved after the TABLE would not be read.
    const std::string bloques =
        Bloque("PAGE", Visual() + Pregunta()) + Bloque("LISTPREG", Claves({"NOMBRE=L1", "PREINI=1", "PREFIN=3"})) +
        Bloque("TABLE", Claves({"NOMBRE=T", "TAMX=2", "TAMY=5", "REGISTER=a\tb\t", "REGISTER=c\td", "FIXTAMX=1"})) +
        Bloque("CUOTA", Claves({"CONDICION=SEXO=1"})) +
        Expresion("CONTROL", {"ACCION=Bloquear", "MENSAJE=m"}, {"CONDICION=EDAD<18"}) +
        Bloque("BATERY", Claves({"NUMBAT=1", "VARPRI=A", "VARPRI=B", "TEXPRI=t"})) +
        Bloque("LISTCAD", Claves({"NAME=L", "STRING=uno", "STRING=dos"}));
    return Cuestionario({"FONTNAME=Arial", "FONTSTYLE=BOLD", "FONTSTYLE=ITALIC", "COLOR=255", "VERSION=2.0"},
                        Sexo() + Edad(),
                        {"NOMEST=Estudio de prueba", "CODIG=E1", "CLAVE=K", "TYPE=CAPI", "LONGX=abc", "NUMPRE=7",
                         "MARGIZQ=1,5", "DATE=12/05/2003 10:30:00", "SEPPAG=True"},
                        bloques);
}

class CuestionarioTextoTest : public IoTest {
protected:
    // Makes a new questionnaire and variable list before each read, so that a test can call it in
    // a loop and each file starts from an empty one.
    bool Leer(const std::string& texto, const std::string& nombre = "q.que") {
        CrearCuestionario(c_, "", 1);
        CrearVariablesCuestionario(c_);
        return LeerCuestionarioTexto(c_, Escribir(nombre, texto));
    }
    // Into the questionnaire as it is.
    bool Releer(const std::string& texto) { return LeerCuestionarioTexto(c_, Escribir("r.que", texto)); }
    const TEstudioQue& Q() const { return *ObtenerCuestionario(c_); }

    ContextoCuestionario c_;
};

TEST_F(CuestionarioTextoTest, EveryBlockKindReadsFromWindows1252Bytes) {
    // The recipe is turned into Windows-1252 first, so the accented texts checked below, such as
    // "Sí", show that the reader decodes them.
    ASSERT_TRUE(Leer(cp1252::Encode(Completo()))) << c_.Razon;
    const TEstudioQue& q = Q();
    EXPECT_EQ(q.NomEst, "Estudio de prueba");
    EXPECT_EQ(q.Codig + q.Clave, "E1K");
    EXPECT_EQ(q.Tipo, 0);
    EXPECT_EQ(q.LongX, 630);  // a bad value among these keys is passed over
    EXPECT_EQ(q.MargIzq, 1.5);
    EXPECT_TRUE(q.SepPag);
    EXPECT_EQ(q.Fuente.Nombre, "Arial");
    // BOLD and ITALIC come on separate FONTSTYLE lines and add up; the second does not replace the
    // first.
    EXPECT_EQ(q.Fuente.Estilo, 3);
    EXPECT_EQ(q.Color, 255);
    EXPECT_EQ(q.Version, "2.0");
    // The date is read day first: 12 May 2003 is day 37753 counted from 30 December 1899, and
    // 10:30 adds 10.5 / 24 of a day.
    EXPECT_NEAR(q.Fecha, 37753 + 10.5 / 24, 1e-9);
    EXPECT_EQ(c_.CarpetaCuestionario, carpeta_ + "/");

    ASSERT_EQ(NumVariablesCuestionario(c_), 2);
    const TVariableQue& sexo = *VariableCuestionario(c_, 0);
    EXPECT_EQ(sexo.NomVar, "SEXO");
    EXPECT_EQ(sexo.Tipo, 1);
    EXPECT_EQ(sexo.TexExt, "Sexo del entrevistado");
    EXPECT_TRUE(sexo.Nombre.empty());
    EXPECT_EQ(sexo.PosX, 1.5);
    EXPECT_EQ(sexo.Fuente.Tamano, 12);
    EXPECT_EQ(sexo.Fuente.Nombre, "Arial");  // the questionnaire's font
    ASSERT_EQ(sexo.Operaciones.size(), 1u);
    EXPECT_FALSE(sexo.Operaciones[0]->Antes);
    EXPECT_EQ(sexo.Operaciones[0]->Condicion, "1=1");
    ASSERT_EQ(sexo.ValoresDef.size(), 3u);  // two VALDEF key lines and a VALDEF block
    EXPECT_EQ(sexo.ValoresDef[1]->ValDef, "2");
    EXPECT_TRUE(sexo.ValoresDef[2]->Sistema);
    EXPECT_EQ(sexo.RefTablas.at(0)->CondSqlCodRef, "C");
    EXPECT_EQ(NumCodigosVarCuestionario(c_, 0), 2);
    EXPECT_EQ(NombreCodigoVarCuestionario(c_, 0, 1), "Mujer");
    EXPECT_EQ(DefCodigoVarCuestionario(c_, 0, 1), "2");
    EXPECT_EQ(DestinoSaltoVarCuestionario(c_, 0, 0), "EDAD");
    EXPECT_EQ(CondSaltoVarCuestionario(c_, 0, 0), "SEXO=1");
    EXPECT_EQ(DescSaltoVarCuestionario(c_, 0, 0), "salta");
    // CODIGO lines are gathered in one string, each closed by a carriage return, the last one
    // included.
    EXPECT_EQ(sexo.Saltos[0]->Codigo, "uno\rdos\r");
    EXPECT_EQ(DestinoFiltroVarCuestionario(c_, 0, 0), "P1");
    EXPECT_EQ(CondFiltroVarCuestionario(c_, 0, 0), "SEXO=2");
    EXPECT_EQ(DescFiltroVarCuestionario(c_, 0, 0), "filtra");
    EXPECT_EQ(CondControlVarCuestionario(c_, 0, 0), "SEXO>2");
    EXPECT_EQ(MensajeControlVarCuestionario(c_, 0, 0), "Revise el sexo");
    EXPECT_TRUE(ControlAdvierteVarCuestionario(c_, 0, 0));  // the action a check starts with
    const TVariableQue& edad = *VariableCuestionario(c_, 1);
    EXPECT_EQ(edad.Tipo, 3);
    EXPECT_EQ(edad.Lon2, 1);
    EXPECT_EQ(edad.Cuotas, 2);
    EXPECT_EQ(edad.VarCod, "V=1");
    EXPECT_TRUE(edad.CambioPagina);
    EXPECT_TRUE(edad.Nombre.empty());  // a key with a leading blank is no key

    ASSERT_EQ(q.Paginas.size(), 1u);
    EXPECT_EQ(q.TotalPreguntas, 1);
    const TPregunta& p = *q.Paginas[0]->Preguntas.at(0);
    EXPECT_EQ(p.NumPre, 7);  // the questionnaire's counter when the question was made
    EXPECT_EQ(p.NumPre2, 4);
    EXPECT_FALSE(p.Voz);
    EXPECT_EQ(p.Onda, (std::vector<std::uint8_t>{0x41, 0x42, 0x43}));  // 43 split over two lines, the odd digit dropped
    ASSERT_EQ(p.Variables.size(), 2u);
    // The name is found without regard to case, "sexo" giving SEXO, and the entry points at the
    // questionnaire's own variable. An unknown name such as NADA keeps its place as a null
    // pointer, so code that walks the list must test for it.
    EXPECT_EQ(p.Variables[0], VariableCuestionario(c_, 0));
    EXPECT_EQ(p.Variables[1], nullptr);
    EXPECT_FALSE(p.Textos.at(0)->Visible);
    EXPECT_EQ(p.Textos[0]->Texto, "Hola=adiós");
    EXPECT_EQ(p.Textos[0]->Fuente.Nombre, "Arial");
    EXPECT_EQ(p.Botones.at(0)->Texto, "Sí");
    const TImagen& imagen = *p.Imagenes.at(0);
    EXPECT_EQ(imagen.Imagen.Bytes, (std::vector<std::uint8_t>{'B', 'M', 0x01, 0x02}));
    EXPECT_EQ(imagen.Imagen.Ancho, 2);
    EXPECT_FALSE(imagen.Ajustar);
    const TSonido& sonido = *p.Sonidos.at(0);
    // The folder in the key's value is dropped: "..\otra\son.wav" becomes son.wav in the
    // questionnaire's folder.
    EXPECT_EQ(sonido.Fichero, carpeta_ + "/son.wav");
    EXPECT_FALSE(sonido.AutoPlay);
    EXPECT_TRUE(sonido.Repetir);
    EXPECT_TRUE(p.Videos.at(0)->Ventana);
    EXPECT_EQ(p.Videos[0]->NumVid, 3);

    EXPECT_EQ(q.ListasPreg.at(0)->PreFin, 3);
    const TTablaBD& t = *q.Tablas.at(0);
    EXPECT_EQ(NumTablasCuestionario(c_), 1);
    // The table does not keep the five rows that TAMY announces; with two REGISTER lines it ends
    // with three. Celda takes the column, then the row. A field counts only when a tab ends it:
    // "a\tb\t" keeps its "b" at (1, 0), while "c\td" fills (0, 1) and leaves (1, 1) empty.
    EXPECT_EQ(t.TamY(), 3);
    EXPECT_EQ(t.FilasUsadas, 3);
    EXPECT_EQ(t.Celda(1, 0), "b");
    EXPECT_EQ(t.Celda(0, 1), "c");
    EXPECT_EQ(t.Celda(1, 1), "");
    EXPECT_EQ(t.FijoX, 1);
    EXPECT_EQ(q.ExpCuotas.at(0)->Condicion, "SEXO=1");
    EXPECT_EQ(q.Controles.at(0)->Accion, "Bloquear");
    EXPECT_EQ(q.Baterias.at(0)->VarPri, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(q.ListasCadenas.at(0)->Cadenas, (std::vector<std::string>{"uno", "dos"}));
}

TEST_F(CuestionarioTextoTest, AccessorsAnswerNothingOutOfRange) {
    ASSERT_TRUE(Leer(Completo())) << c_.Razon;
    // Two variables were read, at 0 and 1, so these are the nearest indices outside on each side.
    // The accessors answer null, zero, false or an empty text, so a caller cannot tell an empty
    // name from a missing code.
    for (const int v : {-1, 2}) {
        EXPECT_EQ(VariableCuestionario(c_, v), nullptr);
        EXPECT_EQ(NumCodigosVarCuestionario(c_, v), 0);
        EXPECT_EQ(NumSaltosVarCuestionario(c_, v), 0);
        EXPECT_EQ(NumFiltrosVarCuestionario(c_, v), 0);
        EXPECT_EQ(NumControlesVarCuestionario(c_, v), 0);
        EXPECT_EQ(NombreCodigoVarCuestionario(c_, v, 0), "");
        EXPECT_FALSE(ControlAdvierteVarCuestionario(c_, v, 0));
    }
    EXPECT_EQ(DefCodigoVarCuestionario(c_, 0, 2), "");
    EXPECT_EQ(DestinoSaltoVarCuestionario(c_, 0, -1), "");
    EXPECT_EQ(MensajeControlVarCuestionario(c_, 0, 1), "");
    EXPECT_EQ(IndiceVariableCuestionario(c_, "edad"), 1);
    EXPECT_EQ(IndiceVariableCuestionario(c_, "OTRA"), -1);
    // Types count from 1, and 0 is the answer for an unknown name. The lookup minds upper and
    // lower case: "categoría" is not found, unlike variable names, where "edad" finds EDAD.
    for (int tipo = 1; tipo <= kNumTiposCuestionario; ++tipo)
        EXPECT_EQ(TipoCuestionarioDeNombre(NombreTipoCuestionario(tipo)), tipo);
    EXPECT_EQ(NombreTipoCuestionario(14), "");
    EXPECT_EQ(TipoCuestionarioDeNombre("categoría"), 0);
    // Emptying the variables comes before releasing the questionnaire, so each step is checked by
    // itself. After the release the table count must cope with there being no questionnaire at
    // all.
    VaciarVariablesCuestionario(c_);
    EXPECT_EQ(NumVariablesCuestionario(c_), 0);
    LiberarCuestionario(c_);
    EXPECT_EQ(ObtenerCuestionario(c_), nullptr);
    EXPECT_EQ(NumTablasCuestionario(c_), 0);
}

// Blocks out of the fixed order end the list; the reader then passes over two lines.
TEST_F(CuestionarioTextoTest, ABlockOutOfOrderEndsTheQuestionsSection) {
    const std::string bloques = Bloque("TABLE", Claves({"NOMBRE=T"})) + Bloque("PAGE", Visual());
    ASSERT_TRUE(Leer(Cuestionario({}, "", {"TYPE=OTRO"}, bloques))) << c_.Razon;
    EXPECT_EQ(Q().Tablas.size(), 1u);
    EXPECT_TRUE(Q().Paginas.empty());
    EXPECT_EQ(Q().Tipo, 1);
}

// A failure names what failed and leaves the questionnaire as it was made.
TEST_F(CuestionarioTextoTest, FailuresGiveTheirReasonAndLeaveNothingHalfRead) {
    struct Caso {
        const char* nombre;
        std::string texto;
        const char* razon;
    };
    // Comes after bien in its case, so the read fails when one good variable has already gone by;
    // the count of 0 below shows that BIEN was not kept.
    const std::string variable = Bloque("VAR", Visual({"POSX=mucho"}) + Claves({"NOMVAR=X"}));
    const std::string bien = Bloque("VAR", Visual() + Claves({"NOMVAR=BIEN"}));
    const Caso casos[] = {
        {"not a questionnaire", "DEFINE\r\n{\r\n", "Se esperaba STUDI en la línea 1"},
        {"no definitions", "STUDI\r\n{\r\nQUESTIONS\r\n", "Se esperaba DEFINE en la línea 3"},
        {"no questions", Bloque("STUDI", Bloque("DEFINE", Claves({})) + "END\r\n"), "Se esperaba QUESTIONS"},
        {"a bad number in a block", Cuestionario({}, bien + variable, {}, ""), "Valor incorrecto en la línea"},
        {"a bad definition key", Cuestionario({"COLOR=rojo"}, bien, {}, ""), "Valor incorrecto en la línea 5: COLOR=rojo"},
        {"bad hexadecimal data",
         Cuestionario({}, bien, {}, Bloque("PAGE", Visual() + Bloque("QUEST", Visual() + Claves({"WAVE=4G"})))),
         "Sonido incorrecto"},
        {"a picture of another format",
         Cuestionario({}, bien, {},
                      Bloque("PAGE", Visual() + Bloque("QUEST", Visual() + Claves({}) +
                                                                   Bloque("IMAGE", Visual() + Claves({"TIPO=1", "IMAGEN=424D"}))))),
         "Imagen incorrecta"},
        {"a key list never closed", "STUDI\r\n{\r\nDEFINE\r\n{\r\nCOLOR=1\r\n", "El fichero termina dentro de un bloque"},
        {"children never closed", Cuestionario({}, bien, {}, "PAGE\r\n{\r\n" + Visual() + "QUEST\r\n"),
         "El fichero termina dentro de un bloque"},
    };
    for (const Caso& c : casos) {
        // "Nombre" is a mark set before the read. Finding it afterwards, with the starting colour
        // and font, shows that nothing from the file replaced it. Releer is needed here because
        // Leer would make the questionnaire again with an empty name.
        CrearCuestionario(c_, "Nombre", 1);
        CrearVariablesCuestionario(c_);
        EXPECT_FALSE(Releer(c.texto)) << c.nombre;
        EXPECT_NE(c_.Razon.find(c.razon), std::string::npos) << c.nombre << ": " << c_.Razon;
        EXPECT_EQ(NumVariablesCuestionario(c_), 0) << c.nombre;
        EXPECT_EQ(Q().NomEst, "Nombre") << c.nombre;
        EXPECT_TRUE(Q().Paginas.empty() && Q().Color == 12632256 && Q().Fuente.Nombre == "Courier New") << c.nombre;
    }
    EXPECT_FALSE(LeerCuestionarioTexto(c_, Ruta("no-existe.que")));
    EXPECT_NE(c_.Razon.find("no-existe.que"), std::string::npos);
}

// A picture file is looked for in the questionnaire's folder only, whatever
// folder the file names.
TEST_F(CuestionarioTextoTest, ExternalPicturesStayInTheQuestionnaireFolder) {
    const std::string nombreFuera = "fuera-" + std::filesystem::path(carpeta_).filename().string() + ".bmp";
    const std::filesystem::path fuera = std::filesystem::path(carpeta_).parent_path() / nombreFuera;
    Escribir("dentro.bmp", "BMdentro");
    {
        std::FILE* f = std::fopen(fuera.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("BMfuera", f);
        std::fclose(f);
    }
    auto imagen = [](const std::string& fichero) {
        return Bloque("PAGE", Visual() + Bloque("QUEST", Visual() + Claves({}) +
                                                             Bloque("IMAGE", Visual() + Claves({"EXTERNA=True",
                                                                                                 "FICHERO=" + fichero}))));
    };
    struct Caso {
        std::string fichero;
        std::string bytes;
    };
    // A path is cut to its last part, whichever slash it uses. The two rows that lead to the outer
    // file expect no bytes although it exists and holds "BMfuera", so reading it would show. A
    // picture that is not found leaves its bytes empty and the read still succeeds.
    const Caso casos[] = {{"dentro.bmp", "BMdentro"},
                          {"C:\\otra\\dentro.bmp", "BMdentro"},
                          {"../" + nombreFuera, ""},
                          {fuera.string(), ""},
                          {"..", ""}};
    for (const Caso& c : casos) {
        ASSERT_TRUE(Leer(Cuestionario({}, "", {}, imagen(c.fichero)))) << c.fichero << ": " << c_.Razon;
        const std::vector<std::uint8_t>& b = Q().Paginas[0]->Preguntas[0]->Imagenes[0]->Imagen.Bytes;
        EXPECT_EQ(std::string(b.begin(), b.end()), c.bytes) << c.fichero;
    }
    std::filesystem::remove(fuera);
    // A picture that is found but does not begin with "BM" fails the whole read, while a missing
    // one does not.
    Escribir("dentro.bmp", "no es una imagen");
    EXPECT_FALSE(Leer(Cuestionario({}, "", {}, imagen("dentro.bmp"))));
}

// Every prefix of a good file and damaged copies of it are read or refused
// without a crash; a prefix that ends inside a block is refused.
TEST_F(CuestionarioTextoTest, TruncatedAndDamagedFilesAreRefusedCleanly) {
    const std::string bueno = Completo();
    // The text ends in a brace, CR and LF, so the brace is at size - 3. A prefix of n bytes holds
    // positions 0 to n - 1, so with n up to ultimo the brace is absent and the read must fail.
    // Longer prefixes contain it, and their result is left open.
    const std::size_t ultimo = bueno.size() - 3;  // the closing brace of the questionnaire
    for (std::size_t n = 0; n < bueno.size(); n += 3) {
        const bool leido = Leer(bueno.substr(0, n));
        if (n <= ultimo) {
            EXPECT_FALSE(leido) << n;
        }
    }
    std::mt19937 azar(7);
    for (int i = 0; i < 300; ++i) {
        std::string danado = bueno;
        for (int k = 0; k < 4; ++k) {
            const std::size_t pos = azar() % danado.size();
            danado[pos] = static_cast<char>(azar() % 256);
        }
        // The result is not checked, because a changed byte may fall inside a text and leave a
        // valid file. What counts is that the call returns.
        Leer(danado);
    }
}

}  // namespace
