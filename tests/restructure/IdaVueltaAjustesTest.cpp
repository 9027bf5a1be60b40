// Every restructuring dialog reads back what it writes of its settings text.
#include <vector>

#include "../support/IdaVueltaAjustes.h"
#include "../transform/TransformPrueba.h"
#include "restructure/AgrBin.h"
#include "restructure/Agregar.h"
#include "restructure/AgrupRegVar.h"
#include "restructure/AlfaMultiple.h"
#include "restructure/AniVar.h"
#include "restructure/BinariVar.h"
#include "restructure/CopRegVar.h"
#include "restructure/CopVarDat.h"
#include "restructure/DesaVar.h"
#include "restructure/Desagregar.h"
#include "restructure/DivMult.h"
#include "restructure/FichTestProd.h"
#include "restructure/FusDatAct.h"
#include "restructure/Fusion.h"
#include "restructure/FusionEsp.h"
#include "restructure/GenMult.h"
#include "restructure/MultComb.h"
#include "restructure/Turf.h"
#include "restructure/TurfAmpliado.h"
#include "restructure/UnirVar.h"
#include "restructure/UnirVarVar.h"

namespace {

// Passes each restructuring dialog through one shared round trip, where the settings text it
// writes must be read back to the same settings. The test sets up the variables, lists the dialogs
// under the names used to tell them apart, and hands each to ComprobarIdaVuelta together with the
// foreign lines.
class IdaVueltaReestructuracion : public TransformPrueba {};

TEST_F(IdaVueltaReestructuracion, EachDialogReadsBackWhatItWrites) {
    // Comes first because readers look names up in the current study and may skip unknown ones,
    // which would lose part of the settings.
    VariablesIdaVuelta();
    // A new dialog has to be added here to be covered. TFusion stands twice, since its constructor
    // flag selects a different header and each variant refuses the other's.
    const std::vector<DialogoIdaVuelta> dialogos = {
        DialogoDe<TAgrBin>("TAgrBin"), DialogoDe<TAgregar>("TAgregar"), DialogoDe<TAgrupRegVar>("TAgrupRegVar"),
        DialogoDe<TAlfaMultiple>("TAlfaMultiple"), DialogoDe<TAniVar>("TAniVar"),
        DialogoDe<TBinariVar>("TBinariVar"), DialogoDe<TCopRegVar>("TCopRegVar"),
        DialogoDe<TCopVarDat>("TCopVarDat"), DialogoDe<TDesaVar>("TDesaVar"),
        DialogoDe<TDesAgregar>("TDesAgregar"), DialogoDe<TDivMult>("TDivMult"),
        DialogoDe<TFichTestProd>("TFichTestProd"), DialogoDe<TFusDatAct>("TFusDatAct"),
        DialogoDe<TFusion>("TFusion", false), DialogoDe<TFusion>("TFusion con repeticiones", true),
        DialogoDe<TFusionEsp>("TFusionEsp"), DialogoDe<TGenMult>("TGenMult"),
        DialogoDe<TMultComb>("TMultComb"), DialogoDe<TTurf>("TTurf"), DialogoDe<TTurfAmpliado>("TTurfAmpliado"),
        DialogoDe<TUnirVar>("TUnirVar"), DialogoDe<TUnirVarVar>("TUnirVarVar"),
    };
    for (const DialogoIdaVuelta& d : dialogos) ComprobarIdaVuelta(d, LineasAjenas());
}

}  // namespace
