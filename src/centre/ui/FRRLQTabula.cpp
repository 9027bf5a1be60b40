/*
 * Turns the base tabulation dialog into one that writes a definition file: construction fills the
 * rows and rewires two buttons, whose handlers pass the dialog's definition through
 * DefinicionEnDialogo.
 */
#include "centre/ui/FRRLQTabula.h"

#include <QPushButton>

#include "centre/FicherosCentro.h"
#include "centre/RLQTabula.h"

TformRLQTabula::TformRLQTabula(QWidget* owner, int tipo) : TformTabula(owner, tipo) {
    TformTabula& tabula = *this;
    DefinicionEnDialogo::Leer(tabula, [](TDefinicionTabulacion& d) {
        LlenarFilasRLQ(d);
        return true;
    });
    // Earlier connections from the button to this dialog go first, otherwise one click would also
    // run their handlers.
    disconnect(btnAceptar, &QPushButton::clicked, this, nullptr);
    connect(btnAceptar, &QPushButton::clicked, this, &TformRLQTabula::btnAceptarClick);
    if (auto* guardar = findChild<QPushButton*>(QStringLiteral("btnGuaTab"))) {
        disconnect(guardar, &QPushButton::clicked, this, nullptr);
        connect(guardar, &QPushButton::clicked, this, &TformRLQTabula::btnGuaTabClick);
    }
}

void TformRLQTabula::btnAceptarClick() {
    TformTabula& tabula = *this;
    // Cleared first, so a failed accept cannot leave the previous file's name; an empty name also
    // keeps the dialog open.
    fichero_.clear();
    DefinicionEnDialogo::Leer(tabula, [this](TDefinicionTabulacion& d) {
        fichero_ = AceptarTabulacionRLQ(d);
        return !fichero_.empty();
    });
    if (!fichero_.empty()) accept();
}

void TformRLQTabula::btnGuaTabClick() {
    TformTabula& tabula = *this;
    DefinicionEnDialogo::Guardar(
        tabula, NombreFicheroCentro(CarpetaEstudioActual(), kPrefijoTabulacionRLQ, ".txt", MomentoActual()));
}
