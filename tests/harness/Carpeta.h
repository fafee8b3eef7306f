#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

namespace carpeta {

// A scratch path of its own for every call: test runs of several checkouts,
// or both builds, may share the temporary folder at the same time, and the
// resource cache keeps a texture by its path for the whole run.
inline std::filesystem::path unica(const std::string& nombre) {
    static int contador = 0;
    return std::filesystem::temp_directory_path() /
           ("spumora_" + nombre + "_" + std::to_string(getpid()) + "_" + std::to_string(++contador));
}

}  // namespace carpeta
