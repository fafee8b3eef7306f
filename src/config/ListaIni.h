#pragma once

#include <cstddef>
#include <iterator>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

#include "config/Texto.h"

// Named entries kept in the order their names were first added, with a hash
// index for look-up. Shared by SeccionIni (key -> value) and DocumentoIni
// (name -> section).
//
// Entries live in a list and are only ever appended, so a reference returned
// by buscarOAnadir stays valid while further names are added; only vaciar()
// (or destroying the list) ends it. An empty list allocates nothing: a file of
// a million empty sections must not cost a block of memory per section. A copy
// rebuilds its own index.
template <typename Valor>
class ListaIni {
public:
    using Entrada = std::pair<std::string, Valor>;
    using const_iterator = typename std::list<Entrada>::const_iterator;

    ListaIni() = default;
    ListaIni(const ListaIni& otra) : entradas(otra.entradas) { indexar(); }
    ListaIni(ListaIni&&) noexcept = default;
    ListaIni& operator=(const ListaIni& otra) {
        if (this != &otra) {
            entradas = otra.entradas;
            indexar();
        }
        return *this;
    }
    ListaIni& operator=(ListaIni&&) noexcept = default;
    ~ListaIni() = default;

    bool contiene(const std::string& nombre) const {
        return indice.count(normalizarNombreIni(nombre)) != 0;
    }

    // Look-up without insertion; nullptr when the name is absent.
    const Valor* buscar(const std::string& nombre) const {
        auto it = indice.find(normalizarNombreIni(nombre));
        return it == indice.end() ? nullptr : &it->second->second;
    }

    std::size_t tamano() const { return entradas.size(); }
    bool vacia() const { return entradas.empty(); }

    void vaciar() {
        entradas.clear();
        indice.clear();
    }

    // Insertion order; names appear in their stored (normalised) form.
    const_iterator begin() const { return entradas.begin(); }
    const_iterator end() const { return entradas.end(); }

protected:
    Valor& buscarOAnadir(const std::string& nombre) {
        std::string clave = normalizarNombreIni(nombre);
        auto it = indice.find(clave);
        if (it != indice.end()) return it->second->second;
        entradas.emplace_back(clave, Valor());
        indice.emplace(std::move(clave), std::prev(entradas.end()));
        return entradas.back().second;
    }

private:
    using Posicion = typename std::list<Entrada>::iterator;
    std::list<Entrada> entradas;
    std::unordered_map<std::string, Posicion> indice;

    void indexar() {
        indice.clear();
        for (auto it = entradas.begin(); it != entradas.end(); ++it) indice.emplace(it->first, it);
    }
};
