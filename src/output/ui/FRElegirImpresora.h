#pragma once
// "Impresora": where a print goes, among the system's printers and the PDF
// printer that is always there ("PDF", whose file is asked next).
#include <QDialog>
#include <QStringList>

class QComboBox;

class TFormElegirImpresora : public QDialog {
    Q_OBJECT
public:
    // elegida: the entry shown first; the first printer when it is not listed.
    TFormElegirImpresora(QWidget* owner, const QStringList& impresoras, const QString& elegida);

    QComboBox* comboImpresoras() const { return combo_; }
    // The chosen printer's name, "PDF" for the PDF printer.
    QString Elegida() const;

private:
    QComboBox* combo_;
};
