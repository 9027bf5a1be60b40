#pragma once
// What later parts of the program do at the main window's own moments. Each
// part registers its functions from its own source with a static
// RegistroExtensionPrincipal; the main window calls every registered one,
// in registration order.
#include <QString>
#include <functional>
#include <vector>

class TFormPrinc;
struct LineaComandos;

struct ExtensionPrincipal {
    // The window is built.
    std::function<void(TFormPrinc&)> creada{};
    // The start timer read the command line and opened its study.
    std::function<void(TFormPrinc&, const LineaComandos&)> lineaComandos{};
    // A study was opened from a file.
    std::function<void(TFormPrinc&, const QString&)> estudioAbierto{};
    // The first step of closing the program; false keeps it open.
    std::function<bool(TFormPrinc&)> cerrar{};
    int id = 0;  // set when registered
};

const std::vector<ExtensionPrincipal>& ExtensionesPrincipal();

class RegistroExtensionPrincipal {
public:
    explicit RegistroExtensionPrincipal(ExtensionPrincipal extension);
    ~RegistroExtensionPrincipal();
    RegistroExtensionPrincipal(const RegistroExtensionPrincipal&) = delete;
    RegistroExtensionPrincipal& operator=(const RegistroExtensionPrincipal&) = delete;

private:
    int id_;
};

// The main window's calls of every registered extension.
void AvisarPrincipalCreada(TFormPrinc& principal);
void AvisarLineaComandos(TFormPrinc& principal, const LineaComandos& linea);
void AvisarEstudioAbierto(TFormPrinc& principal, const QString& fichero);
// False as soon as one extension keeps the program open.
bool PrincipalPuedeCerrar(TFormPrinc& principal);
