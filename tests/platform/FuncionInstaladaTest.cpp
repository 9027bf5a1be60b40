/*
 * Checks a slot that holds one replaceable function and can be called whether or not something is
 * installed.
 */
#include "platform/FuncionInstalada.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FuncionInstalada, NoneInstalledAnswersTheEmptyValue) {
    FuncionInstalada<std::string(int)> texto;
    FuncionInstalada<bool(std::string&)> editar;
    FuncionInstalada<void()> aviso;
    EXPECT_FALSE(texto.Hay());
    // With nothing installed the call answers the default value of its return type: an empty
    // string, false, or nothing for void.
    EXPECT_EQ(texto(3), "");
    std::string condicion = "P1=1";
    EXPECT_FALSE(editar(condicion));
    EXPECT_EQ(condicion, "P1=1");
    aviso();
}

TEST(FuncionInstalada, InstallingAnswersThePreviousAndAnEmptyOneUninstalls) {
    FuncionInstalada<bool(std::string&)> editar;
    EXPECT_FALSE(editar.Instalar([](std::string& c) {
        c += " Y P2=2";
        return true;
    }));
    ASSERT_TRUE(editar.Hay());
    std::string condicion = "P1=1";
    EXPECT_TRUE(editar(condicion));
    EXPECT_EQ(condicion, "P1=1 Y P2=2");

    // Installing an empty function clears the slot and hands back the previous one, which still
    // works, so a caller can restore it later.
    auto anterior = editar.Instalar({});
    EXPECT_FALSE(editar.Hay());
    ASSERT_TRUE(anterior);
    std::string otra;
    EXPECT_TRUE(anterior(otra));
    EXPECT_FALSE(editar(otra));
    EXPECT_EQ(otra, " Y P2=2");

    int llamadas = 0;
    FuncionInstalada<void()> aviso;
    aviso.Instalar([&] { ++llamadas; });
    aviso();
    EXPECT_EQ(llamadas, 1);
}

}  // namespace
