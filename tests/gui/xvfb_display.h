#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

namespace guitest {

// A virtual X display for one test program: Xvfb on a free display number,
// chosen by Xvfb itself, stopped when this object goes.
class XvfbDisplay {
  public:
    // Starts Xvfb and points DISPLAY at it. Null, with `why` set, when Xvfb
    // is not installed or does not start.
    static std::unique_ptr<XvfbDisplay> Start(std::string& why);
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    const std::string& name() const { return name_; }  // ":N"

  private:
    XvfbDisplay(pid_t pid, std::string name) : pid_(pid), name_(std::move(name)) {}
    pid_t pid_;
    std::string name_;
};

// The one display of a test program, started on first use; null when there
// is none (the reason is in `why`).
XvfbDisplay* SharedDisplay(std::string& why);

}  // namespace guitest
