// Every statistics dialog reads back what it writes of its settings text.
#include <vector>

#include "../support/IdaVueltaAjustes.h"
#include "../transform/TransformPrueba.h"
#include "stats/AnalisisRecuentosEspecial.h"
#include "stats/AnalisisResiduos.h"
#include "stats/AnalisisUnivariado.h"
#include "stats/Anova.h"
#include "stats/CoPear.h"
#include "stats/ContrasteTStudent.h"
#include "stats/CorBiPun.h"
#include "stats/Escalas.h"
#include "stats/HoleCount.h"
#include "stats/Normalizar.h"
#include "stats/Olas.h"
#include "stats/Probabilidad.h"
#include "stats/RegSim.h"

namespace {

// Builds a list of dialogs, one entry for each kind or mode to be tried, and passes them one by
// one to the shared round-trip check together with the lines of LineasAjenas. The study's
// variables are set up before the list is built. Nothing finds the dialogs by itself: a new one is
// covered once it is added to the list.
class IdaVueltaEstadisticos : public TransformPrueba {};

TEST_F(IdaVueltaEstadisticos, EachDialogReadsBackWhatItWrites) {
    VariablesIdaVuelta();
    // The text names the entry, and what follows it is the kind or mode the dialog is made with; a
    // dialog with several has an entry for each one tried.
    std::vector<DialogoIdaVuelta> dialogos = {
        DialogoDe<TAnalisisRecuentosEspecial>("TAnalisisRecuentosEspecial"),
        DialogoDe<TAnalisisResiduos>("TAnalisisResiduos"),
        DialogoDe<TAnalisisUnivariado>("TAnalisisUnivariado 1", 1),
        DialogoDe<TAnalisisUnivariado>("TAnalisisUnivariado 2", 2),
        DialogoDe<TAnova>("TAnova 1", 1), DialogoDe<TAnova>("TAnova 2", 2),
        DialogoDe<TCorBiPun>("TCorBiPun"),
        DialogoDe<TEscalas>("TEscalas fiabilidad", ModoEscalas::Fiabilidad),
        DialogoDe<TEscalas>("TEscalas escalas", ModoEscalas::Escalas),
        DialogoDe<THoleCount>("THoleCount"), DialogoDe<TNormalizar>("TNormalizar"),
        DialogoDe<TOlas>("TOlas cruzadas", kOlasCruzadas), DialogoDe<TOlas>("TOlas marginales", kOlasMarginales),
        DialogoDe<TProbabilidad>("TProbabilidad"), DialogoDe<TRegSim>("TRegSim"),
    };
    // The kinds are written out because they are not consecutive: 4 is followed by 8.
    for (const int tipo : {1, 2, 3, 4, 8, 9, 10, 11})
        dialogos.push_back(DialogoDe<TCoPear>("TCoPear", tipo));
    for (const int modo : {1, 2, 3}) dialogos.push_back(DialogoDe<TContrasteTStudent>("TContrasteTStudent", modo));
    for (const DialogoIdaVuelta& d : dialogos) ComprobarIdaVuelta(d, LineasAjenas());
}

}  // namespace
