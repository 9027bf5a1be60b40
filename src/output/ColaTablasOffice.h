#pragma once
// The way a result window's grid joins the export of open results to
// Word, Excel or PowerPoint. The export queue installs the function; while
// none is installed the windows offer no Office buttons.
#include <string>

#include "output/RejillaTexto.h"
#include "platform/FuncionInstalada.h"

enum class DestinoOffice { Excel, Word, PowerPoint };

// (grid, target, title, window number).
using FuncionColaTablasOffice = FuncionInstalada<void(const RejillaTexto&, DestinoOffice, const std::string&, int)>;
FuncionColaTablasOffice& ColaTablasOffice();
