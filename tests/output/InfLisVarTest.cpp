/*
 * Writes the variable list of a small study into a results document and checks the objects it
 * registers and the text it leaves. The list is written twice, since names already taken in the
 * document get a number.
 */
#include <gtest/gtest.h>

#include "ResultadosPrueba.h"
#include "output/InfLisVar.h"

namespace {

using InfLisVarTest = ResultadosPrueba;

TEST_F(InfLisVarTest, TheListIsOneBlockWithASectionPerVariable) {
    TEstudi& e = EstudioActual();
    e.CrearVariable("SEXO", 1);
    e.Variable(0)->SetTexto("Sexo <del> entrevistado");
    e.Variable(0)->AnadirCodigo("Hombre", "1");
    e.Variable(0)->AnadirCodigo("Mujer", "2");
    e.CrearVariable("EDAD", 3);
    e.Variable(1)->Longitud = 3;
    e.CrearVariable("ZONA", 1);
    e.Variable(2)->AnadirCodigo("Norte", "1");
    TInfLisVar(Doc(), "demo.kcx").EscribirLista();
    EXPECT_FALSE(Doc().EnBloque());
    EXPECT_EQ(vista_.mostrada, 1);
    std::vector<std::string> nombres;
    for (const ObjetoResultado& o : Doc().Objetos()) nombres.push_back(o.nombre);
    // A repeated name takes the next free number in brackets. EDAD has no codes and so no
    // "Códigos:" section.
    EXPECT_EQ(nombres, (std::vector<std::string>{"Lista de variables", "Lista de variables (1)", "Estudio : ",
                                                 "Nombre SEXO", "Códigos:", "Nombre EDAD", "Nombre ZONA",
                                                 "Códigos: (1)"}));
    const std::string& t = Doc().Texto();
    EXPECT_NE(t.find("demo.kcx\r\n<BR>"), std::string::npos);
    EXPECT_NE(t.find("Sexo &lt;del&gt; entrevistado\r\n<BR>"), std::string::npos);
    EXPECT_NE(t.find("Hombre = 1\r\n<BR>Mujer = 2\r\n<BR>\r\n<BR>"), std::string::npos);
    EXPECT_NE(t.find("Campo: 3\r\n<BR>DECIMALES: "), std::string::npos);
    // The search starts at ZONA because EDAD, further up, does have a "Campo".
    EXPECT_EQ(t.find("Campo", t.find("Nombre ZONA")), std::string::npos);
    TInfLisVar(Doc(), "demo.kcx").EscribirLista();
    // The first list left eight objects, 0 to 7, so index 8 opens the second.
    EXPECT_EQ(Doc().Objetos()[8].nombre, "Lista de variables (2)");
}

}  // namespace
