/*
 * Keeps a start time while running and a fixed duration once stopped; Elapsed picks between the
 * two, and both readings go through it.
 */
#include "board/stopwatch.h"

namespace WordGame {

void Stopwatch::Start() {
    started = std::chrono::steady_clock::now();
    frozen = {};
    running = true;
}

void Stopwatch::Stop() {
    // A second Stop keeps the first reading; a Stop before any Start leaves it at zero.
    if (running) {
        frozen = std::chrono::steady_clock::now() - started;
        running = false;
    }
}

std::chrono::steady_clock::duration Stopwatch::Elapsed() const {
    return running ? std::chrono::steady_clock::now() - started : frozen;
}

int64_t Stopwatch::ElapsedMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed()).count();
}

int64_t Stopwatch::ElapsedMicroseconds() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(Elapsed()).count();
}

}  // namespace WordGame
