// Every transformation dialog reads back what it writes of its settings text.
#include <vector>

#include "../support/IdaVueltaAjustes.h"
#include "TransformPrueba.h"
#include "transform/ActPon.h"
#include "transform/AgrupCod.h"
#include "transform/CalVar.h"
#include "transform/Cleanup.h"
#include "transform/DepurarFich.h"
#include "transform/Desplazar.h"
#include "transform/DicotoVar.h"
#include "transform/Equil.h"
#include "transform/FiltrarVar.h"
#include "transform/FormatoFijo.h"
#include "transform/FunGrp.h"
#include "transform/IdentReg.h"
#include "transform/Proporcional.h"
#include "transform/Rang.h"
#include "transform/RecodVar.h"
#include "transform/Reem.h"
#include "transform/ReemEsp.h"
#include "transform/ReemGan.h"
#include "transform/RepararEst.h"

namespace {

// The suite adds nothing to the setup of TransformPrueba. Its one test builds a table of dialogs
// and puts each through the same round-trip check.
class IdaVueltaTransformacion : public TransformPrueba {};

TEST_F(IdaVueltaTransformacion, EachDialogReadsBackWhatItWrites) {
    // Runs before the table is built and before the first check, so whatever it prepares is shared
    // by all the dialogs.
    VariablesIdaVuelta();
    // Each entry ties a dialog type to the name given beside it, so one more line here puts
    // another dialog through the check. TActPon is the only entry that passes a second argument,
    // -1.
    const std::vector<DialogoIdaVuelta> dialogos = {
        DialogoDe<TActPon>("TActPon", -1),      DialogoDe<TAgrupCod>("TAgrupCod"),
        DialogoDe<TCalVar>("TCalVar"),          DialogoDe<TCleanup>("TCleanup"),
        DialogoDe<TDepurarFich>("TDepurarFich"), DialogoDe<TDesplazar>("TDesplazar"),
        DialogoDe<TDicotoVar>("TDicotoVar"),    DialogoDe<TEquilibrar>("TEquilibrar"),
        DialogoDe<TFiltrarVar>("TFiltrarVar"),  DialogoDe<TFormatoFijo>("TFormatoFijo"),
        DialogoDe<TFunGrp>("TFunGrp"),          DialogoDe<TIdentReg>("TIdentReg"),
        DialogoDe<TProporcional>("TProporcional"), DialogoDe<TRangos>("TRangos"),
        DialogoDe<TRecodVar>("TRecodVar"),      DialogoDe<TReem>("TReem"),
        DialogoDe<TReemEsp>("TReemEsp"),        DialogoDe<TReemFiltro>("TReemFiltro"),
        DialogoDe<TReemGan>("TReemGan"),        DialogoDe<TRepararEst>("TRepararEst"),
    };
    // No fixture setup runs between two dialogs, so a study changed by one check is what the next
    // one meets.
    for (const DialogoIdaVuelta& d : dialogos) ComprobarIdaVuelta(d, LineasAjenas());
}

}  // namespace
