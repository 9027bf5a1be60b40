#include "shell/ui/TiposFichero.h"

#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>

#include "shell/ui/Traductor.h"

namespace {

std::vector<TipoFichero>& Registro() {
    static std::vector<TipoFichero> tipos;
    return tipos;
}

}  // namespace

std::vector<TipoFichero> TiposFichero() {
    std::vector<TipoFichero> tipos = Registro();
    std::stable_sort(tipos.begin(), tipos.end(),
                     [](const TipoFichero& a, const TipoFichero& b) { return a.posicion < b.posicion; });
    return tipos;
}

const TipoFichero* TipoFicheroDe(const QString& nombre, bool exportar, const QString& filtro) {
    const QString ext = QFileInfo(nombre).suffix().toLower();
    const TipoFichero* primero = nullptr;
    for (const TipoFichero& t : Registro()) {
        if (!(exportar ? bool(t.exportar) : bool(t.abrir)) || !t.extensiones.contains(ext)) continue;
        if (!filtro.isEmpty() && Tr(t.filtro) == filtro) return &t;
        if (!primero) primero = &t;
    }
    return primero;
}

QString FiltrosTiposFichero(bool exportar) {
    QStringList filtros;
    for (const TipoFichero& t : TiposFichero())
        if (exportar ? bool(t.exportar) : bool(t.abrir)) filtros << Tr(t.filtro);
    return filtros.join(QStringLiteral(";;"));
}

void SufijoDelFiltro(QFileDialog& dialogo, const QString& porDefecto) {
    QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&dialogo, porDefecto](const QString& filtro) {
        QString sufijo = porDefecto;
        for (const TipoFichero& t : Registro())
            if (t.exportar && Tr(t.filtro) == filtro && !t.extensiones.isEmpty()) sufijo = t.extensiones.front();
        dialogo.setDefaultSuffix(sufijo);
    });
}

RegistroTipoFichero::RegistroTipoFichero(TipoFichero tipo) {
    static int siguiente = 0;
    id_ = ++siguiente;
    tipo.id = id_;
    Registro().push_back(std::move(tipo));
}

RegistroTipoFichero::~RegistroTipoFichero() {
    std::erase_if(Registro(), [this](const TipoFichero& t) { return t.id == id_; });
}
