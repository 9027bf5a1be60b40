/*
 * Gives each test a directory tree of its own, so that settings, files and studies of one test do
 * not reach the next. SetUp builds from the outside in, directory, settings, temporary folder and
 * study, and TearDown undoes it in reverse. A derived fixture therefore calls the base first in
 * SetUp and last in TearDown.
 */
#pragma once
// Shared set-up of the macro tests: a private folder, settings, a fresh
// workspace with one current study, the temporary folder and a recording shell.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/TempFolder.h"
#include "shell/RecordingShell.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

class MacrosTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array.
        char plantilla[] = "/tmp/macros-XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        carpeta_ = plantilla;
        ajustes_ = std::make_unique<ScopedSettingsFolder>(carpeta_ + "/config", carpeta_ + "/machine");
        temporal_ = tempfolder::CreatePrivateFolder(carpeta_);
        ASSERT_FALSE(temporal_.empty());
        FijarCarpetaTemporal(temporal_);
        CrearEstudio();
    }
    void TearDown() override {
        LiberarEstudios();
        FijarCarpetaTemporal("");
        ajustes_.reset();
        std::filesystem::remove_all(carpeta_);
    }
    std::string Ruta(const std::string& nombre) const { return carpeta_ + "/" + nombre; }
    std::string Escribir(const std::string& nombre, const std::string& bytes) const {
        const std::string ruta = Ruta(nombre);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning a string cannot do.
        EXPECT_TRUE(files::WriteFileAtomically(ruta, bytes));
        return ruta;
    }
    static std::string Leer(const std::string& ruta) {
        std::string bytes;
        EXPECT_TRUE(files::ReadWholeFile(ruta, bytes)) << ruta;
        return bytes;
    }
    // "title|text" of every message of a kind.
    std::vector<std::string> Avisos(TipoAviso tipo) const {
        std::vector<std::string> r;
        for (const AvisoGrabado& a : shell_.Avisos())
            if (a.tipo == tipo) r.push_back(a.titulo + "|" + a.texto);
        return r;
    }
    std::vector<std::string> Errores() const { return Avisos(TipoAviso::Error); }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    // Declared after shell_, so it is destroyed before the shell it refers to.
    ScopedShell scopedShell_{shell_};
    std::string carpeta_;
    std::string temporal_;
    std::unique_ptr<ScopedSettingsFolder> ajustes_;
};
