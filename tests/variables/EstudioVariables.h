#pragma once
// A current study for the variable dialogs' tests: the shared compiler
// installed, a recording shell answering questions, the sibling product's
// mode (every page shown) unless a test switches it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formula/CompiladorCompartido.h"
#include "model/CodigoVir.h"
#include "model/Variable.h"
#include "shell/RecordingShell.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

class EstudioVariables : public ::testing::Test {
protected:
    void SetUp() override {
        IniciarEstudios();
        InstalarCompiladorCompartido();
        CurrentWorkspace().ModoPrograma = 0;
    }
    void TearDown() override { InstalarCompiladorCondiciones({}); }

    TEstudi& E() { return EstudioActual(); }
    TVariable& V(int i) { return *E().Variable(i); }
    int Crear(const std::string& nombre, int tipo, const std::string& texto = "") {
        const int i = E().CrearVariable(nombre, tipo);
        if (i >= 0) E().Variable(i)->SetTexto(texto);
        return i;
    }
    // Codes "1".."n" labelled etiqueta + number.
    void Codigos(int i, int n, const std::string& etiqueta = "C") {
        for (int c = 1; c <= n; ++c) V(i).AnadirCodigo(etiqueta + std::to_string(c), std::to_string(c));
    }
    void Registros(int n) {
        while (E().NumRegistros() < n) E().AnadirRegistro(true);
    }
    // The texts of the messages, questions and beeps said so far.
    std::vector<std::string> Avisos() const {
        std::vector<std::string> textos;
        for (const AvisoGrabado& a : shell_.Avisos()) textos.push_back(a.texto);
        return textos;
    }
    bool Dijo(const std::string& parte) const {
        for (const AvisoGrabado& a : shell_.Avisos())
            if (a.texto.find(parte) != std::string::npos) return true;
        return false;
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scopedShell_{shell_};
};
