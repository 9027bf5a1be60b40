/*
 * Builds the small controls that the multivariate dialogs share and wraps the actions run when a
 * dialog is accepted. Radio groups are handled by position: the vector filled on creation is the
 * one later read and marked by index. The wrapped actions share one waiting window, opened after
 * the dialog hides and closed before results are refreshed or the dialog is shown again.
 */
#include "multivariate/ui/ControlesMultivariante.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <string>

#include "output/ui/FRGenRes.h"
#include "shell/PropsSistema.h"
#include "variables/ui/FRSelUnaVar.h"

// The caption is read as UTF-8, so it may hold accents; the object name is read as Latin-1 and
// should stay plain ASCII.
QRadioButton* RadioAnalisis(const char* nombre, const char* texto, QWidget* padre) {
    auto* r = new QRadioButton(QString::fromUtf8(texto), padre);
    r->setObjectName(QString::fromLatin1(nombre));
    return r;
}

QCheckBox* CasillaAnalisis(const char* nombre, const char* texto, QWidget* padre) {
    auto* c = new QCheckBox(QString::fromUtf8(texto), padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

// Both buttons are handed back through the references but belong to the group. Neither is checked
// here, so the caller sets the initial choice.
QGroupBox* GrupoValoresPerdidos(QWidget* padre, QRadioButton*& eliminar, QRadioButton*& sustituir) {
    QGroupBox* grupo = controles::Grupo("Valores", "Valores Perdidos ( &&, - , Ndef)", padre);
    auto* columna = new QVBoxLayout(grupo);
    eliminar = RadioAnalisis("Eliminar", "Eliminar registro", grupo);
    sustituir = RadioAnalisis("SustituirMedia", "Sustituir por la media", grupo);
    columna->addWidget(eliminar);
    columna->addWidget(sustituir);
    return grupo;
}

// The field's current text goes in as the starting name, and the field changes only when Elegir
// answers true.
void ElegirVariableCampo(QWidget* dueno, QLineEdit* campo) {
    std::string nombre = campo->text().toStdString();
    if (TFormSelUnaVar::Elegir(dueno, nombre)) campo->setText(QString::fromStdString(nombre));
}

QGroupBox* GrupoRadios(const char* nombre, const char* titulo, std::initializer_list<const char*> textos,
                       QWidget* padre, std::vector<QRadioButton*>& botones) {
    QGroupBox* grupo = controles::Grupo(nombre, titulo, padre);
    auto* columna = new QVBoxLayout(grupo);
    botones.clear();
    for (const char* texto : textos) {
        // The number is the count before the button is added, so it equals its index: a group
        // named Tipo with three texts gets Tipo0, Tipo1 and Tipo2.
        const std::string boton = std::string(nombre) + std::to_string(botones.size());
        botones.push_back(RadioAnalisis(boton.c_str(), texto, grupo));
        columna->addWidget(botones.back());
    }
    return grupo;
}

// With no button checked, or an empty list, the answer is 0, the same as when the first is
// checked.
int RadioMarcado(const std::vector<QRadioButton*>& botones) {
    for (std::size_t i = 0; i < botones.size(); ++i)
        if (botones[i]->isChecked()) return static_cast<int>(i);
    return 0;
}

// An index outside the list leaves the current choice as it was.
void MarcarRadio(const std::vector<QRadioButton*>& botones, int indice) {
    if (indice >= 0 && indice < static_cast<int>(botones.size())) botones[static_cast<std::size_t>(indice)]->setChecked(true);
}

// Each action is replaced by one that holds a copy of the original and calls it. espera is held by
// reference, so it must outlive the returned actions, and so must dueno while ocultar can run.
// ocultar, mostrar and creadas are called untested and must be set; refrescar may be empty.
AccionesAceptacion AccionesInforme(AccionesAceptacion acciones, QWidget* dueno, std::unique_ptr<TFormGenRes>& espera,
                                   bool aviso, std::function<bool()> creadas) {
    acciones.ocultar = [&espera, dueno, aviso, ocultar = acciones.ocultar] {
        ocultar();
        if (!aviso) return;
        espera = std::make_unique<TFormGenRes>(dueno);
        espera->MostrarCargando(QString::number(LeerOpcionesSistema().modoEditResult));
        espera->show();
    };
    // The waiting window goes first, even when creadas answers false and no refresh follows.
    acciones.refrescar = [&espera, creadas = std::move(creadas), refrescar = acciones.refrescar](PasoAceptacion paso) {
        espera.reset();
        if (creadas() && refrescar) refrescar(paso);
    };
    // Also closes the waiting window, for a path that gets here without a refresh; resetting an
    // empty pointer does nothing.
    acciones.mostrar = [&espera, mostrar = acciones.mostrar] {
        espera.reset();
        mostrar();
    };
    return acciones;
}
