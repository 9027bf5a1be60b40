// The top menu "C.C." of the main window: shown in the calculation-centre and
// the internal modes, with "Excel a Sinónimo" only in the first.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <vector>

#include "../../shell/ui/UiTestSupport.h"
#include "shell/RecordingShell.h"
#include "shell/ui/FRPrinc.h"
#include "study/Workspace.h"

namespace {

class MenuCentroCalculoUi : public ShellUiTest {
protected:
    RecordingShell shell_;
    // Declared after shell_, so it is built once the shell exists and destroyed before it.
    ScopedShell instalado_{shell_};
};

// Gives the menu's place in the bar, or -1 if it is not there. Bar entries without a submenu are
// passed over first, so that their null menu cannot match a caption that was not found.
int PosicionMenu(TFormPrinc& p, const QString& caption) {
    const QList<QAction*> menus = p.menuBar()->actions();
    for (int i = 0; i < menus.size(); ++i)
        if (menus[i]->menu() && menus[i]->menu() == p.Menu(caption)) return i;
    return -1;
}

TEST_F(MenuCentroCalculoUi, TheCalculationCentreMenuShowsInItsModesWithExcelToSynonym) {
    struct Caso {
        QStringList argumentos;
        bool menu;
        bool excelASinonimo;
    };
    // The last case gives both arguments: the row for Excel must then show, as it does with -RT-
    // alone.
    const std::vector<Caso> casos = {
        {{}, false, false},
        {{QStringLiteral("-RT-")}, true, true},
        {{QStringLiteral("-PLOMEX-")}, true, false},
        {{QStringLiteral("-RT-"), QStringLiteral("-PLOMEX-")}, true, true},
    };
    for (const Caso& c : casos) {
        const QString caso = c.argumentos.join(' ');
        // The workspace outlives each main window, so the modes set by one case would carry over
        // to the next without this reset.
        CurrentWorkspace().ModoCentroCalculo = false;
        CurrentWorkspace().ModoInterno = false;
        TFormPrinc principal;
        QMenu* cc = principal.Menu(QStringLiteral("C.C."));
        ASSERT_NE(cc, nullptr);
        EXPECT_FALSE(cc->menuAction()->isVisible()) << caso.toStdString();
        EXPECT_LT(PosicionMenu(principal, QStringLiteral("C.C.")), PosicionMenu(principal, QStringLiteral("&Opciones")));
        principal.FijarArgumentos(c.argumentos);
        // Called by hand instead of waiting for the timer; the menu, hidden until now, takes its
        // visibility from the arguments here.
        principal.TimerInicioTimer();
        EXPECT_EQ(cc->menuAction()->isVisible(), c.menu) << caso.toStdString();
        // Stands in for the user opening the menu, so that the row is checked in the state it has
        // when the menu drops down.
        emit cc->aboutToShow();
        QAction* fila = cc->findChild<QAction*>(QStringLiteral("omExcelASinonimo"));
        ASSERT_NE(fila, nullptr);
        EXPECT_EQ(fila->isVisible(), c.excelASinonimo) << caso.toStdString();
    }
}

}  // namespace
