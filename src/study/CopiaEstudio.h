#pragma once
// Copying one study into another through the in-memory image.
class TEstudi;

// Writes the source's image with its data and reads it into the emptied
// target, which is then marked modified. False, the target unchanged, when
// the image could not be written or read.
bool CopiarDeEstudio(TEstudi& destino, TEstudi& origen);
