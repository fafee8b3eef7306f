// libFuzzer target: online messages, decoded and played into a session.
#include <cstdlib>
#include <string>

#include "fuzz/CuerposFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    if (!fuzz::paquete(datos, tamano, std::string())) std::abort();
    return 0;
}
