/*
 * Collects in calculo_.Definicion the variables, bases, codes and options of a probability
 * calculation, then passes them to calculo_ to run. Choosing or removing a variable changes the
 * definition first and then rebuilds the list boxes from it, so row i of a behaviour or frequency
 * box stands for entry i of its list. The target and criterion boxes are instead updated in step
 * with their name lists. Codes are read when their box is left or Enter is pressed there, while
 * the medium and the table option wait until the dialog is accepted.
 */
#include "stats/ui/FRProb.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

// Keeps the order of the entries, on which the match between box rows and list positions depends.
std::vector<int> Indices(const TListaTabula& lista) {
    std::vector<int> v;
    for (const TEntradaTabula& e : lista) v.push_back(e.Item.Variable);
    return v;
}

// A list holding the single value -1 is the mark for an entry without bases, as Anadir writes it;
// {-1} gives false and {3} gives true.
bool ConBases(const TItemTabula& item) { return !(item.Bases.Count() == 1 && item.Bases.Elemento(0) == -1); }

QListWidget* ListaBases(const char* nombre, QWidget* padre, bool multiple) {
    auto* l = new QListWidget(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    l->setProperty("textosLargos", true);
    return l;
}

}  // namespace

TFormProb::TFormProb(QWidget* owner, bool porCodigo)
    : TDialogoTransformacion(owner, DescriptorProbabilidad(), porCodigo ? QStringLiteral("TFormProbMed") : QStringLiteral("TFormProb"),
                             0, {.bloquear = true, .ocupado = false, .soltarOcupado = false}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, false)),
      ListBoxBases_(ListaBases("ListBoxBases", this, true)),
      listboxCom_(ListaVariablesMarco("listboxCom", this, true)),
      ListBoxFrec_(ListaVariablesMarco("ListBoxFrec", this, true)),
      Lbtar_(ListaBases("Lbtar", this, true)),
      LBCrit_(ListaBases("LBCrit", this, true)),
      EditMedio_(new QLineEdit(this)),
      Editcod_(new QLineEdit(this)),
      CheckTab_(new QCheckBox(QStringLiteral("Ver datos en tabla"), this)) {
    // Has to be set before Montar, which reads it to decide whether the medium box is shown.
    calculo_.Definicion.porCodigo = porCodigo;
    setObjectName(porCodigo ? QStringLiteral("TFormProbMed") : QStringLiteral("TFormProb"));
    setWindowTitle(QString::fromUtf8(kTituloProbabilidad));
    Montar();
    LlenarVariables();
    // Bases are added in study order and the box is not changed afterwards, so a row number is
    // also the base index; AsignarBases relies on that.
    for (int b = 0; b < EstudioActual().NumBases(); ++b)
        ListBoxBases_->addItem(QString::fromStdString(EstudioActual().NombreBase(b)));
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TFormProb::Montar() {
    EditMedio_->setObjectName(QStringLiteral("EditMedio"));
    Editcod_->setObjectName(QStringLiteral("Editcod"));
    CheckTab_->setObjectName(QStringLiteral("CheckTab"));
    CheckTab_->setChecked(true);
    MayusculasAlTeclear(*EditMedio_);
    MayusculasAlTeclear(*Editcod_);
    // The filter lets the dialog see Enter and Escape before these boxes do.
    EditMedio_->installEventFilter(this);
    Editcod_->installEventFilter(this);
    connect(Editcod_, &QLineEdit::editingFinished, this, &TFormProb::EditcodExit);
    struct Flechas {
        const char* derecha;
        const char* izquierda;
        void (TFormProb::*elegir)();
        void (TFormProb::*quitar)();
    };
    // The four arrays that follow are read with the same index k: behaviour, frequencies, target,
    // criterion. A change of order in one has to be made in the others, or a box would get another
    // one's buttons or title.
    const Flechas flechas[] = {{"botodreta1", "botoesq1", &TFormProb::botodreta1Click, &TFormProb::botoesq1Click},
                               {"botodreta2", "botoesq2", &TFormProb::botodreta2Click, &TFormProb::botoesq2Click},
                               {"botodreta3", "botoesq3", &TFormProb::botodreta3Click, &TFormProb::botoesq3Click},
                               {"botodreta4", "botoesq4", &TFormProb::botodreta4Click, &TFormProb::botoesq4Click}};
    QWidget* destinos[] = {listboxCom_, ListBoxFrec_, Lbtar_, LBCrit_};
    const char* titulos[] = {"Comportamiento", "Frecuencias", "Target", "Criterio"};
    const char* grupos[] = {"grpCom", "grpFrec", "grpTarget", "grpCriterio"};
    auto* derecha = new QVBoxLayout;
    for (int k = 0; k < 4; ++k) {
        QPushButton* d = controles::Boton(flechas[k].derecha, ">", this);
        QPushButton* i = controles::Boton(flechas[k].izquierda, "<", this);
        connect(d, &QPushButton::clicked, this, flechas[k].elegir);
        connect(i, &QPushButton::clicked, this, flechas[k].quitar);
        auto* fila = new QHBoxLayout;
        fila->addLayout(ColumnaFlechas(d, i));
        fila->addWidget(EnmarcarControl(grupos[k], titulos[k], destinos[k], this), 1);
        derecha->addLayout(fila, 1);
    }
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 2);
    izquierda->addWidget(EnmarcarControl("grpBases", "Condiciones", ListBoxBases_, this), 1);
    auto* campos = new QHBoxLayout;
    if (!calculo_.Definicion.porCodigo) {
        campos->addWidget(controles::Etiqueta("Medio", this));
        campos->addWidget(EditMedio_, 1);
    } else {
        // The box exists in both variants, because BtnAccClick and the event filter use it; by
        // code it is just hidden and its text stays empty unless set from code.
        EditMedio_->hide();
    }
    campos->addWidget(controles::Etiqueta("Códigos", this));
    campos->addWidget(Editcod_, 1);
    campos->addWidget(CheckTab_);
    auto* listas = new QHBoxLayout;
    listas->addLayout(izquierda, 1);
    listas->addLayout(derecha, 1);
    QPushButton* abrir = BotonDialogo("Abrir información", "botoObrir", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "botoGuardar", this, true);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(campos);
    columna->addLayout(BarraAceptar(this, {abrir, guardar}));
    ConectarBarraAceptar(this, [this] { BtnAccClick(); });
    connect(abrir, &QPushButton::clicked, this, [this] { btnAbrirClick([](const std::string&) {}); });
    connect(guardar, &QPushButton::clicked, this, [this] { btnGuardarClick([](const std::string&) {}); });
    resize(760, 600);
}

// Returning true stops the key there, so neither the line edit nor the dialog acts on it. Escape
// is swallowed in both boxes and Enter in the medium box; Enter in the codes box reads the codes
// instead of reaching the dialog's default button.
bool TFormProb::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && (objeto == EditMedio_ || objeto == Editcod_)) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Escape || (objeto == EditMedio_ && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)))
            return true;
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            EditcodExit();
            return true;
        }
    }
    return TDialogoTransformacion::eventFilter(objeto, evento);
}

// Offers the variables that are in neither list, so one variable cannot be chosen twice or for
// both roles. With five variables, 3 as behaviour and 1 as frequency, the box offers 0, 2 and 4.
void TFormProb::LlenarVariables() {
    std::vector<int> libres;
    const std::vector<int> com = Indices(calculo_.Definicion.comportamiento);
    const std::vector<int> frec = Indices(calculo_.Definicion.frecuencias);
    for (int v = 0; v < EstudioActual().NumVariables(); ++v)
        if (std::find(com.begin(), com.end(), v) == com.end() && std::find(frec.begin(), frec.end(), v) == frec.end())
            libres.push_back(v);
    controles::LlenarListaVariables(listboxVar_, libres);
    controles::LlenarListaVariables(listboxCom_, com);
    controles::LlenarListaVariables(ListBoxFrec_, frec);
    // The boxes have just been refilled, so the marks for entries with bases must be written
    // again.
    ActualizarTextos();
}

// Rewrites each row from the variable's name rather than adding to the text present, so repeated
// calls do not pile up marks.
void TFormProb::ActualizarTextos() {
    const auto poner = [](TImageListBox& caja, const TListaTabula& lista, const char* marca) {
        // Stops at the shorter of box and list, so neither is read past its end if their sizes
        // differ.
        for (int i = 0; i < caja.count() && i < static_cast<int>(lista.size()); ++i) {
            const TEntradaTabula& e = lista[static_cast<std::size_t>(i)];
            const std::string nombre = EstudioActual().NombreVariable(e.Item.Variable);
            caja.item(i)->setText(QString::fromStdString(
                ConBases(e.Item) ? nombre + "  (" + Traducir(marca) + ")" : nombre));
        }
    };
    poner(*listboxCom_, calculo_.Definicion.comportamiento, "Filtro");
    poner(*ListBoxFrec_, calculo_.Definicion.frecuencias, "Base");
}

void TFormProb::Anadir(TListaTabula& lista, bool comportamiento) {
    QListWidgetItem* elegido = listboxVar_->currentItem();
    // An item can remain current after it has been deselected, so both conditions are tested
    // before it counts as chosen.
    if (!elegido || !elegido->isSelected()) return;
    const int v = elegido->data(Qt::UserRole).toInt();
    TEntradaTabula e;
    e.Texto = EstudioActual().NombreVariable(v);
    e.Item.Variable = v;
    const TVariable* variable = EstudioActual().Variable(v);
    // A frequency entry starts with the variable's own bases when it has some. Behaviour entries,
    // and variables without bases, get the single -1 that ConBases recognises.
    if (!comportamiento && variable && variable->NumBases() > 0) TIntegerList::CopiarEn(variable->Bases(), e.Item.Bases);
    else e.Item.Bases.Anadir(-1);
    // Codes already read are dropped when another behaviour variable joins the list.
    if (comportamiento) calculo_.Definicion.codigos.clear();
    lista.push_back(std::move(e));
    LlenarVariables();
}

// Copies the unselected entries into a new list by row number, then refills the boxes; the removed
// variables become available again through LlenarVariables.
void TFormProb::Quitar(TListaTabula& lista, TImageListBox& caja) {
    TListaTabula quedan;
    for (int i = 0; i < caja.count() && i < static_cast<int>(lista.size()); ++i)
        if (!caja.item(i)->isSelected()) quedan.push_back(lista[static_cast<std::size_t>(i)]);
    lista = std::move(quedan);
    LlenarVariables();
}

void TFormProb::AsignarBases(bool target) {
    TListaTabula& lista = target ? calculo_.Definicion.comportamiento : calculo_.Definicion.frecuencias;
    // The selected bases are attached to the first entry of the list, so an empty list is refused
    // before front() is reached.
    if (lista.empty()) {
        MostrarError(Traducir(target ? "Debe definir variables de comportamiento" : "Debe definir variables de frecuencia"),
                     Traducir(kTituloMensajesProbabilidad));
        return;
    }
    std::vector<std::string>& nombres = target ? calculo_.Definicion.target : calculo_.Definicion.criterio;
    QListWidget& caja = target ? *Lbtar_ : *LBCrit_;
    TIntegerList bases;
    for (int i = 0; i < ListBoxBases_->count(); ++i) {
        if (!ListBoxBases_->item(i)->isSelected()) continue;
        bases.Anadir(i);
        const std::string nombre = ListBoxBases_->item(i)->text().toStdString();
        // A name already listed is not added again, which keeps the box and the name list at the
        // same length and in the same order, as QuitarBases needs.
        if (std::find(nombres.begin(), nombres.end(), nombre) == nombres.end()) {
            nombres.push_back(nombre);
            caja.addItem(QString::fromStdString(nombre));
        }
    }
    // The new selection replaces the first entry's bases instead of joining them: selecting rows 0
    // and 2 leaves {0, 2}, whatever was there before.
    lista.front().Item.Bases.Clear();
    TIntegerList::CopiarEn(bases, lista.front().Item.Bases);
    ListBoxBases_->clearSelection();
    ListBoxBases_->scrollToTop();
    ActualizarTextos();
}

void TFormProb::QuitarBases(std::vector<std::string>& nombres, QListWidget& caja) {
    // Runs backwards so that removals do not shift the rows still to be checked. The name and the
    // row go together, since both are addressed by the same number.
    for (int i = caja.count() - 1; i >= 0; --i) {
        if (!caja.item(i)->isSelected()) continue;
        nombres.erase(nombres.begin() + i);
        // takeItem gives up the list's ownership of the item, so it has to be deleted here.
        delete caja.takeItem(i);
    }
    caja.scrollToTop();
}

void TFormProb::EditcodExit() {
    // Moving the focus below makes the line edit report that editing has finished, which calls
    // this method again; the flag turns that nested call into a no-op, so the codes are read once
    // and an error is shown once.
    if (leyendoCodigos_) return;
    leyendoCodigos_ = true;
    ListBoxFrec_->setFocus();
    if (const auto fallo = LeerCodigosProbabilidad(Editcod_->text().trimmed().toStdString(), calculo_.Definicion)) {
        MostrarError(*fallo, Traducir(kTituloMensajesProbabilidad));
        // After a failed reading the user is put back in the codes box; after a good one the focus
        // stays on the frequency list.
        Editcod_->setFocus();
    }
    leyendoCodigos_ = false;
}

void TFormProb::BtnAccClick() {
    calculo_.Definicion.medio = EditMedio_->text().toStdString();
    calculo_.Definicion.verTabla = CheckTab_->isChecked();
    // An empty or blank box means no codes, so values left from an earlier reading are cleared
    // before the calculation is accepted.
    if (Editcod_->text().trimmed().isEmpty()) {
        calculo_.Definicion.codigos.clear();
        calculo_.Definicion.codigo.clear();
    }
    calculo_.Aceptar(AccionesInterfaz());
}
