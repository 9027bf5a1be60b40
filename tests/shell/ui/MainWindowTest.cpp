#include <QApplication>
#include <cstdlib>
#include <QMdiArea>
#include <gtest/gtest.h>

#include "shell/ui/FRPrinc.h"

TEST(MainWindow, CaptionAndDocumentArea) {
    TFormPrinc principal;
    EXPECT_EQ(principal.windowTitle().toStdString(), "Quorva Celvane V6");
    EXPECT_NE(principal.AreaDocumentos(), nullptr);
}

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
