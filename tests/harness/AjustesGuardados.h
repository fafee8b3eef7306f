#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

// Tests that run the whole game work in the repository root, where the game
// keeps config.ini: the player's own file is set aside while the test runs
// (the game starts from the factory settings) and put back afterwards.
class AjustesGuardados {
public:
    AjustesGuardados() {
        if (std::filesystem::exists(RUTA)) {
            std::ifstream f(RUTA, std::ios::binary);
            copia = std::string(std::istreambuf_iterator<char>(f), {});
        }
        std::filesystem::remove(RUTA);
    }
    ~AjustesGuardados() {
        std::filesystem::remove(RUTA);
        if (copia) std::ofstream(RUTA, std::ios::binary) << *copia;
    }
    AjustesGuardados(const AjustesGuardados&) = delete;
    AjustesGuardados& operator=(const AjustesGuardados&) = delete;

private:
    static constexpr const char* RUTA = "config.ini";
    std::optional<std::string> copia;
};
