#pragma once

#include <stdexcept>
#include <string>

namespace WordGame {

// Raised by Board::FromJson for a document it cannot read; the message names the key.
class BoardJsonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace WordGame
