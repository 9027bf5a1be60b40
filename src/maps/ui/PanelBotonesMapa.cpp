/*
 * Builds the button row of a map window from left to right and finds the main window for it.
 * Widgets appear in the order of the calls, so Terminar comes last: it adds the help button and
 * the stretch that keeps the row to the left.
 */
#include "maps/ui/PanelBotonesMapa.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "shell/ShellServices.h"
#include "shell/ui/Botones.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Traductor.h"

namespace {

constexpr int kAyuda = 60;

}  // namespace

PanelBotonesMapa::PanelBotonesMapa(QWidget* ventana) : QWidget(ventana) {
    setObjectName(QStringLiteral("panelBotones"));
    fila_ = new QHBoxLayout(this);
    fila_->setContentsMargins(4, 2, 4, 2);
    fila_->setSpacing(2);
}

QPushButton* PanelBotonesMapa::Boton(const char* nombre, const char* caption, const char* hint) {
    QPushButton* b = BotonTabla(QString::fromUtf8(caption), nombre, this, hint);
    // The caption is marked as not to be translated, so the hint is translated here by hand.
    b->setProperty("sinTraducir", true);
    b->setToolTip(Tr(QString::fromUtf8(hint)));
    // A caption 10 pixels wide gets the minimum of 30; one of 40 gets 54.
    b->setFixedWidth(std::max(30, b->fontMetrics().horizontalAdvance(b->text()) + 14));
    fila_->addWidget(b);
    return b;
}

QLabel* PanelBotonesMapa::Indicador() {
    auto* indicador = new QLabel(this);
    indicador->setObjectName(QStringLiteral("panelNumPag"));
    indicador->setProperty("sinTraducir", true);
    indicador->setFrameShape(QFrame::Panel);
    indicador->setMinimumWidth(48);
    indicador->setAlignment(Qt::AlignCenter);
    fila_->addWidget(indicador);
    return indicador;
}

void PanelBotonesMapa::Terminar() {
    connect(Boton("btnAyuda", "?", "Ayuda"), &QPushButton::clicked, this, [] {
        FijarContextoAyuda(kAyuda);
        MostrarAyuda(kAyuda);
    });
    fila_->addStretch();
}

// The parents are climbed first, starting with desde itself, so a window's own main window wins
// over another top-level one. A null desde goes straight to the top-level search.
TFormPrinc* PrincipalDeMapa(QWidget* desde) {
    for (QWidget* w = desde; w; w = w->parentWidget())
        if (auto* p = qobject_cast<TFormPrinc*>(w)) return p;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<TFormPrinc*>(w)) return p;
    return nullptr;
}
