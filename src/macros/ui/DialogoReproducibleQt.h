#pragma once
// The factory through which a Qt dialog joins the macro registry
// (macros/RegistroDialogos.h). By default it creates the dialog with the main
// window as owner, reads the file with its AbrirInformacion (answering bool),
// runs btnAceptarClick and counts the step done when the dialog accepted, and
// writes its text with GuardarInformacion (or GuardarDefinicion, GuardarFichero);
// a dialog that differs gives its own steps:
//
//   const RegistroDialogoMacro kMacro({.cabecera = "Biserial", .palabra = "corbis", .codigo = 56,
//       .crear = Reproducible<TformCorBiPunDlg>({.aceptar = [](TformCorBiPunDlg& d, const ContextoDialogo&) {
//           d.btnAplicarClick();
//           d.btnAceptarClick();
//       }})});
#include <QDialog>
#include <concepts>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "macros/RegistroDialogos.h"

// The owner of the dialogs that replays create (the main window; none in tests).
QWidget* PropietarioReproduccion();
void FijarPropietarioReproduccion(QWidget* propietario);

template <class T>
struct PasosDialogo {
    std::function<std::unique_ptr<T>(const ContextoDialogo&)> crear{};
    // The settings reader; by default the dialog's AbrirInformacion.
    std::function<bool(T&, const std::string&)> leer{};
    // The settings writer; by default the dialog's GuardarInformacion.
    std::function<void(T&, const std::string&)> guardar{};
    // The accept; by default btnAceptarClick.
    std::function<void(T&, const ContextoDialogo&)> aceptar{};
    // After an accepted run, or an opened dialog that ended with OK.
    std::function<void(T&, const ContextoDialogo&)> despues{};
};

template <class T>
class DialogoReproducibleQt : public DialogoReproducible {
public:
    DialogoReproducibleQt(std::unique_ptr<T> dialogo, PasosDialogo<T> pasos, ContextoDialogo contexto)
        : dialogo_(std::move(dialogo)), pasos_(std::move(pasos)), contexto_(contexto) {}

    bool AbrirInformacion(const std::string& fichero) override {
        if (pasos_.leer) return pasos_.leer(*dialogo_, fichero);
        if constexpr (requires(T& d) { d.AbrirInformacion(fichero); }) {
            return dialogo_->AbrirInformacion(fichero);
        } else {
            return false;
        }
    }

    bool Aceptar() override {
        dialogo_->setResult(QDialog::Rejected);
        if (pasos_.aceptar) {
            pasos_.aceptar(*dialogo_, contexto_);
        } else if constexpr (requires(T& d) { d.btnAceptarClick(); }) {
            dialogo_->btnAceptarClick();
        }
        const bool aceptado = dialogo_->result() == QDialog::Accepted;
        if (aceptado && pasos_.despues) pasos_.despues(*dialogo_, contexto_);
        return aceptado;
    }

    std::string GuardarInformacion(const std::string& fichero) override {
        if (pasos_.guardar) {
            pasos_.guardar(*dialogo_, fichero);
        } else if constexpr (requires(T& d) { { d.GuardarInformacion(fichero) } -> std::same_as<std::string>; }) {
            return dialogo_->GuardarInformacion(fichero);
        } else if constexpr (requires(T& d) { d.GuardarInformacion(fichero); }) {
            dialogo_->GuardarInformacion(fichero);
        } else if constexpr (requires(T& d) { d.GuardarDefinicion(fichero); }) {
            dialogo_->GuardarDefinicion(fichero);
        } else if constexpr (requires(T& d) { d.GuardarFichero(fichero); }) {
            dialogo_->GuardarFichero(fichero);
        } else {
            return {};
        }
        return std::filesystem::exists(fichero) ? fichero : std::string();
    }

    bool Mostrar() override {
        if (contexto_.sinEspera) {
            T* suelto = dialogo_.release();
            suelto->setAttribute(Qt::WA_DeleteOnClose);
            suelto->show();
            return false;
        }
        const bool aceptado = dialogo_->exec() == QDialog::Accepted;
        if (aceptado && pasos_.despues) pasos_.despues(*dialogo_, contexto_);
        return aceptado;
    }

private:
    std::unique_ptr<T> dialogo_;
    PasosDialogo<T> pasos_;
    ContextoDialogo contexto_;
};

template <class T>
FabricaDialogo Reproducible(PasosDialogo<T> pasos = {}) {
    return [pasos](const ContextoDialogo& contexto) -> std::unique_ptr<DialogoReproducible> {
        std::unique_ptr<T> dialogo;
        if (pasos.crear) {
            dialogo = pasos.crear(contexto);
        } else if constexpr (requires { T(PropietarioReproduccion()); }) {
            dialogo = std::make_unique<T>(PropietarioReproduccion());
        }
        if (!dialogo) return nullptr;
        return std::make_unique<DialogoReproducibleQt<T>>(std::move(dialogo), pasos, contexto);
    };
}
