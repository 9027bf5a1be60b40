#pragma once
// "Propiedades de variable": a read-only view of one variable's name, type,
// extra text, group, length, decimals and codes. Dialogs open it from their
// "Enseña propiedades" buttons, once for each selected variable:
//   TformProVar::Mostrar(this, EstudioActual(), indices);
#include <vector>

#include "shell/ui/Dialogo.h"

class QLabel;
class QLineEdit;
class TEstudi;
class TStringGrid;

class TformProVar : public TDialogo {
    Q_OBJECT
public:
    // indice: the variable's 0-based index in the study.
    TformProVar(QWidget* owner, const TEstudi& estudio, int indice);

    // One viewer after another, modally, for each index.
    static void Mostrar(QWidget* owner, const TEstudi& estudio, const std::vector<int>& indices);

    int TipoDato() const { return tipoDato_; }
    int TipoVisual() const { return tipoVisual_; }
    QLineEdit* EditNombre() const { return nombre_; }
    QLineEdit* EditTipo() const { return tipo_; }
    QLineEdit* EditTexto() const { return texto_; }
    QLineEdit* EditGrupo() const { return grupo_; }
    QLineEdit* EditCampo() const { return campo_; }
    QLineEdit* EditDecimales() const { return decimales_; }
    TStringGrid* GridCod() const { return grid_; }

    void FormShow();
    void EditTEEnter();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    int tipoDato_ = 0;
    int tipoVisual_ = 0;
    QLabel* imagen_;
    QLineEdit* nombre_;
    QLineEdit* tipo_;
    QLineEdit* texto_;
    QLineEdit* grupo_;
    QLabel* etiCampo_;
    QLineEdit* campo_;
    QLabel* etiDecimales_;
    QLineEdit* decimales_;
    TStringGrid* grid_;
};
