#include "comun/ArchivoRegular.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool esArchivoRegular(const std::string& ruta) {
    struct stat info {};
    return stat(ruta.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool leerHastaElFin(int descriptor, std::size_t maximo, std::string& bytes) {
    char bloque[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(descriptor, bloque, sizeof bloque);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.append(bloque, static_cast<std::size_t>(n));
        if (bytes.size() > maximo) return false;
    }
}

bool leerArchivoRegular(const std::string& ruta, std::size_t maximo, std::string& bytes) {
    bytes.clear();
    // Non-blocking, so that opening a pipe never waits for a writer; the type
    // is checked on what was opened, not on a name that may change meanwhile.
    const int descriptor = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    struct stat info {};
    bool correcto = fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) &&
                    static_cast<unsigned long long>(info.st_size) <= maximo;
    if (correcto) {
        bytes.reserve(static_cast<std::size_t>(info.st_size));
        correcto = leerHastaElFin(descriptor, maximo, bytes);
    }
    ::close(descriptor);
    if (!correcto) bytes.clear();
    return correcto;
}
