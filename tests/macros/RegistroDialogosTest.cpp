/*
 * Checks how a recorded step or a history entry finds its dialog. Registrations count while their
 * RegistroDialogoMacro objects live; DialogoDePaso searches them by the step's first line and
 * DialogoDeCodigo by the history code. Both return the dialog, whether to run it, and the context
 * it would be created with. ProblemasRegistro looks at all live registrations together and lists
 * those that clash.
 */
#include "macros/RegistroDialogos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A dialog that accepts everything. The tests stop at the lookup and never open it, but a
// registration without a factory would be listed as a problem.
class Nada : public DialogoReproducible {
public:
    bool AbrirInformacion(const std::string&) override { return true; }
    bool Aceptar() override { return true; }
    bool Mostrar() override { return true; }
};

FabricaDialogo Fabrica() {
    return [](const ContextoDialogo&) { return std::make_unique<Nada>(); };
}

// Matches a whole line exactly, not a part of one.
bool Contiene(const LineasPaso& l, const std::string& texto) { return std::find(l.begin(), l.end(), texto) != l.end(); }

// Dialogs as the program registers them, with the cases of shared first lines.
class Registro : public ::testing::Test {
protected:
    RegistroDialogoMacro calcular_{{.cabecera = "Calcular variable", .palabra = "calvar", .codigo = 6, .crear = Fabrica()}};
    RegistroDialogoMacro ponderar_{{.cabecera = "Ponderación", .palabra = "ponder", .codigo = 0, .crear = Fabrica()}};
    RegistroDialogoMacro normalizar_{
        {.cabecera = "Normalizar", .palabra = "normal", .codigo = 25, .crear = Fabrica()}};
    // Shares its header with the dialog above. The recogniser claims the steps that contain its
    // line, and having one is what keeps the pair off the problem list. With interprete false, a
    // macro step that it claims is passed over.
    RegistroDialogoMacro combinados_{{.cabecera = "Normalizar",
                                      .palabra = "normal",
                                      .codigo = 24,
                                      .crear = Fabrica(),
                                      .interprete = false,
                                      .reconoce = [](const LineasPaso& l) { return Contiene(l, "Permitir sustituir"); }}};
    // The kind depends on the way in: the main header and code 72 give 1, the JHI header gives 0,
    // and code 73 gives 0 and also sets sinEspera.
    RegistroDialogoMacro segmentar_{{.cabecera = "Segmentación AID",
                                     .palabra = "segmen",
                                     .codigo = 72,
                                     .crear = Fabrica(),
                                     .clase = 1,
                                     .otrasCabeceras = {{"Segmentación JHI", 0}},
                                     .otrosCodigos = {{73, 0, true}}}};
    // Both kinds share one header, so for a macro the text decides; no value means that the step
    // is omitted. From the history the code decides instead, with 39 giving kind 1.
    RegistroDialogoMacro tabular_{{.cabecera = "Tabulación nueva",
                                   .palabra = "tabul",
                                   .codigo = 38,
                                   .crear = Fabrica(),
                                   .otrosCodigos = {{39, 1}},
                                   .claseDelTexto = [](const LineasPaso& l) -> std::optional<int> {
                                       if (Contiene(l, "marginal frecuencias")) return 0;
                                       if (Contiene(l, "marginal estadísticos")) return 1;
                                       return std::nullopt;
                                   }}};
    RegistroDialogoMacro olas_{{.cabecera = "Olas", .palabra = "normal", .codigo = 76, .crear = Fabrica(), .interprete = false}};
};

TEST_F(Registro, StepsGoToTheirDialogByTheUpperCasedFirstLine) {
    struct Caso {
        const char* nombre;
        LineasPaso lineas;
        Despacho despacho;
        std::string cabecera;  // of the dialog found
        int clase;
    };
    // The first line that is not blank is trimmed and its letters a to z are upper-cased on both
    // sides. "Ponderación" becomes "PONDERACIóN", which matches a step written that way, while
    // "PONDERACIÓN" has a different accented letter and finds nothing.
    const Caso casos[] = {
        {"as written", {"Calcular variable", "", "X"}, Despacho::Ejecutar, "Calcular variable", 0},
        {"any letter case, blanks around", {"", "  cALCULAR VARIABLE \t"}, Despacho::Ejecutar, "Calcular variable", 0},
        {"accented letters stay as written", {"PONDERACIóN"}, Despacho::Ejecutar, "Ponderación", 0},
        {"an upper-case accent is another header", {"PONDERACIÓN"}, Despacho::Desconocido, "", 0},
        {"kind from the first line", {"SEGMENTACIóN JHI"}, Despacho::Ejecutar, "Segmentación AID", 0},
        {"kind from the main header", {"Segmentación AID"}, Despacho::Ejecutar, "Segmentación AID", 1},
        {"kind from the text", {"Tabulación nueva", "marginal estadísticos"}, Despacho::Ejecutar, "Tabulación nueva", 1},
        {"a kind the text does not give", {"Tabulación nueva", "frecuencias"}, Despacho::Omitir, "Tabulación nueva", 0},
        {"a dialog the interpreter passes over", {"Olas", "x"}, Despacho::Omitir, "Olas", 0},
        {"no dialog writes it", {"Sin dialogo"}, Despacho::Desconocido, "", 0},
        {"an empty step", {"", " "}, Despacho::Desconocido, "", 0},
    };
    for (const Caso& c : casos) {
        const DestinoDialogo d = DialogoDePaso(c.lineas);
        EXPECT_EQ(d.despacho, c.despacho) << c.nombre;
        // The pointer can be null when no dialog is found, so the header is read only through this
        // check.
        EXPECT_EQ(d.dialogo ? d.dialogo->cabecera : "", c.cabecera) << c.nombre;
        EXPECT_EQ(d.contexto.clase, c.clase) << c.nombre;
        EXPECT_EQ(d.contexto.origen, OrigenReproduccion::Macro) << c.nombre;
    }
}

TEST_F(Registro, ASharedFirstLineNeverRunsInTheWrongDialog) {
    const LineasPaso normalizar{"Normalizar", "", "Variables de columnas", "EDAD", ""};
    // The line "Permitir sustituir" makes the recogniser of code 24 claim this step. It is then
    // omitted, and does not fall back to code 25, which has the same header.
    const LineasPaso combinados{"Normalizar", "", "Variables de columnas", "P1", "", "1", "Permitir sustituir", "0"};
    const DestinoDialogo a = DialogoDePaso(normalizar);
    EXPECT_EQ(a.despacho, Despacho::Ejecutar);
    EXPECT_EQ(a.dialogo->codigo, 25);
    const DestinoDialogo b = DialogoDePaso(combinados);
    EXPECT_EQ(b.despacho, Despacho::Omitir);
    EXPECT_EQ(b.dialogo->codigo, 24);
    // The history tells them apart by their codes.
    EXPECT_EQ(DialogoDeCodigo(24, OrigenReproduccion::EjecutarHistorico).dialogo->codigo, 24);
    EXPECT_EQ(DialogoDeCodigo(25, OrigenReproduccion::EjecutarHistorico).dialogo->codigo, 25);
}

TEST_F(Registro, HistoryCodesGiveTheDialogItsKindAndWaiting) {
    struct Caso {
        int codigo;
        std::string cabecera;
        int clase;
        bool sinEspera;
    };
    // 73 and 39 come from otrosCodigos, with the kind given there. Code 0 is an ordinary code and
    // must not be taken for "none".
    for (const Caso& c : {Caso{72, "Segmentación AID", 1, false}, Caso{73, "Segmentación AID", 0, true},
                          Caso{39, "Tabulación nueva", 1, false}, Caso{0, "Ponderación", 0, false}}) {
        const DestinoDialogo d = DialogoDeCodigo(c.codigo, OrigenReproduccion::AbrirHistorico);
        // Fatal, because the next line uses the dialog pointer.
        ASSERT_EQ(d.despacho, Despacho::Ejecutar) << c.codigo;
        EXPECT_EQ(d.dialogo->cabecera, c.cabecera) << c.codigo;
        EXPECT_EQ(d.contexto.clase, c.clase) << c.codigo;
        EXPECT_EQ(d.contexto.sinEspera, c.sinEspera) << c.codigo;
        EXPECT_EQ(d.contexto.origen, OrigenReproduccion::AbrirHistorico) << c.codigo;
    }
    // A code without registration and a negative one both give Desconocido.
    EXPECT_EQ(DialogoDeCodigo(91, OrigenReproduccion::EjecutarHistorico).despacho, Despacho::Desconocido);
    EXPECT_EQ(DialogoDeCodigo(-1, OrigenReproduccion::EjecutarHistorico).despacho, Despacho::Desconocido);
}

TEST_F(Registro, ProblemsOfTheRegistrationsAreListed) {
    EXPECT_TRUE(ProblemasRegistro().empty());
    {
        // 73 is only an additional code of the segmentation dialog, yet it clashes all the same.
        RegistroDialogoMacro otroCodigo({.cabecera = "Rangos", .codigo = 73, .crear = Fabrica()});
        // Headers are compared upper-cased, so this equals "Normalizar". Code 25 has no recogniser
        // either, so nothing could choose between the two.
        RegistroDialogoMacro otraNormalizar({.cabecera = "NORMALIZAR", .codigo = 120, .crear = Fabrica()});
        RegistroDialogoMacro sinFabrica({.cabecera = "Reparar"});
        // Valid without a header: a code and a factory are enough for a dialog reached only from
        // the history, so it is not listed.
        RegistroDialogoMacro soloCodigo({.codigo = 93, .crear = Fabrica(), .interprete = false});
        EXPECT_EQ(ProblemasRegistro(),
                  (std::vector<std::string>{"code 73 given by \"Segmentación AID\" and \"Rangos\"",
                                            "header \"NORMALIZAR\" runs two dialogs that no recogniser tells apart",
                                            "\"Reparar\": no header and no code, or no factory"}));
        // Seven from the fixture and four from this block; the faulty ones are listed as problems
        // but still registered.
        EXPECT_EQ(DialogosMacro().size(), 11u);
        EXPECT_EQ(DialogoDeCodigo(93, OrigenReproduccion::EjecutarHistorico).dialogo->codigo, 93);
    }
    // Leaving the block destroyed the four objects, which withdrew their registrations and their
    // problems.
    EXPECT_EQ(DialogosMacro().size(), 7u);
    EXPECT_TRUE(ProblemasRegistro().empty());
}

// The same rule serves registered headers and step lines, so both sides must go through it. Blanks
// and a final "\r" are trimmed, and accented letters keep their case.
TEST(CabeceraInterprete, OnlyTheLettersAToZAreUpperCased) {
    EXPECT_EQ(CabeceraInterprete("  Tabulación nueva\r"), "TABULACIóN NUEVA");
    EXPECT_EQ(CabeceraInterprete("Anaco múltiple"), "ANACO MúLTIPLE");
    EXPECT_EQ(CabeceraInterprete("Copiar variables y/o registros"), "COPIAR VARIABLES Y/O REGISTROS");
    EXPECT_EQ(CabeceraInterprete("Contraste T-Student 2"), "CONTRASTE T-STUDENT 2");
}

}  // namespace

namespace {

// A plain TEST, so the fixture's seven dialogs are absent and only the registrations made here
// exist.
TEST(RegistroCompartido, AHistoryCodeOfTwoDialogsGoesByTheEntrysFirstLine) {
    // Both dialogs must declare the code as shared; otherwise it would be listed as a clash.
    const RegistroDialogoMacro dicotomizar({.cabecera = "Dicotomizar", .codigo = 11, .crear = Fabrica(),
                                            .codigoCompartido = true});
    const RegistroDialogoMacro binarizar({.cabecera = "Binarizar", .codigo = 11, .crear = Fabrica(),
                                          .codigoCompartido = true});
    struct Caso {
        LineasPaso lineas;
        std::string cabecera;
    };
    // "binarizar " is the first line that is not blank and matches once trimmed and upper-cased.
    // With an unknown first line, or no lines at all, the dialog registered first is taken.
    for (const Caso& c : {Caso{{"", "binarizar ", "x"}, "Binarizar"}, Caso{{"Dicotomizar"}, "Dicotomizar"},
                          Caso{{"Otro"}, "Dicotomizar"}, Caso{{}, "Dicotomizar"}}) {
        const DestinoDialogo d = DialogoDeCodigo(11, OrigenReproduccion::EjecutarHistorico, c.lineas);
        ASSERT_EQ(d.despacho, Despacho::Ejecutar) << c.cabecera;
        EXPECT_EQ(d.dialogo->cabecera, c.cabecera);
    }
    EXPECT_TRUE(ProblemasRegistro().empty());
    // It does not declare the code as shared, so it clashes with the first holder of 11 even
    // though its header is unique.
    const RegistroDialogoMacro sinCompartir({.cabecera = "Tercero", .codigo = 11, .crear = Fabrica()});
    // Declaring the code as shared is not enough here: its header equals "Binarizar" once
    // upper-cased, so the first line cannot separate them. The same pair is listed twice, once for
    // the code and once for the header.
    const RegistroDialogoMacro mismaCabecera({.cabecera = "BINARIZAR", .codigo = 11, .crear = Fabrica(),
                                              .codigoCompartido = true});
    EXPECT_EQ(ProblemasRegistro(),
              (std::vector<std::string>{"code 11 given by \"Dicotomizar\" and \"Tercero\"",
                                        "code 11 given by \"Binarizar\" and \"BINARIZAR\"",
                                        "header \"BINARIZAR\" runs two dialogs that no recogniser tells apart"}));
}

}  // namespace
