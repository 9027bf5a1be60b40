#pragma once
// "Gestión de tablas": the table's title, total switches and decimals; the
// header blocks of the banner or the stub and the cells of the chosen block,
// reordered by dragging; a block's variable texts, code labels, base text,
// decimals and page break and a cell's visibility ("Aplicar"). "Aplicar" and
// the moves change the table at once; "Cancelar" after them still answers OK
// so that the window shows them. The work is engine code (tables/GestionTabla.h).
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;
class TTabulacion;

class TFormGesTabla : public QDialog {
    Q_OBJECT
public:
    TFormGesTabla(QWidget* owner, TTabulacion& tabla);

    bool Cambiado() const { return cambiado_; }
    void FormShow();
    void ListBoxCabClick();
    void ListBoxSubCabClick();
    void btnAplicarClick();
    void btnAceptarClick();
    void btnCancelClick();
    void btnMosTabClick();
    // The moves that dragging makes: a block or a cell from one line to another.
    void MoverBloque(int desde, int hasta);
    void MoverCelda(int desde, int hasta);

    QLineEdit* EditNomTab() const { return nomTab_; }
    QListWidget* ListBoxCab() const { return cab_; }
    QListWidget* ListBoxSubCab() const { return subCab_; }
    QListWidget* ListBoxCod() const { return cod_; }
    QRadioButton* Filas() const { return filas_; }
    QGroupBox* GroupInfoCab() const { return info_; }
    QLineEdit* EditNomVar() const { return nomVar_; }
    QLineEdit* EditNomBas() const { return nomBas_; }
    QCheckBox* CheckVis() const { return vis_; }
    QCheckBox* CheckSalPag() const { return salPag_; }

private:
    bool Columnas() const;
    void ListBoxCodDblClick();
    void Arrastrado(QListWidget* lista, int desde, int hasta);

    TTabulacion& tabla_;
    bool cambiado_ = false;
    QLineEdit* nomTab_;
    QCheckBox* eliColTot_;
    QCheckBox* eliFilTot_;
    QCheckBox* eliInfBas_;
    QSpinBox* decEstTab_;
    QSpinBox* decPorTab_;
    QListWidget* cab_;
    QListWidget* subCab_;
    QRadioButton* columnas_;
    QRadioButton* filas_;
    QGroupBox* info_;
    QLineEdit* nomVar_;
    QLabel* tipo_;
    QLineEdit* teVar_;
    QLineEdit* aliasVar_;
    QListWidget* cod_;
    QCheckBox* mosNom_;
    QCheckBox* mosTe_;
    QLineEdit* nomBas_;
    QLabel* pon_;
    QSpinBox* decEst_;
    QSpinBox* decPor_;
    QCheckBox* salPag_;
    QCheckBox* vis_;
};

// "Cabecera de tabulación": the result matrix under its header descriptions.
class TFormTablaCab : public QDialog {
    Q_OBJECT
public:
    TFormTablaCab(QWidget* owner, const TTabulacion& tabla);
};
