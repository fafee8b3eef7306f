#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/Texto.h"

// Named entries kept in the order their names were first added, with a hash
// index for look-up. Shared by SeccionIni (key -> value) and DocumentoIni
// (name -> section).
//
// A settings file may hold a million sections, so what a list costs matters:
// an empty list is one null pointer and allocates nothing; entries sit in
// blocks that never move (block b holds 2^b entries, up to a largest block),
// so a reference returned by buscarOAnadir stays valid while further names are
// added, with no node or allocation per entry; the index is a flat table of
// entry numbers, made only once a list is long enough to need one. Only
// vaciar() (or destroying the list) ends a reference. A copy rebuilds its own
// index.
template <typename Valor>
class ListaIni {
public:
    using Entrada = std::pair<std::string, Valor>;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entrada;
        using difference_type = std::ptrdiff_t;
        using pointer = const Entrada*;
        using reference = const Entrada&;

        const_iterator(const ListaIni* lista, std::size_t numero) : lista(lista), numero(numero) {}
        reference operator*() const { return lista->en(numero); }
        pointer operator->() const { return &lista->en(numero); }
        const_iterator& operator++() {
            ++numero;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator antes = *this;
            ++numero;
            return antes;
        }
        bool operator==(const const_iterator& otro) const { return numero == otro.numero && lista == otro.lista; }
        bool operator!=(const const_iterator& otro) const { return !(*this == otro); }

    private:
        const ListaIni* lista;
        std::size_t numero;
    };

    ListaIni() = default;
    ListaIni(const ListaIni& otra) { copiar(otra); }
    ListaIni(ListaIni&&) noexcept = default;
    ListaIni& operator=(const ListaIni& otra) {
        if (this != &otra) {
            vaciar();
            copiar(otra);
        }
        return *this;
    }
    ListaIni& operator=(ListaIni&&) noexcept = default;
    ~ListaIni() = default;

    bool contiene(const std::string& nombre) const { return posicion(nombre) != npos; }

    // Look-up without insertion; nullptr when the name is absent.
    const Valor* buscar(const std::string& nombre) const {
        const std::size_t numero = posicion(nombre);
        return numero == npos ? nullptr : &en(numero).second;
    }

    // The entry's number in insertion order, or npos when the name is absent.
    std::size_t posicion(const std::string& nombre) const { return posicionRecortada(recortar(nombre)); }

    // The entry of that number (below tamano()).
    const Entrada& en(std::size_t numero) const { return entradaEn(numero); }

    std::size_t tamano() const { return cuerpo ? cuerpo->cantidad : 0; }
    bool vacia() const { return tamano() == 0; }

    void vaciar() { cuerpo.reset(); }

    // Insertion order; names appear trimmed, in the case they were first
    // written in (a file's "[P1]" stays "P1").
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, tamano()); }

protected:
    Valor& buscarOAnadir(const std::string& nombre) {
        std::string clave = recortar(nombre);
        const std::size_t numero = posicionRecortada(clave);
        if (numero != npos) return entradaEn(numero).second;
        return anadir(std::move(clave), Valor()).second;
    }

private:
    // Blocks 0 to 10 grow from 1 to kBloqueMayor entries; every later block
    // holds kBloqueMayor, so a long list wastes at most one block's room.
    static constexpr std::size_t kBloqueMayor = 1024;
    static constexpr std::size_t kEnBloquesCrecientes = 2 * kBloqueMayor - 1;
    // Up to this many entries a look-up reads them all; past it, the index.
    static constexpr std::size_t kSinIndice = 8;

    struct Cuerpo {
        std::vector<std::unique_ptr<Entrada[]>> bloques;
        std::size_t cantidad = 0;
        // Open addressing: entry number + 1 per slot, 0 for a free one; a
        // power-of-two size, at most three quarters full.
        std::vector<std::uint32_t> indice;
    };
    std::unique_ptr<Cuerpo> cuerpo;

    static std::size_t tamanoBloque(std::size_t bloque) {
        return bloque < 10 ? std::size_t{1} << bloque : kBloqueMayor;
    }

    // The block and place within it of entry number.
    static std::pair<std::size_t, std::size_t> lugar(std::size_t numero) {
        if (numero >= kEnBloquesCrecientes) {
            const std::size_t resto = numero - kEnBloquesCrecientes;
            return {11 + resto / kBloqueMayor, resto % kBloqueMayor};
        }
        std::size_t bloque = 0;  // block b starts at entry 2^b - 1
        while ((std::size_t{2} << bloque) - 1 <= numero) ++bloque;
        return {bloque, numero + 1 - (std::size_t{1} << bloque)};
    }

    const Entrada& entradaEn(std::size_t numero) const {
        const auto [bloque, sitio] = lugar(numero);
        return cuerpo->bloques[bloque][sitio];
    }
    Entrada& entradaEn(std::size_t numero) {
        const auto [bloque, sitio] = lugar(numero);
        return cuerpo->bloques[bloque][sitio];
    }

    // Names are one whatever the case of their ASCII letters.
    std::size_t posicionRecortada(const std::string& clave) const {
        if (!cuerpo) return npos;
        const std::vector<std::uint32_t>& indice = cuerpo->indice;
        if (indice.empty()) {
            for (std::size_t n = 0; n < cuerpo->cantidad; ++n)
                if (igualesSinMayusculas(entradaEn(n).first, clave)) return n;
            return npos;
        }
        const std::size_t mascara = indice.size() - 1;
        for (std::size_t i = hashSinMayusculas(clave) & mascara; indice[i] != 0; i = (i + 1) & mascara)
            if (igualesSinMayusculas(entradaEn(indice[i] - 1).first, clave)) return indice[i] - 1;
        return npos;
    }

    // Appends a name known to be absent.
    Entrada& anadir(std::string clave, Valor valor) {
        if (!cuerpo) cuerpo = std::make_unique<Cuerpo>();
        Cuerpo& c = *cuerpo;
        const std::size_t numero = c.cantidad;
        const std::size_t bloque = lugar(numero).first;
        if (bloque == c.bloques.size()) c.bloques.push_back(std::make_unique<Entrada[]>(tamanoBloque(bloque)));
        Entrada& entrada = entradaEn(numero);
        entrada.first = std::move(clave);
        entrada.second = std::move(valor);
        ++c.cantidad;
        indexar(numero);
        return entrada;
    }

    void indexar(std::size_t numero) {
        Cuerpo& c = *cuerpo;
        if (c.cantidad <= kSinIndice) return;
        if (4 * c.cantidad <= 3 * c.indice.size()) return anotarEnIndice(numero);
        std::size_t tamano = c.indice.empty() ? 4 * kSinIndice : 2 * c.indice.size();
        while (4 * c.cantidad > 3 * tamano) tamano *= 2;
        c.indice.assign(tamano, 0);
        for (std::size_t n = 0; n < c.cantidad; ++n) anotarEnIndice(n);
    }

    void anotarEnIndice(std::size_t numero) {
        std::vector<std::uint32_t>& indice = cuerpo->indice;
        const std::size_t mascara = indice.size() - 1;
        std::size_t i = hashSinMayusculas(entradaEn(numero).first) & mascara;
        while (indice[i] != 0) i = (i + 1) & mascara;
        indice[i] = static_cast<std::uint32_t>(numero + 1);
    }

    void copiar(const ListaIni& otra) {
        for (const Entrada& entrada : otra) anadir(entrada.first, entrada.second);
    }
};
