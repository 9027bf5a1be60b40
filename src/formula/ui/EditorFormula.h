#pragma once
// The formula editor that both calculators show (tokens coloured as the lexer
// reads them, at most 1024 characters), and the frame the two calculators
// share: their variable, code and function lists, keypad and buttons.
#include <QPlainTextEdit>
#include <map>
#include <string>
#include <vector>

#include "formula/Calculadoras.h"
#include "shell/ui/Dialogo.h"

class QAbstractButton;
class QBoxLayout;
class QGroupBox;
class QHBoxLayout;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class ResaltadorFormula;
class TEstudi;

class EditorFormula : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit EditorFormula(QWidget* parent = nullptr);
    ~EditorFormula() override;

    std::string Texto() const;
    // The text cut to the maximum, all of it selected.
    void FijarTexto(const std::string& texto);
    // Replaces the selection (or goes in at the caret); skipped, answering
    // false, when the editor would pass its maximum.
    bool Insertar(const std::string& texto);
    // Deletes the selection or, without one, the character before the caret.
    void Borrar();
    // The colour the character at that position is shown in.
    QColor ColorEn(int posicion) const;

private:
    void Limitar(int posicion, int anadidos);

    ResaltadorFormula* resaltador_;
    bool limitando_ = false;
};

// The common part of TformCalLog and TformCalAri.
class TCalculadora : public TDialogo {
    Q_OBJECT
public:
    ~TCalculadora() override;

    // The accepted expression (the given one until accepted).
    const std::string& Expresion() const { return expresion_; }
    EditorFormula* Editor() const { return editor_; }
    QListWidget* ListaVariables() const { return listboxVar_; }
    QListWidget* ListaFunciones() const { return listboxFun_; }
    QListWidget* ListaCodigos() const { return listboxCod_; }
    // A keypad key or a button by its name (btn7, btnMas, btnBorrar…); null when absent.
    QAbstractButton* Boton(const QString& nombre) const;

    virtual void FormShow();
    void MostrarCodigos();
    void btnBorrarClick();
    void btnAyudaClick();
    virtual void btnAceptarClick() = 0;

protected:
    TCalculadora(QWidget* owner, const QString& nombre, bool logico, const std::string& expresion);

    // Lays the form out; the derived class calls it from its constructor.
    void Montar(const QString& titulo, const QString& grupoEditor);
    // The variables of the study listed; the first is selected when shown.
    virtual std::vector<TElementoVariable> Variables(const TEstudi& estudio) const = 0;
    // The index of the variable of the current item; -1 when none.
    int VariableActual() const;
    // The row where the derived form adds its own buttons.
    QHBoxLayout* FilaHerramientas() const { return herramientas_; }
    // A button in the tools row, or in destino when given.
    QPushButton* NuevoBoton(const QString& nombre, const QString& texto, const QString& ayuda,
                            QBoxLayout* destino = nullptr);
    void Insertar(const std::string& texto);
    // Shows the refusal and gives the editor the focus; the dialog stays.
    void Rechazar(const TRechazoCalculadora& rechazo);
    // Takes the text as the expression and closes with result 1.
    void Aceptar(const std::string& texto);

private:
    void CrearListas(QHBoxLayout* fila);
    QWidget* CrearTeclado();
    void listboxVarDblClick(QListWidgetItem* item);
    void listboxFunDblClick(QListWidgetItem* item);

    bool logico_;
    std::string expresion_;
    EditorFormula* editor_;
    QGroupBox* grupoEditor_ = nullptr;
    QListWidget* listboxVar_;
    QListWidget* listboxFun_;
    QListWidget* listboxCod_;
    QHBoxLayout* herramientas_ = nullptr;
    std::map<QString, QAbstractButton*> botones_;
};
