/*
 * Passes a study through a byte buffer in memory; the target is touched only once the source has
 * been written in full.
 */
#include "study/CopiaEstudio.h"

#include "platform/ByteStream.h"
#include "study/Estudi.h"
#include "study/FicheroEstudio.h"

bool CopiarDeEstudio(TEstudi& destino, TEstudi& origen) {
    ByteWriter imagen;
    if (!GuardarEstudioEnStream(origen, imagen, true)) return false;
    if (!LeerEstudioDeStream(destino, imagen.Bytes(), true)) return false;
    destino.Modificado = true;
    return true;
}
