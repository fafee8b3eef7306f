// libFuzzer target: replay reading, coding and writing.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/CuerposFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    // The folder is created once per process and named by the process id, so parallel workers
    // never overwrite each other's replay file.
    static const std::string carpeta = [] {
        auto d = std::filesystem::temp_directory_path() / ("spumora_fuzz_repeticion_" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d.string();
    }();
    // A false result aborts, so libFuzzer records the input.
    if (!fuzz::repeticion(datos, tamano, carpeta)) std::abort();
    return 0;
}
