#pragma once
// Records locked against editing: the ones the user locked (the study's
// locked-record list) and the ones the lock condition locked. The data window
// refuses to edit them, and selections leave the first ones out while the
// main window applies the locks.
#include <string>

class TEstudi;
class TPropietats;


bool RegistroBloqueado(const TPropietats& opciones, int registro);
// Locks (or unlocks) the records primero..ultimo, 0-based, as far as the study
// has them; the list stays sorted and "the study has locked records" follows
// it. While locks apply, a record locked leaves the selection. Answers how
// many records changed; the study is marked modified when any did.
int BloquearRegistros(TEstudi& estudio, int primero, int ultimo, bool bloquear);
