// The typed write of one text into many records against the study's value
// setter record by record, on random studies: the same value at every
// record, marks, refused texts and texts the setter cleans included.
#include <random>
#include <string>
#include <vector>

#include "TransformPrueba.h"
#include "transform/EscrituraValor.h"

namespace {

class EscrituraValor : public TransformPrueba {};

TEST_F(EscrituraValor, TheTypedWriteStoresWhatTheValueSetterStores) {
    const std::vector<int> tipos = {1, 2, 3, 4, 5, 6, 7};
    const std::vector<std::string> textos = {"5", "0", "-", "+", "&", "", "12,345678", "-3", "x", "2147483647",
                                             "1;2", "3\"", "01/02/2020", "10:30", "1E400", "7,5"};
    std::mt19937 azar(46);
    for (int ronda = 0; ronda < 20; ++ronda) {
        for (const int tipo : tipos) {
            const std::string nombre = "V" + std::to_string(tipo);
            const int tipada = Variable(nombre + "T", tipo);
            const int texto = Variable(nombre + "X", tipo);
            VariablePorIndice(tipada)->Objeto->SetDecimales(ronda % 5);
            VariablePorIndice(texto)->Objeto->SetDecimales(ronda % 5);
            const std::string valor = textos[azar() % textos.size()];
            TEscrituraValor escritura(E(), tipada, valor);
            const int registros = 1 + static_cast<int>(azar() % 40);
            for (int r = 0; r < registros; ++r) {
                if (azar() % 3 == 0) continue;
                escritura.Escribir(r);
                E().EscribirValor(r, texto, valor);
            }
            EXPECT_EQ(Columna(tipada), Columna(texto)) << tipo << " " << valor;
            EliminarVariable(texto);
            EliminarVariable(tipada);
        }
    }
}

}  // namespace
