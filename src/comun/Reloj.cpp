#include "comun/Reloj.h"

#include <chrono>

long long milisegundos() {
    using namespace std::chrono;
    static const steady_clock::time_point inicio = steady_clock::now();
    return duration_cast<milliseconds>(steady_clock::now() - inicio).count();
}
