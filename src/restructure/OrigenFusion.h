#pragma once
// What the dialogs that pair key variables of the current study with those
// of another study file share: the file read into a study the dialog owns,
// the key names of each side (the two columns of the pairing grid), their
// sections of the settings text and the checks on them in their order.
#include <optional>
#include <string>
#include <vector>

#include "macros/FicheroParametrosDialogo.h"
#include "restructure/EmparejamientoClaves.h"
#include "study/Estudi.h"
#include "transform/MarcoDialogo.h"

// The variables these dialogs list: all but expression and virtual ones.
std::vector<int> CandidatasOrigen(const TEstudi& estudio);

class TOrigenFusion {
public:
    using Candidatas = std::vector<int> (*)(const TEstudi&);
    // candidatas: the variables either side offers as keys.
    explicit TOrigenFusion(Candidatas candidatas = CandidatasOrigen) : candidatas_(candidatas) {}

    std::vector<std::string> ClavesActual{};  // column 0 of the pairing grid
    std::vector<std::string> ClavesFusion{};  // column 1

    const std::string& Fichero() const { return fichero_; }
    const TEstudi& Estudio() const { return estudio_; }
    TEstudi& Estudio() { return estudio_; }
    bool Cargado() const { return cargado_; }
    // Reads the file into the emptied study; one that does not read is said
    // under "Fusionar estudios", leaves the study empty and drops its keys.
    bool Cargar(const std::string& fichero);
    // No keys, no file, an empty study.
    void Vaciar();

    // The key sections: the title, the current keys, an empty line, the file
    // title, the file ("#" for none), the file's keys and an empty line.
    void Escribir(EscritorParametros& e, const char* tituloVariables, const char* tituloArchivo) const;
    // Reads them back: names the study does not offer are skipped, the file
    // is read again before its keys are taken; the keys of a file that did
    // not read stay unread. False after the message of a missing title, under
    // the caption.
    bool Leer(LectorParametros& l, const char* tituloVariables, const char* tituloArchivo, const std::string& titulo);

    // The checks on the keys in their order: none given, counts that differ,
    // a file that is no study file (under tituloExtension), no first key of
    // the file; then a file that did not read and names that are gone. With
    // emparejar the pairs must also be comparable as the merge compares them.
    std::optional<TRechazoDialogo> ComprobarClaves(const std::string& tituloExtension, bool emparejar) const;
    TParesClave Pares() const;

private:
    void LeerNombres(LectorParametros& l, const TEstudi& estudio, std::vector<std::string>& nombres) const;

    Candidatas candidatas_;
    std::string fichero_{};
    TEstudi estudio_;
    bool cargado_ = false;
};
