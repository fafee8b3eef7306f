#pragma once
// A Node server for a test, started as a child process on 127.0.0.1 on a
// free port, killed when the test ends. It prints its ws:// URL on its first
// line; every wait for it is bounded.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace prueba {

class ServidorNode {
public:
    // script and its arguments, run as `node script args…` from the repository root.
    explicit ServidorNode(std::vector<std::string> argumentos) {
        // Made before the fork: the child only execs (the test process has threads).
        std::vector<char*> argv{const_cast<char*>("node")};
        for (auto& a : argumentos) argv.push_back(a.data());
        argv.push_back(nullptr);
        int tubo[2];
        if (pipe(tubo) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(tubo[1], STDOUT_FILENO);
            close(tubo[0]);
            close(tubo[1]);
            execvp("node", argv.data());
            _exit(127);
        }
        close(tubo[1]);
        leerUrl(tubo[0]);
        close(tubo[0]);
    }
    ~ServidorNode() { parar(); }
    ServidorNode(const ServidorNode&) = delete;
    ServidorNode& operator=(const ServidorNode&) = delete;

    // ws://127.0.0.1:PORT/, or empty when the server did not start.
    const std::string& url() const { return url_; }

    // Kills the server at once: its clients see the connection drop.
    void parar() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    // The first line, within 10 s.
    void leerUrl(int fd) {
        std::string linea;
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (linea.find('\n') == std::string::npos && std::chrono::steady_clock::now() < limite) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            char trozo[256];
            const ssize_t n = read(fd, trozo, sizeof trozo);
            if (n <= 0) break;
            linea.append(trozo, static_cast<std::size_t>(n));
        }
        const std::size_t a = linea.find("ws://127.0.0.1:");
        if (a == std::string::npos) return;
        const std::size_t b = linea.find_first_of(" \n", a);
        url_ = linea.substr(a, b - a);
    }

    pid_t pid_ = -1;
    std::string url_;
};

}  // namespace prueba
