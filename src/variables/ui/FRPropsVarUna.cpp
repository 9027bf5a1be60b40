/*
 * Narrows the properties dialog to the first variable of the list, then runs it modally:
 * construct, open, fill the form, exec.
 */
#include "variables/ui/FRPropsVarUna.h"

// An empty list stays empty, since front() needs an element; {7, 9} becomes {7}.
TFormPropsVarUna::TFormPropsVarUna(QWidget* owner, int pagina, const std::vector<int>& lista,
                                   std::function<void()> refresco)
    : TFormPropsVar(owner, pagina, lista.empty() ? std::vector<int>{} : std::vector<int>{lista.front()},
                    std::move(refresco), TPropsVar::Dialogo::Una, "TFormPropsVarUna") {}

int TFormPropsVarUna::Ejecutar(QWidget* owner, int pagina, const std::vector<int>& lista,
                               std::function<void()> refresco) {
    TFormPropsVarUna dialogo(owner, pagina, lista, std::move(refresco));
    if (!dialogo.Abrir()) return QDialog::Rejected;
    dialogo.FormShow();
    return dialogo.exec();
}
