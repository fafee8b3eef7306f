// The sheet builders: each writes the finished sheets of one family of
// sprites into resources/ through `emitir`.
#pragma once
#include <initializer_list>
#include <string>

#include "Arte.h"
#include "Lienzo.h"

// Saves the sheet as resources/<ruta> and remembers it for the contact sheet.
void emitir(const std::string& ruta, const Lienzo& hoja);

void hojasJugadores(const Arte& arte);
void hojasEnemigos(const Arte& arte);
void hojasBoss(const Arte& arte);
void hojasObjetos(const Arte& arte);

// Places cells side by side in one strip of `celda`-pixel squares.
Lienzo tira(const std::initializer_list<Lienzo>& celdas, int celda = 16);
// Puts a sprite into a cell of a sheet.
void ponerCelda(Lienzo& hoja, const Lienzo& sprite, int columna, int fila, int celda = 16);
