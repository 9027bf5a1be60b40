#pragma once
// Turning a study variable into a variable of another type while the study is
// open: a new object of the new type's class takes the old one's place with its
// name, texts and options, every record's value converted and, where the two
// types allow it, its codes.
class TEstudi;

// True when the variable now has the new type (or had it already); false when
// the conversion was refused, the user declined, or the study has no class for
// the source or the new type. Interactive asks before a conversion that loses
// data; without replace the old variable stays right after the new one.
bool CambiarTipoVariable(TEstudi& e, int indice, int tipo, bool interactivo, bool reemplazar, bool recompilar);
