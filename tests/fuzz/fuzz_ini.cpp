// libFuzzer target: INI reading, merging and writing.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/CuerposFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    // The scratch folder is created once per process and named by the process id, so parallel
    // fuzzing workers never share a file.
    static const std::string carpeta = [] {
        auto d = std::filesystem::temp_directory_path() / ("spumora_fuzz_ini_" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d.string();
    }();
    // Aborting turns a broken invariant into a crash, which libFuzzer keeps as a finding.
    if (!fuzz::ini(datos, tamano, carpeta)) std::abort();
    return 0;
}
