/*
 * Checks how a grid is printed, from the copy prepared for the job to the queue that runs the jobs
 * on print threads, and how it is sent in pages to the results. ColaTest gives the queue a factory
 * of test devices, and each device leaves its title and page count in the fixture when its job
 * frees it. InterfazPrueba stores the work that the threads post, and the test's own thread runs
 * it. The queue tests therefore follow one order: install, add, resume, wait and only then read
 * the records. The other tests look at the prepared copy, the pages sent to the results and the
 * reading of page intervals without running a queue.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "ImpresionPrueba.h"
#include "ResultadosPrueba.h"
#include "output/ImpresionRejillas.h"
#include "output/SeleccionPaginas.h"
#include "shell/Arranque.h"

namespace {

// Takes columns first and then rows. Each cell holds its own position, as "c2f1" for column 2 of
// row 1, so a misplaced cell can be recognised.
RejillaTexto Rejilla(int c, int f) {
    RejillaTexto r(c, f, 1, 1);
    for (int y = 0; y < f; ++y)
        for (int x = 0; x < c; ++x) r.PonerCelda(x, y, "c" + std::to_string(x) + "f" + std::to_string(y));
    return r;
}

// The interface thread of the tests: work posted by the print threads waits
// here until the test runs it.
class InterfazPrueba {
public:
    void Enviar(std::function<void()> f) {
        // Print threads call this while the test's thread may be emptying the queue, so the list
        // is touched only under the lock.
        std::lock_guard<std::mutex> l(m_);
        tareas_.push_back(std::move(f));
    }
    // Runs what is posted until the queue is empty.
    void Esperar(ColaImpresion& cola) {
        // The limit of 2000 turns of 5 ms, about 10 seconds, keeps a stuck job from hanging the
        // tests: the wait ends and the expectations that follow fail.
        for (int vuelta = 0; vuelta < 2000 && !cola.Vacia(); ++vuelta) {
            std::deque<std::function<void()>> ahora;
            {
                std::lock_guard<std::mutex> l(m_);
                // The tasks are taken out under the lock and run after releasing it. A task may
                // post another one, and locking this mutex again from the same thread would block
                // it.
                ahora.swap(tareas_);
            }
            for (auto& f : ahora) f();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

private:
    std::mutex m_;
    std::deque<std::function<void()>> tareas_;
};

class ColaTest : public ResultadosPrueba {
protected:
    // Both callbacks capture the fixture, so the queue must not outlive it; the tests declare it
    // as a local variable. The first gives the factory of devices, the second the way back to the
    // interface thread.
    void Instalar(ColaImpresion& cola) {
        cola.Instalar(
            [this] {
                return TImpThread::Fabrica([this]() -> std::unique_ptr<DispositivoImpresion> {
                    auto d = std::make_unique<DispositivoPrueba>();
                    std::lock_guard<std::mutex> l(m_);
                    // These are pointers without ownership: the device belongs to the Registro and
                    // dies with it. After a job, what it printed must be read from titulos_ and
                    // paginas_.
                    dispositivos_.push_back(d.get());
                    auto* crudo = d.get();
                    orden_.push_back(crudo);
                    return std::unique_ptr<DispositivoImpresion>(new Registro(std::move(d), *this));
                });
            },
            [this](std::function<void()> f) { interfaz_.Enviar(std::move(f)); });
    }
    // Keeps what each device printed after the job frees it.
    struct Registro : DispositivoImpresion {
        Registro(std::unique_ptr<DispositivoPrueba> d, ColaTest& t) : d_(std::move(d)), t_(t) {}
        // The body runs before the members are destroyed, so the device can still be read here.
        // The lock is needed because the object may be freed on a print thread.
        ~Registro() override {
            std::lock_guard<std::mutex> l(t_.m_);
            t_.titulos_.push_back(d_->titulo_);
            t_.paginas_.push_back(d_->lienzo.paginas.size());
        }
        int PageWidth() const override { return d_->PageWidth(); }
        int PageHeight() const override { return d_->PageHeight(); }
        int PixelesPorPulgadaY() const override { return d_->PixelesPorPulgadaY(); }
        bool Comenzar(const std::string& t) override { return d_->Comenzar(t); }
        bool NuevaPagina() override { return d_->NuevaPagina(); }
        bool Terminar() override { return d_->Terminar(); }
        void Abortar() override { d_->Abortar(); }
        int NumeroPagina() const override { return d_->NumeroPagina(); }
        LienzoImpresion& Lienzo() override { return d_->Lienzo(); }
        std::unique_ptr<DispositivoPrueba> d_;
        ColaTest& t_;
    };
    // Guards the four lists below, which are written from the factory and from the destructor of
    // Registro.
    std::mutex m_;
    std::vector<DispositivoPrueba*> dispositivos_;
    std::vector<DispositivoPrueba*> orden_;
    std::vector<std::string> titulos_;
    std::vector<std::size_t> paginas_;
    InterfazPrueba interfaz_;
};

TEST_F(ColaTest, JobsPrintOneAfterAnotherOnTheirOwnCopies) {
    ColaImpresion cola;
    Instalar(cola);
    TPropietats opciones;
    for (const char* t : {"Primera", "Segunda", "Tercera"}) {
        PeticionImpresion p;
        p.tituloTrabajo = t;
        std::unique_ptr<TPrintStringGridSpecial> copia = PrepararCopia(Rejilla(4, 10), p, opciones);
        copia->fImpTotPag = true;
        ASSERT_TRUE(cola.Anadir(*copia));
    }  // the copies are gone: each job has its own
    EXPECT_EQ(cola.Trabajos(), 3u);
    EXPECT_EQ(ProcesosEnCurso(), 3);
    // Nothing has started yet, so the first job added is the one shown, with 0 pages of 0. The
    // queue moves only after Reanudar().
    EXPECT_EQ(cola.TextoEstado(), "Imprimiendo Primera 0/0");
    cola.Reanudar();
    // The jobs hand work back to the interface, and it runs only in here; without this call the
    // queue would not become empty.
    interfaz_.Esperar(cola);
    EXPECT_TRUE(cola.Vacia());
    EXPECT_EQ(ProcesosEnCurso(), 0);
    EXPECT_EQ(titulos_, (std::vector<std::string>{"Primera", "Segunda", "Tercera"}));
    EXPECT_EQ(paginas_, (std::vector<std::size_t>{1, 1, 1}));
    EXPECT_EQ(cola.TextoEstado(), "");
}

TEST_F(ColaTest, AJobWithoutPagesSaysSoAndTheQueueMovesOn) {
    ColaImpresion cola;
    Instalar(cola);
    TPropietats opciones;
    PeticionImpresion p;
    // 60 characters are more than the status text admits: it keeps the first 50 and adds three
    // dots.
    p.tituloTrabajo = std::string(60, 'x');
    // The only row and the only column are the fixed ones, so there is no data to print. This job
    // goes first, to show that the one behind it still prints.
    std::unique_ptr<TPrintStringGridSpecial> vacia = PrepararCopia(Rejilla(1, 1), p, opciones);
    std::unique_ptr<TPrintStringGridSpecial> buena = PrepararCopia(Rejilla(3, 3), p, opciones);
    cola.Anadir(*vacia);
    cola.Anadir(*buena);
    EXPECT_EQ(cola.TextoEstado(), "Imprimiendo " + std::string(50, 'x') + "... 0/0");
    cola.Reanudar();
    interfaz_.Esperar(cola);
    ASSERT_EQ(shell_.Avisos().size(), 1u);
    EXPECT_EQ(shell_.Avisos()[0].texto, "La tabla no tiene filas o columnas que imprimir.");
    EXPECT_EQ(paginas_.back(), 1u);
}

TEST_F(ColaTest, WithoutAnInterfaceNoJobIsMade) {
    // Without Instalar() there is neither a device nor a way back to the interface, so Anadir()
    // refuses the grid and the count of running processes does not change.
    ColaImpresion cola;
    TPrintStringGridSpecial g;
    EXPECT_FALSE(cola.Anadir(g));
    EXPECT_EQ(ProcesosEnCurso(), 0);
}

TEST_F(ColaTest, TheCopyTakesGroupsListsOptionsAndThePrintsOwnPageTexts) {
    TPropietats o;
    o.MarSup = 2.54F;
    o.CapTex = "Estudio";
    o.CapAli = 1;
    o.CabTab = "De la última tabla";
    o.PerMinCol = 50;
    o.LinHor = true;
    o.FontTam = 9;
    PeticionImpresion p;
    p.tituloTrabajo = "Trabajo";
    p.titulo = "Título";
    p.altoFila = 2;
    // The lists hold the first index of each group: columns 1 and 2 form one group and column 3
    // starts another. For the rows, 1 to 3 have the tag -1 and those from 4 on the tag 1, which is
    // why row 5 gives 1.
    p.listas.iniciosGruposColumna = {1, 3};
    p.listas.iniciosGruposFila = {1, 4};
    p.listas.tagsGruposFila = {-1, 1};
    p.listas.filasOcultas = {2};
    p.pagina = TextosPagina{"Cabecera de la tabla", 2, "Pie", 5};
    RejillaTexto r = Rejilla(5, 6);
    r.tamFuente = 12;
    r.altos = std::vector<int>(6, 24);
    const std::unique_ptr<TPrintStringGridSpecial> g = PrepararCopia(r, p, o);
    EXPECT_EQ(g->nMargY1, 363);
    // The print's own header replaces the study's "Estudio" in the copy alone; the options passed
    // in must keep theirs, as checked below.
    EXPECT_EQ(g->CabPag, "Cabecera de la tabla");
    EXPECT_EQ(g->PosCabPag, TTextPos::tpRight);
    EXPECT_EQ(g->PosPiePag, TTextPos::tpLeft);  // an alignment out of range keeps the grid's
    EXPECT_EQ(o.CapTex, "Estudio");
    EXPECT_TRUE(g->CabTab.empty()) << "the study's table header is the last tabulation's";
    EXPECT_EQ(g->dPorGrpCol(), 0.5);
    EXPECT_TRUE(g->fHorLin);
    EXPECT_EQ(g->GrupoColumna(2), g->GrupoColumna(1));
    EXPECT_NE(g->GrupoColumna(3), g->GrupoColumna(2));
    EXPECT_EQ(g->TagFila(5), 1);
    EXPECT_TRUE(g->EsFilaOculta(2));
    EXPECT_TRUE(g->EsFilaTitulo(0));
    EXPECT_EQ(g->RowHeights(3), 18);  // 24 x 9 div 12
    EXPECT_EQ(g->EstiloCelda(0, 3), kEstiloNegrita);
    EXPECT_EQ(g->DefaultAlt, 2);
}

// A table window's cells already follow the percent-sign option (some kinds
// always show theirs): its page keeps them as the window shows them; other
// grids take the option on the page.
TEST_F(ColaTest, ThePercentOptionStripsOtherGridsButNotATableWindowsCells) {
    TPropietats o;
    o.EliSimPercen = true;
    for (const bool tabla : {false, true}) {
        PeticionImpresion p;
        p.esTabla = tabla;
        EXPECT_EQ(PrepararCopia(Rejilla(3, 3), p, o)->fEliminaPor, !tabla) << tabla;
    }
}

TEST_F(ColaTest, AGridGoesToTheResultsInItsPagesWithoutTouchingTheColumnLimit) {
    // The limit of 4 is far below the grid's 16 columns, so it would show if it cut the table; it
    // must also have the same value after the call.
    EstudioActual().Opciones.ColsTrunc = 4;
    PeticionImpresion p;
    p.tituloTrabajo = "Tabla & más";
    // Gives the starts 1, 4, 7, 10 and 13: five groups of three columns after the fixed one.
    for (int c = 1; c < 16; c += 3) p.listas.iniciosGruposColumna.push_back(c);
    RejillaTexto r = Rejilla(16, 140);
    r.PonerCelda(1, 1, "A&B");
    DispositivoPrueba pagina;
    TPropietats o;
    o.FontTam = 10;
    ASSERT_TRUE(EnviarGridAResultados(Doc(), r, p, o, pagina));
    EXPECT_EQ(EstudioActual().Opciones.ColsTrunc, 4);
    std::vector<std::string> titulos;
    for (const ObjetoResultado& ob : Doc().Objetos())
        if (ob.tipo == kObjetoTitulo) titulos.push_back(ob.nombre);
    ASSERT_GE(titulos.size(), 6u);
    // The number of pages is taken from the titles found, so the test fixes the numbering from 1/n
    // to n/n and a minimum of six, not an exact count.
    const std::string n = std::to_string(titulos.size());
    EXPECT_EQ(titulos.front(), "Tabla & más (1/" + n + ")");
    EXPECT_EQ(titulos.back(), "Tabla & más (" + n + "/" + n + ")");
    // In the text of the results the cell's ampersand is escaped, while the object names above
    // keep theirs as written.
    EXPECT_NE(Doc().Texto().find(">A&amp;B<"), std::string::npos);
    EXPECT_EQ(vista_.mostrada, 1);
}

TEST(SeleccionPaginas, IntervalsAreReadAsPrintedPageNumbers) {
    struct Caso {
        const char* texto;
        int primera;
        int total;
        std::vector<int> posiciones;
        bool ninguna;
    };
    // Numbers in the text are printed ones and the result holds positions. With first page 5 and 4
    // pages, the printed numbers run from 5 to 8, so "5_6;8" gives 1, 2 and 4, and "1_3" matches
    // none. Repeated pages count once, in the order written, and an interval with an open end
    // reaches the first or the last page.
    const Caso casos[] = {
        {"5_6;8", 5, 4, {1, 2, 4}, false},
        {"1_3", 5, 4, {}, true},
        {"3;3;2", 1, 5, {3, 2}, false},
        {"_2", 1, 5, {1, 2}, false},
        {"4_", 1, 5, {4, 5}, false},
    };
    for (const Caso& c : casos) {
        const PaginasElegidas r = ElegirPaginas(EleccionPaginas::Intervalo, 1, c.total, c.texto, c.primera);
        EXPECT_EQ(r.posiciones, c.posiciones) << c.texto;
        EXPECT_EQ(r.ninguna, c.ninguna) << c.texto;
    }
    const PaginasElegidas mal = ElegirPaginas(EleccionPaginas::Intervalo, 1, 3, "a;b", 1);
    EXPECT_FALSE(mal.bien);
    EXPECT_EQ(mal.error, "Los intervalos de páginas no son correctos");
    // The current page, 2, does not matter when all are asked for; with Actual it is the only
    // position returned.
    EXPECT_EQ(ElegirPaginas(EleccionPaginas::Todas, 2, 3, "", 1).posiciones, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ElegirPaginas(EleccionPaginas::Actual, 2, 3, "", 1).posiciones, (std::vector<int>{2}));
    EXPECT_EQ(EjemploIntervalo(';'), "1;3;5_12;14");
}

}  // namespace
