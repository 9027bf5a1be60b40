/*
 * Makes a uniquely named directory under the system's temporary path, opens a settings scope on
 * two folders inside it and registers a private temporary folder there too. The object's lifetime
 * bounds all of this, so a test holds one instance for as long as it uses the program's settings
 * or files.
 */
#pragma once
// A private folder for one test with its settings folders and the program's
// temporary folder inside it; all removed at the end.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/TempFolder.h"
#include "study/ProgramSettings.h"

class CarpetaPrueba {
public:
    CarpetaPrueba() {
        std::string plantilla = (std::filesystem::temp_directory_path() / "tabula-XXXXXX").string();
        if (!mkdtemp(plantilla.data())) ADD_FAILURE() << "no temporary folder";
        carpeta_ = plantilla;
        ajustes_ = std::make_unique<ScopedSettingsFolder>(carpeta_ + "/config", carpeta_ + "/machine");
        FijarCarpetaTemporal(tempfolder::CreatePrivateFolder(carpeta_));
    }
    ~CarpetaPrueba() {
        FijarCarpetaTemporal("");
        // The settings scope ends before the tree is deleted, because its folders lie inside
        // carpeta_.
        ajustes_.reset();
        std::filesystem::remove_all(carpeta_);
    }
    CarpetaPrueba(const CarpetaPrueba&) = delete;
    CarpetaPrueba& operator=(const CarpetaPrueba&) = delete;

    const std::string& Carpeta() const { return carpeta_; }
    std::string Ruta(const std::string& nombre) const { return carpeta_ + "/" + nombre; }

private:
    std::string carpeta_;
    std::unique_ptr<ScopedSettingsFolder> ajustes_;
};
