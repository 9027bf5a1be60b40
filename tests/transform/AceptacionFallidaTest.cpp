// An accept that stops at any stage leaves no macro step, no history entry
// and, once the dialog ends, no lock; a dialog hidden before the failure is
// shown again; what a run changes for itself is put back on every path.
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "TransformPrueba.h"
#include "macros/Macro.h"
#include "shell/ShellServices.h"
#include "study/Propietats.h"
#include "transform/MarcoDialogo.h"
#include "transform/TemporalesDialogo.h"

namespace {

using P = PasoAceptacion;

class AceptacionFallida : public TransformPrueba {
protected:
    // The stages are listed in running order. PasoMacro stands before Creacion, yet the text is
    // asked for after the work has succeeded, as the last trace below shows, so a failure in
    // between leaves no step.
    static TDescriptorDialogo Descriptor() {
        return {.titulo = "Descriptivos", .cabecera = "Descriptivos", .palabra = "univar", .codigo = 50,
                .orden = {P::Validacion, P::Ocultar, P::PasoMacro, P::Creacion, P::Trabajo, P::Refrescos,
                          P::Modal, P::Historico, P::Cerrar}};
    }
    // The library is read again from disk at each call, so it tells what has been recorded up to
    // that moment.
    std::string Libreria() const {
        std::string texto;
        files::ReadWholeFile(TMacro::Libreria(), texto);
        return texto;
    }
};

TEST_F(AceptacionFallida, AStopAtEachStageRecordsNothingAndLeavesNoLock) {
    enum class Fallo { Ninguno, Validar, Crear, Trabajar, Memoria };
    struct Caso {
        const char* nombre;
        Fallo fallo;
        std::vector<std::string> traza;
    };
    // The successful case has to be last: its macro step and history entry stay for the rest of
    // the loop, and the earlier cases expect none. mostrar appears when a stage fails after
    // ocultar, so a failed check, with the dialog still visible, does not call it.
    const std::vector<Caso> casos = {
        {"check", Fallo::Validar, {"validar"}},
        {"creation", Fallo::Crear, {"validar", "ocultar", "crear", "mostrar"}},
        {"work", Fallo::Trabajar, {"validar", "ocultar", "crear", "trabajar", "mostrar"}},
        {"memory", Fallo::Memoria, {"validar", "ocultar", "crear", "trabajar", "mostrar"}},
        {"none", Fallo::Ninguno,
         {"validar", "ocultar", "crear", "trabajar", "texto", "refrescos", "modal", "cerrar"}},
    };
    Grabar();
    for (const Caso& c : casos) {
        std::vector<std::string> traza;
        const Fallo f = c.fallo;
        bool aceptado = false;
        {
            // The lock belongs to this guard, so it is still held when AceptarDialogo returns and
            // falls at the closing brace, whatever the outcome.
            TGuardiaDialogo guardia;
            AccionesAceptacion a{
                .texto = [&] { traza.push_back("texto"); return std::string("Descriptivos\nEDAD\n"); },
                .validar = [&] { traza.push_back("validar"); return f != Fallo::Validar; },
                .crear = [&] { traza.push_back("crear"); return f != Fallo::Crear; },
                .trabajar =
                    [&] {
                        traza.push_back("trabajar");
                        // Running out of memory is handled inside the accept, which returns false
                        // and reports it. That is the single message expected from the five cases;
                        // a stage that returns false adds none.
                        if (f == Fallo::Memoria) throw std::bad_alloc();
                        return f != Fallo::Trabajar;
                    },
                .ocultar = [&] { traza.push_back("ocultar"); },
                .refrescar = [&](P) { traza.push_back("refrescos"); },
                .modal = [&] { traza.push_back("modal"); },
                .cerrar = [&] { traza.push_back("cerrar"); },
                .mostrar = [&] { traza.push_back("mostrar"); }};
            aceptado = AceptarDialogo(Descriptor(), a);
            EXPECT_TRUE(EstructuraBloqueada()) << c.nombre;
        }
        EXPECT_FALSE(EstructuraBloqueada()) << c.nombre;
        EXPECT_EQ(aceptado, f == Fallo::Ninguno) << c.nombre;
        EXPECT_EQ(traza, c.traza) << c.nombre;
        const bool grabado = Libreria().find("<MACRO univar>") != std::string::npos;
        EXPECT_EQ(grabado, f == Fallo::Ninguno) << c.nombre;
        EXPECT_EQ(historico_->Acciones().size(), f == Fallo::Ninguno ? 1u : 0u) << c.nombre;
    }
    EXPECT_EQ(Errores(), std::vector<std::string>{"Descriptivos|No hay suficiente memoria para realizar el análisis"});
}

TEST_F(AceptacionFallida, AnExceptionFromTheWorkShowsTheHiddenDialogAgainAndRecordsNothing) {
    Grabar();
    bool mostrado = false;
    // Unlike bad_alloc, this exception travels on to the caller, after the dialog is shown again.
    // The lambda states bool because a body that only throws would deduce void.
    EXPECT_THROW(AceptarDialogo(Descriptor(), {.texto = [] { return std::string("Descriptivos\n"); },
                                               .trabajar = []() -> bool { throw std::runtime_error("x"); },
                                               .mostrar = [&] { mostrado = true; }}),
                 std::runtime_error);
    EXPECT_TRUE(mostrado);
    EXPECT_EQ(Libreria().find("<MACRO"), std::string::npos);
    EXPECT_TRUE(historico_->Acciones().empty());
}

TEST_F(AceptacionFallida, OptionsAndTemporaryCodesChangedForARunComeBackOnEveryPath) {
    TPropietats& o = E().Opciones;
    o.ColsTrunc = 10;
    const int v = Variable("EDAD", 3);
    Valores(v, {"20", "30", "20"});
    const auto Ejecutar = [&](bool fallar) {
        // Both objects restore in their destructors, on a normal return and when the exception
        // unwinds the lambda. EDAD holds 20, 30 and 20, so the temporary coding gives 2 codes, and
        // 0 again afterwards.
        TValorTemporal<std::int32_t> columnas(o.ColsTrunc, 255);
        TCodificacionTemporal codigos({"EDAD"});
        EXPECT_TRUE(codigos.Hecha());
        EXPECT_EQ(o.ColsTrunc, 255);
        EXPECT_EQ(E().Variable(v)->NumCodigos(), 2);
        if (fallar) throw std::runtime_error("fallo");
    };
    Ejecutar(false);
    EXPECT_EQ(o.ColsTrunc, 10);
    EXPECT_EQ(E().Variable(v)->NumCodigos(), 0);
    EXPECT_THROW(Ejecutar(true), std::runtime_error);
    EXPECT_EQ(o.ColsTrunc, 10);
    EXPECT_EQ(E().Variable(v)->NumCodigos(), 0);
}

}  // namespace
