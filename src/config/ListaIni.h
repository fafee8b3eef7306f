#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>

#include "config/Texto.h"

// Named entries kept in the order their names were first added, with a hash
// index for look-up. Shared by SeccionIni (key -> value) and DocumentoIni
// (name -> section).
//
// Entries live in a deque and are only ever appended, so a reference returned
// by buscarOAnadir stays valid while further names are added; only vaciar()
// (or destroying the list) ends it. The index holds positions, not pointers,
// which keeps the list safe to copy.
template <typename Valor>
class ListaIni {
public:
    using Entrada = std::pair<std::string, Valor>;
    using const_iterator = typename std::deque<Entrada>::const_iterator;

    bool contiene(const std::string& nombre) const {
        return indice.count(normalizarNombreIni(nombre)) != 0;
    }

    // Look-up without insertion; nullptr when the name is absent.
    const Valor* buscar(const std::string& nombre) const {
        auto it = indice.find(normalizarNombreIni(nombre));
        return it == indice.end() ? nullptr : &entradas[it->second].second;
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
        if (it != indice.end()) return entradas[it->second].second;
        indice.emplace(clave, entradas.size());
        entradas.emplace_back(std::move(clave), Valor());
        return entradas.back().second;
    }

private:
    std::deque<Entrada> entradas;
    std::unordered_map<std::string, std::size_t> indice;
};
