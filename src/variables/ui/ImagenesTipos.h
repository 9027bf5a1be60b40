#pragma once
// The pictures of the variable types that every variable list shows: picture
// type code + 7 of one shared image list, as the main window's lists do.
class TImageList;

inline constexpr int kDesplazamientoImagenTipo = 7;

// The shared list; pictures for the type codes 1 to 16.
const TImageList& ImagenesTiposVariable();
// The picture of a display type code (the high bit ignored).
inline int ImagenTipoVariable(int tipo) { return (tipo & 127) + kDesplazamientoImagenTipo; }
