/*
 * Runs the arithmetic calculator dialog on top of the shared frame, supplying its variables and
 * checking the expression on acceptance. Editar registers the variable being edited in the shared
 * exclusion list, which the dialog consults while open, and empties the list afterwards.
 */
#include "formula/ui/FRCalAri.h"

#include <QListWidget>

#include "shell/ShellServices.h"
#include "shell/ui/Traductor.h"

TformCalAri::TformCalAri(QWidget* owner, int variable, const std::string& expresion)
    : TCalculadora(owner, QStringLiteral("TformCalAri"), false, expresion), variable_(variable) {
    // Montar comes first because it creates the controls; the form is translated while its lists
    // are still empty, and FormShow then fills them. That call reaches this class's Variables,
    // which needs variable_ already set.
    Montar(QStringLiteral("Calculadora aritmética"), QStringLiteral("Expresión aritmética"));
    connect(ListaCodigos(), &QListWidget::itemDoubleClicked, this, &TformCalAri::listboxCodDblClick);
    TraducirFormulario(this);
    FormShow();
}

bool TformCalAri::Editar(QWidget* owner, int variable, std::string& expresion) {
    // Must precede the constructor, which already lists the variables. A negative index excludes
    // none.
    if (variable >= 0) ListaExclusion().Anadir(variable);
    TformCalAri calculadora(owner, variable, expresion);
    const bool aceptada = calculadora.exec() == QDialog::Accepted;
    ListaExclusion().Clear();
    // On cancel the caller's expression is left untouched.
    if (aceptada) expresion = calculadora.Expresion();
    return aceptada;
}

std::vector<TElementoVariable> TformCalAri::Variables(const TEstudi& estudio) const {
    return VariablesCalculadora(estudio, ListaExclusion(), variable_);
}

void TformCalAri::listboxCodDblClick(QListWidgetItem* item) {
    if (item) Insertar(ParteCodigo(item->text().toStdString()));
}

std::vector<std::string> TformCalAri::Prohibidas() const {
    const TEstudi* estudio = EstudioCalculadora();
    return estudio ? NombresProhibidos(*estudio, ListaExclusion(), variable_) : std::vector<std::string>();
}

bool TformCalAri::ContieneVariablePropia(const std::string& texto) const {
    // The leading :: selects the free function, which this method's own name would otherwise hide.
    return ::ContieneVariablePropia(texto, Prohibidas());
}

void TformCalAri::btnAceptarClick() {
    const std::string texto = Editor()->Texto();
    // A refusal leaves the dialog open with the text as typed.
    if (const auto rechazo = ComprobarExpresionAritmetica(texto, Prohibidas())) {
        Rechazar(*rechazo);
        return;
    }
    Aceptar(texto);
}
