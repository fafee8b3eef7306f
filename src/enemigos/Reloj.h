#pragma once

// Milliseconds of a monotonic clock, counted from the start of the program.
// The enemies' and fruits' timers (throw cool-down, points display) use it, so
// they run in real time whatever the CPU does.
long long relojMilisegundos();
