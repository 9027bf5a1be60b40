/*
 * Keeps the groups in two parallel lists, names and texts, and stores for each variable the index
 * of its group. Since variables refer to groups by position, moving or deleting a group has to
 * change both lists and renumber the variables in the same call. Deleting or moving a variable
 * touches only its own entry, and the caller must report such changes to keep the entries aligned
 * with the study. Reading fills local lists first and replaces the members at the end.
 */
#include "model/GruposVar.h"

#include <algorithm>

#include "platform/Cp1252.h"

namespace {

// An empty text is blank too. The cast to unsigned matters where char is signed: bytes of accented
// letters would otherwise be negative and pass as blanks.
bool EnBlanco(const std::string& texto) {
    return std::all_of(texto.begin(), texto.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// Each line ended by CR LF.
void EscribirLineas(ByteWriter& w, const std::vector<std::string>& lineas) {
    std::string texto;
    for (const std::string& linea : lineas) texto += linea + "\r\n";
    // The size in front counts encoded bytes, which can differ from the length of the text in
    // memory. An empty list writes a block of size 0, which LeerLineas reads back as no lines.
    const std::size_t marca = w.BeginBlock();
    w.WriteBytes(w.EncodeChars(texto));
    w.EndBlock(marca);
}

// Lines ended by CR LF, CR or LF; a last line without its end counts too.
std::vector<std::string> PartirLineas(const std::string& texto) {
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const std::size_t fin = texto.find_first_of("\r\n", inicio);
        if (fin == std::string::npos) {
            lineas.push_back(texto.substr(inicio));
            break;
        }
        lineas.push_back(texto.substr(inicio, fin - inicio));
        inicio = fin + 1;
        // CR LF is one line end: without this step "A\r\nB" would give an empty line between A and
        // B. A line end at the very end of the text adds no further line.
        if (texto[fin] == '\r' && inicio < texto.size() && texto[inicio] == '\n') ++inicio;
    }
    return lineas;
}

// An int32 size and that many bytes of lines; a size of 0 or less holds none.
bool LeerLineas(ByteReader& r, std::vector<std::string>& lineas) {
    lineas.clear();
    std::int32_t n = 0;
    if (!r.ReadI32(n)) return false;
    if (n <= 0) return true;
    std::string texto;
    if (!r.ReadChars(static_cast<std::size_t>(n), texto)) return false;
    lineas = PartirLineas(texto);
    return true;
}

}  // namespace

TGruposVar::TGruposVar(int numVariables)
    : grupos_(static_cast<std::size_t>(std::max(numVariables, 0)), -1) {}

void TGruposVar::AnadirGrupo(const std::string& nombre, const std::string& texto) {
    // A name already taken leaves the existing group and its text as they are.
    if (EnBlanco(nombre) || ExisteGrupo(nombre)) return;
    nombres_.push_back(nombre);
    textos_.push_back(texto);
}

void TGruposVar::PonerGrupo(int posicion, const std::string& nombre, const std::string& texto) {
    if (posicion < 0 || posicion > NumGrupos()) return;
    const int existente = IndiceGrupo(nombre);
    if (existente >= 0 && textos_[static_cast<std::size_t>(existente)] == texto) return;
    // Both lists grow together, because one index serves for the name and the text.
    if (posicion == NumGrupos()) {
        nombres_.emplace_back();
        textos_.emplace_back();
    }
    nombres_[static_cast<std::size_t>(posicion)] = nombre;
    textos_[static_cast<std::size_t>(posicion)] = texto;
}

std::string TGruposVar::NombreGrupo(int grupo) const {
    return ValidoGrupo(grupo) ? nombres_[static_cast<std::size_t>(grupo)] : std::string();
}

std::string TGruposVar::TextoGrupo(int grupo) const {
    return ValidoGrupo(grupo) ? textos_[static_cast<std::size_t>(grupo)] : std::string();
}

int TGruposVar::IndiceGrupo(const std::string& nombre) const {
    for (int i = 0; i < NumGrupos(); ++i) {
        if (cp1252::EqualNoCase(nombres_[static_cast<std::size_t>(i)], nombre)) return i;
    }
    return -1;
}

bool TGruposVar::GrupoUsado(int grupo) const {
    // Without this test the search would find the ungrouped variables, whose entries are also -1.
    if (grupo == -1) return false;
    return std::find(grupos_.begin(), grupos_.end(), grupo) != grupos_.end();
}

int TGruposVar::GrupoDeVariable(int variable) const {
    return ValidaVariable(variable) ? grupos_[static_cast<std::size_t>(variable)] : -1;
}

void TGruposVar::AsignarGrupo(int variable, int grupo) {
    if (variable < 0 || (grupo != -1 && !ValidoGrupo(grupo))) return;
    if (ValidaVariable(variable)) {
        grupos_[static_cast<std::size_t>(variable)] = grupo;
    } else {
        // The new entry lands at the next free position whatever index was given, so variables
        // have to be added in ascending order without gaps.
        grupos_.push_back(grupo);
    }
}

bool TGruposVar::AsignarGrupoPorNombre(int variable, const std::string& nombre) {
    const int grupo = IndiceGrupo(nombre);
    if (!ValidaVariable(variable) || grupo < 0) return false;
    grupos_[static_cast<std::size_t>(variable)] = grupo;
    return true;
}

void TGruposVar::QuitarGrupoVariable(int variable) {
    if (ValidaVariable(variable)) grupos_[static_cast<std::size_t>(variable)] = -1;
}

bool TGruposVar::MismoGrupo(const TIntegerList& variables) const {
    // The first variable sets the group to compare with, so the list must not be empty here.
    // Variables that all lack a group do not count as sharing one.
    if (variables.Count() == 0) return false;
    const int grupo = GrupoDeVariable(variables.Primero());
    if (grupo < 0) return false;
    const std::vector<std::int32_t>& lista = variables.Items();
    return std::all_of(lista.begin(), lista.end(), [&](int v) {
        return ValidaVariable(v) && grupos_[static_cast<std::size_t>(v)] == grupo;
    });
}

void TGruposVar::BorrarVariable(int variable) {
    if (ValidaVariable(variable)) grupos_.erase(grupos_.begin() + variable);
}

void TGruposVar::MoverVariable(int desde, int hasta) {
    if (!ValidaVariable(desde) || !ValidaVariable(hasta)) return;
    const std::int32_t grupo = grupos_[static_cast<std::size_t>(desde)];
    grupos_.erase(grupos_.begin() + desde);
    // The target is the position after the removal. With groups 5, 6, 7, 8, moving 0 to 2 leaves
    // 6, 7, 8 and then gives 6, 7, 5, 8. Moving to the last position inserts at the end.
    grupos_.insert(grupos_.begin() + hasta, grupo);
}

void TGruposVar::MoverGrupo(int a, int b) {
    if (!ValidoGrupo(a) || !ValidoGrupo(b) || a == b) return;
    auto mover = [a, b](std::vector<std::string>& lista) {
        std::string elemento = std::move(lista[static_cast<std::size_t>(a)]);
        lista.erase(lista.begin() + a);
        lista.insert(lista.begin() + b, std::move(elemento));
    };
    mover(nombres_);
    mover(textos_);
    // The groups between a and b shift one place toward a.
    for (std::int32_t& g : grupos_) {
        // Each entry is changed at most once, judged by its old number. Moving group 1 to 3 turns
        // 1 into 3, 2 into 1 and 3 into 2; moving 3 to 1 turns 3 into 1, 1 into 2 and 2 into 3.
        // Entries of -1 match no case.
        if (g == a) {
            g = b;
        } else if (a < b && g > a && g <= b) {
            --g;
        } else if (b < a && g >= b && g < a) {
            ++g;
        }
    }
}

void TGruposVar::BorrarGrupo(int grupo) {
    if (!ValidoGrupo(grupo)) return;
    nombres_.erase(nombres_.begin() + grupo);
    textos_.erase(textos_.begin() + grupo);
    // Deleting group 1 turns the entries 0, 1, 2, -1 into 0, -1, 1, -1.
    for (std::int32_t& g : grupos_) {
        if (g == grupo) {
            g = -1;
        } else if (g > grupo) {
            --g;
        }
    }
}

void TGruposVar::Vaciar() {
    nombres_.clear();
    textos_.clear();
    std::fill(grupos_.begin(), grupos_.end(), -1);
}

void TGruposVar::GuardarEnStream(ByteWriter& w) const {
    EscribirLineas(w, nombres_);
    EscribirLineas(w, textos_);
    w.WriteI32(NumVariables());
    for (std::int32_t g : grupos_) w.WriteI32(g);
}

bool TGruposVar::LeerDeStream(ByteReader& r) {
    std::vector<std::string> nombres;
    std::vector<std::string> textos;
    std::int32_t n = 0;
    // The count is checked at four bytes per entry before the list is allocated, so a damaged
    // count cannot ask for more than the record could hold.
    if (!LeerLineas(r, nombres) || !LeerLineas(r, textos) || !r.ReadCount(n, 4)) return false;
    std::vector<std::int32_t> grupos(static_cast<std::size_t>(n));
    for (std::int32_t& g : grupos) {
        if (!r.ReadI32(g)) return false;
    }
    // Every group keeps a text, also when a line break split a name or a text.
    textos.resize(nombres.size());
    // Nothing can fail to read from here on, so the three lists change together.
    nombres_ = std::move(nombres);
    textos_ = std::move(textos);
    grupos_ = std::move(grupos);
    return true;
}
