#pragma once
// "Abrir estudio SPSS", the manual road: the syntax to run in SPSS, the
// dictionary listing and the tab-separated data saved from it, and the study
// they make, shown variable by variable with its codes and saved on demand.
#include <QString>
#include <functional>
#include <memory>

#include "shell/ui/Dialogo.h"
#include "study/Estudi.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TImageListBox;
class TStringGrid;

// Answers a file name for the open (false) or the save dialog; empty when cancelled.
using SelectorTrevo = std::function<QString(bool guardar)>;

class TFormTrevo : public TDialogo {
    Q_OBJECT
public:
    explicit TFormTrevo(QWidget* owner, SelectorTrevo selector = {});

    // The study the dialog builds.
    TEstudi& EstudioSPSS() { return *estudio_; }
    void btnCopiarClick();
    void sbStrClick();
    void sbDatosClick();
    void btnImportarClick();
    void btnExportarClick();
    void ListVarChange();

    QPlainTextEdit* memoSpss() const { return memoSpss_; }
    QLineEdit* edFichStr() const { return edFichStr_; }
    QLineEdit* edFichDatos() const { return edFichDatos_; }
    QComboBox* cmbVer() const { return cmbVer_; }
    QGroupBox* GroupImp() const { return groupImp_; }
    TImageListBox* ListVar() const { return listVar_; }
    TStringGrid* TablaCod() const { return tablaCod_; }
    QPushButton* btnImportar() const { return btnImportar_; }
    QPushButton* btnExportar() const { return btnExportar_; }

private:
    QWidget* CrearFicheros();
    QString Pedir(bool guardar);
    void LlenarVariables();

    SelectorTrevo selector_;
    std::unique_ptr<TEstudi> estudio_;
    QPlainTextEdit* memo1_;
    QPlainTextEdit* memoSpss_;
    QPushButton* btnCopiar_;
    QLineEdit* edFichStr_;
    QLineEdit* edFichDatos_;
    QComboBox* cmbVer_;
    QGroupBox* groupImp_;
    TImageListBox* listVar_;
    TStringGrid* tablaCod_;
    QPushButton* btnImportar_;
    QPushButton* btnExportar_;
    QPushButton* bitBtn1_;
};
