#pragma once
// "Librería de sintaxis": a macro library edited as text beside the list of
// its blocks; a block chosen in the list is shown, and the saved library runs
// through the interpreter.
#include "macros/ui/EditorTexto.h"

class QListWidget;

inline constexpr const char* kTituloEditMacro = "Librería de sintaxis";
inline constexpr const char* kFiltroMacros =
    "Macros (*.mac)|*.mac|Ficheros de ejecución (*.eje)|*.eje|Archivos de texto (*.txt)|*.txt|Todos los archivos (*.*)|*.*";

class TFormEditMacro : public EditorTexto {
    Q_OBJECT
public:
    explicit TFormEditMacro(QWidget* parent = nullptr);

    QListWidget* listaBloques() const { return bloques_; }
    // The names of the library's blocks, in order.
    void ActualizarBloques();
    void listaBloquesClick();
    // Saves the library when it changed (or was never saved) and runs it;
    // false when it was not saved or stopped.
    bool btnEjecutarClick();

signals:
    void MacroEjecutada(bool salir);

private:
    QListWidget* bloques_;
    std::vector<int> lineas_;
};
