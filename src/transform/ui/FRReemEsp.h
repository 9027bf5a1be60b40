#pragma once
// "Sustituir" and "Filtrar": the variables to choose from and the chosen
// ones, the replacement texts and the condition with its logical calculator;
// the settings text and the accept are the engine's (transform/ReemEsp.h).
// "Filtrar" is shown without waiting and holds the busy flag while open.
#include <string>
#include <vector>

#include "transform/ReemEsp.h"
#include "transform/ui/DialogoTransformacion.h"

class QLineEdit;
class QVBoxLayout;
class TImageListBox;

class TDialogoVariablesReemplazo : public TDialogoTransformacion {
    Q_OBJECT
public:
    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnDerClick();
    void btnIzqClick();
    void btnCalcClick();
    void btnAceptarClick();

    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxVarUnir() const { return listboxVarUnir_; }
    QLineEdit* editFiltro() const { return editFiltro_; }

protected:
    // motor is the derived dialog's, not built yet: it is only kept here.
    TDialogoVariablesReemplazo(QWidget* owner, const TDescriptorDialogo& descriptor, TVariablesReemplazo& motor,
                            const QString& nombre, int ayuda, Opciones opciones, std::vector<int> candidatas,
                            const char* rotuloCondicion);
    // The dialog's own fields, between the lists and the condition.
    QVBoxLayout* Campos() const { return campos_; }
    // The engine's settings shown, and read back from the controls.
    virtual void Mostrar();
    virtual void Tomar();
    // "Restablecer": both lists as at creation.
    void RestablecerListas();

private:
    TVariablesReemplazo& motor_;
    std::vector<int> candidatas_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxVarUnir_;
    QLineEdit* editFiltro_;
    QVBoxLayout* campos_;
};

class TformReemEsp : public TDialogoVariablesReemplazo {
    Q_OBJECT
public:
    explicit TformReemEsp(QWidget* owner);
    void btnRestClick();
    void btnSelDatClick();
    QLineEdit* Campo(const char* nombre) const;
    const TReemEsp& Sustitucion() const { return motor_; }

protected:
    void Mostrar() override;
    void Tomar() override;

private:
    TReemEsp motor_;
};

class TformReemFiltro : public TDialogoVariablesReemplazo {
    Q_OBJECT
public:
    explicit TformReemFiltro(QWidget* owner);
    void btnRestClick();
    QLineEdit* EditGuion() const { return editGuion_; }

protected:
    void Mostrar() override;
    void Tomar() override;

private:
    TReemFiltro motor_;
    QLineEdit* editGuion_;
};
