#pragma once
// "Seleccionar variables": the study's variables, or those of a set of data
// types, with their type pictures; one or several are chosen and handed back
// as their names joined by ";". Use:
//   std::string nombres;
//   if (TformSelVar::Elegir(this, TiposVariable({3}), true, nombres)) ...
// or create it, change its caption, exec() it and read Seleccion(). It also
// answers the macro interpreter's "?V" and "?VS" prompts.
#include <string>
#include <vector>

#include "shell/ui/Dialogo.h"
#include "variables/SelVar.h"

class QPushButton;
class TImageListBox;

class TformSelVar : public TDialogo {
    Q_OBJECT
public:
    static constexpr int kContextoAyuda = 1000;
    static constexpr int kContextoAyudaBorrarBases = 40;

    // tipos: the data types listed, the empty set for all; multiple: several may be chosen.
    TformSelVar(QWidget* owner, const TTiposVariable& tipos, bool multiple);

    // Shows the picker (with the caption when given); true, with the names, when accepted.
    static bool Elegir(QWidget* owner, const TTiposVariable& tipos, bool multiple, std::string& seleccion,
                       const QString& titulo = {});

    // After OK: the chosen names in list order joined by ";".
    const std::string& Seleccion() const { return seleccion_; }
    // The study indices of the chosen variables, in list order.
    std::vector<int> Indices() const;
    TImageListBox* ListBoxVar() const { return lista_; }
    // The help topic: 40 while the caption is "Variables a borrar bases", else 1000.
    int ContextoAyudaActual() const;

    void btnAceptarClick();
    void btnEnsProClick();
    void btnAyudaClick();

private:
    TImageListBox* lista_;
    std::string seleccion_;
};
