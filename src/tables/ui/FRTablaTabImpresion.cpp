// Printing, preview and the results page of the general tabulation window.
#include <QPlainTextEdit>

#include "output/ui/FRImpTabNue.h"
#include "output/ui/FRVisPreGrid.h"
#include "output/ui/ImprimirRejilla.h"
#include "tables/ConstructorRejilla.h"
#include "tables/MedidorTexto.h"
#include "tables/ui/FREstCelNue.h"
#include "tables/ui/FRTablaTab.h"
#include "tabulation/Tabulacion.h"

PruebasTabla TformTablaTab::Pruebas() const {
    PruebasTabla p;
    p.pruebaT = tabla_->PruebaT;
    p.indicadorJhi = tabla_->IndicadorJhi;
    p.reservaPrueba = tabla_->ReservaPrueba;
    p.ambitoVariable = tabla_->AmbitoVariable != 0;
    p.baseReal = tabla_->BaseReal;
    p.paresPrueba = tabla_->ParesPrueba.Items();
    p.paresContra = tabla_->ParesContra.Items();
    return p;
}

// Counterpart of Pruebas(), used by Version. It writes back the flags and the base but not the two
// pair lists, so code that changes those has to restore them itself. AmbitoVariable passes through
// a bool and comes back as 0 or 1.
void TformTablaTab::FijarPruebas(const PruebasTabla& p) {
    tabla_->PruebaT = p.pruebaT;
    tabla_->IndicadorJhi = p.indicadorJhi;
    tabla_->ReservaPrueba = p.reservaPrueba;
    tabla_->AmbitoVariable = p.ambitoVariable ? 1 : 0;
    tabla_->BaseReal = p.baseReal;
}

// The layout has to belong to the very grid that goes out: construida_'s for the window as shown,
// the freshly built one for a version.
PeticionImpresion TformTablaTab::Peticion(const std::string& titulo, const DisposicionTabla& disposicion,
                                          const PruebasTabla& pruebas) const {
    PeticionImpresion p;
    p.esTabla = true;
    p.listas = disposicion.Listas();
    p.altoFila = 1;
    p.tituloTrabajo = titulo;
    p.ajustarAnchos = true;
    p.centrarPrimera = true;
    p.pagina = TextosPaginaTabla(pruebas);
    return p;
}

TextosPagina TformTablaTab::TextosPaginaTabla(const PruebasTabla& pruebas) const {
    TextosPagina pagina;
    pagina.cabecera = memoCab_->toPlainText().toStdString();
    pagina.alineacionCabecera = tabla_->AlinCabecera;
    pagina.pie = memoPie_->toPlainText().toStdString();
    // Tested on the tests passed in, not on the table's, so each printed version carries the line
    // of its own tests.
    if (pruebas.pruebaT) pagina.pie += LineaPruebaFrecuencias(pruebas);
    pagina.alineacionPie = tabla_->AlinPie;
    return pagina;
}

RejillaTabla TformTablaTab::Version(const VersionImpresion& v, bool combinar) {
    const PruebasTabla antes = Pruebas();
    VistaTabla vista = vista_;
    vista.medidas = v.medidas;
    vista.combinar = combinar;
    // The builder is given the table itself, so the version's test fields stand in it during the
    // call and antes brings the window's back. The view needs no such step because vista is a
    // copy.
    FijarPruebas(v.pruebas);
    // The :: is needed: inside the class the plain name would find the member that refills the
    // window.
    RejillaTabla r = ::LlenarRejilla(*tabla_, vista, OpcionesRejillaActuales(*tabla_), MedidorFijo());
    FijarPruebas(antes);
    return r;
}

void TformTablaTab::ImprimirDirecto() {
    ImprimirGrid(this, construida_.rejilla, Peticion(tabla_->Titulo, construida_.disposicion, Pruebas()));
}

void TformTablaTab::Imprimir(bool& preguntar) {
    if (!vista_.ventanaFrecuencias) {
        ImprimirDirecto();
        return;
    }
    EleccionImpresion e;
    if (!preguntar) {
        EleccionDeMemoria(e);
        // Passing the remembered flag through vista_ lets the later assignment to e.combinados
        // serve both cases.
        vista_.combinar = e.combinados;
    }
    CasillasDeMedidas(e, vista_.medidas, tabla_->IndicadorJhi);
    e.combinados = vista_.combinar;
    if (preguntar) {
        TFormImpTabNue dialogo(this, TituloVentana());
        dialogo.Cargar(e);
        // Marks accepted here go back into dialogo, not into the table, and reach the print
        // through Eleccion(); cancelling dialogo drops them.
        connect(&dialogo, &TFormImpTabNue::MarcasPedidas, &dialogo, [&dialogo] {
            const EleccionImpresion actual = dialogo.Eleccion();
            TFormEstCelNue marcas(&dialogo, nullptr, nullptr, 1, 1, actual.reservaPrueba,
                                  actual.ambitoVariable ? 1 : 0, actual.pruebaT, actual.indicadorJhi);
            if (marcas.exec() == QDialog::Accepted)
                dialogo.FijarPruebas(marcas.PruebaT, marcas.IndicadorJhi, marcas.ReservaPrueba,
                                     marcas.AmbitoVariable == 1);
        });
        if (dialogo.exec() != QDialog::Accepted) return;
        e = dialogo.Eleccion();
        RecordarEleccion(e);
        // preguntar is the caller's variable: once false, a later call with it skips the dialog
        // and takes its choice from memory.
        if (e.aplicarATodas) preguntar = false;
    }
    for (const VersionImpresion& v : PlanImpresion(e, tabla_->Titulo, Pruebas())) {
        const RejillaTabla r = Version(v, e.combinados);
        ImprimirGrid(this, r.rejilla, Peticion(v.titulo, r.disposicion, v.pruebas));
    }
}

void TformTablaTab::VistaPrevia() {
    PeticionImpresion p = Peticion(tabla_->Titulo, construida_.disposicion, Pruebas());
    // Peticion has already put the frequency line in the footer, so the footer is rebuilt from the
    // memo; appending would show two test lines.
    if (tabla_->PruebaT && p.pagina) p.pagina->pie = memoPie_->toPlainText().toStdString() + LineaPruebaVistaPrevia(Pruebas());
    TformVisPreGrid vista(this, construida_.rejilla, p);
    vista.exec();
}

void TformTablaTab::EnviarAResultados() {
    EnviarGridAResultados(construida_.rejilla, Peticion(tabla_->Titulo, construida_.disposicion, Pruebas()));
}
