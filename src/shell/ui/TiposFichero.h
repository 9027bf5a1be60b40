#pragma once
// The kinds of files that the Open, Save As and Export commands offer beside
// the program's own studies. Each part of the program registers its kinds
// from its own source with a static RegistroTipoFichero; the main window
// builds its file dialogs' filters from them and hands a chosen file to the
// kind its extension names:
//   const RegistroTipoFichero kTexto({.filtro = "Ficheros de texto (*.txt)",
//       .extensiones = {"txt"}, .posicion = 10, .abrir = ...});
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QFileDialog;
class TFormPrinc;

struct TipoFichero {
    QString filtro{};           // the dialog's entry, Spanish: "Estudios SPSS (*.sav)"
    QStringList extensiones{};  // lower case, without the dot
    int posicion = 0;           // entries are sorted by it
    // Brings the file in as the current study; true when it was replaced.
    std::function<bool(TFormPrinc&, const QString&)> abrir{};
    // The file opens beside the current study, which stays open and current.
    bool junto = false;
    // Writes the current study to the file in this kind; true when written.
    std::function<bool(TFormPrinc&, const QString&)> exportar{};
    int id = 0;  // set when registered
};

// Every registered kind, sorted by position.
std::vector<TipoFichero> TiposFichero();
// The kind that opens (or exports) files of the name's extension; null when
// none. Of several such kinds, the one whose translated filter entry is the
// given one, else the first registered.
const TipoFichero* TipoFicheroDe(const QString& nombre, bool exportar, const QString& filtro = QString());
// The translated filter entries of the kinds that open (or export), joined for a file dialog.
QString FiltrosTiposFichero(bool exportar);

// In a save dialog, a name typed without an extension takes the one of the
// chosen kind's entry, or porDefecto for the other entries.
void SufijoDelFiltro(QFileDialog& dialogo, const QString& porDefecto);

class RegistroTipoFichero {
public:
    explicit RegistroTipoFichero(TipoFichero tipo);
    ~RegistroTipoFichero();
    RegistroTipoFichero(const RegistroTipoFichero&) = delete;
    RegistroTipoFichero& operator=(const RegistroTipoFichero&) = delete;

private:
    int id_;
};
