#pragma once
// Bringing the multiple-response variables of a study up to the record count
// that most of its variables share.
class TEstudi;

// Widens every multiple-response variable (data type 2) that holds fewer than
// referencia answers (none for a reference of -1). The number widened.
int CorregirMultiples(TEstudi& estudio, int referencia);
