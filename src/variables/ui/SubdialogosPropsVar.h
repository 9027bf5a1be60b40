#pragma once
// The sub-dialogs that the variable properties dialogs open from their
// buttons and that other parts of the variables subsystem build (codes, code
// groups, visible codes, variable groups, jumps, filters, checks, bases,
// ranges, table contrasts, code bases). A part registers its dialog under the
// button's name from its own source with a static RegistroSubdialogoPropsVar:
//   const RegistroSubdialogoPropsVar kCodigos("botoCodis",
//       [](QWidget* owner, const std::vector<int>& variables) { ... return aceptado; });
// A button without a registered dialog is disabled. A later registration of
// the same name (a test's) stands in for the earlier one while it lives.
#include <functional>
#include <string>
#include <vector>

class QWidget;

// Shows the dialog modally over the variables (study indices); true when the user accepted.
using AbridorSubdialogo = std::function<bool(QWidget* owner, const std::vector<int>& variables)>;

// Empty when no dialog is registered under the button's name.
AbridorSubdialogo SubdialogoPropsVar(const std::string& boton);

class RegistroSubdialogoPropsVar {
public:
    RegistroSubdialogoPropsVar(std::string boton, AbridorSubdialogo abridor);
    ~RegistroSubdialogoPropsVar();
    RegistroSubdialogoPropsVar(const RegistroSubdialogoPropsVar&) = delete;
    RegistroSubdialogoPropsVar& operator=(const RegistroSubdialogoPropsVar&) = delete;

private:
    std::string boton_;
    AbridorSubdialogo anterior_;
};
