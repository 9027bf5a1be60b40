#pragma once
// "Editor ASCII": any text file edited in a result window.
#include "macros/ui/EditorTexto.h"

inline constexpr const char* kTituloEditorASCII = "Editor ASCII";
inline constexpr const char* kFiltroTexto = "Archivos de texto (*.txt)|*.txt|Todos los archivos (*.*)|*.*";

class TFormEditorASCII : public EditorTexto {
    Q_OBJECT
public:
    explicit TFormEditorASCII(QWidget* parent = nullptr);
};
