// Preparation of the record pass and the walk over the records.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "model/CodComList.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "model/VariableExpAri.h"
#include "model/VariableVirtual.h"
#include "shell/ShellServices.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/GruposCalculo.h"
#include "tabulation/PasadaTabulacion.h"
#include "tabulation/VariableTabla.h"

namespace {

// Records per run over which the bases are evaluated together.
constexpr int kTramo = 1 << 16;
// Records between two looks at the clock.
constexpr int kRegistrosEntreAvisos = 4096;
constexpr auto kIntervaloAvisos = std::chrono::milliseconds(100);

bool EsDerivada(std::uint8_t tipo) {
    switch (tipo) {
        case kCeldaMedia:
        case kCeldaDesviacion:
        case kCeldaVarianza:
        case kCeldaCoefVariacion:
        case kCeldaIntervalo:
        case kCeldaTStudent:
        case kCeldaRatio: return true;
        default: return false;
    }
}

// The expression and virtual variables a condition names hold their values
// over all records while the pass runs; those computed here are dropped after.
void CalcularNombradas(TEstudi& e, const std::string& condicion, TIntegerList& calculadas) {
    TEvaluador evaluador(&e);
    const TIntegerList nombradas = evaluador.VariablesDeExpresion(condicion);
    for (int v : nombradas.Items()) {
        const TVariable* var = e.Variable(v);
        const auto* x = dynamic_cast<const TVariableExpAri*>(var);
        const auto* w = dynamic_cast<const TVariableVirtual*>(var);
        const bool activa = (x && x->CacheActiva()) || (w && w->CacheActiva());
        if ((x || w) && !activa && calculadas.Posicion(v) < 0) {
            TIntegerList una;
            una.Anadir(v);
            e.CalcularExpresiones(una, true);
            calculadas.Anadir(v);
        }
    }
}

// The number attached to each code as the code's text gives it; missing when none.
std::vector<double> NumerosDeCodigos(const TVariable& v) {
    std::vector<double> numeros(static_cast<std::size_t>(v.NumCodigos()), kValorAusente);
    for (int c = 0; c < v.NumCodigos(); ++c) {
        double x = 0.0;
        const std::string texto = v.ValorNumericoCodigo(c);
        if (!texto.empty() && numfmt::ParseNumber(texto, CurrentWorkspace().Regional.decimal, x))
            numeros[static_cast<std::size_t>(c)] = x;
    }
    return numeros;
}

}  // namespace

TPasadaTabulacion::TPasadaTabulacion(TTabulacion& tabla) : t_(tabla), estudio_(EstudioActual()) {}

TPasadaTabulacion::~TPasadaTabulacion() {
    if (expresiones_.Count() > 0) estudio_.CalcularExpresiones(expresiones_, false);
}

int TPasadaTabulacion::Lector(int variable) {
    const auto it = std::find(variablesLector_.begin(), variablesLector_.end(), variable);
    if (it != variablesLector_.end()) return static_cast<int>(it - variablesLector_.begin());
    const TVarTab* r = nullptr;
    for (const auto& v : t_.Variables)
        if (v->Variable == variable) r = v.get();
    static const TCodComList kVacia;
    lectores_.push_back(TLectorVariable::Crear(variable, r && r->Clasificacion ? *r->Clasificacion : kVacia));
    variablesLector_.push_back(variable);
    leidoEn_.push_back(-1);
    return static_cast<int>(lectores_.size()) - 1;
}

bool TPasadaTabulacion::PrepararCondiciones() {
    const auto preparar = [&](const std::string& texto) {
        Condicion c;
        c.siempre = texto.empty();
        c.texto = texto;
        if (c.siempre) return std::make_optional(std::move(c));
        c.evaluador = std::make_unique<TEvaluador>(&estudio_);
        std::vector<std::uint8_t> nada;
        if (!c.evaluador->EvaluarCondicionRegistros(texto, 0, 0, nada)) return std::optional<Condicion>();
        CalcularNombradas(estudio_, texto, expresiones_);
        return std::make_optional(std::move(c));
    };
    for (int base : t_.Bases.Items()) {
        std::string texto;
        if (EsBaseDada(base)) texto = t_.BasesDadas[static_cast<std::size_t>(PosicionBaseDada(base))].Condicion;
        else if (base >= 0) texto = estudio_.DefinicionBase(base);
        if (base >= 0 && texto.empty()) return false;
        auto c = preparar(texto);
        if (!c) return false;
        bases_.push_back(std::move(*c));
    }
    t_.BasesCodigos.Clear();
    t_.NombresBasesCodigos.clear();
    if (t_.HayBasesCodigos) {
        for (int n = 0; n < estudio_.NumBasesCodigos(); ++n) {
            t_.BasesCodigos.Anadir(n);
            t_.NombresBasesCodigos.push_back(estudio_.NombreBaseCodigos(n));
            auto c = preparar(estudio_.DefinicionBaseCodigos(n));
            if (!c) return false;
            basesCodigos_.push_back(std::move(*c));
        }
    }
    enBase_.assign(bases_.size(), false);
    enBaseCodigo_.assign(basesCodigos_.size(), false);
    return true;
}

void TPasadaTabulacion::PrepararCelda(const TDefCabTabVar& b, const TDefCabTab& c,
                                      const std::vector<TDefCabTabVar>& lado, Celda& p) const {
    p.clase1 = c.Clase == kClaseEstadistico;
    p.tipo = p.clase1 ? c.Tipo : static_cast<std::uint8_t>(kCeldaCuenta);
    p.indice = p.clase1 && c.Tipo == kCeldaBaseCodigo ? c.IndicePropio : c.Indice;
    p.derivada = p.clase1 && EsDerivada(c.Tipo);
    p.minimo = c.Minimo;
    p.maximo = c.Maximo;
    p.codigo = c.Codigo;
    if (!p.clase1) p.papel = Papel::Codigo;
    else if (c.Tipo == kCeldaTotal) p.papel = Papel::Total;
    else if (c.Tipo == kCeldaTotalNoPonderado) p.papel = Papel::NoPonderado;
    else p.papel = Papel::Otro;
    if (p.clase1 && c.Tipo == kCeldaBaseCodigo && b.RegVariable) {
        const TVarTab& r = *b.RegVariable;
        for (int i = 0; i < r.AsigCodigos.Count(); ++i)
            if (r.AsigCodigos.Elemento(i) == c.CodigoBase && r.AsigBases.Elemento(i) == c.Codigo)
                p.ponderadaBaseCodigo = r.AsigPonderadas.Elemento(i) != 0;
    }
    const bool conPareja = p.clase1 && (c.Tipo == kCeldaCorrelacion || (c.Tipo >= kCeldaParN && c.Tipo <= kCeldaParDobleSuma));
    if (conPareja && c.BloqueParejo >= 0 && c.BloqueParejo < static_cast<int>(lado.size())) {
        p.pareja = c.BloqueParejo;
        const TDefCabTabVar& pb = lado[static_cast<std::size_t>(c.BloqueParejo)];
        const TEntradaVariable* e = VariablePorIndice(pb.Variable);
        if (e && e->Objeto && e->Objeto->NumRangos() > 0) {
            p.parejaConRango = true;
            p.parejaMinimo = kAbiertoBajo;
            p.parejaMaximo = kAbiertoAlto;
            e->Objeto->LimitesRango(c.RangoParejo + 1, p.parejaMinimo, p.parejaMaximo);
        }
    }
}

bool TPasadaTabulacion::PrepararBloques(std::vector<TDefCabTabVar>& origen, std::vector<Bloque>& destino) {
    for (TDefCabTabVar& b : origen) {
        Bloque p;
        p.origen = &b;
        p.base = t_.Bases.Posicion(b.Base);
        if (p.base < 0) return false;
        const TVariable* v = b.Variable >= 0 ? estudio_.Variable(b.Variable) : nullptr;
        if (v) {
            p.lector = Lector(b.Variable);
            p.clasifica = b.ConFrecuencias || b.CategoriaConEstad;
            p.conValor = b.ConEstadisticos;
            p.multiple = b.Multiple;
            p.fuera = static_cast<std::uint8_t>((v->NoDefFueraBase ? 1 : 0) | (v->GuionFueraBase ? 2 : 0) |
                                                (v->NcFueraBase ? 4 : 0) | (v->NsFueraBase ? 8 : 0));
            const TEstadisticosAutomaticos a = EstadisticosAutomaticos(*v);
            const bool esMultiple = TipoTabla(*v) == 2;
            const bool propioMenciones = v->TipoVisual() == 2 && a.Media && !a.SobreRespuestas;
            p.multiplicador = esMultiple && b.ConEstadisticos && !propioMenciones && v->NumContrastes() == 0;
            p.modoRespuestas = b.RegVariable && b.RegVariable->ModoRespuestas;
            p.respuestasEnMargen = esMultiple && p.modoRespuestas && b.ConEstadisticos;
            if (b.CategoriaConEstad) p.numeros = NumerosDeCodigos(*v);
        }
        p.almohadilla = b.NombrePonderacion == "#";
        p.decide = b.VarPonderacion != -1 || p.almohadilla;
        if (b.VarPonderacion >= 0 && !t_.ModoGrupos) p.lectorPeso = Lector(b.VarPonderacion);
        for (const TDefCabTab& c : b.Celdas) {
            Celda celda;
            PrepararCelda(b, c, origen, celda);
            const int i = static_cast<int>(p.celdas.size());
            if (!celda.clase1) {
                if (c.Codigo >= 0) {
                    if (p.porCodigo.size() <= static_cast<std::size_t>(c.Codigo))
                        p.porCodigo.resize(static_cast<std::size_t>(c.Codigo) + 1, -1);
                    p.porCodigo[static_cast<std::size_t>(c.Codigo)] = i;
                } else if (c.Codigo >= kCeldaEspecialesAgrupados) {
                    p.especial[static_cast<std::size_t>(-1 - c.Codigo)] = i;
                }
            } else if (!celda.derivada) {
                p.siempre.push_back(i);
            }
            p.celdas.push_back(celda);
        }
        destino.push_back(std::move(p));
    }
    return true;
}

// Total cells that every record hits alike in several blocks: same base, same
// weighting, and no special answer that can take a record out of the block.
void TPasadaTabulacion::MarcarEquivalentes(std::vector<Bloque>& bloques, bool banner) {
    std::map<std::tuple<int, int, int, bool>, int> representantes;
    for (Bloque& b : bloques) {
        if (b.clasifica && b.fuera != 0) continue;
        for (Celda& c : b.celdas) {
            const bool total = c.papel == Papel::Total;
            if (!total && !(c.papel == Papel::NoPonderado && !b.modoRespuestas)) continue;
            const auto clave = std::make_tuple(b.base, b.origen->VarPonderacion, total ? 0 : 1, b.almohadilla);
            const auto [it, nuevo] = representantes.emplace(clave, c.indice);
            if (nuevo) continue;
            c.acumula = false;
            (banner ? copiasCol_ : copiasFil_).emplace_back(it->second, c.indice);
        }
    }
}

bool TPasadaTabulacion::Preparar() {
    columnas_ = t_.NumColumnas;
    m_ = t_.Matriz->Datos();
    if (t_.HayEstadisticos) compensacion_.assign(static_cast<std::size_t>(t_.Matriz->Tamano()), 0.0);
    if (!PrepararCondiciones()) return false;
    if (t_.VarPonderacion != -1 && !t_.ModoGrupos && estudio_.Variable(t_.VarPonderacion))
        lectorTabla_ = Lector(t_.VarPonderacion);
    if (!PrepararBloques(t_.BloquesCol, col_) || !PrepararBloques(t_.BloquesFil, fil_)) return false;
    MarcarEquivalentes(col_, true);
    MarcarEquivalentes(fil_, false);
    if (t_.CodSeleccion != -1 && t_.VarSeleccion != -1 && !RegistrosCapa(t_.VarSeleccion, t_.CodSeleccion)) {
        listaSeleccion_ = CrearCodComList(t_.VarSeleccion);
        if (!listaSeleccion_) return false;
        seleccion_ = std::make_unique<TClasificadorCodigos>(t_.VarSeleccion, *listaSeleccion_, false);
    }
    return true;
}

void TPasadaTabulacion::EvaluarTramo(int desde) {
    const int cuenta = std::min(kTramo, estudio_.NumRegistros() - desde);
    for (std::vector<Condicion>* lista : {&bases_, &basesCodigos_})
        for (Condicion& c : *lista)
            if (!c.siempre && !c.evaluador->EvaluarCondicionRegistros(c.texto, desde, cuenta, c.cumple))
                c.cumple.assign(static_cast<std::size_t>(cuenta), 0);
    tramo_ = desde / kTramo;
}

bool TPasadaTabulacion::Filtrar(int registro) {
    if (t_.CodSeleccion == -1) {
        if (RegistrosCombinacionGrupos()) return true;
        estudio_.FijarRegistroActual(registro);
        return RegistroEnCombinacionGrupos();
    }
    if (!seleccion_) return true;
    for (std::int32_t c : seleccion_->Clasificar(registro))
        if (c == kClasePrimerCodigo + t_.CodSeleccion) return true;
    return false;
}

void TPasadaTabulacion::LeerBloque(Bloque& b, int registro, bool banner) {
    b.aciertos.clear();
    b.activos.clear();
    b.recuentos.clear();
    b.noPonderados.clear();
    b.otros.clear();
    b.valor = kValorAusente;
    b.peso = kValorAusente;
    b.enBase = enBase_[static_cast<std::size_t>(b.base)];
    if (!b.enBase) return;
    TLectorVariable* lector = b.lector >= 0 ? lectores_[static_cast<std::size_t>(b.lector)].get() : nullptr;
    if (b.clasifica) {
        b.codigos = lector->Codigos(registro);
        const std::int32_t primero = b.codigos.empty() ? kDetalleNoDefinido : b.codigos[0];
        if (primero < 0 && primero >= kDetalleNs && (b.fuera & (1U << (-1 - primero)))) {
            b.enBase = false;
            return;
        }
    }
    if (t_.ModoGrupos) {
        b.peso = 1.0;
    } else if (b.lectorPeso < 0) {
        b.peso = b.almohadilla ? 1.0 : pesoTabla_;
    } else {
        const double p = lectores_[static_cast<std::size_t>(b.lectorPeso)]->ValorRedondeado(registro);
        b.peso = EsValorValido(p) ? p : 1.0;
    }
    if (b.conValor && lector) {
        if (b.multiple) {
            b.valor = lector->Respuestas(registro);
        } else if (!b.origen->CategoriaConEstad) {
            b.valor = lector->Valor(registro);
        } else if (!b.codigos.empty() && b.codigos[0] >= 0) {
            for (std::int32_t c : b.codigos) {
                if (static_cast<std::size_t>(c) < b.numeros.size() && b.numeros[static_cast<std::size_t>(c)] != kValorAusente) {
                    b.valor = b.numeros[static_cast<std::size_t>(c)];
                    break;
                }
            }
        }
    }
    if (b.clasifica) {
        if (b.especial[4] >= 0 && !b.codigos.empty() && b.codigos[0] < 0) b.aciertos.push_back(b.especial[4]);
        for (std::int32_t c : b.codigos) {
            int celda = -1;
            if (c >= 0 && static_cast<std::size_t>(c) < b.porCodigo.size()) celda = b.porCodigo[static_cast<std::size_t>(c)];
            else if (c < 0 && c >= kDetalleNs) celda = b.especial[static_cast<std::size_t>(-1 - c)];
            if (celda >= 0) b.aciertos.push_back(celda);
        }
    }
    for (int i : b.siempre) {
        const Celda& c = b.celdas[static_cast<std::size_t>(i)];
        if (c.papel == Papel::Total || c.papel == Papel::NoPonderado || (c.minimo <= b.valor && b.valor <= c.maximo))
            b.aciertos.push_back(i);
    }
    for (int i : b.aciertos) {
        const Celda& c = b.celdas[static_cast<std::size_t>(i)];
        if (!c.acumula) continue;
        b.activos.push_back(i);
        if (!banner) continue;
        if (c.papel == Papel::NoPonderado) b.noPonderados.push_back(i);
        else if (c.papel == Papel::Otro) b.otros.push_back(i);
        else b.recuentos.push_back(i);
    }
    if (!b.origen->Celdas.empty() && !b.origen->Celdas.front().Marca)
        for (TDefCabTab& c : b.origen->Celdas) c.Marca = true;
}

void TPasadaTabulacion::LeerBloques(std::vector<Bloque>& bloques, int registro, bool banner) {
    for (Bloque& b : bloques) LeerBloque(b, registro, banner);
}

void TPasadaTabulacion::Registro(int registro) {
    const std::size_t enTramo = static_cast<std::size_t>(registro % kTramo);
    for (std::size_t i = 0; i < bases_.size(); ++i) enBase_[i] = bases_[i].siempre || bases_[i].cumple[enTramo] != 0;
    for (std::size_t i = 0; i < basesCodigos_.size(); ++i)
        enBaseCodigo_[i] = basesCodigos_[i].siempre || basesCodigos_[i].cumple[enTramo] != 0;
    pesoTabla_ = 1.0;
    if (lectorTabla_ >= 0) {
        const double p = lectores_[static_cast<std::size_t>(lectorTabla_)]->ValorRedondeado(registro);
        pesoTabla_ = EsValorValido(p) ? p : 1.0;
    }
    LeerBloques(col_, registro, true);
    LeerBloques(fil_, registro, false);
    m_[0] += pesoTabla_;
    m_[1 + columnas_] += 1.0;
    Cruces();
}

// Every few thousand records: the user's cancel, and the bar when enough time
// has passed since it last moved.
bool TPasadaTabulacion::Progreso(std::int64_t visitados, std::int64_t total) {
    if (!t_.MostrarProgreso || visitados % kRegistrosEntreAvisos != 0) return true;
    const auto ahora = std::chrono::steady_clock::now();
    if (ahora - ultimoAviso_ >= kIntervaloAvisos) {
        ultimoAviso_ = ahora;
        const std::int64_t pasos = std::min(visitados, total) / 2;
        TformBarPro::Avanzar(static_cast<int>(pasos - pasosAvisados_));
        pasosAvisados_ = pasos;
    }
    return !TformBarPro::Cancelado();
}

bool TPasadaTabulacion::Ejecutar() {
    const int n = estudio_.NumRegistros();
    const std::vector<int>* lista = nullptr;
    if (t_.CodSeleccion == -1) lista = RegistrosCombinacionGrupos();
    else if (t_.VarSeleccion != -1) lista = RegistrosCapa(t_.VarSeleccion, t_.CodSeleccion);
    const std::int64_t total =
        lista ? static_cast<std::int64_t>(lista->size()) : static_cast<std::int64_t>(estudio_.NumRegistrosSeleccionados());
    if (t_.MostrarProgreso) TformBarPro::IniciarCancelable("Tabulando", static_cast<int>(total / 2));
    ultimoAviso_ = std::chrono::steady_clock::now();
    const int registroActual = estudio_.RegistroActual();
    std::int64_t visitados = 0;
    bool completa = true;
    const auto visitar = [&](int r) {
        if (!estudio_.RegistroSeleccionado(r)) return true;
        if (!Filtrar(r)) return true;
        if (r / kTramo != tramo_) EvaluarTramo(r - r % kTramo);
        Registro(r);
        return Progreso(++visitados, total);
    };
    if (lista) {
        for (int r : *lista)
            if (r < n && !(completa = visitar(r))) break;
    } else {
        for (int r = 0; r < n; ++r)
            if (!(completa = visitar(r))) break;
    }
    estudio_.FijarRegistroActual(registroActual);
    if (t_.MostrarProgreso) TformBarPro::Terminar();
    if (completa) CopiarEquivalentes();
    return completa;
}

void TPasadaTabulacion::CopiarEquivalentes() {
    const int filas = t_.NumFilas;
    const bool conCompensacion = !compensacion_.empty();
    for (const auto& [origen, destino] : copiasCol_) {
        for (int r = 0; r < filas; ++r) {
            const std::size_t o = static_cast<std::size_t>(origen + r * columnas_);
            const std::size_t d = static_cast<std::size_t>(destino + r * columnas_);
            m_[d] = m_[o];
            if (conCompensacion) compensacion_[d] = compensacion_[o];
        }
    }
    for (const auto& [origen, destino] : copiasFil_) {
        std::copy_n(m_ + static_cast<std::ptrdiff_t>(origen) * columnas_, columnas_,
                    m_ + static_cast<std::ptrdiff_t>(destino) * columnas_);
        if (conCompensacion)
            std::copy_n(compensacion_.begin() + static_cast<std::ptrdiff_t>(origen) * columnas_, columnas_,
                        compensacion_.begin() + static_cast<std::ptrdiff_t>(destino) * columnas_);
    }
}
