/*
 * Walks a form's object tree and hands each translatable text to a visitor as a property name, a
 * reader and a writer; the Spanish original stays on the object as a dynamic property under that
 * name. TraducirFormulario and TextosTraducibles share this walk, the first writing the
 * dictionary's text back, the second only collecting. AplicarIdioma loads the catalogues and does
 * not start the walk itself. The scheme relies on the first visit finding each text still in
 * Spanish.
 */
#include "shell/ui/Traductor.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>
#include <QTranslator>
#include <QToolButton>
#include <QTreeWidget>
#include <QVariant>
#include <QWidget>
#include <functional>

#include "shell/TextosIdioma.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "study/Workspace.h"

namespace {

// Qt's catalogues of the distribution ("qtbase_es.qm"); a language without
// one of its own takes its nearest (Portuguese the Brazilian one).
QTranslator& TraductorQt() {
    // QCoreApplication keeps only a pointer to an installed translator, so this one lives for the
    // whole run and is reloaded at each change of language.
    static QTranslator traductor;
    return traductor;
}

void CargarCatalogoQt(const std::string& codigo) {
    QTranslator& traductor = TraductorQt();
    // Taken out before load discards its contents. When load finds no catalogue the translator
    // stays out and empty, which CatalogoQt reports as an empty path.
    QCoreApplication::removeTranslator(&traductor);
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale idioma(QString::fromStdString(codigo));
    if (traductor.load(idioma, QStringLiteral("qtbase"), QStringLiteral("_"), carpeta))
        QCoreApplication::installTranslator(&traductor);
}

}  // namespace

void AplicarIdioma(const std::string& codigo) {
    CargarIdiomaInterfaz(CarpetaIdiomas().toStdString(), codigo);
    // From here on IdiomaInterfaz() is used instead of codigo, because the load above may have
    // fallen back to Spanish; that load must therefore come first.
    CargarTextosIdioma(IdiomaInterfaz());
    CurrentWorkspace().Regional = RegionalProfile::ForLanguage(IdiomaInterfaz());
    CargarCatalogoQt(IdiomaInterfaz());
}

QString CatalogoQt() { return TraductorQt().isEmpty() ? QString() : TraductorQt().filePath(); }

QString Tr(const QString& espanol) { return QString::fromStdString(Traducir(espanol.toStdString())); }

QString TrMensaje(const QString& espanol) {
    return QString::fromStdString(TraducirMensaje(espanol.toStdString()));
}

namespace {

// One translatable property of an object: a name under which the Spanish text
// is kept, how to read it and how to write it.
using Lector = std::function<QString()>;
using Escritor = std::function<void(const QString&)>;
using Visita = std::function<void(QObject*, const char*, const Lector&, const Escritor&)>;

void VisitarTextosPropios(QObject* objeto, const Visita& visita) {
    if (auto* w = qobject_cast<QWidget*>(objeto)) {
        // Docked panels and MDI children are not windows for isWindow(), so they are tested by
        // class; the titles of other child widgets are skipped.
        if (w->isWindow() || qobject_cast<QDockWidget*>(w) || qobject_cast<QMdiSubWindow*>(w))
            visita(w, "esTitulo", [w] { return w->windowTitle(); }, [w](const QString& t) { w->setWindowTitle(t); });
        visita(w, "esAyuda", [w] { return w->toolTip(); }, [w](const QString& t) { w->setToolTip(t); });
    }
    if (auto* b = qobject_cast<QAbstractButton*>(objeto))
        visita(b, "esTexto", [b] { return b->text(); }, [b](const QString& t) { b->setText(t); });
    if (auto* l = qobject_cast<QLabel*>(objeto))
        visita(l, "esTexto", [l] { return l->text(); }, [l](const QString& t) { l->setText(t); });
    if (auto* g = qobject_cast<QGroupBox*>(objeto))
        visita(g, "esTexto", [g] { return g->title(); }, [g](const QString& t) { g->setTitle(t); });
    if (auto* m = qobject_cast<QMenu*>(objeto))
        visita(m, "esTexto", [m] { return m->title(); }, [m](const QString& t) { m->setTitle(t); });
    if (auto* a = qobject_cast<QAction*>(objeto)) {
        visita(a, "esTexto", [a] { return a->text(); }, [a](const QString& t) { a->setText(t); });
        visita(a, "esAyuda", [a] { return a->statusTip(); }, [a](const QString& t) { a->setStatusTip(t); });
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(objeto)) {
        // Tabs, combo items and tree nodes are keyed by position (esPestana0, esPestana1), so
        // their order must stay the same once visited, or a kept text would land on a neighbour.
        // The name's buffer only has to last for the call, as setProperty keeps its own copy.
        for (int i = 0; i < tabs->count(); ++i) {
            const QByteArray nombre = "esPestana" + QByteArray::number(i);
            visita(tabs, nombre.constData(), [tabs, i] { return tabs->tabText(i); },
                   [tabs, i](const QString& t) { tabs->setTabText(i, t); });
        }
    }
    if (auto* combo = qobject_cast<QComboBox*>(objeto); combo && !combo->isEditable()) {
        for (int i = 0; i < combo->count(); ++i) {
            const QByteArray nombre = "esElemento" + QByteArray::number(i);
            visita(combo, nombre.constData(), [combo, i] { return combo->itemText(i); },
                   [combo, i](const QString& t) { combo->setItemText(i, t); });
        }
    }
    // Only the first column of the top-level items is covered; nested items keep their texts.
    if (auto* arbol = qobject_cast<QTreeWidget*>(objeto)) {
        for (int i = 0; i < arbol->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = arbol->topLevelItem(i);
            const QByteArray nombre = "esNodo" + QByteArray::number(i);
            visita(arbol, nombre.constData(), [item] { return item->text(0); },
                   [item](const QString& t) { item->setText(0, t); });
        }
    }
}

// Objects marked "sinTraducir" (file names, numbered captions, status texts)
// keep their own texts; their children are still visited.
// Qt's own parts (the system menu of a child window, the buttons that show an
// action) are left alone; the action itself is translated.
bool PropioDeQt(QObject* objeto) {
    // qobject_cast accepts null, so an object without a parent simply does not match here.
    if (qobject_cast<QMdiSubWindow*>(objeto->parent()) && (qobject_cast<QMenu*>(objeto) || qobject_cast<QAction*>(objeto)))
        return true;
    auto* boton = qobject_cast<QToolButton*>(objeto);
    return boton && boton->defaultAction();
}

void VisitarTextos(QObject* objeto, const Visita& visita) {
    // Returning here leaves out the whole subtree, while sinTraducir holds back only the object's
    // own texts.
    if (PropioDeQt(objeto)) return;
    if (!objeto->property("sinTraducir").toBool()) VisitarTextosPropios(objeto, visita);
    // children() is the object's live list, so a visit must not add or remove children while the
    // loop runs.
    for (QObject* hijo : objeto->children()) VisitarTextos(hijo, visita);
}

// The Spanish text kept on the object, taken from the property the first time.
QString Espanol(QObject* objeto, const char* nombre, const Lector& leer) {
    const QVariant guardado = objeto->property(nombre);
    // The first reading is final: a text the program sets later is replaced by the translation of
    // the kept one, unless the object is marked sinTraducir. An empty first reading is kept too,
    // and TraducirFormulario then writes nothing.
    if (guardado.isValid()) return guardado.toString();
    const QString texto = leer();
    objeto->setProperty(nombre, texto);
    return texto;
}

}  // namespace

void TraducirFormulario(QWidget* formulario) {
    VisitarTextos(formulario, [](QObject* o, const char* nombre, const Lector& leer, const Escritor& escribir) {
        const QString es = Espanol(o, nombre, leer);
        if (!es.isEmpty()) escribir(Tr(es));
    });
}

// Reads through Espanol, so it fixes the Spanish texts on the objects just as a translation does;
// repeated texts appear once, in order of first visit.
QStringList TextosTraducibles(QWidget* formulario) {
    QStringList textos;
    VisitarTextos(formulario, [&textos](QObject* o, const char* nombre, const Lector& leer, const Escritor&) {
        const QString es = Espanol(o, nombre, leer);
        if (!es.isEmpty() && !textos.contains(es)) textos.append(es);
    });
    return textos;
}
