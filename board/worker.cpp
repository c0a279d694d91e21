#include "board/worker.h"

#include <exception>
#include <thread>

namespace WordGame {

void Worker::StartWorker() {
    // The thread shares ownership, so the worker stays valid however long the thread runs,
    // even past the end of main.
    std::thread([self = shared_from_this()] { self->Running(); }).detach();
}

void Worker::Running() {
    try {
        BeginEvent();
        while (!StopRunning()) {
            StartWork();
        }
    } catch (const std::exception& error) {
        // Letting it escape the thread would end the whole process.
        escapedError = error.what();
    } catch (...) {
        escapedError = "unknown error";
    }
    SetStoppedEvent();
}

void Worker::StopRun() {
    std::lock_guard lock(stopLock);
    stopping = true;
}

bool Worker::StopRunning() const {
    std::lock_guard lock(stopLock);
    return stopping;
}

bool Worker::StopRunned() const {
    std::lock_guard lock(stopLock);
    return stopped;
}

float Worker::ProgressNum() const {
    std::lock_guard lock(progressLock);
    return progress;
}

void Worker::SetProgressNum(float value) {
    std::lock_guard lock(progressLock);
    progress = value;
}

void Worker::SetStoppedEvent() {
    {
        std::lock_guard lock(stopLock);
        stopped = true;
    }
    if (OnStoppedEvent) {
        OnStoppedEvent();
    }
}

}  // namespace WordGame
