/*
 * Runs an X server as a child process for tests that open real windows. Start looks for Xvfb on
 * the search path, forks it, reads the display number it picked from a pipe and exports that as
 * DISPLAY, so a window has to be opened after Start returns. The object then owns the process, and
 * its destructor ends and reaps it. SharedDisplay keeps one result, display or failure, for the
 * whole program.
 */
#include "tests/gui/xvfb_display.h"

#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>
#include <vector>

namespace guitest {

namespace {

std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        std::filesystem::path candidate = std::filesystem::path(dir) / program;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate.string();
        }
    }
    return {};
}

}  // namespace

std::unique_ptr<XvfbDisplay> XvfbDisplay::Start(std::string& why) {
    std::string xvfb = FindOnPath("Xvfb");
    if (xvfb.empty()) {
        why = "Xvfb is not installed (Debian package xvfb)";
        return nullptr;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        why = "pipe failed";
        return nullptr;
    }
    pid_t pid = fork();
    if (pid < 0) {
        why = "fork failed";
        return nullptr;
    }
    if (pid == 0) {
        close(fds[0]);
        std::string fd = std::to_string(fds[1]);
        // -displayfd: Xvfb picks a free display number and writes it to fd.
        execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1280x24",
              "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        // Reached when execl fails; _exit leaves out the exit handlers and buffered output copied
        // from the parent.
        _exit(127);
    }
    // With the parent's write end closed, a child that exits early gives read an end of file, so
    // the loop stops at once instead of running to the deadline.
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
        if (poll(&p, 1, 200) > 0) {
            // The number comes a byte at a time up to the newline: 9, 9, newline makes "99", and
            // the name becomes ":99".
            char c = 0;
            ssize_t n = read(fds[0], &c, 1);
            if (n <= 0 || c == '\n') {
                break;
            }
            number += c;
        }
    }
    close(fds[0]);
    if (number.empty()) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        why = "Xvfb did not report a display";
        return nullptr;
    }
    std::string name = ":" + number;
    setenv("DISPLAY", name.c_str(), 1);
    // Mesa's software GL would start a drawing thread per core in every game
    // the tests run side by side; two each are plenty for a test window.
    setenv("LP_NUM_THREADS", "2", 0);
    return std::unique_ptr<XvfbDisplay>(new XvfbDisplay(pid, name));
}

XvfbDisplay::~XvfbDisplay() {
    kill(pid_, SIGTERM);
    // Waits 50 times 20 ms, about a second, for a normal exit before SIGKILL.
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

XvfbDisplay* SharedDisplay(std::string& why) {
    // A failed start is not tried again; its reason stays here for later callers.
    static std::string reason;
    static std::unique_ptr<XvfbDisplay> display = XvfbDisplay::Start(reason);
    why = reason;
    return display.get();
}

}  // namespace guitest
