/*
 * Builds logical expressions from the study's variables and codes. One button switches between
 * picking a single variable with several of its codes and picking several variables at once; the
 * other turns that selection into text and inserts it in the editor. Accepting reads the editor
 * back, has the text checked and either rejects it or hands it to the base class, from which
 * Editar copies it to the caller.
 */
#include "formula/ui/FRCalLog.h"

#include <QListWidget>
#include <QPushButton>

#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "study/Workspace.h"

TformCalLog::TformCalLog(QWidget* owner, const std::string& expresion)
    : TCalculadora(owner, QStringLiteral("TformCalLog"), true, expresion) {
    Montar(QStringLiteral("Calculadora lógica"), QStringLiteral("Expresión lógica"));
    ListaCodigos()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* subCod = NuevoBoton(QStringLiteral("btnSubCod"), QStringLiteral("=( )"), QString());
    subCod->setProperty("sinTraducir", true);
    connect(subCod, &QPushButton::clicked, this, [this] { btnSubCodClick(); });
    auto* varCod = NuevoBoton(QStringLiteral("btnVarCod"), QStringLiteral("C"),
                              QStringLiteral("Gestionar por variable/por código"));
    varCod->setProperty("sinTraducir", true);
    connect(varCod, &QPushButton::clicked, this, [this] { btnVarCodClick(); });
    TraducirFormulario(this);
    // Comes last because FormShow looks up btnVarCod by name, so the buttons must exist. Called
    // from this constructor, it runs this class's own version.
    FormShow();
}

bool TformCalLog::Editar(QWidget* owner, std::string& expresion, bool validar) {
    TformCalLog calculadora(owner, expresion);
    // Set before exec, since btnAceptarClick reads the flag while the dialog is running.
    calculadora.SetValidar(validar);
    if (calculadora.exec() != QDialog::Accepted) return false;
    expresion = calculadora.Expresion();
    return true;
}

std::vector<TElementoVariable> TformCalLog::Variables(const TEstudi& estudio) const {
    return VariablesCalculadora(estudio, TIntegerList());
}

void TformCalLog::FormShow() {
    TCalculadora::FormShow();
    // Code mode is the starting state, whatever mode was in force before.
    FijarPorVariable(false);
    Boton(QStringLiteral("btnVarCod"))->setVisible(CurrentWorkspace().ModoCentroCalculo);
}

void TformCalLog::FijarPorVariable(bool porVariable) {
    porVariable_ = porVariable;
    ListaVariables()->setSelectionMode(porVariable ? QAbstractItemView::ExtendedSelection
                                                   : QAbstractItemView::SingleSelection);
    if (!porVariable) {
        // Going back to single selection leaves one item at most: with three variables marked and
        // the third current, only the third stays selected.
        ListaVariables()->clearSelection();
        if (QListWidgetItem* actual = ListaVariables()->currentItem()) actual->setSelected(true);
    }
    ListaCodigos()->setEnabled(!porVariable);
    Boton(QStringLiteral("btnVarCod"))->setText(porVariable ? QStringLiteral("V") : QStringLiteral("C"));
}

void TformCalLog::btnVarCodClick() { FijarPorVariable(!porVariable_); }

void TformCalLog::btnSubCodClick() {
    if (porVariable_) {
        std::vector<std::string> nombres;
        for (int i = 0; i < ListaVariables()->count(); ++i) {
            const QListWidgetItem* item = ListaVariables()->item(i);
            if (item->isSelected()) nombres.push_back(item->text().toStdString());
        }
        // With nothing selected the editor is left alone.
        if (!nombres.empty()) Insertar(VariablesInsertadas(nombres));
        return;
    }
    // Code mode needs an open study and a current variable; lacking either, the click does
    // nothing.
    const TEstudi* estudio = EstudioCalculadora();
    const TVariable* variable = estudio ? estudio->Variable(VariableActual()) : nullptr;
    if (!variable) return;
    std::vector<std::string> definiciones;
    for (int i = 0; i < ListaCodigos()->count(); ++i) {
        const QListWidgetItem* item = ListaCodigos()->item(i);
        if (item->isSelected()) definiciones.push_back(ParteCodigo(item->text().toStdString()));
    }
    const std::string texto =
        CodigosInsertados(variable->Nombre(), variable->TipoDato(), definiciones, CurrentWorkspace().Regional.list);
    if (!texto.empty()) Insertar(texto);
}

void TformCalLog::btnAceptarClick() {
    const std::string texto = Editor()->Texto();
    // An empty result means that the check passed; a rejection returns before Aceptar, so the text
    // is not accepted.
    if (const auto rechazo = ComprobarExpresionLogica(texto, validar_)) {
        Rechazar(*rechazo);
        return;
    }
    Aceptar(texto);
}
