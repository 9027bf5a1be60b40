#pragma once
// The fixture of the tests that make and free studies through the current
// study's routines: a workspace, a recording shell and a settings folder in a
// temporary folder of their own; every study freed at the end.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "shell/RecordingShell.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

class EntornoEstudiosTest : public ::testing::Test {
protected:
    void SetUp() override {
        char plantilla[] = "/tmp/estudios-XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        carpeta_ = plantilla;
        ajustes_ = std::make_unique<ScopedSettingsFolder>(carpeta_);
    }
    void TearDown() override {
        LiberarEstudios();
        ajustes_.reset();
        std::filesystem::remove_all(carpeta_);
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scopedShell_{shell_};
    std::string carpeta_;
    std::unique_ptr<ScopedSettingsFolder> ajustes_;
};
