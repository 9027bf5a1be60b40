#pragma once
// Shared set-up of the transformation tests: a private folder with settings
// and the temporary folder, a current study built in a few lines, a recording
// shell and a history that is on.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "formula/CompiladorCompartido.h"
#include "macros/Historico.h"
#include "macros/Macro.h"
#include "model/Variable.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"
#include "shell/RecordingShell.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

class TransformPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        char plantilla[] = "/tmp/transform-XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        carpeta_ = plantilla;
        ajustes_ = std::make_unique<ScopedSettingsFolder>(carpeta_ + "/config", carpeta_ + "/machine");
        temporal_ = tempfolder::CreatePrivateFolder(carpeta_);
        ASSERT_FALSE(temporal_.empty());
        FijarCarpetaTemporal(temporal_);
        CrearEstudio();
        InstalarCompiladorCompartido();
        EstudioActual().NombreFichero = "/datos/ola1.kcx";
        historico_ = std::make_unique<THistorico>(temporal_, carpeta_ + "/almacen");
        instalado_ = std::make_unique<HistoricoInstalado>(*historico_);
    }
    void TearDown() override {
        TMacro::DetenerGrabacion();
        instalado_.reset();
        historico_.reset();
        LiberarEstudios();
        FijarCarpetaTemporal("");
        ajustes_.reset();
        std::filesystem::remove_all(carpeta_);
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
    std::vector<std::string> Columna(int variable) {
        std::vector<std::string> t;
        for (int r = 0; r < E().NumRegistros(); ++r) t.push_back(LeerValor(r, variable));
        return t;
    }
    std::vector<std::string> Nombres() {
        std::vector<std::string> n;
        for (int i = 0; i < NumVariables(); ++i) n.push_back(VariablePorIndice(i)->Objeto->Nombre());
        return n;
    }
    // "caption|text" of every error shown.
    std::vector<std::string> Errores() const {
        std::vector<std::string> r;
        for (const AvisoGrabado& a : shell_.Avisos())
            if (a.tipo == TipoAviso::Error) r.push_back(a.titulo + "|" + a.texto);
        return r;
    }
    std::string Ruta(const std::string& nombre) const { return carpeta_ + "/" + nombre; }
    std::string Escribir(const std::string& nombre, const std::string& bytes) const {
        const std::string ruta = Ruta(nombre);
        EXPECT_TRUE(files::WriteFileAtomically(ruta, bytes));
        return ruta;
    }
    static std::string Leer(const std::string& ruta) {
        std::string bytes;
        EXPECT_TRUE(files::ReadWholeFile(ruta, bytes)) << ruta;
        return bytes;
    }
    // Starts recording a macro library in the private folder.
    std::string Grabar() {
        const std::string libreria = Ruta("grabada.mac");
        EXPECT_TRUE(TMacro::IniciarGrabacion(libreria));
        return libreria;
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scopedShell_{shell_};
    std::string carpeta_;
    std::string temporal_;
    std::unique_ptr<ScopedSettingsFolder> ajustes_;
    std::unique_ptr<THistorico> historico_;
    std::unique_ptr<HistoricoInstalado> instalado_;
};
