#pragma once
// An engine-side dialog for the replay tests: "Crear variable" makes a
// categorical variable of the name on its second line, and refuses a text
// without a name or a name the study has. It holds the structure as every
// dialog does and notes what the program's flags were when it accepted.
#include <memory>
#include <string>
#include <vector>

#include "macros/FicheroParametrosDialogo.h"
#include "macros/Macro.h"
#include "macros/PasosDialogo.h"
#include "macros/RegistroDialogos.h"
#include "shell/ShellServices.h"
#include "study/EstudioActual.h"

struct NotasDialogoFalso {
    int creados = 0;
    int vivos = 0;
    int mostrados = 0;
    std::vector<bool> ejecutandoMacros;
    std::vector<bool> reproduciendoHistorico;
    std::vector<int> clases;
};

inline NotasDialogoFalso& Notas() {
    static NotasDialogoFalso notas;
    return notas;
}

class CrearVariableFalso : public DialogoReproducible {
public:
    explicit CrearVariableFalso(const ContextoDialogo& c) {
        ++Notas().creados;
        ++Notas().vivos;
        Notas().clases.push_back(c.clase);
        BloquearEstructura();
    }
    ~CrearVariableFalso() override { --Notas().vivos; }

    bool AbrirInformacion(const std::string& fichero) override {
        LectorParametros l;
        if (!l.Abrir(fichero, "Crear variable") ||
            !l.LeerCabecera("Crear variable", "El fichero no contiene información de crear variable", "Crear variable"))
            return false;
        return l.LeerLineaNoVacia(nombre_);
    }
    bool Aceptar() override {
        Notas().ejecutandoMacros.push_back(EjecutandoMacros());
        Notas().reproduciendoHistorico.push_back(ReproduciendoHistorico());
        if (IndiceVariable(nombre_) >= 0) {
            MostrarError("La variable a crear debe ser nueva", "Crear variable");
            return false;
        }
        CrearVariable(nombre_, 1);
        GrabarPasoDialogo(Texto(nombre_), "crevar");
        AgregarAccionDialogo(200, "Crear variable", Texto(nombre_));
        return true;
    }
    bool Mostrar() override {
        ++Notas().mostrados;
        return false;
    }
    static std::string Texto(const std::string& nombre) {
        EscritorParametros e("Crear variable");
        e.Linea(nombre);
        return e.Texto();
    }

private:
    std::string nombre_;
};

inline FabricaDialogo FabricaFalsa() {
    return [](const ContextoDialogo& c) { return std::make_unique<CrearVariableFalso>(c); };
}
