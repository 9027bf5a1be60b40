/*
 * Gives each results test a new study and document in a folder of its own, with a view and a shell
 * that record calls for the test to look at. SetUp builds them in order and TearDown drops the
 * document before deleting the folder.
 */
#pragma once
// The set-up of the results tests: a current study in a fresh workspace, a
// private temporary folder, a recording shell and a view that records what
// the document asks of the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "output/DocumentoResultados.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"
#include "shell/RecordingShell.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

struct VistaGrabada : VistaResultados {
    void PaginaRefrescada(const std::string& texto, std::size_t desde) override {
        paginas.push_back(texto);
        desdes.push_back(desde);
    }
    void MostrarVentana() override { ++mostrada; }
    void TraerAlFrente(bool maximizar) override { frentes.push_back(maximizar); }
    void AgregarNodo(const std::string& texto, int indice) override { nodos.emplace_back(texto, indice); }
    void ArbolResultados(const std::vector<NodoResultado>& n) override {
        arbol = n;
        ++arboles;
    }
    std::vector<std::string> paginas;
    std::vector<std::size_t> desdes;
    int mostrada = 0;
    std::vector<bool> frentes;
    std::vector<std::pair<std::string, int>> nodos;
    std::vector<NodoResultado> arbol;
    int arboles = 0;
};

class ResultadosPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the real name over the X's in place, so the string must be writable and
        // holds the folder's path afterwards.
        std::string plantilla = (std::filesystem::temp_directory_path() / "resultados-XXXXXX").string();
        ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
        carpeta_ = plantilla;
        FijarCarpetaTemporal(tempfolder::CreatePrivateFolder(carpeta_));
        CrearEstudio();
        doc_ = std::make_unique<DocumentoResultados>();
        doc_->FijarVista(&vista_);
    }
    void TearDown() override {
        // The document goes first, while its view and its temporary folder still exist.
        doc_.reset();
        FijarCarpetaTemporal("");
        std::filesystem::remove_all(carpeta_);
    }
    DocumentoResultados& Doc() { return *doc_; }
    // The text between the initial part and the closing.
    std::string Cuerpo() const {
        const std::string inicial = DocumentoInicial();
        const std::string& t = doc_->Texto();
        // The initial text already ends with the closing, so the body starts that many characters
        // before its end.
        const std::size_t desde = inicial.size() - DocumentoResultados::kCierre.size();
        return t.substr(desde, t.size() - DocumentoResultados::kCierre.size() - desde);
    }
    std::string Leer(const std::string& fichero) const {
        std::string bytes;
        files::ReadWholeFile(fichero, bytes);
        return bytes;
    }

    std::string carpeta_;
    ScopedWorkspace ws_;
    RecordingShell shell_;
    // Keep this after shell_: members are built in order and destroyed in reverse, so the shell
    // outlives its use here.
    ScopedShell scoped_{shell_};
    VistaGrabada vista_;
    std::unique_ptr<DocumentoResultados> doc_;
};
