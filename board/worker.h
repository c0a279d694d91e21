#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace WordGame {

// A unit of background work on a thread of its own. Running() calls BeginEvent once, then
// StartWork until a stop is requested, then marks the worker stopped.
//
// Lifetime: StartWorker's thread is detached and holds a shared_ptr to the worker, so the worker
// outlives whoever asked for it; a worker therefore has to be owned by a std::shared_ptr when
// StartWorker is called. Running() may also be called directly, on the calling thread.
class Worker : public std::enable_shared_from_this<Worker> {
  public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    virtual ~Worker() = default;

    // One unit of work; called again and again until a stop is requested.
    virtual void StartWork() = 0;
    // Set-up before the first unit.
    virtual void BeginEvent() = 0;
    // Starts a detached thread running Running() and returns at once.
    virtual void StartWorker();

    // The thread body. An error escaping BeginEvent or StartWork ends the work: the worker is
    // still marked stopped and the message is kept in EscapedError.
    void Running();

    void StopRun();
    bool StopRunning() const;
    bool StopRunned() const;
    float ProgressNum() const;

    // The message of an error that escaped BeginEvent or StartWork, or empty. Read it only after
    // StopRunned() has returned true.
    const std::string& EscapedError() const { return escapedError; }

    // Called on the worker thread right after the worker is marked stopped, with no lock held.
    // Set it before StartWorker.
    std::function<void()> OnStoppedEvent;

  protected:
    // Marks the end of the work, then calls OnStoppedEvent.
    virtual void SetStoppedEvent();
    void SetProgressNum(float value);

  private:
    mutable std::mutex stopLock;
    mutable std::mutex progressLock;
    bool stopping = false;
    bool stopped = false;
    float progress = 0.0f;
    std::string escapedError;
};

}  // namespace WordGame
