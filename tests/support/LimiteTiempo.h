#pragma once
// Ends the test's process when it runs past a number of seconds, so that a
// loop that never ends fails the test instead of stopping the run.
#include <unistd.h>

#include <csignal>

class LimiteTiempo {
public:
    explicit LimiteTiempo(unsigned segundos) : anterior_(std::signal(SIGALRM, Vencido)) { ::alarm(segundos); }
    ~LimiteTiempo() {
        ::alarm(0);
        std::signal(SIGALRM, anterior_);
    }
    LimiteTiempo(const LimiteTiempo&) = delete;
    LimiteTiempo& operator=(const LimiteTiempo&) = delete;

private:
    static void Vencido(int) {
        constexpr char kTexto[] = "The test ran past its time limit\n";
        if (::write(STDERR_FILENO, kTexto, sizeof kTexto - 1) < 0) ::_exit(125);
        ::_exit(124);
    }
    void (*anterior_)(int);
};
