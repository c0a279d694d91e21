#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <stdexcept>

namespace enginetest {

// The disk of every file this process writes, full while it lives: a write that would make a
// file longer fails (EFBIG, as a full disk's ENOSPC fails it), through the process's file size
// limit, so no mount or privilege is needed. GiveSpaceBack() ends it early.
class FullDisk {
  public:
    // The browser build's file system keeps files in memory and has no file size limit, so
    // there the disk cannot be filled this way and the tests that need it are skipped.
    static constexpr bool kAvailable =
#ifdef __EMSCRIPTEN__
        false;
#else
        true;
#endif

    FullDisk() {
        if (getrlimit(RLIMIT_FSIZE, &saved_) != 0) {
            throw std::runtime_error("getrlimit failed");
        }
        // Past the limit the kernel would also send SIGXFSZ, which ends the process.
        previousSignal_ = signal(SIGXFSZ, SIG_IGN);
        rlimit full = saved_;
        full.rlim_cur = 0;
        if (setrlimit(RLIMIT_FSIZE, &full) != 0) {
            throw std::runtime_error("setrlimit failed");
        }
        full_ = true;
    }
    ~FullDisk() {
        GiveSpaceBack();
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void GiveSpaceBack() {
        if (full_) {
            setrlimit(RLIMIT_FSIZE, &saved_);
            signal(SIGXFSZ, previousSignal_);
            full_ = false;
        }
    }

  private:
    rlimit saved_{};
    void (*previousSignal_)(int) = nullptr;
    bool full_ = false;
};

}  // namespace enginetest
