#include "macros/EjecutarMacro.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DialogoFalso.h"
#include "MacrosTestSupport.h"
#include "macros/LibreriaMacros.h"

namespace {

class Interprete : public MacrosTest {
protected:
    void SetUp() override {
        MacrosTest::SetUp();
        Notas() = {};
        ServiciosMacroActuales() = {};
    }
    void TearDown() override {
        ServiciosMacroActuales() = {};
        MacrosTest::TearDown();
    }
    std::vector<std::string> Variables() const {
        std::vector<std::string> nombres;
        for (int i = 0; i < NumVariables(); ++i) nombres.push_back(VariablePorIndice(i)->Objeto->Nombre());
        return nombres;
    }
    static std::string Paso(const std::string& nombre, const std::string& variable) {
        return "<MACRO " + nombre + ">\nCrear variable\n" + variable + "\n</MACRO>\n";
    }
    bool SinFicherosDePaso() const {
        for (const auto& e : std::filesystem::directory_iterator(temporal_))
            if (e.path().filename().string().starts_with("~macro")) return false;
        return true;
    }

    RegistroDialogoMacro crear_{{.cabecera = "Crear variable", .palabra = "crevar", .codigo = 200, .crear = FabricaFalsa()}};
    RegistroDialogoMacro olas_{{.cabecera = "Olas", .codigo = 76, .crear = FabricaFalsa(), .interprete = false}};
};

TEST_F(Interprete, ALibraryRunsItsStepsInOrderInUnshownDialogs) {
    const std::string mac = Escribir("dia.mac", "\n" + Paso("crevar", "A") + "\n" + Paso("crevar1", "B") +
                                                    "<MACRO olas>\nOlas\nX\n</MACRO>\n" + Paso("crevar2", "C"));
    const ResultadoMacro r = EjecutarMacro(mac);
    EXPECT_TRUE(r.completa) << MensajeParada(r);
    EXPECT_EQ(r.pasos, 3);
    EXPECT_EQ(Variables(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(VariablePorIndice(0)->Objeto->Texto().substr(0, 1), "*");  // the structure was released
    EXPECT_EQ(Notas().vivos, 0);
    EXPECT_EQ(Notas().mostrados, 0);
    EXPECT_EQ(Notas().ejecutandoMacros, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(EjecutandoMacros());
    EXPECT_TRUE(SinFicherosDePaso());
    EXPECT_TRUE(Errores().empty());
}

TEST_F(Interprete, CalledBlocksRunOnlyWhenCalledAndReturnToTheCaller) {
    const std::string mac = Escribir("rlq.mac", Paso("RLQ1_Items1", "A") + Paso("RLQ1_Items2", "B") +
                                                    "<MACRO RLQ_EXE>\nCALL RLQ1_Items2\nCALL RLQ1_Items1\n</MACRO>\n" +
                                                    Paso("suelto", "C") + "CALL RLQ1_Items2\n");
    const ResultadoMacro r = EjecutarMacro(mac);
    // The top-level call meets B a second time: its dialog refuses the name.
    EXPECT_FALSE(r.completa);
    EXPECT_EQ(Variables(), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(r.paso, "RLQ1_Items2");
    EXPECT_EQ(r.linea, 5);
}

TEST_F(Interprete, FaultsStopAtTheirStepNamingTheFileTheLineAndTheStep) {
    struct Caso {
        const char* nombre;
        std::string texto;
        int linea;
        std::string paso;
        std::string motivo;
        std::vector<std::string> variables;  // what the good steps before made
    };
    const Caso casos[] = {
        {"unknown first line", Paso("a", "A") + "<MACRO raro>\nOperación rara\n</MACRO>\n", 5, "raro",
         "Ningún diálogo escribe la primera línea Operación rara", {"A"}},
        {"missing closing line", Paso("a", "A") + "<MACRO b>\nCrear variable\nB\n", 5, "b",
         "Falta la línea </MACRO> que cierra el bloque", {}},
        {"block opened inside a block", "<MACRO a>\nCrear variable\nA\n<MACRO b>\n</MACRO>\n", 1, "a",
         "Falta la línea </MACRO> que cierra el bloque", {}},
        {"closing line without block", Paso("a", "A") + "</MACRO>\n", 5, "", "Línea </MACRO> sin un bloque abierto",
         {}},
        {"text the dialog refuses", Paso("a", "A") + "<MACRO b>\nCREAR VARIABLE\nB\n</MACRO>\n", 5, "b",
         "El diálogo no acepta el texto del paso", {"A"}},
        {"step the dialog cannot complete", Paso("a", "A") + Paso("b", "A"), 5, "b",
         "El diálogo no ha completado el paso", {"A"}},
        {"unknown command", Paso("a", "A") + "IMPRIMIR TODO\n", 5, "", "Orden de macro desconocida: IMPRIMIR TODO",
         {"A"}},
        {"call of a missing block", "<MACRO exe>\nCALL a\nCALL b\n</MACRO>\n" + Paso("a", "A"), 3, "exe",
         "No se encuentra la macro b", {"A"}},
        {"recursive call",
         "<MACRO x>\nCALL y\n</MACRO>\n<MACRO y>\nCALL a\nCALL x\n</MACRO>\n" + Paso("a", "A") + "CALL x\n", 6,
         "y", "Llamada recursiva a la macro x", {"A"}},
    };
    for (const Caso& c : casos) {
        LiberarEstudios();
        CrearEstudio();
        shell_.Limpiar();
        const std::string mac = Escribir("fallo.mac", c.texto);
        const ResultadoMacro r = EjecutarMacro(mac);
        EXPECT_FALSE(r.completa) << c.nombre;
        EXPECT_EQ(r.fichero, mac) << c.nombre;
        EXPECT_EQ(r.linea, c.linea) << c.nombre;
        EXPECT_EQ(r.paso, c.paso) << c.nombre;
        EXPECT_EQ(r.motivo, c.motivo) << c.nombre;
        EXPECT_EQ(Variables(), c.variables) << c.nombre;
        ASSERT_FALSE(Errores().empty()) << c.nombre;
        EXPECT_EQ(Errores().back(), std::string(kTituloEjecutarMacro) + "|" + MensajeParada(r)) << c.nombre;
        EXPECT_NE(MensajeParada(r).find(mac), std::string::npos) << c.nombre;
        EXPECT_EQ(Notas().vivos, 0) << c.nombre;
        EXPECT_TRUE(SinFicherosDePaso()) << c.nombre;
    }
}

TEST_F(Interprete, ASavedSettingsTextRunsAsOneStep) {
    const ResultadoMacro r = EjecutarMacro(Escribir("paso.txt", "\r\nCrear variable\r\nEDAD\r\n"));
    EXPECT_TRUE(r.completa) << MensajeParada(r);
    EXPECT_EQ(Variables(), std::vector<std::string>{"EDAD"});
    const ResultadoMacro falta = EjecutarMacro(Ruta("no-hay.mac"));
    EXPECT_FALSE(falta.completa);
    EXPECT_EQ(falta.motivo, "No se puede abrir el archivo " + Ruta("no-hay.mac"));
}

TEST_F(Interprete, ExecutionFilesRunTheirMacroFilesUntilTheyAskToQuit) {
    std::filesystem::create_directories(Ruta("sub"));
    Escribir("uno.mac", Paso("a", "A"));
    Escribir("sub/dos.mac", Paso("b", "B") + "SALIR\n" + Paso("c", "C"));
    Escribir("tres.mac", Paso("d", "D"));
    const ResultadoMacro r = EjecutarMacro(Escribir("todo.eje", "uno.mac\n\nsub\\dos.mac\ntres.mac\n"));
    EXPECT_TRUE(r.completa) << MensajeParada(r);
    EXPECT_TRUE(r.salir);
    EXPECT_EQ(Variables(), (std::vector<std::string>{"A", "B"}));

    Escribir("bucle.eje", "uno2.mac\nbucle.eje\n");
    Escribir("uno2.mac", Paso("a", "Z"));
    const ResultadoMacro bucle = EjecutarMacro(Ruta("bucle.eje"));
    EXPECT_FALSE(bucle.completa);
    EXPECT_EQ(bucle.linea, 2);
    EXPECT_EQ(bucle.motivo, "Un fichero de macros se ejecuta a sí mismo: " + Ruta("bucle.eje"));
    EXPECT_EQ(Variables().back(), "Z");
}

TEST_F(Interprete, PromptsAreAnsweredByThePickerBeforeTheDialogReads) {
    std::vector<bool> preguntas;
    ServiciosMacroActuales().elegirVariables = [&](bool varias) -> std::optional<std::vector<std::string>> {
        preguntas.push_back(varias);
        if (preguntas.size() == 3) return std::nullopt;
        return std::vector<std::string>{varias ? "LISTA" : "UNA", "OTRA"};
    };
    const std::string mac = Escribir("preguntas.mac", "<MACRO a>\nCrear variable\n?V\n</MACRO>\n"
                                                      "<MACRO b>\nCrear variable\n ?VS \n</MACRO>\n"
                                                      "<MACRO c>\nCrear variable\n?V\n</MACRO>\n");
    const ResultadoMacro r = EjecutarMacro(mac);
    EXPECT_EQ(preguntas, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Variables(), (std::vector<std::string>{"UNA", "LISTA"}));
    EXPECT_FALSE(r.completa);
    EXPECT_EQ(r.paso, "c");
    EXPECT_EQ(r.motivo, "No se han elegido variables");
}

TEST_F(Interprete, WindowWordsAndReportsGoToTheInstalledWindows) {
    std::vector<std::string> hechos;
    ServiciosMacroActuales().accionVentana = [&](const std::string& p) {
        hechos.push_back(p);
        return std::string();
    };
    ServiciosMacroActuales().exportarExcel = [&](const std::string& f) -> const char* {
        hechos.push_back("excel " + Leer(f));
        return nullptr;
    };
    ServiciosMacroActuales().abrirInforme = [&](const std::string& f) {
        hechos.push_back("informe " + f);
        return true;
    };
    Escribir("informe.txt", "texto");
    const std::string mac = Escribir(
        "post.mac", Paso("a", "A") + "print\nGRAPH-OPEN\n<MACRO x>\nEXPORTAR EXCEL\nNOM_HOJA=H\nFIN\n</MACRO>\n"
                                     "<MACRO c>\nCLOSE\nABRIR INFORME informe.txt\n</MACRO>\nABRIR INFORME falta.txt\n");
    const ResultadoMacro r = EjecutarMacro(mac);
    EXPECT_EQ(hechos, (std::vector<std::string>{"PRINT", "GRAPH-OPEN", "excel EXPORTAR EXCEL\nNOM_HOJA=H\nFIN\n",
                                                "CLOSE", "informe " + Ruta("informe.txt")}));
    EXPECT_FALSE(r.completa);
    EXPECT_EQ(r.motivo, "No se puede abrir el informe " + Ruta("falta.txt"));
    EXPECT_TRUE(SinFicherosDePaso());
}

TEST_F(Interprete, APostActionThatCannotBeDoneStopsTheMacroAtItsLine) {
    struct Caso {
        const char* nombre;
        bool instalado;
        std::string accion;  // the block after the step
        int linea;
        std::string paso;
        std::string motivo;
    };
    const std::vector<Caso> casos = {
        {"no window service", false, "CLOSE\n", 5, "", "Ninguna ventana puede realizar la acción: CLOSE"},
        {"the window refuses", true, "<MACRO graf>\nGRAPH-OPEN\n</MACRO>\n", 6, "graf",
         "No hay gráfico: GRAPH-OPEN"},
        {"no export service", false, "<MACRO exp>\nEXPORTAR EXCEL\nNOM_HOJA=H\nFIN\n</MACRO>\n", 5, "exp",
         "Ninguna ventana puede realizar la acción: EXPORTAR EXCEL"},
        {"its work asks to stop", true, "PRINT\n", 5, "", "Sin carpeta /x/: PRINT"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string antes = "A" + std::to_string(++n);
        ServiciosMacroActuales() = {};
        if (c.instalado)
            ServiciosMacroActuales().accionVentana = [](const std::string& p) {
                if (p == "PRINT") DetenerMacro("Sin carpeta /x/");
                return std::string(p == "GRAPH-OPEN" ? "No hay gráfico" : "");
            };
        const std::string mac = Escribir("post.mac", Paso("a", antes) + c.accion + Paso("b", "B" + std::to_string(n)));
        const ResultadoMacro r = EjecutarMacro(mac);
        EXPECT_FALSE(r.completa);
        EXPECT_EQ(r.pasos, 1);
        EXPECT_EQ(r.fichero, mac);
        EXPECT_EQ(r.linea, c.linea);
        EXPECT_EQ(r.paso, c.paso);
        EXPECT_EQ(r.motivo, c.motivo);
        EXPECT_EQ(Variables().back(), antes);
        ASSERT_FALSE(Errores().empty());
        EXPECT_NE(Errores().back().find(c.motivo), std::string::npos);
    }
    // A stop asked for while no macro runs is not kept for the next one.
    DetenerMacro("fuera");
    const ResultadoMacro siguiente = EjecutarMacro(Escribir("sigue.mac", Paso("a", "C") + "PRINT\n"));
    EXPECT_EQ(siguiente.motivo, "Sin carpeta /x/: PRINT");
}

TEST(LibreriaMacrosTest, BlockLinesAreReadWithOrWithoutTheClosingSign) {
    const LibreriaMacros m = LeerLibreriaMacros({"  <MACRO tabul>", "Tabulación nueva", "</MACRO>", "<macro RLQ1_Items2",
                                                 "x", "</MACRO fin", "", "CALL tabul"});
    ASSERT_TRUE(m.error.empty()) << m.error;
    ASSERT_EQ(m.bloques.size(), 2u);
    EXPECT_EQ(m.bloques[0].nombre, "tabul");
    EXPECT_EQ(m.bloques[1].nombre, "RLQ1_Items2");
    EXPECT_EQ(m.bloques[1].linea, 4);
    EXPECT_EQ(m.bloques[0].lineas, std::vector<std::string>{"Tabulación nueva"});
    ASSERT_EQ(m.elementos.size(), 3u);
    EXPECT_EQ(m.elementos[2].orden, "CALL tabul");
    EXPECT_EQ(m.elementos[2].linea, 8);
    EXPECT_EQ(m.Bloque("RLQ1_Items2"), 1);
    EXPECT_EQ(m.Bloque("rlq1_items2"), -1);
}

}  // namespace
