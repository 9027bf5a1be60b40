/*
 * Chooses the kind of passes an analysis makes and calls its work once per pass. The constructor
 * fixes the mode from the study's group switches; Recorrer then hands over to the combination loop
 * or the per-code loop, or makes one plain pass. Each loop turns its group's record list into one
 * byte per record, which Incluye reads by index and RecorrerRegistros uses to filter the walk over
 * the selection. The lists belong to the tabulation's group service, so a guard object in each
 * loop frees them on return or exception.
 */
#include "stats/PasadasGruposCalculo.h"

#include "model/Misc.h"
#include "model/Variable.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/GruposCalculo.h"

namespace {

// What the tabulation's group service built, freed however the passes end.
struct CombinacionesVivas {
    ~CombinacionesVivas() {
        FinCombinacionGrupos();
        LiberarGruposCombinados();
    }
};
struct CapasVivas {
    ~CapasVivas() { LiberarCapas(); }
};

// A null list leaves every mark at 0, so the pass counts no record. With 5 records, the list 1, 3,
// 9 gives 0 1 0 1 0: the 9 is out of range and dropped.
std::vector<char> Marcas(const std::vector<int>* registros) {
    std::vector<char> marcas(static_cast<std::size_t>(NumRegistros()), 0);
    if (registros)
        for (int r : *registros)
            if (r >= 0 && r < static_cast<int>(marcas.size())) marcas[static_cast<std::size_t>(r)] = 1;
    return marcas;
}

}  // namespace

std::string PasadaGrupo::Sufijo(std::string_view apertura, std::string_view igual, std::string_view cierre) const {
    switch (modo_) {
        case ModoPasada::Combinacion: return combinacion_;
        case ModoPasada::PorCodigo:
            return std::string(apertura) + nombre_ + std::string(igual) + etiqueta_ + std::string(cierre);
        case ModoPasada::Simple: break;
    }
    return {};
}

bool PasadaGrupo::Incluye(int registro) const {
    // The plain pass must answer before the bounds test, because its mark vector is empty and
    // would refuse every record.
    if (modo_ == ModoPasada::Simple) return true;
    return registro >= 0 && registro < static_cast<int>(incluidos_.size()) &&
           incluidos_[static_cast<std::size_t>(registro)] != 0;
}

void PasadaGrupo::RecorrerRegistros(const std::function<bool(int)>& visita) const {
    for (bool hay = PrimerSeleccionado(); hay; hay = SiguienteSeleccionado()) {
        const int r = RegistroActual();
        if (Incluye(r) && !visita(r)) return;
    }
}

PasadasGruposCalculo::PasadasGruposCalculo(PrimerModo primero) {
    const bool combinaciones = GruposCalculoCom();
    const bool codigos = GruposCalculoUni();
    // With both switches on, primero decides; with only one on, that one is taken whatever primero
    // says.
    if (combinaciones && (!codigos || primero == PrimerModo::Combinaciones))
        modo_ = ModoPasada::Combinacion;
    else if (codigos)
        modo_ = ModoPasada::PorCodigo;
    else
        modo_ = ModoPasada::Simple;
}

bool PasadasGruposCalculo::Recorrer(const Trabajo& trabajo) const {
    switch (modo_) {
        case ModoPasada::Combinacion: return RecorrerCombinaciones(trabajo);
        case ModoPasada::PorCodigo: return RecorrerCodigos(trabajo);
        case ModoPasada::Simple: break;
    }
    trabajo(PasadaGrupo{});
    return true;
}

bool PasadasGruposCalculo::RecorrerCombinaciones(const Trabajo& trabajo) const {
    const CombinacionesVivas vivas;
    if (!IniciarGruposCombinados()) return false;
    for (int n = 0; n < NumeroCombinacionesGrupos(); ++n) {
        SeleccionarCombinacionGrupos(n);
        PasadaGrupo p;
        p.modo_ = ModoPasada::Combinacion;
        p.codigo_ = -1;
        p.combinacion_ = TextoCombinacionGrupos();
        p.incluidos_ = Marcas(RegistrosCombinacionGrupos());
        const bool seguir = trabajo(p);
        FinCombinacionGrupos();
        // A stop asked for by the work still ends in true; false is kept for combinations that
        // could not be built.
        if (!seguir) break;
    }
    return true;
}

bool PasadasGruposCalculo::RecorrerCodigos(const Trabajo& trabajo) const {
    const CapasVivas vivas;
    for (int v = 0; v < NumVariables(); ++v) {
        const TEntradaVariable* e = VariablePorIndice(v);
        if (!e || !e->Objeto || !e->Objeto->EnGrupoCalculo) continue;
        if (!IniciarCapas(v)) continue;
        for (int c = 0; c < e->Objeto->NumCodigos(); ++c) {
            PasadaGrupo p;
            p.modo_ = ModoPasada::PorCodigo;
            p.variable_ = v;
            p.codigo_ = c;
            p.nombre_ = e->Objeto->Nombre();
            p.etiqueta_ = TMisc::QuitarCircunflejos(e->Objeto->EtiquetaCodigo(c));
            p.incluidos_ = Marcas(RegistrosCapa(v, c));
            if (!trabajo(p)) return true;
        }
        // One variable's lists are freed before the next variable's are started.
        LiberarCapas();
    }
    return true;
}
