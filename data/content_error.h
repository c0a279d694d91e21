#pragma once

#include <stdexcept>

// Content that cannot be used as it stands: the message names the asset or source
// and the place inside it, then the reason.
class ContentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
