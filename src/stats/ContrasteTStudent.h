#pragma once
// "Pruebas de significación" without its window: the Student t contrast
// tables of column variables by rows (with their bases), in one of three
// modes (1 vertical percentages, 2 means in independent samples, 3 means in
// dependent samples), the settings text, the checks and the run, one table
// per calculation-group pass, each shown or stored as the study's table
// destination says.
#include <optional>
#include <string>

#include "tabulation/DialogoTablaBasica.h"
#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloContrasteTStudentDialogo = "Pruebas de significación";
inline constexpr const char* kCabeceraContrasteTStudent = "Contraste T-Student";

const TDescriptorDialogo& DescriptorContrasteTStudent();

// The header of a mode: "Contraste T-Student " + 1, 2 or 3, else without number.
std::string CabeceraContrasteTStudent(int modo);
// The mode a header names: 1 to 3, 0 for the header without number, -1 for
// a text that is none of them.
int ModoDeCabeceraContrasteTStudent(const std::string& cabecera);

class TContrasteTStudent : public TDialogoMarco {
public:
    explicit TContrasteTStudent(int modo);

    int Modo() const { return modo_; }
    // A new mode, with the choices it sets (a replay of the history takes
    // the mode of the file's header).
    void FijarModo(int modo);
    // Means (else vertical percentages); with percentages the samples are
    // always independent.
    bool Medias = false;
    bool Dependientes = false;
    bool Independientes() const { return !Medias || !Dependientes; }
    TDefinicionTablaBasica Definicion{};
    // The mode of the last header read.
    int ModoLeido() const { return modoLeido_; }

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    int modo_;
    int modoLeido_ = 0;
};
