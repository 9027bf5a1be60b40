#pragma once
// Shared set-up of the transformation tests: the macro tests' private folder,
// settings, temporary folder and recording shell, a current study built in a
// few lines and a history that is on.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../macros/MacrosTestSupport.h"
#include "formula/CompiladorCompartido.h"
#include "macros/EjecutarMacro.h"
#include "macros/Historico.h"
#include "macros/Macro.h"
#include "model/Variable.h"
#include "model/VariableValores.h"
#include "platform/ByteStream.h"
#include "shell/GestionEstudios.h"
#include "study/FicheroEstudio.h"

class TransformPrueba : public MacrosTest {
protected:
    void SetUp() override {
        MacrosTest::SetUp();
        InstalarCompiladorCompartido();
        EstudioActual().NombreFichero = "/datos/ola1.kcx";
        historico_ = std::make_unique<THistorico>(temporal_, carpeta_ + "/almacen");
        instalado_ = std::make_unique<HistoricoInstalado>(*historico_);
    }
    void TearDown() override {
        TMacro::DetenerGrabacion();
        instalado_.reset();
        historico_.reset();
        MacrosTest::TearDown();
    }

    TEstudi& E() { return EstudioActual(); }
    int Variable(const std::string& nombre, int tipo) { return E().CrearVariable(nombre, tipo); }
    // The values of one variable for the records from 0 on, adding records.
    void Valores(int variable, const std::vector<std::string>& textos) {
        for (std::size_t r = 0; r < textos.size(); ++r) {
            while (E().NumRegistros() <= static_cast<int>(r)) E().AnadirRegistro(true);
            E().EscribirValor(static_cast<int>(r), variable, textos[r]);
        }
        E().RecontarSeleccionados();
    }
    // The texts into records 0 .. n-1 of a coded variable whose column was first
    // put in full storage by more distinct values than compact storage keeps.
    void ValoresEnCompleta(int variable, const std::vector<std::string>& textos) {
        std::vector<std::string> distintos;
        for (int k = 0; k < 300; ++k) distintos.push_back(std::to_string(1000 + k));
        Valores(variable, distintos);
        Valores(variable, textos);
    }
    bool Compacta(int variable) {
        const auto* e = dynamic_cast<const TVariableValores<std::int32_t>*>(E().Variable(variable));
        return e && e->Columna().Entradas() != nullptr;
    }
    std::vector<std::string> Columna(int variable) {
        std::vector<std::string> t;
        for (int r = 0; r < E().NumRegistros(); ++r) t.push_back(LeerValor(r, variable));
        return t;
    }
    // Records up to n, record r holding r % 90 in the variable, and the
    // records where apartar holds taken out of the selection.
    void AmpliarConEdades(int n, int variable, bool (*apartar)(int)) {
        while (E().NumRegistros() < n) E().AnadirRegistro(true);
        for (int r = 0; r < n; ++r) E().EscribirValor(r, variable, std::to_string(r % 90));
        for (int r = 0; r < n; ++r)
            if (apartar(r)) E().MarcarSeleccionado(r, false);
        E().RecontarSeleccionados();
    }
    // The stored bytes of a coded or numeric variable's column, storage mode
    // and value list included; empty for the other kinds.
    std::string BytesColumna(int variable) {
        ByteWriter w;
        TVariable* v = E().Variable(variable);
        if (auto* e = dynamic_cast<TVariableValores<std::int32_t>*>(v))
            e->Columna().GuardarDatos(w, true);
        else if (auto* d = dynamic_cast<TVariableValores<double>*>(v))
            d->Columna().GuardarDatos(w, true);
        return w.Bytes();
    }
    std::vector<std::string> Nombres() {
        std::vector<std::string> n;
        for (int i = 0; i < NumVariables(); ++i) n.push_back(VariablePorIndice(i)->Objeto->Nombre());
        return n;
    }
    // Starts recording a macro library in the private folder.
    std::string Grabar() {
        const std::string libreria = Ruta("grabada.mac");
        EXPECT_TRUE(TMacro::IniciarGrabacion(libreria));
        return libreria;
    }

    // The current study's image as its file stores it.
    std::string BytesEstudio() {
        ByteWriter w;
        EXPECT_TRUE(GuardarEstudioEnStream(E(), w, true));
        return w.Bytes();
    }
    // The study after a dialog run by hand while a macro recorded it, and
    // after that macro replayed on the study as it was before the hand run;
    // both runs start from the study as its file gives it back.
    std::pair<std::string, std::string> AManoYPorMacro(const std::function<void()>& aMano) {
        const std::string antes = Ruta("antes.kcx");
        EXPECT_TRUE(GuardarEstudio(E(), antes, true));
        EXPECT_TRUE(AbrirEstudio(E(), antes));
        const std::string libreria = Grabar();
        aMano();
        TMacro::DetenerGrabacion();
        const std::string hecho = BytesEstudio();
        EXPECT_TRUE(AbrirEstudio(E(), antes));
        const ResultadoMacro r = EjecutarMacro(libreria);
        EXPECT_TRUE(r.completa) << MensajeParada(r);
        EXPECT_EQ(r.pasos, 1) << Leer(libreria);
        return {hecho, BytesEstudio()};
    }

    std::unique_ptr<THistorico> historico_;
    std::unique_ptr<HistoricoInstalado> instalado_;
};
