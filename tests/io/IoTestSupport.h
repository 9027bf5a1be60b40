#pragma once
// What the import and export tests share: a fresh workspace, a recording shell
// and a folder of their own per test, files written from texts, and a study
// told as its variables' names, types and values.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "shell/RecordingShell.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

class IoTest : public ::testing::Test {
protected:
    IoTest() {
        std::string patron = (std::filesystem::temp_directory_path() / "io-XXXXXX").string();
        carpeta_ = ::mkdtemp(patron.data()) ? patron : std::string();
        IniciarEstudios();
    }
    ~IoTest() override {
        std::error_code ec;
        if (!carpeta_.empty()) std::filesystem::remove_all(carpeta_, ec);
    }

    std::string Ruta(const std::string& nombre) const { return carpeta_ + "/" + nombre; }
    // A plain write: the loops over damaged files write thousands.
    std::string Escribir(const std::string& nombre, const std::string& bytes) const {
        const std::string ruta = Ruta(nombre);
        std::FILE* f = std::fopen(ruta.c_str(), "wb");
        EXPECT_NE(f, nullptr) << ruta;
        if (f) {
            EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
            std::fclose(f);
        }
        return ruta;
    }
    std::string Leer(const std::string& ruta) const {
        std::string bytes;
        EXPECT_TRUE(files::ReadWholeFile(ruta, bytes)) << ruta;
        return bytes;
    }

    static std::vector<std::string> Nombres(const TEstudi& e) {
        std::vector<std::string> n;
        for (int v = 0; v < e.NumVariables(); ++v) n.push_back(e.NombreVariable(v));
        return n;
    }
    static std::vector<int> Tipos(const TEstudi& e) {
        std::vector<int> t;
        for (int v = 0; v < e.NumVariables(); ++v) t.push_back(e.Variable(v)->TipoVisual());
        return t;
    }
    // The values of one variable over every record, as display texts.
    static std::vector<std::string> Columna(const TEstudi& e, int v) {
        std::vector<std::string> c;
        for (int r = 0; r < e.NumRegistros(); ++r) c.push_back(e.LeerValor(r, v));
        return c;
    }
    // "label=definition" of every code.
    static std::vector<std::string> Codigos(const TEstudi& e, int v) {
        std::vector<std::string> c;
        const TVariable* var = e.Variable(v);
        for (int i = 0; var && i < var->NumCodigos(); ++i)
            c.push_back(var->EtiquetaCodigo(i) + "=" + var->DefinicionCodigo(i));
        return c;
    }
    // The open study before an import that must keep it on failure: one
    // variable, one record, not modified.
    void EstudioAbierto() {
        TEstudi& e = EstudioActual();
        e.CrearVariable("ANTES", 1);
        e.EscribirValor(e.AnadirRegistro(true), 0, "7");
        e.Modificado = false;
    }
    void ExpectEstudioAbierto() {
        const TEstudi& e = EstudioActual();
        EXPECT_EQ(Nombres(e), std::vector<std::string>{"ANTES"});
        EXPECT_EQ(Columna(e, 0), std::vector<std::string>{"7"});
        EXPECT_FALSE(e.Modificado);
    }

    // The texts of the errors shown, in order.
    std::vector<std::string> Errores() const {
        std::vector<std::string> t;
        for (const AvisoGrabado& a : shell_.Avisos())
            if (a.tipo == TipoAviso::Error) t.push_back(a.texto);
        return t;
    }

    // The questions asked, in order.
    std::vector<std::string> Preguntas() const {
        std::vector<std::string> t;
        for (const AvisoGrabado& a : shell_.Avisos())
            if (a.tipo == TipoAviso::Pregunta) t.push_back(a.texto);
        return t;
    }

    // The texts of the closing messages shown, in order.
    std::vector<std::string> Mensajes() const {
        std::vector<std::string> t;
        for (const AvisoGrabado& a : shell_.Avisos())
            if (a.tipo == TipoAviso::Informacion) t.push_back(a.texto);
        return t;
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scoped_{shell_};
    std::string carpeta_;
};
