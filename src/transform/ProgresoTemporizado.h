#pragma once
// The progress display of a long pass, told of the steps done at most a few
// times a second: the pass counts its steps and the display hears of them in
// one call when enough time went by, so a pass over a million records costs
// a clock read now and then. Ended on every way out.
#include <chrono>
#include <string>

class TProgresoTemporizado {
public:
    TProgresoTemporizado(const std::string& titulo, int total);
    ~TProgresoTemporizado();
    TProgresoTemporizado(const TProgresoTemporizado&) = delete;
    TProgresoTemporizado& operator=(const TProgresoTemporizado&) = delete;

    void Avanzar() {
        if (++pendientes_ % kPasosEntreRelojes == 0) Avisar();
    }
    // Many steps done together, by a pass that works a block at a time.
    void Avanzar(int pasos) {
        pendientes_ += pasos;
        Avisar();
    }

private:
    static constexpr int kPasosEntreRelojes = 4096;
    void Avisar();

    int pendientes_ = 0;
    std::chrono::steady_clock::time_point ultimo_;
};
