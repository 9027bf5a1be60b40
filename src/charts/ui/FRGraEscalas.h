#pragma once
// The profile charts of a scales table: the dialog "Gráfico de perfil" that
// chooses the contrast variables (and the total), and the chart window of
// one entry on the chart frame, lines with marks of size 5, help 6.
#include <QDialog>
#include <string>
#include <vector>

#include "charts/GraficoPerfil.h"
#include "charts/ui/MarcoGrafico.h"

class QCheckBox;
class QListWidget;

class TFormGraEscDlg : public QDialog {
    Q_OBJECT

public:
    // escalas: the scale table's variable names.
    TFormGraEscDlg(QWidget* owner, const std::vector<std::string>& escalas);

    QListWidget* ListBoxVar() const { return listBoxVar_; }
    QListWidget* ListBoxCon() const { return listBoxCon_; }
    QCheckBox* TotalCheck() const { return totalCheck_; }
    // The chosen entries in order, the total's last; empty after Cancel.
    const std::vector<std::string>& Elegidas() const { return elegidas_; }

    void btnVarFilClick();
    void btnFilVarClick();
    void OKBtnClick();
    void CancelBtnClick();

private:
    QListWidget* listBoxVar_;
    QListWidget* listBoxCon_;
    QCheckBox* totalCheck_;
    std::vector<std::string> elegidas_;
};

class TformGraEscalas : public MarcoGrafico {
    Q_OBJECT

public:
    // nombre: the entry's display name.
    TformGraEscalas(const PerfilEscalas& perfil, const std::string& nombre, QWidget* parent = nullptr);

    QString TituloVentana() const override;
    // " de perfil de" and the name, after the window's number.
    QString SufijoTitulo() const;

protected:
    std::string TituloFuente() const override { return nombre_; }
    std::string TituloResultados() const override;
    std::string NombreCola() const override { return "Grafico escalas"; }

private:
    std::string nombre_;
};
