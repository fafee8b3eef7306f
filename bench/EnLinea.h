#pragma once
// The real game online: the cost of a rollback in the busiest scene, and a
// minute of two-player play over the worst test link (both machines in this
// process, on a clock moved by hand): each frame's time and the bytes sent.
class Juego;

namespace enlinea {

// Registers the benchmarks; `juego` lives until they have run.
void registrar(Juego& juego);
// The "Online" rows of the results table.
void imprimirFilas();

}  // namespace enlinea
