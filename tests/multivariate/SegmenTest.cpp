// The segmentation dialog without its window: its settings text written and
// read back (either header into either kind, unknown names reported and
// skipped, the tree option always read as on), the accept checks in their
// order and at their limits, the results pages of each kind, and the
// segment variable with its post-order codes.
#include <gtest/gtest.h>

#include <algorithm>

#include "SegmentacionPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/Variable.h"
#include "multivariate/ResultadosSegmentacion.h"
#include "multivariate/Segmen.h"
#include "stats/SalidaEstadisticos.h"
#include "study/EstudioActual.h"

namespace {

// Fills the fields and lists of a TSegmen, calls Leer, Validar or Aceptar, and inspects what comes
// out. Messages are collected from the test shell, result pages from a SalidaGrabada, and the
// segment variable from the current study. GoogleTest builds a new s_ for each test, so variables
// and selections made in one do not reach the next. The last test goes below the dialog and passes
// one DatosSegmentacion through PrepararDatos, TConstructorArbol, CrearVariableSegmentos and
// EscribirResultados, in that order.
class Segmen : public ::testing::Test {
protected:
    // The file name given here is quoted back in the reader's message about a text that holds no
    // segmentation.
    bool Leer(TSegmen& d, const std::string& texto) {
        LectorParametros l;
        l.AbrirTexto(texto, "paso.txt");
        return d.Leer(l);
    }
    // Empties the shell after copying the texts, so each call returns only what was reported since
    // the last one; the loop over bad texts depends on this.
    std::vector<std::string> Avisos() {
        std::vector<std::string> r;
        for (const AvisoGrabado& a : s_.p.Shell().Avisos()) r.push_back(a.texto);
        s_.p.Shell().Limpiar();
        return r;
    }
    // The dialog's last message for an accept, or "" when it went through.
    std::string Rechazo(TSegmen& d) {
        s_.p.Shell().Limpiar();
        const std::optional<TRechazoDialogo> r = d.Validar();
        return r ? r->mensaje : std::string();
    }
    // The minimum of 5 leaves room for the whole tree: even C inside a cell of 10 records would
    // give 5 a side, so C is turned down for its statistic and not for its size.
    TSegmen Aid(std::vector<int> independientes) {
        TSegmen d(TipoSegmentacion::Aid);
        for (int v : independientes) d.AnadirIndependiente(v);
        d.Dependiente = s_.y;
        d.EditCasos = "5";
        return d;
    }
    std::vector<std::string> Codigos(int variable) {
        std::vector<std::string> c;
        const TVariable& v = *EstudioActual().Variable(variable);
        for (int i = 0; i < v.NumCodigos(); ++i) c.push_back(v.EtiquetaCodigo(i) + " (" + v.DefinicionCodigo(i) + ")");
        return c;
    }
    std::vector<std::string> Valores(int variable) {
        std::vector<std::string> t;
        for (int r = 0; r < NumRegistros(); ++r) t.push_back(LeerValor(r, variable));
        return t;
    }
    static bool Tiene(const std::vector<std::string>& lineas, const std::string& linea) {
        return std::find(lineas.begin(), lineas.end(), linea) != lineas.end();
    }

    EstudioArbolPequeno s_;
};

TEST_F(Segmen, TheSettingsTextIsWrittenAndReadBackIntoEitherKind) {
    TSegmen d = Aid({s_.a, s_.b});
    d.AnadirUnico(s_.b);
    d.Mostrar = false;
    d.CreaVar = true;
    // The line after the consecutive list holds the dependent for AID and the condition for JHI.
    // After it come the minimum of cases, the significance, Mostrar, NodDiv and CreaVar.
    const std::string texto =
        "Segmentación AID\n\nVariables independientes\nA\nB\n\nVariables con un código\nB\n\n"
        "Variables códigos consecutivos\n\nVALOR\n\n5\n0,05\nFalse\n4\nTrue\n";
    EXPECT_EQ(d.Texto(), texto);

    // The header of the text, not the dialog's kind, decides how the shared line is read: under an
    // AID header "VALOR" goes to Dependiente of this JHI dialog, and further down a JHI header
    // sends "VALOR > 15" to Condicion of an AID one.
    TSegmen jhi(TipoSegmentacion::Jhi);
    ASSERT_TRUE(Leer(jhi, texto));
    EXPECT_EQ(jhi.Tipo(), TipoSegmentacion::Jhi) << "the dialog keeps its own kind";
    EXPECT_EQ(jhi.Independientes, (std::vector<int>{s_.a, s_.b}));
    EXPECT_EQ(jhi.Unicos, (std::vector<int>{s_.b}));
    EXPECT_EQ(jhi.Dependiente, s_.y);
    EXPECT_EQ(jhi.EditCasos, "5");
    EXPECT_TRUE(jhi.Mostrar) << "the tree option is read as on";
    EXPECT_TRUE(jhi.DivCheck);
    EXPECT_EQ(jhi.NodDiv, 4);
    EXPECT_TRUE(jhi.CreaVar);

    jhi.Condicion = "VALOR > 15";
    jhi.DivCheck = false;
    jhi.CreaVar = false;
    const std::string otro = jhi.Texto();
    EXPECT_EQ(otro.substr(0, otro.find('\n')), "Segmentación JHI");
    // With DivCheck off, its line reads False in place of the NodDiv number.
    EXPECT_NE(otro.find("\nVALOR > 15\n5\n0,05\nTrue\nFalse\nFalse\n"), std::string::npos) << otro;
    TSegmen aid(TipoSegmentacion::Aid);
    ASSERT_TRUE(Leer(aid, otro));
    EXPECT_EQ(aid.Condicion, "VALOR > 15");
    EXPECT_FALSE(aid.DivCheck);
    EXPECT_FALSE(aid.CreaVar);
}

TEST_F(Segmen, TheReaderReportsUnknownNamesAndMissingSections) {
    TSegmen d(TipoSegmentacion::Aid);
    // The second heading, with its variant spelling, is accepted in the middle of the list: C
    // after it is still added and no message takes the heading for an unknown variable. Unknown
    // names do not make the reading fail.
    ASSERT_TRUE(Leer(d, "Segmentación AID\n\nVariables independientes\nA\nNADA\nVariables indepedientes\nC\n\n"
                        "Variables con un código\nOTRA\n\nVariables códigos consecutivos\n\nFALTA\n\n30\n0,05\nTrue\n9\nFalse\n"));
    EXPECT_EQ(d.Independientes, (std::vector<int>{s_.a, s_.c}));
    EXPECT_TRUE(d.Unicos.empty());
    EXPECT_EQ(d.Dependiente, -1);
    EXPECT_EQ(d.NodDiv, 5) << "the spin edit keeps to 2..5";
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"No se ha encontrado la variable independiente NADA",
                                                  "No se ha encontrado la variable OTRA",
                                                  "No se ha encontrado la variable dependiente FALTA"}));
    struct Caso {
        const char* texto;
        const char* mensaje;
    };
    // Each text breaks one heading later than the one before: the title, the independents, the
    // single-code list, then the consecutive list.
    const Caso casos[] = {
        {"Escalas\n", "El archivo paso.txt no contiene información de la segmentación"},
        {"Segmentación AID\n\nVariables\n", "No se encuentran las variables independientes"},
        {"Segmentación JHI\n\nVariables independientes\nA\n\nOtras\n",
         "No se encuentran las variables con un código/partición"},
        {"Segmentación JHI\n\nVariables independientes\n\nVariables con un código\n\nX\n",
         "No se encuentran las variables con un código"},
    };
    for (const Caso& c : casos) {
        EXPECT_FALSE(Leer(d, c.texto)) << c.texto;
        EXPECT_EQ(Avisos(), std::vector<std::string>{c.mensaje}) << c.texto;
    }
}

TEST_F(Segmen, TheListsFollowTheirRules) {
    const int grande = s_.p.Categorica("GRANDE", 12);
    const int numerica = s_.p.Variable("NUM", 3, EstudioPrueba::CodigosDel1Al(12));
    TSegmen d = Aid({});
    EXPECT_TRUE(d.AnadirIndependiente(numerica));
    EXPECT_FALSE(d.AnadirIndependiente(numerica));
    d.AnadirIndependiente(grande);
    d.AnadirIndependiente(s_.a);
    EXPECT_EQ(d.Unicos, (std::vector<int>{numerica, grande})) << "more than 10 codes";
    EXPECT_EQ(d.Consecutivos, (std::vector<int>{numerica})) << "numeric";
    // Adding by hand is refused once the variable is in Unicos, although the automatic rule above
    // placed NUM in both lists.
    EXPECT_FALSE(d.AnadirConsecutivo(grande)) << "a single-code variable";
    EXPECT_FALSE(d.AnadirUnico(s_.y)) << "the dependent";
    EXPECT_TRUE(d.AnadirConsecutivo(s_.a));
    // Removing an independent also takes it out of both option lists, so neither keeps a variable
    // that is no longer analysed.
    d.QuitarIndependiente(numerica);
    EXPECT_EQ(d.Unicos, (std::vector<int>{grande}));
    EXPECT_EQ(d.Consecutivos, (std::vector<int>{s_.a}));
    d.Restablecer();
    EXPECT_TRUE(d.Independientes.empty() && d.Unicos.empty() && d.Consecutivos.empty());
    EXPECT_EQ(d.Dependiente, -1);
}

TEST_F(Segmen, TheChecksRunInTheirOrderAndAtTheirLimits) {
    std::vector<int> muchas;
    // One more than the limit, so removing the last lands exactly on fifty.
    for (int i = 0; i < 51; ++i) muchas.push_back(s_.p.Categorica("X" + std::to_string(i), 2));
    const int sinCodigos = s_.p.Variable("SINCOD", 1);
    const int solapada = s_.p.Variable("SOLAPA", 1, {{"Uno", "1"}, {"Bajos", "1_3"}});
    EstudioPrueba::Codigos c255, c256;
    // Values 1 to 255 go to c255 and only 256 to c256; the insert below puts the other 255 in
    // front, so the two lists differ by the one code over the limit.
    for (int i = 1; i <= 256; ++i) (i <= 255 ? c255 : c256).emplace_back("K" + std::to_string(i), std::to_string(i));
    c256.insert(c256.begin(), c255.begin(), c255.end());
    const int con255 = s_.p.Variable("C255", 1, c255);
    const int con256 = s_.p.Variable("C256", 1, c256);

    TSegmen vacia(TipoSegmentacion::Aid);
    EXPECT_EQ(Rechazo(vacia), "Debe definir al menos 1 variable independiente");
    TSegmen d = Aid(muchas);
    EXPECT_EQ(Rechazo(d), "Máximo 50 variables a analizar");
    d.QuitarIndependiente(muchas.back());
    EXPECT_EQ(Rechazo(d), "") << "fifty are accepted";
    TSegmen sinDependiente = Aid({s_.a});
    sinDependiente.Dependiente = -1;
    EXPECT_EQ(Rechazo(sinDependiente), "Se debe de introducir la variable dependiente");
    // This dialog never gets a dependent: the JHI kind asks for a condition instead and is
    // accepted with that alone.
    TSegmen jhi(TipoSegmentacion::Jhi);
    jhi.AnadirIndependiente(s_.a);
    EXPECT_EQ(Rechazo(jhi), "Ha de introducir una condición para dividir la muestra");
    jhi.Condicion = "VALOR >";
    EXPECT_EQ(Rechazo(jhi), "La condición de filtro no es correcta");
    jhi.Condicion = "VALOR + 1";
    EXPECT_EQ(Rechazo(jhi), "La condición de filtro no es correcta") << "not logical";
    jhi.Condicion = "VALOR > 15";
    jhi.EditCasos = "5";
    EXPECT_EQ(Rechazo(jhi), "");

    struct Caso {
        int variable;
        std::string mensaje;
    };
    // Each variable goes in after the valid A, so the check has to look beyond the first
    // independent.
    for (const Caso& c : {Caso{sinCodigos, "La variable SINCOD no está codificada"},
                          Caso{con256, "La variable C256 tiene más de 255 códigos"},
                          Caso{solapada, "La variable SOLAPA tiene particiones de códigos no disjuntas"},
                          Caso{con255, ""}}) {
        TSegmen v = Aid({s_.a, c.variable});
        EXPECT_EQ(Rechazo(v), c.mensaje);
    }

    struct Opcion {
        std::string casos, sig;
        bool casosCheck, sigCheck;
        std::string mensaje;
    };
    const std::string rango = "El porcentaje del número de registros no está dentro del rango permitido.";
    // For the cases 2 and 20 pass while 1 and 21 do not; for the significance 0,5 passes while 0
    // and 0,51 do not. The decimal sign is a comma, so "0.05" is an error. With its check off a
    // field is not validated, and "cinco" or "nada" passes.
    const Opcion opciones[] = {
        {"20", "0,5", true, true, ""},
        {"21", "0,05", true, true, rango},
        {"1", "0,05", true, true, rango},
        {"2", "0,05", true, true, ""},
        {"cinco", "0,05", true, true, "El porcentaje del número de registros es erróneo"},
        {"cinco", "0,05", false, true, ""},
        {"5", "0", true, true, "La significación máxima es errónea"},
        {"5", "0,51", true, true, "La significación máxima es errónea"},
        {"5", "0.05", true, true, "La significación máxima es errónea"},
        {"5", "nada", true, false, ""},
    };
    for (const Opcion& o : opciones) {
        TSegmen v = Aid({s_.a});
        v.EditCasos = o.casos;
        v.EditSig = o.sig;
        v.CasosCheck = o.casosCheck;
        v.SigCheck = o.sigCheck;
        EXPECT_EQ(Rechazo(v), o.mensaje) << o.casos << " " << o.sig;
    }
    // No value exceeds 20,3, so nothing stays selected. This comes last because the selection
    // would remain in force for any check after it.
    s_.p.Seleccionar("VALOR > 100");
    TSegmen sin = Aid({s_.a});
    EXPECT_EQ(Rechazo(sin), "No hay registros de datos activos");
}

TEST_F(Segmen, TheAidPagesShowTheSettingsAndEveryLevel) {
    TSegmen d = Aid({s_.a, s_.b, s_.c});
    d.AnadirConsecutivo(s_.c);
    SalidaGrabada salida;
    d.Salida = &salida;
    ASSERT_TRUE(d.Aceptar());
    const std::vector<std::string>& l = salida.Lineas();
    const std::vector<std::string> cabecera = {"bloque 0",
                                               "titulo Segmentación AID de VALOR",
                                               "subtitulo Datos de la segmentación",
                                               "texto Variable/s dependiente/s VALOR",
                                               "texto Variables independientes ",
                                               "texto " + std::string(19, ' ') + "A",
                                               "texto " + std::string(19, ' ') + "B",
                                               "texto " + std::string(19, ' ') + "C con particiones de códigos consecutivos",
                                               "texto ",
                                               "texto ",
                                               "texto Número de casos mínimo  5",
                                               "texto Máximo valor de significación  0,05",
                                               "subtitulo Nivel de segmentación 1"};
    // Stops the test if the output is too short, because the range built next would run past its
    // end.
    ASSERT_GE(l.size(), cabecera.size());
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + static_cast<long>(cabecera.size())), cabecera);
    EXPECT_TRUE(Tiene(l, "Media|15,79"));
    EXPECT_TRUE(Tiene(l, "Número de casos |40"));
    EXPECT_TRUE(Tiene(l, "Variables independientes|    3"));
    EXPECT_TRUE(Tiene(l, "Dicotomía|Casos|Medias|Prueba F|Significación"));
    // The group means 11,54 and 20,04 lie 4,25 from the overall 15,79, so the sum between groups
    // is 40 x 4,25² = 722,5. Within groups it is 46,856 over 38 degrees of freedom, or 1,23305,
    // and F = 722,5 / 1,23305 = 585,94.
    EXPECT_TRUE(Tiene(l, "A<BR>(C1)/(C2)|20/20|     11,5/     20,0| 585,9442|  0,00000"));
    EXPECT_TRUE(Tiene(l, "B<BR>(C1)/(C2)|20/20|     15,0/     16,5|   1,1448|  0,29139"));
    // The tree ends each profile line with "\r"; this output mode writes it as <BR>.
    EXPECT_TRUE(Tiene(l, "Selección|A=(C1)<BR>B=(C1)<BR>")) << "the profile with the mode's line breaks";
    EXPECT_EQ(std::count(l.begin(), l.end(), "pagina"), 3) << "one page per level";
    EXPECT_TRUE(Tiene(l, "subtitulo Nivel de segmentación 1.1.2"));
    EXPECT_EQ(l.back(), "fin bloque");
}

TEST_F(Segmen, TheChiSquarePagesShowShares) {
    TSegmen d(TipoSegmentacion::Jhi);
    d.AnadirIndependiente(s_.a);
    d.AnadirIndependiente(s_.b);
    d.Condicion = "VALOR > 15";
    d.EditCasos = "5";
    SalidaGrabada salida(ModoSalida::Excel);
    d.Salida = &salida;
    ASSERT_TRUE(d.Aceptar());
    const std::vector<std::string>& l = salida.Lineas();
    EXPECT_TRUE(Tiene(l, "titulo Segmentación Jhi²"));
    EXPECT_TRUE(Tiene(l, "texto Condición de la dicotomía .. VALOR > 15"));
    EXPECT_TRUE(Tiene(l, "% casos cumplen la condición|50,00 %"));
    EXPECT_TRUE(Tiene(l, "% casos total|50,00 %"));
    EXPECT_TRUE(Tiene(l, "% casos cumplen la condición| 0,00 %"));
    EXPECT_TRUE(Tiene(l, "Dicotomía|Casos|Casos con característica|Proporción|Frecuencia|Jhi² esperada|Significación"));
    // Half of the 40 cases meet the condition, so each group of 20 expects 10. Finding 0 and 20
    // puts all four cells of the table 10 off, which gives 4 x 10² / 10 = 40.
    EXPECT_TRUE(Tiene(l, "A\n(C1)/(C2)|20/20|      0/     20|0,00/1,00|  10,00/  10,00|  40,0000|   0,0000"))
        << "a line feed in the Excel mode";
    EXPECT_TRUE(Tiene(l, "texto El número de casos que cumplen o no la condición es inferior a 3."));
    // Within A=1 no case meets the condition, so the expected counts are 0, the statistic would
    // divide by them, and asterisks are printed instead.
    EXPECT_TRUE(Tiene(l, "B\n(C1)/(C2)|10/10|      0/      0|*|   0,00/   0,00|*|*")) << "an invalid candidate";
}

TEST_F(Segmen, TheSegmentVariableHoldsTheTreeInPostOrder) {
    // Record 39 belongs to A=2, so losing it leaves that half with 19 cases and the tree with the
    // same shape.
    s_.p.E().EscribirValor(39, s_.y, "");
    struct Caso {
        std::vector<int> independientes;
        std::vector<std::string> codigos;
    };
    // Leaves are numbered from 0 as the walk meets them, and a parent follows its children with
    // their numbers joined: 1.1.1 and 1.1.2 take 0 and 1, 1.1 gets 0;1, 1.2 takes 2 and the root
    // gets 0;1;2.
    const Caso casos[] = {
        {{s_.a}, {"1.1 (0)", "1.2 (1)", "1 (0;1)"}},
        {{s_.a, s_.b, s_.c}, {"1.1.1 (0)", "1.1.2 (1)", "1.1 (0;1)", "1.2 (2)", "1 (0;1;2)"}},
    };
    int numero = 0;
    for (const Caso& c : casos) {
        TSegmen d = Aid(c.independientes);
        d.CreaVar = true;
        SalidaGrabada salida;
        d.Salida = &salida;
        ASSERT_TRUE(d.Aceptar());
        // The new variable is the last in the study. Both passes share that study, which is why
        // the number in the name goes on to 2.
        const int v = NumVariables() - 1;
        const TVariable& var = *EstudioActual().Variable(v);
        EXPECT_EQ(var.Nombre(), "$SEGMEN_" + std::to_string(++numero));
        EXPECT_EQ(var.TipoDato(), 1);
        EXPECT_EQ(var.Texto(), "Segmentación de la variable VALOR");
        EXPECT_EQ(var.TamCampo, 8);
        EXPECT_EQ(var.Decimales(), 4);
        EXPECT_EQ(Codigos(v), c.codigos);
        const std::vector<std::string> valores = Valores(v);
        EXPECT_EQ(valores[0], "0");
        // A record stores the number of its leaf. Record 15 (A=1, B=2) is in 1.1 when only A
        // splits and in 1.1.2 when B does too; record 25 (A=2) then moves from 1 to 2 because two
        // leaves come before its own.
        EXPECT_EQ(valores[15], c.independientes.size() == 1 ? "0" : "1");
        EXPECT_EQ(valores[25], c.independientes.size() == 1 ? "1" : "2");
        EXPECT_EQ(valores[39], "") << "a record that was no valid case stays empty";
    }
    EXPECT_TRUE(EstudioModificado());
}

TEST_F(Segmen, ATerminalRootGivesOneCodeAndAChiSquareLabelWithoutDependent) {
    DatosSegmentacion d;
    d.ajustes = s_.Ajustes({s_.a});
    d.ajustes.tipo = TipoSegmentacion::Jhi;
    d.ajustes.condicion = "VALOR > 15";
    // One more than the 40 cases, so the root is closed at once and becomes the only leaf.
    d.ajustes.casosMinimos = 41;
    PrepararDatos(d);
    TConstructorArbol(d, nullptr).Construir();
    const int v = CrearVariableSegmentos(d);
    EXPECT_EQ(Codigos(v), std::vector<std::string>{"1 (0)"});
    const std::vector<std::string> valores = Valores(v);
    EXPECT_TRUE(std::all_of(valores.begin(), valores.end(), [](const std::string& t) { return t == "0"; }));
    // Ajustes did set VALOR as the dependent; its name is left out because the kind is JHI.
    EXPECT_EQ(EstudioActual().Variable(v)->Texto(), "Segmentación de la variable ");
    SalidaGrabada salida;
    EscribirResultados(salida, d);
    EXPECT_TRUE(Tiene(salida.Lineas(), "texto El número de casos es inferior a 41"));
    EXPECT_TRUE(Tiene(salida.Lineas(), "Significación|")) << "empty at the root";
}

}  // namespace
