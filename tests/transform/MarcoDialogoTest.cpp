// The frame's accept runs a dialog's steps in its descriptor's order, stops at
// a refused check or a failed work, and leaves the macro step, the repeat-last
// file and the history entry as the frame's rules say; its guard releases the
// structure lock and the busy flag once on every path.
#include <string>
#include <vector>

#include "TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "macros/PasosDialogo.h"
#include "shell/ShellServices.h"
#include "transform/MarcoDialogo.h"

namespace {

using P = PasoAceptacion;

// Descriptor supplies the order of steps and Trazadas supplies actions that only note their names.
// Each test passes both to AceptarDialogo and then looks at the trace, the macro library, the
// repeat file or the history.
class MarcoDialogo : public TransformPrueba {
protected:
    // Only the order varies between tests. The title, the code 250 and the word prumar are fixed
    // because the history entry and the macro block are checked against them.
    TDescriptorDialogo Descriptor(std::vector<P> orden) const {
        return {.titulo = "Prueba marco", .cabecera = "Prueba marco", .palabra = "prumar", .codigo = 250,
                .repeticion = "~macroPrueba.txt", .orden = std::move(orden)};
    }
    // Every step's name in the order run.
    AccionesAceptacion Trazadas(std::vector<std::string>& traza, bool validar = true, bool trabajar = true) const {
        // The actions hold the trace by reference, so it must outlive the accept, while the two
        // answers are copied. Rejilla and Refrescos share one action and are told apart by the
        // step it receives.
        return {.texto = [&traza] { traza.push_back("texto"); return std::string("Prueba marco\n\nA\n"); },
                .validar = [&traza, validar] { traza.push_back("validar"); return validar; },
                .crear = [&traza] { traza.push_back("crear"); return true; },
                .trabajar = [&traza, trabajar] { traza.push_back("trabajar"); return trabajar; },
                .ocultar = [&traza] { traza.push_back("ocultar"); },
                .refrescar = [&traza](P p) { traza.push_back(p == P::Rejilla ? "rejilla" : "refrescos"); },
                .modal = [&traza] { traza.push_back("modal"); },
                .cerrar = [&traza] { traza.push_back("cerrar"); }};
    }
};

TEST_F(MarcoDialogo, StepsRunInTheDescriptorsOrderAndTheTextIsTakenOnce) {
    struct Caso {
        const char* nombre;
        std::vector<P> orden;
        std::vector<std::string> traza;
    };
    // PasoMacro, Repeticion, Modificado and Historico have no action of their own and leave no
    // name in the trace. What shows is "texto", once, at the first step that needs the text: in
    // the compute order PasoMacro takes it, and Repeticion and Historico use it again.
    const std::vector<Caso> casos = {
        {"compute", {P::Validacion, P::Ocultar, P::Trabajo, P::Refrescos, P::PasoMacro, P::Repeticion, P::Modal,
                     P::Historico, P::Cerrar},
         {"validar", "ocultar", "trabajar", "refrescos", "texto", "modal", "cerrar"}},
        {"shift", {P::Validacion, P::Creacion, P::Trabajo, P::PasoMacro, P::Modificado, P::Rejilla, P::Modal,
                   P::Historico, P::Cerrar},
         {"validar", "crear", "trabajar", "texto", "rejilla", "modal", "cerrar"}},
        {"weighting", {P::Validacion, P::PasoMacro, P::Modal, P::Historico}, {"validar", "texto", "modal"}},
    };
    for (const Caso& c : casos) {
        std::vector<std::string> traza;
        EXPECT_TRUE(AceptarDialogo(Descriptor(c.orden), Trazadas(traza))) << c.nombre;
        EXPECT_EQ(traza, c.traza) << c.nombre;
    }
}

TEST_F(MarcoDialogo, ARefusedCheckOrAFailedWorkEndsTheAcceptWithNothingRecorded) {
    // Recording is switched on first, since otherwise a library without a macro block would prove
    // nothing.
    Grabar();
    const TDescriptorDialogo d = Descriptor({P::Validacion, P::PasoMacro, P::Trabajo, P::Modal, P::Historico, P::Cerrar});
    std::vector<std::string> traza;
    EXPECT_FALSE(AceptarDialogo(d, Trazadas(traza, false)));
    EXPECT_EQ(traza, std::vector<std::string>{"validar"});
    traza.clear();
    // The macro step stands before the work in this order: it waits for the work and is dropped with it.
    EXPECT_FALSE(AceptarDialogo(d, Trazadas(traza, true, false)));
    // Not even "texto" appears, so the waiting macro step had not yet asked for the text when the
    // work failed.
    EXPECT_EQ(traza, (std::vector<std::string>{"validar", "trabajar"}));
    std::string libreria;
    files::ReadWholeFile(TMacro::Libreria(), libreria);
    EXPECT_EQ(libreria.find("<MACRO"), std::string::npos);
    EXPECT_TRUE(historico_->Acciones().empty());
}

TEST_F(MarcoDialogo, TheAcceptRecordsTheStepRepeatFileAndOneHistoryEntryPerText) {
    const TDescriptorDialogo d =
        Descriptor({P::Validacion, P::PasoMacro, P::Repeticion, P::Modal, P::Historico, P::Cerrar});
    std::vector<std::string> traza;
    // Neither recording nor the calculation-centre mode has been switched on here, so the history
    // entry is the one lasting result.
    ASSERT_TRUE(AceptarDialogo(d, Trazadas(traza)));
    EXPECT_FALSE(files::FileExists(temporal_ + "~macroPrueba.txt"));  // not in the calculation-centre mode
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 250);
    EXPECT_EQ(historico_->Acciones()[0].titulo, "Prueba marco");
    EXPECT_EQ(Leer(historico_->Acciones()[0].fichero), "Prueba marco\n\nA\n");

    // Recording starts only after the first accept, so the library can be compared whole with the
    // single block of the second one.
    const std::string libreria = Grabar();
    CurrentWorkspace().ModoCentroCalculo = true;
    ASSERT_TRUE(AceptarDialogo(d, Trazadas(traza)));
    CurrentWorkspace().ModoCentroCalculo = false;
    EXPECT_EQ(Leer(temporal_ + "~macroPrueba.txt"), "Prueba marco\n\nA\n");
    EXPECT_EQ(Leer(libreria), "\n<MACRO prumar>\nPrueba marco\n\nA\n</MACRO>\n");
    EXPECT_FALSE(files::FileExists(temporal_ + "~macro1974.txt"));
    EXPECT_EQ(historico_->Acciones().size(), 1u);  // the same text again adds no entry
    {
        // The mark lasts until the end of the block. The text changes from A to B so that the
        // missing history entry is owed to the macro run and not to the rule about repeated texts.
        MarcaEjecucionMacros enMacro;
        // Only the text is supplied: Validacion is in the order without an action, and the accept
        // still succeeds.
        ASSERT_TRUE(AceptarDialogo(Descriptor({P::Validacion, P::PasoMacro, P::Historico}),
                                   {.texto = [] { return std::string("Prueba marco\n\nB\n"); }}));
    }
    EXPECT_EQ(historico_->Acciones().size(), 1u);  // a macro run adds none
    // The step is recorded even during a macro run, and since prumar is already in the library it
    // is named prumar1.
    EXPECT_NE(Leer(libreria).find("<MACRO prumar1>\nPrueba marco\n\nB\n"), std::string::npos);
}

TEST_F(MarcoDialogo, TheWriterKeepsATakenFileWhenTheDialogNeverOverwrites) {
    // The steps play no part in writing the file, so the order can stay empty.
    TDescriptorDialogo d = Descriptor({});
    const std::string fichero = Escribir("calc.txt", "antes\n");
    EscritorParametros texto("Prueba marco");
    texto.Linea("A");
    EXPECT_EQ(GuardarTextoDialogo(d, texto, fichero), fichero);
    EXPECT_EQ(Leer(fichero), "Prueba marco\nA\n");
    d.nuncaSobrescribir = true;
    // calc.txt is taken, so the text goes to calc001.txt. The returned path is the one really
    // written, and a caller must go on with that one and not with the path it asked for.
    EXPECT_EQ(GuardarTextoDialogo(d, texto, fichero), Ruta("calc001.txt"));
    // The folder does not exist. The result is an empty path together with one error message that
    // names the file.
    EXPECT_EQ(GuardarTextoDialogo(d, texto, Ruta("no-hay/calc.txt")), "");
    EXPECT_EQ(Errores(), std::vector<std::string>{"Prueba marco|No se puede crear el archivo " + Ruta("no-hay/calc.txt")});
}

TEST_F(MarcoDialogo, TheGuardReleasesTheLockAndTheBusyFlagOnceOnEveryPath) {
    {
        // The first argument takes the structure lock and the second sets the busy flag.
        TGuardiaDialogo guardia(true, true);
        EXPECT_TRUE(EstructuraBloqueada());
        EXPECT_TRUE(ProgramaOcupado());
        // Releasing early must also disarm the destructor, which still runs at the end of the
        // block.
        guardia.Soltar();
        EXPECT_FALSE(EstructuraBloqueada());
        EXPECT_FALSE(ProgramaOcupado());
        BloquearEstructura();  // someone else's lock is not released a second time
    }
    EXPECT_TRUE(EstructuraBloqueada());
    // The lock taken inside the block outlived the guard, so it is dropped by hand before the next
    // scene starts.
    DesbloquearEstructura();
    FijarProgramaOcupado(true);  // the command set it before opening
    {
        // Made without arguments, the guard takes the lock, and on leaving the block it also
        // clears the busy flag that was set before it existed.
        TGuardiaDialogo guardia;
        std::vector<std::string> traza;
        EXPECT_FALSE(AceptarDialogo(Descriptor({P::Validacion, P::Cerrar}), Trazadas(traza, false)));
        EXPECT_TRUE(EstructuraBloqueada());  // a refused accept keeps the dialog open
    }
    EXPECT_FALSE(EstructuraBloqueada());
    EXPECT_FALSE(ProgramaOcupado());
    {
        // With false as its first argument the guard leaves the structure unlocked.
        TGuardiaDialogo sinBloqueo(false);
        EXPECT_FALSE(EstructuraBloqueada());
    }
}

}  // namespace
