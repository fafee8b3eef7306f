#pragma once

// Milliseconds since the first call, on a steady clock: the timers that run
// in real time rather than in frames (fruits, throws, the boss's bottles).
long long milisegundos();
