#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A file's whole content, or nothing when it cannot be opened. Read in large
// blocks: a stream copied through its buffer goes a character at a time,
// which the browser build's file system makes a call each.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace engine
